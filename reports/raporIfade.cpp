/*
 * Parses and evaluates the expression language of report templates. metinCoz splits text into
 * plain pieces and bracketed expressions; each expression is tokenized and parsed by Cozucu, a
 * recursive-descent parser, into IfadeDugumu trees, with a depth limit checked both on its
 * recursion and on the tree it builds. ifadeHesapla walks a tree against an IfadeOrtami that
 * supplies fields, names and data functions, and reports problems through ortam.hata instead of
 * stopping. The helpers sayiDegeri, dogruMu, degerKarsilastir, bicimle and degerMetni fix how
 * numbers, truth, comparison and formatting treat mixed and empty values.
 */
#include "reports/raporIfade.h"

#include "core/bicim.h"
#include "core/para.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>

namespace
{
// One token: its kind, its text, its value when it is a Sayi, and konum, where it starts in the
// source. A Son token is appended last.
struct Simge {
    enum Tur { Son, Sayi, Metin, Ad, Isaret };
    Tur tur = Son;
    QString metin;
    double sayi = 0;
    int konum = 0;
};

// simgele tests for digits first, so a name may contain digits but never starts with one.
bool adKarakteri(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// simgele fills simgeler once; the descending methods veya, ve, degil, karsilastirma, toplam,
// carpim, tekli and birincil then consume tokens by advancing sira, so "or" binds loosest and
// unary signs tightest. Only the first error is kept in hataMetni; after it the methods return
// null up the chain.
class Cozucu
{
public:
    explicit Cozucu(const QString& m) : kaynak(m) {}

    // Set when the depth limit was hit, so a caller can tell nesting errors from other syntax
    // errors.
    bool cokDerin = false;

    // Besides the null tree, hataMetni is checked because a subparser can record an error while
    // still returning a node. Leftover tokens also fail: "1 2" gives "beklenmeyen '2'".
    Ifade coz(QString* hata)
    {
        if (!simgele()) {
            *hata = hataMetni;
            return nullptr;
        }
        Ifade s = veya();
        if (s && simdiki().tur != Simge::Son)
            hataVer(QStringLiteral("beklenmeyen '%1'").arg(simdiki().metin));
        if (!hataMetni.isEmpty()) {
            *hata = hataMetni;
            return nullptr;
        }
        return s;
    }

private:
    // Returns false with hataMetni set on an unclosed quote or an unknown character, before any
    // parsing starts.
    bool simgele()
    {
        int i = 0;
        const int n = kaynak.size();
        while (i < n) {
            const QChar c = kaynak.at(i);
            if (c.isSpace()) {
                ++i;
                continue;
            }
            Simge s;
            s.konum = i;
            if (c.isDigit()) {
                int j = i;
                while (j < n && kaynak.at(j).isDigit())
                    ++j;
                // The dot joins the number only when a digit follows: "12.50" is the number 12.5,
                // while "12.x" gives 12, '.', and the name x.
                if (j + 1 < n && kaynak.at(j) == QLatin1Char('.') && kaynak.at(j + 1).isDigit()) {
                    ++j;
                    while (j < n && kaynak.at(j).isDigit())
                        ++j;
                }
                s.tur = Simge::Sayi;
                s.metin = kaynak.mid(i, j - i);
                s.sayi = s.metin.toDouble();
                i = j;
            } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                // A doubled quote inside stands for the quote itself.
                QString m;
                int j = i + 1;
                bool kapandi = false;
                while (j < n) {
                    if (kaynak.at(j) == c) {
                        // E.g. 'it''s' becomes the text it's.
                        if (j + 1 < n && kaynak.at(j + 1) == c) {
                            m += c;
                            j += 2;
                            continue;
                        }
                        kapandi = true;
                        break;
                    }
                    m += kaynak.at(j++);
                }
                if (!kapandi) {
                    hataMetni = QStringLiteral("kapanmayan tırnak");
                    return false;
                }
                s.tur = Simge::Metin;
                s.metin = m;
                // Skips past the closing quote, which is not part of the token.
                i = j + 1;
            } else if (adKarakteri(c)) {
                int j = i;
                while (j < n && adKarakteri(kaynak.at(j)))
                    ++j;
                s.tur = Simge::Ad;
                s.metin = kaynak.mid(i, j - i);
                i = j;
            } else {
                // Two-character signs are tried first so "<=" is not read as '<' then '='; "!="
                // becomes "<>" so later stages see only one spelling.
                static const QStringList ikili = {QStringLiteral("<>"), QStringLiteral("!="),
                                                  QStringLiteral("<="), QStringLiteral(">=")};
                const QString iki = kaynak.mid(i, 2);
                s.tur = Simge::Isaret;
                if (ikili.contains(iki)) {
                    s.metin = iki == QLatin1String("!=") ? QStringLiteral("<>") : iki;
                    i += 2;
                } else if (QStringLiteral("+-*/=<>(),.").contains(c)) {
                    s.metin = c;
                    ++i;
                } else {
                    hataMetni = QStringLiteral("tanınmayan karakter '%1'").arg(c);
                    return false;
                }
            }
            simgeler.append(s);
        }
        // The closing Son token gives simdiki something to read at the end; the parsing methods
        // stop on it instead of reading past the list.
        Simge son;
        son.konum = n;
        simgeler.append(son);
        return true;
    }

    const Simge& simdiki() const { return simgeler.at(sira); }
    bool isaretMi(const char* m) const
    {
        return simdiki().tur == Simge::Isaret && simdiki().metin == QLatin1String(m);
    }
    // and, or, not, true and false are ordinary names to the tokenizer and match in any letter
    // case, so AND and And work too.
    bool kelimeMi(const char* m) const
    {
        return simdiki().tur == Simge::Ad &&
               simdiki().metin.compare(QLatin1String(m), Qt::CaseInsensitive) == 0;
    }
    // Keeps only the first error; later ones are usually consequences of it.
    void hataVer(const QString& m)
    {
        if (hataMetni.isEmpty())
            hataMetni = m;
    }
    // On a mismatch it records an error but does not advance; callers check hataMetni afterwards.
    void bekle(const char* m)
    {
        if (isaretMi(m))
            ++sira;
        else
            hataVer(QStringLiteral("'%1' bekleniyordu").arg(QLatin1String(m)));
    }

    // Counts one level of the parser's recursion while it lives.
    class Duzey
    {
    public:
        explicit Duzey(Cozucu& c) : c(c) { ++c.seviye; }
        ~Duzey() { --c.seviye; }
        Duzey(const Duzey&) = delete;
        Duzey& operator=(const Duzey&) = delete;
        // Over ifadeEnCokDerinlik it records the depth error and returns true so the caller
        // returns null; the destructor's decrement keeps seviye right on every return path.
        bool asildi()
        {
            if (c.seviye <= ifadeEnCokDerinlik)
                return false;
            c.derinHatasi();
            return true;
        }

    private:
        Cozucu& c;
    };

    void derinHatasi()
    {
        cokDerin = true;
        hataVer(QStringLiteral("ifade çok iç içe (en çok %1 düzey)").arg(ifadeEnCokDerinlik));
    }

    // A long chain "1+1+1…" builds a deep tree without deep recursion here; the tree's own
    // depth is bounded as well, for those who compute and free it.
    Ifade dugum(IfadeDugumu::Tur t, const QString& ad, std::vector<Ifade> ogeler)
    {
        // Sets derinlik to one more than the deepest child's; past the limit the node is dropped
        // and null returned with the depth error.
        auto d = std::make_shared<IfadeDugumu>();
        d->tur = t;
        d->ad = ad;
        for (const Ifade& o : ogeler)
            d->derinlik = std::max(d->derinlik, o->derinlik + 1);
        if (d->derinlik > ifadeEnCokDerinlik) {
            derinHatasi();
            return nullptr;
        }
        d->ogeler = std::move(ogeler);
        return d;
    }

    // Each parenthesis and each function argument re-enters veya, so counting a level here bounds
    // nesting like "((…))"; tekli counts runs of signs like "- - - 1".
    Ifade veya()
    {
        Duzey duzey(*this);
        if (duzey.asildi())
            return nullptr;
        Ifade sol = ve();
        while (sol && kelimeMi("or")) {
            ++sira;
            Ifade sag = ve();
            // A null right side makes sol null, which also ends the loop.
            sol = sag ? dugum(IfadeDugumu::Ikili, QStringLiteral("or"), {sol, sag}) : nullptr;
        }
        return sol;
    }
    Ifade ve()
    {
        Ifade sol = degil();
        while (sol && kelimeMi("and")) {
            ++sira;
            Ifade sag = degil();
            sol = sag ? dugum(IfadeDugumu::Ikili, QStringLiteral("and"), {sol, sag}) : nullptr;
        }
        return sol;
    }
    Ifade degil()
    {
        // Its operand is another degil, so "not not x" is two Birli nodes and "not a = b" negates
        // the whole comparison.
        if (kelimeMi("not")) {
            Duzey duzey(*this);
            if (duzey.asildi())
                return nullptr;
            ++sira;
            Ifade x = degil();
            return x ? dugum(IfadeDugumu::Birli, QStringLiteral("not"), {x}) : nullptr;
        }
        return karsilastirma();
    }
    // No loop: "1 < 2 < 3" parses "1 < 2" and leaves the second '<' for coz to reject as
    // unexpected.
    Ifade karsilastirma()
    {
        Ifade sol = toplam();
        static const QStringList islecler = {QStringLiteral("="),  QStringLiteral("<>"),
                                             QStringLiteral("<"),  QStringLiteral(">"),
                                             QStringLiteral("<="), QStringLiteral(">=")};
        if (sol && simdiki().tur == Simge::Isaret && islecler.contains(simdiki().metin)) {
            const QString isle = simdiki().metin;
            ++sira;
            Ifade sag = toplam();
            return sag ? dugum(IfadeDugumu::Ikili, isle, {sol, sag}) : nullptr;
        }
        return sol;
    }
    // Left-associative: "10 - 3 - 2" becomes (10 - 3) - 2, which is 5.
    Ifade toplam()
    {
        Ifade sol = carpim();
        while (sol && (isaretMi("+") || isaretMi("-"))) {
            const QString isle = simdiki().metin;
            ++sira;
            Ifade sag = carpim();
            sol = sag ? dugum(IfadeDugumu::Ikili, isle, {sol, sag}) : nullptr;
        }
        return sol;
    }
    Ifade carpim()
    {
        Ifade sol = tekli();
        while (sol && (isaretMi("*") || isaretMi("/"))) {
            const QString isle = simdiki().metin;
            ++sira;
            Ifade sag = tekli();
            sol = sag ? dugum(IfadeDugumu::Ikili, isle, {sol, sag}) : nullptr;
        }
        return sol;
    }
    Ifade tekli()
    {
        Duzey duzey(*this);
        if (duzey.asildi())
            return nullptr;
        if (isaretMi("-")) {
            ++sira;
            Ifade x = tekli();
            return x ? dugum(IfadeDugumu::Birli, QStringLiteral("-"), {x}) : nullptr;
        }
        // A unary plus builds no node.
        if (isaretMi("+")) {
            ++sira;
            return tekli();
        }
        return birincil();
    }
    // Reads a literal, a bracketed expression, or a name: name(args) is a function with an
    // upper-cased name, name.field a field (the field may be quoted to hold spaces), true/false a
    // boolean, anything else an Ad node left to the environment.
    Ifade birincil()
    {
        const Simge s = simdiki();
        if (s.tur == Simge::Sayi || s.tur == Simge::Metin) {
            ++sira;
            auto d = std::make_shared<IfadeDugumu>();
            d->tur = IfadeDugumu::Sabit;
            d->deger = s.tur == Simge::Sayi ? QVariant(s.sayi) : QVariant(s.metin);
            return d;
        }
        if (isaretMi("(")) {
            ++sira;
            Ifade x = veya();
            bekle(")");
            // A missing ")" fails the whole result even though x was built.
            return hataMetni.isEmpty() ? x : nullptr;
        }
        if (s.tur != Simge::Ad) {
            hataVer(s.tur == Simge::Son ? QStringLiteral("ifade eksik")
                                        : QStringLiteral("beklenmeyen '%1'").arg(s.metin));
            return nullptr;
        }
        ++sira;
        if (isaretMi("(")) {
            ++sira;
            std::vector<Ifade> ogeler;
            if (!isaretMi(")")) {
                for (;;) {
                    Ifade x = veya();
                    if (!x)
                        return nullptr;
                    ogeler.push_back(x);
                    if (!isaretMi(","))
                        break;
                    ++sira;
                }
            }
            bekle(")");
            if (!hataMetni.isEmpty())
                return nullptr;
            // Upper-casing lets format(...) and FORMAT(...) both match in ifadeHesapla.
            return dugum(IfadeDugumu::Islev, s.metin.toUpper(), std::move(ogeler));
        }
        if (isaretMi(".")) {
            ++sira;
            const Simge alan = simdiki();
            // A quoted field name such as ds."unit price" is accepted as well as a bare name.
            if (alan.tur != Simge::Ad && alan.tur != Simge::Metin) {
                hataVer(QStringLiteral("'%1.' sonrasında alan adı bekleniyordu").arg(s.metin));
                return nullptr;
            }
            ++sira;
            auto d = std::make_shared<IfadeDugumu>();
            d->tur = IfadeDugumu::Alan;
            d->veriSeti = s.metin;
            d->ad = alan.metin;
            return d;
        }
        if (s.metin.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
            s.metin.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
            auto d = std::make_shared<IfadeDugumu>();
            d->tur = IfadeDugumu::Sabit;
            d->deger = s.metin.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
            return d;
        }
        // Through dugum, a bare name gets a node with no children.
        return dugum(IfadeDugumu::Ad, s.metin, {});
    }

    QString kaynak;
    QList<Simge> simgeler;
    // Index of the current token in simgeler.
    int sira = 0;
    // Current recursion depth, kept by Duzey.
    int seviye = 0;
    QString hataMetni;
};

// An expression in a message: a long one by its beginning.
QString ifadeKisaltmasi(const QString& kaynak)
{
    // E.g. a 75-character expression shows as its first 60 characters and "…".
    constexpr int enCok = 60;
    return kaynak.size() <= enCok ? kaynak : kaynak.left(enCok) + QStringLiteral("…");
}

// Bool counts as a number, so true is 1 in arithmetic and comparisons.
bool sayiTuruMu(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

bool metinTuruMu(const QVariant& v)
{
    return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray;
}

// Date types convert directly, a bare time taking today's date; other values go through tarihOku,
// then plain "yyyy-MM-dd" text at the start of that day; invalid when none fit.
QDateTime tarihDegeri(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QDateTime:
        return v.toDateTime();
    case QMetaType::QDate:
        return v.toDate().startOfDay();
    case QMetaType::QTime:
        return QDateTime(QDate::currentDate(), v.toTime());
    default:
        break;
    }
    QDateTime z = tarihOku(v);
    if (!z.isValid()) {
        const QDate g = QDate::fromString(v.toString(), QStringLiteral("yyyy-MM-dd"));
        if (g.isValid())
            z = g.startOfDay();
    }
    return z;
}

// Splits "#,##0.00 TL" into prefix, the number pattern and suffix.
bool sayiBicimiMi(const QString& b, QString* on, QString* cekirdek, QString* son)
{
    // The pattern starts at the first '#' or '0' and runs over '#', '0', ',' and '.': "#,##0.00
    // TL" gives an empty prefix, "#,##0.00" and " TL". A format with neither character, such as
    // "dd.MM.yyyy", is not a number format.
    int bas = -1;
    for (int i = 0; i < b.size(); ++i)
        if (b.at(i) == QLatin1Char('#') || b.at(i) == QLatin1Char('0')) {
            bas = i;
            break;
        }
    if (bas < 0)
        return false;
    int bit = bas;
    while (bit < b.size() && QStringLiteral("#0,.").contains(b.at(bit)))
        ++bit;
    *on = b.left(bas);
    *cekirdek = b.mid(bas, bit - bas);
    *son = b.mid(bit);
    return true;
}
} // namespace

