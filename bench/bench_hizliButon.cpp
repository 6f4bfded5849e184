// The till's quick-sale buttons and the button editor's product chooser.
//   pages_cold:  10 groups x 60 products with 1024x1024 JPEG photos, nothing decoded yet: the
//                build on the till's thread, and (counter) until the last picture is on its tile
//   after_price: a price changed from a tile, the pages built again, then the next scan
//   chooser_open / chooser_narrow: the editor's chooser on a million products: the first page
//                of the list (in Turkish alphabetical order), and each key of "çikolata"
//                narrowing it; rows_held and memory_growth_mb: a chooser left open two seconds
// Each iteration is timed on its own; median, p90, p99 and max are reported.
#include "benchOrtak.h"
#include "core/sayfaliModel.h"
#include "core/veritabani.h"
#include "pos/ayarHizliSatisButonlariF.h"
#include "pos/fiyatIslemleri.h"
#include "pos/hizliSatis.h"
#include "pos/hizliSatisSayfalari.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace
{
constexpr int grupSayisi = 10;
constexpr int grupBoyu = 60;

// A photo-like 1024x1024 JPEG: gradients and noise, so it is as large as a camera's picture
// scaled down, not a flat colour that packs into a few kilobytes.
QByteArray fotograf(int n)
{
    QImage img(1024, 1024, QImage::Format_RGB32);
    QRandomGenerator r(quint32(n + 1));
    for (int y = 0; y < img.height(); ++y) {
        auto* satir = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int g = int(r.bounded(12));
            satir[x] = qRgb((x / 4 + n * 13 + g) & 255, (y / 4 + g) & 255, ((x + y) / 8 + g) & 255);
        }
    }
    QPainter p(&img);
    p.setBrush(QColor::fromHsv(n * 37 % 360, 200, 220));
    p.drawEllipse(QRect(200, 200, 624, 624));
    p.end();
    QByteArray b;
    QBuffer t(&b);
    t.open(QIODevice::WriteOnly);
    img.save(&t, "JPG", 85);
    return b;
}

// A shop of 20,000 products whose quick-sale pages hold 600 of them with photos; a copy of the
// generated database, so the shared one stays as it was.
void tillHazirla()
{
    static QTemporaryDir klasor;
    static bool hazir = false;
    if (hazir)
        return;
    const QString kaynak = benchVeritabani(20000);
    const QString yol = klasor.filePath(QStringLiteral("db.db"));
    if (kaynak.isEmpty() || !QFile::copy(kaynak, yol))
        qFatal("veritabanı yok");
    static SessizPort port;
    yoneticiOlarakAc(yol, &port);
    calistir(QStringLiteral("begin"));
    // The generator's sample pages make way for the ten measured here.
    calistir(QStringLiteral("delete from hssira"));
    calistir(QStringLiteral("delete from hsgrup"));
    QSqlQuery g(myConn()), o(myConn()), r(myConn());
    g.prepare(QStringLiteral("insert into hsgrup (adi, sira) values (?, ?)"));
    o.prepare(QStringLiteral("insert into hssira (hsgrupid, stokid, sira) values (?, ?, ?)"));
    r.prepare(QStringLiteral("update stok set resim = ? where id = ?"));
    // Twenty photos over the 600 products: decoding is the cost, and each tile is decoded for
    // its own product.
    QList<QByteArray> fotolar;
    qint64 bayt = 0;
    for (int i = 0; i < 20; ++i) {
        fotolar << fotograf(i);
        bayt += fotolar.last().size();
    }
    std::fprintf(stderr, "fotoğraf: ortalama %lld KB\n", bayt / 20 / 1024);
    for (int s = 0; s < grupSayisi; ++s) {
        g.addBindValue(QStringLiteral("Grup %1").arg(s + 1));
        g.addBindValue(s + 1);
        calistir(g);
        const qint64 grup = g.lastInsertId().toLongLong();
        for (int i = 0; i < grupBoyu; ++i) {
            const qint64 stok = 1 + s * 1000 + i * 7;
            o.addBindValue(grup);
            o.addBindValue(stok);
            o.addBindValue(i + 1);
            calistir(o);
            r.addBindValue(fotolar.at((s * grupBoyu + i) % fotolar.size()));
            r.addBindValue(stok);
            calistir(r);
        }
    }
    calistir(QStringLiteral("commit"));
    hazir = true;
}

