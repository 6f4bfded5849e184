// The till's hot path on a big shop (a million products, a million past sales): one scan through
// barkodOku with plain, weighed, free-price and stock-limit products, the eight-barcode lookup
// through the program and through the SQLite C API, the same lookup without the barcode indexes,
// the stock-limit check, the product search of the "Ürün Bul" tab typed letter by letter, the
// stock on hand of every product and the first rows of the SQL console.
#include "benchOrtak.h"
#include "core/etkilesim.h"
#include "core/kontrolNoktasi.h"
#include "core/platform.h"
#include "core/sayfaliModel.h"
#include "core/sqlKonsol.h"
#include "core/stokMevcut.h"
#include "core/veritabani.h"
#include "pos/hizliSatis.h"
#include "stock/stokListesi.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <sqlite3.h>

namespace
{

const char* sekizBarkod =
    "SELECT * FROM stok WHERE barkod = :pBarkod OR barkod2 = :pBarkod OR barkod3 = :pBarkod OR "
    "barkod4 = :pBarkod OR barkod5 = :pBarkod OR barkod6 = :pBarkod OR barkod7 = :pBarkod OR "
    "barkod8 = :pBarkod";

struct Ortam {
    QString yol;
    QStringList barkodlar; // ordinary products, spread over the catalogue
    QStringList karisik;   // what a till scans: mostly plain, some weighed, free-price, limited
    qint64 coksatan = 0;   // the stock-limit product with the most movements
};

QStringList barkodlar(sqlite3* db, const char* sql)
{
    QStringList l;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        l << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return l;
}

Ortam& buyukDb()
{
    static Ortam o = [] {
        Ortam r;
        r.yol = benchVeritabani(1000000, 1000, 1000);
        sqlite3* db = nullptr;
        sqlite3_open_v2(r.yol.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        // The generated catalogue has no free-price goods; a few products become such, the
        // same ones every run.
        sqlite3_exec(db, "update stok set serbestsatis=1 where id % 100003 = 11 and serbestsatis=0",
                     nullptr, nullptr, nullptr);
        r.barkodlar = barkodlar(db, "select barkod from stok where ifnull(tartiliUrun,0)=0 and "
                                    "ifnull(serbestsatis,0)=0 and ifnull(sinirsayi,0)=0 and "
                                    "length(barkod)=13 and id % 20011 = 7");
        const QStringList tartili =
            barkodlar(db, "select barkod from stok where tartiliUrun=1 limit 5");
        const QStringList serbest =
            barkodlar(db, "select barkod from stok where serbestsatis=1 limit 5");
        // The best-sellers among the products with a stock limit: years of movements each.
        const QStringList sinirli = barkodlar(
            db, "select s.barkod from stokmevcut m join stok s on s.id = m.stokid where "
                "s.sinirsayi > 0 and ifnull(s.tartiliUrun,0)=0 order by m.cikan desc limit 10");
        for (int i = 0; i < 40; ++i) {
            // Of every 20 scans: 14 plain, 2 weighed, 1 free price, 3 limited best-sellers.
            const int k = i % 20;
            r.karisik << (k < 14   ? r.barkodlar.at(i % r.barkodlar.size())
                          : k < 16 ? tartili.at(i % tartili.size())
                          : k < 17 ? serbest.at(i % serbest.size())
                                   : sinirli.at(i % sinirli.size()));
        }
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db,
                           "select m.stokid from stokmevcut m join stok s on s.id = m.stokid "
                           "where s.sinirsayi > 0 order by m.cikan desc limit 1",
                           -1, &st, nullptr);
        if (sqlite3_step(st) == SQLITE_ROW)
            r.coksatan = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
        sqlite3_close(db);
        return r;
    }();
    return o;
}

void baglan(const QString& yol)
{
    const QString h = myConnAc(yol);
    if (!h.isEmpty())
        qFatal("%s", qPrintable(h));
}

// One scan as the till runs it, the basket write and its commit included. A basket holds 40
// scans, then is emptied outside the timing.
void BM_barkodOku(benchmark::State& st)
{
    Ortam& o = buyukDb();
    baglan(o.yol);
    CevapliPort port;
    Etkilesim::kur(&port);
    calistir(QStringLiteral("delete from tmpsatis where beklemede=0"));
    // As in the program: checkpoints on their own thread, never inside a scan.
    auto kontrol = std::make_unique<KontrolNoktasi>();
    HizliSatis h;
    Sureler t;
    int i = 0;
    for (auto _ : st) {
        t.basla();
        h.barkodOku(QString(), o.karisik.at(i % o.karisik.size()));
        t.bitir();
        if (++i % o.karisik.size() == 0) {
            st.PauseTiming();
            calistir(QStringLiteral("delete from tmpsatis where beklemede=0"));
            st.ResumeTiming();
        }
    }
    t.raporla(st);
    kontrol.reset();
    calistir(QStringLiteral("delete from tmpsatis where beklemede=0"));
    Etkilesim::kur(nullptr);
    myConnKapat();
}

// The stock-limit check of a scan, on the limited product with the most movements: the kept
// quantity against the sum of its movements that it replaced.
void BM_stokUyarisi(benchmark::State& st)
{
    Ortam& o = buyukDb();
    baglan(o.yol);
    QSqlQuery eski(myConn());
    eski.prepare(QStringLiteral(
        "select (select ifnull(sum(miktar),0) from stokhar where stokid=:id and gckodu='G') - "
        "(select ifnull(sum(miktar),0) from stokhar where stokid=:id and gckodu='C')"));
    Sureler t;
    for (auto _ : st) {
        t.basla();
        if (st.range(0) == 0) {
            benchmark::DoNotOptimize(stokMevcut(o.coksatan));
        } else {
            eski.bindValue(QStringLiteral(":id"), o.coksatan);
            eski.exec();
            eski.next();
            benchmark::DoNotOptimize(eski.value(0).toDouble());
            eski.finish();
        }
        t.bitir();
    }
    t.raporla(st);
    st.SetLabel(st.range(0) == 0 ? "tutulan" : "hareket toplamı");
    myConnKapat();
}

void BM_sekizBarkod_Qt(benchmark::State& st)
{
    Ortam& o = buyukDb();
    baglan(o.yol);
    QSqlQuery q(myConn());
    q.prepare(QString::fromLatin1(sekizBarkod));
    Sureler t;
    int i = 0;
    for (auto _ : st) {
        t.basla();
        q.bindValue(QStringLiteral(":pBarkod"), o.barkodlar.at(i++ % o.barkodlar.size()));
        q.exec();
        benchmark::DoNotOptimize(q.next());
        q.finish();
        t.bitir();
    }
    t.raporla(st);
    myConnKapat();
}

// The lookup as barkodOku runs it: a statement prepared once on the connection, the row read
// into a record.
void BM_sekizBarkod_program(benchmark::State& st)
{
    Ortam& o = buyukDb();
    baglan(o.yol);
    {
        HazirSorgu s(sekizBarkod);
        Sureler t;
        int i = 0;
        for (auto _ : st) {
            t.basla();
            benchmark::DoNotOptimize(s.ilkSatir(o.barkodlar.at(i++ % o.barkodlar.size())));
            t.bitir();
        }
        t.raporla(st);
    }
    myConnKapat();
}

void sekizBarkodC(benchmark::State& st, const QString& yol)
{
    Ortam& o = buyukDb();
    sqlite3* db = nullptr;
    sqlite3_open_v2(yol.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, sekizBarkod, -1, &s, nullptr);
    Sureler t;
    int i = 0;
    for (auto _ : st) {
        t.basla();
        const QByteArray b = o.barkodlar.at(i++ % o.barkodlar.size()).toUtf8();
        sqlite3_bind_text(s, 1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        // The row is read as a caller would: every column's value.
        if (sqlite3_step(s) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(s); ++c)
                switch (sqlite3_column_type(s, c)) {
                case SQLITE_INTEGER:
                    benchmark::DoNotOptimize(sqlite3_column_int64(s, c));
                    break;
                case SQLITE_FLOAT:
                    benchmark::DoNotOptimize(sqlite3_column_double(s, c));
                    break;
                case SQLITE_TEXT:
                    benchmark::DoNotOptimize(sqlite3_column_text(s, c));
                    break;
                default:
                    break;
                }
        sqlite3_reset(s);
        t.bitir();
    }
    t.raporla(st);
    sqlite3_finalize(s);
    sqlite3_close(db);
}

void BM_sekizBarkod_C(benchmark::State& st)
{
    sekizBarkodC(st, buyukDb().yol);
}

// The same lookup where the barcode columns have no index: every scan reads the whole table.
void BM_sekizBarkod_C_indekssiz(benchmark::State& st)
{
    static QTemporaryDir d;
    static const QString kopya = [] {
        const QString y = d.filePath(QStringLiteral("indekssiz.db"));
        QFile::copy(buyukDb().yol, y);
        sqlite3* db = nullptr;
        sqlite3_open(y.toUtf8().constData(), &db);
        for (const char* ix : {"barkod", "barkod2", "barkod3", "barkod4", "barkod5", "barkod6",
                               "barkod7", "barkod8"})
            sqlite3_exec(db, QByteArray("drop index if exists ix_stok_").append(ix).constData(),
                         nullptr, nullptr, nullptr);
        sqlite3_close(db);
        return y;
    }();
    sekizBarkodC(st, kopya);
}

// Words typed letter by letter into the "Ürün Bul" box, one search per keystroke, through the
// statement the search thread runs: common ones, rare ones, ones with Turkish letters and text
// that matches nothing.
const char* const kelimeler[] = {
    "çikolata", "kırlangıç mini lokum 5'li s25", "yumuşatıcı", "şampuan", "kavun", "zzq"};

void BM_urunAra(benchmark::State& st)
{
    const int urun = int(st.range(0));
    const QString yol = urun >= 1000000 ? buyukDb().yol : benchVeritabani(urun);
    baglan(yol);
    const QString kelime = QString::fromUtf8(kelimeler[st.range(1)]);
    QSqlQueryModel m;
    Sureler t;
    int i = 0;
    for (auto _ : st) {
        t.basla();
        HizliSatis::urunAra(m, kelime.left(1 + i++ % kelime.size()), false);
        benchmark::DoNotOptimize(m.rowCount());
        t.bitir();
    }
    t.raporla(st);
    st.SetLabel(kelimeler[st.range(1)]);
    myConnKapat();
}

// The stock list as its screen reads it (rows in pages off the window's thread): opened, until
// the first page and the count of every product are there (/0); with "çikolata" typed into the
// name filter, until the first matching rows and their count are there (/1). ilk_sayfa_*: until
// the first rows alone are there.
void BM_stokListesiEkran(benchmark::State& st)
{
    const int urun = int(st.range(0));
    baglan(urun >= 1000000 ? buyukDb().yol : benchVeritabani(urun));
    GridModeli grid;
    Sureler t;
    // The grid can be used once the first rows are there; the count comes after them.
    std::vector<double> ilk;
    for (auto _ : st) {
        t.basla();
        const auto bas = std::chrono::steady_clock::now();
        StokListesi l;
        grid.setSourceModel(l.model());
        grid.setSutunlar({{QStringLiteral("stokadi"), {}, GridBicim::Metin},
                          {QStringLiteral("stokAdedi"), {}, GridBicim::Sayi}});
        l.yenile();
        if (st.range(1) == 1)
            grid.setSutunFiltresi(QStringLiteral("stokadi"), QStringLiteral("çikolata"));
        while (l.model()->rowCount() == 0 && l.model()->yukleniyor())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        ilk.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - bas)
                .count());
        l.model()->bekle(600000);
        t.bitir();
        st.counters["satir"] = double(grid.satirSayisi());
        grid.setSourceModel(nullptr);
    }
    t.raporla(st);
    std::sort(ilk.begin(), ilk.end());
    st.counters["ilk_sayfa_med_ms"] = ilk[ilk.size() / 2];
    st.counters["ilk_sayfa_max_ms"] = ilk.back();
    myConnKapat();
}

