// Held sales: parking and recalling baskets with their customer, hold numbers, cancelling, and
// the till's buttons, F6 and the held list.
#include "../ortak/fikstur.h"
#include "core/gridF.h"
#include "core/veritabani.h"
#include "pos/bekleyenSatislar.h"
#include "pos/hizliSatisFormF.h"
#include "pos/satisTamamla.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

using namespace Qt::StringLiterals;

class TstBekleyenSatislar : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestKurulumu> k;
    int seker = 0, cay = 0, su = 0;

    static QList<QVariantList> bekleyenler()
    {
        return TestKurulumu::satirlar(BekleyenSatislar::listeSorgusu());
    }
    static int acikSatir()
    {
        return TestKurulumu::deger(u"select count(*) from tmpsatis where beklemede=0"_s).toInt();
    }

private slots:
    void init()
    {
        k = std::make_unique<TestKurulumu>();
        QVERIFY2(k->hazir(), qPrintable(k->hata));
        yoneticiOl();
        raporlariKopyala(*k);
        seker = stokEkle(u"111"_s, u"Şeker"_s, 20, 1);
        cay = stokEkle(u"222"_s, u"Çay"_s, 15, 1);
        su = stokEkle(u"333"_s, u"Su"_s, 5, 1);
    }
    void cleanup() { k.reset(); }

    // Three lines of 45,00 parked, a second basket, recalls and the numbers that follow.
    void bekletVeCagir()
    {
        SikiSenaryo s;
        QVERIFY(!BekleyenSatislar::beklet(u"PERAKENDE"_s)); // empty: nothing asked
        sepeteKoy(seker, 1, 20);
        sepeteKoy(cay, 1, 15);
        sepeteKoy(su, 2, 5);
        s.cevaplar << true;
        QVERIFY(BekleyenSatislar::beklet(u"Ayşe O'Neil"_s));
        QCOMPARE(bekleyenler(),
                 (QList<QVariantList>{{1, TestKurulumu::deger(u"select min(id) from tmpsatis"_s),
                                       u"Ayşe O'Neil"_s, 45.0}}));
        QCOMPARE(acikSatir(), 0);

        sepeteKoy(su, 1, 5);
        s.cevaplar << false; // "HAYIR" keeps the basket open
        QVERIFY(!BekleyenSatislar::beklet(u"PERAKENDE"_s));
        QCOMPARE(acikSatir(), 1);
        s.cevaplar << true;
        QVERIFY(BekleyenSatislar::beklet(u"PERAKENDE"_s));
        QCOMPARE(bekleyenler().size(), 2);
        QCOMPARE(bekleyenler().at(1).at(0).toInt(), 2);

        // Recalling into an open basket is refused and changes nothing.
        sepeteKoy(seker, 1, 20);
        QVERIFY(!BekleyenSatislar::cagir(1));
        QCOMPARE(s.metinler().last(), u"Önce Aktif Satış İşlemini Tamamlayın veya İptal Edin.."_s);
        QCOMPARE(acikSatir(), 1);
        TestKurulumu::sql(u"delete from tmpsatis where beklemede=0"_s);

        // Hold 1 comes back with its customer and prices; parking again takes 3 (highest + 1).
        QCOMPARE(BekleyenSatislar::cagir(1), std::optional<QString>(u"Ayşe O'Neil"_s));
        QCOMPARE(
            TestKurulumu::deger(u"select sum(Toplam) from tmpsatis where beklemede=0"_s).toDouble(),
            45.0);
        QVERIFY(!BekleyenSatislar::cagir(1)); // gone from the held list
        s.cevaplar << true;
        QVERIFY(BekleyenSatislar::beklet(u"PERAKENDE"_s));
        QCOMPARE(bekleyenler().last().at(0).toInt(), 3);
        // Recalling the highest and parking again gives the same number back.
        QVERIFY(BekleyenSatislar::cagir(3));
        s.cevaplar << true;
        QVERIFY(BekleyenSatislar::beklet(u"PERAKENDE"_s));
        QCOMPARE(bekleyenler().last().at(0).toInt(), 3);
    }

    void iptal()
    {
        SikiSenaryo s;
        QVERIFY(!BekleyenSatislar::iptalOnaylandi()); // empty: no question
        sepeteKoy(seker, 1, 20);
        s.cevaplar << false << true;
        QVERIFY(!BekleyenSatislar::iptalOnaylandi());
        QVERIFY(BekleyenSatislar::iptalOnaylandi());
        QCOMPARE(s.metinler(),
                 (QStringList{u"Aktif Satış İşlemi İPTAL EDİLECEKTİR. Eminmisiniz?"_s,
                              u"Aktif Satış İşlemi İPTAL EDİLECEKTİR. Eminmisiniz?"_s}));
    }

    // The till: the button parks, the tab lists (also after a restart), a double click
    // recalls with the customer, F6 cancels after asking once.
    void ekran()
    {
        TestKurulumu::sql(u"insert into cari (id, carikodu, cariadi, tip) values "
                          "(5, 'C5', 'Mehmet Kaya', 1)"_s);
        SikiSenaryo s;
        {
            ThizliSatisForm f;
            f.show();
            sepeteKoy(seker, 2, 20);
            f.sepetiYenile();
            f.cbCari->setCurrentIndex(f.cbCari->findText(u"Mehmet Kaya"_s));
            QCOMPARE(f.cbCari->currentText(), u"Mehmet Kaya"_s);
            s.cevaplar << true;
            f.btnSatisBeklet->click();
            QCOMPARE(acikSatir(), 0);
            QCOMPARE(f.cbCari->currentText(), u"PERAKENDE"_s);
            QCOMPARE(f.qBekleyen->rowCount(), 1);
        }
        ThizliSatisForm f; // a new till still lists the held basket
        f.show();
        QCOMPARE(f.cxPageControl1->tabText(f.cxPageControl1->count() - 1), u"Bekleyen Satışlar"_s);
        QCOMPARE(f.qBekleyen->rowCount(), 1);
        QCOMPARE(f.qBekleyenDetay->rowCount(), 1);
        QCOMPARE(f.grdBekleyenSatislar->model()->deger(0, u"tutar"_s).toDouble(), 40.0);
        emit f.grdBekleyenSatislar->satirCiftTiklandi(0);
        QCOMPARE(acikSatir(), 1);
        QCOMPARE(f.qBekleyen->rowCount(), 0);
        QCOMPARE(f.cbCari->currentText(), u"Mehmet Kaya"_s);
        QCOMPARE(f.edtToplam->text(), u"40,00 ₺"_s);
        emit f.grdBekleyenSatislar->satirCiftTiklandi(0); // empty list: nothing

        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        s.cevaplar << true;
        QTest::keyClick(f.edtBarkod, Qt::Key_F6);
        QCOMPARE(acikSatir(), 0);
        QCOMPARE(s.metinler(),
                 (QStringList{u"Ekrandaki Aktif Satış İşlemleri Bekleme Listesine Alınıp Yeni "
                              "Satış Başlatılacak.."_s,
                              u"Aktif Satış İşlemi İPTAL EDİLECEKTİR. Eminmisiniz?"_s}));

        QCOMPARE(f.edtBarkod->hasFocus(), true);
    }

    // What the basket grid shows, line by line: name and line total.
    static QList<QVariantList> sepetGridi(const ThizliSatisForm& f)
    {
        QList<QVariantList> l;
        const GridModeli* m = f.grdHizliSatis->model();
        for (int r = 0; r < f.grdHizliSatis->gorunum()->model()->rowCount(); ++r)
            l << QVariantList{m->deger(r, u"adi"_s), m->deger(r, u"Toplam"_s).toDouble()};
        return l;
    }

    // The grid shows the basket of the database after every key that changes it. Parked, the
    // lines leave the grid with the total and the change; the cash key then finds nothing to
    // sell and only opens the drawer, as it does on an empty basket. Recalled they come back,
    // cancelled they go.
    void ekranSepetiIzler()
    {
        SikiSenaryo s;
        ThizliSatisForm f;
        int cekmece = 0;
        f.tamamla->cekmeceAc = [&] { ++cekmece; };
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        for (const QString& barkod : {u"111"_s, u"2*222"_s}) {
            QTest::keyClicks(QApplication::focusWidget(), barkod);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        const QList<QVariantList> satilan{{u"Şeker"_s, 20.0}, {u"Çay"_s, 30.0}};
        QCOMPARE(sepetGridi(f), satilan);
        QTest::mouseClick(f.cbAlinanPara, Qt::LeftButton);
        QTest::keyClicks(f.cbAlinanPara, u"100"_s);
        QCOMPARE(f.edtParaUstu->text(), u"50"_s);

        s.cevaplar << true;
        QTest::mouseClick(f.btnSatisBeklet, Qt::LeftButton);
        QCOMPARE(acikSatir(), 0);
        QCOMPARE(sepetGridi(f), QList<QVariantList>());
        QCOMPARE(f.edtToplam->text(), u"0,00 ₺"_s);
        QCOMPARE(f.cbAlinanPara->currentText(), QString());
        QCOMPARE(f.edtParaUstu->text(), QString());
        QCOMPARE(QApplication::focusWidget(), f.edtBarkod);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QCOMPARE(TestKurulumu::deger(u"select count(*) from fatura"_s).toInt(), 0);
        QCOMPARE(cekmece, 1);
        QCOMPARE(TestKurulumu::deger(u"select count(*) from tmpsatis where beklemede=1"_s).toInt(),
                 2);

        // The held list by its tab, the basket back by a double click on its row.
        QTabBar* sekmeler = f.cxPageControl1->tabBar();
        QTest::mouseClick(sekmeler, Qt::LeftButton, {},
                          sekmeler->tabRect(f.cxPageControl1->count() - 1).center());
        QTreeView* v = f.grdBekleyenSatislar->gorunum();
        const QPoint satir = v->visualRect(v->model()->index(0, 0)).center();
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, satir);
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, satir);
        QCOMPARE(sepetGridi(f), satilan);
        QCOMPARE(f.edtToplam->text(), u"50,00 ₺"_s);

        s.cevaplar << true;
        f.activateWindow();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        QCOMPARE(acikSatir(), 0);
        QCOMPARE(sepetGridi(f), QList<QVariantList>());
        QCOMPARE(f.edtToplam->text(), u"0,00 ₺"_s);
        QCOMPARE(TestKurulumu::deger(u"select count(*) from fatura"_s).toInt(), 0);
    }

    // The details under the held list are those of its current row after every park and
    // recall; with the list empty they are empty, not the lines of the basket just recalled.
    void detaylarListeyiIzler()
    {
        SikiSenaryo s;
        ThizliSatisForm f;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        const auto okut = [](const QString& barkod) {
            QTest::keyClicks(QApplication::focusWidget(), barkod);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        };
        const auto detaylar = [&] {
            QStringList l;
            for (int r = 0; r < f.grdBekleyenDetay->gorunum()->model()->rowCount(); ++r)
                l << f.grdBekleyenDetay->model()->deger(r, u"adi"_s).toString();
            return l;
        };
        okut(u"111"_s);
        s.cevaplar << true;
        QTest::mouseClick(f.btnSatisBeklet, Qt::LeftButton);
        QCOMPARE(detaylar(), QStringList{u"Şeker"_s});
        okut(u"222"_s);
        okut(u"333"_s);
        s.cevaplar << true;
        QTest::mouseClick(f.btnSatisBeklet, Qt::LeftButton);
        QCOMPARE(acikSatir(), 0);

        QTabBar* sekmeler = f.cxPageControl1->tabBar();
        QTest::mouseClick(sekmeler, Qt::LeftButton, {},
                          sekmeler->tabRect(f.cxPageControl1->count() - 1).center());
        QTreeView* v = f.grdBekleyenSatislar->gorunum();
        QCOMPARE(v->model()->rowCount(), 2);
        QCOMPARE(detaylar(), QStringList{u"Şeker"_s});
        const QPoint ikinci = v->visualRect(v->model()->index(1, 0)).center();
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, ikinci);
        QCOMPARE(detaylar(), (QStringList{u"Çay"_s, u"Su"_s}));
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, ikinci);
        QCOMPARE(acikSatir(), 2);
        QCOMPARE(v->model()->rowCount(), 1);
        QCOMPARE(detaylar(), QStringList{u"Şeker"_s});

        // The recalled basket cancelled, the last held one recalled: nothing is held any more.
        s.cevaplar << true;
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        QCOMPARE(acikSatir(), 0);
        const QPoint ilk = v->visualRect(v->model()->index(0, 0)).center();
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, ilk);
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, ilk);
        QCOMPARE(acikSatir(), 1);
        QCOMPARE(v->model()->rowCount(), 0);
        QCOMPARE(f.grdBekleyenDetay->gorunum()->model()->rowCount(), 0);
    }
};

QTEST_MAIN(TstBekleyenSatislar)
#include "tst_bekleyenSatislar.moc"
