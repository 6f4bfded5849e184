// The service rules without a window: the state boxes and the search texts of the list, the
// quick ranges at a fixed now and the last millisecond of a day, the balance, the state change,
// the deletion, and the entry's customer search and save with its refusals.
#include "core/sayfaliModel.h"
#include "service/teknikServis.h"
#include "servisFikstur.h"

#include <QSqlQueryModel>
#include <QSqlRecord>

using namespace Qt::StringLiterals;
using namespace cariFikstur;
using namespace servisFikstur;

namespace
{
// A column of every listed row, in list order.
QStringList sutun(const TeknikServis& t, const QString& alan)
{
    // Reads the named field of each row through the model's deger, row 0 first; an empty model
    // gives an empty list.
    QStringList l;
    for (int r = 0; r < t.model()->rowCount(); ++r)
        l << t.model()->deger(r, alan).toString();
    return l;
}

// The list is read off the window's thread: asked for, then waited for.
bool listele(TeknikServis& t, const ServisFiltresi& f)
{
    // listele only starts the query; bekle waits for it, and the helper is true only when waiting
    // succeeded and no error text was set.
    t.listele(f);
    return t.model()->bekle() && t.model()->hata().isEmpty();
}

// Both ends are today, so jobs made with Is's default registration time of a minute ago are
// listed.
ServisFiltresi bugunku()
{
    ServisFiltresi f;
    f.tarih1 = f.tarih2 = QDate::currentDate();
    return f;
}

// The tests index these columns by position: 0 cariid, 1 durum, 2 kayit_tarihi, 3 son_islem_tarih,
// 4 fiyat, 5 tahsilat, 6 cihaz, 7 ariza; an unknown id gives an empty list from value(0).
QVariantList isSatiri(qint64 id)
{
    return TestKurulumu::satirlar(
               u"select cariid, durum, kayit_tarihi, son_islem_tarih, fiyat, tahsilat, cihaz, "
               "ariza from teknikservis where id = "_s +
               QString::number(id))
        .value(0);
}
} // namespace

// kurulum is rebuilt before each slot and destroyed after it, so every data row starts from a
// fresh setup.
class TstTeknikServis : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestKurulumu> kurulum;

