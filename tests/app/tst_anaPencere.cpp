#include "../ortak/fikstur.h"
#include "app/ekranlar.h"
#include "app/mainFormF.h"
#include "core/beklemeFormF.h"
#include "core/ekranKaydi.h"
#include "core/hakkindaF.h"
#include "core/loginFormF.h"
#include "core/oturum.h"
#include "core/senaryoEtkilesim.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace
{
const QString hazirDegil = u"Bu ekran henüz hazır değil"_s;

const QLatin1String tumEkranlar[] = {
    Ekran::hizliSatis,       Ekran::hizliSatisRaporlari, Ekran::hizliSatisButonlari,
    Ekran::stokKartlari,     Ekran::stokTanimlari,       Ekran::stokKartiMasterdan,
    Ekran::cariKartlari,     Ekran::musteriListesi,      Ekran::alisFaturalari,
    Ekran::satisFaturalari,  Ekran::kasaIslemleri,       Ekran::teknikServis,
    Ekran::sirketBilgileri,  Ekran::programAyarlari,     Ekran::hakkinda,
    Ekran::kullaniciDegistir};

// The menu entries as "Menü/Giriş", separators as "Menü/-".
QStringList menuGirisleri(TmainForm& m)
{
    QStringList l;
    for (QAction* menu : m.menuBar()->actions())
        for (QAction* a : menu->menu()->actions())
            l << menu->text() + u'/' + (a->isSeparator() ? u"-"_s : a->text());
    return l;
}

QAction* girisBul(TmainForm& m, const QString& baslik)
{
    for (QAction* menu : m.menuBar()->actions())
        for (QAction* a : menu->menu()->actions())
            if (a->text() == baslik)
                return a;
    return nullptr;
}

QList<QToolButton*> butonlar(TmainForm& m)
{
    return m.centralWidget()->findChildren<QToolButton*>(u"buyukButon"_s);
}

} // namespace

class TstAnaPencere : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestKurulumu> k;

