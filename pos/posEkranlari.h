#pragma once

// Registers the till's screens with the screen registry (core/ekranKaydi.h).
void posEkranlariniKaydet();
