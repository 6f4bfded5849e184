#include "pos/parcaliOdeme.h"

#include "core/belge.h"
#include "core/etkilesim.h"
#include "core/oturum.h"
#include "core/sabitler.h"
#include "core/veritabani.h"

#include <QSqlQuery>
#include <QVariant>

namespace
{
// Differences under a kuruş are none: the parts are kept in kuruş.
Para kutuDegeri(const QString& metin)
{
    const std::optional<Para> p = Para::oku(metin);
    return p && *p >= Para() ? *p : Para();
}

// The payment type as the shop spells it ("NAKİT" or "Nakit"); empty when it has neither.
QString odemeTipiAdi(const QString& buyuk, const QString& kucuk)
{
    QSqlQuery q(myConn());
    q.prepare(QStringLiteral("select adi from odemetipi where adi = :a or adi = :b order by "
                             "case when adi = :a then 0 else 1 end"));
    q.bindValue(QStringLiteral(":a"), buyuk);
    q.bindValue(QStringLiteral(":b"), kucuk);
    calistir(q);
    return q.next() ? q.value(0).toString() : QString();
}
} // namespace

ParcaliOdeme::Durum ParcaliOdeme::durum(Para toplam, const QString& nakit, const QString& kredi)
{
    // Only cash gives change: a card charged more than the total is no change but a mistake,
    // and confirming it is refused.
    const Para kart = kutuDegeri(kredi);
    if (kart > toplam)
        return {Durum::KartFazla, kart - toplam, QStringLiteral("KART TUTARI FAZLA"),
                QStringLiteral("ÖDEMEYİ TAMAMLA")};
    const Para kalan = toplam - (kutuDegeri(nakit) + kart);
    if (kalan > Para())
        return {Durum::Borc, kalan, QStringLiteral("KALAN BORÇ (VERESİYE)"),
                QStringLiteral("VERESİYE BİTİR")};
    if (kalan < Para())
        return {Durum::ParaUstu, -kalan, QStringLiteral("VERİLECEK PARA ÜSTÜ"),
                QStringLiteral("SATIŞI TAMAMLA")};
    return {Durum::Tamam, Para(), QStringLiteral("ÖDEME TAMAMLANDI"), QStringLiteral("TAMAMLA")};
}

Para ParcaliOdeme::tamamla(Para toplam, const QString& digerKutu)
{
    const Para kalan = toplam - kutuDegeri(digerKutu);
    return kalan > Para() ? kalan : Para();
}

std::optional<QString> ParcaliOdeme::tusMetni(int tus, const QString& metin)
{
    if (tus == Qt::Key_Backspace)
        return QString();
    if (tus == Qt::Key_Period || tus == Qt::Key_Comma)
        return QStringLiteral(",");
    if (metin.size() == 1 && metin.at(0).isDigit() && metin.at(0).unicode() < 128)
        return metin;
    return std::nullopt;
}

std::optional<ParcaliOdeme::Parcalar> ParcaliOdeme::onayla(Para toplam, const QString& nakit,
                                                           const QString& kredi)
{
    // An empty box is 0; anything else must be an amount, or the customer's account would
    // silently take the whole total as debt.
    auto oku = [](const QString& m) -> std::optional<Para> {
        if (m.trimmed().isEmpty())
            return Para();
        const std::optional<Para> p = Para::oku(m);
        if (!p || *p < Para())
            return std::nullopt;
        return p;
    };
    const std::optional<Para> n = oku(nakit), k = oku(kredi);
    if (!n || !k) {
        duzMesaj(QStringLiteral("Lütfen geçerli bir tutar giriniz."));
        return std::nullopt;
    }
    // The card pays what was charged to it; more than the total would book money never taken.
    if (*k > toplam) {
        duzMesaj(QStringLiteral("Kredi kartı tutarı toplam tutarı aşamaz.."));
        return std::nullopt;
    }
    Parcalar p{*n, *k, Para()};
    const Para kalan = toplam - (p.nakit + p.kredi);
    if (kalan > Para())
        p.veresiye = kalan;
    else if (kalan < Para())
        p.nakit = p.nakit + kalan; // the change comes out of the cash part, never the card's
    return p;
}

