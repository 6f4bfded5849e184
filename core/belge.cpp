#include "core/belge.h"

#include "core/bicim.h"
#include "core/etkilesim.h"

#include <QLoggingCategory>
#include <QSqlQuery>
#include <QVariant>

Q_LOGGING_CATEGORY(lcBelge, "torvel.belge")

namespace
{
QSqlQuery hazirla(const QString& sql)
{
    QSqlQuery q(myConn());
    if (!q.prepare(sql))
        throw VeritabaniHatasi(q.lastError(), sql);
    return q;
}

// The statements of a document are prepared once per connection: at the till a sale writes
// every few seconds, and preparing them afresh each time costs more than most of the writes.
std::optional<qint64> odemeTipiId(const QString& ad)
{
    static HazirSorgu q("select id from odemetipi where adi=?");
    const std::optional<QSqlRecord> r = q.ilkSatir({ad});
    if (!r)
        return std::nullopt;
    return r->value(0).toLongLong();
}

qint64 odemeSatiriYaz(qint64 tipId, Para tutar)
{
    static HazirSorgu q("insert into odeme (odemetipid, tutar) values (?, ?)");
    q.yurut({tipId, tutar.tl()});
    return q.sonEklenen();
}

void idIleSil(const QString& sql, qint64 id)
{
    QSqlQuery q = hazirla(sql);
    q.bindValue(QStringLiteral(":id"), id);
    calistir(q);
}

// A typed series counts apart from the document counter ('belge'), one row per series.
QString faturaSayacAdi(const QString& seri)
{
    return QStringLiteral("fatura:") + seri;
}

QVariant tarihDegeri(const QDateTime& zaman)
{
    return zaman.isValid() ? QVariant(tarihMetni(zaman)) : QVariant();
}

QVariant aciklamaDegeri(const Belge& b)
{
    if (b.aciklama.isEmpty() && !b.bosAciklamaMetin)
        return QVariant();
    return QVariant(b.aciklama.isNull() ? QStringLiteral("") : b.aciklama);
}

// The first number of a database that had no counter yet: above every number given before it.
// Those were the highest id + 1 when they were written, so the highest id ever given
// (sqlite_sequence keeps it past deletions) bounds them; numbers written by hand or by an older
// program are read from the documents themselves. Invoices carry the typed numbers of their
// own series and are left out.
qint64 ilkBelgeNo()
{
    QString enBuyuk = QStringLiteral("coalesce((select max(id) from fatura), 0)");
    {
        QSqlQuery q =
            calistir(QStringLiteral("select 1 from sqlite_master where name = 'sqlite_sequence'"));
        if (q.next())
            enBuyuk += QStringLiteral(", coalesce((select seq from sqlite_sequence where name = "
                                      "'fatura'), 0)");
    }
    const QString onEk = QStringLiteral("(case tipi when ") + sqlMetni(Kod::parcali) +
                         QStringLiteral(" then ") + sqlMetni(Kod::parcaliSatis) +
                         QStringLiteral(" else tipi end)");
    const QString no = QStringLiteral("substr(faturano, length(") + onEk + QStringLiteral(") + 1)");
    enBuyuk += QStringLiteral(", coalesce((select max(cast(") + no +
               QStringLiteral(" as integer)) from fatura where tipi not in (") +
               QStringList{sqlMetni(Kod::satisFaturasi), sqlMetni(Kod::satisFaturasiVeresiye),
                           sqlMetni(Kod::alisFaturasi), sqlMetni(Kod::alisFaturasiVeresiye)}
                   .join(QStringLiteral(", ")) +
               QStringLiteral(") and faturano = ") + onEk + QStringLiteral(" || cast(") + no +
               QStringLiteral(" as integer)), 0)");
    QSqlQuery q = calistir(QStringLiteral("select max(") + enBuyuk + QStringLiteral(")"));
    return (q.next() ? q.value(0).toLongLong() : 0) + 1;
}
} // namespace

qint64 belgeNoAl()
{
    // Outside a document the number would be spent without one.
    if (!IslemKoruyucu::acikMi())
        throw VeritabaniHatasi(
            QStringLiteral("Belge numarası yalnız bir belge yazılırken alınır."));
    static HazirSorgu artir("update belgesayac set son = son + 1 where ad = 'belge' returning son");
    if (const std::optional<QSqlRecord> r = artir.ilkSatir(std::initializer_list<QVariant>{}))
        return r->value(0).toLongLong();
    const qint64 ilk = ilkBelgeNo();
    static HazirSorgu ekle("insert into belgesayac (ad, son) values ('belge', ?)");
    ekle.yurut({ilk});
    return ilk;
}

