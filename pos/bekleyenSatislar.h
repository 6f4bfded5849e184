#pragma once

#include <QString>
#include <optional>

// Held sales: the open basket parked under a hold number to serve another customer, and taken
// back later. Parking only renumbers the basket's rows in tmpsatis, so held baskets survive a
// restart of the program.
namespace BekleyenSatislar
{
// The held list: one row per hold number (beklemede, id, Firma, tutar).
QString listeSorgusu();
// The lines of one held basket; :no is the hold number.
QString detaySorgusu();

// Asks, then parks the open basket under the highest hold number in use + 1, keeping the
// customer's name with it. False when the basket is empty or the cashier said no.
bool beklet(const QString& cariAdi);

// Brings held basket no back as the open basket. Refused with a message while the open basket
// has lines. Returns the customer's name it was parked with (empty: walk-in); none when refused
// or when no such hold exists.
std::optional<QString> cagir(int no);

// "Satış İptal": true when the basket has lines and the cashier confirmed throwing them away.
bool iptalOnaylandi();
} // namespace BekleyenSatislar