// Stock on hand of every product from the kept quantities, every row read through the C API:
// /0 the quantity of each product alone, /1 the stock list's statement with its names.
void BM_stokListesi(benchmark::State& st)
{
    static const char* const sorgular[] = {
        "select stok.id, coalesce(m.giren, 0) - coalesce(m.cikan, 0) from stok left join "
        "stokmevcut m on m.stokid = stok.id",
        "select stok.*, (select adi from birim where id=stok.birim) as birimadi, (select adi from "
        "grup where id=stok.grup) as grupadi, (select adi from marka where id=stok.marka) as "
        "markaadi, nullif(m.giren, 0) as giren, nullif(m.cikan, 0) as cikan, coalesce(m.giren, "
        "0) - coalesce(m.cikan, 0) as stokAdedi from stok left join stokmevcut m on m.stokid = "
        "stok.id"};
    sqlite3* db = nullptr;
    sqlite3_open_v2(buyukDb().yol.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, sorgular[st.range(0)], -1, &s, nullptr);
    Sureler t;
    for (auto _ : st) {
        t.basla();
        double toplam = 0;
        long satir = 0;
        while (sqlite3_step(s) == SQLITE_ROW) {
            // Every value in its own type, as a grid would take it.
            for (int c = 0; c < sqlite3_column_count(s); ++c)
                switch (sqlite3_column_type(s, c)) {
                case SQLITE_INTEGER:
                    benchmark::DoNotOptimize(sqlite3_column_int64(s, c));
                    break;
                case SQLITE_FLOAT:
                    benchmark::DoNotOptimize(sqlite3_column_double(s, c));
                    break;
                case SQLITE_TEXT:
                    benchmark::DoNotOptimize(sqlite3_column_text(s, c));
                    break;
                default:
                    break;
                }
            toplam += sqlite3_column_double(s, sqlite3_column_count(s) - 1);
            ++satir;
        }
        sqlite3_reset(s);
        benchmark::DoNotOptimize(toplam);
        t.bitir();
        st.counters["satir"] = double(satir);
    }
    t.raporla(st);
    sqlite3_finalize(s);
    sqlite3_close(db);
}

