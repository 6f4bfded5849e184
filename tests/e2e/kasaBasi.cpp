// The program as a cashier meets it, on a bare X server (no window manager, as a kiosk till
// runs) at the till's 1024×768: started the way main() starts it, driven only through the X
// server's own input (xdotool) at the places the widgets are shown, checked on the screen and in
// the database. A basket is parked, recalled and sold; two products are marked in "Ürün Bul"
// and their labels printed on the label printer's queue.
// Usage: kasaBasi <installation folder built by the build>   (DISPLAY set; exit 77 = skipped)

#include "../ortak/testYazicisi.h"
#include "app/baslat.h"
#include "app/uygulama.h"
#include "core/gridF.h"
#include "core/gridModeli.h"
#include "core/mesajFormF.h"
#include "core/platform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTreeView>

#include <cstdio>
#include <exception>
#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace
{
struct Basarisiz : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void basarisiz(const QString& neden)
{
    throw Basarisiz(neden.toStdString());
}

// Runs f on the window's thread and returns what it returns: widgets are only touched there. A
// failure inside f comes back to the driver's thread instead of unwinding the event loop.
template <typename F> auto gui(F f) -> decltype(f())
{
    using R = decltype(f());
    if (QThread::currentThread() == qApp->thread())
        return f();
    std::exception_ptr hata;
    if constexpr (std::is_void_v<R>) {
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                try {
                    f();
                } catch (...) {
                    hata = std::current_exception();
                }
            },
            Qt::BlockingQueuedConnection);
        if (hata)
            std::rethrow_exception(hata);
    } else {
        R r{};
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                try {
                    r = f();
                } catch (...) {
                    hata = std::current_exception();
                }
            },
            Qt::BlockingQueuedConnection);
        if (hata)
            std::rethrow_exception(hata);
        return r;
    }
}

void bekle(int ms)
{
    QThread::msleep(ms);
}

// Waits until the condition (checked on the window's thread) holds.
void beklenen(const std::function<bool()>& kosul, const QString& ne, int saniye = 20)
{
    for (int i = 0; i < saniye * 10; ++i) {
        if (gui(kosul))
            return;
        bekle(100);
    }
    basarisiz(u"beklenen olmadı: "_s + ne);
}

void xdotool(const QStringList& argumanlar)
{
    if (QProcess::execute(u"xdotool"_s, argumanlar) != 0)
        basarisiz(u"xdotool "_s + argumanlar.join(u' '));
}

void tikla(QPoint p, int kez = 1)
{
    xdotool({u"mousemove"_s, u"--sync"_s, QString::number(p.x()), QString::number(p.y())});
    bekle(100);
    xdotool({u"click"_s, u"--repeat"_s, QString::number(kez), u"--delay"_s, u"80"_s, u"1"_s});
    bekle(300);
}

void yaz(const QString& metin)
{
    xdotool({u"type"_s, u"--delay"_s, u"40"_s, metin});
}

// Pressed and released apart, so a window that closes on the press does not take the release.
void tus(const QString& ad)
{
    xdotool({u"keydown"_s, ad});
    bekle(150);
    xdotool({u"keyup"_s, ad});
    bekle(300);
}

// A visible widget of the given name in any window.
template <typename T = QWidget> T* bul(const QString& ad)
{
    for (QWidget* p : QApplication::topLevelWidgets()) {
        if (!p->isVisible())
            continue;
        if (p->objectName() == ad)
            if (T* t = qobject_cast<T*>(p))
                return t;
        for (T* t : p->findChildren<T*>(ad))
            if (t->isVisible())
                return t;
    }
    return nullptr;
}

QAbstractButton* butonBul(const QString& ad, const QString& metin)
{
    QWidget* pencere = bul(ad);
    if (!pencere)
        return nullptr;
    for (QAbstractButton* b : pencere->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->text() == metin)
            return b;
    return nullptr;
}

TmesajForm* mesajFormu()
{
    for (QWidget* p : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<TmesajForm*>(p); m && m->isVisible())
            return m;
    return nullptr;
}

// The centre of a widget on the screen; fails when the widget is not wholly on the screen.
QPoint ortasi(QWidget* w, const QString& ne)
{
    if (!w)
        basarisiz(ne + u" bulunamadı"_s);
    const QRect ekran = w->screen()->geometry();
    const QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
    if (!ekran.contains(r))
        basarisiz(ne + u" ekranın dışında kalıyor"_s);
    return r.center();
}