void BM_hizliButon_pages_cold(benchmark::State& st)
{
    tillHazirla();
    ThizliSatisSayfalari s;
    s.resize(1200, 800);
    s.show();
    std::vector<double> resimler, ilkSayfa;
    Sureler t;
    for (auto _ : st) {
        ThizliSatisSayfalari::resimleriUnut();
        const double bas = saatMs(CLOCK_MONOTONIC);
        t.basla();
        s.HizliSatisButonlariniTemizle();
        s.hizliSatisDoldur();
        QCoreApplication::processEvents(); // the first paint of the page on show
        t.bitir();
        st.SetIterationTime((saatMs(CLOCK_MONOTONIC) - bas) / 1000.0);
        // The page on show gets its pictures first.
        const QList<HizliSatisKutusu*> ilk = s.currentWidget()->findChildren<HizliSatisKutusu*>();
        auto ilkHazir = [&] {
            return std::all_of(ilk.cbegin(), ilk.cend(),
                               [](const HizliSatisKutusu* k) { return k->resimVar(); });
        };
        while (!ilkHazir() && saatMs(CLOCK_MONOTONIC) - bas < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        ilkSayfa.push_back(saatMs(CLOCK_MONOTONIC) - bas);
        if (!s.resimleriBekle(60000)) {
            st.SkipWithError("resimler gelmedi");
            return;
        }
        resimler.push_back(saatMs(CLOCK_MONOTONIC) - bas);
    }
    t.raporla(st);
    dagilimYaz(st, "page_pictures", ilkSayfa);
    dagilimYaz(st, "all_pictures", resimler);
    st.counters["tiles"] = double(s.kutular().size());
}

void BM_hizliButon_after_price(benchmark::State& st)
{
    tillHazirla();
    ThizliSatisSayfalari s;
    s.resize(1200, 800);
    s.show();
    s.hizliSatisDoldur();
    s.resimleriBekle(60000);
    HizliSatis satis;
    QSqlQuery b = calistir(QStringLiteral("select barkod from stok where id = 15000"));
    const QString scan = b.next() ? b.value(0).toString() : QString();
    b.finish();
    std::vector<double> fiyatlar, sayfalar, taramalar;
    Sureler t;
    int i = 0;
    for (auto _ : st) {
        const double bas = saatMs(CLOCK_MONOTONIC);
        t.basla();
        FiyatIslemleri::fiyatGuncelle(1 + (i % grupBoyu) * 7, QStringLiteral("satisfiyat1"),
                                      10.0 + i % 50);
        const double fiyat = saatMs(CLOCK_MONOTONIC);
        s.hizliSatisDoldur(); // as the till does after a price change
        QCoreApplication::processEvents();
        const double sayfa = saatMs(CLOCK_MONOTONIC);
        satis.barkodOku(QString(), scan);
        t.bitir();
        fiyatlar.push_back(fiyat - bas);
        sayfalar.push_back(sayfa - fiyat);
        taramalar.push_back(saatMs(CLOCK_MONOTONIC) - sayfa);
        st.SetIterationTime((saatMs(CLOCK_MONOTONIC) - bas) / 1000.0);
        ++i;
    }
    calistir(QStringLiteral("delete from tmpsatis"));
    t.raporla(st);
    dagilimYaz(st, "price", fiyatlar);
    dagilimYaz(st, "pages", sayfalar);
    dagilimYaz(st, "scan", taramalar);
}

void secimHazirla()
{
    static bool hazir = false;
    if (hazir)
        return;
    myConnKapat();
    static SessizPort port;
    yoneticiOlarakAc(benchVeritabani(1000000), &port);
    hazir = true;
}

// Until the list's next first page is in (the grid is usable from then on; further pages come
// as it is scrolled).
bool ilkSayfayiBekle(SayfaliModel* m, bool& geldi)
{
    const double bas = saatMs(CLOCK_MONOTONIC);
    while (!geldi && saatMs(CLOCK_MONOTONIC) - bas < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    return geldi && m->hata().isEmpty();
}

void BM_hizliButon_chooser_open(benchmark::State& st)
{
    secimHazirla();
    Sureler t;
    for (auto _ : st) {
        const double bas = saatMs(CLOCK_MONOTONIC);
        t.basla();
        TurunSecimF f;
        bool geldi = false;
        QObject::connect(f.qStok, &QAbstractItemModel::modelReset, [&] { geldi = true; });
        f.show();
        if (!ilkSayfayiBekle(f.qStok, geldi) || f.qStok->rowCount() == 0) {
            st.SkipWithError("liste gelmedi");
            return;
        }
        QCoreApplication::processEvents();
        t.bitir();
        st.SetIterationTime((saatMs(CLOCK_MONOTONIC) - bas) / 1000.0);
    }
    t.raporla(st);
    // Left open for two seconds: the rows it holds and what the process grew by meanwhile
    // (a chooser reading on behind the user's back would show in both).
    const double bellek = bellekMb();
    TurunSecimF f;
    f.show();
    const double bas = saatMs(CLOCK_MONOTONIC);
    while (saatMs(CLOCK_MONOTONIC) - bas < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    st.counters["rows_held"] = f.qStok->rowCount();
    st.counters["memory_growth_mb"] = bellekMb() - bellek;
}

void BM_hizliButon_chooser_narrow(benchmark::State& st)
{
    secimHazirla();
    TurunSecimF f;
    bool geldi = false;
    QObject::connect(f.qStok, &QAbstractItemModel::modelReset, [&] { geldi = true; });
    f.show();
    ilkSayfayiBekle(f.qStok, geldi);
    const QString kelime = QStringLiteral("çikolata");
    std::vector<double> satirlar;
    Sureler t;
    int i = 0;
    for (auto _ : st) {
        const QString metin = kelime.left(1 + i % kelime.size());
        geldi = false;
        const double bas = saatMs(CLOCK_MONOTONIC);
        t.basla();
        f.edtAra->setText(metin);
        if (!ilkSayfayiBekle(f.qStok, geldi)) {
            st.SkipWithError("liste gelmedi");
            return;
        }
        QCoreApplication::processEvents();
        t.bitir();
        st.SetIterationTime((saatMs(CLOCK_MONOTONIC) - bas) / 1000.0);
        satirlar.push_back(f.qStok->rowCount());
        ++i;
    }
    st.counters["rows_min"] = *std::min_element(satirlar.begin(), satirlar.end());
    t.raporla(st);
}
} // namespace

BENCHMARK(BM_hizliButon_pages_cold)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_hizliButon_after_price)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(100);
BENCHMARK(BM_hizliButon_chooser_open)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(30);
BENCHMARK(BM_hizliButon_chooser_narrow)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(80);

int main(int argc, char** argv)
{
    return benchmarklariCalistir<QApplication>(argc, argv);
}
