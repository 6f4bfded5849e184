#include "stock/stokKarti.h"

#include "core/resimDosyasi.h"

#include "core/ayarDosyasi.h"
#include "core/etkilesim.h"
#include "core/hata.h"
#include "core/oturum.h"
#include "core/para.h"
#include "core/veritabani.h"
#include "pos/terazi.h"
#include "stock/stokBicim.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <cmath>

const QString StokKarti::yeniBaslik = QStringLiteral("Yeni Stok Kaydı");
const QString StokKarti::duzenleBaslik = QStringLiteral("Stok Kartı Düzenle");
const QString StokKarti::masterBaslik = QStringLiteral("Yeni Stok Kaydı (Master Listeden)");

namespace
{
const QString alanlariDoldurun = QStringLiteral("Lütfen tüm gerekli alanları doldurunuz..");

bool ondalikAlan(const QString& alan)
{
    static const QStringList l = {QStringLiteral("satisfiyat1"), QStringLiteral("satisfiyat2"),
                                  QStringLiteral("satisfiyat3"), QStringLiteral("alisfiyat"),
                                  QStringLiteral("sinirsayi")};
    return l.contains(alan, Qt::CaseInsensitive);
}

bool tamsayiAlan(const QString& alan)
{
    static const QStringList l = QStringLiteral("id kdv birim grup marka tipi pasif tartiliUrun "
                                                "tartiCarpan teraziBarkodu serbestsatis giyim")
                                     .split(QLatin1Char(' '));
    return l.contains(alan, Qt::CaseInsensitive);
}

bool esit(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a.toString() == b.toString();
}

QString barkodAlani(int n)
{
    return n == 1 ? QStringLiteral("barkod") : QStringLiteral("barkod") + QString::number(n);
}
} // namespace

// ---------------------------------------------------------------------------------------------

GiyimListesi::GiyimListesi(const QString& tablo, const QString& adAlani, QObject* parent)
    : YerindeListe(tablo, adAlani,
                   adAlani == QLatin1String("renk_adi") ? QStringLiteral("Renk Adı")
                                                        : QStringLiteral("Beden Adı"),
                   parent)
{
    kapat();
}

void GiyimListesi::ac(qint64 stokId)
{
    stokId_ = stokId;
    acik_ = true;
    setFilter(QStringLiteral("stokid = ") + QString::number(stokId));
    setSort(fieldIndex(QStringLiteral("sira")), Qt::AscendingOrder);
    select();
}

void GiyimListesi::kapat()
{
    vazgec();
    stokId_ = 0;
    acik_ = false;
    setFilter(QStringLiteral("1 = 0"));
    select();
}

int GiyimListesi::yeniSatir()
{
    if (!acik_ || (isDirty() && !kaydet()))
        return -1;
    QSqlQuery q(database());
    q.prepare(QStringLiteral("SELECT IFNULL(MAX(sira),0)+1 AS yeni FROM ") + tableName() +
              QStringLiteral(" WHERE stokid = :sid"));
    q.bindValue(QStringLiteral(":sid"), stokId_);
    calistir(q);
    const int sira = q.next() ? q.value(0).toInt() : 1;
    const int satir = rowCount();
    if (!insertRow(satir))
        return -1;
    setData(index(satir, fieldIndex(QStringLiteral("stokid"))), stokId_);
    setData(index(satir, fieldIndex(QStringLiteral("sira"))), sira);
    return satir;
}

bool GiyimListesi::sil(int satir)
{
    return YerindeListe::sil(satir, QStringLiteral("Seçili satır silinecek. Emin misiniz?"));
}

bool GiyimListesi::insertRowIntoTable(const QSqlRecord& values)
{
    QSqlRecord r = values;
    const QVariant s = r.value(QStringLiteral("stokid"));
    if (s.isNull() || s.toString().isEmpty() || s.toLongLong() == 0) {
        r.setValue(QStringLiteral("stokid"), stokId_);
        r.setGenerated(QStringLiteral("stokid"), true);
    }
    return QSqlTableModel::insertRowIntoTable(r);
}

