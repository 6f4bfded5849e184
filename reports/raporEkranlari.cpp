/*
 * Registers the quick-sale report screen so the registry opens it through hizliSatisRaporuAc.
 */
#include "reports/raporEkranlari.h"

#include "core/ekranKaydi.h"
#include "reports/hizliSatisRaporF.h"

void raporEkranlariniKaydet()
{
    EkranKaydi::kaydet(Ekran::hizliSatisRaporlari,
                       [](QWidget* sahip) { hizliSatisRaporuAc(sahip); });
}
