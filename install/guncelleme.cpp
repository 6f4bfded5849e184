// The updater: puts a downloaded update package over the installation and starts the program
// again.
//   GUNCELLEME <installation folder> <package.zip> <program name>
//
// It waits for the program to end (its single-instance lock free), unpacks the package over
// the folder and keeps a copy of every file it replaces, putting them all back if anything
// fails. The shop's own data is never replaced: db.db, ayarlar.txt, baglanti.ini, kurulum.ini,
// the slideshow pictures and report templates that already exist. Entries with absolute paths
// or ".." are refused. What it did goes to guncelleme.log beside the program.

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSaveFile>
#include <QThread>
#include <cstdio>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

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

// A name inside the package that stays inside the folder; empty when it would not.
QString guvenliAd(const QString& ad)
{
    QString n = ad;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (n.isEmpty() || n.startsWith(QLatin1Char('/')) ||
        (n.size() > 1 && n.at(1) == QLatin1Char(':')))
        return QString();
    const QStringList parcalar = n.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& p : parcalar)
        if (p == u".." || p == u".")
            return QString();
    return parcalar.join(QLatin1Char('/'));
}

// The shop's own files: never replaced by an update.
bool dukkanin(const QString& ad, const QDir& klasor)
{
    const QString k = ad.toLower();
    static const QStringList dosyalar{QStringLiteral("db.db"), QStringLiteral("ayarlar.txt"),
                                      QStringLiteral("baglanti.ini"),
                                      QStringLiteral("kurulum.ini")};
    if (dosyalar.contains(k) || k.startsWith(u"slayt/"))
        return true;
    return k.startsWith(u"raporlar/") && QFileInfo::exists(klasor.filePath(ad));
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

    const QString yedek = klasor.filePath(QStringLiteral(".guncelleme_yedegi"));
    QDir(yedek).removeRecursively();
    QStringList degisen, yeni;
    bool basarili = true;
    QuaZip zip(paket);
    if (!zip.open(QuaZip::mdUnzip)) {
        yaz(QStringLiteral("Paket açılamadı."));
        basarili = false;
    }
    for (bool var = basarili && zip.goToFirstFile(); basarili && var; var = zip.goToNextFile()) {
        QuaZipFileInfo64 bilgi;
        zip.getCurrentFileInfo(&bilgi);
        if (bilgi.name.endsWith(QLatin1Char('/')))
            continue;
        const QString ad = guvenliAd(bilgi.name);
        if (ad.isEmpty()) {
            yaz(QStringLiteral("Reddedildi (klasör dışı): ") + bilgi.name);
            continue;
        }
        if (dukkanin(ad, klasor)) {
            yaz(QStringLiteral("Dükkânın dosyası korundu: ") + ad);
            continue;
        }
        const QString hedef = klasor.filePath(ad);
        QuaZipFile f(&zip);
        if (!f.open(QIODevice::ReadOnly)) {
            yaz(QStringLiteral("Okunamadı: ") + ad);
            basarili = false;
            break;
        }
        const QByteArray icerik = f.readAll();
        f.close();
        if (f.getZipError() != UNZ_OK) {
            yaz(QStringLiteral("Bozuk girdi: ") + ad);
            basarili = false;
            break;
        }
        if (QFileInfo::exists(hedef)) {
            const QString kopya = yedek + QLatin1Char('/') + ad;
            QDir().mkpath(QFileInfo(kopya).absolutePath());
            if (!QFile::copy(hedef, kopya)) {
                yaz(QStringLiteral("Yedeklenemedi: ") + ad);
                basarili = false;
                break;
            }
            degisen << ad;
        } else
            yeni << ad;
        QDir().mkpath(QFileInfo(hedef).absolutePath());
        QSaveFile s(hedef);
        if (!s.open(QIODevice::WriteOnly) || s.write(icerik) != icerik.size() || !s.commit()) {
            yaz(QStringLiteral("Yazılamadı: ") + ad);
            basarili = false;
            break;
        }
        QFile::setPermissions(hedef, bilgi.getPermissions() | QFileDevice::ReadOwner |
                                         QFileDevice::WriteOwner);
        yaz(QStringLiteral("Yazıldı: ") + ad);
    }
    zip.close();

    if (!basarili) {
        // Everything back as it was: the replaced files from their copies, the new ones gone.
        for (const QString& ad : std::as_const(degisen)) {
            QFile::remove(klasor.filePath(ad));
            QFile::copy(yedek + QLatin1Char('/') + ad, klasor.filePath(ad));
        }
        for (const QString& ad : std::as_const(yeni))
            QFile::remove(klasor.filePath(ad));
        yaz(QStringLiteral("Güncelleme geri alındı."));
    } else {
        QFile::remove(paket);
        yaz(QStringLiteral("Güncelleme tamamlandı."));
    }
    QDir(yedek).removeRecursively();
    if (!QProcess::startDetached(klasor.filePath(program), {}, klasor.absolutePath()))
        yaz(QStringLiteral("Program başlatılamadı: ") + program);
    return basarili ? 0 : 1;
}
