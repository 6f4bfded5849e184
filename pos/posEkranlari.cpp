#include "pos/posEkranlari.h"

#include "core/ekranKaydi.h"
#include "pos/ayarHizliSatisButonlariF.h"
#include "pos/hizliSatisFormF.h"

#include <QGuiApplication>
#include <QScreen>

void posEkranlariniKaydet()
{
    EkranKaydi::kaydet(Ekran::hizliSatis, [](QWidget* sahip) {
        ThizliSatisForm f;
        // Without a window manager "maximised" means nothing; cover the screen ourselves.
        if (QScreen* e = sahip ? sahip->screen() : QGuiApplication::primaryScreen())
            f.setGeometry(e->availableGeometry());
        // Maximised before exec() shows it: a window already on screen would not become modal.
        f.setWindowState(f.windowState() | Qt::WindowMaximized);
        f.exec();
    });
    EkranKaydi::kaydet(Ekran::hizliSatisButonlari, [](QWidget* sahip) {
        TayarHizliSatisButtonlariF f(sahip);
        f.exec();
    });
}
