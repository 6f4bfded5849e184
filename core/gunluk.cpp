#include "core/gunluk.h"

#include <QDateTime>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <cstdio>

namespace
{
QMutex kilit;
QString dosyaYolu;
qint64 sinir = 1024 * 1024;
QtMessageHandler onceki = nullptr;

void dondur()
{
    const QString bir = dosyaYolu + QStringLiteral(".1");
    const QString iki = dosyaYolu + QStringLiteral(".2");
    QFile::remove(iki);
    QFile::rename(bir, iki);
    QFile::rename(dosyaYolu, bir);
}

const char* seviye(QtMsgType tur)
{
    switch (tur) {
    case QtDebugMsg:
        return "AYIKLAMA";
    case QtInfoMsg:
        return "BILGI";
    case QtWarningMsg:
        return "UYARI";
    case QtCriticalMsg:
        return "HATA";
    case QtFatalMsg:
        return "OLUMCUL";
    }
    return "?";
}

void yaz(QtMsgType tur, const QMessageLogContext& baglam, const QString& metin)
{
    {
        QMutexLocker k(&kilit);
        if (!dosyaYolu.isEmpty()) {
            QString satir =
                QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) +
                QLatin1Char(' ') + QLatin1String(seviye(tur));
            if (baglam.category && qstrcmp(baglam.category, "default") != 0)
                satir += QLatin1Char(' ') + QLatin1String(baglam.category);
            satir += QStringLiteral(": ") + metin + QLatin1Char('\n');
            const QByteArray b = satir.toUtf8();
            QFile f(dosyaYolu);
            if (f.exists() && f.size() + b.size() > sinir)
                dondur();
            if (f.open(QIODevice::Append | QIODevice::WriteOnly))
                f.write(b);
        }
    }
    if (onceki)
        onceki(tur, baglam, metin);
    else
        std::fprintf(stderr, "%s\n", metin.toLocal8Bit().constData());
}
} // namespace

void gunlukKur(const QString& yol, qint64 enBoy)
{
    {
        QMutexLocker k(&kilit);
        dosyaYolu = yol;
        sinir = qMax<qint64>(enBoy, 1024);
    }
    QtMessageHandler eski = qInstallMessageHandler(yaz);
    if (eski != yaz)
        onceki = eski;
}

void gunlukKapat()
{
    QMutexLocker k(&kilit);
    dosyaYolu.clear();
}

QString gunlukYolu()
{
    QMutexLocker k(&kilit);
    return dosyaYolu;
}
