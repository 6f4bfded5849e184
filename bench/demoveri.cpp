// Demo-data generator: fills a database made from install/script.sql with a shop's worth of
// products, accounts, users, stock entries and till sales, or with millions of rows for the
// benchmarks. The rows have the shape the program itself writes, so every screen and report
// reads them as its own.
//
//   demoveri <db-file> [--products N] [--sales-days D] [--sales-per-day S] [--pictures]
//            [--customers N] [--heavy-customer M] [--invoices] [--cash-per-day K]
//            [--service-jobs J]
//
// Without counts it builds the demo shop (its product list, pictures, four weeks of sales).
// Everything random comes from one fixed seed: the same arguments give the same rows, apart
// from the dates, which end today.

#include "demoKasa.h"
#include "demoKomut.h"
#include "demoServis.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDate>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QTime>

#include <sqlite3.h>

#include "demoRapor.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace
{

// ---------------------------------------------------------------------------------------------
// Thin RAII layer over the sqlite3 C API: Qt SQL would cost several times more per row here.

struct VtHatasi : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Owns one sqlite3 connection, opened in the constructor and closed in the destructor.
class Vt
{
public:
    explicit Vt(const std::string& yol)
    {
        // Never create a file: the generator only fills a database made from the script.
        if (sqlite3_open_v2(yol.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            // The open may fail without a handle, when no memory is left; then the fixed text is
            // the message.
            std::string hata = db_ ? sqlite3_errmsg(db_) : "bellek yok";
            sqlite3_close(db_);
            db_ = nullptr;
            throw VtHatasi(yol + " açılamadı: " + hata);
        }
    }
    ~Vt() { sqlite3_close(db_); }
    Vt(const Vt&) = delete;
    Vt& operator=(const Vt&) = delete;

    // The raw handle for the functions that take sqlite3*.
    sqlite3* ham() const { return db_; }
    // The generator's statements are made on it.
    operator sqlite3*() const { return db_; }

    // Runs one or more statements that return no rows. SQLite's message is copied and freed before
    // the throw.
    void calistir(const char* sql)
    {
        char* hata = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &hata) != SQLITE_OK) {
            std::string metin = std::string(sql) + ": " + (hata ? hata : "?");
            sqlite3_free(hata);
            throw VtHatasi(metin);
        }
    }

    // Id of the last row inserted on this connection by any statement, as each insert below reads
    // it right after yap.
    long long sonId() const { return sqlite3_last_insert_rowid(db_); }

private:
    sqlite3* db_ = nullptr;
};

// One-shot statement; 0 when the query has no row.
long long sayi(Vt& vt, const char* sql)
{
    return Komut(vt, sql).tekSayi();
}

// The fixed rows of the script; without them the rows written here would point nowhere.
int odemeTipi(Vt& vt, const char* ad)
{
    // Looked up by name; a missing row throws, so a database not made from the script stops the
    // run here.
    Komut k(vt, "SELECT id FROM odemetipi WHERE adi = ?");
    k.bag(1, ad);
    const long long id = k.tekSayi();
    if (id == 0)
        throw VtHatasi(std::string("odemetipi satırı yok: ") + ad);
    return static_cast<int>(id);
}

// ---------------------------------------------------------------------------------------------
// Randomness, barcodes, dates

class Zar
{
public:
    // Every draw of the generator comes from this one engine in call order, so moving a step
    // changes all the rows after it.
    explicit Zar(unsigned long long tohum) : m_(tohum) {}
    int aralik(int alt, int ust) { return std::uniform_int_distribution<int>(alt, ust)(m_); }
    double kesir() { return std::uniform_real_distribution<double>(0.0, 1.0)(m_); }
    // True in about p of the calls: olasilik(0.3) in three of ten.
    bool olasilik(double p) { return kesir() < p; }
    // Index in [0, n) leaning to the front: the first entries of a list sell most.
    int egik(int n)
    {
        const double u = kesir();
        // Index floor(n*u*u), which gives index i the chance sqrt((i+1)/n) - sqrt(i/n). For n = 6,
        // u = 0.5 gives 1 and u = 0.9 gives 4. min holds the top end.
        return std::min(n - 1, static_cast<int>(n * u * u));
    }

private:
    std::mt19937_64 m_;
};

double kurus(double v)
{
    return std::round(v * 100.0) / 100.0;
}

// Adds the EAN-13 check digit to twelve digits, weighting the first and every other digit 1 and
// the rest 3. The digit brings the sum to a multiple of 10: a sum of 87 gives 3, and 90 gives 0
// through the outer %10.
std::string ean13(const std::string& govde12)
{
    int toplam = 0;
    for (int i = 0; i < 12; ++i)
        toplam += (govde12[i] - '0') * (i % 2 ? 3 : 1);
    return govde12 + static_cast<char>('0' + (10 - toplam % 10) % 10);
}

// Hands out distinct Turkish EAN-13 barcodes. Multiplying by a number coprime to 10^9 is a
// bijection on nine digits, so every counter value gives another barcode without a lookup,
// and the codes are scattered like real ones instead of counting up.
class BarkodDagitici
{
public:
    std::string sonraki()
    {
        // Distinct for the first 10^9 calls; the counter starts at 1.
        const unsigned long long govde = (sayac_++ * 387420489ULL + 104729ULL) % 1000000000ULL;
        char tampon[16];
        // The 869 prefix and nine zero-padded digits make the twelve that ean13 expects.
        std::snprintf(tampon, sizeof tampon, "869%09llu", govde);
        return ean13(tampon);
    }

private:
    unsigned long long sayac_ = 1;
};

// Groups the digits of a count with dots for the summary: 1234567 becomes 1.234.567.
std::string binlik(long long n)
{
    const std::string rakamlar = std::to_string(n);
    std::string s;
    for (size_t i = 0; i < rakamlar.size(); ++i) {
        if (i > 0 && (rakamlar.size() - i) % 3 == 0)
            s += '.';
        s += rakamlar[i];
    }
    return s;
}

// ---------------------------------------------------------------------------------------------
// The demo shop's goods

enum Tur { Normal, Tartili, TeraziEtiketli, Serbest, Giyim };

// Stored as the birim column's number.
enum Birim { Adet = 1, Kg = 2, Lt = 3, Paket = 4 };

// One product of the demo shop: name, group index, unit, VAT percent, price and kind.
struct KatalogSatiri {
    const char* ad;
    int grup; // index into gruplar
    int birim;
    int kdv;
    double fiyat;
    Tur tur = Normal;
};

// The order must match the enum below, since grupId_ is indexed by it.
const char* const gruplar[] = {"GIDA",         "İÇECEK",        "TEMİZLİK", "MANAV",
                               "FIRIN",        "ŞARKÜTERİ",     "KASAP",    "SÜT ÜRÜNLERİ",
                               "ATIŞTIRMALIK", "KİŞİSEL BAKIM", "ÇEŞİTLİ"};
enum { GIDA, ICECEK, TEMIZLIK, MANAV, FIRIN, SARKUTERI, KASAP, SUT, ATISTIRMALIK, BAKIM, CESITLI };
// Eleven groups; the picture hues are spread over them.
constexpr int grupSayisi = sizeof gruplar / sizeof gruplar[0];

const char* const markalar[] = {"Bereket Çiftliği", "Gökçe Gıda",  "Dereboyu",  "Altınbaşak",
                                "Yeşilvadi",        "Kırlangıç",   "Çınaraltı", "Parlak Ev",
                                "Sedefköy",         "Toros Pınarı"};
constexpr int markaSayisi = sizeof markalar / sizeof markalar[0];

