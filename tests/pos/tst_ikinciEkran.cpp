// The customer display: its show files, the monitor it stands on, the show's order over
// pictures, a video and broken files, the basket and total following the till, the focus
// staying in the barcode box; and the till's on-screen keyboard.
//
// Offscreen the test gives itself two monitors side by side; tests/pos/ikinci_ekran_xvfb.sh
// runs the same program on an X server split into two monitors and on one with a single one.
#include "../ortak/fikstur.h"
#include "core/dokunmatikKlavye.h"
#include "core/gridF.h"
#include "core/platform.h"
#include "core/veritabani.h"
#include "pos/frmIkinciEkranF.h"
#include "pos/hizliSatis.h"
#include "pos/hizliSatisFormF.h"
#include "pos/ikinciEkran.h"
#include "pos/satisTamamla.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSqlQueryModel>
#include <QTest>
#include <QTreeView>
#include <QVideoWidget>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace
{
void dosyaYaz(const QString& yol, const QByteArray& icerik)
{
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(icerik);
}

QImage desen(int w, int h, QColor renk)
{
    QImage r(w, h, QImage::Format_RGB32);
    r.fill(renk);
    QPainter p(&r);
    p.setPen(QPen(Qt::white, qMax(4, w / 100)));
    p.drawEllipse(r.rect().adjusted(w / 8, h / 8, -w / 8, -h / 8));
    return r;
}

void resimYaz(const QString& yol, int w, int h, QColor renk, const char* bicim)
{
    QVERIFY(desen(w, h, renk).save(yol, bicim));
}

// A motion-JPEG AVI: the simplest video the platform's player plays with the stock plugins.
void aviYaz(const QString& yol, int kare, int fps)
{
    const int w = 320, h = 240;
    QList<QByteArray> kareler;
    for (int i = 0; i < kare; ++i) {
        QImage r = desen(w, h, QColor::fromHsv(i * 360 / kare, 200, 220));
        QByteArray jpg;
        QBuffer b(&jpg);
        b.open(QIODevice::WriteOnly);
        r.save(&b, "JPG", 80);
        kareler << jpg;
    }
    auto u32 = [](QByteArray& a, quint32 v) {
        char t[4];
        qToLittleEndian(v, t);
        a.append(t, 4);
    };
    auto u16 = [](QByteArray& a, quint16 v) {
        char t[2];
        qToLittleEndian(v, t);
        a.append(t, 2);
    };
    auto parca = [&](const char* ad, const QByteArray& veri) -> QByteArray {
        QByteArray a(ad, 4);
        u32(a, quint32(veri.size()));
        a += veri;
        if (veri.size() % 2)
            a.append('\0');
        return a;
    };
    auto liste = [&](const char* tur, const QByteArray& veri) -> QByteArray {
        return parca("LIST", QByteArray(tur, 4) + veri);
    };
    quint32 enBuyuk = 0;
    for (const QByteArray& k : kareler)
        enBuyuk = qMax(enBuyuk, quint32(k.size()));
    QByteArray avih;
    for (quint32 v : {quint32(1000000 / fps), enBuyuk * fps, 0u, 0x10u, quint32(kare), 0u, 1u,
                      enBuyuk, quint32(w), quint32(h), 0u, 0u, 0u, 0u})
        u32(avih, v);
    QByteArray strh("vidsMJPG", 8);
    u32(strh, 0);
    u16(strh, 0);
    u16(strh, 0);
    for (quint32 v : {0u, 1u, quint32(fps), 0u, quint32(kare), enBuyuk, 0xFFFFFFFFu, 0u})
        u32(strh, v);
    for (quint16 v : {quint16(0), quint16(0), quint16(w), quint16(h)})
        u16(strh, v);
    QByteArray strf;
    u32(strf, 40);
    u32(strf, w);
    u32(strf, h);
    u16(strf, 1);
    u16(strf, 24);
    strf += QByteArray("MJPG", 4);
    for (quint32 v : {quint32(w * h * 3), 0u, 0u, 0u, 0u})
        u32(strf, v);
    const QByteArray hdrl = liste(
        "hdrl", parca("avih", avih) + liste("strl", parca("strh", strh) + parca("strf", strf)));
    QByteArray movi, idx;
    quint32 konum = 4;
    for (const QByteArray& k : kareler) {
        const QByteArray p = parca("00dc", k);
        idx += QByteArray("00dc", 4);
        u32(idx, 0x10);
        u32(idx, konum);
        u32(idx, quint32(k.size()));
        movi += p;
        konum += quint32(p.size());
    }
    const QByteArray govde = hdrl + liste("movi", movi) + parca("idx1", idx);
    dosyaYaz(yol, parca("RIFF", QByteArray("AVI ", 4) + govde));
}

// A PNG whose header claims 30000 x 30000 pixels over a few bytes of data: what a decoder
// without a bound would try to allocate 3.6 GB for.
QByteArray devPngBasligi()
{
    auto crc = [](const QByteArray& a) {
        quint32 c = 0xFFFFFFFFu;
        for (char b : a) {
            c ^= quint8(b);
            for (int i = 0; i < 8; ++i)
                c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
        }
        return ~c;
    };
    auto parca = [&](const char* tur, const QByteArray& veri) -> QByteArray {
        char t[4];
        qToBigEndian(quint32(veri.size()), t);
        QByteArray a(t, 4);
        const QByteArray govde = QByteArray(tur, 4) + veri;
        qToBigEndian(crc(govde), t);
        return a + govde + QByteArray(t, 4);
    };
    QByteArray ihdr(13, '\0');
    qToBigEndian(quint32(30000), ihdr.data());
    qToBigEndian(quint32(30000), ihdr.data() + 4);
    ihdr[8] = 8; // bit depth
    ihdr[9] = 6; // RGBA
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + parca("IHDR", ihdr) +
           parca("IDAT", QByteArray::fromHex("789c63000000010001")) + parca("IEND", {});
}

QStringList adlar(const QStringList& yollar)
{
    QStringList l;
    for (const QString& y : yollar)
        l << QFileInfo(y).fileName();
    return l;
}

bool xcb()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Pictures of the X screen for a person to look at, when the run asks for them.
void ekranResmi(const QString& ad, const QRect& alan = {})
{
    const QString klasor = qEnvironmentVariable("TORVEL_EKRAN_KLASORU");
    if (klasor.isEmpty() || !xcb())
        return;
    QTest::qWait(300);
    QStringList arg{u"-window"_s, u"root"_s};
    if (alan.isValid())
        arg << u"-crop"_s
            << u"%1x%2+%3+%4"_s.arg(alan.width()).arg(alan.height()).arg(alan.x()).arg(alan.y());
    arg << QDir(klasor).filePath(ad + u".png"_s);
    QProcess p;
    p.start(u"/usr/bin/import"_s, arg);
    QVERIFY2(p.waitForFinished(20000) && p.exitCode() == 0, p.readAllStandardError().constData());
}
} // namespace

