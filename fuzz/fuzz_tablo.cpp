// Spreadsheets brought for the stock import: xlsx, ods or csv, told apart by their bytes; and
// what the xls helper writes back ("TXLS…"), which the reader takes apart. The helper itself is
// not run here: it is FreeXL in a process of its own.
//
// Beyond "no crash, no hang, no memory beyond a till's":
// - a sheet read is a grid: every row has as many texts as the sheet has columns, within the
//   reader's bounds;
// - a sheet not read says why and gives no rows;
// - reading the same file again gives the same grid.
#include "core/platform.h"
#include "core/tabloOkuyucu.h"
#include "fuzzOrtak.h"

#include <QFile>

namespace
{
void denetle(const TabloVerisi& t)
{
    if (!t.tamam()) {
        DEGISMEZ(t.satirlar.isEmpty(), t.hata);
        return;
    }
    DEGISMEZ(t.sutunSayisi >= 0 && t.sutunSayisi <= 16'384);
    DEGISMEZ(t.satirlar.size() <= 1'048'576);
    for (const QStringList& s : t.satirlar)
        DEGISMEZ(s.size() == t.sutunSayisi);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzBaslat(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy)
{
    const QByteArray dosya(reinterpret_cast<const char*>(veri), qsizetype(boy));
    const TabloVerisi xls = XlsOkuyucu::ciktiCoz(dosya);
    denetle(xls);
    DEGISMEZ(XlsOkuyucu::ciktiCoz(dosya).satirlar == xls.satirlar);
    // An xls file would go to the helper program, which is not built here.
    if (dosya.startsWith("TXLS") || dosya.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
        return 0;
    const QString yol = kurulumYolu(QStringLiteral("tablo"));
    {
        QFile f(yol);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            kural("tablo yazılamadı");
        f.write(dosya);
    }
    const TabloVerisi t = tabloOku(yol);
    denetle(t);
    const TabloVerisi yine = tabloOku(yol);
    DEGISMEZ(yine.satirlar == t.satirlar && yine.hata == t.hata);
    // The bytes of a container as text; anything else was read as csv above already.
    if (dosya.startsWith("PK\x03\x04"))
        denetle(csvOku(dosya));
    return 0;
}
