// The import from another shop program's database, through the real ODBC layer: the SQLite
// ODBC driver stands in for the SQL Server one, and FreeTDS meets a server that never answers.
#include "core/senaryoEtkilesim.h"
#include "stock/hariciAktarim.h"
#include "stokFikstur.h"

#include <QProcess>
#include <QTcpServer>

using namespace stokFikstur;
using namespace Qt::StringLiterals;

namespace
{
QVariant deger(const QString& barkod, const QString& alan)
{
    QSqlQuery q(myConn());
    q.prepare(u"select "_s + alan + u" from stok where barkod = ?"_s);
    q.addBindValue(barkod);
    calistir(q);
    return q.next() ? q.value(0) : QVariant(u"(yok)"_s);
}
} // namespace

class TstHariciAktarim : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestKurulumu> kurulum;
    QString kaynakYolu;

    // The other program's table, filled with rows of (code, name, barcode1..3, vat, f1, f2, alis).
    void kaynakYap(const QList<QVariantList>& satirlar)
    {
        kaynakYolu = kurulum->yol(u"kaynak.db"_s);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"kaynakYap"_s);
            db.setDatabaseName(kaynakYolu);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(u"create table STOK_KARTLARI (stok_kod text, stok_cinsi1 text, "
                           "stok_barkod1 text, stok_barkod2 text, stok_barkod3 text, "
                           "stok_satis_kdv integer, stok_fiyati1 real, stok_fiyati2 real, "
                           "stok_alis real)"_s));
            db.transaction();
            for (const QVariantList& s : satirlar) {
                q.prepare(u"insert into STOK_KARTLARI values (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s);
                for (const QVariant& v : s)
                    q.addBindValue(v);
                QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
            }
            db.commit();
            db.close();
        }
        QSqlDatabase::removeDatabase(u"kaynakYap"_s);
    }
    BaglantiAyari ayar() const
    {
        BaglantiAyari a;
        a.surucu = u"SQLite3"_s;
        a.veritabani = kaynakYolu;
        return a;
    }

