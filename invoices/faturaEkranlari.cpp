#include "invoices/faturaEkranlari.h"

#include "core/ekranKaydi.h"
#include "invoices/faturaKurallari.h"
#include "invoices/faturalarFormF.h"

void faturaEkranlariniKaydet()
{
    EkranKaydi::kaydet(Ekran::alisFaturalari,
                       [](QWidget* sahip) { faturalarAc(FaturaCesidi::alis, sahip); });
    EkranKaydi::kaydet(Ekran::satisFaturalari,
                       [](QWidget* sahip) { faturalarAc(FaturaCesidi::satis, sahip); });
}
