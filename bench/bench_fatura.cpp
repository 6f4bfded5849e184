// Invoices on two years of a busy market: about 1.5 million till documents (4.5 million lines),
// 7,300 sales and 11,000 purchase invoices of 5-30 lines, a third of them on account.
//   liste:  the sales invoice list opened, every row read (the grid shows all of them)
//   kaydet: the next number proposed and a 100-line sales invoice saved, the duplicate check and
//           the durable commit included; median of single saves
//   yukle:  a 100-line invoice loaded for rewriting, its totals computed
// The database is made once by the demo-data generator and kept in build/bench-veri.
#include "benchOrtak.h"
#include "core/oturum.h"
#include "core/veritabani.h"
#include "invoices/faturaKurallari.h"
#include "invoices/faturaListesi.h"

#include <QSqlQuery>
#include <QSqlQueryModel>
#include <benchmark/benchmark.h>

namespace
{
QList<qint64> urunler;
qint64 musteri = 0, yuzSatirlik = 0;

QString veritabani()
{
    return marketVeritabani(
        QStringLiteral("bench_fatura"), "TORVEL_FATURA_GUNLUK_SATIS",
        {QStringLiteral("--customers"), QStringLiteral("500"), QStringLiteral("--invoices")});
}

// A new sales invoice of 100 lines on the screen's rules, ready to save.
void yuzSatir(FaturaIslemi& f)
{
    f.FaturaTuru = FaturaCesidi::satis;
    f.GeciciKalemleriTemizle();
    f.cariId = musteri;
    f.odemeTuru = QStringLiteral("CARI");
    for (int i = 0; i < 100; ++i)
        f.urunEkle(urunler[i % urunler.size()]);
}

void hazirla()
{
    static bool hazir = false;
    if (hazir)
        return;
    const QString yol = veritabani();
    static CevapliPort port;
    yoneticiOlarakAc(yol, &port);
    QSqlQuery q = calistir(QStringLiteral("select id from stok order by id limit 100"));
    while (q.next())
        urunler << q.value(0).toLongLong();
    musteri = sayi(QStringLiteral("select min(c.id) from cari c join caritip t on t.id = c.tip "
                                  "where t.adi = 'ALICI'"));
    yuzSatirlik = sayi(QStringLiteral("select faturaid from stokhar where tipi = 'SFV' group by "
                                      "faturaid having count(*) = 100 limit 1"));
    if (yuzSatirlik == 0) {
        FaturaIslemi f;
        f.cariListesiniYenile();
        f.YeniFaturaHazirla();
        yuzSatir(f);
        yuzSatirlik = f.kaydet().faturaId;
    }
    hazir = true;
}

void BM_liste(benchmark::State& st)
{
    hazirla();
    Sureler s;
    FaturaListesi l;
    l.FaturaTuru = FaturaCesidi::satis;
    for (auto _ : st) {
        s.basla();
        l.yenile();
        while (l.model()->canFetchMore())
            l.model()->fetchMore();
        s.bitir();
    }
    st.counters["fatura"] = l.model()->rowCount();
    s.raporla(st);
}

void BM_kaydet(benchmark::State& st)
{
    hazirla();
    Sureler s;
    for (auto _ : st) {
        st.PauseTiming();
        FaturaIslemi f;
        f.cariListesiniYenile();
        yuzSatir(f);
        st.ResumeTiming();
        s.basla();
        f.YeniFaturaHazirla();
        f.cariId = musteri;
        const FaturaIslemi::KayitSonucu k = f.kaydet();
        s.bitir();
        if (!k.yazildi) {
            st.SkipWithError("fatura yazılamadı");
            return;
        }
    }
    s.raporla(st);
}

void BM_yukle(benchmark::State& st)
{
    hazirla();
    Sureler s;
    for (auto _ : st) {
        FaturaIslemi f;
        f.FaturaTuru = FaturaCesidi::satis;
        f.DuzenlenecekFaturaID = yuzSatirlik;
        s.basla();
        const bool oldu = f.FaturaYukle(yuzSatirlik);
        s.bitir();
        if (!oldu || f.kalemler->rowCount() != 100) {
            st.SkipWithError("fatura yüklenemedi");
            return;
        }
    }
    s.raporla(st);
}
} // namespace

BENCHMARK(BM_liste)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_kaydet)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_yukle)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK_MAIN();