// Staples first within the list: sales pick from the front more often.
const KatalogSatiri katalog[] = {
    {"Ekmek", FIRIN, Adet, 1, 10.00},
    {"Süt 1 L", SUT, Adet, 1, 35.00},
    {"Yumurta 10'lu", SARKUTERI, Paket, 1, 60.00},
    {"Domates", MANAV, Kg, 1, 30.00, Tartili},
    {"Su 0,5 L", ICECEK, Adet, 10, 5.00},
    {"Simit", FIRIN, Adet, 10, 10.00},
    {"Ayran 200 ml", SUT, Adet, 1, 10.00},
    {"Salatalık", MANAV, Kg, 1, 25.00, Tartili},
    {"Patates", MANAV, Kg, 1, 20.00, Tartili},
    {"Kuru Soğan", MANAV, Kg, 1, 18.00, Tartili},
    {"Beyaz Peynir 500 g", SUT, Adet, 1, 120.00},
    {"Çay 1 kg", GIDA, Paket, 10, 250.00},
    {"Şeker 1 kg", GIDA, Paket, 1, 40.00},
    {"Su 1,5 L", ICECEK, Adet, 10, 10.00},
    {"Kola 1 L", ICECEK, Adet, 20, 35.00},
    {"Poğaça", FIRIN, Adet, 10, 12.50},
    {"Yoğurt 1 kg", SUT, Adet, 1, 60.00},
    {"Muz", MANAV, Kg, 1, 70.00, Tartili},
    {"Elma", MANAV, Kg, 1, 35.00, Tartili},
    {"Makarna 500 g", GIDA, Paket, 1, 20.00},
    {"Ayçiçek Yağı 1 L", GIDA, Adet, 10, 75.00},
    {"Sucuk 250 g", SARKUTERI, Paket, 10, 140.00},
    {"Çikolata 80 g", ATISTIRMALIK, Adet, 10, 30.00},
    {"Gofret 40 g", ATISTIRMALIK, Adet, 10, 10.00},
    {"Dana Kıyma", KASAP, Kg, 1, 550.00, TeraziEtiketli},
    {"Tavuk Göğüs", KASAP, Kg, 1, 220.00, TeraziEtiketli},
    {"Tam Buğday Ekmeği", FIRIN, Adet, 1, 17.50},
    {"Çavdar Ekmeği", FIRIN, Adet, 1, 20.00},
    {"Köy Ekmeği", FIRIN, Adet, 1, 25.00},
    {"Açma", FIRIN, Adet, 10, 12.50},
    {"Pide", FIRIN, Adet, 1, 20.00},
    {"Lavaş 10'lu", FIRIN, Paket, 10, 30.00},
    {"Bazlama", FIRIN, Adet, 10, 15.00},
    {"Kepekli Ekmek", FIRIN, Adet, 1, 17.50},
    {"Galeta 200 g", FIRIN, Paket, 10, 25.00},
    {"Süt 500 ml", SUT, Adet, 1, 20.00},
    {"Yarım Yağlı Süt 1 L", SUT, Adet, 1, 34.00},
    {"Ayran 1 L", SUT, Adet, 1, 30.00},
    {"Süzme Yoğurt 500 g", SUT, Adet, 1, 55.00},
    {"Kaşar Peyniri 400 g", SUT, Adet, 1, 150.00},
    {"Tulum Peyniri 250 g", SUT, Adet, 1, 110.00},
    {"Lor Peyniri 500 g", SUT, Adet, 1, 45.00},
    {"Tereyağı 250 g", SUT, Adet, 10, 130.00},
    {"Kaymak 200 g", SUT, Adet, 10, 90.00},
    {"Krem Peynir 180 g", SUT, Adet, 10, 50.00},
    {"Labne 200 g", SUT, Adet, 10, 45.00},
    {"Kefir 1 L", SUT, Adet, 10, 55.00},
    {"Salam 200 g", SARKUTERI, Paket, 10, 70.00},
    {"Sosis 500 g", SARKUTERI, Paket, 10, 95.00},
    {"Pastırma 100 g", SARKUTERI, Paket, 10, 180.00},
    {"Hindi Füme 150 g", SARKUTERI, Paket, 10, 80.00},
    {"Kavurma 200 g", SARKUTERI, Paket, 10, 250.00},
    {"Yumurta 30'lu", SARKUTERI, Paket, 1, 170.00},
    {"Siyah Zeytin 500 g", SARKUTERI, Paket, 10, 90.00},
    {"Yeşil Zeytin 500 g", SARKUTERI, Paket, 10, 85.00},
    {"Dana Kuşbaşı", KASAP, Kg, 1, 650.00, TeraziEtiketli},
    {"Kuzu Pirzola", KASAP, Kg, 1, 850.00, TeraziEtiketli},
    {"Tavuk But", KASAP, Kg, 1, 150.00, Tartili},
    {"Sivri Biber", MANAV, Kg, 1, 45.00, Tartili},
    {"Kapya Biber", MANAV, Kg, 1, 50.00, Tartili},
    {"Patlıcan", MANAV, Kg, 1, 35.00, Tartili},
    {"Havuç", MANAV, Kg, 1, 22.00, Tartili},
    {"Limon", MANAV, Kg, 1, 40.00, Tartili},
    {"Armut", MANAV, Kg, 1, 45.00, Tartili},
    {"Portakal", MANAV, Kg, 1, 30.00, Tartili},
    {"Mandalina", MANAV, Kg, 1, 32.00, Tartili},
    {"Üzüm", MANAV, Kg, 1, 50.00, Tartili},
    {"Çilek", MANAV, Kg, 1, 90.00, Tartili},
    {"Karpuz", MANAV, Kg, 1, 12.00, Tartili},
    {"Maydanoz Demet", MANAV, Adet, 1, 10.00},
    {"Dereotu Demet", MANAV, Adet, 1, 10.00},
    {"Marul", MANAV, Adet, 1, 20.00},
    {"Sarımsak 100 g", MANAV, Paket, 1, 25.00},
    {"Çay 500 g", GIDA, Paket, 10, 135.00},
    {"Türk Kahvesi 100 g", GIDA, Paket, 10, 60.00},
    {"Hazır Kahve 200 g", GIDA, Adet, 10, 190.00},
    {"Küp Şeker 500 g", GIDA, Paket, 1, 35.00},
    {"Un 1 kg", GIDA, Paket, 1, 30.00},
    {"Un 5 kg", GIDA, Paket, 1, 130.00},
    {"Pirinç 1 kg", GIDA, Paket, 1, 65.00},
    {"Baldo Pirinç 2 kg", GIDA, Paket, 1, 140.00},
    {"Bulgur 1 kg", GIDA, Paket, 1, 40.00},
    {"Kırmızı Mercimek 1 kg", GIDA, Paket, 1, 55.00},
    {"Yeşil Mercimek 1 kg", GIDA, Paket, 1, 60.00},
    {"Nohut 1 kg", GIDA, Paket, 1, 60.00},
    {"Kuru Fasulye 1 kg", GIDA, Paket, 1, 80.00},
    {"Spagetti 500 g", GIDA, Paket, 1, 20.00},
    {"Erişte 500 g", GIDA, Paket, 10, 40.00},
    {"Şehriye 500 g", GIDA, Paket, 1, 20.00},
    {"Ayçiçek Yağı 5 L", GIDA, Adet, 10, 350.00},
    {"Zeytinyağı 1 L", GIDA, Adet, 10, 350.00},
    {"Tuz 750 g", GIDA, Paket, 10, 12.00},
    {"Domates Salçası 830 g", GIDA, Adet, 10, 80.00},
    {"Biber Salçası 650 g", GIDA, Adet, 10, 95.00},
    {"Domates Konservesi 400 g", GIDA, Adet, 10, 35.00},
    {"Ton Balığı 160 g", GIDA, Adet, 10, 75.00},
    {"Çiçek Balı 450 g", GIDA, Adet, 10, 180.00},
    {"Vişne Reçeli 380 g", GIDA, Adet, 10, 60.00},
    {"Tahin 300 g", GIDA, Adet, 10, 90.00},
    {"Üzüm Pekmezi 400 g", GIDA, Adet, 10, 70.00},
    {"Fındık Ezmesi 350 g", GIDA, Adet, 10, 110.00},
    {"Tahin Helvası 500 g", GIDA, Adet, 10, 110.00},
    {"Mısır Gevreği 400 g", GIDA, Paket, 10, 85.00},
    {"Yulaf Ezmesi 500 g", GIDA, Paket, 10, 55.00},
    {"Kabartma Tozu 10'lu", GIDA, Paket, 10, 20.00},
    {"Kuru Maya 10 g", GIDA, Paket, 10, 5.00},
    {"Su 5 L", ICECEK, Adet, 10, 25.00},
    {"Damacana Su 19 L", ICECEK, Adet, 10, 90.00},
    {"Maden Suyu 200 ml", ICECEK, Adet, 10, 8.00},
    {"Kola 2,5 L", ICECEK, Adet, 20, 60.00},
    {"Gazoz 1 L", ICECEK, Adet, 20, 25.00},
    {"Portakallı Gazoz 1 L", ICECEK, Adet, 20, 28.00},
    {"Şeftali Suyu 1 L", ICECEK, Adet, 10, 45.00},
    {"Vişne Suyu 1 L", ICECEK, Adet, 10, 45.00},
    {"Buzlu Çay 1,5 L", ICECEK, Adet, 20, 40.00},
    {"Şalgam Suyu 1 L", ICECEK, Adet, 10, 30.00},
    {"Limonata 1 L", ICECEK, Adet, 10, 35.00},
    {"Soğuk Kahve 250 ml", ICECEK, Adet, 20, 35.00},
    {"Enerji İçeceği 250 ml", ICECEK, Adet, 20, 45.00},
    {"Sütlü Çikolata 150 g", ATISTIRMALIK, Adet, 10, 55.00},
    {"Bitter Çikolata 80 g", ATISTIRMALIK, Adet, 10, 35.00},
    {"Bisküvi 150 g", ATISTIRMALIK, Paket, 10, 20.00},
    {"Kraker 150 g", ATISTIRMALIK, Paket, 10, 18.00},
    {"Patates Cipsi 150 g", ATISTIRMALIK, Paket, 10, 45.00},
    {"Mısır Cipsi 150 g", ATISTIRMALIK, Paket, 10, 45.00},
    {"Karışık Kuruyemiş 200 g", ATISTIRMALIK, Paket, 10, 90.00},
    {"Leblebi 250 g", ATISTIRMALIK, Paket, 10, 50.00},
    {"Ay Çekirdeği 200 g", ATISTIRMALIK, Paket, 10, 35.00},
    {"Yer Fıstığı 200 g", ATISTIRMALIK, Paket, 10, 70.00},
    {"Sakız 5'li", ATISTIRMALIK, Paket, 10, 12.00},
    {"Lokum 400 g", ATISTIRMALIK, Paket, 10, 75.00},
    {"Kek 200 g", ATISTIRMALIK, Paket, 10, 30.00},
    {"Külah Dondurma", ATISTIRMALIK, Adet, 10, 20.00},
    {"Deterjan 3 kg", TEMIZLIK, Adet, 20, 250.00},
    {"Deterjan 6 kg", TEMIZLIK, Adet, 20, 450.00},
    {"Sıvı Deterjan 2,5 L", TEMIZLIK, Adet, 20, 220.00},
    {"Bulaşık Deterjanı 1 L", TEMIZLIK, Adet, 20, 70.00},
    {"Bulaşık Makinesi Tableti 40'lı", TEMIZLIK, Paket, 20, 300.00},
    {"Yumuşatıcı 3 L", TEMIZLIK, Adet, 20, 130.00},
    {"Çamaşır Suyu 3,5 L", TEMIZLIK, Adet, 20, 65.00},
    {"Yüzey Temizleyici 2,5 L", TEMIZLIK, Adet, 20, 80.00},
    {"Cam Temizleyici 500 ml", TEMIZLIK, Adet, 20, 50.00},
    {"Tuvalet Kağıdı 16'lı", TEMIZLIK, Paket, 20, 180.00},
    {"Kağıt Havlu 6'lı", TEMIZLIK, Paket, 20, 120.00},
    {"Peçete 100'lü", TEMIZLIK, Paket, 20, 30.00},
    {"Çöp Torbası Büyük 10'lu", TEMIZLIK, Paket, 20, 35.00},
    {"Bulaşık Süngeri 3'lü", TEMIZLIK, Paket, 20, 25.00},
    {"Kireç Çözücü 750 ml", TEMIZLIK, Adet, 20, 75.00},
    {"Sıvı Sabun 1,5 L", TEMIZLIK, Adet, 20, 70.00},
    {"Islak Mendil 90'lı", TEMIZLIK, Paket, 20, 45.00},
    {"Alüminyum Folyo 8 m", TEMIZLIK, Adet, 20, 45.00},
    {"Streç Film 30 m", TEMIZLIK, Adet, 20, 40.00},
    {"Şampuan 500 ml", BAKIM, Adet, 20, 110.00},
    {"Saç Kremi 350 ml", BAKIM, Adet, 20, 100.00},
    {"Diş Macunu 75 ml", BAKIM, Adet, 20, 65.00},
    {"Diş Fırçası", BAKIM, Adet, 20, 35.00},
    {"Duş Jeli 500 ml", BAKIM, Adet, 20, 90.00},
    {"Kalıp Sabun 4'lü", BAKIM, Paket, 20, 60.00},
    {"Deodorant 150 ml", BAKIM, Adet, 20, 95.00},
    {"Tıraş Köpüğü 200 ml", BAKIM, Adet, 20, 80.00},
    {"Tıraş Bıçağı 3'lü", BAKIM, Paket, 20, 70.00},
    {"Pamuk 100 g", BAKIM, Paket, 20, 30.00},
    {"Bebek Bezi 30'lu", BAKIM, Paket, 10, 350.00},
    {"Limon Kolonyası 400 ml", BAKIM, Adet, 20, 90.00},
    {"El Kremi 75 ml", BAKIM, Adet, 20, 60.00},
    {"Pil AA 4'lü", CESITLI, Paket, 20, 80.00},
    {"Çakmak", CESITLI, Adet, 20, 10.00},
    {"Kibrit 10'lu", CESITLI, Paket, 20, 15.00},
    {"LED Ampul 9 W", CESITLI, Adet, 20, 60.00},
    {"Mum 5'li", CESITLI, Paket, 20, 40.00},
    {"Yapışkan Bant", CESITLI, Adet, 20, 20.00},
    {"Tükenmez Kalem", CESITLI, Adet, 20, 10.00},
    {"Alışveriş Poşeti", CESITLI, Adet, 20, 0.50},
    {"Pamuklu Çorap", CESITLI, Adet, 10, 40.00, Giyim},
    {"Muhtelif Ürün", CESITLI, Adet, 20, 0.00, Serbest},
};
// Count of the demo catalogue, about 180 rows.
constexpr int katalogBoyu = sizeof katalog / sizeof katalog[0];

