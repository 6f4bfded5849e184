// The spreadsheet import without a window: matching by barcode, the refusals, numbers, and the
// counted quantities.
#include "core/senaryoEtkilesim.h"
#include "stock/stokAktarim.h"
#include "stokFikstur.h"

using namespace stokFikstur;
using namespace Qt::StringLiterals;

namespace
{
// Columns: code, name, barcode, sale price, purchase price, VAT, barcode 2, count.
AktarimEslemesi esleme()
{
    AktarimEslemesi e;
    e.stokKodu = 0;
    e.stokAdi = 1;
    e.barkod = 2;
    e.satisFiyati = 3;
    e.alisFiyati = 4;
    e.kdv = 5;
    e.barkodlar[0] = 6;
    return e;
}

QVariant deger(const QString& kod, const QString& alan)
{
    QSqlQuery q(myConn());
    q.prepare(u"select "_s + alan + u" from stok where stokkodu = ?"_s);
    q.addBindValue(kod);
    calistir(q);
    return q.next() ? q.value(0) : QVariant(u"(yok)"_s);
}

int kayitSayisi(const QString& sql)
{
    QSqlQuery q = calistir(sql);
    return q.next() ? q.value(0).toInt() : -1;
}
} // namespace

class TstStokAktarim : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestKurulumu> kurulum;

    AktarimSonucu aktar(const QList<QStringList>& satirlar, int baslangic = 1,
                        AktarimEslemesi e = esleme())
    {
        SenaryoEtkilesim s;
        s.cevaplar.enqueue(true);
        return StokAktarim::aktar(satirlar, e, baslangic);
    }

