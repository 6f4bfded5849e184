#include "core/veritabani.h"

#include "core/bicim.h"
#include "core/etkilesim.h"
#include "core/gridModeli.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QUrl>
#include <sqlite3.h>

VeritabaniHatasi::VeritabaniHatasi(const QString& metin, const QString& teknik)
    : std::runtime_error(metin.toStdString()), teknik_(teknik)
{
}

QString hataMetni(int kod, const QString& metin)
{
    switch (kod & 0xff) {
    case SQLITE_CONSTRAINT:
        // A trigger's RAISE is ours and already says what is wrong, in Turkish; SQLite's own
        // constraint texts end in "constraint failed".
        if (!metin.trimmed().isEmpty() && !metin.contains(QLatin1String("constraint failed")))
            return metin.trimmed();
        return QStringLiteral("Kayıt yazılamadı: aynı kayıt zaten var ya da zorunlu bir bilgi "
                              "eksik.");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("Veritabanı şu an başka bir işlem tarafından kullanılıyor; lütfen "
                              "biraz sonra tekrar deneyin.");
    case SQLITE_READONLY:
        return QStringLiteral("Veritabanı dosyasına yazılamıyor (salt okunur).");
    case SQLITE_IOERR:
        return QStringLiteral("Veritabanı dosyası okunurken ya da yazılırken disk hatası oluştu.");
    case SQLITE_FULL:
        return QStringLiteral("Disk dolu, veritabanına yazılamadı.");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return QStringLiteral("Veritabanı dosyası bozuk ya da bir veritabanı dosyası değil.");
    case SQLITE_CANTOPEN:
        return QStringLiteral("Veritabanı dosyası açılamadı.");
    case SQLITE_INTERRUPT:
        return QStringLiteral("İşlem durduruldu.");
    default:
        return QStringLiteral("Veritabanı işlemi yapılamadı.");
    }
}

QString hataMetni(const QSqlError& h)
{
    // Errors of Qt's own ("No Fields to update", "Driver not loaded") carry no SQLite code and
    // fall to the plain sentence; the driver's words stay in the log.
    bool sayi = false;
    const int kod = h.nativeErrorCode().toInt(&sayi);
    return hataMetni(sayi ? kod : 0, h.databaseText());
}

VeritabaniHatasi::VeritabaniHatasi(const QSqlError& hata, const QString& sql)
    : VeritabaniHatasi(hataMetni(hata), hata.text() + QStringLiteral(" [") +
                                            hata.nativeErrorCode() + QStringLiteral("] ") + sql)
{
}

namespace
{
// SQLite folds only ASCII letters; searches on names must fold "Ş" to "ş" and "I" to "ı".
void trkucuk(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto* metin = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const int boy = sqlite3_value_bytes(argv[0]);
    bool ascii = true;
    for (int i = 0; i < boy && ascii; ++i)
        ascii = (static_cast<unsigned char>(metin[i]) & 0x80) == 0;
    if (ascii) {
        // Most names are plain ASCII; "I" still becomes the dotless "ı" in Turkish.
        bool buyukI = false;
        for (int i = 0; i < boy && !buyukI; ++i)
            buyukI = metin[i] == 'I';
        if (!buyukI) {
            QByteArray k(metin, boy);
            for (char& c : k)
                if (c >= 'A' && c <= 'Z')
                    c = char(c - 'A' + 'a');
            sqlite3_result_text(ctx, k.constData(), int(k.size()), SQLITE_TRANSIENT);
            return;
        }
    }
    const QByteArray k = trKucukHarf(QString::fromUtf8(metin, boy)).toUtf8();
    sqlite3_result_text(ctx, k.constData(), int(k.size()), SQLITE_TRANSIENT);
}
} // namespace

void trkucukTanimla(QSqlDatabase& db)
{
    const QVariant h = db.driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0)
        return;
    if (auto* vt = *static_cast<sqlite3* const*>(h.data())) {
        sqlite3_create_function(vt, "trkucuk", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                trkucuk, nullptr, nullptr);
        // Lists of names are ordered in the Turkish alphabet: "order by adi collate trsira".
        trSiralamaTanimla(vt);
    }
}

