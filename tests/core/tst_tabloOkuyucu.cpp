// The spreadsheet reader over files made by the spreadsheet tools a shop's files come from.
#include "core/tabloOkuyucu.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TstTabloOkuyucu : public QObject
{
    Q_OBJECT
    QTemporaryDir klasor;
    QString hazirlikHatasi;

    QString yol(const QString& ad) const { return klasor.filePath(ad); }

private slots:
    void initTestCase()
    {
        QProcess p;
        p.start(u"/usr/bin/python3"_s, {QStringLiteral(TABLO_ORNEKLERI), klasor.path()});
        if (!p.waitForFinished(60000) || p.exitCode() != 0)
            hazirlikHatasi = QString::fromUtf8(p.readAllStandardError());
    }

    void okur_data()
    {
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<int>("satir");
        QTest::addColumn<int>("sutun");
        QTest::addColumn<QString>("beklenen");
        QTest::addColumn<QSize>("boyut"); // rows × columns of the grid
        const QSize xlsx(4, 6), ods(3, 4), xls(2, 3), utf8(2, 3);
        QTest::newRow("xlsx ortak metin") << u"ornek.xlsx"_s << 0 << 1 << u"Ürün Adı"_s << xlsx;
        QTest::newRow("xlsx zengin metin") << u"ornek.xlsx"_s << 1 << 1 << u"Şeker 1 kg"_s << xlsx;
        QTest::newRow("xlsx sayı barkod")
            << u"ornek.xlsx"_s << 1 << 2 << u"8690000000012"_s << xlsx;
        QTest::newRow("xlsx ondalık") << u"ornek.xlsx"_s << 1 << 3 << u"12,5"_s << xlsx;
        QTest::newRow("xlsx boş satır") << u"ornek.xlsx"_s << 2 << 0 << QString() << xlsx;
        QTest::newRow("xlsx tarih") << u"ornek.xlsx"_s << 3 << 5 << u"05.03.2024"_s << xlsx;
        QTest::newRow("xlsx mantıksal") << u"ornek.xlsx"_s << 3 << 4 << u"DOĞRU"_s << xlsx;
        QTest::newRow("ods metin") << u"ornek.ods"_s << 0 << 0 << u"Şeftali"_s << ods;
        QTest::newRow("ods tekrarlı sütun") << u"ornek.ods"_s << 0 << 3 << u"2,5"_s << ods;
        QTest::newRow("ods tekrarlı satır") << u"ornek.ods"_s << 2 << 0 << u"7"_s << ods;
        QTest::newRow("ods tarih") << u"ornek.ods"_s << 2 << 2 << u"05.03.2024"_s << ods;
        QTest::newRow("xls metin") << u"ornek.xls"_s << 0 << 0 << u"İçecek"_s << xls;
        QTest::newRow("xls ondalık") << u"ornek.xls"_s << 0 << 1 << u"3,75"_s << xls;
        QTest::newRow("xls barkod") << u"ornek.xls"_s << 1 << 1 << u"8690000000029"_s << xls;
        QTest::newRow("xls tarih") << u"ornek.xls"_s << 1 << 2 << u"05.03.2024"_s << xls;
        QTest::newRow("csv tırnak ve satır sonu")
            << u"utf8.csv"_s << 1 << 1 << u"Ayran \"Taze\"\n200 ml"_s << utf8;
        QTest::newRow("csv BOM'suz başlık") << u"utf8.csv"_s << 0 << 0 << u"Kod"_s << utf8;
        QTest::newRow("csv 1254") << u"cp1254.csv"_s << 1 << 1 << u"Işık Ğ Ş İ ı ğ ş"_s
                                  << QSize(2, 2);
        QTest::newRow("csv sekme") << u"sekme.csv"_s << 1 << 2 << u"3"_s << QSize(2, 3);
    }
    void okur()
    {
        if (!hazirlikHatasi.isEmpty())
            QFAIL(qPrintable(hazirlikHatasi));
        QFETCH(QString, dosya);
        QFETCH(int, satir);
        QFETCH(int, sutun);
        QFETCH(QString, beklenen);
        QFETCH(QSize, boyut);
        const TabloVerisi t = tabloOku(yol(dosya));
        QVERIFY2(t.tamam(), qPrintable(t.hata));
        QCOMPARE(QSize(int(t.satirlar.size()), t.sutunSayisi), boyut);
        for (const QStringList& s : t.satirlar)
            QCOMPARE(s.size(), t.sutunSayisi);
        QCOMPARE(t.satirlar.at(satir).at(sutun), beklenen);
    }

    void okuyamaz_data()
    {
        QTest::addColumn<QString>("dosya");
        QTest::newRow("yok") << u"olmayan.xlsx"_s;
        QTest::newRow("tablo olmayan zip") << u"bos.zip"_s;
        QTest::newRow("yarım xlsx") << u"yarim.xlsx"_s;
        QTest::newRow("bozuk xls") << u"bozuk.xls"_s;
    }
    void okuyamaz()
    {
        QFETCH(QString, dosya);
        QVERIFY(!tabloOku(yol(dosya)).tamam());
    }

    // A shared string that is not there is an empty cell; an empty sheet is an empty grid.
    void tuhafAmaOkunur()
    {
        const TabloVerisi t = tabloOku(yol(u"tasan.xlsx"_s));
        QVERIFY(t.tamam());
        QCOMPARE(t.satirlar.at(1).at(1), QString());
        QCOMPARE(t.satirlar.at(1).at(0), u"K1"_s);
        const TabloVerisi b = tabloOku(yol(u"bos.xlsx"_s));
        QVERIFY(b.tamam());
        QCOMPARE(b.satirlar.size(), 0);
    }

    // Two cells far apart would fill out to billions of empty ones: refused, as any sheet beyond
    // the reader's size.
    void uzakHucreler()
    {
        const QByteArray uzak = QByteArray(16'383, ';') + "x\n" + QByteArray(100'000, '\n') + "y\n";
        const TabloVerisi t = csvOku(uzak);
        QCOMPARE(t.hata, u"Tablo çok büyük"_s);
        QVERIFY(t.satirlar.isEmpty());
        // The same columns over fewer rows are read.
        const TabloVerisi az =
            csvOku(QByteArray(16'383, ';') + "x\n" + QByteArray(100, '\n') + "y\n");
        QVERIFY2(az.tamam(), qPrintable(az.hata));
        QCOMPARE(az.sutunSayisi, 16'384);
        QCOMPARE(az.satirlar.size(), 102);
    }

    // xls is read by the helper beside the executable, as in the installation. A file that makes
    // the xls library read past its buffers is refused with the reader's message.
    void xlsYardimcisi()
    {
        QVERIFY(!XlsOkuyucu::programYolu().isEmpty());
        const TabloVerisi t = tabloOku(QStringLiteral(HASARLI_XLS));
        QCOMPARE(t.hata, u"xls dosyası açılamadı"_s);
        QVERIFY(t.satirlar.isEmpty());
    }

    // Whatever becomes of the helper, the till gets a message and goes on.
    void xlsYardimcisiBozulur_data()
    {
        QTest::addColumn<QByteArray>("betik");
        QTest::addColumn<QString>("hata");
        QTest::addColumn<int>("sure"); // ms
        const QString bozuk = u"xls dosyası okunamadı: dosya bozuk"_s;
        QTest::newRow("çöküş") << QByteArray("printf 'TXLS\\001'; kill -SEGV $$") << bozuk
                               << 60'000;
        QTest::newRow("çıkış kodu") << QByteArray("exit 7") << bozuk << 60'000;
        QTest::newRow("açılamadı") << QByteArray("exit 2") << u"xls dosyası açılamadı"_s << 60'000;
        QTest::newRow("çöp") << QByteArray("echo merhaba") << bozuk << 60'000;
        QTest::newRow("yarım") << QByteArray("printf 'TXLS\\001C\\000\\000'") << bozuk << 60'000;
        QTest::newRow("bitmez") << QByteArray("exec sleep 60")
                                << u"xls dosyası okunamadı: okuma 1 saniyede bitmedi"_s << 1'000;
        QTest::newRow("bitmeyen çıktı")
            << QByteArray("exec cat /dev/zero") << u"Tablo çok büyük"_s << 60'000;
        QTest::newRow("yok") << QByteArray()
                             << u"xls okuyucu (xlsokuyucu) bulunamadı! Lütfen teknik destek ile "
                                "iletişime geçin."_s
                             << 60'000;
    }
    void xlsYardimcisiBozulur()
    {
        QFETCH(QByteArray, betik);
        QFETCH(QString, hata);
        QFETCH(int, sure);
        QString program;
        if (!betik.isEmpty()) {
            program = yol(u"yardimci.sh"_s);
            QFile f(program);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("#!/bin/sh\n" + betik + "\n");
            f.close();
            f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        }
        const TabloVerisi t = XlsOkuyucu::oku(yol(u"ornek.xls"_s), program, sure);
        QCOMPARE(t.hata, hata);
        QVERIFY(t.satirlar.isEmpty());
    }

    // The helper's output read with its bounds: every length and count is checked.
    void xlsCiktisi_data()
    {
        QTest::addColumn<QByteArray>("cikti");
        QTest::addColumn<QString>("hata");
        QTest::addColumn<QList<QStringList>>("satirlar");
        const QByteArray bas("TXLS\x01", 5);
        const QByteArray metin = QByteArray("C\x01\0\0\0\x01\0t\x06\0\0\0", 12) + "Şeker";
        const QByteArray tarih = QByteArray("C\0\0\0\0\0\0z\x0a\0\0\0", 12) + "2024-03-05";
        const QByteArray ondalik = QByteArray("C\0\0\0\0\x01\0d\0\0\0\0\0\0\x29\x40", 16); // 12.5
        const QString bozuk = u"xls dosyası okunamadı: dosya bozuk"_s;
        QTest::newRow("okunur") << bas + tarih + ondalik + metin + QByteArray("E\x03\0\0\0", 5)
                                << QString()
                                << QList<QStringList>{{u"05.03.2024"_s, u"12,5"_s},
                                                      {QString(), u"Şeker"_s}};
        QTest::newRow("boş") << bas + QByteArray("E\0\0\0\0", 5) << QString()
                             << QList<QStringList>{};
        QTest::newRow("sayı tutmaz")
            << bas + metin + QByteArray("E\x02\0\0\0", 5) << bozuk << QList<QStringList>{};
        QTest::newRow("sonda fazlası")
            << bas + metin + QByteArray("E\x01\0\0\0x", 6) << bozuk << QList<QStringList>{};
        QTest::newRow("metin taşar") << bas + metin.left(15) << bozuk << QList<QStringList>{};
        QTest::newRow("uzak satır")
            << bas + QByteArray("C\xff\xff\xff\xff\0\0i\x01\0\0\0\0\0\0\0E\x01\0\0\0", 21)
            << u"Tablo çok büyük"_s << QList<QStringList>{};
        QTest::newRow("başka biçim") << QByteArray("TXLS\x02"
                                                   "E\0\0\0\0",
                                                   10)
                                     << bozuk << QList<QStringList>{};
    }
    void xlsCiktisi()
    {
        QFETCH(QByteArray, cikti);
        QFETCH(QString, hata);
        QFETCH(QList<QStringList>, satirlar);
        const TabloVerisi t = XlsOkuyucu::ciktiCoz(cikti);
        QCOMPARE(t.hata, hata);
        QCOMPARE(t.satirlar, satirlar);
    }

    // A csv that stops inside quotes keeps what it has.
    void yarimCsv()
    {
        const TabloVerisi t = csvOku("a;\"b\n");
        QVERIFY(t.tamam());
        QCOMPARE(t.satirlar, QList<QStringList>{(QStringList{u"a"_s, u"b\n"_s})});
    }
};

QTEST_GUILESS_MAIN(TstTabloOkuyucu)
#include "tst_tabloOkuyucu.moc"
