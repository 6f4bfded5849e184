// Quick-sale buttons: the pages and tiles read from the tables, the tile sizes of ayarlar.txt, the
// editor's rules (groups with their items, refused items, pictures, the product chooser) and the
// till's wiring (a touch with a "N*" prefix, price-change mode, the menu entry and context menu).
#include "../ortak/fikstur.h"
#include "app/ekranlar.h"
#include "app/mainFormF.h"
#include "core/ayarDosyasi.h"
#include "core/ekranKaydi.h"
#include "core/sayfaliModel.h"
#include "core/veritabani.h"
#include "pos/ayarHizliSatisButonlariF.h"
#include "pos/hizliSatis.h"
#include "pos/hizliSatisButonlari.h"
#include "pos/hizliSatisFormF.h"
#include "pos/hizliSatisSayfalari.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace HizliSatisButonlari;

namespace
{
qint64 grupEkle(const QString& adi, int sira)
{
    TestKurulumu::sql(u"insert into hsgrup (adi, sira) values ('%1', %2)"_s.arg(adi).arg(sira));
    return TestKurulumu::deger(u"select max(id) from hsgrup"_s).toLongLong();
}

qint64 ogeEkle(qint64 grup, qint64 stok, int sira)
{
    TestKurulumu::sql(u"insert into hssira (hsgrupid, stokid, sira) values (%1, %2, %3)"_s.arg(grup)
                          .arg(stok)
                          .arg(sira));
    return TestKurulumu::deger(u"select max(id) from hssira"_s).toLongLong();
}

// Encodes a solid dark green picture of the given size in the given format into memory, so tests
// get real image bytes in JPG, BMP or PNG without any file on disk.
QByteArray resimBaytlari(const char* bicim, QSize boyut = {64, 48})
{
    QImage img(boyut, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    QByteArray b;
    QBuffer t(&b);
    t.open(QIODevice::WriteOnly);
    img.save(&t, bicim);
    return b;
}

// Sums the product's quantity over the basket rows that are not on hold; coalesce turns an empty
// basket into 0 instead of null, which is what the 0.0 checks rely on.
double sepetAdedi(qint64 stok)
{
    return TestKurulumu::deger(
               u"select coalesce(sum(adet), 0) from tmpsatis where beklemede = 0 and stokID = %1"_s
                   .arg(stok))
        .toDouble();
}

// Runs kontrol on the modal window that opens next, then closes it.
void modaldaCalistir(std::function<void(QWidget*)> kontrol)
{
    // The zero-delay timer is queued before the caller opens the window and only fires once the
    // modal's own event loop runs, so this must be called just before the action that opens it;
    // with no modal window open, kontrol receives null.
    QTimer::singleShot(0, qApp, [kontrol] {
        QWidget* w = QApplication::activeModalWidget();
        kontrol(w);
        if (w)
            w->close();
    });
}
} // namespace

// Each test gets a fresh setup in init and drops it in cleanup, so rows and ids never carry over
// between tests.
class TstHizliSatisButonlari : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestKurulumu> k;
    // Ids of the three products created in init; every test reads them after init has run.
    int ekmek = 0, simit = 0, su = 0;

    // Writes ayarlar.txt in the test's own folder through the same formatter the program uses, so
    // kutuBoyu reads it back exactly as a real settings file.
    void ayarYaz(const QStringList& satirlar)
    {
        QFile f(k->yol(u"ayarlar.txt"_s));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(AyarDosyasi::metniYap(satirlar));
    }

private slots:
    // The prices given here are what later checks expect: Su at 5 gives fiyat 5.0, and Ekmek at
    // 0.5 shows as "0,50 ₺".
    void init()
    {
        k = std::make_unique<TestKurulumu>();
        QVERIFY2(k->hazir(), qPrintable(k->hata));
        yoneticiOl();
        raporlariKopyala(*k);
        ekmek = stokEkle(u"111"_s, u"Ekmek"_s, 0.5, 1);
        simit = stokEkle(u"222"_s, u"Simit"_s, 12, 1);
        su = stokEkle(u"333"_s, u"Su"_s, 5, 1);
    }
    // Forgetting the pages' kept pictures keeps a picture decoded in one test from showing up in
    // the next one's tiles.
    void cleanup()
    {
        k.reset();
        ThizliSatisSayfalari::resimleriUnut();
    }

