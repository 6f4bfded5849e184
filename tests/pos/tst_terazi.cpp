#include "core/ayarDosyasi.h"
#include "core/platform.h"
#include "pos/terazi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QSerialPort>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{

// Two pseudo-terminals joined by socat: the till opens `yerel`, the scripted scale `uzak`.
class SeriCift
{
public:
    explicit SeriCift(const QString& klasor)
        : yerel(klasor + QStringLiteral("/terazi")), uzak(klasor + QStringLiteral("/uzak"))
    {
        socat.setStandardOutputFile(QProcess::nullDevice());
        socat.setStandardErrorFile(QProcess::nullDevice());
        socat.start(QStringLiteral("socat"), {QStringLiteral("-d"), QStringLiteral("-d"),
                                              QStringLiteral("pty,raw,echo=0,link=") + yerel,
                                              QStringLiteral("pty,raw,echo=0,link=") + uzak});
        if (!socat.waitForStarted(5000))
            return;
        for (int i = 0; i < 500 && !hazir(); ++i)
            QTest::qWait(10);
    }
    ~SeriCift()
    {
        socat.kill();
        socat.waitForFinished(5000);
    }
    bool hazir() const { return QFileInfo::exists(yerel) && QFileInfo::exists(uzak); }

    const QString yerel;
    const QString uzak;

private:
    QProcess socat;
};

// The scale on the far end, on its own thread: it streams its text every 20 ms, answers every
// "$" with it, or stays silent; everything the till sends is kept. `eski` is sent at once, as
// what a scale said before anybody listened.
class SahteTerazi
{
public:
    enum Tur { Akan, Soran, Sessiz };

    SahteTerazi(const QString& yol, Tur tur, const QByteArray& metin,
                const QByteArray& eski = QByteArray())
        : tur(tur), metin(metin)
    {
        fd = ::open(QFile::encodeName(yol).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (fd < 0)
            return;
        [[maybe_unused]] auto n = ::write(fd, eski.constData(), size_t(eski.size()));
        is = std::thread([this] { calis(); });
    }
    ~SahteTerazi()
    {
        dur = true;
        if (is.joinable())
            is.join();
        if (fd >= 0)
            ::close(fd);
    }
    bool acik() const { return fd >= 0; }
    QByteArray gelen() const
    {
        QMutexLocker k(&kilit);
        return gelen_;
    }

private:
    void yaz() { [[maybe_unused]] auto n = ::write(fd, metin.constData(), size_t(metin.size())); }

    void calis()
    {
        auto sonYazma = std::chrono::steady_clock::now() - std::chrono::seconds(1);
        while (!dur) {
            pollfd p{fd, POLLIN, 0};
            ::poll(&p, 1, 5);
            if (p.revents & POLLIN) {
                char tampon[256];
                const ssize_t n = ::read(fd, tampon, sizeof tampon);
                if (n > 0) {
                    const QByteArray parca(tampon, n);
                    {
                        QMutexLocker k(&kilit);
                        gelen_ += parca;
                    }
                    if (tur == Soran)
                        for (qsizetype i = 0; i < parca.count('$'); ++i)
                            yaz();
                }
            } else if (p.revents & (POLLHUP | POLLERR)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            const auto simdi = std::chrono::steady_clock::now();
            if (tur == Akan && simdi - sonYazma >= std::chrono::milliseconds(20)) {
                yaz();
                sonYazma = simdi;
            }
        }
    }

    const Tur tur;
    const QByteArray metin;
    int fd = -1;
    std::atomic<bool> dur{false};
    std::thread is;
    mutable QMutex kilit;
    QByteArray gelen_;
};

void ayarlarYaz(const QStringList& satirlar)
{
    AyarDosyasi a;
    a.satirlar = satirlar;
    QVERIFY(a.kaydet());
}

} // namespace

class TstTerazi : public QObject
{
    Q_OBJECT

    QTemporaryDir kurulum;

    bool socatVar() const
    {
        return !QStandardPaths::findExecutable(QStringLiteral("socat")).isEmpty();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(kurulum.isValid());
        kurulumKlasoruAyarla(kurulum.path());
    }
    void cleanup() { QFile::remove(AyarDosyasi::yol()); }