// Both out-pointers may be null; on failure the tree is null and *cokDerin says whether the depth
// limit caused it.
Ifade ifadeCoz(const QString& metin, QString* hata, bool* cokDerin)
{
    QString h;
    Cozucu c(metin);
    Ifade s = c.coz(&h);
    if (hata)
        *hata = h;
    if (cokDerin)
        *cokDerin = c.cokDerin;
    return s;
}

double sayiDegeri(const QVariant& deger, bool* tamam)
{
    bool ok = false;
    double d = 0;
    if (sayiTuruMu(deger)) {
        d = deger.toDouble();
        ok = true;
    } else if (metinTuruMu(deger)) {
        d = deger.toString().trimmed().toDouble(&ok);
    }
    if (tamam)
        *tamam = ok;
    return ok ? d : 0.0;
}

// Text is true unless it is empty, "0" or "false" in any case; types that are neither number nor
// text, such as dates, are always true.
bool dogruMu(const QVariant& deger)
{
    if (!deger.isValid() || deger.isNull())
        return false;
    if (sayiTuruMu(deger))
        return deger.toDouble() != 0.0;
    if (metinTuruMu(deger)) {
        const QString s = deger.toString();
        return !s.isEmpty() && s != QLatin1String("0") &&
               s.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
    }
    return true;
}