namespace
{
bool faturaMi(const QString& tipi)
{
    return tipi == Kod::satisFaturasi || tipi == Kod::satisFaturasiVeresiye ||
           tipi == Kod::alisFaturasi || tipi == Kod::alisFaturasiVeresiye;
}

// An invoice's number as typed: the series in its first two characters, then the number, read
// as the invoice screen reads it ("SF000012" is 12, "SFX" is 0). The series' counter rises to it
// and never falls.
void faturaNoVerildi(const QString& faturaNo)
{
    if (faturaNo.size() <= faturaSeriUzunlugu)
        return;
    static HazirSorgu q("insert into belgesayac (ad, son) select ?1, cast(?2 as integer) where "
                        "cast(?2 as integer) > 0 on conflict(ad) do update set son = "
                        "max(son, excluded.son)");
    q.yurut({faturaSayacAdi(faturaNo.left(faturaSeriUzunlugu)), faturaNo.mid(faturaSeriUzunlugu)});
}
} // namespace

qint64 faturaSeriSonNo(const QString& seri)
{
    static HazirSorgu q("select son from belgesayac where ad = ?");
    const std::optional<QSqlRecord> r = q.ilkSatir(faturaSayacAdi(seri));
    return r ? r->value(0).toLongLong() : 0;
}

qint64 BelgeIslemi::odemeYaz(const Belge& b)
{
    if (b.odemeTipi.isEmpty())
        return 0;
    const std::optional<qint64> tip = odemeTipiId(b.odemeTipi);
    if (!tip) {
        if (!b.odemeTipiYoksa.isEmpty())
            throw BelgeReddi(b.odemeTipiYoksa);
        return 0;
    }
    return odemeSatiriYaz(*tip, b.odemeTutari);
}

BelgeKaydi BelgeIslemi::yaz(const Belge& b)
{
    BelgeKaydi k;
    k.odemeId = odemeYaz(b);
    if (b.faturaNo.isEmpty())
        k.faturaNo = (b.noOnEki.isEmpty() ? b.tipi : b.noOnEki) + QString::number(belgeNoAl());
    else
        k.faturaNo = b.faturaNo;
    static HazirSorgu f("insert into fatura (faturano, cariid, tarih, vadetarihi, tipi, odemeid, "
                        "personelid, aciklama) values (?, ?, ?, ?, ?, ?, ?, ?)");
    f.yurut({k.faturaNo, b.cariId, tarihDegeri(b.tarih),
             tarihDegeri(b.vadeTarihi.isValid() ? b.vadeTarihi : b.tarih), b.tipi, k.odemeId,
             b.personelId, aciklamaDegeri(b)});
    k.faturaId = f.sonEklenen();
    if (faturaMi(b.tipi))
        faturaNoVerildi(k.faturaNo);
    satirlariYaz(k, b);
    return k;
}

BelgeKaydi BelgeIslemi::yenidenYaz(qint64 faturaId, const Belge& b)
{
    BelgeKaydi k;
    k.faturaId = faturaId;
    {
        QSqlQuery f = hazirla(QStringLiteral("select faturano from fatura where id=:id"));
        f.bindValue(QStringLiteral(":id"), faturaId);
        calistir(f);
        if (!f.next())
            throw BelgeReddi(QStringLiteral("Belge bulunamadı, silinmiş olabilir."));
        k.faturaNo = f.value(0).toString();
    }
    eklerSil(faturaId);
    k.odemeId = odemeYaz(b);
    QSqlQuery f = hazirla(
        QStringLiteral("update fatura set cariid=:cariid, tarih=:tarih, vadetarihi=:vadetarihi, "
                       "aciklama=:aciklama, odemeid=:odemeid, tipi=:tipi where id=:id"));
    f.bindValue(QStringLiteral(":cariid"), b.cariId);
    tarihBagla(f, QStringLiteral(":tarih"), b.tarih);
    tarihBagla(f, QStringLiteral(":vadetarihi"), b.vadeTarihi.isValid() ? b.vadeTarihi : b.tarih);
    f.bindValue(QStringLiteral(":aciklama"), aciklamaDegeri(b));
    f.bindValue(QStringLiteral(":odemeid"), k.odemeId);
    f.bindValue(QStringLiteral(":tipi"), b.tipi);
    f.bindValue(QStringLiteral(":id"), faturaId);
    calistir(f);
    satirlariYaz(k, b);
    return k;
}

