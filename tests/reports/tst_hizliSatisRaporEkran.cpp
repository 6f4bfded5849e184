// The quick-sale reports screen offscreen: its state when opened, the date buttons, the totals
// panel, the chart drawn for real, and both printed reports read back from PDF.
#include "core/gridF.h"
#include "core/oturum.h"
#include "hsRaporFikstur.h"
#include "reports/hizliSatisRaporF.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChartView>

using namespace Qt::StringLiterals;
using namespace hsFikstur;

namespace
{
// Returns a PDF's text as laid out on the page, read from pdftotext writing to standard output, or
// an empty string if the tool has not finished within 30 seconds. Callers skip when the tool is
// not found.
QString pdfMetni(const QString& yol)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable(u"pdftotext"_s), {u"-layout"_s, yol, u"-"_s});
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Where pictures go to be looked at: TORVEL_EKRAN_CIKTI when set, else a temporary folder.
QString resimYolu(const QTemporaryDir& dir, const QString& ad)
{
    const QString klasor = qEnvironmentVariable("TORVEL_EKRAN_CIKTI");
    return klasor.isEmpty() ? dir.filePath(ad) : QDir(klasor).filePath(ad);
}

// Returns the first push button under sekme whose text matches exactly, or nullptr; callers click
// it straight away, so the button must exist.
QPushButton* dugmeBul(QWidget* sekme, const QString& metin)
{
    for (QPushButton* b : sekme->findChildren<QPushButton*>())
        if (b->text() == metin)
            return b;
    return nullptr;
}
} // namespace

// Drives ThizliSatisRapor offscreen against a setup made anew in init for every test; a and b are
// the two products every test can sell.
class TstHizliSatisRaporEkran : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestKurulumu> kurulum;
    // senaryo hands out the answers queued in cevaplar to the questions the code asks and records
    // the messages shown in kayitlar; a test queues an answer before the action that asks.
    std::unique_ptr<SikiSenaryo> senaryo;
    // Holds the files the tests write; resimYolu may send pictures to another folder.
    QTemporaryDir dir;
    qint64 a = 0, b = 0;

