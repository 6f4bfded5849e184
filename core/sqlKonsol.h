#pragma once

#include <QPair>
#include <QString>
#include <functional>
#include <optional>

class QSqlQueryModel;

// The SQL console: one statement typed by a technician, run on the program's database.

struct SqlSonucu {
    QString hata;             // the database's error text; empty on success
    bool sonucKumesi = false; // rows were returned into the model
    int etkilenen = -1;       // rows changed by a statement without a result
    QString not_;             // short note for a statement without a result
    bool iptal = false;       // stopped by devam
};

// Runs the statement: a result fills the model with its columns in order; a statement without
// one leaves the model empty. Nothing is started around it: each statement stands alone.
// Only the first rows are read; the model reads more as the grid is scrolled, so a million
// rows cost no more memory than a screenful. While SQLite works (the statement, and every
// later read of rows) devam is asked about every 50 ms: the window keeps itself alive there,
// and false stops the statement ("Sorgu iptal edildi.").
SqlSonucu sqlCalistir(QSqlQueryModel& model, const QString& sql, std::function<bool()> devam = {});
// Ends what the last statement left: the read of further rows and the check on devam.
void sqlKonsolBitir(QSqlQueryModel& model);

// The console can change every row of every table, so only an administrator opens it: the
// logged-in one, or one who proves it with his login name and password when asked.
using KimlikSor = std::function<std::optional<QPair<QString, QString>>()>;
bool sqlKonsolIzni(const KimlikSor& kimlikSor);
