#include "core/hata.h"

#include "core/belge.h"
#include "core/etkilesim.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcHata, "torvel.hata")

void hataGoster(const VeritabaniHatasi& h, const QString& onEk, const QString& sonEk)
{
    const bool red = dynamic_cast<const BelgeReddi*>(&h) != nullptr;
    Etkilesim::aktif()->mesaj((red ? QString() : onEk) + h.metin() + sonEk, mtHata);
}

void hataBildir(const VeritabaniHatasi& h, const QString& onEk, const QString& sonEk)
{
    qCWarning(lcHata).noquote() << "İşlem yapılamadı:" << h.teknik();
    hataGoster(h, onEk, sonEk);
}