private slots:
    // The company name set here is what the receipt copy prints, and customer 7 is the one the
    // on-account sales name.
    void init()
    {
        kurulum = std::make_unique<TestKurulumu>();
        QVERIFY2(kurulum->hazir(), qPrintable(kurulum->hata));
        raporlariKopyala(*kurulum);
        senaryo = std::make_unique<SikiSenaryo>();
        yoneticiOl();
        TestKurulumu::sql(u"update ayarlar set sirketAdi='Güneş Şarküteri', telno='0312 "
                          "555 44 33'"_s);
        TestKurulumu::sql(u"insert into cari (id, CARIADI, tip) values (7, 'Ayşe Çınar', 1)"_s);
        // Ayran Şişe sells at 10 with a cost of 6, Çiçek Balı at 100 with a cost of 70.
        a = stok(u"Ayran Şişe"_s, 10, 6);
        b = stok(u"Çiçek Balı"_s, 100, 70);
    }
    void cleanup()
    {
        // Torn down in the reverse of the order init built them in.
        senaryo.reset();
        kurulum.reset();
    }

    void acilis()
    {
        // One cash sale of 2 × 10: 20 in cash and 20 − 2 × 6 = 8 profit, shown in green.
        yaz({.satirlar = {{a, 2, 10}}});
        ThizliSatisRapor f;
        QCOMPARE(f.windowTitle(), u"Hızlı Satış Raporları"_s);
        QVERIFY(f.windowState() & Qt::WindowMaximized);
        QCOMPARE(f.cxPageControl1->currentIndex(), 0);
        QStringList sekmeler;
        for (int i = 0; i < f.cxPageControl1->count(); ++i)
            sekmeler << f.cxPageControl1->tabText(i);
        QCOMPARE(sekmeler,
                 (QStringList{u"Satış Bazlı Rapor"_s, u"Stok Bazlı Rapor"_s, u"Grup Bazlı"_s,
                              u"Karlılık Raporu"_s, u"Envanter Değer Raporu"_s, u"İade Raporu"_s}));
        // Every date field of every tab opens on today.
        for (QDateEdit* e : {f.dtTarih1, f.dtTarih2, f.dttarih3, f.dtTarih4, f.dttarih5, f.dttarih6,
                             f.dtIadeBas, f.dtIadeBit})
            QCOMPARE(e->date(), QDate::currentDate());
        QVERIFY(f.frxHizliSatis.yuklendi());
        QVERIFY(f.frxFis.yuklendi());
        // The first tab is listed (off the window's thread), and its lines are read only when a
        // document opens.
        QVERIFY(f.hazirOlunca());
        QCOMPARE(f.grdSatis->model()->rowCount(), 1);
        QCOMPARE(f.lblNakit->text(), u"20,00 ₺"_s);
        QCOMPARE(f.lblKar->text(), u"8,00 ₺"_s);
        QVERIFY(f.lblKar->styleSheet().contains(QColor(0, 128, 0).name()));
        QCOMPARE(f.lblKasaNakit->text(), u"20,00 ₺"_s);
        // 90 px each; the last column of the grid takes what is left of the width.
        for (const QString& alan : {u"ParcaliNakit"_s, u"ParcaliKredi"_s, u"ParcaliVeresiye"_s}) {
            const int c = f.grdSatis->model()->sutunNo(alan);
            QVERIFY(c >= 0);
            if (alan == u"ParcaliVeresiye"_s)
                QVERIFY(f.grdSatis->gorunum()->header()->sectionSize(c) >= 90);
            else
                QCOMPARE(f.grdSatis->gorunum()->header()->sectionSize(c), 90);
        }
        // The cost column is not part of the grid.
        QCOMPARE(f.grdSatis->model()->sutunNo(u"alisToplam"_s), -1);
        // Deleting needs a selected sale.
        QVERIFY(!f.actSatisSil->isEnabled());
        f.grdSatis->setAktifSatir(0);
        QVERIFY(f.actSatisSil->isEnabled());
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.grdSatis->detayAc(0);
        Tgrid* detay = f.grdSatis->detayGridi(0);
        QVERIFY(detay);
        QCOMPARE(detay->model()->rowCount(), 1);
        QCOMPARE(detay->model()->deger(0, u"stokadi"_s).toString(), u"Ayran Şişe"_s);

        // The profitability tab gets today's range and its groups when first shown.
        QVERIFY(f.dtKarlilikBas->text().trimmed().isEmpty());
        // Index 3 is the profitability tab.
        f.cxPageControl1->setCurrentIndex(3);
        QCOMPARE(f.dtKarlilikBas->date(), QDate::currentDate());
        QCOMPARE(f.cbStokGrubu->currentText(), u"TÜM GRUPLAR"_s);
    }

    // The deletions from the context menus: a line of an opened sale, then the whole sale; the
    // list and the totals follow.
    void silmeMenuleri()
    {
        // Sales of 20 and 100, 120 in all.
        yaz({.satirlar = {{a, 2, 10}, {b, 1, 100}}});
        ThizliSatisRapor f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QVERIFY(f.hazirOlunca());
        QCOMPARE(f.lblNakit->text(), u"120,00 ₺"_s);
        f.grdSatis->setAktifSatir(0);
        f.grdSatis->detayAc(0);
        Tgrid* detay = f.grdSatis->detayGridi(0);
        QVERIFY(detay);
        // Row 1 is the 100 line; deleting it leaves the 20 one.
        detay->setAktifSatir(1);
        const QList<QAction*> menu = detay->gorunum()->actions();
        QCOMPARE(menu.size(), 1);
        QCOMPARE(menu[0]->text(), u"Satış Kalemini Sil"_s);
        // The deletion asks first; the queued yes lets it go on.
        senaryo->cevaplar << true;
        menu[0]->trigger();
        QCOMPARE(say(u"select count(*) from stokhar where tipi='HS'"_s), 1);
        QVERIFY(f.hazirOlunca());
        QCOMPARE(f.lblNakit->text(), u"20,00 ₺"_s);
        QCOMPARE(f.grdSatis->model()->rowCount(), 1);

        QCOMPARE(f.actSatisSil->text(), u"Seçili İşlemi Tamamen Sil"_s);
        f.grdSatis->setAktifSatir(0);
        senaryo->cevaplar << true;
        f.actSatisSil->trigger();
        // No quick-sale document is left.
        QCOMPARE(say(u"select count(*) from fatura where tipi='HS'"_s), 0);
        QVERIFY(f.hazirOlunca());
        QCOMPARE(f.grdSatis->model()->rowCount(), 0);
        QCOMPARE(f.lblNakit->text(), u"0,00 ₺"_s);
    }

    // A date button sets the active tab's pair and lists it; a start after the end is refused
    // and the list stays.
    void tarihDugmeleri()
    {
        const QDate bugun = QDate::currentDate();
        // dayOfWeek runs from 1 on Monday to 7 on Sunday, so a Thursday (4) goes back 3 days.
        const QDate pazartesi = bugun.addDays(1 - bugun.dayOfWeek());
        yaz({.aciklama = u"PERAKENDE İADE - NAKİT"_s,
             .iade = true,
             .tarih = QDateTime(pazartesi, QTime(9, 0)),
             .satirlar = {{a, 1, 10}}});
        ThizliSatisRapor f;
        // Index 5 is the returns tab; its buttons set dtIadeBas and dtIadeBit only.
        f.cxPageControl1->setCurrentIndex(5);
        dugmeBul(f.cxPageControl1->widget(5), u"Bu Hafta"_s)->click();
        QCOMPARE(f.dtIadeBas->date(), pazartesi);
        QCOMPARE(f.dtIadeBit->date(), pazartesi.addDays(6));
        // Read on its own thread: the grid shows the rows once they are in.
        QVERIFY(f.grdIade->model()->sayfali()->bekle());
        QCOMPARE(f.grdIade->model()->rowCount(), 1);
        QCOMPARE(f.grdIade->altBilgiMetni(u"tutar"_s), u"10,00 ₺"_s);
        // The first tab's dates are untouched.
        QCOMPARE(f.dtTarih1->date(), bugun);

        // The end is Monday + 6, at most today + 6, so a start of today + 8 lies after it.
        f.dtIadeBas->setDate(bugun.addDays(8));
        dugmeBul(f.cxPageControl1->widget(5), u"Listele"_s)->click();
        QCOMPARE(senaryo->kayitlar.last().metin,
                 u"Başlangıç tarihi bitiş tarihinden sonra olamaz."_s);
        // The earlier listing is kept after the refusal.
        QCOMPARE(f.grdIade->model()->rowCount(), 1);
    }

    // The bars of the groups above zero, in the order of the list, drawn offscreen.
    void grafik()
    {
        const qint64 sut = grup(u"Süt Ürünleri"_s), temizlik = grup(u"Temizlik"_s),
                     icecek = grup(u"İçecek"_s), sarkuteri = grup(u"Şarküteri"_s);
        const qint64 peynir = stok(u"Peynir"_s, 50, 30, sut);
        const qint64 sabun = stok(u"Sabun"_s, 20, 10, temizlik);
        const qint64 kola = stok(u"Kola"_s, 30, 20, icecek);
        const qint64 sucuk = stok(u"Sucuk"_s, 250, 180, sarkuteri);
        // Net sales per group: Şarküteri 9 × 250 = 2250, Süt Ürünleri 30 × 50 = 1500, ungrouped
        // Ayran 12 × 10 = 120; Temizlik nets 20 − 20 = 0 and İçecek −30 after the return, so
        // neither gets a bar.
        yaz({.satirlar = {{peynir, 30, 50}, {sabun, 1, 20}, {a, 12, 10}, {sucuk, 9, 250}}});
        yaz({.aciklama = u"PERAKENDE İADE - NAKİT"_s,
             .iade = true,
             .satirlar = {{sabun, 1, 20}, {kola, 1, 30}}});
        ThizliSatisRapor f;
        f.resize(1280, 800);
        // Index 2 is the group tab.
        f.cxPageControl1->setCurrentIndex(2);
        dugmeBul(f.cxPageControl1->widget(2), u"Bugün"_s)->click();
        QVERIFY(f.hazirOlunca());

        QCOMPARE(f.grafik->series().size(), 1);
        QCOMPARE(f.grupSerisi->count(), 1);
        QBarSet* set = f.grupSerisi->barSets().first();
        QCOMPARE(set->count(), 3);
        QCOMPARE(set->at(0), 2250.0);
        QCOMPARE(set->at(1), 1500.0);
        QCOMPARE(set->at(2), 120.0);
        QCOMPARE(f.grupEkseni->categories(),
                 (QStringList{u"Şarküteri"_s, u"Süt Ürünleri"_s, u"Tanımsız Grup"_s}));

        // Listed again, the series holds the new bars only.
        dugmeBul(f.cxPageControl1->widget(2), u"Listele"_s)->click();
        QVERIFY(f.hazirOlunca());
        QCOMPARE(f.grupSerisi->barSets().first()->count(), 3);

        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const QImage resim = f.chtGrup->grab().toImage();
        const QString yol = resimYolu(dir, u"grup_grafigi.png"_s);
        QVERIFY(resim.save(yol));
        // Bars in the chart's colour are on the picture.
        int mavi = 0;
        // Every fourth pixel each way is sampled, counting exact matches of the bar colour.
        for (int y = 0; y < resim.height(); y += 4)
            for (int x = 0; x < resim.width(); x += 4)
                mavi += resim.pixelColor(x, y) == QColor(52, 120, 190);
        QVERIFY(mavi > 100);
    }

    // The printed list shows what the grid's filter shows, with the range, the filter text and
    // the grand total; Turkish letters come through.
    void liste()
    {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext yok: PDF'in metni okunamıyor");
        // Customer 7's on-account sale: 12 × 100 + 3 × 10 = 1230.
        yaz({.tipi = Kod::hizliSatisVeresiye,
             .aciklama = u"PERAKENDE SATIŞ - CARİ"_s,
             .odemeTipi = OdemeTipi::cari,
             .cariId = 7,
             .satirlar = {{b, 12, 100}, {a, 3, 10}}});
        // A cash sale of 70 with no customer; the filter must drop it.
        yaz({.satirlar = {{a, 7, 10}}});
        yaz({.cariId = 7, .satirlar = {{a, 1, 12.5}}});
        ThizliSatisRapor f;
        QVERIFY(f.hazirOlunca());
        QCOMPARE(f.grdSatis->model()->rowCount(), 3);
        // The lower-case filter still finds Ayşe Çınar, so the match ignores case; the 70 sale is
        // the row that goes.
        f.grdSatis->model()->setSutunFiltresi(u"CARIADI"_s, u"ayşe"_s);
        QVERIFY(f.hazirOlunca());
        QCOMPARE(f.grdSatis->model()->rowCount(), 2);
        f.listeyiHazirla();
        const QString yol = resimYolu(dir, u"liste.pdf"_s);
        {
            // The guard is kept to its own block, so it lives only while the PDF is written.
            FiltreKoruyucu k(f.dsSatis, f.grdSatis->filtre());
            QCOMPARE(f.frxHizliSatis.pdfKaydet(yol), QString());
        }
        const QString metin = pdfMetni(yol);
        // The filtered total is 1230 + 12,50 = 1242,50.
        for (const QString& s : {u"HIZLI SATIŞ RAPORU"_s, u"Ayşe Çınar"_s, u"VERESİYE SATIŞ"_s,
                                 u"1.230,00 ₺"_s, u"12,50 ₺"_s, u"GENEL TOPLAM"_s, u"1.242,50 ₺"_s,
                                 u"Filtre:"_s, QDate::currentDate().toString(u"dd.MM.yyyy"_s)})
            QVERIFY2(metin.contains(s), qPrintable(s + u"\n"_s + metin));
        QVERIFY2(!metin.contains(u"70,00"_s), qPrintable(metin));
        // The whole range's sales beside it, computed, not read back from the panel.
        QVERIFY2(metin.contains(u"1.312,50 ₺"_s), qPrintable(metin));
    }

    // The receipt copy of a three-line sale lists every line and sums them.
    void fisKopyasi()
    {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext yok: PDF'in metni okunamıyor");
        // Lines of 2 × 10 = 20, 1 × 100 − 5 = 95 and 1 × 10 = 10: 125 on customer 7's account, who
        // has paid nothing, so the balance is −125.
        yaz({.tipi = Kod::hizliSatisVeresiye,
             .aciklama = u"PERAKENDE SATIŞ - CARİ"_s,
             .odemeTipi = OdemeTipi::cari,
             .cariId = 7,
             .satirlar = {{a, 2, 10}, {b, 1, 100, 5}, {a, 1, 10}}});
        ThizliSatisRapor f;
        QVERIFY(f.hazirOlunca());
        QVERIFY(f.fisiHazirla(0));
        const QString yol = dir.filePath(u"fis.pdf"_s);
        QCOMPARE(f.frxFis.pdfKaydet(yol), QString());
        const QString metin = pdfMetni(yol);
        // The two Ayran Şişe lines are printed apart, not merged.
        QCOMPARE(metin.count(u"Ayran Şişe"_s), 2);
        for (const QString& s : {u"Güneş Şarküteri"_s, u"Çiçek Balı"_s, u"20,00"_s, u"95,00"_s,
                                 u"10,00"_s, u"125,00 ₺"_s, u"Ayşe Çınar"_s, u"-125,00"_s})
            QVERIFY2(metin.contains(s), qPrintable(s + u"\n"_s + metin));
        const QImage resim = [&] {
            const QString png = resimYolu(dir, u"fis_kopyasi.png"_s);
            (void)f.frxFis.pngKaydet(png, 203);
            return QImage(png);
        }();
        // The PNG save's own result is ignored; only the loaded picture is checked.
        QVERIFY(!resim.isNull());
    }
};

QTEST_MAIN(TstHizliSatisRaporEkran)
#include "tst_hizliSatisRaporEkran.moc"