    // Pages by sira, tiles by sira; a deleted product is skipped, the same product twice is two
    // tiles, items of a group that is gone never show, the price is always satisfiyat1.
    void sayfalar()
    {
        // With no groups in the table the list is empty, not a page with no tiles.
        QVERIFY(HizliSatisButonlari::sayfalar().isEmpty());
        // The groups are inserted against their sira order, so the check on l.at(0) proves
        // ordering by sira rather than by id.
        const qint64 ikinci = grupEkle(u"Fırın"_s, 2);
        const qint64 birinci = grupEkle(u"İçecek"_s, 1);
        ogeEkle(ikinci, simit, 2);
        // Ekmek is added twice, with sira 1 and 3 around Simit's 2, giving the expected Ekmek,
        // Simit, Ekmek and two different hsId values.
        const qint64 ekmek1 = ogeEkle(ikinci, ekmek, 1);
        const qint64 ekmek2 = ogeEkle(ikinci, ekmek, 3);
        ogeEkle(birinci, su, 1);
        const int silinen = stokEkle(u"444"_s, u"Eski"_s, 3, 1);
        // Sira 0 would put this item first if the deleted product were not skipped.
        ogeEkle(birinci, silinen, 0);
        TestKurulumu::sql(u"delete from stok where id = %1"_s.arg(silinen));
        // No group has id 999, so this item must not show on any page.
        ogeEkle(999, su, 1);
        // Setting only satisfiyat2 to 99 shows that the tile price is still taken from
        // satisfiyat1, 5.0.
        TestKurulumu::sql(u"update stok set satisfiyat2 = 99 where id = %1"_s.arg(su));
        // These five bytes are no picture; the test only expects resimBoyu to carry their length,
        // 5, while Ekmek with no picture has 0.
        TestKurulumu::sql(u"update stok set resim = x'0102030405' where id = %1"_s.arg(simit));

        const QList<Sayfa> l = HizliSatisButonlari::sayfalar();
        QCOMPARE(l.size(), 2);
        QCOMPARE(l.at(0).adi, u"İçecek"_s);
        QCOMPARE(l.at(0).kutular.size(), 1);
        QCOMPARE(l.at(0).kutular.at(0).fiyat, 5.0);
        QCOMPARE(l.at(1).adi, u"Fırın"_s);
        QStringList adlar;
        QList<qint64> hsIdler;
        for (const Kutu& t : l.at(1).kutular) {
            adlar << t.stokAdi;
            hsIdler << t.hsId;
        }
        QCOMPARE(adlar, (QStringList{u"Ekmek"_s, u"Simit"_s, u"Ekmek"_s}));
        QCOMPARE(hsIdler.at(0), ekmek1);
        QCOMPARE(hsIdler.at(2), ekmek2);
        QCOMPARE(l.at(1).kutular.at(1).resimBoyu, 5);
        QCOMPARE(l.at(1).kutular.at(0).resimBoyu, 0);
    }

