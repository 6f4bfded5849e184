// The settings window's rules: loading and saving ayarlar.txt, the scale finder over
// pseudo-terminals, and the doors that ask for an administrator.
#include "../ortak/fikstur.h"
#include "app/sirketBilgileriF.h"
#include "app/sistemAyarlariF.h"
#include "core/ayarDosyasi.h"
#include "core/oturum.h"
#include "core/platform.h"
#include "core/senaryoEtkilesim.h"
#include "core/sirketBilgileri.h"
#include "core/sistemAyarlari.h"
#include "core/skin.h"
#include "core/veritabani.h"
#include "pos/teraziBul.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <unistd.h>

using namespace Qt::StringLiterals;

// Qt Test class for the settings window, the settings file it reads and writes, the scale finder
// and the shop-details window. Before each test, init builds a fresh TestKurulumu and deletes the
// settings file, and cleanup drops the fixture, so no test sees another's file. The tests call
// SistemAyarlari and teraziBul directly or drive the TTSistemAyarlari and TayarSirketBilgileri
// windows. SenaryoEtkilesim records the messages shown to the user, and each test compares that
// list in order. The session globals aktifKullaniciId and yoneticiMi are set before any window is
// built.
class TstSistemAyarlari : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestKurulumu> k;

    // Replaces the file's whole content with the given lines. A failed QVERIFY here only returns
    // from this helper, so the calling test still runs on, but it is marked failed.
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
        // The "dosya yok" row and the first save in kaydetme both depend on there being no file at
        // this point.
        QFile::remove(AyarDosyasi::yol());
    }
    void cleanup() { k.reset(); }

    void yukleme_data()
    {
        QTest::addColumn<QStringList>("satirlar"); // empty: no file
        QTest::addColumn<QString>("port");         // "-": the box keeps its own text
        QTest::addColumn<QString>("plu");
        // The rows show where values sit: the port is at index 3 and the PLU size at index 6. With
        // 7 lines, PLU reads "Büyük" but the port stays unset, even though index 3 exists. So the
        // port is only taken from a file of nine lines or more. With 3 lines, both fall back, and
        // PLU is "Orta".
        const QStringList dokuz{u"1000000"_s, u"3"_s,           u"deneme"_s,
                                u"COM4"_s,    u"Cas Sürekli"_s, u"Satış Ekranı Solda"_s,
                                u"Büyük"_s,   u"PAYGO"_s,       u"YNBaglanti"_s};
        QTest::newRow("dosya yok") << QStringList() << u"-"_s << u"Orta"_s;
        QTest::newRow("7 satır") << dokuz.mid(0, 7) << u"-"_s << u"Büyük"_s;
        QTest::newRow("9 satır") << dokuz << u"COM4"_s << u"Büyük"_s;
        QTest::newRow("3 satır") << dokuz.mid(0, 3) << u"-"_s << u"Orta"_s;
        // Eleven 5000-character filler lines and a 100000-character third line. Extra lines and
        // long values still leave the port and PLU read from their usual places.
        QStringList yirmi = dokuz + QStringList(11, QString(5000, u'x'));
        yirmi[2] = QString(100000, u'ş');
        QTest::newRow("20 satır, uzun") << yirmi << u"COM4"_s << u"Büyük"_s;
    }
    void yukleme()
    {
        QFETCH(QStringList, satirlar);
        QFETCH(QString, port);
        QFETCH(QString, plu);
        if (!satirlar.isEmpty())
            dosyaYaz(satirlar);
        const SistemAyarlari::Yukleme y = SistemAyarlari::yukle(AyarDosyasi::oku());
        // value_or maps an unset port to "-", the marker used in the data column.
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
        // Each successful save shows exactly one confirmation.
        QCOMPARE(s.metinler(), (QStringList{u"Ayarlar Kaydedildi"_s, u"Ayarlar Kaydedildi"_s}));
    }

    // "VERİTABANI GÜNCELLE" on the installation's script: each step and failure told, a failed
    // column not reported as success, the script kept.
    void veritabaniButonu()
    {
        const QString yol = kurulumYolu(u"script.sql"_s);
        QFile::remove(yol);
        {
            SenaryoEtkilesim s;
            SistemAyarlari::veritabaniniGuncelle();
            // A missing script gives a single error that names the full path and runs nothing.
            QCOMPARE(s.metinler(), QStringList{u"Hata: "_s + yol + u" dosyası bulunamadı!"_s});
        }
        QFile f(yol);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Creates a new table, deneme, and adds two columns to the existing stok table. The test
        // expects only the UNIQUE column to fail, and it is reported under its upper-cased name
        // TEKIL.
        f.write("-- yeni sürüm\n"
                "CREATE TABLE IF NOT EXISTS \"deneme\" (\n\"id\" INTEGER,\n\"ad\" varchar(20)\n);\n"
                "CREATE TABLE IF NOT EXISTS \"stok\" (\n"
                "\"yeniSutun\" varchar(10) DEFAULT '',\n"
                "\"tekil\" INTEGER UNIQUE\n);\n");
        f.close();
        SenaryoEtkilesim s;
        SistemAyarlari::veritabaniniGuncelle();
        const QStringList m = s.metinler();
        QVERIFY2(m.size() == 3, qPrintable(m.join(u" | "_s)));
        QCOMPARE(m.at(0), u"Aşama 1 tamamlandı: Eksik tablolar ve indeksler oluşturuldu."_s);
        // The prefix is 31 characters long, so a length over 32 means the database's own error
        // text follows it.
        QVERIFY2(m.at(1).startsWith(u"Sütun eklenirken hata (TEKIL): "_s) && m.at(1).size() > 32,
                 qPrintable(m.at(1)));
        // The single failed column is counted, and the summary still reports the update as a
        // whole.
        QCOMPARE(m.at(2), u"Veritabanı başarıyla güncellendi!\r\nEksik tablolar ve eksik sütunlar "
                          "eklendi.\r\nUygulanamayan komut sayısı: 1"_s);
        QVERIFY(QFile::exists(yol));
        // Both changes took effect: stok gained yeniSutun, and deneme exists with its two columns.
        QSqlQuery q(myConn());
        QVERIFY(q.exec(u"select yeniSutun from stok limit 1"_s));
        QVERIFY(q.exec(u"select id, ad from deneme"_s));
    }

    // A folder the program may not write to: the old file stays whole and the user is told why.
    // The tests run as root here, which writes anywhere, so the save runs as "nobody".
    void saltOkunurKlasor()
    {
        dosyaYaz({u"1000555"_s, u"2"_s, u"eski"_s});
        // Keeps the exact bytes so the file can be checked as untouched afterwards.
        const QByteArray once = [] {
            QFile f(AyarDosyasi::yol());
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        const QString klasor = QFileInfo(AyarDosyasi::yol()).absolutePath();
        // No write bit for anyone, so no file in the folder can be created or replaced.
        QVERIFY(QFile::setPermissions(klasor, QFile::ReadOwner | QFile::ExeOwner |
                                                  QFile::ReadOther | QFile::ExeOther |
                                                  QFile::ReadGroup | QFile::ExeGroup));
        // Real and effective ids become 65534, so permission checks apply to that user. Root would
        // pass them.
        const bool kok = geteuid() == 0;
        if (kok)
            QCOMPARE(setresuid(65534, 65534, 0), 0); // the saved id gives root back below
        SenaryoEtkilesim s;
        const bool kaydedildi = SistemAyarlari::kaydet(
            {u"COM2"_s, u"TEM EGE"_s, u"Satış Ekranı Sağda"_s, u"Küçük"_s, u"HUGIN"_s});
        if (kok)
            QCOMPARE(setresuid(0, 0, 0), 0);
        // Write access comes back before any check. A failing check would otherwise leave the
        // folder locked for the later tests.
        QFile::setPermissions(klasor, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!kaydedildi);
        QFile f(AyarDosyasi::yol());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // A byte-for-byte match shows the failed save did not truncate or partly overwrite the
        // file.
        QCOMPARE(f.readAll(), once);
        QCOMPARE(s.metinler(),
                 QStringList{u"Ayarlar kaydedilemedi: kurulum klasörüne yazılamıyor ("_s + klasor +
                             u")"_s});
    }

    // The finder over pseudo-terminals: streaming and on-request scales are found, a silent
    // one and a missing one are passed over, all at the same time.
    void teraziBulucu()
    {
        // The helper script prints one device path per line: streaming, on-request and silent, in
        // the order unpacked below.
        QProcess p;
        p.start(u"/usr/bin/python3"_s, {QStringLiteral(TERAZILER_PY)});
        // Waits up to ten seconds for the first output, then 200 ms more so all three lines have
        // arrived.
        QVERIFY(p.waitForReadyRead(10000));
        QTest::qWait(200);
        const QStringList aygitlar =
            QString::fromLatin1(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(aygitlar.size(), 3);
        const QString surekli = aygitlar[0], istekli = aygitlar[1], sessiz = aygitlar[2];
        const QString yok = u"/dev/torvel-olmayan-port"_s;

        // The missing and silent ports come first in the list. The finder passes over them and
        // returns the streaming one.
        auto bulunan = teraziBul({yok, sessiz, surekli});
        QVERIFY(bulunan);
        QCOMPARE(bulunan->port, surekli);
        QVERIFY2(bulunan->ornek.contains("1.234kg"), bulunan->ornek.constData());
        QCOMPARE(bulunan->protokol, u"CAS"_s); // read as the till reads it
        bulunan = teraziBul({sessiz, istekli});
        QVERIFY(bulunan);
        QCOMPARE(bulunan->port, istekli);
        // The on-request reply comes back verbatim and is labelled as plain continuous text, not
        // CAS.
        QCOMPARE(bulunan->ornek, QByteArray("0.750 kg"));
        QCOMPARE(bulunan->protokol, u"Sürekli metin"_s);
        // With no port answering, the finder returns an empty optional.
        QVERIFY(!teraziBul({yok, sessiz}));
        QVERIFY(teraziBulMesaji(std::nullopt).startsWith(u"Terazi tarandı ancak bulunamadı!"_s));
        // Lines are joined with \r\n, and the "Protokol:" line appears only when the protocol is
        // non-empty.
        QCOMPARE(teraziBulMesaji(BulunanTerazi{u"COM3"_s, "0.750 kg", {}}),
                 u"Terazi COM3 portunda bulundu!\r\nGelen Veri Örneği: 0.750 kg"_s);
        QCOMPARE(teraziBulMesaji(BulunanTerazi{u"COM3"_s, "ST,GS,+0.750kg", u"CAS"_s}),
                 u"Terazi COM3 portunda bulundu!\r\nGelen Veri Örneği: ST,GS,+0.750kg\r\n"
                 "Protokol: CAS"_s);

        // The window: the port box gets the port, nothing is saved yet.
        SenaryoEtkilesim s;
        TTSistemAyarlari w;
        // Replaces the candidate ports, so the window scans only the two pseudo-terminals.
        w.teraziAdaylari = {sessiz, istekli};
        w.TeraziBulClick();
        QCOMPARE(w.Tcomport->currentText(), istekli);
        // Finding a scale only fills the combo box. The file is still absent until the user saves.
        QVERIFY(!QFile::exists(AyarDosyasi::yol()));
        // Stopping the helper closes its pseudo-terminals.
        p.kill();
        p.waitForFinished();
    }

    // The shop's details and its look: a skin saved, then cleared to the platform's look.
    void sirketPenceresi()
    {
        // Logged in as an administrator, so the name field is editable.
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
        // The saved skin becomes the active one at once, without a restart.
        QCOMPARE(aktifSkin(), u"McSkin"_s);
        {
            TayarSirketBilgileri f;
            QVERIFY(f.chkSkin->isChecked());
            f.chkSkin->setChecked(false);
            f.btnkaydetClick();
        }
        // Unchecking the box stores an empty skin, and the active skin is cleared with it.
        QCOMPARE(SirketBilgileri::oku().skin, QString());
        QCOMPARE(aktifSkin(), QString());
        QCOMPARE(s.metinler(), (QStringList{u"Bilgiler kaydedildi."_s, u"Bilgiler kaydedildi."_s}));
        // Only an administrator changes the shop's details.
        yoneticiMi = false;
        TayarSirketBilgileri f;
        // A non-administrator gets the name field read-only.
        QVERIFY(f.edtSirketAdi->isReadOnly());
    }

    // Before anyone logs in, the doors that change data ask for an administrator first.
    void yoneticiSorulur()
    {
        // Id 0 stands for no one logged in.
        aktifKullaniciId = 0;
        yoneticiMi = false;
        SenaryoEtkilesim s;
        TTSistemAyarlari w;
        for (QPushButton* b : {w.btn1, w.Button1}) {
            QString sorulan;
            // The zero-delay timer fires inside the login dialog's own event loop, which the click
            // opens. It reads the dialog's title and rejects it, so the click can return.
            QTimer::singleShot(0, this, [&] {
                if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                    sorulan = d->windowTitle();
                    d->reject();
                }
            });
            b->click();
            QCOMPARE(sorulan, u"Yönetici Girişi"_s);
        }
        // Rejecting the login means neither button's action ran, so no message was shown.
        QCOMPARE(s.metinler(), QStringList());
    }
};

QTEST_MAIN(TstSistemAyarlari)
#include "tst_sistemAyarlari.moc"
