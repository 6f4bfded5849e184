// The account screens' wiring offscreen: the registry entries, the card's pages and figures,
// the transaction dialog's amount box and states, the list's pop-up by caption, the till's
// "Müşteri" button and "İSTİHBARAT" box; and a collection slip printed on a real "POS58" queue.
#include "../ortak/testYazicisi.h"
#include "accounts/CariIstihbaratFormF.h"
#include "accounts/cariEkranlari.h"
#include "accounts/cariFormF.h"
#include "accounts/cariIslemF.h"
#include "accounts/cariListesi.h"
#include "accounts/carilerFormF.h"
#include "cariFikstur.h"
#include "core/ekranKaydi.h"
#include "core/gridF.h"
#include "core/sayfaliModel.h"
#include "pos/hizliSatisFormF.h"
#include "reports/raporOnizlemeF.h"
#include "reports/raporYazdir.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>

using namespace cariFikstur;

class TstCariEkran : public QObject
{
    Q_OBJECT
    TestYazicisi yazici;
    std::unique_ptr<TestKurulumu> kurulum;
    qint64 ayse = 0;

    // Runs kontrol on the next modal window that opens, then closes it.
    template <class T, class F> void modaldaCalistir(F kontrol, bool* goruldu)
    {
        QTimer::singleShot(0, this, [kontrol, goruldu] {
            QWidget* w = QApplication::activeModalWidget();
            if (auto* d = qobject_cast<T*>(w)) {
                *goruldu = true;
                kontrol(d);
            }
            if (auto* d = qobject_cast<QDialog*>(w))
                d->done(QDialog::Rejected);
        });
    }

private slots:
    void initTestCase() { yazici = TestYazicisi::baslat(QStringLiteral("POS58")); }
    void cleanupTestCase() { yazici.durdur(); }

    void init()
    {
        kurulum = std::make_unique<TestKurulumu>();
        QVERIFY2(kurulum->hazir(), qPrintable(kurulum->hata));
        raporlariKopyala(*kurulum);
        yoneticiOl();
        ayse = cariEkle(u"M1"_qs, u"Ayşe Yılmaz"_qs);
        cariEkranlariniKaydet();
    }
    void cleanup()
    {
        for (const QString& ad : {QString(Ekran::cariKartlari), QString(Ekran::musteriListesi),
                                  QString(Ekran::musteriBilgiKarti)})
            EkranKaydi::sil(ad);
        kurulum.reset();
    }

    void listeKayitlari_data()
    {
        QTest::addColumn<QString>("ekran");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QStringList>("menu");
        QTest::newRow("cari kartları")
            << QString(Ekran::cariKartlari) << u"Cari Kartlar"_qs
            << QStringList{u"Ödeme Yap - Nakit"_qs, u"Ödeme Yap - Kredi Kartı"_qs,
                           u"Alacak Ekle"_qs};
        QTest::newRow("müşteri listesi")
            << QString(Ekran::musteriListesi) << u"Müşteriler"_qs
            << QStringList{u"Tahsilat Yap - Nakit"_qs, u"Tahsilat Yap - Kredi Kartı"_qs,
                           u"Borç Ekle"_qs};
    }
    void listeKayitlari()
    {
        QFETCH(QString, ekran);
        QFETCH(QString, baslik);
        QFETCH(QStringList, menu);
        cariEkle(u"S1"_qs, u"Toptancı"_qs, satici);
        bool goruldu = false;
        modaldaCalistir<TcarilerForm>(
            [&](TcarilerForm* f) {
                QCOMPARE(f->windowTitle(), baslik);
                QCOMPARE(f->lblBaslik->text(), baslik);
                QTRY_COMPARE(f->grdCariler->model()->rowCount(), 1);
                QStringList gorunen;
                for (QAction* a : f->grdCariler->gorunum()->actions())
                    if (a->isVisible() && !a->isSeparator())
                        gorunen << a->text();
                QCOMPARE(gorunen, menu);
            },
            &goruldu);
        QVERIFY(EkranKaydi::ac(ekran, nullptr));
        QVERIFY(goruldu);
    }

    // Opened with another caption, no quick transaction is offered; on an empty list the
    // buttons and items do nothing.
    void bosListeVeBaskaBaslik()
    {
        SikiSenaryo s;
        TcarilerForm f;
        f.listeyiAc(u"SATICI"_qs, u"Tedarikçiler"_qs);
        f.show();
        for (QAction* a : f.menuIslemleri)
            QVERIFY(!a->isVisible());
        QVERIFY(f.liste->model()->bekle());
        QCOMPARE(f.grdCariler->model()->rowCount(), 0);
        f.btnDuzenleClick();
        f.btnSilClick();
        f.menuTahsilatNakitClick(3);
        QVERIFY(s.metinler().isEmpty());
    }

