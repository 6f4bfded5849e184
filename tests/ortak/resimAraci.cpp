#include "resimAraci.h"

#include "core/oturum.h"
#include "core/platform.h"
#include "core/skin.h"
#include "core/veritabani.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <memory>

namespace resimAraci
{
namespace
{
QString cikti;
std::unique_ptr<QTemporaryDir> kopya;

// The database and the report templates; the rest of an installation is not drawn from.
QString kopyala(const QString& kurulum)
{
    kopya = std::make_unique<QTemporaryDir>();
    QDir().mkpath(kopya->filePath(QStringLiteral("Raporlar")));
    QFile::copy(QDir(kurulum).filePath(QStringLiteral("db.db")),
                kopya->filePath(QStringLiteral("db.db")));
    const QDir raporlar(QDir(kurulum).filePath(QStringLiteral("Raporlar")));
    for (const QString& f : raporlar.entryList({QStringLiteral("*.fr3")}, QDir::Files))
        QFile::copy(raporlar.filePath(f), kopya->filePath(QStringLiteral("Raporlar/") + f));
    return kopya->path();
}
} // namespace

bool kurulumuAc(const QString& kurulum)
{
    kurulumKlasoruAyarla(kurulum);
    const QString hata = myConnAc(kurulumYolu(QStringLiteral("db.db")));
    if (!hata.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(hata));
        return false;
    }
    resimleriYukle();
    skinUygula(QStringLiteral("Office2010Blue"));
    aktifKullaniciId = 1;
    yetkileriAyarla();
    return true;
}

int baslat(int argc, char* argv[], const char* kullanim, Kurulum kurulum)
{
    if (argc < 3) {
        std::fprintf(stderr, "kullanım: %s\n", kullanim);
        return 2;
    }
    QString klasor = QString::fromLocal8Bit(argv[1]);
    if (kurulum == Kurulum::Kopyasi)
        klasor = kopyala(klasor);
    cikti = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(cikti);
    return kurulumuAc(klasor) ? 0 : 1;
}

QVariant ilk(const QString& sql)
{
    QSqlQuery q(myConn());
    if (!q.exec(sql))
        std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
    return q.next() ? q.value(0) : QVariant();
}

QString yol(const QString& ad)
{
    return QDir(cikti).filePath(ad);
}

void bekle(int tur)
{
    for (int i = 0; i < tur; ++i)
        QApplication::processEvents();
}

void kaydet(const QImage& resim, const QString& ad)
{
    const QString dosya = yol(ad);
    if (!resim.save(dosya))
        std::fprintf(stderr, "yazılamadı: %s\n", qPrintable(dosya));
    else
        std::printf("%s\n", qPrintable(dosya));
}

void kaydet(QWidget* pencere, const QString& ad)
{
    pencere->show();
    pencere->raise();
    pencere->activateWindow();
    bekle();
    kaydet(pencere->grab().toImage(), ad);
}
} // namespace resimAraci
