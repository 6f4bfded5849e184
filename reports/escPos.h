#pragma once

#include "reports/raporMotoru.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

class AyarDosyasi;

// Receipts for ESC/POS printers on a raw queue. The laid-out pages of the receipt template are
// put on the printer's character grid (32 characters on 58 mm paper with font A, 48 on 80 mm):
// each text object at the column of its place on the page, aligned as in the template, bold and
// large headings as bold and double-size characters, lines as rows of "-" or "=", barcodes as
// the printer's own barcodes, pictures as raster images. So a shop owner's change to the
// template shows on both kinds of printer.
struct EscPosAyari {
    int sutun = 32;
    // ESC t n: the number of the Turkish code page differs between printer makers; 13 is PC857
    // on most. The text is encoded in karakterSeti ("CP857", or "CP1254" for printers that
    // carry the Windows Turkish page).
    int kodSayfasi = 13;
    QString karakterSeti = QStringLiteral("CP857");
    // The drawer pulse (ESC p m t1 t2) sent in the receipt's job when the drawer is wired to the
    // receipt printer; empty: the drawer is opened separately.
    QByteArray cekmeceDarbesi;
    int noktaGenisligi() const { return sutun >= 48 ? 576 : 384; } // printable dots, 203 dpi

    // From the keyed lines of ayarlar.txt: FisSutun (else from the paper width), FisKodSayfasi,
    // FisKarakterSeti, FisCekmeceDarbesi ("27,112,0,25,250").
    static EscPosAyari oku(const AyarDosyasi& ayar, double kagitGenisligiMm);
};

// One row of the grid: text (with the bold cells marked), or a barcode or picture on its own.
struct IzgaraSatiri {
    enum Tur { Metin, Barkod, Resim };
    Tur tur = Metin;
    QString metin;      // Metin: the row, at most the columns of its size; Barkod: the data
    QList<bool> kalin;  // per character of metin
    int boyut = 0;      // 0 normal, 1 double height, 2 double width and height
    QString barkodTuru; // "CODE128", "EAN13", "EAN8"
    QImage resim;       // Resim: 1 bit deep, at most the printable width
};

// The pages on the grid.
QList<IzgaraSatiri> fisIzgarasi(const QList<RaporSayfasi>& sayfalar, const RaporSablonu& sablon,
                                const EscPosAyari& ayar);
// The printer's bytes: initialise, code page, the rows, the drawer pulse, feed and cut.
QByteArray escPosBaytlari(const QList<IzgaraSatiri>& satirlar, const EscPosAyari& ayar);

// Text in the printer's code page and back; what the page cannot carry becomes its nearest
// letter ("₺" becomes "TL") or "?".
QByteArray escPosKodla(const QString& metin, const QString& karakterSeti);
QString escPosCoz(const QByteArray& bayt, const QString& karakterSeti);

// Reads ESC/POS bytes back as a printer would: the printed lines as text (a barcode as
// "[BARKOD data]", a picture as "[RESİM w×h]", the cut as "[KES]", the drawer as "[ÇEKMECE]"),
// and drawn as the paper would look, in a monospaced font.
QStringList escPosMetni(const QByteArray& bayt, const QString& karakterSeti);
QImage escPosResmi(const QByteArray& bayt, const EscPosAyari& ayar);
