// Product rows of another shop program's database, as the ODBC import reads them, written into a
// small in-memory shop. Each row is barcodes, code and name as texts and VAT and prices as the
// driver may hand them: NULL, integers, reals of any size or sign, or texts.
//
// Beyond "no crash, no hang":
// - no transaction is left open;
// - every product has finite prices from 0 to 1.000.000.000 TL and a VAT rate from 0 to 100;
// - no barcode is held by two products;
// - the rows add up: written + skipped + without barcode = rows; the shop gains at most one
//   product per row written;
// - a failed import changes nothing.
#include "core/senaryoEtkilesim.h"
#include "core/veritabani.h"
#include "fuzzOrtak.h"
#include "stock/hariciAktarim.h"

#include <QSqlQuery>
#include <cmath>
#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>

namespace
{
// Products the rows can meet: a main barcode, one held as a second barcode, a code and a name
// that clash.
constexpr const char* dukkan = R"(
insert into stok (id, barkod, stokkodu, stokadi, satisfiyat1, satisfiyat2, alisfiyat, kdv, birim,
  grup, barkod2, barkod5) values
 (1, '100', 'L1', 'Çay', 10, 9, 8, 10, 3, 4, '101', null),
 (2, '200', 'L2', 'Şeker', 20, 0, 15, 20, 1, 1, null, '555'),
 (3, '300', 'ORTAK', 'Tuz', 5, 0, 4, 1, 1, 1, null, null);
)";

QString metin(FuzzedDataProvider& v)
{
    // Mostly the shop's own barcodes and names, so that rows meet them.
    static const char* const bilinen[] = {"100", "101",   "200", "555", "300", "ORTAK",
                                          "Çay", " 100 ", "",    "L1",  "K1",  "999"};
    if (v.ConsumeBool())
        return QString::fromUtf8(bilinen[v.ConsumeIntegralInRange<size_t>(0, 11)]);
    return QString::fromUtf8(v.ConsumeRandomLengthString(40));
}

QVariant sayi(FuzzedDataProvider& v)
{
    switch (v.ConsumeIntegralInRange(0, 4)) {
    case 0:
        return QVariant();
    case 1:
        return QVariant(v.ConsumeIntegral<qint64>());
    case 2:
        return QVariant(v.ConsumeFloatingPoint<double>());
    case 3: {
        // Bit patterns: NaN, infinities, subnormals.
        const uint64_t b = v.ConsumeIntegral<uint64_t>();
        double d;
        std::memcpy(&d, &b, sizeof d);
        return QVariant(d);
    }
    default:
        return QVariant(QString::fromUtf8(v.ConsumeRandomLengthString(20)));
    }
}

qint64 tek(const char* sql)
{
    QSqlQuery q(myConn());
    if (!q.exec(QString::fromUtf8(sql)) || !q.next())
        kural("sorgu", QString::fromUtf8(sql));
    return q.value(0).toLongLong();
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
    QList<HariciAktarim::KaynakSatiri> satirlar;
    for (int i = v.ConsumeIntegralInRange(1, 8); i > 0 && v.remaining_bytes() > 0; --i) {
        HariciAktarim::KaynakSatiri s;
        s.barkod = metin(v);
        s.kod = metin(v);
        s.ad = metin(v);
        s.barkod2 = v.ConsumeBool() ? metin(v) : QString();
        s.barkod3 = v.ConsumeBool() ? metin(v) : QString();
        s.kdv = sayi(v);
        s.fiyat1 = sayi(v);
        s.fiyat2 = sayi(v);
        s.alis = sayi(v);
        satirlar << s;
    }
    const qint64 urunler = tek("select count(*) from stok");
    const qint64 toplamOnce = tek("select total(length(stokadi) + satisfiyat1 + id) from stok");

    SenaryoEtkilesim mesajlar;
    const HariciAktarim::Sonuc r = HariciAktarim::satirlariYaz(satirlar);

    DEGISMEZ(sqlite3_get_autocommit(myConnTutamagi()) != 0);
    DEGISMEZ(mesajlar.kayitlar.size() == 1);
    if (!r.yapildi) {
        DEGISMEZ(tek("select count(*) from stok") == urunler);
        DEGISMEZ(tek("select total(length(stokadi) + satisfiyat1 + id) from stok") == toplamOnce);
        return 0;
    }
    DEGISMEZ(r.yazilan + r.atlananlar.size() + r.barkodsuz == satirlar.size());
    const qint64 sonra = tek("select count(*) from stok");
    DEGISMEZ(sonra >= urunler && sonra - urunler <= r.yazilan);
    DEGISMEZ(tek("select count(*) from stok where not (typeof(satisfiyat1) in ('integer', 'real') "
                 "and satisfiyat1 between 0 and 1e9 and coalesce(satisfiyat2, 0) between 0 and 1e9 "
                 "and coalesce(alisfiyat, 0) between 0 and 1e9 and kdv between 0 and 100)") == 0);
    // Every barcode column of every product, and who holds it.
    DEGISMEZ(tek("with b(id, k) as (select id, barkod from stok union all select id, barkod2 from "
                 "stok union all select id, barkod3 from stok union all select id, barkod4 from "
                 "stok union all select id, barkod5 from stok union all select id, barkod6 from "
                 "stok union all select id, barkod7 from stok union all select id, barkod8 from "
                 "stok) select count(*) from (select k from b where k is not null and k <> '' "
                 "group by k having count(distinct id) > 1)") == 0);
    for (const HariciAktarim::KaynakSatiri& s : satirlar) {
        if (s.barkod.trimmed().isEmpty())
            continue;
        QSqlQuery q(myConn());
        q.prepare(QStringLiteral("select count(*) from stok where barkod = ?"));
        q.addBindValue(s.barkod.trimmed());
        DEGISMEZ(q.exec() && q.next() && q.value(0).toInt() <= 1, s.barkod);
    }
    return 0;
}
