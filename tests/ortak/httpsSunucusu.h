#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// Certificates made by openssl for tests that talk HTTPS to 127.0.0.1: a test authority
// (ca.pem), a server certificate it signed ("sunucu"), one it signed for another host name
// ("baskaad") and a self-signed one ("sahte").
struct TestSertifikalari {
    QTemporaryDir klasor;
    QString hata; // empty when all were made
    TestSertifikalari();
    QString yol(const QString& ad) const { return klasor.filePath(ad); }
};

// tests/ortak/https_sunucu.py on a free port with one of the certificate pairs; it records
// what it is sent in `kayit` and serves the files of `dosyaKlasoru`. Stopped when destroyed.
struct HttpsTestSunucusu {
    QProcess surec;
    int port = 0; // 0: did not come up
    QString kayit;
    HttpsTestSunucusu(const TestSertifikalari& s, const QString& ad,
                      const QString& dosyaKlasoru = QString());
    ~HttpsTestSunucusu();
};
