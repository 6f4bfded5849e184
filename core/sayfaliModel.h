#pragma once

#include "core/gridModeli.h"

#include <QAbstractTableModel>
#include <QAtomicInt>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class QThread;
class SayfaIscisi;

// The rows of a long list (years of movements, a million products) for the shared grid, read
// off the window's thread and never held whole. The statement runs on a read-only connection of
// its own thread; the first page comes at once and the next ones as the grid is scrolled. The
// grid's filter and sort go into the SQL, the user's texts as bound values, and are judged by
// the very rule the grid uses in memory (GridFiltre::kosulUyar, registered as an SQL function),
// so a paged list shows exactly the rows the in-memory one did. Count and sums cover every
// matching row; they are read on a second connection, so scrolling never waits for them.
// A new statement, filter or sort cancels the running one (SQLite's progress handler).
class SayfaliModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit SayfaliModel(QObject* parent = nullptr);
    ~SayfaliModel() override;

    // The statement (a select) and its named values; read again at once. The statement already
    // shown with the same values is read again as by yenile(), the current row staying in place.
    void setSorgu(const QString& sql, const QVariantMap& degerler = {});
    bool sorguVar() const { return !sql.isEmpty(); }
    // Reads the statement again (after a write). The rows on screen stay until the new ones
    // come, and the current row keeps its place.
    void yenile();
    // Fields whose money values are rounded to the kuruş before anything sees them (the grid,
    // the filter, the sums).
    void setKurusAlanlari(const QStringList& alanlar) { kurusAlanlari = alanlar; }
    // Sums over every matching row, read with the count.
    void setToplamAlanlari(const QStringList& alanlar);
    // The grid's column filters and the find panel's text over the given fields.
    void setFiltre(const QList<GridKosul>& kosullar, const QString& genelArama = {},
                   const QList<GridKosul>& aramaAlanlari = {});
    void sort(int sutun, Qt::SortOrder sira = Qt::AscendingOrder) override;

    // Count the rows (and sum the fields) of every statement; a list that shows neither turns
    // it off.
    bool ozetIste = true;
    int ilkSayfa = 200;
    int sayfa = 500;

    bool yukleniyor() const { return sayfaBekleniyor || ekBekleniyor || ozetBekleniyor; }
    // Rows that pass the filter, and every row of the statement; -1 until counted.
    qint64 satirSayisi() const { return bulunan; }
    qint64 tumSatirSayisi() const { return tumu; }
    double toplam(const QString& alan) const;
    QString hata() const { return hata_; }
    // Waits (the window painting, user input held back) until the first page and the count
    // are in. For rules that need the figures before they go on, and for tests. False on
    // time-out.
    bool bekle(int ms = 30000);

    // Every row that passes the filter, read on the worker while the window keeps painting
    // (user input waits). For a printed list, which needs them all.
    // alanlar receives the fields when the model has not shown any yet.
    QList<QVariantList> tumSatirlar(const GridFiltre& filtre, QStringList* alanlar = nullptr);

    const QStringList& alanlar() const { return alanlar_; }
    int alanNo(const QString& alan) const;
    QVariant deger(int satir, const QString& alan) const;

    int rowCount(const QModelIndex& p = {}) const override;
    int columnCount(const QModelIndex& p = {}) const override;
    QVariant data(const QModelIndex& i, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int s, Qt::Orientation o, int rol = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& p) const override;
    void fetchMore(const QModelIndex& p) override;

signals:
    void yukleniyorDegisti(bool yukleniyor);
    // The count and the sums of the latest statement are in.
    void ozetDegisti();

private:
    struct Is;
    Is isHazirla(bool ozetli) const;
    void baslat(bool koru);
    void ozetBaslat(int n);
    void sayfaGeldi(int n, const QStringList& alanlar, const QList<QVariantList>& satirlar,
                    bool daha, const QString& hata);
    void ozetGeldi(int n, qint64 bulunan, qint64 tumu, const QList<double>& toplamlar,
                   const QString& hata);
    void durumBildir(bool onceki);

    QString sql;
    QStringList sorguAlanlari;
    QVariantMap degerler;
    QStringList kurusAlanlari;
    QStringList toplamAlanlari;
    QList<GridKosul> kosullar;
    QString genelArama;
    QList<GridKosul> aramaAlanlari;
    QString siraAlani;
    Qt::SortOrder siraYonu = Qt::AscendingOrder;

    QStringList alanlar_;
    QList<QVariantList> satirlar;
    bool daha = false;
    bool sayfaBekleniyor = false; // the first page of a statement
    bool ekBekleniyor = false;    // a next page
    bool ozetBekleniyor = false;
    bool koruyarak = false; // the rows on screen are replaced in place by the coming page
    qint64 bulunan = -1, tumu = -1;
    QList<double> toplamlar;
    QString hata_;
    // The count and sums of the running statement, started once its first page is in.
    QString ozetSql, ozetDosya, ozetSecenegi;
    QVariantMap ozetDegerleri;
    bool ozetSuzgecli = false;

    QAtomicInt nesil{0};
    QThread* sayfaIs = nullptr;
    QThread* ozetIs = nullptr;
    SayfaIscisi* sayfaIscisi = nullptr;
    SayfaIscisi* ozetIscisi = nullptr;
};
