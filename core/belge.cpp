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

std::optional<qint64> odemeTipiId(const QString& ad)
{
    QSqlQuery q = hazirla(QStringLiteral("select id from odemetipi where adi=:ad"));
    q.bindValue(QStringLiteral(":ad"), ad);
    calistir(q);
    if (!q.next())
        return std::nullopt;
    return q.value(0).toLongLong();
}

qint64 odemeSatiriYaz(qint64 tipId, Para tutar)
{
    QSqlQuery q =
        hazirla(QStringLiteral("insert into odeme (odemetipid, tutar) values (:tip, :tutar)"));
    q.bindValue(QStringLiteral(":tip"), tipId);
    q.bindValue(QStringLiteral(":tutar"), tutar.tl());
    calistir(q);
    return q.lastInsertId().toLongLong();
}

void idIleSil(const QString& sql, qint64 id)
{
    QSqlQuery q = hazirla(sql);
    q.bindValue(QStringLiteral(":id"), id);
    calistir(q);
}

QVariant aciklamaDegeri(const Belge& b)
{
    if (b.aciklama.isEmpty() && !b.bosAciklamaMetin)
        return QVariant();
    return QVariant(b.aciklama.isNull() ? QStringLiteral("") : b.aciklama);
}
} // namespace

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
    k.faturaNo = b.faturaNo.isEmpty() ? b.tipi + yeniNoAl(QStringLiteral("fatura")) : b.faturaNo;
    {
        QSqlQuery f = hazirla(QStringLiteral(
            "insert into fatura (faturano, cariid, tarih, vadetarihi, tipi, odemeid, personelid, "
            "aciklama) values (:faturano, :cariid, :tarih, :vadetarihi, :tipi, :odemeid, "
            ":personelid, :aciklama)"));
        f.bindValue(QStringLiteral(":faturano"), k.faturaNo);
        f.bindValue(QStringLiteral(":cariid"), b.cariId);
        tarihBagla(f, QStringLiteral(":tarih"), b.tarih);
        tarihBagla(f, QStringLiteral(":vadetarihi"),
                   b.vadeTarihi.isValid() ? b.vadeTarihi : b.tarih);
        f.bindValue(QStringLiteral(":tipi"), b.tipi);
        f.bindValue(QStringLiteral(":odemeid"), k.odemeId);
        f.bindValue(QStringLiteral(":personelid"), b.personelId);
        f.bindValue(QStringLiteral(":aciklama"), aciklamaDegeri(b));
        calistir(f);
        k.faturaId = f.lastInsertId().toLongLong();
    }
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
        QSqlQuery h = hazirla(QStringLiteral(
            "insert into stokhar (stokid, faturaid, tipi, gckodu, miktar, kdv, fiyat, alisFiyat, "
            "iskonto, iskonto2, iskonto3, tarih, aciklama, tutar) values (:stokid, :faturaid, "
            ":tipi, :gckodu, :miktar, :kdv, :fiyat, :alisFiyat, :iskonto, :iskonto2, :iskonto3, "
            ":tarih, :aciklama, :tutar)"));
        // One statement for all lines: a lookup prepared afresh per line would cost a sale of
        // 50 lines several milliseconds.
        QSqlQuery kart = hazirla(QStringLiteral("select alisFiyat from stok where id=:id"));
        for (const StokSatiri& l : b.satirlar) {
            double alis = 0.0;
            if (l.alisFiyat) {
                alis = *l.alisFiyat;
            } else {
                kart.bindValue(QStringLiteral(":id"), l.stokId);
                calistir(kart);
                alis = kart.next() ? kart.value(0).toDouble() : 0.0;
                kart.finish();
            }
            h.bindValue(QStringLiteral(":stokid"), l.stokId);
            h.bindValue(QStringLiteral(":faturaid"), k.faturaId);
            h.bindValue(QStringLiteral(":tipi"), b.tipi);
            h.bindValue(QStringLiteral(":gckodu"), b.stokGcKodu);
            h.bindValue(QStringLiteral(":miktar"), l.miktar);
            h.bindValue(QStringLiteral(":kdv"), l.kdv);
            h.bindValue(QStringLiteral(":fiyat"), l.fiyat);
            h.bindValue(QStringLiteral(":alisFiyat"), alis);
            h.bindValue(QStringLiteral(":iskonto"), l.iskonto.tl());
            h.bindValue(QStringLiteral(":iskonto2"), l.iskonto2.tl());
            h.bindValue(QStringLiteral(":iskonto3"), l.iskonto3.tl());
            tarihBagla(h, QStringLiteral(":tarih"), b.tarih);
            h.bindValue(QStringLiteral(":aciklama"), aciklamaDegeri(b));
            h.bindValue(QStringLiteral(":tutar"),
                        l.kesinTutar
                            ? *l.kesinTutar
                            : l.tutar.value_or(satirTutari(l.miktar, l.fiyat, l.iskonto)).tl());
            calistir(h);
        }
    }

    if (!b.cariSatirlari.isEmpty()) {
        QSqlQuery c = hazirla(QStringLiteral(
            "insert into carihar (cariid, faturaid, gckodu, tipi, tutar, kasaid) values (:cariid, "
            ":faturaid, :gckodu, :tipi, :tutar, :kasaid)"));
        for (const CariSatiri& l : b.cariSatirlari) {
            c.bindValue(QStringLiteral(":cariid"), l.cariId);
            c.bindValue(QStringLiteral(":faturaid"), k.faturaId);
            c.bindValue(QStringLiteral(":gckodu"), l.gcKodu);
            c.bindValue(QStringLiteral(":tipi"), l.tipi.isEmpty() ? b.tipi : l.tipi);
            c.bindValue(QStringLiteral(":tutar"), l.tutar.tl());
            c.bindValue(QStringLiteral(":kasaid"), l.kasaId);
            calistir(c);
        }
    }
}

void BelgeIslemi::sil(qint64 faturaId)
{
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
        duzMesaj(QStringLiteral("Hata: ") + h.metin());
        return {};
    }
}
