#include "../invoices/acilirListe.h"
#include "../ortak/fikstur.h"
#include "../ortak/testYazicisi.h"
#include "core/ayarDosyasi.h"
#include "core/ekranKaydi.h"
#include "core/gridF.h"
#include "core/oturum.h"
#include "core/senaryoEtkilesim.h"
#include "core/veritabani.h"
#include "pos/frmTopluFiyatF.h"
#include "pos/hizliSatis.h"
#include "pos/hizliSatisFormF.h"
#include "pos/satisTamamla.h"
#include "reports/escPos.h"
#include "reports/fisYazici.h"
#include "reports/raporTasarimF.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <memory>

using namespace Qt::StringLiterals;

// GS V 66 0: feed to the cutter and cut.
const QByteArray kes = QByteArray::fromHex("1d564200");

class TstSatisEkran : public QObject
{
    Q_OBJECT

    TestYazicisi yazici;
    std::unique_ptr<TestKurulumu> k;
    int seker = 0, cay = 0;

    QString pdfMetni(qint64 nereden)
    {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            return {};
        const QString yol = k->yol(QStringLiteral("is.pdf"));
        QFile f(yol);
        if (!f.open(QIODevice::WriteOnly))
            return {};
        f.write(dosyaSonu(yazici.cikti, nereden));
        f.close();
        return programCiktisi(pdftotext, {yol, QStringLiteral("-")});
    }

    // One whole ESC/POS job printed from byte `nereden` on: it ends with the cut.
    QByteArray escPosIsi(qint64 nereden)
    {
        QByteArray b;
        for (QDeadlineTimer son(30000); !son.hasExpired(); QTest::qWait(50))
            if ((b = dosyaSonu(yazici.cikti, nereden)).endsWith(kes))
                break;
        return b;
    }

    // The receipt of the basket of init() as the printer prints it.
    static QStringList beklenenFis(const QString& fisNo, const QDateTime& zaman)
    {
        const QString tarih = u"Tarih: "_s + zaman.toString(u"dd.MM.yyyy"_s);
        const QString saat = u"Saat: "_s + zaman.toString(u"HH:mm"_s);
        return {u" Torvel Market"_s, // double width: 16 columns
                u" Gülbahçe Sok. Köşe Apt. No: 5"_s,
                u"         Çiğli / İZMİR"_s,
                u"      Tel: 0312 555 12 34"_s,
                u"--------------------------------"_s,
                u"       MÜŞTERİ BİLGİ FİŞİ"_s,
                u"   *** MALİ DEĞERİ YOKTUR ***"_s,
                tarih + QString(32 - tarih.size() - saat.size(), u' ') + saat,
                u"Fiş No: "_s + fisNo,
                u"[BARKOD "_s + fisNo + u']',
                u"--------------------------------"_s,
                u"Ürün Adı           KDV    Toplam"_s,
                u"--------------------------------"_s,
                u"Şeker Küp 1 KG"_s,
                u" 2 x 10,00         %10     20,00"_s,
                u"Çaykur Rize Çayı"_s,
                u" 1 x 5,00          %20      5,00"_s,
                u" İndirim                   -1,00"_s,
                u"--------------------------------"_s,
                u"Ara Toplam :               25,00"_s,
                u"Toplam İskonto :            1,00"_s,
                u"================================"_s,
                u"GENEL TOPLAM            24,00 TL"_s,
                u"================================"_s,
                u"KDV Oranı      Tutar         KDV"_s,
                u"KDV %10        20,00        1,82"_s,
                u"KDV %20         4,00        0,67"_s,
                u"Toplam KDV :                2,49"_s,
                u"KDV Hariç Toplam :         21,51"_s,
                u"--------------------------------"_s,
                u"Ödeme :                    Nakit"_s,
                u"--------------------------------"_s,
                u"   *** MALİ DEĞERİ YOKTUR ***"_s,
                u"   BİZİ TERCİH ETTİĞİNİZ İÇİN"_s,
                u"        TEŞEKKÜR EDERİZ"_s,
                u"[KES]"_s};
    }

    static void goster(ThizliSatisForm& f)
    {
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
    }

    // The "Ürün Bul" tab opened by a touch on it, its list once the search has filled it.
    static QTreeView* urunBulAc(ThizliSatisForm& f, int satirSayisi)
    {
        QTabBar* sekmeler = f.cxPageControl1->tabBar();
        QTest::mouseClick(sekmeler, Qt::LeftButton, {}, sekmeler->tabRect(1).center());
        if (f.cxPageControl1->currentIndex() != 1)
            return nullptr;
        if (!QTest::qWaitFor([&] { return f.grdUrunAra->model()->rowCount() == satirSayisi; }))
            return nullptr;
        return f.grdUrunAra->gorunum();
    }

