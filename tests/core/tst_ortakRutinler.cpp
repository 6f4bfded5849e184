#include "../ortak/fikstur.h"
#include "core/belge.h"
#include "core/bicim.h"
#include "core/oturum.h"
#include "core/senaryoEtkilesim.h"
#include "core/veritabani.h"

#include <QFile>
#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;

class TstOrtakRutinler : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        k = std::make_unique<TestKurulumu>();
        QVERIFY2(k->hazir(), qPrintable(k->hata));
    }
    void cleanup() { k.reset(); }

    void yeniNoAl_test()
    {
        QCOMPARE(yeniNoAl(QString()), QString());
        QCOMPARE(yeniNoAl(QStringLiteral("marka")), QStringLiteral("1"));
        TestKurulumu::sql(QStringLiteral("insert into marka (id, adi) values (41, 'X')"));
        QCOMPARE(yeniNoAl(QStringLiteral("marka")), QStringLiteral("42"));
        QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, yeniNoAl(QStringLiteral("olmayanTablo")));
    }

    void aramalar()
    {
        TestKurulumu::sql(QStringLiteral(
            "insert into cari (id, carikodu, cariadi, tip) values (7, 'C7', 'O''Neil', 1)"));
        QCOMPARE(cariIdBul(QStringLiteral("PERAKENDE")), QStringLiteral("-99"));
        QCOMPARE(cariIdBul(QStringLiteral("O'Neil")), QStringLiteral("7"));
        QCOMPARE(cariIdBul(QStringLiteral("Yok")), QString());
        // A quote must neither break the statement nor widen it.
        QCOMPARE(cariIdBul(QStringLiteral("x' or '1'='1")), QString());

        QCOMPARE(degerGetir(u"cari"_s, u"cariadi"_s, u"O'Neil"_s, u"carikodu"_s),
                 QStringLiteral("C7"));
        QCOMPARE(degerGetir(u"cari"_s, u"cariadi"_s, u"Kimse"_s, u"carikodu"_s),
                 QStringLiteral("Veri Yok"));
        QCOMPARE(degerGetir(u"olmayan"_s, u"id"_s, u"1"_s, u"adi"_s), QStringLiteral("Hata"));
        QCOMPARE(degerGetir(u"ayarlar"_s, u"id"_s, u"1"_s, u"skin"_s), QString());

        QVERIFY(kayitVarMi(u"cari"_s, u"cariadi"_s, u"O'Neil"_s));
        QVERIFY(!kayitVarMi(u"cari"_s, u"cariadi"_s, u"O'Nei"_s));
        QVERIFY(!kayitVarMi(u"olmayan"_s, u"id"_s, u"1"_s));

        QCOMPARE(sqlMetni(QStringLiteral("O'Neil")), QStringLiteral("'O''Neil'"));
    }

    // What a cashier reads of a database failure is Turkish; SQLite's and Qt's own words stay
    // in the technical text for the log. A trigger's message is the program's and stays.
    void hataMetinleri_data()
    {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("teknikte");
        QTest::newRow("veritabanı olmayan dosya")
            << u"dosya"_s << u"Veritabanı dosyası bozuk ya da bir veritabanı dosyası değil."_s
            << u"file is not a database"_s;
        QTest::newRow("kilitli") << u"kilit"_s
                                 << u"Veritabanı şu an başka bir işlem tarafından kullanılıyor; "
                                    "lütfen biraz sonra tekrar deneyin."_s
                                 << u"database is locked"_s;
        QTest::newRow("aynı anahtar")
            << u"anahtar"_s
            << u"Kayıt yazılamadı: aynı kayıt zaten var ya da zorunlu bir bilgi eksik."_s
            << u"UNIQUE constraint failed"_s;
        QTest::newRow("olmayan tablo")
            << u"tablo"_s << u"Veritabanı işlemi yapılamadı."_s << u"no such table"_s;
        QTest::newRow("tetikleyici") << u"tetik"_s << u"disk dolu"_s << u"disk dolu"_s;
        QTest::newRow("Qt'nin kendi hatası")
            << u"qt"_s << u"Veritabanı işlemi yapılamadı."_s << u"No Fields to update"_s;
    }
    void hataMetinleri()
    {
        QFETCH(QString, durum);
        QFETCH(QString, metin);
        QFETCH(QString, teknikte);
        const QString baska = u"baska"_s;
        std::optional<VeritabaniHatasi> hata;
        {
            QSqlDatabase ikinci = QSqlDatabase::addDatabase(u"QSQLITE"_s, baska);
            ikinci.setDatabaseName(durum == u"dosya" ? k->yol(u"liste.txt"_s) : k->dbYolu());
            if (durum == u"dosya") {
                QFile f(k->yol(u"liste.txt"_s));
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write("Bu bir veritabanı değil, bir alışveriş listesi.\n");
            }
            QVERIFY(ikinci.open());
            QSqlQuery tutan(ikinci);
            if (durum == u"kilit") {
                QVERIFY(tutan.exec(u"begin exclusive"_s));
                TestKurulumu::sql(u"PRAGMA busy_timeout=0"_s);
            }
            if (durum == u"tetik")
                TestKurulumu::sql(u"create temp trigger bozuk before insert on marka begin "
                                  "select raise(abort, 'disk dolu'); end"_s);
            const QString sql = durum == u"tablo"     ? u"select * from olmayanTablo"_s
                                : durum == u"anahtar" ? u"insert into cari (id, carikodu) values "
                                                        "(-99, 'X')"_s
                                                      : u"insert into marka (adi) values ('X')"_s;
            if (durum == u"qt") {
                hata.emplace(
                    QSqlError(u"No Fields to update"_s, QString(), QSqlError::StatementError), sql);
            } else if (durum == u"dosya") {
                QSqlQuery q(ikinci);
                QVERIFY(!q.exec(u"select count(*) from sqlite_master"_s));
                hata.emplace(q.lastError(), q.lastQuery());
            } else {
                try {
                    calistir(sql);
                } catch (const VeritabaniHatasi& h) {
                    hata = h;
                }
            }
            if (durum == u"kilit")
                tutan.exec(u"rollback"_s);
        }
        QSqlDatabase::removeDatabase(baska);
        QVERIFY(hata);
        QCOMPARE(hata->metin(), metin);
        QVERIFY2(hata->teknik().contains(teknikte), qPrintable(hata->teknik()));
    }

    void sorguOlustur_test()
    {
        QVERIFY(!sorguOlustur(QStringLiteral("select * from olmayan"), true));
        auto q = sorguOlustur(QStringLiteral("select id from cari where id=:id"), false);
        QVERIFY(q);
        q->bindValue(QStringLiteral(":id"), -97);
        QVERIFY(q->exec() && q->next());
        QCOMPARE(q->value(0).toInt(), -97);
    }

    void odemeEkle_test()
    {
        SenaryoEtkilesim s;
        const int once = TestKurulumu::deger(QStringLiteral("select count(*) from odeme")).toInt();
        QCOMPARE(odemeEkle(QStringLiteral("ALTIN"), 10.0), QString());
        QCOMPARE(odemeEkle(QString(), 10.0), QString());
        QCOMPARE(TestKurulumu::deger(QStringLiteral("select count(*) from odeme")).toInt(), once);

        const QString id = odemeEkle(QStringLiteral("KREDİ KARTI"), 12.5);
        QVERIFY(!id.isEmpty());
        QSqlQuery q(myConn());
        QVERIFY(q.exec(QStringLiteral("select o.tutar, t.adi from odeme o join odemetipi t on "
                                      "t.id=o.odemetipid where o.id=") +
                       id));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toDouble(), 12.5);
        QCOMPARE(q.value(1).toString(), QStringLiteral("KREDİ KARTI"));
        q.finish();
        QVERIFY(s.kayitlar.isEmpty());

        // A failing insert is reported through the plain box and yields no id.
        TestKurulumu::sql(QStringLiteral("drop table odeme"));
        QCOMPARE(odemeEkle(QStringLiteral("NAKİT"), 1.0), QString());
        QCOMPARE(s.kayitlar.size(), 1);
        QVERIFY(s.kayitlar[0].duz && s.kayitlar[0].metin.startsWith(QStringLiteral("Hata: ")));
    }

    void yetkiKontrol_test()
    {
        SenaryoEtkilesim s;
        oturumuKapat();
        kullaniciYetkileri = {QStringLiteral("STOKLISTE")};
        QVERIFY(yetkiKontrol(QStringLiteral("STOKLISTE")));
        QVERIFY(!yetkiKontrol(QStringLiteral("stokliste")));
        QVERIFY(!yetkiKontrol(QStringLiteral("HSRAPOR")));
        QCOMPARE(s.metinler(), QStringList(2, QStringLiteral("Bu işlem için yetkiniz yoktur..")));

        s.kayitlar.clear();
        kullaniciYetkileri.clear();
        yoneticiMi = true;
        QVERIFY(yetkiKontrol(QStringLiteral("VTGRYUKLE")));
        QVERIFY(s.kayitlar.isEmpty());
        oturumuKapat();
    }

    void islemKoruyucu()
    {
        const auto sayi = [] {
            return TestKurulumu::deger(QStringLiteral("select count(*) from marka")).toInt();
        };
        try {
            IslemKoruyucu islem;
            TestKurulumu::sql(QStringLiteral("insert into marka (adi) values ('A')"));
            calistir(QStringLiteral("insert into olmayan values (1)"));
            islem.onayla();
        } catch (const VeritabaniHatasi&) {
        }
        QCOMPARE(sayi(), 0);
        {
            IslemKoruyucu islem;
            TestKurulumu::sql(QStringLiteral("insert into marka (adi) values ('B')"));
            islem.onayla();
        }
        QCOMPARE(sayi(), 1);
    }

    void bicimler_data()
    {
        QTest::addColumn<double>("deger");
        QTest::addColumn<QString>("para");
        QTest::addColumn<QString>("sayi");
        QTest::newRow("binler") << 1234.5 << "1.234,50"
                                << "1234,5";
        QTest::newRow("tam") << 3.0 << "3,00"
                             << "3";
        QTest::newRow("gram") << 0.765 << "0,77"
                              << "0,765";
        QTest::newRow("milyon") << 1234567.891 << "1.234.567,89"
                                << "1234567,891";
        QTest::newRow("eksi") << -12.5 << "-12,50"
                              << "-12,5";
        QTest::newRow("eksi sifir") << -0.001 << "0,00"
                                    << "-0,001";
    }
    void bicimler()
    {
        QFETCH(double, deger);
        QFETCH(QString, para);
        QFETCH(QString, sayi);
        QCOMPARE(paraBicim(deger), para);
        QCOMPARE(sayiBicim(deger), sayi);
        bool tamam = false;
        QCOMPARE(sayiOku(para, &tamam), std::round(deger * 100) / 100 + 0.0);
        QVERIFY(tamam);
    }

    void turkceHarfler()
    {
        QCOMPARE(trBuyukHarf(QStringLiteral("istanbul ılık")), QStringLiteral("İSTANBUL ILIK"));
        QCOMPARE(trKucukHarf(QStringLiteral("İZMİR IĞDIR")), QStringLiteral("izmir ığdır"));
        bool tamam = true;
        sayiOku(QStringLiteral("on iki"), &tamam);
        QVERIFY(!tamam);
        QCOMPARE(sayiOku(QStringLiteral("7.5")), 7.5);
    }

    // Stored date-times sort as text in time order, across the day and the year.
    void tarihSirasi()
    {
        const QDateTime a(QDate(2025, 12, 31), QTime(23, 59, 59, 999));
        const QDateTime b(QDate(2026, 1, 1), QTime(0, 0, 0, 1));
        const QDateTime c(QDate(2026, 1, 1), QTime(9, 5));
        QVERIFY(tarihMetni(a) < tarihMetni(b) && tarihMetni(b) < tarihMetni(c));
        QCOMPARE(tarihMetni(c), QStringLiteral("2026-01-01 09:05:00.000"));
        QCOMPARE(tarihOku(tarihMetni(a)), a);

        for (const QDateTime& t : {c, a, b}) {
            Belge belge;
            belge.tipi = QStringLiteral("HS");
            belge.tarih = t;
            QVERIFY(belgeIsle(BelgeMesaji{}, [&](BelgeIslemi& i) { return i.yaz(belge); }));
        }
        QSqlQuery r(myConn());
        r.prepare(QStringLiteral("select count(*), max(tarih) from fatura where tarih >= :t1 and "
                                 "tarih <= :t2"));
        tarihBagla(r, QStringLiteral(":t1"), QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
        tarihBagla(r, QStringLiteral(":t2"), QDateTime(QDate(2026, 1, 1), QTime(23, 59, 59)));
        QVERIFY(r.exec() && r.next());
        QCOMPARE(r.value(0).toInt(), 2);
        QCOMPARE(tarihOku(r.value(1)), c);
    }

    // The strict scripted port reports what a test did not queue an answer for, and still
    // answers as the lenient one; the lenient port reports nothing.
    void senaryoSikiMod_data()
    {
        QTest::addColumn<bool>("siki");
        QTest::addColumn<bool>("cevapli");
        QTest::newRow("sıkı, cevaplı") << true << true;
        QTest::newRow("sıkı, cevapsız") << true << false;
        QTest::newRow("gevşek, cevapsız") << false << false;
    }
    void senaryoSikiMod()
    {
        QFETCH(bool, siki);
        QFETCH(bool, cevapli);
        SenaryoEtkilesim s;
        s.siki = siki;
        QStringList eksikler;
        s.cevapYok = [&](const QString& soru) { eksikler << soru; };
        if (cevapli) {
            s.cevaplar << true;
            s.sayilar << 2.5;
            s.iadeFiyatlari << 7.0;
        }
        bilgiMesaji(u"Bilgi"_s);
        QCOMPARE(onayAl(u"Emin misiniz?"_s), cevapli);
        QCOMPARE(sayiGir(u"Miktar"_s), cevapli ? 2.5 : 0.0);
        QCOMPARE(iadeFiyatiSec(3, u"Süt"_s), cevapli ? 7.0 : 0.0);
        QCOMPARE(eksikler, siki && !cevapli
                               ? QStringList({u"Emin misiniz?"_s, u"Miktar"_s, u"Süt"_s})
                               : QStringList());
    }

private:
    std::unique_ptr<TestKurulumu> k;
};

QTEST_GUILESS_MAIN(TstOrtakRutinler)
#include "tst_ortakRutinler.moc"
