// The program's file dialogs list the installation folder while the database is open there. A
// dialog that opens db.db, db.db-wal or db.db-shm (to guess a file's type) and closes it again
// drops the locks SQLite holds on them; the next outside SQLite client then takes the database
// for unused and deletes the write-ahead log the program is still writing into.
#include "../ortak/fikstur.h"
#include "app/mainFormF.h"
#include "core/dosyaDiyalogu.h"
#include "core/gridF.h"
#include "core/oturum.h"
#include "core/senaryoEtkilesim.h"
#include "pos/ayarHizliSatisButonlariF.h"
#include "reports/raporMotoru.h"
#include "reports/raporOnizlemeF.h"
#include "stock/stokAktarimFormF.h"
#include "stock/stokFormF.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sqlite3.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// How a test row opens its dialog.
using Acici = std::function<void()>;
Q_DECLARE_METATYPE(Acici)

namespace
{

// The child process's jobs: what another program on the workstation sees.

// Prints the pid of a process holding a lock anywhere in the file, 0 when none does.
int kilitSahibi(const char* yol)
{
    const int fd = ::open(yol, O_RDONLY);
    if (fd < 0)
        return 2;
    struct flock f = {};
    f.l_type = F_WRLCK;
    f.l_whence = SEEK_SET;
    f.l_start = 0;
    f.l_len = 0;
    if (::fcntl(fd, F_GETLK, &f) != 0)
        return 3;
    std::printf("%d\n", f.l_type == F_UNLCK ? 0 : int(f.l_pid));
    return 0;
}

// What `sqlite3 db.db "select 1"` does, then the rows of the test table one a line.
int disaridanOku(const char* yol)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(yol, &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return 2;
    sqlite3_busy_timeout(db, 3000);
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "select x from deneme order by rowid", -1, &s, nullptr) != SQLITE_OK)
        return 3;
    while (sqlite3_step(s) == SQLITE_ROW)
        std::printf("%s\n", reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    return sqlite3_close(db) == SQLITE_OK ? 0 : 4;
}

QString cocuk(const QString& is, const QString& yol)
{
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {is, yol});
    if (!p.waitForFinished() || p.exitCode() != 0)
        return u"hata %1"_s.arg(p.exitCode());
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

bool bizimKilidimiz(const QString& yol)
{
    return cocuk(u"--kilit"_s, yol) == QString::number(QCoreApplication::applicationPid());
}

QStringList disaridanOkunan(const QString& yol)
{
    return cocuk(u"--oku"_s, yol).split(u'\n', Qt::SkipEmptyParts);
}

QToolButton* yaziliDugme(QWidget* w, const QString& metin)
{
    for (QToolButton* b : w->findChildren<QToolButton*>())
        if (b->text() == metin)
            return b;
    return nullptr;
}

// Each dialog opened as a person reaches it.
// A menu entry chosen as a person does: a click on its menu's title, then on the entry.
void menudenSec(const QString& baslik)
{
    TmainForm m;
    m.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    for (QAction* menu : m.menuBar()->actions())
        for (QAction* a : menu->menu()->actions())
            if (a->text() == baslik) {
                QVERIFY(a->isEnabled());
                QTest::mouseClick(m.menuBar(), Qt::LeftButton, {},
                                  m.menuBar()->actionGeometry(menu).center());
                QVERIFY(QTest::qWaitForWindowExposed(menu->menu()));
                QTest::mouseClick(menu->menu(), Qt::LeftButton, {},
                                  menu->menu()->actionGeometry(a).center());
                return;
            }
    QFAIL(qPrintable(baslik + u" menüde yok"_s));
}

void yedekle()
{
    menudenSec(u"Yedekle"_s);
}

void geriYukle()
{
    menudenSec(u"Yedekten Geri Yükle"_s);
}

void stokAktarimi()
{
    TstokAktarimForm f;
    f.show();
    QTest::mouseClick(f.btnDosyaAc, Qt::LeftButton);
}

