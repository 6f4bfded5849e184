#pragma once

#include <QString>
#include <QStringList>
#include <QTest>

// A private CUPS with one raw queue (as the till's printers are) whose output lands in a file,
// for tests that print for real. Started once per test program, stopped at its end.
struct TestYazicisi {
    QString yok;    // CUPS is not installed: the reason to skip
    QString hata;   // CUPS is there but did not start
    QString soket;  // CUPS_SERVER, also set in the environment for Qt and libcups
    QString klasor; // the private CUPS folder, for stopping it
    QString cikti;  // the file the queue writes into

    static TestYazicisi baslat(const QString& kuyruk = QStringLiteral("POS58"));
    void durdur();
};

// For a test that prints: skipped when CUPS is not installed, failed when it did not start.
// A macro, so that the test function itself returns.
#define TEST_YAZICISI_GEREKLI(y)                                                                   \
    do {                                                                                           \
        if (!(y).yok.isEmpty())                                                                    \
            QSKIP(qPrintable((y).yok));                                                            \
        if (!(y).hata.isEmpty())                                                                   \
            QFAIL(qPrintable((y).hata));                                                           \
    } while (false)

// What an outside program (pdftotext, pdfinfo, zbarimg ...) prints, waiting at most a minute.
QString programCiktisi(const QString& program, const QStringList& argumanlar);
// What a file holds from byte `nereden` on: the jobs printed since a test noted the size.
QByteArray dosyaSonu(const QString& yol, qint64 nereden = 0);
// A PDF printed from byte `nereden` on is whole once its trailer has arrived.
bool pdfTamam(const QString& yol, qint64 nereden = 0);
