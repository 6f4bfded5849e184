#include "accounts/cariKarti.h"

#include "core/etkilesim.h"
#include "core/hata.h"
#include "core/oturum.h"
#include "core/veritabani.h"

#include <QLoggingCategory>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlQueryModel>

Q_LOGGING_CATEGORY(lcCari, "torvel.cari")

const QString CariKarti::yeniBaslik = QStringLiteral("Yeni Cari Kaydı");
const QString CariKarti::hizliBaslik = QStringLiteral("Hizli Cari Kayit");
const QString CariKarti::duzenleBaslik = QStringLiteral("Cari Kartı Düzenle");
const QString CariKarti::listeSaticiBasligi = QStringLiteral("Cari Kartlar");
const QString CariKarti::aliciTipi = QStringLiteral("ALICI");
const QString CariKarti::saticiTipi = QStringLiteral("SATICI");

namespace
{
const QString kodAlani = QStringLiteral("CARIKODU");
const QString adAlani = QStringLiteral("CARIADI");
// The columns the card edits; the others keep what they hold.
const QStringList kartAlanlari = {kodAlani,
                                  adAlani,
                                  QStringLiteral("tip"),
                                  QStringLiteral("gsm"),
                                  QStringLiteral("tel"),
                                  QStringLiteral("ePosta"),
                                  QStringLiteral("aciklama")};

QSqlQuery hazirla(const QString& sql)
{
    QSqlQuery q(myConn());
    if (!q.prepare(sql))
        throw VeritabaniHatasi(q.lastError(), sql);
    return q;
}

bool bosMu(const QVariant& v)
{
    return v.isNull() || v.toString().trimmed().isEmpty();
}
} // namespace

CariKarti::CariKarti(QObject* parent) : QObject(parent)
{
    bos_ = myConn().record(QStringLiteral("cari"));
    kayit = bos_;
    tipler_ = new QSqlQueryModel(this);
    tipler_->setQuery(QStringLiteral("select id, adi from caritip where adi in ('ALICI','SATICI') "
                                     "order by id"),
                      myConn());
}

void CariKarti::kayitKur(const QSqlRecord& r, Durum d)
{
    kayit = r;
    durum_ = d;
    odak_.clear();
    emit degisti();
}

void CariKarti::yeniKayit(const QString& listeBasligi)
{
    mod_ = YeniMod;
    varsayilanTip = listeBasligi == listeSaticiBasligi ? saticiTipi : aliciTipi;
    ekle();
}

void CariKarti::servisIcinYeni()
{
    mod_ = ServisMod;
    varsayilanTip = aliciTipi;
    ekle();
}

void CariKarti::hizliKayit(const QString& tipAdi)
{
    mod_ = HizliMod;
    varsayilanTip = tipAdi;
    ekle();
}

bool CariKarti::duzenlemeIcinAc(qint64 id)
{
    mod_ = DuzenleMod;
    varsayilanTip.clear();
    QSqlQuery q = hazirla(QStringLiteral("select * from cari where id=:id"));
    q.bindValue(QStringLiteral(":id"), id);
    calistir(q);
    if (!q.next() || id <= 0) {
        kayitKur(bos_, Gozat);
        return false;
    }
    sakli = q.record();
    // An account appended from here is of the same kind as the one on show.
    const QVariant tip = sakli.value(QStringLiteral("tip"));
    for (int i = 0; i < tipler_->rowCount(); ++i)
        if (!tip.isNull() && tipler_->data(tipler_->index(i, 0)).toLongLong() == tip.toLongLong())
            varsayilanTip = tipler_->data(tipler_->index(i, 1)).toString();
    kayitKur(sakli, Gozat);
    return true;
}

QString CariKarti::baslik() const
{
    switch (mod_) {
    case HizliMod:
        return hizliBaslik;
    case DuzenleMod:
        return duzenleBaslik;
    default:
        return yeniBaslik;
    }
}

qint64 CariKarti::id() const
{
    return durum_ == Ekle ? 0 : kayit.value(QStringLiteral("id")).toLongLong();
}

QVariant CariKarti::deger(const QString& alan) const
{
    return kayit.value(alan);
}

void CariKarti::tipAyarla(const QString& adi)
{
    for (int i = 0; i < tipler_->rowCount(); ++i)
        if (tipler_->data(tipler_->index(i, 1)).toString() == adi)
            kayit.setValue(QStringLiteral("tip"), tipler_->data(tipler_->index(i, 0)));
}

void CariKarti::ayarla(const QString& alan, const QVariant& deger)
{
    if (kayit.indexOf(alan) < 0 || (alan == kodAlani && kodKilitli()))
        return;
    if (durum_ == Gozat) {
        if (id() <= 0)
            return; // no row to edit
        durum_ = Duzenle;
    }
    kayit.setValue(alan, deger);
    emit degisti();
}

void CariKarti::ekle()
{
    QSqlRecord r = bos_;
    kayit = r;
    tipAyarla(varsayilanTip);
    kayitKur(kayit, Ekle);
}

void CariKarti::duzenle()
{
    if (durum_ == Gozat && id() > 0)
        kayitKur(kayit, Duzenle);
}

bool CariKarti::reddet(const QString& mesaj, const QString& odak)
{
    odak_ = odak;
    bilgiMesaji(mesaj);
    emit degisti();
    return false;
}