    void kutuBoyu_data()
    {
        QTest::addColumn<QStringList>("satirlar");
        QTest::addColumn<int>("genislik");
        QTest::addColumn<int>("yukseklik");
        QTest::addColumn<int>("adYazi");
        QTest::addColumn<int>("fiyatYazi");
        // Six fixed lines come first, so the size name is read from the seventh line; the "küçük"
        // row adds an eighth line to show extra lines change nothing.
        const QStringList bas{u"1000000"_s, u"3"_s, u""_s, u""_s, u""_s, u"Satış Ekranı Solda"_s};
        QTest::newRow("çok küçük") << bas + QStringList{u"Çok Küçük"_s} << 75 << 90 << 7 << 9;
        QTest::newRow("küçük") << bas + QStringList{u"Küçük"_s, u""_s} << 90 << 105 << 8 << 10;
        QTest::newRow("orta") << bas + QStringList{u"Orta"_s} << 110 << 125 << 10 << 12;
        QTest::newRow("büyük") << bas + QStringList{u"Büyük"_s} << 135 << 150 << 11 << 13;
        // An unknown size name gets the same 110 by 125 with fonts 10 and 12 as "Orta".
        QTest::newRow("bilinmeyen") << bas + QStringList{u"Dev"_s} << 110 << 125 << 10 << 12;
        // Six lines: line 6 is not there, whatever the fifth says.
        QTest::newRow("kısa dosya")
            << QStringList{bas.mid(0, 5) + QStringList{u"Büyük"_s}} << 110 << 125 << 10 << 12;
        QTest::newRow("dosya yok") << QStringList() << 110 << 125 << 10 << 12;
    }
    void kutuBoyu()
    {
        QFETCH(QStringList, satirlar);
        // An empty list writes no file, so the "dosya yok" row reads the defaults with nothing on
        // disk.
        if (!satirlar.isEmpty())
            ayarYaz(satirlar);
        const KutuBoyu b = HizliSatisButonlari::kutuBoyu(AyarDosyasi::oku());
        QFETCH(int, genislik);
        QFETCH(int, yukseklik);
        QFETCH(int, adYazi);
        QFETCH(int, fiyatYazi);
        QCOMPARE(b, (KutuBoyu{genislik, yukseklik, adYazi, fiyatYazi}));
    }

    void metinler_data()
    {
        QTest::addColumn<double>("fiyat");
        QTest::addColumn<QString>("beklenen");
        // Prices use a comma for decimals, a dot for thousands and a trailing lira sign: 1234.5
        // becomes "1.234,50 ₺".
        QTest::newRow("kuruş") << 0.5 << u"0,50 ₺"_s;
        QTest::newRow("binler") << 1234.5 << u"1.234,50 ₺"_s;
        QTest::newRow("sıfır") << 0.0 << u"0,00 ₺"_s;
    }
    void metinler()
    {
        QFETCH(double, fiyat);
        QTEST(fiyatMetni(fiyat), "beklenen");
    }

    void adetCarpani_data()
    {
        QTest::addColumn<QString>("kutu");
        QTest::addColumn<int>("adet");
        // Only a whole number above zero written just before "*" counts; a bare "*", "0*", "1,5*",
        // digits without a star and "10000*" all give 1.
        QTest::newRow("2*") << u"2*"_s << 2;
        QTest::newRow("rakamlar, yıldızsız") << u"12"_s << 1;
        QTest::newRow("boş") << QString() << 1;
        QTest::newRow("yalnız yıldız") << u"*"_s << 1;
        QTest::newRow("sıfır") << u"0*"_s << 1;
        QTest::newRow("çok büyük") << u"10000*"_s << 1;
        QTest::newRow("virgüllü") << u"1,5*"_s << 1;
        // Digits after the star do not matter: "3*869" still gives 3.
        QTest::newRow("arkasında barkod") << u"3*869"_s << 3;
    }
    void adetCarpani()
    {
        QFETCH(QString, kutu);
        QTEST(HizliSatisButonlari::adetCarpani(kutu), "adet");
    }

