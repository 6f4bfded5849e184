// The service screens' wiring offscreen: the list on showing ("Son Hafta"), its captions, boxes
// and row colours; nothing on an empty list; a job taken in and edited through the entry
// screen; the state menu; "Müşteri" and the new-customer button with and without permission;
// the missing template; and the acceptance receipt printed from its preview on a real queue.
#include "../invoices/acilirListe.h"
#include "../ortak/testYazicisi.h"
#include "accounts/cariEkranlari.h"
#include "accounts/cariFormF.h"
#include "accounts/cariKarti.h"
#include "core/ekranKaydi.h"
#include "core/gridF.h"
#include "core/sayfaliModel.h"
#include "core/skin.h"
#include "reports/raporOnizlemeF.h"
#include "reports/raporYazdir.h"
#include "service/servisEkranlari.h"
#include "service/teknikServisFormF.h"
#include "service/teknikServisIslemFormF.h"
#include "servisFikstur.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QTreeView>

using namespace Qt::StringLiterals;
using namespace cariFikstur;
using namespace servisFikstur;

class TstTeknikServisEkran : public QObject
{
    Q_OBJECT
    TestYazicisi yazici;
    std::unique_ptr<TestKurulumu> kurulum;

    // Runs isle on the next modal window that opens while ac() runs; its caption, or empty.
    QString modalda(const std::function<void()>& ac, const std::function<void(QWidget*)>& isle = {})
    {
        QString baslik;
        QTimer bekle;
        bekle.setInterval(20);
        connect(&bekle, &QTimer::timeout, this, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w)
                return;
            bekle.stop();
            baslik = w->windowTitle();
            if (isle)
                isle(w);
            if (w->isVisible())
                if (auto* d = qobject_cast<QDialog*>(w))
                    d->done(QDialog::Rejected);
        });
        bekle.start();
        ac();
        return baslik;
    }

    static QColor zemin(const TteknikServisForm& f, int satir)
    {
        auto* m = f.grdTeknikServis->model();
        return m->data(m->index(satir, 0), Qt::BackgroundRole).value<QColor>();
    }

    // The list is read off the window's thread: wait until it is in.
    static int satirSayisi(const TteknikServisForm& f)
    {
        return f.grdTeknikServis->model()->sayfali()->bekle()
                   ? f.grdTeknikServis->model()->rowCount()
                   : -1;
    }

    static int satirNo(const TteknikServisForm& f, qint64 id)
    {
        satirSayisi(f);
        for (int r = 0; r < f.grdTeknikServis->model()->rowCount(); ++r)
            if (f.grdTeknikServis->model()->deger(r, u"id"_s).toLongLong() == id)
                return r;
        return -1;
    }

