#include "core/kurulumBilgisi.h"

#include "core/platform.h"

#include <QFileInfo>
#include <QSettings>

KurulumBilgisi kurulumBilgisiOku()
{
    KurulumBilgisi b;
    const QString yol = kurulumYolu(QStringLiteral("kurulum.ini"));
    if (!QFileInfo::exists(yol))
        return b;
    QSettings ini(yol, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Kurulum"));
    auto oku = [&](const char* anahtar) {
        return ini.value(QString::fromLatin1(anahtar)).toString().trimmed();
    };
    b.sunucu = oku("Sunucu");
    b.hesapAdi = oku("HesapAdi");
    b.hesapKodu = oku("HesapKodu");
    b.il = oku("Il");
    b.ilce = oku("Ilce");
    b.mahalle = oku("Mahalle");
    const QString sertifika = oku("EkSertifika");
    if (!sertifika.isEmpty())
        b.ekSertifika = QFileInfo(sertifika).isAbsolute() ? sertifika : kurulumYolu(sertifika);
    return b;
}

std::optional<Konum> konumOku()
{
    const KurulumBilgisi b = kurulumBilgisiOku();
    if (b.il.isEmpty())
        return std::nullopt;
    return Konum{b.il, b.ilce, b.mahalle};
}
