#include "core/para.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace
{
constexpr qint64 milyon = 1000000;

// a / b rounded half away from zero; b > 0.
qint64 yuvarlaBol(__int128 a, __int128 b)
{
    const __int128 m = a < 0 ? -a : a;
    const __int128 q = (m + b / 2) / b;
    return qint64(a < 0 ? -q : q);
}

// A floating-point value on six fixed decimals. Values beyond any shop's range are clamped
// instead of overflowing.
__int128 mikro(double x)
{
    if (!std::isfinite(x))
        return 0;
    const double m = x * double(milyon);
    constexpr double sinir = 9.0e18;
    return std::llround(std::clamp(m, -sinir, sinir));
}

QString rakamlar(qint64 k, bool gruplu, bool sifirlariAt)
{
    const bool eksi = k < 0;
    const quint64 m = eksi ? quint64(-(k + 1)) + 1 : quint64(k);
    QString tam = QString::number(m / 100);
    if (gruplu)
        for (qsizetype i = tam.size() - 3; i > 0; i -= 3)
            tam.insert(i, QLatin1Char('.'));
    QString kesir = QStringLiteral("%1").arg(m % 100, 2, 10, QLatin1Char('0'));
    if (sifirlariAt)
        while (kesir.endsWith(QLatin1Char('0')))
            kesir.chop(1);
    QString s = eksi ? QStringLiteral("-") : QString();
    s += tam;
    if (!kesir.isEmpty())
        s += QLatin1Char(',') + kesir;
    return s;
}

bool rakamMi(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (const QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// "1.234.567": points that stand between groups of three digits.
bool binlikGruplu(const QString& s)
{
    const QStringList g = s.split(QLatin1Char('.'));
    if (g.size() < 2 || g.first().isEmpty() || g.first().size() > 3)
        return false;
    for (qsizetype i = 1; i < g.size(); ++i)
        if (g[i].size() != 3)
            return false;
    return true;
}
} // namespace

Para Para::tl(double lira)
{
    return kurus(yuvarlaBol(mikro(lira), milyon / 100));
}

std::optional<Para> Para::oku(const QString& metin)
{
    QString s = metin;
    s.remove(QStringLiteral("₺"));
    s.remove(QLatin1Char(' '));
    s.remove(QChar(0x00A0));
    bool eksi = false;
    if (s.startsWith(QLatin1Char('-'))) {
        eksi = true;
        s.remove(0, 1);
    } else if (s.startsWith(QLatin1Char('+'))) {
        s.remove(0, 1);
    }
    QString tam = s, kesir;
    const qsizetype virgul = s.indexOf(QLatin1Char(','));
    if (virgul >= 0) {
        tam = s.left(virgul);
        kesir = s.mid(virgul + 1);
        if (tam.contains(QLatin1Char('.'))) {
            if (!binlikGruplu(tam))
                return std::nullopt;
            tam.remove(QLatin1Char('.'));
        }
    } else if (s.count(QLatin1Char('.')) == 1 && !binlikGruplu(s)) {
        // A lone point from the numeric keypad is the decimal comma.
        const qsizetype nokta = s.indexOf(QLatin1Char('.'));
        tam = s.left(nokta);
        kesir = s.mid(nokta + 1);
    } else if (s.contains(QLatin1Char('.'))) {
        if (!binlikGruplu(s))
            return std::nullopt;
        tam.remove(QLatin1Char('.'));
    }
    if (tam.isEmpty() && !kesir.isEmpty())
        tam = QStringLiteral("0");
    if (!rakamMi(tam) || (!kesir.isEmpty() && !rakamMi(kesir)) || tam.size() > 15)
        return std::nullopt;
    // The text, not a binary fraction, decides the rounding: "0,005" is half a kuruş.
    kesir = kesir.left(7).leftJustified(7, QLatin1Char('0'));
    const __int128 on7 = __int128(tam.toLongLong()) * 10000000 + kesir.toLongLong();
    const qint64 k = yuvarlaBol(on7, 100000);
    return kurus(eksi ? -k : k);
}

Para Para::yuzdeEkle(double oran) const
{
    return *this + kurus(yuvarlaBol(__int128(k_) * mikro(oran), 100 * milyon));
}

Para Para::kdvPayi(double oran) const
{
    const __int128 o = mikro(oran);
    if (100 * milyon + o <= 0)
        return {};
    return kurus(yuvarlaBol(__int128(k_) * o, 100 * milyon + o));
}

QString Para::bicim() const
{
    return rakamlar(k_, true, false);
}

QString Para::tlBicim() const
{
    return bicim() + QStringLiteral(" ₺");
}

QString Para::sade() const
{
    return rakamlar(k_, false, true);
}

Para satirTutari(double miktar, double birimFiyat, Para iskonto)
{
    // Six decimals each: the product is in 10^-12 lira.
    const __int128 carpim = mikro(miktar) * mikro(birimFiyat);
    return Para::kurus(yuvarlaBol(carpim, __int128(milyon) * milyon / 100)) - iskonto;
}

double yuvarla(double x, int hane)
{
    hane = std::clamp(hane, 0, 6);
    if (!std::isfinite(x) || std::abs(x) > 1e12) {
        // Beyond six fixed decimals' range: no money, only the plain rounding.
        const double k = std::pow(10.0, hane);
        return std::round(x * k) / k;
    }
    qint64 bolen = 1;
    for (int i = hane; i < 6; ++i)
        bolen *= 10;
    qint64 kat = 1;
    for (int i = 0; i < hane; ++i)
        kat *= 10;
    return double(yuvarlaBol(mikro(x), bolen)) / double(kat);
}
