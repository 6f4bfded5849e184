#pragma once

// Registers the cash screen with the screen registry.
void kasaEkranlariniKaydet();
