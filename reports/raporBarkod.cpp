/*
 * Turns a barcode type and its text into vector bars and labels measured in millimetres, using the
 * zint library. barkodOlustur trims and checks the input, picks EAN when eanGecerli accepts the
 * digits and otherwise falls back to Code 128 with a warning. It then encodes twice through kodla:
 * once at a fixed height to learn the symbol's proportions, then with a bar height chosen so the
 * scaled symbol fills the box. The final zint rectangles and strings are scaled into BarkodCizimi
 * and centred horizontally; a zint error ends in an empty 'tur' and a warning.
 */
#include "reports/raporBarkod.h"

#include "core/gtin.h"

#include <memory>
#include <zint.h>

namespace
{
// Deleter so each zint_symbol made in kodla is freed by ZBarcode_Delete when its unique_ptr dies,
// the early null returns included.
struct ZintSilici {
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};
using Sembol = std::unique_ptr<zint_symbol, ZintSilici>;

// Encodes and renders to zint's vector form; on an encode or render error it copies zint's errtxt
// into *hata (which must not be null) and returns null.
Sembol kodla(int symbology, const QByteArray& veri, bool yazi, float yukseklik, QString* hata)
{
    Sembol s(ZBarcode_Create());
    s->symbology = symbology;
    s->input_mode = UNICODE_MODE;
    s->show_hrt = yazi ? 1 : 0;
    s->height = yukseklik;
    // Scanners want a quiet zone; EAN brings its own in zint, Code 128 does not.
    if (symbology == BARCODE_CODE128)
        s->whitespace_width = 10;
    const int r = ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char*>(veri.constData()),
                                  static_cast<int>(veri.size()));
    if (r >= ZINT_ERROR) {
        *hata = QString::fromUtf8(s->errtxt);
        return nullptr;
    }
    // A missing vector also counts as failure, since barkodOlustur dereferences s->vector without
    // checking.
    if (ZBarcode_Buffer_Vector(s.get(), 0) >= ZINT_ERROR || !s->vector) {
        *hata = QString::fromUtf8(s->errtxt);
        return nullptr;
    }
    return s;
}
} // namespace

// Only all-digit text of uzunluk or uzunluk-1 characters passes; the short form needs no check
// digit, the full one passes only when its last digit equals gtinKontrolBasamagi of the others.
bool eanGecerli(const QString& veri, int uzunluk)
{
    if (veri.size() != uzunluk && veri.size() != uzunluk - 1)
        return false;
    for (QChar c : veri)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    if (veri.size() == uzunluk - 1)
        return true;
    return gtinKontrolBasamagi(veri.left(uzunluk - 1)) == veri.back().digitValue();
}

BarkodCizimi barkodOlustur(const QString& tur, const QString& veri, double genislikMm,
                           double yukseklikMm, bool yaziGoster)
{
    BarkodCizimi c;
    const QString v = veri.trimmed();
    if (v.isEmpty()) {
        c.uyari = QStringLiteral("barkod verisi boş");
        return c;
    }
    if (genislikMm <= 0 || yukseklikMm <= 0) {
        c.uyari = QStringLiteral("barkodun ölçüsü yok");
        return c;
    }

    c.veri = v;
    // Only tur "EAN13" or "EAN8" gives a nonzero eanUzunluk; any other tur is drawn as Code 128
    // without a warning.
    int symbology = BARCODE_CODE128;
    c.tur = QStringLiteral("CODE128");
    const int eanUzunluk = tur == QLatin1String("EAN13")  ? 13
                           : tur == QLatin1String("EAN8") ? 8
                                                          : 0;
    if (eanUzunluk) {
        if (eanGecerli(v, eanUzunluk)) {
            // The full length carries its own check digit: let zint verify it too.
            symbology = v.size() == eanUzunluk ? BARCODE_EANX_CHK : BARCODE_EANX;
            c.tur = tur;
        } else {
            c.uyari =
                QStringLiteral("'%1' geçerli bir %2 değil, Code 128 basıldı")
                    .arg(v, eanUzunluk == 13 ? QStringLiteral("EAN-13") : QStringLiteral("EAN-8"));
        }
    }

    QString hata;
    const QByteArray veriUtf8 = v.toUtf8();
    Sembol s = kodla(symbology, veriUtf8, yaziGoster, 50.0f, &hata);
    if (!s) {
        // An empty tur marks that nothing was drawn; c.veri still holds the trimmed text.
        c.tur.clear();
        c.uyari = QStringLiteral("'%1' barkod olarak basılamadı: %2").arg(v, hata);
        return c;
    }
    // Fill the width; then make the bars as tall as the object allows and scale uniformly,
    // so the digits are not squeezed.
    double olcek = genislikMm / s->vector->width;
    const double istenen = yukseklikMm / olcek;
    const double fark = istenen - s->vector->height;
    const float yeni = static_cast<float>(qMax(5.0, 50.0 + fark / 2.0));
    Sembol s2 = kodla(symbology, veriUtf8, yaziGoster, yeni, &hata);
    if (s2)
        s = std::move(s2);
    // The smaller scale keeps the symbol inside both sides; if the second encode failed, s is
    // still the first symbol.
    olcek = qMin(genislikMm / s->vector->width, yukseklikMm / s->vector->height);
    const double solBosluk = (genislikMm - s->vector->width * olcek) / 2.0;
    // zint draws one module as two vector units.
    c.modul = 2.0 * olcek;

    for (zint_vector_rect* r = s->vector->rectangles; r; r = r->next)
        c.cubuklar << QRectF(solBosluk + r->x * olcek, r->y * olcek, r->width * olcek,
                             r->height * olcek);
    for (zint_vector_string* t = s->vector->strings; t; t = t->next) {
        BarkodCizimi::Yazi y;
        y.metin = QString::fromUtf8(reinterpret_cast<const char*>(t->text));
        y.taban = QPointF(solBosluk + t->x * olcek, t->y * olcek);
        y.hiza = t->halign;
        y.boyut = t->fsize * olcek;
        c.yazilar << y;
    }
    return c;
}