    // Where a cell's check box lies, as the list hands the cell to its delegate.
    static QRect onayKutusu(QTreeView* v, const QModelIndex& i)
    {
        struct Gorunum : QTreeView {
            using QTreeView::initViewItemOption;
        };
        struct Temsilci : QStyledItemDelegate {
            using QStyledItemDelegate::initStyleOption;
        } t;
        QStyleOptionViewItem o;
        static_cast<Gorunum*>(v)->initViewItemOption(&o);
        o.rect = v->visualRect(i);
        t.initStyleOption(&o, i);
        return v->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &o, v);
    }

    // Marks products of the search list as a cashier does: a touch on the check box of the
    // first rows, Space on the mark cell of the others (touched beside its box to bring the
    // keyboard there).
    static void isaretle(ThizliSatisForm& f, const QList<int>& tiklanan, const QList<int>& bosluk)
    {
        QTreeView* v = f.grdUrunAra->gorunum();
        const int secim = f.grdUrunAra->model()->sutunNo(u"Secim"_s);
        for (int r : tiklanan) {
            const QModelIndex i = v->model()->index(r, secim);
            QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, onayKutusu(v, i).center());
        }
        for (int r : bosluk) {
            const QModelIndex i = v->model()->index(r, secim);
            const QRect hucre = v->visualRect(i);
            QTest::mouseClick(v->viewport(), Qt::LeftButton, {},
                              QPoint(hucre.right() - 3, hucre.center().y()));
            QCOMPARE(v->currentIndex(), i);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        }
    }

    // The ticks the list shows, by product name.
    static QStringList isaretliler(const ThizliSatisForm& f)
    {
        QStringList l;
        const GridModeli* m = f.grdUrunAra->model();
        const int secim = m->sutunNo(u"Secim"_s);
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, secim).data(Qt::CheckStateRole).toInt() == Qt::Checked)
                l << m->deger(r, u"stokadi"_s).toString();
        return l;
    }

    // Opens the search list's menu with the right button and chooses the entry; then plays the
    // dialog it opens.
    static void menudenSec(ThizliSatisForm& f, const QString& giris,
                           const std::function<void()>& diyalog)
    {
        QTreeView* v = f.grdUrunAra->gorunum();
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* a : menu->actions())
                if (a->text() == giris) {
                    if (diyalog)
                        QTimer::singleShot(0, diyalog);
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
                    return;
                }
            menu->close();
        });
        // The right button, and the menu request the window system makes of it.
        const QPoint yer = v->visualRect(v->model()->index(0, 1)).center();
        QTest::mouseClick(v->viewport(), Qt::RightButton, {}, yer);
        QContextMenuEvent istek(QContextMenuEvent::Mouse, yer, v->viewport()->mapToGlobal(yer));
        QApplication::sendEvent(v->viewport(), &istek);
    }

