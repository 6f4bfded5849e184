#include "reports/fisYazici.h"

#include "core/hamYazici.h"
#include "reports/rapor.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QMutex>
#include <QPdfWriter>
#include <thread>

namespace
{
// Pages are drawn with the application's fonts: its end waits for a drawing under way, and
// none starts afterwards.
QMutex cizimKilidi;
bool kapandi = false;

void kapanirken()
{
    QMutexLocker k(&cizimKilidi);
    kapandi = true;
}

QString pdfYap(const QList<RaporSayfasi>& sayfalar, const QString& isAdi, QByteArray* pdf)
{
    QMutexLocker k(&cizimKilidi);
    if (kapandi)
        return QStringLiteral("program kapanıyor");
    QBuffer tampon(pdf);
    tampon.open(QIODevice::WriteOnly);
    QPdfWriter yazici(&tampon);
    yazici.setCreator(QStringLiteral("Torvel Shop"));
    yazici.setTitle(isAdi);
    yazici.setResolution(600);
    return raporSayfalariBas(&yazici, sayfalar);
}
} // namespace

// What the worker threads share with the object: they report to it only while it lives.
struct FisYazici::Paylasim {
    QMutex kilit;
    FisYazici* sahip = nullptr;
};

FisYazici::FisYazici(QObject* parent) : QObject(parent), paylasim(std::make_shared<Paylasim>())
{
    paylasim->sahip = this;
    static const bool kayitli = [] {
        qAddPostRoutine(kapanirken);
        return true;
    }();
    Q_UNUSED(kayitli)
}

FisYazici::~FisYazici()
{
    QMutexLocker k(&paylasim->kilit);
    paylasim->sahip = nullptr;
}

QByteArray FisYazici::escPosFisi(TRapor& rapor, const EscPosAyari& ayar)
{
    const QList<RaporSayfasi>& sayfalar = rapor.hazirla();
    return escPosBaytlari(fisIzgarasi(sayfalar, rapor.sablon(), ayar), ayar);
}

void FisYazici::gonder(const QString& yazici, const QByteArray& bayt)
{
    std::thread([p = paylasim, yazici, bayt, bekleme = bekleme] {
        QString hata;
        const YaziciDurumu d = yaziciDurumu(yazici);
        if (!d.hazir) {
            hata = d.neden;
        } else {
            hata = hamIsGonder(yazici, bayt, QStringLiteral("Fiş"));
            if (hata.isEmpty())
                hata = hamIsBekle(yazici, sonIsNo(), bekleme);
        }
        QMutexLocker k(&p->kilit);
        if (FisYazici* s = p->sahip)
            QMetaObject::invokeMethod(
                s, [s, yazici, hata] { emit s->bitti(yazici, hata); }, Qt::QueuedConnection);
    }).detach();
}

void FisYazici::sayfaGonder(const QString& yazici, const QList<RaporSayfasi>& sayfalar,
                            const QString& isAdi, int kopya, const QString& dosya)
{
    std::thread([p = paylasim, yazici, sayfalar, isAdi, kopya, dosya, bekleme = bekleme] {
        QString hata;
        // A printer that cannot print is not sent anything, as with receipts.
        const YaziciDurumu d = dosya.isEmpty() ? yaziciDurumu(yazici) : YaziciDurumu{};
        if (dosya.isEmpty() && !d.hazir) {
            hata = d.neden;
        } else {
            QByteArray pdf;
            hata = pdfYap(sayfalar, isAdi, &pdf);
            if (hata.isEmpty() && !dosya.isEmpty()) {
                QFile f(dosya);
                if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size() || !f.flush())
                    hata = f.errorString();
            } else if (hata.isEmpty()) {
                hata = pdfIsGonder(yazici, pdf, isAdi, kopya);
                if (hata.isEmpty())
                    hata = hamIsBekle(yazici, sonIsNo(), bekleme);
            }
        }
        QMutexLocker k(&p->kilit);
        if (FisYazici* s = p->sahip)
            QMetaObject::invokeMethod(
                s, [s, yazici, hata] { emit s->bitti(yazici, hata); }, Qt::QueuedConnection);
    }).detach();
}