// Barcodes the shop does not stock yet: the master list answers for them at the till.
const struct {
    // Name and VAT of a barcode the shop does not stock; unit and barcode are given when written.
    const char* ad;
    int kdv;
} masterListesi[] = {
    {"Kırmızı Mercimek 2 kg", 1},
    {"Pirinç 2,5 kg", 1},
    {"Çay 2 kg", 10},
    {"Süt 200 ml", 1},
    {"Beyaz Peynir 1 kg", 1},
    {"Kaşar Peyniri 1 kg", 1},
    {"Ayran 2 L", 1},
    {"Yoğurt 2 kg", 1},
    {"Makarna 1 kg", 1},
    {"Un 10 kg", 1},
    {"Şeker 3 kg", 1},
    {"Zeytinyağı 2 L", 10},
    {"Su 10 L", 10},
    {"Kola 330 ml", 20},
    {"Gazoz 250 ml", 20},
    {"Deterjan 9 kg", 20},
    {"Bulaşık Deterjanı 2 L", 20},
    {"Şampuan 700 ml", 20},
    {"Diş Macunu 125 ml", 20},
    {"Tuvalet Kağıdı 32'li", 20},
};

// Parts for the generated names of the large catalogue.
const char* const adKokleri[] = {
    "Süt",   "Peynir",   "Yoğurt",     "Makarna",    "Pirinç", "Bulgur", "Mercimek", "Nohut",
    "Çay",   "Kahve",    "Şeker",      "Un",         "Yağ",    "Zeytin", "Reçel",    "Bal",
    "Salça", "Konserve", "Bisküvi",    "Çikolata",   "Gofret", "Kraker", "Cips",     "Kuruyemiş",
    "Su",    "Kola",     "Gazoz",      "Meyve Suyu", "Ayran",  "Kefir",  "Deterjan", "Yumuşatıcı",
    "Sabun", "Şampuan",  "Diş Macunu", "Peçete",     "Havlu",  "Sünger", "Lokum",    "Helva",
};
// Kinds come with their trailing space, so the empty kind leaves no double space in a name.
const char* const adTurleri[] = {"",          "Klasik ",  "Light ", "Organik ",   "Tam Yağlı ",
                                 "Ekonomik ", "Ev Tipi ", "Doğal ", "Aile Boyu ", "Mini "};
const char* const adBoylari[] = {"100 g",  "250 g",  "500 g", "1 kg",  "2 kg",
                                 "250 ml", "500 ml", "1 L",   "1,5 L", "5'li"};

// ---------------------------------------------------------------------------------------------
// Pictures

QColor grupRengi(int grup, int sira)
{
    // Hue spread by group and nudged by position: group 3, position 12 gives 1080/11 = 98 plus 2*7
    // = 112.
    const int ton = (grup * 360 / grupSayisi + (sira % 5) * 7) % 360;
    return QColor::fromHsv(ton, 140, 200);
}

// Up to two initials from the words, stopping at a word that starts with no letter. "Dana Kıyma"
// gives DK. "Süt 1 L" stops at "1" and falls back to the first two letters, SÜ. The Turkish locale
// upper-cases i to İ.
QString basHarfler(const QString& ad)
{
    const QLocale tr(QLocale::Turkish);
    QString sonuc;
    for (const QString& kelime : ad.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!kelime.at(0).isLetter())
            break; // sizes and counts say nothing about the product
        sonuc += kelime.at(0);
        if (sonuc.size() == 2)
            break;
    }
    if (sonuc.size() < 2 && ad.size() > 1 && ad.at(1).isLetter())
        sonuc = ad.left(2);
    return tr.toUpper(sonuc);
}

// Draws a 128-pixel rounded tile in the given colour with white initials and returns it as PNG
// bytes.
QByteArray resimCiz(const QString& ad, const QColor& renk)
{
    constexpr int boy = 128;
    QImage resim(boy, boy, QImage::Format_ARGB32_Premultiplied);
    resim.fill(Qt::transparent);
    {
        // The painter lives in this block, so painting has ended before the image is saved.
        QPainter p(&resim);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(renk);
        p.drawRoundedRect(QRectF(4, 4, boy - 8, boy - 8), 18, 18);
        QFont yazi(QStringLiteral("DejaVu Sans"));
        yazi.setBold(true);
        yazi.setPixelSize(52);
        p.setFont(yazi);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, boy, boy), Qt::AlignCenter, basHarfler(ad));
    }
    QByteArray png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, "PNG");
    return png;
}

// ---------------------------------------------------------------------------------------------
// Generation

struct Secenekler {
    std::string yol;
    // A count of 0 writes no product and still takes the generated path.
    long long urunSayisi = -1; // -1: the demo catalogue
    int satisGunu = -1;        // -1: demo sales; 0: none
    int gunlukSatis = -1;      // -1: varies by day
    bool resimler = false;
    // True once --pictures or --no-pictures was given, so the default can follow the catalogue.
    bool resimSecildi = false;
    long long musteriSayisi = 0; // generated customers beside the named ones
    long long agirHareket = 0;   // movements of one heavy customer (0: none)
    bool faturalar = false;      // sales and purchase invoices every day of the sales
    int gunlukKasa = -1;         // cash-screen entries a day (-1: a few in the demo shop only)
    long long servisIsi = -1;    // repair jobs over ten years (-1: a few weeks' in the demo shop)
};

// A written product as the later steps use it: stock entries, sales, account documents, invoices
// and buttons.
struct Urun {
    long long id;
    int birim;
    int kdv;
    double fiyat;
    double alis;
    Tur tur;
    int grup;
};

// Counts of written rows, printed as the run's summary.
struct Sayac {
    long long urun = 0, satis = 0, satir = 0, iade = 0, veresiye = 0, cari = 0, giris = 0;
    long long cariHareket = 0, kasa = 0, servis = 0;
    long long satisFaturasi = 0, alisFaturasi = 0, faturaSatiri = 0;
};

class Uretici
{
public:
    // Fixed seed: the same arguments give the same rows, apart from dates.
    Uretici(Vt& vt, const Secenekler& a) : vt_(vt), a_(a), zar_(20240611) {}

    // Runs the steps in order and returns the counts. Groups and brands come before products,
    // which bind their ids. Products and customers come before the buttons, stock entries, sales
    // and documents that pick from them.
    Sayac calis()
    {
        gruplariEkle();
        markalariEkle();
        // -1 builds the demo catalogue; any count generates products.
        if (a_.urunSayisi < 0)
            katalogEkle();
        else
            urunUret(a_.urunSayisi);
        carileriEkle();
        kullanicilariEkle();
        masterEkle();
        butonlariEkle();
        // -1 survives argumenlar only for the demo shop, which gets four weeks. 0 writes no sales.
        const int gun = a_.satisGunu < 0 ? 28 : a_.satisGunu;
        stokGirisleri(gun);
        if (gun > 0)
            satislar(gun);
        // -1 means the varying demo days, whose mean 53 the report documents use.
        if (gun > 0)
            raporBelgeleriEkle(vt_.ham(), gun, a_.gunlukSatis < 0 ? 53 : a_.gunlukSatis, sonGun_,
                               sonKapanis_);
        // Account documents cover at least four weeks even with no sales.
        cariHareketleri(std::max(gun, 28));
        if (a_.agirHareket > 0)
            agirMusteri(a_.agirHareket);
        // A busy shop writes about 10 sales and 15 purchase invoices a day; the demo shop a few.
        if (a_.faturalar)
            faturalar(std::max(gun, 1), 10, 15);
        else if (a_.urunSayisi < 0)
            faturalar(28, 1, 1);
        // An explicit count wins; otherwise the demo shop gets 3 a day and a generated catalogue
        // none. kasaHareketleriUret writes nothing for 0.
        const int kasa = a_.gunlukKasa >= 0 ? a_.gunlukKasa : (a_.urunSayisi < 0 ? 3 : 0);
        s_.kasa = kasaHareketleriUret(vt_.ham(), std::max(gun, 28), kasa, sonGun_, sonKapanis_);
        // A repair shop's ten years when asked for; six weeks of a small one in the demo shop.
        if (a_.servisIsi > 0)
            s_.servis = servisIsleriUret(vt_.ham(), a_.servisIsi, 3650, sonGun_, sonKapanis_);
        else if (a_.servisIsi < 0 && a_.urunSayisi < 0)
            s_.servis = servisIsleriUret(vt_.ham(), 60, 42, sonGun_, sonKapanis_);
        return s_;
    }

private:
    // Ids are kept in the order of gruplar, so an enum value indexes its id.
    void gruplariEkle()
    {
        Komut k(vt_, "INSERT INTO grup (adi) VALUES (?)");
        for (const char* ad : gruplar) {
            k.bag(1, ad).yap();
            grupId_.push_back(vt_.sonId());
        }
    }

