// The invoice screens' wiring offscreen: the registry, captions and the kind's fields, the
// account box, the line grid's keys and cells, save and close, the rewrite caption and the
// list's buttons; and an invoice as a PDF and printed from the preview on a real CUPS queue,
// both read back with pdftotext.
#include "../ortak/fikstur.h"
#include "../ortak/testYazicisi.h"
#include "accounts/cariFormF.h"
#include "accounts/cariKarti.h"
#include "acilirListe.h"
#include "core/ekranKaydi.h"
#include "core/gridF.h"
#include "core/oturum.h"
#include "core/skin.h"
#include "invoices/faturaEkranlari.h"
#include "invoices/faturaIslemF.h"
#include "invoices/faturaKurallari.h"
#include "invoices/faturaListesi.h"
#include "invoices/faturalarFormF.h"
#include "pos/hizliUrunBulF.h"
#include "reports/raporOnizlemeF.h"
#include "reports/raporYazdir.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlQueryModel>
#include <QTest>
#include <QTimer>
#include <QTreeView>

using namespace Qt::StringLiterals;

class TstFaturaEkran : public QObject
{
    Q_OBJECT
    TestYazicisi yazici;
    std::unique_ptr<TestKurulumu> kurulum;
    qint64 musteri = 0;
    int sut = 0, cay = 0;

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

    // A sales invoice with the 205,20 line and a second one, saved through the rules.
    qint64 faturaYaz(const QString& odeme)
    {
        FaturaIslemi f;
        f.FaturaTuru = FaturaCesidi::satis;
        f.cariListesiniYenile();
        f.YeniFaturaHazirla();
        f.cariId = musteri;
        f.odemeTuru = odeme;
        f.aciklama = u"Şube teslimi"_s;
        f.urunEkle(sut);
        f.urunEkle(cay);
        auto* m = f.kalemler;
        m->setData(m->index(0, FaturaKalemModeli::Miktar), u"2"_s);
        m->setData(m->index(0, FaturaKalemModeli::Iskonto), u"10"_s);
        m->setData(m->index(0, FaturaKalemModeli::Iskonto3), u"5"_s);
        SikiSenaryo s;
        s.cevaplar << true;
        return f.kaydet().faturaId;
    }

private slots:
    void initTestCase() { yazici = TestYazicisi::baslat(u"A4"_s); }
    void cleanupTestCase() { yazici.durdur(); }

    void init()
    {
        kurulum = std::make_unique<TestKurulumu>();
        QVERIFY2(kurulum->hazir(), qPrintable(kurulum->hata));
        raporlariKopyala(*kurulum);
        yoneticiOl();
        TestKurulumu::sql(
            u"insert into cari (CARIKODU, CARIADI, tip, adres, il, ilce, vergidairesi, vergino) "
            "values ('M1', 'Ayşe Yılmaz Gıda', 1, 'Atatürk Cd. No 12', 'İzmir', 'Karşıyaka', "
            "'Karşıyaka V.D.', '1234567890')"_s);
        musteri = TestKurulumu::deger(u"select max(id) from cari"_s).toLongLong();
        TestKurulumu::sql(u"update ayarlar set sirketAdi='Güneş Şarküteri', adres='Çarşı Cd. 5', "
                          "telno='0232 111 22 33'"_s);
        sut = stokEkle(u"8690000000011"_s, u"Süt 1 L"_s, 100, 20);
        cay = stokEkle(u"8690000000012"_s, u"Çay 500 g"_s, 1.15, 10);
        faturaEkranlariniKaydet();
    }
    void cleanup()
    {
        EkranKaydi::sil(Ekran::alisFaturalari);
        EkranKaydi::sil(Ekran::satisFaturalari);
        kurulum.reset();
    }

    void kayitlar_data()
    {
        QTest::addColumn<QString>("ekran");
        QTest::addColumn<QString>("baslik");
        QTest::newRow("alış") << QString(Ekran::alisFaturalari) << u"Alis Faturalari"_s;
        QTest::newRow("satış") << QString(Ekran::satisFaturalari) << u"Satis Faturalari"_s;
    }
    void kayitlar()
    {
        QFETCH(QString, ekran);
        QFETCH(QString, baslik);
        bool goruldu = false;
        modaldaCalistir<TfaturalarForm>(
            [&](TfaturalarForm* f) { QCOMPARE(f->windowTitle(), baslik); }, &goruldu);
        QVERIFY(EkranKaydi::ac(ekran, nullptr));
        QVERIFY(goruldu);
    }

