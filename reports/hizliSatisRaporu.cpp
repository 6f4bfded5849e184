#include "reports/hizliSatisRaporu.h"

#include "core/belge.h"
#include "core/bicim.h"
#include "core/etkilesim.h"
#include "core/hata.h"
#include "core/oturum.h"
#include "core/veritabani.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace
{
// The amount of a line. Sales invoice lines carry discount percents and keep their own amount
// after discounts and with VAT; every other line is quantity × price − discount amount.
QString net(const QString& a)
{
    return QStringLiteral("(CASE WHEN ") + a + QStringLiteral(".tipi IN ('SF','SFV') THEN ") + a +
           QStringLiteral(".tutar ELSE (") + a + QStringLiteral(".fiyat * ") + a +
           QStringLiteral(".miktar) - ") + a + QStringLiteral(".iskonto END)");
}
// Goods coming back in count against the sales.
QString isaret(const QString& a)
{
    return QStringLiteral("CASE WHEN ") + a + QStringLiteral(".gckodu = 'G' THEN -1 ELSE 1 END");
}

const QString satisTipleri = QStringLiteral("('HS','HSV','PARCALI','SF','SFV','IADE')");

// A document is a return by its type or a description containing "İADE"; a missing
// description is empty text, not unknown.
const QString iadeMi =
    QStringLiteral("(f.tipi = 'IADE' OR COALESCE(f.aciklama, '') LIKE '%İADE%')");
const QString satisMi = QStringLiteral("COALESCE(f.aciklama, '') NOT LIKE '%İADE%'");

QString parca(const QString& tabloAdi, const QString& kalip)
{
    return QStringLiteral("(SELECT COALESCE(SUM(fo.tutar),0) FROM fatura_odeme fo INNER JOIN "
                          "odemetipi ot ON fo.odemetipid=ot.id WHERE fo.faturaid=") +
           tabloAdi + QStringLiteral(".id AND ot.adi LIKE '%") + kalip + QStringLiteral("%')");
}

QString belgeToplami(const QString& ifade, const QString& tabloAdi)
{
    return QStringLiteral("(SELECT COALESCE(SUM(") + ifade +
           QStringLiteral("),0) FROM stokhar sh WHERE sh.faturaid = ") + tabloAdi +
           QStringLiteral(".id)");
}

QString satisSql()
{
    const QString sh = QStringLiteral("sh");
    return QStringLiteral(
               "SELECT cari.CARIADI, cari.id as cariid, fatura.tarih AS tarihh, fatura.id as "
               "faturaid, odeme.id as odemeid, IFNULL(user.user, 'Silinen') as user, "
               "CASE WHEN fatura.tipi = 'IADE' OR fatura.aciklama LIKE '%İADE%' THEN 'İADE "
               "İŞLEMİ' WHEN fatura.tipi = 'HS' THEN 'PEŞİN SATIŞ' WHEN fatura.tipi = 'HSV' "
               "THEN 'VERESİYE SATIŞ' WHEN fatura.tipi = 'PARCALI' THEN 'PARÇALI ÖDEME' WHEN "
               "fatura.tipi = 'SF' THEN 'SATIŞ FATURASI' WHEN fatura.tipi = 'SFV' THEN "
               "'VERESİYE FATURA' ELSE fatura.tipi END AS tipi, "
               "CASE WHEN fatura.tipi = 'PARCALI' THEN 'PARÇALI' WHEN fatura.tipi IN ('HSV', "
               "'SF', 'SFV') THEN 'VERESİYE' ELSE IFNULL(odemetipi.adi, 'NAKİT') END as adi, "
               "odemetipi.id as OdemeTipiID, (SELECT MIN(sh.id) FROM stokhar sh WHERE "
               "sh.faturaid = fatura.id) as stokHarID, ") +
           belgeToplami(isaret(sh) + QStringLiteral(" * (sh.alisfiyat * sh.miktar)"),
                        QStringLiteral("fatura")) +
           QStringLiteral(" as alisToplam, ") +
           belgeToplami(isaret(sh) + QStringLiteral(" * (sh.fiyat * sh.miktar)"),
                        QStringLiteral("fatura")) +
           QStringLiteral(" as satisToplam, ") +
           belgeToplami(isaret(sh) + QStringLiteral(" * ") + net(sh), QStringLiteral("fatura")) +
           QStringLiteral(" as Tutar, CASE WHEN fatura.tipi = 'PARCALI' THEN ") +
           parca(QStringLiteral("fatura"), QStringLiteral("NAK")) +
           QStringLiteral(" ELSE NULL END AS ParcaliNakit, CASE WHEN fatura.tipi = 'PARCALI' "
                          "THEN ") +
           parca(QStringLiteral("fatura"), QStringLiteral("KRE")) +
           QStringLiteral(" ELSE NULL END AS ParcaliKredi, CASE WHEN fatura.tipi = 'PARCALI' "
                          "THEN ") +
           parca(QStringLiteral("fatura"), QStringLiteral("ERES")) +
           QStringLiteral(
               " ELSE NULL END AS ParcaliVeresiye FROM fatura LEFT JOIN cari ON fatura.cariid = "
               "cari.id LEFT JOIN user ON fatura.personelid = user.id LEFT JOIN odeme ON "
               "fatura.odemeid = odeme.id LEFT JOIN odemetipi ON odeme.odemetipID = odemetipi.id "
               "WHERE COALESCE(fatura.tipi, '') in ") +
           satisTipleri +
           // The documents of the range through the date index, in the list's order, so the
           // first page comes without the whole range being read and sorted first (the type is
           // tested as an expression to keep the planner off the type-and-date index); one
           // without lines (or whose lines lost their product) is not listed.
           QStringLiteral(" AND fatura.tarih >= :tar1 AND fatura.tarih <= :tar2 AND EXISTS "
                          "(SELECT 1 FROM stokhar sh INNER JOIN stok ON sh.stokid = stok.id "
                          "WHERE sh.faturaid = fatura.id) ORDER BY fatura.tarih DESC");
}

QString toplamlarSql()
{
    const QString sh = QStringLiteral("sh");
    const QString f = QStringLiteral("f");
    const QString belgeNet = belgeToplami(net(sh), f);
    auto odemeDali = [&](const QString& kalip, const QString& tip) -> QString {
        return QStringLiteral("COALESCE(SUM(CASE WHEN f.tipi = 'PARCALI' THEN ") + parca(f, kalip) +
               QStringLiteral(" WHEN f.tipi IN ('HS','SF') AND ") + satisMi +
               QStringLiteral(" AND o.odemetipid = ") + tip + QStringLiteral(" THEN ") + belgeNet +
               QStringLiteral(" WHEN ") + iadeMi + QStringLiteral(" AND o.odemetipid = ") + tip +
               QStringLiteral(" THEN -") + belgeNet + QStringLiteral(" ELSE 0 END), 0)");
    };
    return QStringLiteral("SELECT ") + odemeDali(QStringLiteral("NAK"), QStringLiteral("1")) +
           QStringLiteral(" AS ToplamNakit, ") +
           odemeDali(QStringLiteral("KRE"), QStringLiteral("2")) +
           QStringLiteral(" AS ToplamKK, COALESCE(SUM(CASE WHEN f.tipi IN ('HSV','SFV') AND ") +
           satisMi + QStringLiteral(" THEN ") + belgeNet +
           QStringLiteral(" WHEN f.tipi = 'PARCALI' THEN ") + parca(f, QStringLiteral("ERES")) +
           QStringLiteral(" WHEN f.tipi IN ('HS','SF') AND ") + satisMi +
           QStringLiteral(" AND o.odemetipid = 3 THEN ") + belgeNet + QStringLiteral(" WHEN ") +
           iadeMi + QStringLiteral(" AND (f.tipi IN ('HSV','SFV') OR o.odemetipid = 3) THEN -") +
           belgeNet + QStringLiteral(" ELSE 0 END), 0) AS ToplamVeresiye, COALESCE(SUM(") +
           belgeToplami(isaret(sh) + QStringLiteral(" * (sh.alisfiyat * sh.miktar)"), f) +
           QStringLiteral("), 0) AS ToplamMaliyet, COALESCE(SUM(CASE WHEN ") + iadeMi +
           QStringLiteral(" THEN ABS(") + belgeNet +
           QStringLiteral(") ELSE 0 END), 0) AS ToplamIade FROM fatura f LEFT JOIN odeme o ON "
                          "f.odemeid = o.id WHERE f.tipi IN ") +
           satisTipleri + QStringLiteral(" AND f.tarih >= :d1 AND f.tarih <= :d2");
}

QString kasaNakitSql()
{
    return QStringLiteral(
               "SELECT (SELECT COALESCE(SUM(ABS(o.tutar)),0) FROM fatura f INNER JOIN odeme o ON "
               "o.id = f.odemeid WHERE f.tarih >= :tar1 AND f.tarih <= :tar2 AND o.odemetipID = 1 "
               "AND f.tipi IN ('HS','KT','KA','SF') AND ") +
           satisMi +
           QStringLiteral(
               ") AS nakit_giren, (SELECT COALESCE(SUM(ABS(o.tutar)),0) FROM fatura f INNER JOIN "
               "odeme o ON o.id = f.odemeid WHERE f.tarih >= :tar1 AND f.tarih <= :tar2 AND "
               "o.odemetipID = 1 AND (f.tipi IN ('KC','KO','AF') OR ") +
           iadeMi + QStringLiteral(")) AS nakit_cikan");
}

// The sales of the range summed per product first, then joined to the products: grouping the
// lines by their product id is a third cheaper than grouping the joined rows. A range of some
// months reads its lines through the date index; a longer one reads the covering index of
// product lines (ix_stokhar_stok_rapor) whole, already in product order, which over two years
// takes half the time of sorting the dated lines by product. The unary plus keeps the planner
// off the date index there.
QString urunToplamlari(bool uzun)
{
    const QString sh = QStringLiteral("sh");
    const QString tarih = uzun ? QStringLiteral("+sh.tarih") : QStringLiteral("sh.tarih");
    return QStringLiteral("(SELECT sh.stokid, MAX(sh.tarih) AS tarihh, SUM(CASE WHEN sh.gckodu = "
                          "'G' THEN -sh.miktar ELSE sh.miktar END) AS miktar, SUM(") +
           isaret(sh) + QStringLiteral(" * ") + net(sh) + QStringLiteral(") AS tutar, SUM(") +
           isaret(sh) + QStringLiteral(" * (sh.alisfiyat * sh.miktar)) AS maliyet, SUM(") +
           isaret(sh) + QStringLiteral(" * (") + net(sh) +
           QStringLiteral(" - (sh.alisfiyat * sh.miktar))) AS kar FROM stokhar sh WHERE sh.tipi "
                          "IN ") +
           satisTipleri + QStringLiteral(" AND ") + tarih + QStringLiteral(" >= :tar1 AND ") +
           tarih +
           QStringLiteral(" <= :tar2 GROUP BY sh.stokid) h INNER JOIN stok s ON s.id = h.stokid");
}

bool uzunAralik(const QDateTime& bas, const QDateTime& bit)
{
    return bas.daysTo(bit) > 120;
}

QString stokSql(bool uzun)
{
    return QStringLiteral("SELECT s.stokkodu, s.barkod, s.stokadi, h.tarihh, h.miktar, h.tutar "
                          "AS fiyat FROM ") +
           urunToplamlari(uzun) + QStringLiteral(" ORDER BY s.stokadi COLLATE trsira ASC");
}

QString grupSql(bool uzun)
{
    return QStringLiteral("SELECT IFNULL(g.adi, 'Tanımsız Grup') as grup_adi, SUM(h.tutar) as "
                          "toplam FROM ") +
           urunToplamlari(uzun) +
           QStringLiteral(" LEFT JOIN grup g ON s.grup = g.id GROUP BY IFNULL(g.adi, 'Tanımsız "
                          "Grup') ORDER BY toplam DESC");
}

QString karlilikSql(bool uzun)
{
    return QStringLiteral("SELECT s.stokkodu, s.barkod, s.stokadi, g.adi AS grupadi, b.adi AS "
                          "birimadi, h.miktar AS satis_miktar, CASE WHEN h.miktar <> 0 THEN "
                          "h.tutar / h.miktar ELSE 0 END AS ort_satis_fiyat, CASE WHEN h.miktar "
                          "<> 0 THEN h.maliyet / h.miktar ELSE 0 END AS ort_alis_fiyat, h.kar AS "
                          "toplam_kar FROM ") +
           urunToplamlari(uzun) +
           QStringLiteral(" LEFT JOIN grup g ON s.grup = g.id LEFT JOIN birim b ON s.birim = b.id "
                          "WHERE (:grupid = 0 OR s.grup = :grupid) ORDER BY toplam_kar DESC");
}

// Stock on hand is kept per product by the movement triggers (stokmevcut): the same sum of
// every movement of all times, read without scanning them.
const QString envanterSql = QStringLiteral(
    "SELECT s.barkod, s.stokadi, s.alisfiyat, s.satisfiyat1, KalanMiktar, KalanMiktar * "
    "s.alisfiyat as ToplamAlisDegeri, KalanMiktar * s.satisfiyat1 as ToplamSatisDegeri FROM "
    "(SELECT s.*, ROUND(COALESCE(m.giren, 0) - COALESCE(m.cikan, 0), 6) AS KalanMiktar FROM stok "
    "s LEFT JOIN stokmevcut m ON m.stokid = s.id WHERE COALESCE(s.pasif, 0) = 0) s WHERE "
    "KalanMiktar <> 0 ORDER BY s.stokadi COLLATE trsira");

QString iadeSql()
{
    return QStringLiteral("SELECT s.barkod, s.stokadi, sh.tarih AS islem_tarihi, IFNULL(u.user, "
                          "'Bilinmiyor') AS kasiyer, sh.miktar, sh.fiyat, ") +
           net(QStringLiteral("sh")) +
           QStringLiteral(" AS tutar FROM fatura f INNER JOIN stokhar sh ON sh.faturaid = f.id "
                          "INNER JOIN stok s ON sh.stokid = s.id LEFT JOIN user u ON "
                          "f.personelid = u.id WHERE (f.tipi = 'IADE' OR f.aciklama LIKE "
                          "'%İADE%') AND f.tarih >= :tar1 AND f.tarih <= :tar2 ORDER BY sh.tarih "
                          "DESC");
}

QSqlQuery hazirla(const QString& sql, const QSqlDatabase& db = myConn())
{
    QSqlQuery q(db);
    if (!q.prepare(sql))
        throw VeritabaniHatasi(q.lastError(), sql);
    return q;
}

void aralikBagla(QSqlQuery& q, const QDateTime& bas, const QDateTime& bit,
                 const QString& ad1 = QStringLiteral(":tar1"),
                 const QString& ad2 = QStringLiteral(":tar2"))
{
    tarihBagla(q, ad1, bas);
    tarihBagla(q, ad2, HsRapor::gunSonu(bit.date()));
}

// The same range as named values, for the lists read on their own thread.
QVariantMap aralikDegerleri(const QDateTime& bas, const QDateTime& bit)
{
    return {{QStringLiteral(":tar1"), tarihMetni(bas)},
            {QStringLiteral(":tar2"), tarihMetni(HsRapor::gunSonu(bit.date()))}};
}

void modeleAl(QSqlQueryModel* m, QSqlQuery&& q)
{
    calistir(q);
    m->setQuery(std::move(q));
    while (m->canFetchMore())
        m->fetchMore();
}

double sayi(const QSqlQuery& q, const QString& alan)
{
    return q.value(alan).toDouble();
}
} // namespace