bool ParcaliOdeme::parcaliSatis(const QString& cariKutusu,
                                const std::function<std::optional<Parcalar>(Para toplam)>& diyalog,
                                const std::function<void()>& sepetBosaldi)
{
    const std::optional<Para> toplam = korumali(
        []() -> std::optional<Para> {
            QSqlQuery q = calistir(QStringLiteral(
                "select count(*), coalesce(sum(Toplam), 0) from tmpsatis where beklemede=0"));
            if (!q.next() || q.value(0).toInt() == 0)
                return std::nullopt;
            return Para::tl(q.value(1).toDouble());
        },
        std::optional<Para>{});
    if (!toplam || *toplam <= Para())
        return false;
    // The walk-in customer is the fixed account, never whichever account happens to be "1".
    const QString ad = cariKutusu.trimmed();
    qint64 cariId = Cari::perakende;
    if (!ad.isEmpty() && ad != Cari::perakendeAdi) {
        const QString id = korumali([&] { return cariIdBul(ad); }, QString());
        if (!id.isEmpty())
            cariId = id.toLongLong();
    }
    const std::optional<Parcalar> p = diyalog(*toplam);
    if (!p)
        return false;
    if (p->veresiye > Para() && cariId == Cari::perakende) {
        duzMesaj(QStringLiteral("DİKKAT: ") + p->veresiye.bicim() +
                 QStringLiteral(" TL veresiye kalmaktadır.\r\nLütfen işlemi iptal edip bir Cari "
                                "(Müşteri) seçiniz!"));
        return false;
    }
    return kaydet(*p, cariId, sepetBosaldi);
}

bool ParcaliOdeme::kaydet(const Parcalar& p, qint64 cariId,
                          const std::function<void()>& sepetBosaldi)
{
    const auto yazildi = belgeIsle(BelgeMesaji{}, [&](BelgeIslemi& islem) {
        struct {
            const QString& buyuk;
            QString kucuk;
            Para tutar;
            bool odemeSatiri;
        } tipler[] = {{OdemeTipi::nakit, QStringLiteral("Nakit"), p.nakit, true},
                      {OdemeTipi::krediKarti, QStringLiteral("Kredi Kartı"), p.kredi, true},
                      {OdemeTipi::veresiye, QStringLiteral("Veresiye"), p.veresiye, false}};
        Belge b;
        for (const auto& t : tipler) {
            const QString adi = odemeTipiAdi(t.buyuk, t.kucuk);
            if (adi.isEmpty())
                throw BelgeReddi(QStringLiteral("HATA: \"") + t.buyuk +
                                 QStringLiteral("\" ödeme tipi bulunamadı!"));
            if (t.tutar > Para())
                b.parcalar << OdemeParcasi{adi, t.tutar, t.odemeSatiri};
        }
        b.tipi = Kod::parcali;
        b.noOnEki = Kod::parcaliSatis;
        b.cariId = cariId;
        b.tarih = QDateTime::currentDateTime();
        b.aciklama = QStringLiteral("Parçalı Satış");
        b.personelId = aktifKullaniciId;
        b.stokGcKodu = Yon::cikis;
        Para toplam;
        QSqlQuery q = calistir(QStringLiteral(
            "select stokID, adet, KDV, Fiyat, iskonto, Toplam from tmpSatis where beklemede=0 "
            "order by id"));
        while (q.next()) {
            StokSatiri l;
            l.stokId = q.value(0).toLongLong();
            l.miktar = q.value(1).toDouble();
            l.kdv = q.value(2).toDouble();
            l.fiyat = q.value(3).toDouble();
            l.iskonto = Para::tl(q.value(4).toDouble());
            l.tutar = Para::tl(q.value(5).toDouble());
            toplam += *l.tutar;
            b.satirlar << l;
        }
        // The charge is the basket, and the parts must add up to it to the kuruş.
        if (b.satirlar.isEmpty() || p.nakit + p.kredi + p.veresiye != toplam)
            throw BelgeReddi(QStringLiteral("Hata: sepet değişti, ödeme tutarı sepet toplamını "
                                            "tutmuyor."));
        b.cariSatirlari << CariSatiri{cariId, Yon::borc, Kod::parcaliSatis, toplam};
        for (Para odenen : {p.nakit, p.kredi})
            if (odenen > Para())
                b.cariSatirlari << CariSatiri{cariId, Yon::alacak, Kod::tahsilat, odenen};
        islem.yaz(b);
        // The sold lines go with the sale, as a cash sale's do: a basket still there after the
        // commit could be sold a second time.
        calistir(QStringLiteral("delete from tmpSatis where beklemede=0"));
        return true;
    });
    if (!yazildi)
        return false;
    if (sepetBosaldi)
        sepetBosaldi();
    bilgiMesaji(QStringLiteral("Parçalı Satış ve Stok İşlemleri Tamamlandı."));
    return true;
}
