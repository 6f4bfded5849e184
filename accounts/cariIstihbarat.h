#pragma once

#include "core/para.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// What the customer information card shows, read in one go and written nowhere. Purchases are
// the customer's sales (till, invoices, split sales); only what was sold on account can stay
// open (HSV, SFV, a split sale's unpaid part, and debts added by hand); the account's credits
// (collections, credits added, the paid parts of split sales, returns on account) are spent on
// the open debts oldest first, so what stays open adds up to the balance the lists show.
struct RenkliSatir {
    QString metin;
    QColor renk; // invalid: the window text colour
    bool kalin = false;
};

struct CariIstihbarati {
    QString faturaNo = QStringLiteral("Kayıt yok");
    QString faturaTarihi = QStringLiteral("---");
    QString faturaTutari = QStringLiteral("---");
    QString sonAlis = QStringLiteral("---");
    QString tahsilatTarihi = QStringLiteral("Kayıt yok");
    QString tahsilatTutari = QStringLiteral("---");
    // What the customer owes (positive) or is owed (negative): the list's balance, reversed.
    Para borc;
    QList<RenkliSatir> acikFaturalar;
    int acikSayisi = 0;
    QString toplamFatura = QStringLiteral("0 adet");
    QString toplamAlisveris;
};

namespace Istihbarat
{
inline const QColor gri{136, 136, 136};
inline const QColor yesil{0, 108, 0};
inline const QColor mavi{0, 80, 160};
inline const QColor kirmizi{255, 0, 0};
} // namespace Istihbarat

// Reads the card of a customer as of simdi. Throws VeritabaniHatasi.
CariIstihbarati istihbaratOku(qint64 cariId, const QDateTime& simdi);

// The balance's state text and colour: "Kapalı  ✓", "ALACAKLI" or "BORÇLU".
QString bakiyeDurumu(Para borc);
QColor bakiyeDurumRengi(Para borc);
// A stored date as day.month.year ("2026-03-15 10:30:00" -> "15.03.2026").
QString TarihMetniDuzenle(const QString& s);
// "#,##0.00 TL"
QString TutarMetni(Para tutar);
// "Bugün", "Dün", "n gün önce": whole days between the two moments, cut toward zero.
QString gunMetni(const QDateTime& tarih, const QDateTime& simdi);
// The first letter of the name, a to z in capitals, others as they are; "?" for no name.
QString basHarf(const QString& ad);
// The customer the till's information card is shown for: none for an empty name, the walk-in
// customer (whatever the case of its ASCII letters) or a name no account has.
std::optional<qint64> istihbaratCarisi(const QString& ad);
