// The A4 statement and the customer list printed from their previews onto a real "A4" queue,
// read back from the captured job with pdftotext: Turkish letters, amounts, the filter.
#include "../ortak/testYazicisi.h"
#include "accounts/cariEkranlari.h"
#include "accounts/cariFormF.h"
#include "accounts/carilerFormF.h"
#include "cariFikstur.h"
#include "core/gridF.h"
#include "reports/raporOnizlemeF.h"
#include "reports/raporYazdir.h"

#include <QApplication>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

using namespace cariFikstur;

class TstCariYazdir : public QObject
{
    Q_OBJECT
    TestYazicisi yazici;
    std::unique_ptr<TestKurulumu> kurulum;

    // Prints what the next preview shows onto "A4" and closes it; the error text, if any.
    QString onizlemedenBas(const std::function<void()>& ac)
    {
        QFile(yazici.cikti).resize(0);
        QString hata = u"önizleme açılmadı"_qs;
        // The preview opens once the list's rows are read off the window's thread.
        QTimer bekle;
        bekle.setInterval(50);
        connect(&bekle, &QTimer::timeout, this, [&] {
            auto* o = qobject_cast<TraporOnizleme*>(QApplication::activeModalWidget());
            if (!o)
                return;
            bekle.stop();
            QPrinter p;
            p.setPrinterName(u"A4"_qs);
            hata = sayfalariYazdir(p, o->gosterilenSayfalar());
            o->done(QDialog::Rejected);
        });
        bekle.start();
        ac();
        return hata;
    }
    QString basilan()
    {
        if (!QTest::qWaitFor([&] { return pdfTamam(yazici.cikti); }, 60000))
            return {};
        return programCiktisi(u"pdftotext"_qs, {yazici.cikti, u"-"_qs}).simplified();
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
    void cleanup() { kurulum.reset(); }

    void ekstre()
    {
        TEST_YAZICISI_GEREKLI(yazici);
        const qint64 c = cariEkle(u"M1"_qs, u"Şükrü Çağlayan"_qs);
        belgeEkle(c, Kod::hizliSatisVeresiye, Yon::giris, 1234.5,
                  QDateTime::currentDateTime().addSecs(-60), {}, OdemeTipi::cari);
        belgeEkle(c, Kod::kasaTahsilat, Yon::giris, 1000);
        SikiSenaryo s;
        TcariForm f;
        QVERIFY(f.duzenlemeModu(c));
        f.pcCari->setCurrentWidget(f.cxTabSheet2);
        QTRY_COMPARE(f.grdCariHareketler->model()->rowCount(), 2);
        QCOMPARE(onizlemedenBas([&] { f.cxButton1->click(); }), QString());
        const QString metin = basilan();
        for (const QString& beklenen :
             {u"Şükrü Çağlayan"_qs, u"M1"_qs, u"1.234,50"_qs, u"1.000,00"_qs, u"234,50 (B)"_qs})
            QVERIFY2(metin.contains(beklenen), qPrintable(beklenen + u" yok: "_qs + metin));
    }

    // The list printed with the grid's filter holds only the filtered accounts.
    void liste()
    {
        TEST_YAZICISI_GEREKLI(yazici);
        const qint64 a = cariEkle(u"M1"_qs, u"Ayşe Öztürk"_qs);
        cariEkle(u"M2"_qs, u"Mehmet Işık"_qs);
        belgeEkle(a, Kod::hizliSatisVeresiye, Yon::giris, 2500.75, QDateTime::currentDateTime(), {},
                  OdemeTipi::cari);
        SikiSenaryo s;
        TcarilerForm f;
        f.listeyiAc(u"ALICI"_qs, u"Müşteriler"_qs);
        QTRY_COMPARE(f.grdCariler->model()->rowCount(), 2);
        f.grdCariler->model()->setSutunFiltresi(u"CARIADI"_qs, u"ayşe"_qs);
        QTRY_COMPARE(f.grdCariler->model()->rowCount(), 1);
        QCOMPARE(onizlemedenBas([&] { f.btnYazdir->click(); }), QString());
        const QString metin = basilan();
        QVERIFY2(metin.contains(u"Ayşe Öztürk"_qs) && metin.contains(u"2.500,75"_qs),
                 qPrintable(metin));
        QVERIFY2(!metin.contains(u"Mehmet Işık"_qs), qPrintable(metin));
    }
};

QTEST_MAIN(TstCariYazdir)
#include "tst_cariYazdir.moc"
