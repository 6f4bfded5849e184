/*
 * Writes repair jobs into teknikservis, one row per job, each on a customer drawn from the type-1
 * accounts with positive ids. Jobs are spread evenly over the days from oldest to newest. A job's
 * state decides its price, collected amount, work and result notes, and how long after
 * registration its last action lies. The statement is bound partly through Komut and partly
 * through the raw handle; yap clears every binding after each row, so an unbound column is NULL.
 * With no customer, no days or no jobs it writes nothing.
 */
#include "demoServis.h"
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
// A device type and the models it may be.
struct Cihaz {
    const char* ad;
    std::vector<const char*> modeller;
};

const Cihaz cihazlar[] = {
    {"Akıllı Telefon", {"Samsung Galaxy A54", "iPhone 13", "Xiaomi Redmi Note 12", "Oppo A78"}},
    {"Dizüstü Bilgisayar", {"Lenovo IdeaPad 3", "HP Pavilion 15", "Asus VivoBook", "Dell Vostro"}},
    {"Masaüstü Bilgisayar", {"Toplama i5", "Casper Nirvana", "HP ProDesk"}},
    {"Tablet", {"iPad 9. Nesil", "Samsung Galaxy Tab A8", "Lenovo Tab M10"}},
    {"Yazıcı", {"Canon Pixma G3410", "HP LaserJet M111", "Epson L3250"}},
    {"Monitör", {"LG 24MK400", "Philips 243V7", "Samsung S24"}},
    {"Akıllı Saat", {"Apple Watch SE", "Huawei Watch GT3"}},
    {"Oyun Konsolu", {"PlayStation 5", "Xbox Series S"}},
};

const char* const arizalar[] = {"Ekran kırık, dokunmatik çalışmıyor",
                                "Şarj olmuyor, soket gevşek",
                                "Açılmıyor",
                                "Çok ısınıyor, fan sesli çalışıyor",
                                "Suya düştü",
                                "Ses gelmiyor, hoparlör cızırtılı",
                                "Batarya çabuk bitiyor",
                                "Kamera bulanık çekiyor",
                                "Klavyede bazı tuşlar basmıyor",
                                "Kâğıt sıkıştırıyor",
                                "Görüntü gelmiyor",
                                "Yazılım güncellemesi sonrası açılış döngüsünde",
                                "Wi-Fi bağlanmıyor",
                                "Şifresini unuttu, sıfırlama istiyor"};
const char* const aksesuarlar[] = {
    "Şarj aleti",         "Kılıf",      "Şarj aleti, çanta", "Kablo yok",
    "SIM kart çıkarıldı", "Kutusu ile", "Güç kablosu",       ""};
const char* const islemler[] = {"Ekran değiştirildi",
                                "Şarj soketi yenilendi",
                                "Anakart temizliği yapıldı",
                                "Batarya değiştirildi",
                                "Termal macun yenilendi, fan temizlendi",
                                "Yazılım yeniden yüklendi",
                                "Klavye değiştirildi",
                                "Parça sipariş edildi"};
const char* const sonuclar[] = {"Onarıldı, test edildi", "Teslim edildi, müşteri memnun",
                                "Onarılamadı, iade edildi", "Garantili değişim yapıldı"};

} // namespace

