// The cash screen on two years of a busy market: about 1.5 million till documents and 14,600
// cash, bank, income and expense entries (20 a day).
//   ac:           the screen opened: its default range (1 January 2019 to now) listed with
//                 every row read and the three summaries
//   filtreOzeti:  a filter typed over the grid ("KASA GİRİŞ", then cleared), the grid
//                 filtering its rows and the summaries taken again over the rows it leaves
//   ozet:         the summaries alone over the filtered rows
// The database is made once by the demo-data generator and kept in build/bench-veri. A smaller
// shop for a quick look: TORVEL_KASA_GUNLUK_SATIS=200 (till sales per day).
#include "benchOrtak.h"
#include "cash/kasaIslemleri.h"
#include "core/gridModeli.h"
#include "core/oturum.h"
#include "core/veritabani.h"

#include <QSqlQuery>
#include <QSqlQueryModel>
#include <benchmark/benchmark.h>

namespace
{
QString veritabani()
{
    return marketVeritabani(QStringLiteral("bench_kasa"), "TORVEL_KASA_GUNLUK_SATIS",
                            {QStringLiteral("--customers"), QStringLiteral("2000"),
                             QStringLiteral("--cash-per-day"), QStringLiteral("20")});
}

void hazirla()
{
    static bool hazir = false;
    if (hazir)
        return;
    const QString yol = veritabani();
    static SessizPort port;
    yoneticiOlarakAc(yol, &port);
    hazir = true;
}

// The grid over the list as the screen sets it up.
void gridKur(GridModeli& g, KasaIslemleri& k)
{
    g.setSourceModel(k.model());
    g.setSutunlar({{QStringLiteral("adi"), QStringLiteral("İşlem Adı")},
                   {QStringLiteral("tutar"), QStringLiteral("Tutar"), GridBicim::Para},
                   {QStringLiteral("tarih"), QStringLiteral("Tarih - Saat"), GridBicim::TarihSaat},
                   {QStringLiteral("aciklama"), QStringLiteral("Açıklama")},
                   {QStringLiteral("personelid"), QStringLiteral("UserID"), GridBicim::Tamsayi}});
}

const QDateTime baslangic(QDate(2019, 1, 1), QTime(0, 0));

void BM_ac(benchmark::State& st)
{
    hazirla();
    Sureler s;
    int satir = 0;
    for (auto _ : st) {
        s.basla();
        KasaIslemleri k;
        GridModeli g;
        gridKur(g, k);
        k.listele(baslangic, QDateTime::currentDateTime());
        const KasaOzeti o = k.ozetle(g);
        s.bitir();
        benchmark::DoNotOptimize(o.kasaGiris);
        satir = g.rowCount();
    }
    s.raporla(st);
    st.counters["satir"] = satir;
    st.counters["belge"] = double(sayi(QStringLiteral("select count(*) from fatura")));
}

// /1: the filter "KASA GİRİŞ" typed over the whole list; /0: that filter cleared again.
void BM_filtreOzeti(benchmark::State& st)
{
    hazirla();
    KasaIslemleri k;
    GridModeli g;
    gridKur(g, k);
    k.listele(baslangic, QDateTime::currentDateTime());
    const bool yaz = st.range(0) == 1;
    const QString filtre = QStringLiteral("KASA GİRİŞ");
    Sureler s;
    for (auto _ : st) {
        g.setSutunFiltresi(QStringLiteral("adi"), yaz ? QString() : filtre);
        s.basla();
        g.setSutunFiltresi(QStringLiteral("adi"), yaz ? filtre : QString());
        const KasaOzeti o = k.ozetle(g);
        s.bitir();
        benchmark::DoNotOptimize(o.kasaGiris);
    }
    s.raporla(st);
    st.counters["satir"] = g.rowCount();
}

void BM_ozet(benchmark::State& st)
{
    hazirla();
    KasaIslemleri k;
    GridModeli g;
    gridKur(g, k);
    k.listele(baslangic, QDateTime::currentDateTime());
    g.setSutunFiltresi(QStringLiteral("adi"), QStringLiteral("KASA"));
    Sureler s;
    for (auto _ : st) {
        s.basla();
        const KasaOzeti o = k.ozetle(g);
        s.bitir();
        benchmark::DoNotOptimize(o.kasaGiris);
    }
    s.raporla(st);
    st.counters["satir"] = g.rowCount();
}
} // namespace

BENCHMARK(BM_ac)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_filtreOzeti)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_ozet)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK_MAIN();
