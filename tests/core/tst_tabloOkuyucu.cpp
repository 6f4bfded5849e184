// The spreadsheet reader over files made by the spreadsheet tools a shop's files come from.
#include "core/tabloOkuyucu.h"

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
