// The accounts on two years of a busy market: about 1.5 million till documents, 5,000
// customers with their collections, invoices, returns and split sales, and one customer with
// 100,000 movements (300,000 item lines).
//   ekstre:        the heavy customer's statement over the whole range: "Listele" until the
//                  five figures and the first page of rows are there (the rest is read as the
//                  grid scrolls)
//   ekstre_sayfa:  the next page of that statement, as a scroll to the bottom asks for it
//   detay:         one movement's item lines
//   liste:         the customer list, opened or refreshed after a collection, until its rows and
//                  the sums over every customer are there
//   tahsilat:      a collection saved (three rows, one commit, the slip's data) on an account
//                  with 1,000 movements; median of single saves
//   istihbarat:    the information card of a customer with 10,000 purchases and 2,000
//                  collections
// The database is made once by the demo-data generator and kept in build/bench-veri.
#include "accounts/cariHareket.h"
#include "accounts/cariIslem.h"
#include "accounts/cariIstihbarat.h"
#include "accounts/cariListesi.h"
#include "benchOrtak.h"
#include "core/oturum.h"
#include "core/sabitler.h"
#include "core/sayfaliModel.h"
#include "core/sema.h"
#include "core/veritabani.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace
{
qint64 agirMusteri = 0, binHareketli = 0, istihbaratMusterisi = 0;

QString veritabani()
{
    return marketVeritabani(QStringLiteral("bench_cari"), "TORVEL_CARI_GUNLUK_SATIS",
                            {QStringLiteral("--customers"), QStringLiteral("5000"),
                             QStringLiteral("--heavy-customer"), QStringLiteral("100000")});
}

// An account made for one benchmark, its movements written as the programs write them, in one
// transaction.
qint64 hesapYap(const QString& kod, int alis, int tahsilat)
{
    const qint64 var =
        sayi(QStringLiteral("select id from cari where CARIKODU='") + kod + QStringLiteral("'"));
    if (var)
        return var;
    calistir(QStringLiteral("begin"));
    calistir(QStringLiteral("insert into cari (CARIKODU, CARIADI, tip) values ('") + kod +
             QStringLiteral("', 'Ölçüm Müşterisi', 1)"));
    const qint64 id = sayi(QStringLiteral("select max(id) from cari"));
    const QString c = QString::number(id);
    for (int i = 0; i < alis + tahsilat; ++i) {
        const bool t = i % ((alis + tahsilat) / tahsilat) == 0;
        const QString kodu = t ? Kod::kasaTahsilat : Kod::hizliSatisVeresiye;
        const QString tarih = QDateTime::currentDateTime()
                                  .addSecs(-3600LL * (alis + tahsilat - i))
                                  .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
        calistir(QStringLiteral("insert into fatura (faturano, cariid, tarih, vadetarihi, tipi, "
                                "odemeid, personelid) values ('") +
                 kodu + QString::number(i) + QStringLiteral("', ") + c + QStringLiteral(", '") +
                 tarih + QStringLiteral("', '") + tarih + QStringLiteral("', '") + kodu +
                 QStringLiteral("', 0, 1)"));
        calistir(QStringLiteral("insert into carihar (cariid, faturaid, gckodu, tipi, tutar, "
                                "kasaid) values (") +
                 c + QStringLiteral(", (select max(id) from fatura), 'G', '") + kodu +
                 QStringLiteral("', ") + QString::number(t ? 80 : 25 + i % 50) +
                 QStringLiteral(", 999)"));
    }
    calistir(QStringLiteral("commit"));
    return id;
}

void hazirla()
{
    static bool hazir = false;
    if (hazir)
        return;
    const QString yol = veritabani();
    static SessizPort port;
    yoneticiOlarakAc(yol, &port);
    // A database made by an older build gets the indexes of this one, as the program's start
    // would give them.
    QFile betik(QStringLiteral(TORVEL_BETIK));
    if (betik.open(QIODevice::ReadOnly))
        betikUygula(betik.readAll());
    agirMusteri = sayi(QStringLiteral("select id from cari where CARIKODU='120.AGIR'"));
    binHareketli = hesapYap(QStringLiteral("OLCUM.1000"), 750, 250);
    istihbaratMusterisi = hesapYap(QStringLiteral("OLCUM.12000"), 10000, 2000);
    hazir = true;
}

using Saat = std::chrono::steady_clock;

void medyan(benchmark::State& st, std::vector<double>& ms)
{
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    st.counters["medyan_ms"] = ms[ms.size() / 2];
    st.counters["en_yavas_ms"] = ms.back();
}

void BM_ekstre(benchmark::State& st)
{
    hazirla();
    CariHareketleri h;
    h.model()->bekle();
    Sureler t;
    for (auto _ : st) {
        t.basla();
        h.listele(agirMusteri, QDate(2000, 1, 1), QDate::currentDate());
        h.model()->bekle();
        t.bitir();
        benchmark::DoNotOptimize(h.bakiye().bakiye());
    }
    t.raporla(st);
    st.counters["okunan"] = h.model()->rowCount();
    st.counters["hareket"] = double(sayi(QStringLiteral("select count(*) from carihar where "
                                                        "cariid=") +
                                         QString::number(agirMusteri)));
}

void BM_ekstre_sayfa(benchmark::State& st)
{
    hazirla();
    CariHareketleri h;
    h.listele(agirMusteri, QDate(2000, 1, 1), QDate::currentDate());
    h.model()->bekle();
    Sureler t;
    for (auto _ : st) {
        if (!h.model()->canFetchMore({})) {
            st.PauseTiming();
            h.listele(agirMusteri, QDate(2000, 1, 1), QDate::currentDate());
            h.model()->bekle();
            st.ResumeTiming();
        }
        t.basla();
        h.model()->fetchMore({});
        h.model()->bekle();
        t.bitir();
    }
    t.raporla(st);
}

void BM_detay(benchmark::State& st)
{
    hazirla();
    const qint64 f = sayi(QStringLiteral("select max(faturaid) from carihar where cariid=") +
                          QString::number(agirMusteri) + QStringLiteral(" and tipi='HSV'"));
    QObject sahip;
    for (auto _ : st) {
        QSqlQueryModel* m = CariHareketleri::detay(f, &sahip);
        benchmark::DoNotOptimize(m->rowCount());
        delete m;
    }
}

void BM_liste(benchmark::State& st)
{
    hazirla();
    Sureler t;
    for (auto _ : st) {
        t.basla();
        // Opened: a new list; refreshed: the same one read again.
        CariListesi l;
        l.ac(QStringLiteral("ALICI"));
        l.model()->bekle();
        t.bitir();
        benchmark::DoNotOptimize(l.model()->rowCount());
        st.counters["cari"] = double(l.model()->satirSayisi());
    }
    t.raporla(st);
}

void BM_liste_yenile(benchmark::State& st)
{
    hazirla();
    CariListesi l;
    l.ac(QStringLiteral("ALICI"));
    l.model()->bekle();
    Sureler t;
    for (auto _ : st) {
        t.basla();
        l.yenile();
        l.model()->bekle();
        t.bitir();
    }
    t.raporla(st);
}

void BM_tahsilat(benchmark::State& st)
{
    hazirla();
    std::vector<double> ms;
    for (auto _ : st) {
        CariIslem islem;
        islem.tanim = {QStringLiteral("Müşteri Nakit Tahsilat"), OdemeTipi::nakit,
                       Kod::kasaTahsilat, Yon::giris};
        islem.cariAc(binHareketli);
        const auto bas = Saat::now();
        const bool oldu = islem.kaydet(QDateTime::currentDateTime(), QStringLiteral("10"), {});
        const double sure = std::chrono::duration<double>(Saat::now() - bas).count();
        if (!oldu) {
            st.SkipWithError("tahsilat yazılamadı");
            return;
        }
        st.SetIterationTime(sure);
        ms.push_back(sure * 1000.0);
    }
    medyan(st, ms);
}

void BM_istihbarat(benchmark::State& st)
{
    hazirla();
    for (auto _ : st) {
        const CariIstihbarati s = istihbaratOku(istihbaratMusterisi, QDateTime::currentDateTime());
        benchmark::DoNotOptimize(s.acikSayisi);
    }
}
} // namespace

BENCHMARK(BM_ekstre)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_ekstre_sayfa)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_detay)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_liste)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_liste_yenile)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_tahsilat)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(50);
BENCHMARK(BM_istihbarat)->Unit(benchmark::kMillisecond)->Iterations(5);
// The lists read on threads of their own and hand their rows over through the event loop.
int main(int argc, char** argv)
{
    return benchmarklariCalistir<QCoreApplication>(argc, argv);
}
