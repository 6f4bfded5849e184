#include "cash/kasaIslemleri.h"

#include "core/belge.h"
#include "core/bicim.h"
#include "core/etkilesim.h"
#include "core/gridModeli.h"
#include "core/hata.h"
#include "core/oturum.h"
#include "core/sabitler.h"
#include "core/veritabani.h"

#include <QFile>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>

const QString KasaIslemleri::sablonYolu = QStringLiteral("Raporlar\\kasa_rapor.fr3");
const QString KasaIslemleri::tarihHatasi =
    QStringLiteral("Başlangıç tarihi bitiş tarihinden sonra olamaz.");

namespace
{
// Every join inner: an entry is listed only with its document, payment, account and movement
// name, and only when the document carries the same code and account as the movement.
const QString qKasa = QStringLiteral(
    "select carihar.tutar as tutar, fatura.tarih as tarih, fatura.personelid, "
    "harekettip.adi as adi, fatura.aciklama, fatura.ID as faturaid, odeme.ID as odemeid "
    "from carihar "
    "inner join fatura on carihar.faturaid = fatura.id "
    "inner join odeme on fatura.odemeid = odeme.id "
    "inner join cari on carihar.cariid = cari.id and fatura.cariid = cari.id "
    "inner join harekettip on carihar.tipi = harekettip.kod and fatura.tipi = harekettip.kod "
    "where carihar.tipi in ('BA', 'BC', 'KA', 'KC', 'GL', 'GD') "
    "and fatura.tarih >= :tar1 and fatura.tarih <= :tar2 "
    "order by fatura.tarih, carihar.id");

enum Toplam { BankaGiris, BankaCikis, KasaGiris, KasaCikis, Gelir, Gider, ToplamYok };

Toplam toplamYeri(const QString& ad)
{
    static const QString adlar[] = {QStringLiteral("BANKA GİRİŞ"), QStringLiteral("BANKA ÇIKIŞ"),
                                    QStringLiteral("KASA GİRİŞ"),  QStringLiteral("KASA ÇIKIŞ"),
                                    QStringLiteral("GELİR"),       QStringLiteral("GİDER")};
    for (int i = 0; i < ToplamYok; ++i)
        if (ad == adlar[i])
            return static_cast<Toplam>(i);
    return ToplamYok;
}

// The summaries read like the grid's amounts beside them: 1.500,00 TL.
QString tl(Para p)
{
    return p.bicim() + QStringLiteral(" TL");
}

QString bakiye(Para p)
{
    return QStringLiteral("Bakiye : ") + p.bicim();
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
    model_ = new QSqlQueryModel(this);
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
    return korumali(
        [&] {
            QSqlQuery q(myConn());
            if (!q.prepare(qKasa))
                throw VeritabaniHatasi(q.lastError(), qKasa);
            tarihBagla(q, QStringLiteral(":tar1"), tar1);
            tarihBagla(q, QStringLiteral(":tar2"), tar2);
            calistir(q);
            model_->setQuery(std::move(q));
            while (model_->canFetchMore())
                model_->fetchMore();
            tar1_ = tar1;
            tar2_ = tar2;
            satirlariOku();
            return true;
        },
        false);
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

void KasaIslemleri::satirlariOku()
{
    satirlar_.clear();
    const QSqlRecord r = model_->record();
    const int adi = r.indexOf(QStringLiteral("adi")), tutar = r.indexOf(QStringLiteral("tutar"));
    if (adi < 0 || tutar < 0)
        return;
    satirlar_.reserve(model_->rowCount());
    for (int i = 0; i < model_->rowCount(); ++i)
        satirlar_.append({toplamYeri(model_->index(i, adi).data().toString()),
                          Para::tl(model_->index(i, tutar).data().toDouble())});
}

KasaOzeti KasaIslemleri::ozetle(const GridModeli& gorunen) const
{
    KasaOzeti o;
    if (gorunen.sourceModel() != model_)
        return o;
    Para* toplamlar[] = {&o.bankaGiris, &o.bankaCikis, &o.kasaGiris,
                         &o.kasaCikis,  &o.gelir,      &o.gider};
    for (int r = 0; r < gorunen.rowCount(); ++r) {
        const int k = gorunen.mapToSource(gorunen.index(r, 0)).row();
        if (k < 0 || k >= satirlar_.size())
            continue;
        const auto& [yer, tutar] = satirlar_[k];
        if (yer != ToplamYok)
            *toplamlar[yer] += tutar;
    }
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