namespace HsRapor
{
QDateTime gunBasi(const QDate& gun)
{
    return QDateTime(gun, QTime(0, 0));
}

QDateTime gunSonu(const QDate& gun)
{
    return QDateTime(gun, QTime(23, 59, 59, 999));
}

TarihAraligi tarihAraligi(TarihDugmesi dugme, const QDate& bugun)
{
    auto hafta = [](const QDate& g) {
        const QDate pazartesi = g.addDays(1 - g.dayOfWeek());
        return TarihAraligi{gunBasi(pazartesi), gunSonu(pazartesi.addDays(6))};
    };
    auto ay = [](const QDate& g) {
        const QDate ilk(g.year(), g.month(), 1);
        return TarihAraligi{gunBasi(ilk), gunSonu(ilk.addDays(ilk.daysInMonth() - 1))};
    };
    switch (dugme) {
    case TarihDugmesi::Bugun:
        return {gunBasi(bugun), gunSonu(bugun)};
    case TarihDugmesi::BuHafta:
        return hafta(bugun);
    case TarihDugmesi::GecHafta:
        return hafta(bugun.addDays(-7));
    case TarihDugmesi::BuAy:
        return ay(bugun);
    case TarihDugmesi::GecAy:
        return ay(bugun.addMonths(-1));
    }
    return {gunBasi(bugun), gunSonu(bugun)};
}

bool aralikGecerli(const QDateTime& bas, const QDateTime& bit)
{
    if (bas.date() <= bit.date())
        return true;
    bilgiMesaji(QStringLiteral("Başlangıç tarihi bitiş tarihinden sonra olamaz."));
    return false;
}

Toplamlar toplamlariHesapla(const QDateTime& bas, const QDateTime& bit, const QSqlDatabase& db)
{
    Toplamlar t;
    QSqlQuery q = hazirla(toplamlarSql(), db);
    aralikBagla(q, bas, bit, QStringLiteral(":d1"), QStringLiteral(":d2"));
    calistir(q);
    if (q.next()) {
        t.nakit = Para::tl(sayi(q, QStringLiteral("ToplamNakit")));
        t.krediKarti = Para::tl(sayi(q, QStringLiteral("ToplamKK")));
        t.veresiye = Para::tl(sayi(q, QStringLiteral("ToplamVeresiye")));
        t.maliyet = Para::tl(sayi(q, QStringLiteral("ToplamMaliyet")));
        t.iade = Para::tl(sayi(q, QStringLiteral("ToplamIade")));
    }
    QSqlQuery k = hazirla(kasaNakitSql(), db);
    aralikBagla(k, bas, bit);
    calistir(k);
    if (k.next())
        t.kasaNakit = Para::tl(sayi(k, QStringLiteral("nakit_giren"))) -
                      Para::tl(sayi(k, QStringLiteral("nakit_cikan")));
    return t;
}

QColor karRengi(Para kar)
{
    return kar < Para() ? QColor(Qt::red) : QColor(0, 128, 0);
}

SatirRengi satirRengi(const QString& islemTipi, const QString& odemeTuru)
{
    if (islemTipi == QStringLiteral("İADE İŞLEMİ"))
        return {QColor(255, 198, 198), QColor(Qt::red)};
    if (odemeTuru == QStringLiteral("VERESİYE"))
        return {QColor(255, 165, 0), QColor()};
    return {};
}

QList<GrupToplami> grupToplamlari(const QDateTime& bas, const QDateTime& bit,
                                  const QSqlDatabase& db)
{
    QSqlQuery q = hazirla(grupSql(uzunAralik(bas, bit)), db);
    aralikBagla(q, bas, bit);
    calistir(q);
    QList<GrupToplami> l;
    while (q.next())
        l.append({q.value(0).toString(), q.value(1).toDouble()});
    return l;
}

QList<GrupToplami> grafikCubuklari(const QList<GrupToplami>& gruplar)
{
    QList<GrupToplami> l;
    for (const GrupToplami& g : gruplar)
        if (Para::tl(g.toplam) > Para())
            l.append(g);
    return l;
}

QString fisSatirlariSql()
{
    return QStringLiteral("SELECT stok.barkod, stok.stokkodu, stok.stokadi, stokhar.id, "
                          "stokhar.miktar, stokhar.kdv, stokhar.iskonto, stokhar.fiyat, ") +
           net(QStringLiteral("stokhar")) +
           QStringLiteral(" as Tutar, fatura.cariid, fatura.id, stokhar.faturaid FROM stokhar "
                          "INNER JOIN fatura ON stokhar.faturaid = fatura.id INNER JOIN stok ON "
                          "stokhar.stokid = stok.id where stokhar.tipi in ") +
           satisTipleri + QStringLiteral(" and fatura.id= :faturaid order by stokhar.id asc");
}

QString cariBakiyeSql()
{
    // A sum over no rows is 0 here, as in the till's balance: a customer without collections
    // still has a balance.
    auto toplam = [](const QString& tipler) -> QString {
        return QStringLiteral("(select coalesce(sum(tutar), 0) from carihar where cariid= "
                              ":cariid and tipi in ") +
               tipler + QLatin1Char(')');
    };
    const QString borc = toplam(QStringLiteral("('KO','CB','HSV','SFV')"));
    const QString odedi = toplam(QStringLiteral("('CA','KT','AFV')"));
    return QStringLiteral("select ") + toplam(QStringLiteral("('HS','HSV','SF','SFV')")) +
           QStringLiteral(" as toplam_satis, ") + toplam(QStringLiteral("('AF','AFV')")) +
           QStringLiteral(" as toplam_alis, ") + borc + QStringLiteral(" as xMusteriBorclandi, ") +
           odedi + QStringLiteral(" as xMusteriOdemeYapti, (") + odedi + QStringLiteral(" - ") +
           borc + QStringLiteral(") as xBakiye");
}
} // namespace HsRapor

