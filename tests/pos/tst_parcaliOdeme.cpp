// Split payment: the dialog's status and keys, confirmation and its refusals, the rows of a
// split sale, the walk-in refusal, missing payment types and a failure in the middle.
#include "../ortak/fikstur.h"
#include "core/gridF.h"
#include "core/veritabani.h"
#include "pos/frmParcaliOdemeF.h"
#include "pos/hizliSatis.h"
#include "pos/hizliSatisFormF.h"
#include "pos/parcaliOdeme.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

using namespace Qt::StringLiterals;
using ParcaliOdeme::Parcalar;

Q_DECLARE_METATYPE(Para)

class TstParcaliOdeme : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestKurulumu> k;
    int seker = 0, cay = 0;
    static constexpr qint64 musteri = 7;

    static Para tl(double d) { return Para::tl(d); }
    // The open basket of 100,00: 2 × 20 and 4 × 15.
    void sepet()
    {
        sepeteKoy(seker, 2, 20);
        sepeteKoy(cay, 4, 15);
    }
    static int sayi(const QString& sql) { return TestKurulumu::deger(sql).toInt(); }

private slots:
    void init()
    {
        k = std::make_unique<TestKurulumu>();
        QVERIFY2(k->hazir(), qPrintable(k->hata));
        yoneticiOl();
        seker = stokEkle(u"111"_s, u"Şeker"_s, 20, 1);
        cay = stokEkle(u"222"_s, u"Çay"_s, 15, 1);
        TestKurulumu::sql(u"update stok set alisfiyat = 12.5 where id = %1"_s.arg(seker));
        TestKurulumu::sql(u"update stok set alisfiyat = 9 where id = %1"_s.arg(cay));
        TestKurulumu::sql(u"insert into cari (id, carikodu, cariadi, tip) values (7, 'C7', "
                          "'Ayşe Kaya', 1)"_s);
    }
    void cleanup() { k.reset(); }

    void durum_data()
    {
        QTest::addColumn<QString>("nakit");
        QTest::addColumn<QString>("kredi");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("tutar");
        QTest::addColumn<QString>("onay");
        QTest::newRow("tam") << u"60"_s << u"40"_s << u"ÖDEME TAMAMLANDI"_s << u"0,00 ₺"_s
                             << u"TAMAMLA"_s;
        QTest::newRow("para üstü") << u"70"_s << u"40"_s << u"VERİLECEK PARA ÜSTÜ"_s << u"10,00 ₺"_s
                                   << u"SATIŞI TAMAMLA"_s;
        QTest::newRow("borç") << u"30"_s << u"0"_s << u"KALAN BORÇ (VERESİYE)"_s << u"70,00 ₺"_s
                              << u"VERESİYE BİTİR"_s;
        QTest::newRow("sayı değil 0") << u"1,2,3"_s << u""_s << u"KALAN BORÇ (VERESİYE)"_s
                                      << u"100,00 ₺"_s << u"VERESİYE BİTİR"_s;
        QTest::newRow("kuruş") << u"33,33"_s << u"66,67"_s << u"ÖDEME TAMAMLANDI"_s << u"0,00 ₺"_s
                               << u"TAMAMLA"_s;
        // Only cash gives change; a card over the total is refused on confirmation.
        QTest::newRow("kart tam, nakit üstü")
            << u"5"_s << u"100"_s << u"VERİLECEK PARA ÜSTÜ"_s << u"5,00 ₺"_s << u"SATIŞI TAMAMLA"_s;
        QTest::newRow("kart fazla")
            << u"5"_s << u"120"_s << u"KART TUTARI FAZLA"_s << u"20,00 ₺"_s << u"ÖDEMEYİ TAMAMLA"_s;
        QTest::newRow("kart fazla, nakitsiz") << u"0"_s << u"100,01"_s << u"KART TUTARI FAZLA"_s
                                              << u"0,01 ₺"_s << u"ÖDEMEYİ TAMAMLA"_s;
    }
    void durum()
    {
        QFETCH(QString, nakit);
        QFETCH(QString, kredi);
        QFETCH(QString, baslik);
        QFETCH(QString, tutar);
        QFETCH(QString, onay);
        const ParcaliOdeme::Durum d = ParcaliOdeme::durum(tl(100), nakit, kredi);
        QCOMPARE(d.baslik, baslik);
        QCOMPARE(d.tutar.tlBicim(), tutar);
        QCOMPARE(d.onayBasligi, onay);
    }

    void onay_data()
    {
        QTest::addColumn<QString>("nakit");
        QTest::addColumn<QString>("kredi");
        QTest::addColumn<double>("n");
        QTest::addColumn<double>("k");
        QTest::addColumn<double>("v");
        QTest::addColumn<QString>("mesaj"); // empty: confirmed
        QTest::newRow("60+40") << u"60"_s << u"40"_s << 60.0 << 40.0 << 0.0 << QString();
        QTest::newRow("üstü nakitten") << u"70"_s << u"40"_s << 60.0 << 40.0 << 0.0 << QString();
        QTest::newRow("veresiye") << u"30"_s << u"0"_s << 30.0 << 0.0 << 70.0 << QString();
        QTest::newRow("kart toplamı aşar") << u"5"_s << u"120"_s << 0.0 << 0.0 << 0.0
                                           << u"Kredi kartı tutarı toplam tutarı aşamaz.."_s;
        QTest::newRow("sayı değil")
            << u"1,2,3"_s << u"0"_s << 0.0 << 0.0 << 0.0 << u"Lütfen geçerli bir tutar giriniz."_s;
        QTest::newRow("boş 0") << u""_s << u"100"_s << 0.0 << 100.0 << 0.0 << QString();
    }
    void onay()
    {
        QFETCH(QString, nakit);
        QFETCH(QString, kredi);
        QFETCH(double, n);
        QFETCH(double, k);
        QFETCH(double, v);
        QFETCH(QString, mesaj);
        SikiSenaryo s;
        const std::optional<Parcalar> p = ParcaliOdeme::onayla(tl(100), nakit, kredi);
        QCOMPARE(p.has_value(), mesaj.isEmpty());
        QCOMPARE(s.metinler(), mesaj.isEmpty() ? QStringList() : QStringList{mesaj});
        if (p) {
            QCOMPARE(p->nakit, tl(n));
            QCOMPARE(p->kredi, tl(k));
            QCOMPARE(p->veresiye, tl(v));
        }
    }

    void tuslarVeNumarator()
    {
        QCOMPARE(ParcaliOdeme::tamamla(tl(100), u"40"_s), tl(60));
        QCOMPARE(ParcaliOdeme::tamamla(tl(100), u"150"_s), Para());
        QCOMPARE(ParcaliOdeme::tusMetni(Qt::Key_Period, u"."_s), std::optional<QString>(u","_s));
        QCOMPARE(ParcaliOdeme::tusMetni(Qt::Key_5, u"5"_s), std::optional<QString>(u"5"_s));
        QVERIFY(!ParcaliOdeme::tusMetni(Qt::Key_A, u"a"_s));
        QVERIFY(!ParcaliOdeme::tusMetni(Qt::Key_Minus, u"-"_s));
        QCOMPARE(HizliSatis::numaratorMetni(u""_s, u"1"_s), u"1*"_s);
        QCOMPARE(HizliSatis::numaratorMetni(u"1*"_s, u"2"_s), u"12*"_s);
        QCOMPARE(HizliSatis::numaratorMetni(u" 55* "_s, u"1"_s), u"551*"_s);
        QCOMPARE(HizliSatis::numaratorMetni(u""_s, u"10"_s), u"10*"_s);
    }

    // 100 for a customer: 30 cash, 70 on account — every row of the split sale.
    void satisSatirlari()
    {
        sepet();
        SikiSenaryo s;
        QVERIFY(ParcaliOdeme::parcaliSatis(u"Ayşe Kaya"_s, [](Para t) {
            return std::optional<Parcalar>(Parcalar{tl(30), Para(), t - tl(30)});
        }));
        QCOMPARE(s.metinler(), QStringList{u"Parçalı Satış ve Stok İşlemleri Tamamlandı."_s});
        const QList<QVariantList> f = TestKurulumu::satirlar(
            u"select substr(faturano,1,2), cariid, tipi, odemeid, aciklama, id from fatura"_s);
        QCOMPARE(f.size(), 1);
        QCOMPARE(f[0].mid(0, 5),
                 (QVariantList{u"PS"_s, musteri, u"PARCALI"_s, 0, u"Parçalı Satış"_s}));
        const qint64 id = f[0][5].toLongLong();
        QCOMPARE(TestKurulumu::satirlar(
                     u"select t.adi, o.tutar from fatura_odeme o join odemetipi t on t.id = "
                     "o.odemetipid where o.faturaid = %1 order by o.id"_s.arg(id)),
                 (QList<QVariantList>{{u"NAKİT"_s, 30.0}, {u"VERESİYE"_s, 70.0}}));
        QCOMPARE(sayi(u"select count(*) from odeme"_s), 1);
        QCOMPARE(TestKurulumu::satirlar(u"select stokid, gckodu, tipi, miktar, alisfiyat, tutar "
                                        "from stokhar order by id"_s),
                 (QList<QVariantList>{{seker, u"C"_s, u"PARCALI"_s, 2.0, 12.5, 40.0},
                                      {cay, u"C"_s, u"PARCALI"_s, 4.0, 9.0, 60.0}}));
        QCOMPARE(TestKurulumu::satirlar(
                     u"select cariid, gckodu, tipi, tutar, kasaid from carihar order by id"_s),
                 (QList<QVariantList>{{musteri, u"B"_s, u"PS"_s, 100.0, 999},
                                      {musteri, u"A"_s, u"TAHSILAT"_s, 30.0, 999}}));
    }

    // Walk-in with debt left: refused, nothing written, the basket kept; the dialog is not even
    // shown for an empty basket.
    void perakendeVeBosSepet()
    {
        SikiSenaryo s;
        bool soruldu = false;
        auto diyalog = [&](Para t) {
            soruldu = true;
            return std::optional<Parcalar>(Parcalar{tl(30), Para(), t - tl(30)});
        };
        QVERIFY(!ParcaliOdeme::parcaliSatis(u"PERAKENDE"_s, diyalog));
        QVERIFY(!soruldu);
        sepet();
        QVERIFY(!ParcaliOdeme::parcaliSatis(u"PERAKENDE"_s, diyalog));
        QCOMPARE(s.metinler(),
                 QStringList{u"DİKKAT: 70,00 TL veresiye kalmaktadır.\r\nLütfen işlemi iptal edip "
                             "bir Cari (Müşteri) seçiniz!"_s});
        QCOMPARE(sayi(u"select count(*) from fatura"_s), 0);
        QCOMPARE(sayi(u"select count(*) from tmpsatis where beklemede=0"_s), 2);
        // Paid in full, the walk-in sale goes on the fixed walk-in account.
        QVERIFY(ParcaliOdeme::parcaliSatis(u""_s, [](Para t) {
            return std::optional<Parcalar>(Parcalar{tl(50), t - tl(50), Para()});
        }));
        QCOMPARE(TestKurulumu::deger(u"select cariid from fatura"_s).toLongLong(), -99);
    }

    // Payment types by either spelling; a missing one, or any failure in the middle, writes
    // nothing and keeps the basket.
    void eksikTipVeHata()
    {
        sepet();
        const Parcalar p{tl(60), tl(40), Para()};
        {
            SikiSenaryo s;
            TestKurulumu::sql(u"update odemetipi set adi='Nakit' where adi='NAKİT'"_s);
            TestKurulumu::sql(u"delete from odemetipi where adi='KREDİ KARTI'"_s);
            QVERIFY(!ParcaliOdeme::kaydet(p, musteri));
            QCOMPARE(s.metinler(), QStringList{u"HATA: \"KREDİ KARTI\" ödeme tipi bulunamadı!"_s});
            QCOMPARE(sayi(u"select count(*) from fatura"_s), 0);
        }
        TestKurulumu::sql(u"insert into odemetipi (adi) values ('Kredi Kartı')"_s);
        TestKurulumu::sql(u"create trigger ret before insert on carihar when new.tipi = "
                          "'TAHSILAT' and new.tutar = 40 begin select raise(abort, 'disk "
                          "dolu'); end"_s);
        {
            SikiSenaryo s;
            QVERIFY(!ParcaliOdeme::kaydet(p, musteri));
            QCOMPARE(s.metinler().size(), 1);
            QVERIFY2(s.metinler().at(0).startsWith(u"Hata: "_s), qPrintable(s.metinler().at(0)));
            for (const QString& t :
                 {u"fatura"_s, u"fatura_odeme"_s, u"odeme"_s, u"stokhar"_s, u"carihar"_s})
                QCOMPARE(sayi(u"select count(*) from "_s + t), 0);
            QCOMPARE(sayi(u"select count(*) from tmpsatis where beklemede=0"_s), 2);
        }
        TestKurulumu::sql(u"drop trigger ret"_s);
        SikiSenaryo s;
        QVERIFY(ParcaliOdeme::kaydet(p, musteri));
        QCOMPARE(TestKurulumu::satirlar(u"select t.adi from fatura_odeme o join odemetipi t on "
                                        "t.id = o.odemetipid order by o.id"_s),
                 (QList<QVariantList>{{u"Nakit"_s}, {u"Kredi Kartı"_s}}));
    }

    // The till: the pad's digits build the quantity prefix; "PARÇALI ÖDEME" opens the dialog
    // for the basket and empties the basket after the sale.
    void ekran()
    {
        raporlariKopyala(*k);
        sepet();
        SikiSenaryo s;
        ThizliSatisForm f;
        f.show();
        f.findChild<QPushButton*>(u"Button1"_s)->click();
        f.findChild<QPushButton*>(u"Button10"_s)->click();
        QCOMPARE(f.edtBarkod->text(), u"110*"_s);
        f.findChild<QPushButton*>(u"Button11"_s)->click();
        QCOMPARE(f.edtBarkod->text(), QString());
        Para gosterilen;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<TfrmParcaliOdeme*>(QApplication::activeModalWidget());
            QVERIFY(d);
            gosterilen = d->FToplamTutar;
            d->edtNakit->setText(u"100"_s);
            d->btnOnay->click();
        });
        f.btnParcaliSatis->click();
        QCOMPARE(gosterilen, tl(100));
        QCOMPARE(sayi(u"select count(*) from fatura where tipi='PARCALI' and cariid=-99"_s), 1);
        QCOMPARE(sayi(u"select count(*) from tmpsatis where beklemede=0"_s), 0);
        QCOMPARE(f.edtToplam->text(), u"0,00 ₺"_s);
    }

    // The sold lines leave the basket with the sale itself: by the time the cashier reads that
    // the sale is done, the database holds no basket that could be sold again, and the till's
    // grid shows none.
    void sepetSatislaBosalir()
    {
        raporlariKopyala(*k);
        struct Gozcu : SikiSenaryo {
            ThizliSatisForm* f = nullptr;
            int sepette = -1, gridde = -1;
            bool mesaj(const QString& metin, TMesajTipi tip) override
            {
                if (metin == u"Parçalı Satış ve Stok İşlemleri Tamamlandı."_s) {
                    sepette = sayi(u"select count(*) from tmpsatis where beklemede=0"_s);
                    if (f)
                        gridde = f->grdHizliSatis->gorunum()->model()->rowCount();
                }
                return SikiSenaryo::mesaj(metin, tip);
            }
        } s;
        ThizliSatisForm f;
        s.f = &f;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        for (const QString& barkod : {u"2*111"_s, u"4*222"_s}) {
            QTest::keyClicks(QApplication::focusWidget(), barkod);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QCOMPARE(f.grdHizliSatis->gorunum()->model()->rowCount(), 2);
        QCOMPARE(f.edtToplam->text(), u"100,00 ₺"_s);
        // The dialog as the cashier fills it: 60 over the cash box's 0, the card box completed
        // by its key.
        QString odak, kart, durum;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<TfrmParcaliOdeme*>(QApplication::activeModalWidget());
            if (!d)
                return;
            // The keys go where the dialog put its focus.
            QWidget* w = d->focusWidget();
            if (!w) {
                d->reject();
                return;
            }
            odak = w->objectName();
            QTest::keyClick(w, Qt::Key_Backspace);
            QTest::keyClicks(w, u"60"_s);
            QTest::mouseClick(d->btnKrediTamamla, Qt::LeftButton);
            kart = d->edtKredi->text();
            durum = d->lblDurum->text();
            QTest::mouseClick(d->btnOnay, Qt::LeftButton);
            if (d->isVisible())
                d->reject();
        });
        QTest::mouseClick(f.btnParcaliSatis, Qt::LeftButton);
        QCOMPARE(odak, u"edtNakit"_s);
        QCOMPARE(kart, u"40"_s);
        QCOMPARE(durum, u"ÖDEME TAMAMLANDI"_s);
        QCOMPARE(s.metinler(), QStringList{u"Parçalı Satış ve Stok İşlemleri Tamamlandı."_s});
        QCOMPARE(s.sepette, 0);
        QCOMPARE(s.gridde, 0);
        QCOMPARE(TestKurulumu::satirlar(u"select t.adi, o.tutar from fatura_odeme o join "
                                        "odemetipi t on t.id = o.odemetipid order by o.id"_s),
                 (QList<QVariantList>{{u"NAKİT"_s, 60.0}, {u"KREDİ KARTI"_s, 40.0}}));
        QCOMPARE(f.edtToplam->text(), u"0,00 ₺"_s);
        QCOMPARE(f.focusWidget(), f.edtBarkod);
    }

    // A card over the total shows no change: the status says the card is over, and confirming
    // is refused with the dialog left open; brought down to the total it confirms.
    void kartFazlasiDiyalogda()
    {
        SikiSenaryo s;
        TfrmParcaliOdeme f(tl(100));
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTest::keyClicks(QApplication::focusWidget(), u"5"_s);
        QTest::mouseClick(f.edtKredi, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), f.edtKredi);
        QTest::keyClick(f.edtKredi, Qt::Key_Backspace);
        QTest::keyClick(f.edtKredi, Qt::Key_End);
        QTest::keyClick(f.edtKredi, Qt::Key_Backspace);
        QTest::keyClicks(f.edtKredi, u"120"_s);
        QCOMPARE(f.edtNakit->text(), u"5"_s);
        QCOMPARE(f.edtKredi->text(), u"120"_s);
        QCOMPARE(f.lblDurum->text(), u"KART TUTARI FAZLA"_s);
        QCOMPARE(f.lblDurumTutar->text(), u"20,00 ₺"_s);
        QTest::mouseClick(f.btnOnay, Qt::LeftButton);
        QCOMPARE(s.metinler(), QStringList{u"Kredi kartı tutarı toplam tutarı aşamaz.."_s});
        QVERIFY(f.isVisible());
        QVERIFY(!f.sonuc);

        QTest::keyClick(f.edtKredi, Qt::Key_Backspace);
        QTest::keyClick(f.edtKredi, Qt::Key_Backspace);
        QTest::keyClicks(f.edtKredi, u"00"_s);
        QCOMPARE(f.lblDurum->text(), u"VERİLECEK PARA ÜSTÜ"_s);
        QCOMPARE(f.lblDurumTutar->text(), u"5,00 ₺"_s);
        QTest::mouseClick(f.btnOnay, Qt::LeftButton);
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(f.sonuc->nakit, Para());
        QCOMPARE(f.sonuc->kredi, tl(100));
    }

    // The dialog: the total, the status as the boxes change, "TAMAMLA", the key filter.
    void diyalog()
    {
        SikiSenaryo s;
        TfrmParcaliOdeme f(tl(1250));
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(f.lblToplam->text(), u"1.250,00 ₺"_s);
        QCOMPARE(f.edtNakit->text(), u"0"_s);
        QVERIFY(f.edtNakit->hasFocus());
        QCOMPARE(f.lblDurum->text(), u"KALAN BORÇ (VERESİYE)"_s);
        f.edtKredi->setText(u"40"_s);
        f.btnNakitTamamla->click();
        QCOMPARE(f.edtNakit->text(), u"1210"_s);
        QCOMPARE(f.lblDurum->text(), u"ÖDEME TAMAMLANDI"_s);
        QCOMPARE(f.btnOnay->text(), u"TAMAMLA"_s);
        f.edtNakit->clear();
        QTest::keyClicks(f.edtNakit, u"1300a.5"_s);
        QCOMPARE(f.edtNakit->text(), u"1300,5"_s);
        QCOMPARE(f.lblDurum->text(), u"VERİLECEK PARA ÜSTÜ"_s);
        QCOMPARE(f.lblDurumTutar->text(), u"90,50 ₺"_s);
        f.btnOnay->click();
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(f.sonuc->nakit, tl(1210));
        QCOMPARE(f.sonuc->kredi, tl(40));
    }
};

QTEST_MAIN(TstParcaliOdeme)
#include "tst_parcaliOdeme.moc"
