#include "pos/satisTamamla.h"

#include "accounts/cariBakiye.h"
#include "core/belge.h"
#include "core/bicim.h"
#include "core/etkilesim.h"
#include "core/hata.h"
#include "core/oturum.h"
#include "core/platform.h"
#include "core/veritabani.h"
#include "pos/hizliSatis.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace
{
const QString& perakende = Cari::perakendeAdi;
const QString& veresiye = OdemeTipi::cari;
const QString veresiyeUyarisi = QStringLiteral("Veresiye satış için önce CARİ seçilmelidir..");

// Receipt lines with the shop's heading and the basket's totals on every row. The settings row
// is joined once; grouping by the line keeps one row per line whatever ayarlar holds. Prices
// at the till include VAT: the VAT of a line is its total × rate / (100 + rate); the total VAT
// is the sum of the per-rate amounts rounded to the kuruş, as the receipt lists them.
const QString qHsFis = QStringLiteral(
    "select t.id, a.sirketAdi, a.telno as telNo, a.adres, s.stokadi, t.Fiyat, t.adet, t.Toplam, "
    "t.KDV, "
    "(select sum(k) from (select round(sum(ifnull(Toplam,0)*ifnull(KDV,0)/(100.0+ifnull(KDV,0))), "
    "2) as k from tmpsatis where beklemede=0 group by ifnull(KDV,0)) oranlar) as toplamKdv, "
    "(select sum(ifnull(Toplam,0)) from tmpsatis where beklemede=0) - (select sum(k) from (select "
    "round(sum(ifnull(Toplam,0)*ifnull(KDV,0)/(100.0+ifnull(KDV,0))), 2) as k from tmpsatis where "
    "beklemede=0 group by ifnull(KDV,0)) oranlar) as kdvHaricToplam, "
    "(select sum(ifnull(Toplam,0)) + sum(ifnull(iskonto,0)) from tmpsatis where beklemede=0) "
    "as araToplam, "
    "(select sum(ifnull(iskonto,0)) from tmpsatis where beklemede=0) as toplamIskonto, "
    "(select sum(ifnull(Toplam,0)) from tmpsatis where beklemede=0) as genelToplam "
    "from tmpsatis t inner join stok s on s.id = t.stokID "
    "left join ayarlar a on a.id = (select min(id) from ayarlar) "
    "where t.beklemede=0 group by t.id order by t.id");

QString odemeEtiketi(const QString& islem)
{
    if (islem == OdemeTipi::nakit)
        return QStringLiteral("Nakit");
    if (islem == OdemeTipi::krediKarti)
        return QStringLiteral("Kredi Kartı");
    if (islem == veresiye)
        return QStringLiteral("Veresiye");
    return islem;
}

double sayi(const QSqlQuery& q, int i)
{
    return q.value(i).toDouble();
}

const QStringList fisParaAlanlari = {
    QStringLiteral("Toplam"),    QStringLiteral("toplamKdv"),     QStringLiteral("kdvHaricToplam"),
    QStringLiteral("araToplam"), QStringLiteral("toplamIskonto"), QStringLiteral("genelToplam")};
} // namespace

SatisTamamlama::SatisTamamlama(HizliSatis& sepet, QObject* parent)
    : QObject(parent), sepet(sepet), dsHsFis(QStringList{}), dsCariBakiye(QStringList{})
{
    cekmeceAc = [] { programBaslat(QStringLiteral("cekmece")); };
    frxHsFis.setVarsayilanSablon(TRapor::perakendeFisSablonu());
    frxHsFis.veriSetiEkle(QStringLiteral("frxDsHsFis"), &dsHsFis);
    frxHsFis.veriSetiEkle(QStringLiteral("frxDsHsFisTitle"), &dsHsFis);
    frxHsFis.veriSetiEkle(QStringLiteral("frxDsHsCari"), &dsCariBakiye);
    frxHsFis.veriSetiEkle(QStringLiteral("frxDsCariBakiye"), &dsCariBakiye);
    frxHsFis.setDegisken(QStringLiteral("fisNo"), QString());
    frxHsFis.setDegisken(QStringLiteral("odemeSekli"), QString());
}

void SatisTamamlama::fisSablonunuYukle()
{
    frxHsFis.korumaliYukle(QStringLiteral("Raporlar\\perakende_fis.fr3"));
}

void SatisTamamlama::fisVerisiniOku()
{
    QSqlQuery q = calistir(qHsFis);
    dsHsFis.sorgudanAl(q, fisParaAlanlari);
}

