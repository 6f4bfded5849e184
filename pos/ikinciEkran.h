#pragma once

#include <QAbstractTableModel>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// What the customer display decides without a window: the files of its show, which monitor
// it stands on and how a picture is read for it.
namespace IkinciEkran
{
enum class MedyaTuru { Yok, Resim, Video };

// The kind of a show file by its extension, in any letter case.
MedyaTuru medyaTuru(const QString& yol);

// Full paths of the show's files in klasor (top level only), ordered by file name so a shop
// orders its show by naming files 01, 02 ... The folder is created when it is missing.
QStringList medyaListesi(const QString& klasor);

// Index of the monitor the display covers, given the monitors' bounds in the system's order
// and the left edge of the till: the first one whose horizontal extent does not hold that
// edge, else the second one. -1 with fewer than two monitors.
int hedefEkran(const QList<QRect>& ekranlar, int satisSolKenar);

// A picture read for a panel of size alan: scaled down while decoding (keeping proportions,
// never enlarged past the panel) and with a bounded allocation, so a huge or broken file costs
// neither the memory nor the time of a full decode. Null on failure, with the reason in hata.
QImage resimOku(const QString& yol, const QSize& alan, QString* hata = nullptr);
} // namespace IkinciEkran

// The open basket as the customer sees it (FQSepet): name, quantity, price, line total. Re-read
// after every basket change; only the rows that differ from the last reading are reported to
// the view, so a scan on a long basket redraws one row instead of the list.
class SepetListesi : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void yenile();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;

private:
    QVector<QVector<QVariant>> satirlar;
};
