// Renders the account screens and templates of a demo installation into PNG and PDF files, for
// looking at them without clicking through the program; not a test. Run it on a display (Xvfb)
// to get the pop-up menu in the picture.
//   cari_ekran_goruntusu <installation> <output folder>
#include "accounts/CariIstihbaratFormF.h"
#include "accounts/cariFormF.h"
#include "accounts/cariHareket.h"
#include "accounts/cariIslemF.h"
#include "accounts/cariListesi.h"
#include "accounts/carilerFormF.h"
#include "core/gridF.h"
#include "core/oturum.h"
#include "core/platform.h"
#include "core/sayfaliModel.h"
#include "core/senaryoEtkilesim.h"
#include "core/skin.h"
#include "core/veritabani.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>
#include <cstdio>

namespace
{
QString klasor;

void bekle()
{
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
}

void kaydet(QWidget* w, const QString& ad, bool ekran = false)
{
    w->show();
    w->raise();
    w->activateWindow();
    bekle();
    const QString yol = QDir(klasor).filePath(ad);
    const QPixmap p = ekran ? QGuiApplication::primaryScreen()->grabWindow(0) : w->grab();
    if (!p.save(yol))
        std::fprintf(stderr, "yazılamadı: %s\n", qPrintable(yol));
    else
        std::printf("%s\n", qPrintable(yol));
}

QString ilk(const QString& sql)
{
    QSqlQuery q(myConn());
    return q.exec(sql) && q.next() ? q.value(0).toString() : QString();
}

void pdf(TRapor& r, const QString& ad)
{
    const QString h = r.pdfKaydet(QDir(klasor).filePath(ad));
    if (!h.isEmpty())
        std::fprintf(stderr, "%s: %s\n", qPrintable(ad), qPrintable(h));
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "kullanım: cari_ekran_goruntusu <kurulum> <çıktı klasörü>\n");
        return 2;
    }
    kurulumKlasoruAyarla(QString::fromLocal8Bit(argv[1]));
    klasor = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(klasor);
    const QString hata = myConnAc(kurulumYolu(QStringLiteral("db.db")));
    if (!hata.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(hata));
        return 1;
    }
    resimleriYukle();
    skinUygula(QStringLiteral("Office2010Blue"));
    aktifKullaniciId = 1;
    yetkileriAyarla();
    SenaryoEtkilesim sessiz; // messages are recorded, never waited for

    // A customer with on-account sales, collections and item lines.
    const qint64 musteri =
        ilk(QStringLiteral("select cariid from carihar where tipi='HSV' and cariid>0 and cariid "
                           "in (select cariid from carihar where tipi='KT') group by cariid "
                           "order by count(*) desc limit 1"))
            .toLongLong();
    const QString musteriAdi =
        ilk(QStringLiteral("select cariadi from cari where id=") + QString::number(musteri));
    {
        TcariForm f;
        f.duzenlemeModu(musteri);
        kaydet(&f, QStringLiteral("cari_karti.png"));
        f.pcCari->setCurrentWidget(f.cxTabSheet2);
        f.dtTarih1->setDate(QDate::currentDate().addDays(-40));
        f.btnListeleClick();
        f.hareketler->model()->bekle();
        for (int r = 0; r < f.grdCariHareketler->model()->rowCount(); ++r)
            if (f.grdCariHareketler->model()->deger(r, QStringLiteral("hareketadi")).toString() ==
                QStringLiteral("HIZLI SATIŞ VERESİYE")) {
                f.grdCariHareketler->detayAc(r);
                break;
            }
        kaydet(&f, QStringLiteral("cari_ekstre.png"));
        pdf(f.frxCariHareket, QStringLiteral("cari_Hareket.pdf"));
    }
    {
        TcarilerForm f;
        f.listeyiAc(QStringLiteral("ALICI"), CariListesi::musteriBasligi);
        f.liste->model()->bekle();
        f.resize(1200, 720);
        f.move(20, 20);
        kaydet(&f, QStringLiteral("musteri_listesi.png"));
        pdf(f.frxCariler, QStringLiteral("cariler.pdf"));
        QTreeView* v = f.grdCariler->gorunum();
        f.grdCariler->setAktifSatir(2);
        QMenu m;
        m.addActions(v->actions());
        m.popup(v->viewport()->mapToGlobal(QPoint(300, 160)));
        QEventLoop d;
        QTimer::singleShot(500, &d, &QEventLoop::quit);
        d.exec();
        // The pop-up is a window of its own: the whole screen, as the X server shows it.
        QProcess::execute(QStringLiteral("/usr/bin/import"),
                          {QStringLiteral("-window"), QStringLiteral("root"),
                           QDir(klasor).filePath(QStringLiteral("musteri_listesi_menu.png"))});
        m.close();
    }
    {
        TcarilerForm f;
        f.listeyiAc(QStringLiteral("SATICI"), CariListesi::saticiBasligi);
        f.liste->model()->bekle();
        kaydet(&f, QStringLiteral("cari_kartlar.png"));
    }
    {
        TcariIslem d;
        d.hazirla(CariListesi::islemler()[0].tanim, musteri);
        d.edtTutar->setText(QStringLiteral("250,00"));
        kaydet(&d, QStringLiteral("cari_islem_once.png"));
        d.btnKaydetClick();
        kaydet(&d, QStringLiteral("cari_islem_sonra.png"));
        pdf(d.frxCariIslem, QStringLiteral("cari_islem_fisi.pdf"));
        if (!d.frxCariIslem
                 .pngKaydet(QDir(klasor).filePath(QStringLiteral("cari_islem_fisi.png")), 203)
                 .isEmpty())
            std::fprintf(stderr, "fiş basılamadı\n");
    }
    {
        TCariIstihbaratForm f;
        f.KontrolOlustur();
        f.lblCariAdi->setText(musteriAdi);
        f.VeriYukle(QString::number(musteri));
        kaydet(&f, QStringLiteral("musteri_karti.png"));
    }
    return 0;
}