// ---------------------------------------------------------------------------------------------

StokKarti::StokKarti(QObject* parent) : QObject(parent)
{
    bos_ = myConn().record(QStringLiteral("stok"));
    for (int i = 0; i < bos_.count(); ++i)
        bos_.setNull(i);
    renkler_ = new GiyimListesi(QStringLiteral("stok_renk"), QStringLiteral("renk_adi"), this);
    bedenler_ = new GiyimListesi(QStringLiteral("stok_beden"), QStringLiteral("beden_adi"), this);
    birimler_ = new QSqlQueryModel(this);
    gruplar_ = new QSqlQueryModel(this);
    markalar_ = new QSqlQueryModel(this);
    tanimlariYenile();
}

StokKarti::~StokKarti() = default;

void StokKarti::tanimlariYenile()
{
    birimler_->setQuery(QStringLiteral("SELECT id, adi FROM birim ORDER BY id"), myConn());
    gruplar_->setQuery(QStringLiteral("SELECT id, adi FROM grup ORDER BY id"), myConn());
    markalar_->setQuery(QStringLiteral("SELECT id, adi FROM marka ORDER BY id"), myConn());
}

QString StokKarti::baslik() const
{
    switch (mod_) {
    case DuzenleMod:
        return duzenleBaslik;
    case MasterMod:
        return masterBaslik;
    case YeniMod:
        break;
    }
    return yeniBaslik;
}

void StokKarti::kayitKur(const QSqlRecord& r, Durum d, Mod m)
{
    kayit = bos_;
    for (int i = 0; i < bos_.count(); ++i)
        kayit.setValue(i, r.value(bos_.fieldName(i)));
    sakli = kayit;
    durum_ = d;
    kayitVar_ = true;
    degistirildi = false;
    mod_ = m;
    odak_.clear();
    emit degisti();
}

void StokKarti::yeniKayit()
{
    kayitKur(yeniSatir(), Ekle, YeniMod);
}

QSqlRecord StokKarti::yeniSatir() const
{
    QSqlRecord r = bos_;
    r.setValue(QStringLiteral("kdv"), varsayilanKdv);
    return r;
}

bool StokKarti::duzenlemeIcinAc(const QString& stokKodu)
{
    QSqlQuery q(myConn());
    q.prepare(QStringLiteral("SELECT * FROM STOK where stokkodu = :stokkodu"));
    q.bindValue(QStringLiteral(":stokkodu"), stokKodu);
    calistir(q);
    if (q.next()) {
        kayitKur(q.record(), Gozat, DuzenleMod);
        return true;
    }
    kayit = sakli = bos_;
    kayitVar_ = false;
    durum_ = Gozat;
    degistirildi = false;
    mod_ = DuzenleMod;
    emit degisti();
    return false;
}

void StokKarti::masterdanYukle(const QSqlRecord& master)
{
    if (!(kayitVar_ && durum_ == Ekle))
        kayitKur(yeniSatir(), Ekle, MasterMod);
    kayit.setValue(QStringLiteral("barkod"), master.value(QStringLiteral("barkod")));
    kayit.setValue(QStringLiteral("stokadi"), master.value(QStringLiteral("urunAdi")));
    kayit.setValue(QStringLiteral("stokkodu"), master.value(QStringLiteral("stokkodu")));
    // A master row without a rate keeps the one the box shows.
    const QVariant kdv = master.value(QStringLiteral("kdv"));
    if (!kdv.isNull() && !kdv.toString().isEmpty())
        kayit.setValue(QStringLiteral("kdv"), kdv);
    kayit.setValue(QStringLiteral("birim"), master.value(QStringLiteral("birim")));
    kayit.setValue(QStringLiteral("satisfiyat1"), 0.0);
    kayit.setValue(QStringLiteral("satisfiyat2"), 0.0);
    kayit.setValue(QStringLiteral("alisfiyat"), 0.0);
    degistirildi = true;
    mod_ = MasterMod;
    emit degisti();
}

