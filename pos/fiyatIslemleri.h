#pragma once

#include <QList>
#include <QString>
#include <optional>

// Prices and discounts changed from the till: one product's price, the prices of the products
// marked in the search list, and a percentage discount on a basket line.
namespace FiyatIslemleri
{
// Stores the new price in the price level's column and reprices the product's lines of the open
// basket (held baskets keep theirs), in one transaction. Tells the cashier the outcome; true
// when stored. fiyatAlani is "satisfiyat1" or "satisfiyat2".
bool fiyatGuncelle(qint64 stokId, const QString& fiyatAlani, double fiyat);

// "Fiyat Değişim": asks for the price ("YENİ SATIŞ FİYATINI GİRİNİZ") and stores it; a cancelled
// or non-positive answer changes nothing.
bool urunFiyatiGuncelle(qint64 stokId, const QString& fiyatAlani);

enum class TopluIslem { YuzdeArttir, YuzdeIndir, TutarArttir, TutarIndir, FiyatSabitle };
// The button captions of the operations, in the dialog's order.
QString topluIslemBasligi(TopluIslem islem);
// The number in the bulk dialog's box; none (and the message) when it is not one.
std::optional<double> topluDegerOku(const QString& metin);
// The sale price (satisfiyat1) of every product in ids changed by the operation, rounded to the
// kuruş, in one transaction. Refused whole when a price would fall below 0. Tells the outcome.
bool topluFiyatGuncelle(const QList<qint64>& ids, TopluIslem islem, double deger);

// The discount dialog's box: a percentage from 0 to 100; none (and the message) otherwise.
std::optional<double> iskontoOraniOku(const QString& metin);
// A percentage discount on a line of the open basket, stored as the amount it is now (rounded
// to the kuruş), the line total recomputed. False when the line is not in the open basket.
bool satirIskontosu(int satirId, double oran);
} // namespace FiyatIslemleri
