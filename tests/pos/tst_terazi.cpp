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
#include <bit>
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

// The scale on the far end, on its own thread: it streams its text every 20 ms, trickles it one
// byte a millisecond without end (9600 baud), answers every request byte with it, or stays
// silent; everything the till sends is kept. `eski` is sent at once, as
// what a scale said before anybody listened.
class SahteTerazi
{
public:
    enum Tur { Akan, Damla, Soran, Sessiz };

    SahteTerazi(const QString& yol, Tur tur, const QByteArray& metin,
                const QByteArray& eski = QByteArray(), char soru = '$')
        : tur(tur), metin(metin), soru(soru)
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
            ::poll(&p, 1, tur == Damla ? 1 : 5);
            if (tur == Damla) {
                [[maybe_unused]] auto n = ::write(fd, metin.constData() + damla, 1);
                damla = (damla + 1) % metin.size();
            }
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
                        for (qsizetype i = 0; i < parca.count(soru); ++i)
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
    const char soru;
    qsizetype damla = 0;
    int fd = -1;
    std::atomic<bool> dur{false};
    std::thread is;
    mutable QMutex kilit;
    QByteArray gelen_;
};

// A 22-byte CAS frame: header, device id and lamp bytes, 8-byte weight, unit, CR LF.
QByteArray cas22(const char* baslik, const char* agirlik, const char* birim, char id = '1',
                 char lamba = '\xC0')
{
    QByteArray b = QByteArray(baslik) + ",GS," + id + lamba + ',' + agirlik + birim + "\r\n";
    Q_ASSERT(b.size() == 22);
    return b;
}

// A Dibal frame: the fields, the XOR of all of them, CR LF.
QByteArray dibal(const QByteArray& alanlar)
{
    char x = 0;
    for (const char c : alanlar)
        x = char(x ^ c);
    return alanlar + x + "\r\n";
}

// What one model makes of a frame: a weight in kilograms, or a refusal with its reason.
QVariant kg(double d)
{
    return d;
}
QVariant red(terazi::Durum d)
{
    return QString::number(int(d));
}

// The models that read a plain weight line with its unit.
const QStringList satirOkuyanlar{u"Otomatik"_s, u"Cas $"_s,           u"Cas Sürekli"_s,
                                 u"TEM EGE"_s,  u"MT-SICS / OHAUS"_s, u"NCI / Weigh-Tronix ECR"_s};

QVariantMap hepsi(const QStringList& modeller, const QVariant& sonuc)
{
    QVariantMap m;
    for (const QString& ad : modeller)
        m.insert(ad, sonuc);
    return m;
}

// Whether what the reader came to is what the model should make of the frame (absent: never a
// weight, whatever else).
bool beklenen(const terazi::Okuyucu& o, const QVariant& b, QString& neden)
{
    const std::optional<terazi::Olcum>& s = o.olcum();
    neden = s ? QStringLiteral("durum %1, %2 kg").arg(int(s->durum)).arg(s->kg)
              : QStringLiteral("hiçbir şey");
    if (!b.isValid())
        return !o.agirlikVar();
    if (b.typeId() == QMetaType::Double)
        return o.agirlikVar() && s->kg == b.toDouble();
    return s && int(s->durum) == b.toString().toInt();
}

