#pragma once

#include "reports/escPos.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

class TRapor;

// Sends receipts to the receipt printer without holding up the till: the receipt is laid out
// on the caller's thread (it reads the caller's data), and the job is handed to CUPS and
// watched on a thread of its own. The outcome comes back as a signal on the caller's thread.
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

    // How long a job may wait in CUPS before the printer counts as not ready.
    int bekleme = 20000; // ms

signals:
    // hata: empty when the job went out; otherwise why not, for the log.
    void bitti(const QString& yazici, const QString& hata);

private:
    struct Paylasim;
    std::shared_ptr<Paylasim> paylasim;
};
