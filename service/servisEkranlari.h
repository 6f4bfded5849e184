#pragma once

// Registers the service job list with the screen registry.
void servisEkranlariniKaydet();