// Returns negative, zero or positive. Two numeric sides compare as numbers within 1e-9, so the
// texts "10" and "9" order as 10 > 9; otherwise display texts compare, and two empty values are
// equal.
int degerKarsilastir(const QVariant& a, const QVariant& b)
{
    const bool aBos = !a.isValid() || a.isNull();
    const bool bBos = !b.isValid() || b.isNull();
    bool sa = false, sb = false;
    double da = sayiDegeri(a, &sa), db = sayiDegeri(b, &sb);
    // An empty value meets a number as 0, so a missing discount compares like no discount.
    if (aBos && sb)
        sa = true, da = 0;
    if (bBos && sa)
        sb = true, db = 0;
    if (sa && sb) {
        if (std::abs(da - db) < 1e-9)
            return 0;
        return da < db ? -1 : 1;
    }
    return QString::compare(aBos ? QString() : degerMetni(a), bBos ? QString() : degerMetni(b));
}

// In a number format the digits after the dot give the most decimals and the '0's among them the
// fewest; a ',' in the integer part turns grouping on. E.g. "#.##" shows 3 as "3", and "0.0#"
// shows 3 with one decimal. Without a number format the format is used as a date-time format when
// the value reads as a date, else the value prints plain.
QString bicimle(const QVariant& deger, const QString& bicim)
{
    if (!deger.isValid() || deger.isNull())
        return {};
    if (bicim.isEmpty())
        return degerMetni(deger);
    QString on, cekirdek, son;
    if (sayiBicimiMi(bicim, &on, &cekirdek, &son)) {
        bool tamam = false;
        double d = sayiDegeri(deger, &tamam);
        if (!tamam)
            return degerMetni(deger);
        const int nokta = cekirdek.indexOf(QLatin1Char('.'));
        const QString tam = nokta < 0 ? cekirdek : cekirdek.left(nokta);
        const QString ondalik = nokta < 0 ? QString() : cekirdek.mid(nokta + 1);
        const int enCok = ondalik.size();
        const int enAz = ondalik.count(QLatin1Char('0'));
        QLocale l = trLocale();
        if (!tam.contains(QLatin1Char(',')))
            l.setNumberOptions(QLocale::OmitGroupSeparator);
        // Rounded half away from zero like all money (1,265 shows 1,27); -0,00 looks like a
        // fault on a receipt.
        d = yuvarla(d, enCok);
        // -0.0 compares equal to 0.0, so this replaces a negative zero with a positive one.
        if (d == 0.0)
            d = 0.0;
        QString s = l.toString(d, 'f', enCok);
        // Optional decimals are cut while they are trailing zeros, then a dangling decimal
        // separator goes too.
        if (enCok > enAz) {
            const QChar ayrac = l.decimalPoint().at(0);
            int fazla = enCok - enAz;
            while (fazla-- > 0 && s.endsWith(QLatin1Char('0')))
                s.chop(1);
            if (s.endsWith(ayrac))
                s.chop(1);
        }
        return on + s + son;
    }
    const QDateTime z = tarihDegeri(deger);
    if (!z.isValid())
        return degerMetni(deger);
    return trLocale().toString(z, bicim);
}