    void teraziMetniniCoz_test_data()
    {
        QTest::addColumn<QByteArray>("ham");
        QTest::addColumn<double>("beklenen");
        QTest::newRow("akan terazi") << QByteArray("  0.750kg\r\n") << 0.75;
        QTest::newRow("istek cevabı") << QByteArray("ST,GS,+00125.5 g") << 125.5;
        QTest::newRow("arada boşluk") << QByteArray("1 234") << 1234.0;
        QTest::newRow("arada satır sonu") << QByteArray("12\r\n34kg") << 1234.0;
        QTest::newRow("virgül") << QByteArray("12,5") << 12.5;
        QTest::newRow("boş") << QByteArray() << 0.0;
        QTest::newRow("rakamsız") << QByteArray("abc") << 0.0;
        QTest::newRow("işaret atlanır") << QByteArray("-5") << 5.0;
        QTest::newRow("harf bitirir") << QByteArray("7a8") << 7.0;
        QTest::newRow("sekme bitirir") << QByteArray("7\t8") << 7.0;
        // The points of two weights run together and no longer make a number.
        QTest::newRow("iki ayraç") << QByteArray("1.5\r\n2.5") << 0.0;
    }
    void teraziMetniniCoz_test()
    {
        QFETCH(QByteArray, ham);
        QFETCH(double, beklenen);
        QCOMPARE(teraziMetniniCoz(ham), beklenen);
    }

    void tartiMetniniKabulEt_test_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("kabul");
        QTest::addColumn<double>("sayi");
        QTest::newRow("nokta") << "2.55" << true << 2.55;
        QTest::newRow("virgül") << "2,55" << true << 2.55;
        QTest::newRow("tam") << " 55 " << true << 55.0;
        QTest::newRow("sıfır") << "0" << true << 0.0;
        QTest::newRow("boşluklu sıfır") << "  0 " << true << 0.0;
        QTest::newRow("eksi") << "-3" << true << -3.0;
        QTest::newRow("harf") << "abc" << false << 0.0;
        QTest::newRow("boş") << "" << false << 0.0;
        QTest::newRow("iki ayraç") << "1.234,5" << false << 0.0;
        QTest::newRow("sonsuz") << "inf" << false << 0.0;
        // Only the very text "0" counts as a typed zero.
        QTest::newRow("ondalıklı sıfır") << "0,0" << false << 0.0;
    }
    void tartiMetniniKabulEt_test()
    {
        QFETCH(QString, metin);
        QFETCH(bool, kabul);
        QFETCH(double, sayi);
        const std::optional<double> sonuc = tartiMetniniKabulEt(metin);
        QCOMPARE(sonuc.has_value(), kabul);
        if (kabul)
            QCOMPARE(*sonuc, sayi);
    }

