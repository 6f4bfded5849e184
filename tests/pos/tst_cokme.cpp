// The kill test: a worker process writes every kind of document on a file database (cash, card,
// on-account and split sales, invoices, collections, cash entries, stock movements and their
// deletion) and is killed with SIGKILL at random moments, a few hundred times. Afterwards the
// database must be whole: every document complete, no row without its document, no sale twice,
// every document the worker reported as committed still there, and the kept stock equal to the
// movements.

#include "../ortak/fikstur.h"
#include "core/stokMevcut.h"
#include "core/veritabani.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QSqlQuery>
#include <QTest>
#include <csignal>

class TstCokme : public QObject
{
    Q_OBJECT

private slots:
    void olduruluncedeBelgelerSaglam()
    {
        TestKurulumu k;
        QVERIFY2(k.hazir(), qPrintable(k.hata));
        TestKurulumu::sql(QStringLiteral(
            "insert into stok (id, barkod, stokkodu, stokadi, satisfiyat1, kdv, serbestsatis) "
            "values (1, 'SERBEST', 'SERBEST', 'Serbest Fiyat', 0, 20, 1)"));
        for (int i = 2; i <= 9; ++i) {
            const QString b = QStringLiteral("86900000000%1").arg(i);
            // Every third product warns below 5 pieces: the warning reads the kept stock.
            TestKurulumu::sql(QStringLiteral("insert into stok (id, barkod, stokkodu, stokadi, "
                                             "satisfiyat1, alisfiyat, kdv, sinirsayi) values (") +
                              QString::number(i) + QStringLiteral(", '") + b +
                              QStringLiteral("', '") + b + QStringLiteral("', 'Ürün ") +
                              QString::number(i) + QStringLiteral("', ") +
                              QString::number(i * 1.25) + QStringLiteral(", 1, 10, ") +
                              QString::number(i % 3 == 0 ? 5 : 0) + QLatin1Char(')'));
        }
        TestKurulumu::sql(QStringLiteral("insert into cari (id, carikodu, cariadi, tip) values "
                                         "(5, 'KM', 'Kill Müşteri', 1)"));
        myConnKapat();

        QSet<qint64> satislar, hareketler, silinecekler, silinenler;
        QRandomGenerator rnd(20261212);
        QElapsedTimer sure;
        sure.start();
        int tur = 0;
        // A few hundred kills, but never more than about three quarters of a minute on a slow
        // machine.
        for (; tur < 300 && sure.elapsed() < 45000; ++tur) {
            QProcess p;
            p.start(QStringLiteral(TORVEL_COKME_ISCISI),
                    {k.dbYolu(), QString::number(rnd.generate() % 100000)});
            QVERIFY(p.waitForStarted());
            QTest::qWait(int(5 + rnd.generate() % 250));
            ::kill(pid_t(p.processId()), SIGKILL);
            QVERIFY(p.waitForFinished());
            QVERIFY2(p.exitStatus() == QProcess::CrashExit,
                     qPrintable(QStringLiteral("işçi kendiliğinden bitti: ") +
                                QString::number(p.exitCode()) + QLatin1Char(' ') +
                                QString::fromLocal8Bit(p.readAllStandardError())));
            const QList<QByteArray> satirlar = p.readAllStandardOutput().split('\n');
            for (const QByteArray& s : satirlar) {
                const QList<QByteArray> p2 = s.split(' ');
                if (p2.size() != 2)
                    continue;
                const qint64 n = p2.at(1).toLongLong();
                if (p2.at(0) == "S")
                    satislar.insert(n);
                else if (p2.at(0) == "H")
                    hareketler.insert(n);
                else if (p2.at(0) == "d")
                    silinecekler.insert(n);
                else if (p2.at(0) == "D")
                    silinenler.insert(n);
            }
        }
        qInfo("%d öldürme, %lld satış, %lld hareket, %lld silme, %lld ms", tur,
              qint64(satislar.size()), qint64(hareketler.size()), qint64(silinenler.size()),
              qint64(sure.elapsed()));
        QVERIFY(tur >= 100);
        QVERIFY(!satislar.isEmpty());
        QVERIFY(!hareketler.isEmpty());

        QCOMPARE(myConnAc(k.dbYolu()), QString());
        QCOMPARE(TestKurulumu::deger(QStringLiteral("PRAGMA integrity_check")).toString(),
                 QStringLiteral("ok"));

        // No row without its document, no payment without its document: a payment row belongs
        // to a document's header, or to a paid part of a split sale.
        for (const char* yetim :
             {"select count(*) from stokhar where faturaid not in (select id from fatura)",
              "select count(*) from carihar where faturaid not in (select id from fatura)",
              "select count(*) from fatura_odeme where faturaid not in (select id from fatura)",
              "select count(*) from fatura where odemeid <> 0 and odemeid not in "
              "(select id from odeme)",
              "select (select count(*) from odeme) - (select count(*) from fatura where odemeid "
              "<> 0) - (select count(*) from fatura_odeme where odemetipid in (select id from "
              "odemetipi where adi in ('NAKİT', 'KREDİ KARTI')))"})
            QVERIFY2(TestKurulumu::deger(QString::fromUtf8(yetim)).toInt() == 0, yetim);

        // Every document complete, of each kind.
        const struct {
            const char* tur;
            const char* eksik; // the documents of the kind that lack something
        } turler[] = {
            // Till sales, cash, card and on account: the marker line, its stock lines, one
            // account row and its payment, all of the same amount.
            {"satış", "select count(*) from fatura f where tipi in ('HS','HSV') and not ("
                      "(select count(*) from stokhar where faturaid=f.id and stokid=1) = 1 "
                      "and (select count(*) from carihar where faturaid=f.id) = 1 "
                      "and abs((select sum(tutar) from stokhar where faturaid=f.id) - "
                      "(select tutar from carihar where faturaid=f.id)) < 0.005 "
                      "and abs((select tutar from odeme where id=f.odemeid) - "
                      "(select tutar from carihar where faturaid=f.id)) < 0.005)"},
            // Split sales: the marker line, one charge of the lines' sum, the parts adding up
            // to it, a collection for each part paid now.
            {"parçalı",
             "select count(*) from fatura f where tipi='PARCALI' and not ("
             "(select count(*) from stokhar where faturaid=f.id and stokid=1) = 1 "
             "and (select count(*) from carihar where faturaid=f.id and gckodu='B') = 1 "
             "and abs((select sum(tutar) from stokhar where faturaid=f.id) - "
             "(select tutar from carihar where faturaid=f.id and gckodu='B')) < 0.005 "
             "and abs((select sum(tutar) from fatura_odeme where faturaid=f.id) - "
             "(select tutar from carihar where faturaid=f.id and gckodu='B')) < 0.005 "
             "and abs(coalesce((select sum(tutar) from carihar where faturaid=f.id and "
             "gckodu='A'), 0) - coalesce((select sum(o.tutar) from fatura_odeme o join "
             "odemetipi t on t.id=o.odemetipid where o.faturaid=f.id and t.adi in ('NAKİT', "
             "'KREDİ KARTI')), 0)) < 0.005)"},
            // Invoices: both lines, one account row of the total, its payment when paid.
            {"fatura", "select count(*) from fatura f where tipi in ('SF','SFV') and not ("
                       "(select count(*) from stokhar where faturaid=f.id) = 2 "
                       "and (select count(*) from carihar where faturaid=f.id) = 1 "
                       "and abs((select sum(tutar) from stokhar where faturaid=f.id) - "
                       "(select tutar from carihar where faturaid=f.id)) < 0.011 "
                       "and (f.odemeid = 0 or abs((select tutar from odeme where id=f.odemeid) - "
                       "(select tutar from carihar where faturaid=f.id)) < 0.005))"},
            // Collections and cash entries: one account row and its payment.
            {"tahsilat ve kasa", "select count(*) from fatura f where tipi in ('KT','KA') and not ("
                                 "(select count(*) from stokhar where faturaid=f.id) = 0 "
                                 "and (select count(*) from carihar where faturaid=f.id) = 1 "
                                 "and abs((select tutar from odeme where id=f.odemeid) - "
                                 "(select tutar from carihar where faturaid=f.id)) < 0.005)"},
            {"stok hareketi", "select count(*) from fatura f where tipi in ('SG','SC') and "
                              "(select count(*) from stokhar where faturaid=f.id) <> 1"},
        };
        for (const auto& t : turler)
            QVERIFY2(TestKurulumu::deger(QString::fromUtf8(t.eksik)).toInt() == 0, t.tur);
        // Every kind was written and survived at least once.
        for (const char* tipi : {"HS", "HSV", "PARCALI", "SF", "KT", "KA", "SG"})
            QVERIFY2(
                TestKurulumu::deger(QStringLiteral("select count(*) from fatura where tipi = '") +
                                    QLatin1String(tipi) + QLatin1Char('\''))
                        .toInt() > 0,
                tipi);

        // No basket sold twice.
        QCOMPARE(TestKurulumu::deger(
                     QStringLiteral("select count(*) from (select fiyat from stokhar where "
                                    "stokid=1 group by fiyat having count(*) > 1)"))
                     .toInt(),
                 0);

        // What the worker saw committed survived its death.
        QSet<qint64> kayitliSatis, kayitliBelge;
        for (const QVariantList& r :
             TestKurulumu::satirlar(QStringLiteral("select fiyat from stokhar where stokid=1")))
            kayitliSatis.insert(r.at(0).toLongLong());
        for (const QVariantList& r :
             TestKurulumu::satirlar(QStringLiteral("select id from fatura")))
            kayitliBelge.insert(r.at(0).toLongLong());
        QVERIFY(kayitliSatis.contains(satislar));
        QVERIFY(kayitliBelge.contains(hareketler - silinecekler));
        QVERIFY(!kayitliBelge.intersects(silinenler));

        QVERIFY(stokMevcutKontrol().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstCokme)
#include "tst_cokme.moc"
