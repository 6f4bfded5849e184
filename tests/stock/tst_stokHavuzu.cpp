// The price pool: encoding, the service's answers, the upload's batches, the suggestion dialog,
// and real HTTPS against a local service with a test certificate authority.
#include "../ortak/httpsSunucusu.h"
#include "core/gunluk.h"
#include "core/senaryoEtkilesim.h"
#include "pos/hizliSatis.h"
#include "stock/stokHavuzu.h"
#include "stock/stokHavuzuFormF.h"
#include "stokFikstur.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QSignalSpy>
#include <QUrl>

using namespace stokFikstur;
using namespace Qt::StringLiterals;

namespace
{
QByteArray cevap(const char* json)
{
    return QByteArray(json);
}
} // namespace

class TstStokHavuzu : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestKurulumu> kurulum;
    TestSertifikalari sertifikalar;

    void kurulumIni(int port, bool ekSertifika = true)
    {
        QFile f(kurulum->yol(u"kurulum.ini"_s));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(u"[Kurulum]\nSunucu=https://127.0.0.1:%1/\nHesapKodu=TR-0042\nIl=İzmir\n"
                "Ilce=Bornova\nMahalle=Kazımdirik\n"_s.arg(port)
                    .toUtf8());
        if (ekSertifika)
            f.write((u"EkSertifika="_s + sertifikalar.yol(u"ca.pem"_s) + u"\n"_s).toUtf8());
    }

