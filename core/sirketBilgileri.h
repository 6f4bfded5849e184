#pragma once

#include <QString>

// The shop's name, telephone and address (ayarlar row 1) and the look the shop chose.
struct SirketBilgisi {
    QString sirketAdi, telno, adres;
    QString skin; // empty: the platform's own look
};

namespace SirketBilgileri
{
SirketBilgisi oku();
// Writes the three texts and the skin name; false (and the reason told) when it could not.
bool kaydet(const SirketBilgisi& b);
} // namespace SirketBilgileri
