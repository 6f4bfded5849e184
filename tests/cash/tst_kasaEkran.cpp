// The cash screen's wiring offscreen: caption, groups and initial range, an entry listed at once
// though the end showed an earlier minute, a refused button, the summaries following the grid's
// filter, the refused range, "Sil" on an empty list, the preview, the registry entry and the real
// transaction dialog opened through the program's port.
#include "../accounts/cariFikstur.h"
#include "accounts/cariIslem.h"
#include "accounts/cariIslemF.h"
#include "app/widgetEtkilesim.h"
#include "cash/kasaEkranlari.h"
#include "cash/kasaIslemlerFormF.h"
#include "core/ekranKaydi.h"
#include "core/gridF.h"
#include "reports/raporOnizlemeF.h"

#include <QAction>
#include <QApplication>
#include <QDateTimeEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QTimer>

using namespace cariFikstur;

class TstKasaEkran : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestKurulumu> kurulum;

    static void kasaGirisi(double tutar, const QDateTime& tarih)
    {
        belgeEkle(Cari::kasa, Kod::kasaGiris, Yon::giris, tutar, tarih);
    }

private slots:
    void init()
    {
        kurulum = std::make_unique<TestKurulumu>();
        QVERIFY2(kurulum->hazir(), qPrintable(kurulum->hata));
        raporlariKopyala(*kurulum);
        yoneticiOl();
    }
    void cleanup()
    {
        EkranKaydi::sil(Ekran::kasaIslemleri);
        kurulum.reset();
    }

    void acilis()
    {
        belgeEkle(Cari::kasa, Kod::kasaCikis, Yon::cikis, 250,
                  QDateTime::currentDateTime().addSecs(-60));
        kasaGirisi(1500, QDateTime::currentDateTime().addSecs(-30));
        SikiSenaryo s;
        TkasaIslemlerForm f;
        QVERIFY(s.kayitlar.isEmpty());
        QCOMPARE(f.windowTitle(), u"Kasa İşlemleri"_qs);
        QStringList gruplar;
        for (QGroupBox* g : f.findChildren<QGroupBox*>())
            gruplar << g->title();
        QCOMPARE(gruplar,
                 (QStringList{u"Banka"_qs, u"Kasa"_qs, u"Gelir  Gider"_qs,
                              u"Toplam Banka Giriş / Çıkış"_qs, u"Toplam Kasa Giriş / Çıkış"_qs,
                              u"Toplam Gelir / Gider"_qs}));
        QStringList dugmeler;
        for (QPushButton* b : f.dugmeler)
            dugmeler << b->text();
        QCOMPARE(dugmeler, (QStringList{u"Banka Giriş"_qs, u"Banka Çıkış"_qs, u"Kasa Giriş"_qs,
                                        u"Kasa Çıkış"_qs, u"Gelir Ekle"_qs, u"Gider Ekle"_qs}));
        QCOMPARE(f.dtTarih1->dateTime(), QDateTime(QDate(2019, 1, 1), QTime(0, 0)));
        QVERIFY(qAbs(f.dtTarih2->dateTime().secsTo(QDateTime::currentDateTime())) < 60);
        QCOMPARE(f.grdKasa->model()->rowCount(), 2);
        QCOMPARE(f.lblKasa->text(), u"1.500,00 TL\n250,00 TL\nBakiye : 1.250,00"_qs);
        QCOMPARE(f.lblBanka->text(), u"0,00 TL\n0,00 TL\nBakiye : 0,00"_qs);
        QCOMPARE(f.lblGelirGider->text(), u"0,00 TL\n0,00 TL"_qs);
        QVERIFY(f.Sil1->isEnabled());

        // The summaries follow what is typed into the column's filter box.
        QLineEdit* kutu = nullptr;
        for (QLineEdit* e : f.grdKasa->findChildren<QLineEdit*>())
            if (e->property("alan").toString() == u"adi"_qs)
                kutu = e;
        QVERIFY(kutu);
        f.grdKasa->setAktifSatir(1);
        QTest::keyClicks(kutu, u"giri"_qs);
        QCOMPARE(f.lblKasa->text(), u"1.500,00 TL\n0,00 TL\nBakiye : 1.500,00"_qs);
        // The row chosen before stays chosen while it is shown, though it moved up.
        QCOMPARE(f.grdKasa->aktifDeger(u"tutar"_qs).toDouble(), 1500.0);
        kutu->clear();
        QCOMPARE(f.lblKasa->text(), u"1.500,00 TL\n250,00 TL\nBakiye : 1.250,00"_qs);
    }

    // The end still shows a minute before the entry: after the dialog it is now and the entry
    // is listed.
    void girisHemenListelenir()
    {
        SikiSenaryo s;
        TkasaIslemlerForm f;
        QVERIFY(!f.Sil1->isEnabled());
        f.dtTarih2->setDateTime(QDateTime::currentDateTime().addSecs(-300));
        s.cariIslemCevabi = [](const CariIslemIstegi& i) {
            CariIslem islem;
            islem.tanim = {i.baslik, i.odemeTipi, i.kod, i.gcKodu};
            return islem.cariKodIleAc(i.cariKodu) &&
                   islem.kaydet(QDateTime::currentDateTime(), u"10,10"_qs, {});
        };
        f.dugmeler[2]->click();
        f.dugmeler[2]->click();
        QCOMPARE(s.cariIslemleri.size(), 2);
        QVERIFY(qAbs(f.dtTarih2->dateTime().secsTo(QDateTime::currentDateTime())) < 60);
        // Two entries of 10,10 add up to the kuruş.
        QCOMPARE(f.lblKasa->text(), u"20,20 TL\n0,00 TL\nBakiye : 20,20"_qs);
        QVERIFY(f.Sil1->isEnabled());

        // A cancelled dialog still moves the end.
        s.cariIslemCevabi = [](const CariIslemIstegi&) { return false; };
        f.dtTarih2->setDateTime(QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
        f.dugmeler[5]->click();
        QVERIFY(qAbs(f.dtTarih2->dateTime().secsTo(QDateTime::currentDateTime())) < 60);
    }

    // In the program the port opens the account transaction dialog itself, filled for the button
    // and on its fixed account; closed without saving it writes nothing and the end still moves.
    void gercekDialog()
    {
        WidgetEtkilesim port;
        Etkilesim* onceki = Etkilesim::kur(&port);
        TkasaIslemlerForm f;
        f.dtTarih2->setDateTime(QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
        QStringList goruldu;
        QTimer::singleShot(0, this, [&] {
            if (auto* d = qobject_cast<TcariIslem*>(QApplication::activeModalWidget())) {
                goruldu << d->windowTitle() << d->edtCariKod->text() << d->edtodemeTipi->text()
                        << d->edtfaturaTipi->text() << d->edtgckodu->text();
                d->btnKapat->click();
            }
        });
        f.dugmeler[1]->click();
        Etkilesim::kur(onceki);
        QCOMPARE(goruldu,
                 (QStringList{u"Banka Çıkış"_qs, u"BANKA"_qs, u"NAKİT"_qs, u"BC"_qs, u"C"_qs}));
        QCOMPARE(sayi(u"select count(*) from fatura"_qs), 0);
        QVERIFY(qAbs(f.dtTarih2->dateTime().secsTo(QDateTime::currentDateTime())) < 60);
    }

    void yetkisizDugme()
    {
        kasiyerOl({u"KASALİSTE"_qs, u"KASAGIRIS"_qs});
        SikiSenaryo s;
        TkasaIslemlerForm f;
        const QDateTime eski = QDateTime(QDate(2023, 6, 1), QTime(12, 0));
        f.dtTarih2->setDateTime(eski);
        f.dugmeler[0]->click();
        QCOMPARE(s.metinler(), QStringList{u"Bu işlem için yetkiniz yoktur.."_qs});
        QVERIFY(s.cariIslemleri.isEmpty());
        QCOMPARE(f.dtTarih2->dateTime(), eski);
    }

    // A start after the end: the message, and the list and its figures stay.
    void tersAralik()
    {
        kasaGirisi(100, QDateTime::currentDateTime().addSecs(-60));
        SikiSenaryo s;
        TkasaIslemlerForm f;
        f.dtTarih1->setDateTime(QDateTime::currentDateTime().addDays(1));
        f.btnListele->click();
        QCOMPARE(s.metinler(), QStringList{u"Başlangıç tarihi bitiş tarihinden sonra olamaz."_qs});
        QCOMPARE(f.grdKasa->model()->rowCount(), 1);
        QCOMPARE(f.lblKasa->text(), u"100,00 TL\n0,00 TL\nBakiye : 100,00"_qs);
    }

    // "Yazdır" previews the rows the grid shows; the filter comes off with the preview.
    void onizleme()
    {
        kasaGirisi(100, QDateTime::currentDateTime().addSecs(-60));
        belgeEkle(Cari::banka, Kod::bankaGiris, Yon::giris, 40,
                  QDateTime::currentDateTime().addSecs(-60));
        SikiSenaryo s;
        TkasaIslemlerForm f;
        f.grdKasa->model()->setSutunFiltresi(u"adi"_qs, u"BANKA"_qs);
        int satir = -1;
        QTimer::singleShot(0, this, [&] {
            if (auto* p = qobject_cast<TraporOnizleme*>(QApplication::activeModalWidget())) {
                satir = f.kasa->frxDBKasa.gorunenSatirlar().size();
                p->done(QDialog::Rejected);
            }
        });
        f.cxButton1->click();
        QCOMPARE(satir, 1);
        QVERIFY(f.kasa->frxDBKasa.filtre().bos());
        QCOMPARE(f.kasa->frxDBKasaOzet.deger(0, u"bankaGiris"_qs).toDouble(), 40.0);
        QCOMPARE(f.kasa->frxDBKasaOzet.deger(0, u"kasaGiris"_qs).toDouble(), 0.0);
    }

    void sablonYok()
    {
        QVERIFY(QFile::remove(kurulum->yol(u"Raporlar/kasa_rapor.fr3"_qs)));
        SikiSenaryo s;
        TkasaIslemlerForm f;
        QCOMPARE(s.metinler(), QStringList{u"Raporlar\\kasa_rapor.fr3 Dosyası bulunamadı.."_qs});
    }

    void kayit()
    {
        kasaEkranlariniKaydet();
        QString acilan;
        QTimer::singleShot(0, this, [&] {
            QWidget* w = QApplication::activeModalWidget();
            acilan = w ? w->windowTitle() : QString();
            if (auto* d = qobject_cast<QDialog*>(w))
                d->done(QDialog::Rejected);
        });
        SikiSenaryo s;
        QVERIFY(EkranKaydi::ac(Ekran::kasaIslemleri, nullptr));
        QCOMPARE(acilan, u"Kasa İşlemleri"_qs);
    }
};

QTEST_MAIN(TstKasaEkran)
#include "tst_kasaEkran.moc"
