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
