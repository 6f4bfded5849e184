// The cash screen's rules without a window: the six entries written through the transaction
// dialog's rules on the right fixed account, refused permissions, what the list shows for a
// range, the summaries over the filtered rows, deleting an entry, and the printed list.
#include "../accounts/cariFikstur.h"
#include "../ortak/testYazicisi.h"
#include "accounts/cariIslem.h"
#include "cash/kasaIslemleri.h"
#include "core/gridModeli.h"

#include <QSqlQueryModel>

using namespace cariFikstur;

using Girisler = QList<QPair<QString, double>>; // movement code, amount

class TstKasaIslemleri : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestKurulumu> kurulum;

    static QDateTime gun(int saat, int dakika = 0)
    {
        return QDateTime(QDate(2024, 3, 12), QTime(saat, dakika));
    }

    // Plays the transaction dialog as a user would: the amount typed, "Kaydet" pressed, through
    // the same rules the dialog saves with.
    static std::function<bool(const CariIslemIstegi&)>
    dialogOyna(const QString& tutar, const QDateTime& tarih = QDateTime::currentDateTime())
    {
        return [tutar, tarih](const CariIslemIstegi& i) {
            CariIslem islem;
            islem.tanim = {i.baslik, i.odemeTipi, i.kod, i.gcKodu};
            return islem.cariKodIleAc(i.cariKodu) &&
                   islem.kaydet(tarih, tutar, u"Açıklama "_qs + i.kod);
        };
    }

    // A cash-screen entry as the dialog writes it.
    static qint64 kasaBelgesi(const QString& kod, const QString& gc, double tutar,
                              const QDateTime& tarih, qint64 cari = Cari::kasa)
    {
        return belgeEkle(cari, kod, gc, tutar, tarih, u"not"_qs);
    }

    static KasaOzeti ozet(KasaIslemleri& k, const QString& adiFiltresi = {})
    {
        GridModeli g;
        g.setSourceModel(k.model());
        g.setSutunlar({{u"adi"_qs, u"İşlem Adı"_qs}, {u"tutar"_qs, u"Tutar"_qs, GridBicim::Para}});
        g.setSutunFiltresi(u"adi"_qs, adiFiltresi);
        return k.ozetle(g);
    }

    static QStringList adlar(const KasaIslemleri& k)
    {
        QStringList l;
        for (int r = 0; r < k.model()->rowCount(); ++r)
            l << k.model()->record(r).value(u"adi"_qs).toString();
        return l;
    }

