// The transaction dialog's rules: the amount as typed, the three rows in one transaction, the
// refusals that write nothing, one save per dialog and the slip's data.
#include "accounts/cariIslem.h"
#include "cariFikstur.h"

using namespace cariFikstur;

class TstCariIslem : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestKurulumu> kurulum;
    qint64 musteri = 0;

    static IslemTanimi tahsilat()
    {
        return {u"Müşteri Nakit Tahsilat"_qs, OdemeTipi::nakit, Kod::kasaTahsilat, Yon::giris};
    }
    static QList<int> satirSayilari()
    {
        return {sayi(u"select count(*) from odeme"_qs), sayi(u"select count(*) from fatura"_qs),
                sayi(u"select count(*) from carihar"_qs)};
    }
    static const QDateTime tarih() { return QDateTime(QDate(2024, 5, 2), QTime(14, 30)); }

private slots:
    void init()
    {
        kurulum = std::make_unique<TestKurulumu>();
        QVERIFY2(kurulum->hazir(), qPrintable(kurulum->hata));
        yoneticiOl();
        aktifKullaniciId = 3;
        musteri = cariEkle(u"M1"_qs, u"O'Neil Gıda"_qs);
    }
    void cleanup() { kurulum.reset(); }

    void tutarlar_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("tuslar");  // every character passes the key filter
        QTest::addColumn<qint64>("kurus"); // -1: refused
        QTest::newRow("12,50") << u"12,50"_qs << true << 1250LL;
        QTest::newRow("tam sayı") << u"100"_qs << true << 10000LL;
        QTest::newRow("tek ondalık") << u"0,5"_qs << true << 50LL;
        QTest::newRow("sıfır") << u"0"_qs << true << -1LL;
        QTest::newRow("sıfır virgüllü") << u"0,00"_qs << true << -1LL;
        QTest::newRow("boş") << QString() << true << -1LL;
        QTest::newRow("yalnız virgül") << u","_qs << true << -1LL;
        QTest::newRow("iki virgül") << u"1,2,3"_qs << true << -1LL;
        QTest::newRow("üç ondalık") << u"12,345"_qs << true << -1LL;
        QTest::newRow("sonda virgül") << u"12,"_qs << true << -1LL;
        // A point never passes: pasted "12.50" is not taken, so never read as 1250.
        QTest::newRow("yapıştırılan nokta") << u"12.50"_qs << false << -1LL;
        QTest::newRow("eksi") << u"-5"_qs << false << -1LL;
        QTest::newRow("harf") << u"12a"_qs << false << -1LL;
        QTest::newRow("boşluk") << u"1 000"_qs << false << -1LL;
    }
    void tutarlar()
    {
        QFETCH(QString, metin);
        QFETCH(bool, tuslar);
        QFETCH(qint64, kurus);
        QCOMPARE(CariIslem::metinGecer(metin), tuslar);
        const std::optional<Para> p = CariIslem::tutarOku(metin);
        QCOMPARE(p ? p->kurus() : -1LL, kurus);

        CariIslem islem;
        islem.tanim = tahsilat();
        QVERIFY(islem.cariAc(musteri));
        SikiSenaryo s;
        QCOMPARE(islem.kaydet(tarih(), metin, {}), kurus > 0);
        if (kurus > 0) {
            QCOMPARE(TestKurulumu::deger(u"select tutar from carihar"_qs).toDouble(),
                     Para::kurus(kurus).tl());
            QCOMPARE(TestKurulumu::deger(u"select tutar from odeme"_qs).toDouble(),
                     Para::kurus(kurus).tl());
        } else {
            QCOMPARE(s.metinler(), QStringList{u"Lütfen geçerli bir tutar giriniz.."_qs});
            QCOMPARE(satirSayilari(), (QList<int>{0, 0, 0}));
            QCOMPARE(islem.durum(), CariIslem::Giris);
        }
    }

    void gecersizTarih()
    {
        CariIslem islem;
        islem.tanim = tahsilat();
        QVERIFY(islem.cariAc(musteri));
        SikiSenaryo s;
        QVERIFY(!islem.kaydet(QDateTime(), u"10"_qs, {}));
        QCOMPARE(s.metinler(), QStringList{u"Lütfen geçerli bir tarih giriniz.."_qs});
        QCOMPARE(satirSayilari(), (QList<int>{0, 0, 0}));
    }

    void odemeTipiYok()
    {
        CariIslem islem;
        islem.tanim = tahsilat();
        islem.tanim.odemeTipi = u"ÇEK"_qs;
        QVERIFY(islem.cariAc(musteri));
        SikiSenaryo s;
        QVERIFY(!islem.kaydet(tarih(), u"10"_qs, {}));
        QCOMPARE(s.kayitlar.size(), 1);
        QCOMPARE(s.kayitlar[0].metin, u"odemeid boş"_qs);
        QVERIFY(s.kayitlar[0].duz);
        QCOMPARE(satirSayilari(), (QList<int>{0, 0, 0}));
    }

    // The account line fails: neither the payment nor the document stays, and the dialog can
    // try again once the cause is gone.
    void hareketYazilamazsa()
    {
        TestKurulumu::sql(u"create trigger red before insert on carihar begin select "
                          "raise(abort, 'disk dolu'); end"_qs);
        CariIslem islem;
        islem.tanim = tahsilat();
        QVERIFY(islem.cariAc(musteri));
        SikiSenaryo s;
        QVERIFY(!islem.kaydet(tarih(), u"10"_qs, {}));
        QCOMPARE(s.metinler(), QStringList{u"Hata: disk dolu"_qs});
        QCOMPARE(satirSayilari(), (QList<int>{0, 0, 0}));
        QCOMPARE(islem.durum(), CariIslem::Giris);
        TestKurulumu::sql(u"drop trigger red"_qs);
        QVERIFY(islem.kaydet(tarih(), u"10"_qs, {}));
        QCOMPARE(satirSayilari(), (QList<int>{1, 1, 1}));
    }

    // Six kinds of transaction; each writes one payment, one document and one account line.
    void satirlar_data()
    {
        QTest::addColumn<QString>("odemeTipi");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("gc");
        QTest::newRow("nakit tahsilat") << OdemeTipi::nakit << u"KT"_qs << u"G"_qs;
        QTest::newRow("kart tahsilat") << OdemeTipi::krediKarti << u"KT"_qs << u"G"_qs;
        QTest::newRow("borç ekle") << OdemeTipi::nakit << u"CB"_qs << u"C"_qs;
        QTest::newRow("nakit ödeme") << OdemeTipi::nakit << u"KO"_qs << u"C"_qs;
        QTest::newRow("kartla ödeme") << OdemeTipi::krediKarti << u"KO"_qs << u"C"_qs;
        QTest::newRow("alacak ekle") << OdemeTipi::nakit << u"CA"_qs << u"G"_qs;
    }
    void satirlar()
    {
        QFETCH(QString, odemeTipi);
        QFETCH(QString, kod);
        QFETCH(QString, gc);
        CariIslem islem;
        islem.tanim = {u"İşlem"_qs, odemeTipi, kod, gc};
        QVERIFY(islem.cariAc(musteri));
        SikiSenaryo s;
        QVERIFY(islem.kaydet(tarih(), u"1.234,50"_qs.remove(QLatin1Char('.')), u"Ocak taksiti"_qs));
        QCOMPARE(s.metinler(), QStringList{u"Kayıt Başarılı"_qs});
        QSqlQuery f =
            calistir(u"select f.*, o.tutar as otutar, t.adi as tadi from fatura f join "
                     "odeme o on o.id=f.odemeid join odemetipi t on t.id=o.odemetipid"_qs);
        QVERIFY(f.next());
        const qint64 fid = f.value(u"id"_qs).toLongLong();
        QCOMPARE(f.value(u"faturano"_qs).toString(), kod + QString::number(fid));
        QCOMPARE(f.value(u"cariid"_qs).toLongLong(), musteri);
        QCOMPARE(tarihOku(f.value(u"tarih"_qs)), tarih());
        QVERIFY(qAbs(tarihOku(f.value(u"vadetarihi"_qs)).secsTo(QDateTime::currentDateTime())) <
                60);
        QCOMPARE(f.value(u"tipi"_qs).toString(), kod);
        QCOMPARE(f.value(u"personelid"_qs).toInt(), 3);
        QCOMPARE(f.value(u"aciklama"_qs).toString(), u"Ocak taksiti"_qs);
        QCOMPARE(f.value(u"otutar"_qs).toDouble(), 1234.5);
        QCOMPARE(f.value(u"tadi"_qs).toString(), odemeTipi);
        QCOMPARE(TestKurulumu::satirlar(u"select cariid, faturaid, gckodu, tipi, tutar, kasaid "
                                        "from carihar"_qs),
                 (QList<QVariantList>{{musteri, fid, gc, kod, 1234.5, 999}}));
        QCOMPARE(islem.faturaId(), fid);
    }

    // A collection of 100 from a customer who owed 250: the slip shows the new balance, and the
    // same dialog never saves again.
    void fisVerisiVeTekKayit()
    {
        belgeEkle(musteri, Kod::hizliSatisVeresiye, Yon::giris, 250, tarih().addDays(-3), {},
                  OdemeTipi::cari);
        TestKurulumu::sql(
            u"update ayarlar set sirketAdi='Torvel Market', telno='0212 555 00 00'"_qs);
        CariIslem islem;
        islem.tanim = tahsilat();
        QVERIFY(islem.cariAc(musteri));
        SikiSenaryo s;
        QVERIFY(islem.kaydet(tarih(), u"100"_qs, {}));
        QCOMPARE(islem.dsHareket.satirSayisi(), 1);
        QCOMPARE(islem.dsHareket.deger(0, u"hareketTuru"_qs).toString(), u"KASA TAHSİLAT"_qs);
        QCOMPARE(islem.dsHareket.deger(0, u"faturano"_qs).toString(), islem.faturaNo());
        QCOMPARE(islem.dsCari.deger(0, u"CARIADI"_qs).toString(), u"O'Neil Gıda"_qs);
        QCOMPARE(islem.dsFirma.deger(0, u"sirketAdi"_qs).toString(), u"Torvel Market"_qs);
        QCOMPARE(islem.dsCariBakiye.deger(0, u"xBakiye"_qs).toDouble(), -150.0);
        QCOMPARE(islem.dsCariBakiye.deger(0, u"bakiyeMetni"_qs).toString(), u"150,00 (B)"_qs);

        QVERIFY(!islem.kaydet(tarih(), u"100"_qs, {}));
        QCOMPARE(sayi(u"select count(*) from carihar where tipi='KT'"_qs), 1);
    }

    // Two collections in a row: KT followed by consecutive document ids, not by earlier KT
    // numbers.
    void ardArdaIkiTahsilat()
    {
        belgeEkle(musteri, Kod::satisFaturasi, Yon::cikis, 10);
        QList<qint64> idler;
        QStringList nolar;
        for (int i = 0; i < 2; ++i) {
            CariIslem islem;
            islem.tanim = tahsilat();
            QVERIFY(islem.cariAc(musteri));
            SikiSenaryo s;
            QVERIFY(islem.kaydet(tarih(), u"5"_qs, {}));
            idler << islem.faturaId();
            nolar << islem.faturaNo();
        }
        QCOMPARE(idler[1], idler[0] + 1);
        QCOMPARE(nolar, (QStringList{u"KT"_qs + QString::number(idler[0]),
                                     u"KT"_qs + QString::number(idler[1])}));
    }

    void kodIleAcma()
    {
        CariIslem islem;
        QVERIFY(islem.cariKodIleAc(u"KASA"_qs));
        QCOMPARE(islem.cariId(), Cari::kasa);
        QVERIFY(!islem.cariKodIleAc(u"YOK"_qs));
        QVERIFY(islem.cariAc(musteri));
        QCOMPARE(islem.cari().value(u"CARIKODU"_qs).toString(), u"M1"_qs);
    }
};

QTEST_MAIN(TstCariIslem)
#include "tst_cariIslem.moc"
