#include "invoices/faturaSablon.h"

#include <QFile>

static void faturaKaynaklariniYukle()
{
    // The resources live in a static library, where the linker would drop them otherwise.
    Q_INIT_RESOURCE(invoices);
}

RaporSablonu faturaSablonu(const QString& dosyaAdi)
{
    faturaKaynaklariniYukle();
    QFile f(QStringLiteral(":/fatura/") + dosyaAdi);
    RaporSablonu s;
    QString hata;
    if (!f.open(QIODevice::ReadOnly) || !RaporSablonu::jsondan(f.readAll(), &s, &hata))
        qWarning("%s programın içinde okunamadı: %s", qPrintable(dosyaAdi), qPrintable(hata));
    return s;
}