QPoint butonOrtasi(const QString& pencere, const QString& metin)
{
    return gui([&] { return ortasi(butonBul(pencere, metin), metin); });
}

// The centre of a grid's cell, or of its check box when it has one.
QPoint hucreOrtasi(const QString& grid, int satir, int sutun, bool kutu = false)
{
    return gui([&] {
        auto* g = bul<Tgrid>(grid);
        if (!g)
            basarisiz(grid + u" bulunamadı"_s);
        QTreeView* v = g->gorunum();
        const QModelIndex i = v->model()->index(satir, sutun);
        QRect r = v->visualRect(i);
        if (kutu) {
            QStyleOptionViewItem o;
            o.initFrom(v);
            o.rect = r;
            o.features |= QStyleOptionViewItem::HasCheckIndicator;
            r = v->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &o, v);
        }
        if (!v->viewport()->rect().contains(r.center()))
            basarisiz(grid + u": hücre görünmüyor"_s);
        return v->viewport()->mapToGlobal(r.center());
    });
}

int gridSatirlari(const QString& grid)
{
    return gui([&] {
        auto* g = bul<Tgrid>(grid);
        return g ? g->model()->rowCount() : -1;
    });
}

// The column of a grid whose header reads the caption.
int sutun(const QString& grid, const QString& baslik)
{
    return gui([&] {
        auto* g = bul<Tgrid>(grid);
        if (!g)
            return -1;
        QAbstractItemModel* m = g->gorunum()->model();
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == baslik)
                return c;
        return -1;
    });
}

void sekmeyeGec(const QString& baslik)
{
    const QPoint p = gui([&] {
        auto* s = bul<QTabWidget>(u"cxPageControl1"_s);
        if (!s)
            basarisiz(u"sekmeler bulunamadı"_s);
        for (int i = 0; i < s->count(); ++i)
            if (s->tabText(i) == baslik) {
                const QRect r = s->tabBar()->tabRect(i);
                if (!s->tabBar()->rect().contains(r))
                    basarisiz(baslik + u" sekmesi kesik, dokunulacak yeri görünmüyor"_s);
                return s->tabBar()->mapToGlobal(r.center());
            }
        basarisiz(baslik + u" sekmesi yok"_s);
    });
    tikla(p);
    beklenen(
        [&] {
            auto* s = bul<QTabWidget>(u"cxPageControl1"_s);
            return s && s->tabText(s->currentIndex()) == baslik;
        },
        baslik + u" sekmesi açıldı"_s);
}

// Answers the program's own question box with its first button (EVET/TAMAM), when one comes.
bool sorulursaEvet(int saniye)
{
    for (int i = 0; i < saniye * 10; ++i) {
        const QPoint p = gui([] {
            TmesajForm* m = mesajFormu();
            return m ? m->btn1->mapToGlobal(m->btn1->rect().center()) : QPoint(-1, -1);
        });
        if (p.x() >= 0) {
            tikla(p);
            beklenen([] { return mesajFormu() == nullptr; }, u"soru kapandı"_s, 5);
            return true;
        }
        bekle(100);
    }
    return false;
}

class Veritabani
{
public:
    explicit Veritabani(const QString& yol)
    {
        auto db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"e2e"_s);
        db.setDatabaseName(yol);
        if (!db.open())
            basarisiz(u"veritabanı açılmadı: "_s + db.lastError().text());
    }
    ~Veritabani() { QSqlDatabase::removeDatabase(u"e2e"_s); }

    qint64 sayi(const QString& sql) const
    {
        QSqlQuery q(QSqlDatabase::database(u"e2e"_s, false));
        if (!q.exec(sql) || !q.next())
            basarisiz(sql + u": "_s + q.lastError().text());
        return q.value(0).toLongLong();
    }
    void yap(const QString& sql) const
    {
        QSqlQuery q(QSqlDatabase::database(u"e2e"_s, false));
        if (!q.exec(sql))
            basarisiz(sql + u": "_s + q.lastError().text());
    }
};

