// The customer information card's data: what is open and what is paid, oldest first, in kuruş;
// the balance as the lists show it; the last purchase and collection; the small formatters.
#include "accounts/cariIstihbarat.h"
#include "cariFikstur.h"

using namespace cariFikstur;

class TstCariIstihbarat : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestKurulumu> kurulum;
    qint64 musteri = 0;

    static QDateTime gun(int g) { return QDateTime(QDate(2026, 3, g), QTime(10, 30)); }
    static QDateTime simdi() { return QDateTime(QDate(2026, 3, 20), QTime(12, 0)); }

    // The purchase lines of the list (between the heading and the empty line), each as
    // "g" (grey, paid) or "r" (red, open) and, for a remainder, "r Kalan: 50,00 TL".
    static QStringList durumlar(const CariIstihbarati& s)
    {
        QStringList l;
        for (int i = 2; i < s.acikFaturalar.size() && !s.acikFaturalar[i].metin.isEmpty(); ++i) {
            const RenkliSatir& r = s.acikFaturalar[i];
            QString d = r.renk == Istihbarat::gri && !r.kalin ? u"g"_qs : u"r"_qs;
            const int k = r.metin.indexOf(u"Kalan: "_qs);
            if (k >= 0)
                d += QLatin1Char(' ') + r.metin.mid(k);
            l << d;
        }
        return l;
    }
    static QString son(const CariIstihbarati& s) { return s.acikFaturalar.last().metin; }

