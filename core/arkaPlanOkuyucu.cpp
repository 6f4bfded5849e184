#include "core/arkaPlanOkuyucu.h"

#include "core/veritabani.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QUuid>
#include <optional>
#include <sqlite3.h>

ArkaPlanOkuyucu::ArkaPlanOkuyucu(QObject* parent)
    : QObject(parent), thread(new QThread), isci(new QObject),
      ad(QStringLiteral("arkaplan_") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    thread->setObjectName(QStringLiteral("arkaPlanOkuyucu"));
    isci->moveToThread(thread);
    thread->start();
}

ArkaPlanOkuyucu::~ArkaPlanOkuyucu()
{
    // The running statement stops at its next step; the connection is closed on its thread.
    nesil.fetchAndAddOrdered(1);
    QMetaObject::invokeMethod(
        isci,
        [ad = ad] {
            if (!QSqlDatabase::contains(ad))
                return;
            QSqlDatabase::database(ad, false).close();
            QSqlDatabase::removeDatabase(ad);
        },
        Qt::BlockingQueuedConnection);
    thread->quit();
    thread->wait();
    delete isci;
    delete thread;
}

int ArkaPlanOkuyucu::durdurulsunMu(void* p)
{
    auto* o = static_cast<ArkaPlanOkuyucu*>(p);
    return o->nesil.loadRelaxed() != o->calisan.loadRelaxed() ? 1 : 0;
}

void ArkaPlanOkuyucu::baslat(std::function<void(const QSqlDatabase&)> is,
                             std::function<void()> bitince,
                             std::function<void(const VeritabaniHatasi&)> hataOlunca)
{
    const int n = nesil.fetchAndAddOrdered(1) + 1;
    QSqlDatabase db = myConn();
    const QString dosya = db.databaseName();
    const QString secenek = db.connectOptions();
    durumDegisti(true);
    QMetaObject::invokeMethod(isci, [this, n, dosya, secenek, is = std::move(is),
                                     bitince = std::move(bitince),
                                     hataOlunca = std::move(hataOlunca)] {
        if (nesil.loadRelaxed() != n)
            return; // a newer job came before this one started
        calisan.storeRelaxed(n);
        std::optional<VeritabaniHatasi> hata;
        QString h;
        const bool yeni = !QSqlDatabase::contains(ad) ||
                          !QSqlDatabase::database(ad, false).isOpen() ||
                          QSqlDatabase::database(ad, false).databaseName() != dosya;
        if (sqlite3* vt = okumaBaglantisi(ad, dosya, secenek, &h)) {
            if (yeni)
                sqlite3_progress_handler(vt, 1000, &ArkaPlanOkuyucu::durdurulsunMu, this);
            try {
                is(QSqlDatabase::database(ad, false));
            } catch (const VeritabaniHatasi& e) {
                hata = e;
            }
        } else
            hata = VeritabaniHatasi(h);
        QMetaObject::invokeMethod(
            this,
            [this, n, bitince, hataOlunca, hata] {
                if (nesil.loadRelaxed() != n)
                    return;
                durumDegisti(false);
                if (!hata)
                    bitince();
                else if (hataOlunca)
                    hataOlunca(*hata);
            },
            Qt::QueuedConnection);
    });
}

void ArkaPlanOkuyucu::durumDegisti(bool c)
{
    if (c == calisiyor_)
        return;
    calisiyor_ = c;
    emit calisiyorDegisti(c);
}

bool ArkaPlanOkuyucu::bekle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (calisiyor_ && t.elapsed() < ms) {
        QEventLoop dongu;
        connect(this, &ArkaPlanOkuyucu::calisiyorDegisti, &dongu, &QEventLoop::quit);
        QTimer::singleShot(50, &dongu, &QEventLoop::quit);
        dongu.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return !calisiyor_;
}