sqlite3* okumaBaglantisi(const QString& ad, const QString& dosya, const QString& secenek,
                         QString* hata)
{
    QSqlDatabase db = QSqlDatabase::contains(ad)
                          ? QSqlDatabase::database(ad, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), ad);
    if (!db.isOpen() || db.databaseName() != dosya) {
        db.close();
        db.setConnectOptions(secenek);
        db.setDatabaseName(dosya);
        if (!db.open()) {
            // Lists show the reason; the driver's words are for the log.
            qWarning("Okuma bağlantısı açılamadı (%s): %s", qPrintable(dosya),
                     qPrintable(db.lastError().text()));
            if (hata)
                *hata = hataMetni(db.lastError());
            return nullptr;
        }
        QSqlQuery q(db);
        // It only reads; a statement that tried more would fail here, not change a row.
        q.exec(QStringLiteral("PRAGMA query_only=1"));
        // Reads over years of documents look up rows at random: mapped pages and a larger
        // cache spare them a system call for each.
        q.exec(QStringLiteral("PRAGMA mmap_size=268435456"));
        q.exec(QStringLiteral("PRAGMA cache_size=-32768"));
        q.finish();
        trkucukTanimla(db);
    }
    const QVariant h = db.driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(h.data());
}

QSqlDatabase myConn()
{
    const QString ad = QString::fromLatin1(myConnAdi);
    if (QSqlDatabase::contains(ad))
        return QSqlDatabase::database(ad, false);
    return QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), ad);
}

QString myConnAc(const QString& yol)
{
    if (!QFileInfo(yol).isFile())
        return QStringLiteral("Dosya yok: ") + yol;
    myConnKapat();
    QSqlDatabase db = myConn();
    // The file belongs to the installation: mode=rw refuses to create an empty one.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=3000"));
    db.setDatabaseName(
        QUrl::fromLocalFile(QFileInfo(yol).absoluteFilePath()).toString(QUrl::FullyEncoded) +
        QStringLiteral("?mode=rw"));
    if (!db.open())
        return db.lastError().text();
    trkucukTanimla(db);
    // An empty or foreign file opens without complaint; reading the schema proves it is SQLite.
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("select count(*) from sqlite_master"))) {
        const QString hata = q.lastError().text();
        q.finish();
        db.close();
        return hata;
    }
    // Write-ahead log, flushed only where it matters. A basket write (one scan) is committed
    // without a flush: a crash of the program loses nothing that was committed, a power cut at
    // most the last scans. A document switches its own transaction to FULL (IslemKoruyucu), so
    // the sale is on disk before the till says done; that flush also covers every scan before it.
    q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    // A shop's database runs to hundreds of MB; SQLite's default 2 MB page cache would read the
    // same index pages from the file again and again during an import or a long list.
    q.exec(QStringLiteral("PRAGMA cache_size=-32768"));
    return {};
}

namespace
{
QList<HazirSorgu*>& hazirSorgular()
{
    static QList<HazirSorgu*> l;
    return l;
}

} // namespace

sqlite3* myConnTutamagi()
{
    QSqlDatabase db = myConn();
    if (!db.isOpen())
        return nullptr;
    const QVariant h = db.driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(h.data());
}

HazirSorgu::HazirSorgu(const char* metin) : sql(metin)
{
    hazirSorgular().append(this);
}

HazirSorgu::~HazirSorgu()
{
    kapat();
    hazirSorgular().removeOne(this);
}

void HazirSorgu::kapat()
{
    if (deyim)
        sqlite3_finalize(static_cast<sqlite3_stmt*>(deyim));
    deyim = nullptr;
    tutamak = nullptr;
}

