#pragma once

#include "core/ayarDosyasi.h"

#include <QString>
#include <optional>

// The rules of the settings window, without the window.
namespace SistemAyarlari
{
// What the window's boxes show for a file: lines 3, 4, 5 and 7 only when it has more than 7
// lines (the boxes keep their own texts otherwise); the button size from line 6 when it has at
// least 7 lines, else "Orta".
struct Yukleme {
    std::optional<QString> port, model, pozisyon, ynKasa;
    QString pluBoyutu;
};
Yukleme yukle(const AyarDosyasi& dosya);

// "AYARLARI KAYDET": the nine lines (0 and 1 carried over) and what the user said about it.
bool kaydet(const AyarDosyasi::CihazAyarlari& a);

// "VERİTABANI GÜNCELLE": the schema script of the installation folder applied in one
// transaction; the script stays where it is. Messages in plain boxes.
void veritabaniniGuncelle();
} // namespace SistemAyarlari