void senaryo(const QString& kurulum, const TestYazicisi& yazici)
{
    const Veritabani db(kurulum + u"/db.db"_s);
    auto acikSepet = [&] {
        return db.sayi(u"select count(*) from tmpsatis where beklemede = 0"_s);
    };

    // Login: the administrator's password typed into the window as it opens.
    beklenen([] { return bul(u"TloginForm"_s) || QApplication::activeWindow(); },
             u"giriş penceresi"_s);
    bekle(800);
    yaz(u"1234"_s);
    tus(u"Return"_s);
    beklenen(
        [] {
            QWidget* t = bul(u"ThizliSatisForm"_s);
            return t && t->isActiveWindow();
        },
        u"hızlı satış ekranı"_s);
    bekle(1000);
    gui([] {
        QWidget* t = bul(u"ThizliSatisForm"_s);
        const QRect ekran = t->screen()->geometry();
        if (!ekran.contains(t->frameGeometry()))
            basarisiz(u"hızlı satış ekranı ekrana sığmıyor"_s);
    });

    // Two scans, then the basket is parked.
    for (const QString& barkod : {u"8690000000017"_s, u"8690000000024"_s}) {
        yaz(barkod);
        tus(u"Return"_s);
    }
    beklenen([] { return gridSatirlari(u"grdHizliSatis"_s) == 2; }, u"sepette iki satır"_s);
    if (acikSepet() != 2)
        basarisiz(u"sepet tablosunda iki satır yok"_s);

    tikla(butonOrtasi(u"ThizliSatisForm"_s, u"Satış Beklet"_s));
    if (!sorulursaEvet(5))
        basarisiz(u"bekletme sorusu gelmedi"_s);
    beklenen([] { return gridSatirlari(u"grdHizliSatis"_s) == 0; },
             u"bekletilen satırlar ekrandan kalktı"_s, 5);
    if (acikSepet() != 0 || db.sayi(u"select count(*) from tmpsatis where beklemede = 1"_s) != 2)
        basarisiz(u"sepet bekletme numarası 1 ile saklanmadı"_s);

    // F2 on the empty basket sells nothing.
    tus(u"F2"_s);
    sorulursaEvet(1);
    if (db.sayi(u"select count(*) from fatura where tipi = 'HS'"_s) != 0)
        basarisiz(u"boş sepet satıldı"_s);

    // Recalled by a double click on the held list, then sold with F2.
    sekmeyeGec(u"Bekleyen Satışlar"_s);
    beklenen([] { return gridSatirlari(u"grdBekleyenSatislar"_s) == 1; },
             u"bekleyen satış listesinde bir satır"_s);
    tikla(hucreOrtasi(u"grdBekleyenSatislar"_s, 0, 0), 2);
    beklenen([] { return gridSatirlari(u"grdHizliSatis"_s) == 2; }, u"geri alınan sepet ekranda"_s,
             5);
    if (acikSepet() != 2)
        basarisiz(u"geri alınan satırlar açık sepette değil"_s);

    tus(u"F2"_s);
    sorulursaEvet(2);
    for (int i = 0; i < 100 && db.sayi(u"select count(*) from fatura where tipi = 'HS'"_s) != 1;
         ++i)
        bekle(100);
    if (db.sayi(u"select count(*) from fatura where tipi = 'HS'"_s) != 1)
        basarisiz(u"F2 ile satış yazılmadı"_s);
    beklenen([] { return gridSatirlari(u"grdHizliSatis"_s) == 0; }, u"satıştan sonra sepet boş"_s,
             5);
    if (acikSepet() != 0)
        basarisiz(u"satıştan sonra sepet tablosu boş değil"_s);

    // "Ürün Bul": two products marked by a touch on their boxes, their labels printed.
    sekmeyeGec(u"Ürün Bul"_s);
    tikla(gui([] { return ortasi(bul(u"edtUrunBul"_s), u"Ürün Bul kutusu"_s); }));
    yaz(u"E2E"_s);
    beklenen([] { return gridSatirlari(u"grdUrunAra"_s) == 3; }, u"aranan üç ürün listede"_s);
    const int secim = sutun(u"grdUrunAra"_s, u"Seçim"_s);
    if (secim < 0)
        basarisiz(u"Seçim sütunu yok"_s);
    const int adSutunu = sutun(u"grdUrunAra"_s, u"Ürün Adı"_s);
    QStringList secilenler;
    for (int satir : {0, 2}) {
        tikla(hucreOrtasi(u"grdUrunAra"_s, satir, secim, true));
        if (adSutunu >= 0)
            secilenler << gui([&] {
                auto* g = bul<Tgrid>(u"grdUrunAra"_s);
                return g->gorunum()->model()->index(satir, adSutunu).data().toString();
            });
    }
    // The sale's receipt may still be on its way to the queue: start counting once it is in.
    qint64 once = -1;
    for (int i = 0; i < 50; ++i) {
        const qint64 simdi = QFileInfo(yazici.cikti).size();
        if (simdi == once)
            break;
        once = simdi;
        bekle(400);
    }
    tikla(butonOrtasi(u"ThizliSatisForm"_s, u"Seçil Etiket Yaz"_s));
    sorulursaEvet(2);
    for (int i = 0; i < 600 && !pdfTamam(yazici.cikti, once); ++i)
        bekle(100);
    if (!pdfTamam(yazici.cikti, once))
        basarisiz(u"etiketler yazıcıya gitmedi"_s);
    QFile pdf(QDir::temp().filePath(u"etiket.pdf"_s));
    if (!pdf.open(QIODevice::WriteOnly))
        basarisiz(u"etiket dosyası yazılamadı"_s);
    pdf.write(dosyaSonu(yazici.cikti, once));
    pdf.close();
    const QString metin = programCiktisi(u"pdftotext"_s, {pdf.fileName(), u"-"_s});
    if (secilenler.size() != 2)
        basarisiz(u"seçilen ürünlerin adları okunamadı"_s);
    for (const QString& ad : secilenler)
        if (!metin.contains(ad))
            basarisiz(u"etikette yok: "_s + ad + u"\n"_s + metin);
    const QString secilmeyen = gui([&] {
        auto* g = bul<Tgrid>(u"grdUrunAra"_s);
        return g->gorunum()->model()->index(1, adSutunu).data().toString();
    });
    if (metin.contains(secilmeyen))
        basarisiz(u"seçilmeyen ürünün etiketi de basıldı: "_s + secilmeyen);
}