private slots:
    void init()
    {
        kurulum = std::make_unique<TestKurulumu>();
        QVERIFY2(kurulum->hazir(), qPrintable(kurulum->hata));
        yoneticiOl();
        musteri = cariEkle(u"M1"_qs, u"Ayşe"_qs);
    }
    void cleanup() { kurulum.reset(); }

    // Documents "code:direction:amount:day" and the expected lines, closing line, balance
    // (what the customer owes, kuruş) and state.
    void fifo_data()
    {
        QTest::addColumn<QString>("belgeler");
        QTest::addColumn<QStringList>("satirlar");
        QTest::addColumn<QString>("kapanis");
        QTest::addColumn<qint64>("borc");
        QTest::addColumn<QString>("durum");
        QTest::newRow("üç alış, 250 tahsilat")
            << u"HSV:G:100:1 HSV:G:200:5 HSV:G:50:9 KT:G:150:10 KT:G:100:11"_qs
            << QStringList{u"g"_qs, u"r Kalan: 50,00 TL"_qs, u"r"_qs}
            << u"Toplam Kalan:            100,00 TL"_qs << 10000LL << u"BORÇLU"_qs;
        QTest::newRow("iki alış, 150 tahsilat")
            << u"HSV:G:100:1 HSV:G:200:5 KT:G:150:6"_qs
            << QStringList{u"g"_qs, u"r Kalan: 150,00 TL"_qs}
            << u"Toplam Kalan:            150,00 TL"_qs << 15000LL << u"BORÇLU"_qs;
        QTest::newRow("fazla ödeme")
            << u"HSV:G:100:1 KT:G:130:2"_qs << QStringList{u"g"_qs}
            << u"Tüm faturalar kapatılmış.\nFazla ödeme: 30,00 TL"_qs << -3000LL << u"ALACAKLI"_qs;
        QTest::newRow("hiç hareket yok")
            << QString() << QStringList{} << u"Tüm faturalar kapatılmış."_qs << 0LL
            << u"Kapalı  ✓"_qs;
        // A cash sale is paid at the till; a credit added by hand is no purchase.
        QTest::newRow("peşin satış ve alacak")
            << u"HS:G:80:1 CA:G:40:2 HSV:G:30:3"_qs << QStringList{u"g"_qs, u"g"_qs}
            << u"Tüm faturalar kapatılmış.\nFazla ödeme: 10,00 TL"_qs << -1000LL << u"ALACAKLI"_qs;
        QTest::newRow("veresiye fatura ve elle borç")
            << u"SFV:C:120:1 CB:C:30:2"_qs << QStringList{u"r"_qs, u"r"_qs}
            << u"Toplam Kalan:            150,00 TL"_qs << 15000LL << u"BORÇLU"_qs;
        QTest::newRow("kuruşlar") << u"HSV:G:0.1:1 HSV:G:0.2:2 KT:G:0.3:3"_qs
                                  << QStringList{u"g"_qs, u"g"_qs}
                                  << u"Tüm faturalar kapatılmış."_qs << 0LL << u"Kapalı  ✓"_qs;
        QTest::newRow("veresiye iade")
            << u"HSV:G:100:1 HSV:C:30:2"_qs << QStringList{u"r Kalan: 70,00 TL"_qs}
            << u"Toplam Kalan:            70,00 TL"_qs << 7000LL << u"BORÇLU"_qs;
        // Not listed nor counted, but in the balance.
        QTest::newRow("bir kuruşluk alış")
            << u"HSV:G:0.01:1"_qs << QStringList{} << u"Tüm faturalar kapatılmış."_qs << 1LL
            << u"BORÇLU"_qs;
    }
    void fifo()
    {
        QFETCH(QString, belgeler);
        QFETCH(QStringList, satirlar);
        QFETCH(QString, kapanis);
        QFETCH(qint64, borc);
        QFETCH(QString, durum);
        for (const QString& b : belgeler.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QStringList p = b.split(QLatin1Char(':'));
            belgeEkle(musteri, p[0], p[1], p[2].toDouble(), gun(p[3].toInt()));
        }
        const CariIstihbarati s = istihbaratOku(musteri, simdi());
        QCOMPARE(durumlar(s), satirlar);
        QCOMPARE(son(s), kapanis);
        QCOMPARE(s.borc.kurus(), borc);
        QCOMPARE(bakiyeDurumu(s.borc), durum);
        QCOMPARE(s.acikFaturalar[0].metin, u"Tarih       Fatura No     Tutar"_qs);
        QCOMPARE(s.acikFaturalar[1].metin, QString(42, QLatin1Char('-')));
    }

    // A split sale of 100 with 60 paid leaves 40 open; the rest of the card reads it as a sale.
    void parcaliSatis()
    {
        parcaliSatisEkle(musteri, 100, {60}, gun(4));
        const CariIstihbarati s = istihbaratOku(musteri, simdi());
        QCOMPARE(durumlar(s), QStringList{u"r"_qs});
        QCOMPARE(son(s), u"Toplam Kalan:            40,00 TL"_qs);
        QCOMPARE(s.toplamFatura, u"1 adet"_qs);
        QCOMPARE(s.toplamAlisveris, u"100,00 TL"_qs);
    }

    void sonAlisVeTahsilat()
    {
        const qint64 f = belgeEkle(musteri, Kod::hizliSatisVeresiye, Yon::giris, 1234.5, gun(3));
        belgeEkle(musteri, Kod::alacakEkle, Yon::giris, 9, gun(8)); // never a purchase
        belgeEkle(musteri, Kod::kasaTahsilat, Yon::giris, 200, gun(5));
        const CariIstihbarati s = istihbaratOku(musteri, simdi());
        QCOMPARE(s.faturaNo, u"HSV"_qs + QString::number(f));
        QCOMPARE(s.faturaTarihi, u"03.03.2026"_qs);
        QCOMPARE(s.faturaTutari, u"1.234,50 TL"_qs);
        QCOMPARE(s.sonAlis, u"17 gün önce"_qs);
        QCOMPARE(s.tahsilatTarihi, u"05.03.2026"_qs);
        QCOMPARE(s.tahsilatTutari, u"200,00 TL"_qs);
        QCOMPARE(s.toplamFatura, u"1 adet"_qs);

        const CariIstihbarati bos = istihbaratOku(cariEkle(u"M2"_qs, u"Boş"_qs), simdi());
        QCOMPARE(bos.faturaNo, u"Kayıt yok"_qs);
        QCOMPARE(bos.faturaTarihi, u"---"_qs);
        QCOMPARE(bos.sonAlis, u"---"_qs);
        QCOMPARE(bos.tahsilatTarihi, u"Kayıt yok"_qs);
        QCOMPARE(bos.tahsilatTutari, u"---"_qs);
        QCOMPARE(bos.toplamFatura, u"0 adet"_qs);
        QCOMPARE(bos.toplamAlisveris, u"0,00 TL"_qs);
    }

    void gunler_data()
    {
        QTest::addColumn<int>("saat");
        QTest::addColumn<QString>("metin");
        QTest::newRow("20 saat: bugün, dünkü takvim gününde de") << 20 << u"Bugün"_qs;
        QTest::newRow("30 saat") << 30 << u"Dün"_qs;
        QTest::newRow("48 saat") << 48 << u"2 gün önce"_qs;
    }
    void gunler()
    {
        QFETCH(int, saat);
        QFETCH(QString, metin);
        const QDateTime simdi(QDate(2026, 3, 20), QTime(8, 0));
        QCOMPARE(gunMetni(simdi.addSecs(-3600LL * saat), simdi), metin);
    }

    void tarihMetni_data()
    {
        QTest::addColumn<QString>("girdi");
        QTest::addColumn<QString>("cikti");
        QTest::newRow("saklanan") << u"2026-03-15 10:30:00.000"_qs << u"15.03.2026"_qs;
        QTest::newRow("yalnız gün") << u"2026-03-15"_qs << u"15.03.2026"_qs;
        QTest::newRow("noktalı") << u"15.03.2026 10:30"_qs << u"15.03.2026"_qs;
        QTest::newRow("eğik çizgili") << u"15/03/2026"_qs << u"15/03/2026"_qs;
        QTest::newRow("kısa") << u"1.3.26"_qs << u"1.3.26"_qs;
        QTest::newRow("başka") << u"dün öğleden sonra"_qs << u"dün öğleden sonra"_qs;
        QTest::newRow("boş") << QString() << QString();
    }
    void tarihMetni()
    {
        QFETCH(QString, girdi);
        QFETCH(QString, cikti);
        QCOMPARE(TarihMetniDuzenle(girdi), cikti);
    }

    void basHarfler_data()
    {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("harf");
        QTest::newRow("küçük a-z") << u"ali"_qs << u"A"_qs;
        QTest::newRow("büyük") << u"Zeynep"_qs << u"Z"_qs;
        QTest::newRow("küçük ç kalır") << u"çiğdem"_qs << u"ç"_qs;
        QTest::newRow("küçük ı kalır") << u"ılgaz"_qs << u"ı"_qs;
        QTest::newRow("rakam") << u"3M"_qs << u"3"_qs;
        QTest::newRow("boş") << QString() << u"?"_qs;
    }
    void basHarfler()
    {
        QFETCH(QString, ad);
        QFETCH(QString, harf);
        QCOMPARE(basHarf(ad), harf);
    }

    void hangiCari()
    {
        cariEkle(u"M9"_qs, u"O'Neil"_qs);
        QVERIFY(!istihbaratCarisi(QString()));
        QVERIFY(!istihbaratCarisi(u"  "_qs));
        QVERIFY(!istihbaratCarisi(u"perakende"_qs));
        QVERIFY(!istihbaratCarisi(u"Yok Böyle"_qs));
        QCOMPARE(istihbaratCarisi(u" Ayşe "_qs), std::optional<qint64>(musteri));
        QVERIFY(istihbaratCarisi(u"O'Neil"_qs));
    }
};

QTEST_MAIN(TstCariIstihbarat)
#include "tst_cariIstihbarat.moc"
