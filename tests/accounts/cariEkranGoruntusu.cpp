// Renders the account screens and templates of a demo installation into PNG and PDF files, for
// looking at them without clicking through the program; not a test. Run it on a display (Xvfb)
// to get the pop-up menu in the picture.
//   cari_ekran_goruntusu <installation> <output folder>
#include "../ortak/resimAraci.h"
#include "accounts/CariIstihbaratFormF.h"
#include "accounts/cariFormF.h"
#include "accounts/cariHareket.h"
#include "accounts/cariIslemF.h"
#include "accounts/cariListesi.h"
#include "accounts/carilerFormF.h"
#include "core/gridF.h"
#include "core/sayfaliModel.h"
#include "core/senaryoEtkilesim.h"

#include <QApplication>
#include <QDateEdit>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>
#include <cstdio>

namespace
{
void pdf(TRapor& r, const QString& ad)
{
    const QString h = r.pdfKaydet(resimAraci::yol(ad));
    if (!h.isEmpty())
        std::fprintf(stderr, "%s: %s\n", qPrintable(ad), qPrintable(h));
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (const int kod =
            resimAraci::baslat(argc, argv, "cari_ekran_goruntusu <kurulum> <çıktı klasörü>"))
        return kod;
    SenaryoEtkilesim sessiz; // messages are recorded, never waited for

    // A customer with on-account sales, collections and item lines.
    const qint64 musteri =
        resimAraci::ilk(
            QStringLiteral("select cariid from carihar where tipi='HSV' and cariid>0 and cariid "
                           "in (select cariid from carihar where tipi='KT') group by cariid "
                           "order by count(*) desc limit 1"))
            .toLongLong();
    const QString musteriAdi =
        resimAraci::ilk(QStringLiteral("select cariadi from cari where id=") +
                        QString::number(musteri))
            .toString();
    {
        TcariForm f;
        f.duzenlemeModu(musteri);
        resimAraci::kaydet(&f, QStringLiteral("cari_karti.png"));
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
        resimAraci::kaydet(&f, QStringLiteral("cari_ekstre.png"));
        pdf(f.frxCariHareket, QStringLiteral("cari_Hareket.pdf"));
    }
    {
        TcarilerForm f;
        f.listeyiAc(QStringLiteral("ALICI"), CariListesi::musteriBasligi);
        f.liste->model()->bekle();
        f.resize(1200, 720);
        f.move(20, 20);
        resimAraci::kaydet(&f, QStringLiteral("musteri_listesi.png"));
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
                           resimAraci::yol(QStringLiteral("musteri_listesi_menu.png"))});
        m.close();
    }
    {
        TcarilerForm f;
        f.listeyiAc(QStringLiteral("SATICI"), CariListesi::saticiBasligi);
        f.liste->model()->bekle();
        resimAraci::kaydet(&f, QStringLiteral("cari_kartlar.png"));
    }
    {
        TcariIslem d;
        d.hazirla(CariListesi::islemler()[0].tanim, musteri);
        d.edtTutar->setText(QStringLiteral("250,00"));
        resimAraci::kaydet(&d, QStringLiteral("cari_islem_once.png"));
        d.btnKaydetClick();
        resimAraci::kaydet(&d, QStringLiteral("cari_islem_sonra.png"));
        pdf(d.frxCariIslem, QStringLiteral("cari_islem_fisi.pdf"));
        if (!d.frxCariIslem.pngKaydet(resimAraci::yol(QStringLiteral("cari_islem_fisi.png")), 203)
                 .isEmpty())
            std::fprintf(stderr, "fiş basılamadı\n");
    }
    {
        TCariIstihbaratForm f;
        f.KontrolOlustur();
        f.lblCariAdi->setText(musteriAdi);
        f.VeriYukle(QString::number(musteri));
        resimAraci::kaydet(&f, QStringLiteral("musteri_karti.png"));
    }
    return 0;
}
