#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

class AyarDosyasi;

// The till's quick-sale buttons: groups (hsgrup) shown as pages, their products (hssira) as
// tiles with picture, name and price, and what the button editor writes.
namespace HizliSatisButonlari
{
// A tile's size in pixels and the heights of its two texts.
struct KutuBoyu {
    int genislik = 110;
    int yukseklik = 125;
    int adYazi = 10;
    int fiyatYazi = 12;
    bool operator==(const KutuBoyu&) const = default;
};
// "Çok Küçük", "Küçük", "Orta", "Büyük"; anything else is "Orta".
KutuBoyu kutuBoyu(const QString& ayar);
// Line 6 of ayarlar.txt, taken only from a file of at least 7 lines.
KutuBoyu kutuBoyu(const AyarDosyasi& ayar);

// One tile. A tile is its hssira row: the same product twice in a group is two tiles.
struct Kutu {
    qint64 hsId = 0;
    qint64 stokId = 0;
    QString stokAdi;
    double fiyat = 0.0;   // satisfiyat1, whatever price level the till sells at
    qint64 resimBoyu = 0; // bytes of the product's picture, 0 when it has none
};
struct Sayfa {
    qint64 grupId = 0;
    QString adi;
    QList<Kutu> kutular;
};
// Every group in page order with its tiles in tile order; items whose product is gone are left
// out. Throws VeritabaniHatasi when the tables cannot be read. The pictures are not read here (see
// resim()), so a rebuild after a price change reads only a few bytes per tile.
QList<Sayfa> sayfalar();
// The product's picture bytes; empty when it has none (or cannot be read).
QByteArray resim(qint64 stokId);
// The price on a tile: "#,##0.00 ₺" (0,50 shows "0,50 ₺").
QString fiyatMetni(double fiyat);

// The quantity a tile adds for what the barcode box holds: the whole number before its first
// "*" (1 to 9999), 1 for anything else and for a box without "*".
int adetCarpani(const QString& kutu);

// The editor's groups and items.
struct Grup {
    qint64 id = 0; // 0: not stored yet
    QString adi;
    int sira = 0;
};
struct Oge {
    qint64 id = 0; // hssira row; 0: not stored yet
    qint64 grupId = 0;
    qint64 stokId = 0; // 0: no product chosen yet
    QString stokAdi;
    int sira = 0;
};
// Empty (and logged) when the tables cannot be read.
QList<Grup> gruplar();
QList<Oge> ogeler(qint64 grupId);
// Inserts (id 0) or updates a group; its id, none on a database error (told).
std::optional<qint64> grupKaydet(const Grup& g);
// Asks, then deletes the group and its items in one transaction. True when deleted.
bool grupSil(qint64 grupId);
// Inserts (id 0) or updates an item. An item whose group is not in the list is refused with
// the editor's message, as is a database error; none then and nothing is written.
std::optional<qint64> ogeKaydet(const Oge& o);
bool ogeSil(qint64 ogeId);

// "RESİM": stores the picture file in the product's resim (so the stock card shows it too) and
// tells the outcome. JPEG and PNG are kept as they are, other pictures as PNG; a file that is
// not a readable picture is refused and nothing is stored.
bool resimEkle(qint64 stokId, const QString& dosya);

// The editor's product chooser: every product, or those whose name holds the text anywhere
// (Turkish letters fold as Turkish). Fields id, stokadi, barkod, satisfiyat1; for a paged list.
struct SecimSorgusu {
    QString sql;
    QVariantMap degerler;
};
SecimSorgusu urunSecimSorgusu(const QString& metin);
} // namespace HizliSatisButonlari
