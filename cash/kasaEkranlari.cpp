#include "cash/kasaEkranlari.h"

#include "cash/kasaIslemlerFormF.h"
#include "core/ekranKaydi.h"

void kasaEkranlariniKaydet()
{
    EkranKaydi::kaydet(Ekran::kasaIslemleri, [](QWidget* sahip) { kasaIslemleriAc(sahip); });
}
