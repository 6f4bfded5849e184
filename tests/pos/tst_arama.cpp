// Product and customer search through the folded keys and their trigram index: Turkish letters
// in both cases, text from the middle of a name, quotes, "%" and "_" as plain letters, texts
// shorter than a trigram; the keys follow every write; a search on its own thread delivers only
// the rows of the latest text.

#include "../ortak/fikstur.h"
#include "core/arama.h"
#include "core/veritabani.h"
#include "pos/hizliSatis.h"

#include <QSignalSpy>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
QStringList adlar(const QSqlQueryModel& m)
{
    QStringList l;
    for (int r = 0; r < m.rowCount(); ++r)
        l << m.record(r).value(QStringLiteral("stokadi")).toString();
    return l;
}
} // namespace

class TstArama : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestKurulumu> k;

private slots:
    void init()
    {
        k = std::make_unique<TestKurulumu>();
        QVERIFY2(k->hazir(), qPrintable(k->hata));
    }
    void cleanup() { k.reset(); }

    void urunAdi_data()
    {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<bool>("bulunur");
        QTest::newRow("İSTANBUL ← istanbul") << u"İSTANBUL LOKUMU"_s << u"istanbul"_s << true;
        QTest::newRow("istanbul ← İSTANBUL") << u"istanbul simidi"_s << u"İSTANBUL"_s << true;
        QTest::newRow("ŞEKER ← şeker") << u"TOZ ŞEKER 1 KG"_s << u"şeker"_s << true;
        QTest::newRow("şeker ← ŞEKER") << u"küp şeker"_s << u"ŞEKER"_s << true;
        QTest::newRow("IĞDIR ← ığdır") << u"IĞDIR KAYISISI"_s << u"ığdır"_s << true;
        QTest::newRow("ığdır ← IĞDIR") << u"ığdır elması"_s << u"IĞDIR"_s << true;
        QTest::newRow("I is not i") << u"IĞDIR KAYISISI"_s << u"igdir"_s << false;
        QTest::newRow("İ is not ı") << u"İNCİR"_s << u"ıncır"_s << false;
        QTest::newRow("ÇÖĞÜ") << u"ÇÖĞÜŞ ÜRÜNÜ"_s << u"çöğüş"_s << true;
        QTest::newRow("middle") << u"Çaykur Rize Çayı"_s << u"ize ça"_s << true;
        QTest::newRow("middle, other word") << u"Çaykur Rize Çayı"_s << u"rize kahve"_s << false;
        QTest::newRow("two letters") << u"Ekmek"_s << u"KM"_s << true;
        QTest::newRow("two letters, none") << u"Ekmek"_s << u"kx"_s << false;
        QTest::newRow("two letters at the end") << u"Simit"_s << u"it"_s << true;
        QTest::newRow("one letter at the end") << u"Simit"_s << u"T"_s << true;
        QTest::newRow("one letter, none") << u"Simit"_s << u"z"_s << false;
        QTest::newRow("one Turkish letter") << u"IŞIK"_s << u"ş"_s << true;
        QTest::newRow("double quote") << u"O\"Neil Çikolata"_s << u"o\"nei"_s << true;
        QTest::newRow("lone double quote") << u"O\"Neil Çikolata"_s << u"\""_s << true;
        QTest::newRow("quotes around") << u"Bebek 'Mama' 500 g"_s << u"'mama'"_s << true;
        QTest::newRow("percent") << u"%50 İndirimli Set"_s << u"%50"_s << true;
        QTest::newRow("percent alone") << u"%50 İndirimli Set"_s << u"%"_s << true;
        QTest::newRow("percent is no wildcard") << u"A1B Set"_s << u"a%b"_s << false;
        QTest::newRow("underscore") << u"A_B Set"_s << u"a_b"_s << true;
        QTest::newRow("underscore is no wildcard") << u"AXB Set"_s << u"a_b"_s << false;
        QTest::newRow("short underscore is no wildcard") << u"AXB Set"_s << u"_"_s << false;
        QTest::newRow("FTS syntax is text") << u"Kola AND Gazoz"_s << u"a and g"_s << true;
        QTest::newRow("FTS syntax, none") << u"Kola Gazoz"_s << u"kola OR x"_s << false;
    }
    void urunAdi()
    {
        QFETCH(QString, ad);
        QFETCH(QString, yazilan);
        QFETCH(bool, bulunur);
        stokEkle(u"111"_s, ad, 1, 10);
        stokEkle(u"222"_s, u"Diğer Mal"_s, 1, 10);
        QSqlQueryModel m;
        HizliSatis::urunAra(m, yazilan, false);
        QCOMPARE(adlar(m), bulunur ? QStringList{ad} : QStringList{});
        // The product picker and the customer search use the same keys.
        HizliSatis::urunSeciciAra(m, yazilan);
        QCOMPARE(adlar(m).contains(ad), bulunur);
        TestKurulumu::sql(u"insert into cari (id, carikodu, cariadi, tip) values (5, 'C5', "_s +
                          sqlMetni(ad) + u", 1)"_s);
        QCOMPARE(HizliSatis::cariListesi(yazilan), bulunur ? QStringList{ad} : QStringList{});
    }

    // A letter with more index terms than the OR takes is looked for key by key; every product
    // that has it is found either way.
    void yayginHarf()
    {
        for (int i = 0; i < 45; ++i)
            stokEkle(QString::number(1000 + i), u"Ürün a"_s + QChar(u'0' + i), 1, 10);
        stokEkle(u"999"_s, u"Diğer Mal"_s, 1, 10);
        stokEkle(u"998"_s, u"Şekerli"_s, 1, 10);
        QSqlQueryModel m;
        HizliSatis::urunAra(m, u"A"_s, false);
        QCOMPARE(m.rowCount(), 46);
        HizliSatis::urunAra(m, u"a5"_s, false);
        QCOMPARE(adlar(m), QStringList{u"Ürün a5"_s});
        HizliSatis::urunAra(m, u"ş"_s, false);
        QCOMPARE(adlar(m), QStringList{u"Şekerli"_s});
        HizliSatis::urunSeciciAra(m, u"a"_s);
        QCOMPARE(m.rowCount(), 46);
    }

    // By barcode on Enter, from anywhere in it, also with fewer digits than a trigram.
    void barkod_data()
    {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<int>("adet");
        QTest::newRow("whole") << u"8690000000017"_s << 1;
        QTest::newRow("middle") << u"00000001"_s << 1;
        QTest::newRow("common part") << u"869000"_s << 2;
        QTest::newRow("two digits") << u"17"_s << 1;
        QTest::newRow("none") << u"999"_s << 0;
    }
    void barkod()
    {
        QFETCH(QString, yazilan);
        QFETCH(int, adet);
        stokEkle(u"8690000000017"_s, u"Süt"_s, 1, 10);
        stokEkle(u"8690000000024"_s, u"Ekmek"_s, 1, 10);
        QSqlQueryModel m;
        HizliSatis::urunAra(m, yazilan, true);
        QCOMPARE(m.rowCount(), adet);
    }

    // The keys follow inserts, renames and deletes, whoever makes them.
    void anahtarlarYazimlaGider()
    {
        const int id = stokEkle(u"111"_s, u"Eski Ad"_s, 1, 10);
        QSqlQueryModel m;
        TestKurulumu::sql(u"update stok set stokadi = 'YENİ İSİM' where id = "_s +
                          QString::number(id));
        HizliSatis::urunAra(m, u"eski"_s, false);
        QCOMPARE(m.rowCount(), 0);
        HizliSatis::urunAra(m, u"yeni isim"_s, false);
        QCOMPARE(adlar(m), QStringList{u"YENİ İSİM"_s});
        TestKurulumu::sql(u"update stok set stokkodu = 'KOD-ÇAY' where id = "_s +
                          QString::number(id));
        HizliSatis::urunSeciciAra(m, u"d-ça"_s);
        QCOMPARE(m.rowCount(), 1);
        TestKurulumu::sql(u"delete from stok where id = "_s + QString::number(id));
        HizliSatis::urunAra(m, u"yeni"_s, false);
        QCOMPARE(m.rowCount(), 0);
        QCOMPARE(TestKurulumu::deger(u"select count(*) from stok_ara"_s).toInt(), 0);
    }

    // A newer search cancels the running one; only its rows reach the list.
    void sonAramaKazanir()
    {
        stokEkle(u"111"_s, u"TOZ ŞEKER"_s, 1, 10);
        stokEkle(u"222"_s, u"IĞDIR KAYISISI"_s, 1, 10);
        AramaModeli model;
        AramaIsi is(&model);
        QSignalSpy bitti(&is, &AramaIsi::bitti);
        // A statement that would run for minutes unless it is stopped.
        is.ara({u"with recursive c(x) as (select 1 union all select x + 1 from c where x < "
                "2000000000) select count(*) as stokadi from c"_s,
                {}});
        is.ara(HizliSatis::urunAramaSorgusu(u"ığdır"_s, false));
        QVERIFY(bitti.wait());
        QCOMPARE(bitti.size(), 1);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.deger(0, u"stokadi"_s).toString(), u"IĞDIR KAYISISI"_s);
        QVERIFY(!is.suruyor());

        // The rows stay until the next search brings its own.
        is.ara(HizliSatis::urunAramaSorgusu(u"şeker"_s, false));
        QCOMPARE(model.rowCount(), 1);
        QVERIFY(bitti.wait());
        QCOMPARE(model.deger(0, u"stokadi"_s).toString(), u"TOZ ŞEKER"_s);
        is.ara(HizliSatis::urunAramaSorgusu(u"yok böyle"_s, false));
        QVERIFY(bitti.wait());
        QCOMPARE(model.rowCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TstArama)
#include "tst_arama.moc"
