#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

// Which spreadsheet column (0-based; -1: not mapped) fills which product field.
struct AktarimEslemesi {
    int stokKodu = -1, stokAdi = -1, barkod = -1;
    int satisFiyati = -1, alisFiyati = -1, kdv = -1;
    std::array<int, 7> barkodlar{-1, -1, -1, -1, -1, -1, -1}; // "Barkod 2" … "Barkod 8"
    int envanter = -1;                                        // the counted quantity
};

struct AktarimSonucu {
    bool yapildi = false; // false: refused or not confirmed, nothing written
    int aktarilan = 0, aktarilamayan = 0;
    QStringList hatalar; // one line per skipped row, in row order
    QString ozet() const;
};

// Products created or updated from a spreadsheet's rows, matched by their main barcode; a row
// whose barcodes another product already holds (in any of its eight columns) is skipped.
// Everything happens in one transaction with a savepoint per row: a skipped row rolls back
// alone, and a crash leaves the product table as it was. Counted quantities ("Envanter") are
// booked as one stock entry and one stock exit document for the whole import.
namespace StokAktarim
{
// satirlar: the sheet's rows as texts; baslangic: the 1-based first row to import.
// ilerleme(satirNo, toplam) is told before each row.
AktarimSonucu aktar(const QList<QStringList>& satirlar, const AktarimEslemesi& e, int baslangic,
                    const std::function<void(int, int)>& ilerleme = {});
} // namespace StokAktarim