qint64 StokKarti::id() const
{
    if (!kayitVar_ || durum_ == Ekle)
        return 0;
    return kayit.value(QStringLiteral("id")).toLongLong();
}

QVariant StokKarti::deger(const QString& alan) const
{
    return kayitVar_ ? kayit.value(alan) : QVariant();
}

QString StokKarti::metin(const QString& alan) const
{
    return deger(alan).toString();
}

bool StokKarti::bos(const QString& alan) const
{
    const QVariant v = kayit.value(alan);
    return v.isNull() || v.toString().isEmpty();
}

bool StokKarti::duzenlemeyeAl()
{
    if (!kayitVar_)
        return false;
    if (durum_ != Gozat)
        return true;
    if (!yetkiKontrol(QStringLiteral("STOKGUNCELLE")))
        return false;
    durum_ = Duzenle;
    return true;
}

bool StokKarti::duzenle()
{
    const bool oldu = duzenlemeyeAl();
    emit degisti();
    return oldu;
}

bool StokKarti::ayarla(const QString& alan, const QVariant& deger)
{
    if (kayit.indexOf(alan) < 0)
        return false;
    if (!duzenlemeyeAl()) {
        emit degisti();
        return false;
    }
    kayit.setValue(alan, deger);
    degistirildi = true;
    emit degisti();
    return true;
}

bool StokKarti::kutuMetniAyarla(const QString& alan, const QString& metin)
{
    if (metin.isEmpty())
        return ayarla(alan, QVariant());
    if (ondalikAlan(alan) || tamsayiAlan(alan)) {
        bool ok = false;
        const double d = kutuSayisi(metin, &ok);
        if (!ok)
            return false;
        if (tamsayiAlan(alan))
            return ayarla(alan, qlonglong(std::llround(d)));
        return ayarla(alan, d);
    }
    return ayarla(alan, metin);
}

QString StokKarti::kutuMetni(const QString& alan) const
{
    const QVariant v = deger(alan);
    if (v.isNull())
        return {};
    if (ondalikAlan(alan))
        return genelSayi(v.toDouble());
    return v.toString();
}

bool StokKarti::yeniKartaGec()
{
    if (degisiklikVar()) {
        if (degistirildi)
            return kaydet();
        iptal();
    }
    yeniKayit();
    return false;
}

bool StokKarti::reddet(const QString& mesaj, const QString& odak)
{
    bilgiMesaji(mesaj);
    odak_ = odak;
    emit degisti();
    return false;
}

QString StokKarti::lookupAdi(const QString& tablo, const QString& alan) const
{
    const QVariant id = kayit.value(alan);
    if (id.isNull() || id.toString().isEmpty())
        return {};
    QSqlQuery q(myConn());
    q.prepare(QStringLiteral("SELECT adi FROM ") + tablo + QStringLiteral(" WHERE id = :id"));
    q.bindValue(QStringLiteral(":id"), id);
    calistir(q);
    return q.next() ? q.value(0).toString() : QString();
}