sqlite3_stmt* HazirSorgu::hazirla()
{
    // Prepared on the handle of myConn; closing myConn finalizes it (kapat), so a statement that
    // is still here belongs to the open connection and the handle need not be looked up again.
    if (!deyim) {
        sqlite3* db = myConnTutamagi();
        if (!db)
            throw VeritabaniHatasi(QStringLiteral("Veritabanı bağlantısı açık değil"));
        sqlite3_stmt* st = nullptr;
        const int r = sqlite3_prepare_v3(db, sql.constData(), int(sql.size()),
                                         SQLITE_PREPARE_PERSISTENT, &st, nullptr);
        if (r != SQLITE_OK) {
            const QString hata = QString::fromUtf8(sqlite3_errmsg(db));
            throw VeritabaniHatasi(hataMetni(r, hata),
                                   hata + QStringLiteral(" [") + QString::number(r) +
                                       QStringLiteral("] ") + QString::fromUtf8(sql));
        }
        deyim = st;
        tutamak = db;
        sablon.clear();
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            sablon.append(QSqlField(QString::fromUtf8(sqlite3_column_name(st, c))));
    }
    return static_cast<sqlite3_stmt*>(deyim);
}

std::optional<QSqlRecord> HazirSorgu::adimla()
{
    auto* st = static_cast<sqlite3_stmt*>(deyim);
    const int r = sqlite3_step(st);
    std::optional<QSqlRecord> sonuc;
    if (r == SQLITE_ROW) {
        // The record is filled in place: once the caller has let go of the last one, no field
        // is copied and only the values are made.
        for (int c = 0; c < sablon.count(); ++c) {
            switch (sqlite3_column_type(st, c)) {
            case SQLITE_INTEGER:
                sablon.setValue(c, qlonglong(sqlite3_column_int64(st, c)));
                break;
            case SQLITE_FLOAT:
                sablon.setValue(c, sqlite3_column_double(st, c));
                break;
            case SQLITE_TEXT:
                sablon.setValue(
                    c, QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                         sqlite3_column_bytes(st, c)));
                break;
            default:
                // Pictures are not needed where these lookups run; copying them would cost
                // more than the lookup.
                sablon.setNull(c);
                break;
            }
        }
        sonuc = sablon;
    }
    // The error's text is taken before the reset: a trigger's message is what the user reads.
    const QString hata = r != SQLITE_ROW && r != SQLITE_DONE
                             ? QString::fromUtf8(sqlite3_errmsg(static_cast<sqlite3*>(tutamak)))
                             : QString();
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    if (r != SQLITE_ROW && r != SQLITE_DONE)
        throw VeritabaniHatasi(hataMetni(r, hata), hata + QStringLiteral(" [") +
                                                       QString::number(r) + QStringLiteral("] ") +
                                                       QString::fromUtf8(sql));
    return sonuc;
}

std::optional<QSqlRecord> HazirSorgu::ilkSatir(const QString& deger)
{
    sqlite3_stmt* st = hazirla();
    const QByteArray d = deger.toUtf8();
    for (int i = 1; i <= sqlite3_bind_parameter_count(st); ++i)
        sqlite3_bind_text(st, i, d.constData(), int(d.size()), SQLITE_STATIC);
    return adimla();
}

