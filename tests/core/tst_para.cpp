#include "core/bicim.h"
#include "core/para.h"
#include "reports/raporIfade.h"

#include <QLocale>
#include <QTest>

Q_DECLARE_METATYPE(Para)

class TstPara : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The machine's locale must not change a figure: a shop's Windows may be English.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void yuvarlama_data()
    {
        QTest::addColumn<double>("lira");
        QTest::addColumn<qint64>("kurus");
        QTest::addColumn<QString>("bicim");
        QTest::newRow("1,265 yukarı") << 1.265 << qint64(127) << "1,27";
        QTest::newRow("-1,265 sıfırdan uzağa") << -1.265 << qint64(-127) << "-1,27";
        QTest::newRow("yarım kuruş") << 0.005 << qint64(1) << "0,01";
        QTest::newRow("eksi sıfır yok") << -0.004 << qint64(0) << "0,00";
        QTest::newRow("binlik") << 1234.5 << qint64(123450) << "1.234,50";
        QTest::newRow("milyon eksi") << -1234567.891 << qint64(-123456789) << "-1.234.567,89";
        QTest::newRow("sayı değil") << qQNaN() << qint64(0) << "0,00";
    }
    void yuvarlama()
    {
        QFETCH(double, lira);
        QFETCH(qint64, kurus);
        QFETCH(QString, bicim);
        QCOMPARE(Para::tl(lira).kurus(), kurus);
        QCOMPARE(Para::tl(lira).bicim(), bicim);
        QCOMPARE(paraBicim(lira), bicim);
        QCOMPARE(paraTLBicim(lira), bicim + QStringLiteral(" ₺"));
    }

    void hesaplar()
    {
        // 1,15 with 10 % VAT: 1,265 is 1,27, not the 1,26 that floating point gives.
        QCOMPARE(Para::tl(1.15).yuzdeEkle(10).bicim(), QStringLiteral("1,27"));
        QCOMPARE(Para::tl(100).yuzdeEkle(3).bicim(), QStringLiteral("103,00"));
        QCOMPARE(Para::tl(118).kdvPayi(18).bicim(), QStringLiteral("18,00"));
        QCOMPARE(Para::tl(1.27).kdvPayi(10).bicim(), QStringLiteral("0,12"));
        // A settled account is exactly zero, whatever the number of movements.
        Para bakiye;
        for (int i = 0; i < 10; ++i)
            bakiye += Para::tl(0.1);
        QVERIFY((bakiye - Para::tl(1.0)).sifirMi());
        QCOMPARE(Para::tl(765.5).sade(), QStringLiteral("765,5"));
        QCOMPARE(Para::tl(3).sade(), QStringLiteral("3"));
        QCOMPARE(Para::tl(-0.25).sade(), QStringLiteral("-0,25"));
    }

    void yuvarla_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("hane");
        QTest::addColumn<double>("sonuc");
        QTest::newRow("iki hane") << 1.265 << 2 << 1.27;
        QTest::newRow("tam sayıya eksi") << -2.5 << 0 << -3.0;
        QTest::newRow("üç hane") << 0.0005 << 3 << 0.001;
        QTest::newRow("altı hane") << 123.456789 << 6 << 123.456789;
        QTest::newRow("çok büyük") << 1e15 + 0.5 << 0 << 1e15 + 1;
    }
    void yuvarla()
    {
        QFETCH(double, x);
        QFETCH(int, hane);
        QFETCH(double, sonuc);
        QCOMPARE(::yuvarla(x, hane), sonuc);
    }

    // The report engine's number formats round the same way.
    void raporBicimi()
    {
        QCOMPARE(bicimle(1.265, QStringLiteral("#,##0.00")), QStringLiteral("1,27"));
        QCOMPARE(bicimle(-0.004, QStringLiteral("#,##0.00")), QStringLiteral("0,00"));
        QCOMPARE(bicimle(1234.5, QStringLiteral("#,##0.00 TL")), QStringLiteral("1.234,50 TL"));
    }

    void satirTutari_data()
    {
        QTest::addColumn<double>("miktar");
        QTest::addColumn<double>("fiyat");
        QTest::addColumn<double>("iskonto");
        QTest::addColumn<qint64>("kurus");
        QTest::newRow("3 × 0,10") << 3.0 << 0.1 << 0.0 << qint64(30);
        QTest::newRow("tartılı 1,5 kg × 1,15") << 1.5 << 1.15 << 0.0 << qint64(173);
        QTest::newRow("iskontolu") << 2.0 << 10.0 << 1.0 << qint64(1900);
        QTest::newRow("0,333 × 3") << 0.333 << 3.0 << 0.0 << qint64(100);
        QTest::newRow("iade eksi") << -2.0 << 1.265 << 0.0 << qint64(-253);
    }
    void satirTutari()
    {
        QFETCH(double, miktar);
        QFETCH(double, fiyat);
        QFETCH(double, iskonto);
        QFETCH(qint64, kurus);
        QCOMPARE(::satirTutari(miktar, fiyat, Para::tl(iskonto)).kurus(), kurus);
    }

    void oku_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("gecerli");
        QTest::addColumn<qint64>("kurus");
        QTest::newRow("binlik ve virgül") << "1.234,50" << true << qint64(123450);
        QTest::newRow("tuş takımı noktası") << "12.5" << true << qint64(1250);
        QTest::newRow("binlik nokta") << "1.234" << true << qint64(123400);
        QTest::newRow("üç ondalık yuvarlanır") << "12,345" << true << qint64(1235);
        QTest::newRow("yarım kuruş metinde") << "0,005" << true << qint64(1);
        QTest::newRow("eksi") << "-3,5" << true << qint64(-350);
        QTest::newRow("lira işareti ve boşluk") << "₺ 1 250,00" << true << qint64(125000);
        QTest::newRow("virgülle başlar") << ",5" << true << qint64(50);
        QTest::newRow("boş") << "" << false << qint64(0);
        QTest::newRow("metin") << "abc" << false << qint64(0);
        QTest::newRow("iki virgül") << "1,2,3" << false << qint64(0);
        QTest::newRow("nan") << "nan" << false << qint64(0);
        QTest::newRow("inf") << "inf" << false << qint64(0);
        QTest::newRow("üslü") << "1e9" << false << qint64(0);
        QTest::newRow("bozuk binlik") << "12.34.5" << false << qint64(0);
        QTest::newRow("çok büyük") << "1234567890123456789" << false << qint64(0);
    }
    void oku()
    {
        QFETCH(QString, metin);
        QFETCH(bool, gecerli);
        QFETCH(qint64, kurus);
        const std::optional<Para> p = Para::oku(metin);
        QCOMPARE(p.has_value(), gecerli);
        if (p)
            QCOMPARE(p->kurus(), kurus);
    }
};

QTEST_GUILESS_MAIN(TstPara)
#include "tst_para.moc"
