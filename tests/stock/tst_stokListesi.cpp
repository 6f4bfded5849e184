// The product list: what came in, went out and is left, its caption, and deleting a product.
#include "core/senaryoEtkilesim.h"
#include "stock/stokListesi.h"
#include "stokFikstur.h"

#include <QSqlQueryModel>
#include <QSqlRecord>

using namespace stokFikstur;

class TstStokListesi : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestKurulumu> kurulum;

    static QVariant alan(const StokListesi& l, qint64 id, const QString& ad)
    {
        for (int r = 0; r < l.model()->rowCount(); ++r)
            if (l.model()->record(r).value(QStringLiteral("id")).toLongLong() == id)
                return l.model()->record(r).value(ad);
        return QStringLiteral("(yok)");
    }
    static bool urunVar(qint64 id)
    {
        return kayitVarMi(QStringLiteral("stok"), QStringLiteral("id"), QString::number(id));
    }

private slots:
    void init()
    {
        kurulum = std::make_unique<TestKurulumu>();
        QVERIFY2(kurulum->hazir(), qPrintable(kurulum->hata));
        yoneticiOl();
    }
    void cleanup() { kurulum.reset(); }

    void miktarlarVeBaslik()
    {
        const qint64 hic = urunEkle({{QStringLiteral("stokkodu"), QStringLiteral("A")}});
        const qint64 girdi = urunEkle({{QStringLiteral("stokkodu"), QStringLiteral("B")}});
        const qint64 ikisi = urunEkle({{QStringLiteral("stokkodu"), QStringLiteral("C")}});
        hareketEkle(girdi, QStringLiteral("SG"), QStringLiteral("G"), 5, 8);
        hareketEkle(ikisi, QStringLiteral("SG"), QStringLiteral("G"), 10, 8);
        hareketEkle(ikisi, QStringLiteral("SG"), QStringLiteral("G"), 2.5, 8);
        hareketEkle(ikisi, QStringLiteral("SC"), QStringLiteral("C"), 4, 10);

        StokListesi l;
        l.yenile();
        QCOMPARE(l.baslik(), QStringLiteral("Stok Kartları / Toplam Stok Kart Sayısı : 3"));
        QVERIFY(alan(l, hic, QStringLiteral("giren")).isNull());
        QVERIFY(alan(l, hic, QStringLiteral("stokAdedi")).isNull());
        // Incoming only: what came in is shown, what is left stays empty.
        QCOMPARE(alan(l, girdi, QStringLiteral("giren")).toDouble(), 5.0);
        QVERIFY(alan(l, girdi, QStringLiteral("stokAdedi")).isNull());
        QCOMPARE(alan(l, ikisi, QStringLiteral("giren")).toDouble(), 12.5);
        QCOMPARE(alan(l, ikisi, QStringLiteral("cikan")).toDouble(), 4.0);
        QCOMPARE(alan(l, ikisi, QStringLiteral("stokAdedi")).toDouble(), 8.5);
    }

    void silme_data()
    {
        QTest::addColumn<bool>("hareketli");
        QTest::addColumn<bool>("yetkili");
        QTest::addColumn<bool>("cevap");
        QTest::addColumn<QStringList>("mesajlar");
        QTest::addColumn<bool>("silindi");
        const QString soru =
            QStringLiteral("Seçili olan stok kartı tamamen silinecek. Eminmisiniz?");
        // A product with movements is refused before anything is asked.
        QTest::newRow("hareketli")
            << true << true << true
            << QStringList{QStringLiteral("Stok kartına bağlı hareketler var. Önce onların "
                                          "silinmesi gerekli..")}
            << false;
        QTest::newRow("yetkisiz") << false << false << true
                                  << QStringList{QStringLiteral("Bu işlem için yetkiniz yoktur..")}
                                  << false;
        QTest::newRow("hayır") << false << true << false << QStringList{soru} << false;
        QTest::newRow("evet") << false << true << true << QStringList{soru} << true;
    }
    void silme()
    {
        QFETCH(bool, hareketli);
        QFETCH(bool, yetkili);
        QFETCH(bool, cevap);
        QFETCH(QStringList, mesajlar);
        QFETCH(bool, silindi);
        const qint64 urun = urunEkle({});
        calistir(QStringLiteral("insert into stok_renk (stokid, renk_adi) values (") +
                 QString::number(urun) + QStringLiteral(", 'Mavi')"));
        if (hareketli)
            hareketEkle(urun, QStringLiteral("SG"), QStringLiteral("G"), 1, 8);
        if (!yetkili)
            kasiyerOl({QStringLiteral("STOKGUNCELLE")});
        StokListesi l;
        l.yenile();
        SenaryoEtkilesim s;
        s.cevaplar.enqueue(cevap);
        QCOMPARE(l.sil(urun), silindi);
        QCOMPARE(s.metinler(), mesajlar);
        QCOMPARE(urunVar(urun), !silindi);
        // The colours go with the product, never left behind without it.
        QCOMPARE(kayitVarMi(QStringLiteral("stok_renk"), QStringLiteral("stokid"),
                            QString::number(urun)),
                 !silindi);
        QCOMPARE(l.urunSayisi(), silindi ? 0 : 1);
    }
};

QTEST_GUILESS_MAIN(TstStokListesi)
#include "tst_stokListesi.moc"
