#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A spreadsheet as a grid of texts: the first worksheet of an xlsx, ods or xls file, or a csv
// file, from A1 to the last used cell. The file is only read. Numbers come out as a Turkish
// shop writes them ("12,5"; whole numbers without decimals, so a 13-digit barcode stored as a
// number keeps all of its digits), dates as "dd.MM.yyyy" (with the time when there is one).
struct TabloVerisi {
    QList<QStringList> satirlar; // every row has sutunSayisi texts
    int sutunSayisi = 0;
    QString hata; // empty when read
    bool tamam() const { return hata.isEmpty(); }
};

// The format is taken from the file's content, not its name.
TabloVerisi tabloOku(const QString& yol);

// The readers behind tabloOku, for callers that already hold the bytes (and for fuzzing).
TabloVerisi csvOku(const QByteArray& veri);

// xls files are read by the helper program xlsokuyucu, shipped beside the executable, in a
// process of its own: the xls library reads past its own buffers on some damaged files, and such
// a file must cost a message, never the till.
namespace XlsOkuyucu
{
inline const QString programAdi = QStringLiteral("xlsokuyucu");
// The helper beside the executable, else in the installation folder; empty when neither has it.
QString programYolu();
// The file read by the helper program, which is stopped after zamanAsimiMs. A crash, a time-out,
// an exit code or output that is not whole gives a reason instead of a grid.
TabloVerisi oku(const QString& yol, const QString& program, int zamanAsimiMs = 60'000);
// The helper's output (see install/xlsokuyucu.cpp) as a grid, within the reader's bounds.
TabloVerisi ciktiCoz(const QByteArray& cikti);
} // namespace XlsOkuyucu