    void markalariEkle()
    {
        Komut k(vt_, "INSERT INTO marka (adi) VALUES (?)");
        for (const char* ad : markalar) {
            k.bag(1, ad).yap();
            markaId_.push_back(vt_.sonId());
        }
    }

    // 26 parameters in column order, with pasif fixed at 0. 15 to 17 are the scale flags, 18 to 24
    // the extra barcodes and 25 and 26 the free-price and clothing flags. Any left unbound is
    // NULL, since yap clears the bindings.
    static constexpr const char* stokEkleSql =
        "INSERT INTO stok (barkod, stokkodu, stokadi, satisfiyat1, satisfiyat2, satisfiyat3, "
        "alisfiyat, kdv, birim, grup, marka, sinirsayi, resim, aciklama, pasif, tartiliUrun, "
        "tartiCarpan, teraziBarkodu, barkod2, barkod3, barkod4, barkod5, barkod6, barkod7, "
        "barkod8, serbestsatis, giyim) "
        "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,0,?,?,?,?,?,?,?,?,?,?,?,?)";

    // Writes the demo catalogue with codes STK00001 on, in catalogue order, so the staples get the
    // lowest ids and the most sales.
    void katalogEkle()
    {
        Komut k(vt_, stokEkleSql);
        Komut renk(vt_, "INSERT INTO stok_renk (stokid, renk_adi, sira) VALUES (?,?,?)");
        Komut beden(vt_, "INSERT INTO stok_beden (stokid, beden_adi, sira) VALUES (?,?,?)");
        const bool resim = a_.resimler;
        int teraziNo = 0;
        for (int i = 0; i < katalogBoyu; ++i) {
            const KatalogSatiri& u = katalog[i];
            char kod[16];
            std::snprintf(kod, sizeof kod, "STK%05d", i + 1);
            std::string barkod;
            if (u.tur == TeraziEtiketli) {
                // A label scale prints these seven digits, then the weight in grams.
                char onek[16];
                // The first labelled cut gets 2700001, the next 2700002.
                std::snprintf(onek, sizeof onek, "27%05d", ++teraziNo);
                barkod = onek;
            } else {
                barkod = barkodlar_.sonraki();
            }
            // The purchase price is 62 to 78 percent of the sale price.
            const double alis = kurus(u.fiyat * (0.62 + 0.16 * zar_.kesir()));
            k.bag(1, barkod).bag(2, kod).bag(3, u.ad).bag(4, u.fiyat);
            // Second price 95 percent of the first, third equal to it.
            k.bag(5, kurus(u.fiyat * 0.95)).bag(6, u.fiyat).bag(7, alis).bag(8, u.kdv);
            k.bag(9, u.birim).bag(10, grupId_[u.grup]);
            // Produce, bakery and butcher goods carry no brand.
            if (u.grup != MANAV && u.grup != KASAP && u.grup != FIRIN)
                k.bag(11, markaId_[static_cast<size_t>(i % markaSayisi)]);
            // Every third product has a stock warning limit: i = 3 gives 5*(1+3) = 20 and i = 6
            // gives 15. Free-price goods have none.
            const bool uyari = i % 3 == 0 && u.tur != Serbest;
            k.bag(12, uyari ? static_cast<double>(5 * (1 + i % 4)) : 0.0);
            if (resim)
                k.bag(13, resimCiz(QString::fromUtf8(u.ad), grupRengi(u.grup, i)));
            if (u.tur == Serbest)
                k.bag(14, "Fiyatı kasada sorulur");
            // The weight multiplier is always 1.
            k.bag(15, u.tur == Tartili ? 1 : 0).bag(16, 1).bag(17, u.tur == TeraziEtiketli ? 1 : 0);
            // Multipacks and imports often carry a second or third barcode.
            if (i % 9 == 4)
                k.bag(18, barkodlar_.sonraki());
            // Every i with i%27 == 4 also has i%9 == 4, so these products have both extra
            // barcodes.
            if (i % 27 == 4)
                k.bag(19, barkodlar_.sonraki());
            k.bag(25, u.tur == Serbest ? 1 : 0).bag(26, u.tur == Giyim ? 1 : 0);
            k.yap();
            const long long id = vt_.sonId();
            urunler_.push_back({id, u.birim, u.kdv, u.fiyat, alis, u.tur, u.grup});
            // Clothing gets four colours and three sizes, numbered from 1.
            if (u.tur == Giyim) {
                const char* renkler[] = {"Siyah", "Beyaz", "Lacivert", "Gri"};
                const char* bedenler[] = {"36-39", "40-43", "44-46"};
                for (int r = 0; r < 4; ++r)
                    renk.bag(1, id).bag(2, renkler[r]).bag(3, r + 1).yap();
                for (int b = 0; b < 3; ++b)
                    beden.bag(1, id).bag(2, bedenler[b]).bag(3, b + 1).yap();
            }
            ++s_.urun;
        }
    }

    // Generates n products whose names come from the counter alone, codes S00000001 on.
    void urunUret(long long n)
    {
        Komut k(vt_, stokEkleSql);
        constexpr int kokSayisi = sizeof adKokleri / sizeof adKokleri[0];
        constexpr int turSayisi = sizeof adTurleri / sizeof adTurleri[0];
        constexpr int boySayisi = sizeof adBoylari / sizeof adBoylari[0];
        // 40 roots, 10 kinds and 10 sizes give 4000 names per brand. With 10 brands, the first
        // 40000 products have distinct names.
        constexpr long long cesit = static_cast<long long>(kokSayisi) * turSayisi * boySayisi;
        urunler_.reserve(static_cast<size_t>(n));
        std::string ad, kod;
        for (long long i = 0; i < n; ++i) {
            // Mixed-radix digits of i. i = 4321 gives root 1, kind 8, size 0 and brand 1: "Gökçe
            // Gıda Aile Boyu Peynir 100 g".
            const int kok = static_cast<int>(i % kokSayisi);
            const int tur = static_cast<int>(i / kokSayisi % turSayisi);
            const int boy = static_cast<int>(i / (kokSayisi * turSayisi) % boySayisi);
            const int marka = static_cast<int>(i / cesit % markaSayisi);
            ad.assign(markalar[marka]).append(" ").append(adTurleri[tur]).append(adKokleri[kok]);
            ad.append(" ").append(adBoylari[boy]);
            // Past 40000 a round suffix keeps names apart: i = 40000 gets " S2".
            if (i >= cesit * markaSayisi)
                ad.append(" S").append(std::to_string(i / (cesit * markaSayisi) + 1));
            char tampon[24];
            std::snprintf(tampon, sizeof tampon, "S%08lld", i + 1);
            kod = tampon;

            // One in fifty is sold by weight.
            const bool tartili = i % 50 == 7;
            const int birim = tartili ? Kg : (i % 4 == 1 ? Paket : Adet);
            // VAT is 1 percent for one in five, 10 for two and 20 for two.
            const int kdv = i % 5 == 0 ? 1 : (i % 5 < 3 ? 10 : 20);
            const int grup = static_cast<int>(i % grupSayisi);
            // The product of two draws leans to cheap goods, from 2.50 to 602.50.
            const double fiyat = kurus(2.5 + zar_.kesir() * zar_.kesir() * 600.0);
            const double alis = kurus(fiyat * (0.62 + 0.16 * zar_.kesir()));
            k.bag(1, barkodlar_.sonraki()).bag(2, kod).bag(3, ad).bag(4, fiyat);
            k.bag(5, kurus(fiyat * 0.95)).bag(6, fiyat).bag(7, alis).bag(8, kdv);
            k.bag(9, birim).bag(10, grupId_[static_cast<size_t>(grup)]);
            k.bag(11, markaId_[static_cast<size_t>(marka)]);
            k.bag(12, i % 7 == 0 ? 10.0 : 0.0);
            if (a_.resimler)
                k.bag(13, resimCiz(QString::fromUtf8(ad.c_str()),
                                   grupRengi(grup, static_cast<int>(i))));
            k.bag(15, tartili ? 1 : 0).bag(16, 1).bag(17, 0);
            // Some products answer to several barcodes: every tenth to two, a few to all eight.
            const int ekBarkod = i % 500 == 3 ? 7 : (i % 50 == 3 ? 3 : (i % 10 == 3 ? 1 : 0));
            // The tests go from the rarest case, since i%500 == 3 also has i%50 and i%10 == 3.
            // Seven extras fill barkod2 to barkod8.
            for (int b = 0; b < ekBarkod; ++b)
                k.bag(18 + b, barkodlar_.sonraki());
            k.bag(25, 0).bag(26, 0);
            k.yap();
            urunler_.push_back(
                {vt_.sonId(), birim, kdv, fiyat, alis, tartili ? Tartili : Normal, grup});
            ++s_.urun;
        }
    }

