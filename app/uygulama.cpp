#include "app/uygulama.h"

#include "core/etkilesim.h"
#include "core/hata.h"
#include "core/surum.h"
#include "core/veritabani.h"

#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace
{
// Qt's own words (the buttons of its message boxes, the file, print and colour dialogs) in
// Turkish, like everything else the cashier reads. Qt's catalogues of the system first, then a
// "translations" folder beside the program for an installation that brings its own.
void qtCevirileriniYukle(QCoreApplication* app)
{
    auto* ceviri = new QTranslator(app);
    const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
    for (const QString& klasor :
         {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
          QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"))}) {
        if (ceviri->load(turkce, QStringLiteral("qt"), QStringLiteral("_"), klasor)) {
            QCoreApplication::installTranslator(ceviri);
            return;
        }
    }
    qWarning("Qt'nin Türkçe çevirileri (qt_tr.qm) bulunamadı; Qt'nin düğmeleri İngilizce kalır.");
    delete ceviri;
}
} // namespace

TorvelUygulama::TorvelUygulama(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Torvel Shop"));
    setOrganizationName(QStringLiteral("Torvel"));
    setApplicationVersion(programSurumu());
    qtCevirileriniYukle(this);
}

bool TorvelUygulama::notify(QObject* alici, QEvent* olay)
{
    // The last net: the rules catch their failures where a user action enters them, so what
    // lands here is a fault of ours. It is told and logged, and the program goes on.
    try {
        return QApplication::notify(alici, olay);
    } catch (const VeritabaniHatasi& h) {
        hataBildir(h);
    } catch (const std::exception& h) {
        hataBildir(VeritabaniHatasi(QString::fromLocal8Bit(h.what())));
    }
    return false;
}
