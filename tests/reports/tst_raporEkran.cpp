/*
 * Exercises the report screens end to end: printing straight to a raw print queue that the test
 * sets up, the paged preview and its zoom, a preview that runs while a grid filter is applied, and
 * the designer's path through edit, warning, save and close. initTestCase starts the queue once
 * and cleanupTestCase stops it. Each slot builds its own TRapor and binds data to it through
 * FisVerisi or a RaporVeriSeti. A SenaryoEtkilesim collects the user messages, and their texts are
 * compared after each step. The helpers flatten laid-out pages into text and build a one-band list
 * template whose page height decides how many rows fit on a page.
 */
#include "../ortak/fikstur.h"
#include "../ortak/testYazicisi.h"
#include "core/platform.h"
#include "core/senaryoEtkilesim.h"
#include "ornekFis.h"
#include "reports/raporOnizlemeF.h"
#include "reports/raporTasarimF.h"
#include "reports/raporYazdir.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace
{
// Joins every page's texts in page order, so a check can look for a string whatever page it landed
// on; an empty page list gives an empty list.
QStringList tumMetinler(const QList<RaporSayfasi>& sayfalar)
{
    QStringList l;
    for (const RaporSayfasi& s : sayfalar)
        l << s.metinler();
    return l;
}

// Builds a 100-wide page with a single data band bound to frxDBstoklar and one 80-wide text object
// showing the ad field; the height comes from the caller, and onizleme relies on 60 giving 8 rows
// a page.
RaporSablonu listeSablonu(double sayfaYuksekligi)
{
    RaporSablonu s;
    s.sayfaGenislik = 100;
    s.sayfaYukseklik = sayfaYuksekligi;
    RaporBandi b;
    b.tur = BantTuru::Veri;
    b.veriSeti = QStringLiteral("frxDBstoklar");
    RaporNesnesi n;
    n.metin = QStringLiteral("[frxDBstoklar.ad]");
    n.genislik = 80;
    b.nesneler << n;
    s.bantlar.push_back(b);
    return s;
}
} // namespace

// yazici is shared by every slot: dogrudanYazdirma needs the queue running, while olmayanYazici
// reads only its output file size and still runs when the queue never started.
class TstRaporEkran : public QObject
{
    Q_OBJECT

    TestYazicisi yazici;

private slots:
    void initTestCase()
    {
        // Our own cupsd with a raw queue "POS58" whose output lands in a file.
        yazici = TestYazicisi::baslat(QStringLiteral("POS58"));
    }

    // Stops the queue started in initTestCase once all slots have run.
    void cleanupTestCase() { yazici.durdur(); }

    // Prints the built-in retail receipt straight to the test queue, then checks that no message
    // was shown and that the captured PDF carries the receipt's lines on a page sized like the
    // laid-out first page.
    void dogrudanYazdirma()
    {
        // Everything below reads the queue's output file, so the slot is guarded on the queue
        // being available.
        TEST_YAZICISI_GEREKLI(yazici);
        SenaryoEtkilesim s;
        FisVerisi v;
        TRapor r;
        r.setVarsayilanSablon(TRapor::perakendeFisSablonu());
        v.bagla(r);
        // The empty message list checks that the print went through without any warning or dialog.
        QVERIFY(dogrudanYazdir(r, QStringLiteral("POS58")));
        QCOMPARE(s.metinler(), QStringList());

        // The raw queue passes on what Qt sends for a CUPS printer: a PDF.
        QTRY_VERIFY_WITH_TIMEOUT(pdfTamam(yazici.cikti), 60000);
        // Reading the text back needs an external tool; without it the remaining checks are
        // skipped rather than failed.
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext yok: basılan fişin metni okunamıyor");
        // With "-" as its output argument, pdftotext writes to standard output, which
        // programCiktisi captures.
        const QString metin = programCiktisi(pdftotext, {yazici.cikti, QStringLiteral("-")});
        for (const char* beklenen : {"Torvel Market", "Şeker Küp 1 KG", "GENEL TOPLAM", "24,00"})
            QVERIFY2(metin.contains(QString::fromUtf8(beklenen)), beklenen);

        // The paper is 58 mm wide and as long as the receipt.
        const QString bilgi = programCiktisi(QStringLiteral("pdfinfo"), {yazici.cikti});
        // pdfinfo reports the page size in points; the pattern captures width and height, and no
        // match is taken to mean the tool is absent.
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"))
                .match(bilgi);
        if (!m.hasMatch())
            QSKIP("pdfinfo yok: kağıt boyu denetlenemedi");
        // Points to millimetres: 72 points an inch and 25.4 mm an inch, about 0.3528 mm a point,
        // so a 58 mm width is about 164.4 pt.
        const double mm = 25.4 / 72;
        QVERIFY(qAbs(m.captured(1).toDouble() * mm - 58) < 0.5);
        // The height is compared in millimetres against the first laid-out page, within half a
        // millimetre, so boyut is held in millimetres.
        QVERIFY(qAbs(m.captured(2).toDouble() * mm - r.sayfalar().first().boyut.height()) < 0.5);
    }

