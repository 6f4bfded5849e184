// The settings window's rules: loading and saving ayarlar.txt, the scale finder over
// pseudo-terminals, and the doors that ask for an administrator.
#include "../ortak/fikstur.h"
#include "app/sirketBilgileriF.h"
#include "app/sistemAyarlariF.h"
#include "core/ayarDosyasi.h"
#include "core/oturum.h"
#include "core/senaryoEtkilesim.h"
#include "core/sirketBilgileri.h"
#include "core/sistemAyarlari.h"
#include "core/skin.h"
#include "pos/teraziBul.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

class TstSistemAyarlari : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestKurulumu> k;

    void dosyaYaz(const QStringList& satirlar)
    {
        QFile f(AyarDosyasi::yol());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(AyarDosyasi::metniYap(satirlar));
    }

private slots:
    void init()
    {
        k = std::make_unique<TestKurulumu>();
        QVERIFY2(k->hazir(), qPrintable(k->hata));
        QFile::remove(AyarDosyasi::yol());
    }
    void cleanup() { k.reset(); }

    void yukleme_data()
    {
        QTest::addColumn<QStringList>("satirlar"); // empty: no file
        QTest::addColumn<QString>("port");         // "-": the box keeps its own text
        QTest::addColumn<QString>("plu");
        const QStringList dokuz{u"1000000"_s, u"3"_s,           u"deneme"_s,
                                u"COM4"_s,    u"Cas Sürekli"_s, u"Satış Ekranı Solda"_s,
                                u"Büyük"_s,   u"PAYGO"_s,       u"YNBaglanti"_s};
        QTest::newRow("dosya yok") << QStringList() << u"-"_s << u"Orta"_s;
        QTest::newRow("7 satır") << dokuz.mid(0, 7) << u"-"_s << u"Büyük"_s;
        QTest::newRow("9 satır") << dokuz << u"COM4"_s << u"Büyük"_s;
        QTest::newRow("3 satır") << dokuz.mid(0, 3) << u"-"_s << u"Orta"_s;
    }
    void yukleme()
    {
        QFETCH(QStringList, satirlar);
        QFETCH(QString, port);
        QFETCH(QString, plu);
        if (!satirlar.isEmpty())
            dosyaYaz(satirlar);
        const SistemAyarlari::Yukleme y = SistemAyarlari::yukle(AyarDosyasi::oku());
        QCOMPARE(y.port.value_or(u"-"_s), port);
        QCOMPARE(y.pluBoyutu, plu);
    }

    void kaydetme()
    {
        SenaryoEtkilesim s;
        const AyarDosyasi::CihazAyarlari a{u"COM2"_s, u"TEM EGE"_s, u"Satış Ekranı Sağda"_s,
                                           u"Küçük"_s, u"HUGIN"_s};
        QVERIFY(SistemAyarlari::kaydet(a));
        QCOMPARE(AyarDosyasi::oku().satirlar,
                 (QStringList{u"1000000"_s, u"3"_s, u"deneme"_s, u"COM2"_s, u"TEM EGE"_s,
                              u"Satış Ekranı Sağda"_s, u"Küçük"_s, u"HUGIN"_s, u"YNBaglanti"_s}));
        // The barcode counter and kind of an existing file are carried over.
        dosyaYaz({u"1000123"_s, u"1"_s});
        QVERIFY(SistemAyarlari::kaydet(a));
        QCOMPARE(AyarDosyasi::oku().satir(0), u"1000123"_s);
        QCOMPARE(AyarDosyasi::oku().satir(1), u"1"_s);
        QCOMPARE(s.metinler(), (QStringList{u"Ayarlar Kaydedildi"_s, u"Ayarlar Kaydedildi"_s}));
    }

    // The finder over pseudo-terminals: streaming and on-request scales are found, a silent
    // one and a missing one are passed over, all at the same time.
    void teraziBulucu()
    {
        QProcess p;
        p.start(u"/usr/bin/python3"_s, {QStringLiteral(TERAZILER_PY)});
        QVERIFY(p.waitForReadyRead(10000));
        QTest::qWait(200);
        const QStringList aygitlar =
            QString::fromLatin1(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(aygitlar.size(), 3);
        const QString surekli = aygitlar[0], istekli = aygitlar[1], sessiz = aygitlar[2];
        const QString yok = u"/dev/torvel-olmayan-port"_s;

        auto bulunan = teraziBul({yok, sessiz, surekli});
        QVERIFY(bulunan);
        QCOMPARE(bulunan->port, surekli);
        QVERIFY2(bulunan->ornek.contains("1.234kg"), bulunan->ornek.constData());
        QCOMPARE(bulunan->protokol, u"CAS"_s); // read as the till reads it
        bulunan = teraziBul({sessiz, istekli});
        QVERIFY(bulunan);
        QCOMPARE(bulunan->port, istekli);
        QCOMPARE(bulunan->ornek, QByteArray("0.750 kg"));
        QCOMPARE(bulunan->protokol, u"Sürekli metin"_s);
        QVERIFY(!teraziBul({yok, sessiz}));
        QVERIFY(teraziBulMesaji(std::nullopt).startsWith(u"Terazi tarandı ancak bulunamadı!"_s));
        QCOMPARE(teraziBulMesaji(BulunanTerazi{u"COM3"_s, "0.750 kg", {}}),
                 u"Terazi COM3 portunda bulundu!\r\nGelen Veri Örneği: 0.750 kg"_s);
        QCOMPARE(teraziBulMesaji(BulunanTerazi{u"COM3"_s, "ST,GS,+0.750kg", u"CAS"_s}),
                 u"Terazi COM3 portunda bulundu!\r\nGelen Veri Örneği: ST,GS,+0.750kg\r\n"
                 "Protokol: CAS"_s);

        // The window: the port box gets the port, nothing is saved yet.
        SenaryoEtkilesim s;
        TTSistemAyarlari w;
        w.teraziAdaylari = {sessiz, istekli};
        w.TeraziBulClick();
        QCOMPARE(w.Tcomport->currentText(), istekli);
        QVERIFY(!QFile::exists(AyarDosyasi::yol()));
        p.kill();
        p.waitForFinished();
    }

    // The shop's details and its look: a skin saved, then cleared to the platform's look.
    void sirketPenceresi()
    {
        aktifKullaniciId = 1;
        yoneticiMi = true;
        SenaryoEtkilesim s;
        {
            TayarSirketBilgileri f;
            QVERIFY(!f.edtSirketAdi->isReadOnly());
            f.edtSirketAdi->setText(u"Öz Şahin Market"_s);
            f.chkSkin->setChecked(true);
            f.cbSkin->setCurrentText(u"McSkin"_s);
            f.btnkaydetClick();
        }
        QCOMPARE(SirketBilgileri::oku().sirketAdi, u"Öz Şahin Market"_s);
        QCOMPARE(SirketBilgileri::oku().skin, u"McSkin"_s);
        QCOMPARE(aktifSkin(), u"McSkin"_s);
        {
            TayarSirketBilgileri f;
            QVERIFY(f.chkSkin->isChecked());
            f.chkSkin->setChecked(false);
            f.btnkaydetClick();
        }
        QCOMPARE(SirketBilgileri::oku().skin, QString());
        QCOMPARE(aktifSkin(), QString());
        QCOMPARE(s.metinler(), (QStringList{u"Bilgiler kaydedildi."_s, u"Bilgiler kaydedildi."_s}));
        // Only an administrator changes the shop's details.
        yoneticiMi = false;
        TayarSirketBilgileri f;
        QVERIFY(f.edtSirketAdi->isReadOnly());
    }

    // Before anyone logs in, the doors that change data ask for an administrator first.
    void yoneticiSorulur()
    {
        aktifKullaniciId = 0;
        yoneticiMi = false;
        SenaryoEtkilesim s;
        TTSistemAyarlari w;
        for (QPushButton* b : {w.btn1, w.Button1}) {
            QString sorulan;
            QTimer::singleShot(0, this, [&] {
                if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                    sorulan = d->windowTitle();
                    d->reject();
                }
            });
            b->click();
            QCOMPARE(sorulan, u"Yönetici Girişi"_s);
        }
        QCOMPARE(s.metinler(), QStringList());
    }
};

QTEST_MAIN(TstSistemAyarlari)
#include "tst_sistemAyarlari.moc"
