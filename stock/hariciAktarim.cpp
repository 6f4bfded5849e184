#include "stock/hariciAktarim.h"

#include "core/etkilesim.h"
#include "core/para.h"
#include "core/platform.h"
#include "core/veritabani.h"

#include <QFile>
#include <QHash>
#include <QScopeGuard>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace
{
// No product of a shop costs more; the till could not total a line of it.
constexpr double enFazlaFiyat = 1e9;

QString iniYolu()
{
    return kurulumYolu(QStringLiteral("baglanti.ini"));
}

// An ODBC value; in braces when it holds what would end it early (";" in a password). Some
// drivers take braces literally, so plain values stay plain.
QString odbcDegeri(const QString& d)
{
    if (!d.contains(QLatin1Char(';')) && !d.contains(QLatin1Char('{')) &&
        !d.contains(QLatin1Char('}')) && d.trimmed() == d)
        return d;
    QString s = d;
    return QLatin1Char('{') + s.replace(QLatin1Char('}'), QStringLiteral("}}")) + QLatin1Char('}');
}

const QString barkodlarda =
    QStringLiteral("(barkod = :b OR barkod2 = :b OR barkod3 = :b OR barkod4 = :b OR barkod5 = :b "
                   "OR barkod6 = :b OR barkod7 = :b OR barkod8 = :b)");

// The import's statements, prepared once while rows are written: a hundred thousand rows
// would otherwise prepare half a million statements.
QHash<QString, QSqlQuery>* hazirSorgular = nullptr;

QSqlQuery& sorgu(const QString& sql, QSqlQuery& yedek)
{
    if (!hazirSorgular) {
        yedek = QSqlQuery(myConn());
        yedek.prepare(sql);
        return yedek;
    }
    auto it = hazirSorgular->find(sql);
    if (it == hazirSorgular->end()) {
        QSqlQuery q(myConn());
        q.setForwardOnly(true);
        q.prepare(sql);
        it = hazirSorgular->insert(sql, q);
    }
    return *it;
}

QVariant tek(const QString& sql, const QList<QPair<QString, QVariant>>& degerler)
{
    QSqlQuery yedek;
    QSqlQuery& q = sorgu(sql, yedek);
    for (const auto& d : degerler)
        q.bindValue(d.first, d.second);
    calistir(q);
    const QVariant v = q.next() ? q.value(0) : QVariant();
    q.finish();
    return v;
}

// A source barcode that another local product already holds, in any barcode column: the till
// would pick either of the two.
QString barkodCakismasi(const HariciAktarim::KaynakSatiri& s)
{
    for (const QString& b : {s.barkod, s.barkod2, s.barkod3}) {
        if (b.isEmpty())
            continue;
        const QVariant diger =
            tek(QStringLiteral("SELECT stokkodu FROM stok WHERE ") + barkodlarda +
                    QStringLiteral(" AND coalesce(barkod, '') <> :ana"),
                {{QStringLiteral(":b"), b}, {QStringLiteral(":ana"), s.barkod}});
        if (diger.isValid())
            return QStringLiteral("\"") + s.kod + QStringLiteral("\" (") + s.barkod +
                   QStringLiteral("): \"") + b + QStringLiteral("\" barkodu ") + diger.toString() +
                   QStringLiteral(" kodlu üründe kayıtlı, aktarılmadı.");
    }
    return QString();
}

// A price of the other program: none is 0; a text that is no number, a negative one or one no
// till can sell is not taken. Rounded to the kuruş, as every price is kept.
std::optional<double> fiyat(const QVariant& v)
{
    if (v.isNull())
        return 0.0;
    bool tamam = false;
    const double d = v.toDouble(&tamam);
    if (!tamam || !std::isfinite(d) || d < 0 || d > enFazlaFiyat)
        return std::nullopt;
    return Para::tl(d).tl();
}

// The VAT rate: none is 18; otherwise a whole percentage from 0 to 100.
std::optional<int> kdvOrani(const QVariant& v)
{
    if (v.isNull())
        return 18;
    bool tamam = false;
    const double d = v.toDouble(&tamam);
    if (!tamam || !std::isfinite(d) || d < 0 || d > 100)
        return std::nullopt;
    return qRound(d);
}

// Why the row is not taken as it is; empty when it is.
QString satirReddi(const HariciAktarim::KaynakSatiri& s)
{
    const QString bas =
        QStringLiteral("\"") + s.kod + QStringLiteral("\" (") + s.barkod + QStringLiteral("): ");
    if (s.ad.isEmpty())
        return bas + QStringLiteral("stok adı boş, aktarılmadı.");
    if (!kdvOrani(s.kdv))
        return bas + QStringLiteral("KDV oranı \"") + s.kdv.toString() +
               QStringLiteral("\" geçersiz, aktarılmadı.");
    for (const QVariant* f : {&s.fiyat1, &s.fiyat2, &s.alis})
        if (!fiyat(*f))
            return bas + QStringLiteral("fiyat \"") + f->toString() +
                   QStringLiteral("\" geçersiz, aktarılmadı.");
    return barkodCakismasi(s);
}

void satirYaz(HariciAktarim::KaynakSatiri s)
{
    const QList<QPair<QString, QVariant>> ana{{QStringLiteral(":barkod"), s.barkod}};
    if (tek(QStringLiteral("SELECT id FROM stok WHERE stokadi = :stokadi AND barkod <> :barkod"),
            {{QStringLiteral(":stokadi"), s.ad}, {QStringLiteral(":barkod"), s.barkod}})
            .isValid())
        s.ad += QStringLiteral(" [") + s.kod + QLatin1Char(']');
    if (tek(QStringLiteral("SELECT id FROM stok WHERE stokkodu = :stokkodu AND barkod <> :barkod"),
            {{QStringLiteral(":stokkodu"), s.kod}, {QStringLiteral(":barkod"), s.barkod}})
            .isValid())
        s.kod += QLatin1Char('-') + s.barkod;
    const bool var =
        tek(QStringLiteral("SELECT id FROM stok WHERE barkod = :barkod"), ana).isValid();
    QSqlQuery yedek;
    QSqlQuery& q =
        sorgu(var ? QStringLiteral(
                        "UPDATE stok SET stokkodu = :stokkodu, stokadi = :stokadi, kdv = :kdv, "
                        "satisfiyat1 = :satisfiyat1, satisfiyat2 = :satisfiyat2, alisfiyat = "
                        ":alisfiyat, barkod2 = :barkod2, barkod3 = :barkod3 WHERE barkod = "
                        ":barkod")
                  : QStringLiteral(
                        "INSERT INTO stok (barkod, stokkodu, stokadi, kdv, satisfiyat1, "
                        "satisfiyat2, alisfiyat, barkod2, barkod3, grup, birim) VALUES (:barkod, "
                        ":stokkodu, :stokadi, :kdv, :satisfiyat1, :satisfiyat2, :alisfiyat, "
                        ":barkod2, :barkod3, 1, 1)"),
              yedek);
    // A code the source left empty is an empty text: the column may not be NULL.
    q.bindValue(QStringLiteral(":barkod"), s.barkod);
    q.bindValue(QStringLiteral(":stokkodu"), s.kod.isNull() ? QString(u""_s) : s.kod);
    q.bindValue(QStringLiteral(":stokadi"), s.ad);
    q.bindValue(QStringLiteral(":kdv"), *kdvOrani(s.kdv));
    // The sale price may not be empty in the product table: a missing one imports as 0.
    q.bindValue(QStringLiteral(":satisfiyat1"), *fiyat(s.fiyat1));
    q.bindValue(QStringLiteral(":satisfiyat2"), *fiyat(s.fiyat2));
    q.bindValue(QStringLiteral(":alisfiyat"), *fiyat(s.alis));
    q.bindValue(QStringLiteral(":barkod2"), s.barkod2.isEmpty() ? QVariant() : s.barkod2);
    q.bindValue(QStringLiteral(":barkod3"), s.barkod3.isEmpty() ? QVariant() : s.barkod3);
    calistir(q);
}
} // namespace

