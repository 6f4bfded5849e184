#include "../ortak/fikstur.h"
#include "../ortak/testYazicisi.h"
#include "core/belge.h"
#include "core/bicim.h"
#include "core/oturum.h"
#include "core/senaryoEtkilesim.h"
#include "core/veritabani.h"
#include "pos/hizliSatis.h"
#include "pos/satisTamamla.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <memory>

namespace
{
int urunEkle(const char* kod, const char* ad, double fiyat, double alis, int kdv)
{
    QSqlQuery q(myConn());
    q.prepare(QStringLiteral("insert into stok (barkod, stokkodu, stokadi, satisfiyat1, "
                             "alisfiyat, kdv, birim, grup) values (?, ?, ?, ?, ?, ?, 1, 1)"));
    for (const QVariant& v : {QVariant(QString(QString::fromLatin1(kod) + QStringLiteral("-B"))),
                              QVariant(QString::fromLatin1(kod)), QVariant(QString::fromUtf8(ad)),
                              QVariant(fiyat), QVariant(alis), QVariant(kdv)})
        q.addBindValue(v);
    if (!q.exec())
        qFatal("%s", qPrintable(q.lastError().text()));
    return q.lastInsertId().toInt();
}

QList<QVariantList> satirlar(const QString& sql)
{
    return TestKurulumu::satirlar(sql);
}

// A document of another kind under a given id, as if the shop had written that many.
void belgeNumarasiyla(int id, const char* tipi)
{
    TestKurulumu::sql(QStringLiteral("delete from sqlite_sequence where name='fatura'"));
    TestKurulumu::sql(
        QStringLiteral("insert into sqlite_sequence (name, seq) values ('fatura', %1)")
            .arg(id - 1));
    Belge b;
    b.tipi = QString::fromLatin1(tipi);
    b.tarih = QDateTime::currentDateTime();
    const auto k = belgeIsle(BelgeMesaji{}, [&](BelgeIslemi& i) { return i.yaz(b); });
    QCOMPARE(k ? k->faturaId : 0, qint64(id));
}

int sayi(const char* tablo)
{
    return TestKurulumu::deger(QStringLiteral("select count(*) from ") + QString::fromLatin1(tablo))
        .toInt();
}

// Every row a sale may touch, to prove that a refused or failed one touched none.
QList<QVariantList> tumKayitlar()
{
    QList<QVariantList> l;
    for (const char* t : {"odeme", "fatura", "stokhar", "carihar", "tmpsatis"})
        l << satirlar(QStringLiteral("select * from ") + QString::fromLatin1(t) +
                      QStringLiteral(" order by id"));
    return l;
}

QStringList fisMetinleri(TRapor& r)
{
    QStringList l;
    for (const RaporSayfasi& s : r.hazirla())
        l << s.metinler();
    return l;
}

struct Cikti {
    FisModu mod;
    QStringList metinler;
    QString fisNo;
};
} // namespace

class TstSatisTamamla : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestKurulumu> k;
    std::unique_ptr<HizliSatis> sepet;
    std::unique_ptr<SatisTamamlama> t;
    QList<Cikti> ciktilar;
    int cekmece = 0;
    int seker = 0, cay = 0;
    int musteri = 0;

    // The example basket: 2 × 10,00 and 1 × 5,00 with a discount of 1,00.
    void ornekSepet()
    {
        sepeteKoy(seker, 2, 10);
        sepeteKoy(cay, 1, 5, 1);
    }

