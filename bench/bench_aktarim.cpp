// Bringing products in and sending them out at a big shop (100,000 products): a 50,000-row
// spreadsheet read and imported, the catalogue uploaded to the price pool on a local HTTPS
// server while the window's thread keeps ticking, and 100,000 products imported from another
// program's database through the SQLite ODBC driver.
#include "benchOrtak.h"
#include "core/platform.h"
#include "core/tabloOkuyucu.h"
#include "core/veritabani.h"
#include "stock/hariciAktarim.h"
#include "stock/stokAktarim.h"
#include "stock/stokHavuzu.h"
#include "tests/ortak/httpsSunucusu.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <sqlite3.h>

namespace
{
constexpr int urunSayisi = 100000;

QString klasor()
{
    return QFileInfo(benchVeritabani(urunSayisi)).absolutePath();
}

// The peak resident memory since the last call, in MB over where it stood then.
struct TepeBellek {
    double once = 0;
    static double kb(const char* anahtar)
    {
        QFile f(QStringLiteral("/proc/self/status"));
        if (!f.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray& satir : f.readAll().split('\n'))
            if (satir.startsWith(anahtar))
                return satir.mid(qstrlen(anahtar)).trimmed().split(' ').value(0).toDouble();
        return 0;
    }
    TepeBellek()
    {
        QFile sifirla(QStringLiteral("/proc/self/clear_refs"));
        if (sifirla.open(QIODevice::WriteOnly))
            sifirla.write("5");
        once = kb("VmRSS:");
    }
    double artisMb() const { return (kb("VmHWM:") - once) / 1024; }
};

// A copy of the 100k shop for a run that writes; the cached database stays as made.
QString kopya(QTemporaryDir& d)
{
    const QString hedef = d.filePath(QStringLiteral("db.db"));
    QFile::remove(hedef);
    if (!QFile::copy(benchVeritabani(urunSayisi), hedef))
        qFatal("veritabanı kopyalanamadı");
    return hedef;
}

void baglan(const QString& yol)
{
    if (const QString h = myConnAc(yol); !h.isEmpty())
        qFatal("%s", qPrintable(h));
}

// 50,000 rows of 12 columns as a price list from a supplier: half the barcodes are products the
// shop has, half are new. Made once by python3-openpyxl, as a spreadsheet program would.
QString xlsx50k()
{
    const QString yol = klasor() + QStringLiteral("/aktarim_50k.xlsx");
    if (QFile::exists(yol))
        return yol;
    QStringList mevcut;
    {
        sqlite3* db = nullptr;
        sqlite3_open_v2(benchVeritabani(urunSayisi).toUtf8().constData(), &db, SQLITE_OPEN_READONLY,
                        nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "select barkod from stok where id % 4 = 1 limit 25000", -1, &st,
                           nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            mevcut << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        sqlite3_close(db);
    }
    QFile liste(yol + QStringLiteral(".barkodlar"));
    if (!liste.open(QIODevice::WriteOnly))
        qFatal("barkod listesi yazılamadı");
    liste.write(mevcut.join(QLatin1Char('\n')).toUtf8());
    liste.close();
    const char* betik = R"(
import sys, openpyxl
barkodlar = open(sys.argv[2]).read().split()
wb = openpyxl.Workbook(write_only=True)
ws = wb.create_sheet()
ws.append(["Stok Kodu", "Stok Adı", "Barkod", "Satış Fiyatı", "Alış Fiyatı", "KDV",
           "Barkod 2", "Barkod 3", "Barkod 4", "Barkod 5", "Barkod 6", "Envanter"])
for i in range(50000):
    b = barkodlar[i // 2] if i % 2 == 0 and i // 2 < len(barkodlar) else "869%010d" % (5000000 + i)
    ws.append(["TED%06d" % i, "Tedarikçi ürünü çeşit %d şeker ığdır" % i, int(b) if b.isdigit() else b,
               round(10 + (i % 500) * 1.25, 2), "%d,%02d" % (8 + i % 400, i % 100), [1, 10, 20][i % 3],
               "" if i % 5 else "868%010d" % i, "", "", "", "", (i % 40) if i % 7 == 0 else None])
wb.save(sys.argv[1])
)";
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"), QString::fromUtf8(betik), yol + QStringLiteral(".yapiliyor"),
             liste.fileName()});
    if (!p.waitForFinished(600000) || p.exitCode() != 0)
        qFatal("xlsx yapılamadı: %s", p.readAllStandardError().constData());
    QFile::rename(yol + QStringLiteral(".yapiliyor"), yol);
    return yol;
}

