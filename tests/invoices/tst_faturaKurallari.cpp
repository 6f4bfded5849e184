// Invoice rules without a window: line and invoice totals, the next number, the save checks in
// their order, the rows each kind and payment type writes, the rewrite, price levels, a save
// that fails half-way, and the invoice list with its deletion.
#include "../ortak/fikstur.h"
#include "accounts/cariBakiye.h"
#include "core/bicim.h"
#include "core/oturum.h"
#include "core/veritabani.h"
#include "invoices/faturaKurallari.h"
#include "invoices/faturaListesi.h"

#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(FaturaIslemi::Odak)

namespace
{
qint64 cariEkle(const QString& ad, int tip = 1)
{
    TestKurulumu::sql(u"insert into cari (CARIKODU, CARIADI, tip) values ('C"_s + ad.left(3) +
                      u"', '"_s + ad + u"', "_s + QString::number(tip) + u")"_s);
    return TestKurulumu::deger(u"select max(id) from cari"_s).toLongLong();
}

int sayi(const QString& sql)
{
    return TestKurulumu::deger(sql).toInt();
}

FaturaKalemi kalem(double fiyat, double miktar, double i1, double i2, double i3, double kdv)
{
    FaturaKalemi k;
    k.fiyat = fiyat;
    k.miktar = miktar;
    k.iskonto = i1;
    k.iskonto2 = i2;
    k.iskonto3 = i3;
    k.kdv = kdv;
    return k;
}
} // namespace

class TstFaturaKurallari : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestKurulumu> kurulum;
    qint64 musteri = 0, tedarikci = 0;
    int urun1 = 0, urun2 = 0, urun3 = 0;

    // An invoice screen's rules with an account and lines, ready to save.
    std::unique_ptr<FaturaIslemi> hazirFatura(const QString& tur, const QString& odeme, qint64 cari)
    {
        auto f = std::make_unique<FaturaIslemi>();
        f->FaturaTuru = tur;
        f->cariListesiniYenile();
        f->YeniFaturaHazirla();
        f->cariId = cari;
        f->odemeTuru = odeme;
        f->urunEkle(urun1);
        f->urunEkle(urun2);
        return f;
    }

    qint64 kaydet(FaturaIslemi& f)
    {
        SikiSenaryo s;
        s.cevaplar << true;
        const FaturaIslemi::KayitSonucu k = f.kaydet();
        if (!k.yazildi)
            qWarning() << s.metinler();
        return k.faturaId;
    }