    // The question announces the items go with the group: "HAYIR" keeps both, "EVET" removes
    // the group and its items only.
    void grupSil()
    {
        const qint64 a = grupEkle(u"A"_s, 1);
        const qint64 b = grupEkle(u"B"_s, 2);
        ogeEkle(a, ekmek, 1);
        ogeEkle(a, simit, 2);
        ogeEkle(b, su, 1);
        SikiSenaryo s;
        // The first question is answered "no" and the second "yes", in the order grupSil is called
        // below.
        s.cevaplar << false << true;
        // A refusal returns false and deletes nothing: all three items are still there.
        QVERIFY(!HizliSatisButonlari::grupSil(a));
        QCOMPARE(TestKurulumu::deger(u"select count(*) from hssira"_s).toInt(), 3);
        QVERIFY(HizliSatisButonlari::grupSil(a));
        // Both calls show the same question, once each.
        const QString soru = u"Seçili Grup ve ona bağlı tüm alt kayıtlar silinecek. Eminmisiniz?"_s;
        QCOMPARE(s.metinler(), (QStringList{soru, soru}));
        QCOMPARE(TestKurulumu::satirlar(u"select id from hsgrup"_s), (QList<QVariantList>{{b}}));
        QCOMPARE(TestKurulumu::satirlar(u"select hsgrupid, stokid from hssira"_s),
                 (QList<QVariantList>{{b, su}}));
        QVERIFY(!HizliSatisButonlari::grupSil(0)); // nothing selected: nothing asked
    }

    // An item needs a group of the list; a refused one writes nothing and says so.
    void ogeKaydet()
    {
        const qint64 g = grupEkle(u"A"_s, 1);
        SikiSenaryo s;
        // An id of 0 inserts a new item and returns its id; the other fields are group, product
        // and sira.
        const std::optional<qint64> id = HizliSatisButonlari::ogeKaydet({0, g, ekmek, {}, 4});
        QVERIFY(id);
        // A non-zero id updates that same row, here to Simit with sira 5.
        QVERIFY(HizliSatisButonlari::ogeKaydet({*id, g, simit, {}, 5}));
        // Group 0 and a group id no row has are both refused, each with the same message, so two
        // messages in all.
        QVERIFY(!HizliSatisButonlari::ogeKaydet({*id, 0, su, {}, 6}));
        QVERIFY(!HizliSatisButonlari::ogeKaydet({0, g + 1, su, {}, 1}));
        const QString red =
            u"Sol sütunda mevcut olan bir Grup No seçmeniz gerekmektedir.. Kayıt Yapılmadı."_s;
        QCOMPARE(s.metinler(), (QStringList{red, red}));
        QCOMPARE(TestKurulumu::satirlar(u"select id, hsgrupid, stokid, sira from hssira"_s),
                 (QList<QVariantList>{{*id, g, simit, 5}}));
        QCOMPARE(HizliSatisButonlari::ogeler(g).at(0).stokAdi, u"Simit"_s);
    }

