/*
 * Sends laid-out report pages to a printer, either straight to a printer by name or after the
 * print dialog. Both routes prepare the report first and stop with a message if it reports an
 * error. They then hand the pages to a FisYazici sender. The dialog route also trims the pages to
 * the chosen range and passes the copy count and any output file. When the caller gives no sender,
 * a shared one made on first use and owned by the application instance is used, and it tells the
 * user about jobs that did not come out.
 */
#include "reports/raporYazdir.h"

#include "core/etkilesim.h"
#include "reports/fisYazici.h"
#include "reports/rapor.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

QString sayfalariYazdir(QPrinter& yazici, const QList<RaporSayfasi>& sayfalar)
{
    // Our pages carry their own margins: draw from the paper's corner.
    yazici.setFullPage(true);
    return raporSayfalariBas(&yazici, sayfalar);
}

namespace
{
// The program's sender for pages printed without a screen of their own to answer: it tells the
// user when a job did not come out.
FisYazici* arkaYazici()
{
    // Built once, on the first call, and parented to the application instance, so every later call
    // gets the same sender and its single connection.
    static FisYazici* y = [] {
        auto* g = new FisYazici(QCoreApplication::instance());
        QObject::connect(g, &FisYazici::bitti, g, [](const QString& yazici, const QString& hata) {
            // An empty error means the job went through, so nothing is shown.
            if (hata.isEmpty())
                return;
            qWarning().noquote() << "Yazdırılamadı:" << yazici << hata;
            // CUPS names never hold a slash: this was the dialog's "print to file".
            if (yazici.contains(QLatin1Char('/')))
                bilgiMesaji(QStringLiteral("Dosya yazılamadı: ") + yazici);
            else
                bilgiMesaji(QStringLiteral("Yazıcı hazır değil: ") + yazici);
        });
        return g;
    }();
    return y;
}

QString isAdi(const TRapor& rapor)
{
    // A template without a name gets a fixed default job name.
    return rapor.sablon().ad.isEmpty() ? QStringLiteral("Torvel Shop") : rapor.sablon().ad;
}
} // namespace

void diyalogYazicisinaGonder(const QPrinter& yazici, const QList<RaporSayfasi>& sayfalar,
                             const QString& ad)
{
    QList<RaporSayfasi> secilen = sayfalar;
    // The dialog's range is 1-based and inclusive, while mid takes a 0-based start and a count.
    // Pages 2 to 4 of 10 give ilk 1 and son 4, so count 3 picks indexes 1, 2 and 3. A toPage past
    // the last page is clamped by qMin.
    if (yazici.printRange() == QPrinter::PageRange && yazici.fromPage() > 0) {
        const int ilk = yazici.fromPage() - 1;
        const int son = qMin(int(sayfalar.size()), yazici.toPage() > 0 ? yazici.toPage() : 0);
        secilen = sayfalar.mid(ilk, qMax(0, son - ilk));
    }
    // For print to file, the file name is passed both as the target name and as the output file,
    // so the failure handler gets a path containing a slash.
    const QString dosya = yazici.outputFileName();
    // qMax keeps the copy count at least 1.
    arkaYazici()->sayfaGonder(dosya.isEmpty() ? yazici.printerName() : dosya, secilen, ad,
                              qMax(1, yazici.copyCount()), dosya);
}

bool dogrudanYazdir(TRapor& rapor, const QString& yaziciAdi, FisYazici* gonderen)
{
    const QPrinterInfo bilgi = QPrinterInfo::printerInfo(yaziciAdi);
    // The name is checked before the report is prepared, so an unknown printer costs no layout.
    if (yaziciAdi.isEmpty() || bilgi.isNull()) {
        bilgiMesaji(QStringLiteral("Yazıcı bulunamadı: ") + yaziciAdi);
        return false;
    }
    // Errors are read from hata() after hazirla, not from the returned pages.
    const QList<RaporSayfasi>& sayfalar = rapor.hazirla();
    if (!rapor.hata().isEmpty()) {
        bilgiMesaji(rapor.hata());
        return false;
    }
    (gonderen ? gonderen : arkaYazici())->sayfaGonder(bilgi.printerName(), sayfalar, isAdi(rapor));
    return true;
}

bool diyalogIleYazdir(TRapor& rapor, QWidget* ebeveyn, const QString& yaziciAdi)
{
    // The report is prepared before the dialog opens, so a preparation error is shown without the
    // dialog ever appearing.
    const QList<RaporSayfasi>& sayfalar = rapor.hazirla();
    if (!rapor.hata().isEmpty()) {
        bilgiMesaji(rapor.hata());
        return false;
    }
    // An empty or unknown name leaves the dialog on its own default printer.
    const QPrinterInfo bilgi =
        yaziciAdi.isEmpty() ? QPrinterInfo() : QPrinterInfo::printerInfo(yaziciAdi);
    QPrinter yazici(QPrinter::HighResolution);
    if (!bilgi.isNull())
        yazici.setPrinterName(bilgi.printerName());
    QPrintDialog diyalog(&yazici, ebeveyn);
    diyalog.setWindowTitle(QStringLiteral("Yazdır"));
    // Cancelling sends nothing and returns false.
    if (diyalog.exec() != QDialog::Accepted)
        return false;
    diyalogYazicisinaGonder(yazici, sayfalar, isAdi(rapor));
    return true;
}