// A 7E1 line read as 8 data bits: the even parity lands in the top bit.
QByteArray parite(const QByteArray& b)
{
    QByteArray p = b;
    for (char& c : p)
        if (std::popcount(static_cast<unsigned char>(c)) % 2)
            c = char(c | 0x80);
    return p;
}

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

    // Real frames of each family, whole, split, between noise. durum -1: no frame at all.
    void cerceveler_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("basiBelli");
        QTest::addColumn<QByteArray>("bayt");
        QTest::addColumn<int>("durum");
        QTest::addColumn<double>("kg");
        const int tamam = int(terazi::Durum::Tamam), dengesiz = int(terazi::Durum::Dengesiz),
                  asiri = int(terazi::Durum::AsiriYuk), eksi = int(terazi::Durum::Eksi),
                  hata = int(terazi::Durum::Hata), bilgi = int(terazi::Durum::Bilgi), yok = -1;
        auto satir = [](const char* ad, const char* model, bool basiBelli, const QByteArray& b,
                        int durum, double kg = 0.0) {
            QTest::newRow(ad) << QString::fromUtf8(model) << basiBelli << b << durum << kg;
        };
        // CAS 22 bytes: ST|US|OL , GS|NT , id lamp , 8-byte weight, blank, unit, CR LF.
        satir("cas22 kararlı", "Cas Sürekli", true, cas22("ST", "0004.876", " kg"), tamam, 4.876);
        satir("cas22 cihaz no ağırlık değil", "Otomatik", true, cas22("ST", "   0.000", " kg", '1'),
              tamam, 0.0);
        // A lamp byte whose low bits are a line feed does not end the frame.
        satir("cas22 lamba baytı LF gibi", "Otomatik", true,
              cas22("ST", "0004.876", " kg", '1', '\x8A'), tamam, 4.876);
        satir("cas22 dengesiz", "Cas Sürekli", true, cas22("US", "0004.876", " kg"), dengesiz);
        satir("cas22 aşırı yük", "Cas Sürekli", true, cas22("OL", "--------", " kg"), asiri);
        satir("cas22 eksi", "Otomatik", true, cas22("ST", "-000.500", " kg"), eksi);
        satir("cas22 gram", "Cas $", true, cas22("ST", "000750.0", "  g"), tamam, 0.75);
        satir("cas kısa yazım: id ve virgül", "Otomatik", true, "ST,GS,1,+004.876 kg\r\n", tamam,
              4.876);
        satir("cas18 net", "Cas Sürekli", true, "ST,NT,+000.750kg\r\n", tamam, 0.75);
        satir("cas18 libre", "Otomatik", true, "ST,GS,+002.000lb\r\n", tamam, 0.907185);
        satir("cas10", "Cas Sürekli", true, "0004.876\r\n", tamam, 4.876);
        satir("cas istek cevabı", "Cas $", true, "ST,GS,+00125.5 g\r\n", tamam, 0.1255);
        // Mettler Toledo 8217: STX weight CR, or STX ? status CR.
        satir("8217 kg", "Mettler Toledo 8217", true,
              "\x02"
              "04.876\r",
              tamam, 4.876);
        satir("8217 net", "Mettler Toledo 8217", true,
              "\x02"
              "04.876N\r",
              tamam, 4.876);
        satir("8217 libre", "Mettler Toledo 8217", true,
              "\x02"
              "010.50\r",
              tamam, 4.76272);
        satir("8217 7E1 paritesiyle", "Otomatik", true,
              parite("\x02"
                     "04.876\r"),
              tamam, 4.876);
        satir("8217 hareket", "Mettler Toledo 8217", true, "\x02?A\r", dengesiz);
        satir("8217 aşırı", "Mettler Toledo 8217", true, "\x02?B\r", asiri);
        satir("8217 sıfır altı", "Otomatik", true, "\x02?D\r", eksi);
        satir("8217 sıfır aralığı dışı", "Otomatik", true, "\x02?H\r", hata);
        satir("8217 yalnız durum", "Mettler Toledo 8217", true, "\x02?@\r", bilgi);
        // MT-SICS (also OHAUS after its switch command).
        satir("sics kararlı", "MT-SICS / OHAUS", true, "S S      4.876 kg\r\n", tamam, 4.876);
        satir("sics gram", "Otomatik", true, "S S      750.0 g\r\n", tamam, 0.75);
        satir("sics ons", "MT-SICS / OHAUS", true, "S S      16.00 oz\r\n", tamam, 0.453592);
        satir("sics dinamik", "MT-SICS / OHAUS", true, "S D      4.876 kg\r\n", dengesiz);
        satir("sics yapılamaz", "MT-SICS / OHAUS", true, "S I\r\n", hata);
        satir("sics aşırı", "Otomatik", true, "S +\r\n", asiri);
        satir("sics eksik", "Otomatik", true, "S -\r\n", eksi);
        satir("sics eksi kararlı", "Otomatik", true, "S S     -0.500 kg\r\n", eksi);
        // NCI / Weigh-Tronix ECR: weight line, then the status line, ETX.
        satir("nci ağırlık ve durum", "NCI / Weigh-Tronix ECR", true, "\n04.876KG\r\nS00\r\x03",
              tamam, 4.876);
        satir("nci libre ons", "Otomatik", true, "\n1LB 08.0OZ\r\nS00\r\x03", tamam, 0.680389);
        satir("nci S10 hareket", "Otomatik", true, "\nS10\r\x03", dengesiz);
        satir("nci aşırı", "NCI / Weigh-Tronix ECR", true, "\n^^^^^^KG\r\nS02\r\x03", asiri);
        satir("nci kapasite altı", "NCI / Weigh-Tronix ECR", true, "\nS01\r\x03", eksi);
        satir("nci yalnız durum", "NCI / Weigh-Tronix ECR", true, "\nS00\r\x03", bilgi);
        // Dialog 06 weight record; NAK when there is nothing to give.
        satir("dialog06", "Dialog 06", true,
              "\x02"
              "02\x1b"
              "3\x1b"
              "04876\x1b"
              "000000\x1b"
              "000000\x03",
              tamam, 4.876);
        satir("dialog06 NAK", "Dialog 06", true, "\x15", dengesiz);
        // Dibal terminal frame: 9B, weight status, grams, price, amount status, amount, checksum.
        satir("dibal", "Dibal", true,
              dibal("9B"
                    "0"
                    "04876"
                    "001000"
                    "0"
                    "004876"),
              tamam, 4.876);
        satir("dibal hata", "Dibal", true,
              dibal("9B"
                    "1"
                    "04876"
                    "001000"
                    "0"
                    "004876"),
              hata);
        // The continuous line of TEM EGE and most indicators.
        satir("tem ege", "TEM EGE", true, "ST,GS,+004.876kg\r\n", tamam, 4.876);
        satir("düz satır", "TEM EGE", true, "  0.750kg\r\n", tamam, 0.75);
        satir("düz eksi", "Otomatik", true, "-0.500kg\r\n", eksi);
        // Streams joined mid-way, several frames, noise.
        satir("ortasından: kuyruk atlanır", "Otomatik", false,
              "876 kg\r\n" + cas22("ST", "0004.876", " kg"), tamam, 4.876);
        satir("ortasından: yalnız kuyruk", "Otomatik", false, "6 kg\r\n", yok);
        satir("STX başı belli eder", "Otomatik", false,
              "76\x02"
              "04.876\r",
              tamam, 4.876);
        satir("en yenisi geçer", "Otomatik", true,
              cas22("ST", "0001.000", " kg") + cas22("ST", "0002.000", " kg"), tamam, 2.0);
        satir("kararlıdan sonra dengesiz", "Otomatik", true,
              cas22("ST", "0001.000", " kg") + cas22("US", "0002.000", " kg"), dengesiz);
        satir("arada çöp", "Otomatik", true,
              cas22("ST", "0004.876", " kg") + QByteArray("\x00\xff#?!\r\n", 7), tamam, 4.876);
        satir("yarım çerçeve beklenir", "Otomatik", true,
              cas22("ST", "0004.876", " kg") + "ST,GS,1\xC0,0009", tamam, 4.876);
        satir("çöp", "Otomatik", true, QByteArray("\x00\xff\xfe abc\r\n", 9), yok);
        satir("başka modelin çerçevesi", "Cas $", true, "S S      4.876 kg\r\n", yok);
        satir("birim ağırlık değil", "Otomatik", true, "ST,GS,+000012pcs\r\n", yok);
    }
    void cerceveler()
    {
        QFETCH(QString, model);
        QFETCH(bool, basiBelli);
        QFETCH(QByteArray, bayt);
        QFETCH(int, durum);
        QFETCH(double, kg);
        const terazi::Model m = terazi::modelOku(model);
        QCOMPARE(terazi::modelAdi(m), model);
        const terazi::Tarama t = terazi::tara(bayt, m, basiBelli);
        QCOMPARE(t.son.has_value(), durum >= 0);
        if (durum < 0)
            return;
        QCOMPARE(int(t.son->durum), durum);
        QCOMPARE(t.son->kg, kg);
        // Whole frames only: an unfinished one stays for the next read.
        QVERIFY(t.tuketilen <= bayt.size());
        if (!bayt.endsWith("0009"))
            QCOMPARE(t.tuketilen, bayt.size());
        else
            QCOMPARE(bayt.mid(t.tuketilen), QByteArray("ST,GS,1\xC0,0009"));
    }

    // Each frame with each model, whole and as a stream read a byte at a time (joined at every
    // byte of it, or an answer from its start): the weight, the refusal, or for every model not
    // named, never a weight.
    void herModel_data()
    {
        QTest::addColumn<QByteArray>("cerceve");
        QTest::addColumn<bool>("akan"); // sent again and again; else the answer to a request
        QTest::addColumn<QVariantMap>("sonuclar");
        using terazi::Durum;
        const QString oto = u"Otomatik"_s, nci = u"NCI / Weigh-Tronix ECR"_s;
        auto satir = [](const char* ad, const QByteArray& c, bool akan, const QVariantMap& m) {
            QTest::newRow(ad) << c << akan << m;
        };
        // Adam's answer to "W" over capacity: its status line is three digits without the "S".
        satir("adam mdw aşırı yük", "\n^^^^^^kg\r\n020\r\x03", false,
              {{oto, red(Durum::AsiriYuk)}, {nci, red(Durum::AsiriYuk)}});
        satir("adam mdw kararlı", "\n  1.250kg\r\n000\r\x03", false,
              hepsi(satirOkuyanlar, kg(1.25)));
        satir("adam mdw hareket", "\n100\r\x03", false,
              {{oto, red(Durum::Dengesiz)}, {nci, red(Durum::Dengesiz)}});
        satir("adam mdw sürekli brüt", "\n   1.234kgGR\r\x03", true,
              hepsi(satirOkuyanlar, kg(1.234)));
        satir("adam G", "G/W +   2.00 kg\r\n", true, hepsi(satirOkuyanlar, kg(2.0)));
        satir("adam N", "N/W +   1.00 kg\r\n", true, hepsi(satirOkuyanlar, kg(1.0)));
        satir("adam dara satılmaz", "T/W +   0.50 kg\r\n", true,
              hepsi(satirOkuyanlar, red(Durum::Bilgi)));
        satir("ohaus düz", "     1.234 kg    N\r\n", true, hepsi(satirOkuyanlar, kg(1.234)));
        satir("ohaus gram", "      750 g     \r\n", true, hepsi(satirOkuyanlar, kg(0.75)));
        satir("ohaus dengesiz", "     12.73 g    ?\r\n", true,
              hepsi(satirOkuyanlar, red(Durum::Dengesiz)));
        // The unit decides, not the model: a scale sending grams sells the same 0,75 kg.
        satir("düz kg", "  0.750kg\r\n", true, hepsi(satirOkuyanlar, kg(0.75)));
        satir("elzab", "\x1bS 13.045\r\n", true, {{oto, kg(13.045)}});
        satir("elzab dengesiz", "\x1bU 13.045\r\n", true, {{oto, red(Durum::Dengesiz)}});
        satir("elzab eksi", "\x1bS-00.500\r\n", true, {{oto, red(Durum::Eksi)}});
        satir("elzab fiyatlı",
              "\x18S  0.75000055000000412"
              "5\r\n",
              true, {{oto, kg(0.75)}});
        // Dibal answers "98" with "99"; the checksum is the XOR of the bytes before it.
        satir("dibal cevabı", "9900031600000004\r\n", false,
              {{oto, kg(0.316)}, {u"Dibal"_s, kg(0.316)}});
        satir("dibal cevabı, hata", dibal("991007500000000"), false,
              {{oto, red(Durum::Hata)}, {u"Dibal"_s, red(Durum::Hata)}});
        satir("dibal bozuk sağlama", "9900031600000005\r\n", false, {});
        satir("dibal toplam tuşu",
              dibal("9B"
                    "0"
                    "00750"
                    "012000"
                    "0"
                    "000900"),
              false, {{oto, kg(0.75)}, {u"Dibal"_s, kg(0.75)}});
        // Frames without their unit: a weight only for the model that fixes it.
        satir("digi gram", "00750\r", true, {{u"DIGI"_s, kg(0.75)}});
        satir("d70", "$000750\r", true, {{u"D70"_s, kg(0.75)}});
        satir("d70 dengesiz", "$100750\r", true, {{u"D70"_s, red(Durum::Dengesiz)}});
        satir("d70 eksi ya da aşırı", "$300000\r", true, {{u"D70"_s, red(Durum::Hata)}});
        satir("digi-tron", "D00.750\r", true, {{u"Digi-Tron"_s, kg(0.75)}});
        satir("digi-tron dara ile", "E00.750\r", true, {{u"Digi-Tron"_s, kg(0.75)}});
        satir("digi-tron hareket", "@00.750\r", true, {{u"Digi-Tron"_s, red(Durum::Dengesiz)}});
        satir("digi-tron aşırı", "T99.999\r", true, {{u"Digi-Tron"_s, red(Durum::Hata)}});
        satir("cas10", "0004.876\r\n", true,
              {{u"Cas $"_s, kg(4.876)}, {u"Cas Sürekli"_s, kg(4.876)}, {u"TEM EGE"_s, kg(4.876)}});
        satir("cas10 noktasız", "00000750\r\n", true, {});
        satir("birimsiz sayı", "  0.750\r\n", true, {});
    }
    void herModel()
    {
        QFETCH(QByteArray, cerceve);
        QFETCH(bool, akan);
        QFETCH(QVariantMap, sonuclar);
        for (const QString& k : sonuclar.keys())
            QVERIFY2(terazi::modelAdlari().contains(k), qPrintable(k));
        for (const QString& ad : terazi::modelAdlari()) {
            const terazi::Model m = terazi::modelOku(ad);
            const QVariant b = sonuclar.value(ad);
            QString neden;
            terazi::Okuyucu butun(m, true);
            butun.ekle(cerceve);
            QVERIFY2(beklenen(butun, b, neden), qPrintable(ad + u" bütün: "_s + neden));
            if (!akan) {
                terazi::Okuyucu o(m, true);
                for (const char c : cerceve)
                    o.ekle(QByteArrayView(&c, 1));
                QVERIFY2(beklenen(o, b, neden), qPrintable(ad + u" bayt bayt: "_s + neden));
                continue;
            }
            // The till stops at the first stable weight; until then the newest frame counts.
            const QByteArray akis = cerceve.repeated(3);
            for (qsizetype bas = 0; bas < cerceve.size(); ++bas) {
                terazi::Okuyucu o(m, false);
                for (qsizetype i = bas; i < akis.size() && !o.agirlikVar(); ++i)
                    o.ekle(akis.sliced(i, 1));
                QVERIFY2(beklenen(o, b, neden),
                         qPrintable(ad + u" akış, "_s + QString::number(bas) + u". bayttan: "_s +
                                    neden));
            }
        }
    }

    // A stream the model cannot read is asked; it goes on in the middle of a frame, and that
    // tail is no answer ("34 kg" of "Net: 1.234 kg").
    void sorulunca_akisin_kuyrugu()
    {
        terazi::Okuyucu o(terazi::Model::Otomatik);
        o.ekle("Net: 1.234 kg\r\nNet: 1.2");
        QVERIFY(!o.olcum());
        o.soruldu();
        o.ekle("34 kg\r\nNet: 1.234 kg\r\nNet:");
        QVERIFY(!o.olcum());
        // A scale that was silent until asked (a stray byte aside) answers from the start, line
        // end or not.
        terazi::Okuyucu sessiz(terazi::Model::CasIstek);
        sessiz.ekle(QByteArrayView("\0x", 2));
        sessiz.soruldu();
        sessiz.ekle("ST,GS,+00125.5 g");
        QVERIFY(!sessiz.olcum());
        sessiz.sustu();
        QVERIFY(sessiz.agirlikVar());
        QCOMPARE(sessiz.olcum()->kg, 0.1255);
    }

    // Every cut of a frame stream into two reads gives the weight, never a fragment.
    void herBolunme()
    {
        const QByteArray akis = cas22("ST", "0004.876", " kg").repeated(3);
        for (qsizetype kes = 0; kes <= akis.size(); ++kes) {
            QByteArray tampon = akis.mid(kes, 22 + kes % 22);
            const terazi::Tarama t = terazi::tara(tampon, terazi::Model::Otomatik, false);
            if (t.son)
                QCOMPARE(t.son->kg, 4.876);
        }
    }

    void modelAdlari()
    {
        QCOMPARE(terazi::modelAdlari().first(), u"Otomatik"_s);
        QCOMPARE(terazi::modelOku(QString()), terazi::Model::Otomatik);
        QCOMPARE(terazi::modelOku(u"bilinmeyen"_s), terazi::Model::Otomatik);
        QCOMPARE(terazi::modelOku(u" cas $ "_s), terazi::Model::CasIstek);
        QCOMPARE(terazi::durumMesaji(terazi::Durum::Dengesiz), u"Terazi dengede değil"_s);
        QCOMPARE(terazi::durumMesaji(terazi::Durum::AsiriYuk), u"Terazi aşırı yük"_s);
        QCOMPARE(terazi::durumMesaji(terazi::Durum::Eksi), u"Terazi eksi değer"_s);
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
        QTest::addColumn<QString>("model");
        QTest::addColumn<QByteArray>("metin");
        QTest::addColumn<QByteArray>("eski");
        QTest::addColumn<bool>("mesgul");
        QTest::addColumn<double>("beklenen");
        QTest::addColumn<int>("red"); // -1: no refusal
        QTest::addColumn<int>("istekSayisi");

        const int yok = -1;
        QTest::newRow("kendiliğinden gönderen")
            << int(SahteTerazi::Akan) << u"Otomatik"_s << QByteArray("  0.750kg\r\n")
            << QByteArray() << false << 0.75 << yok << 0;
        QTest::newRow("cas 22, cihaz 1")
            << int(SahteTerazi::Akan) << u"Cas Sürekli"_s << cas22("ST", "0004.876", " kg")
            << QByteArray() << false << 4.876 << yok << 0;
        // An answer to "$" without a line end: the line going quiet ends it.
        QTest::newRow("istekle cevaplayan")
            << int(SahteTerazi::Soran) << u"Cas $"_s << QByteArray("ST,GS,+00125.5 g")
            << QByteArray() << false << 0.1255 << yok << 1;
        QTest::newRow("cevap yok") << int(SahteTerazi::Sessiz) << u"Otomatik"_s << QByteArray()
                                   << QByteArray() << false << 0.0 << yok << 1;
        // Unstable to the end: asked again and again, then refused with the reason.
        QTest::newRow("dengesiz") << int(SahteTerazi::Soran) << u"Cas $"_s
                                  << cas22("US", "0004.876", " kg") << QByteArray() << false << 0.0
                                  << int(terazi::Durum::Dengesiz) << -2;
        QTest::newRow("aşırı yük")
            << int(SahteTerazi::Akan) << u"Otomatik"_s << cas22("OL", "--------", " kg")
            << QByteArray() << false << 0.0 << int(terazi::Durum::AsiriYuk) << 0;
        QTest::newRow("eksi") << int(SahteTerazi::Akan) << u"Otomatik"_s
                              << cas22("ST", "-000.500", " kg") << QByteArray() << false << 0.0
                              << int(terazi::Durum::Eksi) << 0;
        QTest::newRow("durum satırı S10")
            << int(SahteTerazi::Akan) << u"Otomatik"_s << QByteArray("\nS10\r\x03") << QByteArray()
            << false << 0.0 << int(terazi::Durum::Dengesiz) << 0;
        QTest::newRow("8217 W ile") << int(SahteTerazi::Soran) << u"Mettler Toledo 8217"_s
                                    << QByteArray("\x02"
                                                  "01.250\r")
                                    << QByteArray() << false << 1.25 << yok << 1;
        QTest::newRow("rakamsız veri")
            << int(SahteTerazi::Akan) << u"Otomatik"_s << QByteArray("ST,GS,kg\r\n") << QByteArray()
            << false << 0.0 << yok << 1;
        // Bytes that waited in the port from before the reading are not the answer.
        QTest::newRow("önceden kalan veri")
            << int(SahteTerazi::Soran) << u"Cas $"_s << QByteArray("ST,GS,+00125.5 g\r\n")
            << QByteArray("ST,GS,+00099.0 g\r\n") << false << 0.1255 << yok << 1;
        // A stream it cannot read is asked and goes on mid-frame: the tail ("34 kg") is no
        // answer.
        QTest::newRow("okunmayan akış sorulur")
            << int(SahteTerazi::Damla) << u"Otomatik"_s << QByteArray("Net: 1.234 kg\r\n")
            << QByteArray() << false << 0.0 << yok << 1;
        QTest::newRow("port meşgul")
            << int(SahteTerazi::Akan) << u"Otomatik"_s << QByteArray("  0.750kg\r\n")
            << QByteArray() << true << 0.0 << yok << 0;
    }
    void okuma()
    {
        QFETCH(int, tur);
        QFETCH(QString, model);
        QFETCH(QByteArray, metin);
        QFETCH(QByteArray, eski);
        QFETCH(bool, mesgul);
        QFETCH(double, beklenen);
        QFETCH(int, red);
        QFETCH(int, istekSayisi);
        if (!socatVar())
            QSKIP("socat yok: scripts/setup kurar; seri port sınamaları atlandı");

        QTemporaryDir d;
        SeriCift cift(d.path());
        QVERIFY2(cift.hazir(), "socat sanal port çiftini kurmadı");
        const terazi::Model m = terazi::modelOku(model);
        const QByteArray soru = terazi::istek(m);
        SahteTerazi terazi(cift.uzak, SahteTerazi::Tur(tur), metin, eski,
                           soru.isEmpty() ? '$' : soru.front());
        QVERIFY(terazi.acik());
        if (!eski.isEmpty())
            QTest::qWait(200); // time for socat to pass it on

        QSerialPort tutan(cift.yerel);
        if (mesgul)
            QVERIFY(tutan.open(QIODevice::ReadWrite));

        ayarlarYaz({u"1000000"_s, u"3"_s, u"deneme"_s, cift.yerel, model});
        const TeraziOkumasi o = teraziOku();
        QCOMPARE(o.kg, beklenen);
        QCOMPARE(o.red.has_value(), red >= 0);
        if (red >= 0)
            QCOMPARE(int(*o.red), red);
        QCOMPARE(TerazidenAgirlikAl() > 0, beklenen > 0);
        // -2: asked more than once (an unstable answer is asked again).
        const qsizetype sorulan = terazi.gelen().count(soru.isEmpty() ? '$' : soru.front());
        if (istekSayisi == -2)
            QVERIFY2(sorulan > 2, qPrintable(QString::number(sorulan)));
        else
            QCOMPARE(sorulan / 2, istekSayisi); // read twice above
    }

    // A scale streaming without pause at 9600 baud, one byte a millisecond, while the till reads
    // again and again: every reading starts somewhere inside a frame, and every one gives the
    // weight on the scale, never the tail of a frame.
    void akistaHerOkumaDogru()
    {
        if (!socatVar())
            QSKIP("socat yok: scripts/setup kurar; seri port sınamaları atlandı");
        QTemporaryDir d;
        SeriCift cift(d.path());
        QVERIFY2(cift.hazir(), "socat sanal port çiftini kurmadı");
        SahteTerazi terazi(cift.uzak, SahteTerazi::Damla, cas22("ST", "0004.876", " kg"));
        QVERIFY(terazi.acik());
        QList<double> okunanlar;
        for (int i = 0; i < 25; ++i) {
            okunanlar << terazidenAgirlikAl(cift.yerel);
            QTest::qWait(7 * (i % 5)); // start at other places in the frame
        }
        QCOMPARE(okunanlar, QList<double>(25, 4.876));
        QCOMPARE(terazi.gelen(), QByteArray());
    }
};

QTEST_GUILESS_MAIN(TstTerazi)
#include "tst_terazi.moc"
