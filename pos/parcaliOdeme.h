#pragma once

#include "core/para.h"

#include <QString>
#include <functional>
#include <optional>

// Split payment: one basket paid partly in cash, partly by card, the rest left on the customer's
// account. Written as one "PARCALI" document with its parts; no receipt, no drawer.
namespace ParcaliOdeme
{
struct Parcalar {
    Para nakit, kredi, veresiye;
};

// The dialog's status line for the two boxes (a box that is not an amount counts 0).
struct Durum {
    enum Tur { Borc, ParaUstu, Tamam, KartFazla } tur = Tamam;
    // What is left on account, the change, or what the card is over the total; 0 when settled.
    Para tutar;
    // "KALAN BORÇ (VERESİYE)", "VERİLECEK PARA ÜSTÜ", "ÖDEME TAMAMLANDI", "KART TUTARI FAZLA"
    QString baslik;
    QString onayBasligi; // the confirm button: "VERESİYE BİTİR", "SATIŞI TAMAMLA", "TAMAMLA"
};
Durum durum(Para toplam, const QString& nakit, const QString& kredi);

// "TAMAMLA" beside one box: what fills it so that the two boxes pay the total (never below 0).
Para tamamla(Para toplam, const QString& digerKutu);

// The keys the boxes take: digits, the comma and Backspace; "." becomes ",". Returns the text
// the key types ("" for Backspace), or none when the key is dropped.
std::optional<QString> tusMetni(int tus, const QString& metin);

// Confirmation: the parts to write, the change taken out of the cash part; none (the dialog
// stays, the user told why) when a box is not an amount or the card pays more than the total.
std::optional<Parcalar> onayla(Para toplam, const QString& nakit, const QString& kredi);

// The "PARÇALI ÖDEME" key: the customer from the till's box, the open basket's total, the
// dialog (diyalog(total) gives the confirmed parts, none when cancelled), the walk-in refusal and
// the document. True when the sale was written; the basket is empty then.
bool parcaliSatis(const QString& cariKutusu,
                  const std::function<std::optional<Parcalar>(Para toplam)>& diyalog,
                  const std::function<void()>& sepetBosaldi = {});

// Writes the split sale of the open basket for customer cariId and empties the basket, in one
// transaction: killed at any moment, the program finds either the basket or the sale, never
// both. Then sepetBosaldi (the screen shows the empty basket) and "Parçalı Satış ve Stok
// İşlemleri Tamamlandı.". False (nothing written, the user told) on any failure.
bool kaydet(const Parcalar& p, qint64 cariId, const std::function<void()>& sepetBosaldi = {});
} // namespace ParcaliOdeme
