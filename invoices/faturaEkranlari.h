#pragma once

// Registers the invoice lists with the shell.
void faturaEkranlariniKaydet();
