#include "stock/stokHavuzu.h"

#include "core/agIstemcisi.h"
#include "core/kurulumBilgisi.h"
#include "core/veritabani.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUrl>
#include <QUuid>
#include <QVariant>

namespace
{
const QString yol = QStringLiteral("/stok_havuzu_api.php");

// The name fits the product table's column.
constexpr int adBoyu = 50;

QString adres(const KurulumBilgisi& b)
{
    QString s = b.sunucu;
    while (s.endsWith(QLatin1Char('/')))
        s.chop(1);
    return s + yol;
}

QString kodMetni(const QString& kod)
{
    QString k = kod;
    return urlKodla(k.remove(QLatin1Char('-')));
}

// The database file as SQLite's URI. The till names myConn's file as myConn does
// ("file:…?mode=rw"), which SQLite reads as a URI only when asked to; a plain path gets the same
// form, so that a wrong path fails instead of leaving an empty database behind.
QString dosyaAdresi(const QString& ad)
{
    if (ad.startsWith(QLatin1String("file:")))
        return ad;
    return QUrl::fromLocalFile(QFileInfo(ad).absoluteFilePath()).toString(QUrl::FullyEncoded) +
           QStringLiteral("?mode=rw");
}
} // namespace

QString urlKodla(const QString& deger)
{
    QString s;
    for (const char c : deger.toUtf8()) {
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') ||
            b == '-' || b == '.' || b == '_' || b == '~')
            s += QLatin1Char(c);
        else
            s += QLatin1Char('%') + QString::number(b, 16).toUpper().rightJustified(2, u'0');
    }
    return s;
}

std::optional<HavuzCevabi> fiyatCevabiCoz(const QByteArray& govde)
{
    QJsonParseError hata;
    const QJsonDocument d = QJsonDocument::fromJson(govde, &hata);
    if (hata.error != QJsonParseError::NoError || !d.isObject())
        return std::nullopt;
    const QJsonObject o = d.object();
    if (o.value(QStringLiteral("durum")).toString() != u"OK" ||
        !o.value(QStringLiteral("fiyatlar")).isArray())
        return std::nullopt;
    HavuzCevabi c;
    c.stokAdi = o.value(QStringLiteral("stok_adi")).toString().trimmed().left(adBoyu);
    if (c.stokAdi.isEmpty())
        return std::nullopt;
    for (const QJsonValue& v : o.value(QStringLiteral("fiyatlar")).toArray()) {
        const QJsonObject f = v.toObject();
        const QJsonValue s1 = f.value(QStringLiteral("satis_fiyat1"));
        const QJsonValue s2 = f.value(QStringLiteral("satis_fiyat2"));
        const QJsonValue a = f.value(QStringLiteral("alis_fiyat"));
        if (!s1.isDouble() || !s2.isDouble() || !a.isDouble())
            return std::nullopt;
        // A suggestion to sell for nothing is no suggestion.
        if (!(s1.toDouble() > 0) || s1.toDouble() > 1e9 || a.toDouble() < 0 || a.toDouble() > 1e9)
            continue;
        c.fiyatlar << TFiyatOneri{s1.toDouble(), s2.toDouble(), a.toDouble(),
                                  f.value(QStringLiteral("il")).toString(),
                                  f.value(QStringLiteral("ilce")).toString()};
    }
    if (c.fiyatlar.isEmpty())
        return std::nullopt;
    return c;
}

namespace
{
HavuzSecici& secici()
{
    static HavuzSecici s;
    return s;
}
} // namespace

void havuzSeciciKur(HavuzSecici s)
{
    secici() = std::move(s);
}

std::optional<HavuzSecimi> havuzOnerisiSec(const HavuzCevabi& cevap, const QString& barkod)
{
    if (secici())
        return secici()(cevap, barkod);
    const TFiyatOneri& ilk = cevap.fiyatlar.constFirst();
    return HavuzSecimi{cevap.stokAdi, ilk.SatisFiyat1, ilk.AlisFiyat};
}

std::optional<HavuzCevabi> stokHavuzuFiyatSor(const QString& barkod, const QString& il,
                                              const QString& kod)
{
    const KurulumBilgisi b = kurulumBilgisiOku();
    if (b.sunucu.isEmpty())
        return std::nullopt;
    HttpIstegi r;
    r.url = adres(b) + QStringLiteral("?action=fiyat_sor&barkod=") + urlKodla(barkod) +
            QStringLiteral("&il=") + urlKodla(il) + QStringLiteral("&code=") + kodMetni(kod);
    r.zamanAsimiMs = 3000;
    r.ekSertifika = b.ekSertifika;
    const HttpCevabi c = httpGet(r);
    if (!c.tamam) {
        qInfo("stok havuzu: %s", qUtf8Printable(c.hata));
        return std::nullopt;
    }
    return fiyatCevabiCoz(c.govde);
}

