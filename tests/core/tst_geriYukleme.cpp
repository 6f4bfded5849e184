#include "../ortak/fikstur.h"
#include "core/senaryoEtkilesim.h"
#include "core/veritabani.h"
#include "core/yedek.h"

#include <QDir>
#include <QSqlQuery>
#include <QTest>
#include <memory>

namespace
{
QStringList urunler()
{
    QStringList l;
    QSqlQuery q = calistir(QStringLiteral("select stokkodu from stok order by id"));
    while (q.next())
        l << q.value(0).toString();
    return l;
}

void urunEkle(const QString& kod)
{
    QSqlQuery q(myConn());
    q.prepare(QStringLiteral("insert into stok (stokkodu, stokadi) values (:k, :k)"));
    q.bindValue(QStringLiteral(":k"), kod);
    calistir(q);
}
} // namespace

// Restoring while the program holds the database open, as it always does.
class TstGeriYukleme : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestKurulumu> kurulum;

private slots:
    void init()
    {
        kurulum = std::make_unique<TestKurulumu>();
        QVERIFY2(kurulum->hazir(), qPrintable(kurulum->hata));
    }
    void cleanup() { kurulum.reset(); }

    void acikVeritabaninaGeriYukleme()
    {
        SenaryoEtkilesim s;
        urunEkle(QStringLiteral("YEDEKTE"));
        const QString yedek = kurulum->yol(QStringLiteral("yedek.db"));
        QVERIFY(veritabaniYedekle(yedek));
        // Later work sits in the write-ahead log of the open database, and a lookup of the till
        // is prepared on it.
        for (int i = 0; i < 300; ++i)
            urunEkle(QStringLiteral("SONRA") + QString::number(i));
        QSqlQuery acik = calistir(QStringLiteral("select * from stok"));
        QVERIFY(acik.next());
        acik.finish();
        // A second connection on the same file, as a background search or another till has.
        {
            QSqlDatabase ikinci =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("ikinci"));
            ikinci.setDatabaseName(kurulum->dbYolu());
            QVERIFY(ikinci.open());
            QSqlQuery q(ikinci);
            QVERIFY(q.exec(QStringLiteral("select count(*) from stok")) && q.next());
        }

        s.cevaplar << true;
        QCOMPARE(veritabaniGeriYukle(yedek), GeriYukleme::Basarili);
        QCOMPARE(s.metinler().last(),
                 QStringLiteral("Geri yükleme başarılı! Program yeniden başlatılıyor..."));

        // What the restarted program finds: the backup, sound.
        QSqlDatabase::database(QStringLiteral("ikinci"), false).close();
        QSqlDatabase::removeDatabase(QStringLiteral("ikinci"));
        myConnKapat();
        QCOMPARE(myConnAc(kurulum->dbYolu()), QString());
        QSqlQuery k = calistir(QStringLiteral("PRAGMA integrity_check"));
        QVERIFY(k.next());
        QCOMPARE(k.value(0).toString(), QStringLiteral("ok"));
        k.finish();
        QCOMPARE(urunler(), QStringList{QStringLiteral("YEDEKTE")});

        // The replaced database is kept whole beside it.
        const QStringList eski =
            QDir(kurulum->klasor()).entryList({QStringLiteral("db_GeriYukleOncesi_*.db")});
        QCOMPARE(eski.size(), 1);
        QCOMPARE(yedekDogrula(kurulum->yol(eski.first())), QString());
    }

    void yabanciSutunlarReddedilir()
    {
        SenaryoEtkilesim s;
        urunEkle(QStringLiteral("BIZIM"));
        QString sql;
        for (const char* t : {"stok", "stokhar", "fatura", "odeme", "cari", "carihar", "user",
                              "yetkiler", "ayarlar"})
            sql += QStringLiteral("create table %1 (id integer primary key, yabanci text);")
                       .arg(QLatin1String(t));
        const QString dosya = kurulum->yol(QStringLiteral("yabanci.db"));
        QCOMPARE(sqlIleVeritabaniYap(dosya, sql), QString());

        QCOMPARE(veritabaniGeriYukle(dosya), GeriYukleme::Reddedildi);
        QCOMPARE(s.kayitlar.size(), 1);
        QVERIFY2(s.metinler()[0].contains(QStringLiteral("tanınmıyor")),
                 qPrintable(s.metinler()[0]));
        QCOMPARE(urunler(), QStringList{QStringLiteral("BIZIM")});
        QVERIFY(
            QDir(kurulum->klasor()).entryList({QStringLiteral("db_GeriYukleOncesi_*")}).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstGeriYukleme)
#include "tst_geriYukleme.moc"
