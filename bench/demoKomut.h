#pragma once

#include <QByteArray>
#include <QDate>
#include <cstdio>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <string_view>

// A prepared statement of the demo-data generator on the SQLite C API, made once and run for
// every row; a failure throws with the statement's text.
class Komut
{
public:
    Komut(sqlite3* db, const char* sql) : db_(db)
    {
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &st_, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string(sql) + ": " + sqlite3_errmsg(db));
    }
    ~Komut() { sqlite3_finalize(st_); }
    Komut(const Komut&) = delete;
    Komut& operator=(const Komut&) = delete;

    sqlite3_stmt* st() const { return st_; }

    Komut& bag(int i, long long v)
    {
        sqlite3_bind_int64(st_, i, v);
        return *this;
    }
    Komut& bag(int i, int v) { return bag(i, static_cast<long long>(v)); }
    Komut& bag(int i, double v)
    {
        sqlite3_bind_double(st_, i, v);
        return *this;
    }
    Komut& bag(int i, std::string_view v)
    {
        sqlite3_bind_text(st_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Komut& bag(int i, const char* v) { return bag(i, std::string_view(v)); }
    Komut& bag(int i, const std::string& v) { return bag(i, std::string_view(v)); }
    Komut& bag(int i, const QByteArray& v)
    {
        sqlite3_bind_blob(st_, i, v.constData(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Komut& bos(int i)
    {
        sqlite3_bind_null(st_, i);
        return *this;
    }
    // Empty text is stored as NULL, as the screens leave an empty box.
    Komut& metinYaDaBos(int i, std::string_view v) { return v.empty() ? bos(i) : bag(i, v); }

    // Runs an insert or update and makes the statement ready for the next row; the id of the
    // row it inserted.
    long long yap()
    {
        const int rc = sqlite3_step(st_);
        sqlite3_reset(st_);
        sqlite3_clear_bindings(st_);
        if (rc != SQLITE_DONE)
            throw std::runtime_error(std::string(sqlite3_sql(st_)) + ": " + sqlite3_errmsg(db_));
        return sqlite3_last_insert_rowid(db_);
    }

    // The next row of a query (its columns through st()); false at its end.
    bool satir() { return sqlite3_step(st_) == SQLITE_ROW; }

    // First column of the first row as a number; 0 when there is no row.
    long long tekSayi()
    {
        long long sonuc = 0;
        const int rc = sqlite3_step(st_);
        if (rc == SQLITE_ROW)
            sonuc = sqlite3_column_int64(st_, 0);
        sqlite3_reset(st_);
        sqlite3_clear_bindings(st_);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            throw std::runtime_error(std::string(sqlite3_sql(st_)) + ": " + sqlite3_errmsg(db_));
        return sonuc;
    }

private:
    sqlite3* db_;
    sqlite3_stmt* st_ = nullptr;
};

// Date-times are stored as 'yyyy-MM-dd HH:mm:ss.zzz' text, as the program writes them.
inline std::string tarihMetni(const QDate& gun, int saniye, int ms)
{
    char t[32];
    std::snprintf(t, sizeof t, "%04d-%02d-%02d %02d:%02d:%02d.%03d", gun.year(), gun.month(),
                  gun.day(), saniye / 3600, saniye / 60 % 60, saniye % 60, ms);
    return t;
}
