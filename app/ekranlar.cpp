#include "app/ekranlar.h"

#include "pos/posEkranlari.h"
#include "stock/stokEkranlari.h"

void ekranlariKaydet()
{
    posEkranlariniKaydet();
    stokEkranlariniKaydet();
}