private slots:
    void init()
    {
        k = std::make_unique<TestKurulumu>();
        QVERIFY2(k->hazir(), qPrintable(k->hata));
        aktifKullaniciId = 1;
        seker = urunEkle("SKR", "Şeker Küp 1 KG", 10, 7.5, 10);
        cay = urunEkle("CAY", "Çaykur Rize Çayı", 5, 3.25, 20);
        TestKurulumu::sql(QStringLiteral(
            "insert into cari (id, CARIKODU, CARIADI, tip) values (7, 'C7', 'Ayşe Yılmaz', 1)"));
        musteri = 7;
        sepet = std::make_unique<HizliSatis>();
        t = std::make_unique<SatisTamamlama>(*sepet);
        ciktilar.clear();
        cekmece = 0;
        t->cekmeceAc = [this] { ++cekmece; };
        t->fisCikisi = [this](TRapor& r, FisModu mod) {
            ciktilar << Cikti{mod, fisMetinleri(r), r.degisken(QStringLiteral("fisNo")).toString()};
            return true;
        };
    }
    void cleanup()
    {
        t.reset();
        sepet.reset();
        k.reset();
    }

    void nakitSatisSatirlari_data()
    {
        QTest::addColumn<bool>("iade");
        QTest::newRow("satış") << false;
        QTest::newRow("iade") << true;
    }
    void nakitSatisSatirlari()
    {
        QFETCH(bool, iade);
        SenaryoEtkilesim s;
        ornekSepet();
        sepet->iade = iade;
        const QDateTime once = QDateTime::currentDateTime().addMSecs(-1);
        const auto sonuc = t->nakitSatis(QString(), QStringLiteral("PERAKENDE"));
        QVERIFY(sonuc);
        QCOMPARE(s.metinler(), QStringList());

        const QString aciklama =
            QString::fromUtf8(iade ? "PERAKENDE İADE - NAKİT" : "PERAKENDE SATIŞ - NAKİT");
        const QString stokGc = iade ? QStringLiteral("G") : QStringLiteral("C"),
                      cariGc = iade ? QStringLiteral("C") : QStringLiteral("G");
        const QList<QVariantList> odeme =
            satirlar(QStringLiteral("select id, odemetipid, tutar from odeme"));
        QCOMPARE(odeme.size(), 1);
        QCOMPARE(odeme[0][1].toInt(), 1);
        QCOMPARE(odeme[0][2].toDouble(), iade ? -24.0 : 24.0);

        const QList<QVariantList> fatura = satirlar(QStringLiteral(
            "select id, faturano, cariid, tarih, vadetarihi, tipi, odemeid, personelid, aciklama "
            "from fatura"));
        QCOMPARE(fatura.size(), 1);
        const QVariantList& f = fatura[0];
        QCOMPARE(f[1].toString(), QStringLiteral("HS") + f[0].toString());
        QCOMPARE(f[2].toInt(), -99);
        const QDateTime tarih =
            QDateTime::fromString(f[3].toString(), QString::fromLatin1(tarihBicimi));
        QVERIFY2(tarih.isValid() && tarih >= once && tarih <= QDateTime::currentDateTime(),
                 qPrintable(f[3].toString()));
        QCOMPARE(f[4], f[3]);
        QCOMPARE(f[5].toString(), QStringLiteral("HS"));
        QCOMPARE(f[6], odeme[0][0]);
        QCOMPARE(f[7].toInt(), 1);
        QCOMPARE(f[8].toString(), aciklama);

        const QList<QVariantList> har = satirlar(
            QStringLiteral("select stokid, faturaid, tipi, gckodu, miktar, kdv, fiyat, alisFiyat, "
                           "iskonto, tarih, aciklama, tutar from stokhar order by id"));
        const QList<QVariantList> beklenen = {{seker, f[0], QStringLiteral("HS"), stokGc, 2.0, 10.0,
                                               10.0, 7.5, 0.0, f[3], aciklama, 20.0},
                                              {cay, f[0], QStringLiteral("HS"), stokGc, 1.0, 20.0,
                                               5.0, 3.25, 1.0, f[3], aciklama, 4.0}};
        QCOMPARE(har.size(), 2);
        for (int i = 0; i < 2; ++i)
            for (int c = 0; c < beklenen[i].size(); ++c)
                QVERIFY2(har[i][c].toString() == beklenen[i][c].toString(),
                         qPrintable(QStringLiteral("satır %1 sütun %2: %3 <> %4")
                                        .arg(i)
                                        .arg(c)
                                        .arg(har[i][c].toString(), beklenen[i][c].toString())));

        QCOMPARE(satirlar(QStringLiteral(
                     "select cariid, faturaid, gckodu, tipi, tutar, kasaid from carihar")),
                 (QList<QVariantList>{{-99, f[0], cariGc, QStringLiteral("HS"), 24.0, 999}}));

        // The basket is gone with the sale, return mode is over, the drawer opened once.
        QCOMPARE(sayi("tmpsatis"), 0);
        QVERIFY(!sepet->iade);
        QCOMPARE(cekmece, 1);
        QCOMPARE(sonuc->faturaNo, f[1].toString());
        QVERIFY(ciktilar.isEmpty()); // receipt mode QStringLiteral("Kapalı")
    }

    void veresiye_data()
    {
        QTest::addColumn<QString>("cari");
        QTest::addColumn<QList<bool>>("cevaplar");
        QTest::addColumn<QStringList>("mesajlar");
        QTest::addColumn<bool>("yazildi");
        const QString soru = QStringLiteral(
            "Ekrandaki İşlem Veresiye Olarak Tamamlanıp Yeniden Başlatılacak. Emin misiniz?");
        const QString ret = QStringLiteral("Veresiye satış için önce CARİ seçilmelidir..");
        QTest::newRow("perakende")
            << QStringLiteral("PERAKENDE") << QList<bool>{} << QStringList{ret} << false;
        QTest::newRow("aramada bulunamadı")
            << QStringLiteral("") << QList<bool>{} << QStringList{ret} << false;
        QTest::newRow("hayır") << QStringLiteral("Ayşe Yılmaz") << QList<bool>{false}
                               << QStringList{soru} << false;
        QTest::newRow("evet") << QStringLiteral("Ayşe Yılmaz") << QList<bool>{true}
                              << QStringList{soru} << true;
    }
    void veresiye()
    {
        QFETCH(QString, cari);
        QFETCH(QList<bool>, cevaplar);
        QFETCH(QStringList, mesajlar);
        QFETCH(bool, yazildi);
        SenaryoEtkilesim s;
        for (bool c : cevaplar)
            s.cevaplar << c;
        ornekSepet();
        const QList<QVariantList> once = tumKayitlar();

        QCOMPARE(t->veresiyeSatis(cari).has_value(), yazildi);
        QCOMPARE(s.metinler(), mesajlar);
        QCOMPARE(cekmece, 0); // no drawer for a sale on account
        if (!yazildi) {
            QCOMPARE(tumKayitlar(), once);
            return;
        }
        QCOMPARE(satirlar(QStringLiteral("select odemetipid, tutar from odeme")),
                 (QList<QVariantList>{{4, 24.0}}));
        QCOMPARE(satirlar(QStringLiteral("select cariid, tipi, aciklama from fatura")),
                 (QList<QVariantList>{{musteri, QStringLiteral("HSV"),
                                       QString::fromUtf8("PERAKENDE SATIŞ - CARİ")}}));
        QCOMPARE(satirlar(QStringLiteral("select distinct tipi, gckodu from stokhar")),
                 (QList<QVariantList>{{QStringLiteral("HSV"), QStringLiteral("C")}}));
        QCOMPARE(
            satirlar(QStringLiteral("select cariid, gckodu, tipi, tutar from carihar")),
            (QList<QVariantList>{{musteri, QStringLiteral("G"), QStringLiteral("HSV"), 24.0}}));
    }

    void bosSepet_data()
    {
        QTest::addColumn<int>("tus");
        QTest::addColumn<int>("cekmeceSayisi");
        QTest::newRow("nakit: yalnız çekmece") << 0 << 1;
        QTest::newRow("kart: yalnız çekmece") << 1 << 1;
        QTest::newRow("veresiye: hiçbir şey") << 2 << 0;
    }
    void bosSepet()
    {
        QFETCH(int, tus);
        QFETCH(int, cekmeceSayisi);
        SenaryoEtkilesim s;
        const auto sonuc = tus == 0   ? t->nakitSatis(QString(), QStringLiteral("PERAKENDE"))
                           : tus == 1 ? t->kartSatis(QStringLiteral("PERAKENDE"), 0)
                                      : t->veresiyeSatis(QStringLiteral("Ayşe Yılmaz"));
        QVERIFY(!sonuc);
        QCOMPARE(cekmece, cekmeceSayisi);
        QCOMPARE(s.kayitlar.size(), 0);
        QCOMPARE(sayi("fatura") + sayi("odeme") + sayi("stokhar") + sayi("carihar"), 0);
    }

    void alinanParaVeParaUstu_data()
    {
        QTest::addColumn<QString>("barkodKutusu");
        QTest::addColumn<QString>("paraUstu");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("100 alındı") << QStringLiteral("100") << QStringLiteral("24,5") << QString();
        QTest::newRow("kuruşlu") << QStringLiteral("80,25") << QStringLiteral("4,75") << QString();
        QTest::newRow("sayı değil")
            << QStringLiteral("3*") << QString() << QStringLiteral("'3*' geçerli bir sayı değil.");
        QTest::newRow("eksi") << QStringLiteral("-100") << QString()
                              << QStringLiteral("'-100' geçerli bir sayı değil.");
        QTest::newRow("sıfır") << QStringLiteral("0") << QString()
                               << QStringLiteral("'0' geçerli bir sayı değil.");
        QTest::newRow("nan") << QStringLiteral("nan") << QString()
                             << QStringLiteral("'nan' geçerli bir sayı değil.");
        QTest::newRow("sonsuz") << QStringLiteral("inf") << QString()
                                << QStringLiteral("'inf' geçerli bir sayı değil.");
    }
    void alinanParaVeParaUstu()
    {
        QFETCH(QString, barkodKutusu);
        QFETCH(QString, paraUstu);
        QFETCH(QString, mesaj);
        SenaryoEtkilesim s;
        sepeteKoy(seker, 7, 10);
        sepeteKoy(cay, 1, 5.5);
        const QList<QVariantList> once = tumKayitlar();
        QSignalSpy ustu(t.get(), &SatisTamamlama::paraUstuHesaplandi);

        const auto sonuc = t->nakitSatis(barkodKutusu, QStringLiteral("PERAKENDE"));
        if (!mesaj.isEmpty()) {
            // Nothing is written and the drawer stays shut.
            QVERIFY(!sonuc);
            QCOMPARE(s.kayitlar.size(), 1);
            QVERIFY(s.kayitlar[0].duz);
            QCOMPARE(s.kayitlar[0].metin, mesaj);
            QCOMPARE(tumKayitlar(), once);
            QCOMPARE(cekmece, 0);
            return;
        }
        QVERIFY(sonuc);
        QCOMPARE(ustu.size(), 1);
        QCOMPARE(ustu[0][0].toString(), paraUstu);
        QCOMPARE(TestKurulumu::deger(QStringLiteral("select tutar from carihar")).toDouble(), 75.5);
    }

    void faturaNoDigerBelgelerleBuyur()
    {
        SenaryoEtkilesim s;
        // Other documents take numbers from the same counter: till sales need not be
        // consecutive. The first number of a database lies above the highest id ever given.
        belgeNumarasiyla(56, "SF");
        ornekSepet();
        QCOMPARE(t->nakitSatis(QString(), QStringLiteral("PERAKENDE"))->faturaNo,
                 QStringLiteral("HS57"));
        belgeNumarasiyla(80, "AF");
        ornekSepet();
        QCOMPARE(t->kartSatis(QStringLiteral("PERAKENDE"), 0)->faturaNo, QStringLiteral("HS59"));
        QCOMPARE(
            satirlar(QStringLiteral("select faturano from fatura where tipi='HS' order by id")),
            (QList<QVariantList>{{QStringLiteral("HS57")}, {QStringLiteral("HS59")}}));
    }

    void kartSatisi()
    {
        SenaryoEtkilesim s;
        sepeteKoy(seker, 2, 10);
        const int indirimli = sepeteKoy(cay, 1, 5, 1);
        // No customer chosen (a search that matched nobody): the card key does nothing.
        QVERIFY(!t->kartSatis(QString(), indirimli));
        QCOMPARE(sayi("fatura"), 0);
        QCOMPARE(TestKurulumu::deger(QStringLiteral("select iskonto from tmpsatis where id=") +
                                     QString::number(indirimli))
                     .toDouble(),
                 1.0);

        // Paid by card, the line under the cursor loses its discount.
        QVERIFY(t->kartSatis(QStringLiteral("PERAKENDE"), indirimli));
        QCOMPARE(satirlar(QStringLiteral("select odemetipid, tutar from odeme")),
                 (QList<QVariantList>{{2, 25.0}}));
        QCOMPARE(satirlar(QStringLiteral("select iskonto, tutar from stokhar order by id")),
                 (QList<QVariantList>{{0.0, 20.0}, {0.0, 5.0}}));
        QCOMPARE(TestKurulumu::deger(QStringLiteral("select aciklama from fatura")).toString(),
                 QString::fromUtf8("PERAKENDE SATIŞ - KREDİ KARTI"));
        QCOMPARE(cekmece, 1);
        QVERIFY(s.kayitlar.isEmpty());
    }

    void odemeTipiYoksaOdemesizYazilir()
    {
        SenaryoEtkilesim s;
        TestKurulumu::sql(QString::fromUtf8("delete from odemetipi where adi='KREDİ KARTI'"));
        ornekSepet();
        QVERIFY(t->kartSatis(QStringLiteral("PERAKENDE"), 0));
        QCOMPARE(sayi("odeme"), 0);
        QCOMPARE(TestKurulumu::deger(QStringLiteral("select odemeid from fatura")).toInt(), 0);
        QCOMPARE(sayi("stokhar"), 2);
        QCOMPARE(sayi("carihar"), 1);
        QVERIFY(s.kayitlar.isEmpty());
    }

    void silinmisUrunSatiri()
    {
        SenaryoEtkilesim s;
        t->fisModu = fmYazdir;
        ornekSepet();
        TestKurulumu::sql(QStringLiteral("delete from stok where id=") + QString::number(cay));
        QVERIFY(t->nakitSatis(QString(), QStringLiteral("PERAKENDE")));
        // Sold as scanned, without a purchase price; the receipt lists products that exist.
        QCOMPARE(
            satirlar(QStringLiteral("select stokid, alisFiyat, tutar from stokhar order by id")),
            (QList<QVariantList>{{seker, 7.5, 20.0}, {cay, 0.0, 4.0}}));
        QVERIFY(ciktilar[0].metinler.contains(QStringLiteral("Şeker Küp 1 KG")));
        QVERIFY(!ciktilar[0].metinler.contains(QStringLiteral("Çaykur Rize Çayı")));
    }

    // A fault anywhere in the sale leaves no row of it, the basket as it was, and says why.
    void hataSatisiGeriAlir_data()
    {
        QTest::addColumn<QString>("tetik");
        QTest::addColumn<QStringList>("mesajlar");
        QTest::newRow("üçüncü stok satırı")
            << QStringLiteral(
                   "create temp trigger bozuk before insert on stokhar when (select count(*) from "
                   "stokhar where faturaid=new.faturaid) = 2 begin select raise(abort, 'disk "
                   "dolu'); "
                   "end")
            << QStringList{QStringLiteral("Hata: disk dolu")};
        QTest::newRow("cari satırı")
            << QStringLiteral(
                   "create temp trigger bozuk before insert on carihar begin select raise(abort, "
                   "'disk dolu'); end")
            << QStringList{QStringLiteral("Hata: disk dolu")};
        QTest::newRow("ödeme satırı")
            << QStringLiteral(
                   "create temp trigger bozuk before insert on odeme begin select raise(abort, "
                   "'disk dolu'); end")
            << QStringList{QStringLiteral("Hata: disk dolu")};
    }
    void hataSatisiGeriAlir()
    {
        QFETCH(QString, tetik);
        QFETCH(QStringList, mesajlar);
        SenaryoEtkilesim s;
        t->fisModu = fmYazdir;
        sepeteKoy(seker, 2, 10);
        sepeteKoy(cay, 1, 5, 1);
        sepeteKoy(seker, 1, 9.5); // a line at another price
        sepet->iade = true;
        const QList<QVariantList> once = tumKayitlar();
        TestKurulumu::sql(tetik);

        QVERIFY(!t->nakitSatis(QString(), QStringLiteral("PERAKENDE")));
        QCOMPARE(tumKayitlar(), once);
        QCOMPARE(s.kayitlar.size(), mesajlar.size());
        for (int i = 0; i < mesajlar.size(); ++i)
            QVERIFY2(s.kayitlar[i].metin.startsWith(mesajlar[i]), qPrintable(s.kayitlar[i].metin));
        QCOMPARE(s.kayitlar.last().tip, mtHata);
        QVERIFY(s.kayitlar.last().metin.endsWith(QStringLiteral("Satış kaydedilmedi.")));
        QVERIFY(sepet->iade);
        QCOMPARE(cekmece, 0);
        QVERIFY(ciktilar.isEmpty());
        // Nothing of it reaches QStringLiteral("Fis Yazdır") either.
        QVERIFY(t->fisYazdir());
        QVERIFY(!ciktilar.last().metinler.contains(QStringLiteral("Şeker Küp 1 KG")));

        // Once the fault is gone the same basket sells as usual.
        TestKurulumu::sql(QStringLiteral("drop trigger bozuk"));
        QVERIFY(t->nakitSatis(QString(), QStringLiteral("PERAKENDE")));
        QCOMPARE(sayi("stokhar"), 3);
    }

    void fisModlari_data()
    {
        QTest::addColumn<int>("mod");
        QTest::newRow("Kapalı") << int(fmKapali);
        QTest::newRow("Önizle") << int(fmOnizle);
        QTest::newRow("Yazdır") << int(fmYazdir);
    }
    void fisModlari()
    {
        QFETCH(int, mod);
        SenaryoEtkilesim s;
        t->fisModu = FisModu(mod);
        ornekSepet();
        const auto sonuc = t->nakitSatis(QString(), QStringLiteral("PERAKENDE"));
        QVERIFY(sonuc);
        QCOMPARE(sonuc->fisCikti, mod != fmKapali);
        if (mod == fmKapali) {
            QVERIFY(ciktilar.isEmpty());
            return;
        }
        QCOMPARE(ciktilar.size(), 1);
        QCOMPARE(int(ciktilar[0].mod), mod);
        QCOMPARE(ciktilar[0].fisNo, sonuc->faturaNo);
        for (const char* m : {"Şeker Küp 1 KG", "Çaykur Rize Çayı", "Torvel Market", "GENEL TOPLAM",
                              "24,00 ₺", "Nakit"})
            QVERIFY2(ciktilar[0].metinler.contains(QString::fromUtf8(m)), m);
    }

    void fisVerisi()
    {
        SenaryoEtkilesim s;
        ornekSepet();
        QVERIFY(t->nakitSatis(QString(), QStringLiteral("PERAKENDE")));
        RaporVeriSeti* fis = t->frxHsFis.veriSeti(QStringLiteral("frxDsHsFis"));
        QCOMPARE(t->frxHsFis.veriSeti(QStringLiteral("frxDsHsFisTitle")), fis);
        QCOMPARE(fis->satirSayisi(), 2);
        QCOMPARE(fis->deger(0, QStringLiteral("stokadi")).toString(),
                 QStringLiteral("Şeker Küp 1 KG"));
        QCOMPARE(fis->deger(1, QStringLiteral("stokadi")).toString(),
                 QStringLiteral("Çaykur Rize Çayı"));
        QCOMPARE(fis->deger(1, QStringLiteral("Toplam")).toDouble(), 4.0);
        QCOMPARE(fis->deger(1, QStringLiteral("telNo")).toString(),
                 QStringLiteral("0312 555 12 34"));
        // The totals of the whole basket on every line; the VAT inside VAT-inclusive line
        // totals, rounded per rate as the receipt lists them: 20 × 10/110 = 1,82 and
        // 4 × 20/120 = 0,67, so 2,49.
        for (int r = 0; r < 2; ++r) {
            QCOMPARE(fis->deger(r, QStringLiteral("toplamKdv")).toDouble(), 2.49);
            QCOMPARE(fis->deger(r, QStringLiteral("kdvHaricToplam")).toDouble(), 21.51);
            QCOMPARE(fis->deger(r, QStringLiteral("araToplam")).toDouble(), 25.0);
            QCOMPARE(fis->deger(r, QStringLiteral("toplamIskonto")).toDouble(), 1.0);
            QCOMPARE(fis->deger(r, QStringLiteral("genelToplam")).toDouble(), 24.0);
        }
        QCOMPARE(t->frxHsFis.degisken(QStringLiteral("odemeSekli")).toString(),
                 QStringLiteral("Nakit"));
    }

    void cariBakiyesi()
    {
        SenaryoEtkilesim s;
        s.cevaplar << true;
        t->fisModu = fmYazdir;
        // Earlier movements of each group, and one of another account that must not count.
        Belge gecmis;
        gecmis.tipi = QStringLiteral("KT");
        gecmis.tarih = QDateTime::currentDateTime();
        const std::tuple<int, const char*, int> hareketler[] = {
            {7, "SF", 100}, {7, "SFV", 50}, {7, "AF", 30}, {7, "AFV", 20}, {7, "KT", 40},
            {7, "CA", 5},   {7, "KO", 8},   {7, "CB", 2},  {7, "HS", 11},  {8, "KT", 1000}};
        for (const auto& [cari, tipi, tutar] : hareketler)
            gecmis.cariSatirlari << CariSatiri{cari, QStringLiteral("G"), QString::fromLatin1(tipi),
                                               Para::tl(tutar)};
        QVERIFY(belgeIsle(BelgeMesaji{}, [&](BelgeIslemi& i) { return i.yaz(gecmis); }));
        ornekSepet();
        QVERIFY(t->veresiyeSatis(QStringLiteral("Ayşe Yılmaz")));
        RaporVeriSeti* b = t->frxHsFis.veriSeti(QStringLiteral("frxDsCariBakiye"));
        QCOMPARE(t->frxHsFis.veriSeti(QStringLiteral("frxDsHsCari")), b);
        QCOMPARE(b->satirSayisi(), 1);
        QCOMPARE(b->deger(0, QStringLiteral("cari_adi")).toString(), QStringLiteral("Ayşe Yılmaz"));
        QCOMPARE(b->deger(0, QStringLiteral("toplam_satis")).toDouble(), 100 + 50 + 11 + 24.0);
        QCOMPARE(b->deger(0, QStringLiteral("toplam_alis")).toDouble(), 50.0);
        QCOMPARE(b->deger(0, QStringLiteral("xMusteriBorclandi")).toDouble(), 50 + 8 + 2 + 24.0);
        QCOMPARE(b->deger(0, QStringLiteral("xMusteriOdemeYapti")).toDouble(), 20 + 40 + 5.0);
        QCOMPARE(b->deger(0, QStringLiteral("xBakiye")).toDouble(), 65 - 84.0);
        // The customer's receipt shows the balance after this sale.
        QVERIFY(ciktilar[0].metinler.contains(QStringLiteral("Müşteri: Ayşe Yılmaz")));
        QVERIFY(ciktilar[0].metinler.contains(QString::fromUtf8("19,00 (Borçlu)")));
    }

    void fisYazdirSonFisiBasar()
    {
        SenaryoEtkilesim s;
        ornekSepet();
        const auto ilk = t->nakitSatis(QString(), QStringLiteral("PERAKENDE"));
        QVERIFY(ilk);
        QVERIFY(ciktilar.isEmpty());
        // The next customer's basket is not on the reprint: only the last sale is.
        const int ekmek = urunEkle("EKM", "Köy Ekmeği", 20, 12, 1);
        sepeteKoy(ekmek, 1, 20);
        QVERIFY(t->fisYazdir());
        QCOMPARE(ciktilar.size(), 1);
        QCOMPARE(int(ciktilar[0].mod), int(fmYazdir));
        QCOMPARE(ciktilar[0].fisNo, ilk->faturaNo);
        QVERIFY(ciktilar[0].metinler.contains(QStringLiteral("Şeker Küp 1 KG")));
        QVERIFY(ciktilar[0].metinler.contains(QStringLiteral("Çaykur Rize Çayı")));
        QVERIFY(!ciktilar[0].metinler.contains(QStringLiteral("Köy Ekmeği")));
        QVERIFY(t->fisYazdir());
        QCOMPARE(ciktilar[1].metinler, ciktilar[0].metinler);
        QCOMPARE(sayi("fatura"), 1);
    }

    void fisHatasiSatisiBozmaz()
    {
        SenaryoEtkilesim s;
        t->fisModu = fmYazdir;
        int deneme = 0;
        t->fisCikisi = [&](TRapor&, FisModu) -> bool {
            ++deneme;
            throw VeritabaniHatasi(QStringLiteral("yazıcı kağıt bitti"));
        };
        ornekSepet();
        const auto sonuc = t->nakitSatis(QString(), QStringLiteral("PERAKENDE"));
        QVERIFY(sonuc);
        QVERIFY(!sonuc->fisCikti);
        QCOMPARE(deneme, 1);
        QCOMPARE(s.metinler(), QStringList{QStringLiteral("Hata: yazıcı kağıt bitti")});
        QCOMPARE(sayi("fatura"), 1);
        QCOMPARE(sayi("stokhar"), 2);
        QCOMPARE(sayi("tmpsatis"), 0);
        QCOMPARE(cekmece, 1);
    }
};

QTEST_MAIN(TstSatisTamamla)
#include "tst_satisTamamla.moc"