// "select * from stok" in the SQL console: the time to the first rows and the memory it takes.
void BM_sqlKonsol(benchmark::State& st)
{
    baglan(buyukDb().yol);
    Sureler t;
    double bellek = 0;
    for (auto _ : st) {
        QSqlQueryModel m;
        const double once = bellekMb();
        t.basla();
        const SqlSonucu s =
            sqlCalistir(m, QStringLiteral("select * from stok"), [] { return true; });
        benchmark::DoNotOptimize(m.index(0, 0).data());
        t.bitir();
        // The grid scrolled down by ten screens.
        for (int i = 0; i < 10 && m.canFetchMore(); ++i)
            m.fetchMore();
        bellek = std::max(bellek, bellekMb() - once);
        if (!s.sonucKumesi)
            st.SkipWithError("sonuç yok");
        sqlKonsolBitir(m);
    }
    t.raporla(st);
    st.counters["bellek_artisi_mb"] = bellek;
    myConnKapat();
}
} // namespace

BENCHMARK(BM_barkodOku)->Unit(benchmark::kMicrosecond)->Iterations(4000);
BENCHMARK(BM_stokUyarisi)->Unit(benchmark::kMicrosecond)->Arg(0)->Arg(1)->Iterations(300);
BENCHMARK(BM_sekizBarkod_program)->Unit(benchmark::kMicrosecond)->Iterations(20000);
BENCHMARK(BM_sekizBarkod_Qt)->Unit(benchmark::kMicrosecond)->Iterations(20000);
BENCHMARK(BM_sekizBarkod_C)->Unit(benchmark::kMicrosecond)->Iterations(20000);
BENCHMARK(BM_sekizBarkod_C_indekssiz)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_stokListesiEkran)
    ->Unit(benchmark::kMillisecond)
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Args({1000000, 0})
    ->Args({1000000, 1})
    ->Iterations(10);
BENCHMARK(BM_urunAra)
    ->Unit(benchmark::kMillisecond)
    ->ArgsProduct({{100000, 1000000}, {0, 1, 2, 3, 4, 5}})
    ->Iterations(120);
BENCHMARK(BM_stokListesi)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1)->Iterations(5);
BENCHMARK(BM_sqlKonsol)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv)
{
    return benchmarklariCalistir<QCoreApplication>(argc, argv);
}