    // Writes the named customers 120.001 to 120.008, then the generated ones, then the suppliers
    // 320.001 to 320.005. The ids are kept for the later documents.
    void carileriEkle()
    {
        struct Kisi {
            const char* ad;
            const char* gsm;
            const char* ilce;
            const char* adres;
        };
        static const Kisi musteriler[] = {
            {"Ahmet Yılmaz", "0532 418 27 63", "Çankaya", "Kızılay Mah. Menekşe Sok. No: 4/2"},
            {"Ayşe Kaya", "0533 291 54 80", "Keçiören", "Etlik Mah. Gül Sok. No: 17/5"},
            {"Mehmet Demir", "0542 730 16 94", "Yenimahalle", "Demetevler Mah. 402. Cad. No: 9"},
            {"Fatma Çelik", "0505 612 38 45", "Çankaya", "Bahçelievler Mah. 7. Sok. No: 21/3"},
            {"Mustafa Şahin", "0544 157 92 06", "Mamak", "Kutlu Mah. Şehit Er Sok. No: 3"},
            {"Zeynep Arslan", "0535 884 21 70", "Etimesgut", "Elvan Mah. Lale Cad. No: 45/8"},
            {"Hüseyin Koç", "0507 346 59 12", "Çankaya", "Ayrancı Mah. Portakal Sok. No: 6/1"},
            {"Elif Aydın", "0553 920 47 38", "Keçiören", "Aktepe Mah. Çınar Sok. No: 12"},
        };
        static const Kisi saticilar[] = {
            {"Bereket Gıda Toptan Ltd. Şti.", "0532 700 11 22", "Altındağ",
             "Siteler Mah. Ticaret Cad. No: 88"},
            {"Anadolu Süt Ürünleri A.Ş.", "0533 811 42 90", "Sincan",
             "Organize Sanayi Bölgesi 12. Cad. No: 5"},
            {"Ege Temizlik Malzemeleri", "0542 655 73 14", "Yenimahalle",
             "Ostim Mah. 1234. Sok. No: 19"},
            {"Yeşilvadi Sebze Meyve Hali", "0505 944 30 57", "Altındağ",
             "Hal Kompleksi B Blok No: 41"},
            {"Çınaraltı İçecek Dağıtım", "0544 320 86 61", "Etimesgut",
             "Bağlıca Mah. Depo Sok. No: 2"},
        };
        // Customers bind no phone, e-mail, tax or IBAN fields, which stay NULL.
        Komut k(vt_, "INSERT INTO cari (CARIKODU, CARIADI, tip, gsm, tel, ePosta, ulke, il, ilce, "
                     "adres, vergidairesi, vergino, iban, pasif) "
                     "VALUES (?,?,?,?,?,?,'Türkiye','ANKARA',?,?,?,?,?,0)");
        int no = 0;
        for (const Kisi& m : musteriler) {
            char kod[16];
            std::snprintf(kod, sizeof kod, "120.%03d", ++no);
            k.bag(1, kod).bag(2, m.ad).bag(3, 1).bag(4, m.gsm).bag(7, m.ilce).bag(8, m.adres);
            k.yap();
            musteriId_.push_back(vt_.sonId());
            ++s_.cari;
        }
        static const char* const adlar[] = {"Ali",   "Emine",  "Hasan", "Hatice", "İbrahim",
                                            "Şükrü", "Gülşen", "Ömer",  "Özlem",  "Çağlar",
                                            "Derya", "Murat",  "Sevgi", "Tuğba",  "Yusuf"};
        static const char* const soyadlar[] = {"Öztürk", "Kılıç",   "Aslan", "Doğan",  "Erdoğan",
                                               "Güneş",  "Korkmaz", "Çetin", "Şimşek", "Polat",
                                               "Kurt",   "Özdemir", "Yavuz", "Akın",   "Taş"};
        for (long long i = 0; i < a_.musteriSayisi; ++i) {
            char kod[16], gsm[48];
            // Generated codes carry on from the named ones: the first is 120.00009.
            std::snprintf(kod, sizeof kod, "120.%05d", ++no);
            std::snprintf(gsm, sizeof gsm, "05%02d %03d %02d %02d", 30 + zar_.aralik(0, 25),
                          zar_.aralik(100, 999), zar_.aralik(10, 99), zar_.aralik(10, 99));
            // The running number keeps generated names distinct.
            const std::string ad = std::string(adlar[zar_.aralik(0, 14)]) + " " +
                                   soyadlar[zar_.aralik(0, 14)] + " " + std::to_string(no);
            k.bag(1, kod).bag(2, ad).bag(3, 1).bag(4, gsm).bag(7, "Çankaya").bag(8, "");
            k.yap();
            musteriId_.push_back(vt_.sonId());
            ++s_.cari;
        }
        // Suppliers are numbered from 1 again in their own 320 series and get type 2.
        no = 0;
        for (const Kisi& t : saticilar) {
            char kod[16], tel[20], vergi[16], eposta[32], iban[40];
            ++no;
            std::snprintf(kod, sizeof kod, "320.%03d", no);
            std::snprintf(tel, sizeof tel, "0312 %03d %02d %02d", 350 + no * 17, 10 + no * 7,
                          20 + no * 11);
            // Ten digits made from the supplier's number: 1 gives 1233456779.
            std::snprintf(vergi, sizeof vergi, "%010d", 1234567890 - no * 1111111);
            std::snprintf(eposta, sizeof eposta, "siparis%d@ornek.com.tr", no);
            std::snprintf(iban, sizeof iban, "TR%02d 0001 %04d %04d %04d %04d %02d", 10 + no,
                          1000 + no, 2000 + no * 3, 3000 + no * 7, 4000 + no * 11, no);
            k.bag(1, kod).bag(2, t.ad).bag(3, 2).bag(4, t.gsm).bag(5, tel).bag(6, eposta);
            k.bag(7, t.ilce).bag(8, t.adres).bag(9, "Ulus Vergi Dairesi").bag(10, vergi);
            k.bag(11, iban);
            k.yap();
            saticiId_.push_back(vt_.sonId());
            ++s_.cari;
        }
    }

    // Two non-admin users, each with its own list of permission short names.
    void kullanicilariEkle()
    {
        struct Kullanici {
            const char* ad;
            const char* soyad;
            const char* unvan;
            const char* giris;
            const char* sifre;
            std::vector<const char*> yetkiler;
        };
        const Kullanici liste[] = {
            {"Selin",
             "Öztürk",
             "Kasiyer",
             "kasiyer",
             "1111",
             {"HSRAPOR", "HSSATIRDUZENLE", "CARILISTE", "TAHSILATGIR", "KASALİSTE"}},
            {"Burak",
             "Yıldız",
             "Mağaza Sorumlusu",
             "sorumlu",
             "2222",
             {"STOKLISTE", "STOKEKLE", "STOKGUNCELLE", "HSRAPOR", "HSSIL", "HSSATIRDUZENLE",
              "CARILISTE", "CARIEKLE", "TAHSILATGIR", "BORCEKLE", "ODEMEGIR", "KASALİSTE",
              "KASAGIRIS", "KASACIKIS", "AFDUZ", "SFDUZ"}},
        };
        Komut k(vt_, "INSERT INTO user (ad, soyad, unvan, user, pass, admin) "
                     "VALUES (?,?,?,?,?,0)");
        // A short name with no row in yetkiler inserts nothing and raises no error.
        Komut yetki(vt_, "INSERT INTO useryetki (userid, yetkiid) "
                         "SELECT ?, id FROM yetkiler WHERE YETKIKISAAD = ?");
        for (const Kullanici& u : liste) {
            k.bag(1, u.ad).bag(2, u.soyad).bag(3, u.unvan).bag(4, u.giris).bag(5, u.sifre).yap();
            const long long id = vt_.sonId();
            for (const char* kod : u.yetkiler)
                yetki.bag(1, id).bag(2, kod).yap();
        }
    }

    // Master entries are numbered M00001 on, all in pieces.
    void masterEkle()
    {
        Komut k(vt_, "INSERT INTO StokMaster (barkod, urunAdi, stokkodu, kdv, birim) "
                     "VALUES (?,?,?,?,?)");
        int no = 0;
        for (const auto& m : masterListesi) {
            char kod[16];
            std::snprintf(kod, sizeof kod, "M%05d", ++no);
            // Drawn from the same barcode dispenser, so they never repeat a stock barcode.
            k.bag(1, barkodlar_.sonraki()).bag(2, m.ad).bag(3, kod);
            k.bag(4, m.kdv).bag(5, Adet).yap();
        }
    }

    // Writes four till pages, bakery, produce, butcher and delicatessen, each with up to 16 of
    // that group's products in catalogue order.
    void butonlariEkle()
    {
        Komut grup(vt_, "INSERT INTO hsgrup (adi, sira) VALUES (?,?)");
        Komut buton(vt_, "INSERT INTO hssira (hsgrupid, stokid, sira) VALUES (?,?,?)");
        // The goods sold without a barcode get a page each; big catalogues just get a sample.
        const int sayfalar[] = {FIRIN, MANAV, KASAP, SARKUTERI};
        for (int s = 0; s < 4; ++s) {
            grup.bag(1, gruplar[sayfalar[s]]).bag(2, s + 1).yap();
            const long long grupId = vt_.sonId();
            int sira = 0;
            for (const Urun& u : urunler_) {
                if (u.grup != sayfalar[s])
                    continue;
                buton.bag(1, grupId).bag(2, u.id).bag(3, ++sira).yap();
                // Only the first sixteen of a group get a button.
                if (sira == 16)
                    break;
            }
        }
        // Cuts weighed at the butcher's counter have no photo: their tiles show the placeholder.
        vt_.calistir(
            "UPDATE stok SET resim = NULL WHERE id IN (SELECT h.stokid FROM hssira h "
            "JOIN hsgrup g ON g.id = h.hsgrupid WHERE g.adi = 'KASAP' AND h.sira % 3 = 0)");
    }

    // Opening stock: one entry document per product, written the way the stock movement
    // screen writes it, dated the evening before the first day of sales.
    void stokGirisleri(int satisGunu)
    {
        const int cariTipi = odemeTipi(vt_, "CARİ");
        Komut odeme(vt_, "INSERT INTO odeme (odemetipid, tutar) VALUES (?,?)");
        Komut fatura(vt_, "INSERT INTO fatura (faturano, cariid, tarih, vadetarihi, tipi, odemeid, "
                          "personelid, aciklama) VALUES (?,-98,?,?,'SG',?,1,'Açılış stoku')");
        Komut har(vt_, "INSERT INTO stokhar (stokid, faturaid, tipi, gckodu, miktar, kdv, fiyat, "
                       "alisFiyat, iskonto, tarih, aciklama) "
                       "VALUES (?,?,'SG','G',?,?,?,?,0,?,'Açılış stoku')");
        // The evening before the first sales day; with no sales, the day before sonGun_.
        const QDate gun = sonGun_.addDays(-std::max(satisGunu, 1));
        long long sonrakiNo = sayi(vt_, "SELECT IFNULL(MAX(id),0)+1 FROM fatura");
        const double satirlar = beklenenSatir(satisGunu);
        const int n = static_cast<int>(urunler_.size());
        for (int i = 0; i < n; ++i) {
            const Urun& u = urunler_[static_cast<size_t>(i)];
            if (u.tur == Serbest)
                continue;
            // Enough for the sales to come, with a margin, so that few products run out.
            const double pay = std::sqrt((i + 1.0) / n) - std::sqrt(static_cast<double>(i) / n);
            double miktar = std::ceil(satirlar * pay * 2.6) + zar_.aralik(5, 40);
            if (u.birim == Kg)
                miktar = std::ceil(miktar * 0.8);
            // 19:00 plus up to 7199 seconds keeps every entry before 21:00.
            const std::string tarih = tarihMetni(gun, 19 * 3600 + i % 7200, i % 1000);
            odeme.bag(1, cariTipi).bag(2, u.alis).yap();
            const long long odemeId = vt_.sonId();
            fatura.bag(1, "SG" + std::to_string(sonrakiNo)).bag(2, tarih).bag(3, tarih);
            fatura.bag(4, odemeId).yap();
            const long long faturaId = vt_.sonId();
            // The next number follows the header just written.
            sonrakiNo = faturaId + 1;
            har.bag(1, u.id).bag(2, faturaId).bag(3, miktar).bag(4, u.kdv).bag(5, u.fiyat);
            har.bag(6, u.alis).bag(7, tarih).yap();
            ++s_.giris;
        }
    }