bool kopyala(const QString& kaynak, const QString& hedef)
{
    QDirIterator it(kaynak, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString yol = it.next();
        const QString yeni = hedef + yol.mid(kaynak.size());
        QDir().mkpath(QFileInfo(yeni).path());
        if (!QFile::copy(yol, yeni))
            return false;
    }
    return true;
}
} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "kullanım: kasaBasi <kurulum klasörü>\n");
        return 2;
    }
    QTemporaryDir gecici;
    const QString kurulum = gecici.filePath(u"kurulum"_s);
    // The single-instance lock and CUPS' files stay inside this run's folder.
    qputenv("TMPDIR", gecici.filePath(u"tmp"_s).toLocal8Bit());
    QDir().mkpath(gecici.filePath(u"tmp"_s));

    TorvelUygulama app(argc, argv);
    if (!kopyala(QString::fromLocal8Bit(argv[1]), kurulum)) {
        std::fprintf(stderr, "HATA: kurulum kopyalanamadı\n");
        return 1;
    }
    {
        const Veritabani db(kurulum + u"/db.db"_s);
        db.yap(
            u"insert into stok (barkod, stokkodu, stokadi, satisfiyat1, kdv, birim, grup) values "
            "('8690000000017', 'E2E1', 'E2E Elma', 12.5, 20, 1, 1), "
            "('8690000000024', 'E2E2', 'E2E Armut', 20, 20, 1, 1), "
            "('8690000000031', 'E2E3', 'E2E Ayva', 30, 20, 1, 1)"_s);
    }
    TestYazicisi yazici = TestYazicisi::baslat(u"POS58"_s);
    if (!yazici.yok.isEmpty()) {
        std::printf("SKIP: %s\n", qPrintable(yazici.yok));
        return 77;
    }
    if (!yazici.hata.isEmpty()) {
        std::printf("HATA: %s\n", qPrintable(yazici.hata));
        return 1;
    }
    kurulumKlasoruAyarla(kurulum);

    QString hata;
    QThread* surucu = QThread::create([&] {
        try {
            senaryo(kurulum, yazici);
        } catch (const Basarisiz& e) {
            hata = QString::fromStdString(e.what());
        }
        QProcess::execute(u"import"_s,
                          {u"-window"_s, u"root"_s,
                           qEnvironmentVariable("TORVEL_E2E_RESIM", u"kasa_basi.png"_s)});
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    });
    surucu->start();
    programiCalistir();
    surucu->wait();
    delete surucu;
    yazici.durdur();
    if (!hata.isEmpty()) {
        std::printf("HATA: %s\n0 passed, 1 failed\n", qPrintable(hata));
        return 1;
    }
    std::printf("1 passed, 0 failed\n");
    return 0;
}