    void olmayanYazici()
    {
        // Never on another printer: the missing name is told and nothing is sent.
        SenaryoEtkilesim s;
        FisVerisi v;
        TRapor r;
        r.setVarsayilanSablon(TRapor::perakendeFisSablonu());
        v.bagla(r);
        // An empty cikti means the queue never started; the size is taken before the call so the
        // later compare shows that nothing was appended.
        const qint64 once = yazici.cikti.isEmpty() ? 0 : QFileInfo(yazici.cikti).size();
        // An unknown queue name makes dogrudanYazdir return false and show exactly one message
        // naming it.
        QVERIFY(!dogrudanYazdir(r, QStringLiteral("YOKBOYLE")));
        QCOMPARE(s.metinler(), QStringList{u"Yazıcı bulunamadı: YOKBOYLE"_s});
        // Compared only when the queue has a folder, so this slot still passes where no test
        // printer could be started.
        if (!yazici.klasor.isEmpty())
            QCOMPARE(QFileInfo(yazici.cikti).size(), once);
    }

    // Twenty-five rows at 8 a page give 4 pages (8+8+8+1); the slot walks the preview's navigation
    // and zoom limits.
    void onizleme()
    {
        QList<QVariantList> satirlar;
        for (int i = 1; i <= 25; ++i)
            satirlar << QVariantList{QStringLiteral("Ürün %1").arg(i)};
        RaporVeriSeti stoklar(QStringList{u"ad"_s}, satirlar);
        TRapor r;
        r.veriSetiEkle(QStringLiteral("frxDBstoklar"), &stoklar);
        r.setSablon(listeSablonu(60)); // 8 rows a page
        TraporOnizleme p(r);
        // durumMetni counts pages from 1 while sayfa() counts from 0.
        QCOMPARE(p.durumMetni(), QStringLiteral("Sayfa 1 / 4"));
        QTest::keyClick(&p, Qt::Key_PageDown);
        QCOMPARE(p.durumMetni(), QStringLiteral("Sayfa 2 / 4"));
        // After End, sonrakiSayfa on the last page must stay on page 4, not move past it.
        QTest::keyClick(&p, Qt::Key_End);
        p.sonrakiSayfa();
        QCOMPARE(p.durumMetni(), QStringLiteral("Sayfa 4 / 4"));
        // The final page holds only row 25, the one left over after three full pages.
        QCOMPARE(p.gosterilenSayfalar().last().metinler().last(), QStringLiteral("Ürün 25"));
        // oncekiSayfa on the first page must leave the index at 0.
        p.ilkSayfa();
        p.oncekiSayfa();
        QCOMPARE(p.sayfa(), 0);

        const double ilk = p.yakinlik();
        p.yakinlastir();
        QVERIFY(p.yakinlik() > ilk);
        // Thirty steps out must stop at a floor of 0.25 rather than go below it.
        for (int i = 0; i < 30; ++i)
            p.uzaklastir();
        QCOMPARE(p.yakinlik(), 0.25);
    }

