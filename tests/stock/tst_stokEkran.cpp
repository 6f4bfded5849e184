// The stock screens' wiring: modes and captions, keys, focus after a refused save, the clothing
// tab, the movements tab and its totals, the definitions, the movement screen, and the labels:
// a shelf label printed on a CUPS queue QStringLiteral("POS58") must scan back to the product's
// barcode.
#include "../ortak/testYazicisi.h"
#include "core/gridF.h"
#include "core/senaryoEtkilesim.h"
#include "reports/raporYazdir.h"
#include "stock/stokFormF.h"
#include "stock/stokKarti.h"
#include "stock/stokTanim.h"
#include "stock/stokTanimFormF.h"
#include "stock/stokislemFormF.h"
#include "stock/stoklarFormF.h"
#include "stokFikstur.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSqlField>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>

using namespace stokFikstur;

namespace
{

// A person's choice in a combo box: a click opens it, a click on the item chooses it.
void kombodanSec(QComboBox* c, const QString& metin)
{
    QTest::mouseClick(c, Qt::LeftButton);
    QAbstractItemView* v = c->view();
    QTRY_VERIFY(v->isVisible());
    // A person looks before choosing: a release as fast as a double click is taken as the end
    // of the opening click, not as a choice.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const int r = c->findText(metin);
    QVERIFY2(r >= 0, qPrintable(metin));
    const QModelIndex i = v->model()->index(r, c->modelColumn());
    v->scrollTo(i);
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(i).center());
    QTRY_VERIFY(!v->isVisible());
    QCOMPARE(c->currentText(), metin);
}

// A box touched and its text typed over; "" only empties it.
void uzerineYaz(QLineEdit* e, const QString& metin)
{
    QTest::mouseClick(e, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), e);
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, metin);
}

// What zbarimg reads from a PNG, one QStringLiteral("TYPE:data") a line.
QStringList barkodOku(const QString& png)
{
    return programCiktisi(QStringLiteral("zbarimg"), {QStringLiteral("-q"), png})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
} // namespace

class TstStokEkran : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestKurulumu> kurulum;
    QString cupsKlasoru, cupsCiktisi, cupsYok, cupsHatasi;
    TestYazicisi yazici;

    void hazirla()
    {
        kurulum = std::make_unique<TestKurulumu>();
        QVERIFY2(kurulum->hazir(), qPrintable(kurulum->hata));
        raporlariKopyala(*kurulum);
        yoneticiOl();
    }

