#include "../ortak/fikstur.h"
#include "core/belge.h"
#include "core/gunluk.h"
#include "core/oturum.h"
#include "core/sema.h"
#include "core/senaryoEtkilesim.h"
#include "pos/hizliSatis.h"
#include "pos/parcaliOdeme.h"
#include "pos/satisTamamla.h"
#include "stock/stokIslem.h"

#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{
QList<QVariantList> satirlar(const QString& sql)
{
    return TestKurulumu::satirlar(sql);
}

// Every row a document may write.
QList<QVariantList> belgeSatirlari()
{
    QList<QVariantList> l;
    for (const char* t : {"odeme", "fatura", "fatura_odeme", "stokhar", "carihar"})
        l << satirlar(QStringLiteral("select * from ") + QString::fromLatin1(t) +
                      QStringLiteral(" order by id"));
    return l;
}

int sayi(const QString& sql)
{
    return TestKurulumu::deger(sql).toInt();
}

QString gunlukMetni()
{
    QFile f(gunlukYolu());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

Belge ornekBelge(qint64 stok1, qint64 stok2)
{
    Belge b;
    b.tipi = Kod::satisFaturasi;
    b.cariId = Cari::perakende;
    b.tarih = QDateTime(QDate(2026, 5, 4), QTime(9, 15));
    b.personelId = 1;
    b.aciklama = QStringLiteral("deneme");
    b.odemeTipi = OdemeTipi::nakit;
    b.odemeTutari = Para::tl(41.15);
    b.stokGcKodu = Yon::cikis;
    StokSatiri a;
    a.stokId = stok1;
    a.miktar = 3;
    a.kdv = 10;
    a.fiyat = 1.15;
    a.iskonto = Para::tl(0.5);
    StokSatiri c;
    c.stokId = stok2;
    c.miktar = 1;
    c.kdv = 20;
    c.fiyat = 40;
    c.alisFiyat = 30;
    c.tutar = Para::tl(38.2);
    b.satirlar << a << c;
    b.cariSatirlari << CariSatiri{Cari::perakende, Yon::giris, {}, Para::tl(41.15)}
                    << CariSatiri{Cari::kasa, Yon::cikis, Kod::kasaGiris, Para::tl(5)};
    b.parcalar << OdemeParcasi{OdemeTipi::nakit, Para::tl(30)}
               << OdemeParcasi{OdemeTipi::cari, Para::tl(11.15), false};
    return b;
}
} // namespace

class TstBelge : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestKurulumu> kurulum;
    qint64 seker = 0, cay = 0;

