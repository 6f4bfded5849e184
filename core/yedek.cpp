#include "core/yedek.h"

#include "core/etkilesim.h"
#include "core/platform.h"
#include "core/veritabani.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QUrl>
#include <QUuid>
#include <QVariant>
#include <filesystem>
#include <sqlite3.h>

namespace
{

// VACUUM INTO needs a target that does not exist; the finished copy then replaces the old one
// in a single rename, so a failure never leaves half a file under the target name.
QString kopyala(QSqlDatabase& kaynak, const QString& hedef)
{
    const QFileInfo fi(hedef);
    const QString gecici = fi.absolutePath() + QStringLiteral("/.") + fi.fileName() +
                           QLatin1Char('.') +
                           QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
    QSqlQuery q(kaynak);
    if (!q.prepare(QStringLiteral("VACUUM INTO :hedef")))
        return q.lastError().text();
    q.bindValue(QStringLiteral(":hedef"), gecici);
    if (!q.exec()) {
        QFile::remove(gecici);
        return q.lastError().text();
    }
    q.finish();
    std::error_code hata;
    std::filesystem::rename(QFile::encodeName(gecici).toStdString(),
                            QFile::encodeName(hedef).toStdString(), hata);
    if (hata) {
        QFile::remove(gecici);
        return QStringLiteral("Dosya yazılamadı: ") + hedef + QStringLiteral(" (") +
               QString::fromLocal8Bit(hata.message()) + QLatin1Char(')');
    }
    return {};
}

// A separate, read-only connection to a file that is not ours yet.
class GeciciBaglanti
{
public:
    explicit GeciciBaglanti(const QString& yol)
        : ad(QStringLiteral("yedek_") + QUuid::createUuid().toString(QUuid::WithoutBraces))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), ad);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY"));
        db.setDatabaseName(
            QUrl::fromLocalFile(QFileInfo(yol).absoluteFilePath()).toString(QUrl::FullyEncoded) +
            QStringLiteral("?mode=ro"));
        acik = db.open();
        if (!acik)
            hata = db.lastError().text();
    }
    ~GeciciBaglanti()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(ad, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(ad);
    }
    QSqlDatabase db() const { return QSqlDatabase::database(ad, false); }

    const QString ad;
    bool acik = false;
    QString hata;
};

QStringList sutunlar(const QSqlDatabase& db, const QString& tablo)
{
    QSqlQuery q(db);
    QStringList l;
    // The name comes from the program's own list.
    if (!q.exec(QStringLiteral("PRAGMA table_info(\"") + tablo + QStringLiteral("\")")))
        return l;
    while (q.next())
        l << q.value(1).toString();
    return l;
}

// Copies the file at kaynak into myConn with SQLite's online backup.
QString icineKopyala(const QString& kaynak)
{
    sqlite3* hedef = myConnTutamagi();
    if (!hedef)
        return QStringLiteral("Veritabanı bağlantısı açık değil");
    sqlite3* yedek = nullptr;
    const QByteArray yol = QFile::encodeName(QFileInfo(kaynak).absoluteFilePath());
    if (sqlite3_open_v2(yol.constData(), &yedek, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        const QString h = QString::fromUtf8(sqlite3_errmsg(yedek));
        sqlite3_close(yedek);
        return h;
    }
    QString hata;
    if (sqlite3_backup* b = sqlite3_backup_init(hedef, "main", yedek, "main")) {
        const int r = sqlite3_backup_step(b, -1);
        sqlite3_backup_finish(b);
        if (r != SQLITE_DONE)
            hata = QString::fromUtf8(sqlite3_errstr(r));
    } else {
        hata = QString::fromUtf8(sqlite3_errmsg(hedef));
    }
    sqlite3_close(yedek);
    return hata;
}

} // namespace

QString veritabaniYolu()
{
    return kurulumYolu(QStringLiteral("db.db"));
}

QString yedekDosyaAdi(const QDateTime& zaman)
{
    return QStringLiteral("Torvel_Yedek_") + zaman.toString(QStringLiteral("yyyyMMdd_HHmm")) +
           QStringLiteral(".db");
}

bool veritabaniYedekle(const QString& hedef)
{
    const QString kaynak = veritabaniYolu();
    QString hata;
    if (QFileInfo(hedef).absoluteFilePath() == QFileInfo(kaynak).absoluteFilePath()) {
        hata = QStringLiteral("Yedek, kullanılan veritabanının üzerine yazılamaz.");
    } else {
        QSqlDatabase db = myConn();
        if (!db.isOpen())
            myConnAc(kaynak);
        hata = db.isOpen() ? kopyala(db, hedef) : db.lastError().text();
    }
    if (hata.isEmpty()) {
        bilgiMesaji(QStringLiteral("Yedekleme başarılı!\r\n") + hedef);
        return true;
    }
    qWarning("Yedekleme: %s", qPrintable(hata));
    hataMesaji(QStringLiteral("Yedekleme başarısız! Dosya kopyalanamadı.\r\nKaynak: ") + kaynak);
    return false;
}