bool StokKarti::kaydet()
{
    if (!degisiklikVar())
        return false;
    odak_.clear();
    const QString stokkodu = QStringLiteral("stokkodu");

    if (bos(stokkodu))
        return reddet(QStringLiteral("Stokkodu alanı boş olamaz.."), stokkodu);
    if (bos(QStringLiteral("tartiCarpan")))
        kayit.setValue(QStringLiteral("tartiCarpan"), 1);
    const QString kod = metin(stokkodu);
    const QString kendiId = durum_ == Ekle
                                ? QStringLiteral("-1")
                                : QString::number(sakli.value(QStringLiteral("id")).toLongLong());

    if ((durum_ == Ekle || kod != sakli.value(stokkodu).toString()) &&
        kayitVarMi(QStringLiteral("stok"), stokkodu, kod))
        return reddet(kod + QStringLiteral(" Stokkodu başka bir üründe kayıtlı.."), stokkodu);

    // Every barcode of the card must be free in all eight barcode columns of the other products.
    QSqlQuery q(myConn());
    q.prepare(QStringLiteral("SELECT id, stokkodu FROM stok WHERE id <> ") + kendiId +
              QStringLiteral(" AND (barkod = :pBarkod OR barkod2 = :pBarkod OR barkod3 = "
                             ":pBarkod OR barkod4 = :pBarkod OR barkod5 = :pBarkod OR barkod6 = "
                             ":pBarkod OR barkod7 = :pBarkod OR barkod8 = :pBarkod)"));
    const QString ana = metin(QStringLiteral("barkod")).trimmed();
    for (int n = 1; n <= 8; ++n) {
        const QString b = metin(barkodAlani(n)).trimmed();
        if (b.isEmpty())
            continue;
        q.bindValue(QStringLiteral(":pBarkod"), b);
        calistir(q);
        if (q.next()) {
            const QString sahibi = q.value(1).toString();
            q.finish();
            return reddet(QStringLiteral("\"") + b + QStringLiteral("\" barkodu, ") + sahibi +
                              QStringLiteral(" kodlu başka bir üründe zaten kayıtlı."),
                          barkodAlani(n));
        }
        q.finish();
        if (n >= 2 && b == ana)
            return reddet(QStringLiteral("Barkod") + QString::number(n) +
                              QStringLiteral(" alanındaki barkod, Ana Barkod alanında da mevcut."),
                          barkodAlani(n));
    }

    // The boxes one by one, so the user learns which one is empty and lands in it.
    if (bos(QStringLiteral("stokadi")))
        return reddet(QStringLiteral("Stok Adı alanı boş olamaz.."), QStringLiteral("stokadi"));
    if (bos(QStringLiteral("satisfiyat1")))
        return reddet(QStringLiteral("Satış Fiyat 1 KDV Dahil alanı boş olamaz.."),
                      QStringLiteral("satisfiyat1"));
    if (lookupAdi(QStringLiteral("birim"), QStringLiteral("birim")).isEmpty())
        return reddet(QStringLiteral("Birim alanı boş olamaz"), QStringLiteral("birim"));
    if (lookupAdi(QStringLiteral("grup"), QStringLiteral("grup")).isEmpty())
        return reddet(QStringLiteral("Grup alanı boş olamaz.."), QStringLiteral("grup"));
    // Receipts and invoices take the rate from here: a product without one would sell at 0 %.
    if (bos(QStringLiteral("kdv")))
        return reddet(QStringLiteral("KDV alanı boş olamaz.."), QStringLiteral("kdv"));
    // The till refuses a divisor that fits no shop scale (see tartiCarpaniUygun): 1 and the
    // 1000 of cards set for scales that sent grams both sell per kilogram.
    if (kayit.value(QStringLiteral("tartiliUrun")).toInt() == 1 &&
        !tartiCarpaniUygun(kayit.value(QStringLiteral("tartiCarpan")).toDouble()))
        return reddet(tartiCarpaniUyarisi(kayit.value(QStringLiteral("tartiCarpan")).toDouble()),
                      QStringLiteral("tartiCarpan"));

    if (mod_ == YeniMod) {
        if (kayitVarMi(QStringLiteral("stok"), stokkodu, kod))
            return reddet(kod + QStringLiteral(" Stokkodu başka bir üründe kayıtlı.."), stokkodu);
        const QString ad = metin(QStringLiteral("stokadi"));
        if (kayitVarMi(QStringLiteral("stok"), QStringLiteral("stokadi"), ad))
            return reddet(ad + QStringLiteral(" Adlı ürün zaten kayıtlı.."), stokkodu);
        // An empty barcode is no barcode: it must not clash with other products without one.
        const QString barkod = metin(QStringLiteral("barkod"));
        if (!barkod.isEmpty() &&
            kayitVarMi(QStringLiteral("stok"), QStringLiteral("barkod"), barkod))
            return reddet(barkod + QStringLiteral(" Barkodu başka bir üründe kayıtlı.."), stokkodu);
    }

    // What the database refuses is said as it is; the card keeps what was typed.
    if (!korumali(
            [&] {
                yaz();
                return true;
            },
            false)) {
        emit degisti();
        return false;
    }
    sakli = kayit;
    durum_ = Gozat;
    degistirildi = false;
    emit degisti();
    bilgiMesaji(QStringLiteral("Kayıt başarılı.."));
    return true;
}

