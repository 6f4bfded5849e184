#pragma once

#include "core/etkilesim.h"

#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <ctime>
#include <type_traits>
#include <vector>

// Benchmark databases are made once by the demo-data generator and kept in the build folder,
// since a million products take minutes to write. Their name carries a hash of the schema script
// and of the generator's source: a change to either makes new ones.
// Returns the path of a database with that many products (and days of sales), making it first
// when it is missing; empty with a message on stderr when that fails.
QString benchVeritabani(int urun, int satisGunu = 0, int gunlukSatis = 0);

// Two years of a busy market: 20,000 products, 730 days of 2,050 till sales (or what the
// environment variable gunlukDegisken says, for a quicker look at a smaller shop), plus the
// generator's options ekArg. Named ad_<daily sales>_<hash>, made once like the others.
QString marketVeritabani(const QString& ad, const char* gunlukDegisken, const QStringList& ekArg);

// A database made by the generator with exactly these options, named ad_<hash>, made once like
// the others.
QString uretilmisVeritabani(const QString& ad, const QStringList& arg);

// The first value of a query on myConn as a number; 0 when it gives no row.
qint64 sayi(const QString& sql);

// Asks nothing and plays nothing: a benchmark measures the lookups and the writes.
class SessizPort : public Etkilesim
{
public:
    bool mesaj(const QString&, TMesajTipi) override { return false; }
    void duzMesaj(const QString&) override {}
    double sayiGir(const QString&, const QString&) override { return 0; }
    double iadeFiyatiSec(int, const QString&) override { return 0; }
    void ton(int, int) override {}
};

// Opens a database made by one of the above (yol empty: it could not be) for the whole run,
// with port answering and the administrator signed in; stops the run when it cannot be opened.
void yoneticiOlarakAc(const QString& yol, Etkilesim* port);

// Times every iteration on its own, by the clock and by the process's CPU (threads included),
// and reports median, p90, p99 and max of both in milliseconds beside Google Benchmark's means.
class Sureler
{
public:
    void basla();
    void bitir();
    void raporla(benchmark::State& st) const;

private:
    double duvar0 = 0, cpu0 = 0;
    std::vector<double> duvar, cpu;
};

// A clock in milliseconds: CLOCK_MONOTONIC (wall), CLOCK_PROCESS_CPUTIME_ID,
// CLOCK_THREAD_CPUTIME_ID.
double saatMs(clockid_t c);

// Median, p90, p99 and max of v (milliseconds) as counters named ad_med_ms, ad_p90_ms, ...
void dagilimYaz(benchmark::State& st, const char* ad, std::vector<double> v);

// The resident memory of the process in MB.
double bellekMb();

// Answers every question with yes and every number with sayi: a benchmark measures the
// lookups and the writes.
class CevapliPort : public SessizPort
{
public:
    double sayi = 1.25;
    bool mesaj(const QString&, TMesajTipi) override { return true; }
    double sayiGir(const QString&, const QString&) override { return sayi; }
};

// The benchmarks' main, inside an application object A: lists and searches read on their own
// threads answer through its event loop; a GUI application (fonts, the palette, windows) runs
// offscreen unless told otherwise.
template <class A> int benchmarklariCalistir(int argc, char** argv)
{
    if (std::is_base_of_v<QGuiApplication, A> && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    A uygulama(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
