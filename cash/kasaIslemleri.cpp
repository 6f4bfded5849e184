#include "cash/kasaIslemleri.h"

#include "core/belge.h"
#include "core/bicim.h"
#include "core/etkilesim.h"
#include "core/gridModeli.h"
#include "core/hata.h"
#include "core/oturum.h"
#include "core/sabitler.h"
#include "core/sayfaliModel.h"
#include "core/veritabani.h"

#include <QFile>
#include <QSqlQuery>

const QString KasaIslemleri::sablonYolu = QStringLiteral("Raporlar\\kasa_rapor.fr3");
const QString KasaIslemleri::tarihHatasi =
    QStringLiteral("Başlangıç tarihi bitiş tarihinden sonra olamaz.");

namespace
{
// Every join inner: an entry is listed only with its document, payment, account and movement
// name, and only when the document carries the same code and account as the movement. Each
// summary has a column of its own (the amount under its movement name, else 0), so the list
// sums them over the rows its filter lets through.
const QString qKasa = QStringLiteral(
    "select carihar.tutar as tutar, fatura.tarih as tarih, fatura.personelid, "
    "harekettip.adi as adi, fatura.aciklama, fatura.ID as faturaid, odeme.ID as odemeid, "
    "case when harekettip.adi = 'BANKA GİRİŞ' then carihar.tutar else 0 end as ozetBankaGiris, "
    "case when harekettip.adi = 'BANKA ÇIKIŞ' then carihar.tutar else 0 end as ozetBankaCikis, "
    "case when harekettip.adi = 'KASA GİRİŞ' then carihar.tutar else 0 end as ozetKasaGiris, "
    "case when harekettip.adi = 'KASA ÇIKIŞ' then carihar.tutar else 0 end as ozetKasaCikis, "
    "case when harekettip.adi = 'GELİR' then carihar.tutar else 0 end as ozetGelir, "
    "case when harekettip.adi = 'GİDER' then carihar.tutar else 0 end as ozetGider "
    "from carihar "
    "inner join fatura on carihar.faturaid = fatura.id "
    "inner join odeme on fatura.odemeid = odeme.id "
    "inner join cari on carihar.cariid = cari.id and fatura.cariid = cari.id "
    "inner join harekettip on carihar.tipi = harekettip.kod and fatura.tipi = harekettip.kod "
    "where carihar.tipi in ('BA', 'BC', 'KA', 'KC', 'GL', 'GD') "
    "and fatura.tarih >= :tar1 and fatura.tarih <= :tar2 "
    "order by fatura.tarih, carihar.id");

// The summaries' columns, in the order of KasaOzeti's figures.
const QStringList ozetAlanlari = {
    QStringLiteral("ozetBankaGiris"), QStringLiteral("ozetBankaCikis"),
    QStringLiteral("ozetKasaGiris"),  QStringLiteral("ozetKasaCikis"),
    QStringLiteral("ozetGelir"),      QStringLiteral("ozetGider")};

QString tl(Para p)
{
    return p.sade() + QStringLiteral(" TL");
}

QString bakiye(Para p)
{
    return QStringLiteral("Bakiye : ") + p.sade();
}
} // namespace

static void kasaKaynaklariniYukle()
{
    // The resources live in a static library, where the linker would drop them otherwise.
    Q_INIT_RESOURCE(cash);
}

QStringList KasaOzeti::bankaSatirlari() const
{
    return {tl(bankaGiris), tl(bankaCikis), bakiye(bankaGiris - bankaCikis)};
}

QStringList KasaOzeti::kasaSatirlari() const
{
    return {tl(kasaGiris), tl(kasaCikis), bakiye(kasaGiris - kasaCikis)};
}

QStringList KasaOzeti::gelirGiderSatirlari() const
{
    return {tl(gelir), tl(gider)};
}

QVariantMap KasaOzeti::satir() const
{
    return {{QStringLiteral("bankaGiris"), bankaGiris.tl()},
            {QStringLiteral("bankaCikis"), bankaCikis.tl()},
            {QStringLiteral("bankaBakiye"), (bankaGiris - bankaCikis).tl()},
            {QStringLiteral("kasaGiris"), kasaGiris.tl()},
            {QStringLiteral("kasaCikis"), kasaCikis.tl()},
            {QStringLiteral("kasaBakiye"), (kasaGiris - kasaCikis).tl()},
            {QStringLiteral("gelir"), gelir.tl()},
            {QStringLiteral("gider"), gider.tl()}};
}

KasaIslemleri::KasaIslemleri(QObject* parent) : QObject(parent)
{
    // Years of entries are read off the window's thread a page at a time; the amounts are summed
    // in kuruş as they are shown.
    model_ = new SayfaliModel(this);
    model_->setKurusAlanlari(QStringList{QStringLiteral("tutar")} + ozetAlanlari);
    model_->setEkToplamAlanlari(ozetAlanlari);
    frxDBKasa = RaporVeriSeti(model_);
    frxKasa.setVarsayilanSablon(kasaSablonu());
    frxKasa.veriSetiEkle(QStringLiteral("frxDBKasa"), &frxDBKasa);
    frxKasa.veriSetiEkle(QStringLiteral("frxDBKasaOzet"), &frxDBKasaOzet);
    raporOzetiniAyarla({});
}

