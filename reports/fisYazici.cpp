#include "reports/fisYazici.h"

#include "core/hamYazici.h"
#include "reports/rapor.h"

#include <QMutex>
#include <thread>

// What the worker threads share with the object: they report to it only while it lives.
struct FisYazici::Paylasim {
    QMutex kilit;
    FisYazici* sahip = nullptr;
};

FisYazici::FisYazici(QObject* parent) : QObject(parent), paylasim(std::make_shared<Paylasim>())
{
    paylasim->sahip = this;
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