long long servisIsleriUret(sqlite3* db, long long adet, int gunSayisi, const QDate& sonGun,
                           int sonSaniye)
{
    if (adet <= 0 || gunSayisi <= 0)
        return 0;
    std::vector<long long> musteriler;
    {
        Komut c(db, "SELECT id FROM cari WHERE id > 0 AND tip = 1 ORDER BY id");
        while (sqlite3_step(c.st()) == SQLITE_ROW)
            musteriler.push_back(sqlite3_column_int64(c.st(), 0));
    }
    if (musteriler.empty())
        return 0;
    std::mt19937_64 zar(20260315);
    auto aralik = [&zar](int alt, int ust) {
        return std::uniform_int_distribution<int>(alt, ust)(zar);
    };
    // Uniform pick from any array that std::size accepts; the array must not be empty.
    auto sec = [&](const auto& dizi) {
        return dizi[static_cast<size_t>(aralik(0, int(std::size(dizi)) - 1))];
    };
    Komut ekle(db, "INSERT INTO teknikservis (cariid, durum, cihaz, model, kayit_tarihi, "
                   "son_islem_tarih, fiyat, ariza, yapilan_islem, sonuc, teslim_alinanlar, "
                   "tahsilat) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)");
    // Service hours 09:00 to 19:00 in seconds since midnight.
    constexpr int acilis = 9 * 3600, kapanis = 19 * 3600;
    for (long long n = 0; n < adet; ++n) {
        // Evenly over the days, oldest first; the first eight jobs take the eight states in turn
        // among the newest, so a small demo shows every colour.
        const int gunGeri = int((adet - 1 - n) * gunSayisi / adet);
        const QDate gun = sonGun.addDays(-gunGeri);
        // The last day ends at sonSaniye, kept a minute past opening so the draw up to son-30 has
        // a range.
        const int son = gunGeri == 0 ? std::clamp(sonSaniye, acilis + 60, kapanis) : kapanis;
        const int saniye = aralik(acilis, son - 30);
        int durum;
        // The last eight jobs get states 8 down to 1. Jobs older than 30 days are mostly state 8
        // and one in twenty state 6. Recent ones take any state from 1 to 8.
        if (adet - n <= 8)
            durum = int(adet - n);
        else if (gunGeri > 30)
            durum = aralik(0, 19) == 0 ? 6 : 8;
        else
            durum = aralik(1, 8);
        const Cihaz& c = sec(cihazlar);
        // State 1 has no price yet. The others cost 150 to 6000 in steps of 10.
        const double fiyat = durum == 1 ? 0 : aralik(15, 600) * 10.0;
        // State 8 has collected the whole price. Any other state has collected half in one case of
        // three, else nothing.
        const double tahsilat = durum == 8 ? fiyat : (aralik(0, 2) == 0 ? fiyat / 2 : 0);
        // State 1 has no later action. Others have one up to ten days on, capped by gunGeri so it
        // never passes sonGun.
        const int islemGun = durum == 1 ? 0 : std::min(gunGeri, aralik(0, 10));
        const QDate sonGunu = gun.addDays(islemGun);
        // On the same day the last action is twenty seconds after registration, but before the
        // day's end.
        const int sonSaniyesi =
            islemGun == 0 ? std::min(son - 1, saniye + 20) : aralik(acilis, kapanis);
        sqlite3_stmt* st = ekle.st();
        sqlite3_bind_int64(st, 1,
                           musteriler[static_cast<size_t>(aralik(0, int(musteriler.size()) - 1))]);
        sqlite3_bind_int(st, 2, durum);
        ekle.bag(3, c.ad);
        ekle.bag(4, c.modeller[static_cast<size_t>(aralik(0, int(c.modeller.size()) - 1))]);
        ekle.bag(5, tarihMetni(gun, saniye, aralik(0, 999)));
        ekle.bag(6, tarihMetni(sonGunu, sonSaniyesi, aralik(0, 999)));
        sqlite3_bind_double(st, 7, fiyat);
        ekle.bag(8, sec(arizalar));
        // Work is noted from state 2 on; the empty text becomes NULL.
        ekle.metinYaDaBos(9, durum >= 2 ? sec(islemler) : "");
        // Only finished jobs carry a result note, and only those may no longer be deleted.
        ekle.metinYaDaBos(10, durum >= 7 ? sec(sonuclar) : "");
        ekle.bag(11, sec(aksesuarlar));
        sqlite3_bind_double(st, 12, tahsilat);
        ekle.yap();
    }
    return adet;
}
