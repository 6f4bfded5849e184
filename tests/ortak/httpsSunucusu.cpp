#include "httpsSunucusu.h"

#include <QFile>
#include <QTest>

namespace
{
bool openssl(const QStringList& arg, const QString& klasor)
{
    QProcess p;
    p.setWorkingDirectory(klasor);
    p.start(QStringLiteral("/usr/bin/openssl"), arg);
    return p.waitForFinished(60000) && p.exitCode() == 0;
}
} // namespace

TestSertifikalari::TestSertifikalari()
{
    const QString d = klasor.path();
    const QStringList ec{QStringLiteral("-newkey"), QStringLiteral("ec"),
                         QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
                         QStringLiteral("-nodes")};
    QFile ext(yol(QStringLiteral("ext.cnf")));
    if (ext.open(QIODevice::WriteOnly))
        ext.write("subjectAltName=IP:127.0.0.1\n");
    ext.close();
    QFile baska(yol(QStringLiteral("baska.cnf")));
    if (baska.open(QIODevice::WriteOnly))
        baska.write("subjectAltName=DNS:baska.example\n");
    baska.close();
    auto s = [](const char* a) { return QString::fromLatin1(a); };
    const bool tamam =
        openssl(QStringList{s("req"), s("-x509")} + ec +
                    QStringList{s("-keyout"), s("ca.key"), s("-out"), s("ca.pem"), s("-days"),
                                s("2"), s("-subj"), s("/CN=Torvel Test")},
                d) &&
        openssl(QStringList{s("req")} + ec +
                    QStringList{s("-keyout"), s("sunucu.key"), s("-out"), s("sunucu.csr"),
                                s("-subj"), s("/CN=127.0.0.1")},
                d) &&
        openssl({s("x509"), s("-req"), s("-in"), s("sunucu.csr"), s("-CA"), s("ca.pem"),
                 s("-CAkey"), s("ca.key"), s("-CAcreateserial"), s("-out"), s("sunucu.pem"),
                 s("-days"), s("2"), s("-extfile"), s("ext.cnf")},
                d) &&
        openssl(QStringList{s("req")} + ec +
                    QStringList{s("-keyout"), s("baskaad.key"), s("-out"), s("baskaad.csr"),
                                s("-subj"), s("/CN=baska.example")},
                d) &&
        openssl({s("x509"), s("-req"), s("-in"), s("baskaad.csr"), s("-CA"), s("ca.pem"),
                 s("-CAkey"), s("ca.key"), s("-CAcreateserial"), s("-out"), s("baskaad.pem"),
                 s("-days"), s("2"), s("-extfile"), s("baska.cnf")},
                d) &&
        openssl(QStringList{s("req"), s("-x509")} + ec +
                    QStringList{s("-keyout"), s("sahte.key"), s("-out"), s("sahte.pem"), s("-days"),
                                s("2"), s("-subj"), s("/CN=127.0.0.1"), s("-addext"),
                                s("subjectAltName=IP:127.0.0.1")},
                d);
    if (!tamam)
        hata = QStringLiteral("openssl ile test sertifikaları yapılamadı");
}

HttpsTestSunucusu::HttpsTestSunucusu(const TestSertifikalari& s, const QString& ad,
                                     const QString& dosyaKlasoru)
{
    kayit = s.yol(ad + QStringLiteral(".log"));
    const QString portDosyasi = s.yol(ad + QStringLiteral(".port"));
    QFile::remove(portDosyasi);
    QStringList arg{QStringLiteral(TORVEL_TEST_ORTAK "/https_sunucu.py"),
                    s.yol(ad + QStringLiteral(".pem")), s.yol(ad + QStringLiteral(".key")),
                    portDosyasi, kayit};
    if (!dosyaKlasoru.isEmpty())
        arg << dosyaKlasoru;
    surec.start(QStringLiteral("/usr/bin/python3"), arg);
    for (int i = 0; i < 200 && port == 0; ++i) {
        QTest::qWait(50);
        QFile f(portDosyasi);
        if (f.open(QIODevice::ReadOnly) && f.size() > 0)
            port = f.readAll().toInt();
    }
}

HttpsTestSunucusu::~HttpsTestSunucusu()
{
    surec.kill();
    surec.waitForFinished();
}
