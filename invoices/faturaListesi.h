#pragma once

#include <QObject>
#include <QString>

class QSqlQueryModel;

// The list of purchase or sales invoices, newest first, and the deletion of one invoice with
// everything attached to it.
class FaturaListesi : public QObject
{
    Q_OBJECT
public:
    explicit FaturaListesi(QObject* parent = nullptr);

    QString FaturaTuru;               // "Alış Faturası" or "Satış Faturası"
    QString baslik() const;           // "Alis Faturalari" / "Satis Faturalari"
    QString duzenlemeYetkisi() const; // AFDUZ / SFDUZ
    QString silmeYetkisi() const;     // AFSIL / SFSIL

    // qFaturalar: id, faturano, tipi, tarih, vadetarihi, odemeid, personelid, aciklama, CARIADI,
    // adi (the payment type's name), tutar (the sum of the lines).
    QSqlQueryModel* model() const { return model_; }
    static QString sorgu(const QString& faturaTuru);
    void yenile();

    // "Duzenle": the message on an empty list, then the permission. True when the invoice may
    // be opened.
    bool duzenlenebilir(qint64 id) const;
    // "Sil": permission, question, then the invoice's movement, lines, header and payment in
    // one transaction; "Fatura silindi." and the list again. True when deleted.
    bool sil(qint64 id);

private:
    QSqlQueryModel* model_ = nullptr;
};
