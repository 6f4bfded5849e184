#pragma once

#include <QString>

// The program's log, hata.log in the installation folder. A till has no console: what went
// wrong behind a Turkish message is written here for whoever looks after the shop.

// Sends every Qt message (qDebug … qFatal) to the log at yol as well as to stderr. The file is
// kept under enBoy bytes: a full log is renamed to yol + ".1" (the older one to ".2") and a new
// one is started.
void gunlukKur(const QString& yol, qint64 enBoy = 1024 * 1024);
// Stops writing to the file; messages go to stderr only.
void gunlukKapat();
// The file the log is written to, empty when none.
QString gunlukYolu();