private slots:
    void init()
    {
        kurulum = std::make_unique<TestKurulumu>();
        QVERIFY2(kurulum->hazir(), qPrintable(kurulum->hata));
        yoneticiOl();
    }
    void cleanup() { kurulum.reset(); }

    // Each row ticks some state boxes and gives the devices expected in the list (device names are
    // the state numbers) and the SQL fragment the filter must produce.
    void durumKutulari_data()
    {
        QTest::addColumn<QList<int>>("isaretli");
        QTest::addColumn<QStringList>("listelenen");
        QTest::addColumn<QString>("kosul");
        QTest::newRow("hepsi") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8}
                               << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s,
                                              u"5"_s, u"6"_s, u"7"_s, u"8"_s}
                               << u"t.durum in (1, 2, 3, 4, 5, 6, 7, 8)"_s;
        QTest::newRow("tamamlanan ve teslim edilen")
            << QList<int>{7, 8} << QStringList{u"7"_s, u"8"_s} << u"t.durum in (7, 8)"_s;
        // No box ticked: no state condition at all, so also the states outside 1 to 8.
        QTest::newRow("hiçbiri") << QList<int>{}
                                 << QStringList{u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s,
                                                u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s}
                                 << QString();
    }
    void durumKutulari()
    {
        QFETCH(QList<int>, isaretli);
        QFETCH(QStringList, listelenen);
        QFETCH(QString, kosul);
        const qint64 c = cariEkle(u"M1"_s, u"Ayşe Kaya"_s);
        // Ten jobs with states 0 to 9, each named by its state number, so the sorted device column
        // shows which states got through.
        for (int d = 0; d <= 9; ++d)
            isEkle({.cariId = c, .durum = d, .cihaz = QString::number(d)});
        SikiSenaryo s;
        TeknikServis t;
        ServisFiltresi f = bugunku();
        f.durumlar = isaretli;
        // sorgu is static, so the SQL text is checked apart from running it.
        const QString sql = TeknikServis::sorgu(f);
        // An empty kosul means no state condition may appear in the SQL at all.
        if (kosul.isEmpty())
            QVERIFY(!sql.contains(u"t.durum in"_s));
        else
            QVERIFY2(sql.contains(kosul), qPrintable(sql));
        QVERIFY(listele(t, f));
        QStringList cihazlar = sutun(t, u"cihaz"_s);
        // Sorted, because list order is not what this slot checks.
        cihazlar.sort();
        QCOMPARE(cihazlar, listelenen);
        // The name of a state, none outside 1 to 8.
        for (int r = 0; r < t.model()->rowCount(); ++r)
            QCOMPARE(t.model()->deger(r, u"durumu"_s).toString(),
                     ServisDurumu::ad(t.model()->deger(r, u"durum"_s).toInt()));
        // Listing must not have shown any message.
        QVERIFY(s.kayitlar.isEmpty());
    }

    // The texts are bound: quotes, percent signs and underscores are ordinary characters, and
    // Turkish letters match in either case.
    void aramaMetinleri_data()
    {
        QTest::addColumn<QString>("musteri");
        QTest::addColumn<QString>("bilgi");
        QTest::addColumn<QStringList>("listelenen");
        QTest::newRow("ad parçası") << u"kaya"_s << QString() << QStringList{u"Tablet"_s};
        QTest::newRow("Türkçe küçük harf") << u"şahin"_s << QString() << QStringList{u"Telefon"_s};
        QTest::newRow("Türkçe büyük harf") << u"IŞIK"_s << QString() << QStringList{u"Laptop"_s};
        QTest::newRow("çift tırnak") << u"\"usta\""_s << QString() << QStringList{u"Yazıcı"_s};
        QTest::newRow("tek tırnak") << u"o'neil"_s << QString() << QStringList{u"Monitör"_s};
        QTest::newRow("yüzde") << u"%100"_s << QString() << QStringList{u"Modem"_s};
        QTest::newRow("alt çizgi") << u"a_b"_s << QString() << QStringList{u"Saat"_s};
        // Names and info made only of spaces count as no search, so all nine jobs are listed.
        QTest::newRow("yalnız boşluk")
            << u"   "_s << u"  "_s
            << QStringList{u"Kamera"_s, u"Laptop"_s, u"Modem"_s,   u"Monitör"_s, u"Router"_s,
                           u"Saat"_s,   u"Tablet"_s, u"Telefon"_s, u"Yazıcı"_s};
        QTest::newRow("bilgi cihazda") << QString() << u"laptop"_s << QStringList{u"Laptop"_s};
        // İPHONE must match iPhone, so the dotted capital İ has to fold to a plain i.
        QTest::newRow("bilgi modelde") << QString() << u"İPHONE"_s << QStringList{u"Telefon"_s};
        QTest::newRow("bilgi arızada") << QString() << u"ŞARJ"_s << QStringList{u"Tablet"_s};
        QTest::newRow("bilgi yapılan işlemde")
            << QString() << u"kartuş"_s << QStringList{u"Yazıcı"_s};
        QTest::newRow("bilgi sonuçta") << QString() << u"teslim"_s << QStringList{u"Modem"_s};
        QTest::newRow("bilgide tırnak ve yüzde")
            << QString() << u"%50 \"ön\""_s << QStringList{u"Saat"_s};
        // Both conditions must hold together: that customer's job is a Telefon, not a Laptop, so
        // nothing is listed.
        QTest::newRow("ad ve bilgi birlikte") << u"şahin"_s << u"laptop"_s << QStringList{};
    }
    // Nine customers with one job each; a row searches by name, by info, or by both at once.
    void aramaMetinleri()
    {
        QFETCH(QString, musteri);
        QFETCH(QString, bilgi);
        QFETCH(QStringList, listelenen);
        // Adds a customer and one job for it, built from the given Is fields.
        auto is = [](const QString& kod, const QString& ad, const Is& i) {
            Is x = i;
            x.cariId = cariEkle(kod, ad);
            isEkle(x);
        };
        is(u"M1"_s, u"Ayşe Kaya"_s, {.cihaz = u"Tablet"_s, .ariza = u"Şarj olmuyor"_s});
        is(u"M2"_s, u"ŞAHİN Elektronik"_s, {.cihaz = u"Telefon"_s, .model = u"iPhone 11"_s});
        is(u"M3"_s, u"Mehmet Işık"_s, {.cihaz = u"Laptop"_s});
        is(u"M4"_s, u"Ali \"Usta\" Veli"_s, {.cihaz = u"Yazıcı"_s, .yapilan = u"Kartuş değişti"_s});
        is(u"M5"_s, u"Sean O'Neil"_s, {.cihaz = u"Monitör"_s});
        is(u"M6"_s, u"%100 Bilişim"_s, {.cihaz = u"Modem"_s, .sonuc = u"Teslim edildi"_s});
        is(u"M7"_s, u"Ta_b Ltd"_s, {.cihaz = u"Saat"_s, .ariza = u"%50 \"ön\" cam kırık"_s});
        // What "%" and "_" would find if they were taken as wildcards.
        is(u"M8"_s, u"Taxb Ltd"_s, {.cihaz = u"Kamera"_s});
        // X100 would match %100 if % were a wildcard, and Taxb would match a_b if _ were one.
        is(u"M9"_s, u"X100 Bilişim"_s, {.cihaz = u"Router"_s});
        SikiSenaryo s;
        TeknikServis t;
        ServisFiltresi f = bugunku();
        f.musteriAdi = musteri;
        f.bilgi = bilgi;
        QVERIFY(listele(t, f));
        QStringList cihazlar = sutun(t, u"cihaz"_s);
        cihazlar.sort();
        QCOMPARE(cihazlar, listelenen);
        QVERIFY(s.kayitlar.isEmpty());
    }

    void hizliAraliklar_data()
    {
        QTest::addColumn<int>("tur"); // 0 bugün, 1 son hafta, 2 son ay
        QTest::addColumn<QDateTime>("simdi");
        QTest::addColumn<QDate>("bas");
        QTest::addColumn<QDate>("son");
        // A fixed now, so the results do not depend on the clock.
        const QDateTime m15(QDate(2026, 3, 15), QTime(10, 0));
        QTest::newRow("bugün") << 0 << m15 << QDate(2026, 3, 15) << QDate(2026, 3, 15);
        // The last week runs seven days back plus today: eight calendar days, both ends included.
        QTest::newRow("son hafta 15 mart 10:00")
            << 1 << m15 << QDate(2026, 3, 8) << QDate(2026, 3, 15);
        // One second after midnight still gives the same range, so ranges are counted in whole
        // dates, not 168 hours back.
        QTest::newRow("son hafta gece yarısından hemen sonra")
            << 1 << QDateTime(QDate(2026, 3, 15), QTime(0, 0, 1)) << QDate(2026, 3, 8)
            << QDate(2026, 3, 15);
        // A month back from the 31st lands on the shorter month's last day, 28 here and 29 in a
        // leap year, rather than spilling into the next month.
        QTest::newRow("son ay 31 mart") << 2 << QDateTime(QDate(2026, 3, 31), QTime(9, 0))
                                        << QDate(2026, 2, 28) << QDate(2026, 3, 31);
        QTest::newRow("son ay 31 mart artık yıl") << 2 << QDateTime(QDate(2024, 3, 31), QTime(9, 0))
                                                  << QDate(2024, 2, 29) << QDate(2024, 3, 31);
        // Going back from January crosses into December of the year before.
        QTest::newRow("son ay ocak") << 2 << QDateTime(QDate(2026, 1, 10), QTime(9, 0))
                                     << QDate(2025, 12, 10) << QDate(2026, 1, 10);
    }
    void hizliAraliklar()
    {
        QFETCH(int, tur);
        QFETCH(QDateTime, simdi);
        QFETCH(QDate, bas);
        QFETCH(QDate, son);
        const ServisAraligi a = tur == 0   ? HizliAralik::bugun(simdi)
                                : tur == 1 ? HizliAralik::sonHafta(simdi)
                                           : HizliAralik::sonAy(simdi);
        QCOMPARE(a.bas, bas);
        QCOMPARE(a.son, son);
        // basZamani and sonZamani widen the dates to the first and the last millisecond of the
        // range.
        QCOMPARE(a.basZamani(), QDateTime(bas, QTime(0, 0)));
        QCOMPARE(a.sonZamani(), QDateTime(son, QTime(23, 59, 59, 999)));
    }

    // The range covers its first and last day whole, to the millisecond; a reversed one lists
    // nothing without a word.
    void gunSinirlari_data()
    {
        QTest::addColumn<QDateTime>("kayit");
        QTest::addColumn<bool>("listelenir");
        const QDate bas(2026, 3, 8), son(2026, 3, 15);
        QTest::newRow("ilk günün ilk anı") << QDateTime(bas, QTime(0, 0)) << true;
        // A job a millisecond before the start must be left out, so stored times keep their
        // milliseconds.
        QTest::newRow("ilk günden bir ms önce")
            << QDateTime(bas.addDays(-1), QTime(23, 59, 59, 999)) << false;
        QTest::newRow("son günün son saniyesi") << QDateTime(son, QTime(23, 59, 59)) << true;
        QTest::newRow("son günün son ms'si") << QDateTime(son, QTime(23, 59, 59, 999)) << true;
        QTest::newRow("ertesi günün ilk anı") << QDateTime(son.addDays(1), QTime(0, 0)) << false;
    }
    void gunSinirlari()
    {
        QFETCH(QDateTime, kayit);
        QFETCH(bool, listelenir);
        // One job at the boundary moment under test; the range is fixed at eight days.
        isEkle({.cariId = cariEkle(u"M1"_s, u"Ayşe Kaya"_s), .kayit = kayit});
        SikiSenaryo s;
        TeknikServis t;
        ServisFiltresi f;
        f.tarih1 = QDate(2026, 3, 8);
        f.tarih2 = QDate(2026, 3, 15);
        QVERIFY(listele(t, f));
        QCOMPARE(t.model()->rowCount(), listelenir ? 1 : 0);
        // With the ends swapped nothing is listed, and s.kayitlar stays empty, so no warning is
        // shown about it.
        std::swap(f.tarih1, f.tarih2);
        QVERIFY(listele(t, f));
        QCOMPARE(t.model()->rowCount(), 0);
        QVERIFY(s.kayitlar.isEmpty());
    }

    // bakiye is fiyat minus tahsilat, with an empty side taken as zero: 1500.5 - 1000.2 = 500.3;
    // an overpayment gives a negative balance.
    void bakiye_data()
    {
        QTest::addColumn<QVariant>("fiyat");
        QTest::addColumn<QVariant>("tahsilat");
        QTest::addColumn<double>("bakiye");
        QTest::newRow("1500 / 1000") << QVariant(1500.0) << QVariant(1000.0) << 500.0;
        QTest::newRow("ikisi de boş") << QVariant() << QVariant() << 0.0;
        QTest::newRow("yalnız fiyat") << QVariant(750.0) << QVariant() << 750.0;
        QTest::newRow("kuruşlar") << QVariant(1500.5) << QVariant(1000.2) << 500.3;
        QTest::newRow("fazla tahsilat") << QVariant(100.0) << QVariant(150.0) << -50.0;
    }
    void bakiye()
    {
        QFETCH(QVariant, fiyat);
        QFETCH(QVariant, tahsilat);
        QFETCH(double, bakiye);
        isEkle({.cariId = cariEkle(u"M1"_s, u"Ayşe Kaya"_s), .fiyat = fiyat, .tahsilat = tahsilat});
        TeknikServis t;
        QVERIFY(listele(t, bugunku()));
        // QCOMPARE on doubles compares fuzzily, so 500.3 passes despite binary rounding.
        QCOMPARE(t.model()->deger(0, u"bakiye"_s).toDouble(), bakiye);
    }

    void durumDegistir_data()
    {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<bool>("evet");
        // Two rows for each state name, one answering yes and one answering no.
        for (const QString& ad : ServisDurumu::adlar()) {
            QTest::addRow("%s evet", qPrintable(ad)) << ad << true;
            QTest::addRow("%s hayır", qPrintable(ad)) << ad << false;
        }
    }
    void durumDegistir()
    {
        QFETCH(QString, ad);
        QFETCH(bool, evet);
        const QDateTime once = QDateTime::currentDateTime().addDays(-3);
        // Starts from state 9, outside the named states, and from three days back, so any change
        // of the state or of son_islem_tarih shows.
        const qint64 id = isEkle({.cariId = cariEkle(u"M1"_s, u"Ayşe Kaya"_s),
                                  .durum = 9,
                                  .kayit = once,
                                  .fiyat = 100.0});
        const QVariantList onceki = isSatiri(id);
        SikiSenaryo s;
        // The queued answer is used by the confirmation question, and durumDegistir returns it.
        s.cevaplar << evet;
        QCOMPARE(TeknikServis::durumDegistir(id, ad), evet);
        QCOMPARE(s.metinler(),
                 QStringList{u"Seçili Kayıt Durumu "_s + ad + u" Olarak Değiştirilecek."_s});
        QVariantList beklenen = onceki;
        // Only on yes does durum become the number of the chosen name; both sides are compared as
        // text.
        if (evet)
            beklenen[1] = QString::number(ServisDurumu::no(ad));
        const QVariantList sonra = isSatiri(id);
        QCOMPARE(sonra[1].toString(), beklenen[1].toString());
        // Nothing else of the job moves, son_islem_tarih neither.
        for (int i : {0, 2, 3, 4, 5, 6, 7})
            QCOMPARE(sonra[i], beklenen[i]);
        // son_islem_tarih keeps the value written at insert, three days back.
        QCOMPARE(sonra[3].toString(), tarihMetni(once));
    }

    // A job with a sonuc note is refused before any question, so that row queues no answer.
    void sil_data()
    {
        QTest::addColumn<QString>("sonuc");
        QTest::addColumn<QList<bool>>("cevaplar");
        QTest::addColumn<QStringList>("mesajlar");
        QTest::addColumn<bool>("silindi");
        const QString soru = u"Seçili Kayıt Tamamen Silinecek. Eminmisiniz?"_s;
        QTest::newRow("sonucu yok, evet")
            << QString() << QList<bool>{true} << QStringList{soru} << true;
        QTest::newRow("sonucu yok, hayır")
            << QString() << QList<bool>{false} << QStringList{soru} << false;
        QTest::newRow("sonuç notu var")
            << u"Ekran değişti, teslim edildi"_s << QList<bool>{}
            << QStringList{u"Seçili Kayıtta Sonuç Bilgisi Var. Silinemez.."_s} << false;
    }
    void sil()
    {
        QFETCH(QString, sonuc);
        QFETCH(QList<bool>, cevaplar);
        QFETCH(QStringList, mesajlar);
        QFETCH(bool, silindi);
        const qint64 c = cariEkle(u"M1"_s, u"Ayşe Kaya"_s);
        const qint64 id = isEkle({.cariId = c, .sonuc = sonuc});
        // A second job of the same customer must survive every case, so deletion is by id only.
        const qint64 digeri = isEkle({.cariId = c});
        SikiSenaryo s;
        for (bool b : cevaplar)
            s.cevaplar << b;
        QCOMPARE(TeknikServis::sil(id), silindi);
        QCOMPARE(s.metinler(), mesajlar);
        QCOMPARE(sayi(u"select count(*) from teknikservis where id = "_s + QString::number(id)),
                 silindi ? 0 : 1);
        QCOMPARE(sayi(u"select count(*) from teknikservis where id = "_s + QString::number(digeri)),
                 1);
    }

    // The search text is matched against customer names ignoring case, Turkish letters included;
    // an empty text lists every account added here.
    void cariArama_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QStringList>("adlar");
        QTest::newRow("ah") << u"ah"_s << QStringList{u"Ahmet Yılmaz"_s, u"Mustafa Şahin"_s};
        QTest::newRow("büyük Türkçe") << u"ŞAH"_s << QStringList{u"Mustafa Şahin"_s};
        // İLKER must find ilker, so the dotted capital folds to a plain i, not to ı.
        QTest::newRow("noktalı i") << u"İLKER"_s << QStringList{u"ilker Işık"_s};
        QTest::newRow("tırnak") << u"o'n"_s << QStringList{u"Sean O'Neil"_s};
        QTest::newRow("yok") << u"zzz"_s << QStringList{};
        QTest::newRow("boş: hepsi")
            << QString()
            << QStringList{u"Ahmet Yılmaz"_s, u"Mustafa Şahin"_s, u"ilker Işık"_s, u"Sean O'Neil"_s,
                           u"Toptancı"_s};
    }
    void cariArama()
    {
        QFETCH(QString, metin);
        QFETCH(QStringList, adlar);
        cariEkle(u"M1"_s, u"Ahmet Yılmaz"_s);
        cariEkle(u"M2"_s, u"Mustafa Şahin"_s);
        cariEkle(u"M3"_s, u"ilker Işık"_s);
        cariEkle(u"M4"_s, u"Sean O'Neil"_s);
        // Any type of account; the fixed accounts (negative ids) never.
        cariEkle(u"S1"_s, u"Toptancı"_s, satici);
        TeknikServisIslem i;
        // cariAra returns the row to select first: 0 when anything matched, -1 when the list is
        // empty.
        const int ilk = i.cariAra(metin);
        QStringList l;
        for (int r = 0; r < i.cariListesi()->rowCount(); ++r)
            l << i.cariListesi()->record(r).value(u"CARIADI"_s).toString();
        // Order is compared as well, so the listing order is part of the rule.
        QCOMPARE(l, adlar);
        QCOMPARE(ilk, adlar.isEmpty() ? -1 : 0);
    }

    // Amounts are read in Turkish form, with a dot for thousands and a comma for decimals, and a
    // lone dot as in 12.5 is taken as the decimal point; more than two decimals, a negative number
    // or a non-number is refused with the focus on the offending field.
    void tutarlar_data()
    {
        QTest::addColumn<QString>("fiyat");
        QTest::addColumn<QString>("tahsilat");
        QTest::addColumn<int>("odak"); // TeknikServisIslem::Odak; Yok: written
        QTest::addColumn<double>("yazilanFiyat");
        QTest::addColumn<double>("yazilanTahsilat");
        const int yok = int(TeknikServisIslem::Odak::Yok);
        const int f = int(TeknikServisIslem::Odak::Fiyat);
        const int t = int(TeknikServisIslem::Odak::Tahsilat);
        QTest::newRow("virgüllü ve binlikli")
            << u"1.500,50"_s << u"1000"_s << yok << 1500.5 << 1000.0;
        // Empty or blank amounts are stored as 0, not refused.
        QTest::newRow("boşlar sıfır") << QString() << u"  "_s << yok << 0.0 << 0.0;
        QTest::newRow("tuş takımının noktası") << u"12.5"_s << u"0,05"_s << yok << 12.5 << 0.05;
        QTest::newRow("TL işaretli") << u"250 ₺"_s << QString() << yok << 250.0 << 0.0;
        QTest::newRow("tutar değil") << u"abc"_s << QString() << f << 0.0 << 0.0;
        // A negative tahsilat is refused even though fiyat is valid, and the focus goes to
        // Tahsilat.
        QTest::newRow("eksi") << u"100"_s << u"-5"_s << t << 0.0 << 0.0;
        QTest::newRow("üç ondalık") << u"1,234"_s << QString() << f << 0.0 << 0.0;
        // 0,005 has three decimals, so it is refused like 1,234 rather than rounded.
        QTest::newRow("yarım kuruş") << u"0,005"_s << QString() << f << 0.0 << 0.0;
        QTest::newRow("iki virgül") << u"1,5,0"_s << QString() << f << 0.0 << 0.0;
    }
    void tutarlar()
    {
        QFETCH(QString, fiyat);
        QFETCH(QString, tahsilat);
        QFETCH(int, odak);
        QFETCH(double, yazilanFiyat);
        QFETCH(double, yazilanTahsilat);
        const qint64 c = cariEkle(u"M1"_s, u"Ayşe Kaya"_s);
        SikiSenaryo s;
        TeknikServisIslem i;
        // yeniKayit prepares an empty job; is() hands it back for the test to fill in as the
        // screen would.
        i.yeniKayit(QDateTime::currentDateTime());
        ServisIsi g = i.is();
        g.cariId = c;
        g.ariza = u"Ekran kırık"_s;
        g.fiyat = fiyat;
        g.tahsilat = tahsilat;
        const auto sonuc = i.kaydet(g, QDateTime::currentDateTime());
        QCOMPARE(int(sonuc.odak), odak);
        QCOMPARE(sonuc.yazildi, odak == int(TeknikServisIslem::Odak::Yok));
        // A refused amount shows one message and writes no row.
        if (!sonuc.yazildi) {
            QCOMPARE(s.metinler(), QStringList{u"Lütfen geçerli bir tutar giriniz.."_s});
            QCOMPARE(sayi(u"select count(*) from teknikservis"_s), 0);
            return;
        }
        QCOMPARE(s.metinler(), QStringList{u"Kayıt Başarılı.."_s});
        const QVariantList r = isSatiri(sonuc.id);
        QCOMPARE(r[4].toDouble(), yazilanFiyat);
        QCOMPARE(r[5].toDouble(), yazilanTahsilat);
    }

    // The refusals in their order, each with its field; nothing is written.
    void eksikler_data()
    {
        QTest::addColumn<bool>("cariVar");
        QTest::addColumn<QString>("ariza");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<int>("odak");
        QTest::newRow("cari yok") << false << u"Ekran kırık"_s << u"Lütfen Müşteri Cari Seçiniz.."_s
                                  << int(TeknikServisIslem::Odak::Cari);
        // With both customer and fault missing, only the customer message appears: the first
        // failed check stops the save.
        QTest::newRow("cari ve arıza yok")
            << false << QString() << u"Lütfen Müşteri Cari Seçiniz.."_s
            << int(TeknikServisIslem::Odak::Cari);
        QTest::newRow("arıza boş")
            << true << QString() << u"Lütfen Şikayet Arıza Kısmını Doldurunuz.."_s
            << int(TeknikServisIslem::Odak::Ariza);
        // A fault made only of spaces and a newline counts as empty.
        QTest::newRow("arıza yalnız boşluk")
            << true << u" \n "_s << u"Lütfen Şikayet Arıza Kısmını Doldurunuz.."_s
            << int(TeknikServisIslem::Odak::Ariza);
    }
    void eksikler()
    {
        QFETCH(bool, cariVar);
        QFETCH(QString, ariza);
        QFETCH(QString, mesaj);
        QFETCH(int, odak);
        const qint64 c = cariEkle(u"M1"_s, u"Ayşe Kaya"_s);
        SikiSenaryo s;
        TeknikServisIslem i;
        i.yeniKayit(QDateTime::currentDateTime());
        ServisIsi g = i.is();
        // 0 stands for no customer chosen.
        g.cariId = cariVar ? c : 0;
        g.ariza = ariza;
        g.fiyat = u"abc"_s; // checked only after these
        const auto sonuc = i.kaydet(g, QDateTime::currentDateTime());
        QVERIFY(!sonuc.yazildi);
        QCOMPARE(int(sonuc.odak), odak);
        QCOMPARE(s.metinler(), QStringList{mesaj});
        QCOMPARE(sayi(u"select count(*) from teknikservis"_s), 0);
    }

    // A new job: one row, state 1 whatever the box said, the registration date as shown, the
    // last-action date the moment of saving, both in the stored format.
    void yeniIs()
    {
        const qint64 c = cariEkle(u"M1"_s, u"Ayşe Kaya"_s);
        const QDateTime kayit(QDate(2026, 3, 15), QTime(10, 0, 5, 120));
        const QDateTime simdi(QDate(2026, 3, 15), QTime(10, 2, 0, 7));
        SikiSenaryo s;
        TeknikServisIslem i;
        i.yeniKayit(kayit);
        QVERIFY(i.yeni());
        QVERIFY(!i.cariSabit());
        ServisIsi g = i.is();
        g.cariId = c;
        // State 7 is set so the test can show that a new job ignores it and is saved with state 1.
        g.durum = 7;
        g.cihaz = u"Samsung Galaxy"_s;
        g.ariza = u"Şarj soketi gevşek"_s;
        const auto sonuc = i.kaydet(g, simdi);
        QVERIFY(sonuc.yazildi);
        QCOMPARE(sayi(u"select count(*) from teknikservis"_s), 1);
        const QVariantList r = isSatiri(sonuc.id);
        QCOMPARE(r[0].toLongLong(), c);
        QCOMPARE(r[1].toInt(), 1);
        // The stored text keeps milliseconds, zero-padded to three digits: 7 ms is written as
        // .007.
        QCOMPARE(r[2].toString(), u"2026-03-15 10:00:05.120"_s);
        QCOMPARE(r[3].toString(), u"2026-03-15 10:02:00.007"_s);
        QCOMPARE(r[7].toString(), u"Şarj soketi gevşek"_s);
    }

    // An edit keeps kayit_tarihi, moves son_islem_tarih, takes the chosen state and changes only
    // its own row.
    void duzenleme()
    {
        const qint64 c = cariEkle(u"M1"_s, u"Ayşe Kaya"_s);
        const QDateTime kayit(QDate(2026, 3, 1), QTime(9, 30));
        const qint64 id = isEkle({.cariId = c,
                                  .durum = 2,
                                  .kayit = kayit,
                                  .cihaz = u"Laptop"_s,
                                  .fiyat = 1500.0,
                                  .tahsilat = 1000.0});
        const qint64 digeri = isEkle({.cariId = c, .kayit = kayit, .cihaz = u"Tablet"_s});
        SikiSenaryo s;
        TeknikServisIslem i;
        QVERIFY(i.duzenlemeIcinAc(id));
        QVERIFY(!i.yeni());
        QVERIFY(i.cariSabit());
        // In edit mode the customer list holds only the job's own customer, and cariSabit locks
        // it.
        QCOMPARE(i.cariListesi()->rowCount(), 1);
        QCOMPARE(i.is().durum, 2);
        QCOMPARE(i.is().kayitTarihi, kayit);
        // Amounts are shown in Turkish form with two decimals and a thousands dot: 1500.0 becomes
        // 1.500,00.
        QCOMPARE(i.is().fiyat, u"1.500,00"_s);
        QCOMPARE(i.is().tahsilat, u"1.000,00"_s);
        ServisIsi g = i.is();
        g.kayitTarihi = QDateTime(QDate(2030, 1, 1), QTime(0, 0)); // the field is disabled
        g.durum = 8;
        g.sonuc = u"Teslim edildi"_s;
        const QDateTime simdi(QDate(2026, 3, 20), QTime(17, 45));
        // The saved amounts still read 1500 and 1000, so the formatted texts are parsed back
        // unchanged.
        QVERIFY(i.kaydet(g, simdi).yazildi);
        // Still two rows: an edit updates the job in place.
        QCOMPARE(sayi(u"select count(*) from teknikservis"_s), 2);
        const QVariantList r = isSatiri(id);
        QCOMPARE(r[1].toInt(), 8);
        QCOMPARE(r[2].toString(), tarihMetni(kayit));
        QCOMPARE(r[3].toString(), tarihMetni(simdi));
        QCOMPARE(r[4].toDouble(), 1500.0);
        QCOMPARE(r[5].toDouble(), 1000.0);
        QCOMPARE(isSatiri(digeri)[6].toString(), u"Tablet"_s);
    }

    // Two customers of one name each keep their own jobs: the chosen entry's id is written.
    void ayniAdliIkiCari()
    {
        const qint64 birinci = cariEkle(u"M1"_s, u"Ali Veli"_s);
        const qint64 ikinci = cariEkle(u"M2"_s, u"Ali Veli"_s);
        SikiSenaryo s;
        TeknikServisIslem i;
        i.yeniKayit(QDateTime::currentDateTime());
        // The lower-case search finds both customers of the same name; 0 is the first row to
        // select.
        QCOMPARE(i.cariAra(u"ali veli"_s), 0);
        QCOMPARE(i.cariListesi()->rowCount(), 2);
        // cariSatiri maps an id to its row, 1 here for the second entry, and cariIdSatirda maps
        // the row back, so the id rather than the name is what gets saved.
        const int satir = i.cariSatiri(ikinci);
        QCOMPARE(satir, 1);
        ServisIsi g = i.is();
        g.cariId = i.cariIdSatirda(satir);
        g.ariza = u"Açılmıyor"_s;
        const auto sonuc = i.kaydet(g, QDateTime::currentDateTime());
        QVERIFY(sonuc.yazildi);
        QCOMPARE(isSatiri(sonuc.id)[0].toLongLong(), ikinci);
        QVERIFY(birinci != ikinci);
    }

    // The customer deleted while the screen was open: refused, nothing written.
    void cariSilinmis()
    {
        const qint64 c = cariEkle(u"M1"_s, u"Ayşe Kaya"_s);
        SikiSenaryo s;
        TeknikServisIslem i;
        i.yeniKayit(QDateTime::currentDateTime());
        ServisIsi g = i.is();
        g.cariId = i.cariIdSatirda(i.cariSatiri(c));
        g.ariza = u"Açılmıyor"_s;
        // The customer is removed after being picked, so kaydet must check that it still exists at
        // save time rather than trust the earlier list.
        TestKurulumu::sql(u"delete from cari where id = "_s + QString::number(c));
        const auto sonuc = i.kaydet(g, QDateTime::currentDateTime());
        QVERIFY(!sonuc.yazildi);
        QCOMPARE(sonuc.odak, TeknikServisIslem::Odak::Cari);
        QCOMPARE(s.metinler(), QStringList{u"Lütfen Müşteri Cari Seçiniz.."_s});
        QCOMPARE(sayi(u"select count(*) from teknikservis"_s), 0);
    }

    // An existing job whose customer is gone opens with every customer listed and none chosen;
    // it is saved once one is chosen.
    void musterisizIs()
    {
        const qint64 gidecek = cariEkle(u"M1"_s, u"Ayşe Kaya"_s);
        const qint64 yeni = cariEkle(u"M2"_s, u"Mehmet Işık"_s);
        const qint64 id = isEkle({.cariId = gidecek, .cihaz = u"Laptop"_s});
        TestKurulumu::sql(u"delete from cari where id = "_s + QString::number(gidecek));
        SikiSenaryo s;
        TeknikServisIslem i;
        // The job's customer no longer exists, so cariId comes back 0 and the customer is not
        // locked.
        QVERIFY(i.duzenlemeIcinAc(id));
        QVERIFY(!i.cariSabit());
        QCOMPARE(i.is().cariId, 0);
        // Only the remaining customer is listed; the deleted one is gone.
        QCOMPARE(i.cariListesi()->rowCount(), 1);
        ServisIsi g = i.is();
        // Saving with no customer is refused first and accepted once one is picked; the two
        // messages show both attempts in order.
        QCOMPARE(i.kaydet(g, QDateTime::currentDateTime()).odak, TeknikServisIslem::Odak::Cari);
        g.cariId = i.cariIdSatirda(i.cariSatiri(yeni));
        QVERIFY(i.kaydet(g, QDateTime::currentDateTime()).yazildi);
        QCOMPARE(isSatiri(id)[0].toLongLong(), yeni);
        QCOMPARE(s.metinler(),
                 (QStringList{u"Lütfen Müşteri Cari Seçiniz.."_s, u"Kayıt Başarılı.."_s}));
    }
};

// Runs every private slot with init and cleanup around each, and each _data function feeds its
// slot one row at a time.
QTEST_MAIN(TstTeknikServis)
#include "tst_teknikServis.moc"
