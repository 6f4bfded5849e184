#pragma once

#include "reports/escPos.h"
#include "reports/raporMotoru.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

class TRapor;

// Sends print jobs without holding up the till or a window: the report is laid out on the
// caller's thread (it reads the caller's data); drawing the pages, handing the job to CUPS and
// watching it run on a thread of their own. The outcome comes back as a signal on the caller's
// thread. Receipts to a raw queue go as ESC/POS bytes, pages to a queue with a driver as a PDF.
class FisYazici : public QObject
{
    Q_OBJECT
public:
    explicit FisYazici(QObject* parent = nullptr);
    ~FisYazici() override;

    // The ESC/POS bytes of the report: laid out and put on the grid of the paper.
    static QByteArray escPosFisi(TRapor& rapor, const EscPosAyari& ayar);

    // Sends the bytes as one raw job. A printer that is stopped, off or out of paper is not
    // sent anything (the cashier reprints once it is ready), so a receipt never comes out twice.
    void gonder(const QString& yazici, const QByteArray& bayt);

    // Draws the laid-out pages into a PDF, each at its own paper size, and sends it to a queue
    // with a driver, checked and watched as the raw jobs are. With dosya set, the PDF goes into
    // that file instead (the print dialog's "print to file").
    void sayfaGonder(const QString& yazici, const QList<RaporSayfasi>& sayfalar,
                     const QString& isAdi, int kopya = 1, const QString& dosya = {});

    // How long a job may wait in CUPS before the printer counts as not ready.
    int bekleme = 20000; // ms

signals:
    // hata: empty when the job went out; otherwise why not, for the log.
    void bitti(const QString& yazici, const QString& hata);

private:
    struct Paylasim;
    std::shared_ptr<Paylasim> paylasim;
};
