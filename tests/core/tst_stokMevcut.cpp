// Stock on hand kept by the triggers on stokhar: every way a movement is written, changed or
// removed keeps giren/cikan equal to the sums, and the check and the repair find and mend a
// table that went out of step.

#include "../ortak/fikstur.h"
#include "core/belge.h"
#include "core/senaryoEtkilesim.h"
#include "core/stokMevcut.h"
#include "core/veritabani.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TstStokMevcut : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestKurulumu> k;
    int a = 0, b = 0;

    // A document of one line per (product, quantity), all in the direction yon.
    qint64 belge(const QString& yon, const QList<QPair<int, double>>& satirlar)
    {
        Belge d;
        d.tipi = yon == QLatin1String("G") ? QStringLiteral("SG") : QStringLiteral("SC");
        d.tarih = QDateTime::currentDateTime();
        d.stokGcKodu = yon;
        for (const auto& [id, miktar] : satirlar) {
            StokSatiri l;
            l.stokId = id;
            l.miktar = miktar;
            d.satirlar << l;
        }
        const auto k = belgeIsle(BelgeMesaji{}, [&](BelgeIslemi& i) { return i.yaz(d); });
        return k ? k->faturaId : 0;
    }

private slots:
    void init()
    {
        k = std::make_unique<TestKurulumu>();
        QVERIFY2(k->hazir(), qPrintable(k->hata));
        a = stokEkle(QStringLiteral("111"), QStringLiteral("Un"), 10, 10);
        b = stokEkle(QStringLiteral("222"), QStringLiteral("Tuz"), 5, 10);
    }
    void cleanup() { k.reset(); }

    void belgelerleTutulur()
    {
        QCOMPARE(stokMevcut(a), 0.0);
        belge(QStringLiteral("G"), {{a, 10}, {b, 4}, {a, 0.25}});
        const qint64 cikis = belge(QStringLiteral("C"), {{a, 3}, {b, 1.5}});
        QCOMPARE(stokMevcut(a), 7.25);
        QCOMPARE(stokMevcut(b), 2.5);
        // Deleting a whole document and one product's lines of it.
        QVERIFY(belgeIsle(BelgeMesaji{}, [&](BelgeIslemi& i) {
            i.sil(cikis);
            return true;
        }));
        QCOMPARE(stokMevcut(a), 10.25);
        QCOMPARE(stokMevcut(b), 4.0);
        const qint64 giris =
            TestKurulumu::deger(u"select min(faturaid) from stokhar"_s).toLongLong();
        QVERIFY(belgeIsle(BelgeMesaji{}, [&](BelgeIslemi& i) {
            i.stokHareketiSil(giris, a, 0);
            return true;
        }));
        QCOMPARE(stokMevcut(a), 0.0);
        QCOMPARE(stokMevcut(b), 4.0);
        QVERIFY(stokMevcutKontrol().isEmpty());
    }

    // A failed document leaves the kept stock as it was.
    void geriAlinanBelgeIzBirakmaz()
    {
        belge(QStringLiteral("G"), {{a, 5}});
        SenaryoEtkilesim s;
        const auto sonuc = belgeIsle(BelgeMesaji{}, [&](BelgeIslemi& i) {
            Belge d;
            d.tipi = QStringLiteral("SC");
            d.stokGcKodu = QStringLiteral("C");
            StokSatiri l;
            l.stokId = a;
            l.miktar = 2;
            d.satirlar << l;
            i.yaz(d);
            throw VeritabaniHatasi(QStringLiteral("kesildi"));
            return true;
        });
        QVERIFY(!sonuc);
        QCOMPARE(stokMevcut(a), 5.0);
    }

    // Changes made outside the document writer (the SQL console) are followed too.
    void sqlIleDegisiklik_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<double>("mevcutA");
        QTest::addColumn<double>("mevcutB");
        QTest::newRow("miktar") << u"update stokhar set miktar = 2 where gckodu = 'C'"_s << 8.0
                                << 0.0;
        QTest::newRow("yön") << u"update stokhar set gckodu = 'G' where gckodu = 'C'"_s << 13.0
                             << 0.0;
        QTest::newRow("ürün") << u"update stokhar set stokid = %B where gckodu = 'C'"_s << 10.0
                              << -3.0;
        QTest::newRow("bilinmeyen yön")
            << u"update stokhar set gckodu = 'X' where gckodu = 'G'"_s << -3.0 << 0.0;
        QTest::newRow("ürünsüz") << u"update stokhar set stokid = null where gckodu = 'G'"_s << -3.0
                                 << 0.0;
        QTest::newRow("silme") << u"delete from stokhar where gckodu = 'G'"_s << -3.0 << 0.0;
        QTest::newRow("ekleme") << u"insert into stokhar (stokid, gckodu, miktar) values (%B, "
                                   "'G', 1.5), (%B, 'C', null)"_s
                                << 7.0 << 1.5;
    }
    void sqlIleDegisiklik()
    {
        QFETCH(QString, sql);
        QFETCH(double, mevcutA);
        QFETCH(double, mevcutB);
        belge(QStringLiteral("G"), {{a, 10}});
        belge(QStringLiteral("C"), {{a, 3}});
        TestKurulumu::sql(sql.replace(QStringLiteral("%B"), QString::number(b)));
        QCOMPARE(stokMevcut(a), mevcutA);
        QCOMPARE(stokMevcut(b), mevcutB);
        QVERIFY(stokMevcutKontrol().isEmpty());
    }

    void kontrolVeOnarim()
    {
        belge(QStringLiteral("G"), {{a, 10}, {b, 2}});
        QCOMPARE(stokMevcutOnar(), 0);
        // Out of step: a wrong quantity, a row without movements, a product without its row.
        TestKurulumu::sql(u"update stokmevcut set cikan = 1 where stokid = "_s +
                          QString::number(a));
        TestKurulumu::sql(u"insert into stokmevcut (stokid, giren, cikan) values (99, 5, 0)"_s);
        TestKurulumu::sql(u"delete from stokmevcut where stokid = "_s + QString::number(b));
        const QList<MevcutFarki> f = stokMevcutKontrol();
        QCOMPARE(f.size(), 3);
        QCOMPARE(stokMevcutOnar(), 3);
        QVERIFY(stokMevcutKontrol().isEmpty());
        QCOMPARE(stokMevcut(a), 10.0);
        QCOMPARE(stokMevcut(b), 2.0);
        QCOMPARE(stokMevcut(99), 0.0);
    }
};

QTEST_GUILESS_MAIN(TstStokMevcut)
#include "tst_stokMevcut.moc"
