// The update check and the updater: the answer's fields, the request, the whole update over
// HTTPS with a test certificate authority, the refusals, and the updater run on a test folder.
#include "../ortak/fikstur.h"
#include "../ortak/httpsSunucusu.h"
#include "core/guncelleme.h"
#include "core/senaryoEtkilesim.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

using namespace Qt::StringLiterals;

namespace
{
bool zipYap(const QString& yol, const QList<QPair<QString, QByteArray>>& girdiler)
{
    QuaZip z(yol);
    if (!z.open(QuaZip::mdCreate))
        return false;
    for (const auto& [ad, icerik] : girdiler) {
        QuaZipFile f(&z);
        if (!f.open(QIODevice::WriteOnly, QuaZipNewInfo(ad)) || f.write(icerik) != icerik.size())
            return false;
        f.close();
    }
    z.close();
    return z.getZipError() == 0;
}

QByteArray oku(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(yok)");
}

void yaz(const QString& yol, const QByteArray& icerik, bool calistirilir = false)
{
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(icerik);
    f.close();
    if (calistirilir)
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}
} // namespace

class TstGuncelleme : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestKurulumu> k;
    TestSertifikalari sertifikalar;
    QTemporaryDir dosyalar;
    std::unique_ptr<HttpsTestSunucusu> sunucu, sahte;
    int port = 0, sahtePort = 0;

    void kurulumIni(int p, const QString& hesap)
    {
        yaz(k->yol(u"kurulum.ini"_s),
            (u"[Kurulum]\nSunucu=https://127.0.0.1:%1\nHesapAdi=%2\nHesapKodu=TR-42\n"
             "EkSertifika="_s.arg(p)
                 .arg(hesap) +
             sertifikalar.yol(u"ca.pem"_s) + u"\n"_s)
                .toUtf8());
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(sertifikalar.hata.isEmpty(), qPrintable(sertifikalar.hata));
        sunucu = std::make_unique<HttpsTestSunucusu>(sertifikalar, u"sunucu"_s, dosyalar.path());
        sahte = std::make_unique<HttpsTestSunucusu>(sertifikalar, u"sahte"_s, dosyalar.path());
        port = sunucu->port;
        sahtePort = sahte->port;
        QVERIFY(port > 0 && sahtePort > 0);
        QVERIFY(zipYap(dosyalar.filePath(u"paket.zip"_s),
                       {{u"torvel"_s, QByteArray(200000, 'x')}, {u"script.sql"_s, "-- yeni"}}));
        yaz(dosyalar.filePath(u"metin.zip"_s), "<html>bakımda</html>");
    }
    void init()
    {
        k = std::make_unique<TestKurulumu>();
        QVERIFY2(k->hazir(), qPrintable(k->hata));
    }
    void cleanup() { k.reset(); }

    void alanlar_data()
    {
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<QString>("deger");
        QTest::newRow("ilk") << u"DURUM"_s << u"GUNCELLEME_VAR"_s;
        QTest::newRow("kırpılır") << u"VERSIYON"_s << u"2.0"_s;
        QTest::newRow("sonda") << u"MESAJ"_s << u"Yeni: daha hızlı"_s;
        QTest::newRow("yok") << u"URL"_s << QString();
    }
    void alanlar()
    {
        QFETCH(QString, anahtar);
        QFETCH(QString, deger);
        QCOMPARE(Guncelleme::alanOku(
                     u"DURUM:GUNCELLEME_VAR|VERSIYON:  2.0 |MESAJ:Yeni: daha hızlı"_s, anahtar),
                 deger);
    }

    void adres()
    {
        KurulumBilgisi b;
        b.sunucu = u"https://guncelle.example/"_s;
        b.hesapAdi = u"Iğdır Market"_s;
        b.hesapKodu = u"TR-0042-A"_s;
        QCOMPARE(Guncelleme::kontrolAdresi(b),
                 u"https://guncelle.example/guncelleme_kontrol.php?version=Torvel%20Shop%2019.04."
                 "2026&user=I%C4%9Fd%C4%B1r%20Market&code=TR0042A"_s);
        b.hesapAdi.clear();
        QCOMPARE(Guncelleme::kontrolAdresi(b), QString());
    }

    void teklif_data()
    {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("var");
        QTest::newRow("var") << u"GUNCELLEME_VAR"_s << u"https://a/p.zip"_s << true;
        QTest::newRow("adres boş") << u"GUNCELLEME_VAR"_s << QString() << false;
        QTest::newRow("başka durum") << u"GUNCEL"_s << u"https://a/p.zip"_s << false;
        QTest::newRow("https değil") << u"GUNCELLEME_VAR"_s << u"http://a/p.zip"_s << false;
        QTest::newRow("boşluklu") << u"GUNCELLEME_VAR"_s << u"https://a/p q.zip"_s << false;
    }
    void teklif()
    {
        QFETCH(QString, durum);
        QFETCH(QString, url);
        QFETCH(bool, var);
        QCOMPARE((Guncelleme::Bilgi{durum, {}, url, {}}.varMi()), var);
    }

    // From the question to the updater started with its three arguments.
    void tamGuncelleme()
    {
        yaz(k->yol(u"GUNCELLEME"_s),
            "#!/bin/sh\nprintf '%s\\n' \"$1\" \"$2\" \"$3\" > \"$1/arg\"\n", true);
        kurulumIni(port, u"dosya/paket.zip"_s);
        const auto g = Guncelleme::sor(kurulumBilgisiOku());
        QVERIFY(g);
        QCOMPARE(g->versiyon, u"2.0"_s);
        SenaryoEtkilesim s;
        s.cevaplar.enqueue(true);
        QVERIFY(Guncelleme::uygula(*g, kurulumBilgisiOku()));
        QCOMPARE(s.metinler(),
                 (QStringList{u"Yeni versiyon mevcut: 2.0\r\nYeni sürüm\r\n\r\nGüncelleme "
                              "indirilsin mi? (Program yeniden başlayacak)"_s,
                              u"Güncelleme indiriliyor, lütfen bekleyin..."_s}));
        QCOMPARE(oku(k->yol(u"update_temp.zip"_s)), oku(dosyalar.filePath(u"paket.zip"_s)));
        QTRY_VERIFY(QFile::exists(k->yol(u"arg"_s)));
        QTRY_COMPARE(oku(k->yol(u"arg"_s)).split('\n').size(), 4);
        const QList<QByteArray> a = oku(k->yol(u"arg"_s)).split('\n');
        QCOMPARE(a[1], k->yol(u"update_temp.zip"_s).toUtf8());
        QCOMPARE(a[2], QByteArray("torvel"));
    }

    void indirmeReddi_data()
    {
        QTest::addColumn<QString>("hesap");
        QTest::newRow("404") << u"yok/paket.zip"_s;
        QTest::newRow("yarım") << u"kesik/paket.zip"_s;
        QTest::newRow("zip değil") << u"dosya/metin.zip"_s;
    }
    void indirmeReddi()
    {
        QFETCH(QString, hesap);
        yaz(k->yol(u"GUNCELLEME"_s), "#!/bin/sh\n", true);
        kurulumIni(port, hesap);
        const auto g = Guncelleme::sor(kurulumBilgisiOku());
        QVERIFY(g);
        SenaryoEtkilesim s;
        s.cevaplar.enqueue(true);
        QVERIFY(!Guncelleme::uygula(*g, kurulumBilgisiOku()));
        QCOMPARE(s.metinler().constLast(),
                 u"İndirme başarısız! İnternet bağlantınızı kontrol edin."_s);
        // An error box, the notice before it an information box.
        QCOMPARE(s.kayitlar.constLast().tip, mtHata);
        QVERIFY(s.kayitlar.constLast().duz);
        QCOMPARE(s.kayitlar.at(s.kayitlar.size() - 2).tip, mtBilgi);
        QVERIFY(!QFile::exists(k->yol(u"update_temp.zip"_s)));
    }

    void eksikler()
    {
        // A server whose certificate nobody vouches for, or one made out to another host, is
        // not believed.
        kurulumIni(sahtePort, u"dosya/paket.zip"_s);
        QVERIFY(!Guncelleme::sor(kurulumBilgisiOku()));
        HttpsTestSunucusu baska(sertifikalar, u"baskaad"_s, dosyalar.path());
        QVERIFY(baska.port > 0);
        kurulumIni(baska.port, u"dosya/paket.zip"_s);
        QVERIFY(!Guncelleme::sor(kurulumBilgisiOku()));
        // No updater beside the program: said, nothing downloaded.
        kurulumIni(port, u"dosya/paket.zip"_s);
        const auto g = Guncelleme::sor(kurulumBilgisiOku());
        QVERIFY(g);
        SenaryoEtkilesim s;
        s.cevaplar << false << true;
        QVERIFY(!Guncelleme::uygula(*g, kurulumBilgisiOku()));
        QVERIFY(!Guncelleme::uygula(*g, kurulumBilgisiOku()));
        QCOMPARE(s.metinler().constLast(),
                 u"GUNCELLEME.exe bulunamadı! Lütfen teknik destek ile iletişime geçin."_s);
        QCOMPARE(s.kayitlar.constLast().tip, mtHata);
        QVERIFY(s.kayitlar.constLast().duz);
        QVERIFY(!QFile::exists(k->yol(u"update_temp.zip"_s)));
    }

    // The updater itself on a test folder: program files replaced, the shop's files kept,
    // entries outside the folder refused, the program started again.
    void guncelleyici()
    {
        QTemporaryDir kok;
        const QString d = kok.filePath(u"kurulum"_s);
        QDir().mkpath(d + u"/Raporlar"_s);
        yaz(d + u"/program.txt"_s, "eski");
        yaz(d + u"/db.db"_s, "dükkânın verisi");
        yaz(d + u"/Raporlar/fis.fr3"_s, "dükkânın şablonu");
        yaz(d + u"/torvel"_s, "#!/bin/sh\necho yeniden > \"$(dirname \"$0\")/basladi\"\n", true);
        const QString paket = kok.filePath(u"p.zip"_s);
        QVERIFY(zipYap(paket, {{u"program.txt"_s, "yeni"},
                               {u"db.db"_s, "boş"},
                               {u"script.sql"_s, "-- betik"},
                               {u"Raporlar/fis.fr3"_s, "yeni şablon"},
                               {u"Raporlar/yeni.fr3"_s, "eklenen"},
                               {u"RAPORLAR/fis.fr3"_s, "başka harflerle"},
                               {u".guncelleme_yedegi/program.txt"_s, "kopyanın yerine"},
                               {u":iki-nokta"_s, "içeride"},
                               {u"../x"_s, "dışarı"}}));
        QProcess p;
        p.start(QStringLiteral(GUNCELLEME_PROGRAMI), {d, paket, u"torvel"_s});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(oku(d + u"/program.txt"_s), QByteArray("yeni"));
        QCOMPARE(oku(d + u"/db.db"_s), QByteArray("dükkânın verisi"));
        QCOMPARE(oku(d + u"/Raporlar/fis.fr3"_s), QByteArray("dükkânın şablonu"));
        QCOMPARE(oku(d + u"/Raporlar/yeni.fr3"_s), QByteArray("eklenen"));
        QCOMPARE(oku(d + u"/script.sql"_s), QByteArray("-- betik"));
        QVERIFY(!QFile::exists(kok.filePath(u"x"_s)));
        QVERIFY(!QFile::exists(d + u"/RAPORLAR"_s));
        QVERIFY(!QFile::exists(d + u"/.guncelleme_yedegi"_s));
        // A name a Qt path would take for a resource stays in the folder too.
        QCOMPARE(oku(d + u"/:iki-nokta"_s), QByteArray("içeride"));
        QVERIFY(!QFile::exists(QDir::currentPath() + u"/:iki-nokta"_s));
        QTRY_VERIFY(QFile::exists(d + u"/basladi"_s));
        QVERIFY(oku(d + u"/guncelleme.log"_s).contains("Reddedildi"));

        // A failure half-way puts back what was replaced and removes what was added, folders
        // too.
        yaz(d + u"/alt"_s, "bir dosya, klasör değil");
        QVERIFY(zipYap(paket, {{u"program.txt"_s, "daha yeni"},
                               {u"eklenen.txt"_s, "yeni"},
                               {u"yeni/klasor/dosya.txt"_s, "yeni"},
                               {u"alt/icinde.txt"_s, "yazılamaz"}}));
        p.start(QStringLiteral(GUNCELLEME_PROGRAMI), {d, paket, u"torvel"_s});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 1);
        QCOMPARE(oku(d + u"/program.txt"_s), QByteArray("yeni"));
        QVERIFY(!QFile::exists(d + u"/eklenen.txt"_s));
        QVERIFY(!QFile::exists(d + u"/yeni"_s));
    }
};

QTEST_GUILESS_MAIN(TstGuncelleme)
#include "tst_guncelleme.moc"