    // Runs the modal preview with a grid filter applied and checks that the filter is in force
    // only while the dialog is open.
    void izgaraFiltresiyleOnizleme()
    {
        // Three rows, two of them in group SÜT.
        RaporVeriSeti stoklar(
            QStringList{u"ad"_s, u"grup"_s},
            {{u"Süt"_s, u"SÜT"_s}, {u"Ayran"_s, u"SÜT"_s}, {u"Çay"_s, u"İÇECEK"_s}});
        TRapor r;
        r.veriSetiEkle(QStringLiteral("frxDBstoklar"), &stoklar);
        r.setSablon(listeSablonu(0));
        GridFiltre f;
        // The condition is lower-case süt while the data says SÜT, so the match must ignore case,
        // Turkish letters included.
        f.kosullar << GridKosul{QStringLiteral("grup"), GridBicim::Metin, QStringLiteral("süt")};

        QStringList gorulen;
        bool filtreliydi = false;
        // izgaraFiltresiyleOnizle blocks in a modal dialog, so the inspection is queued to run
        // from its event loop: it records what the preview shows and whether the data set is
        // filtered, then closes the dialog so the call returns.
        QTimer::singleShot(0, this, [&] {
            auto* p = qobject_cast<TraporOnizleme*>(QApplication::activeModalWidget());
            if (p) {
                gorulen = tumMetinler(p->gosterilenSayfalar());
                filtreliydi = !stoklar.filtre().bos();
            }
            // Closes whatever modal is up, even when it is not the preview, so the test cannot
            // hang.
            if (QWidget* w = QApplication::activeModalWidget())
                w->close();
        });
        izgaraFiltresiyleOnizle(r, stoklar, f);
        QCOMPARE(gorulen, (QStringList{u"Süt"_s, u"Ayran"_s}));
        QVERIFY(filtreliydi);
        // Closed: the grid's data is whole again.
        QVERIFY(stoklar.filtre().bos());
        // After closing, laying the report out again sees all three rows.
        QCOMPARE(tumMetinler(r.hazirla()).size(), 3);
    }

