#include "stock/stokEkranlari.h"

#include "core/ekranKaydi.h"
#include "stock/stokFormF.h"
#include "stock/stokTanimFormF.h"
#include "stock/stoklarFormF.h"
#include "stock/veriAlFormF.h"

void stokEkranlariniKaydet()
{
    EkranKaydi::kaydet(Ekran::stokKartlari, [](QWidget* sahip) { stokListesiAc(sahip); });
    EkranKaydi::kaydet(Ekran::veriAl, [](QWidget* sahip) { veriAlAc(sahip); });
    EkranKaydi::kaydet(Ekran::stokTanimlari, [](QWidget* sahip) { stokTanimlariAc(sahip); });
    EkranKaydi::kaydet(Ekran::stokKartiMasterdan, [](const QSqlRecord& master, QWidget* sahip) {
        return stokKartiniMasterdanAc(master, sahip);
    });
}
