#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

// A combo box used as a person uses it: opened by a click on its arrow, an entry chosen by a
// click on its row in the popup.
namespace acilirListe
{
// Clicks the arrow; the popup's list once it is on screen, or null when none opened.
inline QAbstractItemView* ac(QComboBox* kutu)
{
    QStyleOptionComboBox o;
    o.initFrom(kutu);
    o.editable = kutu->isEditable();
    o.subControls = QStyle::SC_All;
    const QRect ok =
        kutu->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxArrow, kutu);
    QTest::mouseClick(kutu, Qt::LeftButton, {}, ok.center());
    QAbstractItemView* v = kutu->view();
    if (!QTest::qWaitFor([v] { return v->isVisible(); }))
        return nullptr;
    return v;
}

// The rows as the popup lays them out, in the column the box shows.
inline QRect satirYeri(const QComboBox* kutu, int satir)
{
    const QAbstractItemView* v = kutu->view();
    return v->visualRect(v->model()->index(satir, kutu->modelColumn()));
}

// Chooses the row by a click on it; false when it is not on show.
inline bool sec(QComboBox* kutu, int satir)
{
    QAbstractItemView* v = kutu->view();
    // The popup lays its rows out after it shows; on a busy machine that comes a little later.
    QRect r;
    if (!QTest::qWaitFor([&] {
            r = satirYeri(kutu, satir);
            return !r.isEmpty() && v->viewport()->rect().contains(r.center());
        }))
        return false;
    QTest::mouseMove(v->viewport(), r.center());
    // The popup takes no release within a double click of its opening, and on a busy machine
    // that time can run long: a person whose touch was not taken touches again.
    for (int kez = 0; kez < 3; ++kez) {
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, r.center());
        if (QTest::qWaitFor([v] { return !v->isVisible(); }, 1500))
            return true;
    }
    return false;
}
} // namespace acilirListe