void stokKartiResmi()
{
    TstokForm f;
    f.yeniKayitModu();
    f.show();
    QTest::mouseClick(f.imgResim, Qt::LeftButton);
}

void raporPdf()
{
    TraporOnizleme p(QList<RaporSayfasi>{RaporSayfasi{QSizeF(210, 297), {}}}, u"Rapor"_s);
    p.show();
    QToolButton* b = yaziliDugme(&p, u"PDF"_s);
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
}

void hizliSatisButonuResmi()
{
    const int stok = stokEkle(u"869001"_s, u"Simit"_s, 10, 10);
    TestKurulumu::sql(u"insert into hsgrup (adi, sira) values ('Fırın', 1)"_s);
    TestKurulumu::sql(u"insert into hssira (hsgrupid, stokid, sira) values "
                      "((select id from hsgrup), %1, 1)"_s.arg(stok));
    TayarHizliSatisButtonlariF f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QTRY_COMPARE(f.qStoklar->rowCount(), 1);
    QTreeView* v = f.grdStoklar->gorunum();
    const QModelIndex i = v->model()->index(0, f.grdStoklar->model()->sutunNo(u"resim"_s));
    // On a small screen the column is scrolled into sight first.
    v->scrollTo(i);
    QTRY_VERIFY(v->viewport()->rect().contains(v->visualRect(i).center()));
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(i).center());
}

// Runs kontrol once the next file dialog shows; the dialog is closed afterwards unless kontrol
// closed it. directoryLoaded is watched from the dialog's first show, before its loop runs.
class DiyalogBekcisi : public QObject
{
public:
    explicit DiyalogBekcisi(
        std::function<void(QFileDialog*, QFileSystemModel*, QStringList*)> kontrol)
        : kontrol(std::move(kontrol))
    {
        qApp->installEventFilter(this);
    }

    bool goruldu = false;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        auto* d = qobject_cast<QFileDialog*>(nesne);
        if (!d || olay->type() != QEvent::Show || goruldu)
            return false;
        goruldu = true;
        auto* model = d->findChild<QFileSystemModel*>();
        // Shared with the connection: a dialog kept for later may still report a folder after
        // the check is over.
        auto yuklendi = std::make_shared<QStringList>();
        if (model)
            connect(model, &QFileSystemModel::directoryLoaded, d,
                    [yuklendi](const QString& klasor) {
                        yuklendi->append(QFileInfo(klasor).canonicalFilePath());
                    });
        QTimer::singleShot(0, d, [this, d, model, yuklendi] {
            kontrol(d, model, yuklendi.get());
            if (d->isVisible())
                d->reject();
        });
        return false;
    }

private:
    std::function<void(QFileDialog*, QFileSystemModel*, QStringList*)> kontrol;
};

} // namespace

class TstDosyaDiyalogu : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestKurulumu> k;