QVariant SatisListeModeli::data(const QModelIndex& index, int role) const
{
    if (role == Qt::ForegroundRole && index.isValid()) {
        const QColor c = HsRapor::satirRengi(deger(index.row(), QStringLiteral("tipi")).toString(),
                                             deger(index.row(), QStringLiteral("adi")).toString())
                             .yazi;
        if (c.isValid())
            return c;
    }
    return SayfaliModel::data(index, role);
}

HizliSatisRaporu::HizliSatisRaporu(QObject* parent)
    : QObject(parent), satislar_(new SatisListeModeli(this)), stoklar_(new SayfaliModel(this)),
      karlilik_(new SayfaliModel(this)), envanter_(new SayfaliModel(this)),
      iadeler_(new SayfaliModel(this)), gruplar_(new QSqlQueryModel(this))
{
    // Grouped rows, a few per product at most: the statement does all of its work before its
    // first row, so every row is read at once and counted from there instead of grouping twice.
    for (SayfaliModel* m : {stoklar_, karlilik_, envanter_, iadeler_})
        m->ilkSayfa = 100000;
    // The sales list shows neither a count nor sums; counting a month of a busy market's
    // documents would cost as much again as the list.
    satislar_->ozetIste = false;
}

void HizliSatisRaporu::satislariListele(const QDateTime& bas, const QDateTime& bit)
{
    satislar_->setSorgu(satisSql(), aralikDegerleri(bas, bit));
}