void BelgeIslemi::satirlariYaz(const BelgeKaydi& k, const Belge& b)
{
    if (!b.parcalar.isEmpty()) {
        QSqlQuery p = hazirla(QStringLiteral("insert into fatura_odeme (faturaid, odemetipid, "
                                             "tutar) values (:faturaid, :tip, :tutar)"));
        for (const OdemeParcasi& o : b.parcalar) {
            const std::optional<qint64> tip = odemeTipiId(o.odemeTipi);
            if (!tip)
                throw BelgeReddi(QStringLiteral("HATA: \"") + o.odemeTipi +
                                 QStringLiteral("\" ödeme tipi bulunamadı!"));
            p.bindValue(QStringLiteral(":faturaid"), k.faturaId);
            p.bindValue(QStringLiteral(":tip"), *tip);
            p.bindValue(QStringLiteral(":tutar"), o.tutar.tl());
            calistir(p);
            if (o.odemeSatiri)
                odemeSatiriYaz(*tip, o.tutar);
        }
    }

    if (!b.satirlar.isEmpty()) {
        // Without a purchase price of its own, a line takes the product card's as it is now, 0
        // for a deleted product: looked up in the insert itself, no statement of its own.
        static HazirSorgu h(
            "insert into stokhar (stokid, faturaid, tipi, gckodu, miktar, kdv, fiyat, alisFiyat, "
            "iskonto, iskonto2, iskonto3, tarih, aciklama, tutar) values (?1, ?2, ?3, ?4, ?5, ?6, "
            "?7, coalesce(?8, (select alisFiyat from stok where id=?1), 0), ?9, ?10, ?11, ?12, "
            "?13, ?14)");
        const QVariant tarih = tarihDegeri(b.tarih);
        const QVariant aciklama = aciklamaDegeri(b);
        for (const StokSatiri& l : b.satirlar) {
            h.yurut({l.stokId, k.faturaId, b.tipi, b.stokGcKodu, l.miktar, l.kdv, l.fiyat,
                     l.alisFiyat ? QVariant(*l.alisFiyat) : QVariant(), l.iskonto.tl(),
                     l.iskonto2.tl(), l.iskonto3.tl(), tarih, aciklama,
                     l.kesinTutar
                         ? *l.kesinTutar
                         : l.tutar.value_or(satirTutari(l.miktar, l.fiyat, l.iskonto)).tl()});
        }
    }

    if (!b.cariSatirlari.isEmpty()) {
        static HazirSorgu c("insert into carihar (cariid, faturaid, gckodu, tipi, tutar, kasaid) "
                            "values (?, ?, ?, ?, ?, ?)");
        for (const CariSatiri& l : b.cariSatirlari)
            c.yurut({l.cariId, k.faturaId, l.gcKodu, l.tipi.isEmpty() ? b.tipi : l.tipi,
                     l.tutar.tl(), l.kasaId});
    }
}

void BelgeIslemi::sil(qint64 faturaId)
{
    // An invoice numbered before its series had a counter is remembered as it goes.
    {
        QSqlQuery f = hazirla(QStringLiteral("select faturano, tipi from fatura where id=:id"));
        f.bindValue(QStringLiteral(":id"), faturaId);
        calistir(f);
        if (f.next() && faturaMi(f.value(1).toString()))
            faturaNoVerildi(f.value(0).toString());
    }
    eklerSil(faturaId);
    idIleSil(QStringLiteral("delete from fatura where id=:id"), faturaId);
}

// Everything hanging on a header, the header itself left: account and stock lines, payment
// parts and the payment row.
void BelgeIslemi::eklerSil(qint64 faturaId)
{
    QSqlQuery f = hazirla(QStringLiteral("select odemeid from fatura where id=:id"));
    f.bindValue(QStringLiteral(":id"), faturaId);
    calistir(f);
    const qint64 odemeId = f.next() ? f.value(0).toLongLong() : 0;
    f.finish();
    for (const QString& sql : {QStringLiteral("delete from carihar where faturaid=:id"),
                               QStringLiteral("delete from stokhar where faturaid=:id"),
                               QStringLiteral("delete from fatura_odeme where faturaid=:id")})
        idIleSil(sql, faturaId);
    if (odemeId > 0)
        idIleSil(QStringLiteral("delete from odeme where id=:id"), odemeId);
}

void BelgeIslemi::stokHareketiSil(qint64 faturaId, qint64 stokId, qint64 odemeId)
{
    if (faturaId > 0) {
        idIleSil(QStringLiteral("delete from carihar where faturaid=:id"), faturaId);
        QSqlQuery h =
            hazirla(QStringLiteral("delete from stokhar where faturaid=:id and stokid=:stok"));
        h.bindValue(QStringLiteral(":id"), faturaId);
        h.bindValue(QStringLiteral(":stok"), stokId);
        calistir(h);
    }
    if (odemeId > 0)
        idIleSil(QStringLiteral("delete from odeme where id=:id"), odemeId);
}

void belgeHatasiBildir(const VeritabaniHatasi& h, const BelgeMesaji& m)
{
    qCWarning(lcBelge).noquote() << "Belge yazılamadı:" << h.teknik();
    hataGoster(h, m.onEk, m.sonEk);
}

QString odemeEkle(const QString& odemeTipiAdi, double tutar)
{
    if (odemeTipiAdi.isEmpty())
        return {};
    try {
        const std::optional<qint64> tip = odemeTipiId(odemeTipiAdi);
        if (!tip)
            return {};
        return QString::number(odemeSatiriYaz(*tip, Para::tl(tutar)));
    } catch (const VeritabaniHatasi& h) {
        qCWarning(lcBelge).noquote() << "Ödeme yazılamadı:" << h.teknik();
        duzHata(QStringLiteral("Hata: ") + h.metin());
        return {};
    }
}
