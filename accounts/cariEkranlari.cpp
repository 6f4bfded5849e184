#include "accounts/cariEkranlari.h"

#include "accounts/CariIstihbaratFormF.h"
#include "accounts/cariListesi.h"
#include "accounts/carilerFormF.h"
#include "core/ekranKaydi.h"

#include <QSqlRecord>
#include <QVariant>

void cariEkranlariniKaydet()
{
    EkranKaydi::kaydet(Ekran::cariKartlari, [](QWidget* sahip) {
        carilerAc(QStringLiteral("SATICI"), CariListesi::saticiBasligi, sahip);
    });
    EkranKaydi::kaydet(Ekran::musteriListesi, [](QWidget* sahip) {
        carilerAc(QStringLiteral("ALICI"), CariListesi::musteriBasligi, sahip);
    });
    // The record carries the account's id and name.
    EkranKaydi::kaydet(Ekran::musteriBilgiKarti, [](const QSqlRecord& kayit, QWidget* sahip) {
        return CariIstihbaratGoster(kayit.value(QStringLiteral("id")).toString(),
                                    kayit.value(QStringLiteral("CARIADI")).toString(), sahip);
    });
}