    // An explicit rate is used every day. Otherwise weekends (Saturday, Sunday) draw 55 to 80
    // sales and weekdays 35 to 60.
    int gunlukSatis(const QDate& gun)
    {
        if (a_.gunlukSatis >= 0)
            return a_.gunlukSatis;
        const bool haftaSonu = gun.dayOfWeek() >= 6;
        return haftaSonu ? zar_.aralik(55, 80) : zar_.aralik(35, 60);
    }

    // Assumes about three lines per sale at the given rate or the demo mean of 53.
    double beklenenSatir(int gun) const
    {
        const double gunluk = a_.gunlukSatis >= 0 ? a_.gunlukSatis : 53.0;
        return gun * gunluk * 3.0;
    }

    // Till sales in the shape of a completed basket: one payment, one document, a stock line
    // per basket line and one account row. A few are returns and a few go on account.
    void satislar(int gunSayisi)
    {
        const int nakit = odemeTipi(vt_, "NAKİT");
        const int kart = odemeTipi(vt_, "KREDİ KARTI");
        const int cari = odemeTipi(vt_, "CARİ");
        Komut odeme(vt_, "INSERT INTO odeme (odemetipid, tutar) VALUES (?,?)");
        Komut fatura(vt_, "INSERT INTO fatura (faturano, cariid, tarih, vadetarihi, tipi, odemeid, "
                          "personelid, aciklama) VALUES (?,?,?,?,?,?,1,?)");
        Komut har(vt_, "INSERT INTO stokhar (stokid, faturaid, tipi, gckodu, miktar, kdv, fiyat, "
                       "alisFiyat, iskonto, tarih, aciklama, tutar) "
                       "VALUES (?,?,?,?,?,?,?,?,0,?,?,?)");
        Komut cariHar(vt_, "INSERT INTO carihar (cariid, faturaid, gckodu, tipi, tutar, kasaid) "
                           "VALUES (?,?,?,?,?,999)");

        // Free-price and clothing goods are not sold at the till here.
        std::vector<const Urun*> satilik;
        for (const Urun& u : urunler_)
            if (u.tur != Serbest && u.tur != Giyim)
                satilik.push_back(&u);
        if (satilik.empty())
            return;
        const int urunSayisi = static_cast<int>(satilik.size());

        struct Satir {
            const Urun* urun;
            double miktar;
            double tutar;
        };
        std::vector<Satir> sepet;
        std::vector<int> saniyeler;
        long long sonrakiNo = sayi(vt_, "SELECT IFNULL(MAX(id),0)+1 FROM fatura");

        for (int g = gunSayisi - 1; g >= 0; --g) {
            const QDate gun = sonGun_.addDays(-g);
            // The last day's sales stop at sonKapanis_.
            const int kapanis = g == 0 ? sonKapanis_ : kapanisSaati;
            const int adet = gunlukSatis(gun);
            saniyeler.resize(static_cast<size_t>(adet));
            for (int& s : saniyeler)
                s = zar_.aralik(acilisSaati, kapanis - 1);
            // Sorted times make ids and numbers rise with the clock.
            std::sort(saniyeler.begin(), saniyeler.end());

            for (int s : saniyeler) {
                sepet.clear();
                double toplam = 0;
                // 1 to 7 lines; egik(6) leans to 0, so most baskets are small.
                const int satirSayisi = 1 + zar_.egik(6) + (zar_.olasilik(0.3) ? 1 : 0);
                for (int l = 0; l < satirSayisi; ++l) {
                    const Urun* u = satilik[static_cast<size_t>(zar_.egik(urunSayisi))];
                    double miktar;
                    // Weighed goods take 0.150 to 2.500 kg. Others are one piece three times in
                    // four, else 2 to 4.
                    if (u->birim == Kg)
                        miktar = zar_.aralik(150, 2500) / 1000.0;
                    else
                        miktar = zar_.olasilik(0.75) ? 1 : zar_.aralik(2, 4);
                    const double tutar = u->fiyat * miktar;
                    sepet.push_back({u, miktar, tutar});
                    toplam += tutar;
                }

                // One sale in a hundred is a return. Four in a hundred of the rest go on account,
                // and of the others 62 percent are cash, the rest card.
                const bool iade = zar_.olasilik(0.01);
                const bool veresiye = !iade && zar_.olasilik(0.04);
                const int odemeTipi = veresiye ? cari : (zar_.olasilik(0.62) ? nakit : kart);
                const char* islem =
                    veresiye ? "CARİ" : (odemeTipi == nakit ? "NAKİT" : "KREDİ KARTI");
                const char* kod = veresiye ? "HSV" : "HS";
                // An on-account sale goes to a named or generated customer; the others go to the
                // walk-in -99.
                const long long cariId =
                    veresiye ? musteriId_[static_cast<size_t>(
                                   zar_.aralik(0, static_cast<int>(musteriId_.size()) - 1))]
                             : -99;
                const std::string aciklama =
                    std::string(iade ? "PERAKENDE İADE - " : "PERAKENDE SATIŞ - ") + islem;
                const std::string tarih = tarihMetni(gun, s, zar_.aralik(0, 999));

                // A return's payment is negative. Its stock comes back in (G) and its account line
                // goes the other way (C).
                odeme.bag(1, odemeTipi).bag(2, iade ? -toplam : toplam).yap();
                const long long odemeId = vt_.sonId();
                fatura.bag(1, kod + std::to_string(sonrakiNo)).bag(2, cariId).bag(3, tarih);
                fatura.bag(4, tarih).bag(5, kod).bag(6, odemeId).bag(7, aciklama).yap();
                const long long faturaId = vt_.sonId();
                sonrakiNo = faturaId + 1;
                for (const Satir& l : sepet) {
                    har.bag(1, l.urun->id).bag(2, faturaId).bag(3, kod).bag(4, iade ? "G" : "C");
                    har.bag(5, l.miktar).bag(6, l.urun->kdv).bag(7, l.urun->fiyat);
                    har.bag(8, l.urun->alis).bag(9, tarih).bag(10, aciklama).bag(11, l.tutar);
                    har.yap();
                }
                cariHar.bag(1, cariId).bag(2, faturaId).bag(3, iade ? "C" : "G").bag(4, kod);
                cariHar.bag(5, toplam).yap();

                ++s_.satis;
                s_.satir += static_cast<long long>(sepet.size());
                s_.iade += iade;
                s_.veresiye += veresiye;
            }
        }
    }

    // One money document as the account screens write it: a payment, the header and its account
    // lines (kod, direction, amount); stock lines when an invoice carries goods.
    struct CariSatir {
        const char* kod;
        const char* gc;
        double tutar;
    };
    // Returns the header's id. Its statements and starting number are made on first use and shared
    // by every later call.
    long long cariBelgesi(long long cariId, const char* tipi, int odemeTipiId, double odeme,
                          const std::string& tarih, const char* aciklama,
                          std::initializer_list<CariSatir> satirlar, int stokSatiri = 0,
                          const char* stokGc = "C")
    {
        if (!cariKomutlari_) {
            cariKomutlari_ = std::make_unique<CariKomutlari>(vt_);
            sonrakiCariNo_ = sayi(vt_, "SELECT IFNULL(MAX(id),0)+1 FROM fatura");
        }
        CariKomutlari& c = *cariKomutlari_;
        long long odemeId = 0;
        // A type of 0 writes no payment, and the header's odemeid stays 0.
        if (odemeTipiId > 0) {
            c.odeme.bag(1, odemeTipiId).bag(2, kurus(odeme)).yap();
            odemeId = vt_.sonId();
        }
        c.fatura.bag(1, tipi + std::to_string(sonrakiCariNo_)).bag(2, cariId).bag(3, tarih);
        c.fatura.bag(4, tarih).bag(5, tipi).bag(6, odemeId).bag(7, aciklama).yap();
        const long long faturaId = vt_.sonId();
        sonrakiCariNo_ = faturaId + 1;
        for (const CariSatir& l : satirlar) {
            c.har.bag(1, cariId).bag(2, faturaId).bag(3, l.gc).bag(4, l.kod);
            c.har.bag(5, kurus(l.tutar)).yap();
        }
        // Stock lines need products; without any the document has only account lines.
        if (stokSatiri > 0 && !urunler_.empty()) {
            double kalan = odeme;
            for (int i = 0; i < stokSatiri; ++i) {
                const Urun& u =
                    urunler_[static_cast<size_t>(zar_.egik(static_cast<int>(urunler_.size())))];
                // Even shares with the rest on the last line, so the lines add up to odeme: 100.00
                // over three is 33.33, 33.33 and 33.34.
                const double tutar = i + 1 == stokSatiri ? kurus(kalan) : kurus(odeme / stokSatiri);
                kalan -= tutar;
                c.stok.bag(1, u.id).bag(2, faturaId).bag(3, tipi).bag(4, stokGc).bag(5, 1.0);
                c.stok.bag(6, u.kdv).bag(7, tutar).bag(8, u.alis).bag(9, tarih);
                c.stok.bag(10, aciklama).bag(11, tutar).yap();
            }
        }
        ++s_.cariHareket;
        return faturaId;
    }

