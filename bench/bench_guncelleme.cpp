// The update check and its download, and the scale finder of the settings window, against local
// stand-ins: an HTTPS server with a test authority, a server that never answers, and twenty
// serial ports that open but stay silent (pseudo-terminals).
#include "benchOrtak.h"
#include "core/agIstemcisi.h"
#include "core/guncelleme.h"
#include "core/kontrolNoktasi.h"
#include "core/veritabani.h"
#include "pos/hizliSatis.h"
#include "pos/teraziBul.h"
#include "tests/ortak/httpsSunucusu.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <fcntl.h>
#include <memory>
#include <netinet/in.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
struct Sunucu {
    TestSertifikalari sertifika;
    QTemporaryDir dosyalar;
    std::unique_ptr<HttpsTestSunucusu> https;
};

// One server for the whole run (it stops by itself after two minutes).
Sunucu& sunucu()
{
    static Sunucu s = [] {
        Sunucu r;
        if (!r.sertifika.hata.isEmpty())
            qFatal("%s", qPrintable(r.sertifika.hata));
        // A 200 MB package of random bytes, written in pieces.
        QFile f(r.dosyalar.filePath(QStringLiteral("paket.zip")));
        if (!f.open(QIODevice::WriteOnly))
            qFatal("paket yazılamadı");
        QByteArray parca(1 << 20, Qt::Uninitialized);
        for (int i = 0; i < 200; ++i) {
            QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(parca.data()),
                                                  parca.size() / 4);
            f.write(parca);
        }
        f.close();
        return r;
    }();
    if (!s.https || s.https->port == 0)
        s.https = std::make_unique<HttpsTestSunucusu>(s.sertifika, QStringLiteral("sunucu"),
                                                      s.dosyalar.path());
    if (s.https->port == 0)
        qFatal("test sunucusu başlamadı");
    return s;
}

KurulumBilgisi kurulum(int port, const QString& hesap)
{
    KurulumBilgisi b;
    b.sunucu = QStringLiteral("https://127.0.0.1:%1/").arg(port);
    b.hesapAdi = hesap;
    b.hesapKodu = QStringLiteral("1234-5678");
    b.ekSertifika = sunucu().sertifika.yol(QStringLiteral("ca.pem"));
    return b;
}

// A port that takes connections into its backlog and never answers: the TLS handshake waits.
struct SessizSunucu {
    int fd = -1, port = 0;
    SessizSunucu()
    {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        if (bind(fd, reinterpret_cast<sockaddr*>(&a), n) != 0 || listen(fd, 16) != 0 ||
            getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n) != 0)
            qFatal("sessiz sunucu açılamadı");
        port = ntohs(a.sin_port);
    }
    ~SessizSunucu() { close(fd); }
};

// The check as the main window runs it, against a service that says there is no update: what it
// costs the window's thread (its CPU from the start of the check to the answer handled; the
// thread sleeps in the event loop meanwhile), and the whole round trip for scale.
void BM_guncellemeDenetimi_guncel(benchmark::State& st)
{
    const KurulumBilgisi b = kurulum(sunucu().https->port, QStringLiteral("guncel"));
    std::vector<double> pencere, tur;
    for (auto _ : st) {
        const double cpu0 = saatMs(CLOCK_THREAD_CPUTIME_ID), duvar0 = saatMs(CLOCK_MONOTONIC);
        bool bitti = false, guncel = false;
        QObject baglam;
        Guncelleme::arkaPlandaSor(&baglam, b, [&](std::optional<Guncelleme::Bilgi> g) {
            bitti = true;
            guncel = g && g->durum == u"GUNCEL" && !g->varMi();
        });
        while (!bitti)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        pencere.push_back(saatMs(CLOCK_THREAD_CPUTIME_ID) - cpu0);
        tur.push_back(saatMs(CLOCK_MONOTONIC) - duvar0);
        if (!guncel) {
            st.SkipWithError("servisin cevabı okunamadı");
            break;
        }
    }
    dagilimYaz(st, "pencere_cpu", pencere);
    dagilimYaz(st, "tur", tur);
}

