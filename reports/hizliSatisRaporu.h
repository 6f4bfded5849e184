#pragma once

#include "core/para.h"
#include "core/sayfaliModel.h"
#include "core/veritabani.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSqlQueryModel>
#include <QString>
#include <QVariantMap>

// The rules of the quick-sale reports: the sales lists, their totals, the analyses by product,
// group, profit, stock value and returns, the two deletions and the date buttons. Nothing here
// writes apart from the deletions.

namespace HsRapor
{
// The date buttons, in the order they stand on every dated tab.
enum class TarihDugmesi { Bugun, BuHafta, GecHafta, BuAy, GecAy };

struct TarihAraligi {
    QDateTime bas;
    QDateTime bit;
};

// 00:00 and 23:59:59.999 of a day.
QDateTime gunBasi(const QDate& gun);
QDateTime gunSonu(const QDate& gun);
// The range of a button on the day "bugun"; weeks run Monday to Sunday.
TarihAraligi tarihAraligi(TarihDugmesi dugme, const QDate& bugun);
// False, after telling the user, when the start lies after the end.
bool aralikGecerli(const QDateTime& bas, const QDateTime& bit);

// The money figures of the first tab over its whole date range.
struct Toplamlar {
    Para nakit, krediKarti, veresiye, maliyet, iade, kasaNakit;
    Para satis() const { return nakit + krediKarti + veresiye; }
    Para kar() const { return satis() - maliyet; }
};
// On 'db', which may be a reader's own connection off the window's thread.
Toplamlar toplamlariHesapla(const QDateTime& bas, const QDateTime& bit,
                            const QSqlDatabase& db = myConn());
// Red for a loss, green otherwise; judged on the kuruş, so a zero profit is never red.
QColor karRengi(Para kar);

// Colours of a row of the sales list: a return light red with red text, an on-account sale
// orange; invalid colours leave the row plain.
struct SatirRengi {
    QColor zemin;
    QColor yazi;
};
SatirRengi satirRengi(const QString& islemTipi, const QString& odemeTuru);

// One bar of the group chart.
struct GrupToplami {
    QString grup;
    double toplam = 0;
};
// The groups' net sales in the order of the list (largest first), and the bars shown: only
// groups above 0.
QList<GrupToplami> grupToplamlari(const QDateTime& bas, const QDateTime& bit,
                                  const QSqlDatabase& db = myConn());
QList<GrupToplami> grafikCubuklari(const QList<GrupToplami>& gruplar);

// The receipt copy's datasets for one sale: its lines (one row each with its own Tutar) and the
// customer's balances.
QString fisSatirlariSql();
QString cariBakiyeSql();
} // namespace HsRapor

// The sales list's rows, read a page at a time: a return's text is red in every cell. Its rows
// open to show their lines, so they do not claim to be without children as a table's rows do.
class SatisListeModeli : public SayfaliModel
{
    Q_OBJECT
public:
    using SayfaliModel::SayfaliModel;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return SayfaliModel::flags(index) & ~Qt::ItemNeverHasChildren;
    }
};

// The lists of the quick-sale reports screen, each read again on demand.
class HizliSatisRaporu : public QObject
{
    Q_OBJECT
public:
    explicit HizliSatisRaporu(QObject* parent = nullptr);

    // Tab 1: documents with lines in the range, newest first (key faturaid), read off the
    // window's thread a page at a time.
    void satislariListele(const QDateTime& bas, const QDateTime& bit);
    SatisListeModeli* satislar() const { return satislar_; }
    // The lines of one document, read when it is opened; the model belongs to 'sahip'.
    static QSqlQueryModel* satirlar(qint64 faturaId, QObject* sahip);

    // Tabs 2, 4, 5 and 6: years of movements, read off the window's thread a page at a time
    // (bekle() on the model gives the figures to a rule that needs them at once).
    void stoklariListele(const QDateTime& bas, const QDateTime& bit);
    void karlilikListele(const QDateTime& bas, const QDateTime& bit, qint64 grupId);
    void envanterListele();
    void iadeleriListele(const QDateTime& bas, const QDateTime& bit);
    // "TÜM GRUPLAR" as 0, then the groups by id.
    void gruplariAc();
    SayfaliModel* stoklar() const { return stoklar_; }
    SayfaliModel* karlilik() const { return karlilik_; }
    SayfaliModel* envanter() const { return envanter_; }
    SayfaliModel* iadeler() const { return iadeler_; }
    QSqlQueryModel* gruplar() const { return gruplar_; }

    // "Seçili İşlemi Tamamen Sil": permission, question, one transaction. True when deleted.
    static bool satisSil(qint64 faturaId);
    // "Satış Kalemini Sil": the line alone, or the whole document when it was its last line.
    static bool satirSil(qint64 faturaId, qint64 stokHarId);

    // The one-row totals the printed list reads (rprDsToplamlar).
    static QVariantMap yazdirmaToplamlari(const HsRapor::Toplamlar& t);

private:
    SatisListeModeli* satislar_;
    SayfaliModel* stoklar_;
    SayfaliModel* karlilik_;
    SayfaliModel* envanter_;
    SayfaliModel* iadeler_;
    QSqlQueryModel* gruplar_;
};
