#pragma once

#include "core/para.h"

#include <QColor>
#include <QString>
#include <QVariantMap>

// The one balance rule of the accounts. The card, the lists, the transaction slip, the till's
// receipt and the customer information card all read it from here, so no two screens disagree.
//
// Amounts in carihar are stored positive; the movement code and, for the till, the direction
// give the sign:
//   sales      HS, HSV, SF, SFV and the split sale's charge PS
//   purchases  AF, AFV
//   debits     KO, CB, HSV, SFV, PS
//   credits    CA, KT, AFV and the split sale's collected parts TAHSILAT
// A till return (HS or HSV with direction "C") counts negative: it lowers the sales and, on
// account, the debt. The balance is credits − debits: negative means the account owes us.
struct CariBakiyesi {
    Para toplamSatis;
    Para toplamAlis;
    Para borclandi;  // xMusteriBorclandi
    Para odemeYapti; // xMusteriOdemeYapti
    Para bakiye() const { return odemeYapti - borclandi; }

    // As the reports read it: toplam_satis, toplam_alis, xMusteriBorclandi, xMusteriOdemeYapti,
    // xBakiye (lira, already rounded to the kuruş).
    QVariantMap satir() const;
};

namespace BakiyeKurali
{
// The signed amount a carihar row adds to each group, as SQL over the row named `h`.
QString satis(const QString& h = QStringLiteral("carihar"));
QString alis(const QString& h = QStringLiteral("carihar"));
QString borc(const QString& h = QStringLiteral("carihar"));
QString alacak(const QString& h = QStringLiteral("carihar"));
// "sum(...) as toplam_satis, ..., sum(...) as xMusteriOdemeYapti" over carihar rows named h.
QString toplamlar(const QString& h = QStringLiteral("carihar"));
} // namespace BakiyeKurali

// The balance of one account over its whole history. Throws VeritabaniHatasi.
CariBakiyesi cariBakiyesiOku(qint64 cariId);

// How a balance is shown: "1.234,50 (A)" green when we owe the account, "12,50 (B)" red when it
// owes us, "0,00" black when settled. The sign is taken after rounding to the kuruş.
QString bakiyeMetni(Para b);
QColor bakiyeRengi(Para b);
