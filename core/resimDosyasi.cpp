#include "core/resimDosyasi.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>

std::optional<QByteArray> saklanacakResim(const QString& dosya)
{
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray veri = f.readAll();
    if (veri.isEmpty())
        return std::nullopt;
    QBuffer tampon(&veri);
    QImageReader okuyucu(&tampon);
    const QByteArray bicim = okuyucu.format();
    const QImage resim = okuyucu.read();
    if (resim.isNull())
        return std::nullopt;
    if (bicim == "jpeg" || bicim == "png")
        return veri;
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    resim.save(&b, "PNG");
    return png;
}