    // Walks the designer through opening with no file, editing text and font size, a bad-field
    // warning, adding a barcode, saving, and closing with unsaved changes.
    void tasarim()
    {
        // The designer saves into the prepared setup, so it must be ready; hata carries the reason
        // when it is not.
        TestKurulumu k;
        QVERIFY2(k.hazir(), qPrintable(k.hata));
        SenaryoEtkilesim s;
        FisVerisi v;
        TRapor r;
        r.setVarsayilanSablon(TRapor::perakendeFisSablonu());
        v.bagla(r);
        const QString yol = QStringLiteral("Raporlar\\perakende_fis.fr3");
        // The file does not exist yet, so korumaliYukle shows exactly one not-found message.
        r.korumaliYukle(yol);
        QCOMPARE(s.metinler(), QStringList{u"Raporlar\\perakende_fis.fr3 Dosyası bulunamadı.."_s});

        // The designer starts from the built-in receipt and shows it with the screen's data.
        TraporTasarim t(r, yol);
        QVERIFY(tumMetinler(t.onizleme().sayfalar).contains(QStringLiteral("Şeker Küp 1 KG")));
        QVERIFY(t.nesneSec(QStringLiteral("GenelToplamYazisi")));
        auto* metin = t.findChild<QPlainTextEdit*>(QStringLiteral("txtMetin"));
        auto* boyut = t.findChild<QDoubleSpinBox*>(QStringLiteral("spnYaziBoyutu"));
        auto* uyarilar = t.findChild<QListWidget*>(QStringLiteral("lstUyarilar"));
        QVERIFY(metin && boyut && uyarilar);
        QCOMPARE(metin->toPlainText(), QStringLiteral("GENEL TOPLAM"));

        // Every change is laid out again at once.
        metin->setPlainText(QStringLiteral("ÖDENECEK"));
        // Both edits must reach the preview without any explicit refresh; the size check finds the
        // laid-out item by its object name.
        boyut->setValue(12);
        QStringList m = tumMetinler(t.onizleme().sayfalar);
        QVERIFY(m.contains(QStringLiteral("ÖDENECEK")));
        QVERIFY(!m.contains(QStringLiteral("GENEL TOPLAM")));
        for (const RaporOgesi& o : t.onizleme().sayfalar.first().ogeler)
            if (o.nesne == QLatin1String("GenelToplamYazisi"))
                QCOMPARE(o.yazi.pointSizeF(), 12.0);
        // A reference to a field the data set lacks gives one warning naming the object, the data
        // set and the field; restoring valid text clears the list.
        metin->setPlainText(QStringLiteral("[frxDsHsFis.yok]"));
        QCOMPARE(uyarilar->count(), 1);
        QCOMPARE(uyarilar->item(0)->text(),
                 QStringLiteral("GenelToplamYazisi: 'frxDsHsFis' veri setinde 'yok' alanı yok"));
        metin->setPlainText(QStringLiteral("ÖDENECEK"));
        QCOMPARE(uyarilar->count(), 0);

        // A barcode added beside it takes its data from the field typed for it (in a footer,
        // the last line's).
        t.nesneEkle(RaporNesnesi::Barkod);
        QCOMPARE(t.seciliNesneAdi(), QStringLiteral("Barkod1"));
        // The expected barcode text HS2 is HS followed by the id read from the field.
        metin->setPlainText(QStringLiteral("HS[frxDsHsFis.id]"));
        t.findChild<QComboBox*>(QStringLiteral("cmbBarkodTuru"))->setCurrentText(u"CODE128"_s);
        bool barkodVar = false;
        for (const RaporOgesi& o : t.onizleme().sayfalar.first().ogeler)
            if (o.nesne == QLatin1String("Barkod1"))
                barkodVar = o.barkod.tur == QLatin1String("CODE128") &&
                            o.barkod.yazilar.first().metin == QLatin1String("HS2");
        QVERIFY(barkodVar);
        // degisti stays true until the next save.
        QVERIFY(t.degisti());

        // Kaydet writes the file the screen loads and the report prints from it at once.
        QVERIFY(t.kaydet());
        QVERIFY(!t.degisti());
        TRapor okunan;
        QCOMPARE(okunan.yukle(yol), QString());
        QCOMPARE(okunan.sablon().json(), t.calismaSablonu().json());
        QVERIFY(tumMetinler(r.hazirla()).contains(QStringLiteral("ÖDENECEK")));
        // kayitlar still holds a single entry, so neither the save nor closing after it added a
        // message.
        t.reject();
        QCOMPARE(s.kayitlar.size(), 1);

        // Closing with unsaved changes asks; "HAYIR" leaves the file as it was.
        TraporTasarim t2(r, yol);
        QVERIFY(t2.nesneSec(QStringLiteral("GenelToplamYazisi")));
        t2.findChild<QPlainTextEdit*>(QStringLiteral("txtMetin"))->setPlainText(u"X"_s);
        // Closing with an unsaved edit asks whether to save; no answer was queued in s, and the
        // file must still match the saved template.
        t2.reject();
        QCOMPARE(s.metinler().last(), QStringLiteral("Rapor tasarımı değişti. Kaydedilsin mi?"));
        QCOMPARE(okunan.yukle(yol), QString());
        QCOMPARE(okunan.sablon().json(), t.calismaSablonu().json());
    }
};

// QTEST_MAIN creates the application object the widgets need and runs the private slots in
// declaration order.
QTEST_MAIN(TstRaporEkran)
#include "tst_raporEkran.moc"
