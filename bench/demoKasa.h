#pragma once

#include <QDate>

struct sqlite3;

// Cash, bank, income and expense entries of the cash screen, written as its transaction dialog
// writes them: a cash payment, the document on the fixed account "KASA" or "BANKA" numbered by
// its code and id, and the one account line. About `gunluk` a day over the `gunSayisi` days that
// end on `sonGun`, whose entries stop at `sonSaniye` (seconds since midnight). Runs inside the
// caller's transaction; throws std::runtime_error when a row cannot be written. Returns how many
// entries were written.
long long kasaHareketleriUret(sqlite3* db, int gunSayisi, int gunluk, const QDate& sonGun,
                              int sonSaniye);
