#pragma once

#include "core/kurulumBilgisi.h"
#include "core/surum.h"

#include <QString>
#include <functional>
#include <optional>

class QObject;

// The update check at start-up: asks the vendor's service, and when a newer version is there
// and the user agrees, downloads the package and hands it to the updater GUNCELLEME.
namespace Guncelleme
{
inline const QString surum = programAdiVeSurumu();

// A field of the answer "DURUM:…|VERSIYON:…|URL:…|MESAJ:…": the first "KEY:" to the next "|",
// trimmed; empty when the key is missing.
QString alanOku(const QString& cevap, const QString& anahtar);
// The request address; empty when the installation has no service, name or code.
QString kontrolAdresi(const KurulumBilgisi& b);

struct Bilgi {
    QString durum, versiyon, url, mesaj;
    // An update to offer: the service says so and names an https package.
    bool varMi() const;
};
// Asks the service (at most 10 s). Safe on a worker thread; none on any failure.
std::optional<Bilgi> sor(const KurulumBilgisi& b);

// Asks on a worker thread and calls sonra(answer) back on baglam's thread (nothing when baglam is
// gone by then): the till keeps selling while the service answers or stays silent.
void arkaPlandaSor(QObject* baglam, const KurulumBilgisi& b,
                   std::function<void(std::optional<Bilgi>)> sonra);

// The question put to the user about an update.
QString soru(const Bilgi& g);

// On the window's thread: the question, the updater's presence, the download and the start of
// the updater. True only when the updater was started: the program must then end.
bool uygula(const Bilgi& g, const KurulumBilgisi& b);
} // namespace Guncelleme
