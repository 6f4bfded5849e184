#include "core/agIstemcisi.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>

namespace
{
HttpCevabi gonder(const HttpIstegi& istek, const QByteArray* govde, const QByteArray& icerikTuru)
{
    HttpCevabi c;
    const QUrl url(istek.url);
    if (!url.isValid() || (url.scheme() != u"https" && url.scheme() != u"http")) {
        c.hata = QStringLiteral("geçersiz adres: ") + istek.url;
        return c;
    }
    QNetworkRequest r(url);
    r.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Torvel/1.0"));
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
    // One manager per call: it belongs to the calling thread, which may be a worker.
    QNetworkAccessManager yonetici;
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

HttpCevabi httpGet(const HttpIstegi& istek)
{
    return gonder(istek, nullptr, {});
}

HttpCevabi httpPost(const HttpIstegi& istek, const QByteArray& govde, const QByteArray& icerikTuru)
{
    return gonder(istek, &govde, icerikTuru);
}
