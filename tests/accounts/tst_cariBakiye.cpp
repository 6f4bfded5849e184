// The one balance rule: every code of the four groups, till returns, split sales and rounding
// to the kuruş, and how a balance is shown.
#include "accounts/cariBakiye.h"
#include "cariFikstur.h"

using namespace cariFikstur;

class TstCariBakiye : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestKurulumu> kurulum;

private slots:
    void init()
    {
        kurulum = std::make_unique<TestKurulumu>();
        QVERIFY2(kurulum->hazir(), qPrintable(kurulum->hata));
        yoneticiOl();
    }
    void cleanup() { kurulum.reset(); }

    void gruplar_data()
    {
        // Movements "code:direction:amount" separated by blanks; expected sales, purchases,
        // debits, credits in kuruş and the balance text.
        QTest::addColumn<QString>("hareketler");
        QTest::addColumn<qint64>("satis");
        QTest::addColumn<qint64>("alis");
        QTest::addColumn<qint64>("borc");
        QTest::addColumn<qint64>("alacak");
        QTest::addColumn<QString>("metin");
        QTest::newRow("veresiye 300 tahsilat 100")
            << u"HSV:G:300 KT:G:100"_qs << 30000LL << 0LL << 30000LL << 10000LL << u"200,00 (B)"_qs;
        QTest::newRow("veresiye alış faturası")
            << u"AFV:G:500"_qs << 0LL << 50000LL << 0LL << 50000LL << u"500,00 (A)"_qs;
        // Cash sales and purchases count in the totals, never in the balance.
        QTest::newRow("peşin satış ve alış")
            << u"HS:G:40 SF:C:60 AF:G:25"_qs << 10000LL << 2500LL << 0LL << 0LL << u"0,00"_qs;
        QTest::newRow("her kod bir kez")
            << u"HS:G:1 HSV:G:2 SF:C:4 SFV:C:8 AF:G:16 AFV:G:32 KO:C:64 CB:C:128 KT:G:256 CA:G:512"_qs
            << 1500LL << 4800LL << 20200LL << 80000LL << u"598,00 (A)"_qs;
        // Codes outside the groups (stock documents, cash screen) count nowhere.
        QTest::newRow("grup dışı kodlar")
            << u"SG:G:10 SC:C:10 KA:G:10 KC:C:10 GL:G:10 GD:C:10 BA:G:10 BC:C:10"_qs << 0LL << 0LL
            << 0LL << 0LL << u"0,00"_qs;
        // A return at the till is written with direction "C": it lowers the sales, and for a
        // sale on account the debt, instead of charging the customer twice.
        QTest::newRow("veresiye iade")
            << u"HSV:G:300 HSV:C:100"_qs << 20000LL << 0LL << 20000LL << 0LL << u"200,00 (B)"_qs;
        QTest::newRow("peşin iade")
            << u"HS:G:50 HS:C:50"_qs << 0LL << 0LL << 0LL << 0LL << u"0,00"_qs;
        QTest::newRow("borç eklendi 12,5")
            << u"CB:C:12.5"_qs << 0LL << 0LL << 1250LL << 0LL << u"12,50 (B)"_qs;
        // 0,10 + 0,20 in floating point is not 0,30: the settled account shows plain zero.
        QTest::newRow("kuruş artığı")
            << u"CB:C:0.3 KT:G:0.1 KT:G:0.2"_qs << 0LL << 0LL << 30LL << 30LL << u"0,00"_qs;
        QTest::newRow("binlik ayırıcı")
            << u"SFV:C:1234.5"_qs << 123450LL << 0LL << 123450LL << 0LL << u"1.234,50 (B)"_qs;
        QTest::newRow("hareketsiz") << QString() << 0LL << 0LL << 0LL << 0LL << u"0,00"_qs;
    }
    void gruplar()
    {
        QFETCH(QString, hareketler);
        QFETCH(qint64, satis);
        QFETCH(qint64, alis);
        QFETCH(qint64, borc);
        QFETCH(qint64, alacak);
        QFETCH(QString, metin);
        const qint64 cari = cariEkle(u"C1"_qs, u"Ayşe"_qs);
        const qint64 baska = cariEkle(u"C2"_qs, u"Başka"_qs);
        belgeEkle(baska, Kod::kasaTahsilat, Yon::giris, 999); // another account's: never counted
        for (const QString& h : hareketler.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QStringList p = h.split(QLatin1Char(':'));
            belgeEkle(cari, p[0], p[1], p[2].toDouble());
        }
        const CariBakiyesi b = cariBakiyesiOku(cari);
        QCOMPARE(b.toplamSatis.kurus(), satis);
        QCOMPARE(b.toplamAlis.kurus(), alis);
        QCOMPARE(b.borclandi.kurus(), borc);
        QCOMPARE(b.odemeYapti.kurus(), alacak);
        QCOMPARE(bakiyeMetni(b.bakiye()), metin);
        QCOMPARE(b.satir().value(u"xBakiye"_qs).toDouble(), b.bakiye().tl());
    }

    // A split sale of 100 with 30 cash and 20 card leaves exactly 50 on account.
    void parcaliSatis()
    {
        const qint64 cari = cariEkle(u"C1"_qs, u"Ayşe"_qs);
        parcaliSatisEkle(cari, 100, {30, 20});
        const CariBakiyesi b = cariBakiyesiOku(cari);
        QCOMPARE(b.toplamSatis, Para::tl(100));
        QCOMPARE(b.borclandi, Para::tl(100));
        QCOMPARE(b.odemeYapti, Para::tl(50));
        QCOMPARE(bakiyeMetni(b.bakiye()), u"50,00 (B)"_qs);
    }

    void renkler_data()
    {
        QTest::addColumn<qint64>("kurus");
        QTest::addColumn<QColor>("renk");
        QTest::newRow("borçlu") << -1250LL << QColor(255, 0, 0);
        QTest::newRow("sıfır") << 0LL << QColor(Qt::black);
        QTest::newRow("alacaklı") << 1LL << QColor(0, 128, 0);
    }
    void renkler()
    {
        QFETCH(qint64, kurus);
        QFETCH(QColor, renk);
        QCOMPARE(bakiyeRengi(Para::kurus(kurus)), renk);
    }
};

QTEST_GUILESS_MAIN(TstCariBakiye)
#include "tst_cariBakiye.moc"
