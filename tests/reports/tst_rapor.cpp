/*
 * A Qt Test suite for the report engine. Each test fills RaporVeriSeti datasets from literal rows,
 * a SQL query or a query model, and registers them on a TRapor under template names with
 * veriSetiEkle. It then sets a template, built in code or read from JSON through
 * RaporSablonu::jsondan, and calls hazirla to lay out pages. The pages' items and texts are
 * compared with the expected output. Recoverable problems are read from uyarilar(), while a
 * refused template shows in hata() and in the strings returned by kaydet, yukle, pdfKaydet and
 * pngKaydet. Helpers in the anonymous namespace build one-object templates and flatten pages into
 * text lists.
 */
#include "../ortak/fikstur.h"
#include "core/platform.h"
#include "core/senaryoEtkilesim.h"
#include "core/veritabani.h"
#include "ornekFis.h"
#include "reports/rapor.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// Parses a JSON template and ends the whole run through qFatal with the parser's message if it is
// refused, so every caller can rely on getting a usable template.
RaporSablonu sablonOku(const QByteArray& json)
{
    RaporSablonu s;
    QString hata;
    if (!RaporSablonu::jsondan(json, &s, &hata))
        qFatal("test şablonu okunamadı: %s", qPrintable(hata));
    return s;
}

// One text object on the summary band of an endless page: what one expression prints.
RaporSablonu tekMetin(const QString& metin, const QString& bicim = {})
{
    // A page height of 0 makes the page endless. The summary band prints once, so the object shows
    // its expression evaluated a single time, outside any data band.
    RaporSablonu s;
    s.sayfaGenislik = 200;
    s.sayfaYukseklik = 0;
    RaporBandi b;
    b.tur = BantTuru::Ozet;
    RaporNesnesi n;
    n.ad = QStringLiteral("Deneme");
    n.metin = metin;
    n.bicim = bicim;
    n.genislik = 180;
    b.nesneler << n;
    s.bantlar.push_back(b);
    return s;
}

// Concatenates each page's metinler() in page order, so a test can compare a whole report without
// caring where the page breaks fall.
QStringList tumMetinler(const QList<RaporSayfasi>& sayfalar)
{
    QStringList l;
    for (const RaporSayfasi& s : sayfalar)
        l << s.metinler();
    return l;
}

// Returns the first item on the page made by the named object, or nullptr. Callers that may get no
// item, such as the missing picture or the empty barcode, test for null first.
const RaporOgesi* oge(const RaporSayfasi& s, const QString& nesne)
{
    for (const RaporOgesi& o : s.ogeler)
        if (o.nesne == nesne)
            return &o;
    return nullptr;
}

// The shipped report folder path comes from a preprocessor definition expanded into a string
// literal.
QString raporlarKlasoru()
{
    return QStringLiteral(TORVEL_RAPORLAR);
}

// Order-list template used by bantlar and kaydetVeOku. %1 is filled with the page height through
// QString::arg. The master band nests a header, a customer group with its own footer, a detail
// band joined on id = siparisid with a subtotal footer, and a master footer. The page footer is
// listed before the page header and report title, yet bantlar expects them printed in page order.
const char* siparisSablonu = R"({
  "tur": "TorvelRapor",
  "sayfa": { "genislik": 100, "yukseklik": %1, "kenar": { "sol": 5, "ust": 5, "sag": 5, "alt": 5 } },
  "bantlar": [
    { "tur": "sayfaAltligi", "yukseklik": 5,
      "nesneler": [ { "ad": "SayfaNo", "genislik": 90, "metin": "Sayfa [PAGE] / [PAGES]" } ] },
    { "tur": "sayfaBasligi", "yukseklik": 5,
      "nesneler": [ { "genislik": 90, "metin": "Sipariş listesi" } ] },
    { "tur": "raporBasligi", "yukseklik": 6,
      "nesneler": [ { "genislik": 90, "metin": "SİPARİŞLER" } ] },
    { "tur": "veri", "veriSeti": "siparis", "yukseklik": 5,
      "nesneler": [ { "genislik": 90, "metin": "[LINE]. sipariş [siparis.id]" } ],
      "bantlar": [
        { "tur": "baslik", "yukseklik": 5,
          "nesneler": [ { "genislik": 90, "metin": "[COUNT(siparis)] sipariş" } ] },
        { "tur": "grupBasligi", "kosul": "siparis.musteri", "yukseklik": 5,
          "nesneler": [ { "genislik": 90, "metin": "Müşteri: [siparis.musteri]" } ],
          "bantlar": [ { "tur": "grupAltligi", "yukseklik": 5,
            "nesneler": [ { "genislik": 90, "metin": "[siparis.musteri]: [COUNT(siparis)] sipariş" } ] } ] },
        { "tur": "veri", "veriSeti": "kalem", "anaAlan": "id", "detayAlan": "siparisid", "yukseklik": 5,
          "nesneler": [ { "x": 5, "genislik": 85, "metin": "[kalem.urun] [FORMAT(kalem.tutar, '#,##0.00')]" } ],
          "bantlar": [ { "tur": "altlik", "yukseklik": 5,
            "nesneler": [ { "x": 5, "genislik": 85, "metin": "Ara toplam [FORMAT(SUM(kalem.tutar), '#,##0.00')]" } ] } ] },
        { "tur": "altlik", "yukseklik": 5,
          "nesneler": [ { "genislik": 90, "metin": "Toplam [COUNT(siparis)] sipariş" } ] }
      ] },
    { "tur": "ozet", "yukseklik": 5,
      "nesneler": [ { "genislik": 90, "metin": "Genel [FORMAT(SUM(kalem.tutar), '#,##0.00')]" } ] }
  ]
})";
} // namespace

// Each private slot is one test, and a slot named X_data supplies the rows QTest runs X once for.
// The member dataset urun has three rows and is shared by the expression, error, filter and
// auto-list tests; gridFiltresi narrows it only inside a guard's scope.
class TstRapor : public QObject
{
    Q_OBJECT

    RaporVeriSeti urun{QStringList{u"ad"_s, u"fiyat"_s, u"adet"_s, u"kdv"_s, u"tarih"_s, u"grup"_s},
                       {{u"Şeker"_s, 45.5, 2, 10, u"2024-03-05 14:30:00.000"_s, u"GIDA"_s},
                        {u"Çay"_s, 1234.5, 1, 20, u"2024-03-06 09:05:00.000"_s, u"İÇECEK"_s},
                        {u"Süt"_s, 32.75, 3, 10, u"2024-03-07 18:00:00.000"_s, u"SÜT ÜRÜNLERİ"_s}}};