QList<YuklemeParcasi> yuklemeParcalari(const QString& baglantiAdi)
{
    QList<YuklemeParcasi> parcalar;
    QSqlQuery q(QSqlDatabase::database(baglantiAdi, false));
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral(
            "SELECT barkod, barkod2, barkod3, barkod4, stokadi, satisfiyat1, satisfiyat2, "
            "alisFiyat FROM stok WHERE barkod IS NOT NULL AND barkod <> '' AND satisfiyat1 > 0"))) {
        qWarning("stok havuzu: ürünler okunamadı: %s", qUtf8Printable(q.lastError().text()));
        return parcalar;
    }
    QJsonArray parca;
    qint64 sayi = 0;
    auto gonder = [&] {
        const int no = static_cast<int>(parcalar.size()) + 1;
        parcalar.append({QStringLiteral("&batch=") + QString::number(no) +
                             (no == 1 ? QStringLiteral("&ilk=1") : QStringLiteral("&ilk=0")),
                         QJsonDocument(parca).toJson(QJsonDocument::Compact)});
        parca = QJsonArray();
    };
    while (q.next()) {
        for (int i = 0; i < 4; ++i) {
            const QString barkod = q.value(i).toString();
            if (barkod.isEmpty())
                continue;
            QJsonObject o;
            o.insert(QStringLiteral("barkod"), barkod);
            o.insert(QStringLiteral("stok_adi"), q.value(4).toString());
            o.insert(QStringLiteral("satis_fiyat1"), q.value(5).toDouble());
            o.insert(QStringLiteral("satis_fiyat2"), q.value(6).toDouble());
            o.insert(QStringLiteral("alis_fiyat"), q.value(7).toDouble());
            parca.append(o);
            ++sayi;
        }
        if (sayi > 0 && sayi % 500 == 0 && !parca.isEmpty())
            gonder();
    }
    if (!parca.isEmpty())
        gonder();
    return parcalar;
}

StokHavuzuGonderici::StokHavuzuGonderici(QObject* parent) : QObject(parent) {}

StokHavuzuGonderici::~StokHavuzuGonderici()
{
    durdur = true;
    if (is) {
        is->wait();
        delete is;
    }
}

bool StokHavuzuGonderici::calisiyor() const
{
    return is && is->isRunning();
}

bool StokHavuzuGonderici::baslat(const QString& veritabaniYolu)
{
    const KurulumBilgisi b = kurulumBilgisiOku();
    if (calisiyor() || b.sunucu.isEmpty() || b.hesapKodu.isEmpty() || b.il.isEmpty())
        return false;
    if (is) {
        is->wait();
        delete is;
    }
    durdur = false;
    is = QThread::create([this, b, veritabaniYolu] {
        const QString ad = QStringLiteral("havuz_") + QUuid::createUuid().toString();
        QList<YuklemeParcasi> parcalar;
        QString hata;
        if (okumaBaglantisi(ad, dosyaAdresi(veritabaniYolu),
                            QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000"), &hata))
            parcalar = yuklemeParcalari(ad);
        else
            qWarning("stok havuzu: veritabanı açılamadı (%s): %s", qUtf8Printable(veritabaniYolu),
                     qUtf8Printable(hata));
        QSqlDatabase::database(ad, false).close();
        QSqlDatabase::removeDatabase(ad);
        const QString taban = adres(b) + QStringLiteral("?action=stok_gonder&code=") +
                              kodMetni(b.hesapKodu) + QStringLiteral("&il=") + urlKodla(b.il) +
                              QStringLiteral("&ilce=") + urlKodla(b.ilce) +
                              QStringLiteral("&mahalle=") + urlKodla(b.mahalle);
        // One after another, so the first batch (which starts the shop's catalogue anew at the
        // service) always arrives first; over one kept connection.
        HttpOturumu oturum;
        for (int i = 0; i < parcalar.size() && !durdur; ++i) {
            HttpIstegi r;
            r.url = taban + parcalar[i].ek;
            r.ekSertifika = b.ekSertifika;
            r.zamanAsimiMs = 30000;
            const HttpCevabi c = oturum.post(r, parcalar[i].json,
                                             QByteArrayLiteral("application/json; charset=utf-8"));
            if (!c.tamam)
                qWarning("stok havuzu gönderimi %d: %s", i + 1, qUtf8Printable(c.hata));
            emit parcaGonderildi(i + 1, c.tamam);
        }
        emit bitti();
    });
    is->start(QThread::LowPriority);
    return true;
}
