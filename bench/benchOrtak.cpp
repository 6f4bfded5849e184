#include "benchOrtak.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <unistd.h>

double saatMs(clockid_t c)
{
    timespec t{};
    clock_gettime(c, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

namespace
{
QByteArray ozet()
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (const char* yol : {TORVEL_SCRIPT_SQL, TORVEL_DEMOVERI_KAYNAK}) {
        QFile f(QString::fromUtf8(yol));
        if (f.open(QIODevice::ReadOnly))
            h.addData(f.readAll());
    }
    return h.result().toHex().left(12);
}
} // namespace

void Sureler::basla()
{
    duvar0 = saatMs(CLOCK_MONOTONIC);
    cpu0 = saatMs(CLOCK_PROCESS_CPUTIME_ID);
}

void Sureler::bitir()
{
    duvar.push_back(saatMs(CLOCK_MONOTONIC) - duvar0);
    cpu.push_back(saatMs(CLOCK_PROCESS_CPUTIME_ID) - cpu0);
}

void dagilimYaz(benchmark::State& st, const char* ad, std::vector<double> v)
{
    if (v.empty())
        return;
    std::sort(v.begin(), v.end());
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
    return l.size() > 1 ? double(l.at(1).toLongLong()) * double(sysconf(_SC_PAGESIZE)) / 1048576.0
                        : 0;
}

QString benchVeritabani(int urun, int satisGunu, int gunlukSatis)
{
    const QString klasor = QStringLiteral(TORVEL_BENCH_KLASOR);
    QDir().mkpath(klasor);
    const QString yol = klasor + QStringLiteral("/bench_%1_%2_%3_%4.db")
                                     .arg(urun)
                                     .arg(satisGunu)
                                     .arg(gunlukSatis)
                                     .arg(QString::fromLatin1(ozet()));
    if (QFile::exists(yol))
        return yol;
    const QString gecici = yol + QStringLiteral(".yapiliyor");
    QFile::remove(gecici);
    if (!QFile::copy(QStringLiteral(TORVEL_BOS_DB), gecici)) {
        std::fprintf(stderr, "boş veritabanı kopyalanamadı: %s\n", TORVEL_BOS_DB);
        return {};
    }
    QStringList arg{gecici, QStringLiteral("--products"), QString::number(urun)};
    if (satisGunu > 0)
        arg << QStringLiteral("--sales-days") << QString::number(satisGunu)
            << QStringLiteral("--sales-per-day") << QString::number(gunlukSatis);
    std::fprintf(stderr, "veritabanı hazırlanıyor: %s\n", qPrintable(yol));
    if (QProcess::execute(QStringLiteral(TORVEL_DEMOVERI), arg) != 0) {
        std::fprintf(stderr, "demoveri başarısız\n");
        return {};
    }
    QFile::rename(gecici, yol);
    return yol;
}
