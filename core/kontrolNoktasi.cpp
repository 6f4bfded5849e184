#include "core/kontrolNoktasi.h"

#include "core/veritabani.h"

#include <QAtomicInt>
#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>

Q_LOGGING_CATEGORY(lcKontrol, "torvel.kontrolnoktasi")

class Isci : public QObject
{
public:
    Isci(QString ad, QString dosya, QString secenek, int aralik)
        : ad(std::move(ad)), dosya(std::move(dosya)), secenek(std::move(secenek)), aralik(aralik)
    {
    }

    void basla()
    {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), ad);
            db.setConnectOptions(secenek);
            db.setDatabaseName(dosya);
            if (!db.open()) {
                qCWarning(lcKontrol).noquote() << "Bağlantı açılamadı:" << db.lastError().text();
                return;
            }
        }
        zaman = new QTimer(this);
        connect(zaman, &QTimer::timeout, this, &Isci::calis);
        zaman->start(aralik);
    }

    void bitir()
    {
        delete zaman;
        zaman = nullptr;
        if (QSqlDatabase::contains(ad)) {
            {
                QSqlDatabase db = QSqlDatabase::database(ad, false);
                // The last one on the way out, while the till writes nothing more.
                QSqlQuery(db).exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
                db.close();
            }
            QSqlDatabase::removeDatabase(ad);
        }
    }

    void calis()
    {
        QSqlQuery q(QSqlDatabase::database(ad, false));
        if (!q.exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"))) {
            qCWarning(lcKontrol).noquote() << "Kontrol noktası:" << q.lastError().text();
            return;
        }
        if (q.next())
            kopyalanan.storeRelaxed(q.value(2).toInt());
        q.finish();
        // The planner's statistics follow the shop's growth. The limit keeps the analysis to
        // milliseconds, so a scan never waits long for its write lock.
        if (++tik * qint64(aralik) >= 3600 * 1000) {
            tik = 0;
            q.exec(QStringLiteral("PRAGMA analysis_limit=400"));
            q.exec(QStringLiteral("PRAGMA optimize"));
        }
    }

    QAtomicInt kopyalanan{-1};

private:
    QString ad, dosya, secenek;
    int aralik;
    qint64 tik = 0;
    QTimer* zaman = nullptr;
};

KontrolNoktasi::KontrolNoktasi(int aralikMs, QObject* parent) : QObject(parent)
{
    QSqlDatabase db = myConn();
    if (!db.isOpen())
        return;
    // The till's commits no longer stop for a checkpoint of their own.
    QSqlQuery(db).exec(QStringLiteral("PRAGMA wal_autocheckpoint=0"));
    is = new QThread;
    is->setObjectName(QStringLiteral("kontrolNoktasi"));
    isci = new Isci(QStringLiteral("kontrolNoktasi_%1").arg(quintptr(this), 0, 16),
                    db.databaseName(), db.connectOptions(), aralikMs);
    isci->moveToThread(is);
    connect(is, &QThread::started, isci, [this] { isci->basla(); });
    is->start(QThread::LowPriority);
}

KontrolNoktasi::~KontrolNoktasi()
{
    if (!is)
        return;
    QMetaObject::invokeMethod(
        isci, [this] { isci->bitir(); }, Qt::BlockingQueuedConnection);
    is->quit();
    is->wait();
    delete isci;
    delete is;
    QSqlDatabase db = myConn();
    if (db.isOpen())
        QSqlQuery(db).exec(QStringLiteral("PRAGMA wal_autocheckpoint=1000"));
}

int KontrolNoktasi::sonKopyalanan() const
{
    return isci ? isci->kopyalanan.loadRelaxed() : -1;
}