    // "+" on an account's card appends one of the same kind: typed in and saved, a customer's
    // card adds a customer and a supplier's a supplier.
    void kartaEkle_data()
    {
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("tipAdi");
        QTest::newRow("müşterinin kartı") << alici << u"ALICI"_qs;
        QTest::newRow("tedarikçinin kartı") << satici << u"SATICI"_qs;
    }
    void kartaEkle()
    {
        QFETCH(int, tip);
        QFETCH(QString, tipAdi);
        const qint64 id = cariEkle(u"K1"_qs, u"Kartı Açık"_qs, tip);
        SikiSenaryo s;
        TcariForm f;
        QVERIFY(f.duzenlemeModu(id));
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTest::mouseClick(f.btnEkle, Qt::LeftButton);
        QCOMPARE(f.cbCariTipi->currentText(), tipAdi);
        QCOMPARE(QApplication::focusWidget(), f.edtCariKod);
        QTest::keyClicks(QApplication::focusWidget(), u"K2"_qs);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.edtCariAdi);
        QTest::keyClicks(QApplication::focusWidget(), u"Yeni Gelen"_qs);
        QTest::mouseClick(f.btnKaydet, Qt::LeftButton);
        QCOMPARE(s.metinler(), QStringList{u"Cari Kaydı Yapıldı"_qs});
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(sayi(u"select tip from cari where CARIKODU='K2'"_qs), tip);
        QCOMPARE(sayi(u"select CARIADI = 'Yeni Gelen' from cari where CARIKODU='K2'"_qs), 1);
    }

    void kartSayfalari()
    {
        belgeEkle(ayse, Kod::hizliSatisVeresiye, Yon::giris, 1234.5, QDateTime::currentDateTime(),
                  {}, OdemeTipi::cari);
        belgeEkle(ayse, Kod::kasaTahsilat, Yon::giris, 1000);
        SikiSenaryo s;
        TcariForm f;
        QVERIFY(f.duzenlemeModu(ayse));
        QCOMPARE(f.windowTitle(), u"Cari Kartı Düzenle"_qs);
        QCOMPARE(f.pcCari->currentWidget(), f.cxTabSheet1);
        QVERIFY(!f.edtCariKod->isEnabled());
        QCOMPARE(f.edtCariAdi->text(), u"Ayşe Yılmaz"_qs);
        QCOMPARE(f.cbCariTipi->currentText(), u"ALICI"_qs);
        QCOMPARE(f.dtTarih1->date(), QDate(2023, 1, 1));
        f.pcCari->setCurrentWidget(f.cxTabSheet2);
        QVERIFY(s.metinler().isEmpty()); // the template is there
        QTRY_COMPARE(f.grdCariHareketler->model()->rowCount(), 2);
        QCOMPARE(f.lblToplam_Satis->text(), u"1.234,50"_qs);
        QCOMPARE(f.lblBakiye->text(), u"234,50 (B)"_qs);
        QVERIFY(f.lblBakiye->styleSheet().contains(u"#ff0000"_qs));
        auto renk = [&](int satir) {
            const GridModeli* m = f.grdCariHareketler->model();
            return m->data(m->index(satir, 0), Qt::BackgroundRole).value<QColor>();
        };
        QCOMPARE(renk(0), QColor(135, 206, 235)); // the collection, a minute earlier
        QCOMPARE(renk(1), QColor(0, 128, 0));
    }

    void kartSablonuYok()
    {
        QVERIFY(QFile::remove(kurulum->yol(u"Raporlar/cari_Hareket.fr3"_qs)));
        SikiSenaryo s;
        TcariForm f;
        f.duzenlemeModu(ayse);
        f.pcCari->setCurrentWidget(f.cxTabSheet2);
        QCOMPARE(s.metinler(), QStringList{u"Raporlar\\cari_Hareket.fr3 Dosyası bulunamadı.."_qs});
    }

    // The amount box: a pasted point is not taken, typed keys are filtered, Enter saves; after
    // the save only "Yazdır" is left.
    void islemDiyalogu()
    {
        SikiSenaryo s;
        TcariIslem d;
        QVERIFY(d.hazirla(CariListesi::islemler()[0].tanim, ayse));
        QCOMPARE(d.windowTitle(), u"Müşteri Nakit Tahsilat"_qs);
        QCOMPARE(d.edtIslemTuru->text(), u"Müşteri Nakit Tahsilat"_qs);
        QCOMPARE(d.edtodemeTipi->text(), u"NAKİT"_qs);
        QCOMPARE(d.edtfaturaTipi->text(), u"KT"_qs);
        QCOMPARE(d.edtgckodu->text(), u"G"_qs);
        QVERIFY(!d.cbCariTipi->isEnabled());
        QVERIFY(!d.btnFisYazdir->isEnabled());
        d.show();
        QApplication::clipboard()->setText(u"12.50"_qs);
        d.edtTutar->paste();
        QCOMPARE(d.edtTutar->text(), QString());
        QTest::keyClicks(d.edtTutar, u"1a2,5.0"_qs);
        QCOMPARE(d.edtTutar->text(), u"12,50"_qs);
        QTest::keyClick(d.edtTutar, Qt::Key_Return);
        QCOMPARE(s.metinler(), QStringList{u"Kayıt Başarılı"_qs});
        QCOMPARE(TestKurulumu::deger(u"select tutar from carihar"_qs).toDouble(), 12.5);
        QVERIFY(!d.btnKaydet->isEnabled());
        QVERIFY(!d.edtTutar->isEnabled());
        QVERIFY(d.btnFisYazdir->isEnabled());
        d.btnKaydetClick();
        QCOMPARE(sayi(u"select count(*) from carihar"_qs), 1);
    }

    // A collection slip from the preview onto the "POS58" queue, read back from the job.
    void tahsilatFisiBasilir()
    {
        TEST_YAZICISI_GEREKLI(yazici);
        belgeEkle(ayse, Kod::hizliSatisVeresiye, Yon::giris, 1500, QDateTime::currentDateTime(), {},
                  OdemeTipi::cari);
        TestKurulumu::sql(u"update ayarlar set sirketAdi='Güneş Şarküteri', adres='Çarşı Cd. 5', "
                          "telno='0232 111 22 33'"_qs);
        QFile(yazici.cikti).resize(0);
        SikiSenaryo s;
        TcariIslem d;
        QVERIFY(d.hazirla(CariListesi::islemler()[0].tanim, ayse));
        d.edtTutar->setText(u"265,50"_qs);
        d.edtAciklama->setPlainText(u"Şubat ödemesi"_qs);
        d.btnKaydetClick();
        bool goruldu = false;
        QString hata = u"önizleme açılmadı"_qs;
        modaldaCalistir<TraporOnizleme>(
            [&](TraporOnizleme* o) {
                QPrinter p;
                p.setPrinterName(u"POS58"_qs);
                hata = sayfalariYazdir(p, o->gosterilenSayfalar());
            },
            &goruldu);
        d.btnFisYazdirClick();
        QVERIFY(goruldu);
        QCOMPARE(hata, QString());
        QTRY_VERIFY_WITH_TIMEOUT(pdfTamam(yazici.cikti), 60000);
        const QString metin = programCiktisi(u"pdftotext"_qs, {yazici.cikti, u"-"_qs}).simplified();
        for (const QString& beklenen :
             {u"Güneş Şarküteri"_qs, u"Çarşı Cd. 5"_qs, u"KASA TAHSİLAT"_qs, u"Ayşe Yılmaz"_qs,
              u"265,50 TL"_qs, u"Şubat ödemesi"_qs, u"1.234,50 (B)"_qs, u"İmza"_qs})
            QVERIFY2(metin.contains(beklenen), qPrintable(beklenen + u" yok: "_qs + metin));
    }

    void kasaMusteriDugmesi()
    {
        SikiSenaryo s;
        ThizliSatisForm f;
        QVERIFY(f.btnMusteri->isEnabled());
        bool goruldu = false;
        modaldaCalistir<TcarilerForm>(
            [](TcarilerForm* l) { QCOMPARE(l->windowTitle(), u"Müşteriler"_qs); }, &goruldu);
        kasiyerOl({}); // the till's button asks no permission
        f.btnMusteri->click();
        QVERIFY(goruldu);
    }

    void kasaIstihbarat()
    {
        belgeEkle(ayse, Kod::hizliSatisVeresiye, Yon::giris, 80, QDateTime::currentDateTime(), {},
                  OdemeTipi::cari);
        SikiSenaryo s;
        ThizliSatisForm f;
        f.chkIstihbarat->setChecked(true);
        // The walk-in customer shows nothing and keeps the box ticked.
        {
            const QSignalBlocker b(f.cbCari); // as the till fills it
            f.cbCari->clear();
            f.cbCari->addItems({u"Ayşe Yılmaz"_qs, u"PERAKENDE"_qs});
        }
        f.cbCari->setCurrentIndex(1);
        QVERIFY(f.chkIstihbarat->isChecked());
        bool goruldu = false;
        modaldaCalistir<TCariIstihbaratForm>(
            [](TCariIstihbaratForm* k) {
                QCOMPARE(k->windowTitle(), u"Müşteri Kartı"_qs);
                QCOMPARE(k->lblCariAdi->text(), u"Ayşe Yılmaz"_qs);
                QCOMPARE(k->lblNickHarf->text(), u"A"_qs);
                QCOMPARE(k->lblBakTutVal->text(), u"80,00 TL"_qs);
                QCOMPARE(k->lblBakDurum->text(), u"BORÇLU"_qs);
                QCOMPARE(k->lblStatGunVal->text(), u"Bugün"_qs);
                QVERIFY(k->rchAcikFat->toPlainText().contains(u"Toplam Kalan:"_qs));
                // Wide enough for the open invoices' "Kalan" column, and still on a 1024 screen.
                QVERIFY(k->width() <= 1024 && k->height() <= 768);
            },
            &goruldu);
        f.cbCari->setCurrentIndex(0);
        QVERIFY(goruldu);
        QVERIFY(!f.chkIstihbarat->isChecked());
    }

    void istihbaratBosKimlik()
    {
        QVERIFY(!CariIstihbaratGoster(QString(), u"X"_qs));
        QVERIFY(!CariIstihbaratGoster(u"-99"_qs, u"PERAKENDE"_qs));
        QVERIFY(!CariIstihbaratGoster(u"0"_qs, u"X"_qs));
    }
};

QTEST_MAIN(TstCariEkran)
#include "tst_cariEkran.moc"
