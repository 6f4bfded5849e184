// The account list without a window: who is listed with what, the pop-up transactions by
// caption and permission, and deleting an account.
#include "accounts/cariListesi.h"
#include "cariFikstur.h"
#include "core/sayfaliModel.h"

using namespace cariFikstur;

class TstCariListesi : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestKurulumu> kurulum;

    static QVariantMap satir(const CariListesi& l, const QString& kod)
    {
        for (int r = 0; r < l.model()->rowCount(); ++r) {
            if (l.model()->deger(r, u"CARIKODU"_qs).toString() != kod)
                continue;
            QVariantMap m;
            for (const QString& a : {u"CariTipi"_qs, u"xMusteriOdemeYapti"_qs,
                                     u"xMusteriBorclandi"_qs, u"xbakiye"_qs, u"id"_qs})
                m.insert(a, l.model()->deger(r, a));
            return m;
        }
        return {};
    }

private slots:
    void init()
    {
        kurulum = std::make_unique<TestKurulumu>();
        QVERIFY2(kurulum->hazir(), qPrintable(kurulum->hata));
        yoneticiOl();
    }
    void cleanup() { kurulum.reset(); }

    // Customers and suppliers apart, without the fixed accounts or accounts without a type;
    // the figures by the one balance rule, rounded.
    void listeler()
    {
        const qint64 ayse = cariEkle(u"M1"_qs, u"Ayşe"_qs, alici);
        const qint64 kuruslu = cariEkle(u"M2"_qs, u"O'Neil"_qs, alici);
        const qint64 toptanci = cariEkle(u"S1"_qs, u"Toptancı"_qs, satici);
        const qint64 tipsiz = cariEkle(u"X1"_qs, u"Tipsiz"_qs, QVariant());
        belgeEkle(ayse, Kod::hizliSatisVeresiye, Yon::giris, 300, QDateTime::currentDateTime(), {},
                  OdemeTipi::cari);
        belgeEkle(ayse, Kod::kasaTahsilat, Yon::giris, 100);
        belgeEkle(toptanci, Kod::alisFaturasiVeresiye, Yon::giris, 500);
        belgeEkle(kuruslu, Kod::borcEkle, Yon::cikis, 0.3);
        belgeEkle(kuruslu, Kod::kasaTahsilat, Yon::giris, 0.1);
        belgeEkle(kuruslu, Kod::kasaTahsilat, Yon::giris, 0.2);
        belgeEkle(tipsiz, Kod::kasaTahsilat, Yon::giris, 5);
        belgeEkle(Cari::perakende, Kod::hizliSatis, Yon::giris, 12);

        CariListesi l;
        l.ac(u"ALICI"_qs);
        QVERIFY(l.model()->bekle());
        QCOMPARE(l.model()->rowCount(), 2);
        const QVariantMap a = satir(l, u"M1"_qs);
        QCOMPARE(a.value(u"CariTipi"_qs).toString(), u"ALICI"_qs);
        QCOMPARE(a.value(u"xMusteriOdemeYapti"_qs).toDouble(), 100.0);
        QCOMPARE(a.value(u"xMusteriBorclandi"_qs).toDouble(), 300.0);
        QCOMPARE(bakiyeBicim(a.value(u"xbakiye"_qs).toDouble()), u"200,00 (B)"_qs);
        QCOMPARE(a.value(u"id"_qs).toLongLong(), ayse);
        // Exactly zero, so no "(A)" or "(B)" in the grid, the sums or the printed list.
        QCOMPARE(satir(l, u"M2"_qs).value(u"xbakiye"_qs).toDouble(), 0.0);

        l.ac(u"SATICI"_qs);
        QVERIFY(l.model()->bekle());
        QCOMPARE(l.model()->rowCount(), 1);
        const QVariantMap s = satir(l, u"S1"_qs);
        QCOMPARE(s.value(u"xMusteriOdemeYapti"_qs).toDouble(), 500.0);
        QCOMPARE(s.value(u"xMusteriBorclandi"_qs).toDouble(), 0.0);
        QCOMPARE(bakiyeBicim(s.value(u"xbakiye"_qs).toDouble()), u"500,00 (A)"_qs);

        // Refreshed after a collection, the new balance shows at once.
        l.ac(u"ALICI"_qs);
        belgeEkle(ayse, Kod::kasaTahsilat, Yon::giris, 50);
        l.yenile();
        QVERIFY(l.model()->bekle());
        QCOMPARE(satir(l, u"M1"_qs).value(u"xbakiye"_qs).toDouble(), -150.0);
    }

    void menuGorunurlugu_data()
    {
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QList<int>>("gorunen");
        QTest::newRow("müşteriler") << u"Müşteriler"_qs << QList<int>{0, 1, 2};
        QTest::newRow("cari kartlar") << u"Cari Kartlar"_qs << QList<int>{3, 4, 5};
        QTest::newRow("başka başlık") << u"Cariler"_qs << QList<int>{};
        QTest::newRow("küçük harfle") << u"müşteriler"_qs << QList<int>{};
    }
    void menuGorunurlugu()
    {
        QFETCH(QString, baslik);
        QFETCH(QList<int>, gorunen);
        QCOMPARE(CariListesi::gorunenIslemler(baslik), gorunen);
    }

    // Each item: its caption, permission and the transaction it fills; a refused permission
    // gives nothing (so no dialog is made).
    void menuIslemleri_data()
    {
        QTest::addColumn<int>("islem");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("yetki");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("odemeTipi");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("gc");
        QTest::newRow("nakit tahsilat")
            << 0 << u"Tahsilat Yap - Nakit"_qs << u"TAHSILATGIR"_qs << u"Müşteri Nakit Tahsilat"_qs
            << u"NAKİT"_qs << u"KT"_qs << u"G"_qs;
        QTest::newRow("kart tahsilat")
            << 1 << u"Tahsilat Yap - Kredi Kartı"_qs << u"TAHSILATGIR"_qs
            << u"Müşteri Kredi Kartı Tahsilat"_qs << u"KREDİ KARTI"_qs << u"KT"_qs << u"G"_qs;
        QTest::newRow("borç ekle") << 2 << u"Borç Ekle"_qs << u"BORCEKLE"_qs
                                   << u"Müşteri Borç Ekle"_qs << u"NAKİT"_qs << u"CB"_qs << u"C"_qs;
        QTest::newRow("nakit ödeme")
            << 3 << u"Ödeme Yap - Nakit"_qs << u"ODEMEGIR"_qs << u"Cariye Nakit Ödeme Yap"_qs
            << u"NAKİT"_qs << u"KO"_qs << u"C"_qs;
        QTest::newRow("kartla ödeme")
            << 4 << u"Ödeme Yap - Kredi Kartı"_qs << u"ODEMEGIR"_qs
            << u"Cariye Kredi Kartı ile Ödeme Yap"_qs << u"KREDİ KARTI"_qs << u"KO"_qs << u"C"_qs;
        QTest::newRow("alacak ekle")
            << 5 << u"Alacak Ekle"_qs << u"BORCEKLE"_qs << u"Cari Alacak Ekle"_qs << u"NAKİT"_qs
            << u"CA"_qs << u"G"_qs;
    }
    void menuIslemleri()
    {
        QFETCH(int, islem);
        QFETCH(QString, menu);
        QFETCH(QString, yetki);
        QFETCH(QString, baslik);
        QFETCH(QString, odemeTipi);
        QFETCH(QString, kod);
        QFETCH(QString, gc);
        QCOMPARE(CariListesi::islemler().at(islem).menu, menu);
        {
            kasiyerOl({yetki});
            SikiSenaryo s;
            const std::optional<IslemTanimi> t = CariListesi::islemIzni(islem);
            QVERIFY(t);
            QCOMPARE(t->baslik, baslik);
            QCOMPARE(t->odemeTipi, odemeTipi);
            QCOMPARE(t->kod, kod);
            QCOMPARE(t->gcKodu, gc);
            QVERIFY(s.metinler().isEmpty());
        }
        kasiyerOl({u"CARILISTE"_qs, u"STOKLISTE"_qs});
        SikiSenaryo s;
        QVERIFY(!CariListesi::islemIzni(islem));
        QCOMPARE(s.metinler(), QStringList{u"Bu işlem için yetkiniz yoktur.."_qs});
    }

    void silme_data()
    {
        QTest::addColumn<QString>("neVar");
        QTest::addColumn<bool>("evet");
        QTest::newRow("hareketi var") << u"hareket"_qs << true;
        QTest::newRow("yalnız belgesi var") << u"belge"_qs << true;
        QTest::newRow("servis işi var") << u"servis"_qs << true;
        QTest::newRow("boş, hayır") << QString() << false;
        QTest::newRow("boş, evet") << QString() << true;
    }
    void silme()
    {
        QFETCH(QString, neVar);
        QFETCH(bool, evet);
        const qint64 c = cariEkle(u"M1"_qs, u"O'Neil"_qs);
        const QString id = QString::number(c);
        if (neVar == u"hareket"_qs)
            belgeEkle(c, Kod::kasaTahsilat, Yon::giris, 5);
        else if (neVar == u"belge"_qs)
            TestKurulumu::sql(u"insert into fatura (cariid, tipi) values ("_qs + id +
                              u", 'SF')"_qs);
        else if (neVar == u"servis"_qs)
            TestKurulumu::sql(u"insert into teknikservis (cariid, durum) values ("_qs + id +
                              u", 1)"_qs);
        CariListesi l;
        l.ac(u"ALICI"_qs);
        SikiSenaryo s;
        if (neVar.isEmpty())
            s.cevaplar << evet;
        const bool silindi = neVar.isEmpty() && evet;
        QCOMPARE(l.sil(c), silindi);
        QCOMPARE(s.metinler(),
                 QStringList{neVar.isEmpty()
                                 ? u"Seçili olan cari kaydı tamamen silinecek. Eminmisiniz?"_qs
                                 : u"Cariye kayıtlı hareketler var. Önce onların silinmesi "
                                   "gerekli.."_qs});
        QCOMPARE(sayi(u"select count(*) from cari where id="_qs + id), silindi ? 0 : 1);
        QVERIFY(l.model()->bekle());
        QCOMPARE(l.model()->rowCount(), silindi ? 0 : 1);
    }

    void silmeYetkisizVeBos()
    {
        const qint64 c = cariEkle(u"M1"_qs, u"Ali"_qs);
        CariListesi l;
        l.ac(u"ALICI"_qs);
        SikiSenaryo s;
        QVERIFY(!l.sil(0)); // empty list: nothing at all
        QVERIFY(s.metinler().isEmpty());
        kasiyerOl({u"CARILISTE"_qs});
        QVERIFY(!l.sil(c));
        QCOMPARE(s.metinler(), QStringList{u"Bu işlem için yetkiniz yoktur.."_qs});
    }
};

QTEST_MAIN(TstCariListesi)
#include "tst_cariListesi.moc"