QString yedekDogrula(const QString& yol)
{
    const QString bozuk = QStringLiteral("Seçilen dosya bozuk veya bir veritabanı değil. Geri "
                                         "yükleme yapılmadı.");
    if (!QFileInfo(yol).isFile())
        return QStringLiteral("Seçilen dosya bulunamadı: ") + yol;
    // SQLite's own words ("file is not a database") are for the log, not for the cashier.
    GeciciBaglanti b(yol);
    if (!b.acik) {
        qWarning("Geri yükleme, %s: %s", qPrintable(yol), qPrintable(b.hata));
        return bozuk;
    }
    QSqlQuery q(b.db());
    if (!q.exec(QStringLiteral("PRAGMA integrity_check")) || !q.next()) {
        qWarning("Geri yükleme, %s: %s", qPrintable(yol), qPrintable(q.lastError().text()));
        return bozuk;
    }
    if (q.value(0).toString() != QStringLiteral("ok")) {
        qWarning("Geri yükleme, %s: %s", qPrintable(yol), qPrintable(q.value(0).toString()));
        return bozuk;
    }
    q.finish();
    // The program's tables, and in them no column the program does not know: a file with the
    // right names and foreign contents would break every screen after the restart. An older
    // backup may lack later columns; the schema updater adds them.
    QSqlDatabase bizim = myConn();
    for (const char* ad :
         {"stok", "stokhar", "fatura", "odeme", "cari", "carihar", "user", "yetkiler", "ayarlar"}) {
        const QString tablo = QLatin1String(ad);
        const QStringList yedekteki = sutunlar(b.db(), tablo);
        if (yedekteki.isEmpty())
            return QStringLiteral("Seçilen dosya bir Torvel Shop veritabanı değil (eksik tablo: ") +
                   tablo + QStringLiteral("). Geri yükleme yapılmadı.");
        const QStringList bilinen = bizim.isOpen() ? sutunlar(bizim, tablo) : QStringList();
        if (bilinen.isEmpty())
            continue;
        for (const QString& sutun : yedekteki)
            if (!bilinen.contains(sutun, Qt::CaseInsensitive) ||
                !yedekteki.contains(QStringLiteral("id"), Qt::CaseInsensitive))
                return QStringLiteral("Seçilen dosya bir Torvel Shop veritabanı değil (") + tablo +
                       QStringLiteral(" tablosu tanınmıyor). Geri yükleme yapılmadı.");
    }
    return {};
}

GeriYukleme veritabaniGeriYukle(const QString& secilen)
{
    const QString red = yedekDogrula(secilen);
    if (!red.isEmpty()) {
        bilgiMesaji(red);
        return GeriYukleme::Reddedildi;
    }
    if (!onayAl(QStringLiteral("Mevcut tüm veriler SEÇİLEN YEDEKLE değiştirilecek!\r\nKaynak: ") +
                QFileInfo(secilen).fileName() + QStringLiteral("\r\n") +
                QStringLiteral("Bu işlem GERİ ALINAMAZ. Devam edilsin mi?")))
        return GeriYukleme::Vazgecildi;

    const QString hedef = veritabaniYolu();
    // Keep what is replaced: a wrong choice must not cost the shop its data.
    const QString guvenlik =
        QFileInfo(hedef).absolutePath() + QStringLiteral("/db_GeriYukleOncesi_") +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")) +
        QStringLiteral(".db");
    QString hata;
    QSqlDatabase db = myConn();
    if (!db.isOpen())
        myConnAc(hedef);
    hata = db.isOpen() ? kopyala(db, guvenlik) : db.lastError().text();
    // The backup is copied into the open connection page by page by SQLite itself: replacing
    // db.db under an open connection leaves its write-ahead log to be replayed onto the new file.
    if (hata.isEmpty())
        hata = icineKopyala(secilen);
    if (!hata.isEmpty()) {
        qWarning("Geri yükleme: %s", qPrintable(hata));
        hataMesaji(QStringLiteral("Geri yükleme hatası: yedek kopyalanamadı. Ayrıntılar hata.log "
                                  "dosyasında."));
        return GeriYukleme::Basarisiz;
    }
    // The program restarts on the restored file; nothing may write here before it does.
    myConnKapat();
    bilgiMesaji(QStringLiteral("Geri yükleme başarılı! Program yeniden başlatılıyor..."));
    return GeriYukleme::Basarili;
}
