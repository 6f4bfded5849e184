// The account card without a window: modes, the save checks in their order, deleting an account,
// the statement and deleting a movement.
#include "accounts/cariHareket.h"
#include "accounts/cariKarti.h"
#include "cariFikstur.h"
#include "core/gridModeli.h"
#include "core/sayfaliModel.h"

#include <QSqlQueryModel>

using namespace cariFikstur;

class TstCariKarti : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestKurulumu> kurulum;

    static void doldur(CariKarti& k, const QString& kod, const QString& ad)
    {
        k.ayarla(u"CARIKODU"_qs, kod);
        k.ayarla(u"CARIADI"_qs, ad);
    }

    static QVariant sutun(const QSqlQueryModel* m, int satir, const QString& alan)
    {
        return m->record(satir).value(alan);
    }
    static QVariant sutun(const SayfaliModel* m, int satir, const QString& alan)
    {
        return m->deger(satir, alan);
    }

private slots:
    void init()
    {
        kurulum = std::make_unique<TestKurulumu>();
        QVERIFY2(kurulum->hazir(), qPrintable(kurulum->hata));
        yoneticiOl();
    }
    void cleanup() { kurulum.reset(); }

    void modlar_data()
    {
        QTest::addColumn<int>("mod");
        QTest::addColumn<QString>("liste");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QVariant>("tip");
        QTest::newRow("tedarikçi listesinden")
            << 0 << u"Cari Kartlar"_qs << u"Yeni Cari Kaydı"_qs << QVariant(satici);
        QTest::newRow("müşteri listesinden")
            << 0 << u"Müşteriler"_qs << u"Yeni Cari Kaydı"_qs << QVariant(alici);
        QTest::newRow("servis") << 1 << QString() << u"Yeni Cari Kaydı"_qs << QVariant(alici);
        QTest::newRow("satış faturasından")
            << 2 << u"ALICI"_qs << u"Hizli Cari Kayit"_qs << QVariant(alici);
        QTest::newRow("alış faturasından")
            << 2 << u"SATICI"_qs << u"Hizli Cari Kayit"_qs << QVariant(satici);
    }
    void modlar()
    {
        QFETCH(int, mod);
        QFETCH(QString, liste);
        QFETCH(QString, baslik);
        QFETCH(QVariant, tip);
        CariKarti k;
        if (mod == 0)
            k.yeniKayit(liste);
        else if (mod == 1)
            k.servisIcinYeni();
        else
            k.hizliKayit(liste);
        QCOMPARE(k.baslik(), baslik);
        QCOMPARE(k.durum(), CariKarti::Ekle);
        QCOMPARE(k.deger(u"tip"_qs).isNull(), tip.isNull());
        if (!tip.isNull())
            QCOMPARE(k.deger(u"tip"_qs).toInt(), tip.toInt());
        QVERIFY(!k.kodKilitli());
    }

    // The checks in their order; the first that fails speaks, sets the focus and writes nothing.
    void kayitKontrolleri_data()
    {
        QTest::addColumn<int>("mod"); // 0 list, 1 service, 2 quick, 3 navigator append on edit
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QString>("odak");
        QTest::newRow("kod boş") << 0 << QString() << QString() << u"Carikodu alanı boş olamaz.."_qs
                                 << u"CARIKODU"_qs;
        QTest::newRow("kod yalnız boşluk")
            << 0 << u"   "_qs << u"Ali"_qs << u"Carikodu alanı boş olamaz.."_qs << u"CARIKODU"_qs;
        QTest::newRow("ad boş") << 0 << u"C9"_qs << QString() << u"Cari adı alanı boş olamaz.."_qs
                                << u"CARIADI"_qs;
        QTest::newRow("ad yalnız boşluk")
            << 0 << u"C9"_qs << u" \t"_qs << u"Cari adı alanı boş olamaz.."_qs << u"CARIADI"_qs;
        for (int mod : {0, 1, 2, 3})
            QTest::addRow("kod var, mod %d", mod)
                << mod << u"C1"_qs << u"Yeni"_qs << u"C1 Kodu başka bir caride kayıtlı.."_qs
                << u"CARIKODU"_qs;
        for (const char* sabit : {"PERAKENDE", "FATURA", "KASA", "BANKA"})
            QTest::addRow("sabit kod %s", sabit)
                << 2 << QString::fromLatin1(sabit) << u"X"_qs
                << QString::fromLatin1(sabit) + u" Kodu başka bir caride kayıtlı.."_qs
                << u"CARIKODU"_qs;
        QTest::newRow("tırnaklı ad")
            << 2 << u"C'2"_qs << u"O'Neil"_qs << u"Cari Kaydı Yapıldı"_qs << QString();
    }
    void kayitKontrolleri()
    {
        QFETCH(int, mod);
        QFETCH(QString, kod);
        QFETCH(QString, ad);
        QFETCH(QString, mesaj);
        QFETCH(QString, odak);
        const qint64 c1 = cariEkle(u"C1"_qs, u"Var Olan"_qs);
        const int once = sayi(u"select count(*) from cari"_qs);
        CariKarti k;
        if (mod == 0)
            k.yeniKayit(u"Müşteriler"_qs);
        else if (mod == 1)
            k.servisIcinYeni();
        else if (mod == 2)
            k.hizliKayit(CariKarti::aliciTipi);
        else {
            QVERIFY(k.duzenlemeIcinAc(c1));
            k.ekle();
        }
        doldur(k, kod, ad);
        SikiSenaryo s;
        const bool yazildi = k.kaydet();
        QCOMPARE(s.metinler(), QStringList{mesaj});
        QCOMPARE(k.odak(), odak);
        QCOMPARE(yazildi, odak.isEmpty());
        QCOMPARE(sayi(u"select count(*) from cari"_qs), once + (yazildi ? 1 : 0));
        if (yazildi)
            QCOMPARE(TestKurulumu::deger(u"select CARIADI from cari where CARIKODU='C''2'"_qs),
                     QVariant(ad));
    }

    // An empty type box takes the second entry of the list (SATICI).
    void bosTipIkinciSecenek()
    {
        CariKarti k;
        k.hizliKayit(QString());
        doldur(k, u"H1"_qs, u"Hızlı"_qs);
        SikiSenaryo s;
        QVERIFY(k.kaydet());
        QCOMPARE(sayi(u"select tip from cari where CARIKODU='H1'"_qs), satici);
    }

    // Editing keeps the code locked and saves the account's own code without calling it a
    // duplicate; a refused write keeps the row for correction.
    void duzenleme()
    {
        const qint64 c1 = cariEkle(u"C1"_qs, u"Eski"_qs);
        CariKarti k;
        QVERIFY(k.duzenlemeIcinAc(c1));
        QCOMPARE(k.baslik(), u"Cari Kartı Düzenle"_qs);
        QVERIFY(k.kodKilitli());
        k.ayarla(u"CARIKODU"_qs, u"BAŞKA"_qs);
        QCOMPARE(k.durum(), CariKarti::Gozat);
        k.ayarla(u"CARIADI"_qs, u"Yeni Ad"_qs);
        QCOMPARE(k.durum(), CariKarti::Duzenle);
        {
            SikiSenaryo s;
            QVERIFY(k.kaydet());
            QCOMPARE(s.metinler(), QStringList{u"Cari Kaydı Yapıldı"_qs});
        }
        QCOMPARE(TestKurulumu::deger(u"select CARIKODU||'/'||CARIADI from cari where id="_qs +
                                     QString::number(c1)),
                 QVariant(u"C1/Yeni Ad"_qs));

        TestKurulumu::sql(u"create trigger red before update on cari begin select raise(abort, "
                          "'kilitli'); end"_qs);
        k.ayarla(u"gsm"_qs, u"0500"_qs);
        SikiSenaryo s;
        QVERIFY(!k.kaydet());
        QCOMPARE(s.metinler(), QStringList{u"Lütfen tüm gerekli alanları doldurunuz.."_qs});
        QCOMPARE(k.durum(), CariKarti::Duzenle);
        QCOMPARE(k.deger(u"gsm"_qs).toString(), u"0500"_qs);
    }

    void kapatma()
    {
        CariKarti k;
        k.yeniKayit(u"Müşteriler"_qs);
        SikiSenaryo s;
        s.cevaplar << false << true;
        QVERIFY(!k.kapatilabilir());
        QVERIFY(k.kapatilabilir());
        QCOMPARE(s.metinler(),
                 QStringList(2, u"Kaydedilmemiş değişiklikler var. çıkmak istiyormusunuz?"_qs));
        QVERIFY(k.kapatilabilir()); // nothing pending any more: no question
    }

    void silme_data()
    {
        QTest::addColumn<QString>("neVar"); // "hareket", "belge", "servis" or ""
        QTest::newRow("yalnız hareket") << u"hareket"_qs;
        QTest::newRow("yalnız belge") << u"belge"_qs;
        QTest::newRow("yalnız servis işi") << u"servis"_qs;
        QTest::newRow("hiçbiri") << QString();
    }
    void silme()
    {
        QFETCH(QString, neVar);
        const qint64 c = cariEkle(u"C1"_qs, u"O'Neil"_qs);
        const QString id = QString::number(c);
        if (neVar == u"hareket"_qs)
            TestKurulumu::sql(u"insert into carihar (cariid, tipi, gckodu, tutar) values ("_qs +
                              id + u", 'KT', 'G', 5)"_qs);
        else if (neVar == u"belge"_qs)
            TestKurulumu::sql(u"insert into fatura (cariid, tipi) values ("_qs + id +
                              u", 'SF')"_qs);
        else if (neVar == u"servis"_qs)
            TestKurulumu::sql(u"insert into teknikservis (cariid, durum) values ("_qs + id +
                              u", 1)"_qs);
        CariKarti k;
        QVERIFY(k.duzenlemeIcinAc(c));
        SikiSenaryo s;
        if (neVar.isEmpty())
            s.cevaplar << true;
        QCOMPARE(k.sil(), neVar.isEmpty());
        QCOMPARE(s.metinler(),
                 QStringList{neVar.isEmpty()
                                 ? u"Seçili olan cari kaydı tamamen silinecek. Eminmisiniz?"_qs
                                 : u"Cariye kayıtlı hareketler var. önce onların silinmesi "
                                   "gerekli.."_qs});
        QCOMPARE(sayi(u"select count(*) from cari where id="_qs + id), neVar.isEmpty() ? 0 : 1);
    }

    void silmeYetkisiz()
    {
        const qint64 c = cariEkle(u"C1"_qs, u"Ali"_qs);
        kasiyerOl({u"CARILISTE"_qs});
        CariKarti k;
        QVERIFY(k.duzenlemeIcinAc(c));
        SikiSenaryo s;
        QVERIFY(!k.sil());
        QCOMPARE(s.metinler(), QStringList{u"Bu işlem için yetkiniz yoktur.."_qs});
        QCOMPARE(sayi(u"select count(*) from cari where id="_qs + QString::number(c)), 1);
    }

    // The statement: documents in the range only, the whole end day, split-sale descriptions,
    // a movement without a document left out while the balance still counts it.
    // A split sale's description carries its amount as money is written everywhere else.
    void parcaliAciklama_data()
    {
        QTest::addColumn<double>("tutar");
        QTest::addColumn<QString>("aciklama");
        QTest::newRow("tam") << 50.0 << u"Parçalı ödeme tutarı 50,00 TL"_qs;
        QTest::newRow("kuruş") << 0.1 << u"Parçalı ödeme tutarı 0,10 TL"_qs;
        QTest::newRow("binler") << 1234.5 << u"Parçalı ödeme tutarı 1.234,50 TL"_qs;
        QTest::newRow("milyonlar") << 1234567.89 << u"Parçalı ödeme tutarı 1.234.567,89 TL"_qs;
    }
    void parcaliAciklama()
    {
        QFETCH(double, tutar);
        QFETCH(QString, aciklama);
        const qint64 c = cariEkle(u"C1"_qs, u"Ayşe"_qs);
        const QDate gun(2024, 3, 10);
        parcaliSatisEkle(c, tutar, {}, QDateTime(gun, QTime(12, 0)));
        CariHareketleri h;
        h.listele(c, gun, gun);
        QVERIFY(h.model()->bekle());
        QCOMPARE(h.model()->rowCount(), 1);
        QCOMPARE(sutun(h.model(), 0, u"aciklama"_qs).toString(), aciklama);
    }

    void ekstre()
    {
        const qint64 c = cariEkle(u"C1"_qs, u"Ayşe"_qs);
        const QDate gun(2024, 3, 10);
        belgeEkle(c, Kod::hizliSatisVeresiye, Yon::giris, 300, QDateTime(gun, QTime(0, 0)),
                  u"PERAKENDE SATIŞ - 1"_qs, OdemeTipi::cari);
        belgeEkle(c, Kod::kasaTahsilat, Yon::giris, 100,
                  QDateTime(gun.addDays(1), QTime(23, 59, 59, 999)));
        belgeEkle(c, Kod::kasaTahsilat, Yon::giris, 7, QDateTime(gun.addDays(2), QTime(0, 0)));
        belgeEkle(c, Kod::borcEkle, Yon::cikis, 9, QDateTime(gun.addDays(-1), QTime(23, 59)));
        parcaliSatisEkle(c, 50, {20}, QDateTime(gun, QTime(12, 0)));
        TestKurulumu::sql(
            u"insert into carihar (cariid, faturaid, tipi, gckodu, tutar) values ("_qs +
            QString::number(c) + u", 99999, 'CB', 'C', 1)"_qs);
        // A line written for this account on another account's document is listed in its place.
        const qint64 baska = cariEkle(u"C2"_qs, u"Veli"_qs);
        TestKurulumu::sql(u"insert into fatura (faturano, cariid, tarih, tipi) values ('B-1', "_qs +
                          QString::number(baska) + u", '2024-03-10 06:00:00.000', 'KT')"_qs);
        TestKurulumu::sql(
            u"insert into carihar (cariid, faturaid, tipi, gckodu, tutar) values ("_qs +
            QString::number(c) + u", (select max(id) from fatura), 'KT', 'G', 5)"_qs);

        CariHareketleri h;
        h.listele(c, gun, gun.addDays(1));
        SayfaliModel* m = h.model();
        QVERIFY(m->bekle());
        QCOMPARE(m->rowCount(), 5);
        QStringList adlar, aciklamalar;
        for (int r = 0; r < m->rowCount(); ++r) {
            adlar << sutun(m, r, u"hareketadi"_qs).toString();
            aciklamalar << sutun(m, r, u"aciklama"_qs).toString();
        }
        QCOMPARE(adlar, (QStringList{u"HIZLI SATIŞ VERESİYE"_qs, u"KASA TAHSİLAT"_qs,
                                     u"PARÇALI SATIŞ"_qs, u"TAHSİLAT"_qs, u"KASA TAHSİLAT"_qs}));
        QCOMPARE(sutun(m, 1, u"faturano"_qs).toString(), u"B-1"_qs);
        QCOMPARE(aciklamalar[0], u"PERAKENDE SATIŞ - 1"_qs);
        QCOMPARE(aciklamalar[2], u"Parçalı ödeme tutarı 50,00 TL"_qs);
        QCOMPARE(aciklamalar[4], u"NAKİT"_qs); // no description: the payment type's name
        QCOMPARE(sutun(m, 4, u"odemeadi"_qs).toString(), u"NAKİT"_qs);
        QCOMPARE(sutun(m, 0, u"CARIADI"_qs).toString(), u"Ayşe"_qs);
        // The figures are the whole history's, with the document-less movement.
        QCOMPARE(h.bakiye().toplamSatis, Para::tl(350));
        QCOMPARE(h.bakiye().borclandi, Para::tl(300 + 9 + 50 + 1));
        QCOMPARE(h.bakiye().odemeYapti, Para::tl(132));
        QCOMPARE(bakiyeMetni(h.bakiye().bakiye()), u"228,00 (B)"_qs);

        h.listele(c, gun.addDays(1), gun); // reversed: nothing, no error
        QVERIFY(h.model()->bekle());
        QCOMPARE(h.model()->rowCount(), 0);
        QVERIFY(h.model()->hata().isEmpty());
        h.listele(0, gun, gun); // not stored yet
        QVERIFY(h.model()->bekle());
        QCOMPARE(h.model()->rowCount(), 0);
        QCOMPARE(h.bakiye().bakiye(), Para());
    }

    void detaySatirlari()
    {
        const qint64 c = cariEkle(u"C1"_qs, u"Ayşe"_qs);
        const int urun = stokEkle(u"8690001"_qs, u"Çay 500 g"_qs, 40, 10);
        const qint64 f = belgeEkle(c, Kod::hizliSatisVeresiye, Yon::giris, 80,
                                   QDateTime::currentDateTime(), {}, OdemeTipi::cari, urun);
        QSqlQueryModel* d = CariHareketleri::detay(f, this);
        QCOMPARE(d->rowCount(), 1);
        QCOMPARE(sutun(d, 0, u"stokadi"_qs).toString(), u"Çay 500 g"_qs);
        QCOMPARE(sutun(d, 0, u"Tutar"_qs).toDouble(), 80.0);
    }

    void renkler()
    {
        QCOMPARE(CariHareketleri::satirRengi(u"HIZLI SATIŞ VERESİYE"_qs), QColor(0, 128, 0));
        QCOMPARE(CariHareketleri::satirRengi(u"KASA TAHSİLAT"_qs), QColor(135, 206, 235));
        QVERIFY(!CariHareketleri::satirRengi(u"HIZLI SATIŞ"_qs).isValid());
    }

    // Deleting one movement of a split sale takes the whole document; a failure in the middle
    // leaves every row.
    void hareketSilme_data()
    {
        QTest::addColumn<bool>("hata");
        QTest::newRow("tamamı gider") << false;
        QTest::newRow("ortada hata, hiçbiri gitmez") << true;
    }
    void hareketSilme()
    {
        QFETCH(bool, hata);
        const qint64 c = cariEkle(u"C1"_qs, u"Ayşe"_qs);
        const int urun = stokEkle(u"8690001"_qs, u"Çay"_qs, 40, 10);
        const qint64 f =
            parcaliSatisEkle(c, 100, {30, 20}, QDateTime::currentDateTime().addSecs(-5), urun);
        const qint64 kalan = belgeEkle(c, Kod::kasaTahsilat, Yon::giris, 10);
        if (hata)
            TestKurulumu::sql(u"create trigger red before delete on fatura begin select "
                              "raise(abort, 'silinemez'); end"_qs);
        const QString fid = QString::number(f);
        auto say = [&] {
            return QList<int>{sayi(u"select count(*) from carihar where faturaid="_qs + fid),
                              sayi(u"select count(*) from stokhar where faturaid="_qs + fid),
                              sayi(u"select count(*) from fatura_odeme where faturaid="_qs + fid),
                              sayi(u"select count(*) from fatura where id="_qs + fid)};
        };
        QCOMPARE(say(), (QList<int>{3, 1, 2, 1}));

        CariHareketleri h;
        h.listele(c, QDate(2023, 1, 1), QDate::currentDate());
        GridModeli g;
        g.setSourceModel(h.model());
        QVERIFY(h.model()->bekle());
        QCOMPARE(g.rowCount(), 4);
        SikiSenaryo s;
        s.cevaplar << true;
        QCOMPARE(h.sil(g, 1), !hata); // the TAHSILAT row of the split sale
        if (hata) {
            QCOMPARE(s.metinler().last(), u"Hata: silinemez"_qs);
            QCOMPARE(say(), (QList<int>{3, 1, 2, 1}));
            QVERIFY(h.model()->bekle());
            QCOMPARE(h.model()->rowCount(), 4);
        } else {
            QCOMPARE(s.metinler(),
                     QStringList{u"Seçili olan hareket tamamen silinecek. Eminmisiniz?"_qs});
            QCOMPARE(say(), (QList<int>{0, 0, 0, 0}));
            QVERIFY(h.model()->bekle());
            QCOMPARE(h.model()->rowCount(), 1); // listed again
            QCOMPARE(h.bakiye().odemeYapti, Para::tl(10));
            QCOMPARE(sayi(u"select count(*) from fatura where id="_qs + QString::number(kalan)), 1);
        }
    }

    void hareketSilmeYetkiVeBosListe()
    {
        const qint64 c = cariEkle(u"C1"_qs, u"Ayşe"_qs);
        belgeEkle(c, Kod::kasaTahsilat, Yon::giris, 10);
        CariHareketleri h;
        GridModeli g;
        g.setSourceModel(h.model());
        SikiSenaryo s;
        QVERIFY(!h.sil(g, 0)); // empty list: nothing, no question
        h.listele(c, QDate(2023, 1, 1), QDate::currentDate());
        QVERIFY(h.model()->bekle());
        kasiyerOl({u"CARILISTE"_qs});
        QVERIFY(!h.sil(g, 0));
        QCOMPARE(s.metinler(), QStringList{u"Bu işlem için yetkiniz yoktur.."_qs});
        QCOMPARE(sayi(u"select count(*) from carihar"_qs), 1);
    }
};

QTEST_MAIN(TstCariKarti)
#include "tst_cariKarti.moc"