// Without a format: bools print Evet/Hayır, doubles go through sayiBicim, integers print without
// grouping, dates as dd.MM.yyyy, times as HH:mm, byte arrays as nothing and anything else through
// toString.
QString degerMetni(const QVariant& deger, const QString& bicim)
{
    if (!bicim.isEmpty())
        return bicimle(deger, bicim);
    if (!deger.isValid() || deger.isNull())
        return {};
    switch (deger.typeId()) {
    case QMetaType::Bool:
        return deger.toBool() ? QStringLiteral("Evet") : QStringLiteral("Hayır");
    case QMetaType::Double:
    case QMetaType::Float:
        return sayiBicim(deger.toDouble());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
        QLocale l = trLocale();
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l.toString(deger.toLongLong());
    }
    case QMetaType::QDate:
        return deger.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QTime:
        return deger.toTime().toString(QStringLiteral("HH:mm"));
    case QMetaType::QDateTime:
        return tarihGoster(deger.toDateTime());
    case QMetaType::QByteArray:
        return {};
    default:
        return deger.toString();
    }
}

// Children are evaluated only when arg asks, so IIF evaluates just the chosen branch and
// "and"/"or" stop early like C++ && and ||. The sayi lambda takes an empty value as 0 and reports
// non-numeric text through ortam.hata.
QVariant ifadeHesapla(const IfadeDugumu& d, IfadeOrtami& ortam)
{
    auto arg = [&](size_t i) { return ifadeHesapla(*d.ogeler.at(i), ortam); };
    auto sayi = [&](const QVariant& v, bool* tamam) {
        if (!v.isValid() || v.isNull()) {
            *tamam = true;
            return 0.0;
        }
        const double x = sayiDegeri(v, tamam);
        if (!*tamam)
            ortam.hata(QStringLiteral("sayı değil: '%1'").arg(degerMetni(v)));
        return x;
    };

    switch (d.tur) {
    case IfadeDugumu::Sabit:
        return d.deger;
    case IfadeDugumu::Alan:
        return ortam.alan(d.veriSeti, d.ad);
    case IfadeDugumu::Ad:
        return ortam.ad(d.ad);
    case IfadeDugumu::Birli: {
        const QVariant x = arg(0);
        if (d.ad == QLatin1String("not"))
            return !dogruMu(x);
        bool t = false;
        const double v = sayi(x, &t);
        // A non-numeric operand gives an empty value, which prints nothing.
        return t ? QVariant(-v) : QVariant();
    }
    case IfadeDugumu::Ikili: {
        const QString& isle = d.ad;
        if (isle == QLatin1String("and"))
            return dogruMu(arg(0)) && dogruMu(arg(1));
        if (isle == QLatin1String("or"))
            return dogruMu(arg(0)) || dogruMu(arg(1));
        const QVariant a = arg(0), b = arg(1);
        // '+' with a text side joins the display texts, so a text "12" plus 3 gives text rather
        // than 15.
        if (isle == QLatin1String("+") && (metinTuruMu(a) || metinTuruMu(b)))
            return QString(degerMetni(a) + degerMetni(b));
        if (isle == QLatin1String("+") || isle == QLatin1String("-") ||
            isle == QLatin1String("*") || isle == QLatin1String("/")) {
            bool ta = false, tb = false;
            const double x = sayi(a, &ta), y = sayi(b, &tb);
            if (!ta || !tb)
                return {};
            switch (isle.at(0).toLatin1()) {
            case '+':
                return x + y;
            case '-':
                return x - y;
            case '*':
                return x * y;
            default:
                // Nothing to show rather than "inf" on paper.
                return y == 0.0 ? QVariant() : QVariant(x / y);
            }
        }
        // Every other operator is a comparison; whatever is left falls to ">=".
        const int k = degerKarsilastir(a, b);
        if (isle == QLatin1String("="))
            return k == 0;
        if (isle == QLatin1String("<>"))
            return k != 0;
        if (isle == QLatin1String("<"))
            return k < 0;
        if (isle == QLatin1String(">"))
            return k > 0;
        if (isle == QLatin1String("<="))
            return k <= 0;
        return k >= 0;
    }
    // Functions are handled after the switch.
    case IfadeDugumu::Islev:
        break;
    }

    QVariant sonuc;
    // The environment gets the first chance at every function, so it can take over any name,
    // including those handled below.
    if (ortam.veriIslevi(d, &sonuc))
        return sonuc;

    const QString& ad = d.ad;
    const size_t n = d.ogeler.size();
    // Checks the argument count: ROUND with three arguments reports "ROUND: 1-2 değer
    // bekleniyordu" and gives an empty value.
    auto sayiOlsun = [&](size_t en, size_t enCok) {
        if (n < en || n > enCok) {
            const QString sayiMetni = en == enCok ? QStringLiteral("%1").arg(en)
                                                  : QStringLiteral("%1-%2").arg(en).arg(enCok);
            ortam.hata(QStringLiteral("%1: %2 değer bekleniyordu").arg(ad, sayiMetni));
            return false;
        }
        return true;
    };
    if (ad == QLatin1String("FORMAT")) {
        if (!sayiOlsun(2, 2))
            return {};
        return bicimle(arg(0), arg(1).toString());
    }
    if (ad == QLatin1String("IIF")) {
        if (!sayiOlsun(3, 3))
            return {};
        return dogruMu(arg(0)) ? arg(1) : arg(2);
    }
    if (ad == QLatin1String("ROUND")) {
        if (!sayiOlsun(1, 2))
            return {};
        bool t = false;
        const double x = sayi(arg(0), &t);
        // The second argument is the number of decimals, 0 when left out; ROUND(2.345, 2) goes
        // through yuvarla(2.345, 2).
        return t ? QVariant(yuvarla(x, n > 1 ? arg(1).toInt() : 0)) : QVariant();
    }
    if (ad == QLatin1String("ABS")) {
        if (!sayiOlsun(1, 1))
            return {};
        bool t = false;
        const double x = sayi(arg(0), &t);
        return t ? QVariant(std::abs(x)) : QVariant();
    }
    if (ad == QLatin1String("UPPER") || ad == QLatin1String("LOWER") ||
        ad == QLatin1String("TRIM") || ad == QLatin1String("LEN")) {
        if (!sayiOlsun(1, 1))
            return {};
        const QString s = degerMetni(arg(0));
        if (ad == QLatin1String("UPPER"))
            return trBuyukHarf(s);
        if (ad == QLatin1String("LOWER"))
            return trKucukHarf(s);
        if (ad == QLatin1String("TRIM"))
            return s.trimmed();
        // LEN counts the UTF-16 units of the display text.
        return static_cast<int>(s.size());
    }
    if (n == 0)
        return ortam.ad(ad); // DATE(), PAGE() ... are the names themselves
    ortam.hata(QStringLiteral("bilinmeyen işlev: %1").arg(ad));
    return {};
}