private slots:
    void init()
    {
        k = std::make_unique<TestKurulumu>();
        QVERIFY2(k->hazir(), qPrintable(k->hata));
        aktifKullaniciId = 1;
        yoneticiMi = true;
        kullaniciYetkileri.clear();
    }
    void cleanup()
    {
        for (QLatin1String ad : tumEkranlar)
            EkranKaydi::sil(ad);
        k.reset();
    }

    // With the screens the program has today: menu texts and order as they always were, and
    // what no subsystem offers yet is there but disabled.
    void menuler()
    {
        ekranlariKaydet();
        TmainForm m;
        m.acilistaHizliSatis = false;
        QCOMPARE(menuGirisleri(m), QStringList({u"Satış/Hızlı Satış"_s,
                                                u"Satış/Hızlı Satış Raporları"_s,
                                                u"Stok/Stok Kartları"_s,
                                                u"Stok/Tanımlar"_s,
                                                u"Cari/Cari Kartları"_s,
                                                u"Müşteriler/Müşteri Listesi"_s,
                                                u"Fatura/Alış Faturaları"_s,
                                                u"Fatura/Satış Faturaları"_s,
                                                u"Kasa İşlemleri/Kasa İşlemleri"_s,
                                                u"Teknik Servis/Teknik Servis İşlemleri"_s,
                                                u"Ayarlar/Hızlı Satış Butonları"_s,
                                                u"Ayarlar/Kullanıcı Ayarları"_s,
                                                u"Ayarlar/Şirket Bilgileri"_s,
                                                u"Ayarlar/Program Ayarları"_s,
                                                u"Program/Kullanıcı Değiştir"_s,
                                                u"Program/Hakkında"_s,
                                                u"Program/Yardım"_s,
                                                u"Program/-"_s,
                                                u"Program/Yedekle"_s,
                                                u"Program/Yedekten Geri Yükle"_s,
                                                u"Program/-"_s,
                                                u"Program/Uzak Bağlantı"_s}));
        const QStringList kapali;
        for (QAction* menu : m.menuBar()->actions()) {
            QVERIFY(menu->menu()->toolTipsVisible());
            for (QAction* a : menu->menu()->actions()) {
                if (a->isSeparator())
                    continue;
                QCOMPARE(a->isEnabled(), !kapali.contains(a->text()));
                QCOMPARE(a->toolTip(), a->isEnabled() ? a->text() : hazirDegil);
            }
        }
        QCOMPARE(girisBul(m, u"Hızlı Satış Raporları"_s)->shortcut(), QKeySequence(Qt::Key_F12));
    }

    void dugmeler()
    {
        ekranlariKaydet();
        TmainForm m;
        const QList<QToolButton*> l = butonlar(m);
        QCOMPARE(l.size(), 9);
        // Row by row, as laid out on the screen.
        const struct {
            const char* baslik;
            bool acik;
        } beklenen[] = {
            {"Müşteriler (F4)", true},    {"Programı kapat", true},     {"Raporlar (F12)", true},
            {"Kullanıcı Değiştir", true}, {"Stok Kartları (F3)", true}, {"Hızlı Satış (F2)", true},
            {"Tanımlar", true},           {"Satış Faturası", true},     {"Alış Faturası", true}};
        auto* izgara = m.centralWidget()->findChild<QGridLayout*>();
        QVERIFY(izgara);
        for (int i = 0; i < 9; ++i) {
            auto* b = qobject_cast<QToolButton*>(izgara->itemAtPosition(i / 3, i % 3)->widget());
            QVERIFY(b);
            QCOMPARE(b->text().replace(u'\n', u' '), QString::fromUtf8(beklenen[i].baslik));
            QCOMPARE(b->size(), QSize(197, 157));
            QCOMPARE(b->isEnabled(), beklenen[i].acik);
            QCOMPARE(b->toolTip(), beklenen[i].acik ? QString() : hazirDegil);
        }
    }

    // A screen a subsystem registers opens from its entry, over the main window, behind the
    // entry's permission.
    void kayitliEkran_data()
    {
        QTest::addColumn<QString>("ekran");
        QTest::addColumn<QString>("giris");
        QTest::addColumn<QString>("yetki");
        QTest::newRow("raporlar") << u"hizliSatisRaporlari"_s << u"Hızlı Satış Raporları"_s
                                  << u"HSRAPOR"_s;
        QTest::newRow("stok listesi") << u"stokKartlari"_s << u"Stok Kartları"_s << u"STOKLISTE"_s;
        QTest::newRow("cari") << u"cariKartlari"_s << u"Cari Kartları"_s << u"CARILISTE"_s;
        QTest::newRow("müşteriler")
            << u"musteriListesi"_s << u"Müşteri Listesi"_s << u"CARILISTE"_s;
        QTest::newRow("kasa") << u"kasaIslemleri"_s << u"Kasa İşlemleri"_s << u"KASALİSTE"_s;
        QTest::newRow("teknik servis")
            << u"teknikServis"_s << u"Teknik Servis İşlemleri"_s << QString();
        QTest::newRow("alış faturaları")
            << u"alisFaturalari"_s << u"Alış Faturaları"_s << QString();
        QTest::newRow("şirket") << u"sirketBilgileri"_s << u"Şirket Bilgileri"_s << QString();
        QTest::newRow("hakkında") << u"hakkinda"_s << u"Hakkında"_s << QString();
    }
    void kayitliEkran()
    {
        QFETCH(QString, ekran);
        QFETCH(QString, giris);
        QFETCH(QString, yetki);
        QList<QWidget*> sahipler;
        EkranKaydi::kaydet(ekran, [&](QWidget* sahip) { sahipler << sahip; });
        TmainForm m;
        QAction* a = girisBul(m, giris);
        QVERIFY(a);
        QVERIFY(a->isEnabled());
        QCOMPARE(a->toolTip(), giris);

        SikiSenaryo s;
        if (!yetki.isEmpty()) {
            kasiyerOl({u"BASKA"_s});
            a->trigger();
            QCOMPARE(s.metinler(), QStringList{u"Bu işlem için yetkiniz yoktur.."_s});
            QVERIFY(sahipler.isEmpty());
            kasiyerOl({yetki});
        }
        a->trigger();
        QCOMPARE(sahipler, QList<QWidget*>{&m});
    }

    // Walks every entry and button with the real screens: each one that is enabled opens a
    // window, asks a question or says why it cannot; none does nothing.
    void hicbirGirisSessizDegil()
    {
        ekranlariKaydet();
        TmainForm m;
        m.acilistaHizliSatis = false;
        // Closes the first modal window that comes up and keeps its class name.
        QString acilan;
        QTimer bekci;
        bekci.setInterval(10);
        connect(&bekci, &QTimer::timeout, this, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w)
                return;
            bekci.stop();
            acilan = QString::fromLatin1(w->metaObject()->className());
            // Leaving the login window without logging in ends the program: log in again.
            if (auto* login = qobject_cast<TloginForm*>(w)) {
                login->edtpass->setText(u"1234"_s);
                login->btn21->click();
            } else if (auto* d = qobject_cast<QDialog*>(w))
                d->done(QDialog::Rejected);
            else
                w->close();
        });
        // What each entry shows; the rest must at least ask or tell something.
        const QHash<QString, QString> pencereler = {
            {u"Hızlı Satış"_s, u"ThizliSatisForm"_s},
            {u"Hızlı Satış (F2)"_s, u"ThizliSatisForm"_s},
            {u"Stok Kartları"_s, u"TstoklarForm"_s},
            {u"Stok Kartları (F3)"_s, u"TstoklarForm"_s},
            {u"Satış Faturası"_s, u"TstoklarForm"_s},
            {u"Tanımlar"_s, u"TstokTanimForm"_s},
            {u"Alış Faturaları"_s, u"TfaturalarForm"_s},
            {u"Satış Faturaları"_s, u"TfaturalarForm"_s},
            {u"Alış Faturası"_s, u"TfaturalarForm"_s},
            {u"Kasa İşlemleri"_s, u"TkasaIslemlerForm"_s},
            {u"Teknik Servis İşlemleri"_s, u"TteknikServisForm"_s},
            {u"Kullanıcı Ayarları"_s, u"TayarKullanici"_s},
            {u"Kullanıcı Değiştir"_s, u"TloginForm"_s},
            {u"Hakkında"_s, u"TAboutBox"_s},
            {u"Program Ayarları"_s, u"TTSistemAyarlari"_s},
            {u"Şirket Bilgileri"_s, u"TayarSirketBilgileri"_s},
            {u"Yedekle"_s, u"QFileDialog"_s},
            {u"Yedekten Geri Yükle"_s, u"QFileDialog"_s}};
        QList<QPair<QString, std::function<void()>>> girisler;
        for (QAction* menu : m.menuBar()->actions())
            for (QAction* a : menu->menu()->actions())
                if (!a->isSeparator() && a->isEnabled())
                    girisler.append({a->text(), [a] { a->trigger(); }});
        for (QToolButton* b : butonlar(m))
            if (b->isEnabled())
                girisler.append({b->text().replace(u'\n', u' '), [b] { b->click(); }});
        QVERIFY(girisler.size() >= 15);
        for (const auto& [ad, tetikle] : girisler) {
            SenaryoEtkilesim s; // every question answered "HAYIR": nothing closes or is deleted
            acilan.clear();
            bekci.start();
            tetikle();
            bekci.stop();
            if (pencereler.contains(ad))
                QVERIFY2(acilan == pencereler.value(ad), qPrintable(ad + u": "_s + acilan));
            else
                QVERIFY2(!acilan.isEmpty() || !s.kayitlar.isEmpty(), qPrintable(ad));
        }
    }

    // The about box is the technician's door to the SQL console.
    void hakkindanSqlKonsolu()
    {
        TAboutBox h;
        QString acilan;
        QTimer::singleShot(0, this, [&] {
            QWidget* w = QApplication::activeModalWidget();
            acilan = w ? QString::fromLatin1(w->metaObject()->className()) : QString();
            if (auto* d = qobject_cast<QDialog*>(w))
                d->done(QDialog::Rejected);
        });
        QTest::mouseDClick(h.firmaSatirlari.constFirst(), Qt::LeftButton);
        QCOMPARE(acilan, u"TsqlForm"_s);
    }

    // At the first show the till opens by itself, behind the wait window, which goes as soon
    // as the till shows.
    void acilistaHizliSatis()
    {
        int acilan = 0;
        bool beklemeOnce = false, beklemeSonra = true;
        auto beklemeGorunur = [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<TbeklemeForm*>(w) && w->isVisible())
                    return true;
            return false;
        };
        EkranKaydi::kaydet(Ekran::hizliSatis, [&](QWidget*) {
            ++acilan;
            beklemeOnce = beklemeGorunur();
            QDialog satis;
            satis.show();
            beklemeSonra = beklemeGorunur();
        });
        TmainForm m;
        m.show();
        QTRY_COMPARE(acilan, 1);
        QVERIFY(beklemeOnce);
        QVERIFY(!beklemeSonra);
        m.hide();
        m.show();
        QTest::qWait(50);
        QCOMPARE(acilan, 1);
    }

    // The till switches the user through the main window, which it does not know.
    void kullaniciDegistirTilldan()
    {
        QVERIFY(!EkranKaydi::var(Ekran::kullaniciDegistir));
        {
            TmainForm m;
            QVERIFY(m.yetkileriAyarla());
            QTimer::singleShot(0, this, [] {
                auto* login = qobject_cast<TloginForm*>(QApplication::activeModalWidget());
                QVERIFY(login);
                login->edtpass->setText(u"1234"_s);
                login->btn21->click();
            });
            m.sb->clear();
            QVERIFY(EkranKaydi::ac(Ekran::kullaniciDegistir, nullptr));
            QCOMPARE(aktifKullaniciId, 1);
            QVERIFY(m.sb->text().startsWith(u"Kullanıcı ID: 1 / "_s));
        }
        QVERIFY(!EkranKaydi::var(Ekran::kullaniciDegistir));
    }
};

QTEST_MAIN(TstAnaPencere)
#include "tst_anaPencere.moc"
