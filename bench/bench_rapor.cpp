// The quick-sale reports on two years of a busy market: about 1.5 million documents (2,000 a
// day: till sales, returns, on-account sales, split sales and sales invoices), 4.5 million lines
// and 20,000 products.
//   bugun:        "Bugün" on the first tab: the list, the totals panel and the drawer's cash
//   gecAy/...:    "Geç. Ay" on the first tab (and its list and totals apart) and on the product,
//                 group, profit and return tabs
//   satirlar:     one document's lines, read when it is opened
//   envanter:     the stock value of every product
//   satirSil:     one line of a sale deleted (the account and payment shrink)
//   ikiYil/...:   the product, group and profit tabs over the whole two years
// The database is made once by the demo-data generator and kept in build/bench-veri; a smaller
// shop for a quick look: TORVEL_RAPOR_GUNLUK_SATIS=200 (sales per day).
#include "benchOrtak.h"
#include "core/bicim.h"
#include "core/oturum.h"
#include "core/veritabani.h"
#include "reports/hizliSatisRaporu.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <benchmark/benchmark.h>
#include <random>

using namespace HsRapor;

namespace
{
QDate sonGun;

QString veritabani()
{
    return marketVeritabani(QStringLiteral("bench_rapor"), "TORVEL_RAPOR_GUNLUK_SATIS",
                            {QStringLiteral("--customers"), QStringLiteral("2000")});
}

void hazirla()
{
    static bool hazir = false;
    if (hazir)
        return;
    const QString yol = veritabani();
    static CevapliPort port;
    yoneticiOlarakAc(yol, &port);
    QSqlQuery q = calistir(QStringLiteral("select max(tarih) from fatura"));
    q.next();
    sonGun = tarihOku(q.value(0)).date();
    hazir = true;
}

TarihAraligi aralik(TarihDugmesi d)
{
    return tarihAraligi(d, sonGun);
}

// One list per iteration, timed by the clock and the CPU.
template <class F> void olc(benchmark::State& st, F&& is)
{
    Sureler s;
    for (auto _ : st) {
        s.basla();
        is();
        s.bitir();
    }
    s.raporla(st);
}

void BM_bugun(benchmark::State& st)
{
    hazirla();
    const TarihAraligi a = aralik(TarihDugmesi::Bugun);
    HizliSatisRaporu r;
    olc(st, [&] {
        r.satislariListele(a.bas, a.bit);
        r.satislar()->bekle();
        benchmark::DoNotOptimize(toplamlariHesapla(a.bas, a.bit));
    });
}

void BM_gecAy_satis(benchmark::State& st)
{
    hazirla();
    const TarihAraligi a = aralik(TarihDugmesi::GecAy);
    HizliSatisRaporu r;
    olc(st, [&] {
        r.satislariListele(a.bas, a.bit);
        r.satislar()->bekle();
        benchmark::DoNotOptimize(toplamlariHesapla(a.bas, a.bit));
    });
}

// The two halves of the first tab apart: the list, and the totals panel with the drawer's cash.
void BM_gecAy_liste(benchmark::State& st)
{
    hazirla();
    const TarihAraligi a = aralik(TarihDugmesi::GecAy);
    HizliSatisRaporu r;
    olc(st, [&] {
        r.satislariListele(a.bas, a.bit);
        r.satislar()->bekle();
    });
}

void BM_gecAy_toplamlar(benchmark::State& st)
{
    hazirla();
    const TarihAraligi a = aralik(TarihDugmesi::GecAy);
    olc(st, [&] { benchmark::DoNotOptimize(toplamlariHesapla(a.bas, a.bit)); });
}

void BM_gecAy_stok(benchmark::State& st)
{
    hazirla();
    const TarihAraligi a = aralik(TarihDugmesi::GecAy);
    HizliSatisRaporu r;
    olc(st, [&] {
        r.stoklariListele(a.bas, a.bit);
        r.stoklar()->bekle();
    });
    st.counters["satir"] = r.stoklar()->satirSayisi();
}

void BM_gecAy_grup(benchmark::State& st)
{
    hazirla();
    const TarihAraligi a = aralik(TarihDugmesi::GecAy);
    olc(st, [&] { benchmark::DoNotOptimize(grupToplamlari(a.bas, a.bit)); });
}

void BM_gecAy_karlilik(benchmark::State& st)
{
    hazirla();
    const TarihAraligi a = aralik(TarihDugmesi::GecAy);
    HizliSatisRaporu r;
    olc(st, [&] {
        r.karlilikListele(a.bas, a.bit, 0);
        r.karlilik()->bekle();
    });
    st.counters["satir"] = r.karlilik()->satirSayisi();
}

void BM_gecAy_iade(benchmark::State& st)
{
    hazirla();
    const TarihAraligi a = aralik(TarihDugmesi::GecAy);
    HizliSatisRaporu r;
    olc(st, [&] {
        r.iadeleriListele(a.bas, a.bit);
        r.iadeler()->bekle();
    });
    st.counters["satir"] = r.iadeler()->satirSayisi();
}

void BM_satirlar(benchmark::State& st)
{
    hazirla();
    const qint64 enBuyuk = sayi(QStringLiteral("select max(id) from fatura"));
    std::mt19937 zar(7);
    QObject sahip;
    olc(st, [&] {
        const qint64 f = std::uniform_int_distribution<qint64>(enBuyuk / 2, enBuyuk)(zar);
        QSqlQueryModel* m = HizliSatisRaporu::satirlar(f, &sahip);
        benchmark::DoNotOptimize(m->rowCount());
        delete m;
    });
}

void BM_envanter(benchmark::State& st)
{
    hazirla();
    HizliSatisRaporu r;
    olc(st, [&] {
        r.envanterListele();
        r.envanter()->bekle();
    });
    st.counters["urun"] = r.envanter()->satirSayisi();
}

void BM_satirSil(benchmark::State& st)
{
    hazirla();
    // Sales of the last day with several lines; each iteration takes the last line of one.
    QList<qint64> belgeler;
    {
        const TarihAraligi a = aralik(TarihDugmesi::Bugun);
        QSqlQuery q(myConn());
        q.prepare(QStringLiteral("select f.id from fatura f where f.tipi='HS' and f.tarih >= :b "
                                 "and (select count(*) from stokhar h where h.faturaid=f.id) > 2"));
        tarihBagla(q, QStringLiteral(":b"), a.bas);
        calistir(q);
        while (q.next())
            belgeler << q.value(0).toLongLong();
    }
    int i = 0;
    olc(st, [&] {
        const qint64 f = belgeler.value(i++ % qMax(1, belgeler.size()));
        const qint64 satir = sayi(QStringLiteral("select max(id) from stokhar where faturaid=") +
                                  QString::number(f));
        if (!HizliSatisRaporu::satirSil(f, satir))
            st.SkipWithError("satır silinemedi");
    });
}

void BM_ikiYil_stok(benchmark::State& st)
{
    hazirla();
    HizliSatisRaporu r;
    olc(st, [&] {
        r.stoklariListele(gunBasi(sonGun.addYears(-2)), gunSonu(sonGun));
        r.stoklar()->bekle();
    });
    st.counters["satir"] = r.stoklar()->satirSayisi();
}

void BM_ikiYil_grup(benchmark::State& st)
{
    hazirla();
    olc(st, [&] {
        benchmark::DoNotOptimize(grupToplamlari(gunBasi(sonGun.addYears(-2)), gunSonu(sonGun)));
    });
}

void BM_ikiYil_karlilik(benchmark::State& st)
{
    hazirla();
    HizliSatisRaporu r;
    olc(st, [&] {
        r.karlilikListele(gunBasi(sonGun.addYears(-2)), gunSonu(sonGun), 0);
        r.karlilik()->bekle();
    });
    st.counters["satir"] = r.karlilik()->satirSayisi();
}
} // namespace

BENCHMARK(BM_bugun)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_gecAy_satis)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_gecAy_liste)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_gecAy_toplamlar)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_gecAy_stok)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_gecAy_grup)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_gecAy_karlilik)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_gecAy_iade)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_satirlar)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_envanter)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_satirSil)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ikiYil_stok)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ikiYil_grup)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ikiYil_karlilik)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    return benchmarklariCalistir<QCoreApplication>(argc, argv);
}
