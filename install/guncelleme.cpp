// The updater: puts a downloaded update package over the installation and starts the program
// again.
//   GUNCELLEME <installation folder> <package.zip> <program name>
//
// It waits for the program to end (its single-instance lock free) and unpacks the package over
// the folder (install/paketAcma: copies of what it replaces, all put back if anything fails, the
// shop's own data never replaced). What it did goes to guncelleme.log beside the program.
#include "install/paketAcma.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QThread>
#include <cstdio>

namespace
{
QFile gunluk;

void yaz(const QString& metin)
{
    const QByteArray satir =
        (QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss ")) + metin +
         QLatin1Char('\n'))
            .toUtf8();
    gunluk.write(satir);
    gunluk.flush();
    std::fputs(satir.constData(), stderr);
}

// Waits until the program has ended: its lock can be taken (a crashed copy's lock is stale).
bool programBitti()
{
    QLockFile kilit(QDir::temp().filePath(QStringLiteral("Torvel_Unique_Mutex_Name.lock")));
    for (int i = 0; i < 120; ++i) {
        if (kilit.tryLock(500)) {
            kilit.unlock();
            return true;
        }
    }
    return false;
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    if (a.size() < 4) {
        std::fputs("kullanım: GUNCELLEME <kurulum klasörü> <paket.zip> <program>\n", stderr);
        return 2;
    }
    const QDir klasor(a.at(1));
    const QString paket = a.at(2);
    const QString program = a.at(3);
    gunluk.setFileName(klasor.filePath(QStringLiteral("guncelleme.log")));
    gunluk.open(QIODevice::Append);
    yaz(QStringLiteral("Güncelleme başladı: ") + paket);
    if (!programBitti())
        yaz(QStringLiteral("Program kapanmadı; yine de devam ediliyor."));

    const bool basarili = paketiAc(paket, klasor.absolutePath(), yaz);
    if (basarili) {
        QFile::remove(paket);
        yaz(QStringLiteral("Güncelleme tamamlandı."));
    }
    if (!QProcess::startDetached(klasor.filePath(program), {}, klasor.absolutePath()))
        yaz(QStringLiteral("Program başlatılamadı: ") + program);
    return basarili ? 0 : 1;
}