void StokKarti::yaz()
{
    // Every column but the key, as the card's row holds it; marka, tipi and pasif go back as
    // they came.
    QStringList sutunlar;
    QList<QVariant> degerler;
    for (int i = 0; i < kayit.count(); ++i) {
        if (kayit.fieldName(i).compare(QLatin1String("id"), Qt::CaseInsensitive) == 0)
            continue;
        sutunlar << QLatin1Char('"') + kayit.fieldName(i) + QLatin1Char('"');
        degerler << kayit.value(i);
    }
    QSqlQuery q(myConn());
    if (durum_ == Ekle) {
        QStringList yerler;
        for (int i = 0; i < sutunlar.size(); ++i)
            yerler << QStringLiteral("?");
        q.prepare(QStringLiteral("INSERT INTO stok (") + sutunlar.join(QStringLiteral(", ")) +
                  QStringLiteral(") VALUES (") + yerler.join(QStringLiteral(", ")) +
                  QLatin1Char(')'));
    } else {
        QStringList atamalar;
        for (const QString& s : std::as_const(sutunlar))
            atamalar << s + QStringLiteral(" = ?");
        q.prepare(QStringLiteral("UPDATE stok SET ") + atamalar.join(QStringLiteral(", ")) +
                  QStringLiteral(" WHERE id = ?"));
        degerler << sakli.value(QStringLiteral("id"));
    }
    for (const QVariant& d : std::as_const(degerler))
        q.addBindValue(d);
    calistir(q);
    if (durum_ == Ekle)
        kayit.setValue(QStringLiteral("id"), q.lastInsertId());
}

void StokKarti::iptal()
{
    if (!kayitVar_)
        return;
    if (durum_ == Ekle) {
        // A row that was never written is gone with its changes.
        kayit = sakli = bos_;
        kayitVar_ = false;
    } else {
        kayit = sakli;
    }
    durum_ = Gozat;
    degistirildi = false;
    odak_.clear();
    emit degisti();
}

void StokKarti::urunuSil(qint64 id)
{
    IslemKoruyucu islem;
    for (const char* sql :
         {"DELETE FROM stok WHERE id = :id", "DELETE FROM stok_renk WHERE stokid = :id",
          "DELETE FROM stok_beden WHERE stokid = :id", "DELETE FROM hssira WHERE stokid = :id"}) {
        QSqlQuery q(myConn());
        q.prepare(QString::fromLatin1(sql));
        q.bindValue(QStringLiteral(":id"), id);
        calistir(q);
    }
    islem.onayla();
}

bool StokKarti::sepetteMi(qint64 id)
{
    return kayitVarMi(QStringLiteral("tmpsatis"), QStringLiteral("stokID"), QString::number(id));
}

const QString StokKarti::sepetteMesaji =
    QStringLiteral("Bu ürün açık veya bekleyen bir satışta bulunuyor. Önce o satışı tamamlayın "
                   "veya iptal edin..");

