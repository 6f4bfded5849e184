#include "stock/stokEkranlari.h"

#include "core/ekranKaydi.h"
#include "stock/stokFormF.h"
#include "stock/stokTanimFormF.h"
#include "stock/stoklarFormF.h"

void stokEkranlariniKaydet()
{
    EkranKaydi::kaydet(Ekran::stokKartlari, [](QWidget* sahip) { stokListesiAc(sahip); });
    EkranKaydi::kaydet(Ekran::stokTanimlari, [](QWidget* sahip) { stokTanimlariAc(sahip); });
    EkranKaydi::kaydet(Ekran::stokKartiMasterdan, [](const QSqlRecord& master, QWidget* sahip) {
        return stokKartiniMasterdanAc(master, sahip);
    });
}