private slots:
    void init()
    {
        kurulum = std::make_unique<TestKurulumu>();
        QVERIFY2(kurulum->hazir(), qPrintable(kurulum->hata));
        yoneticiOl();
        musteri = cariEkle(u"Ayşe Yılmaz"_s, 1);
        tedarikci = cariEkle(u"Öz Gıda Ltd."_s, 2);
        urun1 = stokEkle(u"8690000000011"_s, u"Süt 1 L"_s, 100, 20);
        urun2 = stokEkle(u"8690000000012"_s, u"Çay 500 g"_s, 1.15, 10);
        urun3 = stokEkle(u"8690000000013"_s, u"Şeker 1 kg"_s, 40, 10);
        TestKurulumu::sql(u"update stok set alisfiyat = 70, satisfiyat2 = 90, satisfiyat3 = 80 "
                          "where id = "_s +
                          QString::number(urun1));
        TestKurulumu::sql(u"update stok set alisfiyat = 0.8 where id = "_s +
                          QString::number(urun2));
        TestKurulumu::sql(u"insert or replace into birim (id, adi) values (1, 'ADET')"_s);
    }
    void cleanup() { kurulum.reset(); }

    void toplamlar_data()
    {
        QTest::addColumn<QList<FaturaKalemi>>("kalemler");
        QTest::addColumn<double>("ilkSatir");
        QTest::addColumn<QList<qint64>>("kurus"); // yekun, iskonto, ara, kdv, genel
        QTest::newRow("üç iskonto ve KDV") << QList{kalem(100, 2, 10, 0, 5, 20)} << 205.2
                                           << QList<qint64>{20000, 2900, 17100, 3420, 20520};
        QTest::newRow("eksi iskonto yok sayılır") << QList{kalem(100, 1, -10, -5, 0, 0)} << 100.0
                                                  << QList<qint64>{10000, 0, 10000, 0, 10000};
        QTest::newRow("1,15 KDV 10 → 1,27")
            << QList{kalem(1.15, 1, 0, 0, 0, 10)} << 1.265 << QList<qint64>{115, 0, 115, 12, 127};
        QTest::newRow("dört haneli satır") << QList{kalem(0.3333, 3, 0, 0, 0, 18)} << 1.1799
                                           << QList<qint64>{100, 0, 100, 18, 118};
        QTest::newRow("yüzde yüz iskonto")
            << QList{kalem(50, 2, 100, 0, 0, 20)} << 0.0 << QList<qint64>{10000, 10000, 0, 0, 0};
        QTest::newRow("satırlar toplanır")
            << QList{kalem(100, 2, 10, 0, 5, 20), kalem(1.15, 1, 0, 0, 0, 10),
                     kalem(10, 3, 0, 0, 0, 1)}
            << 205.2 << QList<qint64>{23115, 2900, 20215, 3462, 23677};
        QTest::newRow("boş") << QList<FaturaKalemi>{} << 0.0 << QList<qint64>{0, 0, 0, 0, 0};
    }
    void toplamlar()
    {
        QFETCH(QList<FaturaKalemi>, kalemler);
        QFETCH(double, ilkSatir);
        QFETCH(QList<qint64>, kurus);
        if (!kalemler.isEmpty())
            QCOMPARE(kalemler.first().toplam(), ilkSatir);
        const FaturaToplamlari t = ToplamlariHesapla(kalemler);
        QCOMPARE((QList<qint64>{t.yekun.kurus(), t.iskonto.kurus(), t.araToplam.kurus(),
                                t.kdvToplam.kurus(), t.genelToplam.kurus()}),
                 kurus);
    }

    // The totals a screen shows, recomputed after each line change and in Turkish.
    void toplamMetinleri()
    {
        FaturaIslemi f;
        QCOMPARE(f.toplamlar.genelToplam.tlBicim(), u"0,00 ₺"_s);
        QVERIFY(f.urunEkle(urun2));
        QCOMPARE(f.toplamlar.genelToplam.tlBicim(), u"1,27 ₺"_s);
        QVERIFY(f.kalemler->setData(f.kalemler->index(0, FaturaKalemModeli::Miktar), u"1000"_s));
        QCOMPARE(f.toplamlar.genelToplam.tlBicim(), u"1.265,00 ₺"_s);
    }

    void paraMetni_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<double>("deger");
        QTest::newRow("binlik ve kuruş") << u"1.234,56 ₺"_s << 1234.56;
        QTest::newRow("bölünmez boşluk") << u"12\u00A0345,5\u00A0₺"_s << 12345.5;
        QTest::newRow("sıfır") << u"0,00 ₺"_s << 0.0;
        QTest::newRow("okunmaz") << u"abc"_s << 0.0;
    }
    void paraMetni()
    {
        QFETCH(QString, metin);
        QFETCH(double, deger);
        // The system's decimal mark plays no part.
        const QLocale eski;
        QLocale::setDefault(QLocale(QLocale::English));
        QCOMPARE(ParaMetniniCoz(metin), deger);
        QLocale::setDefault(eski);
    }

    void sonrakiNo_data()
    {
        QTest::addColumn<QStringList>("kayitli");
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("ilk") << QStringList{} << FaturaCesidi::satis << u"000001"_s;
        QTest::newRow("en büyüğün bir fazlası")
            << QStringList{u"SF000009"_s, u"SF000010"_s} << FaturaCesidi::satis << u"000011"_s;
        QTest::newRow("SFX sıfır sayılır")
            << QStringList{u"SFX"_s, u"SF"_s} << FaturaCesidi::satis << u"000001"_s;
        QTest::newRow("alış ve satış ayrı")
            << QStringList{u"AF000005"_s, u"SF000041"_s, u"HS000777"_s} << FaturaCesidi::alis
            << u"000006"_s;
        QTest::newRow("satış alışı saymaz")
            << QStringList{u"AF000005"_s, u"SF000041"_s} << u"başka"_s << u"000042"_s;
    }
    void sonrakiNo()
    {
        QFETCH(QStringList, kayitli);
        QFETCH(QString, tur);
        QFETCH(QString, beklenen);
        for (const QString& no : kayitli)
            TestKurulumu::sql(u"insert into fatura (faturano, tipi) values ('"_s + no + u"', '"_s +
                              no.left(2) + u"')"_s);
        FaturaIslemi f;
        f.FaturaTuru = tur;
        QCOMPARE(f.SonrakiFaturaNo(), beklenen);
        f.YeniFaturaHazirla();
        QCOMPARE(f.seri, FaturaCesidi::seri(tur));
        QCOMPARE(f.faturaNo, beklenen);
    }

    // What a series has given stays given: an invoice typed or offered, then deleted, still
    // counts for the next offer of its series (the first two characters of its number), also
    // one from before the series were counted; the highest never falls, and a number that
    // reads as 0 leaves nothing behind.
    void silinenNumaralar_data()
    {
        QTest::addColumn<QStringList>("kayitli"); // already in the database
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QStringList>("yazilan"); // saved as typed, in order
        QTest::addColumn<QStringList>("silinen"); // then deleted from the list
        QTest::addColumn<QString>("beklenen");
        QTest::addColumn<QString>("digerBeklenen"); // the other kind's offer
        const QString satis = FaturaCesidi::satis, alis = FaturaCesidi::alis;
        QTest::newRow("sayaçtan önceki silinir")
            << QStringList{u"SF000009"_s, u"SF000010"_s} << satis << QStringList{}
            << QStringList{u"SF000010"_s} << u"000011"_s << u"000001"_s;
        QTest::newRow("yazılan silinir")
            << QStringList{u"SF000009"_s} << satis << QStringList{u"SF000010"_s}
            << QStringList{u"SF000010"_s} << u"000011"_s << u"000001"_s;
        QTest::newRow("ileri yazılan silinir, sayaç düşmez")
            << QStringList{} << satis << QStringList{u"SF000050"_s, u"SF000003"_s}
            << QStringList{u"SF000050"_s} << u"000051"_s << u"000001"_s;
        QTest::newRow("alış serisi ayrı")
            << QStringList{u"SF000009"_s} << alis << QStringList{u"AF000007"_s}
            << QStringList{u"AF000007"_s} << u"000008"_s << u"000010"_s;
        QTest::newRow("satışta yazılan alış serisi")
            << QStringList{} << satis << QStringList{u"AF000030"_s} << QStringList{u"AF000030"_s}
            << u"000001"_s << u"000031"_s;
        QTest::newRow("sayı olmayan iz bırakmaz")
            << QStringList{} << satis << QStringList{u"SFX"_s} << QStringList{u"SFX"_s}
            << u"000001"_s << u"000001"_s;
    }
    void silinenNumaralar()
    {
        QFETCH(QStringList, kayitli);
        QFETCH(QString, tur);
        QFETCH(QStringList, yazilan);
        QFETCH(QStringList, silinen);
        QFETCH(QString, beklenen);
        QFETCH(QString, digerBeklenen);
        for (const QString& no : kayitli)
            TestKurulumu::sql(u"insert into fatura (faturano, tipi) values ('"_s + no + u"', '"_s +
                              no.left(2) + u"')"_s);
        for (const QString& no : yazilan) {
            auto f = hazirFatura(tur, u"NAKİT"_s, musteri);
            f->seri = no.left(2);
            f->faturaNo = no.mid(2);
            QVERIFY(kaydet(*f) > 0);
        }
        FaturaListesi l;
        l.FaturaTuru = tur;
        for (const QString& no : silinen) {
            SikiSenaryo s;
            s.cevaplar << true;
            QVERIFY(l.sil(
                TestKurulumu::deger(u"select id from fatura where faturano = '"_s + no + u"'"_s)
                    .toLongLong()));
        }
        QCOMPARE(sayi(u"select count(*) from fatura where faturano in ('"_s +
                      silinen.join(u"', '"_s) + u"')"_s),
                 0);
        FaturaIslemi f;
        f.FaturaTuru = tur;
        QCOMPARE(f.SonrakiFaturaNo(), beklenen);
        f.FaturaTuru = FaturaCesidi::alisMi(tur) ? FaturaCesidi::satis : FaturaCesidi::alis;
        QCOMPARE(f.SonrakiFaturaNo(), digerBeklenen);
    }

    void cariAdiIleBulunur()
    {
        cariEkle(u"IŞIK MARKET"_s, 2);
        FaturaIslemi f;
        f.cariListesiniYenile();
        QCOMPARE(f.cariBul(u"Ayşe Yılmaz"_s), musteri);
        QCOMPARE(f.cariBul(u"  ayşe yılmaz "_s), musteri);
        QCOMPARE(f.cariBul(u"ışık market"_s), f.cariBul(u"IŞIK MARKET"_s));
        QVERIFY(f.cariBul(u"IŞIK MARKET"_s) > 0);
        QCOMPARE(f.cariBul(u"Ayşe"_s), 0); // a part of a name is no account
        QCOMPARE(f.cariBul(u"KASA"_s), 0); // the fixed accounts are not offered
        QCOMPARE(f.cariBul(QString()), 0);
    }

    void hucreDenetimi_data()
    {
        QTest::addColumn<int>("sutun");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("mesaj");
        const QString sayi = u"Lütfen geçerli bir sayı giriniz."_s;
        QTest::newRow("miktar sıfır")
            << int(FaturaKalemModeli::Miktar) << u"0"_s << u"Miktar sıfırdan büyük olmalıdır."_s;
        QTest::newRow("miktar eksi")
            << int(FaturaKalemModeli::Miktar) << u"-2"_s << u"Miktar sıfırdan büyük olmalıdır."_s;
        QTest::newRow("eksi fiyat")
            << int(FaturaKalemModeli::Fiyat) << u"-1,5"_s << u"Fiyat eksi olamaz."_s;
        QTest::newRow("iskonto 100 üstü") << int(FaturaKalemModeli::Iskonto2) << u"100,5"_s
                                          << u"İskonto yüzde 100'den büyük olamaz."_s;
        QTest::newRow("KDV 100 üstü") << int(FaturaKalemModeli::Kdv) << u"101"_s
                                      << u"KDV oranı 0 ile 100 arasında olmalıdır."_s;
        QTest::newRow("KDV eksi") << int(FaturaKalemModeli::Kdv) << u"-1"_s
                                  << u"KDV oranı 0 ile 100 arasında olmalıdır."_s;
        QTest::newRow("harf") << int(FaturaKalemModeli::Fiyat) << u"12a"_s << sayi;
        QTest::newRow("boş") << int(FaturaKalemModeli::Miktar) << QString() << sayi;
        QTest::newRow("geçerli virgüllü")
            << int(FaturaKalemModeli::Fiyat) << u"12,5"_s << QString();
        QTest::newRow("eksi iskonto geçer")
            << int(FaturaKalemModeli::Iskonto) << u"-5"_s << QString();
    }
    void hucreDenetimi()
    {
        QFETCH(int, sutun);
        QFETCH(QString, metin);
        QFETCH(QString, mesaj);
        FaturaIslemi f;
        QVERIFY(f.urunEkle(urun1));
        const QVariant once = f.kalemler->data(f.kalemler->index(0, sutun));
        SikiSenaryo s;
        const bool kabul = f.kalemler->setData(f.kalemler->index(0, sutun), metin);
        QCOMPARE(kabul, mesaj.isEmpty());
        QCOMPARE(s.metinler(), mesaj.isEmpty() ? QStringList{} : QStringList{mesaj});
        if (!kabul)
            QCOMPARE(f.kalemler->data(f.kalemler->index(0, sutun)), once);
        else
            QCOMPARE(f.kalemler->data(f.kalemler->index(0, sutun)).toDouble(), sayiOku(metin));
    }

    void kayitDenetimleri_data()
    {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QStringList>("mesajlar");
        QTest::addColumn<FaturaIslemi::Odak>("odak");
        const QString soru = u"Fatura kaydedilecek. Onayliyor musunuz?"_s;
        QTest::newRow("cari yok") << u"cariYok"_s << QStringList{u"Lutfen cari seciniz."_s}
                                  << FaturaIslemi::Odak::Cari;
        QTest::newRow("elle yazılmış cari")
            << u"elleCari"_s << QStringList{u"Lutfen cari seciniz."_s} << FaturaIslemi::Odak::Cari;
        QTest::newRow("cari yok ve kalem yok: önce cari")
            << u"ikisiYok"_s << QStringList{u"Lutfen cari seciniz."_s} << FaturaIslemi::Odak::Cari;
        QTest::newRow("kalem yok")
            << u"kalemYok"_s << QStringList{u"Lutfen en az bir kalem ekleyiniz."_s}
            << FaturaIslemi::Odak::Kalemler;
        QTest::newRow("numara boş") << u"noBos"_s << QStringList{u"Fatura numarasi bos olamaz."_s}
                                    << FaturaIslemi::Odak::FaturaNo;
        QTest::newRow("numara kayıtlı")
            << u"noVar"_s << QStringList{u"Bu fatura numarasi zaten kayitli!"_s}
            << FaturaIslemi::Odak::FaturaNo;
        QTest::newRow("kartından hatalı KDV gelen kalem")
            << u"kdvHatali"_s << QStringList{u"Süt 1 L: KDV oranı 0 ile 100 arasında olmalıdır."_s}
            << FaturaIslemi::Odak::Kalemler;
        QTest::newRow("hayır") << u"hayir"_s << QStringList{soru} << FaturaIslemi::Odak::Yok;
    }
    void kayitDenetimleri()
    {
        QFETCH(QString, durum);
        QFETCH(QStringList, mesajlar);
        QFETCH(FaturaIslemi::Odak, odak);
        TestKurulumu::sql(u"insert into fatura (faturano, tipi) values ('SF000007', 'SF')"_s);
        if (durum == u"kdvHatali"_s)
            TestKurulumu::sql(u"update stok set kdv = 120 where id = "_s + QString::number(urun1));
        auto f = hazirFatura(FaturaCesidi::satis, u"NAKİT"_s, musteri);
        if (durum == u"cariYok"_s || durum == u"ikisiYok"_s)
            f->cariId = 0;
        if (durum == u"elleCari"_s)
            f->cariId = f->cariBul(u"Yeni Müşteri"_s);
        if (durum == u"kalemYok"_s || durum == u"ikisiYok"_s)
            f->GeciciKalemleriTemizle();
        if (durum == u"noBos"_s)
            f->seri = f->faturaNo = u"  "_s;
        if (durum == u"noVar"_s)
            f->faturaNo = u"000007 "_s;
        SikiSenaryo s;
        if (durum == u"hayir"_s)
            s.cevaplar << false;
        const int once = sayi(u"select count(*) from fatura"_s);
        const FaturaIslemi::KayitSonucu k = f->kaydet();
        QVERIFY(!k.yazildi);
        QCOMPARE(k.odak, odak);
        QCOMPARE(s.metinler(), mesajlar);
        QCOMPARE(sayi(u"select count(*) from fatura"_s), once);
        for (const QString& t : {u"stokhar"_s, u"carihar"_s, u"odeme"_s})
            QCOMPARE(sayi(u"select count(*) from "_s + t), 0);
    }

    void yazilanSatirlar_data()
    {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("odeme");
        QTest::addColumn<QString>("tipi");
        QTest::addColumn<QString>("gc");
        QTest::addColumn<int>("odemeTipId");
        QTest::addColumn<int>("bakiyeYonu"); // the account's balance moves by this × total
        const QString af = FaturaCesidi::alis, sf = FaturaCesidi::satis;
        QTest::newRow("AF nakit") << af << u"NAKİT"_s << u"AF"_s << u"G"_s << 1 << 0;
        QTest::newRow("AF kart") << af << u"KREDİ KARTI"_s << u"AF"_s << u"G"_s << 2 << 0;
        QTest::newRow("AFV cari") << af << u"CARI"_s << u"AFV"_s << u"G"_s << 5 << 1;
        QTest::newRow("SF nakit") << sf << u"NAKİT"_s << u"SF"_s << u"C"_s << 1 << 0;
        QTest::newRow("SF kart") << sf << u"KREDİ KARTI"_s << u"SF"_s << u"C"_s << 2 << 0;
        QTest::newRow("SFV cari") << sf << u"CARI"_s << u"SFV"_s << u"C"_s << 5 << -1;
    }
    void yazilanSatirlar()
    {
        QFETCH(QString, tur);
        QFETCH(QString, odeme);
        QFETCH(QString, tipi);
        QFETCH(QString, gc);
        QFETCH(int, odemeTipId);
        QFETCH(int, bakiyeYonu);
        kasiyerOl({});
        const qint64 cari = tur == FaturaCesidi::alis ? tedarikci : musteri;
        auto f = hazirFatura(tur, odeme, cari);
        const bool alis = tur == FaturaCesidi::alis;
        // purchase: 70 + 0,80 × 1,10 = 70,88 + VAT; sales: 100 × 1,2 + 1,15 × 1,1
        const double genel = alis ? 84.88 : 121.27;
        QCOMPARE(f->toplamlar.genelToplam.tl(), genel);
        const Para once = cariBakiyesiOku(cari).bakiye();
        const qint64 id = kaydet(*f);
        QVERIFY(id > 0);
        QCOMPARE(id, TestKurulumu::deger(u"select id from fatura where faturano = '"_s +
                                         FaturaCesidi::seri(tur) + u"000001'"_s)
                         .toLongLong());
        const QString fid = QString::number(id);
        QCOMPARE(TestKurulumu::satirlar(u"select tipi, cariid, personelid, aciklama is null, "
                                        "aciklama from fatura where id = "_s +
                                        fid),
                 (QList<QVariantList>{{tipi, cari, 2, 0, QString()}}));
        QCOMPARE(TestKurulumu::satirlar(
                     u"select o.odemetipid, o.tutar from odeme o join fatura f on f.odemeid = o.id "
                     "where f.id = "_s +
                     fid),
                 (QList<QVariantList>{{odemeTipId, genel}}));
        QCOMPARE(TestKurulumu::satirlar(u"select cariid, gckodu, tipi, tutar, kasaid from "
                                        "carihar where faturaid = "_s +
                                        fid),
                 (QList<QVariantList>{{cari, gc, tipi, genel, 999}}));
        // Lines in buffer order, the four-decimal line total, the product's purchase price.
        const QList<QVariantList> satirlar = TestKurulumu::satirlar(
            u"select stokid, tipi, gckodu, miktar, fiyat, tutar, alisFiyat from stokhar where "
            "faturaid = "_s +
            fid + u" order by id"_s);
        QCOMPARE(satirlar.size(), 2);
        QCOMPARE(satirlar[0], (QVariantList{urun1, tipi, gc, 1.0, alis ? 70.0 : 100.0,
                                            alis ? 84.0 : 120.0, 70.0}));
        QCOMPARE(satirlar[1],
                 (QVariantList{urun2, tipi, gc, 1.0, alis ? 0.8 : 1.15, alis ? 0.88 : 1.265, 0.8}));
        QCOMPARE(cariBakiyesiOku(cari).bakiye() - once, Para::tl(bakiyeYonu * genel));
        QCOMPARE(f->kalemler->rowCount(), 0); // the buffer is emptied after a save
    }

    void yenidenYazma()
    {
        auto f = hazirFatura(FaturaCesidi::satis, u"CARI"_s, musteri);
        f->aciklama = u"Mart teslimatı"_s;
        const qint64 id = kaydet(*f);
        QVERIFY(id > 0);
        const Para bakiye = cariBakiyesiOku(musteri).bakiye();
        const auto satirlar = [&] {
            return TestKurulumu::satirlar(
                u"select stokid, miktar from stokhar where faturaid = "_s + QString::number(id) +
                u" order by id"_s);
        };

        // Unchanged: still on account, same rows, one payment row.
        FaturaIslemi g;
        g.FaturaTuru = FaturaCesidi::satis;
        g.DuzenlenecekFaturaID = id;
        QVERIFY(g.FaturaYukle(id));
        QCOMPARE(g.odemeTuru, u"CARI"_s);
        QCOMPARE(g.cariId, musteri);
        QCOMPARE(g.seri + g.faturaNo, u"SF000001"_s);
        QCOMPARE(g.aciklama, u"Mart teslimatı"_s);
        QCOMPARE(g.kalemler->rowCount(), 2);
        QCOMPARE(g.toplamlar.genelToplam.tl(), 121.27);
        const QList<QVariantList> once = satirlar();
        QCOMPARE(kaydet(g), id);
        QCOMPARE(TestKurulumu::satirlar(
                     u"select faturano, tipi from fatura union all select gckodu, tipi from "
                     "carihar"_s),
                 (QList<QVariantList>{{u"SF000001"_s, u"SFV"_s}, {u"C"_s, u"SFV"_s}}));
        QCOMPARE(cariBakiyesiOku(musteri).bakiye(), bakiye);
        QCOMPARE(satirlar(), once);
        QCOMPARE(sayi(u"select count(*) from odeme"_s), 1);
        QCOMPARE(sayi(u"select count(*) from odeme o join fatura f on f.odemeid = o.id"_s), 1);

        // Edited: the number stays though its field changed, the lines are replaced.
        FaturaIslemi h;
        h.FaturaTuru = FaturaCesidi::satis;
        h.DuzenlenecekFaturaID = id;
        QVERIFY(h.FaturaYukle(id));
        h.faturaNo = u"999999"_s;
        h.odemeTuru = u"NAKİT"_s;
        h.kalemler->sil(0);
        QVERIFY(h.urunEkle(urun3));
        QVERIFY(h.kalemler->setData(h.kalemler->index(1, FaturaKalemModeli::Miktar), u"3"_s));
        QCOMPARE(kaydet(h), id);
        QCOMPARE(satirlar(), (QList<QVariantList>{{urun2, 1.0}, {urun3, 3.0}}));
        QCOMPARE(TestKurulumu::satirlar(u"select faturano, tipi from fatura"_s),
                 (QList<QVariantList>{{u"SF000001"_s, u"SF"_s}}));
        QCOMPARE(TestKurulumu::satirlar(u"select o.odemetipid, o.tutar from odeme o"_s),
                 (QList<QVariantList>{{1, 133.27}}));
        QCOMPARE(sayi(u"select count(*) from carihar"_s), 1);
        QCOMPARE(cariBakiyesiOku(musteri).bakiye(), Para()); // no longer on account
        QCOMPARE(sayi(u"select count(*) from fatura"_s), 1);
    }

    void fiyatSeviyesi_data()
    {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QList<double>>("fiyatlar"); // level 1, 2, 3
        QTest::newRow("satış") << FaturaCesidi::satis << QList<double>{100, 90, 80};
        QTest::newRow("alış") << FaturaCesidi::alis << QList<double>{70, 70, 70};
    }
    void fiyatSeviyesi()
    {
        QFETCH(QString, tur);
        QFETCH(QList<double>, fiyatlar);
        FaturaIslemi f;
        f.FaturaTuru = tur;
        QVERIFY(f.urunEkle(urun1));
        QVERIFY(f.kalemler->setData(f.kalemler->index(0, FaturaKalemModeli::Miktar), u"2"_s));
        QVERIFY(f.kalemler->setData(f.kalemler->index(0, FaturaKalemModeli::Iskonto), u"10"_s));
        for (int seviye : {1, 2, 0}) {
            f.fiyatSeviyesiDegisti(seviye);
            const FaturaKalemi& k = f.kalemler->kalemler()[0];
            QCOMPARE(k.fiyat, fiyatlar[seviye]);
            QCOMPARE(k.miktar, 2.0);
            QCOMPARE(k.iskonto, 10.0);
            QCOMPARE(f.toplamlar.yekun.tl(), fiyatlar[seviye] * 2);
        }
        // A new line takes the level's price too.
        f.fiyatSeviyesiDegisti(2);
        QVERIFY(f.urunEkle(urun1));
        QCOMPARE(f.kalemler->kalemler()[1].fiyat, fiyatlar[2]);
    }

    void ayniUrunIkiSatir()
    {
        FaturaIslemi f;
        QVERIFY(f.urunEkle(urun1));
        QVERIFY(f.urunEkle(urun1));
        QVERIFY(!f.urunEkle(99999));
        QCOMPARE(f.kalemler->rowCount(), 2);
        QCOMPARE(f.kalemler->data(f.kalemler->index(0, FaturaKalemModeli::BirimAdi)),
                 QVariant(u"ADET"_s));
        SikiSenaryo s;
        s.cevaplar << false << true;
        QVERIFY(!f.kalemSil(0));
        QVERIFY(f.kalemSil(0));
        QCOMPARE(s.metinler(),
                 (QStringList{u"Secili kalem silinsin mi?"_s, u"Secili kalem silinsin mi?"_s}));
        QCOMPARE(f.kalemler->rowCount(), 1);
        QCOMPARE(f.toplamlar.genelToplam.tl(), 120.0);
    }

    // Each screen has its own lines: another invoice opened or emptied leaves them alone.
    void kalemlerEkranaAit()
    {
        FaturaIslemi a, b;
        QVERIFY(a.urunEkle(urun1));
        b.GeciciKalemleriTemizle();
        b.YeniFaturaHazirla();
        QVERIFY(b.urunEkle(urun2));
        QCOMPARE(a.kalemler->rowCount(), 1);
        QCOMPARE(sayi(u"select count(*) from tmpfaturadetay"_s), 0);
    }

    // The third line refused by the database: nothing of the invoice remains, the user is told
    // why and the lines are still there to save again.
    void yarimKalanKayit()
    {
        TestKurulumu::sql(u"CREATE TRIGGER t_ucuncu BEFORE INSERT ON stokhar WHEN (SELECT "
                          "count(*) FROM stokhar) >= 2 BEGIN SELECT RAISE(ABORT, 'üçüncü satır "
                          "reddedildi'); END"_s);
        auto f = hazirFatura(FaturaCesidi::satis, u"CARI"_s, musteri);
        QVERIFY(f->urunEkle(urun3));
        SikiSenaryo s;
        s.cevaplar << true;
        const FaturaIslemi::KayitSonucu k = f->kaydet();
        QVERIFY(!k.yazildi);
        QCOMPARE(s.kayitlar.size(), 2);
        QCOMPARE(s.kayitlar[1].tip, mtHata);
        QVERIFY2(s.kayitlar[1].metin.contains(u"üçüncü satır reddedildi"_s),
                 qPrintable(s.kayitlar[1].metin));
        for (const QString& t : {u"fatura"_s, u"stokhar"_s, u"carihar"_s, u"odeme"_s})
            QCOMPARE(sayi(u"select count(*) from "_s + t), 0);
        QCOMPARE(f->kalemler->rowCount(), 3);
        QCOMPARE(f->seri + f->faturaNo, u"SF000001"_s);
        TestKurulumu::sql(u"DROP TRIGGER t_ucuncu"_s);
        QVERIFY(kaydet(*f) > 0);
        QCOMPARE(sayi(u"select count(*) from stokhar"_s), 3);
    }

    void liste()
    {
        const QDateTime dun = QDateTime::currentDateTime().addDays(-1);
        auto yaz = [&](const QString& tur, const QString& odeme, const QDateTime& tarih) {
            auto f = hazirFatura(tur, odeme, tur == FaturaCesidi::alis ? tedarikci : musteri);
            f->tarih = tarih;
            return kaydet(*f);
        };
        const qint64 eski = yaz(FaturaCesidi::satis, u"NAKİT"_s, dun.addDays(-3));
        const qint64 a = yaz(FaturaCesidi::satis, u"CARI"_s, dun);
        const qint64 b = yaz(FaturaCesidi::satis, u"KREDİ KARTI"_s, dun);
        yaz(FaturaCesidi::alis, u"NAKİT"_s, dun);
        TestKurulumu::sql(u"insert into fatura (faturano, tipi, tarih) values ('SFY', 'SF', "
                          "'2000-01-01 00:00:00.000')"_s);
        FaturaListesi l;
        l.FaturaTuru = FaturaCesidi::satis;
        QCOMPARE(l.baslik(), u"Satis Faturalari"_s);
        l.yenile();
        QCOMPARE(l.model()->rowCount(), 4);
        const auto deger = [&](int r, const char* alan) {
            return l.model()->record(r).value(QString::fromLatin1(alan));
        };
        QCOMPARE(deger(0, "id").toLongLong(), b); // same day: the higher id first
        QCOMPARE(deger(1, "id").toLongLong(), a);
        QCOMPARE(deger(2, "id").toLongLong(), eski);
        QCOMPARE(deger(0, "adi").toString(), u"KREDİ KARTI"_s);
        QCOMPARE(deger(1, "adi").toString(), u"CARI"_s);
        QCOMPARE(deger(1, "tipi").toString(), u"SFV"_s);
        QCOMPARE(deger(1, "CARIADI").toString(), u"Ayşe Yılmaz"_s);
        QCOMPARE(deger(1, "tutar").toDouble(), 121.265); // the sum of the lines
        QCOMPARE(deger(3, "CARIADI").toString(), QString());
        QCOMPARE(deger(3, "tutar").toDouble(), 0.0);
        l.FaturaTuru = FaturaCesidi::alis;
        QCOMPARE(l.baslik(), u"Alis Faturalari"_s);
        l.yenile();
        QCOMPARE(l.model()->rowCount(), 1);
    }

    void silme_data()
    {
        QTest::addColumn<QStringList>("yetkiler");
        QTest::addColumn<bool>("cevap");
        QTest::addColumn<bool>("engel");
        QTest::addColumn<QStringList>("mesajlar");
        const QString soru = u"Secili fatura ve tum bagli hareketler silinecek. Emin misiniz?"_s;
        QTest::newRow("silinir") << QStringList{u"SFSIL"_s} << true << false
                                 << QStringList{soru, u"Fatura silindi."_s};
        QTest::newRow("yetki yok") << QStringList{u"AFSIL"_s, u"SFDUZ"_s} << true << false
                                   << QStringList{u"Bu işlem için yetkiniz yoktur.."_s};
        QTest::newRow("hayır") << QStringList{u"SFSIL"_s} << false << false << QStringList{soru};
        QTest::newRow("veritabanı reddeder") << QStringList{u"SFSIL"_s} << true << true
                                             << QStringList{soru, u"Hata: silme reddedildi"_s};
    }
    void silme()
    {
        QFETCH(QStringList, yetkiler);
        QFETCH(bool, cevap);
        QFETCH(bool, engel);
        QFETCH(QStringList, mesajlar);
        auto f = hazirFatura(FaturaCesidi::satis, u"CARI"_s, musteri);
        const qint64 id = kaydet(*f);
        auto g = hazirFatura(FaturaCesidi::satis, u"NAKİT"_s, musteri);
        kaydet(*g);
        if (engel)
            TestKurulumu::sql(u"CREATE TRIGGER t_sil BEFORE DELETE ON fatura BEGIN SELECT "
                              "RAISE(ABORT, 'silme reddedildi'); END"_s);
        kasiyerOl(yetkiler);
        FaturaListesi l;
        l.FaturaTuru = FaturaCesidi::satis;
        l.yenile();
        SikiSenaryo s;
        if (mesajlar.size() > 1 || mesajlar.first().endsWith(u'?'))
            s.cevaplar << cevap;
        const bool silindi = l.sil(id);
        QCOMPARE(s.metinler(), mesajlar);
        QCOMPARE(silindi, mesajlar.last() == u"Fatura silindi."_s);
        const QString fid = QString::number(id);
        const int kalan = silindi ? 0 : 1;
        QCOMPARE(sayi(u"select count(*) from fatura where id = "_s + fid), kalan);
        QCOMPARE(sayi(u"select count(*) from carihar where faturaid = "_s + fid), kalan);
        QCOMPARE(sayi(u"select count(*) from stokhar where faturaid = "_s + fid), 2 * kalan);
        QCOMPARE(sayi(u"select count(*) from odeme"_s), 1 + kalan);
        QCOMPARE(cariBakiyesiOku(musteri).bakiye().tl(), silindi ? 0.0 : -121.27);
        QCOMPARE(sayi(u"select count(*) from fatura"_s), 1 + kalan); // the other stays
    }

    void duzenlemeIzni()
    {
        FaturaListesi l;
        l.FaturaTuru = FaturaCesidi::alis;
        SikiSenaryo s;
        QVERIFY(!l.duzenlenebilir(0));
        kasiyerOl({u"SFDUZ"_s});
        QVERIFY(!l.duzenlenebilir(5));
        kasiyerOl({u"AFDUZ"_s});
        QVERIFY(l.duzenlenebilir(5));
        QCOMPARE(s.metinler(), (QStringList{u"Lutfen duzenlenecek bir fatura seciniz."_s,
                                            u"Bu işlem için yetkiniz yoktur.."_s}));
    }
};

QTEST_MAIN(TstFaturaKurallari)
#include "tst_faturaKurallari.moc"
