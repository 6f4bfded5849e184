#pragma once

#include "reports/raporSablon.h"

#include <QString>

// The shipped templates of the accounts (cari_Hareket.fr3, cari_islem_fisi.fr3, cariler.fr3),
// compiled into the program: the layout a screen prints with when the file is missing.
RaporSablonu cariSablonu(const QString& dosyaAdi);