private slots:
    void init()
    {
        kurulum = std::make_unique<TestKurulumu>();
        QVERIFY2(kurulum->hazir(), qPrintable(kurulum->hata));
        gunlukKur(kurulum->yol(QStringLiteral("hata.log")));
        aktifKullaniciId = 1;
        TestKurulumu::sql(QStringLiteral(
            "insert into stok (id, stokkodu, stokadi, satisfiyat1, alisfiyat, kdv) values "
            "(1, 'SKR', 'Şeker', 1.15, 0.9, 10), (2, 'CAY', 'Çay', 40, 30, 20)"));
        seker = 1;
        cay = 2;
    }
    void cleanup()
    {
        gunlukKapat();
        kurulum.reset();
    }

    void yazVeSil()
    {
        SenaryoEtkilesim s;
        const std::optional<BelgeKaydi> k =
            belgeIsle(BelgeMesaji{}, [&](BelgeIslemi& i) { return i.yaz(ornekBelge(seker, cay)); });
        QVERIFY(k);
        QCOMPARE(k->faturaNo, QStringLiteral("SF1"));
        QVERIFY(s.kayitlar.isEmpty());
        QCOMPARE(satirlar(QStringLiteral(
                     "select faturano, cariid, tipi, odemeid, personelid, aciklama, tarih "
                     "from fatura")),
                 (QList<QVariantList>{{QStringLiteral("SF1"), -99, QStringLiteral("SF"), k->odemeId,
                                       1, QStringLiteral("deneme"),
                                       QStringLiteral("2026-05-04 09:15:00.000")}}));
        QCOMPARE(satirlar(QStringLiteral("select odemetipid, tutar from odeme order by id")),
                 (QList<QVariantList>{{1, 41.15}, {1, 30.0}}));
        QCOMPARE(satirlar(QStringLiteral("select odemetipid, tutar from fatura_odeme order by id")),
                 (QList<QVariantList>{{1, 30.0}, {4, 11.15}}));
        // The line-total rule on the first line (3 × 1,15 − 0,50 = 2,95); the second keeps its
        // given amount; a missing purchase price comes from the card.
        QCOMPARE(satirlar(QStringLiteral(
                     "select stokid, gckodu, tipi, miktar, fiyat, alisFiyat, iskonto, tutar "
                     "from stokhar order by id")),
                 (QList<QVariantList>{
                     {1, QStringLiteral("C"), QStringLiteral("SF"), 3.0, 1.15, 0.9, 0.5, 2.95},
                     {2, QStringLiteral("C"), QStringLiteral("SF"), 1.0, 40.0, 30.0, 0.0, 38.2}}));
        QCOMPARE(satirlar(QStringLiteral(
                     "select cariid, gckodu, tipi, tutar, kasaid from carihar order by id")),
                 (QList<QVariantList>{{-99, QStringLiteral("G"), QStringLiteral("SF"), 41.15, 999},
                                      {-97, QStringLiteral("C"), QStringLiteral("KA"), 5.0, 999}}));

        QVERIFY(belgeIsle(BelgeMesaji{}, [&](BelgeIslemi& i) {
            i.sil(k->faturaId);
            return true;
        }));
        // The document's own payment row goes with it; the parts' payment rows have no link.
        QCOMPARE(sayi(QStringLiteral("select count(*) from fatura")) +
                     sayi(QStringLiteral("select count(*) from stokhar")) +
                     sayi(QStringLiteral("select count(*) from carihar")) +
                     sayi(QStringLiteral("select count(*) from fatura_odeme")),
                 0);
        QCOMPARE(sayi(QStringLiteral("select count(*) from odeme where id=") +
                      QString::number(k->odemeId)),
                 0);
    }

    // A number, once given, is never given again: the newest document deleted, the next one
    // of the same kind gets a number of its own, not the deleted one's.
    void numaraTekrarVerilmez_data()
    {
        QTest::addColumn<QString>("tipi");
        for (const QString& t :
             {Kod::hizliSatis, Kod::hizliSatisVeresiye, Kod::stokGiris, Kod::stokCikis,
              Kod::kasaTahsilat, Kod::odeme, Kod::borcEkle, Kod::alacakEkle, Kod::bankaGiris,
              Kod::bankaCikis, Kod::kasaGiris, Kod::kasaCikis, Kod::gelir, Kod::gider})
            QTest::newRow(qPrintable(t)) << t;
    }
    void numaraTekrarVerilmez()
    {
        QFETCH(QString, tipi);
        SenaryoEtkilesim s;
        const auto yaz = [&] {
            Belge b;
            b.tipi = tipi;
            b.cariId = Cari::kasa;
            b.tarih = QDateTime(QDate(2026, 5, 4), QTime(9, 15));
            b.odemeTipi = OdemeTipi::nakit;
            b.odemeTutari = Para::tl(5);
            b.cariSatirlari << CariSatiri{Cari::kasa, Yon::giris, {}, Para::tl(5)};
            const auto k = belgeIsle(BelgeMesaji{}, [&](BelgeIslemi& i) { return i.yaz(b); });
            return k ? k->faturaNo : QString();
        };
        QCOMPARE(yaz(), tipi + u"1"_s);
        QCOMPARE(yaz(), tipi + u"2"_s);
        QVERIFY(belgeIsle(BelgeMesaji{}, [&](BelgeIslemi& i) {
            i.sil(TestKurulumu::deger(u"select max(id) from fatura"_s).toLongLong());
            return true;
        }));
        QCOMPARE(yaz(), tipi + u"3"_s);
        // Outside a document no number is taken, none is spent.
        QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, belgeNoAl());
        QCOMPARE(yaz(), tipi + u"4"_s);
        QCOMPARE(sayi(u"select count(distinct faturano) from fatura"_s), 3);
        QVERIFY(s.kayitlar.isEmpty());
    }

    // The same through the till's own routines: a cash sale and a split sale, each deleted
    // while newest and sold again.
    void satistaNumaraTekrarVerilmez_data()
    {
        QTest::addColumn<bool>("parcali");
        QTest::addColumn<QString>("onEk");
        QTest::newRow("nakit satış") << false << u"HS"_s;
        QTest::newRow("parçalı satış") << true << u"PS"_s;
    }
    void satistaNumaraTekrarVerilmez()
    {
        QFETCH(bool, parcali);
        QFETCH(QString, onEk);
        HizliSatis sepet;
        SatisTamamlama tamamlama(sepet);
        tamamlama.cekmeceAc = [] {};
        SenaryoEtkilesim s;
        const auto sat = [&] {
            sepeteKoy(int(seker), 2, 1.15);
            if (parcali)
                QVERIFY(ParcaliOdeme::kaydet({Para::tl(2.3), {}, {}}, Cari::perakende));
            else
                QVERIFY(tamamlama.nakitSatis(QString(), QStringLiteral("PERAKENDE")));
            TestKurulumu::sql(u"delete from tmpsatis"_s);
        };
        const auto sonNo = [] {
            return TestKurulumu::deger(u"select faturano from fatura order by id desc limit 1"_s)
                .toString();
        };
        sat();
        sat();
        QCOMPARE(sonNo(), onEk + u"2"_s);
        QVERIFY(belgeIsle(BelgeMesaji{}, [&](BelgeIslemi& i) {
            i.sil(TestKurulumu::deger(u"select max(id) from fatura"_s).toLongLong());
            return true;
        }));
        sat();
        QCOMPARE(sonNo(), onEk + u"3"_s);
    }

    // What each column stores, as SQLite keeps it: the statements bind their values themselves,
    // so a number must not turn into text nor an empty description into a NULL or back.
    void yazilanDegerler_data()
    {
        QTest::addColumn<bool>("bosAciklamaMetin");
        QTest::addColumn<QString>("kartAlis"); // the second product's card, as SQL
        QTest::addColumn<QVariantList>("beklenen");
        // fatura.aciklama and stokhar.aciklama as "type:value", the card line's alisFiyat and
        // its type
        QTest::newRow("açıklamasız, kartta alış fiyatı")
            << false << QStringLiteral("update stok set alisfiyat=30 where id=2")
            << QVariantList{u"null:"_s, u"null:"_s, 30.0, u"real"_s};
        QTest::newRow("boş metin açıklama, kartta alış fiyatı yok")
            << true << QStringLiteral("update stok set alisfiyat=null where id=2")
            << QVariantList{u"text:"_s, u"text:"_s, 0.0, u"real"_s};
        QTest::newRow("silinmiş ürün") << false << QStringLiteral("delete from stok where id=2")
                                       << QVariantList{u"null:"_s, u"null:"_s, 0.0, u"real"_s};
    }
    void yazilanDegerler()
    {
        QFETCH(bool, bosAciklamaMetin);
        QFETCH(QString, kartAlis);
        QFETCH(QVariantList, beklenen);
        TestKurulumu::sql(kartAlis);
        Belge b = ornekBelge(seker, cay);
        b.aciklama.clear();
        b.bosAciklamaMetin = bosAciklamaMetin;
        b.satirlar[1].alisFiyat.reset();
        SenaryoEtkilesim s;
        const auto k = belgeIsle(BelgeMesaji{}, [&](BelgeIslemi& i) { return i.yaz(b); });
        QVERIFY(k);
        QVERIFY(s.kayitlar.isEmpty());
        QCOMPARE(satirlar(u"select typeof(aciklama) || ':' || ifnull(aciklama, '') from fatura"_s),
                 (QList<QVariantList>{{beklenen[0]}}));
        QCOMPARE(satirlar(u"select typeof(aciklama) || ':' || ifnull(aciklama, ''), alisFiyat, "
                          "typeof(alisFiyat) from stokhar "
                          "where stokid=2"_s),
                 (QList<QVariantList>{{beklenen[1], beklenen[2], beklenen[3]}}));
        QCOMPARE(satirlar(u"select distinct typeof(stokid) || typeof(faturaid) || typeof(tipi) || "
                          "typeof(miktar) || typeof(tarih) || typeof(tutar) from stokhar"_s),
                 (QList<QVariantList>{{u"integerintegertextrealtextreal"_s}}));
        QCOMPARE(satirlar(u"select typeof(cariid) || typeof(tarih) || typeof(odemeid) || "
                          "typeof(personelid) from fatura"_s),
                 (QList<QVariantList>{{u"integertextintegerinteger"_s}}));
        QCOMPARE(satirlar(u"select faturaid, typeof(tutar) || typeof(kasaid) from carihar"_s),
                 (QList<QVariantList>{{k->faturaId, u"realinteger"_s},
                                      {k->faturaId, u"realinteger"_s}}));
        QCOMPARE(satirlar(u"select tarih from fatura"_s),
                 (QList<QVariantList>{{u"2026-05-04 09:15:00.000"_s}}));
    }

    // A document inside another one, or schema work inside one, would commit half of it.
    void icIceReddedilir()
    {
        SenaryoEtkilesim s;
        const auto once = belgeSatirlari();
        QVERIFY(!belgeIsle(BelgeMesaji{}, [&](BelgeIslemi& dis) {
            dis.yaz(ornekBelge(seker, cay));
            BelgeIslemi ic;
            return ic.yaz(ornekBelge(seker, cay));
        }));
        QCOMPARE(belgeSatirlari(), once);
        QCOMPARE(s.metinler(), QStringList{QStringLiteral(
                                   "Hata: Bir işlem sürerken ikinci bir işlem başlatılamaz.")});

        s.kayitlar.clear();
        QVERIFY(!belgeIsle(BelgeMesaji{}, [&](BelgeIslemi& i) {
            i.yaz(ornekBelge(seker, cay));
            sabitKayitlariOlustur();
            return true;
        }));
        QCOMPARE(belgeSatirlari(), once);
        QCOMPARE(s.kayitlar.size(), 1);
        // Outside a document it runs as always.
        sabitKayitlariOlustur();
    }

    // A failure at any row of a sale or a stock entry leaves nothing, says one thing in
    // Turkish and logs the reason.
    void herSatirdaHata_data()
    {
        QTest::addColumn<QString>("belge");
        QTest::addColumn<QString>("tablo");
        QTest::addColumn<QString>("kosul");
        for (const char* belge : {"satış", "stok girişi"}) {
            for (const char* tablo : {"odeme", "fatura", "stokhar", "carihar"}) {
                if (QByteArray(belge) == "stok girişi" && QByteArray(tablo) == "carihar")
                    continue; // a stock entry writes no account line
                QTest::addRow("%s %s", belge, tablo) << belge << tablo << QStringLiteral("1");
            }
        }
        QTest::newRow("satış ikinci stok satırı")
            << QStringLiteral("satış") << QStringLiteral("stokhar")
            << QStringLiteral("(select count(*) from stokhar where faturaid=new.faturaid) = 1");
        QTest::newRow("satış sepetin boşaltılması")
            << QStringLiteral("satış") << QStringLiteral("tmpsatis") << QStringLiteral("1");
    }
    void herSatirdaHata()
    {
        QFETCH(QString, belge);
        QFETCH(QString, tablo);
        QFETCH(QString, kosul);
        const bool satis = belge == QStringLiteral("satış");
        HizliSatis sepet;
        SatisTamamlama tamamlama(sepet);
        if (satis) {
            sepeteKoy(int(seker), 2, 1.15);
            sepeteKoy(int(cay), 1, 40, 2);
        }
        const auto once = belgeSatirlari();
        const int sepetOnce = sayi(QStringLiteral("select count(*) from tmpsatis"));
        const QString olay = tablo == QStringLiteral("tmpsatis") ? QStringLiteral("delete")
                                                                 : QStringLiteral("insert");
        TestKurulumu::sql(QStringLiteral("create temp trigger bozuk before ") + olay +
                          QStringLiteral(" on ") + tablo + QStringLiteral(" when ") + kosul +
                          QStringLiteral(" begin select raise(abort, 'disk dolu'); end"));

        SenaryoEtkilesim s;
        if (satis) {
            QVERIFY(!tamamlama.nakitSatis(QString(), QStringLiteral("PERAKENDE")));
        } else {
            StokIslem islem;
            QVERIFY(islem.urunAc(seker));
            QString alis = QStringLiteral("0,9");
            QVERIFY(!islem.kaydet(StokIslem::Giris, QDateTime::currentDateTime(),
                                  QStringLiteral("5"), alis, {}));
        }
        QCOMPARE(belgeSatirlari(), once);
        QCOMPARE(sayi(QStringLiteral("select count(*) from tmpsatis")), sepetOnce);
        QCOMPARE(s.kayitlar.size(), 1);
        QCOMPARE(s.kayitlar[0].tip, mtHata);
        QVERIFY2(s.kayitlar[0].metin.startsWith(QStringLiteral("Hata: disk dolu")),
                 qPrintable(s.kayitlar[0].metin));
        // The driver's own words stay in the log.
        QVERIFY(!s.kayitlar[0].metin.contains(QStringLiteral("Unable")));
        const QString gunluk = gunlukMetni();
        QVERIFY2(gunluk.contains(QStringLiteral("disk dolu")), qPrintable(gunluk));
        QVERIFY(gunluk.contains(QStringLiteral("torvel.belge")));
    }

    void gunlukDondurulur()
    {
        const QString yol = kurulum->yol(QStringLiteral("kucuk.log"));
        gunlukKur(yol, 2048);
        for (int i = 0; i < 60; ++i)
            qWarning("satır %d: %s", i, "0123456789012345678901234567890123456789");
        QVERIFY(QFile(yol).size() <= 2048);
        QVERIFY(QFile::exists(yol + QStringLiteral(".1")));
        QVERIFY(QFile::exists(yol + QStringLiteral(".2")));
        QVERIFY(!QFile::exists(yol + QStringLiteral(".3")));
        QFile son(yol);
        QVERIFY(son.open(QIODevice::ReadOnly));
        QVERIFY(son.readAll().contains("satır 59"));
    }
};

QTEST_GUILESS_MAIN(TstBelge)
#include "tst_belge.moc"