class TstIkinciEkran : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestKurulumu> k;

private slots:
    void init()
    {
        k = std::make_unique<TestKurulumu>();
        QVERIFY2(k->hazir(), qPrintable(k->hata));
        yoneticiOl();
        raporlariKopyala(*k);
    }
    void cleanup()
    {
        TfrmIkinciEkran::kaldir();
        k.reset();
    }

    void medyaListesi_data()
    {
        QTest::addColumn<QStringList>("dosyalar");
        QTest::addColumn<QStringList>("liste");
        QTest::newRow("klasör yok") << QStringList() << QStringList();
        QTest::newRow("yedi uzantı, her harf büyüklüğünde")
            << QStringList{u"a.JPG"_s, u"b.Jpeg"_s, u"c.png"_s, u"d.BMP"_s,
                           u"e.mp4"_s, u"f.AVI"_s,  u"g.wmv"_s}
            << QStringList{u"a.JPG"_s, u"b.Jpeg"_s, u"c.png"_s, u"d.BMP"_s,
                           u"e.mp4"_s, u"f.AVI"_s,  u"g.wmv"_s};
        // Broken files stay in the list: the show skips them when they fail.
        QTest::newRow("başka dosyalar ve alt klasör yok")
            << QStringList{u"notlar.txt"_s, u"resim.jpg.bak"_s, u"alt/c.png"_s, u"jpg"_s,
                           u"bos.jpg"_s}
            << QStringList{u"bos.jpg"_s};
        QTest::newRow("dosya adı sırası")
            << QStringList{u"10 son.png"_s, u"02.jpg"_s, u"01.avi"_s, u"b.png"_s, u"A.png"_s}
            << QStringList{u"01.avi"_s, u"02.jpg"_s, u"10 son.png"_s, u"A.png"_s, u"b.png"_s};
    }
    void medyaListesi()
    {
        QFETCH(QStringList, dosyalar);
        QFETCH(QStringList, liste);
        const QString klasor = k->yol(u"SLAYT"_s);
        for (const QString& d : dosyalar) {
            QDir().mkpath(QFileInfo(klasor + u'/' + d).absolutePath());
            dosyaYaz(klasor + u'/' + d, QByteArray());
        }
        const QStringList l = IkinciEkran::medyaListesi(klasor);
        QCOMPARE(adlar(l), liste);
        QVERIFY(QFileInfo(klasor).isDir());
        for (const QString& y : l)
            QCOMPARE(QFileInfo(y).absolutePath(), QFileInfo(klasor).absoluteFilePath());
    }

    void hedefEkran_data()
    {
        QTest::addColumn<QList<QRect>>("ekranlar");
        QTest::addColumn<int>("satisSol");
        QTest::addColumn<int>("hedef");
        const QRect a(0, 0, 1280, 800), b(1280, 0, 1024, 768);
        QTest::newRow("tek monitör") << QList<QRect>{a} << 0 << -1;
        QTest::newRow("monitör yok") << QList<QRect>{} << 0 << -1;
        QTest::newRow("till solda") << QList<QRect>{a, b} << 0 << 1;
        QTest::newRow("till sağda") << QList<QRect>{a, b} << 1280 << 0;
        QTest::newRow("till ilk monitörün son sütununda") << QList<QRect>{a, b} << 1279 << 1;
        QTest::newRow("alt alta: hepsi kapsar, ikincisi")
            << QList<QRect>{a, QRect(0, 800, 1280, 800)} << 0 << 1;
        QTest::newRow("üç monitör, till ortada")
            << QList<QRect>{b.translated(1280, 0), a.translated(1024, 0), QRect(0, 0, 1024, 768)}
            << 1024 << 0;
        QTest::newRow("solda eksi koordinatlı monitör")
            << QList<QRect>{a, QRect(-1024, 0, 1024, 768)} << 0 << 1;
    }
    void hedefEkran()
    {
        QFETCH(QList<QRect>, ekranlar);
        QFETCH(int, satisSol);
        QFETCH(int, hedef);
        QCOMPARE(IkinciEkran::hedefEkran(ekranlar, satisSol), hedef);
    }

    // Decoded scaled to the panel; broken and empty files give no picture instead of a fault.
    void resimOku_data()
    {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QSize>("boyut");
        QTest::newRow("büyük JPEG panele küçülür") << u"buyuk.JPG"_s << QSize(1440, 1080);
        QTest::newRow("küçük PNG olduğu gibi") << u"kucuk.png"_s << QSize(300, 200);
        QTest::newRow("uzun BMP") << u"uzun.bmp"_s << QSize(1520, 152);
        QTest::newRow("boş dosya") << u"bos.jpg"_s << QSize(0, 0);
        QTest::newRow("resim olmayan metin") << u"metin.jpg"_s << QSize(0, 0);
        QTest::newRow("dev boyutlu sahte PNG") << u"dev.PNG"_s << QSize(0, 0);
    }
    void resimOku()
    {
        QFETCH(QString, ad);
        QFETCH(QSize, boyut);
        resimYaz(k->yol(u"buyuk.JPG"_s), 4000, 3000, Qt::darkBlue, "JPG");
        resimYaz(k->yol(u"kucuk.png"_s), 300, 200, Qt::darkRed, "PNG");
        resimYaz(k->yol(u"uzun.bmp"_s), 3000, 300, Qt::darkGreen, "BMP");
        dosyaYaz(k->yol(u"bos.jpg"_s), QByteArray());
        dosyaYaz(k->yol(u"metin.jpg"_s), "bu bir resim degil\n");
        dosyaYaz(k->yol(u"dev.PNG"_s), devPngBasligi());
        QString hata;
        const QImage r = IkinciEkran::resimOku(k->yol(ad), QSize(1520, 1080), &hata);
        QCOMPARE(r.size(), boyut);
        QCOMPARE(hata.isEmpty(), !r.isNull());
    }

    // Picture, video to its end, the broken and the empty file skipped after the short pause,
    // the text file never shown; then from the start again.
    void gosteriSirasi()
    {
        const QString klasor = k->yol(u"SLAYT"_s);
        QDir().mkpath(klasor);
        resimYaz(klasor + u"/01 resim.png"_s, 1600, 1200, Qt::darkCyan, "PNG");
        aviYaz(klasor + u"/02 video.avi"_s, 12, 12);
        dosyaYaz(klasor + u"/03 bozuk.jpg"_s, "resim degil");
        dosyaYaz(klasor + u"/04 bos.jpg"_s, QByteArray());
        dosyaYaz(klasor + u"/05 notlar.txt"_s, "slayt notlari");
        resimYaz(klasor + u"/06 kampanya.JPG"_s, 800, 600, Qt::darkMagenta, "JPG");

        TfrmIkinciEkran e(klasor, 300, 150);
        QSignalSpy gosterilen(&e, &TfrmIkinciEkran::medyaGosterildi);
        QList<qint64> anlar;
        QElapsedTimer saat;
        saat.start();
        connect(&e, &TfrmIkinciEkran::medyaGosterildi, this, [&] { anlar << saat.elapsed(); });
        e.resize(1200, 700);
        e.show();
        QTRY_VERIFY_WITH_TIMEOUT(gosterilen.size() >= 6, 20000);

        QStringList sira;
        for (const QList<QVariant>& s : gosterilen)
            sira << QFileInfo(s.at(0).toString()).fileName() + (s.at(1).toBool() ? u""_s : u" ×"_s);
        QCOMPARE(sira.mid(0, 6),
                 (QStringList{u"01 resim.png"_s, u"02 video.avi"_s, u"03 bozuk.jpg ×"_s,
                              u"04 bos.jpg ×"_s, u"06 kampanya.JPG"_s, u"01 resim.png"_s}));
        // The video ran its second before the next file; a failed file waits the short pause.
        QVERIFY2(anlar.at(2) - anlar.at(1) >= 700,
                 qPrintable(QString::number(anlar.at(2) - anlar.at(1))));
        QVERIFY(anlar.at(3) - anlar.at(2) >= 135); // a coarse timer may come 5 % early
        QVERIFY(anlar.at(1) - anlar.at(0) >= 280);
        // A picture is drawn scaled into the panel, keeping its proportions.
        const QSize panel = e.pnlSlayt->size();
        const QSize resim = e.imgSlayt->resim().size();
        QVERIFY(resim.width() <= panel.width() && resim.height() <= panel.height());
        QVERIFY(resim.width() == panel.width() || resim.height() == panel.height());

        // Hidden (its monitor gone) the show rests, and goes on where it was when shown again.
        e.hide();
        gosterilen.clear();
        QTest::qWait(700);
        QCOMPARE(gosterilen.size(), 0);
        const QString simdiki = e.gosterilen();
        e.show();
        QTRY_VERIFY(!gosterilen.isEmpty());
        QCOMPARE(gosterilen.first().at(0).toString(), simdiki);
    }

    // An empty folder is created and leaves the panel black; nothing is asked or logged away.
    void bosKlasor()
    {
        const QString klasor = k->yol(u"SLAYT"_s);
        TfrmIkinciEkran e(klasor, 100, 50);
        QSignalSpy gosterilen(&e, &TfrmIkinciEkran::medyaGosterildi);
        e.show();
        QTest::qWait(200);
        QVERIFY(QFileInfo(klasor).isDir());
        QCOMPARE(gosterilen.size(), 0);
        QVERIFY(e.imgSlayt->isHidden() && e.videoAlani->isHidden());
    }

    // The till on the first monitor: the display covers the other one, follows every scan and
    // shows "TOPLAM: 0,00 ₺" and an empty list after the sale; the barcode box keeps the focus
    // through it all. With one monitor there is no display.
    void tillIleEkran()
    {
        QDir().mkpath(kurulumYolu(u"SLAYT"_s));
        resimYaz(kurulumYolu(u"SLAYT/01.jpg"_s), 1600, 900, Qt::darkBlue, "JPG");
        stokEkle(u"111"_s, u"Şeker 1 kg"_s, 20, 1);
        stokEkle(u"222"_s, u"Çay 500 g"_s, 15.5, 1);
        TfrmIkinciEkran::olustur();
        QVERIFY(TfrmIkinciEkran::FfrmIkinciEkran()->isHidden()); // hidden until the till shows

        SenaryoEtkilesim s;
        ThizliSatisForm f;
        f.tamamla->cekmeceAc = [] {};
        const QList<QScreen*> ekranlar = QGuiApplication::screens();
        f.setGeometry(ekranlar.first()->availableGeometry());
        f.show();
        f.activateWindow(); // no window manager on the test's X server
        QVERIFY(QTest::qWaitForWindowActive(&f));
        TfrmIkinciEkran* e = TfrmIkinciEkran::FfrmIkinciEkran();
        QVERIFY(e);
        if (ekranlar.size() < 2) {
            QVERIFY(e->isHidden());
            QVERIFY(f.edtBarkod->hasFocus());
            return;
        }
        QVERIFY(e->isVisible());
        QCOMPARE(e->geometry(), ekranlar.at(1)->geometry());
        QCOMPARE(e->screen(), ekranlar.at(1));
        QVERIFY(e->windowFlags() & Qt::FramelessWindowHint);

        auto okut = [&](const QString& barkod) {
            QTest::keyClicks(f.edtBarkod, barkod);
            QTest::keyClick(f.edtBarkod, Qt::Key_Return);
        };
        okut(u"111"_s);
        okut(u"222"_s);
        okut(u"111"_s);
        QCOMPARE(e->lblToplam->text(), u"TOPLAM: 55,50 ₺"_s);
        GridModeli* m = e->grdSepet->model();
        QCOMPARE(m->rowCount(), 2);
        QCOMPARE(m->index(0, 0).data().toString(), u"Şeker 1 kg"_s);
        QCOMPARE(m->index(0, 1).data().toString(), u"2"_s);
        QCOMPARE(m->index(0, 2).data().toString(), u"20,00 ₺"_s);
        QCOMPARE(m->index(0, 3).data().toString(), u"40,00 ₺"_s);
        QCOMPARE(m->index(1, 3).data().toString(), u"15,50 ₺"_s);
        QCOMPARE(m->headerData(3, Qt::Horizontal).toString(), u"Tutar"_s);
        // Deleting the first line moves the second up.
        f.grdHizliSatis->setAktifSatir(0);
        f.btnSatirSil->click();
        QCOMPARE(m->rowCount(), 1);
        QCOMPARE(m->index(0, 0).data().toString(), u"Çay 500 g"_s);
        QCOMPARE(e->lblToplam->text(), u"TOPLAM: 15,50 ₺"_s);
        okut(u"111"_s);
        QTRY_VERIFY(e->imgSlayt->isVisible());
        QVERIFY(f.edtBarkod->hasFocus());
        QVERIFY(!e->isActiveWindow());
        QCOMPARE(QApplication::activeWindow(), &f);
        ekranResmi(u"ikinci-ekran-iki-monitor"_s);
        ekranResmi(u"ikinci-ekran-musteri"_s, ekranlar.at(1)->geometry());

        QTest::keyClick(f.edtBarkod, Qt::Key_F2);
        QCOMPARE(TestKurulumu::deger(u"select count(*) from fatura"_s).toInt(), 1);
        QCOMPARE(e->lblToplam->text(), u"TOPLAM: 0,00 ₺"_s);
        QCOMPARE(m->rowCount(), 0);
        QVERIFY(f.edtBarkod->hasFocus());

        // Showing the till again keeps the one display in its place.
        f.hide();
        f.show();
        QCOMPARE(TfrmIkinciEkran::FfrmIkinciEkran(), e);
        QCOMPARE(e->geometry(), ekranlar.at(1)->geometry());
    }

    // The customer's monitor unplugged: the display hides instead of landing over the till.
    void monitorCikarilinca()
    {
        if (!xcb() || QGuiApplication::screens().size() < 2)
            QSKIP("Monitör çıkarmak X sunucusunda xrandr ile denenir (ikinci_ekran_xvfb.sh)");
        SenaryoEtkilesim s;
        ThizliSatisForm f;
        f.setGeometry(QGuiApplication::screens().first()->availableGeometry());
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        TfrmIkinciEkran* e = TfrmIkinciEkran::FfrmIkinciEkran();
        QVERIFY(e && e->isVisible());
        const QString ad = e->screen()->name();
        QVERIFY(QProcess::execute(u"xrandr"_s, {u"--delmonitor"_s, ad}) == 0);
        QTRY_COMPARE(QGuiApplication::screens().size(), 1);
        QVERIFY(e->isHidden());
        QVERIFY(f.edtBarkod->hasFocus());
    }

    // The keyboard button shows and hides the full keyboard under the tabs; its keys type into
    // the barcode box, and its Enter scans.
    void klavye()
    {
        stokEkle(u"123"_s, u"Ekmek"_s, 10, 1);
        SenaryoEtkilesim s;
        ThizliSatisForm f;
        f.setGeometry(QGuiApplication::screens().first()->availableGeometry());
        f.show();
        f.activateWindow(); // no window manager on the test's X server
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QVERIFY(f.tKeyboard->isHidden());
        QCOMPARE(f.btn5->focusPolicy(), Qt::NoFocus);
        f.btn5->click();
        QVERIFY(f.tKeyboard->isVisible());
        QCOMPARE(f.tKeyboard->duzen(), TdokunmatikKlavye::Standard);
        QVERIFY(f.tKeyboard->geometry().top() >= f.cxPageControl1->geometry().bottom());
        // The keyboard fits under the tabs: the till stays on its monitor.
        QTRY_VERIFY(f.width() <= QGuiApplication::screens().first()->geometry().width());
        QVERIFY(f.edtBarkod->hasFocus());
        ekranResmi(u"hizlisatis-klavye"_s, QGuiApplication::screens().first()->geometry());

        for (int t : {Qt::Key_1, Qt::Key_2, Qt::Key_3})
            f.tKeyboard->tusDugmesi(t)->click();
        QCOMPARE(f.edtBarkod->text(), u"123"_s);
        f.tKeyboard->tusDugmesi(Qt::Key_Return)->click();
        QCOMPARE(f.qTmpSatis->rowCount(), 1);
        QCOMPARE(f.edtBarkod->text(), QString());
        QVERIFY(f.edtBarkod->hasFocus());

        f.btn5->click();
        QVERIFY(f.tKeyboard->isHidden());
        QVERIFY(f.edtBarkod->hasFocus());
    }
};

int main(int argc, char* argv[])
{
    // Offscreen: two monitors side by side, as a till with a customer display has them.
    QTemporaryDir yapilandirma;
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen")) {
        const QString dosya = yapilandirma.filePath(u"ekranlar.json"_s);
        QFile f(dosya);
        if (f.open(QIODevice::WriteOnly))
            f.write(R"({"screens": [
                {"name": "till", "x": 0, "y": 0, "width": 1280, "height": 800,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
                {"name": "musteri", "x": 1280, "y": 0, "width": 1024, "height": 768,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        f.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + dosya.toLocal8Bit());
    }
    QApplication app(argc, argv);
    TstIkinciEkran t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_ikinciEkran.moc"
