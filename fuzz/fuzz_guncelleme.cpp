// Update packages, unpacked by the updater over an installation folder made afresh for every run.
// An input that starts with "PK" is the package itself; any other is read as lines
// "name<TAB>content", packed first, so that names reach the unpacking without a zip to guess.
//
// Beyond "no crash, no hang":
// - nothing is written outside the installation folder (nor in the current folder);
// - a package refused leaves the folder exactly as it was (files, contents, permissions,
//   folders);
// - the shop's files (db.db, ayarlar.txt, baglanti.ini, kurulum.ini, SLAYT/, the existing report
//   templates) are never replaced;
// - a file that changed or appeared is named by an entry of the package, and the folder of the
//   copies is gone.
#include "fuzzOrtak.h"
#include "install/paketAcma.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

using namespace Qt::StringLiterals;

namespace
{
QTemporaryDir* kok = nullptr;

// Every file and folder under yol: what it is, its permissions and content.
QMap<QString, QByteArray> resim(const QString& yol)
{
    QMap<QString, QByteArray> r;
    QDirIterator it(yol, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        QByteArray d = (f.isSymLink() ? "L"
                        : f.isDir()   ? "D"
                                      : "F") +
                       QByteArray::number(int(f.permissions())) + ':';
        if (f.isFile() && !f.isSymLink()) {
            QFile dosya(f.filePath());
            if (dosya.open(QIODevice::ReadOnly))
                d += dosya.readAll();
        }
        r.insert(QDir(yol).relativeFilePath(f.filePath()), d);
    }
    return r;
}

void yaz(const QString& yol, const QByteArray& icerik)
{
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QFile f(yol);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        kural("kurulum hazırlanamadı", yol);
    f.write(icerik);
}

// The shop's files and the program's, as an installation has them.
void kurulumYap(const QString& d)
{
    QDir(d).removeRecursively();
    yaz(d + u"/torvel"_s, "program");
    yaz(d + u"/script.sql"_s, "-- eski");
    yaz(d + u"/db.db"_s, "dükkânın verisi");
    yaz(d + u"/ayarlar.txt"_s, "ayar");
    yaz(d + u"/baglanti.ini"_s, "[MSSQL]");
    yaz(d + u"/kurulum.ini"_s, "[Kurulum]");
    yaz(d + u"/Raporlar/fis.fr3"_s, "dükkânın şablonu");
    yaz(d + u"/SLAYT/1.jpg"_s, "resim");
    yaz(d + u"/alt/dosya.txt"_s, "alt");
    QFile::setPermissions(d + u"/torvel"_s,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

bool dukkanin(const QString& ad, const QMap<QString, QByteArray>& once)
{
    static const QStringList dosyalar{u"db.db"_s, u"ayarlar.txt"_s, u"baglanti.ini"_s,
                                      u"kurulum.ini"_s};
    return dosyalar.contains(ad) || ad.startsWith(u"SLAYT/"_s) ||
           (ad.startsWith(u"Raporlar/"_s) && once.contains(ad));
}

// Lines "name<TAB>content" as a zip; false when QuaZip will not write such a name.
bool paketle(const QByteArray& veri, const QString& paket)
{
    QuaZip z(paket);
    if (!z.open(QuaZip::mdCreate))
        return false;
    for (const QByteArray& satir : veri.split('\n')) {
        const qsizetype sekme = satir.indexOf('\t');
        const QString ad = QString::fromUtf8(sekme < 0 ? satir : satir.left(sekme));
        QuaZipFile f(&z);
        if (!f.open(QIODevice::WriteOnly, QuaZipNewInfo(ad)))
            return false;
        if (sekme >= 0)
            f.write(satir.mid(sekme + 1));
        f.close();
    }
    z.close();
    return z.getZipError() == 0;
}

// The names of the package as the updater reads them, without separators doubled.
QStringList adlar(const QString& paket)
{
    QStringList l;
    QuaZip z(paket);
    if (!z.open(QuaZip::mdUnzip))
        return l;
    for (bool var = z.goToFirstFile(); var; var = z.goToNextFile()) {
        // As the updater reads it: the whole name (getCurrentFileName stops at 256 bytes).
        QuaZipFileInfo64 bilgi;
        z.getCurrentFileInfo(&bilgi);
        QString ad = bilgi.name;
        ad.replace(QLatin1Char('\\'), QLatin1Char('/'));
        l << ad.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
    }
    return l;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzBaslat(argc, argv);
    // In memory where there is such a folder: the updater syncs every file it writes, and a
    // disk would allow a few runs a second.
    const QFileInfo bellek(u"/dev/shm"_s);
    // Removed when the run ends.
    static QTemporaryDir klasor(bellek.isDir() && bellek.isWritable()
                                    ? u"/dev/shm/fuzz_guncelleme-XXXXXX"_s
                                    : QDir::tempPath() + u"/fuzz_guncelleme-XXXXXX"_s);
    kok = &klasor;
    // Beside the installation, deeper than any "../" of a few levels reaches: nothing may appear
    // there.
    yaz(kok->filePath(u"dis/ic/ic/komsu.txt"_s), "komşu");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy)
{
    const QByteArray girdi(reinterpret_cast<const char*>(veri), qsizetype(boy));
    const QString klasor = kok->filePath(u"dis/ic/ic/kurulum"_s);
    const QString paket = kok->filePath(u"paket.zip"_s);
    kurulumYap(klasor);
    QFile::remove(paket);
    if (girdi.startsWith("PK"))
        yaz(paket, girdi);
    else if (!paketle(girdi, paket))
        return 0;
    const QStringList girdiler = adlar(paket);
    const QMap<QString, QByteArray> disari = resim(kok->path());
    const QMap<QString, QByteArray> once = resim(klasor);
    const QStringList burada = QDir::current().entryList(QDir::AllEntries | QDir::Hidden);

    const bool basarili = paketiAc(paket, klasor, [](const QString&) {});

    const QMap<QString, QByteArray> sonra = resim(klasor);
    // Outside: what there was, the installation apart.
    QMap<QString, QByteArray> disariSonra = resim(kok->path());
    QMap<QString, QByteArray> disariOnce = disari;
    for (auto* m : {&disariOnce, &disariSonra})
        for (auto it = m->begin(); it != m->end();)
            it = it.key().startsWith(u"dis/ic/ic/kurulum"_s) ? m->erase(it) : std::next(it);
    DEGISMEZ(disariOnce == disariSonra, QStringList(disariSonra.keys()).join(u' '));
    DEGISMEZ(QDir::current().entryList(QDir::AllEntries | QDir::Hidden) == burada);
    if (!basarili) {
        DEGISMEZ(sonra == once, QStringList(sonra.keys()).join(u' '));
        return 0;
    }
    DEGISMEZ(!sonra.contains(paketYedekKlasoru));
    for (auto it = once.cbegin(); it != once.cend(); ++it)
        if (dukkanin(it.key(), once))
            DEGISMEZ(sonra.value(it.key()) == it.value(), it.key());
    for (auto it = sonra.cbegin(); it != sonra.cend(); ++it) {
        if (once.value(it.key()) == it.value() || it.value().startsWith('D'))
            continue;
        DEGISMEZ(girdiler.contains(it.key()), it.key() + u" | "_s + girdiler.join(u" | "_s));
        DEGISMEZ(!dukkanin(it.key(), once), it.key());
    }
    return 0;
}
