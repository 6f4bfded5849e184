// The till's extra keys on a big shop (1,000,000 products, 1,000,000 past sales):
//   parcaliSatis:  a 50-line split sale (cash, card, the rest on the account of the customer with
//                  the longest history) written to the durable commit
//   bekletCagir:   a 100-line basket parked and recalled among 200 held baskets (20,000 held
//                  lines), each followed by reading the held list again as the till shows it;
//                  beklet_* and cagir_* are the two halves
//   topluFiyat:    a bulk price change (+10 %) of 10,000 marked products, then the search list's
//                  first rows read again
// Each iteration is timed on its own; median, p90, p99 and max by the clock and by the CPU.
#include "benchOrtak.h"
#include "core/arama.h"
#include "core/etkilesim.h"
#include "core/veritabani.h"
#include "pos/bekleyenSatislar.h"
#include "pos/fiyatIslemleri.h"
#include "pos/hizliSatis.h"
#include "pos/parcaliOdeme.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace
{
constexpr int urunSayisi = 1000000;

// n lines of products from all over the catalogue into the open basket (or held basket no).
void sepetiDoldur(QRandomGenerator& zar, int n, int bekleme = 0)
{
    IslemKoruyucu k;
    QSqlQuery q(myConn());
    q.prepare(QStringLiteral(
        "insert into tmpsatis (stokID, stokKodu, adi, adet, KDV, Fiyat, iskonto, Toplam, "
        "beklemede) select id, stokkodu, stokadi, :adet, kdv, satisfiyat1, 0, "
        ":adet*satisfiyat1, :bekleme from stok where id=:id"));
    for (int i = 0; i < n; ++i) {
        const int adet = 1 + int(zar.bounded(3));
        q.bindValue(QStringLiteral(":adet"), adet);
        q.bindValue(QStringLiteral(":bekleme"), bekleme);
        q.bindValue(QStringLiteral(":id"), 1 + int(zar.bounded(urunSayisi)));
        calistir(q);
    }
    k.onayla();
}

qlonglong tek(const QString& sql)
{
    QSqlQuery q = calistir(sql);
    return q.next() ? q.value(0).toLongLong() : 0;
}

// The benchmark's own rows are taken out again afterwards, so the cached database stays the
// same from run to run.
class Temizlik
{
public:
    Temizlik()
    {
        for (const char* t : tablolar)
            ilk.push_back(
                tek(QStringLiteral("select coalesce(max(id), 0) from ") + QString::fromLatin1(t)));
        calistir(QStringLiteral("delete from tmpsatis"));
    }
    ~Temizlik()
    {
        IslemKoruyucu k;
        for (size_t i = 0; i < std::size(tablolar); ++i)
            calistir(QStringLiteral("delete from ") + QString::fromLatin1(tablolar[i]) +
                     QStringLiteral(" where id>") + QString::number(ilk[i]));
        calistir(QStringLiteral("delete from tmpsatis"));
        k.onayla();
    }

private:
    static constexpr const char* tablolar[] = {"odeme", "fatura", "fatura_odeme", "stokhar",
                                               "carihar"};
    std::vector<qlonglong> ilk;
};

bool ac(benchmark::State& st)
{
    const QString yol = benchVeritabani(urunSayisi, 1000, 1000);
    if (yol.isEmpty()) {
        st.SkipWithError("veritabanı yok");
        return false;
    }
    if (const QString h = myConnAc(yol); !h.isEmpty()) {
        st.SkipWithError(qPrintable(h));
        return false;
    }
    return true;
}

void BM_parcaliSatis(benchmark::State& st)
{
    if (!ac(st))
        return;
    CevapliPort port;
    Etkilesim* onceki = Etkilesim::kur(&port);
    {
        Temizlik temizlik;
        const qlonglong cari = tek(QStringLiteral(
            "select cariid from carihar where cariid > 0 group by cariid order by count(*) desc "
            "limit 1"));
        QRandomGenerator zar(20261213);
        Sureler t;
        for (auto _ : st) {
            sepetiDoldur(zar, 50);
            const Para toplam =
                Para::tl(tek(QStringLiteral("select round(sum(Toplam) * 100) from tmpsatis where "
                                            "beklemede = 0")) /
                         100.0);
            const Para nakit = Para::tl((toplam.tl() * 0.3));
            const Para kredi = Para::tl((toplam.tl() * 0.3));
            const ParcaliOdeme::Parcalar p{nakit, kredi, toplam - nakit - kredi};
            const auto bas = std::chrono::steady_clock::now();
            t.basla();
            const bool tamam = ParcaliOdeme::kaydet(p, cari);
            t.bitir();
            const std::chrono::duration<double> sure = std::chrono::steady_clock::now() - bas;
            calistir(QStringLiteral("delete from tmpsatis where beklemede = 0"));
            if (!tamam) {
                st.SkipWithError("parçalı satış yazılmadı");
                break;
            }
            st.SetIterationTime(sure.count());
        }
        t.raporla(st);
    }
    Etkilesim::kur(onceki);
    myConnKapat();
}

// The held list as the till shows it: every row read.
void bekleyenListesiniOku()
{
    QSqlQuery q = calistir(BekleyenSatislar::listeSorgusu());
    int n = 0;
    while (q.next())
        ++n;
    benchmark::DoNotOptimize(n);
}

void BM_bekletCagir(benchmark::State& st)
{
    if (!ac(st))
        return;
    CevapliPort port;
    Etkilesim* onceki = Etkilesim::kur(&port);
    {
        Temizlik temizlik;
        QRandomGenerator zar(7);
        for (int no = 1; no <= 200; ++no)
            sepetiDoldur(zar, 100, no);
        sepetiDoldur(zar, 100);
        std::vector<double> beklet, cagir;
        for (auto _ : st) {
            const auto bas = std::chrono::steady_clock::now();
            double t0 = saatMs(CLOCK_MONOTONIC);
            if (!BekleyenSatislar::beklet(QString())) {
                st.SkipWithError("bekletilemedi");
                break;
            }
            bekleyenListesiniOku();
            double t1 = saatMs(CLOCK_MONOTONIC);
            beklet.push_back(t1 - t0);
            if (!BekleyenSatislar::cagir(201)) {
                st.SkipWithError("çağrılamadı");
                break;
            }
            bekleyenListesiniOku();
            cagir.push_back(saatMs(CLOCK_MONOTONIC) - t1);
            const std::chrono::duration<double> sure = std::chrono::steady_clock::now() - bas;
            st.SetIterationTime(sure.count());
        }
        dagilimYaz(st, "beklet", beklet);
        dagilimYaz(st, "cagir", cagir);
    }
    Etkilesim::kur(onceki);
    myConnKapat();
}

void BM_topluFiyat(benchmark::State& st)
{
    if (!ac(st))
        return;
    CevapliPort port;
    Etkilesim* onceki = Etkilesim::kur(&port);
    {
        Temizlik temizlik;
        // The prices are put back afterwards.
        calistir(QStringLiteral("drop table if exists temp.fiyat_yedek"));
        calistir(QStringLiteral("create temp table fiyat_yedek (id integer primary key, "
                                "satisfiyat1 real)"));
        calistir(QStringLiteral("insert into temp.fiyat_yedek select id, satisfiyat1 from stok"));
        QRandomGenerator zar(11);
        const AramaSorgusu liste = HizliSatis::urunAramaSorgusu(QString(), false);
        Sureler t;
        for (auto _ : st) {
            QList<qint64> ids;
            for (int i = 0; i < 10000; ++i)
                ids << 1 + qint64(zar.bounded(urunSayisi));
            const auto bas = std::chrono::steady_clock::now();
            t.basla();
            const bool tamam = FiyatIslemleri::topluFiyatGuncelle(
                ids, FiyatIslemleri::TopluIslem::YuzdeArttir, 10);
            QSqlQuery q(myConn());
            q.prepare(liste.sql);
            for (const QVariant& d : liste.degerler)
                q.addBindValue(d);
            calistir(q);
            for (int i = 0; i < 200 && q.next(); ++i)
                benchmark::DoNotOptimize(q.value(0));
            t.bitir();
            const std::chrono::duration<double> sure = std::chrono::steady_clock::now() - bas;
            if (!tamam) {
                st.SkipWithError("fiyatlar değişmedi");
                break;
            }
            st.SetIterationTime(sure.count());
        }
        t.raporla(st);
        IslemKoruyucu k;
        calistir(QStringLiteral("update stok set satisfiyat1 = (select y.satisfiyat1 from "
                                "temp.fiyat_yedek y where y.id = stok.id) where satisfiyat1 <> "
                                "(select y.satisfiyat1 from temp.fiyat_yedek y where y.id = "
                                "stok.id)"));
        k.onayla();
    }
    Etkilesim::kur(onceki);
    myConnKapat();
}
} // namespace

BENCHMARK(BM_parcaliSatis)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(100);
BENCHMARK(BM_bekletCagir)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(100);
BENCHMARK(BM_topluFiyat)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

int main(int argc, char** argv)
{
    return benchmarklariCalistir<QCoreApplication>(argc, argv);
}
