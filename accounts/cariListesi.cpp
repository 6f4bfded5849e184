#include "accounts/cariListesi.h"

#include "accounts/cariBakiye.h"
#include "accounts/cariKarti.h"
#include "core/hata.h"
#include "core/oturum.h"
#include "core/sabitler.h"
#include "core/sayfaliModel.h"
#include "core/veritabani.h"

const QString CariListesi::musteriBasligi = QStringLiteral("Müşteriler");
const QString CariListesi::saticiBasligi = QStringLiteral("Cari Kartlar");

namespace
{
const QStringList paraAlanlari = {QStringLiteral("xMusteriOdemeYapti"),
                                  QStringLiteral("xMusteriBorclandi"), QStringLiteral("xbakiye")};

// The sums are taken only over the accounts of the listed type, so the walk-in sales of the
// fixed account are never read; the movements are read from the index alone.
QString qCariler()
{
    return QStringLiteral("select cari.*, caritip.adi as CariTipi, "
                          "coalesce(b.odeme,0) as xMusteriOdemeYapti, coalesce(b.borc,0) as "
                          "xMusteriBorclandi, coalesce(b.odeme,0) - coalesce(b.borc,0) as xbakiye "
                          "from cari join caritip on caritip.id = cari.tip "
                          "left join (select h.cariid, sum(") +
           BakiyeKurali::alacak(QStringLiteral("h")) + QStringLiteral(") as odeme, sum(") +
           BakiyeKurali::borc(QStringLiteral("h")) +
           QStringLiteral(") as borc from carihar h where h.cariid in (select c2.id from cari c2 "
                          "join caritip t2 on t2.id = c2.tip where t2.adi = :CariTipAdi) "
                          "group by h.cariid) b on b.cariid = cari.id where caritip.adi = "
                          ":CariTipAdi order by cari.CARIADI collate trsira, cari.id");
}
} // namespace

CariListesi::CariListesi(QObject* parent) : QObject(parent)
{
    model_ = new SayfaliModel(this);
    model_->setKurusAlanlari(paraAlanlari);
}

void CariListesi::ac(const QString& cariTipAdi)
{
    tipAdi = cariTipAdi;
    model_->setSorgu(qCariler(), {{QStringLiteral(":CariTipAdi"), tipAdi}});
}

void CariListesi::yenile()
{
    if (model_->sorguVar())
        model_->yenile();
}

const QList<HizliIslem>& CariListesi::islemler()
{
    static const QList<HizliIslem> liste = {
        {QStringLiteral("Tahsilat Yap - Nakit"),
         QStringLiteral("TAHSILATGIR"),
         {QStringLiteral("Müşteri Nakit Tahsilat"), OdemeTipi::nakit, Kod::kasaTahsilat,
          Yon::giris}},
        {QStringLiteral("Tahsilat Yap - Kredi Kartı"),
         QStringLiteral("TAHSILATGIR"),
         {QStringLiteral("Müşteri Kredi Kartı Tahsilat"), OdemeTipi::krediKarti, Kod::kasaTahsilat,
          Yon::giris}},
        {QStringLiteral("Borç Ekle"),
         QStringLiteral("BORCEKLE"),
         {QStringLiteral("Müşteri Borç Ekle"), OdemeTipi::nakit, Kod::borcEkle, Yon::cikis}},
        {QStringLiteral("Ödeme Yap - Nakit"),
         QStringLiteral("ODEMEGIR"),
         {QStringLiteral("Cariye Nakit Ödeme Yap"), OdemeTipi::nakit, Kod::odeme, Yon::cikis}},
        {QStringLiteral("Ödeme Yap - Kredi Kartı"),
         QStringLiteral("ODEMEGIR"),
         {QStringLiteral("Cariye Kredi Kartı ile Ödeme Yap"), OdemeTipi::krediKarti, Kod::odeme,
          Yon::cikis}},
        {QStringLiteral("Alacak Ekle"),
         QStringLiteral("BORCEKLE"),
         {QStringLiteral("Cari Alacak Ekle"), OdemeTipi::nakit, Kod::alacakEkle, Yon::giris}},
    };
    return liste;
}

QList<int> CariListesi::gorunenIslemler(const QString& baslik)
{
    if (baslik == musteriBasligi)
        return {0, 1, 2};
    if (baslik == saticiBasligi)
        return {3, 4, 5};
    return {};
}

std::optional<IslemTanimi> CariListesi::islemIzni(int islem)
{
    if (islem < 0 || islem >= islemler().size())
        return std::nullopt;
    const HizliIslem& h = islemler()[islem];
    if (!yetkiKontrol(h.yetki))
        return std::nullopt;
    return h.tanim;
}

bool CariListesi::sil(qint64 cariId)
{
    if (!CariKarti::hesabiSil(
            cariId,
            QStringLiteral("Cariye kayıtlı hareketler var. Önce onların silinmesi gerekli..")))
        return false;
    yenile();
    return true;
}
