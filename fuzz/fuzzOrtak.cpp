#include "fuzzOrtak.h"

#include "core/platform.h"
#include "core/veritabani.h"

#include <QFile>
#include <QGuiApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace
{
sqlite3* anlik = nullptr; // the schema and fixed rows every run starts from

void sessiz(QtMsgType, const QMessageLogContext&, const QString&) {}
} // namespace

// Fonts are cached for the life of the process by libraries we do not build; their caches are
// not leaks of ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libfreetype.so\nleak:libharfbuzz.so\n";
}

void fuzzBaslat(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(sessiz);
    // Text layout, fonts and pictures need the GUI application. It lives as long as the process
    // and is never torn down: Qt's font caches would otherwise be half freed at exit.
    static QGuiApplication* uygulama = new QGuiApplication(*argc, *argv);
    Q_UNUSED(uygulama);
    static QTemporaryDir kurulum;
    kurulumKlasoruAyarla(kurulum.path());
}

void bellekVeritabani(const char* sql)
{
    QSqlDatabase db = myConn();
    db.setDatabaseName(QStringLiteral(":memory:"));
    if (!db.open())
        kural("bellek veritabanı açılamadı", db.lastError().text());
    trkucukTanimla(db);
    sqlite3* h = myConnTutamagi();
    // A run may ask SQLite for more than a fuzzer allows one input: such statements fail with
    // "too big" or "out of memory", as they would on a small till.
    sqlite3_limit(h, SQLITE_LIMIT_LENGTH, 1 << 20);
    sqlite3_hard_heap_limit64(256LL << 20);
    QFile f(QStringLiteral(TORVEL_SCRIPT_SQL));
    if (!f.open(QIODevice::ReadOnly))
        kural("script.sql okunamadı");
    QByteArray metin = f.readAll();
    if (sql)
        metin += QByteArray("\n;") + sql;
    if (sqlite3_open(":memory:", &anlik) != SQLITE_OK)
        kural("bellek veritabanı açılamadı");
    char* hata = nullptr;
    if (sqlite3_exec(anlik, metin.constData(), nullptr, nullptr, &hata) != SQLITE_OK)
        kural("şema kurulamadı", QString::fromUtf8(hata));
    semaGeriYukle();
}

void semaGeriYukle()
{
    sqlite3* h = myConnTutamagi();
    // Temporary tables live beside main and would carry one run's state into the next.
    QStringList geciciler;
    {
        QSqlQuery q(myConn());
        q.exec(QStringLiteral("select type, name from temp.sqlite_master where type in "
                              "('table', 'view', 'trigger')"));
        while (q.next())
            geciciler << QStringLiteral("DROP %1 IF EXISTS temp.\"%2\"")
                             .arg(q.value(0).toString().toUpper(),
                                  q.value(1).toString().replace(QLatin1Char('"'), u"\"\""_s));
    }
    for (const QString& komut : geciciler)
        QSqlQuery(myConn()).exec(komut);
    sqlite3_backup* yedek = sqlite3_backup_init(h, "main", anlik, "main");
    if (!yedek || sqlite3_backup_step(yedek, -1) != SQLITE_DONE)
        kural("şema geri yüklenemedi", QString::fromUtf8(sqlite3_errmsg(h)));
    sqlite3_backup_finish(yedek);
}

QString semaMetni()
{
    QSqlQuery q(myConn());
    if (!q.exec(QStringLiteral("select group_concat(coalesce(sql, name), char(10)) from "
                               "(select name, sql from sqlite_master order by name)")) ||
        !q.next())
        kural("şema okunamadı");
    return q.value(0).toString();
}
