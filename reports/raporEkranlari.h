#pragma once

// Registers the report screens with the screen registry: the quick-sale reports.
void raporEkranlariniKaydet();
