// The technical service on a repair shop's ten years: 100,000 jobs of 20,000 customers.
//   sonHafta:   "Son Hafta" with every state, a part of a customer's name and a "Bilgi" text
//   onYil:      all ten years, every state, until the first page is under the grid and every
//               row is counted (read off the window's thread)
//   cariBul:    one keystroke in "Cari Bul" (the list of accounts narrowed again)
//   kaydet:     a new job saved (the checks, the customer's existence, the durable write)
// The database is made once by the demo-data generator and kept in build/bench-veri.
#include "benchOrtak.h"
#include "core/gridModeli.h"
#include "core/oturum.h"
#include "core/sayfaliModel.h"
#include "core/veritabani.h"
#include "service/teknikServis.h"

#include <QGuiApplication>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <benchmark/benchmark.h>

namespace
{
void hazirla()
{
    static bool hazir = false;
    if (hazir)
        return;
    const QString yol = uretilmisVeritabani(
        QStringLiteral("bench_servis"),
        {QStringLiteral("--products"), QStringLiteral("1000"), QStringLiteral("--customers"),
         QStringLiteral("20000"), QStringLiteral("--service-jobs"), QStringLiteral("100000")});
    static SessizPort port;
    yoneticiOlarakAc(yol, &port);
    hazir = true;
}

// The grid over the list as the screen sets it up.
void gridKur(GridModeli& g, TeknikServis& t)
{
    g.setSourceModel(t.model());
    g.setSutunlar(
        {{QStringLiteral("id"), QStringLiteral("Fiş No"), GridBicim::Tamsayi},
         {QStringLiteral("cari_adi"), QStringLiteral("Müşteri / Cari Adı")},
         {QStringLiteral("durumu"), QStringLiteral("Cihaz Durumu")},
         {QStringLiteral("cihaz"), QStringLiteral("Cihaz")},
         {QStringLiteral("kayit_tarihi"), QStringLiteral("Kayıt Tarihi"), GridBicim::TarihSaat},
         {QStringLiteral("son_islem_tarih"), QStringLiteral("Son İşlem Tarihi"),
          GridBicim::TarihSaat},
         {QStringLiteral("fiyat"), QStringLiteral("Ücret/Fiyat"), GridBicim::Para},
         {QStringLiteral("tahsilat"), QStringLiteral("Tahsilat"), GridBicim::Para},
         {QStringLiteral("bakiye"), QStringLiteral("Bakiye"), GridBicim::Para}});
    g.setRenkKurali([](const std::function<QVariant(const QString&)>& deger) {
        return ServisDurumu::renk(ServisDurumu::no(deger(QStringLiteral("durumu")).toString()));
    });
}

// /0: no texts; /1: a customer's name and a "Bilgi" text as well.
void BM_sonHafta(benchmark::State& st)
{
    hazirla();
    TeknikServis t;
    GridModeli g;
    gridKur(g, t);
    const ServisAraligi a = HizliAralik::sonHafta(QDateTime::currentDateTime());
    ServisFiltresi f;
    f.tarih1 = a.bas;
    f.tarih2 = a.son;
    if (st.range(0) == 1) {
        f.musteriAdi = QStringLiteral("öz");
        f.bilgi = QStringLiteral("ekran");
    }
    Sureler s;
    for (auto _ : st) {
        s.basla();
        t.listele(f);
        t.model()->bekle();
        s.bitir();
    }
    s.raporla(st);
    st.counters["satir"] = double(t.model()->satirSayisi());
}

void BM_onYil(benchmark::State& st)
{
    hazirla();
    ServisFiltresi f;
    f.tarih1 = QDate::currentDate().addYears(-10).addDays(-1);
    f.tarih2 = QDate::currentDate();
    Sureler s;
    int satir = 0;
    for (auto _ : st) {
        s.basla();
        TeknikServis t;
        GridModeli g;
        gridKur(g, t);
        t.listele(f);
        t.model()->bekle();
        satir = int(t.model()->satirSayisi());
        // The colours of the first screenful, as the grid asks for them when it paints.
        for (int r = 0; r < std::min(g.rowCount(), 40); ++r)
            benchmark::DoNotOptimize(g.data(g.index(r, 0), Qt::BackgroundRole));
        s.bitir();
    }
    s.raporla(st);
    st.counters["satir"] = satir;
    st.counters["is"] = double(sayi(QStringLiteral("select count(*) from teknikservis")));
}

// Typing "Öztürk" into "Cari Bul" and taking it back: each keystroke lists the accounts again.
void BM_cariBul(benchmark::State& st)
{
    hazirla();
    TeknikServisIslem i;
    i.yeniKayit(QDateTime::currentDateTime());
    const QString ad = QStringLiteral("Öztürk");
    QStringList metinler;
    for (int n = 1; n <= ad.size(); ++n)
        metinler << ad.left(n);
    for (int n = ad.size() - 1; n >= 0; --n)
        metinler << ad.left(n);
    Sureler s;
    qsizetype k = 0;
    for (auto _ : st) {
        const QString& m = metinler[k++ % metinler.size()];
        s.basla();
        benchmark::DoNotOptimize(i.cariAra(m));
        s.bitir();
    }
    s.raporla(st);
    st.counters["cari"] = double(sayi(QStringLiteral("select count(*) from cari where id > 0")));
}

void BM_kaydet(benchmark::State& st)
{
    hazirla();
    const qint64 cari = sayi(QStringLiteral("select max(id) from cari where tip = 1"));
    Sureler s;
    for (auto _ : st) {
        TeknikServisIslem i;
        i.yeniKayit(QDateTime::currentDateTime());
        ServisIsi is = i.is();
        is.cariId = cari;
        is.cihaz = QStringLiteral("Akıllı Telefon");
        is.model = QStringLiteral("Samsung Galaxy A54");
        is.ariza = QStringLiteral("Ekran kırık, dokunmatik çalışmıyor");
        is.teslimAlinanlar = QStringLiteral("Kılıf");
        is.fiyat = QStringLiteral("1.500,50");
        s.basla();
        const auto sonuc = i.kaydet(is, QDateTime::currentDateTime());
        s.bitir();
        if (!sonuc.yazildi)
            st.SkipWithError("kaydedilemedi");
    }
    s.raporla(st);
    // The jobs written here go again, so the next run measures the same table.
    calistir(QStringLiteral("delete from teknikservis where id > 100000"));
}
} // namespace

BENCHMARK(BM_sonHafta)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_onYil)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_cariBul)->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_kaydet)->Unit(benchmark::kMillisecond)->Iterations(100);

// The list is read on its own thread and answers through the event loop; the rows' colours
// come from the platform's palette.
int main(int argc, char** argv)
{
    return benchmarklariCalistir<QGuiApplication>(argc, argv);
}