    // Replaces the report's template with a one-object template, prepares it and joins every
    // printed text with '|'. An expression that prints nothing therefore gives an empty string, as
    // several error rows expect.
    QString yazdir(TRapor& r, const QString& metin, const QString& bicim = {})
    {
        r.setSablon(tekMetin(metin, bicim));
        return tumMetinler(r.hazirla()).join(QLatin1Char('|'));
    }

private slots:
    // Expected strings follow Turkish conventions: a comma for decimals, a dot for thousands, and
    // Turkish month and day names. Every row is also checked to raise no warning.
    void ifadeler_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("beklenen");
        // Outside a data band a field reads the first row; names ignore letter case.
        QTest::newRow("alan") << "[urun.ad]"
                              << "Şeker";
        // The quoted field name "fiyat" reads the same column as a bare name, and 45.5 prints as
        // 45,5.
        QTest::newRow("büyük harf") << "[URUN.AD] [Urun.\"fiyat\"]"
                                    << "Şeker 45,5";
        // 45.5 × 100 = 4550, printed with a dot between thousands and two decimals.
        QTest::newRow("para biçimi") << R"([FORMAT(urun.fiyat * 100, "#,##0.00")])"
                                     << "4.550,00";
        QTest::newRow("gruplamasız") << R"([FORMAT(1234.5, "0.00")])"
                                     << "1234,50";
        // The optional decimals of "#,##0.##" drop trailing zeros, so 1234.5 prints as 1.234,5
        // rather than 1.234,50.
        QTest::newRow("isteğe bağlı ondalık") << R"([FORMAT(1234.5, "#,##0.##")])"
                                              << "1.234,5";
        // Text around the pattern is kept as written. With no decimal places, 1234.6 rounds to
        // 1.235.
        QTest::newRow("ön ve son ek") << R"([FORMAT(1234.6, "₺ #,##0 TL")])"
                                      << "₺ 1.235 TL";
        // -0.001 rounds to zero at two places and prints with no minus sign.
        QTest::newRow("eksi sıfır yok") << R"([FORMAT(-0.001, "#,##0.00")])"
                                        << "0,00";
        QTest::newRow("tarih") << R"([FORMAT(urun.tarih, "dd.MM.yyyy HH:mm")])"
                               << "05.03.2024 14:30";
        QTest::newRow("Türkçe ay") << R"([FORMAT(urun.tarih, "d MMMM yyyy dddd")])"
                                   << "5 Mart 2024 Salı";
        // DATE and TIME come from the moment ifadeler sets with setZaman (1 February 2025, 08:07),
        // not from the clock, so the row is repeatable.
        QTest::newRow("DATE ve TIME") << "[DATE] [TIME]"
                                      << "01.02.2025 08:07";
        // 45.5×2 + 1234.5×1 + 32.75×3 = 91 + 1234.5 + 98.25 = 1423.75.
        QTest::newRow("toplam") << R"([FORMAT(SUM(urun.fiyat * urun.adet), "#,##0.00")])"
                                << "1.423,75";
        // The second argument picks rows: adet of the two rows with kdv 10 is 2 + 3 = 5.
        QTest::newRow("koşullu toplam") << "[SUM(urun.adet, urun.kdv = 10)]"
                                        << "5";
        // Only the second row has kdv 20, so the sum is its fiyat × adet, 1234.5 × 1.
        QTest::newRow("SUMIF") << "[SUMIF(urun.fiyat * urun.adet, urun.kdv = 20)]"
                               << "1234,5";
        // Only 45.5 and 1234.5 exceed 40, so the conditional count is 2 of the 3 rows.
        QTest::newRow("sayım") << "[COUNT(urun)] [COUNT(urun, urun.fiyat > 40)]"
                               << "3 2";
        // (2 + 1 + 3) / 3 = 2. The largest price is 1234.5.
        QTest::newRow("ortalama, en büyük") << "[AVG(urun.adet)] [MAX(urun.fiyat)]"
                                            << "2 1234,5";
        // Multiplication binds before addition and unary minus before addition (-2 + 1 = -1).
        // Division keeps its fraction: 7 / 2 = 3,5.
        QTest::newRow("öncelik") << "[2 + 3 * 4] [(2 + 3) * 4] [-urun.adet + 1] [7 / 2]"
                                 << "14 20 -1 3,5";
        // + joins texts and turns the number 2 into text.
        QTest::newRow("birleştirme") << R"(["Ürün: " + urun.ad + " x" + urun.adet])"
                                     << "Ürün: Şeker x2";
        // Combines and, not and parentheses: 45.5 > 40 is true and kdv 10 is not 20, so the first
        // branch is chosen.
        QTest::newRow("karşılaştırma")
            << R"([IIF(urun.fiyat > 40 and not (urun.kdv = 20), "pahalı", "ucuz")])"
            << "pahalı";
        // Both quote styles delimit strings, and <> compares texts. The first row's group equals
        // GIDA but its name matches, so or yields 1.
        QTest::newRow("metin eşitliği")
            << R"([IIF(urun.grup <> "GIDA" or urun.ad = 'Şeker', 1, 0)])"
            << "1";
        // Division by zero prints nothing, and unlike the hatalar rows it adds no warning.
        QTest::newRow("sıfıra bölme boş") << "[urun.fiyat / 0]"
                                          << "";
        // Case conversion follows Turkish rules: i becomes İ, ı becomes I, and İ becomes i.
        QTest::newRow("Türkçe büyük harf") << R"([UPPER("istanbul ılık")] [LOWER("İZMİR")])"
                                           << "İSTANBUL ILIK izmir";
        // Without a digit count ROUND takes 45.5 up to 46. With 2 digits, 2.346 becomes 2,35.
        QTest::newRow("yuvarlama") << "[ROUND(urun.fiyat)] [ROUND(2.346, 2)] [ABS(-3)]"
                                   << "46 2,35 3";
        // fisNo is the variable ifadeler sets with setDegisken, read by its bare name.
        QTest::newRow("değişken") << "Fiş No: [fisNo]"
                                  << "Fiş No: HS57";
        // A doubled opening bracket prints as one literal bracket, and the text after it up to ]
        // stays plain. A ] inside a quoted string does not end the expression.
        QTest::newRow("köşeli parantez") << "[[not] [\"a]b\"]"
                                         << "[not] a]b";
    }
    // A fresh report per row keeps warnings from earlier rows out of the uyarilar() check.
    void ifadeler()
    {
        QFETCH(QString, metin);
        QFETCH(QString, beklenen);
        TRapor r;
        r.veriSetiEkle(QStringLiteral("urun"), &urun);
        r.setDegisken(QStringLiteral("fisNo"), QStringLiteral("HS57"));
        r.setZaman(QDateTime(QDate(2025, 2, 1), QTime(8, 7)));
        QCOMPARE(yazdir(r, metin), beklenen);
        QCOMPARE(r.uyarilar(), QStringList());
    }

    void nesneBicimi()
    {
        // The object's format applies to every value in it, not to the plain text around them.
        TRapor r;
        r.veriSetiEkle(QStringLiteral("urun"), &urun);
        // The plain "0,5" is left as written, while both values take the object's format: 4550
        // becomes 4.550,00 and the count 2 becomes 2,00.
        QCOMPARE(yazdir(r, QStringLiteral("0,5 + [urun.fiyat * 100] = [urun.adet]"),
                        QStringLiteral("#,##0.00")),
                 QStringLiteral("0,5 + 4.550,00 = 2,00"));
    }

    // Each row gives the text, what prints, and the one warning expected. Every warning is
    // prefixed with Deneme, the object name tekMetin sets.
    void hatalar_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("cikti");
        QTest::addColumn<QString>("uyari");
        // A value that cannot be computed prints as nothing; a text that cannot be read prints
        // as written, so the mistake shows on the preview too.
        QTest::newRow("alan yok") << "a[urun.yok]b"
                                  << "ab"
                                  << "Deneme: 'urun' veri setinde 'yok' alanı yok";
        // A dataset name that was never registered with veriSetiEkle warns, and the expression
        // prints nothing.
        QTest::newRow("veri seti yok") << "[stok.ad]"
                                       << ""
                                       << "Deneme: bilinmeyen veri seti 'stok'";
        QTest::newRow("işlev yok") << "[FOO(1)]"
                                   << ""
                                   << "Deneme: bilinmeyen işlev: FOO";
        // fisno2 is neither a dataset field nor a variable set on this report.
        QTest::newRow("ad yok") << "[fisno2]"
                                << ""
                                << "Deneme: bilinmeyen ad 'fisno2'";
        // Arithmetic on a text warns and quotes the value it could not read as a number.
        QTest::newRow("sayı değil") << "[urun.ad * 2]"
                                    << ""
                                    << "Deneme: sayı değil: 'Şeker'";
        // An aggregate needs a dataset.field inside it to know whose rows to run over; a constant
        // names none.
        QTest::newRow("toplamın veri seti yok")
            << "[SUM(2)]"
            << ""
            << "Deneme: SUM: hangi veri setinin satırları? (veriSeti.alan yazınız)";
        // A text that fails to parse prints unchanged, brackets included, while a value that
        // merely cannot be computed prints empty.
        QTest::newRow("eksik ifade") << "[1 +]"
                                     << "[1 +]"
                                     << "Deneme: [1 +]: ifade eksik";
        QTest::newRow("kapanmayan") << "Toplam [urun.ad"
                                    << "Toplam [urun.ad"
                                    << "Deneme: kapanmayan '[': [urun.ad";
        // The inner one would run once per row of the outer: rows to the power of the nesting.
        QTest::newRow("toplam içinde toplam") << "[SUM(SUM(urun.fiyat))]"
                                              << "0"
                                              << "Deneme: SUM: bir toplam işlevinin içinde olamaz";
    }
    // Exactly one warning is expected per row, so a second message from the same mistake would
    // fail the test.
    void hatalar()
    {
        QFETCH(QString, metin);
        QFETCH(QString, cikti);
        QFETCH(QString, uyari);
        TRapor r;
        r.veriSetiEkle(QStringLiteral("urun"), &urun);
        QCOMPARE(yazdir(r, metin), cikti);
        QCOMPARE(r.uyarilar(), QStringList{uyari});
    }

    // Each form is built 6000 levels deep, to be refused, and 30 levels deep, to print. The long
    // sum shows that a flat chain of 6000 additions counts as deep nesting too.
    void derinIfade_data()
    {
        QTest::addColumn<QString>("ifade");
        QTest::addColumn<QString>("yazilan"); // at a depth the engine follows
        const int cok = 6000, az = 30;
        QTest::newRow("parantez") << QString(cok, u'(') + u'1' + QString(cok, u')')
                                  << QString(az, u'(') + u'1' + QString(az, u')');
        QTest::newRow("eksi") << QString(cok, u'-') + u'1' << QString(az, u'-') + u'1';
        QTest::newRow("not") << QStringLiteral("not ").repeated(cok) + u'1'
                             << QStringLiteral("not ").repeated(az) + u'1';
        QTest::newRow("işlev") << QStringLiteral("ABS(").repeated(cok) + u'1' + QString(cok, u')')
                               << QStringLiteral("ABS(").repeated(az) + u'1' + QString(az, u')');
        QTest::newRow("uzun toplam") << QStringLiteral("1+").repeated(cok) + u'1'
                                     << QStringLiteral("1+").repeated(az) + u'1';
    }
    void derinIfade()
    {
        // Nested thousands of levels deep, an expression would exhaust the stack while it is
        // read, computed or freed: the template is refused with a message instead.
        QFETCH(QString, ifade);
        QFETCH(QString, yazilan);
        // The message quotes the first 60 characters of the expression plus an ellipsis and names
        // the 100-level limit. The JSON reader gives this text alone; the report gives it after
        // "Şablon hatalı: ".
        const QString beklenen = QStringLiteral("'Deneme' nesnesi: [") + ifade.left(60) +
                                 QStringLiteral("…]: ifade çok iç içe (en çok 100 düzey)");
        const RaporSablonu derin = tekMetin(u'[' + ifade + u']');
        RaporSablonu okunan;
        QString h;
        // The template built in memory is written to JSON and read back, and reading is where the
        // depth is refused.
        QVERIFY(!RaporSablonu::jsondan(derin.json(), &okunan, &h));
        QCOMPARE(h, beklenen);

        TestKurulumu k;
        QVERIFY2(k.hazir(), qPrintable(k.hata));
        SenaryoEtkilesim s;
        TRapor r;
        // setSablon takes the template object as it is, so the refusal surfaces later. hazirla
        // returns no pages, and pdfKaydet and kaydet each return the same error, with no file
        // written.
        r.setSablon(derin);
        QVERIFY(r.hazirla().isEmpty());
        QCOMPARE(r.hata(), QStringLiteral("Şablon hatalı: ") + beklenen);
        QCOMPARE(r.pdfKaydet(k.yol(QStringLiteral("fis.pdf"))), r.hata());
        QCOMPARE(r.kaydet(k.yol(QStringLiteral("derin.fr3"))), r.hata());
        QVERIFY(!QFile::exists(k.yol(QStringLiteral("derin.fr3"))));

        // The same forms, less deep, read and print.
        QString sonuc = yazilan.startsWith(QStringLiteral("not")) ? QStringLiteral("Evet") : u"1"_s;
        if (yazilan.startsWith(QStringLiteral("1+")))
            sonuc = u"31"_s;
        // A new, readable template is expected to leave hata() empty, so the earlier refusal does
        // not stick to the report.
        QCOMPARE(yazdir(r, u'[' + yazilan + u']'), sonuc);
        QCOMPARE(r.hata(), QString());
    }

    // A height of 300 fits everything on one page and 45 breaks it up. For 31, the margins 5 + 5
    // leave 21; less the title 6, page header 5 and footer 5, that leaves 5, room for exactly one
    // 5-high band on the first page.
    void bantlar_data()
    {
        QTest::addColumn<int>("sayfaYuksekligi");
        QTest::newRow("tek sayfa") << 300;
        QTest::newRow("birkaç sayfa") << 45;
        QTest::newRow("ilk sayfada tek bant") << 31;
    }
    void bantlar()
    {
        // Title, header, groups, master-detail, footers and summary, on however many pages:
        // the same rows in the same order, nothing lost or doubled at a page break.
        QFETCH(int, sayfaYuksekligi);
        // The kalem row with siparisid 9 matches no order. It never prints as a detail line but is
        // still counted by the summary's sum.
        RaporVeriSeti siparis(QStringList{u"id"_s, u"musteri"_s},
                              {{1, u"Ahmet"_s}, {2, u"Ahmet"_s}, {3, u"Ayşe"_s}});
        RaporVeriSeti kalem(QStringList{u"siparisid"_s, u"urun"_s, u"tutar"_s},
                            {{1, u"Çay"_s, 10.0},
                             {1, u"Şeker"_s, 5.0},
                             {2, u"Süt"_s, 7.0},
                             {3, u"Un"_s, 20.0},
                             {3, u"Tuz"_s, 1.5},
                             {9, u"Sahipsiz"_s, 100.0}});
        TRapor r;
        r.veriSetiEkle(QStringLiteral("siparis"), &siparis);
        r.veriSetiEkle(QStringLiteral("kalem"), &kalem);
        r.setSablon(sablonOku(QString::fromUtf8(siparisSablonu).arg(sayfaYuksekligi).toUtf8()));
        const QList<RaporSayfasi> sayfalar = r.hazirla();
        QCOMPARE(r.uyarilar(), QStringList());

        // The page count expected in the footer's [PAGES] is the number of pages hazirla returned.
        const QString sayfaSayisi = QString::number(sayfalar.size());
        QStringList govde;
        for (int i = 0; i < sayfalar.size(); ++i) {
            // On every page the page number is the last text. On the first page the report title
            // comes before the page header, and both are removed so that only body lines collect
            // in govde.
            QStringList m = sayfalar[i].metinler();
            QCOMPARE(m.takeLast(), QStringLiteral("Sayfa %1 / %2").arg(i + 1).arg(sayfaSayisi));
            if (i == 0)
                QCOMPARE(m.takeFirst(), QStringLiteral("SİPARİŞLER"));
            QCOMPARE(m.takeFirst(), QStringLiteral("Sipariş listesi"));
            govde << m;
            // The page footer sits at the foot of a fixed page; nothing runs into it.
            const RaporOgesi* alt = oge(sayfalar[i], QStringLiteral("SayfaNo"));
            QVERIFY(alt);
            // The footer ends at the page height minus the 5 mm bottom margin. The check below,
            // with a 1e-6 tolerance for rounding, keeps every other item above its top.
            QCOMPARE(alt->alan.bottom(), sayfaYuksekligi - 5.0);
            for (const RaporOgesi& o : sayfalar[i].ogeler)
                if (&o != alt)
                    QVERIFY(o.alan.bottom() <= alt->alan.top() + 1e-6);
        }
        // LINE numbers 1 to 3 run on across customer groups. Group footers count only their own
        // customer's orders (2 and 1), and detail footers sum their order's lines (10 + 5 = 15).
        // The grand total 10 + 5 + 7 + 20 + 1,5 + 100 = 143,50 includes the orphan line.
        QCOMPARE(
            govde,
            (QStringList{u"3 sipariş"_s, u"Müşteri: Ahmet"_s, u"1. sipariş 1"_s, u"Çay 10,00"_s,
                         u"Şeker 5,00"_s, u"Ara toplam 15,00"_s, u"2. sipariş 2"_s, u"Süt 7,00"_s,
                         u"Ara toplam 7,00"_s, u"Ahmet: 2 sipariş"_s, u"Müşteri: Ayşe"_s,
                         u"3. sipariş 3"_s, u"Un 20,00"_s, u"Tuz 1,50"_s, u"Ara toplam 21,50"_s,
                         u"Ayşe: 1 sipariş"_s, u"Toplam 3 sipariş"_s, u"Genel 143,50"_s}));
        // Only the 300-high page holds the whole report; each smaller height must produce more
        // than one page.
        QCOMPARE(sayfalar.size() > 1, sayfaYuksekligi < 300);
    }

    void siralamaVeGrupOzeti()
    {
        // A group band over a sorted copy of the lines sums each rate once, whatever the order.
        RaporVeriSeti satir(
            QStringList{u"urun"_s, u"kdv"_s, u"tutar"_s},
            {{u"A"_s, 20, 100.0}, {u"B"_s, 10, 50.0}, {u"C"_s, 20, 10.0}, {u"D"_s, 8, 5.0}});
        TRapor r;
        r.veriSetiEkle(QStringLiteral("satir"), &satir);
        // sirala orders the rows by kdv before grouping. The data and group header bands are 0
        // high with no objects, so only the group footers print.
        r.setSablon(sablonOku(R"({"tur": "TorvelRapor", "sayfa": {"genislik": 80, "yukseklik": 0},
          "bantlar": [{"tur": "veri", "veriSeti": "satir", "sirala": "satir.kdv", "yukseklik": 0,
            "bantlar": [{"tur": "grupBasligi", "kosul": "satir.kdv", "yukseklik": 0,
              "bantlar": [{"tur": "grupAltligi", "yukseklik": 4, "nesneler": [{"genislik": 60,
                "metin": "%[satir.kdv]: [SUM(satir.tutar * satir.kdv / 100)]"}]}]}]}]})"));
        // Per rate: 8 gives 5×8/100 = 0,4; 10 gives 50×10/100 = 5; 20 gives 100×20/100 + 10×20/100
        // = 22. Rows A and C are apart in the input but end up in one group after sorting.
        QCOMPARE(tumMetinler(r.hazirla()), (QStringList{u"%8: 0,4"_s, u"%10: 5"_s, u"%20: 22"_s}));
    }

    void gorunurlukVeEkBantlar()
    {
        // A hidden band takes no room; a child band follows its band with a condition of its own.
        RaporVeriSeti s(QStringList{u"ad"_s, u"iskonto"_s},
                        {{u"A"_s, 0.0}, {u"B"_s, 2.5}, {u"C"_s, 0.0}});
        TRapor r;
        r.veriSetiEkle(QStringLiteral("s"), &s);
        // gorunur hides row C entirely. The child band of type ek follows its parent row only
        // where iskonto > 0, which is row B alone.
        r.setSablon(sablonOku(R"({"tur": "TorvelRapor", "sayfa": {"genislik": 60, "yukseklik": 0,
          "kenar": {"sol": 0, "ust": 0, "sag": 0, "alt": 0}},
          "bantlar": [{"tur": "veri", "veriSeti": "s", "yukseklik": 4,
             "gorunur": "s.ad <> 'C'",
             "nesneler": [{"genislik": 50, "metin": "[s.ad]"}],
             "bantlar": [{"tur": "ek", "yukseklik": 3, "gorunur": "s.iskonto > 0",
                "nesneler": [{"genislik": 50, "metin": "İndirim [s.iskonto]"}]}]}]})"));
        const QList<RaporSayfasi> sayfalar = r.hazirla();
        QCOMPARE(sayfalar.first().metinler(), (QStringList{u"A"_s, u"B"_s, u"İndirim 2,5"_s}));
        // Rows A and B take 4 each and B's child band takes 3. The hidden C adds nothing, and with
        // zero margins the page height is just the bands.
        QCOMPARE(sayfalar.first().boyut.height(), 4.0 + 4.0 + 3.0);
    }

    void otomatikYukseklik()
    {
        // A long name wraps, its object grows, what is under it moves down and the receipt
        // gets longer by exactly as much.
        auto sablon = [](bool uzun) {
            // %1 is filled with a short or a long name. In the 9-high band, Ad and Fiyat share the
            // top 4 mm and Alt starts at 5.
            return sablonOku(QStringLiteral(
                                 R"({"tur": "TorvelRapor", "sayfa": {"genislik": 40, "yukseklik": 0,
                  "kenar": {"sol": 0, "ust": 0, "sag": 0, "alt": 0}},
                  "bantlar": [{"tur": "ozet", "yukseklik": 9, "nesneler": [
                    {"ad": "Ad", "genislik": 30, "yukseklik": 4, "kaydir": true,
                     "otomatikYukseklik": true, "metin": "%1"},
                    {"ad": "Fiyat", "x": 30, "genislik": 10, "yukseklik": 4, "metin": "9,99"},
                    {"ad": "Alt", "y": 5, "genislik": 30, "yukseklik": 4, "metin": "ALT"}]}]})")
                                 .arg(uzun ? QStringLiteral("Çok uzun bir ürün adı ki bir satıra "
                                                            "sığmaz ve aşağı taşar")
                                           : QStringLiteral("Kısa"))
                                 .toUtf8());
        };
        TRapor r;
        r.setSablon(sablon(false));
        const RaporSayfasi kisa = r.hazirla().first();
        r.setSablon(sablon(true));
        const RaporSayfasi uzun = r.hazirla().first();

        const RaporOgesi* ad = oge(uzun, QStringLiteral("Ad"));
        // The long name wraps to at least three lines. The growth is whatever Ad's height now
        // exceeds the 4 set in the template.
        QVERIFY(ad->satirlar.size() >= 3);
        const double buyume = ad->alan.height() - 4.0;
        QVERIFY(buyume > 0);
        // Alt lies below Ad, so it moves down by the growth. Fiyat shares Ad's row and stays at
        // the top.
        QCOMPARE(oge(uzun, QStringLiteral("Alt"))->alan.top(), 5.0 + buyume);
        QCOMPARE(oge(uzun, QStringLiteral("Fiyat"))->alan.top(), 0.0); // beside, not below
        QCOMPARE(uzun.boyut.height(), kisa.boyut.height() + buyume);
        // A line broken at a space must not keep that space at its end.
        for (const QString& s : ad->satirlar)
            QVERIFY2(!s.endsWith(QLatin1Char(' ')), qPrintable(s));
    }

    void etiketler()
    {
        // 2 × 3 labels a sheet: 8 products fill one sheet and two labels of the next, across
        // then down.
        QList<QVariantList> satirlar;
        // Eight one-field rows, named Ürün 1 to Ürün 8.
        for (int i = 1; i <= 8; ++i)
            satirlar << QVariantList{QStringLiteral("Ürün %1").arg(i)};
        RaporVeriSeti urunler(QStringList{u"ad"_s}, satirlar);
        TRapor r;
        r.veriSetiEkle(QStringLiteral("frxDBbarkod"), &urunler);
        r.setSablon(sablonOku(R"({"tur": "TorvelRapor",
          "sayfa": {"genislik": 100, "yukseklik": 100, "kenar": {"sol": 5, "ust": 10, "sag": 5, "alt": 0},
            "etiket": {"sutun": 2, "satir": 3, "araX": 4, "araY": 0}},
          "bantlar": [{"tur": "raporBasligi", "yukseklik": 5, "nesneler": [{"metin": "BAŞLIK"}]},
            {"tur": "veri", "veriSeti": "frxDBbarkod", "yukseklik": 30,
             "nesneler": [{"ad": "Ad", "x": 1, "y": 2, "genislik": 40, "metin": "[frxDBbarkod.ad]"}]}]})"));
        // At six labels a sheet, rows 7 and 8 go to the second sheet.
        const QList<RaporSayfasi> sayfalar = r.hazirla();
        QCOMPARE(sayfalar.size(), 2);
        QCOMPARE(sayfalar[1].metinler(), (QStringList{u"Ürün 7"_s, u"Ürün 8"_s}));
        // Each object sits 1 mm right and 2 mm down from its label's corner: x = 5 + 1 = 6 or 5 +
        // 43 + 4 + 1 = 53, and y = 10 + 2 = 12, then 30 lower for each label row.
        QList<QPointF> yerler;
        for (const RaporOgesi& o : sayfalar[0].ogeler)
            yerler << o.alan.topLeft();
        // Label width (100 - 5 - 5 - 4) / 2 = 43, height 90 / 3 = 30.
        QCOMPARE(yerler, (QList<QPointF>{{6, 12}, {53, 12}, {6, 42}, {53, 42}, {6, 72}, {53, 72}}));
    }

    void barkod_data()
    {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("veri");
        QTest::addColumn<bool>("yazi");
        QTest::addColumn<QString>("basilan");
        QTest::addColumn<QString>("okunan"); // as zbarimg reports it; empty: nothing drawn
        QTest::addColumn<QString>("uyari");
        // Twelve digits get the check digit computed and appended. With weights 1 and 3 from the
        // left, 8 + 18 + 9 + 3 = 38, so the check digit is 10 − 8 = 2.
        QTest::newRow("EAN-13, denetim basamağı eklenir") << "EAN13"
                                                          << "869000000001" << true << "EAN13"
                                                          << "EAN-13:8690000000012"
                                                          << "";
        QTest::newRow("EAN-13 tam") << "EAN13"
                                    << "8690000000012" << true << "EAN13"
                                    << "EAN-13:8690000000012"
                                    << "";
        QTest::newRow("EAN-13 yazısız") << "EAN13"
                                        << "8690000000012" << false << "EAN13"
                                        << "EAN-13:8690000000012"
                                        << "";
        // EAN-8 weights 3 and 1 from the left: 3 + 2 + 9 + 4 + 15 + 6 + 21 = 60, so the check
        // digit is 0.
        QTest::newRow("EAN-8") << "EAN8"
                               << "1234567" << true << "EAN8"
                               << "EAN-8:12345670"
                               << "";
        QTest::newRow("Code 128") << "CODE128"
                                  << "ABC-123/x" << true << "CODE128"
                                  << "CODE-128:ABC-123/x"
                                  << "";
        // The last digit 3 differs from the computed check digit 2, so the data is printed as Code
        // 128 instead, with a warning.
        QTest::newRow("yanlış denetim basamağı Code 128 olur")
            << "EAN13"
            << "8690000000013" << true << "CODE128"
            << "CODE-128:8690000000013"
            << "'8690000000013' geçerli bir EAN-13 değil, Code 128 basıldı";
        // Four digits are too short for EAN-8 and also fall back to Code 128.
        QTest::newRow("dükkan kodu Code 128 olur")
            << "EAN8"
            << "2001" << true << "CODE128"
            << "CODE-128:2001"
            << "'2001' geçerli bir EAN-8 değil, Code 128 basıldı";
        // Ş lies outside ISO 8859-1, so no symbol can be drawn. No item is produced and the
        // warning carries the error text.
        QTest::newRow("Code 128 taşıyamaz")
            << "CODE128"
            << "Şeker" << true << ""
            << ""
            << "'Şeker' barkod olarak basılamadı: Error 204: Invalid character in input data "
               "(ISO/IEC 8859-1 only)";
        // Empty data draws nothing and warns.
        QTest::newRow("boş") << "EAN13"
                             << "" << true << ""
                             << ""
                             << "barkod verisi boş";
    }
    void barkod()
    {
        QFETCH(QString, tur);
        QFETCH(QString, veri);
        QFETCH(bool, yazi);
        QFETCH(QString, basilan);
        QFETCH(QString, okunan);
        QFETCH(QString, uyari);
        // The data comes from a field, as on a shelf label.
        RaporVeriSeti etiket(QStringList{u"barkod"_s}, {{veri}});
        TRapor r;
        r.veriSetiEkle(QStringLiteral("frxDBbarkod"), &etiket);
        RaporSablonu s = tekMetin(QString());
        s.sayfaGenislik = 60;
        // The text object from tekMetin is replaced with a default object before it becomes a
        // barcode, so none of its name, text or width carries over.
        s.bantlar[0].nesneler[0] = RaporNesnesi();
        RaporNesnesi& b = s.bantlar[0].nesneler[0];
        b.tur = RaporNesnesi::Barkod;
        b.ad = QStringLiteral("Barkod");
        b.metin = QStringLiteral("[frxDBbarkod.barkod]");
        b.barkodTuru = tur;
        b.yaziGoster = yazi;
        b.genislik = 40;
        b.yukseklik = 20;
        // The band is 22 high so the 20-high barcode fits inside it.
        s.bantlar[0].yukseklik = 22;
        r.setSablon(s);
        const RaporSayfasi sayfa = r.hazirla().first();
        // Barcode warnings are prefixed with the object's name, Barkod.
        QCOMPARE(r.uyarilar(),
                 uyari.isEmpty() ? QStringList() : QStringList{u"Barkod: "_s + uyari});
        const RaporOgesi* o = oge(sayfa, QStringLiteral("Barkod"));
        // An empty basilan means no item is expected; the test ends there because there is nothing
        // left to check.
        QCOMPARE(o ? o->barkod.tur : QString(), basilan);
        if (!o)
            return;
        // The only text on the page is the human-readable line under the bars, which is present
        // only when yaziGoster is set.
        QCOMPARE(sayfa.metinler().isEmpty(), !yazi);
        for (const QRectF& c : o->barkod.cubuklar)
            QVERIFY(QRectF(0, 0, 40.01, 20.01).contains(c));

        // Without zbarimg the decoding check is skipped; the layout checks above have already run.
        const QString zbar = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
        if (zbar.isEmpty())
            QSKIP("zbarimg yok: barkodun okunması denetlenemedi");
        // At the thermal printer's own resolution and at a fine one.
        QTemporaryDir dir;
        for (int dpi : {203, 300}) {
            const QString png = dir.filePath(QStringLiteral("barkod%1.png").arg(dpi));
            // Renders the page at each resolution to a PNG and decodes it. With -q, zbarimg prints
            // only "type:data" lines, which are compared with okunan.
            QVERIFY(raporSayfasiResmi(sayfa, dpi).save(png));
            QProcess p;
            p.start(zbar, {QStringLiteral("-q"), png});
            QVERIFY(p.waitForFinished(30000));
            QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()).trimmed(), okunan);
        }
    }

    void resimler()
    {
        // A picture from a blob field keeps its proportions inside its frame, one from a file
        // is looked up in the installation folder, and a missing file is named.
        TestKurulumu k;
        QVERIFY2(k.hazir(), qPrintable(k.hata));
        // A 40 × 20 red picture, 2:1, used both as blob data and as a file.
        QImage kirmizi(40, 20, QImage::Format_RGB32);
        kirmizi.fill(Qt::red);
        QByteArray png;
        QBuffer tampon(&png);
        QVERIFY(tampon.open(QIODevice::WriteOnly) && kirmizi.save(&tampon, "PNG"));
        // The file goes into SLAYT under the installation folder while the template names
        // "slayt\logo.png", so the lookup must accept backslashes and a different letter case.
        QVERIFY(QDir(k.klasor()).mkpath(QStringLiteral("SLAYT")));
        QVERIFY(kirmizi.save(k.yol(QStringLiteral("SLAYT/logo.png"))));
        RaporVeriSeti stok(QStringList{u"resim"_s}, {{png}});
        TRapor r;
        r.veriSetiEkle(QStringLiteral("stok"), &stok);
        RaporSablonu s = tekMetin(QString());
        s.bantlar[0].yukseklik = 30;
        s.bantlar[0].nesneler.clear();
        // Name, left edge, side of the square frame, file name and field for each picture object.
        const struct {
            const char* ad;
            double x, boyut;
            const char* dosya;
            const char* alan;
        } resimler[] = {{"Alan", 0, 30, "", "stok.resim"},
                        {"Dosya", 40, 20, "slayt\\logo.png", ""},
                        {"Yok", 70, 20, "yok.png", ""}};
        for (const auto& x : resimler) {
            RaporNesnesi n;
            n.tur = RaporNesnesi::Resim;
            n.ad = QString::fromUtf8(x.ad);
            n.x = x.x;
            n.genislik = n.yukseklik = x.boyut;
            n.metin = QString::fromUtf8(x.dosya);
            n.alan = QString::fromUtf8(x.alan);
            s.bantlar[0].nesneler << n;
        }
        r.setSablon(s);
        const RaporSayfasi sayfa = r.hazirla().first();
        QCOMPARE(r.uyarilar(), QStringList{u"Yok: resim dosyası açılamadı: yok.png"_s});
        // The 2:1 picture in a 30 × 30 frame becomes 30 × 15, centred vertically (30 − 15) / 2 =
        // 7.5 below the frame top. With the frame's corner at (10, 10) on the page, that gives
        // (10, 17.5).
        QCOMPARE(oge(sayfa, QStringLiteral("Alan"))->alan, QRectF(10, 17.5, 30, 15));
        // A 20 × 20 frame at x 40 gives 20 × 10, left at 10 + 40 = 50 and top at 10 + 5 = 15.
        QCOMPARE(oge(sayfa, QStringLiteral("Dosya"))->alan, QRectF(50, 15, 20, 10));
        // The missing file yields no item, only the single warning checked above.
        QVERIFY(!oge(sayfa, QStringLiteral("Yok")));
        const QImage resim = raporSayfasiResmi(sayfa, 254); // 10 dots a millimetre
        // At 10 dots a millimetre, pixel (250, 250) is at 25 mm × 25 mm, inside the picture's
        // 10–40 × 17.5–32.5 mm. Pixel (250, 150) is 15 mm down, in the empty strip of the frame
        // above the picture.
        QCOMPARE(resim.pixelColor(250, 250), QColor(Qt::red));
        QCOMPARE(resim.pixelColor(250, 150), QColor(Qt::white));
    }

    void yuklemeler()
    {
        TestKurulumu k;
        QVERIFY2(k.hazir(), qPrintable(k.hata));
        SenaryoEtkilesim s;
        TRapor r;
        // The built-in template is named so the tests can tell when it is still the active one.
        RaporSablonu varsayilan = tekMetin(QStringLiteral("yerleşik"));
        varsayilan.ad = QStringLiteral("yerleşik");
        r.setVarsayilanSablon(varsayilan);

        // Missing: the message names the path exactly as the screen wrote it; the built-in
        // layout stays.
        r.korumaliYukle(QStringLiteral("Raporlar\\stoklar.fr3"));
        QCOMPARE(s.metinler(), QStringList{u"Raporlar\\stoklar.fr3 Dosyası bulunamadı.."_s});
        QCOMPARE(s.kayitlar.first().tip, mtBilgi);
        QVERIFY(!r.yuklendi());
        QCOMPARE(r.sablon().ad, QStringLiteral("yerleşik"));
        // A silent load of a missing file adds no message, so the count stays at one.
        r.sessizYukle(QStringLiteral("Raporlar\\hizli_Satis.fr3"));
        QCOMPARE(s.kayitlar.size(), 1);
        // yukle shows nothing and returns its message instead.
        QCOMPARE(r.yukle(QStringLiteral("Raporlar\\barkod.fr3")),
                 QStringLiteral("Rapor dosyası bulunamadı: Raporlar\\barkod.fr3"));

        // Present: loaded, also through the absolute form and another letter case.
        QDir(k.klasor()).mkpath(QStringLiteral("Raporlar"));
        RaporSablonu dosyadaki = tekMetin(QStringLiteral("dosyadan"));
        dosyadaki.ad = QStringLiteral("etiket");
        QFile etiket(k.yol(QStringLiteral("Raporlar/etiket.fr3")));
        QVERIFY(etiket.open(QIODevice::WriteOnly));
        etiket.write(dosyadaki.json());
        etiket.close();
        // An absolute Windows path with a different letter case maps to the Raporlar folder of the
        // test installation. dosyaYolu reports the real path that was opened.
        r.korumaliYukle(QStringLiteral("C:\\TORVEL\\raporlar\\ETIKET.fr3"));
        QCOMPARE(s.kayitlar.size(), 1);
        QVERIFY(r.yuklendi());
        QCOMPARE(r.dosyaYolu(), k.yol(QStringLiteral("Raporlar/etiket.fr3")));
        QCOMPARE(tumMetinler(r.hazirla()), QStringList{u"dosyadan"_s});

        // Damaged: guarded loads keep what was there without a word; the unguarded one says why.
        QFile bozuk(k.yol(QStringLiteral("Raporlar/bozuk.fr3")));
        QVERIFY(bozuk.open(QIODevice::WriteOnly));
        bozuk.write("{\"tur\": \"TorvelRapor\", \"bantlar\": [{\"tur\": \"veri\"}]}");
        bozuk.close();
        // Neither guarded load of the damaged file adds a message or replaces the template loaded
        // before.
        r.korumaliYukle(QStringLiteral("Raporlar\\bozuk.fr3"));
        r.sessizYukle(QStringLiteral("Raporlar\\bozuk.fr3"));
        QCOMPARE(s.kayitlar.size(), 1);
        QCOMPARE(r.dosyaYolu(), k.yol(QStringLiteral("Raporlar/etiket.fr3")));
        // yukle names the full path and the reason: the data band has no dataset.
        QCOMPARE(r.yukle(QStringLiteral("Raporlar\\bozuk.fr3")),
                 QStringLiteral("Rapor dosyası okunamadı: %1 (veri bandının veri seti yok)")
                     .arg(k.yol(QStringLiteral("Raporlar/bozuk.fr3"))));
        // Truncating to 10 bytes leaves invalid JSON. Only the message prefix is checked, and the
        // previously loaded template still stays.
        QVERIFY(QFile::resize(bozuk.fileName(), 10));
        QVERIFY(r.yukle(QStringLiteral("Raporlar\\bozuk.fr3"))
                    .startsWith(QStringLiteral("Rapor dosyası okunamadı: ")));
        QCOMPARE(r.dosyaYolu(), k.yol(QStringLiteral("Raporlar/etiket.fr3")));
    }

    void sablonDenetimi_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("hata");
        QTest::newRow("başka dosya")
            << QByteArray(R"({"bantlar": []})") << "Torvel rapor şablonu değil";
        QTest::newRow("bilinmeyen bant")
            << QByteArray(R"({"tur": "TorvelRapor", "bantlar": [{"tur": "dipnot"}]})")
            << "bilinmeyen bant türü 'dipnot'";
        QTest::newRow("yersiz bant")
            << QByteArray(R"({"tur": "TorvelRapor", "bantlar": [{"tur": "grupAltligi"}]})")
            << "'grupAltligi' bandı burada olamaz";
        QTest::newRow("bağsız detay")
            << QByteArray(R"({"tur": "TorvelRapor", "bantlar": [{"tur": "veri", "veriSeti": "a",
                 "bantlar": [{"tur": "veri", "veriSeti": "b", "anaAlan": "id"}]}]})")
            << "detay bandı 'b' için ana ve detay alanı gerekli";
        QTest::newRow("barkod türü")
            << QByteArray(R"({"tur": "TorvelRapor", "bantlar": [{"tur": "ozet",
                 "nesneler": [{"tur": "barkod", "barkodTuru": "QR"}]}]})")
            << "bilinmeyen barkod türü 'QR'";
        // 65,536 × 65,536 labels overflow the count of a sheet's labels.
        QTest::newRow("etiket sayısı taşar")
            << QByteArray(R"({"tur": "TorvelRapor", "sayfa": {"etiket": {"sutun": 65536,
                 "satir": 65536}}})")
            << "etiket düzeni 65536 × 65536; en çok 20 sütun × 40 satır olabilir";
        // Only satir is given, so the column count is 1.
        QTest::newRow("çok satır")
            << QByteArray(R"({"tur": "TorvelRapor", "sayfa": {"etiket": {"satir": 41}}})")
            << "etiket düzeni 1 × 41; en çok 20 sütun × 40 satır olabilir";
        // Nine gaps of 10 between ten columns already take 90 of the 100 mm width.
        QTest::newRow("sığmayan etiketler")
            << QByteArray(R"({"tur": "TorvelRapor", "sayfa": {"genislik": 100,
                 "etiket": {"sutun": 10, "araX": 10}}})")
            << "etiketler sayfaya sığmıyor";
        // A data band with six nested ek bands makes seven levels, one more than allowed.
        QTest::newRow("iç içe bantlar")
            << QByteArray(R"({"tur": "TorvelRapor", "bantlar": [{"tur": "veri", "veriSeti": "a",
                 "bantlar": [{"tur": "ek", "bantlar": [{"tur": "ek", "bantlar": [{"tur": "ek",
                 "bantlar": [{"tur": "ek", "bantlar": [{"tur": "ek", "bantlar": [{"tur": "ek"}]}]}]}]}]}]}]})")
            << "bantlar en çok 6 düzey iç içe olabilir";
        // Height 0 makes the page endless, and labels are refused on it.
        QTest::newRow("sonsuz etiket")
            << QByteArray(R"({"tur": "TorvelRapor", "sayfa": {"yukseklik": 0,
                 "etiket": {"sutun": 2}}})")
            << "sonsuz sayfada etiket düzeni olmaz";
    }
    void sablonDenetimi()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, hata);
        RaporSablonu s;
        QString h;
        // jsondan must return false and report exactly the row's message.
        QVERIFY(!RaporSablonu::jsondan(json, &s, &h));
        QCOMPARE(h, hata);
    }

    void kaydetVeOku()
    {
        // Everything the designer can set survives a save and a load.
        RaporSablonu s = sablonOku(QString::fromUtf8(siparisSablonu).arg(120).toUtf8());
        s.etiketSutun = 3;
        s.degiskenler.insert(QStringLiteral("fisNo"), QString());
        RaporNesnesi& n = s.bantlar[0].nesneler[0];
        n.hiza = Qt::AlignRight;
        n.dikeyHiza = Qt::AlignVCenter;
        n.cerceve = RaporNesnesi::Ust | RaporNesnesi::Alt;
        n.zemin = QColor(QStringLiteral("#eeeeee"));
        n.kalin = n.italik = n.kaydir = n.otomatikYukseklik = true;
        n.bicim = QStringLiteral("#,##0.00");
        n.gorunur = QStringLiteral("PAGE > 1");
        RaporNesnesi b;
        b.tur = RaporNesnesi::Barkod;
        b.barkodTuru = QStringLiteral("EAN8");
        b.yaziGoster = false;
        s.bantlar[0].nesneler << b;
        RaporSablonu okunan;
        QString hata;
        QVERIFY2(RaporSablonu::jsondan(s.json(), &okunan, &hata), qPrintable(hata));
        // Writing the read-back template must give the same JSON, so every field set above
        // survives the round trip.
        QCOMPARE(okunan.json(), s.json());
        QCOMPARE(okunan.bantlar[0].nesneler[0].hiza, Qt::Alignment(Qt::AlignRight));
        QCOMPARE(okunan.bantlar[0].nesneler[1].barkodTuru, QStringLiteral("EAN8"));
    }

    void etiketSiniriKaydedilmez()
    {
        // The largest grid is written and read again; one beyond it is not written at all.
        TestKurulumu k;
        QVERIFY2(k.hazir(), qPrintable(k.hata));
        TRapor r;
        RaporSablonu s = tekMetin(QStringLiteral("x"));
        // A fixed 297-high page is used, because an endless page refuses labels.
        s.sayfaYukseklik = 297;
        s.etiketSutun = enCokEtiketSutun;
        s.etiketSatir = enCokEtiketSatir;
        r.setSablon(s);
        const QString yol = k.yol(QStringLiteral("etiket.fr3"));
        // The largest grid saves and loads back with its full row count.
        QCOMPARE(r.kaydet(yol), QString());
        QCOMPARE(r.yukle(yol), QString());
        QCOMPARE(r.sablon().etiketSatir, enCokEtiketSatir);
        // One beyond the limit: kaydet refuses and returns the template error.
        s.etiketSutun = 65536;
        s.etiketSatir = 65536;
        r.setSablon(s);
        QCOMPARE(r.kaydet(yol), QStringLiteral("Şablon hatalı: etiket düzeni 65536 × 65536; en "
                                               "çok 20 sütun × 40 satır olabilir"));
        // Reloading the file gives back the largest grid, so the refused save left the earlier
        // file untouched.
        QCOMPARE(r.yukle(yol), QString());
        QCOMPARE(r.sablon().etiketSutun, enCokEtiketSutun);
        // setSablon accepts the oversized grid; hazirla is where it is refused, with no pages and
        // the same message.
        r.setSablon(s);
        QVERIFY(r.hazirla().isEmpty());
        QCOMPARE(r.hata(), QStringLiteral("Şablon hatalı: etiket düzeni 65536 × 65536; en çok 20 "
                                          "sütun × 40 satır olabilir"));
    }

    void gridFiltresi()
    {
        // The grid's filter narrows rows and sums alike, and comes off with its guard.
        TRapor r;
        r.veriSetiEkle(QStringLiteral("frxDBstoklar"), &urun);
        r.setSablon(sablonOku(R"({"tur": "TorvelRapor", "sayfa": {"genislik": 100, "yukseklik": 0},
          "bantlar": [{"tur": "veri", "veriSeti": "frxDBstoklar", "yukseklik": 5,
             "nesneler": [{"genislik": 80, "metin": "[frxDBstoklar.ad]"}]},
            {"tur": "ozet", "yukseklik": 5, "nesneler": [{"genislik": 80,
             "metin": "[COUNT(frxDBstoklar)] / [SUM(frxDBstoklar.adet)] / [FILTER(frxDBstoklar)]"}]}]})"));
        GridFiltre f;
        // The text condition on grup with "ü" matches only the third row's "SÜT ÜRÜNLERİ", so a
        // lowercase ü matches an uppercase Ü. COUNT gives 1, SUM of adet gives 3, and FILTER
        // prints the condition in words.
        f.kosullar << GridKosul{QStringLiteral("grup"), GridBicim::Metin, QStringLiteral("ü")};
        {
            // The guard applies the filter to urun for this scope only, and its destruction
            // removes it, as the empty filter checked below shows.
            FiltreKoruyucu k(urun, f);
            QCOMPARE(tumMetinler(r.hazirla()),
                     (QStringList{u"Süt"_s, u"1 / 3 / [grup] içerir 'ü'"_s}));
        }
        QVERIFY(urun.filtre().bos());
        // Without the filter all three rows print: adet sums to 2 + 1 + 3 = 6, and FILTER prints
        // nothing.
        QCOMPARE(tumMetinler(r.hazirla()),
                 (QStringList{u"Şeker"_s, u"Çay"_s, u"Süt"_s, u"3 / 6 / "_s}));
    }

    void sorguVeModel()
    {
        // A query is read whole at each preparation and left on the row the screen had.
        TestKurulumu k;
        QVERIFY2(k.hazir(), qPrintable(k.hata));
        TestKurulumu::sql(QStringLiteral(
            "insert into stok (id, stokadi, satisfiyat1, kdv) values (1, 'Şeker', 10, 10),"
            " (2, 'Çay', 5, 20)"));
        // The third sale row is held (beklemede = 1) and the query's where clause leaves it out,
        // so only the totals 20 and 4 reach the receipt.
        TestKurulumu::sql(QStringLiteral(
            "insert into tmpsatis (stokID, adet, KDV, Fiyat, iskonto, Toplam, beklemede) values"
            " (1, 2, 10, 10, 0, 20, 0), (2, 1, 20, 5, 1, 4, 0), (2, 9, 20, 5, 0, 45, 1)"));
        // The cross join with ayarlar repeats the settings columns, such as the phone number, on
        // every sale row.
        QSqlQuery q(myConn());
        QVERIFY(q.prepare(QStringLiteral(
            "select t.id, a.sirketAdi, a.telno, a.adres, s.stokadi, t.Fiyat, t.adet, t.Toplam,"
            " t.KDV from tmpsatis t join stok s on s.id = t.stokID, ayarlar a"
            " where t.beklemede = 0 order by t.id")));
        QVERIFY(q.exec());
        // The query is moved to its first row before being handed over; the test later checks that
        // it is back on that row.
        QVERIFY(q.next());
        RaporVeriSeti fis(&q);
        QSqlQueryModel model;
        model.setQuery(QStringLiteral("select stokadi from stok order by id"), myConn());
        RaporVeriSeti stoklar(&model);
        TRapor r;
        r.veriSetiEkle(QStringLiteral("frxDsHsFis"), &fis);
        // One dataset serves under two names; the title band reads its first row. The template's
        // telNo matches the column telno despite the case difference.
        r.veriSetiEkle(QStringLiteral("frxDsHsFisTitle"), &fis);
        r.veriSetiEkle(QStringLiteral("stok"), &stoklar);
        r.setSablon(sablonOku(R"({"tur": "TorvelRapor", "sayfa": {"genislik": 100, "yukseklik": 0},
          "bantlar": [{"tur": "raporBasligi", "yukseklik": 5, "nesneler": [{"genislik": 80,
              "metin": "[frxDsHsFisTitle.sirketAdi] [frxDsHsFisTitle.telNo]"}]},
            {"tur": "veri", "veriSeti": "frxDsHsFis", "yukseklik": 5,
             "nesneler": [{"genislik": 80, "metin": "[frxDsHsFis.stokadi] [frxDsHsFis.Toplam]"}]},
            {"tur": "ozet", "yukseklik": 5, "nesneler": [{"genislik": 80,
              "metin": "[SUM(frxDsHsFis.Toplam)] [COUNT(stok)]"}]}]})"));
        // The sale totals sum to 20 + 4 = 24, and COUNT(stok) counts the model's two rows.
        QCOMPARE(tumMetinler(r.hazirla()), (QStringList{u"Torvel Market 0312 555 12 34"_s,
                                                        u"Şeker 20"_s, u"Çay 4"_s, u"24 2"_s}));
        // Preparing reads the query from its start but returns it to row 0, where value(4),
        // stokadi, is the first product.
        QCOMPARE(q.at(), 0);
        QCOMPARE(q.value(4).toString(), QStringLiteral("Şeker"));

        // The next sale: the same query run again is read again.
        TestKurulumu::sql(QStringLiteral("update tmpsatis set Toplam = 30 where id = 1"));
        // After the update the query is run again, and the next preparation reads the new total of
        // 30.
        QVERIFY(q.exec());
        QCOMPARE(tumMetinler(r.hazirla()).at(1), QStringLiteral("Şeker 30"));
    }

    void perakendeFis_data()
    {
        QTest::addColumn<QString>("cari");
        QTest::addColumn<QStringList>("cariSatirlari");
        // A walk-in customer adds no account lines. A named account adds its name and balance:
        // 1234.5 owed and nothing paid, marked Borçlu.
        QTest::newRow("perakende") << "PERAKENDE" << QStringList();
        QTest::newRow("hesaplı müşteri")
            << u"Ayşe Yılmaz"_s
            << QStringList{u"Müşteri: Ayşe Yılmaz"_s, u"Toplam Borç :"_s, u"1.234,50"_s,
                           u"Toplam Ödeme :"_s,       u"0,00"_s,          u"Bakiye :"_s,
                           u"1.234,50 (Borçlu)"_s};
    }
    void perakendeFis()
    {
        QFETCH(QString, cari);
        QFETCH(QStringList, cariSatirlari);
        // The shipped receipt and the built-in one are the same layout.
        QFile dosya(raporlarKlasoru() + QStringLiteral("/perakende_fis.fr3"));
        QVERIFY(dosya.open(QIODevice::ReadOnly));
        // The shipped file and the built-in template must serialise to identical JSON.
        QCOMPARE(TRapor::perakendeFisSablonu().json(), sablonOku(dosya.readAll()).json());

        // FisVerisi supplies the receipt's data, and the expected lines below follow from its
        // rows. Only its account is replaced here, with one row.
        FisVerisi v;
        v.cari.setSatirlar(v.cari.alanlar(), {{cari, 1234.5, 0.0, 1234.5, 0.0, -1234.5}});
        TRapor r;
        r.setVarsayilanSablon(TRapor::perakendeFisSablonu());
        v.bagla(r);
        r.setDegisken(QStringLiteral("fisNo"), QStringLiteral("HS57"));
        r.setDegisken(QStringLiteral("odemeSekli"), QStringLiteral("NAKİT"));
        // The fixed moment fills the Tarih and Saat lines.
        r.setZaman(QDateTime(QDate(2025, 3, 14), QTime(9, 41)));
        const QList<RaporSayfasi> sayfalar = r.hazirla();
        QCOMPARE(r.uyarilar(), QStringList());
        QCOMPARE(sayfalar.size(), 1);
        // The page is 58 mm wide.
        QCOMPARE(sayfalar[0].boyut.width(), 58.0);

        // Subtotal 20 + 5 = 25, discount 1, total 24. VAT uses unrounded shares: 20×10/110 = 1.818
        // and 4×20/120 = 0.667 make 2.4848, which prints as 2,48 even though the rounded parts add
        // to 2,49. The net is 24 − 2.4848 = 21.5152, printed as 21,52.
        QStringList beklenen{u"Torvel Market"_s,
                             u"Atatürk Cad. No: 12 Çankaya / ANKARA"_s,
                             u"Tel: 0312 555 12 34"_s,
                             u"MÜŞTERİ BİLGİ FİŞİ"_s,
                             u"*** MALİ DEĞERİ YOKTUR ***"_s,
                             u"Tarih: 14.03.2025"_s,
                             u"Saat: 09:41"_s,
                             u"Fiş No: HS57"_s,
                             u"HS57"_s, // under its barcode
                             u"Ürün Adı"_s,
                             u"KDV"_s,
                             u"Toplam"_s,
                             u"Şeker Küp 1 KG"_s,
                             u"2 x 10,00"_s,
                             u"%10"_s,
                             u"20,00"_s,
                             u"Çaykur Rize Çayı"_s,
                             u"1 x 5,00"_s,
                             u"%20"_s,
                             u"5,00"_s,
                             u"İndirim"_s,
                             u"-1,00"_s,
                             u"Ara Toplam :"_s,
                             u"25,00"_s,
                             u"Toplam İskonto :"_s,
                             u"1,00"_s,
                             u"GENEL TOPLAM"_s,
                             u"24,00 ₺"_s,
                             u"KDV Oranı"_s,
                             u"Tutar"_s,
                             u"KDV"_s,
                             u"KDV %10"_s,
                             u"20,00"_s,
                             u"1,82"_s, // 20,00 × 10 / 110: prices include VAT
                             u"KDV %20"_s,
                             u"4,00"_s,
                             u"0,67"_s,
                             u"Toplam KDV :"_s,
                             u"2,48"_s,
                             u"KDV Hariç Toplam :"_s,
                             u"21,52"_s,
                             u"Ödeme :"_s,
                             u"NAKİT"_s};
        beklenen << cariSatirlari
                 << QStringList{u"*** MALİ DEĞERİ YOKTUR ***"_s, u"BİZİ TERCİH ETTİĞİNİZ İÇİN"_s,
                                u"TEŞEKKÜR EDERİZ"_s};
        QCOMPARE(sayfalar[0].metinler(), beklenen);

        // Nothing leaves the 48 mm the printer can reach.
        for (const RaporOgesi& o : sayfalar[0].ogeler)
            QVERIFY2(o.alan.left() >= 5 - 1e-6 && o.alan.right() <= 53 + 1e-6, qPrintable(o.nesne));
    }

    void perakendeFisDegiskensiz()
    {
        // A screen that sets neither the number nor the payment kind gets neither line, and an
        // empty basket still prints a receipt without complaints.
        FisVerisi v;
        // Empty sale rows: the receipt must still prepare with no warnings.
        v.fis.setSatirlar(v.fis.alanlar(), {});
        TRapor r;
        r.setVarsayilanSablon(TRapor::perakendeFisSablonu());
        v.bagla(r);
        const QStringList m = tumMetinler(r.hazirla());
        QCOMPARE(r.uyarilar(), QStringList());
        // The texts are joined before searching, so "Fiş No" is caught even inside a longer line.
        QVERIFY(!m.join(QLatin1Char('|')).contains(QLatin1String("Fiş No")));
        QVERIFY(!m.contains(QStringLiteral("Ödeme :")));
        QVERIFY(m.contains(QStringLiteral("TEŞEKKÜR EDERİZ")));
    }

    void pdf()
    {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        // Without pdftotext the test is skipped, since the PDF's text cannot be read.
        if (pdftotext.isEmpty())
            QSKIP("pdftotext yok: PDF'in metni okunamıyor");
        FisVerisi v;
        TRapor r;
        r.setVarsayilanSablon(TRapor::perakendeFisSablonu());
        v.bagla(r);
        QTemporaryDir dir;
        const QString yol = dir.filePath(QStringLiteral("fiş.pdf"));
        QCOMPARE(r.pdfKaydet(yol), QString());
        QProcess p;
        // -layout keeps the text in reading order, and "-" sends the output to standard output.
        p.start(pdftotext, {QStringLiteral("-layout"), yol, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(30000));
        const QString metin = QString::fromUtf8(p.readAllStandardOutput());
        for (const char* s : {"MÜŞTERİ BİLGİ FİŞİ", "Şeker Küp 1 KG", "İndirim", "GENEL TOPLAM",
                              "24,00 ₺", "TEŞEKKÜR EDERİZ"})
            QVERIFY2(metin.contains(QString::fromUtf8(s)), s);

        const QString png = dir.filePath(QStringLiteral("fiş.png"));
        QCOMPARE(r.pngKaydet(png, 203), QString());
        const QImage resim(png);
        // 58 mm at 203 dpi, as the printer's own dots.
        QCOMPARE(resim.width(), qRound(58 * 203 / 25.4));
        // The height is converted the same way from the prepared page's height in millimetres.
        QCOMPARE(resim.height(), qRound(r.sayfalar().first().boyut.height() * 203 / 25.4));
    }

    void otomatikListe()
    {
        // With no template at all a report lists its first dataset, so printing never fails.
        TRapor r;
        r.veriSetiEkle(QStringLiteral("frxDBstoklar"), &urun);
        const QStringList m = tumMetinler(r.hazirla());
        // "ad" is the first column's name, printed as a heading, and Çay is one of its rows.
        QVERIFY(m.contains(QStringLiteral("ad")));
        QVERIFY(m.contains(QStringLiteral("Çay")));
        // The automatic list ends with a page-number footer.
        QCOMPARE(m.last(), QStringLiteral("Sayfa 1 / 1"));
    }
};

// QTEST_MAIN provides main(). The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TstRapor)
#include "tst_rapor.moc"
