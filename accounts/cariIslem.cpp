#include "accounts/cariIslem.h"

#include "accounts/cariBakiye.h"
#include "accounts/cariSablon.h"
#include "core/belge.h"
#include "core/bicim.h"
#include "core/etkilesim.h"
#include "core/hata.h"
#include "core/oturum.h"
#include "core/veritabani.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlQueryModel>

namespace
{
const QString odemeIdBos = QStringLiteral("odemeid boş");

QSqlQuery hazirla(const QString& sql)
{
    QSqlQuery q(myConn());
    if (!q.prepare(sql))
        throw VeritabaniHatasi(q.lastError(), sql);
    return q;
}

bool kayitAc(QSqlRecord& hedef, const QString& sql, const QVariant& deger)
{
    return korumali(
        [&] {
            QSqlQuery q = hazirla(sql);
            q.bindValue(QStringLiteral(":d"), deger);
            calistir(q);
            if (!q.next())
                return false;
            hedef = q.record();
            return true;
        },
        false);
}
} // namespace

CariIslem::CariIslem(QObject* parent) : QObject(parent)
{
    tipler_ = new QSqlQueryModel(this);
    tipler_->setQuery(QStringLiteral("select * from caritip order by id"), myConn());
}

bool CariIslem::cariAc(qint64 id)
{
    return kayitAc(cari_, QStringLiteral("select * from cari where id=:d"), id);
}

bool CariIslem::cariKodIleAc(const QString& kod)
{
    return kayitAc(cari_, QStringLiteral("select * from cari where carikodu=:d"), kod);
}

qint64 CariIslem::cariId() const
{
    return cari_.value(QStringLiteral("id")).toLongLong();
}

bool CariIslem::tusGecer(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(',');
}

bool CariIslem::metinGecer(const QString& metin)
{
    for (QChar c : metin)
        if (!tusGecer(c))
            return false;
    return true;
}

std::optional<Para> CariIslem::tutarOku(const QString& metin)
{
    static const QRegularExpression bicim(QStringLiteral("^[0-9]+(,[0-9]{1,2})?$"));
    if (!bicim.match(metin).hasMatch())
        return std::nullopt;
    const std::optional<Para> p = Para::oku(metin);
    if (!p || *p <= Para())
        return std::nullopt;
    return p;
}

bool CariIslem::kaydet(const QDateTime& tarih, const QString& tutarMetni, const QString& aciklama)
{
    if (durum_ != Giris || cariId() == 0)
        return false;
    const std::optional<Para> tutar = tutarOku(tutarMetni);
    if (!tutar) {
        bilgiMesaji(QStringLiteral("Lütfen geçerli bir tutar giriniz.."));
        return false;
    }
    if (!tarih.isValid()) {
        bilgiMesaji(QStringLiteral("Lütfen geçerli bir tarih giriniz.."));
        return false;
    }
    if (!kayitVarMi(QStringLiteral("odemetipi"), QStringLiteral("adi"), tanim.odemeTipi)) {
        duzMesaj(odemeIdBos);
        return false;
    }
    Belge b;
    b.tipi = tanim.kod;
    b.cariId = cariId();
    b.tarih = tarih;
    b.vadeTarihi = QDateTime::currentDateTime();
    b.aciklama = aciklama;
    b.personelId = aktifKullaniciId;
    b.odemeTipi = tanim.odemeTipi;
    b.odemeTutari = *tutar;
    b.odemeTipiYoksa = odemeIdBos;
    b.cariSatirlari << CariSatiri{cariId(), tanim.gcKodu, tanim.kod, *tutar};
    qint64 hareketId = 0;
    const std::optional<BelgeKaydi> k = belgeIsle(BelgeMesaji{}, [&](BelgeIslemi& islem) {
        const BelgeKaydi kayit = islem.yaz(b);
        QSqlQuery q = hazirla(QStringLiteral("select max(id) from carihar where faturaid=:f"));
        q.bindValue(QStringLiteral(":f"), kayit.faturaId);
        calistir(q);
        hareketId = q.next() ? q.value(0).toLongLong() : 0;
        return kayit;
    });
    if (!k)
        return false;
    faturaId_ = k->faturaId;
    faturaNo_ = k->faturaNo;
    durum_ = Kaydedildi;
    bilgiMesaji(QStringLiteral("Kayıt Başarılı"));
    korumali(
        [&] {
            fisVerisiniOku(hareketId);
            return true;
        },
        false);
    return true;
}

void CariIslem::fisVerisiniOku(qint64 hareketId)
{
    QSqlQuery h = hazirla(QStringLiteral(
        "select carihar.*, harekettip.adi as hareketTuru, fatura.faturano, fatura.tarih, "
        "fatura.aciklama from carihar left join harekettip on harekettip.kod = carihar.tipi "
        "left join fatura on fatura.id = carihar.faturaid where carihar.cariid=:cariid and "
        "carihar.id=:id"));
    h.bindValue(QStringLiteral(":cariid"), cariId());
    h.bindValue(QStringLiteral(":id"), hareketId);
    calistir(h);
    dsHareket.sorgudanAl(h);

    QSqlQuery c = hazirla(QStringLiteral("select * from cari where id=:id"));
    c.bindValue(QStringLiteral(":id"), cariId());
    calistir(c);
    dsCari.sorgudanAl(c);

    QSqlQuery f = calistir(QStringLiteral("SELECT * FROM ayarlar"));
    dsFirma.sorgudanAl(f);

    QVariantMap b = cariBakiyesiOku(cariId()).satir();
    b.insert(QStringLiteral("bakiyeMetni"),
             bakiyeMetni(Para::tl(b.value(QStringLiteral("xBakiye")).toDouble())));
    dsCariBakiye.setSatir(b);
}

RaporSablonu CariIslem::fisSablonu()
{
    return cariSablonu(QStringLiteral("cari_islem_fisi.fr3"));
}
