#include "app/uygulama.h"

#include "core/etkilesim.h"
#include "core/hata.h"
#include "core/veritabani.h"

TorvelUygulama::TorvelUygulama(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Torvel Shop"));
    setOrganizationName(QStringLiteral("Torvel"));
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