    // Collections, payments, debts and credits, on-account invoices, returns on account and
    // split sales over the last gunSayisi days, so the accounts show real balances.
    void cariHareketleri(int gunSayisi)
    {
        const int nakit = odemeTipi(vt_, "NAKİT");
        const int kart = odemeTipi(vt_, "KREDİ KARTI");
        const int cari = odemeTipi(vt_, "CARİ");
        // A day among the last gunSayisi, at a time in opening hours; on sonGun_ the time stays
        // before sonKapanis_.
        auto tarih = [&] {
            const QDate gun = sonGun_.addDays(-zar_.aralik(0, gunSayisi - 1));
            const int kapanis = gun == sonGun_ ? sonKapanis_ : kapanisSaati;
            return tarihMetni(gun, zar_.aralik(acilisSaati, kapanis - 1), zar_.aralik(0, 999));
        };
        // Drawn in kuruş: tutar(20, 400) gives 20.00 to 400.00.
        auto tutar = [&](int alt, int ust) { return zar_.aralik(alt * 100, ust * 100) / 100.0; };
        for (long long m : musteriId_) {
            const int n = zar_.aralik(2, 8);
            for (int i = 0; i < n; ++i) {
                // 40 percent collections, 15 on-account invoices, 10 old debts, 5 credits, 8
                // returns on account and 22 split sales.
                const int tur = zar_.aralik(0, 99);
                if (tur < 40) {
                    const double t = tutar(20, 400);
                    cariBelgesi(m, "KT", zar_.olasilik(0.7) ? nakit : kart, t, tarih(), "",
                                {{"KT", "G", t}});
                } else if (tur < 55) {
                    const double t = tutar(30, 900);
                    cariBelgesi(m, "SFV", cari, t, tarih(), "Veresiye satış faturası",
                                {{"SFV", "C", t}}, 2);
                } else if (tur < 65) {
                    const double t = tutar(10, 150);
                    cariBelgesi(m, "CB", nakit, t, tarih(), "Eski borç devri", {{"CB", "C", t}});
                } else if (tur < 70) {
                    const double t = tutar(5, 60);
                    cariBelgesi(m, "CA", nakit, t, tarih(), "Fiyat farkı", {{"CA", "G", t}});
                } else if (tur < 78) {
                    const double t = tutar(5, 80);
                    cariBelgesi(m, "HSV", cari, -t, tarih(), "PERAKENDE İADE - CARİ",
                                {{"HSV", "C", t}}, 1, "G");
                } else {
                    // A split sale: part paid in cash or by card, the rest on account.
                    const double t = tutar(50, 600);
                    const double pesin = kurus(t * zar_.aralik(20, 80) / 100.0);
                    cariBelgesi(m, "PARCALI", 0, t, tarih(), "PERAKENDE SATIŞ - PARÇALI",
                                {{"PS", "B", t}, {"TAHSILAT", "A", pesin}}, 2);
                }
            }
        }
        // Each supplier gets twelve purchases. Four in five are followed by a payment of 60 to 100
        // percent of the purchase.
        for (long long t : saticiId_) {
            for (int i = 0; i < 12; ++i) {
                const double alis = tutar(500, 8000);
                cariBelgesi(t, "AFV", cari, alis, tarih(), "Mal alımı", {{"AFV", "G", alis}}, 3,
                            "G");
                if (zar_.olasilik(0.8)) {
                    const double odeme = kurus(alis * zar_.aralik(60, 100) / 100.0);
                    cariBelgesi(t, "KO", zar_.olasilik(0.5) ? nakit : kart, odeme, tarih(), "",
                                {{"KO", "C", odeme}});
                }
            }
        }
    }

    // One customer with m movements: sales on account of four lines each and a collection
    // after every third, spread over two years; for the statement's and the card's benchmarks.
    void agirMusteri(long long m)
    {
        Komut k(vt_, "INSERT INTO cari (CARIKODU, CARIADI, tip, gsm, pasif) "
                     "VALUES ('120.AGIR', 'Büyük Müşteri Lokantası', 1, '0532 000 00 00', 0)");
        k.yap();
        const long long id = vt_.sonId();
        ++s_.cari;
        const int nakit = odemeTipi(vt_, "NAKİT");
        const int cari = odemeTipi(vt_, "CARİ");
        for (long long i = 0; i < m; ++i) {
            // Spread evenly over the two years: for m = 1000, i = 0 is 730 days back, i = 500 is
            // 365 and i = 999 is one day back.
            const QDate gun = sonGun_.addDays(-730 + static_cast<int>(i * 730 / m));
            // 08:00 plus up to 39999 seconds, so no later than 19:06:39.
            const std::string tarih = tarihMetni(gun, acilisSaati + static_cast<int>(i % 40000),
                                                 static_cast<int>(i % 1000));
            // Every fourth movement is a cash collection, the rest four-line sales on account.
            if (i % 4 == 3) {
                const double t = zar_.aralik(5000, 30000) / 100.0;
                cariBelgesi(id, "KT", nakit, t, tarih, "", {{"KT", "G", t}});
            } else {
                const double t = zar_.aralik(3000, 40000) / 100.0;
                cariBelgesi(id, "HSV", cari, t, tarih, "PERAKENDE SATIŞ - CARİ", {{"HSV", "G", t}},
                            4);
            }
        }
    }

    // Sales and purchase invoices as the invoice screen saves them: the payment (NAKİT, KREDİ
    // KARTI or, for a third, CARI), the header numbered by its series (SF000001 ...), one stock
    // line per invoice line with up to three discount percents and its four-decimal total after
    // VAT, and one account movement of the grand total rounded to the kuruş.
    void faturalar(int gunSayisi, int satisGunluk, int alisGunluk)
    {
        // Invoices need products, customers and suppliers; without any of them nothing is written.
        if (urunler_.empty() || musteriId_.empty() || saticiId_.empty())
            return;
        // odemeTipi throws when any of the three types is missing.
        const int odemeler[3] = {odemeTipi(vt_, "NAKİT"), odemeTipi(vt_, "KREDİ KARTI"),
                                 odemeTipi(vt_, "CARI")};
        Komut odeme(vt_, "INSERT INTO odeme (odemetipid, tutar) VALUES (?,?)");
        Komut fatura(vt_, "INSERT INTO fatura (faturano, cariid, tarih, vadetarihi, tipi, odemeid, "
                          "personelid, aciklama) VALUES (?,?,?,?,?,?,1,'')");
        Komut har(vt_, "INSERT INTO stokhar (stokid, faturaid, tipi, gckodu, miktar, kdv, fiyat, "
                       "alisFiyat, iskonto, iskonto2, iskonto3, tarih, aciklama, tutar) "
                       "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,'',?)");
        Komut cariHar(vt_, "INSERT INTO carihar (cariid, faturaid, gckodu, tipi, tutar, kasaid) "
                           "VALUES (?,?,?,?,?,999)");
        // The next number of a series as the screen proposes it.
        long long no[2] = {
            sayi(vt_, "SELECT IFNULL(MAX(CAST(SUBSTR(faturano, 3) AS INTEGER)), 0) FROM fatura "
                      "WHERE faturano LIKE 'SF%'"),
            sayi(vt_, "SELECT IFNULL(MAX(CAST(SUBSTR(faturano, 3) AS INTEGER)), 0) FROM fatura "
                      "WHERE faturano LIKE 'AF%'")};
        // Rounds to six decimals first, then to four, so binary noise cannot flip a half. 1.23455
        // gives 1234550, then 12345.5, then 12346, so 1.2346.
        auto yuvarla4 = [](double x) { return std::round(std::round(x * 1e6) / 100.0) / 1e4; };
        const int urunSayisi = static_cast<int>(urunler_.size());
        char numara[32];
        for (int g = gunSayisi - 1; g >= 0; --g) {
            const QDate gun = sonGun_.addDays(-g);
            const int kapanis = g == 0 ? sonKapanis_ : kapanisSaati;
            // Each day writes its sales invoices, then its purchase invoices.
            for (int alis = 0; alis < 2; ++alis) {
                const int adet = alis ? alisGunluk : satisGunluk;
                for (int i = 0; i < adet; ++i) {
                    const std::string tarih =
                        tarihMetni(gun, zar_.aralik(acilisSaati, kapanis - 1), zar_.aralik(0, 999));
                    // Due thirty days later at noon.
                    const std::string vade = tarihMetni(gun.addDays(30), 12 * 3600, 0);
                    // One in three goes on account (index 2); the rest split evenly between cash
                    // and card.
                    const int odemeSira = zar_.olasilik(1.0 / 3) ? 2 : zar_.aralik(0, 1);
                    const char* tipi =
                        alis ? (odemeSira == 2 ? "AFV" : "AF") : (odemeSira == 2 ? "SFV" : "SF");
                    const char* gc = alis ? "G" : "C";
                    const std::vector<long long>& cariler = alis ? saticiId_ : musteriId_;
                    const long long cariId = cariler[static_cast<size_t>(
                        zar_.aralik(0, static_cast<int>(cariler.size()) - 1))];
                    struct Kalem {
                        const Urun* u;
                        double miktar, fiyat, isk[3], toplam;
                    };
                    std::vector<Kalem> kalemler;
                    double ara = 0, kdv = 0;
                    const int satirSayisi = zar_.aralik(5, 30);
                    for (int l = 0; l < satirSayisi; ++l) {
                        const Urun& u = urunler_[static_cast<size_t>(zar_.egik(urunSayisi))];
                        // Purchases take 1 to 48 at the purchase price, sales 1 to 12 at the sale
                        // price.
                        Kalem k{&u,
                                double(zar_.aralik(1, alis ? 48 : 12)),
                                alis ? u.alis : u.fiyat,
                                {0, 0, 0},
                                0};
                        // The first discount, 1 to 15, applies in three lines of ten. The second,
                        // 1 to 5, applies in one of ten. The third stays 0.
                        if (zar_.olasilik(0.3))
                            k.isk[0] = zar_.aralik(1, 15);
                        if (zar_.olasilik(0.1))
                            k.isk[1] = zar_.aralik(1, 5);
                        double net = k.fiyat * k.miktar;
                        for (double d : k.isk)
                            if (d > 0)
                                net *= 1.0 - d / 100.0;
                        k.toplam = yuvarla4(net * (1.0 + u.kdv / 100.0));
                        ara += net;
                        kdv += net * u.kdv / 100.0;
                        kalemler.push_back(k);
                    }
                    // Subtotal and VAT are rounded apart and added: 100.004 and 18.006 give 100.00
                    // + 18.01 = 118.01.
                    const double genel = kurus(ara) + kurus(kdv);
                    odeme.bag(1, odemeler[odemeSira]).bag(2, genel).yap();
                    const long long odemeId = vt_.sonId();
                    // Each series continues from its highest numeric suffix: after SF000041 comes
                    // SF000042. SFV and AFV share the series of their kind.
                    std::snprintf(numara, sizeof numara, "%s%06lld", alis ? "AF" : "SF",
                                  ++no[alis]);
                    fatura.bag(1, numara).bag(2, cariId).bag(3, tarih).bag(4, vade);
                    fatura.bag(5, tipi).bag(6, odemeId).yap();
                    const long long faturaId = vt_.sonId();
                    for (const Kalem& k : kalemler) {
                        har.bag(1, k.u->id).bag(2, faturaId).bag(3, tipi).bag(4, gc);
                        har.bag(5, k.miktar).bag(6, k.u->kdv).bag(7, k.fiyat).bag(8, k.u->alis);
                        har.bag(9, k.isk[0]).bag(10, k.isk[1]).bag(11, k.isk[2]).bag(12, tarih);
                        har.bag(13, k.toplam).yap();
                    }
                    cariHar.bag(1, cariId).bag(2, faturaId).bag(3, gc).bag(4, tipi);
                    cariHar.bag(5, genel).yap();
                    ++(alis ? s_.alisFaturasi : s_.satisFaturasi);
                    s_.faturaSatiri += satirSayisi;
                }
            }
        }
    }

