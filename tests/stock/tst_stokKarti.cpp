// The stock card's rules without a window: save checks, barcode generation, VAT buttons,
// touch entry, permissions, deletion, closing, colours and sizes, the picture.
#include "core/ayarDosyasi.h"
#include "core/senaryoEtkilesim.h"
#include "reports/raporBarkod.h"
#include "stock/stokBicim.h"
#include "stock/stokKarti.h"
#include "stokFikstur.h"

#include <QImage>
#include <QSqlField>
#include <QSqlRecord>

using namespace stokFikstur;

namespace
{
// A new card that passes every check unless a test changes it.
void gecerliKart(StokKarti& k)
{
    k.yeniKayit();
    k.kutuMetniAyarla(QStringLiteral("stokkodu"), QStringLiteral("YENI1"));
    k.kutuMetniAyarla(QStringLiteral("stokadi"), QStringLiteral("Yeni Ürün"));
    k.kutuMetniAyarla(QStringLiteral("satisfiyat1"), QStringLiteral("12,5"));
    k.ayarla(QStringLiteral("birim"), 1);
    k.ayarla(QStringLiteral("grup"), 1);
}

void ayarlarYaz(const QString& yol, const QByteArray& icerik)
{
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(icerik);
}
} // namespace

class TstStokKarti : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestKurulumu> kurulum;

