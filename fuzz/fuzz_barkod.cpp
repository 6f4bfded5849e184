// The till's barcode box on a small in-memory shop: whatever a scanner or a cashier types,
// followed by Enter, with the numeric dialog answered as it can be (at most 20 characters).
//
// Beyond "no crash, no hang":
// - every line of the open basket has a quantity above 0;
// - every line's total is quantity × price − discount, to the kuruş (quantity and price count
//   on the six decimals money is computed on);
// - every line sells a product of the shop;
// - the box keeps nothing, or the barcode typed (a weight or price dialog was cancelled: one
//   more Enter tries again).
#include "core/para.h"
#include "core/senaryoEtkilesim.h"
#include "core/veritabani.h"
#include "fuzzOrtak.h"
#include "pos/hizliSatis.h"

#include <QSqlQuery>
#include <cmath>
#include <fuzzer/FuzzedDataProvider.h>

namespace
{
// A weighed product, a label-scale prefix, a free price, one with a stock warning, a barcode
// stored with its leading zeros, and a weighed product whose divisor was left at 0.
constexpr const char* dukkan = R"(
insert into stok (id, barkod, stokkodu, stokadi, satisfiyat1, satisfiyat2, kdv, birim, grup,
  sinirsayi, tartiliUrun, tartiCarpan, teraziBarkodu, serbestsatis, barkod2) values
 (1, '8690000000011', 'P1', 'Şeker', 45.5, 40, 10, 1, 1, 0, 0, 1, 0, 0, '0123456789012'),
 (2, '2700001', 'T1', 'Peynir', 320, 300, 10, 1, 1, 0, 0, 1, 1, 0, null),
 (3, '2000002', 'K1', 'Domates', 24.9, 20, 10, 1, 1, 0, 1, 1000, 0, 0, null),
 (4, '2000003', 'K0', 'Çarpansız', 10, 10, 10, 1, 1, 0, 1, 0, 0, 0, null),
 (5, '2000004', 'S1', 'Serbest', 0, 0, 20, 1, 1, 0, 0, 1, 0, 1, null),
 (6, '2000005', 'U1', 'Az kalan', 5, 5, 20, 1, 1, 10, 0, 1, 0, 0, null),
 (7, '00123', 'Z1', 'Sıfırlı', 1.25, 1, 20, 1, 1, 0, 0, 1, 0, 0, null);
)";

// A number as the numeric dialog gives it: digits and a decimal comma in 20 characters.
double diyalogSayisi(FuzzedDataProvider& v)
{
    const int basamak = v.ConsumeIntegralInRange(1, 19);
    uint64_t enCok = 1;
    for (int i = 0; i < basamak; ++i)
        enCok *= 10;
    const double govde = double(v.ConsumeIntegralInRange<uint64_t>(0, enCok - 1));
    return govde / std::pow(10.0, v.ConsumeIntegralInRange(0, basamak - 1));
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzBaslat(argc, argv);
    bellekVeritabani(dukkan);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy)
{
    semaGeriYukle();
    FuzzedDataProvider v(veri, boy);
    SenaryoEtkilesim s;
    for (int i = v.ConsumeIntegralInRange(0, 4); i > 0; --i)
        s.sayilar.enqueue(v.ConsumeBool() ? 0.0 : diyalogSayisi(v));
    for (int i = v.ConsumeIntegralInRange(0, 2); i > 0; --i)
        s.cevaplar.enqueue(v.ConsumeBool());
    HizliSatis h;
    h.iade = v.ConsumeBool();
    h.fiyatAlani = v.ConsumeBool() ? QStringLiteral("satisfiyat1") : QStringLiteral("satisfiyat2");
    for (int i = h.iade ? v.ConsumeIntegralInRange(0, 2) : 0; i > 0; --i)
        s.iadeFiyatlari.enqueue(v.ConsumeBool() ? 0.0 : diyalogSayisi(v));

    const QStringList satirlar = QString::fromUtf8(v.ConsumeRemainingBytesAsString()).split(u'\n');
    for (const QString& satir : satirlar.mid(0, 8)) {
        const QString kalan = h.barkodKutusuEnter(satir);
        // The scanner's dashes and blanks are dropped from what the box keeps.
        const QString yazilan = QString(satir).remove(u'-').remove(u' ').trimmed();
        DEGISMEZ(kalan.isEmpty() || yazilan.endsWith(kalan), kalan);
        QSqlQuery q(myConn());
        q.exec(QStringLiteral("select t.adet, t.Fiyat, coalesce(t.iskonto, 0), t.Toplam, "
                              "(select count(*) from stok where id = t.stokID) from tmpsatis t "
                              "where t.beklemede = 0"));
        while (q.next()) {
            const double adet = q.value(0).toDouble(), fiyat = q.value(1).toDouble();
            const double iskonto = q.value(2).toDouble(), toplam = q.value(3).toDouble();
            const QString satirMetni = QStringLiteral("adet %1 fiyat %2 iskonto %3 toplam %4")
                                           .arg(adet, 0, 'g', 17)
                                           .arg(fiyat, 0, 'g', 17)
                                           .arg(iskonto, 0, 'g', 17)
                                           .arg(toplam, 0, 'g', 17);
            DEGISMEZ(std::isfinite(adet) && adet > 0, satirMetni);
            // To the kuruş, with quantity and price on the six decimals money is computed on.
            const double pay =
                0.005 + 5e-7 * (std::abs(adet) + std::abs(fiyat)) + 1e-12 * std::abs(adet * fiyat);
            DEGISMEZ(std::abs(toplam - (adet * fiyat - iskonto)) <= pay, satirMetni);
            DEGISMEZ(q.value(4).toInt() == 1, satirMetni);
        }
    }
    return 0;
}