    void seriPortAygiti_test_data()
    {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("beklenen"); // "@" stands for the device folder
        QTest::newRow("usb önce") << "COM1"
                                  << "@/ttyUSB0";
        QTest::newRow("küçük harf, acm") << "com2"
                                         << "@/ttyACM1";
        QTest::newRow("yerleşik port") << "COM3"
                                       << "@/ttyS2";
        QTest::newRow("iki basamak") << "COM12"
                                     << "@/ttyS11";
        QTest::newRow("tam yol") << "/dev/ttyUSB5"
                                 << "/dev/ttyUSB5";
        QTest::newRow("COM0 eşlenmez") << "COM0"
                                       << "COM0";
    }
    void seriPortAygiti_test()
    {
        QFETCH(QString, ad);
        QFETCH(QString, beklenen);
        QTemporaryDir dev;
        QVERIFY(dev.isValid());
        // COM1 has both an adapter and a built-in port; COM2 a CDC device only.
        for (const char* a : {"ttyUSB0", "ttyS0", "ttyACM1", "ttyS1", "ttyS2"}) {
            QFile f(dev.filePath(QLatin1String(a)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        beklenen.replace(QLatin1Char('@'), dev.path());
        QCOMPARE(seriPortAygiti(ad, dev.path()), beklenen);
    }

    // No scale set up: nothing to read, whatever the file looks like.
    void teraziYok_data()
    {
        QTest::addColumn<QStringList>("satirlar");
        QTest::addColumn<bool>("dosyaVar");
        QTest::newRow("dosya yok") << QStringList() << false;
        QTest::newRow("üç satır") << QStringList{u"1000000"_s, u"3"_s, u"deneme"_s} << true;
        QTest::newRow("boş port") << QStringList{u"1000000"_s, u"3"_s, u"deneme"_s, u"  "_s,
                                                 u"Cas $"_s}
                                  << true;
    }
    void teraziYok()
    {
        QFETCH(QStringList, satirlar);
        QFETCH(bool, dosyaVar);
        if (dosyaVar)
            ayarlarYaz(satirlar);
        QCOMPARE(AyarDosyasi::oku().teraziPortu(), QString());
        QCOMPARE(TerazidenAgirlikAl(), 0.0);
    }

    void olmayanPort()
    {
        QTemporaryDir d;
        ayarlarYaz({u"1000000"_s, u"3"_s, u"deneme"_s, d.filePath(QStringLiteral("yok/ttyUSB0"))});
        QCOMPARE(TerazidenAgirlikAl(), 0.0);
        QCOMPARE(terazidenAgirlikAl(QStringLiteral("/dev/yok-boyle-bir-port")), 0.0);
    }

    void okuma_data()
    {
        QTest::addColumn<int>("tur");
        QTest::addColumn<QByteArray>("metin");
        QTest::addColumn<QByteArray>("eski");
        QTest::addColumn<bool>("mesgul");
        QTest::addColumn<double>("beklenen");
        QTest::addColumn<int>("istekSayisi");

        QTest::newRow("kendiliğinden gönderen")
            << int(SahteTerazi::Akan) << QByteArray("  0.750kg\r\n") << QByteArray() << false
            << 0.75 << 0;
        QTest::newRow("istekle cevaplayan")
            << int(SahteTerazi::Soran) << QByteArray("ST,GS,+00125.5 g") << QByteArray() << false
            << 125.5 << 1;
        QTest::newRow("cevap yok")
            << int(SahteTerazi::Sessiz) << QByteArray() << QByteArray() << false << 0.0 << 1;
        QTest::newRow("rakamsız veri") << int(SahteTerazi::Akan) << QByteArray("ST,GS,kg\r\n")
                                       << QByteArray() << false << 0.0 << 0;
        // Characters 51 and on would add a digit to the weight.
        QTest::newRow("50 karakterden uzun")
            << int(SahteTerazi::Soran) << QByteArray(46, 'x') + QByteArray("12.57 kg\r\n")
            << QByteArray() << false << 12.5 << 1;
        // A lone character is no weight: the scale is asked all the same.
        QTest::newRow("tek karakter")
            << int(SahteTerazi::Akan) << QByteArray("\x02") << QByteArray() << false << 0.0 << 1;
        // Bytes that waited in the port from before the reading are not the answer.
        QTest::newRow("önceden kalan veri")
            << int(SahteTerazi::Soran) << QByteArray("ST,GS,+00125.5 g") << QByteArray("99")
            << false << 125.5 << 1;
        QTest::newRow("port meşgul") << int(SahteTerazi::Akan) << QByteArray("  0.750kg\r\n")
                                     << QByteArray() << true << 0.0 << 0;
    }
    void okuma()
    {
        QFETCH(int, tur);
        QFETCH(QByteArray, metin);
        QFETCH(QByteArray, eski);
        QFETCH(bool, mesgul);
        QFETCH(double, beklenen);
        QFETCH(int, istekSayisi);
        if (!socatVar())
            QSKIP("socat yok: scripts/setup kurar; seri port sınamaları atlandı");

        QTemporaryDir d;
        SeriCift cift(d.path());
        QVERIFY2(cift.hazir(), "socat sanal port çiftini kurmadı");
        SahteTerazi terazi(cift.uzak, SahteTerazi::Tur(tur), metin, eski);
        QVERIFY(terazi.acik());
        if (!eski.isEmpty())
            QTest::qWait(200); // time for socat to pass it on

        QSerialPort tutan(cift.yerel);
        if (mesgul)
            QVERIFY(tutan.open(QIODevice::ReadWrite));

        ayarlarYaz({u"1000000"_s, u"3"_s, u"deneme"_s, cift.yerel, u"Cas $"_s});
        QCOMPARE(TerazidenAgirlikAl(), beklenen);
        QCOMPARE(terazi.gelen().count('$'), istekSayisi);
        QCOMPARE(terazi.gelen().size(), istekSayisi);
    }

    // A scale that trickles digits slower than 50 characters in one read: the read ends at its
    // time-out with what came, instead of waiting on for 50 characters.
    void yavasTeraziBeklenmez()
    {
        if (!socatVar())
            QSKIP("socat yok: scripts/setup kurar; seri port sınamaları atlandı");
        QTemporaryDir d;
        SeriCift cift(d.path());
        QVERIFY2(cift.hazir(), "socat sanal port çiftini kurmadı");
        // One digit every 20 ms: a read of 600 ms at most gets about 30, far from 50.
        SahteTerazi terazi(cift.uzak, SahteTerazi::Akan, "1");
        QVERIFY(terazi.acik());
        const double w = terazidenAgirlikAl(cift.yerel);
        QVERIFY2(w > 0 && w < 1e45, qPrintable(QString::number(w, 'g', 17)));
        QCOMPARE(terazi.gelen(), QByteArray());
    }
};

QTEST_GUILESS_MAIN(TstTerazi)
#include "tst_terazi.moc"