private slots:
    void init()
    {
        kurulum = std::make_unique<TestKurulumu>();
        QVERIFY2(kurulum->hazir(), qPrintable(kurulum->hata));
        yoneticiOl();
    }
    void cleanup() { kurulum.reset(); }

    // A header and ten products from row 2; the empty rows after them are passed over.
    void ekleVeGunceller()
    {
        QList<QStringList> l{{u"Kod"_s, u"Ad"_s, u"Barkod"_s, u"Satış"_s, u"Alış"_s, u"KDV"_s}};
        for (int i = 1; i <= 10; ++i)
            l << QStringList{
                u"K%1"_s.arg(i), u"Ürün %1"_s.arg(i), u"86900000000%1"_s.arg(i, 2, 10, QChar(u'0')),
                u"12,50"_s,      QString(),           u"20"_s,
                QString()};
        l << QStringList(7) << QStringList(7);
        const QVariant onBellek = TestKurulumu::deger(u"pragma cache_size"_s);
        const QVariant geciciAlan = TestKurulumu::deger(u"pragma temp_store"_s);
        AktarimSonucu r = aktar(l, 2);
        QVERIFY(r.yapildi);
        // The import sets the connection for itself alone.
        QCOMPARE(TestKurulumu::deger(u"pragma cache_size"_s), onBellek);
        QCOMPARE(TestKurulumu::deger(u"pragma temp_store"_s), geciciAlan);
        QCOMPARE(r.aktarilan, 10);
        QCOMPARE(r.aktarilamayan, 0);
        QCOMPARE(kayitSayisi(u"select count(*) from stok"_s), 10);
        QCOMPARE(deger(u"K3"_s, u"satisfiyat1"_s).toDouble(), 12.5);
        // An empty purchase price stays empty; new products get the first unit and group.
        QVERIFY(deger(u"K3"_s, u"alisfiyat"_s).isNull());
        QCOMPARE(deger(u"K3"_s, u"birim"_s).toInt(), 1);
        QCOMPARE(deger(u"K3"_s, u"grup"_s).toInt(), 1);

        // Again with a new name and empty prices: same products, values kept where empty.
        for (int i = 1; i <= 10; ++i) {
            l[i][1] = u"Yeni %1"_s.arg(i);
            l[i][3].clear();
            l[i][5].clear();
        }
        r = aktar(l, 2);
        QCOMPARE(r.aktarilan, 10);
        QCOMPARE(kayitSayisi(u"select count(*) from stok"_s), 10);
        QCOMPARE(deger(u"K3"_s, u"stokadi"_s).toString(), u"Yeni 3"_s);
        QCOMPARE(deger(u"K3"_s, u"satisfiyat1"_s).toDouble(), 12.5);
        QCOMPARE(deger(u"K3"_s, u"kdv"_s).toInt(), 20);
    }

    void satirReddi_data()
    {
        QTest::addColumn<QStringList>("satir");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("barkod başka ürünün 3. barkodu")
            << QStringList{u"Y1"_s, u"Yeni"_s, u"222"_s, {}, {}, {}, u"111"_s}
            << u"HATA: \"111\" barkodu, V1 kodlu başka bir üründe zaten kayıtlı. Satır atlanıyor "
               "(Satır No: 1)."_s;
        QTest::newRow("ek barkod başka üründe")
            << QStringList{u"Y1"_s, u"Yeni"_s, u"222"_s, {}, {}, {}, u"999"_s}
            << u"HATA: \"999\" barkodu, V1 kodlu başka bir üründe zaten kayıtlı. Satır atlanıyor "
               "(Satır No: 1)."_s;
        QTest::newRow("stok kodu başka üründe")
            << QStringList{u"V1"_s, u"Yeni"_s, u"222"_s}
            << u"HATA: \"V1\" stok kodu başka bir üründe zaten kayıtlı. Satır atlanıyor (Satır "
               "No: 1)."_s;
        QTest::newRow("yeni üründe ad yok")
            << QStringList{u"Y1"_s, QString(), u"222"_s}
            << u"HATA: Stok kodu veya stok adı boş (Satır No: 1). Satır atlanıyor."_s;
        QTest::newRow("barkod yok") << QStringList{u"Y1"_s, u"Yeni"_s, u"  "_s}
                                    << u"HATA: Ana barkod boş (Satır No: 1). Satır atlanıyor."_s;
        QTest::newRow("fiyat sayı değil")
            << QStringList{u"Y1"_s, u"Yeni"_s, u"222"_s, u"on iki"_s}
            << u"HATA: \"on iki\" geçerli bir sayı değil (Satır No: 1). Satır atlanıyor."_s;
        QTest::newRow("KDV kesirli")
            << QStringList{u"Y1"_s, u"Yeni"_s, u"222"_s, {}, {}, u"8,5"_s}
            << u"HATA: \"8,5\" geçerli bir sayı değil (Satır No: 1). Satır atlanıyor."_s;
    }
    void satirReddi()
    {
        QFETCH(QStringList, satir);
        QFETCH(QString, mesaj);
        urunEkle({{u"stokkodu"_s, u"V1"_s},
                  {u"barkod"_s, u"999"_s},
                  {u"barkod3"_s, u"111"_s},
                  {u"stokadi"_s, u"Var Olan"_s}});
        while (satir.size() < 7)
            satir << QString();
        // The good row after it is written: a refused row rolls back alone.
        const QStringList iyi{u"Y2"_s, u"İyi"_s, u"333"_s, u"5"_s, {}, {}, {}};
        const AktarimSonucu r = aktar({satir, iyi});
        QCOMPARE(r.hatalar, QStringList{mesaj});
        QCOMPARE(r.aktarilan, 1);
        QCOMPARE(r.aktarilamayan, 1);
        QCOMPARE(kayitSayisi(u"select count(*) from stok"_s), 2);
        QCOMPARE(deger(u"V1"_s, u"stokadi"_s).toString(), u"Var Olan"_s);
    }

    // A main barcode that another product holds as one of its extra barcodes belongs to that
    // product: the row is skipped and the product keeps its code, name and barcodes.
    void anaBarkodBaskaUrununEkBarkodu_data()
    {
        QTest::addColumn<QString>("sutun");
        for (int n = 2; n <= 8; ++n) {
            const QString s = u"barkod"_s + QString::number(n);
            QTest::newRow(qPrintable(s)) << s;
        }
    }
    void anaBarkodBaskaUrununEkBarkodu()
    {
        QFETCH(QString, sutun);
        urunEkle({{u"stokkodu"_s, u"V1"_s},
                  {u"stokadi"_s, u"Var Olan"_s},
                  {u"barkod"_s, u"999"_s},
                  {sutun, u"777"_s}});
        const QStringList satir{u"Y1"_s, u"Yeni Ad"_s, u"777"_s, u"15"_s, {}, {}, {}};
        const QStringList iyi{u"Y2"_s, u"İyi"_s, u"333"_s, u"5"_s, {}, {}, {}};
        const AktarimSonucu r = aktar({satir, iyi});
        QCOMPARE(r.hatalar, QStringList{u"HATA: \"777\" barkodu, V1 kodlu başka bir üründe zaten "
                                        "kayıtlı. Satır atlanıyor (Satır No: 1)."_s});
        QCOMPARE(r.aktarilan, 1);
        QCOMPARE(r.aktarilamayan, 1);
        QCOMPARE(kayitSayisi(u"select count(*) from stok"_s), 2);
        QCOMPARE(deger(u"V1"_s, u"stokadi"_s).toString(), u"Var Olan"_s);
        QCOMPARE(deger(u"V1"_s, u"barkod"_s).toString(), u"999"_s);
        QCOMPARE(deger(u"V1"_s, sutun).toString(), u"777"_s);
        QCOMPARE(deger(u"V1"_s, u"satisfiyat1"_s).toDouble(), 10.0);
        QCOMPARE(deger(u"Y1"_s, u"id"_s).toString(), u"(yok)"_s);
    }

    // The search keys follow the written names and codes, none is left for a refused row; a
    // trigger of another kind on stok still runs for every row.
    void aramaAnahtarlari_data()
    {
        QTest::addColumn<bool>("ekTetikleyici");
        QTest::newRow("yalnız arama tetikleyicileri") << false;
        QTest::newRow("başka bir tetikleyici de var") << true;
    }
    void aramaAnahtarlari()
    {
        QFETCH(bool, ekTetikleyici);
        if (ekTetikleyici) {
            calistir(u"create table eklenen (stokid integer)"_s);
            calistir(u"create trigger tr_stok_deneme after insert on stok "
                     "begin insert into eklenen values (new.id); end"_s);
        }
        urunEkle({{u"stokkodu"_s, u"V1"_s}, {u"barkod"_s, u"999"_s}, {u"stokadi"_s, u"Eski Ad"_s}});
        urunEkle({{u"stokkodu"_s, u"D1"_s}, {u"barkod"_s, u"555"_s}, {u"stokadi"_s, u"Durgun"_s}});
        const AktarimSonucu r =
            aktar({{u"V1"_s, u"ŞEKER Yeni"_s, u"999"_s, {}, {}, {}, {}},
                   {u"Y1"_s, u"İĞNE İplik"_s, u"222"_s, {}, {}, {}, {}},
                   {u"Y2"_s, u"Reddedilen"_s, u"444"_s, u"on iki"_s, {}, {}, {}}});
        QCOMPARE(r.aktarilan, 2);
        auto bulunan = [](const QString& ifade) {
            QSqlQuery q(myConn());
            q.prepare(u"select group_concat(s.stokkodu) from stok_ara a join stok s "
                      "on s.id = a.rowid where stok_ara match ?"_s);
            q.addBindValue(ifade);
            calistir(q);
            return q.next() ? q.value(0).toString() : QString();
        };
        QCOMPARE(bulunan(u"adi : \"şeker\""_s), u"V1"_s);
        QCOMPARE(bulunan(u"adi : \"eski\""_s), QString());
        QCOMPARE(bulunan(u"adi : \"iğne i\""_s), u"Y1"_s);
        QCOMPARE(bulunan(u"kod : \"y1 \" AND barkod : \"222\""_s), u"Y1"_s);
        QCOMPARE(bulunan(u"adi : \"durgun\""_s), u"D1"_s);
        QCOMPARE(bulunan(u"adi : \"reddedilen\""_s), QString());
        QCOMPARE(kayitSayisi(u"select count(*) from stok_ara"_s), 3);
        if (ekTetikleyici)
            QCOMPARE(kayitSayisi(u"select count(*) from eklenen e join stok s on s.id = e.stokid "
                                 "where s.stokkodu in ('D1', 'Y1')"_s),
                     2);
    }

    void sayilar_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<double>("fiyat");
        QTest::newRow("virgül") << u"12,50"_s << 12.5;
        QTest::newRow("nokta") << u"12.50"_s << 12.5;
        QTest::newRow("binlik") << u"1.234,50"_s << 1234.5;
        QTest::newRow("tam") << u"40"_s << 40.0;
    }
    void sayilar()
    {
        QFETCH(QString, metin);
        QFETCH(double, fiyat);
        aktar({{u"S1"_s, u"Sayı"_s, u"444"_s, metin, metin, u"18"_s, {}}});
        // Stored as numbers, never as text that sums and compares wrongly.
        QCOMPARE(deger(u"S1"_s, u"typeof(satisfiyat1)"_s).toString(), u"real"_s);
        QCOMPARE(deger(u"S1"_s, u"satisfiyat1"_s).toDouble(), fiyat);
        QCOMPARE(deger(u"S1"_s, u"alisfiyat"_s).toDouble(), fiyat);
        QCOMPARE(deger(u"S1"_s, u"typeof(kdv)"_s).toString(), u"integer"_s);
    }

    void sorulanlar()
    {
        SenaryoEtkilesim s;
        AktarimEslemesi eksik = esleme();
        eksik.barkod = -1;
        QVERIFY(!StokAktarim::aktar({{u"a"_s}}, eksik, 1).yapildi);
        s.cevaplar.enqueue(false);
        QVERIFY(!StokAktarim::aktar({{u"K"_s, u"A"_s, u"1"_s}}, esleme(), 1).yapildi);
        QCOMPARE(s.metinler(),
                 (QStringList{u"Stokkodu, Stok adı ve Ana Barkod alanları zorunludur.."_s,
                              u"Devam ederseniz ekrandaki stok kartları eklenecek/güncellenecek. "
                              "Eminmisiniz?"_s}));
        QCOMPARE(kayitSayisi(u"select count(*) from stok"_s), 0);
    }

    // Counted quantities: one entry and one exit document bring each product to its count.
    void envanter()
    {
        const qint64 fazla = urunEkle({{u"stokkodu"_s, u"E1"_s}, {u"barkod"_s, u"501"_s}});
        const qint64 eksik = urunEkle({{u"stokkodu"_s, u"E2"_s}, {u"barkod"_s, u"502"_s}});
        hareketEkle(fazla, u"SG"_s, u"G"_s, 5, 8);
        hareketEkle(eksik, u"SG"_s, u"G"_s, 10, 8);
        AktarimEslemesi e = esleme();
        e.envanter = 7;
        const QStringList bos{u"E1"_s, {}, {}, {}, {}, {}, {}, {}};
        QStringList a = bos, b = bos, c = bos;
        a[2] = u"501"_s;
        a[7] = u"8"_s;
        b[0] = u"E2"_s;
        b[2] = u"502"_s;
        b[7] = u"4"_s;
        c[0] = u"E3"_s;
        c[1] = u"Yeni"_s;
        c[2] = u"503"_s;
        c[7] = u"2,5"_s;
        QCOMPARE(aktar({a, b, c}, 1, e).aktarilan, 3);
        QCOMPARE(
            kayitSayisi(u"select count(*) from fatura where aciklama = 'Stok İçeri Aktarım'"_s), 2);
        for (const auto& [kod, beklenen] :
             {std::pair{u"E1"_s, 8.0}, std::pair{u"E2"_s, 4.0}, std::pair{u"E3"_s, 2.5}}) {
            QSqlQuery q(myConn());
            q.prepare(u"select sum(case when gckodu='G' then miktar else -miktar end) from stokhar "
                      "where stokid = (select id from stok where stokkodu = ?)"_s);
            q.addBindValue(kod);
            calistir(q);
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toDouble(), beklenen);
        }
    }
};

QTEST_GUILESS_MAIN(TstStokAktarim)
#include "tst_stokAktarim.moc"
