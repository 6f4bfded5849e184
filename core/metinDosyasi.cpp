#include "core/metinDosyasi.h"

QByteArray bomsuz(const QByteArray& veri)
{
    static const QByteArray bom("\xEF\xBB\xBF");
    qsizetype bas = 0;
    while (veri.mid(bas, bom.size()) == bom)
        bas += bom.size();
    return bas == 0 ? veri : veri.mid(bas);
}