// Scans at the till while the check waits on a server that never answers (up to its 10 s).
void BM_guncellemeDenetimi_sessizSunucu_taramalar(benchmark::State& st)
{
    const QString yol = benchVeritabani(100000);
    if (const QString h = myConnAc(yol); !h.isEmpty())
        qFatal("%s", qPrintable(h));
    CevapliPort port;
    Etkilesim::kur(&port);
    calistir(QStringLiteral("delete from tmpsatis where beklemede=0"));
    QStringList barkodlar;
    {
        QSqlQuery q(myConn());
        q.exec(QStringLiteral("select barkod from stok where ifnull(tartiliUrun,0)=0 and "
                              "ifnull(serbestsatis,0)=0 and length(barkod)=13 and id % 997 = 5"));
        while (q.next())
            barkodlar << q.value(0).toString();
    }
    auto kontrol = std::make_unique<KontrolNoktasi>();
    SessizSunucu sessiz;
    const KurulumBilgisi b = kurulum(sessiz.port, QStringLiteral("sessiz"));
    std::vector<double> tarama;
    double denetim = 0;
    for (auto _ : st) {
        bool bitti = false;
        QObject baglam;
        const double bas = saatMs(CLOCK_MONOTONIC);
        Guncelleme::arkaPlandaSor(&baglam, b,
                                  [&](std::optional<Guncelleme::Bilgi>) { bitti = true; });
        HizliSatis h;
        int i = 0;
        while (!bitti) {
            const double t0 = saatMs(CLOCK_MONOTONIC);
            h.barkodOku(QString(), barkodlar.at(i % barkodlar.size()));
            tarama.push_back(saatMs(CLOCK_MONOTONIC) - t0);
            if (++i % 40 == 0)
                calistir(QStringLiteral("delete from tmpsatis where beklemede=0"));
            QCoreApplication::processEvents();
            usleep(20000); // a cashier scans a few items a second at most
        }
        denetim = saatMs(CLOCK_MONOTONIC) - bas;
    }
    dagilimYaz(st, "tarama", tarama);
    st.counters["tarama_sayisi"] = double(tarama.size());
    st.counters["denetim_s"] = denetim / 1000;
    kontrol.reset();
    calistir(QStringLiteral("delete from tmpsatis where beklemede=0"));
    Etkilesim::kur(nullptr);
    myConnKapat();
}

double kbSatiri(const char* anahtar)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& satir : f.readAll().split('\n'))
        if (satir.startsWith(anahtar))
            return satir.mid(qstrlen(anahtar)).trimmed().split(' ').value(0).toDouble();
    return 0;
}

// The 200 MB package streamed to disk as the update does it: MB/s and how far the resident
// memory rose above where it started (the kernel's high-water mark, reset first).
void BM_paketIndir_200MB(benchmark::State& st)
{
    Sunucu& s = sunucu();
    QTemporaryDir hedef;
    double hiz = 0, artis = 0;
    for (auto _ : st) {
        QFile sifirla(QStringLiteral("/proc/self/clear_refs"));
        if (sifirla.open(QIODevice::WriteOnly))
            sifirla.write("5");
        sifirla.close();
        const double once = kbSatiri("VmRSS:");
        HttpIstegi r;
        r.url = QStringLiteral("https://127.0.0.1:%1/dosya/paket.zip").arg(s.https->port);
        r.zamanAsimiMs = 30000;
        r.ekSertifika = s.sertifika.yol(QStringLiteral("ca.pem"));
        const double t0 = saatMs(CLOCK_MONOTONIC);
        const HttpCevabi c = httpIndir(r, hedef.filePath(QStringLiteral("update_temp.zip")));
        const double sure = saatMs(CLOCK_MONOTONIC) - t0;
        if (!c.tamam || QFileInfo(hedef.filePath(QStringLiteral("update_temp.zip"))).size() !=
                            200LL * 1024 * 1024) {
            st.SkipWithError(qPrintable(QStringLiteral("indirilemedi: ") + c.hata));
            break;
        }
        hiz = 200.0 * 1024 * 1024 / 1e6 / (sure / 1000);
        artis = (kbSatiri("VmHWM:") - once) / 1024;
        QFile::remove(hedef.filePath(QStringLiteral("update_temp.zip")));
    }
    st.counters["MB_s"] = hiz;
    st.counters["bellek_artisi_mb"] = artis;
}

// The scale finder over twenty ports that open and never send.
void BM_teraziBul_20SessizPort(benchmark::State& st)
{
    std::vector<int> ustler;
    QStringList portlar;
    for (int i = 0; i < 20; ++i) {
        const int fd = posix_openpt(O_RDWR | O_NOCTTY);
        if (fd < 0 || grantpt(fd) != 0 || unlockpt(fd) != 0)
            qFatal("pty açılamadı");
        ustler.push_back(fd);
        portlar << QString::fromLocal8Bit(ptsname(fd));
    }
    std::vector<double> sure;
    for (auto _ : st) {
        const double t0 = saatMs(CLOCK_MONOTONIC);
        const auto bulunan = teraziBul(portlar);
        sure.push_back(saatMs(CLOCK_MONOTONIC) - t0);
        if (bulunan) {
            st.SkipWithError("sessiz portta terazi bulundu");
            break;
        }
    }
    dagilimYaz(st, "duvar", sure);
    for (int fd : ustler)
        close(fd);
}

} // namespace

BENCHMARK(BM_guncellemeDenetimi_guncel)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_guncellemeDenetimi_sessizSunucu_taramalar)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_paketIndir_200MB)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_teraziBul_20SessizPort)->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return benchmarklariCalistir<QCoreApplication>(argc, argv);
}