bool StokKarti::sil()
{
    if (!kayitVar_)
        return false;
    if (durum_ == Ekle) {
        if (onayAl(QStringLiteral("Seçili olan stok kartı tamamen silinecek. Eminmisiniz?")))
            iptal();
        return false;
    }
    if (!yetkiKontrol(QStringLiteral("STOKSIL")))
        return false;
    const QString id = QString::number(sakli.value(QStringLiteral("id")).toLongLong());
    if (kayitVarMi(QStringLiteral("stokhar"), QStringLiteral("stokid"), id)) {
        bilgiMesaji(
            QStringLiteral("Stok kartında başka hareketler var. önce onların silinmesi gerekli.."));
        return false;
    }
    if (sepetteMi(sakli.value(QStringLiteral("id")).toLongLong())) {
        bilgiMesaji(sepetteMesaji);
        return false;
    }
    if (!onayAl(QStringLiteral("Seçili olan stok kartı tamamen silinecek. Eminmisiniz?")))
        return false;
    try {
        urunuSil(sakli.value(QStringLiteral("id")).toLongLong());
    } catch (const VeritabaniHatasi& h) {
        hataBildir(h);
        return false;
    }
    kayit = sakli = bos_;
    kayitVar_ = false;
    durum_ = Gozat;
    degistirildi = false;
    renkler_->kapat();
    bedenler_->kapat();
    emit degisti();
    return true;
}

bool StokKarti::kapatilabilir()
{
    if (!degisiklikVar())
        return true;
    if (!onayAl(QStringLiteral("Kaydedilmemiş değişiklikler var. çıkmak istiyormusunuz?")))
        return false;
    iptal();
    return true;
}

bool StokKarti::kdvUygula(const QString& alan, const QString& fiyatKutusu, const QString& kdvMetni,
                          bool ekle)
{
    if (!duzenlemeyeAl()) {
        emit degisti();
        return false;
    }
    QString t = fiyatKutusu;
    t.remove(QLatin1Char('.'));
    bool ok = false;
    const double fiyat = kutuSayisi(t, &ok);
    if (!ok) {
        emit degisti();
        return false;
    }
    const double oran = kutuSayisi(kdvMetni, &ok);
    if (!ok) {
        duzMesaj(QStringLiteral("'") + kdvMetni + QStringLiteral("' geçerli bir sayı değil"));
        emit degisti();
        return false;
    }
    // A VAT-inclusive price is money: 1,15 + 10 % is 1,27. Taking VAT out keeps every decimal,
    // so that putting it back gives the price again.
    const double yeni =
        ekle ? Para::tl(fiyat + oran / 100.0 * fiyat).tl() : fiyat / (oran / 100.0 + 1.0);
    if (!std::isfinite(yeni)) {
        emit degisti();
        return false;
    }
    kayit.setValue(alan, yeni);
    degistirildi = true;
    emit degisti();
    return true;
}

QString StokKarti::fiyatKutusuBirakildi(const QString& alan, const QString& metin)
{
    const QString yeni = fiyatMetni(metin);
    const QVariant d = yeni.isEmpty() ? QVariant() : QVariant(kutuSayisi(yeni));
    // Passing through a box changes nothing and needs no permission.
    if (!kayitVar_ || esit(d, kayit.value(alan)))
        return kayitVar_ && !d.isNull() ? yeni : kutuMetni(alan);
    if (!ayarla(alan, d))
        return kutuMetni(alan);
    return yeni;
}

