/*
 * Registers the service job screen, opened by teknikServisAc with its owner.
 */
#include "service/servisEkranlari.h"

#include "core/ekranKaydi.h"
#include "service/teknikServisFormF.h"

void servisEkranlariniKaydet()
{
    EkranKaydi::kaydet(Ekran::teknikServis, [](QWidget* sahip) { teknikServisAc(sahip); });
}
