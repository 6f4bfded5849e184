#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <initializer_list>
#include <optional>
#include <stdexcept>

// The one connection of the program and the small shared routines every screen uses.

inline constexpr const char* myConnAdi = "myConn";

// A database error. metin() is the reason as the cashier may read it (the database's own text,
// e.g. a trigger's message, without the driver's words); teknik() adds the driver's text and the
// statement for the log.
class VeritabaniHatasi : public std::runtime_error
{
public:
    explicit VeritabaniHatasi(const QString& metin, const QString& teknik = {});
    VeritabaniHatasi(const QSqlError& hata, const QString& sql);
    QString metin() const { return QString::fromUtf8(what()); }
    QString teknik() const { return teknik_.isEmpty() ? metin() : teknik_; }

private:
    QString teknik_;
};

// The part of a database error a cashier may read, in Turkish: a trigger's own message as it
// is, otherwise a sentence for the kind of failure (the file is locked, full, damaged ...). The
// engine's and the driver's words ("file is not a database", "No Fields to update") are for the
// log only (VeritabaniHatasi::teknik()).
QString hataMetni(const QSqlError& hata);
// The same from SQLite's result code and its message.
QString hataMetni(int sqliteKodu, const QString& metin);

QSqlDatabase myConn();
// myConn's SQLite handle, for what Qt SQL does not offer (online backup); null when closed.
struct sqlite3;
sqlite3* myConnTutamagi();
// Opens myConn on an existing file; never creates one. Empty text on success, else the error.
QString myConnAc(const QString& yol);
void myConnKapat();
// Adds the SQL function trkucuk(x): x in Turkish lower case, for searches on names.
void trkucukTanimla(QSqlDatabase& db);

// A read-only connection of its own for work off the window's thread (searches, lists), by name,
// on the file and with the options of myConn; opened again only when the file changed. Its
// SQLite handle (for a progress handler or functions), null with the reason in hata when it
// does not open.
sqlite3* okumaBaglantisi(const QString& ad, const QString& dosya, const QString& secenek,
                         QString* hata = nullptr);

// Prepares a query on myConn (and runs it when ac is set); any error gives none.
std::optional<QSqlQuery> sorguOlustur(const QString& sql, bool ac);
// Runs a prepared query and throws VeritabaniHatasi with the database's text on failure.
void calistir(QSqlQuery& sorgu);
// Prepares and runs sql on myConn, throwing on failure.
QSqlQuery calistir(const QString& sql);

// An SQL string literal: 'O''Neil'.
QString sqlMetni(const QString& metin);
// A LIKE pattern that finds metin anywhere, its "%" and "_" taken as they are typed; the
// statement says ESCAPE '\'.
QString icerenKalip(const QString& metin);

QString yeniNoAl(const QString& tablo);
QString cariIdBul(const QString& cariAdi);
// A payment row (written by the document writer, core/belge.cpp); its id, or empty text when
// the shop has no payment type of that name or the insert failed (shown in the plain box).
QString odemeEkle(const QString& odemeTipiAdi, double tutar);
QString degerGetir(const QString& tablo, const QString& anahtarSutun, const QString& anahtar,
                   const QString& sonucSutun);
bool kayitVarMi(const QString& tablo, const QString& sutun, const QString& deger);

// A statement prepared once on myConn's SQLite handle, for the lookups that run on every scan:
// Qt re-reads a statement's text and its placeholders at every run, which costs more than the
// indexed lookup itself. Closing myConn finalizes it; the next use prepares it again.
class HazirSorgu
{
public:
    explicit HazirSorgu(const char* sql);
    ~HazirSorgu();
    HazirSorgu(const HazirSorgu&) = delete;
    HazirSorgu& operator=(const HazirSorgu&) = delete;

    // Runs with every parameter bound to deger and returns the first row (without blobs), or
    // none.
    // Throws VeritabaniHatasi when the statement cannot run.
    std::optional<QSqlRecord> ilkSatir(const QString& deger);
    // Runs with the parameters bound in order (?1, ?2, ...): a null value or text as NULL, whole
    // numbers and booleans as integers, other numbers as reals, the rest as text. The first row as
    // above, or none; for a write, sonEklenen() is the row it inserted.
    std::optional<QSqlRecord> ilkSatir(std::initializer_list<QVariant> degerler);
    // Runs a statement that returns no row, with the parameters as above.
    void yurut(std::initializer_list<QVariant> degerler) { ilkSatir(degerler); }
    qint64 sonEklenen() const;
    void kapat();

private:
    struct sqlite3_stmt* hazirla();
    std::optional<QSqlRecord> adimla();
    QByteArray sql;
    void* tutamak = nullptr; // the sqlite3 it was prepared on
    void* deyim = nullptr;   // sqlite3_stmt
    QSqlRecord sablon;       // the statement's column names, and the last row's values
};

// Whether a document's commit is flushed to disk (on by default). Only tests and bulk tools turn
// it off; the basket's own writes are never flushed.
void belgeFsyncAyarla(bool acik);

// Keeps a document's rows together: begins a transaction, rolls it back unless onayla() ran.
// The commit is durable: the transaction runs with synchronous=FULL, the basket's writes without.
// Only one can be open: a second guard while one is open is refused (SQLite has no nested
// transactions, and a commit of the inner one would commit half of the outer document).
class IslemKoruyucu
{
public:
    // Throws VeritabaniHatasi when another guard is open or the transaction cannot begin.
    IslemKoruyucu();
    static bool acikMi();
    ~IslemKoruyucu();
    IslemKoruyucu(const IslemKoruyucu&) = delete;
    IslemKoruyucu& operator=(const IslemKoruyucu&) = delete;

    // Commits; throws VeritabaniHatasi when the commit fails (the guard then rolls back).
    void onayla();

private:
    bool bitti = false;
};