// "[[" writes a literal '[', and "[expr]" becomes a parsed piece that keeps its source text; a ']'
// inside quotes does not close it. Any failure returns an empty list with the message, and success
// clears *hata. E.g. "Fiş [No]" gives the plain "Fiş " and the expression No.
QList<MetinParcasi> metinCoz(const QString& metin, QString* hata, bool* cokDerin)
{
    if (cokDerin)
        *cokDerin = false;
    QList<MetinParcasi> parcalar;
    QString duz;
    const int n = metin.size();
    int i = 0;
    while (i < n) {
        const QChar c = metin.at(i);
        if (c != QLatin1Char('[')) {
            duz += c;
            ++i;
            continue;
        }
        if (i + 1 < n && metin.at(i + 1) == QLatin1Char('[')) {
            duz += c;
            i += 2;
            continue;
        }
        // The closing bracket is the first one outside quotes.
        int j = i + 1;
        QChar tirnak;
        while (j < n) {
            const QChar k = metin.at(j);
            // A doubled quote closes and reopens the quote at once, so 'it''s' is still scanned as
            // one quoted span.
            if (!tirnak.isNull()) {
                if (k == tirnak)
                    tirnak = QChar();
            } else if (k == QLatin1Char('"') || k == QLatin1Char('\'')) {
                tirnak = k;
            } else if (k == QLatin1Char(']')) {
                break;
            }
            ++j;
        }
        if (j >= n) {
            if (hata)
                *hata = QStringLiteral("kapanmayan '[': %1").arg(ifadeKisaltmasi(metin.mid(i)));
            return {};
        }
        const QString kaynak = metin.mid(i + 1, j - i - 1);
        QString h;
        // ifadeCoz rewrites *cokDerin for each expression, so after a failure it describes the one
        // that failed.
        Ifade ifade = ifadeCoz(kaynak, &h, cokDerin);
        if (!ifade) {
            if (hata)
                *hata = QStringLiteral("[%1]: %2").arg(ifadeKisaltmasi(kaynak), h);
            return {};
        }
        // Adjacent expressions add no empty plain piece between them.
        if (!duz.isEmpty())
            parcalar.append({duz, nullptr, {}});
        duz.clear();
        parcalar.append({{}, ifade, kaynak});
        i = j + 1;
    }
    if (!duz.isEmpty())
        parcalar.append({duz, nullptr, {}});
    if (hata)
        hata->clear();
    return parcalar;
}
