#include "../ortak/fikstur.h"
#include "accounts/cariIslemF.h"
#include "core/para.h"
#include "pos/frmParcaliOdemeF.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

// The amount boxes of the forms take digits and the comma only, and still let the user move
// and select in them: Home, End, Ctrl+A and the arrows, typed into the focused box.
class TstTutarKutusu : public QObject
{
    Q_OBJECT
private slots:
    void duzenlemeTuslari_data()
    {
        QTest::addColumn<QString>("kutu");
        QTest::newRow("parçalı ödeme nakit") << u"nakit"_s;
        QTest::newRow("parçalı ödeme kart") << u"kredi"_s;
        QTest::newRow("cari işlem tutarı") << u"cari"_s;
    }
    void duzenlemeTuslari()
    {
        QFETCH(QString, kutu);
        std::unique_ptr<QDialog> d;
        QLineEdit* e = nullptr;
        if (kutu == u"cari") {
            auto* c = new TcariIslem;
            d.reset(c);
            e = c->edtTutar;
        } else {
            auto* p = new TfrmParcaliOdeme(Para::tl(100));
            d.reset(p);
            e = kutu == u"nakit" ? p->edtNakit : p->edtKredi;
        }
        d->show();
        QVERIFY(QTest::qWaitForWindowActive(d.get()));
        e->setFocus();
        QTRY_VERIFY(e->hasFocus());
        e->selectAll();
        QTest::keyClicks(e, u"125"_s);
        QCOMPARE(e->text(), u"125"_s);
        QTest::keyClick(e, Qt::Key_Home);
        QTest::keyClicks(e, u"9"_s);
        QCOMPARE(e->text(), u"9125"_s);
        QTest::keyClick(e, Qt::Key_Right);
        QTest::keyClicks(e, u","_s);
        QCOMPARE(e->text(), u"91,25"_s);
        QTest::keyClick(e, Qt::Key_End);
        QTest::keyClicks(e, u"0"_s);
        QCOMPARE(e->text(), u"91,250"_s);
        QTest::keyClick(e, Qt::Key_Home, Qt::ShiftModifier);
        QCOMPARE(e->selectedText(), u"91,250"_s);
        QTest::keyClick(e, Qt::Key_End);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(e->selectedText(), u"91,250"_s);
        QTest::keyClicks(e, u"7"_s);
        QCOMPARE(e->text(), u"7"_s);
        // Letters stay out as before.
        QTest::keyClicks(e, u"x"_s);
        QCOMPARE(e->text(), u"7"_s);
    }
};

QTEST_MAIN(TstTutarKutusu)
#include "tst_tutarKutusu.moc"
