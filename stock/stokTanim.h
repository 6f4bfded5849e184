#pragma once

#include <QSqlTableModel>

// A table edited in place in a grid, as a dataset posts its rows: a row is posted when the grid
// leaves it (submit) or on "Kaydet", and dropped with "Vazgeç". A row is never posted without a
// name.
class YerindeListe : public QSqlTableModel
{
    Q_OBJECT
public:
    // adBasligi: the caption of the name column, as the refusal names it ("Grup Adı").
    YerindeListe(const QString& tablo, const QString& adAlani, const QString& adBasligi,
                 QObject* parent = nullptr);

    QString adAlani() const { return adAlani_; }
    // Posts pending rows. A row without a name is refused with "<adBasligi> alanı boş olamaz..",
    // a refusal of the database is shown; either way the rows stay as typed.
    bool kaydet();
    // The first pending row whose name is empty (or only spaces); -1 when none.
    int bosAdliSatir() const;
    // Asks (soru), then deletes the row; pending rows are posted first. True when deleted.
    bool sil(int satir, const QString& soru);
    // Drops every pending row and change.
    void vazgec();

    // The grid calls this when it leaves an edited row, also while rows are being posted or
    // dropped (it moves its current row then): only a row that can go is posted, quietly; what
    // is missing is said on "Kaydet".
    bool submit() override;

private:
    bool gonder();
    QString adAlani_, adBasligi_;
    bool mesgul = false; // posting or dropping rows
};

// One of the lookup lists products refer to (birim, grup, marka: id, adi, aciklama). Names are
// not required to be unique; a product whose unit, group or brand is deleted shows none until
// another is chosen.
class TanimListesi : public YerindeListe
{
    Q_OBJECT
public:
    TanimListesi(const QString& tablo, QObject* parent = nullptr);

    // Navigator: a new row below the last (a pending one is posted first); -1 when that failed.
    int yeniSatir();
    // Asks, then deletes the row. True when deleted.
    bool sil(int satir);
};
