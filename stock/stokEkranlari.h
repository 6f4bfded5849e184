#pragma once

// Registers the stock screens with the screen registry (core/ekranKaydi.h).
void stokEkranlariniKaydet();