QString StokKarti::sayiGirisiBasligi(const QString& alan)
{
    if (alan.compare(QLatin1String("alisfiyat"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Alış Fiyatı Giriniz");
    if (alan.compare(QLatin1String("satisfiyat1"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Satış Fiyatı 1 Giriniz");
    if (alan.compare(QLatin1String("satisfiyat2"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Satış Fiyatı 2 Giriniz");
    if (alan.compare(QLatin1String("sinirsayi"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Kritik Stok Sınırı Giriniz");
    return {};
}

bool StokKarti::sayiGirisi(const QString& alan, const QString& kutuMetni)
{
    const QString baslik = sayiGirisiBasligi(alan);
    if (baslik.isEmpty() || !kayitVar_)
        return false;
    const double sonuc = sayiGir(baslik, kutuMetni);
    // A cancelled dialog gives 0: that clears the warning level but never a price.
    const bool uyari = alan.compare(QLatin1String("sinirsayi"), Qt::CaseInsensitive) == 0;
    if (sonuc > 0 || (uyari && sonuc == 0))
        return ayarla(alan, sonuc);
    return false;
}

bool StokKarti::barkodUret()
{
    if (!duzenlemeyeAl()) {
        emit degisti();
        return false;
    }
    AyarDosyasi ayar = AyarDosyasi::oku();
    QString sayiMetni, tur;
    if (ayar.satirSayisi() == 0) {
        ayar.satirlar.append(QStringLiteral("1000000"));
        sayiMetni = QStringLiteral("1000000");
    } else {
        sayiMetni = ayar.satir(0);
    }
    if (ayar.satirSayisi() < 2) {
        ayar.satirlar.append(QStringLiteral("3"));
        tur = QStringLiteral("3");
    } else {
        tur = ayar.satir(1);
    }
    const std::optional<qint64> sonraki = sonrakiSayac(sayiMetni);
    if (!sonraki) {
        // The file is left as it is: the user sees the value to put right.
        bilgiMesaji(QStringLiteral("ayarlar.txt dosyasındaki barkod sayacı (") + sayiMetni +
                    QStringLiteral(") ile yeni barkod üretilemez.."));
        emit degisti();
        return false;
    }
    const qint64 sayi = *sonraki;
    const QString kod = sayacBarkodu(sayi, tur);
    kayit.setValue(QStringLiteral("barkod"), kod);
    kayit.setValue(QStringLiteral("stokkodu"), kod);
    degistirildi = true;
    ayar.satirAyarla(0, QString::number(sayi));
    if (!ayar.kaydet())
        bilgiMesaji(QStringLiteral("ayarlar.txt dosyasına yazılamadı.."));
    odak_ = QStringLiteral("stokadi");
    emit degisti();
    return true;
}

void StokKarti::barkodGirildi(const QString& barkod)
{
    if (kayitVar_ && !stokKoduKilitli())
        kutuMetniAyarla(QStringLiteral("stokkodu"), barkod);
    odak_ = QStringLiteral("stokadi");
    emit degisti();
}

bool StokKarti::resimYukle(const QString& dosya)
{
    if (!degisiklikVar())
        return false;
    const std::optional<QByteArray> veri = saklanacakResim(dosya);
    if (!veri) {
        bilgiMesaji(QStringLiteral("Girilen Resim Dosyası Hatalı.."));
        return false;
    }
    return ayarla(QStringLiteral("resim"), *veri);
}

bool StokKarti::resmiSil()
{
    if (!degisiklikVar())
        return false;
    return ayarla(QStringLiteral("resim"), QVariant(QMetaType::fromType<QByteArray>()));
}

bool StokKarti::giyimSekmesiGorunur() const
{
    return kayitVar_ && kayit.value(QStringLiteral("giyim")).toInt() == 1;
}

void StokKarti::giyimListeleriniAc()
{
    if (!kayitVar_ || durum_ == Ekle) {
        renkler_->kapat();
        bedenler_->kapat();
        return;
    }
    renkler_->ac(id());
    bedenler_->ac(id());
}

RaporVeriSeti& StokKarti::etiketVerisi()
{
    QStringList alanlar;
    QVariantList satir;
    for (int i = 0; i < bos_.count(); ++i) {
        alanlar << bos_.fieldName(i);
        satir << (kayitVar_ ? kayit.value(i) : QVariant());
    }
    etiket.setSatirlar(alanlar, kayitVar_ ? QList<QVariantList>{satir} : QList<QVariantList>{});
    return etiket;
}