AktarimEslemesi esleme()
{
    AktarimEslemesi e;
    e.stokKodu = 0;
    e.stokAdi = 1;
    e.barkod = 2;
    e.satisFiyati = 3;
    e.alisFiyati = 4;
    e.kdv = 5;
    e.barkodlar = {6, 7, 8, 9, 10, -1, -1};
    e.envanter = 11;
    return e;
}

// The reader alone: time and the peak memory over where it started.
void BM_tabloOku_xlsx50k(benchmark::State& st)
{
    const QString yol = xlsx50k();
    Sureler t;
    double bellek = 0;
    for (auto _ : st) {
        TepeBellek tepe;
        t.basla();
        const TabloVerisi v = tabloOku(yol);
        t.bitir();
        bellek = std::max(bellek, tepe.artisMb());
        if (!v.tamam() || v.satirlar.size() != 50001) {
            st.SkipWithError(qPrintable(QStringLiteral("okunamadı: ") + v.hata));
            break;
        }
    }
    t.raporla(st);
    st.counters["bellek_artisi_mb"] = bellek;
}

// Reading and importing into the 100k shop (a fresh copy each time): the screen's whole run.
void BM_stokAktarim_xlsx50k(benchmark::State& st)
{
    const QString yol = xlsx50k();
    QTemporaryDir d;
    CevapliPort port;
    Etkilesim::kur(&port);
    Sureler t;
    for (auto _ : st) {
        st.PauseTiming();
        baglan(kopya(d));
        st.ResumeTiming();
        t.basla();
        const TabloVerisi v = tabloOku(yol);
        const AktarimSonucu s = StokAktarim::aktar(v.satirlar, esleme(), 2);
        t.bitir();
        st.PauseTiming();
        myConnKapat();
        st.ResumeTiming();
        if (!s.yapildi || s.aktarilan != 50000) {
            st.SkipWithError(qPrintable(QStringLiteral("aktarılan %1, atlanan %2: %3")
                                            .arg(s.aktarilan)
                                            .arg(s.aktarilamayan)
                                            .arg(s.hatalar.value(0))));
            break;
        }
    }
    t.raporla(st);
    Etkilesim::kur(nullptr);
}

// The catalogue of 100k products to a local HTTPS pool, while the window's thread runs a 10 ms
// timer: the longest the timer came late is how long the till's thread was held.
void BM_havuzYukleme_100k(benchmark::State& st)
{
    TestSertifikalari s;
    HttpsTestSunucusu sunucu(s, QStringLiteral("sunucu"));
    if (sunucu.port == 0)
        qFatal("test sunucusu başlamadı");
    QTemporaryDir kurulum;
    {
        QFile f(kurulum.filePath(QStringLiteral("kurulum.ini")));
        if (!f.open(QIODevice::WriteOnly))
            qFatal("kurulum.ini yazılamadı");
        f.write(QStringLiteral("[Kurulum]\nSunucu=https://127.0.0.1:%1/\nHesapKodu=TR-0042\n"
                               "Il=İzmir\nEkSertifika=%2\n")
                    .arg(sunucu.port)
                    .arg(s.yol(QStringLiteral("ca.pem")))
                    .toUtf8());
    }
    kurulumKlasoruAyarla(kurulum.path());
    const QString db = benchVeritabani(urunSayisi);
    Sureler t;
    double gecikme = 0;
    int gonderilen = 0;
    for (auto _ : st) {
        QFile::remove(sunucu.kayit);
        StokHavuzuGonderici g;
        int parca = 0;
        QObject::connect(&g, &StokHavuzuGonderici::parcaGonderildi, &g,
                         [&parca](int, bool tamam) { parca += tamam ? 1 : 0; });
        QElapsedTimer saat;
        qint64 son = 0;
        QTimer tik;
        tik.setInterval(10);
        QObject::connect(&tik, &QTimer::timeout, [&] {
            const qint64 simdi = saat.elapsed();
            gecikme = std::max(gecikme, double(simdi - son - 10));
            son = simdi;
        });
        // Waits in an event loop as the till does: polling here would spin a core the upload
        // and the server need.
        QEventLoop bekle;
        QObject::connect(&g, &StokHavuzuGonderici::bitti, &bekle, &QEventLoop::quit,
                         Qt::QueuedConnection);
        t.basla();
        saat.start();
        tik.start();
        if (!g.baslat(db))
            qFatal("yükleme başlamadı");
        bekle.exec();
        t.bitir();
        tik.stop();
        QCoreApplication::processEvents();
        gonderilen = parca;
    }
    t.raporla(st);
    st.counters["pencere_en_uzun_gecikme_ms"] = gecikme;
    st.counters["gonderilen_parca"] = gonderilen;
    kurulumKlasoruAyarla(QString());
}

