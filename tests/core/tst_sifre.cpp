#include "../ortak/fikstur.h"
#include "core/kullanicilar.h"
#include "core/oturum.h"
#include "core/senaryoEtkilesim.h"
#include "core/sifre.h"
#include "core/veritabani.h"

#include <QTest>
#include <memory>

namespace
{
QString saklanan(int id)
{
    return TestKurulumu::deger(QStringLiteral("select pass from user where id=") +
                               QString::number(id))
        .toString();
}
} // namespace

class TstSifre : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestKurulumu> kurulum;

private slots:
    void init()
    {
        kurulum = std::make_unique<TestKurulumu>();
        QVERIFY2(kurulum->hazir(), qPrintable(kurulum->hata));
        // An older database: plain passwords, one user without any.
        TestKurulumu::sql(QStringLiteral(
            "insert into user (id, user, pass, admin) values (2, 'kasa', 'Şifre 1', 0), "
            "(3, 'bos', null, 0), (4, 'mudur', 'x''y', 1)"));
    }
    void cleanup() { kurulum.reset(); }

    void giris_data()
    {
        QTest::addColumn<QString>("kullanici");
        QTest::addColumn<QString>("sifre");
        QTest::addColumn<int>("id");
        QTest::newRow("düz şifre doğru") << "kasa"
                                         << "Şifre 1" << 2;
        QTest::newRow("büyük-küçük farklı") << "kasa"
                                            << "şifre 1" << 0;
        QTest::newRow("yanlış") << "kasa"
                                << "Şifre" << 0;
        QTest::newRow("tırnaklı") << "mudur"
                                  << "x'y" << 4;
        QTest::newRow("şifresiz kullanıcı boşla girmez") << "bos" << QString() << 0;
        QTest::newRow("olmayan kullanıcı") << "yok"
                                           << "Şifre 1" << 0;
    }
    void giris()
    {
        QFETCH(QString, kullanici);
        QFETCH(QString, sifre);
        QFETCH(int, id);
        QCOMPARE(girisKontrol(kullanici, sifre), id);
        if (id == 0)
            return;
        // The plain password of the older database is a hash from this login on, and the same
        // password still opens it; a wrong one does not.
        QVERIFY(sifreOzetiMi(saklanan(id)));
        QVERIFY(!saklanan(id).contains(sifre));
        QCOMPARE(girisKontrol(kullanici, sifre), id);
        QCOMPARE(girisKontrol(kullanici, sifre + QLatin1Char('x')), 0);
    }

    void yanlisSifreDegistirmez()
    {
        QCOMPARE(girisKontrol(QStringLiteral("kasa"), QStringLiteral("yanlış")), 0);
        QCOMPARE(saklanan(2), QStringLiteral("Şifre 1"));
    }

    void yonetici()
    {
        QVERIFY(yoneticiDogrula(QStringLiteral("mudur"), QStringLiteral("x'y")));
        QVERIFY(sifreOzetiMi(saklanan(4)));
        QVERIFY(yoneticiDogrula(QStringLiteral("mudur"), QStringLiteral("x'y")));
        QVERIFY(!yoneticiDogrula(QStringLiteral("kasa"), QStringLiteral("Şifre 1")));
        QVERIFY(!yoneticiDogrula(QStringLiteral("mudur"), QStringLiteral("xy")));
    }

    void ozetTuzlu()
    {
        const QString a = sifreOzeti(QStringLiteral("1234"));
        const QString b = sifreOzeti(QStringLiteral("1234"));
        QVERIFY(a != b);
        QVERIFY(sifreDogru(QStringLiteral("1234"), a));
        QVERIFY(sifreDogru(QStringLiteral("1234"), b));
        QVERIFY(!sifreDogru(QStringLiteral("12345"), a));
    }

    // The users grid never shows a password and stores what is typed as its hash.
    void kullaniciModeli()
    {
        SenaryoEtkilesim s;
        KullaniciModeli m;
        int satir = -1;
        for (int r = 0; r < m.rowCount(); ++r)
            if (m.record(r).value(QStringLiteral("id")).toInt() == 2)
                satir = r;
        QVERIFY(satir >= 0);
        const QModelIndex i = m.index(satir, m.fieldIndex(QStringLiteral("pass")));
        QCOMPARE(m.data(i).toString(), QStringLiteral("••••••"));
        QCOMPARE(m.data(i, Qt::EditRole).toString(), QString());
        QVERIFY(!m.setData(i, QString())); // an empty box keeps the password
        QVERIFY(m.setData(i, QStringLiteral("yeni")));
        QVERIFY(m.kaydet());
        QVERIFY(sifreOzetiMi(saklanan(2)));
        QCOMPARE(girisKontrol(QStringLiteral("kasa"), QStringLiteral("yeni")), 2);
        QCOMPARE(girisKontrol(QStringLiteral("kasa"), QStringLiteral("Şifre 1")), 0);
        QVERIFY(s.kayitlar.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstSifre)
#include "tst_sifre.moc"
