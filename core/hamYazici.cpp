#include "core/hamYazici.h"

#include <QDeadlineTimer>
#include <QStringList>
#include <QThread>
#include <cups/cups.h>

namespace
{
thread_local int sonIs = 0;

QString cupsHatasi()
{
    return QString::fromUtf8(cupsLastErrorString());
}

// Reasons a printer gives that mean nothing will come out until somebody acts.
bool durduran(const QString& neden)
{
    static const QStringList kesin = {QStringLiteral("offline-report"),
                                      QStringLiteral("media-empty"),
                                      QStringLiteral("media-needed"),
                                      QStringLiteral("media-jam"),
                                      QStringLiteral("door-open"),
                                      QStringLiteral("cover-open"),
                                      QStringLiteral("paused"),
                                      QStringLiteral("shutdown"),
                                      QStringLiteral("other-error"),
                                      QStringLiteral("marker-supply-empty"),
                                      QStringLiteral("input-tray-missing")};
    for (const QString& k : kesin)
        if (neden.startsWith(k))
            return true;
    return neden.endsWith(QLatin1String("-error"));
}

YaziciDurumu hedeftenDurum(cups_dest_t* h)
{
    YaziciDurumu d;
    d.var = true;
    auto secenek = [h](const char* ad) {
        return QString::fromUtf8(cupsGetOption(ad, h->num_options, h->options));
    };
    // A raw queue has no driver: CUPS names its model so, and it has no PPD behind it.
    const QString model = secenek("printer-make-and-model");
    d.ham = model.isEmpty() ||
            model.compare(QLatin1String("Local Raw Printer"), Qt::CaseInsensitive) == 0;
    const int durum = secenek("printer-state").toInt();
    const bool kabul = secenek("printer-is-accepting-jobs") != QLatin1String("false");
    QStringList nedenler;
    for (const QString& n : secenek("printer-state-reasons").split(QLatin1Char(',')))
        if (durduran(n.trimmed()))
            nedenler << n.trimmed();
    if (durum == IPP_PSTATE_STOPPED)
        nedenler.prepend(QStringLiteral("durdurulmuş"));
    if (!kabul)
        nedenler.prepend(QStringLiteral("iş kabul etmiyor"));
    d.hazir = nedenler.isEmpty();
    d.neden = nedenler.join(QStringLiteral(", "));
    return d;
}
} // namespace

YaziciDurumu yaziciDurumu(const QString& ad)
{
    const QByteArray a = ad.toUtf8();
    cups_dest_t* h = cupsGetNamedDest(CUPS_HTTP_DEFAULT, a.constData(), nullptr);
    if (!h) {
        YaziciDurumu d;
        d.neden = QStringLiteral("yazıcı bulunamadı");
        return d;
    }
    const YaziciDurumu d = hedeftenDurum(h);
    cupsFreeDests(1, h);
    return d;
}

namespace
{
QString isGonder(const QString& ad, const QByteArray& veri, const QString& isAdi, const char* bicim,
                 int kopya)
{
    sonIs = 0;
    const QByteArray a = ad.toUtf8();
    const QByteArray baslik = isAdi.toUtf8();
    cups_option_t* secenekler = nullptr;
    int secenekSayisi = 0;
    if (kopya > 1)
        secenekSayisi = cupsAddOption("copies", QByteArray::number(kopya).constData(),
                                      secenekSayisi, &secenekler);
    const int is = cupsCreateJob(CUPS_HTTP_DEFAULT, a.constData(), baslik.constData(),
                                 secenekSayisi, secenekler);
    cupsFreeOptions(secenekSayisi, secenekler);
    if (is == 0)
        return cupsHatasi();
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, a.constData(), is, baslik.constData(), bicim, 1) !=
        HTTP_STATUS_CONTINUE) {
        const QString neden = cupsHatasi();
        cupsCancelJob2(CUPS_HTTP_DEFAULT, a.constData(), is, 0);
        return neden;
    }
    if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, veri.constData(), size_t(veri.size())) !=
        HTTP_STATUS_CONTINUE) {
        const QString neden = cupsHatasi();
        cupsFinishDocument(CUPS_HTTP_DEFAULT, a.constData());
        cupsCancelJob2(CUPS_HTTP_DEFAULT, a.constData(), is, 0);
        return neden;
    }
    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, a.constData()) != IPP_STATUS_OK)
        return cupsHatasi();
    sonIs = is;
    return {};
}
} // namespace

QString hamIsGonder(const QString& ad, const QByteArray& veri, const QString& isAdi)
{
    return isGonder(ad, veri, isAdi, CUPS_FORMAT_RAW, 1);
}

QString pdfIsGonder(const QString& ad, const QByteArray& pdf, const QString& isAdi, int kopya)
{
    return isGonder(ad, pdf, isAdi, CUPS_FORMAT_PDF, kopya);
}

int sonIsNo()
{
    return sonIs;
}

QString hamIsBekle(const QString& ad, int isNo, int sureMs)
{
    const QByteArray a = ad.toUtf8();
    const QDeadlineTimer son(sureMs);
    while (!son.hasExpired()) {
        cups_job_t* isler = nullptr;
        const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &isler, a.constData(), 0, CUPS_WHICHJOBS_ALL);
        ipp_jstate_t durum = IPP_JSTATE_PENDING;
        bool bulundu = false;
        for (int i = 0; i < n; ++i)
            if (isler[i].id == isNo) {
                durum = isler[i].state;
                bulundu = true;
            }
        cupsFreeJobs(n, isler);
        if (!bulundu || durum == IPP_JSTATE_COMPLETED)
            return {};
        if (durum == IPP_JSTATE_ABORTED || durum == IPP_JSTATE_CANCELED)
            return QStringLiteral("iş yarıda kaldı");
        const YaziciDurumu d = yaziciDurumu(ad);
        if (!d.hazir) {
            // Left in the queue it would come out whenever the printer is back, after the
            // cashier has reprinted it.
            cupsCancelJob2(CUPS_HTTP_DEFAULT, a.constData(), isNo, 0);
            return d.neden;
        }
        QThread::msleep(200);
    }
    cupsCancelJob2(CUPS_HTTP_DEFAULT, a.constData(), isNo, 0);
    return QStringLiteral("iş zamanında çıkmadı");
}
