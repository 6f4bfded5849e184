/*
 * Writes random cash-screen entries straight through SQLite. Each entry inserts a cash payment,
 * then a document header that points at that payment, then one account line that points at the
 * header, chaining the ids through sqlite3_last_insert_rowid. The kind of each entry is drawn from
 * the weighted table of six kinds, which fixes its code, direction, account, amount range and
 * descriptions. Days run oldest first and each day's times are sorted, so rows go in in time
 * order. The NAKİT payment type must exist.
 */
#include "demoKasa.h"
#include "demoKomut.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

// One kind of entry: document code, direction (G in, C out), fixed account, weight, amount range
// in whole lira and the descriptions to pick from.
struct Tur {
    const char* kod;
    const char* gc;
    long long cariId; // -97 KASA, -96 BANKA
    int pay;          // share of the entries in percent
    int enAz, enCok;  // amount in lira
    std::vector<const char*> aciklamalar;
};

// The weights add up to 100, which the drawing loop relies on to stop inside the table.
const Tur turler[] = {
    {"KA", "G", -97, 30, 100, 5000, {"Gün sonu hasılatı", "Bozuk para", "Kasaya devir", ""}},
    {"KC", "C", -97, 20, 50, 3000, {"Bankaya yatırılan", "Şoför avansı", "Tedarikçiye elden", ""}},
    {"BA", "G", -96, 15, 1000, 20000, {"Kasadan yatırılan", "POS hesabı aktarımı", "Havale"}},
    {"BC", "C", -96, 10, 500, 15000, {"Toptancı ödemesi", "Kira", "Vergi ödemesi", "EFT"}},
    {"GL", "G", -97, 10, 50, 2000, {"Kargo komisyonu", "Hurda satışı", "Kira geliri"}},
    {"GD", "C", -97, 15, 20, 1500, {"Elektrik faturası", "Su faturası", "Temizlik", "Yemek"}},
};

} // namespace

long long kasaHareketleriUret(sqlite3* db, int gunSayisi, int gunluk, const QDate& sonGun,
                              int sonSaniye)
{
    if (gunSayisi <= 0 || gunluk <= 0)
        return 0;
    // Fixed seed: the same arguments give the same entries.
    std::mt19937_64 zar(20190101);
    auto aralik = [&zar](int alt, int ust) {
        return std::uniform_int_distribution<int>(alt, ust)(zar);
    };
    const long long nakit = Komut(db, "SELECT id FROM odemetipi WHERE adi = 'NAKİT'").tekSayi();
    if (nakit == 0)
        throw std::runtime_error("odemetipi satırı yok: NAKİT");
    Komut odeme(db, "INSERT INTO odeme (odemetipid, tutar) VALUES (?,?)");
    Komut fatura(db, "INSERT INTO fatura (faturano, cariid, tarih, vadetarihi, tipi, odemeid, "
                     "personelid, aciklama) VALUES (?,?,?,?,?,?,1,?)");
    Komut har(db, "INSERT INTO carihar (cariid, faturaid, gckodu, tipi, tutar, kasaid) "
                  "VALUES (?,?,?,?,?,999)");
    // The dialog numbers a document by its code and the next document id.
    Komut sonrakiNo(db, "SELECT IFNULL(MAX(id),0)+1 FROM fatura");

    // Opening and closing in seconds since midnight, 08:00 and 22:00.
    constexpr int acilis = 8 * 3600, kapanis = 22 * 3600;
    long long yazilan = 0;
    std::vector<int> saniyeler;
    for (int g = gunSayisi - 1; g >= 0; --g) {
        const QDate gun = sonGun.addDays(-g);
        // The last day stops at sonSaniye, kept at least one second after opening so the draw over
        // [acilis, son-1] has a range.
        const int son = g == 0 ? std::clamp(sonSaniye, acilis + 1, kapanis) : kapanis;
        // About gunluk entries a day: 10 gives 7 to 13, never fewer than zero.
        saniyeler.resize(static_cast<size_t>(std::max(0, gunluk + aralik(-3, 3))));
        for (int& s : saniyeler)
            s = aralik(acilis, son - 1);
        std::sort(saniyeler.begin(), saniyeler.end());
        for (int s : saniyeler) {
            int secim = aralik(0, 99);
            const Tur* t = turler;
            // Walks the running weights: secim 57 passes KA (30, leaving 27) and KC (20, leaving
            // 7) and stops at BA, whose 15 exceeds 7.
            while (secim >= t->pay) {
                secim -= t->pay;
                ++t;
            }
            // Drawn in kuruş and divided, so KA gives 100.00 to 5000.00 with two decimals.
            const double tutar = aralik(t->enAz * 100, t->enCok * 100) / 100.0;
            const std::string tarih = tarihMetni(gun, s, aralik(0, 999));
            const std::string aciklama =
                t->aciklamalar[static_cast<size_t>(aralik(0, int(t->aciklamalar.size()) - 1))];
            odeme.bag(1, nakit).bag(2, tutar).yap();
            const long long odemeId = sqlite3_last_insert_rowid(db);
            // The number is the code followed by MAX(id)+1 of fatura, read just before this header
            // goes in.
            fatura.bag(1, std::string(t->kod) + std::to_string(sonrakiNo.tekSayi()));
            fatura.bag(2, t->cariId).bag(3, tarih).bag(4, tarih).bag(5, std::string(t->kod));
            fatura.bag(6, odemeId);
            // An empty description is stored as NULL, as the dialog stores it.
            if (!aciklama.empty())
                fatura.bag(7, aciklama);
            fatura.yap();
            const long long faturaId = sqlite3_last_insert_rowid(db);
            har.bag(1, t->cariId).bag(2, faturaId).bag(3, std::string(t->gc));
            har.bag(4, std::string(t->kod)).bag(5, tutar).yap();
            ++yazilan;
        }
    }
    return yazilan;
}