private slots:
    void init()
    {
        kurulum = std::make_unique<TestKurulumu>();
        QVERIFY2(kurulum->hazir(), qPrintable(kurulum->hata));
        yoneticiOl();
        // The product every clash is measured against.
        urunEkle({{QStringLiteral("stokkodu"), QStringLiteral("A1")},
                  {QStringLiteral("stokadi"), QStringLiteral("Elma")},
                  {QStringLiteral("barkod"), QStringLiteral("8690000000012")},
                  {QStringLiteral("barkod2"), QStringLiteral("2000000000015")}});
    }
    void cleanup() { kurulum.reset(); }

    void kayitKontrolleri_data()
    {
        QTest::addColumn<QVariantMap>("degisiklik"); // box texts changed on a valid new card
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QString>("odak");

        // An empty stock code is refused before anything else, even a clashing barcode.
        QTest::newRow("önce boş stok kodu")
            << QVariantMap{{QStringLiteral("stokkodu"), QStringLiteral("")},
                           {QStringLiteral("stokadi"), QStringLiteral("")},
                           {QStringLiteral("barkod3"), QStringLiteral("8690000000012")}}
            << QStringLiteral("Stokkodu alanı boş olamaz..") << QStringLiteral("stokkodu");
        QTest::newRow("stok kodu başka üründe")
            << QVariantMap{{QStringLiteral("stokkodu"), QStringLiteral("A1")}}
            << QStringLiteral("A1 Stokkodu başka bir üründe kayıtlı..")
            << QStringLiteral("stokkodu");
        QTest::newRow("Barkod3 başka ürünün ana barkodu")
            << QVariantMap{{QStringLiteral("barkod3"), QStringLiteral(" 8690000000012 ")}}
            << QStringLiteral("\"8690000000012\" barkodu, A1 kodlu başka bir üründe zaten kayıtlı.")
            << QStringLiteral("barkod3");
        QTest::newRow("ana barkod başka ürünün Barkod2'si")
            << QVariantMap{{QStringLiteral("barkod"), QStringLiteral("2000000000015")}}
            << QStringLiteral("\"2000000000015\" barkodu, A1 kodlu başka bir üründe zaten kayıtlı.")
            << QStringLiteral("barkod");
        QTest::newRow("aynı barkod ana ve Barkod3")
            << QVariantMap{{QStringLiteral("barkod"), QStringLiteral("777")},
                           {QStringLiteral("barkod3"), QStringLiteral("777")}}
            << QStringLiteral("Barkod3 alanındaki barkod, Ana Barkod alanında da mevcut.")
            << QStringLiteral("barkod3");
        QTest::newRow("ad boş") << QVariantMap{{QStringLiteral("stokadi"), QStringLiteral("")}}
                                << QStringLiteral("Stok Adı alanı boş olamaz..")
                                << QStringLiteral("stokadi");
        QTest::newRow("satış fiyatı boş")
            << QVariantMap{{QStringLiteral("satisfiyat1"), QStringLiteral("")}}
            << QStringLiteral("Satış Fiyat 1 KDV Dahil alanı boş olamaz..")
            << QStringLiteral("satisfiyat1");
        // A unit that no longer exists shows no name, as if none was chosen.
        QTest::newRow("silinmiş birim")
            << QVariantMap{{QStringLiteral("birim"), QStringLiteral("99")}}
            << QStringLiteral("Birim alanı boş olamaz") << QStringLiteral("birim");
        QTest::newRow("grup seçilmemiş")
            << QVariantMap{{QStringLiteral("grup"), QStringLiteral("")}}
            << QStringLiteral("Grup alanı boş olamaz..") << QStringLiteral("grup");
        // Receipts take the product's rate: a product without one would sell at 0 %.
        QTest::newRow("KDV boş") << QVariantMap{{QStringLiteral("kdv"), QStringLiteral("")}}
                                 << QStringLiteral("KDV alanı boş olamaz..")
                                 << QStringLiteral("kdv");
        // The scale gives kilograms (or grams, for a divisor of 1000): other divisors would
        // sell a wrong weight, and the till refuses to sell with them.
        QTest::newRow("tartılı, ölçüsüz çarpan")
            << QVariantMap{{QStringLiteral("tartiliUrun"), QStringLiteral("1")},
                           {QStringLiteral("tartiCarpan"), QStringLiteral("50000")}}
            << QStringLiteral("Tartı çarpanı 50000 teraziye uymuyor: kilogram fiyatı için çarpan "
                              "1 (ya da gram gönderen teraziler için verilen 1000) olmalıdır.")
            << QStringLiteral("tartiCarpan");
        QTest::newRow("tartılı, sıfır çarpan")
            << QVariantMap{{QStringLiteral("tartiliUrun"), QStringLiteral("1")},
                           {QStringLiteral("tartiCarpan"), QStringLiteral("0")}}
            << QStringLiteral("Tartı çarpanı 0 teraziye uymuyor: kilogram fiyatı için çarpan 1 "
                              "(ya da gram gönderen teraziler için verilen 1000) olmalıdır.")
            << QStringLiteral("tartiCarpan");
        QTest::newRow("ad başka üründe (yeni kart)")
            << QVariantMap{{QStringLiteral("stokadi"), QStringLiteral("Elma")}}
            << QStringLiteral("Elma Adlı ürün zaten kayıtlı..") << QStringLiteral("stokkodu");
    }
    void kayitKontrolleri()
    {
        QFETCH(QVariantMap, degisiklik);
        QFETCH(QString, mesaj);
        QFETCH(QString, odak);
        StokKarti k;
        gecerliKart(k);
        for (auto it = degisiklik.cbegin(); it != degisiklik.cend(); ++it)
            k.kutuMetniAyarla(it.key(), it.value().toString());
        SenaryoEtkilesim s;
        QVERIFY(!k.kaydet());
        QCOMPARE(s.metinler(), QStringList{mesaj});
        QCOMPARE(k.odak(), odak);
        QCOMPARE(k.durum(), StokKarti::Ekle); // still being edited
        QCOMPARE(sayi(QStringLiteral("select count(*) from stok")), 1);
    }

    void yeniKartYazilir()
    {
        // Another product without a barcode must not make an empty barcode a clash.
        urunEkle({{QStringLiteral("stokkodu"), QStringLiteral("B1")},
                  {QStringLiteral("stokadi"), QStringLiteral("Armut")},
                  {QStringLiteral("barkod"), QStringLiteral("")}});
        StokKarti k;
        gecerliKart(k);
        k.kutuMetniAyarla(QStringLiteral("barkod5"), QStringLiteral("555"));
        SenaryoEtkilesim s;
        QVERIFY(k.kaydet());
        QCOMPARE(s.metinler(), QStringList{QStringLiteral("Kayıt başarılı..")});
        QCOMPARE(k.durum(), StokKarti::Gozat);
        QSqlQuery q = calistir(QStringLiteral("select * from stok where stokkodu='YENI1'"));
        QVERIFY(q.next());
        QCOMPARE(q.value(QStringLiteral("id")).toLongLong(), k.id());
        QCOMPARE(q.value(QStringLiteral("stokadi")).toString(), QStringLiteral("Yeni Ürün"));
        QCOMPARE(q.value(QStringLiteral("satisfiyat1")).toDouble(), 12.5);
        QCOMPARE(q.value(QStringLiteral("barkod5")).toString(), QStringLiteral("555"));
        QCOMPARE(q.value(QStringLiteral("tartiCarpan")).toInt(), 1); // empty becomes 1
        QCOMPARE(q.value(QStringLiteral("kdv")).toInt(), 20);        // the rate the new card shows
        QVERIFY(q.value(QStringLiteral("barkod")).isNull());
    }

    void yazmaHatasi()
    {
        // Whatever the database refuses, the card says so and keeps what was typed.
        TestKurulumu::sql(QStringLiteral("create trigger dolu before insert on stok begin select "
                                         "raise(abort, 'disk dolu'); end"));
        StokKarti k;
        gecerliKart(k);
        SenaryoEtkilesim s;
        QVERIFY(!k.kaydet());
        QCOMPARE(s.metinler(), QStringList{QStringLiteral("Hata: disk dolu")});
        QCOMPARE(k.durum(), StokKarti::Ekle);
        QCOMPARE(k.metin(QStringLiteral("stokadi")), QStringLiteral("Yeni Ürün"));
    }

    void degismedenKaydedilir()
    {
        // Its own barcodes, its unchanged code and a name another product shares all pass.
        const qint64 id = urunEkle({{QStringLiteral("stokkodu"), QStringLiteral("C1")},
                                    {QStringLiteral("stokadi"), QStringLiteral("Elma")},
                                    {QStringLiteral("barkod"), QStringLiteral("111")},
                                    {QStringLiteral("barkod2"), QStringLiteral("112")},
                                    {QStringLiteral("barkod3"), QStringLiteral("113")},
                                    {QStringLiteral("barkod4"), QStringLiteral("114")},
                                    {QStringLiteral("barkod5"), QStringLiteral("115")},
                                    {QStringLiteral("barkod6"), QStringLiteral("116")},
                                    {QStringLiteral("barkod7"), QStringLiteral("117")},
                                    {QStringLiteral("barkod8"), QStringLiteral("118")},
                                    {QStringLiteral("kdv"), 8},
                                    {QStringLiteral("marka"), 3},
                                    {QStringLiteral("tipi"), 2},
                                    {QStringLiteral("sinirsayi"), 4.0}});
        StokKarti k;
        QVERIFY(k.duzenlemeIcinAc(QStringLiteral("C1")));
        QCOMPARE(k.baslik(), QStringLiteral("Stok Kartı Düzenle"));
        QVERIFY(k.stokKoduKilitli());
        QCOMPARE(k.id(), id);
        SenaryoEtkilesim s;
        QVERIFY(k.duzenle());
        QVERIFY(k.kaydet());
        QCOMPARE(s.metinler(), QStringList{QStringLiteral("Kayıt başarılı..")});
        // Columns without a box go back as they came.
        QSqlQuery q = calistir(QStringLiteral("select kdv, marka, tipi, sinirsayi, barkod8 from "
                                              "stok where id=") +
                               QString::number(id));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 8);
        QCOMPARE(q.value(1).toInt(), 3);
        QCOMPARE(q.value(2).toInt(), 2);
        QCOMPARE(q.value(3).toDouble(), 4.0);
        QCOMPARE(q.value(4).toString(), QStringLiteral("118"));
    }

    void masterListesinden()
    {
        QSqlRecord m;
        for (const char* ad : {"barkod", "urunAdi", "stokkodu", "kdv", "birim"})
            m.append(QSqlField(QString::fromLatin1(ad)));
        m.setValue(QStringLiteral("barkod"), QStringLiteral("8691234567890"));
        m.setValue(QStringLiteral("urunAdi"),
                   QStringLiteral("Elma")); // the master list may repeat a name the shop has
        m.setValue(QStringLiteral("stokkodu"), QStringLiteral("M1"));
        m.setValue(QStringLiteral("kdv"), 10);
        m.setValue(QStringLiteral("birim"), 2);
        StokKarti k;
        k.masterdanYukle(m);
        QCOMPARE(k.baslik(), QStringLiteral("Yeni Stok Kaydı (Master Listeden)"));
        QCOMPARE(k.durum(), StokKarti::Ekle);
        QCOMPARE(k.metin(QStringLiteral("stokadi")), QStringLiteral("Elma"));
        QCOMPARE(k.deger(QStringLiteral("kdv")).toInt(), 10);
        QCOMPARE(k.deger(QStringLiteral("birim")).toInt(), 2);
        for (const char* f : {"satisfiyat1", "satisfiyat2", "alisfiyat"})
            QCOMPARE(k.deger(QString::fromLatin1(f)).toDouble(), 0.0);
        k.ayarla(QStringLiteral("grup"), 1);
        SenaryoEtkilesim s;
        QVERIFY(k.kaydet());
        QCOMPARE(sayi(QStringLiteral("select kdv from stok where stokkodu='M1'")), 10);
    }

    void barkodUretimi_data()
    {
        QTest::addColumn<QByteArray>("dosya"); // ayarlar.txt; empty: none
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QStringList>("satirlar");
        QTest::newRow("dosya yok") << QByteArray() << QStringLiteral("1000001")
                                   << QStringList{QStringLiteral("1000001"), QStringLiteral("3")};
        QTest::newRow("EAN-13") << QByteArray("1000000\r\n1\r\n") << QStringLiteral("0000010000014")
                                << QStringList{QStringLiteral("1000001"), QStringLiteral("1")};
        QTest::newRow("EAN-8, diğer satırlar kalır")
            << QByteArray("41\r\n2\r\ndeneme\r\nCOM3\r\n") << QStringLiteral("00000420")
            << QStringList{QStringLiteral("42"), QStringLiteral("2"), QStringLiteral("deneme"),
                           QStringLiteral("COM3")};
        QTest::newRow("sayı değil") << QByteArray("abc\r\n3\r\n") << QStringLiteral("1000001")
                                    << QStringList{QStringLiteral("1000001"), QStringLiteral("3")};
        QTest::newRow("yalnız sayaç satırı")
            << QByteArray("500\r\n") << QStringLiteral("501")
            << QStringList{QStringLiteral("501"), QStringLiteral("3")};
        QTest::newRow("EAN-13 uzun sayı son 12 hane")
            << QByteArray("12345678901234\r\n1\r\n") << QStringLiteral("3456789012357")
            << QStringList{QStringLiteral("12345678901235"), QStringLiteral("1")};
        QTest::newRow("en büyük sayıdan bir önce")
            << QByteArray("9223372036854775806\r\n3\r\n") << QStringLiteral("9223372036854775807")
            << QStringList{QStringLiteral("9223372036854775807"), QStringLiteral("3")};
    }
    void barkodUretimi()
    {
        QFETCH(QByteArray, dosya);
        QFETCH(QString, kod);
        QFETCH(QStringList, satirlar);
        if (!dosya.isEmpty())
            ayarlarYaz(AyarDosyasi::yol(), dosya);
        StokKarti k;
        k.yeniKayit();
        QVERIFY(k.barkodUret());
        QCOMPARE(k.metin(QStringLiteral("barkod")), kod);
        QCOMPARE(k.metin(QStringLiteral("stokkodu")), kod);
        QCOMPARE(k.odak(), QStringLiteral("stokadi"));
        QCOMPARE(AyarDosyasi::oku().satirlar, satirlar);
        // The check digits agree with the label printer's own EAN check.
        if (kod.size() == 13 || kod.size() == 8)
            QVERIFY(eanGecerli(kod, int(kod.size())));
    }

    void barkodSayaciSinirda_data()
    {
        QTest::addColumn<QString>("sayac");
        QTest::newRow("en büyük 64 bit sayı") << QStringLiteral("9223372036854775807");
        QTest::newRow("eksi") << QStringLiteral("-5");
    }
    void barkodSayaciSinirda()
    {
        // Counting on would give a negative barcode: refused, the file and the card untouched.
        QFETCH(QString, sayac);
        const QByteArray dosya = sayac.toLatin1() + "\r\n1\r\n";
        ayarlarYaz(AyarDosyasi::yol(), dosya);
        StokKarti k;
        k.yeniKayit();
        SenaryoEtkilesim s;
        QVERIFY(!k.barkodUret());
        QCOMPARE(s.metinler(),
                 QStringList{QStringLiteral("ayarlar.txt dosyasındaki barkod sayacı (") + sayac +
                             QStringLiteral(") ile yeni barkod üretilemez..")});
        QCOMPARE(k.metin(QStringLiteral("barkod")), QString());
        QFile f(AyarDosyasi::yol());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), dosya);
    }

    void kdvDugmeleri_data()
    {
        QTest::addColumn<QString>("fiyat");
        QTest::addColumn<QString>("kdv");
        QTest::addColumn<bool>("ekle");
        QTest::addColumn<QVariant>("sonuc"); // the column afterwards
        QTest::addColumn<QStringList>("mesajlar");
        QTest::newRow("K+ 100 %18") << QStringLiteral("100") << QStringLiteral("18") << true
                                    << QVariant(118.0) << QStringList();
        QTest::newRow("K- 118 %18") << QStringLiteral("118") << QStringLiteral("18") << false
                                    << QVariant(100.0) << QStringList();
        QTest::newRow("K- yuvarlanmaz") << QStringLiteral("100") << QStringLiteral("18") << false
                                        << QVariant(100.0 / 1.18) << QStringList();
        QTest::newRow("binlik ayraç atılır") << QStringLiteral("1.180") << QStringLiteral("18")
                                             << false << QVariant(1000.0) << QStringList();
        QTest::newRow("boş fiyat") << QStringLiteral("") << QStringLiteral("18") << true
                                   << QVariant(50.0) << QStringList();
        QTest::newRow("boş kdv") << QStringLiteral("100") << QStringLiteral("") << true
                                 << QVariant(50.0)
                                 << QStringList{QStringLiteral("'' geçerli bir sayı değil")};
        QTest::newRow("kdv sayı değil")
            << QStringLiteral("100") << QStringLiteral("on") << false << QVariant(50.0)
            << QStringList{QStringLiteral("'on' geçerli bir sayı değil")};
    }
    void kdvDugmeleri()
    {
        QFETCH(QString, fiyat);
        QFETCH(QString, kdv);
        QFETCH(bool, ekle);
        QFETCH(QVariant, sonuc);
        QFETCH(QStringList, mesajlar);
        urunEkle({{QStringLiteral("stokkodu"), QStringLiteral("K")},
                  {QStringLiteral("satisfiyat1"), 50.0}});
        StokKarti k;
        QVERIFY(k.duzenlemeIcinAc(QStringLiteral("K")));
        SenaryoEtkilesim s;
        k.kdvUygula(QStringLiteral("satisfiyat1"), fiyat, kdv, ekle);
        QCOMPARE(k.deger(QStringLiteral("satisfiyat1")).toDouble(), sonuc.toDouble());
        QCOMPARE(s.metinler(), mesajlar);
        QCOMPARE(k.durum(), StokKarti::Duzenle); // the button puts the card into edit state
    }

    void fiyatKutusuBicimi_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("gosterilen");
        QTest::newRow("sondaki sıfır") << QStringLiteral("12,50") << QStringLiteral("12,5");
        QTest::newRow("tam sayı") << QStringLiteral("100,00") << QStringLiteral("100");
        QTest::newRow("iki haneye yuvarlanır")
            << QStringLiteral("84,745762") << QStringLiteral("84,75");
        QTest::newRow("binlik ayraç yok") << QStringLiteral("1234,5") << QStringLiteral("1234,5");
        QTest::newRow("virgülde bırakılan") << QStringLiteral("12,") << QStringLiteral("12");
        QTest::newRow("sıfır boşalır") << QStringLiteral("0") << QStringLiteral("");
        QTest::newRow("sayı değil") << QStringLiteral("abc") << QStringLiteral("");
    }
    void fiyatKutusuBicimi()
    {
        QFETCH(QString, metin);
        QFETCH(QString, gosterilen);
        QCOMPARE(fiyatMetni(metin), gosterilen);
    }

    void sifirFiyatKaydedilmez()
    {
        StokKarti k;
        gecerliKart(k);
        QCOMPARE(k.fiyatKutusuBirakildi(QStringLiteral("satisfiyat1"), QStringLiteral("0")),
                 QString());
        QVERIFY(k.deger(QStringLiteral("satisfiyat1")).isNull());
        SenaryoEtkilesim s;
        QVERIFY(!k.kaydet());
        QCOMPARE(s.metinler(),
                 QStringList{QStringLiteral("Satış Fiyat 1 KDV Dahil alanı boş olamaz..")});
    }

    void dokunmatikGiris_data()
    {
        QTest::addColumn<QString>("alan");
        QTest::addColumn<double>("cevap");
        QTest::addColumn<double>("sonuc");
        QTest::addColumn<QString>("baslik");
        QTest::newRow("uyarı 0 yazılır") << QStringLiteral("sinirsayi") << 0.0 << 0.0
                                         << QStringLiteral("Kritik Stok Sınırı Giriniz");
        QTest::newRow("fiyat 0 yazılmaz") << QStringLiteral("satisfiyat1") << 0.0 << 10.0
                                          << QStringLiteral("Satış Fiyatı 1 Giriniz");
        QTest::newRow("fiyat girilir") << QStringLiteral("satisfiyat2") << 7.25 << 7.25
                                       << QStringLiteral("Satış Fiyatı 2 Giriniz");
        QTest::newRow("eksi yazılmaz")
            << QStringLiteral("alisfiyat") << -3.0 << 8.0 << QStringLiteral("Alış Fiyatı Giriniz");
    }
    void dokunmatikGiris()
    {
        QFETCH(QString, alan);
        QFETCH(double, cevap);
        QFETCH(double, sonuc);
        QFETCH(QString, baslik);
        urunEkle({{QStringLiteral("stokkodu"), QStringLiteral("D")},
                  {QStringLiteral("sinirsayi"), 5.0},
                  {QStringLiteral("satisfiyat2"), 9.0}});
        StokKarti k;
        QVERIFY(k.duzenlemeIcinAc(QStringLiteral("D")));
        const QString onMetin = k.kutuMetni(alan);
        SenaryoEtkilesim s;
        s.sayilar.enqueue(cevap);
        k.sayiGirisi(alan, onMetin);
        QCOMPARE(s.sayiBasliklari, QStringList{baslik});
        QCOMPARE(s.sayiOnMetinleri, QStringList{onMetin});
        QCOMPARE(k.deger(alan).toDouble(), sonuc);
    }

    void duzenlemeYetkisi()
    {
        urunEkle({{QStringLiteral("stokkodu"), QStringLiteral("Y")},
                  {QStringLiteral("stokadi"), QStringLiteral("Eski")}});
        kasiyerOl({QStringLiteral("STOKLISTE")});
        StokKarti k;
        QVERIFY(k.duzenlemeIcinAc(QStringLiteral("Y")));
        SenaryoEtkilesim s;
        QVERIFY(!k.kutuMetniAyarla(QStringLiteral("stokadi"), QStringLiteral("Yeni")));
        QVERIFY(!k.barkodUret());
        s.sayilar.enqueue(0); // a cancelled warning dialog would write 0
        QVERIFY(!k.sayiGirisi(QStringLiteral("sinirsayi"), QString()));
        QCOMPARE(s.metinler(), QStringList(3, QStringLiteral("Bu işlem için yetkiniz yoktur..")));
        QCOMPARE(k.metin(QStringLiteral("stokadi")), QStringLiteral("Eski"));
        QCOMPARE(k.durum(), StokKarti::Gozat);
        QVERIFY(k.kapatilabilir()); // nothing to ask about

        kasiyerOl({QStringLiteral("STOKGUNCELLE")});
        QVERIFY(k.kutuMetniAyarla(QStringLiteral("stokadi"), QStringLiteral("Yeni")));
        QCOMPARE(k.durum(), StokKarti::Duzenle);
    }

    void kartSilme()
    {
        const qint64 hareketli =
            urunEkle({{QStringLiteral("stokkodu"), QStringLiteral("H")},
                      {QStringLiteral("stokadi"), QStringLiteral("Hareketli")}});
        hareketEkle(hareketli, QStringLiteral("SG"), QStringLiteral("G"), 1, 1);
        const qint64 bos = urunEkle({{QStringLiteral("stokkodu"), QStringLiteral("B")},
                                     {QStringLiteral("stokadi"), QStringLiteral("Boş")}});
        TestKurulumu::sql(
            QStringLiteral("insert into stok_renk (stokid, renk_adi, sira) values (") +
            QString::number(bos) + QStringLiteral(", 'Mavi', 1)"));
        {
            StokKarti k;
            QVERIFY(k.duzenlemeIcinAc(QStringLiteral("H")));
            SenaryoEtkilesim s;
            QVERIFY(!k.sil());
            QCOMPARE(s.metinler(),
                     QStringList{QStringLiteral(
                         "Stok kartında başka hareketler var. önce onların silinmesi gerekli..")});
        }
        StokKarti k;
        QVERIFY(k.duzenlemeIcinAc(QStringLiteral("B")));
        {
            kasiyerOl({QStringLiteral("STOKGUNCELLE")});
            SenaryoEtkilesim s;
            QVERIFY(!k.sil());
            QCOMPARE(s.metinler(), QStringList{QStringLiteral("Bu işlem için yetkiniz yoktur..")});
            yoneticiOl();
        }
        {
            SenaryoEtkilesim s; // QStringLiteral("HAYIR")
            QVERIFY(!k.sil());
            QCOMPARE(s.metinler(), QStringList{QStringLiteral(
                                       "Seçili olan stok kartı tamamen silinecek. Eminmisiniz?")});
        }
        SenaryoEtkilesim s;
        s.cevaplar.enqueue(true);
        QVERIFY(k.sil());
        QVERIFY(!k.kayitVar());
        QCOMPARE(sayi(QStringLiteral("select count(*) from stok where id=") + QString::number(bos)),
                 0);
        QCOMPARE(sayi(QStringLiteral("select count(*) from stok_renk")), 0);
        QCOMPARE(sayi(QStringLiteral("select count(*) from stok where id=") +
                      QString::number(hareketli)),
                 1);
    }

    void kapatirkenSorar()
    {
        StokKarti k;
        gecerliKart(k);
        {
            SenaryoEtkilesim s;
            QVERIFY(!k.kapatilabilir());
            QCOMPARE(s.metinler(), QStringList{QStringLiteral(
                                       "Kaydedilmemiş değişiklikler var. çıkmak istiyormusunuz?")});
            QCOMPARE(k.durum(), StokKarti::Ekle);
        }
        SenaryoEtkilesim s;
        s.cevaplar.enqueue(true);
        QVERIFY(k.kapatilabilir());
        QVERIFY(!k.degisiklikVar());
        QCOMPARE(sayi(QStringLiteral("select count(*) from stok")), 1);
    }

    void yeniKartaGecis()
    {
        // An untouched new row is dropped; a changed one is saved first (and the card closes).
        StokKarti k;
        k.yeniKayit();
        SenaryoEtkilesim s;
        QVERIFY(!k.yeniKartaGec());
        QCOMPARE(k.baslik(), QStringLiteral("Yeni Stok Kaydı"));
        QCOMPARE(s.metinler(), QStringList());
        urunEkle({{QStringLiteral("stokkodu"), QStringLiteral("E")}, {QStringLiteral("giyim"), 1}});
        QVERIFY(k.duzenlemeIcinAc(QStringLiteral("E")));
        QVERIFY(!k.yeniKartaGec());
        QCOMPARE(k.baslik(), QStringLiteral("Yeni Stok Kaydı"));
        QVERIFY(!k.giyimSekmesiGorunur());
        gecerliKart(k);
        QVERIFY(k.yeniKartaGec());
        QCOMPARE(s.metinler(), QStringList{QStringLiteral("Kayıt başarılı..")});
    }

    void barkodEnter()
    {
        StokKarti k;
        k.yeniKayit();
        k.kutuMetniAyarla(QStringLiteral("barkod"), QStringLiteral("8690001"));
        k.barkodGirildi(QStringLiteral("8690001"));
        QCOMPARE(k.metin(QStringLiteral("stokkodu")), QStringLiteral("8690001"));
        QCOMPARE(k.odak(), QStringLiteral("stokadi"));
        // The code of a stored product is its key: a scanned barcode does not replace it.
        QVERIFY(k.duzenlemeIcinAc(QStringLiteral("A1")));
        k.barkodGirildi(QStringLiteral("999"));
        QCOMPARE(k.metin(QStringLiteral("stokkodu")), QStringLiteral("A1"));
    }

    void renkVeBeden()
    {
        const qint64 id = urunEkle(
            {{QStringLiteral("stokkodu"), QStringLiteral("G")}, {QStringLiteral("giyim"), 1}});
        StokKarti k;
        k.yeniKayit();
        k.ayarla(QStringLiteral("giyim"), 1);
        QVERIFY(k.giyimSekmesiGorunur());
        k.giyimListeleriniAc();
        QVERIFY(!k.renkler()->acik()); // nothing to hang colours on before the first save
        QCOMPARE(k.renkler()->yeniSatir(), -1);

        QVERIFY(k.duzenlemeIcinAc(QStringLiteral("G")));
        QVERIFY(k.giyimSekmesiGorunur());
        k.giyimListeleriniAc();
        GiyimListesi* r = k.renkler();
        QVERIFY(r->acik());
        for (const char* ad : {"Kırmızı", "Mavi"}) {
            const int satir = r->yeniSatir();
            QVERIFY(satir >= 0);
            r->setData(r->index(satir, r->fieldIndex(QStringLiteral("renk_adi"))),
                       QString::fromUtf8(ad));
        }
        // A row that lost its product is given the card's.
        r->setData(r->index(1, r->fieldIndex(QStringLiteral("stokid"))), 0);
        QVERIFY(r->kaydet());
        QCOMPARE(sayi(QStringLiteral("select count(*) from stok_renk where stokid=") +
                      QString::number(id)),
                 2);
        QCOMPARE(TestKurulumu::deger(
                     QStringLiteral("select group_concat(sira) from (select sira from stok_renk "
                                    "order by sira)"))
                     .toString(),
                 QStringLiteral("1,2"));
        const int b = k.bedenler()->yeniSatir();
        k.bedenler()->setData(
            k.bedenler()->index(b, k.bedenler()->fieldIndex(QStringLiteral("beden_adi"))),
            QStringLiteral("XL"));
        QVERIFY(k.bedenler()->kaydet());
        QCOMPARE(
            TestKurulumu::deger(QStringLiteral("select sira from stok_beden where beden_adi='XL'"))
                .toInt(),
            1);
    }

    void resim()
    {
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::red);
        const QString png = kurulum->yol(QStringLiteral("elma.png"));
        const QString bmp = kurulum->yol(QStringLiteral("elma.bmp"));
        QVERIFY(img.save(png) && img.save(bmp));
        ayarlarYaz(kurulum->yol(QStringLiteral("bozuk.jpg")), "resim değil");
        StokKarti k;
        QVERIFY(k.duzenlemeIcinAc(QStringLiteral("A1")));
        QVERIFY(!k.resimYukle(png)); // not while only looking at the card
        QVERIFY(k.duzenle());
        SenaryoEtkilesim s;
        QVERIFY(!k.resimYukle(kurulum->yol(QStringLiteral("bozuk.jpg"))));
        QCOMPARE(s.metinler(), QStringList{QStringLiteral("Girilen Resim Dosyası Hatalı..")});
        QVERIFY(k.resimYukle(png));
        QFile f(png);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(k.deger(QStringLiteral("resim")).toByteArray(), f.readAll());
        QVERIFY(k.resimYukle(bmp)); // kept as PNG, which the till reads
        QVERIFY(k.deger(QStringLiteral("resim")).toByteArray().startsWith("\x89PNG"));
        QVERIFY(k.resmiSil());
        QVERIFY(k.deger(QStringLiteral("resim")).toByteArray().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstStokKarti)
#include "tst_stokKarti.moc"
