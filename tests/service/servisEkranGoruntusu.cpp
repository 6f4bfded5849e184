// Pictures of the service job list (rows in every state's colour, the state sub-menu open), the
// job entry for a new and for an existing job, and the acceptance receipt of an installation,
// for looking at them without clicking through the program; not a test.
//   servis_ekran_goruntusu <installation> <output folder>
#include "../ortak/resimAraci.h"
#include "accounts/cariEkranlari.h"
#include "core/gridF.h"
#include "core/sayfaliModel.h"
#include "core/senaryoEtkilesim.h"
#include "core/veritabani.h"
#include "service/teknikServisFormF.h"
#include "service/teknikServisIslemFormF.h"

#include <QApplication>
#include <QDateEdit>
#include <QMenu>
#include <QPainter>
#include <QSqlQuery>
#include <QTreeView>
#include <cstdio>

namespace
{
// The window with its open menus drawn where they stand on the screen.
QImage menulerle(QWidget* pencere, const QList<QMenu*>& menuler)
{
    QImage resim = pencere->grab().toImage();
    QPainter p(&resim);
    const QPoint koken = pencere->mapToGlobal(QPoint(0, 0));
    for (QMenu* m : menuler)
        if (m->isVisible())
            p.drawPixmap(m->pos() - koken, m->grab());
    return resim;
}

qint64 sayi(const QString& sql)
{
    QSqlQuery q = calistir(sql);
    return q.next() ? q.value(0).toLongLong() : 0;
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (const int kod =
            resimAraci::baslat(argc, argv, "servis_ekran_goruntusu <kurulum> <çıktı klasörü>"))
        return kod;
    cariEkranlariniKaydet();
    SenaryoEtkilesim port;

    TteknikServisForm f;
    f.resize(1400, 860);
    f.show();
    resimAraci::bekle(20);
    // Six weeks back, so the rows of every state are on the screen.
    f.dtTarih1->setDate(QDate::currentDate().addDays(-45));
    f.btnListeleClick();
    f.grdTeknikServis->model()->sayfali()->bekle();
    f.grdTeknikServis->setAktifSatir(2);
    resimAraci::bekle(20);
    QTreeView* v = f.grdTeknikServis->gorunum();
    // Over the customer's name, so the sub-menu fits beside it on a small offscreen screen.
    const QRect satir = v->visualRect(f.grdTeknikServis->model()->index(2, 1));
    f.pmGrid->popup(v->viewport()->mapToGlobal(satir.center()));
    resimAraci::bekle(20);
    f.pmGrid->setActiveAction(f.mnuDurum->menuAction());
    f.mnuDurum->popup(
        f.pmGrid->pos() +
        QPoint(f.pmGrid->width() - 4, f.pmGrid->actionGeometry(f.mnuDurum->menuAction()).top()));
    f.mnuDurum->setActiveAction(f.durumEylemleri[7]);
    resimAraci::bekle(20);
    resimAraci::kaydet(menulerle(&f, {f.pmGrid, f.mnuDurum}), QStringLiteral("servis_liste.png"));
    f.mnuDurum->hide();
    f.pmGrid->hide();

    {
        TteknikServisIslemForm e;
        e.yeniKayitHazirla();
        resimAraci::kaydet(&e, QStringLiteral("servis_yeni.png"));
    }
    // An existing job with a result and a price, as the list opens it for "Düzenle".
    const qint64 id = sayi(QStringLiteral(
        "select max(id) from teknikservis where sonuc is not null and fiyat > 0 and durum = '7'"));
    {
        TteknikServisIslemForm e;
        if (e.duzenlemeHazirla(id))
            resimAraci::kaydet(&e, QStringLiteral("servis_duzenle.png"));
    }
    if (f.servis->fisAc(id)) {
        const QString pdf = resimAraci::yol(QStringLiteral("servis_fis.pdf"));
        const QString hata = f.servis->frxFis.pdfKaydet(pdf);
        std::printf("%s\n", qPrintable(hata.isEmpty() ? pdf : hata));
        const QString png = resimAraci::yol(QStringLiteral("servis_fis.png"));
        const QString hata2 = f.servis->frxFis.pngKaydet(png, 110);
        std::printf("%s\n", qPrintable(hata2.isEmpty() ? png : hata2));
    }
    for (const QString& m : port.metinler())
        std::fprintf(stderr, "mesaj: %s\n", qPrintable(m));
    return 0;
}