QSqlQueryModel* HizliSatisRaporu::satirlar(qint64 faturaId, QObject* sahip)
{
    auto* m = new QSqlQueryModel(sahip);
    QSqlQuery q = hazirla(QStringLiteral(
        "SELECT stok.barkod, stok.stokkodu, stok.stokadi, stokhar.id, stokhar.miktar, "
        "stokhar.kdv, stokhar.iskonto, stokhar.fiyat, stokhar.faturaid, NULL as renk, NULL as "
        "beden FROM stokhar INNER JOIN "
        "stok ON stokhar.stokid = stok.id WHERE stokhar.faturaid = :faturaid AND stokhar.tipi in "
        "('HS','HSV','PARCALI','SF','SFV','IADE') ORDER BY stokhar.id ASC"));
    q.bindValue(QStringLiteral(":faturaid"), faturaId);
    modeleAl(m, std::move(q));
    return m;
}

void HizliSatisRaporu::stoklariListele(const QDateTime& bas, const QDateTime& bit)
{
    stoklar_->setSorgu(stokSql(uzunAralik(bas, bit)), aralikDegerleri(bas, bit));
}

void HizliSatisRaporu::karlilikListele(const QDateTime& bas, const QDateTime& bit, qint64 grupId)
{
    QVariantMap d = aralikDegerleri(bas, bit);
    d.insert(QStringLiteral(":grupid"), grupId);
    karlilik_->setSorgu(karlilikSql(uzunAralik(bas, bit)), d);
}

