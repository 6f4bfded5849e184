/*
 * Checks the ESC/POS side of receipt printing: text encoded into printer code pages and read back,
 * the printer settings read from the settings file, and a prepared report laid out on the
 * printer's character grid. Each grid check builds a TRapor from a template, binds the sample
 * receipt, fixes its variables and clock, prepares it and passes the result to fisIzgarasi with a
 * chosen EscPosAyari. initTestCase runs first and points the install folder at a temporary
 * directory.
 */
#include "core/ayarDosyasi.h"
#include "core/platform.h"
#include "ornekFis.h"
#include "reports/escPos.h"

#include <QTemporaryDir>
#include <QTest>

// The receipt on the character grid of ESC/POS printers, without a printer.
class TstEscPos : public QObject
{
    Q_OBJECT

    QTemporaryDir kurulum;

    static QList<IzgaraSatiri> izgara(const RaporSablonu& sablon, const EscPosAyari& ayar)
    {
        // v is declared before r, so it is destroyed after r, which holds the addresses of v's
        // data sets.
        FisVerisi v;
        TRapor r;
        r.setSablon(sablon);
        v.bagla(r);
        r.setDegisken(u"fisNo"_s, u"HS57"_s);
        r.setDegisken(u"odemeSekli"_s, u"Kredi Kartı"_s);
        // A fixed time keeps the dates on the grid the same on every run.
        r.setZaman(QDateTime(QDate(2025, 3, 14), QTime(9, 41)));
        return fisIzgarasi(r.hazirla(), r.sablon(), ayar);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(kurulum.isValid());
        // QTemporaryDir removes the folder when the test object is destroyed.
        kurulumKlasoruAyarla(kurulum.path());
    }

