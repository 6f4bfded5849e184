#pragma once

#include "accounts/cariBakiye.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>

class GridModeli;
class QSqlQueryModel;
class SayfaliModel;

// The statement of one account: its movements with their documents between two days, the item
// lines behind a movement, the four totals and the balance, and the deletion of a whole
// document from the statement.
class CariHareketleri : public QObject
{
    Q_OBJECT
public:
    explicit CariHareketleri(QObject* parent = nullptr);

    // qCariHareket: islem_id, CARIKODU, CARIADI, tarihh, faturaid, faturano, hareketadi,
    // odemeid, odemeadi, tutar, aciklama, gckodu. Read in pages off the window's thread.
    SayfaliModel* model() const { return model_; }
    // Lists from the start day's midnight through the end day's last millisecond, and reads the
    // figures (at once; the rows follow). An account not stored yet (id 0) lists nothing and
    // has zero figures; a reversed range lists nothing.
    void listele(qint64 cariId, const QDate& bas, const QDate& bit);
    void yenile();
    const CariBakiyesi& bakiye() const { return bakiye_; }
    qint64 cariId() const { return cariId_; }
    QDateTime tar1() const { return tar1_; }
    QDateTime tar2() const { return tar2_; }

    // The item lines of one document (qHsRaporSatisBazliDetay for one movement): barkod,
    // stokkodu, stokadi, id, miktar, kdv, iskonto, fiyat, faturaid, Tutar. Owned by sahip.
    static QSqlQueryModel* detay(qint64 faturaId, QObject* sahip);

    // "Sil" on a row of the grid (-1: none): permission, the question, then the whole document
    // in one transaction and the listing again. True when deleted.
    bool sil(const GridModeli& gorunen, int satir);

    // The row colour of a movement by its name: green for on-account till sales, sky blue for
    // collections; invalid for the others.
    static QColor satirRengi(const QString& hareketadi);

private:
    SayfaliModel* model_ = nullptr;
    qint64 cariId_ = 0;
    QDateTime tar1_, tar2_;
    CariBakiyesi bakiye_;
};