bool CariKarti::kaydet()
{
    if (durum_ == Gozat)
        return false;
    odak_.clear();
    // An empty type box takes the second entry of the list.
    if (kayit.value(QStringLiteral("tip")).isNull() && tipler_->rowCount() > 1)
        kayit.setValue(QStringLiteral("tip"), tipler_->data(tipler_->index(1, 0)));
    if (bosMu(kayit.value(kodAlani)))
        return reddet(QStringLiteral("Carikodu alanı boş olamaz.."), kodAlani);
    if (bosMu(kayit.value(adAlani)))
        return reddet(QStringLiteral("Cari adı alanı boş olamaz.."), adAlani);
    // Every save, in every mode: the transactions and the cash screen find accounts by code.
    const QString kod = kayit.value(kodAlani).toString();
    const bool varMi = korumali(
        [&] {
            QSqlQuery q = hazirla(
                QStringLiteral("select count(*) from cari where CARIKODU=:kod and id<>:id"));
            q.bindValue(QStringLiteral(":kod"), kod);
            q.bindValue(QStringLiteral(":id"), id());
            calistir(q);
            return q.next() && q.value(0).toInt() > 0;
        },
        true);
    if (varMi)
        return reddet(kod + QStringLiteral(" Kodu başka bir caride kayıtlı.."), kodAlani);
    try {
        yaz();
    } catch (const VeritabaniHatasi& h) {
        qCWarning(lcCari).noquote() << "Cari yazılamadı:" << h.teknik();
        bilgiMesaji(QStringLiteral("Lütfen tüm gerekli alanları doldurunuz.."));
        return false;
    }
    bilgiMesaji(QStringLiteral("Cari Kaydı Yapıldı"));
    sakli = kayit;
    kayitKur(kayit, Gozat);
    return true;
}

void CariKarti::yaz()
{
    QStringList alanlar;
    for (const QString& a : kartAlanlari)
        if (kayit.indexOf(a) >= 0)
            alanlar << a;
    QSqlQuery q(myConn());
    if (durum_ == Ekle) {
        QStringList yerler;
        for (const QString& a : alanlar)
            yerler << QLatin1Char(':') + a;
        q = hazirla(QStringLiteral("insert into cari (") + alanlar.join(QStringLiteral(", ")) +
                    QStringLiteral(") values (") + yerler.join(QStringLiteral(", ")) +
                    QLatin1Char(')'));
    } else {
        QStringList atamalar;
        for (const QString& a : alanlar)
            atamalar << a + QStringLiteral("=:") + a;
        q = hazirla(QStringLiteral("update cari set ") + atamalar.join(QStringLiteral(", ")) +
                    QStringLiteral(" where id=:id"));
        q.bindValue(QStringLiteral(":id"), id());
    }
    for (const QString& a : alanlar)
        q.bindValue(QLatin1Char(':') + a, kayit.value(a));
    calistir(q);
    if (durum_ == Ekle)
        kayit.setValue(QStringLiteral("id"), q.lastInsertId());
}

void CariKarti::iptal()
{
    if (durum_ == Ekle && mod_ == DuzenleMod && !sakli.isEmpty())
        kayitKur(sakli, Gozat);
    else if (durum_ == Duzenle)
        kayitKur(sakli, Gozat);
    else if (durum_ == Ekle)
        kayitKur(bos_, Gozat);
}

bool CariKarti::kapatilabilir()
{
    if (!degisiklikVar())
        return true;
    if (!onayAl(QStringLiteral("Kaydedilmemiş değişiklikler var. çıkmak istiyormusunuz?")))
        return false;
    iptal();
    return true;
}

bool CariKarti::kayitliHareketVar(qint64 id)
{
    // A service job keeps its customer as well: the repair slip names them.
    QSqlQuery q = hazirla(QStringLiteral(
        "select (select count(*) from carihar where cariid=:id) + (select count(*) from fatura "
        "where cariid=:id) + (select count(*) from teknikservis where cariid=:id)"));
    q.bindValue(QStringLiteral(":id"), id);
    calistir(q);
    return q.next() && q.value(0).toLongLong() > 0;
}

bool CariKarti::hesabiSil(qint64 id, const QString& hareketVarMesaji)
{
    if (id <= 0)
        return false;
    if (!yetkiKontrol(QStringLiteral("CARISIL")))
        return false;
    if (korumali([&] { return kayitliHareketVar(id); }, true)) {
        bilgiMesaji(hareketVarMesaji);
        return false;
    }
    if (!onayAl(QStringLiteral("Seçili olan cari kaydı tamamen silinecek. Eminmisiniz?")))
        return false;
    return korumali(
        [&] {
            QSqlQuery q = hazirla(QStringLiteral("delete from cari where id=:id"));
            q.bindValue(QStringLiteral(":id"), id);
            calistir(q);
            return true;
        },
        false);
}

bool CariKarti::sil()
{
    if (durum_ == Ekle || id() <= 0)
        return false;
    if (!hesabiSil(id(), QStringLiteral(
                             "Cariye kayıtlı hareketler var. önce onların silinmesi gerekli..")))
        return false;
    sakli = QSqlRecord();
    kayitKur(bos_, Gozat);
    return true;
}
