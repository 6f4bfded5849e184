#pragma once

#include "core/para.h"
#include "reports/rapor.h"
#include "reports/raporVeriSeti.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class GridModeli;
class QSqlQueryModel;

// One entry button of the cash screen and the transaction it hands to the account transaction
// dialog. Every entry is paid in cash.
struct KasaDugmesi {
    QString baslik;   // the button's and the dialog's caption
    QString grup;     // "Banka", "Kasa", "Gelir  Gider"
    QString yetki;    // permission code
    QString kod;      // movement code
    QString gcKodu;   // "G" or "C"
    QString cariKodu; // "KASA" or "BANKA"
};

// The three summaries over the listed rows, summed in kuruş.
struct KasaOzeti {
    Para bankaGiris, bankaCikis, kasaGiris, kasaCikis, gelir, gider;

    // "1500 TL", "250 TL", "Bakiye : 1250": each figure a line of its label.
    QStringList bankaSatirlari() const;
    QStringList kasaSatirlari() const;
    QStringList gelirGiderSatirlari() const;
    // The same figures as a one-row table for the printed list.
    QVariantMap satir() const;
};

// The cash screen without its window: the entries on the fixed accounts "KASA" and "BANKA", the
// list of a date range (qKasa), its summaries, deleting an entry and the printed list.
class KasaIslemleri : public QObject
{
    Q_OBJECT
public:
    static const QString sablonYolu; // "Raporlar\kasa_rapor.fr3"
    static const QString tarihHatasi;

    explicit KasaIslemleri(QObject* parent = nullptr);

    // The six buttons in screen order: bank in, bank out, cash in, cash out, income, expense.
    static const QList<KasaDugmesi>& dugmeler();

    // qKasa: tutar, tarih, personelid, adi, aciklama, faturaid, odemeid.
    QSqlQueryModel* model() const { return model_; }
    // Lists the entries dated tar1 ≤ tarih ≤ tar2 to the millisecond. A start after the end is
    // refused with a message and the list stays as it was. True when listed.
    bool listele(const QDateTime& tar1, const QDateTime& tar2);
    QDateTime tar1() const { return tar1_; }
    QDateTime tar2() const { return tar2_; }

    // A button of dugmeler(): its permission, then the transaction dialog through the
    // interaction port. Once the dialog was shown the caller moves the end of the range to now
    // and lists again, saved or not.
    enum Sonuc { Yetkisiz, Kapatildi, Kaydedildi };
    static Sonuc yeniIslem(int dugme);

    // The summaries over the rows the grid shows (its filter applied) of this list, matched by
    // the movement name; names other than the six count nowhere.
    KasaOzeti ozetle(const GridModeli& gorunen) const;

    // "Sil" on a row of the grid (-1: none): permission, the question, then the movement, its
    // lines, the document and its payment in one transaction. True when deleted; the caller
    // lists again.
    static bool sil(const GridModeli& gorunen, int satir);

    // The printed list: frxDBKasa over qKasa, frxDBKasaOzet with the range and the summaries of
    // the rows shown (set before printing), the template shipped with the program built in.
    TRapor frxKasa;
    RaporVeriSeti frxDBKasa;
    RaporVeriSeti frxDBKasaOzet;
    void raporOzetiniAyarla(const KasaOzeti& ozet);
    static RaporSablonu kasaSablonu();

private:
    void satirlariOku();

    QSqlQueryModel* model_ = nullptr;
    // Per listed row: which sum it goes to (-1: none) and its amount, read once per listing so
    // that a filter change only adds up.
    QList<std::pair<int, Para>> satirlar_;
    QDateTime tar1_, tar2_;
};
