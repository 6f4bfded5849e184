// Prices and discounts from the till: one product's price at a price level with the open
// basket repriced, the bulk change of marked products, the line discount and their refusals.
#include "../ortak/fikstur.h"
#include "core/veritabani.h"
#include "pos/fiyatIslemleri.h"
#include "pos/frmIskontoGirisF.h"
#include "pos/hizliSatis.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using FiyatIslemleri::TopluIslem;

Q_DECLARE_METATYPE(FiyatIslemleri::TopluIslem)

class TstFiyatIslemleri : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestKurulumu> k;
    int a = 0, b = 0;

    static double fiyat(int id, const QString& alan = u"satisfiyat1"_s)
    {
        return TestKurulumu::deger(u"select "_s + alan + u" from stok where id = "_s +
                                   QString::number(id))
            .toDouble();
    }

private slots:
    void init()
    {
        k = std::make_unique<TestKurulumu>();
        QVERIFY2(k->hazir(), qPrintable(k->hata));
        yoneticiOl();
        a = stokEkle(u"111"_s, u"Şeker"_s, 100, 1);
        b = stokEkle(u"222"_s, u"Çay"_s, 50, 1);
    }
    void cleanup() { k.reset(); }

    // "Fiyat 2" and 12,50: the column of that level, the open basket's lines at once, a held
    // basket untouched.
    void tekFiyat()
    {
        const int acik = sepeteKoy(a, 3, 100, 1);
        TestKurulumu::sql(
            u"update tmpsatis set beklemede = 1 where id = %1"_s.arg(sepeteKoy(a, 2, 100)));
        SikiSenaryo s;
        s.sayilar << 12.5;
        QVERIFY(FiyatIslemleri::urunFiyatiGuncelle(a, u"satisfiyat2"_s));
        QCOMPARE(s.sayiBasliklari, QStringList{u"YENİ SATIŞ FİYATINI GİRİNİZ"_s});
        QCOMPARE(s.metinler(), QStringList{u"Fiyat Başarıyla Güncellendi: 12,50 ₺"_s});
        QCOMPARE(fiyat(a, u"satisfiyat2"_s), 12.5);
        QCOMPARE(fiyat(a), 100.0);
        QCOMPARE(
            TestKurulumu::satirlar(u"select Fiyat, Toplam from tmpsatis where id = %1"_s.arg(acik)),
            (QList<QVariantList>{{12.5, 36.5}}));
        QCOMPARE(
            TestKurulumu::deger(u"select Fiyat from tmpsatis where beklemede = 1"_s).toDouble(),
            100.0);
        // Cancelled (0) or a column that is not a price level: nothing.
        s.sayilar << 0;
        QVERIFY(!FiyatIslemleri::urunFiyatiGuncelle(a, u"satisfiyat1"_s));
        QVERIFY(!FiyatIslemleri::fiyatGuncelle(a, u"alisfiyat"_s, 5));
        QCOMPARE(s.metinler().size(), 1);
    }

    void toplu_data()
    {
        QTest::addColumn<TopluIslem>("islem");
        QTest::addColumn<double>("deger");
        QTest::addColumn<double>("yeniA");
        QTest::addColumn<double>("yeniB");
        QTest::addColumn<QString>("mesaj");
        const QString tamam = u"Seçili 2 ürünün fiyatı güncellendi."_s;
        QTest::newRow("% indir") << TopluIslem::YuzdeIndir << 10.0 << 90.0 << 45.0 << tamam;
        QTest::newRow("% arttır, kuruş")
            << TopluIslem::YuzdeArttir << 33.333 << 133.33 << 66.67 << tamam;
        QTest::newRow("TL ekle") << TopluIslem::TutarArttir << 2.5 << 102.5 << 52.5 << tamam;
        QTest::newRow("sabitle 0") << TopluIslem::FiyatSabitle << 0.0 << 0.0 << 0.0 << tamam;
        QTest::newRow("eksi olur")
            << TopluIslem::TutarIndir << 60.0 << 100.0 << 50.0
            << u"İşlem sonucunda eksi fiyat oluşuyor. Fiyatlar değiştirilmedi."_s;
    }
    void toplu()
    {
        QFETCH(TopluIslem, islem);
        QFETCH(double, deger);
        QFETCH(double, yeniA);
        QFETCH(double, yeniB);
        QFETCH(QString, mesaj);
        SikiSenaryo s;
        QCOMPARE(FiyatIslemleri::topluFiyatGuncelle({a, b}, islem, deger),
                 mesaj.endsWith(u"güncellendi."_s));
        QCOMPARE(s.metinler(), QStringList{mesaj});
        QCOMPARE(fiyat(a), yeniA);
        QCOMPARE(fiyat(b), yeniB);
    }

    void kutular_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("iskontoOlur");
        QTest::addColumn<bool>("topluOlur");
        QTest::newRow("10") << u"10"_s << true << true;
        QTest::newRow("15,5") << u"15,5"_s << true << true;
        QTest::newRow("0") << u"0"_s << true << true;
        QTest::newRow("150") << u"150"_s << false << true;
        QTest::newRow("315269") << u"315269"_s << false << true;
        QTest::newRow("abc") << u"abc"_s << false << false;
        QTest::newRow("eksi") << u"-5"_s << false << false;
    }
    void kutular()
    {
        QFETCH(QString, metin);
        QFETCH(bool, iskontoOlur);
        QFETCH(bool, topluOlur);
        SenaryoEtkilesim s;
        QCOMPARE(FiyatIslemleri::iskontoOraniOku(metin).has_value(), iskontoOlur);
        QCOMPARE(FiyatIslemleri::topluDegerOku(metin).has_value(), topluOlur);
        QCOMPARE(s.metinler().size(), int(!iskontoOlur) + int(!topluOlur));
        if (!topluOlur)
            QCOMPARE(s.metinler().last(), u"Lütfen geçerli bir sayı giriniz (Örn: 10 veya 10,5)"_s);
    }

    // 3 × 20,00 with 10 %: 6,00 off, 54,00; then 0 removes it. "İptal" and the window's close
    // button leave the line as it was.
    void satirIskontosu()
    {
        const int satir = sepeteKoy(a, 3, 20);
        QVERIFY(FiyatIslemleri::satirIskontosu(satir, 10));
        QCOMPARE(TestKurulumu::satirlar(u"select iskonto, Toplam from tmpsatis"_s),
                 (QList<QVariantList>{{6.0, 54.0}}));
        QVERIFY(FiyatIslemleri::satirIskontosu(satir, 0));
        QCOMPARE(TestKurulumu::satirlar(u"select iskonto, Toplam from tmpsatis"_s),
                 (QList<QVariantList>{{0.0, 60.0}}));

        SikiSenaryo s;
        TfrmIskontoGiris f;
        QCOMPARE(f.windowTitle(), u"İskonto"_s);
        f.show();
        f.edtIskonto->setText(u"150"_s);
        f.btnUygula->click();
        QVERIFY(f.isVisible()); // out of range: the dialog stays with its message
        QCOMPARE(s.metinler().size(), 1);
        f.edtIskonto->setText(u"12,5"_s);
        f.btnUygula->click();
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(f.iskontoOrani, std::optional<double>(12.5));
        TfrmIskontoGiris g;
        g.show();
        g.close();
        QVERIFY(!g.iskontoOrani);
    }

    void etiketSatirlari()
    {
        QCOMPARE(HizliSatis::etiketSatirlari({b, a, 999}),
                 (QList<QVariantList>{{a, u"111"_s, u"Şeker"_s, u"111"_s, 100.0},
                                      {b, u"222"_s, u"Çay"_s, u"222"_s, 50.0}}));
    }
};

QTEST_MAIN(TstFiyatIslemleri)
#include "tst_fiyatIslemleri.moc"
