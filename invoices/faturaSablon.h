#pragma once

#include "reports/raporSablon.h"

// An invoice template as shipped (alis_Faturasi.fr3, satis_Faturasi.fr3), compiled into the
// program for an installation without the file.
RaporSablonu faturaSablonu(const QString& dosyaAdi);
