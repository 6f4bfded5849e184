#include "../invoices/acilirListe.h"
#include "../ortak/fikstur.h"
#include "app/mainFormF.h"
#include "core/bicim.h"
#include "core/dokunmatikKlavye.h"
#include "core/ekranKaydi.h"
#include "core/loginFormF.h"
#include "core/oturum.h"
#include "core/senaryoEtkilesim.h"
#include "core/veritabani.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

class TstOturum : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        k = std::make_unique<TestKurulumu>();
        QVERIFY2(k->hazir(), qPrintable(k->hata));
        TestKurulumu::sql(
            QStringLiteral("insert into user (id, ad, soyad, unvan, user, pass, admin) values "
                           "(20, 'Ayşe', 'Yılmaz', 'Kasiyer', 'ayse', '11', 0),"
                           "(21, 'Ayşe', 'Kaya', 'Kasiyer', 'ayse', '22', 0),"
                           "(22, 'Ali', 'Öz', 'Depo', 'ali', 'Sır 1', 0)"));
        oturumuKapat();
    }
    void cleanup()
    {
        oturumuKapat();
        k.reset();
    }

    void giris_data()
    {
        QTest::addColumn<QString>("kullanici");
        QTest::addColumn<QString>("sifre");
        QTest::addColumn<int>("id");
        QTest::newRow("yönetici") << "admin"
                                  << "1234" << 1;
        QTest::newRow("aynı ad, ilk şifre") << "ayse"
                                            << "11" << 20;
        QTest::newRow("aynı ad, ikinci şifre") << "ayse"
                                               << "22" << 21;
        QTest::newRow("yanlış şifre") << "ayse"
                                      << "33" << 0;
        QTest::newRow("sondaki boşluk") << "ali"
                                        << "Sır 1 " << 0;
        QTest::newRow("harf büyüklüğü") << "ali"
                                        << "sır 1" << 0;
        QTest::newRow("tam yazılmış") << "ali"
                                      << "Sır 1" << 22;
        QTest::newRow("tırnak") << "ali' --"
                                << "x" << 0;
    }
    void giris()
    {
        QFETCH(QString, kullanici);
        QFETCH(QString, sifre);
        QFETCH(int, id);
        QCOMPARE(girisKontrol(kullanici, sifre), id);
    }

    void yetkilerYuklenir()
    {
        TestKurulumu::sql(
            QStringLiteral("insert into useryetki (userid, yetkiid) select 20, id from yetkiler "
                           "where YETKIKISAAD in ('HSSIL', 'STOKLISTE')"));
        aktifKullaniciId = 20;
        const auto durum = yetkileriAyarla();
        QVERIFY(durum);
        QCOMPARE(*durum,
                 QStringLiteral("Kullanıcı ID: 20 / Ad Soyad: Ayşe Yılmaz / Ünvan: Kasiyer"));
        QVERIFY(!yoneticiMi);
        QCOMPARE(QSet<QString>(kullaniciYetkileri.begin(), kullaniciYetkileri.end()),
                 QSet<QString>({u"HSSIL"_s, u"STOKLISTE"_s}));
        const QDateTime son =
            tarihOku(TestKurulumu::deger(QStringLiteral("select sonLogin from user where id=20")));
        QVERIFY(qAbs(son.secsTo(QDateTime::currentDateTime())) < 60);

        // The user with "HSSIL" only may delete sales but not open the reports.
        SenaryoEtkilesim s;
        QVERIFY(yetkiKontrol(QStringLiteral("HSSIL")));
        QVERIFY(!yetkiKontrol(QStringLiteral("HSRAPOR")));
        QCOMPARE(s.metinler(), QStringList{QStringLiteral("Bu işlem için yetkiniz yoktur..")});

        // Grants changed meanwhile take effect at the next login only.
        TestKurulumu::sql(QStringLiteral("delete from useryetki where userid=20"));
        QVERIFY(yetkiKontrol(QStringLiteral("STOKLISTE")));
    }

    void yonetici()
    {
        aktifKullaniciId = 1;
        const auto durum = yetkileriAyarla();
        QVERIFY(durum && durum->endsWith(QStringLiteral(" / Yetki: YÖNETİCİ")));
        QVERIFY(yoneticiMi);
        QVERIFY(kullaniciYetkileri.isEmpty());
        SenaryoEtkilesim s;
        QVERIFY(yetkiKontrol(QStringLiteral("VTGRYUKLE")));
        QVERIFY(s.kayitlar.isEmpty());
    }

    void kimseYok()
    {
        QVERIFY(!yetkileriAyarla());
        aktifKullaniciId = 999; // deleted meanwhile
        QVERIFY(!yetkileriAyarla());
    }

    // The window logs out on creation, fills the user list and takes Enter as "Giriş".
    void girisPenceresi()
    {
        aktifKullaniciId = 1;
        yoneticiMi = true;
        kullaniciYetkileri = {QStringLiteral("X")};
        TloginForm f;
        QCOMPARE(aktifKullaniciId, 0);
        QVERIFY(!yoneticiMi);
        QVERIFY(kullaniciYetkileri.isEmpty());
        QCOMPARE(f.windowTitle(), QStringLiteral("Torvel Giriş Ekranı"));
        QCOMPARE(f.tKeyboard->duzen(), TdokunmatikKlavye::NumPad);

        SenaryoEtkilesim s;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(f.edtUser->currentText(), QStringLiteral("admin"));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.edtpass));

        QTest::keyClicks(f.edtpass, QStringLiteral("12"));
        QTest::keyClick(f.edtpass, Qt::Key_Return);
        QCOMPARE(s.metinler(), QStringList{QStringLiteral("Kullanıcı Adı veya Şifre Hatalı..")});
        QCOMPARE(f.edtpass->text(), QStringLiteral("12"));
        QVERIFY(f.isVisible());

        // Esc asks before ending the program; "HAYIR" keeps the window.
        s.kayitlar.clear();
        QTest::keyClick(f.edtpass, Qt::Key_Escape);
        QCOMPARE(s.metinler(), QStringList{QStringLiteral(
                                   "Programdan tamamen çıkmak istediğinize emin misiniz?")});
        QVERIFY(f.isVisible());

        f.edtpass->setText(QStringLiteral("1234"));
        QTest::keyClick(f.edtpass, Qt::Key_Enter);
        QCOMPARE(aktifKullaniciId, 1);
        QCOMPARE(f.result(), int(QDialog::Accepted));
    }

    // By touch only: the user is picked in the list and the password tapped on the keypad, the
    // focus never put into the password box by hand.
    void dokunarakGiris_data()
    {
        QTest::addColumn<QString>("kullanici"); // empty: the list is opened and left with Esc
        QTest::addColumn<QString>("sifre");
        QTest::addColumn<int>("id");
        QTest::newRow("kullanıcı seçilir") << "kasiyer"
                                           << "1111" << 23;
        QTest::newRow("liste seçmeden kapanır") << ""
                                                << "1234" << 1;
    }
    void dokunarakGiris()
    {
        QFETCH(QString, kullanici);
        QFETCH(QString, sifre);
        QFETCH(int, id);
        TestKurulumu::sql(
            QStringLiteral("insert into user (id, ad, soyad, unvan, user, pass, admin) "
                           "values (23, 'Can', 'Er', 'Kasiyer', 'kasiyer', '1111', 0)"));
        TloginForm f;
        SenaryoEtkilesim s;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));

        QAbstractItemView* liste = acilirListe::ac(f.edtUser);
        QVERIFY(liste);
        if (kullanici.isEmpty()) {
            QTest::keyClick(liste, Qt::Key_Escape);
            QTRY_VERIFY(!liste->isVisible());
        } else {
            const int satir = f.edtUser->findText(kullanici);
            QVERIFY(satir > 0);
            QVERIFY(acilirListe::sec(f.edtUser, satir));
        }
        QCOMPARE(f.edtUser->currentText(), kullanici.isEmpty() ? u"admin"_s : kullanici);

        for (const QChar c : sifre) {
            QPushButton* tus = f.tKeyboard->tusDugmesi(Qt::Key_0 + c.digitValue());
            QVERIFY(tus);
            QTest::mouseClick(tus, Qt::LeftButton, {}, tus->rect().center());
        }
        QCOMPARE(f.edtpass->text(), sifre);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.edtpass));

        QTest::mouseClick(f.btn21, Qt::LeftButton, {}, f.btn21->rect().center());
        QVERIFY2(s.kayitlar.isEmpty(), qPrintable(s.metinler().join(u'\n')));
        QCOMPARE(aktifKullaniciId, id);
        QCOMPARE(f.result(), int(QDialog::Accepted));
    }

    // The main window's user switch shows the new user, " / Yetki: YÖNETİCİ" only for admins.
    void kullaniciDegistir()
    {
        // The sales reports are not built yet; a stand-in shows the guard of their key.
        int raporlar = 0;
        EkranKaydi::kaydet(Ekran::hizliSatisRaporlari, [&](QWidget*) { ++raporlar; });
        TmainForm m;
        m.acilistaHizliSatis = false;
        aktifKullaniciId = 1;
        QVERIFY(m.yetkileriAyarla());
        QVERIFY(m.sb->text().endsWith(QStringLiteral(" / Yetki: YÖNETİCİ")));

        QTimer::singleShot(0, this, [] {
            auto* login = qobject_cast<TloginForm*>(QApplication::activeModalWidget());
            QVERIFY(login);
            login->edtUser->setCurrentText(QStringLiteral("ali"));
            login->edtpass->setText(QStringLiteral("Sır 1"));
            login->btn21->click();
        });
        m.kullaniciDegistirClick();
        QCOMPARE(aktifKullaniciId, 22);
        QCOMPARE(m.sb->text(), QStringLiteral("Kullanıcı ID: 22 / Ad Soyad: Ali Öz / Ünvan: Depo"));

        // Without STOKLISTE the stock list and the "Satış Faturası" button are refused.
        SenaryoEtkilesim s;
        m.stokKartlariClick();
        m.kullaniciAyarlariClick();
        QCOMPARE(s.metinler(), QStringList(2, QStringLiteral("Bu işlem için yetkiniz yoktur..")));

        // F2 does nothing here; F12 opens the sales reports, guarded by "HSRAPOR".
        s.kayitlar.clear();
        m.show();
        m.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m));
        QTest::keyClick(&m, Qt::Key_F2);
        QVERIFY(s.kayitlar.isEmpty());
        QTest::keyClick(&m, Qt::Key_F12);
        QCOMPARE(s.metinler(), QStringList{QStringLiteral("Bu işlem için yetkiniz yoktur..")});
        QCOMPARE(raporlar, 0);
        EkranKaydi::sil(Ekran::hizliSatisRaporlari);
    }

private:
    std::unique_ptr<TestKurulumu> k;
};

QTEST_MAIN(TstOturum)
#include "tst_oturum.moc"