private slots:
    void initTestCase() { yazici = TestYazicisi::baslat(QStringLiteral("A4")); }
    void cleanupTestCase() { yazici.durdur(); }
    void init()
    {
        kurulum = std::make_unique<TestKurulumu>();
        QVERIFY2(kurulum->hazir(), qPrintable(kurulum->hata));
        raporlariKopyala(*kurulum);
        yoneticiOl();
    }
    void cleanup()
    {
        EkranKaydi::sil(Ekran::musteriListesi);
        EkranKaydi::sil(Ekran::cariKartlari);
        EkranKaydi::sil(Ekran::musteriBilgiKarti);
        EkranKaydi::sil(Ekran::teknikServis);
        kurulum.reset();
    }

    // Showing the list runs "Son Hafta": today and the six days before, not the tenth day back.
    void acilis()
    {
        const qint64 c = cariEkle(u"M1"_s, u"Ayşe Kaya"_s);
        const qint64 yeni = isEkle({.cariId = c, .durum = 1, .cihaz = u"Telefon"_s});
        const qint64 teslim = isEkle({.cariId = c,
                                      .durum = 8,
                                      .kayit = QDateTime::currentDateTime().addDays(-6),
                                      .cihaz = u"Laptop"_s});
        isEkle({.cariId = c, .kayit = QDateTime::currentDateTime().addDays(-10)});
        SikiSenaryo s;
        TteknikServisForm f;
        f.show();
        QCOMPARE(f.windowTitle(), u"Teknik Servis İşlemleri"_s);
        QCOMPARE(f.dtTarih1->date(), QDateTime::currentDateTime().addSecs(-168 * 3600).date());
        QCOMPARE(f.dtTarih2->date(), QDate::currentDate());
        QStringList kutular;
        for (QCheckBox* k : f.durumKutulari) {
            QVERIFY(k->isChecked());
            kutular << k->text();
        }
        QCOMPARE(kutular, ServisDurumu::adlar());
        QCOMPARE(satirSayisi(f), 2);
        QStringList basliklar;
        auto* m = f.grdTeknikServis->model();
        for (int i = 0; i < m->columnCount(); ++i)
            basliklar << m->headerData(i, Qt::Horizontal).toString();
        QCOMPARE(basliklar, (QStringList{u"Fiş No"_s, u"Müşteri / Cari Adı"_s, u"Cihaz Durumu"_s,
                                         u"Cihaz"_s, u"Kayıt Tarihi"_s, u"Son İşlem Tarihi"_s,
                                         u"Ücret/Fiyat"_s, u"Tahsilat"_s, u"Bakiye"_s}));
        QCOMPARE(zemin(f, satirNo(f, yeni)), QColor(0, 128, 0));
        QCOMPARE(zemin(f, satirNo(f, teslim)), QColor(255, 0, 0));
        // Text stays readable on the dark colours.
        QCOMPARE(m->data(m->index(satirNo(f, teslim), 1), Qt::ForegroundRole).value<QColor>(),
                 QColor(Qt::white));
        QVERIFY(s.kayitlar.isEmpty());
    }

    void sablonYok()
    {
        QVERIFY(QFile::remove(kurulum->yol(u"Raporlar/teknik_servis_fis.fr3"_s)));
        SikiSenaryo s;
        TteknikServisForm f;
        QCOMPARE(s.metinler(),
                 QStringList{u"Raporlar\\teknik_servis_fis.fr3 Dosyası bulunamadı.."_s});
    }

    // "Düzenle", "Sil", a state change and "Fiş Yazdır" on an empty list: no window, no word.
    void bosListe()
    {
        SikiSenaryo s;
        TteknikServisForm f;
        f.show();
        QCOMPARE(satirSayisi(f), 0);
        const QList<std::function<void()>> eylemler = {
            [&] { f.btnDuzenle->click(); },
            [&] { f.btnSil->click(); },
            [&] { f.durumEylemleri[7]->trigger(); },
            [&] { f.FiYazdr1->trigger(); },
            [&] { emit f.grdTeknikServis->satirCiftTiklandi(0); },
        };
        for (const auto& e : eylemler)
            QCOMPARE(modalda(e), QString());
        QVERIFY(s.kayitlar.isEmpty());
    }

    // A device taken in: the entry as "Ekle" prepares it, the customer found by part of the name,
    // saved and listed; then edited by a double-click, its customer and date fixed.
    void ekleVeDuzenle()
    {
        cariEkle(u"M1"_s, u"Ahmet Yılmaz"_s);
        const qint64 c = cariEkle(u"M2"_s, u"Mustafa Şahin"_s);
        SikiSenaryo s;
        TteknikServisForm f;
        f.show();
        QStringList goruldu;
        const QString baslik = modalda(
            [&] { f.btnEkle->click(); },
            [&](QWidget* w) {
                auto* e = qobject_cast<TteknikServisIslemForm*>(w);
                if (!e)
                    return;
                goruldu << e->cbDurumList->currentText()
                        << (e->cbDurumList->isEnabled() ? u"durum açık"_s : u"durum kapalı"_s)
                        << (e->dtKayitTar->isEnabled() ? u"tarih açık"_s : u"tarih kapalı"_s)
                        << QString::number(e->cbCariAdiList->count());
                // One keystroke at a time, each listing again.
                for (QChar h : u"ŞAH"_s)
                    e->edtCariBul->insert(h);
                goruldu << e->cbCariAdiList->currentText();
                e->edtCihaz->setText(u"Telefon"_s);
                e->memAriza->setPlainText(u"Ekran kırık"_s);
                e->edtFiyat->setText(u"1.500,50"_s);
                e->btnKaydet->click();
            });
        QCOMPARE(baslik, u"İşlem Kayıt / Düzenle"_s);
        QCOMPARE(goruldu, (QStringList{u"Yeni Kayıt"_s, u"durum kapalı"_s, u"tarih açık"_s, u"2"_s,
                                       u"Mustafa Şahin"_s}));
        QCOMPARE(s.metinler(), QStringList{u"Kayıt Başarılı.."_s});
        QCOMPARE(satirSayisi(f), 1);
        QCOMPARE(f.grdTeknikServis->aktifDeger(u"cariid"_s).toLongLong(), c);
        QCOMPARE(f.grdTeknikServis->aktifDeger(u"fiyat"_s).toDouble(), 1500.5);

        goruldu.clear();
        f.grdTeknikServis->setAktifSatir(0);
        modalda([&] { emit f.grdTeknikServis->satirCiftTiklandi(0); },
                [&](QWidget* w) {
                    auto* e = qobject_cast<TteknikServisIslemForm*>(w);
                    if (!e)
                        return;
                    goruldu << e->cbCariAdiList->currentText()
                            << (e->cbCariAdiList->isEnabled() || e->edtCariBul->isEnabled()
                                    ? u"cari açık"_s
                                    : u"cari kapalı"_s)
                            << (e->dtKayitTar->isEnabled() ? u"tarih açık"_s : u"tarih kapalı"_s)
                            << e->edtFiyat->text();
                    e->cbDurumList->setCurrentIndex(7);
                    e->btnKaydet->click();
                });
        QCOMPARE(goruldu, (QStringList{u"Mustafa Şahin"_s, u"cari kapalı"_s, u"tarih kapalı"_s,
                                       u"1.500,50"_s}));
        QCOMPARE(satirSayisi(f), 1);
        QCOMPARE(f.grdTeknikServis->aktifDeger(u"durumu"_s).toString(), u"Teslim Edildi"_s);
        QCOMPARE(zemin(f, 0), QColor(255, 0, 0));

        // "Kapat / İptal" drops what was typed.
        modalda([&] { f.btnDuzenle->click(); },
                [&](QWidget* w) {
                    if (auto* e = qobject_cast<TteknikServisIslemForm*>(w)) {
                        e->edtCihaz->setText(u"Başka"_s);
                        e->btnKapat->click();
                    }
                });
        QCOMPARE(f.grdTeknikServis->aktifDeger(u"cihaz"_s).toString(), u"Telefon"_s);
    }

    // "Cari Adı" opened by its arrow lists the customers at rows a finger can hit; the one
    // clicked is shown and is the customer of the saved job.
    void cariListesiAcilir()
    {
        cariEkle(u"M1"_s, u"Ahmet Yılmaz"_s);
        const qint64 c = cariEkle(u"M2"_s, u"Mustafa Şahin"_s);
        cariEkle(u"S1"_s, u"Toptancı"_s, satici);
        // In the program's look, whose rows are sized for a finger.
        skinUygula(u"Office2010Blue"_s);
        const auto skinsiz = qScopeGuard([] { skinKaldir(); });
        SikiSenaryo s;
        TteknikServisIslemForm e;
        e.yeniKayitHazirla();
        e.show();
        e.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&e));
        QAbstractItemView* v = acilirListe::ac(e.cbCariAdiList);
        QVERIFY(v);
        QStringList gorunen;
        for (int r = 0; r < v->model()->rowCount(); ++r) {
            const QRect yer = acilirListe::satirYeri(e.cbCariAdiList, r);
            QVERIFY2(yer.height() >= 36,
                     qPrintable(u"satır %1: %2 piksel"_s.arg(r).arg(yer.height())));
            QVERIFY(v->viewport()->rect().contains(yer.center())); // on show, not scrolled away
            gorunen << v->model()->index(r, e.cbCariAdiList->modelColumn()).data().toString();
        }
        QCOMPARE(gorunen, (QStringList{u"Ahmet Yılmaz"_s, u"Mustafa Şahin"_s, u"Toptancı"_s}));
        QVERIFY(acilirListe::sec(e.cbCariAdiList, 1));
        QCOMPARE(e.cbCariAdiList->currentText(), u"Mustafa Şahin"_s);
        QTest::mouseClick(e.memAriza->viewport(), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), e.memAriza);
        QTest::keyClicks(QApplication::focusWidget(), u"Ekran kirik"_s);
        QTest::mouseClick(e.btnKaydet, Qt::LeftButton);
        QCOMPARE(s.metinler(), QStringList{u"Kayıt Başarılı.."_s});
        QCOMPARE(TestKurulumu::deger(u"select cariid from teknikservis"_s).toLongLong(), c);
        QCOMPARE(TestKurulumu::deger(u"select ariza from teknikservis"_s).toString(),
                 u"Ekran kirik"_s);
    }

    // The state menu: the row takes its new colour after the list is read again.
    void durumMenusu()
    {
        isEkle({.cariId = cariEkle(u"M1"_s, u"Ayşe Kaya"_s), .durum = 1});
        SikiSenaryo s;
        TteknikServisForm f;
        f.show();
        QCOMPARE(satirSayisi(f), 1);
        f.grdTeknikServis->setAktifSatir(0);
        QStringList menu;
        for (QAction* a : f.mnuDurum->actions())
            menu << a->text();
        QCOMPARE(menu, ServisDurumu::adlar());
        s.cevaplar << true;
        f.durumEylemleri[7]->trigger();
        QCOMPARE(s.metinler(),
                 QStringList{u"Seçili Kayıt Durumu Teslim Edildi Olarak Değiştirilecek."_s});
        QCOMPARE(satirSayisi(f), 1);
        QCOMPARE(f.grdTeknikServis->aktifDeger(u"durumu"_s).toString(), u"Teslim Edildi"_s);
        QCOMPARE(zemin(f, 0), QColor(255, 0, 0));
    }

    void yetkiler_data()
    {
        QTest::addColumn<int>("dugme"); // 0 "Müşteri" of the list, 1 the new-customer button
        QTest::addColumn<bool>("yetkili");
        QTest::addColumn<QString>("pencere");
        QTest::newRow("müşteri listesi") << 0 << true << u"Müşteriler"_s;
        QTest::newRow("müşteri listesi yetkisiz") << 0 << false << QString();
        QTest::newRow("yeni cari") << 1 << true << u"Yeni Cari Kaydı"_s;
        QTest::newRow("yeni cari yetkisiz") << 1 << false << QString();
    }
    void yetkiler()
    {
        QFETCH(int, dugme);
        QFETCH(bool, yetkili);
        QFETCH(QString, pencere);
        cariEkranlariniKaydet();
        if (!yetkili)
            kasiyerOl({dugme == 0 ? u"CARIEKLE"_s : u"CARILISTE"_s});
        SikiSenaryo s;
        QString acilan;
        if (dugme == 0) {
            TteknikServisForm f;
            QVERIFY(f.btn22->isEnabled());
            acilan = modalda([&] { f.btn22->click(); });
        } else {
            TteknikServisIslemForm e;
            e.yeniKayitHazirla();
            e.edtCariBul->setText(u"kaya"_s);
            QString tip;
            acilan = modalda([&] { e.cxButton1->click(); },
                             [&](QWidget* w) {
                                 if (auto* k = qobject_cast<TcariForm*>(w))
                                     tip = k->kart->deger(u"tip"_s).toString();
                             });
            if (yetkili)
                QCOMPARE(tip, QString::number(alici));
            // The search stays in force after the card.
            QCOMPARE(e.edtCariBul->text(), u"kaya"_s);
        }
        QCOMPARE(acilan, pencere);
        QCOMPARE(s.metinler(),
                 yetkili ? QStringList{} : QStringList{u"Bu işlem için yetkiniz yoktur.."_s});
    }

    void kayit()
    {
        servisEkranlariniKaydet();
        SikiSenaryo s;
        QCOMPARE(modalda([&] { QVERIFY(EkranKaydi::ac(Ekran::teknikServis, nullptr)); }),
                 u"Teknik Servis İşlemleri"_s);
    }

    // The receipt without its template file: the built-in one with the customer, device,
    // model, acceptance date, fault and accessories.
    void yerlesikFis()
    {
        QVERIFY(QFile::remove(kurulum->yol(u"Raporlar/teknik_servis_fis.fr3"_s)));
        const qint64 id = isEkle({.cariId = cariEkle(u"M1"_s, u"Şükrü Çağlayan"_s),
                                  .kayit = QDateTime(QDate(2026, 3, 15), QTime(10, 5)),
                                  .cihaz = u"Dizüstü Bilgisayar"_s,
                                  .model = u"Lenovo IdeaPad"_s,
                                  .ariza = u"Ekran görüntüsü gelmiyor"_s,
                                  .teslim = u"Şarj aleti, çanta"_s});
        SenaryoEtkilesim s;
        TeknikServis t;
        QVERIFY(t.fisAc(id));
        const QString pdf = kurulum->yol(u"fis.pdf"_s);
        QCOMPARE(t.frxFis.pdfKaydet(pdf), QString());
        const QString metin = programCiktisi(u"pdftotext"_s, {pdf, u"-"_s}).simplified();
        for (const QString& beklenen :
             {u"Teknik Servis Kabul Fİşi"_s, u"Şükrü Çağlayan"_s, u"Dizüstü Bilgisayar"_s,
              u"Lenovo IdeaPad"_s, u"15.03.2026 10:05"_s, u"Ekran görüntüsü gelmiyor"_s,
              u"Şarj aleti, çanta"_s})
            QVERIFY2(metin.contains(beklenen), qPrintable(beklenen + u" yok: "_s + metin));
    }

    // "Fiş Yazdır" previews the selected job; printed from the preview onto a real queue and
    // read back from the captured job.
    void fisYazdir()
    {
        TEST_YAZICISI_GEREKLI(yazici);
        const qint64 c = cariEkle(u"M1"_s, u"Şükrü Çağlayan"_s);
        isEkle({.cariId = c, .cihaz = u"Başka cihaz"_s});
        isEkle({.cariId = c,
                .kayit = QDateTime(QDate::currentDate(), QTime(0, 0, 1)),
                .cihaz = u"Akıllı Telefon"_s,
                .model = u"Galaxy Ğ-İ"_s,
                .ariza = u"Şarj soketi gevşek, ekran çizik"_s,
                .teslim = u"Kılıf ve SIM kart çıkarıldı"_s,
                .fiyat = 1250.0});
        TestKurulumu::sql(u"update ayarlar set sirketAdi = 'Öz Işık Bilişim'"_s);
        SikiSenaryo s;
        TteknikServisForm f;
        f.show();
        int satir = -1;
        for (int r = 0; r < satirSayisi(f); ++r)
            if (f.grdTeknikServis->model()->deger(r, u"cihaz"_s) == u"Akıllı Telefon"_s)
                satir = r;
        QVERIFY(satir >= 0);
        f.grdTeknikServis->setAktifSatir(satir);
        QFile(yazici.cikti).resize(0);
        QString hata = u"önizleme açılmadı"_s;
        modalda([&] { f.FiYazdr1->trigger(); },
                [&](QWidget* w) {
                    if (auto* o = qobject_cast<TraporOnizleme*>(w)) {
                        QPrinter p;
                        p.setPrinterName(u"A4"_s);
                        hata = sayfalariYazdir(p, o->gosterilenSayfalar());
                    }
                });
        QCOMPARE(hata, QString());
        // The query is closed with the preview.
        QCOMPARE(f.servis->frxDBCari.satirSayisi(), 0);
        QVERIFY(QTest::qWaitFor([&] { return pdfTamam(yazici.cikti); }, 60000));
        const QString metin = programCiktisi(u"pdftotext"_s, {yazici.cikti, u"-"_s}).simplified();
        for (const QString& beklenen :
             QStringList{u"TEKNİK SERVİS KABUL FİŞİ"_s, u"Öz Işık Bilişim"_s, u"Şükrü Çağlayan"_s,
                         u"Akıllı Telefon"_s, u"Galaxy Ğ-İ"_s,
                         QString(QDate::currentDate().toString(u"dd.MM.yyyy"_s) + u" 00:00"_s),
                         u"Şarj soketi gevşek, ekran çizik"_s, u"Kılıf ve SIM kart çıkarıldı"_s,
                         u"1.250,00"_s, u"Yeni Kayıt"_s})
            QVERIFY2(metin.contains(beklenen), qPrintable(beklenen + u" yok: "_s + metin));
        QVERIFY2(!metin.contains(u"Başka cihaz"_s), qPrintable(metin));
    }
};

QTEST_MAIN(TstTeknikServisEkran)
#include "tst_teknikServisEkran.moc"
