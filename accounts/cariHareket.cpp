#include "accounts/cariHareket.h"

#include "core/belge.h"
#include "core/bicim.h"
#include "core/etkilesim.h"
#include "core/gridModeli.h"
#include "core/hata.h"
#include "core/oturum.h"
#include "core/sayfaliModel.h"
#include "core/veritabani.h"

#include <QColor>
#include <QSqlQuery>
#include <QSqlQueryModel>

namespace
{
// An amount as "#,##0.00" (1234.5 -> 1.234,50), written by the statement itself: the grid
// filters the description and the statement prints it as it is listed. The stored amounts are
// whole kuruş already, so the rounding only takes away the binary noise.
QString paraMetniSql(const QString& x)
{
    const QString kurus =
        QStringLiteral("cast(round(abs(") + x + QStringLiteral(") * 100) as integer)");
    return QStringLiteral("(case when round(") + x +
           QStringLiteral(", 2) < 0 then '-' else '' end || replace(printf('%,d', ") + kurus +
           QStringLiteral(" / 100), ',', '.') || ',' || printf('%02d', ") + kurus +
           QStringLiteral(" % 100))");
}

// A movement whose code has no name is a split sale's: its description says what part it was.
QString hareketSutunlari()
{
    return QStringLiteral(
               "select carihar.id as islem_id, cari.CARIKODU, cari.CARIADI, fatura.tarih as "
               "tarihh, fatura.id as faturaid, fatura.faturano, coalesce(harekettip.adi, "
               ":parcali) as hareketadi, odeme.id as odemeid, odemetipi.adi as odemeadi, "
               "coalesce(carihar.tutar,0) as tutar, case when coalesce(harekettip.adi, :parcali) "
               "= :parcali then 'Parçalı ödeme ' || case when coalesce(odemetipi.adi,'') <> '' "
               "then odemetipi.adi || ' ' else '' end || 'tutarı ' || ") +
           paraMetniSql(QStringLiteral("coalesce(carihar.tutar,0)")) +
           QStringLiteral(" || ' TL' when coalesce(fatura.aciklama,'') = '' then "
                          "coalesce(odemetipi.adi,'') else fatura.aciklama end as aciklama, "
                          "carihar.gckodu ");
}

QString hareketBaglari()
{
    return QStringLiteral(" left join cari on cari.id = carihar.cariid "
                          "left join odeme on fatura.odemeid = odeme.id "
                          "left join odemetipi on odeme.odemetipID = odemetipi.id "
                          "left join harekettip on carihar.tipi = harekettip.kod ");
}

// The account's movements with their documents between two moments, by date. Nearly every
// movement belongs to a document of the same account: those come through the index of the
// account's documents by date, already in order, so the first rows are there at once. The few
// on another account's document (a line written for a second account) are merged in by date.
const QString qCariHareket =
    hareketSutunlari() +
    QStringLiteral("from fatura join carihar on carihar.faturaid = fatura.id") + hareketBaglari() +
    QStringLiteral("where fatura.cariid = :cariid and carihar.cariid = :cariid "
                   "and fatura.tarih >= :tar1 and fatura.tarih <= :tar2 union all ") +
    hareketSutunlari() +
    QStringLiteral("from carihar join fatura on carihar.faturaid = fatura.id") + hareketBaglari() +
    QStringLiteral("where carihar.cariid = :cariid and fatura.cariid is not :cariid "
                   "and fatura.tarih >= :tar1 and fatura.tarih <= :tar2 "
                   "order by tarihh, islem_id");

const QString qHsRaporSatisBazliDetay = QStringLiteral(
    "select stok.barkod, stok.stokkodu, stok.stokadi, stokhar.id, stokhar.miktar, stokhar.kdv, "
    "stokhar.iskonto, stokhar.fiyat, stokhar.faturaid, "
    "coalesce(stokhar.fiyat,0) * coalesce(stokhar.miktar,0) - coalesce(stokhar.iskonto,0) as "
    "Tutar from stokhar left join stok on stokhar.stokid = stok.id "
    "where stokhar.faturaid = :faturaid order by stokhar.id");
} // namespace

CariHareketleri::CariHareketleri(QObject* parent) : QObject(parent)
{
    model_ = new SayfaliModel(this);
    // The statement shows no count or sums of its own: its figures are the balance rule's.
    model_->ozetIste = false;
    yenile();
}

void CariHareketleri::listele(qint64 cariId, const QDate& bas, const QDate& bit)
{
    cariId_ = cariId;
    tar1_ = bas.startOfDay();
    tar2_ = QDateTime(bit, QTime(23, 59, 59, 999));
    yenile();
}

void CariHareketleri::yenile()
{
    auto tarih = [](const QDateTime& z) {
        return z.isValid() ? QVariant(tarihMetni(z)) : QVariant();
    };
    model_->setSorgu(qCariHareket, {{QStringLiteral(":parcali"), QStringLiteral("PARÇALI SATIŞ")},
                                    {QStringLiteral(":cariid"), cariId_},
                                    {QStringLiteral(":tar1"), tarih(tar1_)},
                                    {QStringLiteral(":tar2"), tarih(tar2_)}});
    korumali(
        [&] {
            bakiye_ = cariId_ > 0 ? cariBakiyesiOku(cariId_) : CariBakiyesi{};
            return true;
        },
        false);
}

QSqlQueryModel* CariHareketleri::detay(qint64 faturaId, QObject* sahip)
{
    auto* m = new QSqlQueryModel(sahip);
    QSqlQuery q(myConn());
    q.prepare(qHsRaporSatisBazliDetay);
    q.bindValue(QStringLiteral(":faturaid"), faturaId);
    if (q.exec())
        m->setQuery(std::move(q));
    return m;
}

bool CariHareketleri::sil(const GridModeli& gorunen, int satir)
{
    if (satir < 0 || satir >= gorunen.rowCount())
        return false;
    if (!yetkiKontrol(QStringLiteral("CARIHARSIL")))
        return false;
    if (!onayAl(QStringLiteral("Seçili olan hareket tamamen silinecek. Eminmisiniz?")))
        return false;
    const qint64 faturaId = gorunen.deger(satir, QStringLiteral("faturaid")).toLongLong();
    if (faturaId <= 0)
        return false;
    // Every row of the document goes together or none does: its movements (all of a split
    // sale's), item lines, payment parts, the header and its payment.
    if (!belgeIsle(BelgeMesaji{}, [&](BelgeIslemi& islem) {
            islem.sil(faturaId);
            return true;
        }))
        return false;
    yenile();
    return true;
}

QColor CariHareketleri::satirRengi(const QString& hareketadi)
{
    if (hareketadi == QStringLiteral("HIZLI SATIŞ VERESİYE"))
        return QColor(0, 128, 0);
    if (hareketadi == QStringLiteral("KASA TAHSİLAT"))
        return QColor(135, 206, 235);
    return {};
}