private slots:
    void init()
    {
        kurulum = std::make_unique<TestKurulumu>();
        QVERIFY2(kurulum->hazir(), qPrintable(kurulum->hata));
        yoneticiOl();
    }
    void cleanup() { kurulum.reset(); }

    // Each button: its permission, the dialog with its caption, cash as the payment, its code
    // and direction on the right fixed account; the three rows the dialog writes.
    void dugmeler_data()
    {
        QTest::addColumn<int>("dugme");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("grup");
        QTest::addColumn<QString>("yetki");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("gc");
        QTest::addColumn<qint64>("cari");
        QTest::addColumn<QString>("adi");
        QTest::newRow("banka giriş") << 0 << u"Banka Giriş"_qs << u"Banka"_qs << u"BANKAGIRIS"_qs
                                     << u"BA"_qs << u"G"_qs << Cari::banka << u"BANKA GİRİŞ"_qs;
        QTest::newRow("banka çıkış") << 1 << u"Banka Çıkış"_qs << u"Banka"_qs << u"BANKACIKIS"_qs
                                     << u"BC"_qs << u"C"_qs << Cari::banka << u"BANKA ÇIKIŞ"_qs;
        QTest::newRow("kasa giriş") << 2 << u"Kasa Giriş"_qs << u"Kasa"_qs << u"KASAGIRIS"_qs
                                    << u"KA"_qs << u"G"_qs << Cari::kasa << u"KASA GİRİŞ"_qs;
        QTest::newRow("kasa çıkış") << 3 << u"Kasa Çıkış"_qs << u"Kasa"_qs << u"KASACIKIS"_qs
                                    << u"KC"_qs << u"C"_qs << Cari::kasa << u"KASA ÇIKIŞ"_qs;
        QTest::newRow("gelir") << 4 << u"Gelir Ekle"_qs << u"Gelir  Gider"_qs << u"GELIREKLE"_qs
                               << u"GL"_qs << u"G"_qs << Cari::kasa << u"GELİR"_qs;
        QTest::newRow("gider") << 5 << u"Gider Ekle"_qs << u"Gelir  Gider"_qs << u"GIDEREKLE"_qs
                               << u"GD"_qs << u"C"_qs << Cari::kasa << u"GİDER"_qs;
    }
    void dugmeler()
    {
        QFETCH(int, dugme);
        QFETCH(QString, baslik);
        QFETCH(QString, grup);
        QFETCH(QString, yetki);
        QFETCH(QString, kod);
        QFETCH(QString, gc);
        QFETCH(qint64, cari);
        QFETCH(QString, adi);
        QCOMPARE(KasaIslemleri::dugmeler().size(), 6);
        QCOMPARE(KasaIslemleri::dugmeler().at(dugme).grup, grup);

        // Refused: the message and no dialog at all.
        kasiyerOl({u"KASALİSTE"_qs});
        {
            SikiSenaryo s;
            QCOMPARE(KasaIslemleri::yeniIslem(dugme), KasaIslemleri::Yetkisiz);
            QCOMPARE(s.metinler(), QStringList{u"Bu işlem için yetkiniz yoktur.."_qs});
            QVERIFY(s.cariIslemleri.isEmpty());
        }
        // Closed without saving: nothing written.
        kasiyerOl({yetki});
        {
            SenaryoEtkilesim s;
            QCOMPARE(KasaIslemleri::yeniIslem(dugme), KasaIslemleri::Kapatildi);
            QCOMPARE(s.cariIslemleri.size(), 1);
            QCOMPARE(sayi(u"select count(*) from fatura"_qs), 0);
        }
        SikiSenaryo s;
        s.cariIslemCevabi = dialogOyna(u"1250,75"_qs, gun(10));
        QCOMPARE(KasaIslemleri::yeniIslem(dugme), KasaIslemleri::Kaydedildi);
        QCOMPARE(s.cariIslemleri.size(), 1);
        const CariIslemIstegi& i = s.cariIslemleri.constFirst();
        QCOMPARE(i.baslik, baslik);
        QCOMPARE(i.odemeTipi, u"NAKİT"_qs);
        QCOMPARE(i.kod, kod);
        QCOMPARE(i.gcKodu, gc);
        QCOMPARE(s.metinler(), QStringList{u"Kayıt Başarılı"_qs});

        const qint64 fid = TestKurulumu::deger(u"select id from fatura"_qs).toLongLong();
        QCOMPARE(
            TestKurulumu::satirlar(u"select f.faturano, f.cariid, f.tipi, f.personelid, "
                                   "f.aciklama, t.adi, o.tutar from fatura f join odeme o on "
                                   "o.id = f.odemeid join odemetipi t on t.id = o.odemetipid"_qs),
            (QList<QVariantList>{{QString(kod + QString::number(fid)), cari, kod, aktifKullaniciId,
                                  QString(u"Açıklama "_qs + kod), u"NAKİT"_qs, 1250.75}}));
        QCOMPARE(TestKurulumu::satirlar(
                     u"select cariid, faturaid, gckodu, tipi, tutar, kasaid from carihar"_qs),
                 (QList<QVariantList>{{cari, fid, gc, kod, 1250.75, 999}}));

        KasaIslemleri k;
        QVERIFY(k.listele(gun(0), gun(23)));
        QCOMPARE(adlar(k), QStringList{adi});
        QCOMPARE(k.model()->record(0).value(u"personelid"_qs).toInt(), aktifKullaniciId);
    }

    // Only the six codes, only with their whole document, account and payment; the range to
    // the millisecond.
    void liste()
    {
        const qint64 musteri = cariEkle(u"M1"_qs, u"Ayşe"_qs);
        kasaBelgesi(Kod::kasaGiris, Yon::giris, 100, gun(9));
        kasaBelgesi(Kod::bankaCikis, Yon::cikis, 40, gun(9, 30), Cari::banka);
        // The customer's own collections, payments, debts and credits, even in cash.
        for (const QString& kod : {Kod::kasaTahsilat, Kod::odeme, Kod::alacakEkle, Kod::borcEkle})
            belgeEkle(musteri, kod, Yon::giris, 55, gun(10));
        belgeEkle(Cari::perakende, Kod::hizliSatis, Yon::giris, 12, gun(10));
        // Income whose document lost its payment row.
        const qint64 odemesiz = kasaBelgesi(Kod::gelir, Yon::giris, 70, gun(11));
        TestKurulumu::sql(u"update fatura set odemeid = null where id = "_qs +
                          QString::number(odemesiz));
        // A movement whose document names another account or code.
        const qint64 baskaCari = kasaBelgesi(Kod::gider, Yon::cikis, 30, gun(11));
        TestKurulumu::sql(u"update fatura set cariid = -96 where id = "_qs +
                          QString::number(baskaCari));
        const qint64 baskaKod = kasaBelgesi(Kod::kasaCikis, Yon::cikis, 20, gun(11));
        TestKurulumu::sql(u"update fatura set tipi = 'KT' where id = "_qs +
                          QString::number(baskaKod));
        kasaBelgesi(Kod::gelir, Yon::giris, 15, gun(14, 5));

        KasaIslemleri k;
        QVERIFY(k.listele(gun(0), gun(23, 59)));
        QCOMPARE(adlar(k), (QStringList{u"KASA GİRİŞ"_qs, u"BANKA ÇIKIŞ"_qs, u"GELİR"_qs}));
        // An entry saved at 14:05 is outside an end of 14:00 and inside an end moved to now;
        // both ends hold to the millisecond.
        QVERIFY(k.listele(gun(9), gun(14)));
        QCOMPARE(adlar(k), (QStringList{u"KASA GİRİŞ"_qs, u"BANKA ÇIKIŞ"_qs}));
        QVERIFY(k.listele(gun(9), gun(14, 5)));
        QCOMPARE(adlar(k).size(), 3);
        QVERIFY(k.listele(gun(9).addMSecs(1), gun(14, 5)));
        QCOMPARE(adlar(k).size(), 2);
    }

    void baslangicBitistenSonra()
    {
        kasaBelgesi(Kod::kasaGiris, Yon::giris, 100, gun(9));
        KasaIslemleri k;
        QVERIFY(k.listele(gun(0), gun(23)));
        SikiSenaryo s;
        QVERIFY(!k.listele(gun(12), gun(11, 59)));
        QCOMPARE(s.metinler(), QStringList{u"Başlangıç tarihi bitiş tarihinden sonra olamaz."_qs});
        QCOMPARE(k.model()->rowCount(), 1);
        QCOMPARE(k.tar2(), gun(23));
        // The same moment at both ends is a range.
        QVERIFY(k.listele(gun(9), gun(9)));
        QCOMPARE(k.model()->rowCount(), 1);
    }

    // The three labels, over the rows the filter leaves, summed in kuruş.
    void ozetler_data()
    {
        QTest::addColumn<Girisler>("girisler");
        QTest::addColumn<QString>("filtre");
        QTest::addColumn<QStringList>("banka");
        QTest::addColumn<QStringList>("kasa");
        QTest::addColumn<QStringList>("gelirGider");
        using L = Girisler;
        const L hepsi = {{u"BA"_qs, 300}, {u"BC"_qs, 120.5}, {u"KA"_qs, 1500},
                         {u"KC"_qs, 250}, {u"GL"_qs, 75},    {u"GD"_qs, 19.99}};
        QTest::newRow("boş") << L{} << QString()
                             << QStringList{u"0,00 TL"_qs, u"0,00 TL"_qs, u"Bakiye : 0,00"_qs}
                             << QStringList{u"0,00 TL"_qs, u"0,00 TL"_qs, u"Bakiye : 0,00"_qs}
                             << QStringList{u"0,00 TL"_qs, u"0,00 TL"_qs};
        QTest::newRow("hepsi") << hepsi << QString()
                               << QStringList{u"300,00 TL"_qs, u"120,50 TL"_qs,
                                              u"Bakiye : 179,50"_qs}
                               << QStringList{u"1.500,00 TL"_qs, u"250,00 TL"_qs,
                                              u"Bakiye : 1.250,00"_qs}
                               << QStringList{u"75,00 TL"_qs, u"19,99 TL"_qs};
        QTest::newRow("yalnız kasa girişi")
            << hepsi << u"KASA GİRİŞ"_qs
            << QStringList{u"0,00 TL"_qs, u"0,00 TL"_qs, u"Bakiye : 0,00"_qs}
            << QStringList{u"1.500,00 TL"_qs, u"0,00 TL"_qs, u"Bakiye : 1.500,00"_qs}
            << QStringList{u"0,00 TL"_qs, u"0,00 TL"_qs};
        QTest::newRow("kuruşlar")
            << L{{u"KA"_qs, 10.10}, {u"KA"_qs, 20.20}, {u"GL"_qs, 0.1}, {u"GL"_qs, 0.2}}
            << QString() << QStringList{u"0,00 TL"_qs, u"0,00 TL"_qs, u"Bakiye : 0,00"_qs}
            << QStringList{u"30,30 TL"_qs, u"0,00 TL"_qs, u"Bakiye : 30,30"_qs}
            << QStringList{u"0,30 TL"_qs, u"0,00 TL"_qs};
        QTest::newRow("eksi bakiye binlerle")
            << L{{u"BA"_qs, 1000}, {u"BC"_qs, 12345.67}} << QString()
            << QStringList{u"1.000,00 TL"_qs, u"12.345,67 TL"_qs, u"Bakiye : -11.345,67"_qs}
            << QStringList{u"0,00 TL"_qs, u"0,00 TL"_qs, u"Bakiye : 0,00"_qs}
            << QStringList{u"0,00 TL"_qs, u"0,00 TL"_qs};
    }
    void ozetler()
    {
        QFETCH(Girisler, girisler);
        QFETCH(QString, filtre);
        QFETCH(QStringList, banka);
        QFETCH(QStringList, kasa);
        QFETCH(QStringList, gelirGider);
        for (const auto& [kod, tutar] : girisler) {
            const bool giris = kod == u"BA"_qs || kod == u"KA"_qs || kod == u"GL"_qs;
            kasaBelgesi(kod, giris ? Yon::giris : Yon::cikis, tutar, gun(10),
                        kod.startsWith(u'B') ? Cari::banka : Cari::kasa);
        }
        KasaIslemleri k;
        QVERIFY(k.listele(gun(0), gun(23)));
        const KasaOzeti o = ozet(k, filtre);
        QCOMPARE(o.bankaSatirlari(), banka);
        QCOMPARE(o.kasaSatirlari(), kasa);
        QCOMPARE(o.gelirGiderSatirlari(), gelirGider);
    }

    // A renamed movement type is listed but counts nowhere.
    void bilinmeyenAd()
    {
        kasaBelgesi(Kod::kasaGiris, Yon::giris, 100, gun(9));
        kasaBelgesi(Kod::gelir, Yon::giris, 50, gun(9));
        TestKurulumu::sql(u"update harekettip set adi = 'DİĞER GELİR' where kod = 'GL'"_qs);
        KasaIslemleri k;
        QVERIFY(k.listele(gun(0), gun(23)));
        QCOMPARE(k.model()->rowCount(), 2);
        const KasaOzeti o = ozet(k);
        QCOMPARE(o.kasaGiris, Para::tl(100));
        QCOMPARE(o.gelirGiderSatirlari(), (QStringList{u"0,00 TL"_qs, u"0,00 TL"_qs}));
    }

    void sil_data()
    {
        QTest::addColumn<bool>("yetkili");
        QTest::addColumn<bool>("evet");
        QTest::addColumn<bool>("silinir");
        QTest::newRow("yetkisiz") << false << true << false;
        QTest::newRow("hayır") << true << false << false;
        QTest::newRow("evet") << true << true << true;
    }
    void sil()
    {
        QFETCH(bool, yetkili);
        QFETCH(bool, evet);
        QFETCH(bool, silinir);
        kasaBelgesi(Kod::kasaGiris, Yon::giris, 100, gun(9));
        const qint64 gider = kasaBelgesi(Kod::gider, Yon::cikis, 30, gun(10));
        KasaIslemleri k;
        QVERIFY(k.listele(gun(0), gun(23)));
        GridModeli g;
        g.setSourceModel(k.model());
        kasiyerOl({yetkili ? u"KASAISLEMSIL"_qs : u"KASALİSTE"_qs});
        SikiSenaryo s;
        if (yetkili)
            s.cevaplar << evet;
        QCOMPARE(KasaIslemleri::sil(g, 1), silinir);
        QCOMPARE(s.metinler(),
                 yetkili ? QStringList{u"Seçili işlem kalıcı olarak silinecek. Eminmisiniz"_qs}
                         : QStringList{u"Bu işlem için yetkiniz yoktur.."_qs});
        const QString f = QString::number(gider);
        QCOMPARE(sayi(u"select count(*) from fatura where id = "_qs + f), silinir ? 0 : 1);
        QCOMPARE(sayi(u"select count(*) from carihar where faturaid = "_qs + f), silinir ? 0 : 1);
        QCOMPARE(sayi(u"select count(*) from odeme"_qs), silinir ? 1 : 2);
        QCOMPARE(sayi(u"select count(*) from fatura"_qs), silinir ? 1 : 2);
    }

    // A deletion that fails half-way leaves every row and says why.
    void silinemezse()
    {
        const qint64 f = kasaBelgesi(Kod::kasaCikis, Yon::cikis, 80, gun(9));
        TestKurulumu::sql(u"create trigger red before delete on fatura begin select "
                          "raise(abort, 'disk dolu'); end"_qs);
        KasaIslemleri k;
        QVERIFY(k.listele(gun(0), gun(23)));
        GridModeli g;
        g.setSourceModel(k.model());
        SikiSenaryo s;
        s.cevaplar << true;
        QVERIFY(!KasaIslemleri::sil(g, 0));
        QCOMPARE(s.metinler(),
                 (QStringList{u"Seçili işlem kalıcı olarak silinecek. Eminmisiniz"_qs,
                              u"İşlem silinemedi: disk dolu Hiçbir kayıt silinmedi."_qs}));
        QCOMPARE(sayi(u"select count(*) from carihar where faturaid = "_qs + QString::number(f)),
                 1);
        QCOMPARE(sayi(u"select count(*) from odeme"_qs), 1);
        // Nothing selected: nothing asked.
        SikiSenaryo s2;
        QVERIFY(!KasaIslemleri::sil(g, -1));
        QVERIFY(s2.kayitlar.isEmpty());
    }

    // The printed list holds the rows the grid shows and the summaries the screen shows.
    void yazdirilanListe()
    {
        kasaBelgesi(Kod::kasaGiris, Yon::giris, 1500, gun(9));
        kasaBelgesi(Kod::kasaCikis, Yon::cikis, 250, gun(10));
        kasaBelgesi(Kod::bankaGiris, Yon::giris, 987.65, gun(11), Cari::banka);
        TestKurulumu::sql(u"update fatura set aciklama = 'Şoför Ümit avansı' where tipi = 'KC'"_qs);
        TestKurulumu::sql(u"update fatura set aciklama = 'Gündüz hasılatı' where tipi = 'KA'"_qs);
        raporlariKopyala(*kurulum);
        KasaIslemleri k;
        k.frxKasa.korumaliYukle(KasaIslemleri::sablonYolu);
        QVERIFY(k.frxKasa.yuklendi());
        QVERIFY(k.listele(gun(0), gun(23, 30)));
        GridModeli g;
        g.setSourceModel(k.model());
        g.setSutunlar({{u"adi"_qs, u"İşlem Adı"_qs}, {u"tutar"_qs, u"Tutar"_qs, GridBicim::Para}});
        g.setSutunFiltresi(u"adi"_qs, u"kasa"_qs);
        QCOMPARE(g.rowCount(), 2);
        k.raporOzetiniAyarla(k.ozetle(g));
        const QString pdf = kurulum->yol(u"kasa.pdf"_qs);
        {
            FiltreKoruyucu f(k.frxDBKasa, g.filtre());
            QCOMPARE(k.frxKasa.pdfKaydet(pdf), QString());
        }
        QCOMPARE(k.frxDBKasa.filtre().bos(), true);
        const QString metin = programCiktisi(u"pdftotext"_qs, {pdf, u"-"_qs}).simplified();
        for (const QString& beklenen :
             {u"KASA İŞLEMLERİ"_qs, u"12.03.2024 00:00 - 12.03.2024 23:30"_qs, u"kasa"_qs,
              u"KASA GİRİŞ"_qs, u"Gündüz hasılatı"_qs, u"1.500,00"_qs, u"KASA ÇIKIŞ"_qs,
              u"Şoför Ümit avansı"_qs, u"250,00"_qs, u"1.250,00 TL"_qs, u"2 işlem"_qs})
            QVERIFY2(metin.contains(beklenen), qPrintable(beklenen + u" yok: "_qs + metin));
        QVERIFY2(!metin.contains(u"BANKA GİRİŞ"_qs) && !metin.contains(u"987,65"_qs),
                 qPrintable(metin));
    }

    // Without the file the screen still prints, with the layout built in.
    void yerlesikSablon()
    {
        SikiSenaryo s;
        KasaIslemleri k;
        k.frxKasa.korumaliYukle(KasaIslemleri::sablonYolu);
        QCOMPARE(s.metinler(), QStringList{u"Raporlar\\kasa_rapor.fr3 Dosyası bulunamadı.."_qs});
        QVERIFY(!k.frxKasa.yuklendi());
        QCOMPARE(k.frxKasa.sablon().ad, u"Kasa işlemleri listesi"_qs);
    }
};

QTEST_MAIN(TstKasaIslemleri)
#include "tst_kasaIslemleri.moc"
