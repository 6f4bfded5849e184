#include "stock/stokListesi.h"

#include "core/etkilesim.h"
#include "core/hata.h"
#include "core/oturum.h"
#include "core/sayfaliModel.h"
#include "core/veritabani.h"
#include "stock/stokKarti.h"

namespace
{
// What came in and went out is kept per product (stokmevcut, by the triggers on stokhar), not
// summed over years of movements. A side without movements shows empty and counts as 0 in
// "Stok Adet": 10 in and nothing out is 10 on hand.
const QString listeSql = QStringLiteral(
    "select stok.*, (select adi from birim where id=stok.birim) as birimadi, (select adi from "
    "grup where id=stok.grup) as grupadi, (select adi from marka where id=stok.marka) as "
    "markaadi, nullif(m.giren, 0) as giren, nullif(m.cikan, 0) as cikan, coalesce(m.giren, 0) - "
    "coalesce(m.cikan, 0) as stokAdedi from stok left join stokmevcut m on m.stokid = stok.id");
} // namespace

StokListesi::StokListesi(QObject* parent) : QObject(parent), model_(new SayfaliModel(this)) {}

void StokListesi::yenile()
{
    model_->setSorgu(listeSql);
}

qint64 StokListesi::urunSayisi() const
{
    return model_->tumSatirSayisi();
}

QString StokListesi::baslik() const
{
    if (urunSayisi() < 0)
        return QStringLiteral("Stok Kartları");
    return QStringLiteral("Stok Kartları / Toplam Stok Kart Sayısı : ") +
           QString::number(urunSayisi());
}

bool StokListesi::yeniKartIzni()
{
    return yetkiKontrol(QStringLiteral("STOKEKLE"));
}

bool StokListesi::duzenlemeIzni()
{
    return yetkiKontrol(QStringLiteral("STOKGUNCELLE"));
}

bool StokListesi::sil(qint64 id)
{
    if (id <= 0 || !yetkiKontrol(QStringLiteral("STOKSIL")))
        return false;
    if (kayitVarMi(QStringLiteral("stokhar"), QStringLiteral("stokid"), QString::number(id))) {
        bilgiMesaji(
            QStringLiteral("Stok kartına bağlı hareketler var. Önce onların silinmesi gerekli.."));
        return false;
    }
    if (StokKarti::sepetteMi(id)) {
        bilgiMesaji(StokKarti::sepetteMesaji);
        return false;
    }
    if (!onayAl(QStringLiteral("Seçili olan stok kartı tamamen silinecek. Eminmisiniz?")))
        return false;
    if (!korumali(
            [&] {
                StokKarti::urunuSil(id);
                return true;
            },
            false))
        return false;
    yenile();
    return true;
}