    void resimEkle_data()
    {
        // The stok column is mapped to a real product, 0 or the id 999 in resimEkle.
        QTest::addColumn<int>("stok"); // 0: none, -1: an id no product has
        QTest::addColumn<QByteArray>("dosya");
        QTest::addColumn<QString>("mesaj");    // %1: the file's path
        QTest::addColumn<QByteArray>("bicim"); // what is stored; empty: nothing
        // JPEG bytes are stored as they are, while BMP bytes are stored re-encoded as PNG.
        QTest::newRow("jpeg olduğu gibi")
            << 1 << resimBaytlari("JPG") << u"\"%1\"\r\nStok kartına başarıyla eklendi."_s
            << QByteArray("jpeg");
        QTest::newRow("bmp png olur")
            << 1 << resimBaytlari("BMP") << u"\"%1\"\r\nStok kartına başarıyla eklendi."_s
            << QByteArray("png");
        QTest::newRow("resim değil")
            << 1 << QByteArray("merhaba, bu bir metin")
            << u"Seçilen dosya okunabilir bir resim değil.."_s << QByteArray();
        // The first 200 bytes of a 400 by 300 JPEG are refused, so a readable header alone is not
        // enough.
        QTest::newRow("yarım jpeg")
            << 1 << resimBaytlari("JPG", {400, 300}).left(200)
            << u"Seçilen dosya okunabilir bir resim değil.."_s << QByteArray();
        QTest::newRow("boş dosya")
            << 1 << QByteArray() << u"Seçilen dosya okunabilir bir resim değil.."_s << QByteArray();
        QTest::newRow("stok seçilmemiş")
            << 0 << resimBaytlari("PNG") << u"Lütfen önce bir stok seçip kaydı tamamlayın."_s
            << QByteArray();
        QTest::newRow("stok yok") << -1 << resimBaytlari("PNG")
                                  << u"HATA: Stok ID (999) 'stok' tablosunda bulunamadı."_s
                                  << QByteArray();
    }
    void resimEkle()
    {
        QFETCH(int, stok);
        QFETCH(QByteArray, dosya);
        QFETCH(QString, mesaj);
        QFETCH(QByteArray, bicim);
        // Every row writes to a file named resim.jpg, so the stored format comes from the bytes
        // and not from the file name.
        const QString yol = k->yol(u"resim.jpg"_s);
        QFile f(yol);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(dosya);
        f.close();
        // 1 maps to Ekmek, 0 to "nothing selected" and -1 to 999, the id the error message names.
        const qint64 id = stok == 1 ? ekmek : stok == 0 ? 0 : 999;
        SikiSenaryo s;
        // The call returns true exactly in the rows where something is expected to be stored.
        QCOMPARE(HizliSatisButonlari::resimEkle(id, yol), !bicim.isEmpty());
        QCOMPARE(s.metinler(), QStringList{mesaj.contains(u"%1"_s) ? mesaj.arg(yol) : mesaj});
        // Ekmek's picture is read in every row, so a refused row must have left it empty.
        const QByteArray kayitli = HizliSatisButonlari::resim(ekmek);
        if (bicim.isEmpty()) {
            QVERIFY(kayitli.isEmpty());
            return;
        }
        QBuffer b;
        b.setData(kayitli);
        QCOMPARE(QImageReader(&b).format(), bicim);
        // Only JPEG is compared byte for byte; the PNG made from a BMP is new bytes.
        if (bicim == "jpeg")
            QCOMPARE(kayitli, dosya);
    }

