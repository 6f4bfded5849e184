#pragma once

#include <QString>
#include <optional>

// Who and where this installation is: kurulum.ini in the installation folder, section
// [Kurulum]. The price pool and the update check read it; a shop without it uses neither.
struct KurulumBilgisi {
    QString sunucu;    // https base address of the vendor's service
    QString hesapAdi;  // the shop's account name at the vendor
    QString hesapKodu; // the installation's code
    QString il, ilce, mahalle;
    QString ekSertifika; // an extra certificate to trust (full path), or empty
};

KurulumBilgisi kurulumBilgisiOku();

struct Konum {
    QString il, ilce, mahalle;
};
// The installation's place; none when the province is not known.
std::optional<Konum> konumOku();