void HizliSatisRaporu::envanterListele()
{
    envanter_->setSorgu(envanterSql);
}

void HizliSatisRaporu::iadeleriListele(const QDateTime& bas, const QDateTime& bit)
{
    iadeler_->setSorgu(iadeSql(), aralikDegerleri(bas, bit));
}

void HizliSatisRaporu::gruplariAc()
{
    modeleAl(gruplar_, hazirla(QStringLiteral("SELECT 0 as id, 'TÜM GRUPLAR' as adi UNION ALL "
                                              "SELECT id, adi FROM grup ORDER BY id")));
}

bool HizliSatisRaporu::satisSil(qint64 faturaId)
{
    if (faturaId <= 0 || !yetkiKontrol(QStringLiteral("HSSIL")))
        return false;
    if (!onayAl(QStringLiteral("Seçili işlem ve ona bağlı tüm alt hareketler kalıcı olarak "
                               "silinecek. Eminmisiniz?")))
        return false;
    return belgeIsle(BelgeMesaji{QStringLiteral("Hata: "), QStringLiteral("\r\nHiçbir kayıt "
                                                                          "silinmedi.")},
                     [&](BelgeIslemi& islem) {
                         islem.sil(faturaId);
                         return true;
                     })
        .value_or(false);
}

bool HizliSatisRaporu::satirSil(qint64 faturaId, qint64 stokHarId)
{
    if (faturaId <= 0 || stokHarId <= 0 || !yetkiKontrol(QStringLiteral("HSSIL")))
        return false;
    try {
        QSqlQuery q = hazirla(QStringLiteral("select tipi from fatura where id=:id"));
        q.bindValue(QStringLiteral(":id"), faturaId);
        calistir(q);
        // The parts of a split sale cannot follow one line: the sale goes whole or not at all.
        if (q.next() && q.value(0).toString() == QStringLiteral("PARCALI")) {
            bilgiMesaji(QStringLiteral(
                "Parçalı ödemeli satışın tek kalemi silinemez; satışı tamamen siliniz."));
            return false;
        }
    } catch (const VeritabaniHatasi& h) {
        hataBildir(h);
        return false;
    }
    if (!onayAl(QStringLiteral("Seçili satış kalemi silinecek. Eminmisiniz?")))
        return false;
    return belgeIsle(
               BelgeMesaji{QStringLiteral("Hata: "), QStringLiteral("\r\nHiçbir kayıt silinmedi.")},
               [&](BelgeIslemi& islem) {
                   QSqlQuery q = hazirla(
                       QStringLiteral("select ") + net(QStringLiteral("sh")) +
                       QStringLiteral(" as net, f.odemeid, (select count(*) from stokhar x where "
                                      "x.faturaid = sh.faturaid) as adet from stokhar sh inner "
                                      "join fatura f on f.id = sh.faturaid where sh.id = :id and "
                                      "sh.faturaid = :faturaid"));
                   q.bindValue(QStringLiteral(":id"), stokHarId);
                   q.bindValue(QStringLiteral(":faturaid"), faturaId);
                   calistir(q);
                   if (!q.next())
                       throw BelgeReddi(QStringLiteral("Satış kalemi bulunamadı."));
                   const Para tutar = Para::tl(q.value(0).toDouble());
                   const qint64 odemeId = q.value(1).toLongLong();
                   const qint64 adet = q.value(2).toLongLong();
                   q.finish();
                   // The last line takes its document with it, as a whole deletion does.
                   if (adet <= 1) {
                       islem.sil(faturaId);
                       return true;
                   }
                   QSqlQuery s = hazirla(QStringLiteral("delete from stokhar where id= :id"));
                   s.bindValue(QStringLiteral(":id"), stokHarId);
                   calistir(s);
                   // The account and the payment shrink by the line; a return's payment is
                   // negative and moves toward zero.
                   QSqlQuery c = hazirla(QStringLiteral(
                       "update carihar set tutar = round(tutar - :tutar, 2) where faturaid = :id"));
                   c.bindValue(QStringLiteral(":tutar"), tutar.tl());
                   c.bindValue(QStringLiteral(":id"), faturaId);
                   calistir(c);
                   if (odemeId > 0) {
                       QSqlQuery o = hazirla(
                           QStringLiteral("update odeme set tutar = round(tutar - CASE WHEN tutar "
                                          "< 0 THEN -1 ELSE 1 END * :tutar, 2) where id = :id"));
                       o.bindValue(QStringLiteral(":tutar"), tutar.tl());
                       o.bindValue(QStringLiteral(":id"), odemeId);
                       calistir(o);
                   }
                   return true;
               })
        .value_or(false);
}

QVariantMap HizliSatisRaporu::yazdirmaToplamlari(const HsRapor::Toplamlar& t)
{
    return {{QStringLiteral("satis"), t.satis().tl()},
            {QStringLiteral("nakit"), t.nakit.tl()},
            {QStringLiteral("krediKarti"), t.krediKarti.tl()},
            {QStringLiteral("veresiye"), t.veresiye.tl()},
            {QStringLiteral("maliyet"), t.maliyet.tl()},
            {QStringLiteral("kar"), t.kar().tl()}};
}
