#pragma once

#include <QString>

// Passwords are kept only as salted, slow hashes (Argon2id through libsodium), never as text.

// The hash to store for a password typed by a user.
QString sifreOzeti(const QString& sifre);
// Whether the stored value belongs to the typed password. A stored value that is not a hash
// is an older database's plain password: compared without giving away where it differs.
bool sifreDogru(const QString& sifre, const QString& saklanan);
// Whether a stored value is a hash made by sifreOzeti (an older plain one is rehashed at login).
bool sifreOzetiMi(const QString& saklanan);

// The user's id when the name and password match (exact, as typed); 0 otherwise. A plain
// password that matches is replaced by its hash there and then. yoneticiOlmali: only an
// administrator counts.
int sifreKontrol(const QString& kullanici, const QString& sifre, bool yoneticiOlmali = false);
// Sets a user's password (the one routine every screen uses).
void sifreAyarla(int userid, const QString& sifre);
