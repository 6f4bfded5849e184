#include "../ortak/fikstur.h"
#include "core/ayarDosyasi.h"
#include "core/belge.h"
#include "core/gridF.h"
#include "core/oturum.h"
#include "core/senaryoEtkilesim.h"
#include "core/veritabani.h"
#include "pos/hizliSatis.h"
#include "pos/hizliSatisFormF.h"
#include "pos/hizliUrunBulF.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <atomic>
#include <chrono>
#include <thread>

using namespace Qt::StringLiterals;

namespace
{
// One stock movement of a product, written as every document is.
void hareket(int stokId, const char* tipi, const char* gc, double miktar, double fiyat = 0,
             const QDateTime& tarih = QDateTime::currentDateTime())
{
    Belge b;
    b.tipi = QString::fromLatin1(tipi);
    b.tarih = tarih;
    b.stokGcKodu = QString::fromLatin1(gc);
    StokSatiri l;
    l.stokId = stokId;
    l.miktar = miktar;
    l.fiyat = fiyat;
    b.satirlar << l;
    QVERIFY(belgeIsle(BelgeMesaji{}, [&](BelgeIslemi& i) { return i.yaz(b); }));
}

struct Urun {
    const char* barkod;
    const char* kod;
    const char* ad;
    double fiyat1;
    double fiyat2 = 0;
    int tartili = 0;
    int carpan = 0;
    int teraziBarkodu = 0;
    int serbest = 0;
    double sinir = 0;
    const char* barkod2 = nullptr;
};

int urunEkle(const Urun& u)
{
    QSqlQuery q(myConn());
    q.prepare(QStringLiteral(
        "insert into stok (barkod, stokkodu, stokadi, satisfiyat1, satisfiyat2, kdv, tartiliUrun, "
        "tartiCarpan, teraziBarkodu, serbestsatis, sinirsayi, barkod2, birim, grup) values (?, ?, "
        "?, ?, ?, 20, ?, ?, ?, ?, ?, ?, 1, 1)"));
    for (const QVariant& v :
         {QVariant(QString::fromLatin1(u.barkod)), QVariant(QString::fromLatin1(u.kod)),
          QVariant(QString::fromUtf8(u.ad)), QVariant(u.fiyat1), QVariant(u.fiyat2),
          QVariant(u.tartili), QVariant(u.carpan), QVariant(u.teraziBarkodu), QVariant(u.serbest),
          QVariant(u.sinir), u.barkod2 ? QVariant(QString::fromLatin1(u.barkod2)) : QVariant()})
        q.addBindValue(v);
    if (!q.exec())
        qFatal("%s", qPrintable(q.lastError().text()));
    return q.lastInsertId().toInt();
}

struct Satir {
    QString kod;
    double adet, fiyat, iskonto, toplam;
};

QList<Satir> sepet()
{
    QList<Satir> l;
    QSqlQuery q(myConn());
    q.exec(QStringLiteral("select stokKodu, adet, Fiyat, iskonto, Toplam from tmpsatis where "
                          "beklemede=0 order by id"));
    while (q.next())
        l.append({q.value(0).toString(), q.value(1).toDouble(), q.value(2).toDouble(),
                  q.value(3).toDouble(), q.value(4).toDouble()});
    return l;
}

void etiketUrunleri()
{
    urunEkle({"2800123", "PEYNIR", "Beyaz Peynir", 200.0, 0, 0, 0, 1});
    urunEkle({"2900456", "ZEYTIN", "Zeytin", 120.0, 0, 0, 0, 1});
    urunEkle({"2800999", "ETIKETSIZ", "Terazi Barkodu Değil", 50.0});
}

// A scale on a socat pty pair that sends its frame every 20 ms from a thread of its own (the
// till blocks while it reads), set up as the till's scale.
class AkanTerazi
{
public:
    explicit AkanTerazi(const QByteArray& cerceve)
    {
        if (QStandardPaths::findExecutable(QStringLiteral("socat")).isEmpty()) {
            yok = QStringLiteral("socat yok: scripts/setup kurar");
            return;
        }
        const QString yerel = klasor.filePath(QStringLiteral("terazi")),
                      uzak = klasor.filePath(QStringLiteral("uzak"));
        socat.start(QStringLiteral("socat"), {QStringLiteral("pty,raw,echo=0,link=") + yerel,
                                              QStringLiteral("pty,raw,echo=0,link=") + uzak});
        socat.waitForStarted();
        for (int i = 0; i < 500 && !(QFileInfo::exists(yerel) && QFileInfo::exists(uzak)); ++i)
            QTest::qWait(10);
        uc.setFileName(uzak);
        if (!uc.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
            return;
        yazici = std::thread([this, cerceve] {
            while (!dur) {
                uc.write(cerceve);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
        AyarDosyasi a;
        a.satirlar = QStringList{u"1000000"_s, u"3"_s, u"deneme"_s, yerel, u"Otomatik"_s};
        a.kaydet();
    }
    ~AkanTerazi()
    {
        dur = true;
        if (yazici.joinable())
            yazici.join();
        uc.close();
        socat.kill();
        socat.waitForFinished();
    }
    bool hazir() const { return uc.isOpen(); }
    QString yok;

private:
    QTemporaryDir klasor;
    QProcess socat;
    QFile uc;
    std::atomic<bool> dur{false};
    std::thread yazici;
};

int ilkSatirId()
{
    return TestKurulumu::deger(QStringLiteral("select min(id) from tmpsatis where beklemede=0"))
        .toInt();
}
} // namespace

class TstHizliSatis : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        k = std::make_unique<TestKurulumu>();
        QVERIFY2(k->hazir(), qPrintable(k->hata));
        oturumuKapat();
        aktifKullaniciId = 1;
        QVERIFY(yetkileriAyarla());
        sut = urunEkle({"8690000000017", "SUT", "Süt 1 L", 32.5, 30.0});
        urunEkle({"8690000000024", "EKM", "Ekmek", 10.0, 0, 0, 0, 0, 0, 0, "1111"});
        urunEkle({"2700001", "DANA", "Dana Kıyma", 550.0, 0, 0, 0, 1});
        urunEkle({"8690000000031", "DOM", "Domates", 40.0, 0, 1, 1});
        urunEkle({"8690000000048", "SIFIR", "Çarpansız", 40.0, 0, 1, 0});
        urunEkle({"8690000000055", "SERBEST", "Kuruyemiş", 0.0, 0, 0, 0, 0, 1});
        kritik = urunEkle({"8690000000062", "KRT", "Çay 1 kg", 250.0, 0, 0, 0, 0, 0, 5});
        urunEkle({"0012345678905", "SIFIRLI", "İthal Bisküvi", 20.0});
        urunEkle({"012345678912", "UPC", "Kola 330 ml", 25.0});
    }
    void cleanup()
    {
        oturumuKapat();
        k.reset();
    }

    void barkodlaBulma_data()
    {
        QTest::addColumn<QString>("okutulan");
        QTest::addColumn<QString>("kod");
        QTest::newRow("ana barkod") << QStringLiteral("8690000000017") << QStringLiteral("SUT");
        QTest::newRow("ikinci barkod") << QStringLiteral("1111") << QStringLiteral("EKM");
        QTest::newRow("önünde sıfırlar")
            << QStringLiteral("0000012345678905") << QStringLiteral("SIFIRLI");
        QTest::newRow("sıfırla saklanan, aynen")
            << QStringLiteral("0012345678905") << QStringLiteral("SIFIRLI");
        QTest::newRow("UPC, EAN-13 olarak okundu")
            << QStringLiteral("0012345678912") << QStringLiteral("UPC");
        QTest::newRow("UPC, aynen") << QStringLiteral("012345678912") << QStringLiteral("UPC");
        QTest::newRow("EAN-13 saklanan, UPC okundu")
            << QStringLiteral("012345678905") << QStringLiteral("SIFIRLI");
        QTest::newRow("kısa kod, aynen") << QStringLiteral("17") << QStringLiteral("KISA");
        // A sheet that held barcodes as numbers saved the UPC-A 036000291452 without its zero.
        QTest::newRow("sıfırı düşmüş UPC, UPC okundu")
            << QStringLiteral("036000291452") << QStringLiteral("SAYI");
        QTest::newRow("sıfırı düşmüş UPC, EAN-13 okundu")
            << QStringLiteral("0036000291452") << QStringLiteral("SAYI");
        QTest::newRow("sıfırı düşmüş UPC, yanlış kontrol hanesi")
            << QStringLiteral("036000291453") << QString();
        // Zeros are dropped only between two valid GTINs of one item: a short shop code is no
        // GTIN, and a wrong check digit makes the scan no GTIN either.
        QTest::newRow("EAN-8 sıfırları kısa kod değil") << QStringLiteral("00000017") << QString();
        QTest::newRow("EAN-13 sıfırları kısa kod değil")
            << QStringLiteral("0000000000017") << QString();
        QTest::newRow("sıfırlı, yanlış kontrol hanesi")
            << QStringLiteral("0000012345678906") << QString();
        QTest::newRow("sıfırlar, saklanan GTIN değil")
            << QStringLiteral("0008690000000017") << QString();
    }
    void barkodlaBulma()
    {
        QFETCH(QString, okutulan);
        QFETCH(QString, kod);
        urunEkle({"17", "KISA", "Kısa Kodlu", 5.0});
        urunEkle({"36000291452", "SAYI", "Sayı Olarak Saklanan", 5.0});
        SenaryoEtkilesim s;
        HizliSatis h;
        QCOMPARE(h.barkodKutusuEnter(okutulan), QString());
        if (kod.isEmpty()) {
            QVERIFY(sepet().isEmpty());
            QCOMPARE(s.metinler(), QStringList{QStringLiteral("Barkod Kayıtlı Değil")});
            return;
        }
        QCOMPARE(sepet().size(), 1);
        QCOMPARE(sepet()[0].kod, kod);
        QVERIFY(s.kayitlar.isEmpty());
        QCOMPARE(s.tonlar.value(0), qMakePair(1200, 100));
    }

    // Two cards hold spellings of one item: the one stored as scanned is sold.
    void aynenSaklananOnce()
    {
        urunEkle({"036000291452", "UPC12", "On İki Haneli", 5.0});
        urunEkle({"0036000291452", "EAN13", "On Üç Haneli", 5.0});
        SenaryoEtkilesim s;
        HizliSatis h;
        h.barkodKutusuEnter(QStringLiteral("0036000291452"));
        h.barkodKutusuEnter(QStringLiteral("036000291452"));
        QCOMPARE(sepet().size(), 2);
        QCOMPARE(sepet()[0].kod, QStringLiteral("EAN13"));
        QCOMPARE(sepet()[1].kod, QStringLiteral("UPC12"));
    }

    // Repeated scans merge; returns and free prices always take a new line.
    void birlestirme()
    {
        SenaryoEtkilesim s;
        HizliSatis h;
        h.barkodKutusuEnter(QStringLiteral("8690000000017"));
        h.barkodKutusuEnter(QStringLiteral("8690000000017"));
        QCOMPARE(sepet().size(), 1);
        QCOMPARE(sepet()[0].adet, 2.0);
        QCOMPARE(sepet()[0].toplam, 65.0);

        s.sayilar << 17.5 << 17.5;
        h.barkodKutusuEnter(QStringLiteral("8690000000055"));
        h.barkodKutusuEnter(QStringLiteral("8690000000055"));
        QCOMPARE(s.sayiBasliklari, QStringList(2, QStringLiteral("Satış Fiyatını Giriniz")));
        QCOMPARE(sepet().size(), 3);
        QCOMPARE(sepet()[2].fiyat, 17.5);

        h.iade = true;
        s.iadeFiyatlari << 30.0 << 31.0;
        h.barkodKutusuEnter(QStringLiteral("8690000000017"));
        h.barkodKutusuEnter(QStringLiteral("8690000000017"));
        QCOMPARE(s.iadeSorulanlar, QList<int>({sut, sut}));
        QCOMPARE(sepet().size(), 5);
        QCOMPARE(sepet()[3].fiyat, 30.0);
        QCOMPARE(sepet()[4].fiyat, 31.0);
        // A free-price product in return mode takes the return price, not a typed sale price.
        s.iadeFiyatlari << 9.0;
        h.barkodKutusuEnter(QStringLiteral("8690000000055"));
        QCOMPARE(s.sayiBasliklari.size(), 2);
        QCOMPARE(sepet().last().fiyat, 9.0);
    }

    void iptalEdilenFiyatlar()
    {
        SenaryoEtkilesim s;
        HizliSatis h;
        // A cancelled free price adds nothing.
        QCOMPARE(h.barkodKutusuEnter(QStringLiteral("8690000000055")),
                 QStringLiteral("8690000000055"));
        // A cancelled return price adds nothing and clears the box.
        h.iade = true;
        QCOMPARE(h.barkodKutusuEnter(QStringLiteral("8690000000017")), QString());
        QVERIFY(sepet().isEmpty());
    }

    // Dashes and blanks alone are no barcode: nothing is added and the box is emptied.
    void yalnizAyiraclar()
    {
        SenaryoEtkilesim s;
        HizliSatis h;
        QCOMPARE(h.barkodKutusuEnter(QStringLiteral("- -")), QString());
        QCOMPARE(h.barkodKutusuEnter(QStringLiteral("3*--")), QString());
        QVERIFY(sepet().isEmpty());
        QVERIFY(s.kayitlar.isEmpty());
    }

    void asiriSatirlar_data()
    {
        // What the numeric dialog lets through in its 20 characters: a total that money cannot
        // hold would be written clamped, not as quantity × price.
        QTest::addColumn<QString>("barkod");
        QTest::addColumn<QList<double>>("sayilar");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("serbest fiyat")
            << QStringLiteral("8690000000055") << QList<double>{3563780000000000.0}
            << QStringLiteral("Geçersiz satır: 1 × 3563780000000000");
        QTest::newRow("tartı") << QStringLiteral("8690000000031") << QList<double>{1e12}
                               << QStringLiteral("Geçersiz satır: 1000000000 × 40");
        // A label-scale barcode carries its own weight (at most 99,999 g): nothing typed to
        // overflow there.
    }
    void asiriSatirlar()
    {
        QFETCH(QString, barkod);
        QFETCH(QList<double>, sayilar);
        QFETCH(QString, mesaj);
        SenaryoEtkilesim s;
        HizliSatis h;
        s.sayilar << sayilar;
        QCOMPARE(h.barkodKutusuEnter(barkod), QString());
        QVERIFY(sepet().isEmpty());
        QCOMPARE(s.metinler(),
                 QStringList{mesaj + QStringLiteral("\r\nBir satırda en çok 99.999 birim ve "
                                                    "1.000.000.000 TL olabilir..")});
    }

    void carpan_data()
    {
        QTest::addColumn<QStringList>("girdiler");
        QTest::addColumn<double>("adet"); // 0: refused, nothing added
        QTest::newRow("3*") << QStringList{QStringLiteral("3*8690000000017")} << 3.0;
        QTest::newRow("2* var olana")
            << QStringList{QStringLiteral("8690000000017"), QStringLiteral("2*8690000000017")}
            << 3.0;
        QTest::newRow("yalnız 3* unutulur")
            << QStringList{QStringLiteral("3*"), QStringLiteral("8690000000017")} << 1.0;
        QTest::newRow("en çok 9999") << QStringList{QStringLiteral("9999*8690000000017")} << 9999.0;
        // Anything but a whole number from 1 to 9999 is refused with a message.
        for (const char* onEk : {"x", "0", "-1", "2,5", "1e9", "10000", "2147483647", "+3", " "})
            QTest::addRow("reddedilir %s", onEk)
                << QStringList{QString::fromLatin1(onEk) + QStringLiteral("*8690000000017")} << 0.0;
    }
    void carpan()
    {
        QFETCH(QStringList, girdiler);
        QFETCH(double, adet);
        SenaryoEtkilesim s;
        HizliSatis h;
        QString kalan;
        for (const QString& g : girdiler)
            kalan = h.barkodKutusuEnter(g);
        QCOMPARE(h.FAdetCarpan, 1);
        if (adet == 0.0) {
            QVERIFY(sepet().isEmpty());
            QCOMPARE(s.kayitlar.size(), 1);
            QVERIFY2(s.metinler()[0].startsWith(QStringLiteral("Geçersiz miktar: ")),
                     qPrintable(s.metinler()[0]));
            QVERIFY(kalan.isEmpty());
            return;
        }
        QCOMPARE(sepet().size(), 1);
        QCOMPARE(sepet()[0].adet, adet);
        QCOMPARE(sepet()[0].toplam, adet * 32.5);
    }

    // Scanned codes: separators are dropped; a code longer than any barcode is unknown.
    void barkodBicimi_data()
    {
        QTest::addColumn<QString>("okunan");
        QTest::addColumn<bool>("bulunur");
        QTest::newRow("tireli") << QStringLiteral("869-0000000-017") << true;
        QTest::newRow("boşluklu") << QStringLiteral("869 0000000017") << true;
        QTest::newRow("15 hane") << QStringLiteral("869000000001700") << false;
        QTest::newRow("iki okuma yapışık") << QStringLiteral("86900000000178690000000017") << false;
    }
    void barkodBicimi()
    {
        QFETCH(QString, okunan);
        QFETCH(bool, bulunur);
        SenaryoEtkilesim s;
        HizliSatis h;
        h.barkodKutusuEnter(okunan);
        QCOMPARE(sepet().size(), bulunur ? 1 : 0);
        QCOMPARE(s.metinler(),
                 bulunur ? QStringList() : QStringList{QStringLiteral("Barkod Kayıtlı Değil")});
    }

    // Label-scale barcodes carry the package's grams (or its price) in digits 8-12: the till
    // sells that, and neither reads its own scale nor asks for grams.
    void teraziBarkodu_data()
    {
        QTest::addColumn<QString>("fiyatliAyar"); // TeraziBarkoduFiyatli
        QTest::addColumn<QString>("barkod");
        QTest::addColumn<QString>("kod"); // empty: unknown barcode
        QTest::addColumn<double>("adet");
        QTest::addColumn<double>("toplam");
        QTest::newRow("28, gram") << QString() << "2800123007508"
                                  << "PEYNIR" << 0.75 << 150.0;
        QTest::newRow("27, gram") << QString() << "2700001001508"
                                  << "DANA" << 0.15 << 82.5;
        QTest::newRow("kontrol hanesiz 12 hane") << QString() << "280012300750"
                                                 << "PEYNIR" << 0.75 << 150.0;
        QTest::newRow("29 fiyatlı önek") << "29"
                                         << "2900456045007"
                                         << "ZEYTIN" << 1.0 << 45.0;
        QTest::newRow("ürüne göre fiyatlı") << "2800123, 2900456"
                                            << "2800123007508"
                                            << "PEYNIR" << 1.0 << 7.5;
        QTest::newRow("başka ürün fiyatlı, bu gram") << "2900456"
                                                     << "2800123007508"
                                                     << "PEYNIR" << 0.75 << 150.0;
        QTest::newRow("yanlış kontrol hanesi")
            << QString() << "2800123007509" << QString() << 0.0 << 0.0;
        QTest::newRow("sıfır ağırlık") << QString() << "2800123000004" << QString() << 0.0 << 0.0;
        QTest::newRow("terazi barkodu işaretsiz")
            << QString() << "2800999007503" << QString() << 0.0 << 0.0;
        QTest::newRow("kısa") << QString() << "28001230075" << QString() << 0.0 << 0.0;
    }
    void teraziBarkodu()
    {
        QFETCH(QString, fiyatliAyar);
        QFETCH(QString, barkod);
        QFETCH(QString, kod);
        QFETCH(double, adet);
        QFETCH(double, toplam);
        etiketUrunleri();
        if (!fiyatliAyar.isEmpty()) {
            AyarDosyasi a = AyarDosyasi::oku();
            a.anahtarAyarla(fiyatliEtiketAnahtari, fiyatliAyar);
            QVERIFY(a.kaydet());
        }
        // A scale on the port would be read for nothing: there is none, and no grams are asked.
        SikiSenaryo s;
        HizliSatis h;
        h.barkodKutusuEnter(barkod);
        QVERIFY(s.sayiBasliklari.isEmpty());
        if (kod.isEmpty()) {
            QVERIFY(sepet().isEmpty());
            QCOMPARE(s.metinler(), QStringList{QStringLiteral("Barkod Kayıtlı Değil")});
            return;
        }
        QVERIFY2(s.metinler().isEmpty(), qPrintable(s.metinler().join(u'|')));
        QCOMPARE(sepet().size(), 1);
        QCOMPARE(sepet()[0].kod, kod);
        QCOMPARE(sepet()[0].adet, adet);
        QCOMPARE(sepet()[0].toplam, toplam);
    }

    // With 1,2 kg on the till's scale, a 750 g package still sells 750 g.
    void teraziBarkoduTeraziyiOkumaz()
    {
        AkanTerazi terazi("ST,GS,+001.200kg\r\n");
        if (!terazi.yok.isEmpty())
            QSKIP(qPrintable(terazi.yok));
        QVERIFY(terazi.hazir());
        etiketUrunleri();
        SikiSenaryo s;
        HizliSatis h;
        h.barkodKutusuEnter(QStringLiteral("2800123007508"));
        QCOMPARE(sepet().size(), 1);
        QCOMPARE(sepet()[0].adet, 0.75);
        QCOMPARE(sepet()[0].toplam, 150.0);
    }

    // A product sold by weight takes the scale's stable kilograms; a refusal is told and the
    // grams are asked for instead. The divisor is the selling unit: 1 or, as cards were set for
    // scales that sent grams, 1000 per kilogram; 100 per 100 g.
    void tartiliUrunTeraziden_data()
    {
        QTest::addColumn<QByteArray>("cerceve");
        QTest::addColumn<QString>("mesaj"); // empty: read, nothing asked
        QTest::addColumn<double>("adet");
        QTest::addColumn<int>("carpan");
        QTest::newRow("kararlı") << QByteArray("ST,GS,+000.750kg\r\n") << QString() << 0.75 << 1;
        QTest::newRow("gram gönderen")
            << QByteArray("ST,GS,+00750.0 g\r\n") << QString() << 0.75 << 1;
        QTest::newRow("gram gönderen, çarpan 1000")
            << QByteArray("ST,GS,+00750.0 g\r\n") << QString() << 0.75 << 1000;
        QTest::newRow("kilogram gönderen, çarpan 1000")
            << QByteArray("ST,GS,+000.750kg\r\n") << QString() << 0.75 << 1000;
        QTest::newRow("100 gram fiyatı")
            << QByteArray("ST,GS,+00750.0 g\r\n") << QString() << 7.5 << 100;
        QTest::newRow("dengesiz") << QByteArray("US,GS,+000.750kg\r\n") << u"Terazi dengede değil"_s
                                  << 0.5 << 1;
        QTest::newRow("aşırı yük")
            << QByteArray("OL,GS,+999.999kg\r\n") << u"Terazi aşırı yük"_s << 0.5 << 1;
        QTest::newRow("eksi") << QByteArray("ST,GS,-000.500kg\r\n") << u"Terazi eksi değer"_s << 0.5
                              << 1;
        // 500 g typed for a card set for a scale that sent grams.
        QTest::newRow("dengesiz, çarpan 1000")
            << QByteArray("US,GS,+000.750kg\r\n") << u"Terazi dengede değil"_s << 0.5 << 1000;
    }
    void tartiliUrunTeraziden()
    {
        QFETCH(QByteArray, cerceve);
        QFETCH(QString, mesaj);
        QFETCH(double, adet);
        QFETCH(int, carpan);
        TestKurulumu::sql(u"update stok set tartiCarpan = %1 where stokkodu = 'DOM'"_s.arg(carpan));
        AkanTerazi terazi(cerceve);
        if (!terazi.yok.isEmpty())
            QSKIP(qPrintable(terazi.yok));
        QVERIFY(terazi.hazir());
        SikiSenaryo s;
        if (!mesaj.isEmpty())
            s.sayilar << 500; // grams typed
        HizliSatis h;
        h.barkodKutusuEnter(QStringLiteral("8690000000031"));
        QCOMPARE(s.metinler(), mesaj.isEmpty() ? QStringList() : QStringList{mesaj});
        QCOMPARE(s.sayiBasliklari, mesaj.isEmpty()
                                       ? QStringList()
                                       : QStringList{u"Gramaj Giriniz (Terazi Okumadı)"_s});
        QCOMPARE(sepet().size(), 1);
        QCOMPARE(sepet()[0].adet, adet);
        QCOMPARE(sepet()[0].toplam, adet * 40.0);
    }

    void tartiliUrun()
    {
        SenaryoEtkilesim s;
        HizliSatis h;
        s.sayilar << 750;
        h.barkodKutusuEnter(QStringLiteral("8690000000031"));
        QCOMPARE(sepet().size(), 1);
        QCOMPARE(sepet()[0].adet, 0.75);
        QCOMPARE(sepet()[0].toplam, 30.0);

        // The documented card for a scale sending grams: divisor 1000, price per kilogram. The
        // grams typed when the scale gives nothing sell the same 0,75 kg.
        urunEkle({"8690000000079", "GRAM", "Gram Ayarı", 40.0, 0, 1, 1000});
        s.sayilar << 750;
        h.barkodKutusuEnter(QStringLiteral("8690000000079"));
        QCOMPARE(sepet().size(), 2);
        QCOMPARE(sepet()[1].adet, 0.75);
        QCOMPARE(sepet()[1].toplam, 30.0);

        // A divisor of 0, or one that fits no shop scale (below a gram or above 30 kg), is
        // reported and nothing is added.
        urunEkle({"8690000000086", "YANLIS", "Yanlış Çarpan", 40.0, 0, 1, 50000});
        h.barkodKutusuEnter(QStringLiteral("8690000000048"));
        h.barkodKutusuEnter(QStringLiteral("8690000000086"));
        QCOMPARE(sepet().size(), 2);
        QCOMPARE(s.kayitlar.size(), 2);
        QVERIFY(s.kayitlar[0].metin.startsWith(QStringLiteral("Hata: Çarpansız")));
        QCOMPARE(s.kayitlar[1].metin,
                 QStringLiteral("Hata: Yanlış Çarpan: Tartı çarpanı 50000 teraziye uymuyor: "
                                "kilogram fiyatı için çarpan 1 (ya da gram gönderen teraziler "
                                "için verilen 1000) olmalıdır. Stok kartını düzeltiniz."));
    }

    void stokUyarisi()
    {
        hareket(kritik, "SG", "G", 7);
        hareket(kritik, "HS", "C", 2);
        SenaryoEtkilesim s;
        HizliSatis h;
        h.barkodKutusuEnter(QStringLiteral("8690000000062"));
        QCOMPARE(s.metinler(), QStringList{QStringLiteral(
                                   "KRİTİK STOK: Çay 1 kg\r\nKalan: 5 Adet   (Sınır: 5)")});
        QVERIFY(s.tonlar.contains(qMakePair(800, 300)));
        QCOMPARE(sepet().size(), 1);
        // With more than the limit left after this sale, nothing is said.
        hareket(kritik, "SG", "G", 10);
        s.kayitlar.clear();
        h.barkodKutusuEnter(QStringLiteral("8690000000062"));
        QVERIFY(s.kayitlar.isEmpty());
    }

    void bulunamayanlar()
    {
        SenaryoEtkilesim s;
        HizliSatis h;
        bool kirmizi = false;
        QStringList renkSirasi;
        connect(&h, &HizliSatis::hataRenkleri, this, [&](bool a) {
            renkSirasi << (a ? QStringLiteral("kırmızı") : QStringLiteral("beyaz"));
            kirmizi = a;
        });
        h.barkodOku(QStringLiteral("999"));
        QCOMPARE(h.barkodKutusuEnter(QStringLiteral("5555")), QString());
        QCOMPARE(s.metinler(), QStringList({QStringLiteral("HATA: Stok ID (999) bulunamadı."),
                                            QStringLiteral("Barkod Kayıtlı Değil")}));
        QCOMPARE(renkSirasi, QStringList({QStringLiteral("kırmızı"), QStringLiteral("beyaz"),
                                          QStringLiteral("kırmızı"), QStringLiteral("beyaz")}));
        QVERIFY(!kirmizi);
        QVERIFY(sepet().isEmpty());
    }

    // A master-list product is offered to the stock card; QStringLiteral("HAYIR") falls through to
    // the error.
    void masterListe()
    {
        TestKurulumu::sql(QStringLiteral("insert into StokMaster (barkod, urunAdi, stokkodu, kdv, "
                                         "birim) values ('8691234567890', 'Zeytinyağı 1 L', "
                                         "'ZYT', 10, 1)"));
        SenaryoEtkilesim s;
        HizliSatis h;
        // Without a stock card to open, the list is not offered.
        h.barkodKutusuEnter(QStringLiteral("8691234567890"));
        QCOMPARE(s.metinler(), QStringList{QStringLiteral("Barkod Kayıtlı Değil")});

        QString acilan;
        h.stokKartiAc = [&](const QSqlRecord& m) {
            acilan = m.value(QStringLiteral("urunAdi")).toString();
            return true;
        };
        s.kayitlar.clear();
        s.cevaplar << true << false;
        QCOMPARE(h.barkodKutusuEnter(QStringLiteral("8691234567890")),
                 QStringLiteral("8691234567890"));
        QCOMPARE(acilan, QStringLiteral("Zeytinyağı 1 L"));
        QCOMPARE(h.barkodKutusuEnter(QStringLiteral("8691234567890")), QString());
        QCOMPARE(s.metinler(),
                 QStringList({QStringLiteral("Bu barkod ana stok listenizde bulunamadı.\r\nÜrün: "
                                             "Zeytinyağı 1 L\r\nMaster listede bulundu. Şimdi "
                                             "kaydetmek ister misiniz?"),
                              QStringLiteral("Bu barkod ana stok listenizde bulunamadı.\r\nÜrün: "
                                             "Zeytinyağı 1 L\r\nMaster listede bulundu. Şimdi "
                                             "kaydetmek ister misiniz?"),
                              QStringLiteral("Barkod Kayıtlı Değil")}));
    }

    void fiyatSeviyesi()
    {
        SenaryoEtkilesim s;
        HizliSatis h;
        h.barkodKutusuEnter(QStringLiteral("8690000000017"));
        h.fiyatAlani = QStringLiteral("satisfiyat2");
        h.barkodKutusuEnter(QStringLiteral("8690000000017"));
        h.barkodKutusuEnter(QStringLiteral("1111"));
        // The line already in the basket keeps its price; a new one takes price 2.
        QCOMPARE(sepet()[0].fiyat, 32.5);
        QCOMPARE(sepet()[0].adet, 2.0);
        QCOMPARE(sepet()[1].fiyat, 0.0);
    }

    void satirDuzenleme()
    {
        SenaryoEtkilesim s;
        HizliSatis h;
        h.barkodKutusuEnter(QStringLiteral("2*8690000000017"));
        const int id = ilkSatirId();
        s.sayilar << 3 << 0 << 0 << 5;
        QVERIFY(h.satirDuzenle(id, QStringLiteral("ADET")));
        QVERIFY(!h.satirDuzenle(id, QStringLiteral("Fiyat")));  // cancelled: price stays
        QVERIFY(h.satirDuzenle(id, QStringLiteral("iskonto"))); // cancelled discount: 0
        QVERIFY(h.satirDuzenle(id, QStringLiteral("iskonto")));
        QCOMPARE(s.sayiBasliklari, QStringList({QStringLiteral("Yeni MİKTAR Giriniz"),
                                                QStringLiteral("Yeni FİYAT Giriniz"),
                                                QStringLiteral("Yeni İSKONTO Giriniz"),
                                                QStringLiteral("Yeni İSKONTO Giriniz")}));
        QCOMPARE(s.sayiOnMetinleri, QStringList({QStringLiteral("2"), QStringLiteral("32,5"),
                                                 QStringLiteral("0"), QStringLiteral("0")}));
        QCOMPARE(sepet()[0].adet, 3.0);
        QCOMPARE(sepet()[0].fiyat, 32.5);
        QCOMPARE(sepet()[0].toplam, 3 * 32.5 - 5);
        QVERIFY(!h.satirDuzenle(id, QStringLiteral("adi")));

        // Without the permission nothing is asked.
        oturumuKapat();
        TestKurulumu::sql(QStringLiteral("insert into user (id, user, pass, admin) values (9, 'k', "
                                         "'1', 0)"));
        aktifKullaniciId = 9;
        yetkileriAyarla();
        HizliSatis yetkisiz;
        QVERIFY(!yetkisiz.satirDuzenle(id, QStringLiteral("adet")));
        QCOMPARE(s.sayiBasliklari.size(), 4);
        TestKurulumu::sql(
            QStringLiteral("insert into useryetki (userid, yetkiid) select 9, id from "
                           "yetkiler where YETKIKISAAD='HSSATIRDUZENLE'"));
        yetkileriAyarla();
        HizliSatis yetkili;
        s.sayilar << 4;
        QVERIFY(yetkili.satirDuzenle(id, QStringLiteral("adet")));
    }

    void adetButonlari()
    {
        SenaryoEtkilesim s;
        HizliSatis h;
        s.sayilar << 350;
        h.barkodKutusuEnter(QStringLiteral("8690000000017"));
        h.barkodKutusuEnter(QStringLiteral("8690000000031"));
        const int birli = ilkSatirId();
        const int tartili = birli + 1;
        QVERIFY(!h.satirAdetDegistir(birli, false));
        QVERIFY(!h.satirAdetDegistir(tartili, false));
        QVERIFY(h.satirAdetDegistir(birli, true));
        QVERIFY(h.satirAdetDegistir(birli, true));
        QVERIFY(h.satirAdetDegistir(birli, false));
        QCOMPARE(sepet()[0].adet, 2.0);
        QCOMPARE(sepet()[0].toplam, 65.0);
        QCOMPARE(sepet()[1].adet, 0.35);
        h.satirSil(birli);
        QCOMPARE(sepet().size(), 1);
    }

    void toplamlar()
    {
        SenaryoEtkilesim s;
        HizliSatis h;
        double gosterilen = -1, kartli = -1;
        connect(&h, &HizliSatis::toplamDegisti, this, [&](double t, double k) {
            gosterilen = t;
            kartli = k;
        });
        // No settings file: no surcharge.
        h.barkodKutusuEnter(QStringLiteral("10*8690000000024"));
        QCOMPARE(gosterilen, 100.0);
        QCOMPARE(kartli, 100.0);
        // Line 1 is the barcode kind (what a barcode generation writes), never a surcharge.
        QFile f(k->yol(QStringLiteral("ayarlar.txt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("1000000\r\n3\r\n");
        f.close();
        QCOMPARE(h.tutarEditGuncelle().kartli, 100.0);
        AyarDosyasi a = AyarDosyasi::oku();
        a.anahtarAyarla(QStringLiteral("KartKomisyonu"), QStringLiteral("2,5"));
        QVERIFY(a.kaydet());
        QCOMPARE(AyarDosyasi::oku().satir(1), QStringLiteral("3"));
        QCOMPARE(AyarDosyasi::oku().pluBoyutu(), QStringLiteral("Orta"));
        QCOMPARE(h.tutarEditGuncelle().kartli, 102.5);
        // The settings window's save keeps it.
        QVERIFY(AyarDosyasi::cihazAyarlariniKaydet({QStringLiteral("COM2"), {}, {}, {}, {}}));
        QCOMPARE(AyarDosyasi::oku().teraziPortu(), QStringLiteral("COM2"));
        QCOMPARE(h.tutarEditGuncelle().kartli, 102.5);

        QCOMPARE(HizliSatis::paraUstu(QStringLiteral("2000"), 1234.5),
                 std::optional<QString>(QStringLiteral("765,5")));
        QCOMPARE(HizliSatis::paraUstu(QStringLiteral("50"), 12.25),
                 std::optional<QString>(QStringLiteral("37,75")));
        QCOMPARE(HizliSatis::paraUstu(QStringLiteral("10"), 12.5),
                 std::optional<QString>(QStringLiteral("-2,5")));
        QVERIFY(!HizliSatis::paraUstu(QStringLiteral("0"), 10));
        QVERIFY(!HizliSatis::paraUstu(QStringLiteral(""), 10));
        QVERIFY(!HizliSatis::paraUstu(QStringLiteral("100"), 0));
        QVERIFY(!HizliSatis::paraUstu(QStringLiteral("1,2,3"), 10));

        h.satisIptal();
        QVERIFY(sepet().isEmpty());
        QCOMPARE(gosterilen, 0.0);
    }

    void cariListesi()
    {
        TestKurulumu::sql(QStringLiteral(
            "insert into cari (id, carikodu, cariadi, tip) values (1, 'C1', 'ŞAHİN MARKET', 1), "
            "(2, 'C2', 'Ali Veli', 1), (3, 'C3', 'Toptancı Işık', 2), (4, 'C4', 'O''Neil', 1)"));
        QCOMPARE(HizliSatis::cariListesi(QString()),
                 QStringList({QStringLiteral("PERAKENDE"), QStringLiteral("ŞAHİN MARKET"),
                              QStringLiteral("Ali Veli"), QStringLiteral("O'Neil")}));
        QCOMPARE(HizliSatis::cariListesi(QStringLiteral("şahin")),
                 QStringList{QStringLiteral("ŞAHİN MARKET")});
        QCOMPARE(HizliSatis::cariListesi(QStringLiteral("ı")), QStringList());
        QCOMPARE(HizliSatis::cariListesi(QStringLiteral("'Nei")),
                 QStringList{QStringLiteral("O'Neil")});
        QCOMPARE(HizliSatis::cariListesi(QStringLiteral("li")),
                 QStringList{QStringLiteral("Ali Veli")});
    }

    void urunArama()
    {
        QSqlQueryModel m;
        HizliSatis::urunAra(m, QStringLiteral("süt"), false);
        QCOMPARE(m.rowCount(), 1);
        HizliSatis::urunAra(m, QStringLiteral("İTHAL"), false);
        QCOMPARE(m.rowCount(), 1);
        HizliSatis::urunAra(m, QStringLiteral("00000000"), true);
        QCOMPARE(m.rowCount(), 6);
        HizliSatis::urunAra(m, QStringLiteral(""), false);
        QCOMPARE(m.rowCount(), 9);
    }

    // QStringLiteral("%") and QStringLiteral("_") are letters in a search box, in every search of
    // the till.
    void aramaJokerleri()
    {
        urunEkle({"555", "YZD", "%50 İndirimli_Set", 1.0});
        TestKurulumu::sql(QStringLiteral("insert into cari (cariadi, tip) values ('A_B Ltd', "
                                         "(select id from caritip where adi='ALICI'))"));
        QSqlQueryModel m;
        HizliSatis::urunAra(m, QStringLiteral("%50"), false);
        QCOMPARE(m.rowCount(), 1);
        HizliSatis::urunAra(m, QStringLiteral("%"), false);
        QCOMPARE(m.rowCount(), 1);
        HizliSatis::urunAra(m, QStringLiteral("_"), false);
        QCOMPARE(m.rowCount(), 1);
        HizliSatis::urunAra(m, QStringLiteral("%"), true);
        QCOMPARE(m.rowCount(), 0);
        HizliSatis::urunSeciciAra(m, QStringLiteral("_set"));
        QCOMPARE(m.rowCount(), 1);
        QCOMPARE(HizliSatis::cariListesi(QStringLiteral("_")),
                 QStringList{QStringLiteral("A_B Ltd")});
        QCOMPARE(HizliSatis::cariListesi(QStringLiteral("a%")), QStringList());
    }

    void urunSecici()
    {
        TestKurulumu::sql(QStringLiteral("update stok set grup=1 where stokkodu='SUT'"));
        QSqlQueryModel m;
        HizliSatis::urunSeciciAra(m, QStringLiteral(""));
        QCOMPARE(m.rowCount(), 9);
        HizliSatis::urunSeciciAra(m, QStringLiteral("sut"));
        QCOMPARE(m.rowCount(), 1);
        QCOMPARE(m.record(0).value(QStringLiteral("grupadi")).toString(),
                 TestKurulumu::deger(QStringLiteral("select adi from grup where id=1")).toString());
        HizliSatis::urunSeciciAra(m, QStringLiteral("KIYMA"));
        QCOMPARE(m.rowCount(), 1);
        HizliSatis::urunSeciciAra(m, QStringLiteral("8690000000062"));
        QCOMPARE(m.record(0).value(QStringLiteral("stokadi")).toString(),
                 QStringLiteral("Çay 1 kg"));

        ThizliUrunBulForm f;
        f.edtAra->setText(QStringLiteral("ekmek"));
        QTRY_COMPARE(f.grdUrunler->model()->rowCount(), 1);
        f.btnEkle->click();
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(f.secilenId(),
                 std::optional<qint64>(
                     TestKurulumu::deger(QStringLiteral("select id from stok where stokkodu='EKM'"))
                         .toLongLong()));
    }

    void iadeFiyatListesi()
    {
        QCOMPARE(HizliSatis::iadeGecmisFiyatlari(sut, QStringLiteral("Süt 1 L")),
                 QStringList{QStringLiteral("Bu ürüne ait geçmiş satış fiyatı bulunamadı.")});
        QVERIFY(!HizliSatis::iadeFiyatiSatirdan(
            QStringLiteral("Bu ürüne ait geçmiş satış fiyatı bulunamadı.")));
        hareket(sut, "HS", "C", 1, 30, QDateTime(QDate(2026, 1, 5), QTime(10, 0)));
        hareket(sut, "HS", "C", 1, 32.5, QDateTime(QDate(2026, 3, 14), QTime(9, 5)));
        hareket(sut, "HS", "C", 1, 30, QDateTime(QDate(2026, 2, 1), QTime(12, 0)));
        hareket(sut, "SG", "G", 1, 20, QDateTime(QDate(2026, 4, 1), QTime(12, 0)));
        const QStringList l = HizliSatis::iadeGecmisFiyatlari(sut, QStringLiteral("Süt 1 L"));
        QCOMPARE(l, QStringList({QStringLiteral("--- SEÇMEK İÇİN İLGİLİ SATIRA ÇİFT TIKLAYIN ---"),
                                 QStringLiteral("14.03.2026   |   Süt 1 L   |   32,50 ₺"),
                                 QStringLiteral("01.02.2026   |   Süt 1 L   |   30,00 ₺")}));
        QVERIFY(!HizliSatis::iadeFiyatiSatirdan(l[0]));
        QCOMPARE(HizliSatis::iadeFiyatiSatirdan(l[1]), std::optional<double>(32.5));
    }

    // Marks in the product list follow the product, and the row selection follows the marks.
    void urunIsaretleri()
    {
        SenaryoEtkilesim s;
        ThizliSatisForm f;
        f.show();
        GridModeli* m = f.grdUrunAra->model();
        // The search runs on its own thread: the rows come a moment later.
        QTRY_COMPARE(m->rowCount(), 9);
        const int secimSutunu = m->sutunNo(QStringLiteral("Secim"));
        QVERIFY(m->setData(m->index(1, secimSutunu), Qt::Checked, Qt::CheckStateRole));
        QVERIFY(m->setData(m->index(3, secimSutunu), Qt::Checked, Qt::CheckStateRole));
        const QString ikinci = m->deger(1, QStringLiteral("stokadi")).toString();
        QCOMPARE(f.grdUrunAra->gorunum()->selectionModel()->selectedRows().size(), 2);
        QCOMPARE(f.qUrunSecim->secililer().size(), 2);

        // Searching re-reads the list; the mark stays on its product.
        f.edtUrunBul->setText(ikinci);
        QTRY_COMPARE(m->rowCount(), 1);
        QCOMPARE(m->index(0, secimSutunu).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        f.edtUrunBul->clear();
        QTRY_COMPARE(m->rowCount(), 9);

        // A second click removes the mark; the header clears them all.
        QVERIFY(m->setData(m->index(3, secimSutunu), Qt::Unchecked, Qt::CheckStateRole));
        QCOMPARE(f.qUrunSecim->secililer().size(), 1);
        f.qUrunSecim->temizle();
        QVERIFY(f.qUrunSecim->secililer().isEmpty());
        QCOMPARE(f.grdUrunAra->gorunum()->selectionModel()->selectedRows().size(), 0);

        // A double click sells the row's product.
        f.urunCiftTiklandi(0);
        QCOMPARE(sepet().size(), 1);
        QCOMPARE(sepet()[0].kod, QStringLiteral("SUT"));
    }

    // The customer box searches on its own thread; clearing it brings the walk-in customer back
    // at once.
    void cariAramaKutusu()
    {
        TestKurulumu::sql(QStringLiteral(
            "insert into cari (id, carikodu, cariadi, tip) values (1, 'C1', 'ŞAHİN MARKET', 1), "
            "(2, 'C2', 'Ali Veli', 1)"));
        SenaryoEtkilesim s;
        ThizliSatisForm f;
        f.edtCariBul->setText(QStringLiteral("şahin"));
        QTRY_COMPARE(f.cbCari->count(), 1);
        QCOMPARE(f.cbCari->currentText(), QStringLiteral("ŞAHİN MARKET"));
        f.edtCariBul->setText(QStringLiteral("yok"));
        QTRY_COMPARE(f.cbCari->count(), 0);
        f.edtCariBul->clear();
        QCOMPARE(f.cbCari->count(), 3);
        QCOMPARE(f.cbCari->currentText(), QStringLiteral("PERAKENDE"));
    }

    // The till window's closing questions.
    void kapatma()
    {
        SenaryoEtkilesim s;
        ThizliSatisForm f;
        // This installation has no receipt template; that notice is not what is tested here.
        s.kayitlar.clear();
        f.show();
        f.edtBarkod->setText(QStringLiteral("8690000000017"));
        QTest::keyClick(f.edtBarkod, Qt::Key_Return);
        QCOMPARE(sepet().size(), 1);
        QCOMPARE(f.edtBarkod->text(), QString());

        s.cevaplar << false;
        f.reject();
        QVERIFY(f.isVisible());
        s.cevaplar << true << false;
        f.reject();
        QVERIFY(f.isVisible());
        QCOMPARE(sepet().size(), 1);
        QCOMPARE(
            s.metinler(),
            QStringList(
                {QStringLiteral("Hızlı Satış ekranından çıkıp Ana Menüye dönmek istiyor musunuz?"),
                 QStringLiteral("Hızlı Satış ekranından çıkıp Ana Menüye dönmek istiyor musunuz?"),
                 QStringLiteral("Aktif Satış İşlemi İPTAL EDİLECEK. Eminmisiniz?")}));
        s.cevaplar << true << true;
        QTest::keyClick(f.edtBarkod, Qt::Key_Escape);
        QVERIFY(!f.isVisible());
        QVERIFY(sepet().isEmpty());
        QCOMPARE(f.cbCari->currentText(), QStringLiteral("PERAKENDE"));
    }

private:
    std::unique_ptr<TestKurulumu> k;
    int sut = 0;
    int kritik = 0;
};

QTEST_MAIN(TstHizliSatis)
#include "tst_hizliSatis.moc"
