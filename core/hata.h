#pragma once

#include "core/veritabani.h"

#include <exception>
#include <utility>

// The one error policy of the rules: a failure is caught where a user action enters the rules,
// never thrown through a Qt signal or slot. The user reads one Turkish message through the
// interaction port; the technical text (driver text, statement) goes to the program's log.

// Shows onEk + the reason + sonEk as one error message; a BelgeReddi (see core/belge.h) is shown
// without onEk. The caller logs.
void hataGoster(const VeritabaniHatasi& h, const QString& onEk, const QString& sonEk);
// The same, after writing the technical text to the log.
void hataBildir(const VeritabaniHatasi& h, const QString& onEk = QStringLiteral("Hata: "),
                const QString& sonEk = {});

// Runs is() and returns what it returns; on a failure tells the user (hataBildir) and returns
// hataDegeri instead.
template <class F, class R> R korumali(F&& is, R hataDegeri)
{
    try {
        return std::forward<F>(is)();
    } catch (const VeritabaniHatasi& h) {
        hataBildir(h);
    } catch (const std::exception& h) {
        hataBildir(VeritabaniHatasi(QString::fromUtf8(h.what())));
    }
    return hataDegeri;
}
