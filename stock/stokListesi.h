#pragma once

#include <QObject>
#include <QString>

class QSqlQueryModel;

// "Stok Kartları": every product with its unit, group and brand names and what came in, went
// out and is left. The list is read whole: the grid filters and sorts it in memory.
class StokListesi : public QObject
{
    Q_OBJECT
public:
    explicit StokListesi(QObject* parent = nullptr);

    QSqlQueryModel* model() const { return model_; }
    void yenile();
    int urunSayisi() const;
    // "Stok Kartları / Toplam Stok Kart Sayısı : 120"
    QString baslik() const;

    // The permissions of the list's buttons, asked before a card opens (their refusal message
    // is shown).
    static bool yeniKartIzni();
    static bool duzenlemeIzni();

    // "Sil" on a product (0: none): permission, refused while it has movements, then asked.
    // True when deleted; the list is then read again.
    bool sil(qint64 id);

private:
    QSqlQueryModel* model_ = nullptr;
};
