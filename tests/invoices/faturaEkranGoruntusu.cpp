// Renders the invoice screens and the printed invoice into PNG and PDF files, for looking at
// them without clicking through the program; not a test. It works on a copy of the
// installation's database and adds a few accounts, products and invoices when there are none.
//   fatura_ekran_goruntusu <installation> <output folder>
#include "../ortak/resimAraci.h"
#include "core/senaryoEtkilesim.h"
#include "core/veritabani.h"
#include "invoices/faturaIslemF.h"
#include "invoices/faturaKurallari.h"
#include "invoices/faturalarFormF.h"

#include <QApplication>
#include <QComboBox>
#include <QSqlQuery>
#include <cstdio>

namespace
{
void sql(const QString& komut)
{
    QSqlQuery q(myConn());
    if (!q.exec(komut))
        std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
}

qint64 ilk(const QString& komut)
{
    return resimAraci::ilk(komut).toLongLong();
}

// Sample accounts and products, for an installation that has none.
void ornekVeri()
{
    if (ilk(QStringLiteral("select count(*) from cari where id > 0")) == 0) {
        sql(QStringLiteral(
            "insert into cari (CARIKODU, CARIADI, tip, adres, il, ilce, vergidairesi, vergino, "
            "tel) values ('M001', 'Yıldız Lokantası', 1, 'Cumhuriyet Mah. Gazi Cd. No 41', "
            "'İzmir', 'Bornova', 'Bornova V.D.', '9876543210', '0232 444 55 66'), ('T001', "
            "'Ege Gıda Toptan A.Ş.', 2, 'Kemalpaşa OSB 3. Sk. No 7', 'İzmir', 'Kemalpaşa', "
            "'Kemalpaşa V.D.', '1112223334', '0232 877 00 00')"));
    }
    if (ilk(QStringLiteral("select count(*) from stok")) < 4) {
        sql(QStringLiteral("insert or ignore into birim (id, adi) values (1, 'ADET'), (2, 'KG')"));
        sql(QStringLiteral(
            "insert into stok (barkod, stokkodu, stokadi, satisfiyat1, satisfiyat2, "
            "satisfiyat3, alisfiyat, kdv, birim) values ('8690504012345', 'ST001', 'Tam Yağlı "
            "Süt 1 L', 32.5, 31, 30, 24.9, 1, 1), ('8690637045676', 'ST002', 'Beyaz Peynir 500 "
            "g', 145, 140, 135, 112, 1, 1), ('8691234000017', 'ST003', 'Domates', 29.9, 28, 27, "
            "18.5, 1, 2), ('8692971440019', 'ST004', 'Çay 1000 g', 189.9, 180, 175, 150.25, 20, "
            "1), ('8690526012347', 'ST005', 'Zeytinyağı 1 L', 329, 320, 310, 270, 20, 1)"));
    }
    sql(QStringLiteral("update ayarlar set sirketAdi = coalesce(nullif(sirketAdi, ''), 'Güneş "
                       "Market'), adres = coalesce(nullif(adres, ''), 'Çarşı Mah. İstiklal Cd. "
                       "No 5 Karşıyaka / İzmir'), telno = coalesce(nullif(telno, ''), '0232 111 "
                       "22 33')"));
}

// An invoice through the rules, with a few lines, discounts on the first.
qint64 faturaYaz(const QString& tur, const QString& odeme, qint64 cari)
{
    FaturaIslemi f;
    f.FaturaTuru = tur;
    f.cariListesiniYenile();
    f.YeniFaturaHazirla();
    f.cariId = cari;
    f.odemeTuru = odeme;
    f.aciklama = QStringLiteral("Haftalık teslimat");
    QSqlQuery q(myConn());
    q.exec(QStringLiteral("select id from stok order by id limit 5"));
    while (q.next())
        f.urunEkle(q.value(0).toLongLong());
    auto* m = f.kalemler;
    m->setData(m->index(0, FaturaKalemModeli::Miktar), QStringLiteral("12"));
    m->setData(m->index(0, FaturaKalemModeli::Iskonto), QStringLiteral("10"));
    m->setData(m->index(1, FaturaKalemModeli::Miktar), QStringLiteral("3"));
    m->setData(m->index(2, FaturaKalemModeli::Miktar), QStringLiteral("4,25"));
    m->setData(m->index(2, FaturaKalemModeli::Iskonto2), QStringLiteral("5"));
    return f.kaydet().faturaId;
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // A copy: the pictures must not leave invoices in the installation.
    if (const int kod =
            resimAraci::baslat(argc, argv, "fatura_ekran_goruntusu <kurulum> <çıktı klasörü>",
                               resimAraci::Kurulum::Kopyasi))
        return kod;
    SenaryoEtkilesim sessiz; // messages are recorded, questions answered yes
    for (int i = 0; i < 20; ++i)
        sessiz.cevaplar << true;
    ornekVeri();

    const qint64 alici = ilk(QStringLiteral(
        "select c.id from cari c join caritip t on t.id = c.tip where t.adi = 'ALICI' order by "
        "c.id limit 1"));
    const qint64 satici = ilk(QStringLiteral(
        "select c.id from cari c join caritip t on t.id = c.tip where t.adi = 'SATICI' order by "
        "c.id limit 1"));
    faturaYaz(FaturaCesidi::satis, QStringLiteral("NAKİT"), alici);
    const qint64 satis = faturaYaz(FaturaCesidi::satis, QStringLiteral("CARI"), alici);
    const qint64 alis = faturaYaz(FaturaCesidi::alis, QStringLiteral("CARI"), satici);
    faturaYaz(FaturaCesidi::alis, QStringLiteral("KREDİ KARTI"), satici);

    {
        // A new sales invoice with several lines, as it looks before saving.
        TfaturaIslem f;
        f.setFaturaTuru(FaturaCesidi::satis);
        f.show();
        const int c = f.cbCariAdi->findText(f.islem->cariAdi(alici));
        f.cbCariAdi->setCurrentIndex(c);
        emit f.cbCariAdi->activated(c);
        QSqlQuery q(myConn());
        q.exec(QStringLiteral("select id from stok order by id limit 4"));
        while (q.next())
            f.islem->urunEkle(q.value(0).toLongLong());
        auto* m = f.islem->kalemler;
        m->setData(m->index(0, FaturaKalemModeli::Miktar), QStringLiteral("24"));
        m->setData(m->index(0, FaturaKalemModeli::Iskonto), QStringLiteral("7,5"));
        m->setData(m->index(2, FaturaKalemModeli::Miktar), QStringLiteral("2,35"));
        resimAraci::kaydet(&f, QStringLiteral("satis_faturasi.png"));
    }
    {
        TfaturaIslem f;
        f.setFaturaTuru(FaturaCesidi::alis);
        f.setDuzenlenecekFaturaId(alis);
        resimAraci::kaydet(&f, QStringLiteral("alis_faturasi_duzenleme.png"));
        f.islem->raporVerisiniHazirla();
        if (!f.frxFatura.pdfKaydet(resimAraci::yol(QStringLiteral("alis_Faturasi.pdf"))).isEmpty())
            std::fprintf(stderr, "alış faturası basılamadı\n");
    }
    {
        TfaturaIslem f;
        f.setFaturaTuru(FaturaCesidi::satis);
        f.setDuzenlenecekFaturaId(satis);
        f.show();
        resimAraci::bekle();
        f.islem->raporVerisiniHazirla();
        if (!f.frxFatura.pdfKaydet(resimAraci::yol(QStringLiteral("satis_Faturasi.pdf")))
                 .isEmpty() ||
            !f.frxFatura.pngKaydet(resimAraci::yol(QStringLiteral("satis_Faturasi.png")), 100)
                 .isEmpty())
            std::fprintf(stderr, "satış faturası basılamadı\n");
        for (const QString& u : f.frxFatura.uyarilar())
            std::fprintf(stderr, "uyarı: %s\n", qPrintable(u));
    }
    for (const auto& [tur, ad] : {std::pair{FaturaCesidi::alis, "alis_faturalari.png"},
                                  std::pair{FaturaCesidi::satis, "satis_faturalari.png"}}) {
        TfaturalarForm l;
        l.setFaturaTuru(tur);
        resimAraci::kaydet(&l, QString::fromLatin1(ad));
    }
    return 0;
}
