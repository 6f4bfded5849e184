#include "core/stokMevcut.h"

#include "core/veritabani.h"

#include <QSqlQuery>
#include <QVariant>
#include <cmath>

namespace
{
// Sums in a different order than the triggers add them: equal within rounding only.
bool ayni(double a, double b)
{
    return std::fabs(a - b) <= 1e-6 * std::max({1.0, std::fabs(a), std::fabs(b)});
}
} // namespace

double stokMevcut(qint64 stokId)
{
    static HazirSorgu sorgu("select giren - cikan from stokmevcut where stokid = ?");
    const auto satir = sorgu.ilkSatir(QString::number(stokId));
    return satir ? satir->value(0).toDouble() : 0.0;
}

QList<MevcutFarki> stokMevcutKontrol()
{
    QSqlQuery q = calistir(QStringLiteral(
        "select coalesce(h.stokid, m.stokid), coalesce(m.giren, 0), coalesce(m.cikan, 0), "
        "coalesce(h.giren, 0), coalesce(h.cikan, 0) from (select stokid, sum(case when gckodu "
        "= 'G' then miktar else 0 end) as giren, sum(case when gckodu = 'C' then miktar else 0 "
        "end) as cikan from stokhar where stokid is not null group by stokid) h full outer join "
        "stokmevcut m on m.stokid = h.stokid"));
    QList<MevcutFarki> l;
    while (q.next()) {
        MevcutFarki f;
        f.stokId = q.value(0).toLongLong();
        f.tutulanGiren = q.value(1).toDouble();
        f.tutulanCikan = q.value(2).toDouble();
        f.hareketGiren = q.value(3).toDouble();
        f.hareketCikan = q.value(4).toDouble();
        if (!ayni(f.tutulanGiren, f.hareketGiren) || !ayni(f.tutulanCikan, f.hareketCikan))
            l << f;
    }
    return l;
}

void stokMevcutYenidenKur()
{
    calistir(QStringLiteral("delete from stokmevcut"));
    calistir(QStringLiteral(
        "insert into stokmevcut (stokid, giren, cikan) select stokid, coalesce(sum(case when "
        "gckodu = 'G' then miktar else 0 end), 0), coalesce(sum(case when gckodu = 'C' then "
        "miktar else 0 end), 0) from stokhar where stokid is not null group by stokid"));
}

int stokMevcutOnar()
{
    const int fark = int(stokMevcutKontrol().size());
    if (fark == 0)
        return 0;
    IslemKoruyucu islem;
    stokMevcutYenidenKur();
    islem.onayla();
    return fark;
}
