/*
 * Adds split sales and sales invoices for each day of sales. It first reads the products and
 * customers in id order, then writes each document as its payment rows, a header, stock lines and
 * account lines. Document numbers continue from the highest fatura id and then follow each
 * inserted header's id. Products are drawn with a cubic lean to the front of the list, from the
 * function's own fixed seed, so the same arguments and data give the same rows. With no eligible
 * product or customer, or no days, it writes nothing and returns zero counts.
 */
#include "demoRapor.h"
#include "demoKomut.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

// One-off query: first column of the first row, 0 when there is none. The statement is finalised
// when k leaves scope.
long long tek(sqlite3* db, const char* sql)
{
    Komut k(db, sql);
    return k.satir() ? sqlite3_column_int64(k.st(), 0) : 0;
}

// Rounds to the kuruş: 3.456 becomes 3.46.
double kurus(double v)
{
    return std::round(v * 100.0) / 100.0;
}

// A product as these documents need it: id, sale price, purchase price and VAT percent.
struct Urun {
    long long id;
    double fiyat, alis;
    int kdv;
};
} // namespace

RaporBelgeSayisi raporBelgeleriEkle(sqlite3* db, int gunSayisi, int gunlukSatis,
                                    const QDate& sonGun, int sonSaniye)
{
    RaporBelgeSayisi s;
    std::vector<Urun> urunler;
    {
        // Free-price and clothing goods are left out; a NULL flag counts as 0.
        Komut k(db, "SELECT id, satisfiyat1, alisfiyat, kdv FROM stok WHERE "
                    "COALESCE(serbestsatis,0)=0 AND COALESCE(giyim,0)=0 ORDER BY id");
        while (k.satir())
            urunler.push_back({sqlite3_column_int64(k.st(), 0), sqlite3_column_double(k.st(), 1),
                               sqlite3_column_double(k.st(), 2), sqlite3_column_int(k.st(), 3)});
    }
    std::vector<long long> musteriler;
    {
        Komut k(db, "SELECT id FROM cari WHERE tip=1 ORDER BY id");
        while (k.satir())
            musteriler.push_back(sqlite3_column_int64(k.st(), 0));
    }
    // The zero counts are returned untouched.
    if (urunler.empty() || musteriler.empty() || gunSayisi <= 0)
        return s;
    // Id of a payment type by name. It is 0 when no row matches; nothing is thrown.
    auto tipId = [&](const char* ad) {
        Komut k(db, "SELECT id FROM odemetipi WHERE adi=?");
        k.bag(1, std::string(ad));
        return k.satir() ? sqlite3_column_int64(k.st(), 0) : 0;
    };
    const long long nakit = tipId("NAKİT"), kart = tipId("KREDİ KARTI"),
                    veresiye = tipId("VERESİYE"), cari = tipId("CARI");

    Komut odeme(db, "INSERT INTO odeme (odemetipid, tutar) VALUES (?,?)");
    Komut fatura(db, "INSERT INTO fatura (faturano, cariid, tarih, vadetarihi, tipi, odemeid, "
                     "personelid, aciklama) VALUES (?,?,?,?,?,?,1,?)");
    Komut parca(db, "INSERT INTO fatura_odeme (faturaid, odemetipid, tutar) VALUES (?,?,?)");
    Komut har(db, "INSERT INTO stokhar (stokid, faturaid, tipi, gckodu, miktar, kdv, fiyat, "
                  "alisFiyat, iskonto, iskonto2, iskonto3, tarih, aciklama, tutar) "
                  "VALUES (?,?,?,'C',?,?,?,?,?,?,?,?,?,?)");
    Komut cariHar(db, "INSERT INTO carihar (cariid, faturaid, gckodu, tipi, tutar, kasaid) "
                      "VALUES (?,?,?,?,?,999)");
    long long no = tek(db, "SELECT IFNULL(MAX(id),0)+1 FROM fatura");

    std::mt19937 zar(20250101);
    auto aralik = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(zar); };
    // Popular goods sell more often, as on the till.
    auto urun = [&]() -> const Urun& {
        const double u = std::uniform_real_distribution<double>(0, 1)(zar);
        // Cubing the draw leans to the front. u = 0.5 picks index size/8, 22 of 180 products.
        // Since u < 1, the index stays below size.
        return urunler[static_cast<size_t>(u * u * u * static_cast<double>(urunler.size()))];
    };
    // The default 53 sales a day give one split sale and one invoice a day. 5000 give 100 and 50.
    const int parcali = std::max(1, gunlukSatis / 50),
              faturaSayisi = std::max(1, gunlukSatis / 100);
    for (int g = gunSayisi - 1; g >= 0; --g) {
        const QDate gun = sonGun.addDays(-g);
        // The last day ends at sonSaniye, but at least one second after 08:00 so the time draw has
        // a range.
        const int son = g == 0 ? std::max(8 * 3600 + 1, sonSaniye) : 22 * 3600;
        for (int i = 0; i < parcali; ++i) {
            // The till's split sale: no payment row of its own, the parts, the lines, a charge of
            // the whole and a collection per part paid now.
            const std::string t = tarihMetni(gun, aralik(8 * 3600, son - 1), aralik(0, 999));
            // One split sale in three goes to a named customer, the rest to the walk-in account
            // -99.
            const long long cariId = aralik(0, 2) == 0
                                         ? musteriler[static_cast<size_t>(
                                               aralik(0, static_cast<int>(musteriler.size()) - 1))]
                                         : -99;
            struct L {
                const Urun* u;
                double miktar, tutar;
            };
            std::vector<L> satirlar;
            double toplam = 0;
            for (int l = aralik(1, 5); l > 0; --l) {
                const Urun& u = urun();
                const double m = aralik(1, 3);
                satirlar.push_back({&u, m, kurus(u.fiyat * m)});
                toplam += kurus(u.fiyat * m);
            }
            toplam = kurus(toplam);
            // Cash takes 20 to 70 percent. Only a named customer may owe up to 20 percent on
            // account, and the card takes what is left. A total of 100.00 at 45 and 10 percent
            // gives 45.00 cash, 10.00 on account and 45.00 card.
            const double n = kurus(toplam * aralik(20, 70) / 100.0);
            const double v = cariId == -99 ? 0 : kurus(toplam * aralik(0, 20) / 100.0);
            const double k = kurus(toplam - n - v);
            const long long f = fatura.bag(1, "PS" + std::to_string(no))
                                    .bag(2, cariId)
                                    .bag(3, t)
                                    .bag(4, t)
                                    .bag(5, std::string("PARCALI"))
                                    .bag(6, 0LL)
                                    .bag(7, std::string("Parçalı Satış"))
                                    .yap();
            // The next number follows this header's id, as the first followed MAX(id).
            no = f + 1;
            // Each part with an amount gets a fatura_odeme row. Only cash and card, paid now, also
            // get an odeme row, so the on-account part stays as a balance.
            for (auto [tip, tutar, odemeli] :
                 {std::tuple{nakit, n, true}, {kart, k, true}, {veresiye, v, false}}) {
                if (tutar <= 0)
                    continue;
                parca.bag(1, f).bag(2, tip).bag(3, tutar).yap();
                if (odemeli)
                    odeme.bag(1, tip).bag(2, tutar).yap();
            }
            for (const L& l : satirlar)
                har.bag(1, l.u->id)
                    .bag(2, f)
                    .bag(3, std::string("PARCALI"))
                    .bag(4, l.miktar)
                    .bag(5, l.u->kdv)
                    .bag(6, l.u->fiyat)
                    .bag(7, l.u->alis)
                    .bag(8, 0.0)
                    .bag(9, 0.0)
                    .bag(10, 0.0)
                    .bag(11, t)
                    .bag(12, std::string("Parçalı Satış"))
                    .bag(13, l.tutar)
                    .yap();
            // The whole total is charged (B), then each part paid now is collected (A). The
            // account keeps only the on-account part.
            cariHar.bag(1, cariId).bag(2, f).bag(3, std::string("B")).bag(4, std::string("PS"));
            cariHar.bag(5, toplam).yap();
            for (double p : {n, k})
                if (p > 0) {
                    cariHar.bag(1, cariId).bag(2, f).bag(3, std::string("A"));
                    cariHar.bag(4, std::string("TAHSILAT")).bag(5, p).yap();
                }
            ++s.parcali;
        }
        for (int i = 0; i < faturaSayisi; ++i) {
            // A sales invoice: discount percents on the lines, their amounts after the discounts
            // with VAT, no purchase price, one account line and one payment.
            const std::string t = tarihMetni(gun, aralik(8 * 3600, son - 1), aralik(0, 999));
            // Half go on account (SFV, paid by the CARI type) and half are paid in cash (SF); the
            // customer is always a named one.
            const bool veresiyeMi = aralik(0, 1) == 0;
            const long long cariId =
                musteriler[static_cast<size_t>(aralik(0, static_cast<int>(musteriler.size()) - 1))];
            const char* tipi = veresiyeMi ? "SFV" : "SF";
            struct L {
                const Urun* u;
                double miktar, i1, i2, i3, tutar;
            };
            std::vector<L> satirlar;
            double toplam = 0;
            for (int l = aralik(2, 8); l > 0; --l) {
                const Urun& u = urun();
                const double m = aralik(2, 24);
                const double i1 = aralik(0, 3) == 0 ? 10 : 0, i3 = aralik(0, 4) == 0 ? 5 : 0;
                // Price 120.00 at 20 percent VAT is 100.00 net. Three of it with the 10 percent
                // discount and no 5 percent comes to 100*3*0.9*1.2 = 324.00.
                const double net = u.fiyat / (1 + u.kdv / 100.0); // invoices are priced net
                const double tutar =
                    kurus(net * m * (1 - i1 / 100) * (1 - i3 / 100) * (1 + u.kdv / 100.0));
                satirlar.push_back({&u, m, i1, 0, i3, tutar});
                toplam += tutar;
            }
            toplam = kurus(toplam);
            // The payment goes first, since the header points at its id.
            const long long o = odeme.bag(1, veresiyeMi ? cari : nakit).bag(2, toplam).yap();
            const long long f = fatura.bag(1, std::string(tipi) + std::to_string(no))
                                    .bag(2, cariId)
                                    .bag(3, t)
                                    .bag(4, t)
                                    .bag(5, std::string(tipi))
                                    .bag(6, o)
                                    .bag(7, std::string(aralik(0, 2) == 0 ? "10 ADET KOLİ" : ""))
                                    .yap();
            no = f + 1;
            for (const L& l : satirlar)
                har.bag(1, l.u->id)
                    .bag(2, f)
                    .bag(3, std::string(tipi))
                    .bag(4, l.miktar)
                    .bag(5, l.u->kdv)
                    .bag(6, kurus(l.u->fiyat / (1 + l.u->kdv / 100.0)))
                    .bag(7, 0.0)
                    .bag(8, l.i1)
                    .bag(9, l.i2)
                    .bag(10, l.i3)
                    .bag(11, t)
                    .bag(12, std::string(""))
                    .bag(13, l.tutar)
                    .yap();
            cariHar.bag(1, cariId).bag(2, f).bag(3, std::string("C")).bag(4, std::string(tipi));
            cariHar.bag(5, toplam).yap();
            ++s.fatura;
        }
    }
    return s;
}