void SatisTamamlama::cariBakiyesiniOku(qint64 cariId)
{
    QVariantMap satir{{QStringLiteral("cari_adi"),
                       degerGetir(QStringLiteral("cari"), QStringLiteral("id"),
                                  QString::number(cariId), QStringLiteral("cariadi"))}};
    // The walk-in account carries nearly every sale of the shop: summing its history would hold
    // up each receipt more as the years go by, and its balance means nothing (cash sales never
    // count in a balance). Its receipt gets the name only.
    if (cariId == Cari::perakende) {
        for (const QString& alan :
             {QStringLiteral("toplam_satis"), QStringLiteral("toplam_alis"),
              QStringLiteral("xMusteriBorclandi"), QStringLiteral("xMusteriOdemeYapti"),
              QStringLiteral("xBakiye")})
            satir.insert(alan, QVariant());
    } else {
        satir.insert(cariBakiyesiOku(cariId).satir());
    }
    dsCariBakiye.setSatir(satir);
}

std::optional<SatisSonucu> SatisTamamlama::satisTamamla(const QString& islem, const QString& cariID)
{
    return tamamla(islem, cariID, false, 0);
}

std::optional<SatisSonucu> SatisTamamlama::nakitSatis(const QString& barkodKutusu,
                                                      const QString& cariAdi)
{
    const QString alinan = barkodKutusu.trimmed();
    if (!alinan.isEmpty()) {
        // Only a positive amount: "nan", "-5" or "0" would make a change out of nothing.
        const std::optional<Para> para = Para::oku(alinan);
        if (!para || *para <= Para()) {
            duzMesaj(QLatin1Char('\'') + alinan + QStringLiteral("' geçerli bir sayı değil."));
            return std::nullopt;
        }
        emit paraUstuHesaplandi((*para - HizliSatis::sepetToplami()).sade());
    }
    // With an empty basket the key only opens the drawer.
    if (sepet.sepetBos()) {
        if (cekmeceAc)
            cekmeceAc();
        return std::nullopt;
    }
    return tamamla(OdemeTipi::nakit, cariIdBul(cariAdi), true, 0);
}

std::optional<SatisSonucu> SatisTamamlama::kartSatis(const QString& cariAdi, int odakSatirId)
{
    if (sepet.sepetBos()) {
        if (cekmeceAc)
            cekmeceAc();
        return std::nullopt;
    }
    if (cariAdi.isEmpty())
        return std::nullopt;
    return tamamla(OdemeTipi::krediKarti, cariIdBul(cariAdi), true, odakSatirId);
}

std::optional<SatisSonucu> SatisTamamlama::veresiyeSatis(const QString& cariAdi)
{
    if (sepet.sepetBos())
        return std::nullopt;
    if (cariAdi == perakende) {
        bilgiMesaji(veresiyeUyarisi);
        return std::nullopt;
    }
    return tamamla(veresiye, cariIdBul(cariAdi), false, 0);
}

std::optional<SatisSonucu> SatisTamamlama::tamamla(const QString& islem, const QString& cariID,
                                                   bool cekmeceyle, int sifirIskontoSatiri)
{
    if (islem.isEmpty() || sepet.sepetBos())
        return std::nullopt;
    const QString etiket = odemeEtiketi(islem);
    // Empty when the customer search matched nobody.
    qint64 cariId = cariID.isEmpty() ? 0 : cariID.toLongLong();
    if (islem == veresiye) {
        // An account sale needs a real customer: not the walk-in one, not a search that found
        // nobody.
        if (cariId <= 0) {
            bilgiMesaji(veresiyeUyarisi);
            return std::nullopt;
        }
        if (!onayAl(QStringLiteral("Ekrandaki İşlem ") + etiket +
                    QStringLiteral(" Olarak Tamamlanıp Yeniden Başlatılacak. Emin misiniz?")))
            return std::nullopt;
    } else if (cariID.isEmpty()) {
        // The customer search matched nobody: money paid now belongs to the walk-in account.
        cariId = Cari::perakende;
    }

    const QDateTime simdi = QDateTime::currentDateTime();
    // The receipt is read from the basket before the basket goes with the sale; it replaces the
    // last receipt only once the sale is committed.
    RaporVeriSeti fis(QStringList{});
    const std::optional<SatisSonucu> yazilan =
        belgeIsle(BelgeMesaji{QStringLiteral("Hata: "), QStringLiteral("\r\nSatış kaydedilmedi.")},
                  [&](BelgeIslemi& belge) {
                      return yaz(belge, islem, cariId, sifirIskontoSatiri, simdi, fis);
                  });
    if (!yazilan || yazilan->faturaId == 0)
        return std::nullopt; // failed and told, or the basket had no lines after all
    SatisSonucu sonuc = *yazilan;
    dsHsFis = fis;

    frxHsFis.setDegisken(QStringLiteral("fisNo"), sonuc.faturaNo);
    frxHsFis.setDegisken(QStringLiteral("odemeSekli"), etiket);
    frxHsFis.setZaman(simdi);
    bakiyesiOkunacak = cariId;

    sepet.iade = false;
    try {
        sepet.satisIptal(); // the basket is empty already: resets the totals
    } catch (const VeritabaniHatasi& h) {
        // The sale is committed; a failing refresh must not make it look failed.
        qWarning().noquote() << "Sepet yenilenemedi:" << h.teknik();
    }
    emit satisKaydedildi(sonuc);
    const bool fisteCekmece =
        cekmeceyle && fisModu == fmYazdir && cekmeceFisteMi && cekmeceFisteMi();
    if (cekmeceyle && cekmeceAc && !fisteCekmece)
        cekmeceAc();
    if (fisModu != fmKapali) {
        fisteCekmeceAc = fisteCekmece;
        sonuc.fisCikti = fisiCikar(fisModu);
        fisteCekmeceAc = false;
    }
    return sonuc;
}

