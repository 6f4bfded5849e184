#include "accounts/cariBakiye.h"

#include "core/bicim.h"
#include "core/veritabani.h"

#include <QSqlQuery>

namespace BakiyeKurali
{
namespace
{
QString t(const QString& h)
{
    return h + QStringLiteral(".tipi");
}
QString tutar(const QString& h)
{
    return QStringLiteral("coalesce(") + h + QStringLiteral(".tutar,0)");
}
// A till row with direction "C" is a return and counts against its group.
QString isaretli(const QString& h)
{
    return QStringLiteral("(case when ") + h + QStringLiteral(".gckodu='C' then -") + tutar(h) +
           QStringLiteral(" else ") + tutar(h) + QStringLiteral(" end)");
}
} // namespace

QString satis(const QString& h)
{
    return QStringLiteral("(case when ") + t(h) + QStringLiteral(" in ('HS','HSV') then ") +
           isaretli(h) + QStringLiteral(" when ") + t(h) +
           QStringLiteral(" in ('SF','SFV','PS') then ") + tutar(h) +
           QStringLiteral(" else 0 end)");
}

QString alis(const QString& h)
{
    return QStringLiteral("(case when ") + t(h) + QStringLiteral(" in ('AF','AFV') then ") +
           tutar(h) + QStringLiteral(" else 0 end)");
}

QString borc(const QString& h)
{
    return QStringLiteral("(case when ") + t(h) + QStringLiteral("='HSV' then ") + isaretli(h) +
           QStringLiteral(" when ") + t(h) + QStringLiteral(" in ('KO','CB','SFV','PS') then ") +
           tutar(h) + QStringLiteral(" else 0 end)");
}

QString alacak(const QString& h)
{
    return QStringLiteral("(case when ") + t(h) +
           QStringLiteral(" in ('CA','KT','AFV','TAHSILAT') then ") + tutar(h) +
           QStringLiteral(" else 0 end)");
}

QString toplamlar(const QString& h)
{
    return QStringLiteral("coalesce(sum(") + satis(h) +
           QStringLiteral("),0) as toplam_satis, coalesce(sum(") + alis(h) +
           QStringLiteral("),0) as toplam_alis, coalesce(sum(") + borc(h) +
           QStringLiteral("),0) as xMusteriBorclandi, coalesce(sum(") + alacak(h) +
           QStringLiteral("),0) as xMusteriOdemeYapti");
}
} // namespace BakiyeKurali

QVariantMap CariBakiyesi::satir() const
{
    return {{QStringLiteral("toplam_satis"), toplamSatis.tl()},
            {QStringLiteral("toplam_alis"), toplamAlis.tl()},
            {QStringLiteral("xMusteriBorclandi"), borclandi.tl()},
            {QStringLiteral("xMusteriOdemeYapti"), odemeYapti.tl()},
            {QStringLiteral("xBakiye"), bakiye().tl()}};
}

CariBakiyesi cariBakiyesiOku(qint64 cariId)
{
    // The rule looks at a row's code and at whether its direction is "C", and adds its amount:
    // it gives the same sums over the account's subtotals per code and direction as over its
    // rows. The subtotals come in the order of the covering index (cariid, tipi, ...), and the
    // rule then runs over a few of them instead of every movement: the receipt of a customer
    // with years of sales on account waits half as long for the balance.
    const QString sql =
        QStringLiteral(
            "with t as (select tipi, sum(case when gckodu='C' then coalesce(tutar,0) end) as c, "
            "sum(case when gckodu='C' then null else coalesce(tutar,0) end) as d from carihar "
            "where cariid=:cariid group by tipi) select ") +
        BakiyeKurali::toplamlar(QStringLiteral("g")) +
        QStringLiteral(" from (select tipi, 'C' as gckodu, c as tutar from t union all select "
                       "tipi, null, d from t) g");
    QSqlQuery q(myConn());
    if (!q.prepare(sql))
        throw VeritabaniHatasi(q.lastError(), sql);
    q.bindValue(QStringLiteral(":cariid"), cariId);
    calistir(q);
    CariBakiyesi b;
    if (q.next()) {
        // Each sum is rounded once: floating-point residue never decides a sign.
        b.toplamSatis = Para::tl(q.value(0).toDouble());
        b.toplamAlis = Para::tl(q.value(1).toDouble());
        b.borclandi = Para::tl(q.value(2).toDouble());
        b.odemeYapti = Para::tl(q.value(3).toDouble());
    }
    return b;
}

QString bakiyeMetni(Para b)
{
    return bakiyeBicim(b.tl());
}

QColor bakiyeRengi(Para b)
{
    if (b < Para())
        return QColor(255, 0, 0);
    if (b > Para())
        return QColor(0, 128, 0);
    return QColor(Qt::black);
}
