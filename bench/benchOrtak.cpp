/*
 * Shared helpers for the benchmarks: per-iteration timing on the wall and CPU clocks, percentile
 * counters, resident memory and databases cached in the bench folder. Each database helper builds
 * a file name from its parameters plus a 12-hex-digit SHA-1 of the schema script and generator
 * sources, then hands it to yap. yap makes the file only when it is missing. It writes to a
 * temporary name and renames it only after the generator succeeds, so a failed run leaves nothing
 * a later run would reuse. Sureler needs basla before each bitir, and raporla turns the collected
 * samples into counters.
 */
#include "benchOrtak.h"

#include "core/oturum.h"
#include "core/veritabani.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <unistd.h>

double saatMs(clockid_t c)
{
    timespec t{};
    clock_gettime(c, &t);
    // Seconds times 1000 plus nanoseconds over a million; for example 2 s and 500,000 ns give
    // 2000.5 ms.
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

namespace
{
// The schema script and every source of the generator (demo*.cpp beside it).
QByteArray ozet()
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    QStringList yollar{QStringLiteral(TORVEL_SCRIPT_SQL)};
    const QDir kaynak(QStringLiteral(TORVEL_BENCH_KAYNAK));
    for (const QString& ad : kaynak.entryList(
             {QStringLiteral("demo*.cpp"), QStringLiteral("demo*.h")}, QDir::Files, QDir::Name))
        yollar << kaynak.filePath(ad);
    for (const QString& yol : yollar) {
        QFile f(yol);
        if (f.open(QIODevice::ReadOnly))
            h.addData(f.readAll());
    }
    // Files that cannot be opened add nothing to the digest, so the name then covers only the
    // readable ones.
    return h.result().toHex().left(12);
}

// Copies the empty schema database, runs the generator with arg on it and gives it its name
// only when the generator finished; empty with a message on stderr when that fails.
QString yap(const QString& yol, const QStringList& arg)
{
    // An existing file is reused as it stands; its contents are not checked against the arguments.
    if (QFile::exists(yol))
        return yol;
    const QString gecici = yol + QStringLiteral(".yapiliyor");
    // Clears a half-made copy left by an earlier run that stopped midway.
    QFile::remove(gecici);
    if (!QFile::copy(QStringLiteral(TORVEL_BOS_DB), gecici)) {
        std::fprintf(stderr, "boş veritabanı kopyalanamadı: %s\n", TORVEL_BOS_DB);
        return {};
    }
    std::fprintf(stderr, "veritabanı hazırlanıyor: %s\n", qPrintable(yol));
    if (QProcess::execute(QStringLiteral(TORVEL_DEMOVERI), QStringList{gecici} + arg) != 0) {
        std::fprintf(stderr, "demoveri başarısız\n");
        return {};
    }
    QFile::rename(gecici, yol);
    return yol;
}
} // namespace

void Sureler::basla()
{
    // bitir subtracts these starting values, so each sample covers one basla/bitir pair.
    duvar0 = saatMs(CLOCK_MONOTONIC);
    cpu0 = saatMs(CLOCK_PROCESS_CPUTIME_ID);
}

void Sureler::bitir()
{
    duvar.push_back(saatMs(CLOCK_MONOTONIC) - duvar0);
    cpu.push_back(saatMs(CLOCK_PROCESS_CPUTIME_ID) - cpu0);
}

// v is taken by value, so sorting it leaves the caller's samples in their recorded order.
void dagilimYaz(benchmark::State& st, const char* ad, std::vector<double> v)
{
    if (v.empty())
        return;
    std::sort(v.begin(), v.end());
    // Nearest rank by index floor(p*n), clamped to the last element: with 10 samples p=0.99 gives
    // index 9 and p=0.5 gives index 5.
    auto yuzde = [&v](double p) { return v[std::min(v.size() - 1, size_t(p * double(v.size())))]; };
    const std::string a(ad);
    st.counters[a + "_med_ms"] = yuzde(0.5);
    st.counters[a + "_p90_ms"] = yuzde(0.9);
    st.counters[a + "_p99_ms"] = yuzde(0.99);
    st.counters[a + "_max_ms"] = v.back();
}

void Sureler::raporla(benchmark::State& st) const
{
    dagilimYaz(st, "duvar", duvar);
    dagilimYaz(st, "cpu", cpu);
}

double bellekMb()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> l = f.readAll().split(' ');
    // The second field of statm counts resident pages; 25,600 pages of 4,096 bytes give 100 MB.
    // The result is 0 when the file is unreadable or has fewer than two fields.
    return l.size() > 1 ? double(l.at(1).toLongLong()) * double(sysconf(_SC_PAGESIZE)) / 1048576.0
                        : 0;
}

QString benchVeritabani(int urun, int satisGunu, int gunlukSatis)
{
    const QString klasor = QStringLiteral(TORVEL_BENCH_KLASOR);
    QDir().mkpath(klasor);
    QStringList arg{QStringLiteral("--products"), QString::number(urun)};
    // Without sales days the sales options are left out, but the zeros still appear in the file
    // name.
    if (satisGunu > 0)
        arg << QStringLiteral("--sales-days") << QString::number(satisGunu)
            << QStringLiteral("--sales-per-day") << QString::number(gunlukSatis);
    return yap(klasor + QStringLiteral("/bench_%1_%2_%3_%4.db")
                            .arg(urun)
                            .arg(satisGunu)
                            .arg(gunlukSatis)
                            .arg(QString::fromLatin1(ozet())),
               arg);
}

QString marketVeritabani(const QString& ad, const char* gunlukDegisken, const QStringList& ekArg)
{
    const QString klasor = QStringLiteral(TORVEL_BENCH_KLASOR);
    QDir().mkpath(klasor);
    // The daily count goes into both the name and --sales-per-day, so each count gets its own
    // cached file.
    const QString gunluk = qEnvironmentVariable(gunlukDegisken, QStringLiteral("2050"));
    return yap(klasor + QLatin1Char('/') + ad + QLatin1Char('_') + gunluk + QLatin1Char('_') +
                   QString::fromLatin1(ozet()) + QStringLiteral(".db"),
               QStringList{QStringLiteral("--products"), QStringLiteral("20000"),
                           QStringLiteral("--sales-days"), QStringLiteral("730"),
                           QStringLiteral("--sales-per-day"), gunluk} +
                   ekArg);
}

QString uretilmisVeritabani(const QString& ad, const QStringList& arg)
{
    const QString klasor = QStringLiteral(TORVEL_BENCH_KLASOR);
    QDir().mkpath(klasor);
    return yap(klasor + QLatin1Char('/') + ad + QLatin1Char('_') + QString::fromLatin1(ozet()) +
                   QStringLiteral(".db"),
               arg);
}

qint64 sayi(const QString& sql)
{
    QSqlQuery q = calistir(sql);
    return q.next() ? q.value(0).toLongLong() : 0;
}

void yoneticiOlarakAc(const QString& yol, Etkilesim* port)
{
    // myConnAc returns an error text, which is empty when the database opened.
    const QString h = yol.isEmpty() ? QStringLiteral("veritabanı yok") : myConnAc(yol);
    if (!h.isEmpty())
        qFatal("%s", qPrintable(h));
    Etkilesim::kur(port);
    // The session globals are set only after the connection and port are in place.
    aktifKullaniciId = 1;
    yoneticiMi = true;
}
