#include "core/gtin.h"

#include <algorithm>

namespace
{
bool rakamlar(QStringView s)
{
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}
constexpr int uzunluklar[] = {8, 12, 13, 14};
} // namespace

int gtinKontrolBasamagi(QStringView govde)
{
    int toplam = 0;
    for (qsizetype i = 0; i < govde.size(); ++i) {
        const int d = govde.at(govde.size() - 1 - i).digitValue();
        toplam += (i % 2 == 0) ? 3 * d : d;
    }
    return (10 - toplam % 10) % 10;
}

bool gtinGecerli(QStringView kod)
{
    if (!rakamlar(kod) ||
        std::find(std::begin(uzunluklar), std::end(uzunluklar), kod.size()) == std::end(uzunluklar))
        return false;
    return gtinKontrolBasamagi(kod.first(kod.size() - 1)) == kod.back().digitValue();
}

QStringList gtinBicimleri(const QString& okunan)
{
    if (!rakamlar(okunan))
        return {};
    qsizetype sifir = 0;
    while (sifir < okunan.size() && okunan.at(sifir) == QLatin1Char('0'))
        ++sifir;
    const QString anlamli = okunan.mid(sifir);
    if (anlamli.size() > 14)
        return {};
    const QString on4 = QString(14 - anlamli.size(), QLatin1Char('0')) + anlamli;
    if (!gtinGecerli(on4))
        return {};
    QStringList l;
    for (const int n : uzunluklar) {
        if (n < anlamli.size())
            continue;
        const QString b = on4.right(n);
        if (b != okunan)
            l << b;
    }
    // A UPC-A whose number system is 0, kept where cells hold numbers, lost its leading zero.
    if (anlamli.size() > 8 && anlamli.size() <= 11) {
        const QString b = on4.right(11);
        if (b != okunan)
            l << b;
    }
    return l;
}
