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

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace
{
// The name carries a hash of the schema and of the generator, so a change to either makes a
// new database.
QString ozet()
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (const char* yol : {TORVEL_SCRIPT_SQL, TORVEL_DEMOVERI_KAYNAK, TORVEL_DEMOKASA_KAYNAK}) {
        QFile f(QString::fromUtf8(yol));
        if (f.open(QIODevice::ReadOnly))
            h.addData(f.readAll());
    }
    return QString::fromLatin1(h.result().toHex().left(12));
}

QString veritabani()
{
    const QString klasor = QStringLiteral(TORVEL_BENCH_KLASOR);
    QDir().mkpath(klasor);
    const QString gunluk = qEnvironmentVariable("TORVEL_KASA_GUNLUK_SATIS", QStringLiteral("2050"));
    const QString yol = klasor + QStringLiteral("/bench_kasa_") + gunluk + QLatin1Char('_') +
                        ozet() + QStringLiteral(".db");
    if (QFile::exists(yol))
        return yol;
    const QString gecici = yol + QStringLiteral(".yapiliyor");
    QFile::remove(gecici);
    if (!QFile::copy(QStringLiteral(TORVEL_BOS_DB), gecici))
        return {};
    std::fprintf(stderr, "veritabanı hazırlanıyor: %s\n", qPrintable(yol));
    const QStringList arg{gecici,
                          QStringLiteral("--products"),
                          QStringLiteral("20000"),
                          QStringLiteral("--sales-days"),
                          QStringLiteral("730"),
                          QStringLiteral("--sales-per-day"),
                          gunluk,
                          QStringLiteral("--customers"),
                          QStringLiteral("2000"),
                          QStringLiteral("--cash-per-day"),
                          QStringLiteral("20")};
    if (QProcess::execute(QStringLiteral(TORVEL_DEMOVERI), arg) != 0)
        return {};
    QFile::rename(gecici, yol);
    return yol;
}

qint64 sayi(const QString& sql)
{
    QSqlQuery q = calistir(sql);
    return q.next() ? q.value(0).toLongLong() : 0;
}

void hazirla()
{
    static bool hazir = false;
    if (hazir)
        return;
    const QString yol = veritabani();
    const QString h = yol.isEmpty() ? QStringLiteral("veritabanı yok") : myConnAc(yol);
    if (!h.isEmpty())
        qFatal("%s", qPrintable(h));
    static SessizPort port;
    Etkilesim::kur(&port);
    aktifKullaniciId = 1;
    yoneticiMi = true;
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