SatisSonucu SatisTamamlama::yaz(BelgeIslemi& islem, const QString& islemAdi, qint64 cariId,
                                int sifirIskontoSatiri, const QDateTime& simdi, RaporVeriSeti& fis)
{
    const bool iade = sepet.iade;
    Belge b;
    b.tipi = islemAdi == OdemeTipi::cari ? Kod::hizliSatisVeresiye : Kod::hizliSatis;
    b.cariId = cariId;
    b.tarih = simdi;
    b.personelId = aktifKullaniciId;
    b.aciklama =
        (iade ? QStringLiteral("PERAKENDE İADE - ") : QStringLiteral("PERAKENDE SATIŞ - ")) +
        islemAdi;
    b.stokGcKodu = iade ? Yon::giris : Yon::cikis;
    b.odemeTipi = islemAdi;

    // Card payments carry no discount on the line under the cursor.
    if (sifirIskontoSatiri > 0)
        sepet.iskontoyuSifirla(sifirIskontoSatiri);

    SatisSonucu s;
    Para toplam;
    {
        QSqlQuery q = calistir(QStringLiteral("select * from tmpSatis where beklemede=0"));
        const QSqlRecord r = q.record();
        const int iStok = r.indexOf(QStringLiteral("stokID"));
        const int iAdet = r.indexOf(QStringLiteral("adet"));
        const int iKdv = r.indexOf(QStringLiteral("KDV"));
        const int iFiyat = r.indexOf(QStringLiteral("Fiyat"));
        const int iIskonto = r.indexOf(QStringLiteral("iskonto"));
        const int iToplam = r.indexOf(QStringLiteral("Toplam"));
        while (q.next()) {
            StokSatiri l;
            l.stokId = q.value(iStok).toLongLong();
            l.miktar = sayi(q, iAdet);
            l.kdv = sayi(q, iKdv);
            l.fiyat = sayi(q, iFiyat);
            l.iskonto = Para::tl(sayi(q, iIskonto));
            b.satirlar << l;
            toplam += Para::tl(sayi(q, iToplam));
        }
    }
    if (b.satirlar.isEmpty()) {
        duzMesaj(QStringLiteral("İşlem Yok. Lütfen Önce İşlem Ekleyin."));
        return s;
    }
    s.toplam = toplam.tl();
    // A return pays the money back; the account row stays positive, its direction turns.
    b.odemeTutari = iade ? -toplam : toplam;
    b.cariSatirlari << CariSatiri{cariId, iade ? Yon::cikis : Yon::giris, {}, toplam};

    const BelgeKaydi k = islem.yaz(b);
    s.faturaId = k.faturaId;
    s.faturaNo = k.faturaNo;
    s.odemeId = QString::number(k.odemeId);

    QSqlQuery q = calistir(qHsFis);
    fis.sorgudanAl(q, fisParaAlanlari);
    calistir(QStringLiteral("delete from tmpSatis where beklemede=0"));
    return s;
}

bool SatisTamamlama::fisiCikar(FisModu mod)
{
    if (!fisCikisi)
        return false;
    try {
        if (bakiyesiOkunacak) {
            cariBakiyesiniOku(*bakiyesiOkunacak);
            bakiyesiOkunacak.reset();
        }
        return fisCikisi(frxHsFis, mod);
    } catch (const VeritabaniHatasi& h) {
        // The sale is committed whatever happens to its receipt.
        hataBildir(h);
        return false;
    } catch (const std::exception& h) {
        hataBildir(VeritabaniHatasi(QString::fromUtf8(h.what())));
        return false;
    }
}

bool SatisTamamlama::fisYazdir()
{
    return fisiCikar(fmYazdir);
}
