#include "pos/fiyatIslemleri.h"

#include "core/bicim.h"
#include "core/etkilesim.h"
#include "core/hata.h"
#include "core/para.h"
#include "core/veritabani.h"
#include "pos/hizliSatis.h"

#include <QSqlQuery>
#include <QVariant>
#include <cmath>

namespace
{
QList<qint64> satirlar(const QString& sql, qint64 id)
{
    QSqlQuery q(myConn());
    q.prepare(sql);
    q.bindValue(QStringLiteral(":id"), id);
    calistir(q);
    QList<qint64> l;
    while (q.next())
        l << q.value(0).toLongLong();
    return l;
}
} // namespace

bool FiyatIslemleri::fiyatGuncelle(qint64 stokId, const QString& fiyatAlani, double fiyat)
{
    // The column name goes into the statement, so only the two price levels are taken.
    if (fiyatAlani != u"satisfiyat1" && fiyatAlani != u"satisfiyat2")
        return false;
    const Para yeni = Para::tl(fiyat);
    try {
        IslemKoruyucu islem;
        QSqlQuery q(myConn());
        q.prepare(QStringLiteral("update stok set ") + fiyatAlani +
                  QStringLiteral(" = :fiyat where id = :id"));
        q.bindValue(QStringLiteral(":fiyat"), yeni.tl());
        q.bindValue(QStringLiteral(":id"), stokId);
        calistir(q);
        QSqlQuery s(myConn());
        s.prepare(QStringLiteral(
            "update tmpsatis set Fiyat = :fiyat where stokID = :id and beklemede = 0"));
        s.bindValue(QStringLiteral(":fiyat"), yeni.tl());
        s.bindValue(QStringLiteral(":id"), stokId);
        calistir(s);
        for (qint64 satir : satirlar(QStringLiteral("select id from tmpsatis where stokID = :id "
                                                    "and beklemede = 0"),
                                     stokId))
            sepetSatiriToplaminiYaz(satir);
        islem.onayla();
    } catch (const VeritabaniHatasi& h) {
        qWarning("fiyat güncellenemedi: %s", qUtf8Printable(h.teknik()));
        hataMesaji(QStringLiteral("Fiyat güncellenirken hata oluştu: ") + h.metin());
        return false;
    }
    bilgiMesaji(QStringLiteral("Fiyat Başarıyla Güncellendi: ") + yeni.bicim() +
                QStringLiteral(" ₺"));
    return true;
}

bool FiyatIslemleri::urunFiyatiGuncelle(qint64 stokId, const QString& fiyatAlani)
{
    if (stokId <= 0)
        return false;
    const double fiyat = sayiGir(QStringLiteral("YENİ SATIŞ FİYATINI GİRİNİZ"), QString());
    if (!(fiyat > 0) || !std::isfinite(fiyat))
        return false;
    return fiyatGuncelle(stokId, fiyatAlani, fiyat);
}

QString FiyatIslemleri::topluIslemBasligi(TopluIslem islem)
{
    switch (islem) {
    case TopluIslem::YuzdeArttir:
        return QStringLiteral("% Yüzde Arttır");
    case TopluIslem::YuzdeIndir:
        return QStringLiteral("% Yüzde İndir");
    case TopluIslem::TutarArttir:
        return QStringLiteral("(+) Tutar Ekle (TL Arttır)");
    case TopluIslem::TutarIndir:
        return QStringLiteral("(-) Tutar Çıkar (TL İndir)");
    case TopluIslem::FiyatSabitle:
        break;
    }
    return QStringLiteral("(=) Fiyatı Bu Rakama Sabitle");
}

std::optional<double> FiyatIslemleri::topluDegerOku(const QString& metin)
{
    bool tamam = false;
    const double d = sayiOku(metin.trimmed(), &tamam);
    if (!tamam || !std::isfinite(d) || d < 0) {
        duzMesaj(QStringLiteral("Lütfen geçerli bir sayı giriniz (Örn: 10 veya 10,5)"));
        return std::nullopt;
    }
    return d;
}

