#include "../ortak/fikstur.h"
#include "core/gridF.h"
#include "core/sayfaliModel.h"
#include "core/veritabani.h"
#include "pos/ayarHizliSatisButonlariF.h"
#include "pos/hizliSatisButonlari.h"

#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTreeView>

using namespace Qt::StringLiterals;
using namespace HizliSatisButonlari;

// The button editor's product chooser over many products: the names in Turkish alphabetical
// order with the first rows at once, only as many read as are shown, more as it is scrolled,
// and what is typed narrows the list.
class TstUrunSecici : public QObject
{
    Q_OBJECT
private slots:
    void secici()
    {
        TestKurulumu k;
        QVERIFY2(k.hazir(), qPrintable(k.hata));
        const QStringList adlar = {u"Zeytin"_s,      u"Şeker"_s,      u"Su"_s,         u"Çay"_s,
                                   u"Cips"_s,        u"İncir"_s,      u"Ilık Süt"_s,   u"Ördek"_s,
                                   u"Oyun Hamuru"_s, u"Dağ Çileği"_s, u"Dana Kıyma"_s, u"ayran"_s};
        int n = 0;
        for (const QString& a : adlar)
            stokEkle(QString::number(9000 + ++n), a, 10, 1);
        // Far more than a screen: "Ürün 1" to "Ürün 3000", between U and Z.
        TestKurulumu::sql(
            u"insert into stok (barkod, stokkodu, stokadi, satisfiyat1, alisfiyat, kdv, birim, "
            "grup) with recursive s(n) as (select 1 union all select n + 1 from s where n < 3000) "
            "select 'U' || n, 'U' || n, 'Ürün ' || n, n, 1, 1, 1, 1 from s"_s);

        TurunSecimF f;
        f.resize(760, 560);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QVERIFY(f.qStok->bekle());
        QTest::qWait(1000);
        QVERIFY(!f.qStok->yukleniyor());
        // What is on show and a little more, not the whole list.
        QVERIFY2(f.qStok->rowCount() <= f.qStok->ilkSayfa + f.qStok->sayfa,
                 qPrintable(QString::number(f.qStok->rowCount())));
        QStringList ilkler;
        for (int r = 0; r < 15; ++r)
            ilkler << f.grdStok->model()->deger(r, u"stokadi"_s).toString();
        QCOMPARE(ilkler,
                 (QStringList{u"ayran"_s, u"Cips"_s, u"Çay"_s, u"Dağ Çileği"_s, u"Dana Kıyma"_s,
                              u"Ilık Süt"_s, u"İncir"_s, u"Oyun Hamuru"_s, u"Ördek"_s, u"Su"_s,
                              u"Şeker"_s, u"Ürün 1"_s, u"Ürün 2"_s, u"Ürün 3"_s, u"Ürün 4"_s}));
        QCOMPARE(f.grdStok->aktifSatir(), 0);

        // End, again and again, down to the last product.
        QTreeView* v = f.grdStok->gorunum();
        v->setFocus();
        for (int i = 0; i < 20 && f.qStok->rowCount() < 3000 + int(adlar.size()); ++i) {
            const int once = f.qStok->rowCount();
            QTest::keyClick(v, Qt::Key_End);
            QTRY_VERIFY(f.qStok->rowCount() > once || !f.qStok->canFetchMore({}));
            QVERIFY(f.qStok->bekle());
        }
        const int son = f.qStok->rowCount() - 1;
        QCOMPARE(son, 3000 + int(adlar.size()) - 1);
        QCOMPARE(f.grdStok->model()->deger(son - 1, u"stokadi"_s).toString(), u"Ürün 3000"_s);
        QCOMPARE(f.grdStok->model()->deger(son, u"stokadi"_s).toString(), u"Zeytin"_s);

        // Typed: the list narrows off the window's thread, the first match under the cursor.
        f.edtAra->setFocus();
        QTest::sendKeyEvent(QTest::Click, f.edtAra, Qt::Key_Ccedilla, u"ç"_s, Qt::NoModifier);
        QTest::keyClicks(f.edtAra, u"ay"_s);
        QCOMPARE(f.edtAra->text(), u"çay"_s);
        QVERIFY(f.qStok->bekle());
        QTRY_VERIFY(f.secili().has_value());
        QCOMPARE(f.secili()->second, u"Çay"_s);
    }

    // A million names are not sorted before the first row: the statement reads them through
    // the index of their Turkish order.
    void siraIndeksi()
    {
        TestKurulumu k;
        QVERIFY2(k.hazir(), qPrintable(k.hata));
        QSqlQuery q(myConn());
        QVERIFY2(q.exec(u"explain query plan "_s + urunSecimSorgusu(QString()).sql),
                 qPrintable(q.lastError().text()));
        QStringList plan;
        while (q.next())
            plan << q.value(3).toString();
        QVERIFY2(plan.join(u'\n').contains(u"USING INDEX ix_stok_stokadi_tr"_s),
                 qPrintable(plan.join(u'\n')));
        QVERIFY2(!plan.join(u'\n').contains(u"USE TEMP B-TREE FOR ORDER BY"_s),
                 qPrintable(plan.join(u'\n')));
    }
};

QTEST_MAIN(TstUrunSecici)
#include "tst_urunSecici.moc"
