#include "pos/bekleyenSatislar.h"

#include "core/etkilesim.h"
#include "core/hata.h"
#include "core/veritabani.h"

#include <QSqlQuery>
#include <QVariant>

namespace
{
bool sepetDolu()
{
    QSqlQuery q = calistir(QStringLiteral("select 1 from tmpsatis where beklemede=0 limit 1"));
    return q.next();
}
} // namespace

QString BekleyenSatislar::listeSorgusu()
{
    return QStringLiteral(
        "select beklemede, min(id) as id, max(coalesce(Firma, '')) as Firma, sum(Toplam) as "
        "tutar from tmpsatis where beklemede<>0 group by beklemede order by beklemede");
}

QString BekleyenSatislar::detaySorgusu()
{
    return QStringLiteral("select id, adi, adet, Fiyat, Toplam, beklemede from tmpsatis where "
                          "beklemede = :no order by id");
}

bool BekleyenSatislar::beklet(const QString& cariAdi)
{
    return korumali(
        [&] {
            if (!sepetDolu())
                return false;
            if (!onayAl(QStringLiteral("Ekrandaki Aktif Satış İşlemleri Bekleme Listesine "
                                       "Alınıp Yeni Satış Başlatılacak..")))
                return false;
            // One statement: the number is taken and the rows moved together.
            QSqlQuery q(myConn());
            q.prepare(QStringLiteral(
                "update tmpsatis set beklemede = (select coalesce(max(beklemede), 0) + 1 from "
                "tmpsatis where beklemede <> 0), Firma = :firma where beklemede = 0"));
            q.bindValue(QStringLiteral(":firma"), cariAdi);
            calistir(q);
            return true;
        },
        false);
}

std::optional<QString> BekleyenSatislar::cagir(int no)
{
    return korumali(
        [&]() -> std::optional<QString> {
            if (no <= 0)
                return std::nullopt;
            // A held basket is never mixed into an open one.
            if (sepetDolu()) {
                duzMesaj(QStringLiteral("Önce Aktif Satış İşlemini Tamamlayın veya İptal "
                                        "Edin.."));
                return std::nullopt;
            }
            QSqlQuery firma(myConn());
            firma.prepare(QStringLiteral("select max(coalesce(Firma, '')) from tmpsatis where "
                                         "beklemede = :no having count(*) > 0"));
            firma.bindValue(QStringLiteral(":no"), no);
            calistir(firma);
            if (!firma.next())
                return std::nullopt;
            const QString ad = firma.value(0).toString();
            firma.finish();
            QSqlQuery q(myConn());
            q.prepare(QStringLiteral("update tmpsatis set beklemede = 0, Firma = null where "
                                     "beklemede = :no"));
            q.bindValue(QStringLiteral(":no"), no);
            calistir(q);
            return ad;
        },
        std::optional<QString>{});
}

bool BekleyenSatislar::iptalOnaylandi()
{
    return korumali(
        [] {
            return sepetDolu() &&
                   onayAl(QStringLiteral("Aktif Satış İşlemi İPTAL EDİLECEKTİR. Eminmisiniz?"));
        },
        false);
}
