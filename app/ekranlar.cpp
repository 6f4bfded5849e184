#include "app/ekranlar.h"

#include "accounts/cariEkranlari.h"
#include "app/sirketBilgileriF.h"
#include "app/sistemAyarlariF.h"
#include "cash/kasaEkranlari.h"
#include "core/ekranKaydi.h"
#include "core/hakkindaF.h"
#include "invoices/faturaEkranlari.h"
#include "pos/posEkranlari.h"
#include "reports/raporEkranlari.h"
#include "service/servisEkranlari.h"
#include "stock/stokEkranlari.h"

void ekranlariKaydet()
{
    EkranKaydi::kaydet(Ekran::hakkinda, [](QWidget* sahip) { hakkindaAc(sahip); });
    EkranKaydi::kaydet(Ekran::sirketBilgileri, [](QWidget* sahip) { sirketBilgileriniAc(sahip); });
    EkranKaydi::kaydet(Ekran::programAyarlari, [](QWidget* sahip) { sistemAyarlariniAc(sahip); });
    cariEkranlariniKaydet();
    faturaEkranlariniKaydet();
    kasaEkranlariniKaydet();
    posEkranlariniKaydet();
    raporEkranlariniKaydet();
    servisEkranlariniKaydet();
    stokEkranlariniKaydet();
}