private slots:
    void init()
    {
        kurulum = std::make_unique<TestKurulumu>();
        QVERIFY2(kurulum->hazir(), qPrintable(kurulum->hata));
        yoneticiOl();
        // The test service records into one file per certificate: each test reads its own.
        QFile::remove(sertifikalar.yol(u"sunucu.log"_s));
    }
    void cleanup() { kurulum.reset(); }

    void kodlama_data()
    {
        QTest::addColumn<QString>("deger");
        QTest::addColumn<QString>("kodlu");
        QTest::newRow("düz") << u"AZaz09-._~"_s << u"AZaz09-._~"_s;
        QTest::newRow("boşluk ve işaretler") << u"a b&c=d"_s << u"a%20b%26c%3Dd"_s;
        QTest::newRow("Latin-1") << u"é"_s << u"%C3%A9"_s;
        QTest::newRow("Türkçe") << u"Iğdır"_s << u"I%C4%9Fd%C4%B1r"_s;
    }
    void kodlama()
    {
        QFETCH(QString, deger);
        QFETCH(QString, kodlu);
        QCOMPARE(urlKodla(deger), kodlu);
    }

    void cevaplar_data()
    {
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<int>("oneri"); // -1: no suggestion at all
        QTest::addColumn<QString>("ad");
        QTest::newRow("iki öneri")
            << cevap(R"({"durum":"OK","stok_adi":"Çay","fiyatlar":[{"satis_fiyat1":10,
                "satis_fiyat2":0,"alis_fiyat":8,"il":"A","ilce":"B"},{"satis_fiyat1":11.5,
                "satis_fiyat2":0,"alis_fiyat":9,"il":"A","ilce":"C"}]})")
            << 2 << u"Çay"_s;
        QTest::newRow("boş liste")
            << cevap(R"({"durum":"OK","stok_adi":"x","fiyatlar":[]})") << -1 << QString();
        QTest::newRow("fiyatlar metin")
            << cevap(R"({"durum":"OK","stok_adi":"x","fiyatlar":[{"satis_fiyat1":"10",
                "satis_fiyat2":"0","alis_fiyat":"8","il":"A","ilce":"B"}]})")
            << -1 << QString();
        QTest::newRow("durum başka") << cevap(R"({"durum":"YOK"})") << -1 << QString();
        QTest::newRow("JSON değil") << cevap("<html>") << -1 << QString();
        QTest::newRow("adsız") << cevap(R"({"durum":"OK","fiyatlar":[{"satis_fiyat1":10,
                "satis_fiyat2":0,"alis_fiyat":8,"il":"A","ilce":"B"}]})")
                               << -1 << QString();
        // A price of nothing is no suggestion; the others stay.
        QTest::newRow("sıfır fiyat")
            << cevap(R"({"durum":"OK","stok_adi":"x","fiyatlar":[{"satis_fiyat1":0,
                "satis_fiyat2":0,"alis_fiyat":8,"il":"A","ilce":"B"},{"satis_fiyat1":3,
                "satis_fiyat2":0,"alis_fiyat":2,"il":"A","ilce":"B"}]})")
            << 1 << u"x"_s;
        QTest::newRow("uzun ad kesilir")
            << (cevap(R"({"durum":"OK","stok_adi":")") + QByteArray(80, 'a') +
                cevap(R"(","fiyatlar":[{"satis_fiyat1":3,"satis_fiyat2":0,"alis_fiyat":2,
                "il":"A","ilce":"B"}]})"))
            << 1 << QString(50, u'a');
    }
    void cevaplar()
    {
        QFETCH(QByteArray, govde);
        QFETCH(int, oneri);
        QFETCH(QString, ad);
        const auto c = fiyatCevabiCoz(govde);
        QCOMPARE(c.has_value(), oneri > 0);
        if (c) {
            QCOMPARE(c->fiyatlar.size(), oneri);
            QCOMPARE(c->stokAdi, ad);
        }
    }

    void parcalar()
    {
        for (int i = 0; i < 1200; ++i)
            urunEkle({{u"stokkodu"_s, u"P%1"_s.arg(i)},
                      {u"barkod"_s, u"86%1"_s.arg(i, 11, 10, QChar(u'0'))},
                      {u"satisfiyat1"_s, 12.5}});
        // Not sent: no main barcode, or no price, whatever the other barcodes.
        urunEkle({{u"stokkodu"_s, u"X1"_s}, {u"barkod"_s, QString()}, {u"barkod2"_s, u"1"_s}});
        urunEkle({{u"stokkodu"_s, u"X2"_s}, {u"barkod"_s, u"2"_s}, {u"satisfiyat1"_s, 0}});
        const QList<YuklemeParcasi> p = yuklemeParcalari(QString::fromLatin1(myConnAdi));
        QCOMPARE(p.size(), 3);
        const QStringList ekler{u"&batch=1&ilk=1"_s, u"&batch=2&ilk=0"_s, u"&batch=3&ilk=0"_s};
        const QList<int> boylar{500, 500, 200};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(p[i].ek, ekler[i]);
            QCOMPARE(QJsonDocument::fromJson(p[i].json).array().size(), boylar[i]);
        }
    }

    void ikinciBarkod()
    {
        urunEkle({{u"stokkodu"_s, u"B1"_s},
                  {u"stokadi"_s, u"Süt"_s},
                  {u"barkod"_s, u"869"_s},
                  {u"barkod2"_s, u"870"_s},
                  {u"satisfiyat1"_s, 12.5},
                  {u"alisfiyat"_s, QVariant()}});
        const QList<YuklemeParcasi> p = yuklemeParcalari(QString::fromLatin1(myConnAdi));
        QCOMPARE(p.size(), 1);
        const QJsonArray a = QJsonDocument::fromJson(p[0].json).array();
        QCOMPARE(a.size(), 2);
        QCOMPARE(a[1].toObject().value(u"barkod"_s).toString(), u"870"_s);
        QCOMPARE(a[1].toObject().value(u"stok_adi"_s).toString(), u"Süt"_s);
        QCOMPARE(a[1].toObject().value(u"satis_fiyat1"_s).toDouble(), 12.5);
        QCOMPARE(a[1].toObject().value(u"alis_fiyat"_s).toDouble(), 0.0);
    }

    void pencere()
    {
        const TFiyatOneriDizi l{{10, 0, 8, u"İzmir"_s, u"Buca"_s},
                                {11.25, 0, 9.5, u"İzmir"_s, u"Konak"_s}};
        {
            TStokHavuzuForm f;
            QVERIFY(!f.DoldurFiyatlar({}, u"x"_s, u"1"_s));
            QVERIFY(f.DoldurFiyatlar(l, u"Çay"_s, u"869"_s));
            QCOMPARE(f.lblBilgi->text(), u"Barkod: 869   Urun: Çay"_s);
            QCOMPARE(f.lstFiyatlar->item(1)->text(),
                     u"2.    Satis:    11.25 TL   Alis:     9.50 TL   [İzmir/Konak]"_s);
            f.lstFiyatlar->setCurrentRow(1);
            f.btnKaydetClick();
            QCOMPARE(f.result(), int(QDialog::Accepted));
            QCOMPARE(f.SecilenFiyat, 11.25);
            QCOMPARE(f.SecilenAlis, 9.5);
        }
        {
            TStokHavuzuForm f;
            f.DoldurFiyatlar(l, u"Çay"_s, u"869"_s);
            SenaryoEtkilesim s;
            f.edtFiyat->setText(u"0"_s);
            f.btnKaydetClick();
            QCOMPARE(s.metinler(),
                     QStringList{u"Lutfen gecerli bir satis fiyati girin veya listeden secin."_s});
            QCOMPARE(f.result(), 0);
            f.edtFiyat->setText(u"15,75"_s);
            f.btnKaydetClick();
            QCOMPARE(f.SecilenFiyat, 15.75);
            QCOMPARE(f.SecilenAlis, 0.0);
        }
    }

    // The till's timer starts the upload with myConn's own file name (a "file:" URI); a plain
    // path works as well. 1,200 products arrive as batches of 500, 500 and 200.
    void yuklemeKasadanBaslar_data()
    {
        QTest::addColumn<bool>("kasaninAdi");
        QTest::newRow("myConn'un adı") << true;
        QTest::newRow("düz yol") << false;
    }
    void yuklemeKasadanBaslar()
    {
        QFETCH(bool, kasaninAdi);
        QVERIFY2(sertifikalar.hata.isEmpty(), qPrintable(sertifikalar.hata));
        HttpsTestSunucusu s(sertifikalar, u"sunucu"_s);
        QVERIFY(s.port > 0);
        kurulumIni(s.port);
        for (int i = 0; i < 1200; ++i)
            urunEkle({{u"stokkodu"_s, u"P%1"_s.arg(i)},
                      {u"barkod"_s, u"86%1"_s.arg(i, 11, 10, QChar(u'0'))},
                      {u"satisfiyat1"_s, 12.5}});
        StokHavuzuGonderici g;
        QSignalSpy bitti(&g, &StokHavuzuGonderici::bitti);
        QSignalSpy parcalar(&g, &StokHavuzuGonderici::parcaGonderildi);
        QVERIFY(g.baslat(kasaninAdi ? myConn().databaseName() : kurulum->dbYolu()));
        QVERIFY(bitti.wait(60000));
        QCOMPARE(parcalar.size(), 3);
        QFile kayit(s.kayit);
        QVERIFY(kayit.open(QIODevice::ReadOnly));
        const QList<QByteArray> satirlar = kayit.readAll().trimmed().split('\n');
        QCOMPARE(satirlar.size(), 3);
        const QList<QByteArray> ekler{"&batch=1&ilk=1\t", "&batch=2&ilk=0\t", "&batch=3&ilk=0\t"};
        const QList<int> boylar{500, 500, 200};
        for (int i = 0; i < 3; ++i) {
            QVERIFY2(satirlar[i].contains(ekler[i]), satirlar[i].left(200).constData());
            QCOMPARE(QJsonDocument::fromJson(satirlar[i].split('\t').last()).array().size(),
                     boylar[i]);
        }
    }

    // An upload that fails says why in the program's log; a database name that leads nowhere
    // leaves no empty database behind.
    void yuklemeHatasiGunlukte_data()
    {
        QTest::addColumn<bool>("veritabaniVar");
        QTest::addColumn<bool>("sunucuVar");
        QTest::addColumn<QString>("satir");
        QTest::newRow("veritabanı yok") << false << true << u"stok havuzu: veritabanı açılamadı"_s;
        QTest::newRow("sunucu yok") << true << false << u"stok havuzu gönderimi 1:"_s;
    }
    void yuklemeHatasiGunlukte()
    {
        QFETCH(bool, veritabaniVar);
        QFETCH(bool, sunucuVar);
        QFETCH(QString, satir);
        QVERIFY2(sertifikalar.hata.isEmpty(), qPrintable(sertifikalar.hata));
        std::unique_ptr<HttpsTestSunucusu> s;
        if (sunucuVar) {
            s = std::make_unique<HttpsTestSunucusu>(sertifikalar, u"sunucu"_s);
            QVERIFY(s->port > 0);
        }
        kurulumIni(sunucuVar ? s->port : 1); // nothing listens on port 1
        urunEkle({{u"stokkodu"_s, u"P1"_s}, {u"barkod"_s, u"8690001"_s}});
        const QString yok = kurulum->yol(u"baska/db.db"_s);
        const QString gunluk = kurulum->yol(u"hata.log"_s);
        gunlukKur(gunluk);
        StokHavuzuGonderici g;
        QSignalSpy bitti(&g, &StokHavuzuGonderici::bitti);
        // Named as myConn names its file.
        const QString yokAdi =
            QUrl::fromLocalFile(yok).toString(QUrl::FullyEncoded) + u"?mode=rw"_s;
        QVERIFY(g.baslat(veritabaniVar ? myConn().databaseName() : yokAdi));
        const bool tamam = bitti.wait(60000);
        gunlukKapat();
        QVERIFY(tamam);
        QFile f(gunluk);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString metin = QString::fromUtf8(f.readAll());
        QVERIFY2(metin.contains(satir), qPrintable(metin));
        QVERIFY(!QFile::exists(yok));
    }

    // Real HTTPS: the trusted local service answers, a self-signed one is refused.
    void https()
    {
        QVERIFY2(sertifikalar.hata.isEmpty(), qPrintable(sertifikalar.hata));
        HttpsTestSunucusu s(sertifikalar, u"sunucu"_s);
        QVERIFY(s.port > 0);
        kurulumIni(s.port);
        const auto c = stokHavuzuFiyatSor(u"111"_s, u"İzmir"_s, u"TR-0042"_s);
        QVERIFY(c);
        QCOMPARE(c->stokAdi, u"Çay 1 kg"_s);
        QCOMPARE(c->fiyatlar.size(), 2);
        QCOMPARE(c->fiyatlar[1].SatisFiyat1, 245.9);
        QCOMPARE(c->fiyatlar[0].Il, u"İzmir"_s);
        for (const QString& b : {u"222"_s, u"333"_s, u"444"_s, u"555"_s})
            QVERIFY2(!stokHavuzuFiyatSor(b, u"İzmir"_s, u"TR-0042"_s), qPrintable(b));

        // The upload: batches one after another, the first one first.
        for (int i = 0; i < 1000; ++i)
            urunEkle({{u"stokkodu"_s, u"U%1"_s.arg(i)}, {u"barkod"_s, u"7%1"_s.arg(i)}});
        StokHavuzuGonderici g;
        QSignalSpy bitti(&g, &StokHavuzuGonderici::bitti);
        QVERIFY(g.baslat(kurulum->yol(u"db.db"_s)));
        QVERIFY(!g.baslat(kurulum->yol(u"db.db"_s))); // one upload at a time
        QVERIFY(bitti.wait(60000));
        QFile kayit(s.kayit);
        QVERIFY(kayit.open(QIODevice::ReadOnly));
        const QList<QByteArray> satirlar = kayit.readAll().trimmed().split('\n');
        QCOMPARE(satirlar.size(), 2);
        QVERIFY2(
            satirlar[0].startsWith("/stok_havuzu_api.php?action=stok_gonder&code=TR0042&il="
                                   "%C4%B0zmir&ilce=Bornova&mahalle=Kaz%C4%B1mdirik&batch=1&ilk=1\t"
                                   "application/json; charset=utf-8\t"),
            satirlar[0].constData());
        QVERIFY(satirlar[1].contains("&batch=2&ilk=0\t"));
        QCOMPARE(QJsonDocument::fromJson(satirlar[1].split('\t').last()).array().size(), 500);

        // The till: an unknown barcode the pool knows becomes a product and a basket line; a
        // cancelled choice adds nothing.
        {
            SenaryoEtkilesim e;
            HizliSatis h;
            h.barkodKutusuEnter(u"111"_s);
            QSqlQuery q = calistir(u"select s.stokadi, s.satisfiyat1, s.alisfiyat, s.kdv, t.adet, "
                                   "t.Fiyat from stok s join tmpsatis t on t.stokID = s.id where "
                                   "s.barkod = '111'"_s);
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toString(), u"Çay 1 kg"_s);
            QCOMPARE(q.value(1).toDouble(), 250.0);
            QCOMPARE(q.value(2).toDouble(), 200.5);
            QCOMPARE(q.value(3).toInt(), 18);
            QCOMPARE(q.value(4).toDouble(), 1.0);
            QCOMPARE(q.value(5).toDouble(), 250.0);
            havuzSeciciKur([](const HavuzCevabi&, const QString&) { return std::nullopt; });
            h.barkodKutusuEnter(u"112"_s); // not in the pool: on to "Barkod Kayıtlı Değil"
            QCOMPARE(e.metinler().constLast(), u"Barkod Kayıtlı Değil"_s);
            calistir(u"delete from tmpsatis"_s);
            calistir(u"delete from stok where barkod = '111'"_s);
            h.barkodKutusuEnter(u"111"_s);
            havuzSeciciKur({});
            QVERIFY(!kayitVarMi(u"stok"_s, u"barkod"_s, u"111"_s));
            QVERIFY(!kayitVarMi(u"tmpsatis"_s, u"stokKodu"_s, u"111"_s));
        }

        HttpsTestSunucusu sahte(sertifikalar, u"sahte"_s);
        QVERIFY(sahte.port > 0);
        kurulumIni(sahte.port);
        QVERIFY(!stokHavuzuFiyatSor(u"111"_s, u"İzmir"_s, u"TR-0042"_s));
    }
};

QTEST_MAIN(TstStokHavuzu)
#include "tst_stokHavuzu.moc"
