#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// Keeps an installed database current: the fixed rows and late columns at every start,
// and the schema script that a new version leaves beside the executable.

// Rewrites the fixed accounts and the default administrator and adds the late columns.
// Throws VeritabaniHatasi at the first failing step; the rest is not run.
void sabitKayitlariOlustur();

struct GuncellemeSonucu {
    bool calisti = false;    // the script was there and the connection usable
    bool kaydedildi = false; // the transaction was committed
    int tablo = 0;           // CREATE statements that succeeded
    int sutun = 0;           // columns added
    int atlanan = 0;         // CREATE and ALTER statements that failed
    QString durdurulan;      // the statement stopped for running too long; all rolled back
    QString kenarda;         // where a stopped script was put aside (empty: it stayed in place)
    QString hata;            // why the transaction was not committed, when it was not
    QString sonKomut;        // the statement run last
};

// How long one statement of the script may run. A script is small schema work; a statement
// that runs longer (a recursive query without end) would hold the till before it ever opens.
inline constexpr int betikKomutSuresiMs = 60000;

struct GuncellemeSecenekleri {
    int komutSuresiMs = betikKomutSuresiMs;
    // Called about every 100 ms while a statement runs (the wait window shows and paints), and
    // once when the statements are done, before any message.
    std::function<void()> sururken;
    std::function<void()> bitince;
    // Told each step and failure as it happens (the settings window's button shows them);
    // the start-up routine only counts.
    std::function<void(const QString&)> bildir;
};

// Applies the script at yol (by default script.sql in the installation folder) to myConn:
// runs its CREATE statements, adds the columns its tables declare and the database lacks,
// reports the counts and deletes the script when nothing failed. A statement that runs past
// the time limit is stopped, everything is rolled back, the script is put aside as
// "script.sql.hatali-<date>" (so the next start does not wait for it again) and the user is
// told once which statement it was.
GuncellemeSonucu veritabaniGuncelle(const QString& yol = {},
                                    const GuncellemeSecenekleri& secenek = {});

// The two passes over a script's bytes in one transaction on myConn, without the file and
// without messages: what veritabaniGuncelle does between reading and reporting.
GuncellemeSonucu betikUygula(const QByteArray& betik, const GuncellemeSecenekleri& secenek = {});
