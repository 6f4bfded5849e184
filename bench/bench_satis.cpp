// Completing a sale on a big shop: a 50-line basket on a million products and a million past
// sales, timed from the payment key to the durable commit (and, with the receipt on, the receipt
// laid out as it would be printed). Cash sales to the walk-in customer and on-account sales to
// the customer with the longest history, whose receipt reads the balance. Each sale is timed on
// its own; median, p90, p99 and max are reported by the clock and by the CPU.
#include "benchOrtak.h"
#include "core/etkilesim.h"
#include "core/kontrolNoktasi.h"
#include "core/veritabani.h"
#include "pos/hizliSatis.h"
#include "pos/satisTamamla.h"

#include <QGuiApplication>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

namespace
{

constexpr int satirSayisi = 50;

// 50 products from all over the catalogue, put into the open basket as the till does.
void sepetiDoldur(QRandomGenerator& zar, int urunSayisi)
{
    IslemKoruyucu k;
    QSqlQuery q(myConn());
    q.prepare(QStringLiteral(
        "insert into tmpsatis (stokID, stokKodu, adi, adet, KDV, Fiyat, iskonto, Toplam, "
        "beklemede) select id, stokkodu, stokadi, :adet, kdv, satisfiyat1, :iskonto, "
        ":adet*satisfiyat1-:iskonto, 0 from stok where id=:id"));
    for (int i = 0; i < satirSayisi; ++i) {
        const int adet = 1 + int(zar.bounded(3));
        q.bindValue(QStringLiteral(":adet"), adet);
        q.bindValue(QStringLiteral(":iskonto"), i % 10 == 0 ? 1.0 : 0.0);
        q.bindValue(QStringLiteral(":id"), 1 + int(zar.bounded(urunSayisi)));
        calistir(q);
    }
    k.onayla();
}

qlonglong enBuyukId(const char* tablo)
{
    QSqlQuery q =
        calistir(QStringLiteral("select ifnull(max(id),0) from ") + QString::fromLatin1(tablo));
    return q.next() ? q.value(0).toLongLong() : 0;
}

qlonglong enCokHareketliMusteri()
{
    QSqlQuery q = calistir(QStringLiteral(
        "select cariid from carihar where cariid > 0 group by cariid order by count(*) desc "
        "limit 1"));
    return q.next() ? q.value(0).toLongLong() : 0;
}

void satisTamamla(benchmark::State& st, FisModu mod, bool veresiye)
{
    const QString yol = benchVeritabani(1000000, 1000, 1000);
    if (yol.isEmpty()) {
        st.SkipWithError("veritabanı yok");
        return;
    }
    if (const QString h = myConnAc(yol); !h.isEmpty()) {
        st.SkipWithError(qPrintable(h));
        return;
    }
    CevapliPort port;
    Etkilesim* onceki = Etkilesim::kur(&port);
    // As in the program: checkpoints on their own thread, never inside a sale.
    auto kontrol = std::make_unique<KontrolNoktasi>();
    calistir(QStringLiteral("delete from tmpsatis where beklemede=0"));
    // The benchmark's own sales are taken out again afterwards, so the cached database stays
    // the same from run to run.
    const char* tablolar[] = {"odeme", "fatura", "stokhar", "carihar"};
    std::vector<qlonglong> ilkIdler;
    for (const char* t : tablolar)
        ilkIdler.push_back(enBuyukId(t));

    {
        HizliSatis sepet;
        SatisTamamlama tamamla(sepet);
        tamamla.cekmeceAc = nullptr;
        tamamla.fisModu = mod;
        // What the printer would get: the receipt laid out, no device.
        tamamla.fisCikisi = [](TRapor& fis, FisModu) { return !fis.hazirla().isEmpty(); };
        QRandomGenerator zar(20240611);
        const QString islem = veresiye ? QStringLiteral("CARİ") : QStringLiteral("NAKİT");
        const QString cari =
            veresiye ? QString::number(enCokHareketliMusteri()) : QStringLiteral("-99");
        Sureler t;
        for (auto _ : st) {
            sepetiDoldur(zar, 1000000);
            const auto bas = std::chrono::steady_clock::now();
            t.basla();
            const auto sonuc = tamamla.satisTamamla(islem, cari);
            t.bitir();
            const std::chrono::duration<double> sure = std::chrono::steady_clock::now() - bas;
            if (!sonuc) {
                st.SkipWithError("satış yazılmadı");
                break;
            }
            st.SetIterationTime(sure.count());
        }
        t.raporla(st);
    }

    kontrol.reset();
    {
        IslemKoruyucu k;
        for (size_t i = 0; i < std::size(tablolar); ++i)
            calistir(QStringLiteral("delete from ") + QString::fromLatin1(tablolar[i]) +
                     QStringLiteral(" where id>") + QString::number(ilkIdler[i]));
        k.onayla();
    }
    Etkilesim::kur(onceki);
    myConnKapat();
}

// The till's target: median under 10 ms, p99 under 30 ms from the key to the committed sale,
// receipt off.
void BM_satisTamamla_fisKapali(benchmark::State& st)
{
    satisTamamla(st, fmKapali, false);
}

// The same with the receipt prepared for the printer after the commit.
void BM_satisTamamla_fisYazdir(benchmark::State& st)
{
    satisTamamla(st, fmYazdir, false);
}

// On account: the receipt shows the customer's balance, read after the commit.
void BM_satisTamamla_veresiye(benchmark::State& st)
{
    satisTamamla(st, fmYazdir, true);
}
} // namespace

BENCHMARK(BM_satisTamamla_fisKapali)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(200);
BENCHMARK(BM_satisTamamla_fisYazdir)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(50);
BENCHMARK(BM_satisTamamla_veresiye)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(100);

int main(int argc, char** argv)
{
    // The receipt is laid out with fonts, which needs a GUI application, not a screen.
    return benchmarklariCalistir<QGuiApplication>(argc, argv);
}
