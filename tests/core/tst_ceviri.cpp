#include "app/uygulama.h"
#include "app/widgetEtkilesim.h"
#include "core/etkilesim.h"
#include "core/mesajFormF.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

// Runs in the program's own application object, so that what its start-up loads is what the
// test sees.
class TstCeviri : public QObject
{
    Q_OBJECT
private slots:
    // Qt's own buttons speak Turkish once the program has started.
    void qtDugmeleri_data()
    {
        QTest::addColumn<int>("dugme");
        QTest::addColumn<QString>("metin");
        QTest::newRow("Ok") << int(QDialogButtonBox::Ok) << u"Tamam"_s;
        QTest::newRow("Cancel") << int(QDialogButtonBox::Cancel) << u"İptal"_s;
        QTest::newRow("Yes") << int(QDialogButtonBox::Yes) << u"Evet"_s;
        QTest::newRow("No") << int(QDialogButtonBox::No) << u"Hayır"_s;
        QTest::newRow("Close") << int(QDialogButtonBox::Close) << u"Kapat"_s;
    }
    void qtDugmeleri()
    {
        QFETCH(int, dugme);
        QFETCH(QString, metin);
        const auto b = QDialogButtonBox::StandardButton(dugme);
        QDialogButtonBox kutu(b);
        QVERIFY(kutu.button(b));
        QCOMPARE(kutu.button(b)->text().remove(QLatin1Char('&')), metin);

        QMessageBox m;
        m.setStandardButtons(QMessageBox::StandardButtons(dugme));
        QVERIFY(m.button(QMessageBox::StandardButton(dugme)));
        QCOMPARE(m.button(QMessageBox::StandardButton(dugme))->text().remove(QLatin1Char('&')),
                 metin);
    }

    // Through the program's port: a failure shows with the error icon and the caption "Hata",
    // a notice with the information icon; in the own dialog and in the plain box alike.
    void mesajTurleri_data()
    {
        QTest::addColumn<bool>("duz");
        QTest::addColumn<bool>("hata");
        QTest::addColumn<QString>("baslik");
        QTest::newRow("hata") << false << true << u"Hata"_s;
        QTest::newRow("bilgi") << false << false << u"Bilgi"_s;
        QTest::newRow("düz hata") << true << true << u"Hata"_s;
        QTest::newRow("düz bilgi") << true << false << u"Torvel Shop"_s;
    }
    void mesajTurleri()
    {
        QFETCH(bool, duz);
        QFETCH(bool, hata);
        QFETCH(QString, baslik);
        WidgetEtkilesim port;
        Etkilesim* onceki = Etkilesim::kur(&port);
        QString gorulenBaslik;
        bool dogruResim = false;
        QTimer::singleShot(0, this, [&] {
            QWidget* w = QApplication::activeModalWidget();
            QVERIFY(w);
            gorulenBaslik = w->windowTitle();
            if (auto* m = qobject_cast<QMessageBox*>(w)) {
                dogruResim = m->icon() == (hata ? QMessageBox::Critical : QMessageBox::Information);
                m->accept();
            } else if (auto* f = qobject_cast<TmesajForm*>(w)) {
                const QString yol = hata ? u":/resim/hata.svg"_s : u":/resim/bilgi.svg"_s;
                const QSize boy = f->imgResim->pixmap().deviceIndependentSize().toSize();
                dogruResim = f->imgResim->pixmap().toImage() ==
                             QIcon(yol).pixmap(boy, f->devicePixelRatioF()).toImage();
                QTest::mouseClick(f->btn1, Qt::LeftButton);
            }
        });
        const QString metin = u"Kayıt yazılamadı."_s;
        if (duz)
            hata ? duzHata(metin) : duzMesaj(metin);
        else
            Etkilesim::aktif()->mesaj(metin, hata ? mtHata : mtBilgi);
        Etkilesim::kur(onceki);
        QCOMPARE(gorulenBaslik, baslik);
        QVERIFY(dogruResim);
    }
};

int main(int argc, char** argv)
{
    TorvelUygulama app(argc, argv);
    TstCeviri t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_ceviri.moc"
