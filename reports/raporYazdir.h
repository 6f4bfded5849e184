#pragma once

#include "reports/raporMotoru.h"

#include <QList>
#include <QString>

class FisYazici;
class QPrinter;
class QWidget;
class TRapor;

// Prepares the report and prints it on the printer of that name, without a dialog. A name that
// is not installed here is reported with bilgiMesaji("Yazıcı bulunamadı: " + name) and nothing
// is printed: left alone, Qt would quietly print on another printer. The pages are drawn and
// sent off the window's thread (through gonderen, or the program's own sender); a printer that
// is stopped or off is reported when CUPS has answered ("Yazıcı hazır değil: " + name). True
// when the job was handed over.
bool dogrudanYazdir(TRapor& rapor, const QString& yaziciAdi, FisYazici* gonderen = nullptr);

// Prepares the report and prints it after the print dialog, which starts on the named printer
// when there is one; sent as dogrudanYazdir sends. True when handed over.
bool diyalogIleYazdir(TRapor& rapor, QWidget* ebeveyn, const QString& yaziciAdi = {});

// Sends laid-out pages to the printer (copies, range, print to file) the print dialog chose,
// off the window's thread.
void diyalogYazicisinaGonder(const QPrinter& yazici, const QList<RaporSayfasi>& sayfalar,
                             const QString& isAdi);

// Prints laid-out pages on a printer the caller has chosen, each page at its own paper size
// (an endless receipt is as long as its content). Empty text when done, else the error.
QString sayfalariYazdir(QPrinter& yazici, const QList<RaporSayfasi>& sayfalar);