const QList<KasaDugmesi>& KasaIslemleri::dugmeler()
{
    static const QString banka = QStringLiteral("BANKA"), kasa = QStringLiteral("KASA");
    static const QList<KasaDugmesi> liste = {
        {QStringLiteral("Banka Giriş"), QStringLiteral("Banka"), QStringLiteral("BANKAGIRIS"),
         Kod::bankaGiris, Yon::giris, banka},
        {QStringLiteral("Banka Çıkış"), QStringLiteral("Banka"), QStringLiteral("BANKACIKIS"),
         Kod::bankaCikis, Yon::cikis, banka},
        {QStringLiteral("Kasa Giriş"), QStringLiteral("Kasa"), QStringLiteral("KASAGIRIS"),
         Kod::kasaGiris, Yon::giris, kasa},
        {QStringLiteral("Kasa Çıkış"), QStringLiteral("Kasa"), QStringLiteral("KASACIKIS"),
         Kod::kasaCikis, Yon::cikis, kasa},
        {QStringLiteral("Gelir Ekle"), QStringLiteral("Gelir  Gider"), QStringLiteral("GELIREKLE"),
         Kod::gelir, Yon::giris, kasa},
        {QStringLiteral("Gider Ekle"), QStringLiteral("Gelir  Gider"), QStringLiteral("GIDEREKLE"),
         Kod::gider, Yon::cikis, kasa},
    };
    return liste;
}

bool KasaIslemleri::listele(const QDateTime& tar1, const QDateTime& tar2)
{
    if (tar1 > tar2) {
        bilgiMesaji(tarihHatasi);
        return false;
    }
    // The same range again (after an entry or a deletion) keeps the current row in its place.
    if (model_->sorguVar() && tar1 == tar1_ && tar2 == tar2_)
        model_->yenile();
    else
        model_->setSorgu(qKasa, {{QStringLiteral(":tar1"), tarihMetni(tar1)},
                                 {QStringLiteral(":tar2"), tarihMetni(tar2)}});
    tar1_ = tar1;
    tar2_ = tar2;
    return true;
}

KasaIslemleri::Sonuc KasaIslemleri::yeniIslem(int dugme)
{
    if (dugme < 0 || dugme >= dugmeler().size())
        return Yetkisiz;
    const KasaDugmesi& d = dugmeler()[dugme];
    if (!yetkiKontrol(d.yetki))
        return Yetkisiz;
    return cariIslemGir({d.baslik, OdemeTipi::nakit, d.kod, d.gcKodu, d.cariKodu}) ? Kaydedildi
                                                                                   : Kapatildi;
}

KasaOzeti KasaIslemleri::ozetle(const GridModeli& gorunen) const
{
    KasaOzeti o;
    if (gorunen.sourceModel() != model_)
        return o;
    Para* toplamlar[] = {&o.bankaGiris, &o.bankaCikis, &o.kasaGiris,
                         &o.kasaCikis,  &o.gelir,      &o.gider};
    for (int i = 0; i < ozetAlanlari.size(); ++i)
        *toplamlar[i] = Para::tl(model_->toplam(ozetAlanlari.at(i)));
    return o;
}

bool KasaIslemleri::sil(const GridModeli& gorunen, int satir)
{
    if (satir < 0 || satir >= gorunen.rowCount())
        return false;
    if (!yetkiKontrol(QStringLiteral("KASAISLEMSIL")))
        return false;
    if (!onayAl(QStringLiteral("Seçili işlem kalıcı olarak silinecek. Eminmisiniz")))
        return false;
    const qint64 faturaId = gorunen.deger(satir, QStringLiteral("faturaid")).toLongLong();
    if (faturaId <= 0)
        return false;
    // The movement, its lines, the document and its payment go together or not at all.
    return belgeIsle(BelgeMesaji{QStringLiteral("İşlem silinemedi: "),
                                 QStringLiteral(" Hiçbir kayıt silinmedi.")},
                     [&](BelgeIslemi& islem) {
                         islem.sil(faturaId);
                         return true;
                     })
        .has_value();
}

void KasaIslemleri::raporOzetiniAyarla(const KasaOzeti& ozet)
{
    QVariantMap m = ozet.satir();
    m.insert(QStringLiteral("tar1"), tarihMetni(tar1_));
    m.insert(QStringLiteral("tar2"), tarihMetni(tar2_));
    frxDBKasaOzet.setSatir(m);
}

RaporSablonu KasaIslemleri::kasaSablonu()
{
    kasaKaynaklariniYukle();
    QFile f(QStringLiteral(":/kasa/kasa_rapor.fr3"));
    RaporSablonu s;
    QString hata;
    if (!f.open(QIODevice::ReadOnly) || !RaporSablonu::jsondan(f.readAll(), &s, &hata))
        qWarning("kasa_rapor.fr3 programın içinde okunamadı: %s", qPrintable(hata));
    return s;
}
