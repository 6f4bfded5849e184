#pragma once

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>

// What every fuzz target shares: the Qt application, an empty installation folder, and myConn on
// an in-memory database made from the shipped schema script.

// Once per process, from LLVMFuzzerInitialize: Qt on the offscreen platform, its messages
// silenced (the rules log every refused input), the installation folder a fresh temporary one.
void fuzzBaslat(int* argc, char*** argv);

// myConn on an in-memory database with the schema of install/script.sql; sql runs after it (the
// target's fixed rows). The state then is what semaGeriYukle goes back to.
void bellekVeritabani(const char* sql = nullptr);
// Puts the in-memory database back as bellekVeritabani left it: every run starts alike.
void semaGeriYukle();
// The schema as SQLite keeps it: every table's and index's statement, in name order.
QString semaMetni();

// An invariant of the target does not hold: says which and stops, so libFuzzer keeps the input.
[[noreturn]] inline void kural(const char* metin, const QString& ayrinti = {})
{
    std::fprintf(stderr, "DEĞİŞMEZ BOZULDU: %s %s\n", metin, ayrinti.toUtf8().constData());
    std::abort();
}
#define DEGISMEZ(kosul, ...)                                                                       \
    do {                                                                                           \
        if (!(kosul))                                                                              \
            kural(#kosul __VA_OPT__(, ) __VA_ARGS__);                                              \
    } while (false)
