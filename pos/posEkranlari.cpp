#include "pos/posEkranlari.h"

#include "core/dialogCercevesi.h"
#include "core/ekranKaydi.h"
#include "pos/ayarHizliSatisButonlariF.h"
#include "pos/hizliSatisFormF.h"

#include <QGuiApplication>
#include <QScreen>

void posEkranlariniKaydet()
{
    EkranKaydi::kaydet(Ekran::hizliSatis, [](QWidget* sahip) {
        ThizliSatisForm f;
        // On the monitor of the window it is opened from.
        if (sahip)
            f.setScreen(sahip->screen());
        pencereYerlestir(&f, Yerlesim::Tam);
        f.exec();
    });
    EkranKaydi::kaydet(Ekran::hizliSatisButonlari, [](QWidget* sahip) {
        TayarHizliSatisButtonlariF f(sahip);
        f.exec();
    });
}
