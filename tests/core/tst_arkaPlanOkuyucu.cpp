// Reads off the window's thread for totals and charts: the answer comes back on the window's
// thread, a newer job wins over a running one, errors come back as errors, and the reader goes
// away with its window while a long statement runs.
#include "../ortak/fikstur.h"
#include "core/arkaPlanOkuyucu.h"
#include "core/veritabani.h"

#include <QSqlQuery>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{
// Counts to n in SQL: long enough to be overtaken or stopped.
qint64 say(const QSqlDatabase& db, qint64 n)
{
    QSqlQuery q(db);
    const QString sql = u"with recursive s(i) as (select 1 union all select i + 1 from s where "
                        "i < %1) select count(*) from s"_s.arg(n);
    if (!q.exec(sql))
        throw VeritabaniHatasi(q.lastError(), sql);
    q.next();
    return q.value(0).toLongLong();
}
} // namespace

class TstArkaPlanOkuyucu : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestKurulumu> kurulum;

private slots:
    void init()
    {
        kurulum = std::make_unique<TestKurulumu>();
        QVERIFY2(kurulum->hazir(), qPrintable(kurulum->hata));
        TestKurulumu::sql(u"insert into stok (stokkodu, stokadi, satisfiyat1) values ('K1', "
                          "'Çay', 5)"_s);
    }
    void cleanup() { kurulum.reset(); }

    // The job reads the open database on another thread; its answer is handled on this one,
    // which kept running its timers meanwhile.
    void cevapPencereninIsParcaciginda()
    {
        ArkaPlanOkuyucu o;
        QThread* isParcacigi = nullptr;
        QThread* cevapParcacigi = nullptr;
        QString ad;
        int tik = 0;
        QTimer t;
        connect(&t, &QTimer::timeout, [&] { ++tik; });
        t.start(1);
        o.oku<QString>(
            [&](const QSqlDatabase& db) {
                isParcacigi = QThread::currentThread();
                say(db, 3000000);
                QSqlQuery q(db);
                q.exec(u"select stokadi from stok"_s);
                return q.next() ? q.value(0).toString() : QString();
            },
            [&](const QString& s) {
                cevapParcacigi = QThread::currentThread();
                ad = s;
            },
            {});
        QVERIFY(o.calisiyor());
        QVERIFY(o.bekle());
        QCOMPARE(ad, u"Çay"_s);
        QVERIFY(isParcacigi && isParcacigi != QThread::currentThread());
        QCOMPARE(cevapParcacigi, QThread::currentThread());
        QVERIFY(tik > 0);
        QVERIFY(!o.calisiyor());
    }

    // A second job while the first runs: the first is stopped and its answer never arrives.
    void yeniIsEskisiniDurdurur()
    {
        ArkaPlanOkuyucu o;
        QList<qint64> cevaplar;
        int hatalar = 0;
        o.oku<qint64>([](const QSqlDatabase& db) { return say(db, 2000000000); },
                      [&](const qint64& n) { cevaplar << n; },
                      [&](const VeritabaniHatasi&) { ++hatalar; });
        QTest::qWait(50);
        o.oku<qint64>([](const QSqlDatabase& db) { return say(db, 10); },
                      [&](const qint64& n) { cevaplar << n; },
                      [&](const VeritabaniHatasi&) { ++hatalar; });
        QVERIFY(o.bekle());
        QTest::qWait(20);
        QCOMPARE(cevaplar, QList<qint64>{10});
        QCOMPARE(hatalar, 0);
    }

    // A failing statement reaches the error handler with the database's reason; a read-only
    // connection refuses to write.
    void hataGeriGelir()
    {
        ArkaPlanOkuyucu o;
        QString hata;
        bool bitti = false;
        o.oku<int>(
            [](const QSqlDatabase& db) {
                QSqlQuery q(db);
                const QString sql = u"delete from stok"_s;
                if (!q.exec(sql))
                    throw VeritabaniHatasi(q.lastError(), sql);
                return 1;
            },
            [&](const int&) { bitti = true; },
            [&](const VeritabaniHatasi& h) { hata = QString::fromUtf8(h.what()); });
        QVERIFY(o.bekle());
        QVERIFY(!bitti);
        QVERIFY2(!hata.isEmpty(), "hata bildirilmedi");
        QCOMPARE(TestKurulumu::deger(u"select count(*) from stok"_s).toInt(), 1);
    }

    // The window closes while a statement of minutes runs: the reader stops it and goes.
    void kapanirkenDurur()
    {
        bool cevap = false;
        {
            ArkaPlanOkuyucu o;
            o.oku<qint64>([](const QSqlDatabase& db) { return say(db, 5000000000); },
                          [&](const qint64&) { cevap = true; }, {});
            QTest::qWait(50);
        }
        QCoreApplication::processEvents();
        QVERIFY(!cevap);
    }
};

QTEST_MAIN(TstArkaPlanOkuyucu)
#include "tst_arkaPlanOkuyucu.moc"
