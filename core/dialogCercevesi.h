#pragma once

#include <QColor>
#include <QSize>
#include <functional>

class QRect;
class QScreen;
class QScrollArea;
class QWidget;

// The frame of the program's own dialogs (messages, numeric entry): a white body under a
// coloured header, a light grey footer, rounded corners.
struct DialogCercevesi {
    QColor baslikRengi;
    int baslikYuksekligi = 50;
    int altYuksekligi = 90;

    static constexpr int koseYaricapi = 12;

    // Paints the frame on the whole of w; called from w's paintEvent.
    void ciz(QWidget* w) const;
    // Gives w its rounded shape; called from w's resizeEvent.
    static void maskele(QWidget* w);
};

// How a window of the program takes its place on the screen. Decided here for every window, so
// that each one fits the smallest till monitor (1024×768) and opens the same with or without a
// window manager: without one, "maximised" means nothing and a window would open at whatever
// size its layout asks.
enum class Yerlesim {
    Tam,    // the till and the main lists: the whole free area of the screen
    Ortada, // a dialog: the size it asks for, never larger than the free area, centred on it
};

// The screen a window opens on: its owner's, else the one it is on, else the primary one.
QScreen* pencereEkrani(const QWidget* w);
// The room a window has on its screen: the free area (without panels and task bars) less what
// a window manager's frame and title take.
QRect pencereAlani(const QWidget* w);
// Sizes and places the top-level w; call it where the window is built, instead of resize().
// istenen: the size a dialog would like at most (its layout's size when empty). The place is
// taken again when the window is first shown, on the screen it is shown on, so a layout that
// grew meanwhile is still kept inside.
void pencereYerlestir(QWidget* w, Yerlesim yerlesim, QSize istenen = QSize());
// A form that may be taller than a small screen: its body goes into a frameless scroll area that
// scrolls up and down only, so the window's buttons below it stay on the screen.
QScrollArea* kaydirmaliAlan(QWidget* govde, QWidget* parent = nullptr);
// Calls f whenever w changes size: a view that fits its content to the room it is given learns
// its real room only once the window stands on the screen.
void boyutDegisince(QWidget* w, std::function<void()> f);
