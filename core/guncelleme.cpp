#include "core/guncelleme.h"

#include "core/agIstemcisi.h"
#include "core/etkilesim.h"
#include "core/platform.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QUrl>
#include <quazip/quazip.h>

namespace
{
// RFC 3986: unreserved characters as they are, the UTF-8 bytes of anything else in percent form.
QString kodla(const QString& deger)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(deger));
}

bool zipMi(const QString& yol)
{
    QuaZip z(yol);
    const bool acildi = z.open(QuaZip::mdUnzip);
    if (acildi)
        z.close();
    return acildi;
}
} // namespace

QString Guncelleme::alanOku(const QString& cevap, const QString& anahtar)
{
    const QString aranan = anahtar + QLatin1Char(':');
    const qsizetype bas = cevap.indexOf(aranan);
    if (bas < 0)
        return QString();
    const qsizetype deger = bas + aranan.size();
    const qsizetype son = cevap.indexOf(QLatin1Char('|'), deger);
    return cevap.mid(deger, son < 0 ? -1 : son - deger).trimmed();
}

QString Guncelleme::kontrolAdresi(const KurulumBilgisi& b)
{
    if (b.sunucu.isEmpty() || b.hesapAdi.isEmpty() || b.hesapKodu.isEmpty())
        return QString();
    QString kok = b.sunucu;
    while (kok.endsWith(QLatin1Char('/')))
        kok.chop(1);
    QString kod = b.hesapKodu;
    kod.remove(QLatin1Char('-'));
    return kok + QStringLiteral("/guncelleme_kontrol.php?version=") + kodla(surum) +
           QStringLiteral("&user=") + kodla(b.hesapAdi) + QStringLiteral("&code=") + kodla(kod);
}

bool Guncelleme::Bilgi::varMi() const
{
    const QUrl u(url);
    return durum == u"GUNCELLEME_VAR" && u.isValid() && u.scheme() == u"https" &&
           !url.contains(QLatin1Char(' '));
}

void Guncelleme::arkaPlandaSor(QObject* baglam, const KurulumBilgisi& b,
                               std::function<void(std::optional<Bilgi>)> sonra)
{
    auto sonuc = std::make_shared<std::optional<Bilgi>>();
    QThread* is = QThread::create([sonuc, b] { *sonuc = sor(b); });
    QObject::connect(is, &QThread::finished, is, &QObject::deleteLater);
    QObject::connect(is, &QThread::finished, baglam,
                     [sonuc, sonra = std::move(sonra)] { sonra(*sonuc); });
    is->start(QThread::LowPriority);
}

std::optional<Guncelleme::Bilgi> Guncelleme::sor(const KurulumBilgisi& b)
{
    const QString adres = kontrolAdresi(b);
    if (adres.isEmpty())
        return std::nullopt;
    HttpIstegi r;
    r.url = adres;
    r.zamanAsimiMs = 10000;
    r.ekSertifika = b.ekSertifika;
    const HttpCevabi c = httpGet(r);
    if (!c.tamam || c.govde.isEmpty()) {
        if (!c.tamam)
            qInfo("güncelleme denetimi: %s", qUtf8Printable(c.hata));
        return std::nullopt;
    }
    // The answer is a few fields; more than that is not an answer of the service.
    const QString metin = QString::fromUtf8(c.govde.left(64 * 1024));
    return Bilgi{alanOku(metin, QStringLiteral("DURUM")),
                 alanOku(metin, QStringLiteral("VERSIYON")), alanOku(metin, QStringLiteral("URL")),
                 alanOku(metin, QStringLiteral("MESAJ"))};
}

QString Guncelleme::soru(const Bilgi& g)
{
    return QStringLiteral("Yeni versiyon mevcut: ") + g.versiyon + QStringLiteral("\r\n") +
           g.mesaj +
           QStringLiteral("\r\n\r\nGüncelleme indirilsin mi? (Program yeniden başlayacak)");
}

bool Guncelleme::uygula(const Bilgi& g, const KurulumBilgisi& b)
{
    if (!g.varMi())
        return false;
    if (!onayAl(soru(g)))
        return false;
    const QString guncelleyici = kurulumYolu(QStringLiteral("GUNCELLEME"));
    if (!QFileInfo(guncelleyici).isExecutable()) {
        duzHata(QStringLiteral("GUNCELLEME.exe bulunamadı! Lütfen teknik destek ile iletişime "
                               "geçin."));
        return false;
    }
    duzMesaj(QStringLiteral("Güncelleme indiriliyor, lütfen bekleyin..."));
    const QString paket = kurulumYolu(QStringLiteral("update_temp.zip"));
    HttpIstegi r;
    r.url = g.url;
    r.zamanAsimiMs = 30000;
    r.ekSertifika = b.ekSertifika;
    const HttpCevabi c = httpIndir(r, paket);
    // An error page or half a package must never be unpacked over the installation.
    if (!c.tamam || !zipMi(paket)) {
        qInfo("güncelleme indirilemedi: %s",
              qUtf8Printable(c.tamam ? QStringLiteral("zip değil") : c.hata));
        QFile::remove(paket);
        duzHata(QStringLiteral("İndirme başarısız! İnternet bağlantınızı kontrol edin."));
        return false;
    }
    if (!programBaslat(QStringLiteral("GUNCELLEME"),
                       {kurulumKlasoru(), paket, QStringLiteral("torvel")})) {
        duzHata(QStringLiteral("Güncelleme programı başlatılamadı! Lütfen teknik destek ile "
                               "iletişime geçin."));
        return false;
    }
    return true;
}
