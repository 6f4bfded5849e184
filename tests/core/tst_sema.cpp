#include "../ortak/fikstur.h"
#include "core/belge.h"
#include "core/platform.h"
#include "core/sema.h"
#include "core/senaryoEtkilesim.h"
#include "core/stokMevcut.h"
#include "core/veritabani.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace
{
QSet<QString> sutunlar(const QString& tablo)
{
    QSet<QString> s;
    QSqlQuery q(myConn());
    q.exec(QStringLiteral("PRAGMA table_info(\"") + tablo + QStringLiteral("\")"));
    while (q.next())
        s.insert(q.value(QStringLiteral("name")).toString().toLower());
    return s;
}

void betikYaz(const QString& yol, const QString& metin)
{
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(metin.toUtf8());
}
} // namespace

class TstSema : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        k = std::make_unique<TestKurulumu>();
        QVERIFY2(k->hazir(), qPrintable(k->hata));
    }
    void cleanup() { k.reset(); }

    void tablolarVeSutunlar_data()
    {
        QTest::addColumn<QString>("tablo");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("stok") << "stok"
                              << "id barkod stokkodu stokadi satisfiyat1 satisfiyat2 satisfiyat3 "
                                 "alisfiyat kdv birim grup marka sinirsayi resim aciklama tipi "
                                 "pasif tartiliurun tarticarpan terazibarkodu barkod2 barkod3 "
                                 "barkod4 barkod5 barkod6 barkod7 barkod8 serbestsatis giyim";
        QTest::newRow("stok_renk") << "stok_renk"
                                   << "stokid renk_adi sira";
        QTest::newRow("stok_beden") << "stok_beden"
                                    << "stokid beden_adi sira";
        QTest::newRow("birim") << "birim"
                               << "id adi aciklama";
        QTest::newRow("grup") << "grup"
                              << "id adi aciklama";
        QTest::newRow("marka") << "marka"
                               << "id adi aciklama";
        QTest::newRow("StokMaster") << "StokMaster"
                                    << "barkod urunadi stokkodu kdv birim";
        QTest::newRow("stokhar") << "stokhar"
                                 << "id stokid faturaid tipi gckodu miktar kdv fiyat alisfiyat "
                                    "iskonto iskonto2 iskonto3 tutar tarih aciklama";
        QTest::newRow("fatura") << "fatura"
                                << "id faturano cariid tarih vadetarihi tipi odemeid personelid "
                                   "aciklama";
        QTest::newRow("fatura_odeme") << "fatura_odeme"
                                      << "faturaid odemetipid tutar";
        QTest::newRow("odeme") << "odeme"
                               << "id odemetipid tutar";
        QTest::newRow("odemetipi") << "odemetipi"
                                   << "id adi";
        QTest::newRow("odemetur") << "odemetur"
                                  << "sira";
        QTest::newRow("cari") << "cari"
                              << "id carikodu cariadi tip gsm tel eposta aciklama resim ulke il "
                                 "ilce adres fax mail web vergidairesi vergino tckn banka "
                                 "bankasube bankahesapno iban pasif";
        QTest::newRow("caritip") << "caritip"
                                 << "id adi";
        QTest::newRow("carihar") << "carihar"
                                 << "id cariid faturaid gckodu tipi tutar kasaid";
        QTest::newRow("harekettip") << "harekettip"
                                    << "kod adi";
        QTest::newRow("user") << "user"
                              << "id ad soyad unvan user pass admin sonlogin";
        QTest::newRow("yetkiler") << "yetkiler"
                                  << "id grup yetkiadi yetkikisaad";
        QTest::newRow("useryetki") << "useryetki"
                                   << "userid yetkiid";
        QTest::newRow("ayarlar") << "ayarlar"
                                 << "id sirketadi telno adres skin fisyazdirma";
        QTest::newRow("hsgrup") << "hsgrup"
                                << "id adi sira";
        QTest::newRow("hssira") << "hssira"
                                << "id hsgrupid stokid sira";
        QTest::newRow("tmpsatis") << "tmpsatis"
                                  << "id stokid stokkodu adi adet kdv fiyat iskonto komisyon "
                                     "toplam beklemede firma";
        QTest::newRow("tmpfaturadetay")
            << "tmpfaturadetay"
            << "id barkod stokid stokkodu stokadi birimid fiyat kdv miktar iskonto iskonto2 "
               "iskonto3";
        QTest::newRow("teknikservis")
            << "teknikservis"
            << "id cariid durum cihaz model kayit_tarihi son_islem_tarih fiyat ariza "
               "yapilan_islem sonuc teslim_alinanlar tahsilat";
    }
    void tablolarVeSutunlar()
    {
        QFETCH(QString, tablo);
        QFETCH(QString, beklenen);
        const QSet<QString> var = sutunlar(tablo);
        for (const QString& s : beklenen.split(QLatin1Char(' ')))
            QVERIFY2(var.contains(s), qPrintable(tablo + QLatin1Char('.') + s));
    }

    void indeksler()
    {
        // The lookups that run on every scan and in every report must use an index.
        const QStringList sorgular = {
            u"select id from stok where barkod='1'"_s,
            u"select id from stok where barkod2='1'"_s,
            u"select id from stok where barkod3='1'"_s,
            u"select id from stok where barkod4='1'"_s,
            u"select id from stok where barkod5='1'"_s,
            u"select id from stok where barkod6='1'"_s,
            u"select id from stok where barkod7='1'"_s,
            u"select id from stok where barkod8='1'"_s,
            u"select * from stokhar where stokid=1 and gckodu='G'"_s,
            u"select * from stokhar where tarih>'2025'"_s,
            u"select * from stokhar where faturaid=1"_s,
            u"select * from carihar where cariid=1"_s,
            u"select * from carihar where faturaid=1"_s,
            u"select * from fatura where tarih>'2025'"_s,
            u"select * from tmpsatis where beklemede=0"_s,
        };
        for (const QString& s : sorgular) {
            QSqlQuery q(myConn());
            QVERIFY(q.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + s));
            QString plan;
            while (q.next())
                plan += q.value(3).toString();
            QVERIFY2(plan.contains(QStringLiteral("USING INDEX")) ||
                         plan.contains(QStringLiteral("USING COVERING INDEX")),
                     qPrintable(s + QStringLiteral(" -> ") + plan));
        }
    }

    void sabitSatirlar()
    {
        QSqlQuery q(myConn());
        QVERIFY(q.exec(
            QStringLiteral("select id, carikodu, cariadi from cari where id<0 order by id")));
        QStringList c;
        while (q.next())
            c << q.value(0).toString() + QLatin1Char(' ') + q.value(1).toString() +
                     QLatin1Char('/') + q.value(2).toString();
        QCOMPARE(c, QStringList({u"-99 PERAKENDE/PERAKENDE"_s, u"-98 FATURA/FATURA"_s,
                                 u"-97 KASA/KASA"_s, u"-96 BANKA/BANKA"_s}));
        const auto d = &TestKurulumu::deger;
        QCOMPARE(d(u"select id from odemetipi where adi='NAKİT'"_s).toInt(), 1);
        for (const char* ad : {"KREDİ KARTI", "VERESİYE", "CARİ", "CARI"})
            QVERIFY2(d(QStringLiteral("select count(*) from odemetipi where adi='") +
                       QString::fromUtf8(ad) + QLatin1Char('\''))
                             .toInt() == 1,
                     ad);
        QCOMPARE(d(u"select count(*) from odemetur where adi='CARI'"_s).toInt(), 1);
        QCOMPARE(d(u"select count(*) from caritip where adi in ('ALICI','SATICI')"_s).toInt(), 2);
        QCOMPARE(d(u"select count(*) from birim where id=1"_s).toInt(), 1);
        QCOMPARE(d(u"select count(*) from grup where id=1"_s).toInt(), 1);
        QCOMPARE(d(u"select count(*) from ayarlar where id=1"_s).toInt(), 1);
        QCOMPARE(d(u"select count(*) from user where id=1 and admin=1 and pass<>''"_s).toInt(), 1);

        const QStringList adlar = {u"BANKA GİRİŞ"_s,          u"BANKA ÇIKIŞ"_s,  u"KASA GİRİŞ"_s,
                                   u"KASA ÇIKIŞ"_s,           u"GELİR"_s,        u"GİDER"_s,
                                   u"HIZLI SATIŞ VERESİYE"_s, u"KASA TAHSİLAT"_s};
        for (const QString& ad : adlar)
            QVERIFY2(d(QStringLiteral("select count(*) from harekettip where adi='") + ad +
                       QLatin1Char('\''))
                             .toInt() >= 1,
                     qPrintable(ad));
        const QStringList kodlar = {u"HS"_s, u"HSV"_s, u"PARCALI"_s, u"SF"_s, u"SFV"_s,
                                    u"AF"_s, u"AFV"_s, u"SG"_s,      u"SC"_s, u"KT"_s,
                                    u"KO"_s, u"CA"_s,  u"CB"_s,      u"BA"_s, u"BC"_s,
                                    u"KA"_s, u"KC"_s,  u"GL"_s,      u"GD"_s};
        for (const QString& kod : kodlar)
            QVERIFY2(d(QStringLiteral("select count(*) from harekettip where kod='") + kod +
                       QLatin1Char('\''))
                             .toInt() == 1,
                     qPrintable(kod));

        const QStringList yetkiler = {
            u"STOKLISTE"_s, u"STOKEKLE"_s,     u"STOKGUNCELLE"_s,   u"STOKSIL"_s,
            u"HSRAPOR"_s,   u"HSSIL"_s,        u"HSSATIRDUZENLE"_s, u"CARILISTE"_s,
            u"CARIEKLE"_s,  u"CARISIL"_s,      u"CARIHARSIL"_s,     u"TAHSILATGIR"_s,
            u"BORCEKLE"_s,  u"ODEMEGIR"_s,     u"KASALİSTE"_s,      u"KASAGIRIS"_s,
            u"KASACIKIS"_s, u"BANKAGIRIS"_s,   u"BANKACIKIS"_s,     u"GELIREKLE"_s,
            u"GIDEREKLE"_s, u"KASAISLEMSIL"_s, u"AFDUZ"_s,          u"SFDUZ"_s,
            u"AFSIL"_s,     u"SFSIL"_s,        u"VTYEDEKLE"_s,      u"VTGRYUKLE"_s};
        for (const QString& y : yetkiler)
            QVERIFY2(d(QStringLiteral("select count(*) from yetkiler where YETKIKISAAD='") + y +
                       QStringLiteral("' and GRUP<>'' and YETKIADI<>''"))
                             .toInt() == 1,
                     qPrintable(y));
    }

    // What a user changed in the fixed rows is put back; a database without the late columns
    // gains them; a second run changes nothing.
    void sabitKayitlar()
    {
        TestKurulumu::sql(
            QStringLiteral("update cari set cariadi='Benim', carikodu='X' where id=-97"));
        TestKurulumu::sql(QStringLiteral("delete from cari where id=-96"));
        TestKurulumu::sql(QStringLiteral("delete from user where id=1"));
        // An old database has neither the column nor the index that covers it.
        TestKurulumu::sql(QStringLiteral("drop index ix_stokhar_stok_rapor"));
        TestKurulumu::sql(QStringLiteral("alter table stokhar drop column alisFiyat"));
        TestKurulumu::sql(QStringLiteral("alter table ayarlar drop column skin"));
        TestKurulumu::sql(QStringLiteral("alter table stok drop column teraziBarkodu"));
        TestKurulumu::sql(QStringLiteral("drop table teknikservis"));
        // A restored older backup: no document could be numbered without the counter.
        TestKurulumu::sql(QStringLiteral("drop table if exists belgesayac"));

        for (int tur = 0; tur < 2; ++tur) {
            sabitKayitlariOlustur();
            QCOMPARE(sutunlar(QStringLiteral("belgesayac")),
                     (QSet<QString>{QStringLiteral("ad"), QStringLiteral("son")}));
            QCOMPARE(TestKurulumu::deger(u"select cariadi || carikodu from cari where id=-97"_s)
                         .toString(),
                     QStringLiteral("KASAKASA"));
            QCOMPARE(TestKurulumu::deger(u"select cariadi from cari where id=-96"_s).toString(),
                     QStringLiteral("BANKA"));
            QCOMPARE(
                TestKurulumu::deger(u"select user from user where id=1 and admin=1"_s).toString(),
                QStringLiteral("admin"));
            QVERIFY(sutunlar(QStringLiteral("stokhar")).contains(QStringLiteral("alisfiyat")));
            QVERIFY(sutunlar(QStringLiteral("ayarlar")).contains(QStringLiteral("skin")));
            QVERIFY(sutunlar(QStringLiteral("stok")).contains(QStringLiteral("terazibarkodu")));
            QCOMPARE(sutunlar(QStringLiteral("teknikservis")).size(), 13);
        }
        QCOMPARE(TestKurulumu::deger(u"select count(*) from cari where id<0"_s).toInt(), 4);
    }

    // A user row 1 that is not an administrator stops the routine before the late columns.
    void sabitKayitlarIlkHatadaDurur()
    {
        TestKurulumu::sql(QStringLiteral("update user set admin=0 where id=1"));
        TestKurulumu::sql(QStringLiteral("alter table stok drop column teraziBarkodu"));
        QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, sabitKayitlariOlustur());
        QVERIFY(!sutunlar(QStringLiteral("stok")).contains(QStringLiteral("terazibarkodu")));
    }

    void guncelleme_data()
    {
        QTest::addColumn<QString>("betik");
        QTest::addColumn<int>("tablo");
        QTest::addColumn<int>("sutun");
        QTest::addColumn<int>("atlanan");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<bool>("silindi");

        QTest::newRow("var olan tablo") << "CREATE TABLE IF NOT EXISTS \"birim\" (\n\"id\" "
                                           "INTEGER,\n\"adi\" TEXT,\n\"aciklama\" TEXT\n);\n"
                                        << 1 << 0 << 0
                                        << "Veritabanı güncellendi.\r\nTablo işlemi: 1\r\nEklenen "
                                           "sütun: 0"
                                        << true;
        QTest::newRow("tırnaklı yeni sütun")
            << "CREATE TABLE IF NOT EXISTS \"birim\" (\n  \"id\" INTEGER,\n  \"kisaAd\" "
               "VARCHAR(10) DEFAULT 'AD',\n  PRIMARY KEY(\"id\")\n);"
            << 1 << 1 << 0 << "Veritabanı güncellendi.\r\nTablo işlemi: 1\r\nEklenen sütun: 1"
            << true;
        QTest::newRow("kapanışlı satırdaki sütun")
            << "CREATE TABLE IF NOT EXISTS \"birim\" (\n\"id\" INTEGER,\n\"yeni\" TEXT);" << 1 << 0
            << 0 << "Veritabanı güncellendi.\r\nTablo işlemi: 1\r\nEklenen sütun: 0" << true;
        QTest::newRow("çok satırlı ve sonsuz")
            << "-- yorum\n/* yorum */\nCREATE TABLE IF NOT EXISTS \"yeniTablo\" (\n\"id\" "
               "INTEGER,\n\"ad\" TEXT\n);\nCREATE INDEX IF NOT EXISTS ix_yeni\n  ON "
               "yeniTablo(ad);\ninsert into yeniTablo values (1, 'x');\nCREATE TABLE \"yarim\" "
               "(\"a\" INTEGER)"
            << 2 << 0 << 0 << "Veritabanı güncellendi.\r\nTablo işlemi: 2\r\nEklenen sütun: 0"
            << true;
        QTest::newRow("IF NOT EXISTS olmadan")
            << "CREATE TABLE \"birim\" (\n\"id\" INTEGER\n);" << 0 << 0 << 1 << "" << false;
        QTest::newRow("eklenemeyen sütun")
            << "CREATE TABLE IF NOT EXISTS \"birim\" (\n\"id\" INTEGER,\n\"zorunlu\" TEXT NOT "
               "NULL,\n\"serbest\" TEXT\n);"
            << 1 << 1 << 1
            << "Veritabanı güncellendi.\r\nTablo işlemi: 1\r\nEklenen sütun: 1\r\nAtlanan: 1"
            << false;
        QTest::newRow("boş") << "\n\n" << 0 << 0 << 0 << "" << true;
        // Saved by two editors in turn: both marks go, the first statement still runs.
        QTest::newRow("iki BOM")
            << "\uFEFF\uFEFFCREATE TABLE IF NOT EXISTS \"bomlu\" (\n\"id\" INTEGER\n);" << 1 << 0
            << 0 << "Veritabanı güncellendi.\r\nTablo işlemi: 1\r\nEklenen sütun: 0" << true;
    }
    void guncelleme()
    {
        QFETCH(QString, betik);
        QFETCH(int, tablo);
        QFETCH(int, sutun);
        QFETCH(int, atlanan);
        QFETCH(QString, mesaj);
        QFETCH(bool, silindi);

        SenaryoEtkilesim s;
        const QString yol = k->yol(QStringLiteral("script.sql"));
        betikYaz(yol, betik);
        const GuncellemeSonucu r = veritabaniGuncelle();
        QVERIFY(r.calisti && r.kaydedildi);
        QCOMPARE(r.tablo, tablo);
        QCOMPARE(r.sutun, sutun);
        QCOMPARE(r.atlanan, atlanan);
        QCOMPARE(s.metinler(), mesaj.isEmpty() ? QStringList() : QStringList(mesaj));
        QCOMPARE(!QFile::exists(yol), silindi);
    }

    void guncellemeAyrintilari()
    {
        SenaryoEtkilesim s;
        betikYaz(k->yol(QStringLiteral("script.sql")),
                 QStringLiteral("CREATE TABLE IF NOT EXISTS \"birim\" (\n  \"kisaAd\" VARCHAR(10) "
                                "DEFAULT 'AD'\n);\nCREATE TABLE IF NOT EXISTS \"yeniTablo\" "
                                "(\n\"id\" INTEGER,\n\"ad\" TEXT\n);\nCREATE INDEX IF NOT EXISTS "
                                "ix_yeni\n  ON yeniTablo(ad);\n"));
        QVERIFY(veritabaniGuncelle().kaydedildi);
        // The whole definition is taken: type and default.
        TestKurulumu::sql(QStringLiteral("insert into birim (adi) values ('X')"));
        QCOMPARE(TestKurulumu::deger(u"select kisaAd from birim where adi='X'"_s).toString(),
                 QStringLiteral("AD"));
        QCOMPARE(TestKurulumu::deger(u"select count(*) from sqlite_master where name='ix_yeni'"_s)
                     .toInt(),
                 1);
        // No script, nothing happens.
        QCOMPARE(veritabaniGuncelle().calisti, false);
    }

    void bitmeyenKomutDurdurulur_data()
    {
        QTest::addColumn<QString>("komut");
        // A recursive query without a limit, and one that only counts: both would run forever
        // on the window's thread right after login.
        QTest::newRow("tablo") << "CREATE TABLE sonsuz AS WITH RECURSIVE c(i) AS (SELECT 1 UNION "
                                  "ALL SELECT i + 1 FROM c) SELECT i FROM c;";
        QTest::newRow("yalnız sayan") << "CREATE TABLE sayac AS WITH RECURSIVE c(i) AS (SELECT 1 "
                                         "UNION ALL SELECT i + 1 FROM c LIMIT 10000000000) SELECT "
                                         "count(*) FROM c;";
    }
    void bitmeyenKomutDurdurulur()
    {
        QFETCH(QString, komut);
        SenaryoEtkilesim s;
        const QString yol = k->yol(QStringLiteral("script.sql"));
        betikYaz(yol,
                 QStringLiteral("CREATE TABLE IF NOT EXISTS \"oncesi\" (\n\"id\" "
                                "INTEGER\n);\nCREATE TABLE IF NOT EXISTS \"birim\" (\n\"yeni\" "
                                "TEXT\n);\n") +
                     komut);
        int sururken = 0, bitince = 0;
        GuncellemeSecenekleri secenek;
        secenek.komutSuresiMs = 300;
        secenek.sururken = [&] { ++sururken; };
        secenek.bitince = [&] {
            ++bitince;
            QVERIFY(s.kayitlar.isEmpty()); // the wait window goes before the message
        };
        const GuncellemeSonucu r = veritabaniGuncelle({}, secenek);
        QCOMPARE(r.durdurulan, komut);
        QVERIFY(!r.kaydedildi);
        QVERIFY(sururken > 0);
        QCOMPARE(bitince, 1);
        // The script is put aside under a name that says it failed, whole, and the user is told
        // where.
        const QStringList kenarda =
            QDir(k->klasor()).entryList({QStringLiteral("script.sql.hatali-*")}, QDir::Files);
        QCOMPARE(kenarda.size(), 1);
        QCOMPARE(QFileInfo(r.kenarda).fileName(), kenarda.at(0));
        QFile eski(r.kenarda);
        QVERIFY(eski.open(QIODevice::ReadOnly));
        QVERIFY(eski.readAll().endsWith(komut.toUtf8()));
        QCOMPARE(s.metinler(),
                 QStringList{QStringLiteral("Veritabanı güncellemesi durduruldu: bir komut 0,3 "
                                            "saniyede bitmedi.\r\nKomut: ") +
                             komut + QStringLiteral("\r\nDeğişiklikler geri alındı; betik ") +
                             kenarda.at(0) + QStringLiteral(" adıyla kenara alındı.")});
        // Everything before it is rolled back, no transaction is left open, the script stays.
        QVERIFY(sqlite3_get_autocommit(myConnTutamagi()) != 0);
        QCOMPARE(
            TestKurulumu::deger(
                u"select count(*) from sqlite_master where name in ('oncesi', 'sonsuz', 'sayac')"_s)
                .toInt(),
            0);
        QVERIFY(!sutunlar(QStringLiteral("birim")).contains(QStringLiteral("yeni")));
        // The next start neither waits for it again nor tells it twice.
        QVERIFY(!QFile::exists(yol));
        s.kayitlar.clear();
        sururken = 0;
        QVERIFY(!veritabaniGuncelle({}, secenek).calisti);
        QCOMPARE(sururken, 0);
        QVERIFY(s.kayitlar.isEmpty());
        // The program goes on with the same connection: the next script is applied.
        betikYaz(yol,
                 QStringLiteral("CREATE TABLE IF NOT EXISTS \"oncesi\" (\n\"id\" INTEGER\n);"));
        QVERIFY(veritabaniGuncelle().kaydedildi);
        QCOMPARE(TestKurulumu::deger(u"select count(*) from sqlite_master where name='oncesi'"_s)
                     .toInt(),
                 1);
    }

    // The shipped script upgrades an old database to the current schema and is then deleted.
    void sevkedilenBetikEskiVeritabaniniGunceller()
    {
        TestKurulumu::sql(QStringLiteral("drop index ix_stok_barkod8"));
        TestKurulumu::sql(QStringLiteral("alter table stok drop column barkod8"));
        TestKurulumu::sql(QStringLiteral("alter table stok drop column giyim"));
        TestKurulumu::sql(QStringLiteral("alter table cari drop column iban"));
        TestKurulumu::sql(QStringLiteral("drop table hssira"));
        // Indexes an earlier script made, now prefixes of covering ones: dropped.
        TestKurulumu::sql(
            QStringLiteral("create index ix_stokhar_stok_tarih on stokhar (stokid, tarih)"));
        TestKurulumu::sql(QStringLiteral(
            "create index ix_stokhar_stok_yon_miktar on stokhar (stokid, gckodu, miktar)"));
        TestKurulumu::sql(QStringLiteral("drop index ix_stokhar_fatura_tutar"));
        TestKurulumu::sql(QStringLiteral("create index ix_stokhar_faturaid on stokhar (faturaid)"));
        TestKurulumu::sql(QStringLiteral("insert into stok (stokkodu, stokadi, satisfiyat1) values "
                                         "('S1', 'Eski ürün', 5)"));
        SenaryoEtkilesim s;
        betikYaz(k->yol(QStringLiteral("script.sql")), betikMetni());
        const GuncellemeSonucu r = veritabaniGuncelle();
        QCOMPARE(r.sutun, 3);
        // The index on the new column is created before the column exists: it fails once,
        // the script stays, and the next start completes it.
        QCOMPARE(r.atlanan, 1);
        QVERIFY(QFile::exists(k->yol(QStringLiteral("script.sql"))));
        const GuncellemeSonucu ikinci = veritabaniGuncelle();
        QCOMPARE(ikinci.sutun, 0);
        QCOMPARE(ikinci.atlanan, 0);
        QVERIFY(!QFile::exists(k->yol(QStringLiteral("script.sql"))));
        QCOMPARE(TestKurulumu::deger(
                     u"select count(*) from sqlite_master where name='ix_stok_barkod8'"_s)
                     .toInt(),
                 1);
        QCOMPARE(TestKurulumu::deger(u"select group_concat(name) from sqlite_master where name "
                                     "like 'ix_stokhar_stok%'"_s)
                     .toString(),
                 QStringLiteral("ix_stokhar_stok_rapor"));
        QCOMPARE(TestKurulumu::deger(u"select group_concat(name) from sqlite_master where name "
                                     "like 'ix_stokhar_fatura%'"_s)
                     .toString(),
                 QStringLiteral("ix_stokhar_fatura_tutar"));
        QVERIFY(sutunlar(QStringLiteral("stok")).contains(QStringLiteral("barkod8")));
        QVERIFY(sutunlar(QStringLiteral("stok")).contains(QStringLiteral("giyim")));
        QVERIFY(sutunlar(QStringLiteral("cari")).contains(QStringLiteral("iban")));
        QVERIFY(sutunlar(QStringLiteral("hssira")).contains(QStringLiteral("hsgrupid")));
        QCOMPARE(TestKurulumu::deger(u"select stokadi from stok where stokkodu='S1'"_s).toString(),
                 QStringLiteral("Eski ürün"));

        // A current database: nothing to add, nothing fails.
        betikYaz(k->yol(QStringLiteral("script.sql")), betikMetni());
        const GuncellemeSonucu r2 = veritabaniGuncelle();
        QCOMPARE(r2.sutun, 0);
        QCOMPARE(r2.atlanan, 0);
    }

    // A database from before the document counter gains it from the shipped script, and its
    // first number lies above every number given before: also a deleted document's, and one
    // larger than its id. The typed numbers of invoices are their own series.
    void belgeSayaciEskiNumaralarinUstunde_data()
    {
        QTest::addColumn<QStringList>("belgeler");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("belgesiz") << QStringList() << u"KA1"_s;
        QTest::newRow("en yenisi silinmiş")
            << QStringList{u"insert into fatura (id, faturano, tipi) values (1919, 'KA1919', "
                           "'KA'), (1920, 'KA1920', 'KA')"_s,
                           u"delete from fatura where id = 1920"_s}
            << u"KA1921"_s;
        QTest::newRow("numarası kimliğinden büyük")
            << QStringList{u"insert into fatura (id, faturano, tipi) values (3, 'HS5000', 'HS'), "
                           "(4, 'PS5001', 'PARCALI'), (5, 'SG12', 'SG')"_s}
            << u"KA5002"_s;
        QTest::newRow("fatura numaraları ayrı")
            << QStringList{u"insert into fatura (id, faturano, tipi) values (7, 'SF900000', "
                           "'SF'), (8, 'AF000012', 'AF'), (9, 'KA9', 'KA')"_s}
            << u"KA10"_s;
    }
    void belgeSayaciEskiNumaralarinUstunde()
    {
        QFETCH(QStringList, belgeler);
        QFETCH(QString, beklenen);
        TestKurulumu::sql(QStringLiteral("drop table if exists belgesayac"));
        for (const QString& sql : belgeler)
            TestKurulumu::sql(sql);
        SenaryoEtkilesim s;
        betikYaz(k->yol(QStringLiteral("script.sql")), betikMetni());
        QCOMPARE(veritabaniGuncelle().atlanan, 0);
        QCOMPARE(sutunlar(QStringLiteral("belgesayac")).size(), 2);
        const auto yaz = [] {
            Belge b;
            b.tipi = Kod::kasaGiris;
            b.cariId = Cari::kasa;
            b.tarih = QDateTime::currentDateTime();
            b.cariSatirlari << CariSatiri{Cari::kasa, Yon::giris, {}, Para::tl(5)};
            const auto r = belgeIsle(BelgeMesaji{}, [&](BelgeIslemi& i) { return i.yaz(b); });
            return r ? r->faturaNo : QString();
        };
        QCOMPARE(yaz(), beklenen);
        const QString ikinci = yaz();
        QCOMPARE(ikinci.mid(2).toLongLong(), beklenen.mid(2).toLongLong() + 1);
    }

    // A database from before kept stock and search keys: the script makes the tables and their
    // triggers, fills them once from the rows already there, and from then on the triggers keep
    // them.
    void tutulanTablolarBirKezDoldurulur()
    {
        for (const QVariantList& r :
             TestKurulumu::satirlar(u"select name from sqlite_master where type='trigger'"_s))
            TestKurulumu::sql(QStringLiteral("drop trigger ") + r.at(0).toString());
        for (const char* t :
             {"stokmevcut", "stok_ara_terim", "stok_ara", "cari_ara_terim", "cari_ara"})
            TestKurulumu::sql(QStringLiteral("drop table ") + QString::fromLatin1(t));
        QCOMPARE(TestKurulumu::deger(u"select count(*) from sqlite_master where type='trigger'"_s)
                     .toInt(),
                 0);
        TestKurulumu::sql(QStringLiteral(
            "insert into stok (id, stokkodu, stokadi, satisfiyat1) values (5, 'S5', 'IĞDIR "
            "Kayısısı', 5), (6, 'S6', 'Hiç hareketsiz', 1)"));
        TestKurulumu::sql(QStringLiteral("insert into cari (id, carikodu, cariadi, tip) values "
                                         "(9, 'C9', 'Şahin Işık', 1)"));
        TestKurulumu::sql(QStringLiteral(
            "insert into stokhar (stokid, faturaid, gckodu, miktar) values (5, 1, 'G', 10), "
            "(5, 2, 'C', 2.5), (5, 3, 'C', 1), (5, 4, 'X', 99), (null, 5, 'G', 3)"));
        SenaryoEtkilesim s;
        betikYaz(k->yol(QStringLiteral("script.sql")), betikMetni());
        const GuncellemeSonucu r = veritabaniGuncelle();
        QCOMPARE(r.atlanan, 0);
        QCOMPARE(TestKurulumu::deger(u"select count(*) from stokmevcut"_s).toInt(), 1);
        QCOMPARE(TestKurulumu::deger(u"select giren from stokmevcut where stokid=5"_s).toDouble(),
                 10.0);
        QCOMPARE(TestKurulumu::deger(u"select cikan from stokmevcut where stokid=5"_s).toDouble(),
                 3.5);
        QVERIFY(stokMevcutKontrol().isEmpty());
        QCOMPARE(TestKurulumu::deger(
                     u"select rowid from stok_ara where stok_ara match 'adi : \"ığdır\"'"_s)
                     .toInt(),
                 5);
        QCOMPARE(TestKurulumu::deger(
                     u"select rowid from cari_ara where cari_ara match '\"şahin ışık\"'"_s)
                     .toInt(),
                 9);

        // The triggers now keep them; a second run of the script fills nothing again.
        TestKurulumu::sql(QStringLiteral(
            "insert into stokhar (stokid, faturaid, gckodu, miktar) values (6, 6, 'G', 4)"));
        betikYaz(k->yol(QStringLiteral("script.sql")), betikMetni());
        QCOMPARE(veritabaniGuncelle().atlanan, 0);
        QCOMPARE(stokMevcut(5), 6.5);
        QCOMPARE(stokMevcut(6), 4.0);
        QCOMPARE(TestKurulumu::deger(u"select count(*) from stok_ara"_s).toInt(), 2);
    }

private:
    std::unique_ptr<TestKurulumu> k;
};

QTEST_GUILESS_MAIN(TstSema)
#include "tst_sema.moc"
