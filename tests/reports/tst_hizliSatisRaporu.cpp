// The quick-sale reports without a window: the totals panel over every kind of sale, the lists,
// the date buttons, both deletions and the analyses of products, groups, profit, stock value and
// returns, on a database made from the schema.
#include "core/oturum.h"
#include "hsRaporFikstur.h"
#include "reports/hizliSatisRaporu.h"

#include <QSqlRecord>
#include <functional>

using namespace Qt::StringLiterals;
using namespace hsFikstur;
using namespace HsRapor;

using Senaryo = std::function<void(qint64 a, qint64 b)>;
// Both types must be known to the meta-type system to serve as QTest data columns.
Q_DECLARE_METATYPE(Senaryo)
Q_DECLARE_METATYPE(HsRapor::TarihDugmesi)

namespace
{
// The row of a document in a model, as field → value.
// The analyses are read on their own thread: wait for them, then look.
QVariantMap satirBul(SayfaliModel* m, const QString& alan, const QVariant& deger)
{
    // Returns an empty map when waiting fails or no row holds the value; with several matches the
    // first row wins.
    if (!m->bekle())
        return {};
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->deger(r, alan) == deger) {
            QVariantMap v;
            for (const QString& a : m->alanlar())
                v.insert(a, m->deger(r, a));
            return v;
        }
    return {};
}

// −1 when the wait fails, which no expected count equals.
int satirSayisi(SayfaliModel* m)
{
    return m->bekle() ? m->rowCount() : -1;
}

// Sends the value through Para and back, so it compares as an amount in lira rather than as the
// raw double read from the model.
double kurus(const QVariant& v)
{
    return Para::tl(v.toDouble()).tl();
}

// Taken once at program start, so every test and data row measures today from the same instant.
const QDateTime bugun = QDateTime::currentDateTime();
} // namespace

// Exercises HsRapor and HizliSatisRaporu with no window; init gives every test a new setup, an
// administrator session and the two products a and b.
class TstHizliSatisRaporu : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestKurulumu> kurulum;
    std::unique_ptr<SikiSenaryo> senaryo;
    qint64 a = 0, b = 0; // a: 10 ₺, cost 6; b: 100 ₺, cost 70