    void yeniSatisFaturasi()
    {
        SikiSenaryo s;
        TfaturaIslem f;
        f.setFaturaTuru(FaturaCesidi::satis);
        f.show();
        QCOMPARE(f.windowTitle(), u"Satış Faturası"_s);
        QCOMPARE(f.edtFaturaTipi->text(), u"Satış Faturası"_s);
        QCOMPARE(f.edtFaturaSeri->text(), u"SF"_s);
        QCOMPARE(f.edtFaturaNo->text(), u"000001"_s);
        QCOMPARE(f.cbOdemeTuru->currentText(), u"NAKİT"_s);
        QCOMPARE(f.cbsatisFiyati->currentText(), u"Satış Fiyatı 1"_s);
        QCOMPARE(f.edtGenelToplam->text(), u"0,00 ₺"_s);
        QVERIFY(!f.gbKalemler->isEnabled());
        QVERIFY(!f.gbToplamlar->isEnabled());
        QVERIFY(!f.btnKaydet->isEnabled());
        QVERIFY(f.btnKapat->isEnabled());
        QCOMPARE(f.btkKalemEkle->shortcut(), QKeySequence(Qt::Key_F5));

        // Series: two characters, Turkish upper case.
        f.edtFaturaSeri->clear();
        QTest::keyClicks(f.edtFaturaSeri, u"fis"_s);
        QCOMPARE(f.edtFaturaSeri->text(), u"Fİ"_s);
        // The description stays one paragraph.
        QTest::keyClicks(f.edtAciklama, u"a"_s);
        QTest::keyClick(f.edtAciklama, Qt::Key_Return);
        QTest::keyClicks(f.edtAciklama, u"b"_s);
        QCOMPARE(f.edtAciklama->toPlainText(), u"ab"_s);

        // Choosing the account opens the groups and shows its code and type.
        const int satir = f.cbCariAdi->findText(u"Ayşe Yılmaz Gıda"_s);
        QVERIFY(satir >= 0);
        f.cbCariAdi->setCurrentIndex(satir);
        emit f.cbCariAdi->activated(satir);
        QVERIFY(f.gbKalemler->isEnabled());
        QVERIFY(f.btnKaydet->isEnabled());
        QCOMPARE(f.edtCariKod->text(), u"M1"_s);
        QCOMPARE(f.cbCariTipi->currentText(), u"ALICI"_s);

        // Lines: a cell typed as text, totals after every post.
        QVERIFY(f.islem->urunEkle(sut));
        QVERIFY(f.islem->urunEkle(cay));
        QCOMPARE(f.edtGenelToplam->text(), u"121,27 ₺"_s);
        auto* m = f.grdKalemler->model();
        QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), u"Barkod"_s);
        QCOMPARE(m->headerData(10, Qt::Horizontal).toString(), u"Toplam"_s);
        QVERIFY(!(m->flags(m->index(0, 1)) & Qt::ItemIsEditable));  // Stok Kodu
        QVERIFY(!(m->flags(m->index(0, 3)) & Qt::ItemIsEditable));  // Birim
        QVERIFY(m->flags(m->index(0, 4)) & Qt::ItemIsEditable);     // Miktar
        QVERIFY(!(m->flags(m->index(0, 10)) & Qt::ItemIsEditable)); // Toplam
        QTreeView* v = f.grdKalemler->gorunum();
        v->setCurrentIndex(m->index(0, 4));
        v->edit(m->index(0, 4));
        auto* ed = v->viewport()->findChild<QLineEdit*>();
        QVERIFY(ed);
        ed->selectAll();
        QTest::keyClicks(ed, u"2"_s);
        QTest::keyClick(ed, Qt::Key_Return);
        QTRY_COMPARE(f.islem->kalemler->kalemler()[0].miktar, 2.0); // posted on Enter
        QCOMPARE(f.edtGenelToplam->text(), u"241,27 ₺"_s);
        QCOMPARE(f.edtYekun->text(), u"201,15 ₺"_s);

        // Price level: the lines take the second price.
        TestKurulumu::sql(u"update stok set satisfiyat2 = 50"_s);
        f.cbsatisFiyati->setCurrentIndex(1);
        QCOMPARE(f.islem->kalemler->kalemler()[0].fiyat, 50.0);

        // Save through the screen: closes itself, rows written, lines gone.
        s.cevaplar << true;
        f.btnKaydet->click();
        QCOMPARE(s.metinler(), (QStringList{u"Fatura kaydedilecek. Onayliyor musunuz?"_s,
                                            u"Islem basariyla tamamlandi."_s}));
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(TestKurulumu::deger(u"select faturano from fatura"_s).toString(), u"Fİ000001"_s);
        QCOMPARE(TestKurulumu::deger(u"select aciklama from fatura"_s).toString(), u"ab"_s);
        QCOMPARE(f.islem->kalemler->rowCount(), 0);
    }

    // A name typed by hand that is no account of the list: no account, as on a new screen.
    void elleYazilanCari()
    {
        SikiSenaryo s;
        TfaturaIslem f;
        f.setFaturaTuru(FaturaCesidi::alis);
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QVERIFY(!f.cbsatisFiyati->isEnabled());
        const int satir = f.cbCariAdi->findText(u"Ayşe Yılmaz Gıda"_s);
        f.cbCariAdi->setCurrentIndex(satir);
        emit f.cbCariAdi->activated(satir);
        QVERIFY(f.islem->urunEkle(sut));
        f.cbCariAdi->setEditText(u"Ayşe Yılmaz"_s);
        QCOMPARE(f.edtCariKod->text(), QString());
        f.btnKaydet->click();
        QCOMPARE(s.metinler(), QStringList{u"Lutfen cari seciniz."_s});
        QCOMPARE(QApplication::focusWidget(), f.cbCariAdi);
        QCOMPARE(TestKurulumu::deger(u"select count(*) from fatura"_s).toInt(), 0);
        // Closing empties the lines.
        f.btnKapat->click();
        QCOMPARE(f.islem->kalemler->rowCount(), 0);
        QCOMPARE(f.result(), int(QDialog::Rejected));
    }

    // "+ Yeni Cari Ekle" opens the card for a quick account and lists what it saved;
    // "+ Ürün Ekle (F5)" opens the finder and adds nothing when it is closed.
    void yeniCariVeUrunBul()
    {
        SikiSenaryo s;
        TfaturaIslem f;
        f.setFaturaTuru(FaturaCesidi::satis);
        f.show();
        bool goruldu = false;
        modaldaCalistir<TcariForm>(
            [](TcariForm* c) {
                QCOMPARE(c->windowTitle(), u"Hizli Cari Kayit"_s);
                TestKurulumu::sql(u"insert into cari (CARIKODU, CARIADI, tip) values ('M2', "
                                  "'Yeni Lokanta', 1)"_s);
            },
            &goruldu);
        f.btnYeniCari->click();
        QVERIFY(goruldu);
        QVERIFY(f.cbCariAdi->findText(u"Yeni Lokanta"_s) >= 0);
        const int satir = f.cbCariAdi->findText(u"Yeni Lokanta"_s);
        f.cbCariAdi->setCurrentIndex(satir);
        emit f.cbCariAdi->activated(satir);
        goruldu = false;
        modaldaCalistir<ThizliUrunBulForm>([](ThizliUrunBulForm*) {}, &goruldu);
        f.btkKalemEkle->click();
        QVERIFY(goruldu);
        QCOMPARE(f.islem->kalemler->rowCount(), 0);
        QVERIFY(s.metinler().isEmpty());
    }

    // The account box opened by its arrow lists the accounts at rows a finger can hit; the one
    // clicked is shown and is the account of the saved invoice.
    void cariListesiAcilir()
    {
        TestKurulumu::sql(u"insert into cari (CARIKODU, CARIADI, tip) values "
                          "('T1', 'Bakkal Tedarik', 2), ('M3', 'Zeynep Kaya', 1)"_s);
        const qint64 zeynep =
            TestKurulumu::deger(u"select id from cari where CARIKODU='M3'"_s).toLongLong();
        // In the program's look, whose rows are sized for a finger.
        skinUygula(u"Office2010Blue"_s);
        const auto skinsiz = qScopeGuard([] { skinKaldir(); });
        SikiSenaryo s;
        TfaturaIslem f;
        f.setFaturaTuru(FaturaCesidi::satis);
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QAbstractItemView* v = acilirListe::ac(f.cbCariAdi);
        QVERIFY(v);
        QStringList gorunen;
        for (int r = 0; r < v->model()->rowCount(); ++r) {
            const QRect yer = acilirListe::satirYeri(f.cbCariAdi, r);
            QVERIFY2(yer.height() >= 36,
                     qPrintable(u"satır %1: %2 piksel"_s.arg(r).arg(yer.height())));
            QVERIFY(v->viewport()->rect().contains(yer.center())); // on show, not scrolled away
            gorunen << v->model()->index(r, f.cbCariAdi->modelColumn()).data().toString();
        }
        QCOMPARE(gorunen,
                 (QStringList{u"Ayşe Yılmaz Gıda"_s, u"Bakkal Tedarik"_s, u"Zeynep Kaya"_s}));
        QVERIFY(acilirListe::sec(f.cbCariAdi, 2));
        QCOMPARE(f.cbCariAdi->currentText(), u"Zeynep Kaya"_s);
        QCOMPARE(f.edtCariKod->text(), u"M3"_s);
        QCOMPARE(f.cbCariTipi->currentText(), u"ALICI"_s);
        QVERIFY(f.btnKaydet->isEnabled());
        QVERIFY(f.islem->urunEkle(sut));
        s.cevaplar << true;
        QTest::mouseClick(f.btnKaydet, Qt::LeftButton);
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(TestKurulumu::deger(u"select cariid from fatura"_s).toLongLong(), zeynep);
    }

    // "+ Yeni Cari Ekle" opens a card preset to the other side of the invoice: a customer for a
    // sales invoice, a supplier for a purchase invoice; typed and saved, it is of that type.
    void yeniCariTipi_data()
    {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("tip");
        QTest::newRow("satış") << QString(FaturaCesidi::satis) << u"ALICI"_s;
        QTest::newRow("alış") << QString(FaturaCesidi::alis) << u"SATICI"_s;
    }
    void yeniCariTipi()
    {
        QFETCH(QString, tur);
        QFETCH(QString, tip);
        SikiSenaryo s;
        TfaturaIslem f;
        f.setFaturaTuru(tur);
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        bool goruldu = false;
        QString gosterilen;
        QTimer::singleShot(0, this, [&] {
            auto* c = qobject_cast<TcariForm*>(QApplication::activeModalWidget());
            if (!c)
                return;
            goruldu = true;
            c->activateWindow();
            if (QTest::qWaitFor([c] { return QApplication::activeWindow() == c; })) {
                gosterilen = c->cbCariTipi->currentText();
                // A tap into the code box; Tab leads on to the name.
                QTest::mouseClick(c->edtCariKod, Qt::LeftButton);
                QTest::keyClicks(QApplication::focusWidget(), u"Y9"_s);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QTest::keyClicks(QApplication::focusWidget(), u"Yeni Lokanta"_s);
                QTest::mouseClick(c->btnKaydet, Qt::LeftButton);
            }
            if (c->isVisible())
                c->done(QDialog::Rejected);
        });
        QTest::mouseClick(f.btnYeniCari, Qt::LeftButton);
        QVERIFY(goruldu);
        QCOMPARE(gosterilen, tip);
        QCOMPARE(s.metinler(), QStringList{u"Cari Kaydı Yapıldı"_s});
        QCOMPARE(TestKurulumu::deger(u"select CARIADI from cari where CARIKODU='Y9'"_s).toString(),
                 u"Yeni Lokanta"_s);
        QCOMPARE(TestKurulumu::deger(u"select t.adi from cari c join caritip t on t.id = c.tip "
                                     "where c.CARIKODU='Y9'"_s)
                     .toString(),
                 tip);
    }

    void duzenleme()
    {
        const qint64 id = faturaYaz(u"CARI"_s);
        QVERIFY(id > 0);
        TfaturaIslem f;
        f.setFaturaTuru(FaturaCesidi::satis);
        f.setDuzenlenecekFaturaId(id);
        f.show();
        QCOMPARE(f.windowTitle(), u"Satış Faturası — DUZENLEME"_s);
        QCOMPARE(f.cbOdemeTuru->currentText(), u"CARI"_s);
        QCOMPARE(f.cbCariAdi->currentText(), u"Ayşe Yılmaz Gıda"_s);
        QCOMPARE(f.edtFaturaNo->text(), u"000001"_s);
        QCOMPARE(f.edtAciklama->toPlainText(), u"Şube teslimi"_s);
        QCOMPARE(f.edtGenelToplam->text(), u"206,47 ₺"_s);
        QVERIFY(f.gbKalemler->isEnabled());
        QVERIFY(f.btnKaydet->isEnabled());
    }

    void listeDugmeleri()
    {
        kasiyerOl({});
        TfaturalarForm l;
        l.setFaturaTuru(FaturaCesidi::satis);
        l.show();
        SikiSenaryo s;
        l.btnSil->click(); // an empty list: nothing at all
        l.btnDuzenle->click();
        QCOMPARE(s.metinler(), QStringList{u"Lutfen duzenlenecek bir fatura seciniz."_s});
        yoneticiOl();
        faturaYaz(u"NAKİT"_s);
        faturaYaz(u"CARI"_s);
        bool goruldu = false;
        modaldaCalistir<TfaturaIslem>([](TfaturaIslem*) {}, &goruldu);
        l.btnYeniFatura->click();
        QVERIFY(goruldu);
        QCOMPARE(l.grdFaturalar->model()->rowCount(), 2); // read again after the screen closed
        QCOMPARE(l.grdFaturalar->model()->deger(0, u"adi"_s).toString(), u"CARI"_s);
        QCOMPARE(l.grdFaturalar->model()
                     ->data(l.grdFaturalar->model()->index(
                                0, l.grdFaturalar->model()->sutunNo(u"tutar"_s)),
                            Qt::DisplayRole)
                     .toString(),
                 u"206,47"_s);
        goruldu = false;
        modaldaCalistir<TfaturaIslem>(
            [](TfaturaIslem* f) {
                QCOMPARE(f->windowTitle(), u"Satış Faturası — DUZENLEME"_s);
                QCOMPARE(f->edtFaturaNo->text(), u"000002"_s);
            },
            &goruldu);
        l.grdFaturalar->setAktifSatir(0);
        emit l.grdFaturalar->satirCiftTiklandi(0);
        QVERIFY(goruldu);
        s.cevaplar << true;
        l.btnSil->click();
        QCOMPARE(s.metinler().last(), u"Fatura silindi."_s);
        QCOMPARE(l.grdFaturalar->model()->rowCount(), 1);
    }

    // A number once given is not offered again: an invoice saved through the screen with the
    // number it offered and deleted from the list leaves that number behind, in its own series
    // only. The database already holds invoices from before the series were counted.
    void silinenNoTekrarVerilmez_data()
    {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("odeme");
        QTest::addColumn<QString>("tipi");
        QTest::addColumn<QString>("ilkNo");
        QTest::addColumn<QString>("digerNo"); // the other kind's offer, untouched
        QTest::newRow("satış") << QString(FaturaCesidi::satis) << u"NAKİT"_s << u"SF"_s
                               << u"000005"_s << u"000010"_s;
        QTest::newRow("satış cari")
            << QString(FaturaCesidi::satis) << u"CARI"_s << u"SFV"_s << u"000005"_s << u"000010"_s;
        QTest::newRow("alış") << QString(FaturaCesidi::alis) << u"NAKİT"_s << u"AF"_s << u"000010"_s
                              << u"000005"_s;
        QTest::newRow("alış cari")
            << QString(FaturaCesidi::alis) << u"CARI"_s << u"AFV"_s << u"000010"_s << u"000005"_s;
    }
    void silinenNoTekrarVerilmez()
    {
        QFETCH(QString, tur);
        QFETCH(QString, odeme);
        QFETCH(QString, tipi);
        QFETCH(QString, ilkNo);
        QFETCH(QString, digerNo);
        TestKurulumu::sql(u"insert into fatura (faturano, cariid, tipi) values ('SF000004', "_s +
                          QString::number(musteri) + u", 'SF'), ('AF000009', "_s +
                          QString::number(musteri) + u", 'AFV')"_s);
        const QString seri = FaturaCesidi::seri(tur);
        const QString diger =
            FaturaCesidi::alisMi(tur) ? QString(FaturaCesidi::satis) : QString(FaturaCesidi::alis);
        const auto onerilen = [](const QString& t) {
            TfaturaIslem f;
            f.setFaturaTuru(t);
            f.show();
            return f.edtFaturaSeri->text() + f.edtFaturaNo->text();
        };

        SikiSenaryo s;
        {
            TfaturaIslem f;
            f.setFaturaTuru(tur);
            f.show();
            f.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&f));
            QCOMPARE(f.edtFaturaNo->text(), ilkNo); // the highest stored + 1, as before
            QVERIFY(acilirListe::ac(f.cbCariAdi));
            QVERIFY(acilirListe::sec(f.cbCariAdi, f.cbCariAdi->findText(u"Ayşe Yılmaz Gıda"_s)));
            QVERIFY(acilirListe::ac(f.cbOdemeTuru));
            QVERIFY(acilirListe::sec(f.cbOdemeTuru, f.cbOdemeTuru->findText(odeme)));
            QCOMPARE(f.cbOdemeTuru->currentText(), odeme);
            QVERIFY(f.islem->urunEkle(sut));
            QTest::mouseClick(f.edtAciklama->viewport(), Qt::LeftButton);
            QTest::keyClicks(QApplication::focusWidget(), u"Depo teslimi"_s);
            s.cevaplar << true;
            QTest::mouseClick(f.btnKaydet, Qt::LeftButton);
            QCOMPARE(f.result(), int(QDialog::Accepted));
        }
        QCOMPARE(TestKurulumu::deger(u"select faturano || '/' || tipi || '/' || aciklama from "
                                     "fatura where id = (select max(id) from fatura)"_s)
                     .toString(),
                 seri + ilkNo + u'/' + tipi + u"/Depo teslimi"_s);
        {
            TfaturalarForm l;
            l.setFaturaTuru(tur);
            l.show();
            QVERIFY(QTest::qWaitForWindowExposed(&l));
            GridModeli* m = l.grdFaturalar->model();
            int satir = -1;
            for (int r = 0; r < m->rowCount(); ++r)
                if (m->deger(r, u"faturano"_s).toString() == seri + ilkNo)
                    satir = r;
            QVERIFY(satir >= 0);
            QTreeView* v = l.grdFaturalar->gorunum();
            const QRect hucre = v->visualRect(m->index(satir, 0));
            QVERIFY(v->viewport()->rect().contains(hucre.center()));
            QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, hucre.center());
            QCOMPARE(l.grdFaturalar->aktifSatir(), satir);
            s.cevaplar << true;
            QTest::mouseClick(l.btnSil, Qt::LeftButton);
            QCOMPARE(s.metinler().last(), u"Fatura silindi."_s);
        }
        QCOMPARE(TestKurulumu::deger(u"select count(*) from fatura where faturano = '"_s + seri +
                                     ilkNo + u"'"_s)
                     .toInt(),
                 0);

        const QString sonraki =
            QStringLiteral("%1").arg(ilkNo.toInt() + 1, 6, 10, QLatin1Char('0'));
        QCOMPARE(onerilen(tur), seri + sonraki);
        QCOMPARE(onerilen(diger), FaturaCesidi::seri(diger) + digerNo);
    }

    // The user column names who wrote the invoice: the name, a user without one by the login,
    // and only a user who is gone by the number.
    void kullaniciSutunu_data()
    {
        QTest::addColumn<QString>("degisiklik");
        QTest::addColumn<QString>("gorunen");
        QTest::newRow("ad soyad") << u"update user set ad='Deniz', soyad='Aksoy' where id=1"_s
                                  << u"Deniz Aksoy"_s;
        QTest::newRow("adsız") << u"update user set ad='', soyad=null, user='kasa2' where id=1"_s
                               << u"kasa2"_s;
        QTest::newRow("silinmiş") << u"delete from user where id=1"_s << u"1"_s;
    }
    void kullaniciSutunu()
    {
        QFETCH(QString, degisiklik);
        QFETCH(QString, gorunen);
        faturaYaz(u"NAKİT"_s);
        QCOMPARE(TestKurulumu::deger(u"select personelid from fatura"_s).toInt(), 1);
        TestKurulumu::sql(degisiklik);
        TfaturalarForm l;
        l.setFaturaTuru(FaturaCesidi::satis);
        l.show();
        auto* m = l.grdFaturalar->model();
        QCOMPARE(m->rowCount(), 1);
        const int sutun = m->sutunNo(u"kullanici"_s);
        QVERIFY(sutun >= 0);
        QCOMPARE(m->headerData(sutun, Qt::Horizontal).toString(), u"Kullanici"_s);
        QCOMPARE(m->data(m->index(0, sutun), Qt::DisplayRole).toString(), gorunen);
    }

    void pdfOkunur()
    {
        faturaYaz(u"CARI"_s);
        TfaturaIslem f;
        f.setFaturaTuru(FaturaCesidi::satis);
        f.setDuzenlenecekFaturaId(TestKurulumu::deger(u"select id from fatura"_s).toLongLong());
        f.show();
        QVERIFY(f.frxFatura.yuklendi());
        f.islem->raporVerisiniHazirla();
        const QString pdf = kurulum->yol(u"fatura.pdf"_s);
        QCOMPARE(f.frxFatura.pdfKaydet(pdf), QString());
        QVERIFY2(f.frxFatura.uyarilar().isEmpty(), qPrintable(f.frxFatura.uyarilar().join(u'\n')));
        const QString metin = programCiktisi(u"pdftotext"_s, {pdf, u"-"_s}).simplified();
        for (const QString& beklenen :
             {u"SATIŞ FATURASI"_s, u"Güneş Şarküteri"_s, u"Ayşe Yılmaz Gıda"_s,
              u"Atatürk Cd. No 12"_s, u"Karşıyaka V.D."_s, u"1234567890"_s, u"SF000001"_s,
              u"Süt 1 L"_s, u"Çay 500 g"_s, u"205,20"_s, u"Genel Toplam"_s, u"206,47 ₺"_s,
              u"CARI"_s, u"Şube teslimi"_s})
            QVERIFY2(metin.contains(beklenen), qPrintable(beklenen + u" yok: "_s + metin));
    }

    // The invoice from the preview onto the "A4" queue, read back from the job.
    void onizlemedenBasilir()
    {
        TEST_YAZICISI_GEREKLI(yazici);
        faturaYaz(u"NAKİT"_s);
        QFile(yazici.cikti).resize(0);
        TfaturaIslem f;
        f.setFaturaTuru(FaturaCesidi::satis);
        f.setDuzenlenecekFaturaId(TestKurulumu::deger(u"select id from fatura"_s).toLongLong());
        f.show();
        bool goruldu = false;
        QString hata = u"önizleme açılmadı"_s;
        modaldaCalistir<TraporOnizleme>(
            [&](TraporOnizleme* o) {
                QPrinter p;
                p.setPrinterName(u"A4"_s);
                hata = sayfalariYazdir(p, o->gosterilenSayfalar());
            },
            &goruldu);
        f.btnYazdir->click();
        QVERIFY(goruldu);
        QCOMPARE(hata, QString());
        QTRY_VERIFY_WITH_TIMEOUT(pdfTamam(yazici.cikti), 60000);
        const QString metin = programCiktisi(u"pdftotext"_s, {yazici.cikti, u"-"_s}).simplified();
        for (const QString& beklenen : {u"SATIŞ FATURASI"_s, u"Ayşe Yılmaz Gıda"_s, u"Süt 1 L"_s,
                                        u"Çay 500 g"_s, u"205,20"_s, u"206,47"_s, u"NAKİT"_s})
            QVERIFY2(metin.contains(beklenen), qPrintable(beklenen + u" yok: "_s + metin));
    }
};

QTEST_MAIN(TstFaturaEkran)
#include "tst_faturaEkran.moc"
