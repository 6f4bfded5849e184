#pragma once

#include <QKeyEvent>
#include <QKeySequence>

// Keys an amount box handles itself, whatever text it takes: moving the cursor (Home, End, the
// arrows), selecting (Ctrl+A, Shift with those) and copying. A box that drops every key it does
// not take as text lets these through, or its text can only be typed from the end.
inline bool tutarKutusununTusu(const QKeyEvent* k)
{
    static constexpr QKeySequence::StandardKey tuslar[] = {
        QKeySequence::SelectAll,          QKeySequence::Copy,
        QKeySequence::MoveToStartOfLine,  QKeySequence::MoveToEndOfLine,
        QKeySequence::SelectStartOfLine,  QKeySequence::SelectEndOfLine,
        QKeySequence::MoveToNextChar,     QKeySequence::MoveToPreviousChar,
        QKeySequence::SelectNextChar,     QKeySequence::SelectPreviousChar,
        QKeySequence::MoveToStartOfBlock, QKeySequence::MoveToEndOfBlock,
        QKeySequence::SelectStartOfBlock, QKeySequence::SelectEndOfBlock,
    };
    for (const QKeySequence::StandardKey t : tuslar)
        if (k->matches(t))
            return true;
    switch (k->key()) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true;
    default:
        return false;
    }
}
