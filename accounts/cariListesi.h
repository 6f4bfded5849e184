#pragma once

#include "accounts/cariIslem.h"

#include <QList>
#include <QObject>
#include <QString>
#include <optional>

class SayfaliModel;

// One quick transaction of the list's pop-up menu.
struct HizliIslem {
    QString menu;  // the item's caption
    QString yetki; // the permission it needs
    IslemTanimi tanim;
};

// The accounts of one type with what each paid, owes and the balance (qCariler), the list's
// pop-up transactions and the deletion of an account.
class CariListesi : public QObject
{
    Q_OBJECT
public:
    static const QString musteriBasligi; // "Müşteriler"
    static const QString saticiBasligi;  // "Cari Kartlar"

    explicit CariListesi(QObject* parent = nullptr);

    // CariTipAdi "ALICI" or "SATICI"; accounts without a type never appear.
    void ac(const QString& cariTipAdi);
    // Starts reading again; the rows and sums arrive later (model()->bekle()).
    void yenile();
    QString cariTipAdi() const { return tipAdi; }
    // Read in pages off the window's thread; the money columns rounded to the kuruş, so the
    // grid, the sums and the printed list never see floating-point residue ("0,00 (A)" for a
    // settled account).
    SayfaliModel* model() const { return model_; }

    // The six items in menu order (the separator stands between the third and the fourth).
    static const QList<HizliIslem>& islemler();
    // Which items a caption shows: the customers' three, the suppliers' three, or none.
    static QList<int> gorunenIslemler(const QString& baslik);
    // The item's permission, asked before any dialog exists; its transaction when granted.
    static std::optional<IslemTanimi> islemIzni(int islem);

    // "Sil": permission, the guard, the question; the list is read again. True when deleted.
    bool sil(qint64 cariId);

private:
    SayfaliModel* model_ = nullptr;
    QString tipAdi;
};
