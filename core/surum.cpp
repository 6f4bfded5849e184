#include "core/surum.h"

// TORVEL_SURUM comes from the build, for this file alone: a new version compiles one file.
QString programSurumu()
{
    return QStringLiteral(TORVEL_SURUM);
}

QString programAdiVeSurumu()
{
    return QStringLiteral("Torvel Shop ") + programSurumu();
}
