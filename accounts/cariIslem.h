#pragma once

#include "core/para.h"
#include "reports/raporSablon.h"
#include "reports/raporVeriSeti.h"

#include <QDateTime>
#include <QObject>
#include <QSqlRecord>
#include <QString>
#include <optional>

// What the opener of the transaction dialog decides: the transaction's name (the caption), the
// payment type, the movement code and its direction.
struct IslemTanimi {
    QString baslik;
    QString odemeTipi; // odemetipi.adi: "NAKİT", "KREDİ KARTI"
    QString kod;       // KT, KO, CB, CA; the cash screen's BA, BC, KA, KC, GL, GD
    QString gcKodu;    // "G" or "C"
};

// One money movement on one account that is not a sale: a payment row, the document and the
// account line, written together, and the data of its slip.
class QSqlQueryModel;

class CariIslem : public QObject
{
    Q_OBJECT
public:
    enum Durum { Giris, Kaydedildi };

    explicit CariIslem(QObject* parent = nullptr);

    // The account by id (the lists) or by code (the cash screen's fixed accounts). False when
    // there is none.
    bool cariAc(qint64 id);
    bool cariKodIleAc(const QString& kod);
    const QSqlRecord& cari() const { return cari_; }
    qint64 cariId() const;

    IslemTanimi tanim;
    // Every caritip row (id, adi), for the account's type box.
    QSqlQueryModel* tipler() const { return tipler_; }
    Durum durum() const { return durum_; }

    // The amount box takes digits, the comma, Backspace and Enter; a pasted text only when each
    // of its characters would pass.
    static bool tusGecer(QChar c);
    static bool metinGecer(const QString& metin);
    // An amount as typed: digits with at most one comma and two decimals, more than zero.
    static std::optional<Para> tutarOku(const QString& metin);

    // "Kaydet": the checks, then odeme, fatura and carihar in one transaction, "Kayıt Başarılı"
    // and the slip's data. At most once per dialog. True when written.
    bool kaydet(const QDateTime& tarih, const QString& tutarMetni, const QString& aciklama);
    qint64 faturaId() const { return faturaId_; }
    QString faturaNo() const { return faturaNo_; }

    // The slip's datasets: frxDBcari, frxDBHareket, frxDBfirma, frxDsCariBakiye.
    RaporVeriSeti dsCari, dsHareket, dsFirma, dsCariBakiye;
    // The slip shipped with the program, for an installation without the file.
    static RaporSablonu fisSablonu();

private:
    void fisVerisiniOku(qint64 hareketId);

    QSqlRecord cari_;
    QSqlQueryModel* tipler_ = nullptr;
    Durum durum_ = Giris;
    qint64 faturaId_ = 0;
    QString faturaNo_;
};
