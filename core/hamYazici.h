#pragma once

#include <QByteArray>
#include <QString>

// Printers by their CUPS queue name, for the jobs the program sends itself: the receipt in
// ESC/POS and the drawer pulse as raw bytes, laid-out pages as a PDF. Only QtCore and libcups,
// so the drawer program shares it.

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
// Sends a PDF as one job: the queue's driver turns it into what its printer understands.
QString pdfIsGonder(const QString& ad, const QByteArray& pdf, const QString& isAdi, int kopya = 1);

// Waits (up to sureMs) until CUPS has passed the job on to the printer: empty text when it did.
// When the printer stops, reports a fault or does not take the job in time, the job is
// cancelled (so it cannot come out later, after a reprint) and the reason returned.
QString hamIsBekle(const QString& ad, int isNo, int sureMs);
// The number of the last job hamIsGonder made on this thread; 0 when none.
int sonIsNo();