private slots:
    void init()
    {
        k = std::make_unique<TestKurulumu>();
        QVERIFY2(k->hazir(), qPrintable(k->hata));
        yoneticiOl();
        // The program runs in its installation folder; a dialog given no folder opens there.
        QDir::setCurrent(k->klasor());
        // A written row leaves the write-ahead log and its index beside db.db.
        TestKurulumu::sql(u"create table deneme (x text)"_s);
        TestKurulumu::sql(u"insert into deneme values ('önce')"_s);
        QVERIFY(QFile::exists(k->yol(u"db.db-wal"_s)));
        QVERIFY(QFile::exists(k->yol(u"db.db-shm"_s)));
        // Files of every sort beside it, one with no extension whose type only its content tells.
        for (const QString& ad : {u"notlar"_s, u"fiyatlar.csv"_s, u"logo.png"_s}) {
            QFile f(k->yol(ad));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("icerik");
        }
    }
    void cleanup()
    {
        k.reset();
        QDir::setCurrent(QCoreApplication::applicationDirPath());
    }

    void kilitlerKalir_data()
    {
        QTest::addColumn<Acici>("ac");
        QTest::newRow("Yedekle") << Acici(yedekle);
        QTest::newRow("Yedekten Geri Yükle") << Acici(geriYukle);
        QTest::newRow("Stok içeri aktarım") << Acici(stokAktarimi);
        QTest::newRow("Stok kartı resmi") << Acici(stokKartiResmi);
        QTest::newRow("Rapor PDF") << Acici(raporPdf);
        QTest::newRow("Hızlı satış butonu resmi") << Acici(hizliSatisButonuResmi);
    }

    // While the dialog lists the installation folder, SQLite's locks stay held; an outside
    // reader afterwards leaves the write-ahead log, and what the program writes next is seen.
    void kilitlerKalir()
    {
        QFETCH(Acici, ac);
        const QString db = k->dbYolu();
        const QString shm = k->yol(u"db.db-shm"_s);
        QVERIFY(bizimKilidimiz(shm));
        const bool dbKilitli = bizimKilidimiz(db);

        SenaryoEtkilesim s;
        QStringList listelenen;
        bool shmKilitli = false, dbHalaKilitli = false;
        DiyalogBekcisi bekci([&](QFileDialog* d, QFileSystemModel* model, QStringList* yuklendi) {
            QVERIFY(model);
            // The first dialog opens in the installation folder, a later one where the one
            // before was left; the person goes there.
            const QString klasor = QFileInfo(k->klasor()).canonicalFilePath();
            if (QFileInfo(d->directory().absolutePath()).canonicalFilePath() != klasor)
                d->setDirectory(klasor);
            QTRY_VERIFY(yuklendi->contains(klasor));
            // The list as a person sees it, then the detailed view with each file's type.
            d->grab();
            auto* ayrinti = d->findChild<QToolButton*>(u"detailModeButton"_s);
            QVERIFY(ayrinti);
            QTest::mouseClick(ayrinti, Qt::LeftButton);
            d->grab();
            QCoreApplication::processEvents();
            shmKilitli = bizimKilidimiz(shm);
            dbHalaKilitli = bizimKilidimiz(db);
            auto* liste = d->findChild<QTreeView*>(u"treeView"_s);
            QVERIFY(liste);
            for (int r = 0; r < liste->model()->rowCount(liste->rootIndex()); ++r)
                listelenen << liste->model()->index(r, 0, liste->rootIndex()).data().toString();
        });
        ac();
        QVERIFY(bekci.goruldu);
        QVERIFY(shmKilitli);
        QCOMPARE(dbHalaKilitli, dbKilitli);
        for (const QString& ad : {u"db.db"_s, u"db.db-wal"_s, u"db.db-shm"_s})
            QVERIFY2(!listelenen.contains(ad), qPrintable(listelenen.join(u", "_s)));
        veritabaniSaglam();
    }

    // A database file typed into the name box is refused and the dialog stays open: written
    // over (a PDF, a backup over the log) or read as a picture or a sheet, it is lost or its
    // locks are.
    void veritabaniSecilemez_data()
    {
        QTest::addColumn<Acici>("ac");
        QTest::addColumn<QString>("yazilan");
        QTest::newRow("Rapor PDF") << Acici(raporPdf) << u"db.db"_s;
        QTest::newRow("Yedekle") << Acici(yedekle) << u"db.db-wal"_s;
        QTest::newRow("Stok kartı resmi") << Acici(stokKartiResmi) << u"db.db"_s;
        QTest::newRow("Stok içeri aktarım") << Acici(stokAktarimi) << u"db.db-shm"_s;
    }

    void veritabaniSecilemez()
    {
        QFETCH(Acici, ac);
        QFETCH(QString, yazilan);
        SenaryoEtkilesim s;
        bool acikKaldi = false;
        DiyalogBekcisi bekci([&](QFileDialog* d, QFileSystemModel*, QStringList* yuklendi) {
            const QString klasor = QFileInfo(k->klasor()).canonicalFilePath();
            if (QFileInfo(d->directory().absolutePath()).canonicalFilePath() != klasor)
                d->setDirectory(klasor);
            QTRY_VERIFY(yuklendi->contains(klasor));
            auto* ad = d->findChild<QLineEdit*>(u"fileNameEdit"_s);
            QVERIFY(ad);
            QTest::mouseClick(ad, Qt::LeftButton);
            QTest::keyClick(ad, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(ad, yazilan);
            // Asked whether to replace the file, the person says yes.
            QTimer::singleShot(0, d, [] {
                if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    QTest::mouseClick(m->button(QMessageBox::Yes), Qt::LeftButton);
            });
            QTest::keyClick(ad, Qt::Key_Return);
            acikKaldi = d->isVisible();
        });
        ac();
        QVERIFY(bekci.goruldu);
        QVERIFY(acikKaldi);
        QVERIFY2(s.metinler().contains(
                     u"Bu dosya programın kullandığı veritabanıdır, seçilemez:\r\n"_s + yazilan),
                 qPrintable(s.metinler().join(u" | "_s)));
        veritabaniSaglam();
    }

    // Which paths are the open database's files: decided by name and real folder.
    void veritabaniDosyasi_data()
    {
        QTest::addColumn<QString>("yol"); // relative to the installation folder
        QTest::addColumn<bool>("veritabani");
        QTest::newRow("veritabanı") << u"db.db"_s << true;
        QTest::newRow("günlük") << u"db.db-wal"_s << true;
        QTest::newRow("paylaşılan bellek") << u"db.db-shm"_s << true;
        QTest::newRow("geri alma günlüğü") << u"db.db-journal"_s << true;
        QTest::newRow("bağlantıyla aynı klasör") << u"baglanti/db.db-wal"_s << true;
        QTest::newRow("klasörün içinden geri") << u"Raporlar/../db.db"_s << true;
        QTest::newRow("teknisyenin kopyası") << u"db.db-eski"_s << false;
        QTest::newRow("büyük harfle başka dosya") << u"DB.DB"_s << false;
        QTest::newRow("başka klasördeki yedek") << u"Raporlar/db.db"_s << false;
        QTest::newRow("yedek adı") << u"Torvel_Yedek_20250314_0905.db"_s << false;
    }

    void veritabaniDosyasi()
    {
        QFETCH(QString, yol);
        QFETCH(bool, veritabani);
        QVERIFY(QDir(k->klasor()).mkpath(u"Raporlar"_s));
        // The installation reached through a link is the same folder.
        QVERIFY(QFile::link(k->klasor(), k->yol(u"baglanti"_s)));
        QCOMPARE(veritabaniDosyasiMi(k->yol(yol)), veritabani);
    }

private:
    // What the program wrote is there, its locks are held, and a technician's tool or a backup
    // program that opens the database, reads and closes leaves the write-ahead log in use.
    void veritabaniSaglam()
    {
        const QString db = k->dbYolu();
        const QString shm = k->yol(u"db.db-shm"_s);
        QVERIFY(bizimKilidimiz(shm));
        QCOMPARE(disaridanOkunan(db), QStringList{u"önce"_s});
        QVERIFY(QFile::exists(k->yol(u"db.db-wal"_s)));
        QVERIFY(bizimKilidimiz(shm));
        TestKurulumu::sql(u"insert into deneme values ('sonra')"_s);
        QCOMPARE(disaridanOkunan(db), (QStringList{u"önce"_s, u"sonra"_s}));
        QCOMPARE(TestKurulumu::deger(u"pragma integrity_check"_s).toString(), u"ok"_s);
    }
};

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--kilit") == 0)
        return kilitSahibi(argv[2]);
    if (argc == 3 && qstrcmp(argv[1], "--oku") == 0)
        return disaridanOku(argv[2]);
    QApplication app(argc, argv);
    TstDosyaDiyalogu t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_dosyaDiyalogu.moc"