private slots:
    void initTestCase()
    {
        yazici = TestYazicisi::baslat(QStringLiteral("POS58"));
        cupsYok = yazici.yok;
        cupsHatasi = yazici.hata;
        cupsKlasoru = yazici.klasor;
        cupsCiktisi = yazici.cikti;
    }

    void cleanupTestCase() { yazici.durdur(); }

    void init() { hazirla(); }
    void cleanup() { kurulum.reset(); }

    void kipler()
    {
        urunEkle({{QStringLiteral("stokkodu"), QStringLiteral("A1")},
                  {QStringLiteral("stokadi"), QStringLiteral("Ayran")},
                  {QStringLiteral("satisfiyat1"), 12.5}});
        SenaryoEtkilesim s;
        TstokForm yeni;
        yeni.yeniKayitModu();
        QCOMPARE(yeni.windowTitle(), QStringLiteral("Yeni Stok Kaydı"));
        QVERIFY(yeni.edtStokKodu->isEnabled());
        QVERIFY(!yeni.pcStok->isTabVisible(yeni.pcStok->indexOf(yeni.shtGiyim)));

        TstokForm duzenle;
        QVERIFY(duzenle.duzenlemeModu(QStringLiteral("A1")));
        QCOMPARE(duzenle.windowTitle(), QStringLiteral("Stok Kartı Düzenle"));
        QVERIFY(!duzenle.edtStokKodu->isEnabled());
        QVERIFY(duzenle.edtBarkod->isEnabled());
        QCOMPARE(duzenle.edtStokADi->text(), QStringLiteral("Ayran"));
        QCOMPARE(duzenle.edtSatisFiyat1KdvDahil->text(), QStringLiteral("12,5"));
        QCOMPARE(duzenle.cbBirim->currentText(), QStringLiteral("ADET"));
        QVERIFY(!duzenle.btnKaydet->isEnabled());

        QSqlRecord m;
        for (const char* ad : {"barkod", "urunAdi", "stokkodu", "kdv", "birim"})
            m.append(QSqlField(QString::fromLatin1(ad)));
        m.setValue(QStringLiteral("urunAdi"), QStringLiteral("Kefir"));
        TstokForm master;
        master.LoadFromMasterRecord(m);
        QCOMPARE(master.windowTitle(), QStringLiteral("Yeni Stok Kaydı (Master Listeden)"));
        QCOMPARE(master.edtStokADi->text(), QStringLiteral("Kefir"));
        QCOMPARE(master.edtSatisFiyat1KdvDahil->text(), QStringLiteral("0"));
        QCOMPARE(s.metinler(), QStringList());
    }

    void etiketSablonuYoksa()
    {
        QFile::remove(kurulum->yol(QStringLiteral("Raporlar/stok_Barkod.fr3")));
        SenaryoEtkilesim s;
        TstokForm f;
        QCOMPARE(s.metinler(),
                 QStringList{QStringLiteral("Raporlar\\stok_Barkod.fr3 Dosyası bulunamadı..")});
        f.yeniKayitModu();
        f.btnRafEtiketiClick(); // the absolute path names the same missing file
        QCOMPARE(s.kayitlar.last().duz, true);
        QVERIFY(s.metinler().last().contains(QStringLiteral("stok_Barkod.fr3")));
    }

    void klavyeAkisi()
    {
        SenaryoEtkilesim s;
        TstokForm f;
        f.yeniKayitModu();
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.edtBarkod->setFocus();
        QTest::keyClicks(f.edtBarkod, QStringLiteral("8690001"));
        QTest::keyClick(f.edtBarkod, Qt::Key_Return);
        QCOMPARE(f.edtStokKodu->text(), QStringLiteral("8690001"));
        QCOMPARE(f.kart->metin(QStringLiteral("stokkodu")), QStringLiteral("8690001"));
        QCOMPARE(QApplication::focusWidget(), f.edtStokADi);
        QTest::keyClicks(f.edtStokADi, QStringLiteral("Seker"));
        QTest::keyClick(f.edtStokADi, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f.edtSatisFiyat1KdvDahil);
        QTest::keyClicks(f.edtSatisFiyat1KdvDahil, QStringLiteral("12.50")); // keypad point
        QTest::keyClick(f.edtSatisFiyat1KdvDahil, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f.edtAlisFiyatKDVdahil);
        QCOMPARE(f.edtSatisFiyat1KdvDahil->text(), QStringLiteral("12,5")); // formatted on leaving
        QCOMPARE(f.kart->deger(QStringLiteral("satisfiyat1")).toDouble(), 12.5);
        f.pcAlt->setCurrentWidget(f.shtBarkodlar);
        f.DBEdit[0]->setFocus();
        QTest::keyClick(f.DBEdit[0], Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f.DBEdit[1]);
        QVERIFY(f.isVisible()); // no button took the Enter
        QCOMPARE(s.metinler(), QStringList());

        // A refused save lands in the box that is wrong, also on the barcode tab.
        f.pcAlt->setCurrentIndex(0);
        f.DBEdit[1]->setText(QStringLiteral("8690001"));
        f.kart->kutuMetniAyarla(QStringLiteral("barkod3"), QStringLiteral("8690001"));
        f.btnKaydetClick();
        QCOMPARE(s.metinler(), QStringList{QStringLiteral(
                                   "Barkod3 alanındaki barkod, Ana Barkod alanında da mevcut.")});
        QCOMPARE(f.pcAlt->currentWidget(), f.shtBarkodlar);
        QCOMPARE(QApplication::focusWidget(), f.DBEdit[1]);
        QVERIFY(f.isVisible());
    }

    void kayitKapatir()
    {
        SenaryoEtkilesim s;
        TstokForm f;
        f.yeniKayitModu();
        QTest::keyClicks(f.edtStokKodu, QStringLiteral("K9"));
        QTest::keyClicks(f.edtStokADi, QStringLiteral("Kola"));
        QTest::keyClicks(f.edtSatisFiyat1KdvDahil, QStringLiteral("25"));
        f.cbBirim->setCurrentIndex(0);
        emit f.cbBirim->activated(0);
        emit f.cbGrup->activated(0);
        f.show();
        f.btnKaydetClick();
        QCOMPARE(s.metinler(), QStringList{QStringLiteral("Kayıt başarılı..")});
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(sayi(QStringLiteral(
                     "select count(*) from stok where stokkodu='K9' and satisfiyat1=25")),
                 1);
    }

    // The VAT box is the product's rate: what it shows is written to stok.kdv, and a card
    // whose box is empty is not saved.
    void kdvKaydedilir_data()
    {
        QTest::addColumn<bool>("yeni");       // a new card, or the card of a product at 8 %
        QTest::addColumn<QString>("yazilan"); // typed over the box; null: left as it is
        QTest::addColumn<int>("kdv");         // -1: refused
        QTest::newRow("yeni, dokunulmadan") << true << QString() << 20;
        QTest::newRow("yeni, 10") << true << QStringLiteral("10") << 10;
        QTest::newRow("yeni, 0") << true << QStringLiteral("0") << 0;
        QTest::newRow("yeni, boş") << true << QStringLiteral("") << -1;
        QTest::newRow("düzenle, 1") << false << QStringLiteral("1") << 1;
        QTest::newRow("düzenle, boş") << false << QStringLiteral("") << -1;
    }
    void kdvKaydedilir()
    {
        QFETCH(bool, yeni);
        QFETCH(QString, yazilan);
        QFETCH(int, kdv);
        urunEkle({{QStringLiteral("stokkodu"), QStringLiteral("A1")},
                  {QStringLiteral("stokadi"), QStringLiteral("Ayran")},
                  {QStringLiteral("kdv"), 8}});
        SenaryoEtkilesim s;
        TstokForm f;
        if (yeni)
            f.yeniKayitModu();
        else
            f.duzenlemeModu(QStringLiteral("A1"));
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(f.edtKDV->text(), yeni ? QStringLiteral("20") : QStringLiteral("8"));
        if (yeni) {
            QTest::mouseClick(f.edtBarkod, Qt::LeftButton);
            QTest::keyClicks(f.edtBarkod, QStringLiteral("8690001"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Kefir"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), f.edtSatisFiyat1KdvDahil);
            QTest::keyClicks(f.edtSatisFiyat1KdvDahil, QStringLiteral("25"));
            QTest::keyClick(f.edtSatisFiyat1KdvDahil, Qt::Key_Return);
            kombodanSec(f.cbBirim, QStringLiteral("ADET"));
            kombodanSec(f.cbGrup, QStringLiteral("GENEL"));
        }
        if (!yazilan.isNull())
            uzerineYaz(f.edtKDV, yazilan);
        QCOMPARE(f.edtKDV->text(), yazilan.isNull() ? QStringLiteral("20") : yazilan);
        QTest::mouseClick(f.btnKaydet, Qt::LeftButton);

        const QString kod = yeni ? QStringLiteral("8690001") : QStringLiteral("A1");
        const QVariant kayitli = TestKurulumu::deger(
            QStringLiteral("select kdv from stok where stokkodu = '") + kod + QLatin1Char('\''));
        if (kdv < 0) {
            QCOMPARE(s.metinler(), QStringList{QStringLiteral("KDV alanı boş olamaz..")});
            QVERIFY(f.isVisible());
            QCOMPARE(QApplication::focusWidget(), f.edtKDV);
            if (yeni)
                QVERIFY(!kayitli.isValid() || kayitli.isNull());
            else
                QCOMPARE(kayitli.toInt(), 8);
            return;
        }
        QCOMPARE(s.metinler(), QStringList{QStringLiteral("Kayıt başarılı..")});
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QVERIFY(!kayitli.isNull());
        QCOMPARE(kayitli.toInt(), kdv);
    }

    void kapatirkenSorar()
    {
        urunEkle({{QStringLiteral("stokkodu"), QStringLiteral("A1")},
                  {QStringLiteral("stokadi"), QStringLiteral("Ayran")}});
        TstokForm f;
        f.duzenlemeModu(QStringLiteral("A1"));
        f.show();
        {
            SenaryoEtkilesim s;
            f.reject(); // untouched: closes without a question
            QCOMPARE(s.metinler(), QStringList());
            QVERIFY(!f.isVisible());
        }
        f.show();
        QTest::keyClicks(f.edtStokADi, QStringLiteral("2"));
        SenaryoEtkilesim s;
        f.btnKapat->click();
        QCOMPARE(s.metinler(), QStringList{QStringLiteral(
                                   "Kaydedilmemiş değişiklikler var. çıkmak istiyormusunuz?")});
        QVERIFY(f.isVisible());
        s.cevaplar.enqueue(true);
        f.btnKapat->click();
        QVERIFY(!f.isVisible());
        QCOMPARE(TestKurulumu::deger(QStringLiteral("select stokadi from stok")).toString(),
                 QStringLiteral("Ayran"));
    }

    void giyimSekmesi()
    {
        urunEkle({{QStringLiteral("stokkodu"), QStringLiteral("T1")},
                  {QStringLiteral("stokadi"), QStringLiteral("Tişört")}});
        TstokForm f;
        f.duzenlemeModu(QStringLiteral("T1"));
        f.show();
        const int i = f.pcStok->indexOf(f.shtGiyim);
        QVERIFY(!f.pcStok->isTabVisible(i));
        QTest::mouseClick(f.chkGiyim, Qt::LeftButton);
        QVERIFY(f.pcStok->isTabVisible(i));
        QCOMPARE(f.pcStok->currentIndex(), i);
        QVERIFY(f.kart->renkler()->acik());
        QTest::mouseClick(f.chkGiyim, Qt::LeftButton);
        QVERIFY(!f.pcStok->isTabVisible(i));
    }

    // The colour list of a clothing product: Vazgeç while a colour is being typed drops it, a
    // row without a name is refused, a named one is posted by the next Ekle.
    void giyimListesiVazgec()
    {
        const qint64 id = urunEkle(
            {{QStringLiteral("stokkodu"), QStringLiteral("T1")}, {QStringLiteral("giyim"), 1}});
        SenaryoEtkilesim s;
        TstokForm f;
        f.duzenlemeModu(QStringLiteral("T1"));
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTabBar* sekmeler = f.pcStok->tabBar();
        QTest::mouseClick(sekmeler, Qt::LeftButton, {},
                          sekmeler->tabRect(f.pcStok->indexOf(f.shtGiyim)).center());
        QCOMPARE(f.pcStok->currentWidget(), f.shtGiyim);
        auto dugme = [&](const QString& baslik) {
            for (QPushButton* b : f.grdRenk->parentWidget()->findChildren<QPushButton*>())
                if (b->text() == baslik)
                    return b;
            return static_cast<QPushButton*>(nullptr);
        };
        QPushButton* ekle = dugme(QStringLiteral("Ekle"));
        QPushButton* vazgec = dugme(QStringLiteral("Vazgeç"));
        QVERIFY(ekle && vazgec);
        QTreeView* v = f.grdRenk->gorunum();
        const QString renkler =
            QStringLiteral("select count(*) from stok_renk where stokid = ") + QString::number(id);

        QTest::mouseClick(ekle, Qt::LeftButton);
        QVERIFY(v->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("KIRMIZI"));
        QTest::mouseClick(vazgec, Qt::LeftButton);
        QCOMPARE(f.kart->renkler()->rowCount(), 0);
        QCOMPARE(sayi(renkler), 0);

        QTest::mouseClick(ekle, Qt::LeftButton);
        QTest::mouseClick(ekle, Qt::LeftButton);
        QCOMPARE(s.metinler(), QStringList{QStringLiteral("Renk Adı alanı boş olamaz..")});
        QCOMPARE(sayi(renkler), 0);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("MAVI"));
        QTest::mouseClick(ekle, Qt::LeftButton);
        QCOMPARE(sayi(renkler + QStringLiteral(" and renk_adi = 'MAVI'")), 1);
        QTest::mouseClick(vazgec, Qt::LeftButton);
        QCOMPARE(f.kart->renkler()->rowCount(), 1);
    }

    void hareketSekmesi()
    {
        const qint64 id = urunEkle({{QStringLiteral("stokkodu"), QStringLiteral("S1")},
                                    {QStringLiteral("stokadi"), QStringLiteral("Süt")}});
        hareketEkle(id, QStringLiteral("SG"), QStringLiteral("G"), 10, 12);
        hareketEkle(id, QStringLiteral("HS"), QStringLiteral("C"), 3, 20);
        SenaryoEtkilesim s;
        TstokForm f;
        f.duzenlemeModu(QStringLiteral("S1"));
        QVERIFY(f.grpUrun->title().endsWith(QStringLiteral("=7")));
        f.pcStok->setCurrentWidget(f.shtHareket);
        QCOMPARE(f.grdHareket->model()->rowCount(), 2);
        QCOMPARE(f.edtKalan->text(), QStringLiteral("7"));
        QCOMPARE(f.edtGiren->text(), QStringLiteral("10 / 12 TL"));
        QCOMPARE(f.edtCikan->text(), QStringLiteral("3 / 20 TL"));
        QCOMPARE(f.edtToplamTutar->text(), QStringLiteral("32 TL"));
        f.grdHareket->model()->setSutunFiltresi(QStringLiteral("adi"), QStringLiteral("hızlı"));
        QCOMPARE(f.edtKalan->text(), QStringLiteral("-3"));
        QCOMPARE(f.edtGiren->text(), QStringLiteral("0 / 0 TL"));
        QCOMPARE(s.metinler(), QStringList()); // stok_Hareket.fr3 is shipped

        QVERIFY(f.btnEtiketTasarim->isHidden());
        QTest::mouseDClick(f.edtToplamTutar, Qt::LeftButton);
        QVERIFY(!f.btnEtiketTasarim->isHidden());
    }

    void stokIslemEkrani()
    {
        const qint64 id = urunEkle({{QStringLiteral("stokkodu"), QStringLiteral("S1")},
                                    {QStringLiteral("stokadi"), QStringLiteral("Süt")},
                                    {QStringLiteral("alisfiyat"), 12.0}});
        TstokislemForm f;
        f.setWindowTitle(QStringLiteral("Stok Giriş"));
        QVERIFY(f.urunAc(id));
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(QApplication::focusWidget(), f.edtMiktar);
        QCOMPARE(f.edtAlisFiyat->text(), QStringLiteral("12"));
        QTest::keyClicks(f.edtMiktar, QStringLiteral("2.5")); // the point is not taken
        QCOMPARE(f.edtMiktar->text(), QStringLiteral("25"));
        f.edtMiktar->clear();
        QTest::keyClicks(f.edtMiktar, QStringLiteral("2,5"));
        SenaryoEtkilesim s;
        QTest::keyClick(f.edtMiktar, Qt::Key_Return);
        QCOMPARE(s.metinler(), QStringList{QStringLiteral("Kayıt Başarılı")});
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(TestKurulumu::deger(QStringLiteral("select miktar from stokhar")).toDouble(), 2.5);
    }

    void tanimlar()
    {
        SenaryoEtkilesim s;
        TstokTanimForm f;
        QCOMPARE(f.windowTitle(), QStringLiteral("Stok Tanımları"));
        QCOMPARE(f.pcTanim->currentIndex(), 0);
        f.pcTanim->setCurrentIndex(1);
        QCOMPARE(f.aktifListe(), f.qGrup);
        f.btnEkleClick();
        const int r = f.qGrup->rowCount() - 1;
        f.qGrup->setData(f.qGrup->index(r, f.qGrup->fieldIndex(QStringLiteral("adi"))),
                         QStringLiteral("İÇECEK"));
        f.reject(); // closing keeps the new group
        QCOMPARE(sayi(QStringLiteral("select count(*) from grup where adi='İÇECEK'")), 1);

        // Offered on the card as soon as the definitions are closed.
        StokKarti k;
        QCOMPARE(k.gruplar()->index(k.gruplar()->rowCount() - 1, 1).data().toString(),
                 QStringLiteral("İÇECEK"));

        // A unit in use can go; its products then show no unit.
        urunEkle({{QStringLiteral("stokkodu"), QStringLiteral("P")}, {QStringLiteral("birim"), 4}});
        TstokTanimForm g;
        s.cevaplar.enqueue(true);
        g.grdBirim->setAktifSatir(3);
        g.btnSilClick();
        QCOMPARE(sayi(QStringLiteral("select count(*) from birim where id=4")), 0);
        TstokForm kart;
        kart.duzenlemeModu(QStringLiteral("P"));
        QCOMPARE(kart.cbBirim->currentIndex(), -1);
    }

    // Ekle twice, then Vazgeç, on each tab: the empty row is refused in Turkish, dropped, and
    // nothing without a name reaches the table; a typed name is posted by the next Ekle.
    void tanimBosAd_data()
    {
        QTest::addColumn<int>("sekme");
        QTest::addColumn<QString>("tablo");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("Birimler") << 0 << QStringLiteral("birim")
                                  << QStringLiteral("Birim Adı alanı boş olamaz..");
        QTest::newRow("Gruplar") << 1 << QStringLiteral("grup")
                                 << QStringLiteral("Grup Adı alanı boş olamaz..");
        QTest::newRow("Markalar") << 2 << QStringLiteral("marka")
                                  << QStringLiteral("Marka Adı alanı boş olamaz..");
    }
    void tanimBosAd()
    {
        QFETCH(int, sekme);
        QFETCH(QString, tablo);
        QFETCH(QString, mesaj);
        const QString sayim = QStringLiteral("select count(*) from ") + tablo;
        const QString adsiz = sayim + QStringLiteral(" where trim(coalesce(adi, '')) = ''");
        const int once = sayi(sayim);
        SenaryoEtkilesim s;
        TstokTanimForm f;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTabBar* sekmeler = f.pcTanim->tabBar();
        QTest::mouseClick(sekmeler, Qt::LeftButton, {}, sekmeler->tabRect(sekme).center());
        QCOMPARE(f.pcTanim->currentIndex(), sekme);
        TanimListesi* liste = f.aktifListe();
        QTreeView* v = f.aktifGrid()->gorunum();

        QTest::mouseClick(f.btnEkle, Qt::LeftButton);
        QTest::mouseClick(f.btnEkle, Qt::LeftButton);
        QCOMPARE(s.metinler(), QStringList{mesaj});
        QCOMPARE(liste->rowCount(), once + 1); // the empty row, waiting for its name
        QTest::mouseClick(f.btnVazgec, Qt::LeftButton);
        QCOMPARE(liste->rowCount(), once);
        QVERIFY(!liste->isDirty());
        QCOMPARE(sayi(sayim), once);

        // Vazgeç while a name is being typed drops the row with what was typed.
        QTest::mouseClick(f.btnEkle, Qt::LeftButton);
        QVERIFY(v->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("VAZGECILEN"));
        QTest::mouseClick(f.btnVazgec, Qt::LeftButton);
        QCOMPARE(liste->rowCount(), once);
        QCOMPARE(sayi(sayim), once);

        // A name typed into the grid's editor is posted by the next Ekle; spaces are no name.
        QTest::mouseClick(f.btnEkle, Qt::LeftButton);
        QVERIFY(v->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("YENI TANIM"));
        QTest::mouseClick(f.btnEkle, Qt::LeftButton);
        QCOMPARE(sayi(sayim + QStringLiteral(" where adi = 'YENI TANIM'")), 1);
        QVERIFY(v->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("   "));
        QTest::mouseClick(f.btnKaydet, Qt::LeftButton);
        QCOMPARE(s.metinler(), (QStringList{mesaj, mesaj}));
        QVERIFY(v->isAncestorOf(QApplication::focusWidget())); // back in the row to name
        QTest::mouseClick(f.btnKapat, Qt::LeftButton);
        QCOMPARE(s.metinler(), (QStringList{mesaj, mesaj, mesaj}));
        QVERIFY(f.isVisible());
        QTest::mouseClick(f.btnVazgec, Qt::LeftButton);
        QTest::mouseClick(f.btnKapat, Qt::LeftButton);
        QVERIFY(!f.isVisible());
        QCOMPARE(sayi(sayim), once + 1);
        QCOMPARE(sayi(adsiz), 0);
    }

    void rafEtiketiOkunur_data()
    {
        QTest::addColumn<QString>("barkod");
        QTest::addColumn<QString>("tur"); // as zbarimg names it
        QTest::newRow("EAN-13") << QStringLiteral("8690000000012") << QStringLiteral("EAN-13");
        QTest::newRow("EAN-8") << QStringLiteral("00000420") << QStringLiteral("EAN-8");
        QTest::newRow("dükkanın kodu") << QStringLiteral("1000001") << QStringLiteral("CODE-128");
    }
    void rafEtiketiOkunur()
    {
        QFETCH(QString, barkod);
        QFETCH(QString, tur);
        if (!cupsYok.isEmpty())
            QSKIP(qPrintable(cupsYok));
        if (!cupsHatasi.isEmpty())
            QFAIL(qPrintable(cupsHatasi));
        const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
        if (pdftoppm.isEmpty() || zbarimg.isEmpty())
            QSKIP("pdftoppm ya da zbarimg yok: basılan etiket okunamıyor");
        urunEkle({{QStringLiteral("stokkodu"), QStringLiteral("R1")},
                  {QStringLiteral("stokadi"), QStringLiteral("Domates Salçası 830 g")},
                  {QStringLiteral("barkod"), barkod},
                  {QStringLiteral("satisfiyat1"), 64.9}});
        QFile(cupsCiktisi).resize(0);

        SenaryoEtkilesim s;
        TstokForm f;
        QVERIFY(f.duzenlemeModu(QStringLiteral("R1")));
        f.btnRafEtiketiClick();
        QCOMPARE(s.metinler(), QStringList());
        QTRY_VERIFY_WITH_TIMEOUT(pdfTamam(cupsCiktisi), 60000);

        const QString metin =
            programCiktisi(QStringLiteral("pdftotext"), {cupsCiktisi, QStringLiteral("-")});
        QVERIFY2(metin.contains(QStringLiteral("Domates Salçası 830 g")), qPrintable(metin));
        QVERIFY2(metin.contains(QStringLiteral("64,90 ₺")), qPrintable(metin));

        const QString onEk = kurulum->yol(QStringLiteral("etiket"));
        programCiktisi(pdftoppm, {QStringLiteral("-r"), QStringLiteral("300"),
                                  QStringLiteral("-png"), cupsCiktisi, onEk});
        const QStringList okunan = barkodOku(onEk + QStringLiteral("-1.png"));
        QCOMPARE(okunan, QStringList{tur + QLatin1Char(':') + barkod});
    }

    // The list's labels: only the rows the grid shows, after saying how many.
    void listeEtiketleriSuzulur()
    {
        if (!cupsYok.isEmpty())
            QSKIP(qPrintable(cupsYok));
        if (!cupsHatasi.isEmpty())
            QFAIL(qPrintable(cupsHatasi));
        urunEkle({{QStringLiteral("stokkodu"), QStringLiteral("L1")},
                  {QStringLiteral("stokadi"), QStringLiteral("Kırmızı Elma")},
                  {QStringLiteral("barkod"), QStringLiteral("8690000000012")}});
        urunEkle({{QStringLiteral("stokkodu"), QStringLiteral("L2")},
                  {QStringLiteral("stokadi"), QStringLiteral("Domates")},
                  {QStringLiteral("barkod"), QStringLiteral("8690000000029")}});
        QFile(cupsCiktisi).resize(0);
        SenaryoEtkilesim s;
        TstoklarForm f;
        f.grdStoklar->model()->setSutunFiltresi(QStringLiteral("stokadi"), QStringLiteral("elma"));
        s.cevaplar.enqueue(false);
        f.barkodyazClick();
        QCOMPARE(s.metinler(),
                 QStringList{QStringLiteral("1 adet etiket yazdırılacak. Emin misiniz?")});
        s.cevaplar.enqueue(true);
        f.barkodyazClick();
        QTRY_VERIFY_WITH_TIMEOUT(pdfTamam(cupsCiktisi), 60000);
        const QString metin =
            programCiktisi(QStringLiteral("pdftotext"), {cupsCiktisi, QStringLiteral("-")});
        QVERIFY2(metin.contains(QStringLiteral("Kırmızı Elma")), qPrintable(metin));
        QVERIFY2(!metin.contains(QStringLiteral("Domates")), qPrintable(metin));
    }

    void urunEtiketi()
    {
        // The product label goes to QStringLiteral("ARGOX"), which this machine lacks: said,
        // nothing printed.
        urunEkle({{QStringLiteral("stokkodu"), QStringLiteral("U1")},
                  {QStringLiteral("stokadi"), QStringLiteral("Zeytinyağı 1 L")},
                  {QStringLiteral("barkod"), QStringLiteral("8690000000029")},
                  {QStringLiteral("satisfiyat1"), 389.5}});
        SenaryoEtkilesim s;
        TstokForm f;
        f.duzenlemeModu(QStringLiteral("U1"));
        f.btnUrunEtiketiClick();
        QCOMPARE(s.metinler(), QStringList{QStringLiteral("Yazıcı bulunamadı: ARGOX")});
        QVERIFY(f.frxEtiket.dosyaYolu().endsWith(QStringLiteral("Raporlar/etiket.fr3")));

        // What it would print scans as well.
        if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
            QSKIP("zbarimg yok");
        const QString png = kurulum->yol(QStringLiteral("urun.png"));
        QCOMPARE(f.frxEtiket.pngKaydet(png, 300), QString());
        QCOMPARE(f.frxEtiket.sayfalar().size(), 1);
        QCOMPARE(barkodOku(png), QStringList{QStringLiteral("EAN-13:8690000000029")});
        QVERIFY(f.frxEtiket.uyarilar().isEmpty());
    }
};

QTEST_MAIN(TstStokEkran)
#include "tst_stokEkran.moc"
