#pragma once

#include <QList>
#include <QtGlobal>

// Stock on hand is kept, not summed: the triggers on stokhar add every movement to the
// product's row of stokmevcut (giren for "G", cikan for "C"), so the till's stock warning and
// the stock list read one row instead of years of movements.

// The stock on hand of a product: giren − cikan; 0 for a product that never moved.
double stokMevcut(qint64 stokId);

struct MevcutFarki {
    qint64 stokId = 0;
    double tutulanGiren = 0, tutulanCikan = 0; // as kept
    double hareketGiren = 0, hareketCikan = 0; // as the movements sum up
};

// The products whose kept quantities differ from the sums of their movements (none when all is
// in step). Reads every movement once: a check for maintenance, never for the till.
QList<MevcutFarki> stokMevcutKontrol();

// Rebuilds every kept quantity from the movements, in the caller's transaction.
void stokMevcutYenidenKur();

// The repair: checks, and rebuilds in a transaction of its own when anything differs. Returns
// how many products were out of step. Throws VeritabaniHatasi.
int stokMevcutOnar();

// The SQL expression of a product's stock on hand for lists: join stokmevcut as `alias` on
// stok.id and select this.
inline constexpr const char* mevcutIfadesi = "coalesce(m.giren, 0) - coalesce(m.cikan, 0)";
