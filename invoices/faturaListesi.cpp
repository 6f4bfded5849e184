#include "invoices/faturaListesi.h"

#include "core/belge.h"
#include "core/etkilesim.h"
#include "core/oturum.h"
#include "core/veritabani.h"
#include "invoices/faturaKurallari.h"

#include <QSqlQueryModel>

FaturaListesi::FaturaListesi(QObject* parent) : QObject(parent)
{
    model_ = new QSqlQueryModel(this);
}

QString FaturaListesi::baslik() const
{
    return FaturaCesidi::alisMi(FaturaTuru) ? QStringLiteral("Alis Faturalari")
                                            : QStringLiteral("Satis Faturalari");
}

QString FaturaListesi::duzenlemeYetkisi() const
{
    return FaturaCesidi::alisMi(FaturaTuru) ? QStringLiteral("AFDUZ") : QStringLiteral("SFDUZ");
}

QString FaturaListesi::silmeYetkisi() const
{
    return FaturaCesidi::alisMi(FaturaTuru) ? QStringLiteral("AFSIL") : QStringLiteral("SFSIL");
}

QString FaturaListesi::sorgu(const QString& faturaTuru)
{
    // The payment column shows the name of the invoice's payment type rather than the id of
    // its payment row, and the user column who wrote it: the name, else the login, and the
    // bare id only for a user who is gone.
    return QStringLiteral(
               "SELECT f.id, f.faturano, f.tipi, f.tarih, f.vadetarihi,   f.odemeid, "
               "f.personelid, f.aciklama,   COALESCE(c.cariadi, '') AS CARIADI,   "
               "COALESCE(ot.adi, '') AS adi,   COALESCE((SELECT SUM(sh.tutar) FROM stokhar sh "
               "WHERE sh.faturaid = f.id), 0) AS tutar, COALESCE(NULLIF(TRIM(COALESCE(u.ad, '') "
               "|| ' ' || COALESCE(u.soyad, '')), ''), NULLIF(u.user, ''), "
               "CAST(f.personelid AS TEXT), '') AS kullanici FROM fatura f LEFT JOIN cari c ON "
               "f.cariid = c.id LEFT JOIN odeme o ON o.id = f.odemeid LEFT JOIN odemetipi ot ON "
               "ot.id = o.odemetipid LEFT JOIN \"user\" u ON u.id = f.personelid WHERE f.tipi IN "
               "(") +
           (FaturaCesidi::alisMi(faturaTuru) ? QStringLiteral("'AF','AFV'")
                                             : QStringLiteral("'SF','SFV'")) +
           QStringLiteral(") ORDER BY f.tarih DESC, f.id DESC");
}

void FaturaListesi::yenile()
{
    model_->setQuery(sorgu(FaturaTuru), myConn());
}

bool FaturaListesi::duzenlenebilir(qint64 id) const
{
    if (id <= 0) {
        bilgiMesaji(QStringLiteral("Lutfen duzenlenecek bir fatura seciniz."));
        return false;
    }
    return yetkiKontrol(duzenlemeYetkisi());
}

bool FaturaListesi::sil(qint64 id)
{
    if (id <= 0)
        return false;
    if (!yetkiKontrol(silmeYetkisi()))
        return false;
    if (!onayAl(QStringLiteral("Secili fatura ve tum bagli hareketler silinecek. Emin misiniz?")))
        return false;
    const std::optional<bool> k = belgeIsle(BelgeMesaji{}, [&](BelgeIslemi& islem) {
        islem.sil(id);
        return true;
    });
    if (!k)
        return false;
    yenile();
    bilgiMesaji(QStringLiteral("Fatura silindi."));
    return true;
}
