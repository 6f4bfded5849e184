// The customer display's cost to the till: a scan on a 200-line basket with the display open
// against the same scan without it (the till's own basket grid redrawn in both), and how long
// a slide change holds the till's thread for a 4000 x 3000 JPEG. The windows are offscreen;
// painting is included by flushing the window's events after each step.
#include "benchOrtak.h"
#include "core/platform.h"
#include "core/veritabani.h"
#include "pos/frmIkinciEkranF.h"
#include "pos/hizliSatis.h"
#include "pos/hizliSatisFormF.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <vector>

namespace
{
constexpr int sepetSatiri = 200;

// Every event of the windows handled, painting included.
void olaylariBitir()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// A scan of a product already in the basket (its line's quantity goes up), through the till's
// barcode box; ekranli: the customer display is open beside it.
void BM_okutma(benchmark::State& st)
{
    const bool ekranli = st.range(0) == 1;
    const QString yol = benchVeritabani(100000);
    if (yol.isEmpty() || !myConnAc(yol).isEmpty()) {
        st.SkipWithError("veritabanı yok");
        return;
    }
    SessizPort port;
    Etkilesim* onceki = Etkilesim::kur(&port);
    calistir(QStringLiteral("delete from tmpsatis where beklemede=0"));
    QStringList barkodlar;
    {
        QSqlQuery q =
            calistir(QStringLiteral(
                         "select barkod from stok where ifnull(barkod,'')<>'' and "
                         "ifnull(tartiliUrun,0)=0 and "
                         "ifnull(serbestsatis,0)=0 and ifnull(sinirsayi,0)<=0 order by id limit %1")
                         .arg(sepetSatiri));
        while (q.next())
            barkodlar << q.value(0).toString();
    }
    QTemporaryDir slayt;
    {
        ThizliSatisForm f;
        f.tmrHavuz->stop();
        f.setGeometry(0, 0, 1280, 800);
        f.show();
        for (const QString& b : barkodlar)
            f.satis->barkodKutusuEnter(b);
        if (ekranli) {
            TfrmIkinciEkran* e = TfrmIkinciEkran::olustur();
            e->setGeometry(1280, 0, 1920, 1080);
            e->show();
            e->ToplamGuncelle(f.satis->sepetToplami().tl());
        }
        olaylariBitir();
        Sureler t;
        int i = 0;
        for (auto _ : st) {
            const double bas = saatMs(CLOCK_MONOTONIC);
            t.basla();
            // As the scanner types it: the code, then Enter in the barcode box.
            f.edtBarkod->setText(barkodlar.at(i++ % barkodlar.size()));
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(f.edtBarkod, &enter);
            olaylariBitir();
            t.bitir();
            st.SetIterationTime((saatMs(CLOCK_MONOTONIC) - bas) / 1000.0);
        }
        t.raporla(st);
        st.counters["sepet_satiri"] = double(f.qTmpSatis->rowCount());
        TfrmIkinciEkran::kaldir();
    }
    calistir(QStringLiteral("delete from tmpsatis where beklemede=0"));
    Etkilesim::kur(onceki);
    myConnKapat();
}

// A slide change to a 4000 x 3000 JPEG on a 1920 x 1080 display: the CPU the till's thread
// spends from the change until the picture is drawn (pencere_cpu, the time the till cannot
// take a scan), and the wall time until it is on screen (decoding off the thread).
void BM_slaytDegisimi(benchmark::State& st)
{
    QTemporaryDir klasor;
    for (const char* ad : {"01.jpg", "02.jpg"}) {
        QImage r(4000, 3000, QImage::Format_RGB32);
        r.fill(ad[1] == '1' ? Qt::darkBlue : Qt::darkRed);
        QPainter p(&r);
        for (int i = 0; i < 40; ++i) {
            p.setPen(QPen(QColor::fromHsv(i * 9, 200, 255), 12));
            p.drawEllipse(QPoint(2000, 1500), 50 * i, 37 * i);
        }
        p.end();
        r.save(klasor.filePath(QString::fromLatin1(ad)), "JPG", 90);
    }
    TfrmIkinciEkran e(klasor.path(), 3600000, 3600000);
    e.setGeometry(0, 0, 1920, 1080);
    bool geldi = false;
    QObject::connect(&e, &TfrmIkinciEkran::medyaGosterildi, &e, [&] { geldi = true; });
    e.show();
    QEventLoop dongu;
    auto bekle = [&] {
        while (!geldi)
            dongu.processEvents(QEventLoop::WaitForMoreEvents);
        geldi = false;
        olaylariBitir();
    };
    bekle();
    // Both pictures once before timing: the first drawing of the window sets up its buffers.
    for (int i = 0; i < 2; ++i) {
        e.FMedyaIndex = (e.FMedyaIndex + 1) % 2;
        e.medyaGoster();
        bekle();
    }
    // What an earlier benchmark left on the thread (deferred deletions, late results) is done
    // before timing.
    QTimer::singleShot(500, &dongu, &QEventLoop::quit);
    dongu.exec();
    std::vector<double> pencere, duvar;
    for (auto _ : st) {
        const double d0 = saatMs(CLOCK_MONOTONIC);
        const double c0 = saatMs(CLOCK_THREAD_CPUTIME_ID);
        e.FMedyaIndex = (e.FMedyaIndex + 1) % 2;
        e.medyaGoster();
        bekle();
        pencere.push_back(saatMs(CLOCK_THREAD_CPUTIME_ID) - c0);
        duvar.push_back(saatMs(CLOCK_MONOTONIC) - d0);
        st.SetIterationTime(pencere.back() / 1000.0);
    }
    dagilimYaz(st, "pencere_cpu", pencere);
    dagilimYaz(st, "duvar", duvar);
}
} // namespace

BENCHMARK(BM_okutma)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(400);
BENCHMARK(BM_slaytDegisimi)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(60);

int main(int argc, char** argv)
{
    return benchmarklariCalistir<QApplication>(argc, argv);
}
