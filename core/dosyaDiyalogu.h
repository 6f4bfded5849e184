#pragma once

#include <QString>

class QWidget;

// The program's file dialogs. Every file the program asks for goes through these.
//
// The dialog lists the installation folder, where SQLite keeps db.db, db.db-wal and db.db-shm.
// Opening and closing any of those files anywhere in the process drops every lock SQLite holds
// on them (POSIX locks belong to the process, not the descriptor); another SQLite client then
// takes the database for unused and deletes the write-ahead log the program still writes into.
// So the dialog is Qt's own (a desktop's dialog runs in this process and reads files to guess
// their types), decides icons and types from the file name alone, does not list the open
// database's files and refuses them when typed.

// A file to open; empty when cancelled. filtre as QFileDialog takes it ("Resimler (*.png);;...").
QString dosyaAcDiyalogu(QWidget* ust, const QString& baslik, const QString& filtre);
// A file to write; onerilenAd is offered in the name box, sonek is added to a name typed without
// one. Empty when cancelled.
QString dosyaKaydetDiyalogu(QWidget* ust, const QString& baslik, const QString& onerilenAd,
                            const QString& filtre, const QString& sonek = QString());

// True when yol names the open database or one of its side files (-wal, -shm, -journal). Decided
// from the path alone: the file itself is never opened.
bool veritabaniDosyasiMi(const QString& yol);