// 100k products of the other program's table in a SQLite file reached through the ODBC driver:
// half the barcodes are the shop's own products (updated), half are new.
QString odbcKaynagi()
{
    const QString yol = klasor() + QStringLiteral("/kaynak_100k.db");
    if (QFile::exists(yol))
        return yol;
    const QString gecici = yol + QStringLiteral(".yapiliyor");
    QFile::remove(gecici);
    sqlite3* db = nullptr;
    sqlite3_open(gecici.toUtf8().constData(), &db);
    const QString kaynak = benchVeritabani(urunSayisi);
    const QByteArray ekle = "attach '" + kaynak.toUtf8() + "' as dukkan";
    sqlite3_exec(db, ekle.constData(), nullptr, nullptr, nullptr);
    const char* sql =
        "create table STOK_KARTLARI (stok_kod text, stok_cinsi1 text, stok_barkod1 text, "
        "stok_barkod2 text, stok_barkod3 text, stok_satis_kdv integer, stok_fiyati1 real, "
        "stok_fiyati2 real, stok_alis real);"
        "insert into STOK_KARTLARI select 'K' || id, 'Kaynak ' || stokadi, "
        "case when id % 2 = 0 then barkod else '877' || printf('%010d', id) end, null, null, "
        "kdv, satisfiyat1 + 1, satisfiyat2, alisfiyat from dukkan.stok;";
    char* hata = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &hata) != SQLITE_OK)
        qFatal("kaynak yapılamadı: %s", hata);
    sqlite3_close(db);
    QFile::rename(gecici, yol);
    return yol;
}

void BM_hariciAktarim_odbc100k(benchmark::State& st)
{
    BaglantiAyari a;
    a.surucu = QStringLiteral("SQLite3");
    a.veritabani = odbcKaynagi();
    QTemporaryDir d;
    CevapliPort port;
    Etkilesim::kur(&port);
    Sureler t;
    int yazilan = 0;
    for (auto _ : st) {
        st.PauseTiming();
        baglan(kopya(d));
        st.ResumeTiming();
        t.basla();
        const HariciAktarim::Sonuc s = HariciAktarim::aktar(a);
        t.bitir();
        st.PauseTiming();
        myConnKapat();
        st.ResumeTiming();
        yazilan = s.yazilan;
        if (!s.yapildi) {
            st.SkipWithError(qPrintable(QStringLiteral("aktarılamadı: ") + s.atlananlar.value(0)));
            break;
        }
    }
    t.raporla(st);
    st.counters["yazilan"] = yazilan;
    Etkilesim::kur(nullptr);
}
} // namespace

BENCHMARK(BM_tabloOku_xlsx50k)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_stokAktarim_xlsx50k)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_havuzYukleme_100k)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_hariciAktarim_odbc100k)->Iterations(2)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return benchmarklariCalistir<QCoreApplication>(argc, argv);
}