BaglantiAyari HariciAktarim::ayarOku()
{
    BaglantiAyari a;
    QSettings ini(iniYolu(), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("MSSQL"));
    a.sunucu = ini.value(QStringLiteral("Sunucu"), a.sunucu).toString();
    a.veritabani = ini.value(QStringLiteral("Veritabani"), a.veritabani).toString();
    a.kullanici = ini.value(QStringLiteral("Kullanici"), a.kullanici).toString();
    a.sifre = ini.value(QStringLiteral("Sifre"), a.sifre).toString();
    a.surucu = ini.value(QStringLiteral("Surucu"), a.surucu).toString();
    return a;
}

QString HariciAktarim::ayarKaydet(const BaglantiAyari& a)
{
    {
        QSettings ini(iniYolu(), QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("MSSQL"));
        ini.setValue(QStringLiteral("Sunucu"), a.sunucu);
        ini.setValue(QStringLiteral("Veritabani"), a.veritabani);
        ini.setValue(QStringLiteral("Kullanici"), a.kullanici);
        ini.setValue(QStringLiteral("Sifre"), a.sifre);
        if (!a.surucu.isEmpty())
            ini.setValue(QStringLiteral("Surucu"), a.surucu);
        ini.endGroup();
        ini.sync();
        if (ini.status() != QSettings::NoError)
            return QStringLiteral("baglanti.ini yazılamadı");
    }
    QFile::setPermissions(iniYolu(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return QString();
}

QString HariciAktarim::baglantiMetni(const BaglantiAyari& a)
{
    if (!a.surucu.isEmpty())
        return QStringLiteral("DRIVER={") + a.surucu + QStringLiteral("}") +
               QStringLiteral(";Database=") + odbcDegeri(a.veritabani) + QLatin1Char(';');
    // "IP,port" names the port; "IP\Instance" is found through the server's browser service.
    QString sunucu = a.sunucu.trimmed(), port;
    const qsizetype virgul = sunucu.indexOf(QLatin1Char(','));
    if (virgul >= 0) {
        port = sunucu.mid(virgul + 1).trimmed();
        sunucu = sunucu.left(virgul).trimmed();
    }
    QString s = QStringLiteral("DRIVER={FreeTDS};SERVER=") + odbcDegeri(sunucu);
    if (!port.isEmpty())
        s += QStringLiteral(";PORT=") + port;
    return s + QStringLiteral(";DATABASE=") + odbcDegeri(a.veritabani) + QStringLiteral(";UID=") +
           odbcDegeri(a.kullanici) + QStringLiteral(";PWD=") + odbcDegeri(a.sifre) +
           QStringLiteral(";TDS_Version=7.4;ClientCharset=UTF-8;");
}

HariciAktarim::Sonuc HariciAktarim::aktar(const BaglantiAyari& a,
                                          const std::function<void(int, int)>& ilerleme)
{
    Sonuc sonuc;
    if ((a.surucu.isEmpty() && a.sunucu.trimmed().isEmpty()) || a.veritabani.trimmed().isEmpty()) {
        bilgiMesaji(QStringLiteral("Lütfen önce bağlantı ayarlarını doldurun ve kaydedin."));
        return sonuc;
    }
    const QString ad = QStringLiteral("kaynak_") + QUuid::createUuid().toString();
    QList<KaynakSatiri> satirlar;
    QString baglanamadi, bos;
    {
        QSqlDatabase kaynak = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), ad);
        kaynak.setDatabaseName(baglantiMetni(a));
        // A dead server must not hold the wizard for minutes.
        kaynak.setConnectOptions(
            QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=10;SQL_ATTR_CONNECTION_TIMEOUT=30"));
        if (!kaynak.open()) {
            baglanamadi = kaynak.lastError().text();
        } else {
            QSqlQuery q(kaynak);
            q.setForwardOnly(true);
            if (!q.exec(QStringLiteral(
                    "SELECT stok_kod, stok_cinsi1, stok_barkod1, stok_barkod2, stok_barkod3, "
                    "stok_satis_kdv, stok_fiyati1, stok_fiyati2, stok_alis FROM STOK_KARTLARI "
                    "WHERE stok_barkod1 IS NOT NULL AND stok_barkod1 <> ''")))
                baglanamadi = q.lastError().text();
            while (q.next())
                satirlar.append({q.value(0).toString(), q.value(1).toString(),
                                 q.value(2).toString(), q.value(3).toString(),
                                 q.value(4).toString(), q.value(5), q.value(6), q.value(7),
                                 q.value(8)});
        }
        kaynak.close();
    }
    QSqlDatabase::removeDatabase(ad);
    if (!baglanamadi.isEmpty()) {
        qWarning("dış veritabanı: %s", qUtf8Printable(baglanamadi));
        bilgiMesaji(QStringLiteral("Kavela (MS SQL) Sunucusuna bağlanılamadı!\nHata: ") +
                    baglanamadi);
        return sonuc;
    }
    if (satirlar.isEmpty()) {
        bilgiMesaji(QStringLiteral("Kavela veritabanında aktarılacak barkodlu ürün bulunamadı."));
        return sonuc;
    }
    return satirlariYaz(satirlar, ilerleme);
}

HariciAktarim::Sonuc HariciAktarim::satirlariYaz(QList<KaynakSatiri> satirlar,
                                                 const std::function<void(int, int)>& ilerleme)
{
    Sonuc sonuc;
    QHash<QString, QSqlQuery> hazir;
    hazirSorgular = &hazir;
    const auto birak = qScopeGuard([] { hazirSorgular = nullptr; });
    try {
        IslemKoruyucu islem;
        for (int i = 0; i < satirlar.size(); ++i) {
            if (ilerleme)
                ilerleme(i + 1, static_cast<int>(satirlar.size()));
            KaynakSatiri& s = satirlar[i];
            for (QString* t : {&s.kod, &s.ad, &s.barkod, &s.barkod2, &s.barkod3})
                *t = t->trimmed();
            if (s.barkod.isEmpty()) {
                ++sonuc.barkodsuz; // only blanks: no barcode to find it by
                continue;
            }
            const QString red = satirReddi(s);
            if (!red.isEmpty()) {
                sonuc.atlananlar << red;
                continue;
            }
            satirYaz(s);
            ++sonuc.yazilan;
        }
        islem.onayla();
    } catch (const VeritabaniHatasi& h) {
        qWarning("dış veritabanı aktarımı: %s", qUtf8Printable(h.teknik()));
        bilgiMesaji(QStringLiteral("Kayıt esnasında bir sorun oluştu, işlem geri alındı!\nHata: ") +
                    h.metin());
        return Sonuc{};
    }
    sonuc.yapildi = true;
    QString mesaj =
        QStringLiteral("Harika! Kavela verileri başarıyla sisteminize aktarıldı/güncellendi.");
    if (!sonuc.atlananlar.isEmpty())
        mesaj += QStringLiteral("\n") + QString::number(sonuc.yazilan) +
                 QStringLiteral(" ürün yazıldı, ") + QString::number(sonuc.atlananlar.size()) +
                 QStringLiteral(" ürün atlandı:\n") + sonuc.atlananlar.join(QLatin1Char('\n'));
    bilgiMesaji(mesaj);
    return sonuc;
}
