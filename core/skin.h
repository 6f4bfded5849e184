#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

class QPushButton;
class QWidget;

// Named looks of the program, as Qt style sheets over the Fusion style. Touch-sized controls.
QStringList skinAdlari();
// Applies the named skin to the whole application; an unknown name gives the default.
// Returns the name that was applied.
QString skinUygula(const QString& ad);
// Back to the plain platform look without any skin; aktifSkin() is then empty.
void skinKaldir();
QString aktifSkin();
// The style sheet of a skin, for looking at it without applying it (empty when unknown).
QString skinStili(const QString& ad);

// The colours a screen paints with, by what they are for. Most follow the skin in use (the
// default skin's while none is applied), so a screen fits whatever skin the shop chose. Those
// from Basari on carry a meaning the people at the till rely on and are the same in every skin.
enum class SkinRengi {
    Pencere,     // window background
    Panel,       // group boxes, tab pages, strips above and below a list
    Cerceve,     // borders
    Metin,       // text on Pencere and Panel
    Baslik,      // titles and field labels on Pencere and Panel
    Ikincil,     // quieter text there: status lines, small figures
    Soluk,       // hints, version numbers, the text of an empty list
    Giris,       // edit boxes and the other white surfaces
    GirisMetni,  // text on Giris
    KoyuVurgu,   // text that must stand out on Giris: totals, prices, quantities, notes
    DugmeUst,    // touch keys, top of the gradient
    DugmeAlt,    // touch keys, bottom of the gradient
    DugmeMetni,  // text on touch keys
    Vurgu,       // focus frames and accents, a key that is held (Shift)
    VurguMetni,  // text on Vurgu
    VurguZemini, // a light tint of Vurgu behind GirisMetni: a pressed key, a note
    VurguKenari, // the border of VurguZemini, a key under the finger

    Basari,     // green: accept, save, cash, stock entry, the change
    Iptal,      // red: close and cancel
    Hata,       // deep red: the error header, stock exit
    HataZemini, // the till's barcode box and basket while an error is shown
    Uyari,      // orange: warnings
    Bilgi,      // blue: information
    Soru,       // navy: questions
    Notr,       // slate: a key beside coloured ones that neither accepts nor cancels (drawer)
    IadeZemini, // the till's basket in return mode: 12639424, RGB(192,220,192)
};

// The colour of a role in the skin in use.
QColor skinRengi(SkinRengi rol);

// A style sheet with every "@name" replaced by that colour of the skin in use. The name is the
// role's with a small first letter ("@vurgu", "@girisMetni"); "Sicak" after it gives the shade
// under the finger, "Basili" the pressed one and "Soluk" the disabled one ("@basariSicak").
QString renkliStil(const QString& stil);

// A touch button of the program's windows: never pressed by Enter in a box (no default), at
// least yukseklik high and genislik wide, named ad when given.
QPushButton* ekranDugmesi(const QString& baslik, QWidget* parent, const QString& ad = {},
                          int yukseklik = 52, int genislik = 0);

// The sheet of a coloured touch button: white bold text on the role's colour without a frame,
// a lighter shade under the finger and a darker one while pressed. `ek` adds to its normal
// state (sizes, corners, font); `secici` picks the buttons of a window's sheet it goes into.
// Set on the button itself, it wins over the skin's sheet, so no skin repaints it.
QString renkliDugmeStili(SkinRengi rol, const QString& ek = QString(),
                         const QString& secici = QStringLiteral("QPushButton"));

// Registers the program's pictures (":/resim/..."). They live in a static library, where the
// linker would drop them unless something calls in; done at start-up, and safe to repeat.
void resimleriYukle();