    void kodSayfasi_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QByteArray>("bayt");
        QTest::addColumn<QString>("geri"); // what reads back
        QTest::newRow("857 küçük")
            << "CP857" << u"çğıöşü"_s << QByteArray("\x87\xa7\x8d\x94\x9f\x81") << u"çğıöşü"_s;
        QTest::newRow("857 büyük")
            << "CP857" << u"ÇĞİÖŞÜ"_s << QByteArray("\x80\xa6\x98\x99\x9e\x9a") << u"ÇĞİÖŞÜ"_s;
        QTest::newRow("1254") << "CP1254" << u"ğİşı"_s << QByteArray("\xf0\xdd\xfe\xfd")
                              << u"ğİşı"_s;
        // No ESC/POS page has the lira sign; letters it lacks lose their accent.
        QTest::newRow("lira") << "CP857" << u"24,00 ₺"_s << QByteArray("24,00 TL") << u"24,00 TL"_s;
        // A letter the page lacks loses its accent, and € comes out as a question mark; geri
        // differs from metin whenever such a loss happens.
        QTest::newRow("aksan") << "CP857" << u"ő€"_s << QByteArray("o?") << u"o?"_s;
    }
    void kodSayfasi()
    {
        QFETCH(QString, set);
        QFETCH(QString, metin);
        QFETCH(QByteArray, bayt);
        QFETCH(QString, geri);
        // Encoding and decoding are compared separately, so a loss in one direction cannot be
        // hidden by the other.
        QCOMPARE(escPosKodla(metin, set), bayt);
        QCOMPARE(escPosCoz(bayt, set), geri);
    }

    void ayarlar_data()
    {
        QTest::addColumn<QStringList>("anahtarlar");
        QTest::addColumn<double>("kagit");
        QTest::addColumn<int>("sutun");
        QTest::addColumn<int>("kodSayfasi");
        QTest::addColumn<QString>("set");
        QTest::addColumn<QByteArray>("darbe");
        // With no keys the column count follows the paper width, 32 on 58 mm and 48 on 80 mm, and
        // there is no drawer pulse.
        QTest::newRow("58 mm varsayılan")
            << QStringList() << 58.0 << 32 << 13 << "CP857" << QByteArray();
        QTest::newRow("80 mm") << QStringList() << 80.0 << 48 << 13 << "CP857" << QByteArray();
        // Keys override the defaults: cp1254 is read back as CP1254, and the pulse list
        // 27,112,1,0x32,250 becomes the bytes 1b 70 01 32 fa, decimal and hex alike.
        QTest::newRow("ayarlı") << QStringList{u"FisSutun=42"_s, u"FisKodSayfasi=48"_s,
                                               u"FisKarakterSeti=cp1254"_s,
                                               u"FisCekmeceDarbesi=27,112,1,0x32,250"_s}
                                << 58.0 << 42 << 48 << "CP1254"
                                << QByteArray::fromHex("1b700132fa");
        // A pulse that is not bytes opens no drawer.
        QTest::newRow("bozuk darbe") << QStringList{u"FisCekmeceDarbesi=27,112,300"_s} << 58.0 << 32
                                     << 13 << "CP857" << QByteArray();
    }
    void ayarlar()
    {
        QFETCH(QStringList, anahtarlar);
        QFETCH(double, kagit);
        QFETCH(int, sutun);
        QFETCH(int, kodSayfasi);
        QFETCH(QString, set);
        QFETCH(QByteArray, darbe);
        AyarDosyasi a;
        for (const QString& s : anahtarlar)
            a.anahtarAyarla(s.section(u'=', 0, 0), s.section(u'=', 1));
        const EscPosAyari e = EscPosAyari::oku(a, kagit);
        QCOMPARE(e.sutun, sutun);
        QCOMPARE(e.kodSayfasi, kodSayfasi);
        QCOMPARE(e.karakterSeti, set);
        QCOMPARE(e.cekmeceDarbesi, darbe);
    }

    // The same template on 80 mm paper: 48 columns, amounts at the right edge, the heading in
    // double size, rules across the row.
    void genisKagit()
    {
        EscPosAyari ayar;
        ayar.sutun = 48;
        const QList<IzgaraSatiri> satirlar = izgara(TRapor::perakendeFisSablonu(), ayar);
        QStringList metin;
        for (const IzgaraSatiri& s : satirlar) {
            if (s.tur != IzgaraSatiri::Metin)
                continue;
            // A double-size character takes two columns, so such a row holds at most 24
            // characters.
            QVERIFY2(s.metin.size() <= (s.boyut == 2 ? 24 : 48), qPrintable(s.metin));
            // One bold flag per character of the row.
            QCOMPARE(s.kalin.size(), s.metin.size());
            metin << s.metin;
        }
        // The 13-letter name in double size is centred in 24 columns: (24 − 13) / 2 rounds down to
        // 5 leading blanks.
        QCOMPARE(satirlar.first().metin, u"     Torvel Market"_s);
        QCOMPARE(satirlar.first().boyut, 2);
        // 12 + 28 + 8 = 48, so the amount ends at the right edge.
        QVERIFY(metin.contains(u"GENEL TOPLAM" + QString(28, u' ') + u"24,00 TL"));
        QVERIFY(metin.contains(QString(48, u'=')));
        QVERIFY(metin.contains(u"Ödeme :" + QString(30, u' ') + u"Kredi Kartı"));
        // The address is one line of 36 characters: it fits 48 columns and is centred.
        QVERIFY(metin.contains(u"      Atatürk Cad. No: 12 Çankaya / ANKARA"_s));
    }

    // A label beside an amount gives way to it, with a blank between; alone, a long text wraps.
    void yerVerme()
    {
        RaporSablonu s;
        // The label starts at the left edge and the amount at x = 30 over 18 units; on the default
        // settings the rows come out 32 columns wide.
        s.sayfaGenislik = 58, s.sayfaYukseklik = 0;
        s.solKenar = 5, s.sagKenar = 5;
        RaporBandi b;
        b.tur = BantTuru::RaporBasligi;
        b.yukseklik = 10;
        RaporNesnesi etiket;
        etiket.metin = u"Çok uzun bir açıklama yazısı burada"_s;
        etiket.genislik = 40;
        RaporNesnesi tutar;
        tutar.metin = u"1.234,50"_s;
        tutar.x = 30, tutar.genislik = 18;
        tutar.hiza = Qt::AlignRight;
        RaporNesnesi uzun;
        uzun.metin = u"Bu satır tek başına ve otuz iki sütundan uzun"_s;
        uzun.y = 5, uzun.genislik = 48;
        b.nesneler = {etiket, tutar, uzun};
        s.bantlar.push_back(b);
        const QList<IzgaraSatiri> l = fisIzgarasi(
            [&] {
                TRapor r;
                r.setSablon(s);
                return r.hazirla();
            }(),
            s, EscPosAyari());
        QCOMPARE(l.size(), 3);
        // The label's first 21 characters, three blanks and the 8-character amount fill the 32
        // columns; the rest of the label is dropped.
        QCOMPARE(l[0].metin, u"Çok uzun bir açıklama   1.234,50"_s);
        // Wrapped at a word boundary: 31 characters fit, and the next word would not.
        QCOMPARE(l[1].metin, u"Bu satır tek başına ve otuz iki"_s);
        QCOMPARE(l[2].metin, u"sütundan uzun"_s);
    }
};

QTEST_MAIN(TstEscPos)
#include "tst_escPos.moc"
