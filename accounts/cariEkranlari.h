#pragma once

// Registers the account screens with the screen registry: the supplier and customer lists and
// the customer information card of the till.
void cariEkranlariniKaydet();
