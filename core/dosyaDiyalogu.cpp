#include "core/dosyaDiyalogu.h"

#include "core/etkilesim.h"
#include "core/platform.h"
#include "core/veritabani.h"

#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMimeDatabase>
#include <QSortFilterProxyModel>
#include <sqlite3.h>

namespace
{

// Where the database's files are: the canonical folder and the database's file name.
struct VeritabaniYeri {
    QString klasor;
    QString ad;
};

QString kanonikKlasor(const QString& klasor)
{
    const QString k = QFileInfo(klasor).canonicalFilePath();
    return k.isEmpty() ? QFileInfo(klasor).absoluteFilePath() : k;
}

// The installation's db.db, and the file myConn has open when that is another one.
QList<VeritabaniYeri> veritabaniYerleri()
{
    QStringList yollar{kurulumYolu(QStringLiteral("db.db"))};
    if (sqlite3* db = myConnTutamagi())
        if (const char* ad = sqlite3_db_filename(db, "main"); ad && *ad)
            yollar << QString::fromUtf8(ad);
    QList<VeritabaniYeri> l;
    for (const QString& yol : yollar) {
        const QFileInfo f(yol);
        const VeritabaniYeri y{kanonikKlasor(f.absolutePath()), f.fileName()};
        bool var = false;
        for (const VeritabaniYeri& o : l)
            var = var || (o.klasor == y.klasor && o.ad == y.ad);
        if (!var)
            l << y;
    }
    return l;
}

// The database and the files SQLite keeps beside it; a copy a technician named "db.db-eski"
// is the shop's own file and stays listed.
bool veritabaniAdi(const QString& ad, const QString& veritabani)
{
    if (ad == veritabani)
        return true;
    if (!ad.startsWith(veritabani + QLatin1Char('-')))
        return false;
    const QStringView ek = QStringView(ad).mid(veritabani.size() + 1);
    return ek == u"wal" || ek == u"shm" || ek == u"journal" || ek.startsWith(u"mj");
}

// The name first: only a name like the database's costs a look at its folder's real path.
bool yerlerdenBiri(const QList<VeritabaniYeri>& yerler, const QString& yol)
{
    const QFileInfo f(yol);
    const QString ad = f.fileName();
    QString klasor;
    for (const VeritabaniYeri& y : yerler) {
        if (!veritabaniAdi(ad, y.ad))
            continue;
        if (klasor.isEmpty())
            klasor = kanonikKlasor(f.absolutePath());
        if (klasor == y.klasor)
            return true;
    }
    return false;
}

// Qt's provider asks the MIME database for a file's type, and for a name it does not know the
// MIME database opens the file to read its first bytes. The type by name is enough for a list.
class AdIleSimgeSaglayici : public QFileIconProvider
{
public:
    using QFileIconProvider::icon;

    QIcon icon(const QFileInfo& bilgi) const override
    {
        if (!bilgi.isFile())
            return QFileIconProvider::icon(bilgi);
        const QMimeType tur = turu(bilgi);
        QIcon simge = QIcon::fromTheme(tur.iconName());
        if (simge.isNull())
            simge = QIcon::fromTheme(tur.genericIconName());
        return simge.isNull() ? icon(QAbstractFileIconProvider::File) : simge;
    }

    QString type(const QFileInfo& bilgi) const override
    {
        if (bilgi.isDir())
            return QStringLiteral("Klasör");
        if (!bilgi.isFile())
            return QFileIconProvider::type(bilgi);
        const QMimeType tur = turu(bilgi);
        return tur.comment().isEmpty() ? tur.name() : tur.comment();
    }

private:
    static QMimeType turu(const QFileInfo& bilgi)
    {
        return QMimeDatabase().mimeTypeForFile(bilgi.fileName(), QMimeDatabase::MatchExtension);
    }
};

// The dialog's model may ask the provider until the program ends (its file information is
// gathered on a thread of its own), so the provider is never destroyed.
QFileIconProvider* simgeSaglayici()
{
    static auto* s = new AdIleSimgeSaglayici;
    return s;
}

// Leaves the open database's files out of the list.
class VeritabaniniGizle : public QSortFilterProxyModel
{
public:
    explicit VeritabaniniGizle(QObject* ust)
        : QSortFilterProxyModel(ust), yerler(veritabaniYerleri())
    {
    }

    // The file model sorts itself (folders first); the proxy keeps its order.
    void sort(int sutun, Qt::SortOrder sira) override
    {
        if (sourceModel())
            sourceModel()->sort(sutun, sira);
    }

protected:
    bool filterAcceptsRow(int satir, const QModelIndex& ust) const override
    {
        const auto* m = qobject_cast<const QFileSystemModel*>(sourceModel());
        return !m || !yerlerdenBiri(yerler, m->filePath(m->index(satir, 0, ust)));
    }

private:
    const QList<VeritabaniYeri> yerler;
};

// No Q_OBJECT: to the rest of the program it is a QFileDialog. The accept refuses the database's
// files, typed or picked: written over or read as a picture they are lost or their locks are.
class TdosyaDiyalogu : public QFileDialog
{
public:
    TdosyaDiyalogu(QWidget* ust, const QString& baslik, const QString& filtre)
        : QFileDialog(ust, baslik)
    {
        setOption(QFileDialog::DontUseNativeDialog);
        setIconProvider(simgeSaglayici());
        setProxyModel(new VeritabaniniGizle(this));
        setNameFilter(filtre);
    }

    QString secilen() const
    {
        const QStringList l = selectedFiles();
        return l.isEmpty() ? QString() : l.constFirst();
    }

    void accept() override
    {
        for (const QString& yol : selectedFiles())
            if (veritabaniDosyasiMi(yol)) {
                bilgiMesaji(QStringLiteral("Bu dosya programın kullandığı veritabanıdır, "
                                           "seçilemez:\r\n") +
                            QFileInfo(yol).fileName());
                return;
            }
        QFileDialog::accept();
    }
};

} // namespace

bool veritabaniDosyasiMi(const QString& yol)
{
    return !yol.isEmpty() && yerlerdenBiri(veritabaniYerleri(), yol);
}

QString dosyaAcDiyalogu(QWidget* ust, const QString& baslik, const QString& filtre)
{
    TdosyaDiyalogu d(ust, baslik, filtre);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(QFileDialog::ExistingFile);
    return d.exec() == QDialog::Accepted ? d.secilen() : QString();
}

QString dosyaKaydetDiyalogu(QWidget* ust, const QString& baslik, const QString& onerilenAd,
                            const QString& filtre, const QString& sonek)
{
    TdosyaDiyalogu d(ust, baslik, filtre);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    if (!sonek.isEmpty())
        d.setDefaultSuffix(sonek);
    if (!onerilenAd.isEmpty())
        d.selectFile(onerilenAd);
    return d.exec() == QDialog::Accepted ? d.secilen() : QString();
}
