#include "install/paketAcma.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

namespace
{
// No file of ours comes near it; a larger entry is a zip bomb, not an update.
constexpr quint64 enFazlaBoy = 512ULL * 1024 * 1024;

// A name inside the package that stays inside the folder; empty when it would not.
QString guvenliAd(const QString& ad)
{
    // A control character (a NUL above all) would name one file when it is written and another,
    // or none, when it is removed again.
    for (const QChar c : ad)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return QString();
    QString n = ad;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (n.isEmpty() || n.startsWith(QLatin1Char('/')) ||
        (n.size() > 1 && n.at(1) == QLatin1Char(':')))
        return QString();
    const QStringList parcalar = n.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& p : parcalar)
        if (p == u".." || p == u".")
            return QString();
    // The copies it makes must stay as they were until the end.
    if (parcalar.isEmpty() || parcalar.constFirst() == paketYedekKlasoru)
        return QString();
    return parcalar.join(QLatin1Char('/'));
}

// The path in the folder that the program would open for ad: folders and files are matched
// without regard to letter case, as the program does.
QString programinGorduguYol(const QDir& klasor, const QString& ad)
{
    QString sonuc = klasor.absolutePath();
    for (const QString& parca : ad.split(QLatin1Char('/'))) {
        QString bulunan = parca;
        if (!QFileInfo::exists(sonuc + QLatin1Char('/') + parca))
            for (const QString& e :
                 QDir(sonuc).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
                if (e.compare(parca, Qt::CaseInsensitive) == 0) {
                    bulunan = e;
                    break;
                }
        sonuc += QLatin1Char('/') + bulunan;
    }
    return sonuc;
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
    // "RAPORLAR/fis.fr3" beside the shop's "Raporlar/fis.fr3" would be the template the program
    // opens next time.
    return k.startsWith(u"raporlar/") && QFileInfo::exists(programinGorduguYol(klasor, ad));
}

// Makes the folders up to yol that are missing, outermost first, and notes each one made.
bool klasorleriYap(const QDir& klasor, const QString& ad, QStringList& yapilanlar)
{
    QString yol = klasor.absolutePath();
    const QStringList parcalar = ad.split(QLatin1Char('/'));
    for (qsizetype i = 0; i + 1 < parcalar.size(); ++i) {
        yol += QLatin1Char('/') + parcalar.at(i);
        const QFileInfo f(yol);
        if (f.isDir() && !f.isSymLink())
            continue;
        if (f.exists() || f.isSymLink() || !QDir().mkdir(yol))
            return false;
        yapilanlar << yol;
    }
    return true;
}
} // namespace

bool paketiAc(const QString& paket, const QString& klasorYolu,
              const std::function<void(const QString&)>& gunluk)
{
    const QDir klasor(klasorYolu);
    // Paths are joined by hand: QDir::filePath takes a name starting with ':' (a Qt resource) as
    // absolute and would write it into the current folder.
    const auto yolu = [kok = klasor.absolutePath()](const QString& ad) -> QString {
        return kok + QLatin1Char('/') + ad;
    };
    const QString yedek = yolu(paketYedekKlasoru);
    QDir(yedek).removeRecursively();
    QStringList degisen, yeni, klasorler;
    bool basarili = true;
    QuaZip zip(paket);
    if (!zip.open(QuaZip::mdUnzip)) {
        gunluk(QStringLiteral("Paket açılamadı."));
        return false;
    }
    for (bool var = zip.goToFirstFile(); basarili && var; var = zip.goToNextFile()) {
        QuaZipFileInfo64 bilgi;
        if (!zip.getCurrentFileInfo(&bilgi)) {
            gunluk(QStringLiteral("Paketin içeriği okunamadı."));
            basarili = false;
            break;
        }
        if (bilgi.name.endsWith(QLatin1Char('/')))
            continue;
        const QString ad = guvenliAd(bilgi.name);
        if (ad.isEmpty()) {
            gunluk(QStringLiteral("Reddedildi (klasör dışı): ") + bilgi.name);
            continue;
        }
        if (dukkanin(ad, klasor)) {
            gunluk(QStringLiteral("Dükkânın dosyası korundu: ") + ad);
            continue;
        }
        if (bilgi.uncompressedSize > enFazlaBoy) {
            gunluk(QStringLiteral("Çok büyük: ") + ad);
            basarili = false;
            break;
        }
        const QString hedef = yolu(ad);
        QuaZipFile f(&zip);
        if (!f.open(QIODevice::ReadOnly)) {
            gunluk(QStringLiteral("Okunamadı: ") + ad);
            basarili = false;
            break;
        }
        // The size in the header may lie: read in pieces and stop past the limit.
        QByteArray icerik;
        char parca[65536];
        for (qint64 n; (n = f.read(parca, sizeof parca)) > 0;) {
            icerik.append(parca, n);
            if (quint64(icerik.size()) > enFazlaBoy)
                break;
        }
        f.close();
        if (f.getZipError() != UNZ_OK || quint64(icerik.size()) > enFazlaBoy) {
            gunluk(QStringLiteral("Bozuk girdi: ") + ad);
            basarili = false;
            break;
        }
        if (!klasorleriYap(klasor, ad, klasorler)) {
            gunluk(QStringLiteral("Yazılamadı: ") + ad);
            basarili = false;
            break;
        }
        if (degisen.contains(ad) || yeni.contains(ad)) {
            gunluk(QStringLiteral("Pakette iki kez var: ") + ad);
            basarili = false;
            break;
        }
        const QFileInfo eski(hedef);
        if (eski.exists() || eski.isSymLink()) {
            // Only a plain file is replaced: its copy can be put back.
            const QString kopya = yedek + QLatin1Char('/') + ad;
            if (!eski.isFile() || eski.isSymLink() ||
                !QDir().mkpath(QFileInfo(kopya).absolutePath()) || !QFile::copy(hedef, kopya)) {
                gunluk(QStringLiteral("Yedeklenemedi: ") + ad);
                basarili = false;
                break;
            }
            degisen << ad;
        } else
            yeni << ad;
        QSaveFile s(hedef);
        if (!s.open(QIODevice::WriteOnly) || s.write(icerik) != icerik.size() || !s.commit()) {
            gunluk(QStringLiteral("Yazılamadı: ") + ad);
            basarili = false;
            break;
        }
        QFile::setPermissions(hedef, bilgi.getPermissions() | QFileDevice::ReadOwner |
                                         QFileDevice::WriteOwner);
        gunluk(QStringLiteral("Yazıldı: ") + ad);
    }
    if (basarili && zip.getZipError() != UNZ_OK) {
        gunluk(QStringLiteral("Paketin içeriği okunamadı."));
        basarili = false;
    }
    zip.close();

    if (!basarili) {
        // Everything back as it was: the replaced files from their copies (with their
        // permissions), the new files and the folders made for them gone.
        for (const QString& ad : std::as_const(degisen)) {
            const QString kopya = yedek + QLatin1Char('/') + ad;
            QFile::remove(yolu(ad));
            QFile::copy(kopya, yolu(ad));
            QFile::setPermissions(yolu(ad), QFile::permissions(kopya));
        }
        for (const QString& ad : std::as_const(yeni))
            QFile::remove(yolu(ad));
        for (qsizetype i = klasorler.size() - 1; i >= 0; --i)
            QDir().rmdir(klasorler.at(i));
        gunluk(QStringLiteral("Güncelleme geri alındı."));
    }
    QDir(yedek).removeRecursively();
    return basarili;
}
