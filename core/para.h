#pragma once

#include <QString>
#include <QtGlobal>
#include <compare>
#include <optional>

// Money of the program: a whole number of kuruş. Every total, VAT share, discount, change and
// balance is computed here, so that a price of 1,15 plus 10 % VAT is 1,27 everywhere and a
// settled account is exactly zero. The columns keep their floating-point type; what is written
// to them comes from here, already rounded.
class Para
{
public:
    constexpr Para() = default;
    static constexpr Para kurus(qint64 k)
    {
        Para p;
        p.k_ = k;
        return p;
    }
    // A lira amount as stored or computed in floating point, rounded half away from zero to the
    // kuruş. It is first taken to six decimals, so 1.265 held as 1.26499999... rounds to 1,27.
    static Para tl(double lira);
    // A Turkish money text: "1.234,50", "1234,5", "12.5" (a lone point from the keypad), with or
    // without "₺" and blanks. None when it is not a finite amount.
    static std::optional<Para> oku(const QString& metin);

    constexpr qint64 kurus() const { return k_; }
    // For the columns and the report datasets.
    double tl() const { return double(k_) / 100.0; }
    constexpr bool sifirMi() const { return k_ == 0; }

    // This amount with oran percent added (VAT onto a net price, the card surcharge).
    Para yuzdeEkle(double oran) const;
    // The share of oran percent VAT inside this VAT-inclusive amount.
    Para kdvPayi(double oran) const;

    // "#,##0.00": 1234.5 -> "1.234,50"
    QString bicim() const;
    // "#,##0.00 ₺"
    QString tlBicim() const;
    // Without thousand separators and needless zeros: "765,5", "3".
    QString sade() const;

    constexpr Para operator-() const { return kurus(-k_); }
    constexpr Para operator+(Para b) const { return kurus(k_ + b.k_); }
    constexpr Para operator-(Para b) const { return kurus(k_ - b.k_); }
    constexpr Para& operator+=(Para b)
    {
        k_ += b.k_;
        return *this;
    }
    constexpr Para& operator-=(Para b)
    {
        k_ -= b.k_;
        return *this;
    }
    constexpr auto operator<=>(const Para&) const = default;

private:
    qint64 k_ = 0;
};

// The line-total rule of every document and of the basket: quantity × unit price − discount,
// computed on six decimals and rounded once to the kuruş.
Para satirTutari(double miktar, double birimFiyat, Para iskonto = {});

// x rounded half away from zero to hane decimals (0 to 6), after taking it to six decimals: what
// the report's formats and ROUND show.
double yuvarla(double x, int hane);