private slots:
    void init()
    {
        kurulum = std::make_unique<TestKurulumu>();
        QVERIFY2(kurulum->hazir(), qPrintable(kurulum->hata));
        // senaryo records the messages shown in kayitlar and hands out the answers queued in
        // cevaplar.
        senaryo = std::make_unique<SikiSenaryo>();
        yoneticiOl();
        a = stok(u"Ayran"_s, 10, 6);
        b = stok(u"Bal"_s, 100, 70);
    }
    void cleanup()
    {
        senaryo.reset();
        kurulum.reset();
    }

    // Each row writes its documents through a Senaryo, then the day's totals are compared; kasa is
    // the cash in the drawer, which card and on-account sales leave alone.
    void toplamlar_data()
    {
        QTest::addColumn<Senaryo>("senaryo");
        QTest::addColumn<double>("nakit");
        QTest::addColumn<double>("kart");
        QTest::addColumn<double>("veresiye");
        QTest::addColumn<double>("maliyet");
        QTest::addColumn<double>("iade");
        QTest::addColumn<double>("kasa");

        QTest::newRow("nakit") << Senaryo([](qint64 a, qint64) {
            // 2 × 10 plus 1 × 10 less a discount of 1: 29 in cash, at a cost of 3 × 6 = 18.
            yaz({.satirlar = {{a, 2, 10}, {a, 1, 10, 1}}});
        }) << 29.0 << 0.0 << 0.0
                               << 18.0 << 0.0 << 29.0;
        QTest::newRow("kart") << Senaryo([](qint64 a, qint64) {
            // A card sale counts toward cost but not toward the drawer.
            yaz({.aciklama = u"PERAKENDE SATIŞ - KREDİ KARTI"_s,
                 .odemeTipi = OdemeTipi::krediKarti,
                 .satirlar = {{a, 3, 10}}});
        }) << 0.0 << 30.0 << 0.0
                              << 18.0 << 0.0 << 0.0;
        QTest::newRow("veresiye") << Senaryo([](qint64 a, qint64) {
            yaz({.tipi = Kod::hizliSatisVeresiye,
                 .aciklama = u"PERAKENDE SATIŞ - CARİ"_s,
                 .odemeTipi = OdemeTipi::cari,
                 .satirlar = {{a, 1, 10}}});
        }) << 0.0 << 0.0 << 10.0 << 6.0
                                  << 0.0 << 0.0;
        // On account is the document's type, whatever its payment row says.
        QTest::newRow("veresiye, ödeme satırı nakit") << Senaryo([](qint64 a, qint64) {
            yaz({.tipi = Kod::hizliSatisVeresiye, .satirlar = {{a, 1, 10}}});
        }) << 0.0 << 0.0 << 10.0 << 6.0 << 0.0 << 0.0;
        QTest::newRow("parçalı 60 nakit + 40 kart") << Senaryo([](qint64, qint64 b) {
            // The parts split the cash and card columns; the cost is Bal's 70.
            yaz({.tipi = Kod::parcali,
                 .aciklama = u"Parçalı Satış"_s,
                 .odemeTipi = {},
                 .satirlar = {{b, 1, 100}},
                 .parcalar = {{OdemeTipi::nakit, Para::tl(60)},
                              {OdemeTipi::krediKarti, Para::tl(40)}}});
        }) << 60.0 << 40.0 << 0.0 << 70.0 << 0.0 << 0.0;
        QTest::newRow("parçalı, kalanı veresiye") << Senaryo([](qint64, qint64 b) {
            yaz({.tipi = Kod::parcali,
                 .aciklama = u"Parçalı Satış"_s,
                 .odemeTipi = {},
                 .satirlar = {{b, 1, 100}},
                 .parcalar = {{OdemeTipi::nakit, Para::tl(25)},
                              {OdemeTipi::veresiye, Para::tl(75), false}}});
        }) << 25.0 << 0.0 << 75.0 << 70.0 << 0.0 << 0.0;
        // A return is negative in sales, cost and drawer and positive in iade: 2 × 10 gives −20,
        // −12 and +20.
        QTest::newRow("nakit iade") << Senaryo([](qint64 a, qint64) {
            yaz({.aciklama = u"PERAKENDE İADE - NAKİT"_s, .iade = true, .satirlar = {{a, 2, 10}}});
        }) << -20.0 << 0.0 << 0.0 << -12.0
                                    << 20.0 << -20.0;
        // An on-account return leaves the drawer at 0.
        QTest::newRow("veresiye iade") << Senaryo([](qint64 a, qint64) {
            yaz({.tipi = Kod::hizliSatisVeresiye,
                 .aciklama = u"PERAKENDE İADE - CARİ"_s,
                 .odemeTipi = OdemeTipi::cari,
                 .iade = true,
                 .satirlar = {{a, 1, 10}}});
        }) << 0.0 << 0.0 << -10.0 << -6.0
                                       << 10.0 << 0.0;
        // 2 × 100 − 10 % − 0 % − 5 % = 171, with 20 % VAT 205,20: the line's own amount.
        QTest::newRow("fatura, açıklamasız, iskontolu") << Senaryo([](qint64, qint64 b) {
            // Invoices bring no cost into the totals, yet their cash counts in the drawer.
            yaz({.tipi = Kod::satisFaturasi,
                 .aciklama = {},
                 .satirlar = {
                     {.stokId = b, .miktar = 2, .fiyat = 100, .iskonto = 10, .iskonto3 = 5}}});
        }) << 205.2 << 0.0 << 0.0 << 0.0 << 0.0 << 205.2;
        // "ADE" in "5 ADET" is no return.
        QTest::newRow("fatura \"5 ADET\"") << Senaryo([](qint64 a, qint64) {
            // 5 × 10 = 50, plus 20 % VAT, is 60.
            yaz({.tipi = Kod::satisFaturasi, .aciklama = u"5 ADET"_s, .satirlar = {{a, 5, 10}}});
        }) << 60.0 << 0.0 << 0.0 << 0.0 << 0.0
                                           << 60.0;
        QTest::newRow("veresiye fatura") << Senaryo([](qint64 a, qint64) {
            // 10 × 10 plus 20 % VAT is 120, all on account.
            yaz({.tipi = Kod::satisFaturasiVeresiye,
                 .aciklama = u"10 ADET KOLİ"_s,
                 .odemeTipi = u"CARI"_s,
                 .satirlar = {{a, 10, 10}}});
        }) << 0.0 << 0.0 << 120.0 << 0.0 << 0.0
                                         << 0.0;
        // Money of other days and other documents stays out; collections count in the drawer.
        QTest::newRow("dün ve tahsilat") << Senaryo([](qint64 a, qint64) {
            yaz({.tarih = bugun.addDays(-1), .satirlar = {{a, 1, 10}}});
            // 35 collected less 5 paid out leaves 30 in the drawer.
            yaz({.tipi = Kod::kasaTahsilat, .aciklama = {}, .odeme = 35});
            yaz({.tipi = Kod::odeme, .aciklama = {}, .odeme = 5});
        }) << 0.0 << 0.0 << 0.0 << 0.0 << 0.0
                                         << 30.0;
    }

    void toplamlar()
    {
        QFETCH(Senaryo, senaryo);
        QFETCH(double, nakit);
        QFETCH(double, kart);
        QFETCH(double, veresiye);
        QFETCH(double, maliyet);
        QFETCH(double, iade);
        QFETCH(double, kasa);
        // The documents are written before the totals read them; a and b come from init.
        senaryo(a, b);
        const Toplamlar t = toplamlariHesapla(gunBasi(bugun.date()), bugun);
        QCOMPARE(t.nakit, Para::tl(nakit));
        QCOMPARE(t.krediKarti, Para::tl(kart));
        QCOMPARE(t.veresiye, Para::tl(veresiye));
        QCOMPARE(t.maliyet, Para::tl(maliyet));
        QCOMPARE(t.iade, Para::tl(iade));
        QCOMPARE(t.kasaNakit, Para::tl(kasa));
        // Sales are cash, card and on account together: the nakit iade row gives −20 sales and −20
        // − (−12) = −8 profit.
        QCOMPARE(t.satis(), Para::tl(nakit + kart + veresiye));
        QCOMPARE(t.kar(), t.satis() - t.maliyet);
        // The printed list's satis is the computed figure.
        QCOMPARE(HizliSatisRaporu::yazdirmaToplamlari(t).value(u"satis"_s).toDouble(),
                 t.satis().tl());
    }

    // The sales list: texts, amounts and split parts per document, lines opened per document,
    // documents without lines left out; the row colours follow the texts.
    void satisListesi()
    {
        // 2 × 10 + (100 − 5) = 115 at a cost of 12 + 70 = 82.
        const qint64 nakit = yaz({.satirlar = {{a, 2, 10}, {b, 1, 100, 5}}});
        const qint64 iade =
            yaz({.aciklama = u"PERAKENDE İADE - NAKİT"_s, .iade = true, .satirlar = {{a, 1, 10}}});
        const qint64 parcali = yaz({.tipi = Kod::parcali,
                                    .aciklama = u"Parçalı Satış"_s,
                                    .odemeTipi = {},
                                    .satirlar = {{b, 1, 100}},
                                    .parcalar = {{OdemeTipi::nakit, Para::tl(60)},
                                                 {OdemeTipi::krediKarti, Para::tl(40)}}});
        // Dated at the end of today, later than bugun, yet listed because only the date of the end
        // counts; being the latest, it comes first.
        const qint64 fatura = yaz(
            {.tipi = Kod::satisFaturasi,
             .aciklama = {},
             .tarih = QDateTime(bugun.date(), QTime(23, 59, 59)),
             .satirlar = {{.stokId = b, .miktar = 2, .fiyat = 100, .iskonto = 10, .iskonto3 = 5}}});
        // A document with a payment but no lines is not a sale to list.
        const qint64 satirsiz = yaz({.satirlar = {}, .odeme = 5});
        const qint64 dun = yaz({.tarih = bugun.addDays(-1), .satirlar = {{a, 1, 10}}});

        HizliSatisRaporu r;
        r.satislariListele(gunBasi(bugun.date()), bugun);
        // Four documents: yesterday's and the one without lines are left out.
        QCOMPARE(satirSayisi(r.satislar()), 4);
        QVERIFY(satirBul(r.satislar(), u"faturaid"_s, satirsiz).isEmpty());
        QVERIFY(satirBul(r.satislar(), u"faturaid"_s, dun).isEmpty());
        // Newest first.
        QCOMPARE(r.satislar()->deger(0, u"faturaid"_s).toLongLong(), fatura);

        struct Beklenen {
            qint64 id;
            QString tipi, adi;
            double tutar, maliyet;
            QVariant pNakit, pKredi;
        };
        // Only the split payment has part columns, null elsewhere; the invoice shows as VERESİYE
        // with no cost.
        const QList<Beklenen> beklenen = {
            {nakit, u"PEŞİN SATIŞ"_s, u"NAKİT"_s, 115, 82, {}, {}},
            {iade, u"İADE İŞLEMİ"_s, u"NAKİT"_s, -10, -6, {}, {}},
            {parcali, u"PARÇALI ÖDEME"_s, u"PARÇALI"_s, 100, 70, 60.0, 40.0},
            {fatura, u"SATIŞ FATURASI"_s, u"VERESİYE"_s, 205.2, 0, {}, {}},
        };
        for (const Beklenen& e : beklenen) {
            const QVariantMap s = satirBul(r.satislar(), u"faturaid"_s, e.id);
            QCOMPARE(s.value(u"tipi"_s).toString(), e.tipi);
            QCOMPARE(s.value(u"adi"_s).toString(), e.adi);
            QCOMPARE(kurus(s.value(u"Tutar"_s)), e.tutar);
            QCOMPARE(kurus(s.value(u"alisToplam"_s)), e.maliyet);
            QCOMPARE(s.value(u"ParcaliNakit"_s).isNull(), e.pNakit.isNull());
            if (!e.pNakit.isNull()) {
                QCOMPARE(s.value(u"ParcaliNakit"_s).toDouble(), e.pNakit.toDouble());
                QCOMPARE(s.value(u"ParcaliKredi"_s).toDouble(), e.pKredi.toDouble());
                QCOMPARE(s.value(u"ParcaliVeresiye"_s).toDouble(), 0.0);
            }
        }

        // Row colours over every cell; red text for a return only.
        const int iadeSatiri = [&] {
            // Found by id, since the newest-first order gives the return no fixed row.
            for (int i = 0; i < r.satislar()->rowCount(); ++i)
                if (r.satislar()->deger(i, u"faturaid"_s).toLongLong() == iade)
                    return i;
            return -1;
        }();
        QCOMPARE(r.satislar()
                     ->data(r.satislar()->index(iadeSatiri, 0), Qt::ForegroundRole)
                     .value<QColor>(),
                 QColor(Qt::red));
        // Row 0 is the invoice, which gets no text colour.
        QVERIFY(!r.satislar()->data(r.satislar()->index(0, 0), Qt::ForegroundRole).isValid());

        // Parented to the test object, which deletes it; the lines come back in the order written,
        // the second carrying Bal's discount of 5.
        QSqlQueryModel* satirlar = HizliSatisRaporu::satirlar(nakit, this);
        QCOMPARE(satirlar->rowCount(), 2);
        QCOMPARE(satirlar->record(1).value(u"iskonto"_s).toDouble(), 5.0);
        QCOMPARE(satirlar->record(0).value(u"faturaid"_s).toLongLong(), nakit);
    }

    void satirRengi_data()
    {
        QTest::addColumn<QString>("tipi");
        QTest::addColumn<QString>("adi");
        QTest::addColumn<QColor>("zemin");
        QTest::addColumn<QColor>("yazi");
        // A return is pink with red text whatever its payment; on-account sales are orange; other
        // kinds keep the default, an invalid QColor.
        QTest::newRow("iade") << u"İADE İŞLEMİ"_s << u"NAKİT"_s << QColor(255, 198, 198)
                              << QColor(Qt::red);
        QTest::newRow("veresiye iade")
            << u"İADE İŞLEMİ"_s << u"VERESİYE"_s << QColor(255, 198, 198) << QColor(Qt::red);
        QTest::newRow("veresiye") << u"VERESİYE SATIŞ"_s << u"VERESİYE"_s << QColor(255, 165, 0)
                                  << QColor();
        QTest::newRow("peşin") << u"PEŞİN SATIŞ"_s << u"NAKİT"_s << QColor() << QColor();
        QTest::newRow("parçalı") << u"PARÇALI ÖDEME"_s << u"PARÇALI"_s << QColor() << QColor();
    }
    void satirRengi()
    {
        QFETCH(QString, tipi);
        QFETCH(QString, adi);
        QFETCH(QColor, zemin);
        QFETCH(QColor, yazi);
        const SatirRengi r = HsRapor::satirRengi(tipi, adi);
        QCOMPARE(r.zemin, zemin);
        QCOMPARE(r.yazi, yazi);
    }

    void karRengi()
    {
        // Less than a kuruş below zero still counts as zero profit and is green; a full kuruş
        // below is red.
        QCOMPARE(HsRapor::karRengi(Para::tl(-0.001)), QColor(0, 128, 0));
        QCOMPARE(HsRapor::karRengi(Para()), QColor(0, 128, 0));
        QCOMPARE(HsRapor::karRengi(Para::tl(-0.01)), QColor(Qt::red));
        // Floating residue of a sum that is zero on paper.
        Toplamlar t;
        // 0.1 + 0.2 as doubles is a hair above 0.3.
        t.nakit = Para::tl(0.1 + 0.2);
        t.maliyet = Para::tl(0.3);
        QCOMPARE(HsRapor::karRengi(t.kar()), QColor(0, 128, 0));
        QCOMPARE(t.kar().tlBicim(), u"0,00 ₺"_s);
    }

    void tarihDugmeleri_data()
    {
        QTest::addColumn<QDate>("gun");
        QTest::addColumn<TarihDugmesi>("dugme");
        QTest::addColumn<QDate>("bas");
        QTest::addColumn<QDate>("bit");
        // 4 March 2024 is a Monday; 2024 is a leap year, so its February ends on the 29th.
        const QDate pazartesi(2024, 3, 4), pazar(2024, 3, 10), yilbasi(2025, 1, 1),
            martSonu(2024, 3, 31);
        using D = TarihDugmesi;
        // Adds one data row: today's date, the button, and the expected first and last day.
        auto satir = [](const char* ad, QDate g, D d, QDate b, QDate e) {
            QTest::newRow(ad) << g << d << b << e;
        };
        satir("pzt bugün", pazartesi, D::Bugun, pazartesi, pazartesi);
        satir("pzt bu hafta", pazartesi, D::BuHafta, pazartesi, pazar);
        // Weeks run Monday to Sunday; the previous week is the seven days before this week's
        // Monday.
        satir("pzt geç. hafta", pazartesi, D::GecHafta, QDate(2024, 2, 26), QDate(2024, 3, 3));
        satir("pzt bu ay", pazartesi, D::BuAy, QDate(2024, 3, 1), martSonu);
        satir("pzt geç. ay", pazartesi, D::GecAy, QDate(2024, 2, 1), QDate(2024, 2, 29));
        satir("pazar bu hafta", pazar, D::BuHafta, pazartesi, pazar);
        satir("pazar geç. hafta", pazar, D::GecHafta, QDate(2024, 2, 26), QDate(2024, 3, 3));
        // 1 January 2025 is a Wednesday, so its week starts in the year before.
        satir("1 ocak bu hafta", yilbasi, D::BuHafta, QDate(2024, 12, 30), QDate(2025, 1, 5));
        satir("1 ocak geç. hafta", yilbasi, D::GecHafta, QDate(2024, 12, 23), QDate(2024, 12, 29));
        satir("1 ocak bu ay", yilbasi, D::BuAy, yilbasi, QDate(2025, 1, 31));
        satir("1 ocak geç. ay", yilbasi, D::GecAy, QDate(2024, 12, 1), QDate(2024, 12, 31));
        // 31 March 2024 is a Sunday, the last day of a week that began on the 25th.
        satir("31 mart bu hafta", martSonu, D::BuHafta, QDate(2024, 3, 25), martSonu);
        // From 31 March the previous month is the whole of February, not a date pushed past its
        // end.
        satir("31 mart geç. ay", martSonu, D::GecAy, QDate(2024, 2, 1), QDate(2024, 2, 29));
        satir("31 mart bugün", martSonu, D::Bugun, martSonu, martSonu);
    }
    void tarihDugmeleri()
    {
        QFETCH(QDate, gun);
        QFETCH(TarihDugmesi, dugme);
        QFETCH(QDate, bas);
        QFETCH(QDate, bit);
        const TarihAraligi r = tarihAraligi(dugme, gun);
        // Every range starts at the first moment of its first day.
        QCOMPARE(r.bas, QDateTime(bas, QTime(0, 0)));
        QCOMPARE(r.bit, QDateTime(bit, QTime(23, 59, 59, 999)));
    }

    // The end is the whole last day, to its last millisecond.
    void gunSonuDahil()
    {
        // The last millisecond of today falls inside the range; midnight after it does not.
        yaz({.tarih = QDateTime(bugun.date(), QTime(23, 59, 59, 999)), .satirlar = {{a, 1, 10}}});
        yaz({.tarih = QDateTime(bugun.date().addDays(1), QTime(0, 0)), .satirlar = {{a, 1, 10}}});
        // Only the date of the end counts: a pair picked at noon still takes the evening.
        const Toplamlar t =
            toplamlariHesapla(gunBasi(bugun.date()), QDateTime(bugun.date(), QTime(12, 0)));
        QCOMPARE(t.nakit, Para::tl(10));
        // Tomorrow's start after today's end is refused, and the message is shown.
        QVERIFY(!aralikGecerli(gunBasi(bugun.date().addDays(1)), gunSonu(bugun.date())));
        QCOMPARE(senaryo->kayitlar.last().metin,
                 u"Başlangıç tarihi bitiş tarihinden sonra olamaz."_s);
        // A start equal to the end is allowed.
        QVERIFY(aralikGecerli(gunBasi(bugun.date()), gunBasi(bugun.date())));
    }

    void satisSil_data()
    {
        QTest::addColumn<bool>("yetkili");
        QTest::addColumn<bool>("cevap");
        QTest::addColumn<bool>("bozuk"); // a statement fails in the middle
        QTest::addColumn<bool>("silindi");
        QTest::addColumn<QString>("mesaj");
        // The question asked before deleting; a cashier is refused before it is asked.
        const QString soru = u"Seçili işlem ve ona bağlı tüm alt hareketler kalıcı olarak "
                             "silinecek. Eminmisiniz?"_s;
        QTest::newRow("evet") << true << true << false << true << soru;
        QTest::newRow("hayır") << true << false << false << false << soru;
        QTest::newRow("yetkisiz") << false << true << false << false
                                  << u"Bu işlem için yetkiniz yoktur.."_s;
        // A trigger aborts the delete: the message carries its text, and every related row is
        // still there afterwards.
        QTest::newRow("yarıda hata")
            << true << true << true << false << u"Hata: kilitli belge\r\nHiçbir kayıt silinmedi."_s;
    }
    void satisSil()
    {
        QFETCH(bool, yetkili);
        QFETCH(bool, cevap);
        QFETCH(bool, bozuk);
        QFETCH(bool, silindi);
        QFETCH(QString, mesaj);
        const qint64 kalan = yaz({.satirlar = {{a, 1, 10}}});
        // One document with two stock lines, an account row, a payment link and a payment record,
        // all removed together or not at all.
        const qint64 f = yaz({.tipi = Kod::parcali,
                              .aciklama = u"Parçalı Satış"_s,
                              .odemeTipi = OdemeTipi::nakit,
                              .satirlar = {{a, 1, 10}, {b, 1, 100}},
                              .parcalar = {{OdemeTipi::nakit, Para::tl(110), false}}});
        const qint64 odeme =
            TestKurulumu::deger(u"select odemeid from fatura where id="_s + QString::number(f))
                .toLongLong();
        // The payment record must exist for the count at the end to mean anything.
        QVERIFY(odeme > 0);
        if (!yetkili)
            kasiyerOl({u"HSRAPOR"_s});
        if (bozuk)
            TestKurulumu::sql(u"create trigger kilit before delete on fatura begin select "
                              "raise(abort, 'kilitli belge'); end"_s);
        // Only an authorised user is asked, so only then is an answer queued.
        if (yetkili)
            senaryo->cevaplar << cevap;
        const QString id = QString::number(f);
        QCOMPARE(HizliSatisRaporu::satisSil(f), silindi);
        QCOMPARE(senaryo->kayitlar.last().metin, mesaj);
        const int beklenen = silindi ? 0 : 1;
        QCOMPARE(say(u"select count(*) from fatura where id="_s + id), beklenen);
        // This document has two stock lines, so twice the expected count.
        QCOMPARE(say(u"select count(*) from stokhar where faturaid="_s + id), 2 * beklenen);
        QCOMPARE(say(u"select count(*) from carihar where faturaid="_s + id), beklenen);
        QCOMPARE(say(u"select count(*) from fatura_odeme where faturaid="_s + id), beklenen);
        QCOMPARE(say(u"select count(*) from odeme where id="_s + QString::number(odeme)), beklenen);
        // Another sale is never touched.
        QCOMPARE(say(u"select count(*) from stokhar where faturaid="_s + QString::number(kalan)),
                 1);
    }

    // One line out of a three-line sale or return: the line goes, the account and the payment
    // shrink by its amount; the last line takes the document along; only that document is read.
    void satirSil_data()
    {
        QTest::addColumn<bool>("iade");
        QTest::addColumn<int>("satirSayisi");
        QTest::newRow("satış, üç satırdan biri") << false << 3;
        QTest::newRow("iade, üç satırdan biri") << true << 3;
        QTest::newRow("son satır") << false << 1;
    }
    void satirSil()
    {
        QFETCH(bool, iade);
        QFETCH(int, satirSayisi);
        // A document of another screen without lines must outlive any clean-up.
        const qint64 satirsiz = yaz({.satirlar = {}, .odeme = 5});
        // Bal's line carries a discount of 4: 100 − 4 = 96.
        QList<Satir> satirlar = {{a, 2, 10}, {b, 1, 100, 4}, {a, 1, 10}};
        // The first satirSayisi lines; with one, only the 2 × 10 line is kept.
        satirlar = satirlar.mid(0, satirSayisi);
        const qint64 f = yaz({.aciklama = iade ? u"PERAKENDE İADE - NAKİT"_s : QString(),
                              .iade = iade,
                              .satirlar = satirlar});
        const QString id = QString::number(f);
        const qint64 odeme =
            TestKurulumu::deger(u"select odemeid from fatura where id="_s + id).toLongLong();
        // The highest id is the last line written, 1 × 10 when three lines are kept.
        const qint64 satir =
            TestKurulumu::deger(u"select max(id) from stokhar where faturaid="_s + id).toLongLong();
        // The question is answered yes before it is asked.
        senaryo->cevaplar << true;
        QVERIFY(HizliSatisRaporu::satirSil(f, satir));
        QCOMPARE(senaryo->kayitlar.last().metin, u"Seçili satış kalemi silinecek. Eminmisiniz?"_s);
        const QString odemeSql = u"select tutar from odeme where id="_s + QString::number(odeme);
        // Deleting the only line removes the document with its account row and payment.
        if (satirSayisi == 1) {
            QCOMPARE(say(u"select count(*) from fatura where id="_s + id), 0);
            QCOMPARE(say(u"select count(*) from carihar where faturaid="_s + id), 0);
            QCOMPARE(say(u"select count(*) from odeme where id="_s + QString::number(odeme)), 0);
        } else {
            QCOMPARE(say(u"select count(*) from stokhar where faturaid="_s + id), 2);
            // 20 + 96 + 10 = 126, less the last line of 10.
            QCOMPARE(
                TestKurulumu::deger(u"select tutar from carihar where faturaid="_s + id).toDouble(),
                116.0);
            // A return's payment holds the amount negated.
            QCOMPARE(TestKurulumu::deger(odemeSql).toDouble(), iade ? -116.0 : 116.0);
        }
        QCOMPARE(say(u"select count(*) from fatura where id="_s + QString::number(satirsiz)), 1);
    }

    void satirSilinmez()
    {
        // A split-payment sale: removing one line is refused without a question.
        const qint64 f = yaz({.tipi = Kod::parcali,
                              .aciklama = u"Parçalı Satış"_s,
                              .odemeTipi = {},
                              .satirlar = {{a, 1, 10}, {b, 1, 100}},
                              .parcalar = {{OdemeTipi::nakit, Para::tl(110)}}});
        const QString id = QString::number(f);
        const qint64 satir =
            TestKurulumu::deger(u"select max(id) from stokhar where faturaid="_s + id).toLongLong();
        QVERIFY(!HizliSatisRaporu::satirSil(f, satir));
        QCOMPARE(senaryo->kayitlar.last().metin,
                 u"Parçalı ödemeli satışın tek kalemi silinemez; satışı tamamen siliniz."_s);
        QCOMPARE(say(u"select count(*) from stokhar where faturaid="_s + id), 2);

        // Refused, answered no, or failing half-way: the sale stays as it was.
        const qint64 g = yaz({.satirlar = {{a, 1, 10}, {b, 1, 100}}});
        const QString gid = QString::number(g);
        const qint64 gsatir =
            TestKurulumu::deger(u"select max(id) from stokhar where faturaid="_s + gid)
                .toLongLong();
        // Answered no: nothing changes.
        senaryo->cevaplar << false;
        QVERIFY(!HizliSatisRaporu::satirSil(g, gsatir));
        // Makes any payment update abort; the deletion then fails with the trigger's text and the
        // line is kept.
        TestKurulumu::sql(u"create trigger kilit before update on odeme begin select "
                          "raise(abort, 'kilitli ödeme'); end"_s);
        senaryo->cevaplar << true;
        QVERIFY(!HizliSatisRaporu::satirSil(g, gsatir));
        QCOMPARE(senaryo->kayitlar.last().metin,
                 u"Hata: kilitli ödeme\r\nHiçbir kayıt silinmedi."_s);
        // A cashier with only HSRAPOR is refused.
        kasiyerOl({u"HSRAPOR"_s});
        QVERIFY(!HizliSatisRaporu::satirSil(g, gsatir));
        QCOMPARE(senaryo->kayitlar.last().metin, u"Bu işlem için yetkiniz yoktur.."_s);
        QCOMPARE(say(u"select count(*) from stokhar where faturaid="_s + gid), 2);
        // 10 + 100 = 110 on the account: none of the three tries changed it.
        QCOMPARE(
            TestKurulumu::deger(u"select tutar from carihar where faturaid="_s + gid).toDouble(),
            110.0);
    }

    // Sold 5, one returned later: 4 on the product tab, the amount less the returned line;
    // the return is listed under its own day.
    void stokVeIade()
    {
        const QDateTime dun = bugun.addDays(-1);
        // 3 + 2 Ayran sold yesterday and 1 returned today: 4 in all, for 50 − 10 = 40.
        yaz({.tarih = dun, .satirlar = {{a, 3, 10}}});
        yaz({.tarih = dun, .satirlar = {{a, 2, 10}, {b, 1, 100}}});
        yaz({.aciklama = u"PERAKENDE İADE - NAKİT"_s, .iade = true, .satirlar = {{a, 1, 10}}});
        yaz({.tipi = Kod::satisFaturasi,
             .aciklama = u"SADE"_s,
             .tarih = dun,
             .satirlar = {{.stokId = b, .miktar = 1, .fiyat = 100, .iskonto = 10}}});

        HizliSatisRaporu r;
        // From the start of yesterday up to now.
        r.stoklariListele(gunBasi(dun.date()), bugun);
        QCOMPARE(satirSayisi(r.stoklar()), 2);
        const QVariantMap ayran = satirBul(r.stoklar(), u"stokadi"_s, u"Ayran"_s);
        QCOMPARE(ayran.value(u"miktar"_s).toDouble(), 4.0);
        QCOMPARE(kurus(ayran.value(u"fiyat"_s)), 40.0);
        // 100 from the till and 100 − 10 % + 20 % VAT = 108 from the invoice.
        QCOMPARE(kurus(satirBul(r.stoklar(), u"stokadi"_s, u"Bal"_s).value(u"fiyat"_s)), 208.0);
        // A year's range is read another way: the same figures.
        r.stoklariListele(gunBasi(bugun.date().addYears(-1)), bugun);
        QCOMPARE(satirSayisi(r.stoklar()), 2);
        QCOMPARE(satirBul(r.stoklar(), u"stokadi"_s, u"Ayran"_s).value(u"miktar"_s).toDouble(),
                 4.0);
        QCOMPARE(kurus(satirBul(r.stoklar(), u"stokadi"_s, u"Bal"_s).value(u"fiyat"_s)), 208.0);

        // The return is dated today, so yesterday's range shows none.
        r.iadeleriListele(gunBasi(dun.date()), gunSonu(dun.date()));
        QCOMPARE(satirSayisi(r.iadeler()), 0);
        r.iadeleriListele(gunBasi(bugun.date()), bugun);
        QCOMPARE(satirSayisi(r.iadeler()), 1);
        const QVariantMap i = satirBul(r.iadeler(), u"stokadi"_s, u"Ayran"_s);
        // Written under the administrator session opened in init.
        QCOMPARE(i.value(u"kasiyer"_s).toString(), u"admin"_s);
        QCOMPARE(kurus(i.value(u"tutar"_s)), 10.0);
    }

    // Net sales per group, largest first; bars only above zero; no group is "Tanımsız Grup".
    void gruplar()
    {
        const qint64 sut = grup(u"Süt Ürünleri"_s), temizlik = grup(u"Temizlik"_s),
                     icecek = grup(u"İçecek"_s);
        const qint64 peynir = stok(u"Peynir"_s, 50, 30, sut);
        const qint64 sabun = stok(u"Sabun"_s, 20, 10, temizlik);
        const qint64 kola = stok(u"Kola"_s, 30, 20, icecek);
        // Süt Ürünleri 3 × 50 = 150, ungrouped Ayran 2 × 10 = 20, Temizlik 20 − 20 = 0, İçecek −30
        // from the return alone.
        yaz({.satirlar = {{peynir, 3, 50}, {sabun, 1, 20}, {a, 2, 10}}});
        yaz({.aciklama = u"PERAKENDE İADE - NAKİT"_s,
             .iade = true,
             .satirlar = {{sabun, 1, 20}, {kola, 1, 30}}});
        const QList<GrupToplami> g = grupToplamlari(gunBasi(bugun.date()), bugun);
        QCOMPARE(g.size(), 4);
        QCOMPARE(g[0].grup, u"Süt Ürünleri"_s);
        QCOMPARE(g[0].toplam, 150.0);
        QCOMPARE(g[1].grup, u"Tanımsız Grup"_s);
        QCOMPARE(g[1].toplam, 20.0);
        // The zero total stays in the list, but grafikCubuklari drops it along with the negative
        // one.
        QCOMPARE(g[2].toplam, 0.0);
        QCOMPARE(g[3].grup, u"İçecek"_s);
        QCOMPARE(g[3].toplam, -30.0);
        const QList<GrupToplami> c = grafikCubuklari(g);
        QCOMPARE(c.size(), 2);
        QCOMPARE(c[0].grup, u"Süt Ürünleri"_s);
        QCOMPARE(c[1].grup, u"Tanımsız Grup"_s);
    }

    void karlilik_data()
    {
        QTest::addColumn<bool>("tumu");
        QTest::newRow("TÜM GRUPLAR") << true;
        QTest::newRow("bir grup") << false;
    }
    void karlilik()
    {
        QFETCH(bool, tumu);
        const qint64 sut = grup(u"Süt Ürünleri"_s);
        const qint64 peynir = stok(u"Peynir"_s, 50, 30, sut);
        const qint64 hediye = stok(u"Hediye"_s, 15, 0, sut);
        // Peynir 4 × 50 less 1 returned; Hediye 2 × 15 bought at no cost; Ayran has no group.
        yaz({.satirlar = {{peynir, 4, 50}, {a, 2, 10}, {hediye, 2, 15, 0, 0.0}}});
        yaz({.aciklama = u"PERAKENDE İADE - NAKİT"_s, .iade = true, .satirlar = {{peynir, 1, 50}}});

        HizliSatisRaporu r;
        // The first row is the all-groups choice with id 0; the group just made comes last.
        r.gruplariAc();
        QCOMPARE(r.gruplar()->record(0).value(u"adi"_s).toString(), u"TÜM GRUPLAR"_s);
        QCOMPARE(r.gruplar()->record(0).value(u"id"_s).toInt(), 0);
        const int son = r.gruplar()->rowCount() - 1;
        QCOMPARE(r.gruplar()->record(son).value(u"id"_s).toLongLong(), sut);
        QCOMPARE(r.gruplar()->record(son).value(u"adi"_s).toString(), u"Süt Ürünleri"_s);
        // Group id 0 lists all groups, so Peynir, Hediye and Ayran; otherwise only the two in Süt
        // Ürünleri.
        r.karlilikListele(gunBasi(bugun.date()), bugun, tumu ? 0 : sut);
        QCOMPARE(satirSayisi(r.karlilik()), tumu ? 3 : 2);
        const QVariantMap p = satirBul(r.karlilik(), u"stokadi"_s, u"Peynir"_s);
        QCOMPARE(p.value(u"satis_miktar"_s).toDouble(), 3.0);
        QCOMPARE(kurus(p.value(u"ort_satis_fiyat"_s)), 50.0);
        QCOMPARE(kurus(p.value(u"ort_alis_fiyat"_s)), 30.0);
        // 3 × (50 − 30) = 60.
        QCOMPARE(kurus(p.value(u"toplam_kar"_s)), 60.0);
        QCOMPARE(p.value(u"grupadi"_s).toString(), u"Süt Ürünleri"_s);
        // Bought for nothing: the whole amount is profit.
        const QVariantMap h = satirBul(r.karlilik(), u"stokadi"_s, u"Hediye"_s);
        QCOMPARE(h.value(u"ort_alis_fiyat"_s).toDouble(), 0.0);
        QCOMPARE(kurus(h.value(u"toplam_kar"_s)), 30.0);
        QCOMPARE(satirBul(r.karlilik(), u"stokadi"_s, u"Ayran"_s).isEmpty(), !tumu);
    }

    // Stock value from every movement: passive and exactly-zero products left out, negative
    // stock listed.
    void envanter()
    {
        // Pasif is made with a final argument of 1; it and Sıfır are the products left out.
        const qint64 pasif = stok(u"Pasif"_s, 5, 2, {}, 1);
        const qint64 sifir = stok(u"Sıfır"_s, 5, 2);
        const qint64 eksi = stok(u"Eksi"_s, 5, 2);
        const qint64 tartili = stok(u"Tartılı"_s, 5, 2);
        // A stock entry brings in 10 Ayran, 5 Pasif, 2 Sıfır and 1 Tartılı.
        yaz({.tipi = Kod::stokGiris,
             .aciklama = {},
             .odemeTipi = {},
             .iade = true,
             .satirlar = {{a, 10, 10}, {pasif, 5, 5}, {sifir, 2, 5}, {tartili, 1, 5}}});
        // Ayran falls to 10 − 3 = 7, Sıfır to 0 and Eksi to −4; Tartılı's 1 is sold as 0.765 and
        // 0.235 across two documents and must count as exactly zero.
        yaz({.satirlar = {{a, 3, 10}, {sifir, 2, 5}, {eksi, 4, 5}, {tartili, 0.765, 5}}});
        yaz({.satirlar = {{tartili, 0.235, 5}}});

        HizliSatisRaporu r;
        r.envanterListele();
        // Only Ayran and Eksi remain.
        QCOMPARE(satirSayisi(r.envanter()), 2);
        const QVariantMap ayran = satirBul(r.envanter(), u"stokadi"_s, u"Ayran"_s);
        QCOMPARE(ayran.value(u"KalanMiktar"_s).toDouble(), 7.0);
        // 7 × 6 = 42 at cost and 7 × 10 = 70 at price.
        QCOMPARE(ayran.value(u"ToplamAlisDegeri"_s).toDouble(), 42.0);
        QCOMPARE(ayran.value(u"ToplamSatisDegeri"_s).toDouble(), 70.0);
        QCOMPARE(satirBul(r.envanter(), u"stokadi"_s, u"Eksi"_s).value(u"KalanMiktar"_s).toDouble(),
                 -4.0);
    }

    // The receipt copy: a line each with its own amount, and a balance for a customer who
    // never paid anything.
    void fisKopyasi()
    {
        TestKurulumu::sql(u"insert into cari (id, CARIADI, tip) values (5, 'Ayşe', 1)"_s);
        const qint64 f = yaz({.tipi = Kod::hizliSatisVeresiye,
                              .aciklama = u"PERAKENDE SATIŞ - CARİ"_s,
                              .odemeTipi = OdemeTipi::cari,
                              .cariId = 5,
                              .satirlar = {{a, 2, 10}, {b, 1, 100, 5}, {a, 1, 10}}});
        QSqlQuery q(myConn());
        // The statement takes the document id as :faturaid; the lines come back in the order
        // written.
        q.prepare(fisSatirlariSql());
        q.bindValue(u":faturaid"_s, f);
        QVERIFY(q.exec());
        QList<double> tutarlar;
        while (q.next())
            tutarlar << q.value(u"Tutar"_s).toDouble();
        QCOMPARE(tutarlar, (QList<double>{20, 95, 10}));

        QSqlQuery c(myConn());
        // The statement takes the customer id as :cariid.
        c.prepare(cariBakiyeSql());
        c.bindValue(u":cariid"_s, 5);
        QVERIFY(c.exec() && c.next());
        // Payments total 0 rather than null even when none were made, so the balance is −125 and
        // not null.
        QVERIFY(!c.value(u"xMusteriOdemeYapti"_s).isNull());
        QCOMPARE(c.value(u"xMusteriOdemeYapti"_s).toDouble(), 0.0);
        QVERIFY(!c.value(u"xBakiye"_s).isNull());
        QCOMPARE(c.value(u"xBakiye"_s).toDouble(), -125.0);
    }
};

QTEST_MAIN(TstHizliSatisRaporu)
#include "tst_hizliSatisRaporu.moc"
