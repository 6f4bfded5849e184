#pragma once

#include <QAbstractTableModel>
#include <QAtomicInt>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

// Searches in lists that may hold a million rows: keys folded once and indexed by trigrams
// (stok_ara, cari_ara, kept by triggers), and searches that run on a thread of their own so that
// a keystroke never waits for the one before it.

// What is typed, folded as the stored keys are: Turkish lower case ("I" to "ı", "İ" to "i"),
// the Turkish capitals and A–Z lowered; any other letter stays as it is, as in the triggers.
QString aramaAnahtari(const QString& metin);

// The trigram index answers texts of three letters and more; shorter ones are looked for in
// the stored keys row by row.
inline constexpr int trigramEnAz = 3;

// An FTS5 query that finds anahtar anywhere in the given columns ("adi" or "{adi kod}"), as one
// quoted phrase: quotes are doubled, "%" and "_" are letters like any other.
QString icerenIfade(const QString& sutunlar, const QString& anahtar);

struct AramaSorgusu {
    QString sql;
    QVariantList degerler; // bound in order
};

// The rows of a search, column names in headerData as the shared grid expects them.
class AramaModeli : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex& p = {}) const override
    {
        return p.isValid() ? 0 : int(satirlar.size());
    }
    int columnCount(const QModelIndex& p = {}) const override
    {
        return p.isValid() ? 0 : int(alanlar.size());
    }
    QVariant data(const QModelIndex& i, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int s, Qt::Orientation o, int rol = Qt::DisplayRole) const override;

    void temizle(const QStringList& alanlar);
    void ekle(const QList<QVariantList>& yeni);
    QVariant deger(int satir, const QString& alan) const;

private:
    QStringList alanlar;
    QList<QVariantList> satirlar;
};

// Runs one search at a time on a read-only connection of its own thread. A new search cancels
// the running one (SQLite's progress handler stops it between steps), and rows of a cancelled
// search never arrive. Rows come in batches, so the list fills while a rare word is still being
// looked for.
class AramaIsi : public QObject
{
    Q_OBJECT
public:
    // The rows go into model; a search replaces them.
    explicit AramaIsi(AramaModeli* model, QObject* parent = nullptr);
    ~AramaIsi() override;

    void ara(const AramaSorgusu& s);
    // Cancels the running search.
    void iptal();
    bool suruyor() const;

signals:
    // The latest search has ended with all its rows (not sent for a cancelled one).
    void bitti();

private:
    void parcaGeldi(int nesil, const QStringList& alanlar, const QList<QVariantList>& satirlar,
                    bool son);
    AramaModeli* model;
    class QThread* is = nullptr;
    class AramaIscisi* isci = nullptr;
    QAtomicInt nesil{0};
    int suren = -1;   // the generation still running; -1: none
    int ilkParca = 0; // the generation whose rows the model holds
};