private slots:
    void initTestCase()
    {
        // Our own cupsd with a raw queue "POS58" whose output lands in a file.
        yazici = TestYazicisi::baslat(QStringLiteral("POS58"));
    }

    void cleanupTestCase() { yazici.durdur(); }

    void init()
    {
        k = std::make_unique<TestKurulumu>();
        QVERIFY2(k->hazir(), qPrintable(k->hata));
        aktifKullaniciId = 1;
        // The shipped receipt template, where the installation keeps it.
        QVERIFY(QDir(k->klasor()).mkpath(QStringLiteral("Raporlar")));
        QVERIFY(QFile::copy(QStringLiteral(TORVEL_RAPORLAR "/perakende_fis.fr3"),
                            k->yol(QStringLiteral("Raporlar/perakende_fis.fr3"))));
        seker = stokEkle(u"SKR"_s, u"Şeker Küp 1 KG"_s, 10, 10);
        cay = stokEkle(u"CAY"_s, u"Çaykur Rize Çayı"_s, 5, 20);
        TestKurulumu::sql(QStringLiteral(
            "insert into cari (id, CARIKODU, CARIADI, tip) values (7, 'C7', 'Ayşe Yılmaz', 1)"));
        sepeteKoy(seker, 2, 10);
        sepeteKoy(cay, 1, 5, 1);
    }
    void cleanup()
    {
        EkranKaydi::sil(Ekran::stokKartiMasterdan);
        EkranKaydi::sil(Ekran::kullaniciDegistir);
        EkranKaydi::sil(Ekran::musteriBilgiKarti);
        k.reset();
    }

    // An unknown barcode found in the master list goes to the stock card the stock screens
    // registered, over the till; without them the till only says the barcode is unknown.
    void masterListesi_data()
    {
        QTest::addColumn<bool>("stokEkranlari");
        QTest::newRow("stok ekranları var") << true;
        QTest::newRow("stok ekranları yok") << false;
    }
    void masterListesi()
    {
        QFETCH(bool, stokEkranlari);
        TestKurulumu::sql(u"insert into StokMaster (barkod, urunAdi, stokkodu, kdv, birim) values "
                          "('8690000000999', 'Kefir', 'KF', 10, 1)"_s);
        QStringList acilanlar;
        QList<QWidget*> sahipler;
        if (stokEkranlari)
            EkranKaydi::kaydet(Ekran::stokKartiMasterdan,
                               [&](const QSqlRecord& master, QWidget* sahip) {
                                   acilanlar << master.value(u"urunAdi"_s).toString();
                                   sahipler << sahip;
                                   return true;
                               });
        SikiSenaryo s;
        if (stokEkranlari)
            s.cevaplar << true;
        ThizliSatisForm f;
        goster(f);
        QTest::keyClicks(f.edtBarkod, u"8690000000999"_s);
        QTest::keyClick(f.edtBarkod, Qt::Key_Return);
        if (stokEkranlari) {
            QCOMPARE(s.metinler(),
                     QStringList{u"Bu barkod ana stok listenizde bulunamadı.\r\nÜrün: "
                                 "Kefir\r\nMaster listede bulundu. Şimdi kaydetmek "
                                 "ister misiniz?"_s});
            QCOMPARE(acilanlar, QStringList{u"Kefir"_s});
            QCOMPARE(sahipler, QList<QWidget*>{&f});
            // The cashier sells it with one more Enter.
            QCOMPARE(f.edtBarkod->text(), u"8690000000999"_s);
        } else {
            QCOMPARE(s.metinler(), QStringList{u"Barkod Kayıtlı Değil"_s});
            QCOMPARE(f.edtBarkod->text(), QString());
        }
    }

    // Every scan puts its line in view as the current row, on the smallest till monitor where
    // the basket shows only a few lines: a new product its new line, a product already in the
    // basket the line whose quantity went up, also when it had scrolled out of view.
    void taranaSatirGorunur()
    {
        QStringList urunler;
        for (int i = 1; i <= 8; ++i) {
            urunler << u"Ürün %1"_s.arg(i);
            stokEkle(u"86900001%1"_s.arg(i), urunler.last(), 3, 10);
        }
        ThizliSatisForm f;
        f.resize(1024, 768);
        goster(f);
        QTreeView* v = f.grdHizliSatis->gorunum();
        const GridModeli* m = f.grdHizliSatis->model();
        // The line of this product: the current row, wholly inside the list's viewport.
        const auto gorunur = [&](const QString& ad) {
            for (int r = 0; r < v->model()->rowCount(); ++r)
                if (m->deger(r, u"adi"_s).toString() == ad)
                    return v->currentIndex().row() == r &&
                           v->viewport()->rect().contains(v->visualRect(v->model()->index(r, 0)));
            return false;
        };
        for (int i = 1; i <= 8; ++i) {
            QTest::keyClicks(QApplication::focusWidget(), u"86900001%1"_s.arg(i));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY2(gorunur(urunler.at(i - 1)), qPrintable(urunler.at(i - 1)));
        }
        QCOMPARE(v->model()->rowCount(), 10);
        // The till is as small as meant: the first scanned line is out of view by now.
        QVERIFY(!v->viewport()->rect().contains(v->visualRect(v->model()->index(2, 0))));

        QTest::keyClicks(QApplication::focusWidget(), u"869000011"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(v->model()->rowCount(), 10);
        QCOMPARE(m->deger(2, u"adet"_s).toDouble(), 2.0);
        QVERIFY(gorunur(urunler.first()));
    }

    // A double click on the date switches the user through whoever offers it.
    void tarihCiftTiklama()
    {
        int degistir = 0;
        EkranKaydi::kaydet(Ekran::kullaniciDegistir, [&](QWidget*) { ++degistir; });
        SikiSenaryo s;
        ThizliSatisForm f;
        goster(f);
        QTest::mouseDClick(f.lbl2, Qt::LeftButton);
        QCOMPARE(degistir, 1);
        EkranKaydi::sil(Ekran::kullaniciDegistir);
        QTest::mouseDClick(f.lbl2, Qt::LeftButton);
        QCOMPARE(degistir, 1);
    }

    // "RAPORLAR" opens the sales reports without asking for a permission, and the barcode box
    // gets the keyboard back.
    void raporlar()
    {
        int acilan = 0;
        EkranKaydi::kaydet(Ekran::hizliSatisRaporlari, [&](QWidget*) { ++acilan; });
        kasiyerOl({});
        SikiSenaryo s;
        ThizliSatisForm f;
        goster(f);
        QCOMPARE(f.btnRaporlar->text(), u"RAPORLAR"_s);
        f.btnRaporlar->click();
        QCOMPARE(acilan, 1);
        QCOMPARE(s.metinler(), QStringList());
        QCOMPARE(QApplication::focusWidget(), f.edtBarkod);
        EkranKaydi::sil(Ekran::hizliSatisRaporlari);
        yoneticiOl();
    }

    void dugmelerVeMenu()
    {
        SenaryoEtkilesim s;
        ThizliSatisForm f;
        // The template is there: no message at creation.
        QCOMPARE(s.metinler(), QStringList());
        QCOMPARE(f.btnNakit_satis->text(), QStringLiteral("Nakit (F2)"));
        QCOMPARE(f.btnKk_satis->text(), QStringLiteral("Kredi Kartı (F3)"));
        QCOMPARE(f.btnVeresiye_satis->text(), QStringLiteral("Veresiye (F4)"));
        QCOMPARE(f.BtnCekmece->text(), QStringLiteral("Çekmece"));
        for (QWidget* w : {static_cast<QWidget*>(f.cbFisYazdirma),
                           static_cast<QWidget*>(f.grdHizliSatis->gorunum())}) {
            QCOMPARE(w->contextMenuPolicy(), Qt::ActionsContextMenu);
            QCOMPARE(w->actions(), (QList<QAction*>{f.FisYazdr2, f.RaporTasarla1}));
        }
        QCOMPARE(f.FisYazdr2->text(), QStringLiteral("Fis Yazdır"));
        QCOMPARE(f.RaporTasarla1->text(), QStringLiteral("Rapor Tasarım"));

        // "Rapor Tasarım" opens the designer on the receipt, as loaded from its file.
        QString tasarlanan;
        QTimer::singleShot(0, this, [&] {
            if (auto* t = qobject_cast<TraporTasarim*>(QApplication::activeModalWidget())) {
                tasarlanan = t->calismaSablonu().ad;
                t->close();
            }
        });
        f.RaporTasarla1->trigger();
        QCOMPARE(tasarlanan, QStringLiteral("Perakende satış fişi (58 mm)"));
    }

    void sablonYoksaMesaj()
    {
        SenaryoEtkilesim s;
        QVERIFY(QFile::remove(k->yol(QStringLiteral("Raporlar/perakende_fis.fr3"))));
        ThizliSatisForm f;
        QCOMPARE(s.metinler(), QStringList{u"Raporlar\\perakende_fis.fr3 Dosyası bulunamadı.."_s});
    }

    void odemeTuslari_data()
    {
        QTest::addColumn<QString>("nasil");
        QTest::addColumn<QString>("cari");
        QTest::addColumn<QString>("barkodKutusu");
        QTest::addColumn<bool>("iadeModu");
        QTest::addColumn<int>("odemeTipi");
        QTest::addColumn<QString>("tipi");
        QTest::addColumn<int>("cekmece");
        QTest::addColumn<QString>("paraUstu");
        QTest::newRow("F2, alınan para") << "F2"
                                         << "PERAKENDE"
                                         << "100" << false << 1 << "HS" << 1 << "76";
        QTest::newRow("Nakit düğmesi, iade")
            << "nakit"
            << "PERAKENDE" << QString() << true << 1 << "HS" << 1 << QString();
        QTest::newRow("F3") << "F3"
                            << "PERAKENDE" << QString() << false << 2 << "HS" << 1 << QString();
        QTest::newRow("Veresiye düğmesi")
            << "veresiye"
            << "Ayşe Yılmaz" << QString() << false << 4 << "HSV" << 0 << QString();
        QTest::newRow("F4") << "F4"
                            << "Ayşe Yılmaz" << QString() << false << 4 << "HSV" << 0 << QString();
    }
    void odemeTuslari()
    {
        QFETCH(QString, nasil);
        QFETCH(QString, cari);
        QFETCH(QString, barkodKutusu);
        QFETCH(bool, iadeModu);
        QFETCH(int, odemeTipi);
        QFETCH(QString, tipi);
        QFETCH(int, cekmece);
        QFETCH(QString, paraUstu);
        SenaryoEtkilesim s;
        s.cevaplar << true; // the on-account question
        ThizliSatisForm f;
        int acilan = 0;
        f.tamamla->cekmeceAc = [&] { ++acilan; };
        goster(f);
        f.cbCari->setCurrentText(cari);
        if (iadeModu) {
            f.iade->click();
            QVERIFY(f.satis->iade);
        }
        QTest::keyClicks(f.edtBarkod, barkodKutusu);

        if (nasil.startsWith(QLatin1Char('F')))
            QTest::keyClick(f.edtBarkod, nasil == u"F2"_s   ? Qt::Key_F2
                                         : nasil == u"F3"_s ? Qt::Key_F3
                                                            : Qt::Key_F4);
        else
            (nasil == u"nakit"_s ? f.btnNakit_satis : f.btnVeresiye_satis)->click();

        QCOMPARE(TestKurulumu::deger(u"select count(*) from fatura"_s).toInt(), 1);
        QCOMPARE(TestKurulumu::deger(u"select odemetipid from odeme"_s).toInt(), odemeTipi);
        QCOMPARE(TestKurulumu::deger(u"select tipi from fatura"_s).toString(), tipi);
        QCOMPARE(TestKurulumu::deger(u"select gckodu from carihar"_s).toString(),
                 QString(iadeModu ? u"C"_s : u"G"_s));
        QCOMPARE(acilan, cekmece);
        // The screen starts over for the next customer; the change stays on show.
        QCOMPARE(f.qTmpSatis->rowCount(), 0);
        QCOMPARE(f.edtToplam->text(), QStringLiteral("0,00 ₺"));
        QCOMPARE(f.edtBarkod->text(), QString());
        QCOMPARE(f.cbCari->currentText(), QStringLiteral("PERAKENDE"));
        QVERIFY(!f.iade->isChecked());
        QVERIFY(!f.satis->iade);
        if (!paraUstu.isEmpty())
            QCOMPARE(f.edtParaUstu->text(), paraUstu);
        QCOMPARE(QApplication::focusWidget(), f.edtBarkod);
    }

    // The receipt printer is a raw queue: it gets ESC/POS, laid out from the receipt template
    // on the 32 columns of 58 mm paper, in the Turkish code page.
    void yazdirilanFis()
    {
        TEST_YAZICISI_GEREKLI(yazici);
        SenaryoEtkilesim s;
        ThizliSatisForm f;
        int cekmece = 0;
        f.tamamla->cekmeceAc = [&] { ++cekmece; };
        goster(f);
        f.cbFisYazdirma->setCurrentIndex(fmYazdir);
        QCOMPARE(TestKurulumu::deger(u"select FisYazdirma from ayarlar"_s).toInt(), 2);

        TestKurulumu::sql(
            u"update ayarlar set adres='Gülbahçe Sok. Köşe Apt. No: 5 Çiğli / İZMİR'"_s);
        const qint64 once = QFileInfo(yazici.cikti).size();
        QTest::keyClick(f.edtBarkod, Qt::Key_F2);
        QCOMPARE(s.metinler(), QStringList());
        QCOMPARE(cekmece, 1); // no pulse set up for the receipt: the drawer program opens it
        const QByteArray is = escPosIsi(once);
        QVERIFY2(is.startsWith("\x1b@\x1bt\x0d"), is.left(8).toHex().constData());
        QVERIFY(is.endsWith(kes));
        QVERIFY(!is.contains("\x1bp"));
        // The shop's name in double size, the grand total in double height, bold headings.
        QVERIFY(is.contains("\x1d!\x11 \x1b"
                            "E\x01Torvel Market"));
        QVERIFY(is.contains("\x1d!\x01\x1b"
                            "E\x01GENEL TOPLAM"));
        // The Turkish letters in code page 857.
        for (const char* harf : {"\x87", "\xa7", "\x8d", "\x98", "\x94", "\x9f", "\x81"})
            QVERIFY2(is.contains(harf), harf);

        const QString fisNo = TestKurulumu::deger(u"select faturano from fatura"_s).toString();
        const QDateTime zaman =
            QDateTime::fromString(TestKurulumu::deger(u"select tarih from fatura"_s).toString(),
                                  u"yyyy-MM-dd HH:mm:ss.zzz"_s);
        const QStringList metin = escPosMetni(is, u"CP857"_s);
        for (const QString& satir : metin)
            QVERIFY2(satir.size() <= 32, qPrintable(satir));
        QCOMPARE(metin, beklenenFis(fisNo, zaman));

        // "Fis Yazdır" prints the same receipt again, and writes nothing.
        const qint64 ikinci = QFileInfo(yazici.cikti).size();
        f.FisYazdr2->trigger();
        QCOMPARE(escPosMetni(escPosIsi(ikinci), u"CP857"_s), beklenenFis(fisNo, zaman));
        QCOMPARE(TestKurulumu::deger(u"select count(*) from fatura"_s).toInt(), 1);
        QCOMPARE(QApplication::focusWidget(), f.edtBarkod);
    }

    // With the drawer on the receipt printer, a cash or card sale opens it through the
    // receipt's own job; an account sale opens nothing.
    void fisteCekmece_data()
    {
        QTest::addColumn<int>("tus");
        QTest::addColumn<bool>("darbe");
        QTest::newRow("nakit") << int(Qt::Key_F2) << true;
        QTest::newRow("veresiye") << int(Qt::Key_F4) << false;
    }
    void fisteCekmece()
    {
        QFETCH(int, tus);
        QFETCH(bool, darbe);
        TEST_YAZICISI_GEREKLI(yazici);
        AyarDosyasi a = AyarDosyasi::oku();
        a.anahtarAyarla(u"FisCekmeceDarbesi"_s, u"27,112,0,25,250"_s);
        QVERIFY(a.kaydet());
        SenaryoEtkilesim s;
        s.cevaplar << true;
        ThizliSatisForm f;
        int cekmece = 0;
        f.tamamla->cekmeceAc = [&] { ++cekmece; };
        goster(f);
        f.cbFisYazdirma->setCurrentIndex(fmYazdir);
        f.cbCari->setCurrentText(u"Ayşe Yılmaz"_s);
        const qint64 once = QFileInfo(yazici.cikti).size();
        QTest::keyClick(f.edtBarkod, Qt::Key(tus));
        const QByteArray is = escPosIsi(once);
        QVERIFY(is.endsWith(kes));
        QCOMPARE(cekmece, 0);
        const QByteArray darbeVeKes =
            QByteArray::fromHex("1b700019fa") + QByteArray::fromHex("1b6404") + kes;
        QCOMPARE(is.endsWith(darbeVeKes), darbe);
        QCOMPARE(is.contains("\x1bp"), darbe);
    }

    // A printer that is off (its queue stopped) gets nothing: the cashier is told, the sale is
    // kept, and "Fis Yazdır" prints it once the printer is back.
    void yaziciHazirDegil()
    {
        TEST_YAZICISI_GEREKLI(yazici);
        const QString lp = QStandardPaths::findExecutable(
            QStringLiteral("cupsdisable"),
            {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
        const QString la = QStandardPaths::findExecutable(
            QStringLiteral("cupsenable"),
            {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
        QVERIFY(!lp.isEmpty() && !la.isEmpty());
        QCOMPARE(QProcess::execute(lp, {u"-h"_s, yazici.soket, u"POS58"_s}), 0);
        SenaryoEtkilesim s;
        ThizliSatisForm f;
        f.tamamla->cekmeceAc = [] {};
        goster(f);
        f.cbFisYazdirma->setCurrentIndex(fmYazdir);
        const qint64 once = QFileInfo(yazici.cikti).size();
        QTest::keyClick(f.edtBarkod, Qt::Key_F2);
        // The till is free at once; the word comes when CUPS has answered.
        QCOMPARE(TestKurulumu::deger(u"select count(*) from fatura"_s).toInt(), 1);
        QCOMPARE(f.qTmpSatis->rowCount(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(s.metinler(), QStringList{u"Yazıcı hazır değil: POS58"_s}, 30000);
        QCOMPARE(QFileInfo(yazici.cikti).size(), once);

        QCOMPARE(QProcess::execute(la, {u"-h"_s, yazici.soket, u"POS58"_s}), 0);
        f.FisYazdr2->trigger();
        const QByteArray is = escPosIsi(once);
        QVERIFY(is.endsWith(kes));
        QVERIFY(escPosMetni(is, u"CP857"_s).contains(u"GENEL TOPLAM            24,00 TL"_s));
        QCOMPARE(TestKurulumu::deger(u"select count(*) from fatura"_s).toInt(), 1);
    }

    // A printer that is switched off (nothing answers on its port) does not take the job in
    // time: the job is cancelled, so it cannot come out after the reprint, and the cashier told.
    void yaziciKapali()
    {
        TEST_YAZICISI_GEREKLI(yazici);
        const QString lpadmin = QStandardPaths::findExecutable(
            QStringLiteral("lpadmin"), {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
        const QString lpoptions = QStandardPaths::findExecutable(QStringLiteral("lpoptions"));
        QVERIFY(!lpadmin.isEmpty() && !lpoptions.isEmpty());
        QString uri;
        for (const QString& o :
             programCiktisi(lpoptions, {u"-h"_s, yazici.soket, u"-p"_s, u"POS58"_s}).split(u' '))
            if (o.startsWith(u"device-uri="_s))
                uri = o.mid(11);
        QVERIFY(!uri.isEmpty());
        QCOMPARE(QProcess::execute(lpadmin, {u"-h"_s, yazici.soket, u"-p"_s, u"POS58"_s, u"-v"_s,
                                             u"socket://127.0.0.1:9"_s}),
                 0);
        SenaryoEtkilesim s;
        ThizliSatisForm f;
        f.tamamla->cekmeceAc = [] {};
        f.fisYazici->bekleme = 3000;
        goster(f);
        f.cbFisYazdirma->setCurrentIndex(fmYazdir);
        QTest::keyClick(f.edtBarkod, Qt::Key_F2);
        QCOMPARE(TestKurulumu::deger(u"select count(*) from fatura"_s).toInt(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(s.metinler(), QStringList{u"Yazıcı hazır değil: POS58"_s}, 30000);

        // The printer is back: the reprint comes out, and only it.
        QCOMPARE(
            QProcess::execute(lpadmin, {u"-h"_s, yazici.soket, u"-p"_s, u"POS58"_s, u"-v"_s, uri}),
            0);
        const qint64 once = QFileInfo(yazici.cikti).size();
        f.FisYazdr2->trigger();
        const QByteArray is = escPosIsi(once);
        QVERIFY(is.endsWith(kes));
        QTest::qWait(1000);
        QCOMPARE(dosyaSonu(yazici.cikti, once).count(kes), 1);
    }

    // A logo in the template goes out as a raster image; the receipt is also drawn as paper
    // and as the page for looking at (in build/ekranlar).
    void logoVeResimler()
    {
        TEST_YAZICISI_GEREKLI(yazici);
        QImage logo(240, 60, QImage::Format_RGB32);
        logo.fill(Qt::white);
        {
            QPainter p(&logo);
            p.fillRect(10, 10, 60, 40, Qt::black);
            p.setFont(QFont(u"DejaVu Sans"_s, 20, QFont::Bold));
            p.drawText(QRect(80, 0, 160, 60), Qt::AlignVCenter, u"TORVEL"_s);
        }
        QVERIFY(logo.save(k->yol(u"logo.png"_s)));
        const QString yol = k->yol(u"Raporlar/perakende_fis.fr3"_s);
        RaporSablonu sablon;
        QFile dosya(yol);
        QVERIFY(dosya.open(QIODevice::ReadOnly));
        QString hata;
        QVERIFY2(RaporSablonu::jsondan(dosya.readAll(), &sablon, &hata), qPrintable(hata));
        dosya.close();
        RaporBandi& baslik = sablon.bantlar.front();
        for (RaporNesnesi& n : baslik.nesneler)
            n.y += 13;
        baslik.yukseklik += 13;
        RaporNesnesi resim;
        resim.tur = RaporNesnesi::Resim;
        resim.ad = u"Logo"_s;
        resim.metin = u"logo.png"_s;
        resim.x = 0, resim.y = 0, resim.genislik = 48, resim.yukseklik = 12;
        baslik.nesneler.prepend(resim);
        QVERIFY(dosya.open(QIODevice::WriteOnly | QIODevice::Truncate));
        dosya.write(sablon.json());
        dosya.close();

        TestKurulumu::sql(
            u"update ayarlar set adres='Gülbahçe Sok. Köşe Apt. No: 5 Çiğli / İZMİR'"_s);
        SenaryoEtkilesim s;
        ThizliSatisForm f;
        f.tamamla->cekmeceAc = [] {};
        goster(f);
        f.cbFisYazdirma->setCurrentIndex(fmYazdir);
        const qint64 once = QFileInfo(yazici.cikti).size();
        QTest::keyClick(f.edtBarkod, Qt::Key_F2);
        const QByteArray is = escPosIsi(once);
        QVERIFY(is.endsWith(kes));
        // GS v 0, 48 bytes (384 dots) a row: the whole printable width of 58 mm paper.
        QVERIFY(is.contains(QByteArray::fromHex("1d76300030")));
        const QStringList metin = escPosMetni(is, u"CP857"_s);
        QVERIFY2(metin.value(0).startsWith(u"[RESİM 384x"_s), qPrintable(metin.value(0)));
        QCOMPARE(metin.value(1), u" Torvel Market"_s);

        QVERIFY(QDir().mkpath(QStringLiteral(TORVEL_EKRANLAR)));
        EscPosAyari ayar;
        const QImage kagit = escPosResmi(is, ayar);
        QVERIFY(kagit.save(QStringLiteral(TORVEL_EKRANLAR "/fis_escpos.png")));
        QCOMPARE(f.tamamla->frxHsFis.pngKaydet(QStringLiteral(TORVEL_EKRANLAR "/fis_sayfa.png")),
                 QString());
    }

    void cekmeceDarbesi_data()
    {
        QTest::addColumn<QString>("ayar");
        QTest::addColumn<bool>("tilldan");
        QTest::addColumn<int>("cikisKodu");
        QTest::addColumn<QByteArray>("darbe");
        QTest::newRow("ayarsız") << QString() << false << 0 << QByteArray::fromHex("1b700019fa");
        QTest::newRow("ayarlı, 5. uç") << "Yazici=POS58\nDarbe=27,112,1,0x32,250\n"
                                       << false << 0 << QByteArray::fromHex("1b700132fa");
        QTest::newRow("olmayan yazıcı") << "Yazici=YOKBOYLE\n" << false << 2 << QByteArray();
        QTest::newRow("bozuk darbe") << "Darbe=27,112,300\n" << false << 1 << QByteArray();
        QTest::newRow("Çekmece düğmesi")
            << QString() << true << 0 << QByteArray::fromHex("1b700019fa");
    }
    void cekmeceDarbesi()
    {
        QFETCH(QString, ayar);
        QFETCH(bool, tilldan);
        QFETCH(int, cikisKodu);
        QFETCH(QByteArray, darbe);
        TEST_YAZICISI_GEREKLI(yazici);
        // The program beside the till, as the installation ships it.
        const QString program = k->yol(QStringLiteral("cekmece"));
        QVERIFY(QFile::copy(QStringLiteral(TORVEL_CEKMECE), program));
        if (!ayar.isEmpty()) {
            QFile ini(k->yol(QStringLiteral("cekmece.ini")));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write(ayar.toUtf8());
        }
        const qint64 once = QFileInfo(yazici.cikti).size();
        if (tilldan) {
            SenaryoEtkilesim s;
            ThizliSatisForm f;
            goster(f);
            f.BtnCekmece->click();
            QCOMPARE(QApplication::focusWidget(), f.edtBarkod);
        } else {
            QProcess p;
            p.start(program, {});
            QVERIFY(p.waitForFinished(30000));
            QCOMPARE(p.exitCode(), cikisKodu);
            const QString hata = QString::fromUtf8(p.readAllStandardError());
            if (cikisKodu != 0)
                QVERIFY2(hata.startsWith(QStringLiteral("cekmece: ")), qPrintable(hata));
            if (cikisKodu == 2)
                QVERIFY(hata.contains(QStringLiteral("yazıcı bulunamadı: YOKBOYLE")));
        }
        if (darbe.isEmpty()) {
            // It gave up before making a job: nothing can arrive later.
            QCOMPARE(QFileInfo(yazici.cikti).size(), once);
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(dosyaSonu(yazici.cikti, once), darbe, 30000);
    }

    // A queue with a driver keeps the page: the driver gets the laid-out receipt as a PDF.
    void surucuKuyrugu()
    {
        TEST_YAZICISI_GEREKLI(yazici);
        const QString lpadmin = QStandardPaths::findExecutable(
            QStringLiteral("lpadmin"), {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
        QVERIFY(!lpadmin.isEmpty());
        const QString ppd = u"lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd"_s;
        if (QProcess::execute(lpadmin,
                              {u"-h"_s, yazici.soket, u"-p"_s, u"POS58"_s, u"-m"_s, ppd}) != 0)
            QSKIP("genel PDF sürücüsü yok (cups-filters): sürücülü kuyruk denenmedi");
        SenaryoEtkilesim s;
        ThizliSatisForm f;
        f.tamamla->cekmeceAc = [] {};
        goster(f);
        f.cbFisYazdirma->setCurrentIndex(fmYazdir);
        const qint64 once = QFileInfo(yazici.cikti).size();
        QTest::keyClick(f.edtBarkod, Qt::Key_F2);
        QCOMPARE(s.metinler(), QStringList());
        QTRY_VERIFY_WITH_TIMEOUT(dosyaSonu(yazici.cikti, once).contains("%%EOF"), 60000);
        const QByteArray is = dosyaSonu(yazici.cikti, once);
        QVERIFY(!is.startsWith("\x1b@"));
        const QString metin = pdfMetni(once + is.indexOf("%PDF"));
        if (metin.isEmpty())
            QSKIP("pdftotext yok: basılan sayfanın metni okunamıyor");
        QVERIFY2(metin.contains(u"GENEL TOPLAM"_s) && metin.contains(u"Çaykur Rize Çayı"_s),
                 qPrintable(metin));

        // Stopped, the driver queue is not sent the page either: the till is free at once, the
        // cashier is told, and the reprint comes out once it is back.
        const QString lp = QStandardPaths::findExecutable(
            QStringLiteral("cupsdisable"),
            {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
        const QString la = QStandardPaths::findExecutable(
            QStringLiteral("cupsenable"),
            {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
        QVERIFY(!lp.isEmpty() && !la.isEmpty());
        QCOMPARE(QProcess::execute(lp, {u"-h"_s, yazici.soket, u"POS58"_s}), 0);
        const qint64 durmus = QFileInfo(yazici.cikti).size();
        f.FisYazdr2->trigger();
        QVERIFY(s.metinler().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(s.metinler(), QStringList{u"Yazıcı hazır değil: POS58"_s}, 30000);
        QCOMPARE(QFileInfo(yazici.cikti).size(), durmus);
        QCOMPARE(QProcess::execute(la, {u"-h"_s, yazici.soket, u"POS58"_s}), 0);
        f.FisYazdr2->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(dosyaSonu(yazici.cikti, durmus).contains("%%EOF"), 60000);
        QCOMPARE(s.metinler().size(), 1);
        // Back to the raw queue the other tests use.
        QCOMPARE(QProcess::execute(lpadmin,
                                   {u"-h"_s, yazici.soket, u"-p"_s, u"POS58"_s, u"-m"_s, u"raw"_s}),
                 0);
    }

    // Shelf labels of the marked products go to POS58 without a dialog: each label's barcode
    // scans as its product's, and the search list keeps every row.
    void rafEtiketleri()
    {
        TEST_YAZICISI_GEREKLI(yazici);
        const QString pdftoppm = QStandardPaths::findExecutable(u"pdftoppm"_s);
        const QString zbarimg = QStandardPaths::findExecutable(u"zbarimg"_s);
        if (pdftoppm.isEmpty() || zbarimg.isEmpty())
            QSKIP("pdftoppm ya da zbarimg yok: basılan etiket okunamıyor");
        QVERIFY(QFile::copy(QStringLiteral(TORVEL_RAPORLAR "/stok_Barkod.fr3"),
                            k->yol(QStringLiteral("Raporlar/stok_Barkod.fr3"))));
        stokEkle(u"8690000000012"_s, u"Kırmızı Elma"_s, 24.5, 1);
        stokEkle(u"8690000000029"_s, u"Ihlamur Çayı"_s, 65, 10);
        SenaryoEtkilesim s;
        ThizliSatisForm f;
        goster(f);
        QVERIFY(urunBulAc(f, 4));
        GridModeli* m = f.grdUrunAra->model();
        QCOMPARE(m->deger(2, u"barkod"_s).toString(), u"8690000000012"_s);
        isaretle(f, {2}, {3});
        QCOMPARE(isaretliler(f), (QStringList{u"Kırmızı Elma"_s, u"Ihlamur Çayı"_s}));

        const qint64 once = QFileInfo(yazici.cikti).size();
        QTest::mouseClick(f.btnEtiketYaz, Qt::LeftButton);
        QCOMPARE(s.metinler(), QStringList());
        QTRY_VERIFY_WITH_TIMEOUT(dosyaSonu(yazici.cikti, once).contains("%%EOF"), 60000);
        const QByteArray is = dosyaSonu(yazici.cikti, once);
        const QString metin = pdfMetni(once + is.indexOf("%PDF"));
        QVERIFY2(metin.contains(u"Kırmızı Elma"_s) && metin.contains(u"Ihlamur Çayı"_s) &&
                     metin.contains(u"24,50 ₺"_s),
                 qPrintable(metin));
        const QString onEk = k->yol(u"etiket"_s);
        programCiktisi(pdftoppm, {u"-r"_s, u"300"_s, u"-png"_s, k->yol(u"is.pdf"_s), onEk});
        QStringList okunan;
        for (const QFileInfo& png : QDir(k->klasor()).entryInfoList({u"etiket*.png"_s}))
            okunan << programCiktisi(zbarimg, {u"-q"_s, png.absoluteFilePath()})
                          .split(u'\n', Qt::SkipEmptyParts);
        okunan.sort();
        QCOMPARE(okunan, QStringList({u"EAN-13:8690000000012"_s, u"EAN-13:8690000000029"_s}));
        QCOMPARE(m->rowCount(), 4);
        QCOMPARE(isaretliler(f).size(), 2);
    }

    // Marks set on "Ürün Bul" by a touch on the box and by Space are the products the bulk
    // price change works on; the row selection follows them; a touch on the column's header
    // clears them, and the change then asks for a mark first.
    void topluFiyatIsaretlerle()
    {
        stokEkle(u"8690000000012"_s, u"Kırmızı Elma"_s, 24.5, 1);
        SikiSenaryo s;
        ThizliSatisForm f;
        goster(f);
        QTreeView* v = urunBulAc(f, 3);
        QVERIFY(v);
        isaretle(f, {0}, {2});
        QCOMPARE(isaretliler(f), (QStringList{u"Şeker Küp 1 KG"_s, u"Kırmızı Elma"_s}));
        QList<int> secili;
        for (const QModelIndex& i : v->selectionModel()->selectedRows())
            secili << i.row();
        std::sort(secili.begin(), secili.end());
        QCOMPARE(secili, (QList<int>{0, 2}));

        bool oynandi = false;
        menudenSec(f, u"Seçili Ürün İşlemleri"_s, [&] {
            auto* d = qobject_cast<TfrmTopluFiyat*>(QApplication::activeModalWidget());
            if (!d)
                return;
            oynandi = true;
            QTest::mouseClick(d->edtMiktar, Qt::LeftButton);
            QTest::keyClick(d->edtMiktar, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(d->edtMiktar, u"10"_s);
            QTest::mouseClick(d->islemDugmeleri.at(int(FiyatIslemleri::TopluIslem::YuzdeIndir)),
                              Qt::LeftButton);
            if (d->isVisible())
                d->reject();
        });
        QVERIFY(oynandi);
        QCOMPARE(s.metinler(), QStringList{u"Seçili 2 ürünün fiyatı güncellendi."_s});
        QCOMPARE(TestKurulumu::satirlar(u"select stokadi, satisfiyat1 from stok order by id"_s),
                 (QList<QVariantList>{{u"Şeker Küp 1 KG"_s, 9.0},
                                      {u"Çaykur Rize Çayı"_s, 5.0},
                                      {u"Kırmızı Elma"_s, 22.05}}));
        // The list is read again with the new prices; the marks stay on their products.
        QTRY_COMPARE(f.grdUrunAra->model()->deger(0, u"satisfiyat1"_s).toDouble(), 9.0);
        QCOMPARE(isaretliler(f).size(), 2);

        QHeaderView* baslik = v->header();
        const int secim = f.grdUrunAra->model()->sutunNo(u"Secim"_s);
        QTest::mouseClick(
            baslik->viewport(), Qt::LeftButton, {},
            QPoint(baslik->sectionViewportPosition(secim) + baslik->sectionSize(secim) / 2,
                   baslik->height() / 2));
        QCOMPARE(isaretliler(f), QStringList());
        QVERIFY(v->selectionModel()->selectedRows().isEmpty());
        menudenSec(f, u"Seçili Ürün İşlemleri"_s, {});
        QCOMPARE(s.metinler().last(), u"Lütfen listeden en az bir ürün seçiniz."_s);
    }

    // "İSTİHBARAT" ticked: a search that leaves one customer opens that customer's card, as
    // does choosing a customer from the list, also the one already chosen. Several matches
    // open nothing while the cashier types.
    void musteriIstihbarati()
    {
        TestKurulumu::sql(
            u"insert into cari (id, CARIKODU, CARIADI, tip) values (8, 'C8', 'Ayşe Kaya', 1)"_s);
        QList<QVariantList> acilan;
        EkranKaydi::kaydet(Ekran::musteriBilgiKarti, [&](const QSqlRecord& r, QWidget*) {
            acilan << QVariantList{r.value(u"id"_s).toLongLong(), r.value(u"CARIADI"_s)};
            return false;
        });
        SikiSenaryo s;
        ThizliSatisForm f;
        goster(f);
        QTest::mouseClick(f.chkIstihbarat, Qt::LeftButton);
        QVERIFY(f.chkIstihbarat->isChecked());
        QTest::mouseClick(f.edtCariBul, Qt::LeftButton);
        QTest::keyClicks(f.edtCariBul, u"ay"_s);
        QTRY_COMPARE(f.cbCari->count(), 2);
        QCOMPARE(acilan, QList<QVariantList>());
        QTest::keyClicks(f.edtCariBul, u"a"_s);
        QTRY_COMPARE(f.cbCari->count(), 1);
        QCOMPARE(f.cbCari->currentText(), u"Ayşe Kaya"_s);
        QCOMPARE(acilan, (QList<QVariantList>{{8, u"Ayşe Kaya"_s}}));
        QVERIFY(!f.chkIstihbarat->isChecked());

        // The same customer chosen again from the list.
        QTest::mouseClick(f.chkIstihbarat, Qt::LeftButton);
        QVERIFY(acilirListe::ac(f.cbCari));
        // The popup takes no release within a double click of its opening click.
        QTest::qWait(QApplication::doubleClickInterval());
        QVERIFY(acilirListe::sec(f.cbCari, 0));
        QCOMPARE(acilan.size(), 2);
        QCOMPARE(acilan.last(), (QVariantList{8, u"Ayşe Kaya"_s}));
        QVERIFY(!f.chkIstihbarat->isChecked());

        // Unticked, choosing opens nothing.
        QVERIFY(acilirListe::ac(f.cbCari));
        QTest::qWait(QApplication::doubleClickInterval());
        QVERIFY(acilirListe::sec(f.cbCari, 0));
        QCOMPARE(acilan.size(), 2);
        QCOMPARE(s.metinler(), QStringList());
    }

    // Last: it takes the queue away.
    void olmayanYazici()
    {
        TEST_YAZICISI_GEREKLI(yazici);
        const QString lpadmin = QStandardPaths::findExecutable(
            QStringLiteral("lpadmin"), {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
        QVERIFY(!lpadmin.isEmpty());
        QCOMPARE(QProcess::execute(lpadmin, {QStringLiteral("-h"), yazici.soket,
                                             QStringLiteral("-x"), QStringLiteral("POS58")}),
                 0);
        SenaryoEtkilesim s;
        ThizliSatisForm f;
        f.tamamla->cekmeceAc = [] {};
        goster(f);
        f.cbFisYazdirma->setCurrentIndex(fmYazdir);
        const qint64 once = QFileInfo(yazici.cikti).size();
        QTest::keyClick(f.edtBarkod, Qt::Key_F2);
        // The printer is named, the sale is kept once and the basket is done with.
        QCOMPARE(s.metinler(), QStringList{u"Yazıcı bulunamadı: POS58"_s});
        QCOMPARE(TestKurulumu::deger(u"select count(*) from fatura"_s).toInt(), 1);
        QCOMPARE(TestKurulumu::deger(u"select count(*) from stokhar"_s).toInt(), 2);
        QCOMPARE(f.qTmpSatis->rowCount(), 0);
        // Pressed again, the key finds nothing to sell.
        QTest::keyClick(f.edtBarkod, Qt::Key_F2);
        QCOMPARE(TestKurulumu::deger(u"select count(*) from fatura"_s).toInt(), 1);
        QCOMPARE(QFileInfo(yazici.cikti).size(), once);
    }
};

QTEST_MAIN(TstSatisEkran)
#include "tst_satisEkran.moc"
