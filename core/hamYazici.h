#pragma once

#include <QByteArray>
#include <QString>

// Printers by their CUPS queue name, for what is sent as raw bytes: the receipt in ESC/POS and
// the drawer pulse. Only QtCore and libcups, so the drawer program shares it.

struct YaziciDurumu {
    bool var = false;   // the queue exists
    bool ham = false;   // a raw queue: no driver, the bytes reach the printer as they are
    bool hazir = false; // accepting jobs and reporting nothing that stops printing
    QString neden;      // why not ready, for the log
};

// Asks CUPS about the queue. Blocks for a local request only.
YaziciDurumu yaziciDurumu(const QString& ad);

// Sends the bytes as one raw job. Empty text when CUPS took the job, else why not (for the log).
QString hamIsGonder(const QString& ad, const QByteArray& veri, const QString& isAdi);

// Waits (up to sureMs) until CUPS has passed on the jobs of the queue, and tells whether the
// printer stopped or reported a fault meanwhile: empty text when the job went out.
QString hamIsBekle(const QString& ad, int isNo, int sureMs);
// The number of the last job hamIsGonder made on this thread; 0 when none.
int sonIsNo();
