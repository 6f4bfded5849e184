#pragma once

#include <QObject>
#include <QString>

class SayfaliModel;

// "Stok Kartları": every product with its unit, group and brand names and what came in, went
// out and is left. A million products are never read whole: the rows come in pages off the
// window's thread, the grid's filter and sort run in the SQL.
class StokListesi : public QObject
{
    Q_OBJECT
public:
    explicit StokListesi(QObject* parent = nullptr);

    SayfaliModel* model() const { return model_; }
    // Starts reading the list again; the rows and the count arrive later (model()->bekle()).
    void yenile();
    // Every product, whatever the filter; -1 while counted.
    qint64 urunSayisi() const;
    // "Stok Kartları / Toplam Stok Kart Sayısı : 120" ("Stok Kartları" while counted)
    QString baslik() const;

    // The permissions of the list's buttons, asked before a card opens (their refusal message
    // is shown).
    static bool yeniKartIzni();
    static bool duzenlemeIzni();

    // "Sil" on a product (0: none): permission, refused while it has movements, then asked.
    // True when deleted; the list is then read again.
    bool sil(qint64 id);

private:
    SayfaliModel* model_ = nullptr;
};
