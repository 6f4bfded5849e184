#pragma once

#include <QDate>

struct sqlite3;

// Repair jobs of the technical service on the named and generated customers (accounts of type
// ALICI), with Turkish devices, faults, accessories, work and results, in every one of the eight
// states: the older a job, the likelier it was delivered. `adet` jobs spread over `gunSayisi`
// days that end on `sonGun` (the last day's stop at `sonSaniye`, seconds since midnight). Runs
// inside the caller's transaction; throws std::runtime_error when a row cannot be written.
// Returns how many jobs were written.
long long servisIsleriUret(sqlite3* db, long long adet, int gunSayisi, const QDate& sonGun,
                           int sonSaniye);
