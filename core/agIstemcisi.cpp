#include "core/agIstemcisi.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>

namespace
{
std::optional<QNetworkRequest> istekYap(const HttpIstegi& istek, const QByteArray& kimlik,
                                        HttpCevabi& c)
{
    const QUrl url(istek.url);
    if (!url.isValid() || (url.scheme() != u"https" && url.scheme() != u"http")) {
        c.hata = QStringLiteral("geçersiz adres: ") + istek.url;
        return std::nullopt;
    }
    QNetworkRequest r(url);
    r.setHeader(QNetworkRequest::UserAgentHeader, QString::fromLatin1(kimlik));
    r.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    r.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    r.setTransferTimeout(istek.zamanAsimiMs);
    if (!istek.ekSertifika.isEmpty()) {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        QList<QSslCertificate> yetkililer = ssl.caCertificates();
        yetkililer += QSslCertificate::fromPath(istek.ekSertifika, QSsl::Pem);
        ssl.setCaCertificates(yetkililer);
        r.setSslConfiguration(ssl);
    }
    return r;
}

HttpCevabi gonder(QNetworkAccessManager& yonetici, const HttpIstegi& istek, const QByteArray* govde,
                  const QByteArray& icerikTuru, const QByteArray& kimlik = "Torvel/1.0")
{
    HttpCevabi c;
    std::optional<QNetworkRequest> istekVar = istekYap(istek, kimlik, c);
    if (!istekVar)
        return c;
    QNetworkRequest& r = *istekVar;
    QNetworkReply* cevap = nullptr;
    if (govde) {
        r.setHeader(QNetworkRequest::ContentTypeHeader, icerikTuru);
        cevap = yonetici.post(r, *govde);
    } else
        cevap = yonetici.get(r);
    QEventLoop dongu;
    QTimer sure;
    sure.setSingleShot(true);
    QObject::connect(&sure, &QTimer::timeout, cevap, &QNetworkReply::abort);
    QObject::connect(cevap, &QNetworkReply::finished, &dongu, &QEventLoop::quit);
    sure.start(istek.zamanAsimiMs);
    if (!cevap->isFinished())
        dongu.exec(QEventLoop::ExcludeUserInputEvents);
    c.durum = cevap->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (cevap->error() == QNetworkReply::NoError && c.durum >= 200 && c.durum < 300) {
        c.tamam = true;
        // Answers are small; a hostile server cannot fill the till's memory.
        c.govde = cevap->read(16 * 1024 * 1024);
    } else
        c.hata = cevap->errorString();
    delete cevap;
    return c;
}
} // namespace

// A single call gets a manager of its own: it belongs to the calling thread, which may be a
// worker.
HttpCevabi httpGet(const HttpIstegi& istek, const QByteArray& kimlik)
{
    QNetworkAccessManager yonetici;
    return gonder(yonetici, istek, nullptr, {}, kimlik);
}

HttpCevabi httpPost(const HttpIstegi& istek, const QByteArray& govde, const QByteArray& icerikTuru)
{
    return HttpOturumu().post(istek, govde, icerikTuru);
}

HttpOturumu::HttpOturumu() : yonetici_(std::make_unique<QNetworkAccessManager>()) {}

HttpOturumu::~HttpOturumu() = default;

HttpCevabi HttpOturumu::post(const HttpIstegi& istek, const QByteArray& govde,
                             const QByteArray& icerikTuru)
{
    return gonder(*yonetici_, istek, &govde, icerikTuru);
}

HttpCevabi httpIndir(const HttpIstegi& istek, const QString& hedef,
                     const std::function<void(qint64, qint64)>& ilerleme)
{
    HttpCevabi c;
    std::optional<QNetworkRequest> r = istekYap(istek, "Torvel-Updater/1.0", c);
    if (!r)
        return c;
    r->setTransferTimeout(0); // the timer below watches the gaps between pieces instead
    QSaveFile dosya(hedef);
    if (!dosya.open(QIODevice::WriteOnly)) {
        c.hata = dosya.errorString();
        return c;
    }
    QNetworkAccessManager yonetici;
    QNetworkReply* cevap = yonetici.get(*r);
    // The network thread stops reading when this much waits unread, so a fast server cannot
    // grow the process by the size of the package.
    cevap->setReadBufferSize(1 << 20);
    QEventLoop dongu;
    QTimer sessizlik;
    sessizlik.setSingleShot(true);
    qint64 alinan = 0;
    bool yazilamadi = false;
    QObject::connect(&sessizlik, &QTimer::timeout, cevap, &QNetworkReply::abort);
    QObject::connect(cevap, &QNetworkReply::readyRead, &dongu, [&] {
        sessizlik.start(istek.zamanAsimiMs);
        while (cevap->bytesAvailable() > 0) {
            const QByteArray parca = cevap->read(64 * 1024);
            if (dosya.write(parca) != parca.size()) {
                yazilamadi = true;
                cevap->abort();
                return;
            }
            alinan += parca.size();
        }
        if (ilerleme)
            ilerleme(alinan, cevap->header(QNetworkRequest::ContentLengthHeader).isValid()
                                 ? cevap->header(QNetworkRequest::ContentLengthHeader).toLongLong()
                                 : -1);
    });
    QObject::connect(cevap, &QNetworkReply::finished, &dongu, &QEventLoop::quit);
    sessizlik.start(istek.zamanAsimiMs);
    if (!cevap->isFinished())
        dongu.exec(QEventLoop::ExcludeUserInputEvents);
    if (cevap->bytesAvailable() > 0) {
        const QByteArray kalan = cevap->readAll();
        yazilamadi = yazilamadi || dosya.write(kalan) != kalan.size();
        alinan += kalan.size();
    }
    c.durum = cevap->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QVariant boy = cevap->header(QNetworkRequest::ContentLengthHeader);
    if (cevap->error() != QNetworkReply::NoError)
        c.hata = cevap->errorString();
    else if (c.durum != 200)
        c.hata = QStringLiteral("HTTP ") + QString::number(c.durum);
    else if (yazilamadi)
        c.hata = dosya.errorString();
    else if (alinan == 0 || (boy.isValid() && boy.toLongLong() != alinan))
        c.hata = QStringLiteral("eksik indirme");
    else if (!dosya.commit())
        c.hata = dosya.errorString();
    else
        c.tamam = true;
    if (!c.tamam)
        dosya.cancelWriting();
    delete cevap;
    return c;
}