bool FiyatIslemleri::topluFiyatGuncelle(const QList<qint64>& ids, TopluIslem islem, double deger)
{
    if (ids.isEmpty())
        return false;
    try {
        IslemKoruyucu tx;
        // Computed here, rounded to the kuruş, all checked before any is written.
        QList<QPair<qint64, Para>> yeni;
        QSqlQuery q(myConn());
        q.prepare(QStringLiteral("select coalesce(satisfiyat1, 0) from stok where id = :id"));
        for (qint64 id : ids) {
            q.bindValue(QStringLiteral(":id"), id);
            calistir(q);
            if (!q.next())
                continue;
            const double f = q.value(0).toDouble();
            q.finish();
            double sonuc = 0;
            switch (islem) {
            case TopluIslem::YuzdeArttir:
                sonuc = f + f * deger / 100;
                break;
            case TopluIslem::YuzdeIndir:
                sonuc = f - f * deger / 100;
                break;
            case TopluIslem::TutarArttir:
                sonuc = f + deger;
                break;
            case TopluIslem::TutarIndir:
                sonuc = f - deger;
                break;
            case TopluIslem::FiyatSabitle:
                sonuc = deger;
                break;
            }
            const Para p = Para::tl(sonuc);
            if (p < Para()) {
                duzMesaj(QStringLiteral(
                    "İşlem sonucunda eksi fiyat oluşuyor. Fiyatlar değiştirilmedi."));
                return false;
            }
            yeni << qMakePair(id, p);
        }
        QSqlQuery u(myConn());
        u.prepare(QStringLiteral("update stok set satisfiyat1 = :fiyat where id = :id"));
        for (const auto& [id, fiyat] : yeni) {
            u.bindValue(QStringLiteral(":fiyat"), fiyat.tl());
            u.bindValue(QStringLiteral(":id"), id);
            calistir(u);
        }
        tx.onayla();
        duzMesaj(QStringLiteral("Seçili ") + QString::number(yeni.size()) +
                 QStringLiteral(" ürünün fiyatı güncellendi."));
        return true;
    } catch (const VeritabaniHatasi& h) {
        hataBildir(h, QStringLiteral("Fiyatlar güncellenemedi: "));
        return false;
    }
}

std::optional<double> FiyatIslemleri::iskontoOraniOku(const QString& metin)
{
    bool tamam = false;
    const double d = sayiOku(metin.trimmed(), &tamam);
    if (!tamam || !std::isfinite(d) || d < 0 || d > 100) {
        bilgiMesaji(
            QStringLiteral("Lütfen Tam yada Ondalıklı Sayı Giriniz. (55 yada 15,50 gibi)") +
            (tamam ? QStringLiteral("\nİskonto oranı 0 ile 100 arasında olmalıdır.") : QString()));
        return std::nullopt;
    }
    return d;
}

bool FiyatIslemleri::satirIskontosu(int satirId, double oran)
{
    return korumali(
        [&] {
            QSqlQuery q(myConn());
            q.prepare(QStringLiteral(
                "select adet, Fiyat from tmpsatis where id = :id and beklemede = 0"));
            q.bindValue(QStringLiteral(":id"), satirId);
            calistir(q);
            if (!q.next())
                return false;
            const Para iskonto =
                oran == 0 ? Para()
                          : Para::tl(q.value(0).toDouble() * q.value(1).toDouble() * oran / 100);
            q.finish();
            QSqlQuery u(myConn());
            u.prepare(QStringLiteral("update tmpsatis set iskonto = :i where id = :id"));
            u.bindValue(QStringLiteral(":i"), iskonto.tl());
            u.bindValue(QStringLiteral(":id"), satirId);
            calistir(u);
            sepetSatiriToplaminiYaz(satirId);
            return true;
        },
        false);
}
