#pragma once

#include <QByteArray>
#include <QString>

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

HttpCevabi httpGet(const HttpIstegi& istek);
HttpCevabi httpPost(const HttpIstegi& istek, const QByteArray& govde, const QByteArray& icerikTuru);
