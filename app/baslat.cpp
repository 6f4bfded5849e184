#include "app/baslat.h"

#include "app/ekranlar.h"
#include "app/mainFormF.h"
#include "app/widgetEtkilesim.h"
#include "core/etkilesim.h"
#include "core/gunluk.h"
#include "core/platform.h"
#include "pos/frmIkinciEkranF.h"

#include <QApplication>
#include <QDir>
#include <QScreen>

int programiCalistir()
{
    WidgetEtkilesim etkilesim;
    Etkilesim::kur(&etkilesim);
    // Relative side files (ayarlar.txt, Raporlar/...) are those of the installation folder.
    QDir::setCurrent(kurulumKlasoru());
    // What went wrong behind a message at the till is kept in hata.log beside the database.
    gunlukKur(kurulumYolu(QStringLiteral("hata.log")));

    TekKopyaKilidi kilit;
    if (!kilit.al()) {
        bilgiMesaji(QStringLiteral("Torvel Çalışıyor! İkinci bir kopya açamazsınız."));
        return 0;
    }

    ekranlariKaydet();
    TmainForm form;
    form.kilitAyarla(&kilit);
    if (!form.FormCreate())
        return 0;
    // The customer display waits hidden; the till puts it on the second monitor.
    TfrmIkinciEkran::olustur();
    // Without a window manager "maximised" means nothing; cover the screen ourselves.
    if (QScreen* ekran = form.screen())
        form.setGeometry(ekran->availableGeometry());
    form.showMaximized();
    return QApplication::exec();
}
