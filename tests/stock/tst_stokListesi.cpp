// The product list: what came in, went out and is left, its caption, and deleting a product.
#include "core/sayfaliModel.h"
#include "core/senaryoEtkilesim.h"
#include "stock/stokListesi.h"
#include "stokFikstur.h"

using namespace stokFikstur;

class TstStokListesi : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestKurulumu> kurulum;

    // Scans the loaded rows for the one whose id matches. If none matches, it returns the text
    // "(yok)" rather than a null QVariant, so an isNull check on a product missing from the list
    // fails instead of passing.
    static QVariant alan(const StokListesi& l, qint64 id, const QString& ad)
    {
        for (int r = 0; r < l.model()->rowCount(); ++r)
            if (l.model()->deger(r, QStringLiteral("id")).toLongLong() == id)
                return l.model()->deger(r, ad);
        return QStringLiteral("(yok)");
    }
    // Looks for the product's own row in the stok table, so deletion is checked in the database
    // and not only in the list.
    static bool urunVar(qint64 id)
    {
        return kayitVarMi(QStringLiteral("stok"), QStringLiteral("id"), QString::number(id));
    }

private slots:
    // Runs before every test function and every data row, so each row starts from a fresh
    // TestKurulumu. A failed setup stops the test with its error text before yoneticiOl is called.
    void init()
    {
        kurulum = std::make_unique<TestKurulumu>();
        QVERIFY2(kurulum->hazir(), qPrintable(kurulum->hata));
        yoneticiOl();
    }
    // Dropping the setup after each row keeps one row's products and movements out of the next
    // row.
    void cleanup() { kurulum.reset(); }

    // Three products: A with no movements, B with only incoming ones, and C with both. C gets 10 +
    // 2.5 = 12.5 in and 4 out, so 12.5 - 4 = 8.5 is left.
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
        // The list is read only after bekle reports success on the freshly requested rows.
        l.yenile();
        QVERIFY(l.model()->bekle());
        QCOMPARE(l.baslik(), QStringLiteral("Stok Kartları / Toplam Stok Kart Sayısı : 3"));
        // With no movements the incoming column is null, yet the stock amount is 0 rather than
        // null.
        QVERIFY(alan(l, hic, QStringLiteral("giren")).isNull());
        QCOMPARE(alan(l, hic, QStringLiteral("stokAdedi")).toDouble(), 0.0);
        // Incoming only: the missing side counts as nothing gone out.
        QCOMPARE(alan(l, girdi, QStringLiteral("giren")).toDouble(), 5.0);
        QVERIFY(alan(l, girdi, QStringLiteral("cikan")).isNull());
        QCOMPARE(alan(l, girdi, QStringLiteral("stokAdedi")).toDouble(), 5.0);
        QCOMPARE(alan(l, ikisi, QStringLiteral("giren")).toDouble(), 12.5);
        QCOMPARE(alan(l, ikisi, QStringLiteral("cikan")).toDouble(), 4.0);
        QCOMPARE(alan(l, ikisi, QStringLiteral("stokAdedi")).toDouble(), 8.5);
    }

    // Each row gives the product's state, the user's rights and the answer to the confirmation. It
    // also gives the exact messages expected, in order, and whether the product ends up gone.
    void silme_data()
    {
        QTest::addColumn<bool>("hareketli");
        QTest::addColumn<bool>("sepette");
        QTest::addColumn<bool>("yetkili");
        QTest::addColumn<bool>("cevap");
        QTest::addColumn<QStringList>("mesajlar");
        QTest::addColumn<bool>("silindi");
        const QString soru =
            QStringLiteral("Seçili olan stok kartı tamamen silinecek. Eminmisiniz?");
        // A product with movements is refused before anything is asked.
        QTest::newRow("hareketli")
            << true << false << true << true
            << QStringList{QStringLiteral("Stok kartına bağlı hareketler var. Önce onların "
                                          "silinmesi gerekli..")}
            << false;
        // kasiyerOl with only STOKGUNCELLE is refused with the rights message alone, before the
        // question is asked.
        QTest::newRow("yetkisiz") << false << false << false << true
                                  << QStringList{QStringLiteral("Bu işlem için yetkiniz yoktur..")}
                                  << false;
        QTest::newRow("hayır") << false << false << true << false << QStringList{soru} << false;
        QTest::newRow("evet") << false << false << true << true << QStringList{soru} << true;
        // A basket line, open or held, keeps the product: the sale would lose it.
        QTest::newRow("sepette") << false << true << true << true
                                 << QStringList{QStringLiteral(
                                        "Bu ürün açık veya bekleyen bir satışta bulunuyor. Önce "
                                        "o satışı tamamlayın veya iptal edin..")}
                                 << false;
    }
    void silme()
    {
        QFETCH(bool, hareketli);
        QFETCH(bool, sepette);
        QFETCH(bool, yetkili);
        QFETCH(bool, cevap);
        QFETCH(QStringList, mesajlar);
        QFETCH(bool, silindi);
        // The product gets a colour row and an hssira row, so the test can check that related rows
        // follow it.
        const qint64 urun = urunEkle({});
        calistir(QStringLiteral("insert into stok_renk (stokid, renk_adi) values (") +
                 QString::number(urun) + QStringLiteral(", 'Mavi')"));
        calistir(QStringLiteral("insert into hssira (hsgrupid, stokid, sira) values (1, ") +
                 QString::number(urun) + QStringLiteral(", 1)"));
        if (hareketli)
            hareketEkle(urun, QStringLiteral("SG"), QStringLiteral("G"), 1, 8);
        if (sepette)
            calistir(QStringLiteral("insert into tmpsatis (stokID, adet, beklemede) values (") +
                     QString::number(urun) + QStringLiteral(", 1, 2)"));
        // The role changes before the list is built, so sil sees the restricted user.
        if (!yetkili)
            kasiyerOl({QStringLiteral("STOKGUNCELLE")});
        StokListesi l;
        l.yenile();
        QVERIFY(l.model()->bekle());
        // The queued answer serves the confirmation. Rows refused earlier never use it, and
        // metinler must equal the full list of shown texts, so an extra question fails the row.
        SenaryoEtkilesim s;
        s.cevaplar.enqueue(cevap);
        QCOMPARE(l.sil(urun), silindi);
        QCOMPARE(s.metinler(), mesajlar);
        QCOMPARE(urunVar(urun), !silindi);
        // Its colours and quick-button places go with the product, never left behind.
        for (const QString& tablo : {QStringLiteral("stok_renk"), QStringLiteral("hssira")})
            QCOMPARE(kayitVarMi(tablo, QStringLiteral("stokid"), QString::number(urun)), !silindi);
        // After sil the list is expected to reload, so the model is waited on again before the
        // product count is compared.
        QVERIFY(l.model()->bekle());
        QCOMPARE(l.urunSayisi(), silindi ? 0 : 1);
    }
};

// Runs without a GUI. The moc include is needed because the Q_OBJECT class is declared in this
// .cpp file.
QTEST_GUILESS_MAIN(TstStokListesi)
#include "tst_stokListesi.moc"
