#include "app/widgetEtkilesim.h"

#include "accounts/cariIslemF.h"
#include "core/mesajFormF.h"
#include "core/tonCalar.h"
#include "pos/frmTeraziManuelGirisF.h"
#include "pos/iadeFiyatSecimF.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>

namespace
{
// Gives the keyboard back to the window that had it when a dialog closes. A kiosk till runs
// without a window manager, and then nobody else does: the scanner's next code would go nowhere.
class OdakGeriVer
{
public:
    OdakGeriVer() : pencere(QApplication::activeWindow()), odak(QApplication::focusWidget()) {}
    ~OdakGeriVer()
    {
        if (pencere)
            pencere->activateWindow();
        if (odak)
            odak->setFocus();
    }
    OdakGeriVer(const OdakGeriVer&) = delete;
    OdakGeriVer& operator=(const OdakGeriVer&) = delete;

private:
    QPointer<QWidget> pencere;
    QPointer<QWidget> odak;
};
} // namespace

bool WidgetEtkilesim::mesaj(const QString& metin, TMesajTipi tip)
{
    const OdakGeriVer geriVer;
    // Guarded, because the window it sits on may be torn down while the question is open.
    QPointer<TmesajForm> form = new TmesajForm(QApplication::activeWindow());
    form->Ayarla(metin, tip);
    const int sonuc = form->exec();
    delete form.data();
    return sonuc == QMessageBox::Yes;
}

void WidgetEtkilesim::duzMesaj(const QString& metin)
{
    const OdakGeriVer geriVer;
    QMessageBox::information(QApplication::activeWindow(), QStringLiteral("Torvel Shop"), metin);
}

void WidgetEtkilesim::duzHata(const QString& metin)
{
    const OdakGeriVer geriVer;
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Hata"), metin);
}

double WidgetEtkilesim::sayiGir(const QString& baslik, const QString& onMetin)
{
    const OdakGeriVer geriVer;
    QPointer<TfrmTeraziManuelGiris> form = new TfrmTeraziManuelGiris(QApplication::activeWindow());
    form->setWindowTitle(baslik);
    form->edtTartiSonuc->setText(onMetin);
    form->exec();
    if (!form)
        return 0.0;
    const double sonuc = form->tartiSonuc;
    delete form.data();
    return sonuc;
}

double WidgetEtkilesim::iadeFiyatiSec(int stokId, const QString& stokAdi)
{
    const OdakGeriVer geriVer;
    TiadeFiyatSecim d(stokId, stokAdi, QApplication::activeWindow());
    return d.exec() == QDialog::Accepted ? d.FIadeSecilenFiyat : 0.0;
}

void WidgetEtkilesim::ton(int frekans, int sureMs)
{
    tonCal(frekans, sureMs);
}

bool WidgetEtkilesim::cariIslemGir(const CariIslemIstegi& istek)
{
    const OdakGeriVer geriVer;
    return cariIslemKodIleAc({istek.baslik, istek.odemeTipi, istek.kod, istek.gcKodu},
                             istek.cariKodu, QApplication::activeWindow());
}