    // Anywhere in the name, Turkish letters folded as Turkish; short texts too.
    void urunSecimi_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QStringList>("adlar");
        // "ş" and "Ş" both match "Beş Çayı" and "Şeker" anywhere in the name.
        const QStringList s{u"Beş Çayı"_s, u"Şeker"_s};
        QTest::newRow("ş") << u"ş"_s << s;
        QTest::newRow("Ş") << u"Ş"_s << s;
        QTest::newRow("ŞEK") << u"ŞEK"_s << QStringList{u"Şeker"_s};
        QTest::newRow("çayı") << u"ÇAYI"_s << QStringList{u"Beş Çayı"_s};
        // Upper "I" folds to dotless "ı", so it matches "Çayı" but not the dotted "i" of "Simit".
        QTest::newRow("I ı'dır") << u"I"_s << QStringList{u"Beş Çayı"_s};
        QTest::newRow("yok") << u"zzz"_s << QStringList();
        QTest::newRow("hepsi") << QString()
                               << QStringList{u"Beş Çayı"_s, u"Ekmek"_s, u"Simit"_s, u"Su"_s,
                                              u"Şeker"_s};
    }
    void urunSecimi()
    {
        QFETCH(QString, metin);
        QFETCH(QStringList, adlar);
        stokEkle(u"555"_s, u"Şeker"_s, 1, 1);
        stokEkle(u"666"_s, u"Beş Çayı"_s, 1, 1);
        // The query comes with named values to bind, so typed text is never part of the SQL string
        // itself.
        const SecimSorgusu s = urunSecimSorgusu(metin);
        QSqlQuery q(myConn());
        QVERIFY(q.prepare(s.sql));
        for (auto it = s.degerler.cbegin(); it != s.degerler.cend(); ++it)
            q.bindValue(it.key(), it.value());
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        QStringList bulunan;
        // Column 1 of the result is the product name.
        while (q.next())
            bulunan << q.value(1).toString();
        // Filtered results are sorted here before comparing; with no text, the query's own order
        // must already be the expected one.
        if (!metin.isEmpty())
            std::sort(bulunan.begin(), bulunan.end());
        QCOMPARE(bulunan, adlar);
    }

    // The chooser lists every product at once and narrows by what is typed; "Seç" takes the
    // product under the cursor.
    void urunSecici()
    {
        stokEkle(u"555"_s, u"Şeker"_s, 1, 1);
        TurunSecimF f;
        f.show();
        QVERIFY(f.qStok->bekle());
        // Four rows: the three products from init plus Şeker.
        QCOMPARE(f.qStok->rowCount(), 4);
        f.edtAra->setText(u"ŞEK"_s);
        QVERIFY(f.qStok->bekle());
        QCOMPARE(f.qStok->rowCount(), 1);
        // The test retries until a current row exists, because it is not required to exist as soon
        // as the filter finishes.
        QTRY_VERIFY(f.secili().has_value());
        QCOMPARE(f.secili()->second, u"Şeker"_s);
        f.btnSec->click();
        // "Seç" accepts the dialog rather than only closing it.
        QCOMPARE(f.result(), int(QDialog::Accepted));
    }

    // A touch adds through barkodOku: "2*" adds two and empties the box, digits without "*"
    // add one and stay for the scan they belong to; a product deleted after the page was
    // built is told, not sold.
    void kutuyaDokunma_data()
    {
        QTest::addColumn<QString>("kutu");
        QTest::addColumn<double>("adet");
        QTest::addColumn<QString>("kalan");
        // "2*" adds two and clears the box; digits without "*" add one and stay in the box.
        QTest::newRow("2*") << u"2*"_s << 2.0 << QString();
        QTest::newRow("yıldızsız rakamlar") << u"12"_s << 1.0 << u"12"_s;
        QTest::newRow("boş") << QString() << 1.0 << QString();
    }
    void kutuyaDokunma()
    {
        QFETCH(QString, kutu);
        QFETCH(double, adet);
        QFETCH(QString, kalan);
        const qint64 g = grupEkle(u"Fırın"_s, 1);
        ogeEkle(g, simit, 1);
        ogeEkle(g, ekmek, 2);
        SikiSenaryo s;
        ThizliSatisForm f;
        f.show();
        QCOMPARE(f.cxPageControl1->tabText(0), u"Hızlı Satış"_s);
        // The tiles follow the order of their sira: Simit first, Ekmek second, with Ekmek's price
        // of 0.5.
        const QList<HizliSatisKutusu*> l = f.pcHS->kutular();
        QCOMPARE(l.size(), 2);
        QCOMPARE(l.at(1)->fiyatMetni(), u"0,50 ₺"_s);
        f.edtBarkod->setText(kutu);
        QTest::mouseClick(l.at(0), Qt::LeftButton);
        QCOMPARE(sepetAdedi(simit), adet);
        QCOMPARE(f.edtBarkod->text(), kalan);
        // After the touch the quantity multiplier is back to 1, so the next scan sells a single
        // piece.
        QCOMPARE(f.satis->FAdetCarpan, 1);
        // A normal touch shows no message at all.
        QVERIFY2(s.metinler().isEmpty(), qPrintable(s.metinler().join(u"|"_s)));

        // The product is deleted after the page was built, so its tile is still on screen.
        TestKurulumu::sql(u"delete from stok where id = %1"_s.arg(ekmek));
        QTest::mouseClick(l.at(1), Qt::LeftButton);
        QCOMPARE(s.metinler(), QStringList{u"HATA: Stok ID (%1) bulunamadı."_s.arg(ekmek)});
        // The failed touch adds no row: only Simit's row from the first touch is there.
        QCOMPARE(TestKurulumu::deger(u"select count(*) from tmpsatis"_s).toInt(), 1);
    }

    // "Fiyat Değişim": a touch asks the new price instead of selling, and the tiles are built
    // again with it; a picture decoded before is not decoded again, and the page on show stays.
    void fiyatDegisimi()
    {
        // İçecek, with sira 1, is page 0, and Fırın is page 1.
        ogeEkle(grupEkle(u"İçecek"_s, 1), su, 1);
        const qint64 g = grupEkle(u"Fırın"_s, 2);
        ogeEkle(g, simit, 1);
        // A real 300 by 200 PNG, so the tile has a picture to decode.
        const QByteArray png = resimBaytlari("PNG", {300, 200});
        QSqlQuery q(myConn());
        q.prepare(u"update stok set resim = :r where id = :id"_s);
        q.bindValue(u":r"_s, png);
        q.bindValue(u":id"_s, simit);
        QVERIFY(q.exec());
        SikiSenaryo s;
        ThizliSatisForm f;
        f.show();
        f.pcHS->setCurrentIndex(1);
        // kutular() spans every page in page order, so index 1 is Simit on the second page, after
        // Su.
        QVERIFY(f.pcHS->resimleriBekle());
        QVERIFY(f.pcHS->kutular().at(1)->resimVar());
        f.chkFiyatDegisim->setChecked(true);
        // The queued number 7.5 is the answer given to the price question.
        s.sayilar << 7.5;
        QTest::mouseClick(f.pcHS->kutular().at(1), Qt::LeftButton);
        QCOMPARE(s.sayiBasliklari, QStringList{u"YENİ SATIŞ FİYATINI GİRİNİZ"_s});
        QCOMPARE(s.metinler(), QStringList{u"Fiyat Başarıyla Güncellendi: 7,50 ₺"_s});
        // In price-change mode the touch changes the price and sells nothing.
        QCOMPARE(sepetAdedi(simit), 0.0);
        // The tiles are fetched again because they were built anew; the tile clicked before is not
        // the one checked.
        HizliSatisKutusu* yeni = f.pcHS->kutular().at(1);
        QCOMPARE(yeni->fiyatMetni(), u"7,50 ₺"_s);
        // From the kept pictures, at once.
        QVERIFY(yeni->resimVar());
        QCOMPARE(f.pcHS->currentIndex(), 1);
        // A page that changed is built anew, on the page it was on.
        ogeEkle(g, ekmek, 2);
        f.hizliSatisDoldur();
        // Three tiles now: Su, Simit and the added Ekmek.
        QCOMPARE(f.pcHS->kutular().size(), 3);
        QCOMPARE(f.pcHS->currentIndex(), 1);
        QVERIFY(f.pcHS->kutular().at(1)->resimVar());
    }

    // The main menu's entry and the pages' context menu open the editor; the pages are built
    // again when it closes.
    void editoruAcma()
    {
        // The screens are registered first, so the main form's menus contain the entry.
        ekranlariKaydet();
        TmainForm m;
        QAction* giris = nullptr;
        // Walks every top-level menu and keeps the action whose text matches.
        for (QAction* menu : m.menuBar()->actions())
            for (QAction* a : menu->menu()->actions())
                if (a->text() == u"Hızlı Satış Butonları")
                    giris = a;
        QVERIFY(giris && giris->isEnabled());
        QString baslik;
        // The check is queued before trigger, because trigger opens the editor and blocks until it
        // closes.
        modaldaCalistir([&](QWidget* w) { baslik = w ? w->windowTitle() : QString(); });
        giris->trigger();
        QCOMPARE(baslik, u"Hızlı Satış Butonları"_s);

        SikiSenaryo s;
        ThizliSatisForm f;
        f.show();
        // With no groups there are no pages, yet the context menu action already exists.
        QCOMPARE(f.pcHS->count(), 0);
        QCOMPARE(f.pcHS->HzlTuAyarla1->text(), u"Hızlı Tuş Ayarla"_s);
        modaldaCalistir([&](QWidget* w) {
            QVERIFY(qobject_cast<TayarHizliSatisButtonlariF*>(w));
            // The group is added while the editor is still open, so one page after it closes
            // proves the pages are built again on close.
            ogeEkle(grupEkle(u"Yeni"_s, 1), su, 1);
        });
        f.pcHS->HzlTuAyarla1->trigger();
        QCOMPARE(f.pcHS->count(), 1);
        QCOMPARE(f.pcHS->tabText(0), u"Yeni"_s);
    }

    // The editor: a group named in the grid is stored, an item gets its product from the
    // chooser and its picture from a file, an item moved to no group is refused and read back.
    void editor()
    {
        SikiSenaryo s;
        TayarHizliSatisButtonlariF f;
        f.show();
        // Both choosers are replaced, so the test needs no real dialog; they return Simit and the
        // PNG written below.
        f.urunSec = [this] { return std::optional<QPair<qint64, QString>>({simit, u"Simit"_s}); };
        const QString resimYolu = k->yol(u"simit.png"_s);
        QFile r(resimYolu);
        QVERIFY(r.open(QIODevice::WriteOnly));
        r.write(resimBaytlari("PNG"));
        r.close();
        f.resimDosyasiSec = [&] { return resimYolu; };

        f.btnGrupEkle->click();
        QCOMPARE(f.qGrup->rowCount(), 1);
        // Naming the group in column 1 stores it with sira 1; the test retries because the row is
        // written later.
        f.qGrup->setData(f.qGrup->index(0, 1), u"Fırın"_s);
        QTRY_COMPARE(TestKurulumu::satirlar(u"select adi, sira from hsgrup"_s),
                     (QList<QVariantList>{{u"Fırın"_s, 1}}));
        QTRY_VERIFY(f.seciliGrup() > 0);
        f.btnStokEkle->click();
        QCOMPARE(f.qStoklar->rowCount(), 1);
        // Picking the product for row 0 stores the item under the selected group with sira 1 and
        // fills the name in column 4.
        f.stokAdiSec(0);
        QTRY_COMPARE(TestKurulumu::satirlar(u"select hsgrupid, stokid, sira from hssira"_s),
                     (QList<QVariantList>{{f.seciliGrup(), simit, 1}}));
        QTRY_COMPARE(f.qStoklar->index(0, 4).data().toString(), u"Simit"_s);
        // The picture goes onto Simit's stock card and reports the file's path.
        f.btnResimClick(0);
        QVERIFY(!HizliSatisButonlari::resim(simit).isEmpty());
        QCOMPARE(s.metinler().last(),
                 u"\"%1\"\r\nStok kartına başarıyla eklendi."_s.arg(resimYolu));

        // Clearing the group in column 2 is refused with the message and the row is read back to
        // "Fırın", still a single item.
        f.qStoklar->setData(f.qStoklar->index(0, 2), QString());
        QCOMPARE(
            s.metinler().last(),
            u"Sol sütunda mevcut olan bir Grup No seçmeniz gerekmektedir.. Kayıt Yapılmadı."_s);
        QTRY_COMPARE(f.qStoklar->index(0, 2).data().toString(), u"Fırın"_s);
        QCOMPARE(TestKurulumu::deger(u"select count(*) from hssira"_s).toInt(), 1);

        f.btnStokSil->click();
        QCOMPARE(TestKurulumu::deger(u"select count(*) from hssira"_s).toInt(), 0);
        // The group deletion question is answered "yes", so both the table and the grid end up
        // with no group.
        s.cevaplar << true;
        f.btnGrupSil->click();
        QCOMPARE(TestKurulumu::deger(u"select count(*) from hsgrup"_s).toInt(), 0);
        QCOMPARE(f.qGrup->rowCount(), 0);
    }
};

// QTest's main creates the application object and runs each private slot as a test, with init and
// cleanup around every one.
QTEST_MAIN(TstHizliSatisButonlari)
#include "tst_hizliSatisButonlari.moc"
