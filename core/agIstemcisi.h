#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

class QNetworkAccessManager;

// The program's one HTTP client: plain blocking calls with a time-out, for the few requests it
// makes (price pool, update check). Certificates are verified against the system's authorities
// plus, when given, one extra certificate file (a shop's own server, tests). Safe to call from
// any thread; the calling thread waits.
struct HttpCevabi {
    bool tamam = false; // an answer with status 2xx arrived
    int durum = 0;      // HTTP status, 0 when none
    QByteArray govde;
    QString hata; // for the log
};

struct HttpIstegi {
    QString url;
    int zamanAsimiMs = 10000;
    QString ekSertifika; // path of a PEM file; empty: the system's authorities only
};

HttpCevabi httpGet(const HttpIstegi& istek, const QByteArray& kimlik = "Torvel/1.0");
HttpCevabi httpPost(const HttpIstegi& istek, const QByteArray& govde, const QByteArray& icerikTuru);

// Posts made through one session share its connections, kept open between them: a series of
// uploads to one server makes one TLS handshake instead of one each. Belongs to the thread that
// makes it.
class HttpOturumu
{
public:
    HttpOturumu();
    ~HttpOturumu();
    HttpOturumu(const HttpOturumu&) = delete;
    HttpOturumu& operator=(const HttpOturumu&) = delete;

    HttpCevabi post(const HttpIstegi& istek, const QByteArray& govde, const QByteArray& icerikTuru);

private:
    std::unique_ptr<QNetworkAccessManager> yonetici_;
};

// Streams a file to `hedef` in 64 KiB pieces, under a temporary name renamed when complete: only
// status 200 with the whole length (when the server gives one) counts; otherwise nothing is
// left behind. zamanAsimiMs bounds the time without data, not the whole download.
// ilerleme(alinan, toplam) is told as pieces arrive (toplam -1 when unknown).
HttpCevabi httpIndir(const HttpIstegi& istek, const QString& hedef,
                     const std::function<void(qint64, qint64)>& ilerleme = {});