    // The statements of cariBelgesi, made once and kept for the generator's lifetime.
    struct CariKomutlari {
        explicit CariKomutlari(Vt& vt)
            : odeme(vt, "INSERT INTO odeme (odemetipid, tutar) VALUES (?,?)"),
              fatura(vt, "INSERT INTO fatura (faturano, cariid, tarih, vadetarihi, tipi, odemeid, "
                         "personelid, aciklama) VALUES (?,?,?,?,?,?,1,?)"),
              har(vt, "INSERT INTO carihar (cariid, faturaid, gckodu, tipi, tutar, kasaid) "
                      "VALUES (?,?,?,?,?,999)"),
              stok(vt, "INSERT INTO stokhar (stokid, faturaid, tipi, gckodu, miktar, kdv, fiyat, "
                       "alisFiyat, iskonto, tarih, aciklama, tutar) "
                       "VALUES (?,?,?,?,?,?,?,?,0,?,?,?)")
        {
        }
        Komut odeme, fatura, har, stok;
    };
    std::unique_ptr<CariKomutlari> cariKomutlari_;
    long long sonrakiCariNo_ = 0;

    // The shop is open 08:00-22:00. Sales end now; before opening they end last night.
    static constexpr int acilisSaati = 8 * 3600, kapanisSaati = 22 * 3600;
    // Before 08:10 a day would have under ten minutes of sales, so the last day is yesterday; the
    // margin keeps today's range from being empty.
    static QDate sonSatisGunu(int simdi)
    {
        const QDate bugun = QDate::currentDate();
        return simdi < acilisSaati + 600 ? bugun.addDays(-1) : bugun;
    }

    Vt& vt_;
    const Secenekler& a_;
    Zar zar_;
    // Seconds since midnight at construction. It is declared before sonGun_ and sonKapanis_, which
    // read it, so the order of these members must stay.
    const int simdi_ = QTime::currentTime().msecsSinceStartOfDay() / 1000;
    const QDate sonGun_ = sonSatisGunu(simdi_);
    // Run at 15:30, the last day is today, ending at 55800. At 23:00 it ends at 22:00; at 08:05
    // the last day is yesterday, ending at 22:00.
    const int sonKapanis_ =
        sonGun_ == QDate::currentDate() ? std::min(simdi_, kapanisSaati) : kapanisSaati;
    // One dispenser for products, extra barcodes and master entries, so no barcode repeats.
    BarkodDagitici barkodlar_;
    Sayac s_;
    std::vector<long long> grupId_, markaId_, musteriId_, saticiId_;
    std::vector<Urun> urunler_;
};

// ---------------------------------------------------------------------------------------------

void kullanim()
{
    // Usage to stderr, printed for any argument error.
    std::fprintf(
        stderr, "Kullanım: demoveri <veritabanı> [--products N] [--sales-days D] "
                "[--sales-per-day S] [--pictures | --no-pictures] [--customers N]\n"
                "       [--heavy-customer M] [--invoices] [--cash-per-day K] [--service-jobs J]\n"
                "  Sayı verilmezse örnek market kurulur: ~180 ürün resimleriyle, cariler,\n"
                "  kullanıcılar, açılış stoku ve son 4 haftanın kasa satışları.\n"
                "  --products N      örnek ürünler yerine N üretilmiş ürün (resimsiz)\n"
                "  --sales-days D    bugün biten D günlük satış (0: satış yok)\n"
                "  --sales-per-day S günde S satış\n"
                "  --customers N     adlı müşterilerin yanında N üretilmiş müşteri, her birine\n"
                "                    tahsilat, borç, alacak, veresiye fatura, iade, parçalı satış\n"
                "  --heavy-customer M  M hareketli tek bir büyük müşteri (iki yıla yayılmış)\n"
                "  --invoices        satış günlerinin her birine ~10 satış, ~15 alış faturası\n"
                "                    (5-30 kalem, üçte biri cari)\n"
                "  --cash-per-day K  günde K kasa, banka, gelir ve gider girişi\n"
                "  --service-jobs J  on yıla yayılmış J teknik servis kaydı, sekiz durumda\n"
                "Veritabanı install/script.sql ile kurulmuş ve ürünsüz olmalıdır.\n");
}

bool sayiOku(const char* metin, long long& sonuc)
{
    const char* son = metin + std::strlen(metin);
    const auto [p, hata] = std::from_chars(metin, son, sonuc);
    // The whole text must be a non-negative number: "12x", "" and "-3" all fail.
    return hata == std::errc() && p == son && sonuc >= 0;
}

// Fills the options and applies the defaults that depend on each other; false means usage.
bool argumanlar(int argc, char** argv, Secenekler& a)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        long long deger = 0;
        // Consumes the next argument only if there is one; a parse failure ends the parsing
        // anyway.
        auto sayiAl = [&]() { return i + 1 < argc && sayiOku(argv[++i], deger); };
        if (arg == "--products") {
            if (!sayiAl())
                return false;
            a.urunSayisi = deger;
        } else if (arg == "--sales-days") {
            if (!sayiAl() || deger > 36600)
                return false;
            a.satisGunu = static_cast<int>(deger);
        } else if (arg == "--sales-per-day") {
            if (!sayiAl() || deger > 10000000)
                return false;
            a.gunlukSatis = static_cast<int>(deger);
        } else if (arg == "--customers") {
            if (!sayiAl() || deger > 10000000)
                return false;
            a.musteriSayisi = deger;
        } else if (arg == "--heavy-customer") {
            if (!sayiAl() || deger > 100000000)
                return false;
            a.agirHareket = deger;
        } else if (arg == "--invoices") {
            a.faturalar = true;
        } else if (arg == "--cash-per-day") {
            if (!sayiAl() || deger > 100000)
                return false;
            a.gunlukKasa = static_cast<int>(deger);
        } else if (arg == "--service-jobs") {
            if (!sayiAl() || deger > 100000000)
                return false;
            a.servisIsi = deger;
        } else if (arg == "--pictures" || arg == "--no-pictures") {
            a.resimler = arg == "--pictures";
            a.resimSecildi = true;
        } else if (arg == "-h" || arg == "--help" || !a.yol.empty() || arg.starts_with("-")) {
            return false;
        } else {
            a.yol = arg;
        }
    }
    if (a.yol.empty())
        return false;
    // A count of sales per day alone means the four demo weeks at that rate.
    if (a.gunlukSatis >= 0 && a.satisGunu < 0)
        a.satisGunu = 28;
    // Generated catalogues get sales only when asked for.
    if (a.urunSayisi >= 0 && a.satisGunu < 0)
        a.satisGunu = 0;
    // Sales on a generated catalogue default to 100 a day.
    if (a.satisGunu > 0 && a.gunlukSatis < 0 && a.urunSayisi >= 0)
        a.gunlukSatis = 100;
    // Pictures cost time; only the demo shop draws them unless told otherwise.
    if (!a.resimSecildi)
        a.resimler = a.urunSayisi < 0;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    Secenekler a;
    if (!argumanlar(argc, argv, a)) {
        kullanim();
        // 2 for bad arguments; 1 for a missing schema, a stocked database or any error.
        return 2;
    }
    // Made only when pictures are drawn, and held outside the try so it outlives the generation.
    std::unique_ptr<QGuiApplication> uygulama;
    const auto bas = std::chrono::steady_clock::now();
    try {
        Vt vt(a.yol);
        // Without the script's tables the run stops before writing.
        if (sayi(vt, "SELECT COUNT(*) FROM sqlite_master WHERE type='table' AND name='stok'") ==
            0) {
            std::fprintf(stderr,
                         "demoveri: %s içinde stok tablosu yok. Önce şemayı kurun:\n"
                         "  sqlite3 %s < install/script.sql\n",
                         a.yol.c_str(), a.yol.c_str());
            return 1;
        }
        // Only a database without products is filled, so a second run on the same file is refused.
        if (sayi(vt, "SELECT COUNT(*) FROM stok") > 0) {
            std::fprintf(stderr, "demoveri: %s içinde zaten ürün var; boş bir veritabanı verin.\n",
                         a.yol.c_str());
            return 1;
        }
        // Text needs the font machinery of a GUI application; offscreen needs no display.
        if (a.resimler) {
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            uygulama = std::make_unique<QGuiApplication>(argc, argv);
        }
        // One transaction, its journal in memory and nothing synced: an error rolls all back,
        // only a crash could spoil the file, and a demo file is simply made again.
        vt.calistir("PRAGMA journal_mode=MEMORY");
        vt.calistir("PRAGMA synchronous=OFF");
        // A negative size is in KiB, about 256 MiB of cache.
        vt.calistir("PRAGMA cache_size=-262144");
        vt.calistir("PRAGMA temp_store=MEMORY");
        vt.calistir("BEGIN");
        // Declared after vt, so its statements are finalised before the connection closes.
        Uretici u(vt, a);
        Sayac s;
        try {
            s = u.calis();
            vt.calistir("COMMIT");
        } catch (...) {
            // Raw exec, so a failing ROLLBACK cannot throw over the first error, which is rethrown
            // next.
            sqlite3_exec(vt.ham(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
        const double sure =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - bas).count();
        std::printf("demoveri: %s ürün, %s açılış girişi, %s satış (%s satır, %s iade, "
                    "%s veresiye), %s cari, %s cari belgesi, %s satış ve %s alış faturası "
                    "(%s satır), %s kasa girişi, %s servis kaydı; %.1f sn\n",
                    binlik(s.urun).c_str(), binlik(s.giris).c_str(), binlik(s.satis).c_str(),
                    binlik(s.satir).c_str(), binlik(s.iade).c_str(), binlik(s.veresiye).c_str(),
                    binlik(s.cari).c_str(), binlik(s.cariHareket).c_str(),
                    binlik(s.satisFaturasi).c_str(), binlik(s.alisFaturasi).c_str(),
                    binlik(s.faturaSatiri).c_str(), binlik(s.kasa).c_str(),
                    binlik(s.servis).c_str(), sure);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "demoveri: %s\n", e.what());
        return 1;
    }
    return 0;
}
