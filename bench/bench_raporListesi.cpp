// The sales reports' first list as the user waits for it, in its window (offscreen, painted): a
// date button pressed until the first rows are painted and the window's thread is free again;
// two years of a busy market, the database of bench_rapor (TORVEL_RAPOR_GUNLUK_SATIS=200 for a
// smaller shop).
//   BM_raporListesi/<button>: 0 "Bugün", 1 "Bu Hafta", 4 "Geç. Ay"
// duvar_* and cpu_*: from the press to the first rows painted with the window's queue empty;
// pencere_en_uzun_gecikme_ms: how late a 5 ms timer of the window's thread came at worst in the
// two seconds after (pages read on and laid out behind the user's back would show here);
// satir: the rows the list holds after those two seconds.
#include "benchOrtak.h"
#include "core/gridF.h"
#include "core/sayfaliModel.h"
#include "reports/hizliSatisRaporF.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace
{
const char* const dugmeler[] = {"Bugün", "Bu Hafta", "Geç. Hafta", "Bu Ay", "Geç. Ay"};

void hazirla()
{
    static bool hazir = false;
    if (hazir)
        return;
    static CevapliPort port;
    yoneticiOlarakAc(marketVeritabani(QStringLiteral("bench_rapor"), "TORVEL_RAPOR_GUNLUK_SATIS",
                                      {QStringLiteral("--customers"), QStringLiteral("2000")}),
                     &port);
    hazir = true;
}

QPushButton* dugme(ThizliSatisRapor& f, const QString& baslik)
{
    for (QPushButton* b : f.grdSatis->parentWidget()->findChildren<QPushButton*>())
        if (b->text() == baslik)
            return b;
    return nullptr;
}

// Presses the button and returns once the list's new rows are in and drawn and the window's
// queue has run empty once; false after a minute.
bool bas(ThizliSatisRapor& f, QPushButton* b)
{
    bool geldi = false;
    // The first page is in when the list stops waiting (the list counts nothing it never shows).
    const QMetaObject::Connection c =
        QObject::connect(f.rapor->satislar(), &SayfaliModel::yukleniyorDegisti, [&](bool y) {
            if (!y)
                geldi = true;
        });
    b->click();
    const double bas = saatMs(CLOCK_MONOTONIC);
    bool bos = false;
    while (saatMs(CLOCK_MONOTONIC) - bas < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (geldi && f.grdSatis->model()->rowCount() > 0) {
            // The rows drawn as the screen would draw them; the window is free once a timer
            // queued then runs.
            benchmark::DoNotOptimize(f.grdSatis->gorunum()->viewport()->grab());
            bool calisti = false;
            QTimer::singleShot(0, [&] { calisti = true; });
            while (!calisti)
                QCoreApplication::processEvents(QEventLoop::AllEvents |
                                                QEventLoop::WaitForMoreEvents);
            bos = true;
            break;
        }
    }
    QObject::disconnect(c);
    return bos;
}

// The longest wait of a 5 ms timer over ms milliseconds.
double enUzunGecikme(int ms)
{
    double son = saatMs(CLOCK_MONOTONIC), enUzun = 0;
    QTimer t;
    t.setTimerType(Qt::PreciseTimer);
    QObject::connect(&t, &QTimer::timeout, [&] {
        const double simdi = saatMs(CLOCK_MONOTONIC);
        enUzun = std::max(enUzun, simdi - son - 5);
        son = simdi;
    });
    t.start(5);
    const double bas = saatMs(CLOCK_MONOTONIC);
    while (saatMs(CLOCK_MONOTONIC) - bas < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    return enUzun;
}

void BM_raporListesi(benchmark::State& st)
{
    hazirla();
    ThizliSatisRapor f;
    f.setWindowState(Qt::WindowNoState);
    f.resize(1366, 768);
    f.show();
    enUzunGecikme(500);
    QPushButton* istenen = dugme(f, QString::fromUtf8(dugmeler[st.range(0)]));
    // Another range between the presses: the same one again is read in place.
    QPushButton* baska = dugme(f, QString::fromUtf8(dugmeler[st.range(0) == 0 ? 1 : 0]));
    if (!istenen || !baska) {
        st.SkipWithError("düğme yok");
        return;
    }
    Sureler t;
    std::vector<double> gecikmeler;
    double satir = 0;
    for (auto _ : st) {
        if (!bas(f, baska)) {
            st.SkipWithError("liste gelmedi");
            return;
        }
        enUzunGecikme(300);
        const double bas0 = saatMs(CLOCK_MONOTONIC);
        t.basla();
        if (!bas(f, istenen)) {
            st.SkipWithError("liste gelmedi");
            return;
        }
        t.bitir();
        st.SetIterationTime((saatMs(CLOCK_MONOTONIC) - bas0) / 1000.0);
        gecikmeler.push_back(enUzunGecikme(2000));
        satir = f.grdSatis->model()->rowCount();
    }
    t.raporla(st);
    st.counters["pencere_en_uzun_gecikme_ms"] =
        *std::max_element(gecikmeler.begin(), gecikmeler.end());
    st.counters["satir"] = satir;
}
} // namespace

BENCHMARK(BM_raporListesi)
    ->Arg(0)
    ->Arg(1)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

int main(int argc, char** argv)
{
    return benchmarklariCalistir<QApplication>(argc, argv);
}
