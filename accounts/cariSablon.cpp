#include "accounts/cariSablon.h"

#include <QFile>

static void cariKaynaklariniYukle()
{
    // The resources live in a static library, where the linker would drop them otherwise.
    Q_INIT_RESOURCE(accounts);
}

RaporSablonu cariSablonu(const QString& dosyaAdi)
{
    cariKaynaklariniYukle();
    QFile f(QStringLiteral(":/cari/") + dosyaAdi);
    RaporSablonu s;
    QString hata;
    if (!f.open(QIODevice::ReadOnly) || !RaporSablonu::jsondan(f.readAll(), &s, &hata))
        qWarning("%s programın içinde okunamadı: %s", qPrintable(dosyaAdi), qPrintable(hata));
    return s;
}