private slots:
    void init()
    {
        kurulum = std::make_unique<TestKurulumu>();
        QVERIFY2(kurulum->hazir(), qPrintable(kurulum->hata));
        yoneticiOl();
    }
    void cleanup() { kurulum.reset(); }

    void aktarir()
    {
        urunEkle({{u"stokkodu"_s, u"L1"_s},
                  {u"stokadi"_s, u"Eski Ad"_s},
                  {u"barkod"_s, u"100"_s},
                  {u"birim"_s, 3},
                  {u"grup"_s, 4}});
        urunEkle(
            {{u"stokkodu"_s, u"ORTAK"_s}, {u"stokadi"_s, u"Başka"_s}, {u"barkod"_s, u"900"_s}});
        urunEkle({{u"stokkodu"_s, u"B2"_s},
                  {u"stokadi"_s, u"İkinci"_s},
                  {u"barkod"_s, u"800"_s},
                  {u"barkod5"_s, u"555"_s}});
        const QVariant yok;
        kaynakYap({{u"L1 "_s, u" Çay 1 kg"_s, u" 100 "_s, u"101"_s, yok, 8, 250.0, 240.0, 200.0},
                   {u"K2"_s, u"Şeker"_s, u"200"_s, yok, yok, yok, yok, 0.0, yok},
                   {u"K3"_s, u"Şeker"_s, u"300"_s, yok, yok, 1, 40.0, 0.0, 30.0},
                   {u"ORTAK"_s, u"Tuz"_s, u"400"_s, yok, yok, 1, 10.0, 0.0, 8.0},
                   {u"K5"_s, u"Un"_s, u"500"_s, u"555"_s, yok, 1, 10.0, 0.0, 8.0},
                   {u"K6"_s, u"Boş"_s, u"   "_s, yok, yok, 1, 10.0, 0.0, 8.0}});
        SenaryoEtkilesim s;
        const HariciAktarim::Sonuc r = HariciAktarim::aktar(ayar());
        QVERIFY(r.yapildi);
        QCOMPARE(r.yazilan, 4);
        // A barcode that another local product holds is not given to a second one.
        QCOMPARE(
            r.atlananlar,
            QStringList{u"\"K5\" (500): \"555\" barkodu B2 kodlu üründe kayıtlı, aktarılmadı."_s});
        QVERIFY(s.metinler().constFirst().startsWith(
            u"Harika! Kavela verileri başarıyla sisteminize aktarıldı/güncellendi.\n4 ürün yazıldı, 1 ürün atlandı:"_s));
        // Updated by barcode: names and prices from the source, unit and group kept.
        QCOMPARE(deger(u"100"_s, u"stokadi"_s).toString(), u"Çay 1 kg"_s);
        QCOMPARE(deger(u"100"_s, u"stokkodu"_s).toString(), u"L1"_s);
        QCOMPARE(deger(u"100"_s, u"barkod2"_s).toString(), u"101"_s);
        QCOMPARE(deger(u"100"_s, u"kdv"_s).toInt(), 8);
        QCOMPARE(deger(u"100"_s, u"birim"_s).toInt(), 3);
        QCOMPARE(deger(u"100"_s, u"grup"_s).toInt(), 4);
        // NULL VAT is 18, a NULL price 0; new products get the first unit and group.
        QCOMPARE(deger(u"200"_s, u"kdv"_s).toInt(), 18);
        QCOMPARE(deger(u"200"_s, u"satisfiyat1"_s).toDouble(), 0.0);
        QCOMPARE(deger(u"200"_s, u"birim"_s).toInt(), 1);
        // Same name, other barcode: the code is added; a code of another product: the barcode.
        QCOMPARE(deger(u"300"_s, u"stokadi"_s).toString(), u"Şeker [K3]"_s);
        QCOMPARE(deger(u"400"_s, u"stokkodu"_s).toString(), u"ORTAK-400"_s);
        QCOMPARE(deger(u"500"_s, u"stokadi"_s).toString(), u"(yok)"_s);
    }

    // Rows the other program holds but no till can sell are skipped with their reason; the rest
    // of the import goes on. Prices are kept to the kuruş.
    void satirDenetimi_data()
    {
        QTest::addColumn<QVariantList>("satir"); // code, name, vat, price 1, price 2, purchase
        QTest::addColumn<QString>("red");
        QTest::addColumn<QVariantList>("yazilan"); // code, vat, price 1, price 2, purchase
        const QVariant yok;
        const QString bas = u"\"K\" (100): "_s;
        QTest::newRow("kuruşa yuvarlanır")
            << QVariantList{u"K"_s, u"Çay"_s, 8.0, 12.345, u"10.5"_s, 0} << QString()
            << QVariantList{u"K"_s, 8, 12.35, 10.5, 0.0};
        QTest::newRow("kodsuz") << QVariantList{yok, u"Çay"_s, yok, 1, yok, yok} << QString()
                                << QVariantList{QString(), 18, 1.0, 0.0, 0.0};
        QTest::newRow("adsız") << QVariantList{u"K"_s, u"  "_s, 8, 1, 1, 1}
                               << bas + u"stok adı boş, aktarılmadı."_s << QVariantList{};
        QTest::newRow("eksi fiyat")
            << QVariantList{u"K"_s, u"Çay"_s, 8, -1, 1, 1}
            << bas + u"fiyat \"-1\" geçersiz, aktarılmadı."_s << QVariantList{};
        QTest::newRow("sayı değil")
            << QVariantList{u"K"_s, u"Çay"_s, 8, 1, 1, u"12,5 TL"_s}
            << bas + u"fiyat \"12,5 TL\" geçersiz, aktarılmadı."_s << QVariantList{};
        QTest::newRow("sonsuz") << QVariantList{u"K"_s, u"Çay"_s, 8, qInf(), 1, 1}
                                << bas + u"fiyat \"inf\" geçersiz, aktarılmadı."_s
                                << QVariantList{};
        QTest::newRow("çok büyük")
            << QVariantList{u"K"_s, u"Çay"_s, 8, 1, 1e300, 1}
            << bas + u"fiyat \"1e+300\" geçersiz, aktarılmadı."_s << QVariantList{};
        QTest::newRow("KDV 250") << QVariantList{u"K"_s, u"Çay"_s, 250, 1, 1, 1}
                                 << bas + u"KDV oranı \"250\" geçersiz, aktarılmadı."_s
                                 << QVariantList{};
        QTest::newRow("KDV eksi") << QVariantList{u"K"_s, u"Çay"_s, -1e30, 1, 1, 1}
                                  << bas + u"KDV oranı \"-1e+30\" geçersiz, aktarılmadı."_s
                                  << QVariantList{};
    }
    void satirDenetimi()
    {
        QFETCH(QVariantList, satir);
        QFETCH(QString, red);
        QFETCH(QVariantList, yazilan);
        HariciAktarim::KaynakSatiri k{satir[0].toString(),
                                      satir[1].toString(),
                                      u"100"_s,
                                      QString(),
                                      QString(),
                                      satir[2],
                                      satir[3],
                                      satir[4],
                                      satir[5]};
        HariciAktarim::KaynakSatiri iyi{u"K2"_s, u"Tuz"_s, u"200"_s, QString(), QString(),
                                        1,       1,        1,        1};
        SenaryoEtkilesim s;
        const HariciAktarim::Sonuc r = HariciAktarim::satirlariYaz({k, iyi});
        QVERIFY(r.yapildi);
        QCOMPARE(r.atlananlar, red.isEmpty() ? QStringList{} : QStringList{red});
        QCOMPARE(r.yazilan, red.isEmpty() ? 2 : 1);
        QCOMPARE(deger(u"200"_s, u"stokadi"_s).toString(), u"Tuz"_s);
        if (yazilan.isEmpty()) {
            QCOMPARE(deger(u"100"_s, u"id"_s).toString(), u"(yok)"_s);
            return;
        }
        QCOMPARE(deger(u"100"_s, u"stokkodu"_s).toString(), yazilan[0].toString());
        QCOMPARE(deger(u"100"_s, u"kdv"_s).toInt(), yazilan[1].toInt());
        QCOMPARE(deger(u"100"_s, u"satisfiyat1"_s).toDouble(), yazilan[2].toDouble());
        QCOMPARE(deger(u"100"_s, u"satisfiyat2"_s).toDouble(), yazilan[3].toDouble());
        QCOMPARE(deger(u"100"_s, u"alisfiyat"_s).toDouble(), yazilan[4].toDouble());
    }

    // A failure on the 500th row leaves the product table as it was.
    void hepsiYaDaHicbiri()
    {
        urunEkle({{u"stokkodu"_s, u"L1"_s}, {u"stokadi"_s, u"Eski"_s}, {u"barkod"_s, u"1"_s}});
        QList<QVariantList> l;
        for (int i = 1; i <= 600; ++i)
            l << QVariantList{u"K%1"_s.arg(i),
                              u"Ürün %1"_s.arg(i),
                              QString::number(i),
                              QVariant(),
                              QVariant(),
                              1,
                              10.0,
                              0.0,
                              8.0};
        kaynakYap(l);
        calistir(u"create trigger bozuk before insert on stok when new.barkod = '500' begin "
                 "select raise(abort, 'deneme hatası'); end"_s);
        SenaryoEtkilesim s;
        QVERIFY(!HariciAktarim::aktar(ayar()).yapildi);
        QCOMPARE(s.metinler(),
                 QStringList{u"Kayıt esnasında bir sorun oluştu, işlem geri alındı!\nHata: deneme "
                             "hatası"_s});
        QCOMPARE(deger(u"1"_s, u"stokadi"_s).toString(), u"Eski"_s);
        QSqlQuery q = calistir(u"select count(*) from stok"_s);
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 1);
    }

    void baglanamaz()
    {
        SenaryoEtkilesim s;
        BaglantiAyari bos;
        bos.sunucu.clear();
        QVERIFY(!HariciAktarim::aktar(bos).yapildi);
        QCOMPARE(s.metinler(),
                 QStringList{u"Lütfen önce bağlantı ayarlarını doldurun ve kaydedin."_s});
        kaynakYap({});
        s.kayitlar.clear();
        HariciAktarim::aktar(ayar());
        QCOMPARE(s.metinler(),
                 QStringList{u"Kavela veritabanında aktarılacak barkodlu ürün bulunamadı."_s});

        // A server that takes the connection and never answers: given up on in time.
        QTcpServer sessiz;
        QVERIFY(sessiz.listen(QHostAddress::LocalHost));
        BaglantiAyari a;
        a.sunucu = u"127.0.0.1,"_s + QString::number(sessiz.serverPort());
        a.sifre = u"gizli;}"_s;
        s.kayitlar.clear();
        QVERIFY(!HariciAktarim::aktar(a).yapildi);
        QCOMPARE(s.kayitlar.size(), 1);
        QVERIFY2(s.metinler().constFirst().startsWith(
                     u"Kavela (MS SQL) Sunucusuna bağlanılamadı!\nHata: "_s),
                 qPrintable(s.metinler().constFirst()));
    }

    void ayarDosyasi()
    {
        BaglantiAyari a = HariciAktarim::ayarOku();
        QCOMPARE(a.kullanici, u"sa"_s);
        a.sunucu = u"10.0.0.5\\SQLEXPRESS"_s;
        a.sifre = u"ş;}"_s;
        QCOMPARE(HariciAktarim::ayarKaydet(a), QString());
        QCOMPARE(QFileInfo(kurulum->yol(u"baglanti.ini"_s)).permissions() &
                     (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QFileDevice::Permissions());
        const BaglantiAyari b = HariciAktarim::ayarOku();
        QCOMPARE(b.sunucu, a.sunucu);
        QCOMPARE(b.sifre, a.sifre);
        QCOMPARE(HariciAktarim::baglantiMetni(b),
                 u"DRIVER={FreeTDS};SERVER=10.0.0.5\\SQLEXPRESS;DATABASE=KAVELA;UID=sa;"
                 "PWD={ş;}}};TDS_Version=7.4;ClientCharset=UTF-8;"_s);
    }
};

QTEST_GUILESS_MAIN(TstHariciAktarim)
#include "tst_hariciAktarim.moc"