std::optional<QSqlRecord> HazirSorgu::ilkSatir(std::initializer_list<QVariant> degerler)
{
    sqlite3_stmt* st = hazirla();
    int i = 0;
    for (const QVariant& d : degerler) {
        ++i;
        if (d.isNull()) {
            sqlite3_bind_null(st, i);
            continue;
        }
        switch (d.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Bool:
            sqlite3_bind_int64(st, i, d.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            sqlite3_bind_double(st, i, d.toDouble());
            break;
        default: {
            // A null text is NULL, as Qt SQL binds it.
            const QString t = d.toString();
            if (t.isNull()) {
                sqlite3_bind_null(st, i);
                break;
            }
            const QByteArray m = t.toUtf8();
            sqlite3_bind_text(st, i, m.constData(), int(m.size()), SQLITE_TRANSIENT);
            break;
        }
        }
    }
    return adimla();
}

qint64 HazirSorgu::sonEklenen() const
{
    return tutamak ? sqlite3_last_insert_rowid(static_cast<sqlite3*>(tutamak)) : 0;
}

void myConnKapat()
{
    // Qt closes the handle only when no statement of ours is left on it.
    for (HazirSorgu* s : hazirSorgular())
        s->kapat();
    QSqlDatabase db = myConn();
    if (db.isOpen())
        db.close();
}

std::optional<QSqlQuery> sorguOlustur(const QString& sql, bool ac)
{
    QSqlQuery q(myConn());
    if (!q.prepare(sql))
        return std::nullopt;
    if (ac && !q.exec())
        return std::nullopt;
    return q;
}

void calistir(QSqlQuery& sorgu)
{
    if (!sorgu.exec())
        throw VeritabaniHatasi(sorgu.lastError(), sorgu.lastQuery());
}

QSqlQuery calistir(const QString& sql)
{
    QSqlQuery q(myConn());
    if (!q.exec(sql))
        throw VeritabaniHatasi(q.lastError(), sql);
    return q;
}

QString sqlMetni(const QString& metin)
{
    QString s = metin;
    s.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

QString icerenKalip(const QString& metin)
{
    QString s = metin;
    s.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    s.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    s.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return QLatin1Char('%') + s + QLatin1Char('%');
}

QString yeniNoAl(const QString& tablo)
{
    if (tablo.isEmpty())
        return {};
    // The table name is always one of the program's own, never typed by a user.
    QSqlQuery q = calistir(QStringLiteral("select ifnull(max(id),0) as yeniNo from ") + tablo);
    q.next();
    return QString::number(q.value(0).toLongLong() + 1);
}

QString cariIdBul(const QString& cariAdi)
{
    QSqlQuery q(myConn());
    q.prepare(QStringLiteral("select id from cari where cariadi=:ad"));
    q.bindValue(QStringLiteral(":ad"), cariAdi);
    calistir(q);
    return q.next() ? q.value(0).toString() : QString();
}

// Table and column names come from the program; only the value is the caller's, and it is bound.
static bool anahtarSorgusu(QSqlQuery& q, const QString& tablo, const QString& sutun,
                           const QString& deger)
{
    if (!q.prepare(QStringLiteral("select * from ") + tablo + QStringLiteral(" where ") + sutun +
                   QStringLiteral("=:deger")))
        return false;
    q.bindValue(QStringLiteral(":deger"), deger);
    return q.exec();
}

QString degerGetir(const QString& tablo, const QString& anahtarSutun, const QString& anahtar,
                   const QString& sonucSutun)
{
    QSqlQuery q(myConn());
    if (!anahtarSorgusu(q, tablo, anahtarSutun, anahtar))
        return QStringLiteral("Hata");
    if (!q.next())
        return QStringLiteral("Veri Yok");
    const int i = q.record().indexOf(sonucSutun);
    if (i < 0)
        return QStringLiteral("Hata");
    return q.value(i).toString();
}

bool kayitVarMi(const QString& tablo, const QString& sutun, const QString& deger)
{
    QSqlQuery q(myConn());
    return anahtarSorgusu(q, tablo, sutun, deger) && q.next();
}

namespace
{
bool islemAcik = false;
bool belgeFsync = true;

void senkron(bool tam)
{
    if (!belgeFsync)
        return;
    QSqlQuery q(myConn());
    q.exec(tam ? QStringLiteral("PRAGMA synchronous=FULL")
               : QStringLiteral("PRAGMA synchronous=NORMAL"));
}
} // namespace

void belgeFsyncAyarla(bool acik)
{
    belgeFsync = acik;
}

IslemKoruyucu::IslemKoruyucu()
{
    if (islemAcik)
        throw VeritabaniHatasi(QStringLiteral("Bir işlem sürerken ikinci bir işlem başlatılamaz."),
                               QStringLiteral("nested IslemKoruyucu refused"));
    QSqlDatabase db = myConn();
    senkron(true);
    if (!db.transaction()) {
        senkron(false);
        throw VeritabaniHatasi(db.lastError(), QStringLiteral("BEGIN"));
    }
    islemAcik = true;
}

IslemKoruyucu::~IslemKoruyucu()
{
    if (!bitti)
        myConn().rollback();
    senkron(false);
    islemAcik = false;
}

bool IslemKoruyucu::acikMi()
{
    return islemAcik;
}

void IslemKoruyucu::onayla()
{
    QSqlDatabase db = myConn();
    if (!db.commit())
        throw VeritabaniHatasi(db.lastError(), QStringLiteral("COMMIT"));
    bitti = true;
}
