#pragma once

#include "core/hata.h"
#include "core/para.h"
#include "core/sabitler.h"
#include "core/veritabani.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

// A document: the payment, the header (fatura), its stock lines (stokhar), its account lines
// (carihar) and the parts of a split payment (fatura_odeme). Sales, returns, stock entries and
// exits, invoices, collections and cash entries are all one of these, and all of them are
// written by BelgeIslemi::yaz below, in one transaction; nothing else inserts these rows.

struct StokSatiri {
    qint64 stokId = 0;
    double miktar = 0;
    double kdv = 0;
    double fiyat = 0; // unit price of the line
    // The purchase price; none: the product card's as it is now (0 for a deleted product).
    std::optional<double> alisFiyat;
    Para iskonto, iskonto2, iskonto3;
    // The line's amount; none: the line-total rule, miktar × fiyat − iskonto.
    std::optional<Para> tutar;
    // An amount of four decimals (an invoice line after its discounts, with VAT), stored as it
    // is; it comes before tutar.
    std::optional<double> kesinTutar;
};

struct CariSatiri {
    qint64 cariId = 0;
    QString gcKodu; // Yon::giris, Yon::cikis, Yon::borc, Yon::alacak
    QString tipi;   // a movement code; empty: the document's
    Para tutar;
    int kasaId = kasaNo;
};

// One part of a split payment: a fatura_odeme row, and an odeme row when odemeSatiri is set.
struct OdemeParcasi {
    QString odemeTipi; // odemetipi.adi
    Para tutar;
    bool odemeSatiri = true;
};

struct Belge {
    QString tipi;     // movement code of the document and, unless set per line, of its lines
    QString faturaNo; // empty: noOnEki (or tipi) followed by the next document number
    QString noOnEki;  // what the number begins with when it is not the movement code
    qint64 cariId = Cari::perakende;
    QDateTime tarih;
    QDateTime vadeTarihi; // invalid: tarih
    QString aciklama;     // also the description of every stock line
    // An empty description is stored as empty text instead of NULL (invoices: the sales totals
    // pass over a NULL description).
    bool bosAciklamaMetin = false;
    int personelId = 0; // the user who writes it

    // The payment row (odeme). Without a name there is none and odemeid is 0.
    QString odemeTipi;
    Para odemeTutari;
    // A name the shop has no payment type for: booked with odemeid 0 when this is empty,
    // otherwise refused with this message.
    QString odemeTipiYoksa;

    QString stokGcKodu; // direction of every stock line
    QList<StokSatiri> satirlar;
    QList<CariSatiri> cariSatirlari;
    QList<OdemeParcasi> parcalar;
};

struct BelgeKaydi {
    qint64 faturaId = 0;
    QString faturaNo;
    qint64 odemeId = 0; // 0: no payment row
};

// One document's transaction. While it is open no other may start (IslemKoruyucu), and schema
// work refuses to run. Every method throws VeritabaniHatasi; the destructor rolls back unless
// onayla() committed. Use it through belgeIsle(), which is where the failure is caught.
class BelgeIslemi
{
public:
    BelgeIslemi() = default;

    BelgeKaydi yaz(const Belge& b);
    // Rewrites the document faturaId with b: its account lines, stock lines, payment parts and
    // payment row are replaced, the header takes b's account, dates, code, description and the
    // new payment; its number and its writer stay. Throws when there is no such document.
    BelgeKaydi yenidenYaz(qint64 faturaId, const Belge& b);
    // The document with every row it has: account lines, stock lines, payment parts, the
    // header and its payment row.
    void sil(qint64 faturaId);
    // A stock card's movement: the document's account lines, this product's lines of it and its
    // payment row. The header stays, as the movement list has always left it.
    void stokHareketiSil(qint64 faturaId, qint64 stokId, qint64 odemeId);
    void onayla() { koruyucu.onayla(); }

private:
    qint64 odemeYaz(const Belge& b);
    void satirlariYaz(const BelgeKaydi& k, const Belge& b);
    void eklerSil(qint64 faturaId);
    IslemKoruyucu koruyucu;
};

// The next document number, from a counter that only grows: a number once given is never given
// again, also after its document is deleted. Runs inside the document's transaction, so a
// document that is rolled back takes its number back with it. Throws VeritabaniHatasi.
qint64 belgeNoAl();

// Invoices carry numbers of their own typed series: a series of two characters, then the
// number ("SF000012"). The writer remembers the highest number each series has given, when an
// invoice is written and when one is deleted, so that a deleted invoice's number is not offered
// again. This is that highest number (0 before the series' first); the numbers the invoices
// themselves hold count beside it. Throws VeritabaniHatasi.
inline constexpr int faturaSeriUzunlugu = 2;
qint64 faturaSeriSonNo(const QString& seri);

// How a failed document is told: onEk + the reason + sonEk, as one error message.
struct BelgeMesaji {
    QString onEk = QStringLiteral("Hata: ");
    QString sonEk;
};

// Tells the user once why a document was not written, and logs the technical text.
void belgeHatasiBildir(const VeritabaniHatasi& h, const BelgeMesaji& m);

// The one place where a document's failure is caught. Runs is(islem) inside a new BelgeIslemi
// and commits it; on any error everything is rolled back, the user is told once and none is
// returned. What is(...) returns comes back on success.
template <class F>
auto belgeIsle(const BelgeMesaji& m, F&& is)
    -> std::optional<decltype(is(std::declval<BelgeIslemi&>()))>
{
    try {
        BelgeIslemi islem;
        auto sonuc = is(islem);
        islem.onayla();
        return sonuc;
    } catch (const VeritabaniHatasi& h) {
        belgeHatasiBildir(h, m);
    } catch (const std::exception& h) {
        belgeHatasiBildir(VeritabaniHatasi(QString::fromUtf8(h.what())), m);
    }
    return std::nullopt;
}

// A refusal the document states itself (a missing payment type): shown as it is.
class BelgeReddi : public VeritabaniHatasi
{
public:
    using VeritabaniHatasi::VeritabaniHatasi;
};
