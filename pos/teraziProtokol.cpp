#include "pos/teraziProtokol.h"

#include <algorithm>
#include <cmath>

namespace terazi
{
namespace
{
constexpr char STX = 0x02;
constexpr char ETX = 0x03;
constexpr char EOT = 0x04;
constexpr char ACK = 0x06;
constexpr char NAK = 0x15;
constexpr char ESC = 0x1B;
constexpr char CAN = 0x18;

// No frame of any family is longer; a longer run without a terminator is line noise.
constexpr qsizetype enUzunCerceve = 64;

struct ModelAdi {
    Model model;
    const char16_t* ad;
};
constexpr ModelAdi modeller[] = {
    {Model::Otomatik, u"Otomatik"},
    {Model::CasIstek, u"Cas $"},
    {Model::CasSurekli, u"Cas Sürekli"},
    {Model::TemEge, u"TEM EGE"},
    {Model::Toledo8217, u"Mettler Toledo 8217"},
    {Model::MtSics, u"MT-SICS / OHAUS"},
    {Model::Nci, u"NCI / Weigh-Tronix ECR"},
    {Model::Dibal, u"Dibal"},
    {Model::Dialog06, u"Dialog 06"},
    {Model::Digi, u"DIGI"},
    {Model::D70, u"D70"},
    {Model::DigiTron, u"Digi-Tron"},
};

bool rakam(char c)
{
    return c >= '0' && c <= '9';
}

bool ayirici(char c)
{
    return c == '\r' || c == '\n' || c == ETX || c == EOT || c == ACK;
}

// Which families a model reads.
bool okur(Model m, Aile a)
{
    switch (m) {
    case Model::Otomatik:
        // Frames without their unit are a weight only for the model that fixes it.
        return a != Aile::Digi && a != Aile::D70 && a != Aile::DigiTron;
    case Model::CasIstek:
    case Model::CasSurekli:
        return a == Aile::Cas || a == Aile::Duz; // the 10-byte CAS frame is a bare number
    case Model::TemEge:
        return a == Aile::Cas || a == Aile::Duz;
    case Model::Toledo8217:
        return a == Aile::Toledo8217;
    case Model::MtSics:
        // An OHAUS balance not switched to MT-SICS prints the plain weight line.
        return a == Aile::MtSics || a == Aile::Duz;
    case Model::Nci:
        return a == Aile::Nci;
    case Model::Dibal:
        return a == Aile::Dibal;
    case Model::Dialog06:
        return a == Aile::Dialog06;
    case Model::Digi:
        return a == Aile::Digi;
    case Model::D70:
        return a == Aile::D70;
    case Model::DigiTron:
        return a == Aile::DigiTron;
    }
    return false;
}

// The 10-byte CAS frame is a bare number of kilograms; only the models of scales that send it
// take one.
bool birimsizKg(Model m)
{
    return m == Model::CasIstek || m == Model::CasSurekli || m == Model::TemEge;
}

// kg per unit; none for a unit that is no weight (pcs, %).
std::optional<double> birimCarpani(QByteArrayView birim)
{
    const QByteArray b = birim.toByteArray().trimmed().toLower();
    if (b.isEmpty() || b == "kg")
        return 1.0;
    if (b == "g")
        return 0.001;
    if (b == "lb")
        return 0.45359237;
    if (b == "oz")
        return 0.028349523125;
    if (b == "t")
        return 1000.0;
    return std::nullopt;
}

// To the milligram: 750 g is 0,75 kg, not 0,7500000000000001.
double kgYuvarla(double kg)
{
    return std::round(kg * 1e6) / 1e6;
}

Olcum olcum(Durum d, Aile a, double kg = 0.0)
{
    Olcum o;
    o.durum = d;
    o.aile = a;
    o.kg = d == Durum::Tamam ? kgYuvarla(kg) : 0.0;
    return o;
}

// "+001.234 kg", "  -0.500kg", "750 g", "1.5": a signed number and an optional unit. Blanks
// may stand between the sign and the digits (right-aligned fields). The number is returned with
// its sign, the unit separately.
struct Sayi {
    double deger = 0.0;
    QByteArray birim;
    int ondalik = -1; // digits after the point; -1: no point
};
std::optional<Sayi> sayiOku(QByteArrayView metin)
{
    qsizetype i = 0;
    const qsizetype n = metin.size();
    auto bosluk = [&] {
        while (i < n && metin[i] == ' ')
            ++i;
    };
    bosluk();
    bool eksi = false;
    if (i < n && (metin[i] == '+' || metin[i] == '-')) {
        eksi = metin[i] == '-';
        ++i;
        bosluk();
    }
    const qsizetype bas = i;
    int nokta = -1;
    while (i < n && (rakam(metin[i]) || ((metin[i] == '.' || metin[i] == ',') && nokta < 0))) {
        if (metin[i] == '.' || metin[i] == ',')
            nokta = int(i);
        ++i;
    }
    QByteArray sayi = metin.sliced(bas, i - bas).toByteArray();
    sayi.replace(',', '.');
    if (sayi.isEmpty() || sayi == ".")
        return std::nullopt;
    bosluk();
    const qsizetype birimBas = i;
    while (i < n && ((metin[i] >= 'a' && metin[i] <= 'z') || (metin[i] >= 'A' && metin[i] <= 'Z')))
        ++i;
    const QByteArray birim = metin.sliced(birimBas, i - birimBas).toByteArray();
    bosluk();
    if (i != n)
        return std::nullopt;
    bool tamam = false;
    const double d = sayi.toDouble(&tamam);
    if (!tamam || !std::isfinite(d))
        return std::nullopt;
    Sayi s;
    s.deger = eksi ? -d : d;
    s.birim = birim;
    s.ondalik = nokta < 0 ? -1 : int(sayi.size() - 1 - sayi.indexOf('.'));
    return s;
}

std::optional<Olcum> agirliktan(const Sayi& s, Aile a)
{
    const std::optional<double> carpan = birimCarpani(s.birim);
    if (!carpan)
        return std::nullopt;
    if (s.deger < 0)
        return olcum(Durum::Eksi, a);
    return olcum(Durum::Tamam, a, s.deger * *carpan);
}

// Overload wins over everything, then below zero, then faults, then motion.
Durum oncelikli(bool asiri, bool eksi, bool hata, bool hareket)
{
    if (asiri)
        return Durum::AsiriYuk;
    if (eksi)
        return Durum::Eksi;
    if (hata)
        return Durum::Hata;
    if (hareket)
        return Durum::Dengesiz;
    return Durum::Bilgi;
}

// CAS: "ST,GS," then, in the 22-byte frame, the device id and lamp bytes and a comma, then the
// 8-byte weight, a blank and the unit. The 18-byte frame has no id. US unstable, OL overload.
std::optional<Olcum> cas(QByteArrayView c)
{
    if (c.size() < 7 || c[2] != ',' || c[5] != ',')
        return std::nullopt;
    const QByteArrayView h1 = c.first(2), h2 = c.sliced(3, 2);
    if (!(h2 == "GS" || h2 == "NT" || h2 == "GW" || h2 == "TW"))
        return std::nullopt;
    QByteArrayView veri = c.sliced(6);
    // The id (and lamp) bytes: one or two bytes and a comma, where a weight never has one.
    for (qsizetype k = 0; k < 3 && k < veri.size(); ++k)
        if (veri[k] == ',') {
            veri = veri.sliced(k + 1);
            break;
        }
    if (h1 == "OL")
        return olcum(Durum::AsiriYuk, Aile::Cas);
    const std::optional<Sayi> s = sayiOku(veri);
    if (!s)
        return std::nullopt;
    if (h1 == "US") {
        // A moving weight below zero is still below zero.
        return olcum(s->deger < 0 ? Durum::Eksi : Durum::Dengesiz, Aile::Cas);
    }
    if (h1 != "ST")
        return std::nullopt;
    return agirliktan(*s, Aile::Cas);
}

// MT-SICS: "S S     1.234 kg" stable, "S D" dynamic, "S I" cannot weigh now, "S +" / "S -"
// over / under the range; "ES", "ET", "EL" are errors of the command.
std::optional<Olcum> mtSics(QByteArrayView c)
{
    if (c == "ES" || c == "ET" || c == "EL")
        return olcum(Durum::Hata, Aile::MtSics);
    QByteArrayView g = c;
    if (!g.startsWith("S "))
        return std::nullopt;
    g = g.sliced(2);
    if (g.isEmpty())
        return std::nullopt;
    const char d = g[0];
    if (d == '+')
        return olcum(Durum::AsiriYuk, Aile::MtSics);
    if (d == '-')
        return olcum(Durum::Eksi, Aile::MtSics);
    if (d == 'I')
        return olcum(Durum::Hata, Aile::MtSics);
    if (d != 'S' && d != 'D')
        return std::nullopt;
    const std::optional<Sayi> s = sayiOku(g.sliced(1));
    if (!s)
        return std::nullopt;
    if (d == 'D')
        return olcum(s->deger < 0 ? Durum::Eksi : Durum::Dengesiz, Aile::MtSics);
    return agirliktan(*s, Aile::MtSics);
}

// Mettler Toledo 8217, the answer to "W" after STX: "01.234" (kg, three decimals), "012.34"
// (lb, two decimals), with "N" after a net weight; or "?" and a status byte: bit 0 in motion,
// bit 1 over capacity, bit 2 under zero, bit 3 outside the zero capture range.
std::optional<Olcum> toledo8217(QByteArrayView g)
{
    if (g.size() == 2 && g[0] == '?') {
        const auto b = static_cast<unsigned char>(g[1]);
        return olcum(oncelikli(b & 0x02, b & 0x04, b & 0x08, b & 0x01), Aile::Toledo8217);
    }
    if (g.endsWith('N'))
        g.chop(1);
    if (g.isEmpty() || !rakam(g[0]))
        return std::nullopt;
    std::optional<Sayi> s = sayiOku(g);
    if (!s || !s->birim.isEmpty())
        return std::nullopt;
    s->birim = s->ondalik == 2 ? QByteArray("lb") : QByteArray("kg");
    return agirliktan(*s, Aile::Toledo8217);
}

// NCI / Weigh-Tronix ECR status line "S" + 2 or 3 bytes of 0x30..0x3F; Adam's scales answer the
// same request with the three bytes alone. First byte: bit 0 in motion, bit 1 at zero, bits 2-3
// RAM/EEPROM fault. Second: bit 0 under capacity, bit 1 over capacity, bits 2-3 ROM/calibration
// fault. Third (optional): bit 3 initial zero error. Without its "S" it looks like a number, but a
// number without its unit is no weight here, so the two cannot be taken for each other.
std::optional<Olcum> nciDurum(QByteArrayView c)
{
    if (c.size() >= 3 && c.size() <= 4 && c[0] == 'S')
        c = c.sliced(1);
    else if (c.size() != 3)
        return std::nullopt;
    for (const char b : c)
        if ((b & 0xF0) != 0x30)
            return std::nullopt;
    const int b1 = c[0] & 0x0F, b2 = c[1] & 0x0F, b3 = c.size() > 2 ? c[2] & 0x0F : 0;
    return olcum(
        oncelikli(b2 & 0x02, b2 & 0x01, (b1 & 0x0C) || (b2 & 0x0C) || (b3 & 0x08), b1 & 0x01),
        Aile::Nci);
}

// NCI weight line: "0.750KG", "1LB 05.2OZ"; "^^^^^^KG" over, "______KG" under capacity,
// "------KG" zero error.
std::optional<Olcum> nciAgirlik(QByteArrayView c)
{
    const QByteArray t = c.toByteArray().trimmed();
    if (t.isEmpty())
        return std::nullopt;
    static constexpr struct {
        char isaret;
        Durum durum;
    } isaretler[] = {{'^', Durum::AsiriYuk}, {'_', Durum::Eksi}, {'-', Durum::Hata}};
    for (const auto& m : isaretler) {
        qsizetype k = 0;
        while (k < t.size() && t[k] == m.isaret)
            ++k;
        if (k >= 3 && birimCarpani(t.mid(k)))
            return olcum(m.durum, Aile::Nci);
    }
    const qsizetype lb = t.indexOf("LB");
    if (lb > 0 && t.endsWith("OZ")) {
        const std::optional<Sayi> l = sayiOku(t.first(lb));
        const std::optional<Sayi> o = sayiOku(t.sliced(lb + 2, t.size() - lb - 4));
        if (!l || !o || !l->birim.isEmpty() || !o->birim.isEmpty() || o->deger < 0)
            return std::nullopt;
        return agirliktan({l->deger + o->deger / 16.0, QByteArray("lb"), -1}, Aile::Nci);
    }
    return std::nullopt;
}

// Dialog 06 weight record: "02" ESC status ESC 5-digit weight in grams ESC unit price ESC
// amount; "09" ESC status bytes is the answer to a status request.
std::optional<Olcum> dialog06(QByteArrayView g)
{
    const QList<QByteArray> alanlar = g.toByteArray().split(ESC);
    if (alanlar.first() == "09")
        return olcum(Durum::Bilgi, Aile::Dialog06);
    if (alanlar.first() != "02" || alanlar.size() < 3)
        return std::nullopt;
    const QByteArray& w = alanlar[2];
    if (w.size() != 5 || !std::all_of(w.cbegin(), w.cend(), rakam))
        return std::nullopt;
    return olcum(Durum::Tamam, Aile::Dialog06, w.toInt() / 1000.0);
}

// The checksum of Dibal's frames: all the bytes before it XORed together.
bool dibalSaglamasi(QByteArrayView c)
{
    char x = 0;
    for (const char b : c.first(c.size() - 1))
        x = char(x ^ b);
    return x == c.back();
}

// Dibal terminal protocol. The answer to the request "98" (a price and its checksum) is "99",
// weight status ('0' right, '1' fault), 5-digit weight in grams, amount status, 6-digit amount
// and the checksum; pressing the total key sends "9B", weight status, weight, 6-digit price,
// amount status, amount and the checksum.
std::optional<Olcum> dibal(QByteArrayView c)
{
    const bool cevap = c.size() == 16 && c.startsWith("99");
    const bool toplam = c.size() == 22 && c.startsWith("9B");
    if (!(cevap || toplam) || !dibalSaglamasi(c))
        return std::nullopt;
    const QByteArrayView alanlar = c.sliced(2, c.size() - 3);
    if (!std::all_of(alanlar.begin(), alanlar.end(), rakam) || (c[2] != '0' && c[2] != '1'))
        return std::nullopt;
    if (c[2] == '1')
        return olcum(Durum::Hata, Aile::Dibal);
    return olcum(Durum::Tamam, Aile::Dibal, c.sliced(3, 5).toByteArray().toInt() / 1000.0);
}

// Elzab: ESC, 'S' stable or 'U' unstable, ' ' or '-', six characters of kilograms with the point
// ("13.045"); with a price the frame starts with CAN and the price, the amount and a check byte
// follow the weight.
std::optional<Olcum> elzab(QByteArrayView c)
{
    if (!((c.size() == 9 && c[0] == ESC) || (c.size() == 24 && c[0] == CAN)))
        return std::nullopt;
    if ((c[1] != 'S' && c[1] != 'U') || (c[2] != ' ' && c[2] != '-'))
        return std::nullopt;
    const QByteArrayView w = c.sliced(3, 6);
    if (w[2] != '.' || !std::all_of(w.begin() + 3, w.end(), rakam) || !rakam(w[1]) ||
        !(rakam(w[0]) || w[0] == ' '))
        return std::nullopt;
    if (c[2] == '-')
        return olcum(Durum::Eksi, Aile::Elzab);
    if (c[1] == 'U')
        return olcum(Durum::Dengesiz, Aile::Elzab);
    return olcum(Durum::Tamam, Aile::Elzab, w.toByteArray().trimmed().toDouble());
}

// DIGI: five digits of grams ("00750").
std::optional<Olcum> digi(QByteArrayView c)
{
    if (c.size() != 5 || !std::all_of(c.begin(), c.end(), rakam))
        return std::nullopt;
    return olcum(Durum::Tamam, Aile::Digi, c.toByteArray().toInt() / 1000.0);
}

// D70 ("Cb" string): '$' ('@' when its key was pressed), stability '0' stable, '1' unstable,
// '3' negative or overloaded, then five digits without the point. A shop scale shows kilograms
// with three decimals, so the digits are grams.
std::optional<Olcum> d70(QByteArrayView c)
{
    if (c.size() != 7 || (c[0] != '$' && c[0] != '@'))
        return std::nullopt;
    const QByteArrayView w = c.sliced(2);
    if (!std::all_of(w.begin(), w.end(), rakam))
        return std::nullopt;
    switch (c[1]) {
    case '0':
        return olcum(Durum::Tamam, Aile::D70, w.toByteArray().toInt() / 1000.0);
    case '1':
        return olcum(Durum::Dengesiz, Aile::D70);
    case '3':
        return olcum(Durum::Hata, Aile::D70);
    }
    return std::nullopt;
}

// Digi-Tron: a status byte and six characters of kilograms with the point ("00.750"). 0x40 is
// always set and 0x04 tells a stable weight ("D") from a moving one ("@"); 0x02 and 0x01 are
// the centre of zero and the tare. Which of 0x08, 0x10, 0x20 is counting, overload or below
// zero is not certain, so any of them refuses the weight.
std::optional<Olcum> digiTron(QByteArrayView c)
{
    if (c.size() != 7)
        return std::nullopt;
    const auto d = static_cast<unsigned char>(c[0]);
    const QByteArrayView w = c.sliced(1);
    if ((d & 0xC0) != 0x40 || !w.contains('.'))
        return std::nullopt;
    const std::optional<Sayi> s = sayiOku(w);
    if (!s || !s->birim.isEmpty())
        return std::nullopt;
    if (d & 0x38)
        return olcum(Durum::Hata, Aile::DigiTron);
    if (s->deger < 0)
        return olcum(Durum::Eksi, Aile::DigiTron);
    if (!(d & 0x04))
        return olcum(Durum::Dengesiz, Aile::DigiTron);
    return olcum(Durum::Tamam, Aile::DigiTron, s->deger);
}

// The words a weight line may carry around its number: gross or net (the weight to sell), tare
// (not what is sold), or the question mark of a weight still moving.
enum class Isaret { Bilinmez, Agirlik, Dara, Hareket };
Isaret isaret(QByteArrayView kelime)
{
    const QByteArray k = kelime.toByteArray().toUpper();
    for (const char* a : {"G", "N", "GS", "NT", "GR", "G/W", "N/W", "GROSS", "NET"})
        if (k == a)
            return Isaret::Agirlik;
    for (const char* a : {"T", "T/W", "TR", "PT", "TARE"})
        if (k == a)
            return Isaret::Dara;
    return k == "?" ? Isaret::Hareket : Isaret::Bilinmez;
}

struct Satir {
    Sayi sayi;
    bool dara = false;
    bool hareket = false;
};

// A weight line: gross/net or tare words, a signed number, its unit, more words; blanks between
// any of them. "  0.750kg", "G/W +   2.00 kg" (Adam), "    1.234 kg    N" and "  12.73 g    ?"
// (OHAUS), "   1.234kgGR" (Adam's continuous line). Anything else on the line: none.
std::optional<Satir> satirOku(QByteArrayView c)
{
    Satir r;
    qsizetype i = 0;
    const qsizetype n = c.size();
    auto bosluk = [&] {
        while (i < n && c[i] == ' ')
            ++i;
    };
    auto kelime = [&] {
        const qsizetype bas = i;
        while (i < n && ((c[i] >= 'a' && c[i] <= 'z') || (c[i] >= 'A' && c[i] <= 'Z') ||
                         c[i] == '/' || c[i] == '?'))
            ++i;
        return c.sliced(bas, i - bas);
    };
    auto isle = [&](Isaret s) {
        r.dara = r.dara || s == Isaret::Dara;
        r.hareket = r.hareket || s == Isaret::Hareket;
        return s != Isaret::Bilinmez;
    };
    bosluk();
    for (QByteArrayView k = kelime(); !k.isEmpty(); k = kelime()) {
        if (!isle(isaret(k)))
            return std::nullopt;
        bosluk();
    }
    // The number and its unit; the unit may run into a word ("kgGR").
    qsizetype son = i;
    while (son < n &&
           !((c[son] >= 'a' && c[son] <= 'z') || (c[son] >= 'A' && c[son] <= 'Z') || c[son] == '?'))
        ++son;
    std::optional<Sayi> s = sayiOku(c.sliced(i, son - i));
    if (!s)
        return std::nullopt;
    i = son;
    const QByteArrayView harfler = kelime();
    if (!harfler.isEmpty()) {
        qsizetype birim = harfler.size();
        while (birim > 0 && !birimCarpani(harfler.first(birim)))
            --birim;
        // "t" alone is tonnes, but "T" after a unit is the tare mark.
        if (birim == 0 && !isle(isaret(harfler)))
            return std::nullopt;
        if (birim > 0 && birim < harfler.size() && !isle(isaret(harfler.sliced(birim))))
            return std::nullopt;
        s->birim = harfler.first(birim).toByteArray();
    }
    bosluk();
    for (QByteArrayView k = kelime(); !k.isEmpty(); k = kelime()) {
        if (!isle(isaret(k)))
            return std::nullopt;
        bosluk();
    }
    if (i != n)
        return std::nullopt;
    r.sayi = *s;
    return r;
}

// A weight line of the continuous kind (Aile::Duz) or an NCI weight line (its unit in capitals,
// or any line the NCI model reads). Its unit must be on the line, except for the CAS-like
// models, whose 10-byte frame is an 8-byte number of kilograms with its point.
std::optional<Olcum> satirCoz(QByteArrayView c, Model model)
{
    const std::optional<Satir> r = satirOku(c);
    if (!r)
        return std::nullopt;
    Aile a = Aile::Duz;
    if (r->sayi.birim.isEmpty()) {
        if (!birimsizKg(model) || c.size() != 8 || r->sayi.ondalik < 0 || r->dara || r->hareket)
            return std::nullopt;
        a = Aile::Cas;
    } else if (model == Model::Nci ||
               (r->sayi.birim == r->sayi.birim.toUpper() && okur(model, Aile::Nci))) {
        a = Aile::Nci;
    }
    if (!okur(model, a))
        return std::nullopt;
    if (r->dara)
        return olcum(Durum::Bilgi, a);
    if (r->hareket)
        return olcum(r->sayi.deger < 0 ? Durum::Eksi : Durum::Dengesiz, a);
    return agirliktan(r->sayi, a);
}

std::optional<Olcum> coz(QByteArrayView cerceve, Model model)
{
    QByteArray c = cerceve.toByteArray();
    // A 7-bit line with parity read as 8 bits sets the top bit; no frame needs it.
    for (char& b : c)
        b = char(b & 0x7F);
    while (!c.isEmpty() && ayirici(c.back()))
        c.chop(1);
    if (c == QByteArray(1, NAK)) {
        // Dialog 06: no load, in motion, under zero or over capacity; it says no more.
        if (okur(model, Aile::Dialog06))
            return olcum(Durum::Dengesiz, Aile::Dialog06);
        return std::nullopt;
    }
    const bool stx = c.startsWith(STX);
    if (stx)
        c.remove(0, 1);
    if (c.isEmpty())
        return std::nullopt;

    std::optional<Olcum> o;
    auto dene = [&](Aile a, auto&& cozucu) {
        if (!o && okur(model, a))
            o = cozucu(QByteArrayView(c));
    };
    if (stx) {
        dene(Aile::Dialog06, dialog06);
        dene(Aile::Toledo8217, toledo8217);
    }
    dene(Aile::Cas, cas);
    dene(Aile::MtSics, mtSics);
    dene(Aile::Dibal, dibal);
    dene(Aile::Elzab, elzab);
    dene(Aile::Nci, nciDurum);
    dene(Aile::Nci, nciAgirlik);
    dene(Aile::Digi, digi);
    dene(Aile::D70, d70);
    dene(Aile::DigiTron, digiTron);
    if (!o)
        o = satirCoz(c, model);
    return o;
}
} // namespace

QStringList modelAdlari()
{
    QStringList l;
    for (const ModelAdi& m : modeller)
        l << QString::fromUtf16(m.ad);
    return l;
}

Model modelOku(const QString& ad)
{
    const QString t = ad.trimmed();
    for (const ModelAdi& m : modeller)
        if (t.compare(QString::fromUtf16(m.ad), Qt::CaseInsensitive) == 0)
            return m.model;
    return Model::Otomatik;
}

QString modelAdi(Model m)
{
    for (const ModelAdi& a : modeller)
        if (a.model == m)
            return QString::fromUtf16(a.ad);
    return {};
}

QByteArray istek(Model m)
{
    switch (m) {
    case Model::Otomatik:
    case Model::CasIstek:
        return QByteArrayLiteral("$");
    case Model::Toledo8217:
        return QByteArrayLiteral("W");
    case Model::MtSics:
        return QByteArrayLiteral("S\r\n");
    case Model::Nci:
        return QByteArrayLiteral("W\r");
    case Model::Dialog06:
        return QByteArrayLiteral("\x04\x05");
    case Model::Dibal:
        // "98", a price of 00000 and its checksum: the scale answers "99" with its weight.
        return QByteArrayLiteral("98000001\r\n");
    case Model::CasSurekli:
    case Model::TemEge:
    case Model::Digi:
    case Model::D70:
    case Model::DigiTron:
        return {};
    }
    return {};
}

QString aileAdi(Aile a)
{
    switch (a) {
    case Aile::Yok:
        return {};
    case Aile::Cas:
        return QStringLiteral("CAS");
    case Aile::Toledo8217:
        return QStringLiteral("Mettler Toledo 8217");
    case Aile::MtSics:
        return QStringLiteral("MT-SICS");
    case Aile::Nci:
        return QStringLiteral("NCI ECR");
    case Aile::Dialog06:
        return QStringLiteral("Dialog 06");
    case Aile::Dibal:
        return QStringLiteral("Dibal");
    case Aile::Duz:
        return QStringLiteral("Sürekli metin");
    case Aile::Elzab:
        return QStringLiteral("Elzab");
    case Aile::Digi:
        return QStringLiteral("DIGI");
    case Aile::D70:
        return QStringLiteral("D70");
    case Aile::DigiTron:
        return QStringLiteral("Digi-Tron");
    }
    return {};
}

std::optional<Olcum> cerceveCoz(QByteArrayView cerceve, Model model)
{
    return coz(cerceve, model);
}

Tarama tara(QByteArrayView tampon, Model model, bool basiBelli)
{
    Tarama t;
    qsizetype bas = 0;
    bool ilk = !basiBelli;
    auto bitir = [&](qsizetype son, qsizetype sonraki) {
        const QByteArrayView c = tampon.sliced(bas, son - bas);
        bas = sonraki;
        t.tuketilen = sonraki;
        // Bytes before the first line end of a stream joined mid-way are the tail of a frame
        // ("876 kg" of "4.876 kg"), unless a start of text shows where they begin.
        const bool kuyruk = ilk && !(c.size() > 0 && (c[0] & 0x7F) == STX);
        ilk = false;
        if (kuyruk || c.isEmpty() || c.size() > enUzunCerceve)
            return;
        const std::optional<Olcum> o = coz(c, model);
        if (!o)
            return;
        if (!(o->durum == Durum::Bilgi && t.son && t.son->durum == Durum::Tamam))
            t.son = o;
    };
    // The lamp byte of the 22-byte CAS frame is binary and may look like a line end.
    auto casLambasi = [&](qsizetype i) {
        return i - bas == 7 && (tampon[i] & 0x80) && tampon[bas + 2] == ',' &&
               tampon[bas + 5] == ',';
    };
    for (qsizetype i = 0; i < tampon.size(); ++i) {
        const char b = char(tampon[i] & 0x7F);
        if (casLambasi(i))
            continue;
        if (b == STX) {
            bas = i; // what came before a start of text is the tail of something missed
        } else if (b == NAK) {
            bitir(i, i); // anything before it
            bitir(i + 1, i + 1);
        } else if (ayirici(b)) {
            bitir(i, i + 1);
        }
    }
    // A run too long to be a frame is dropped, so a buffer of noise cannot grow without end.
    if (tampon.size() - bas > enUzunCerceve)
        t.tuketilen = tampon.size();
    return t;
}

Okuyucu::Okuyucu(Model model, bool basiBelli) : model(model), basiBelli(basiBelli) {}

void Okuyucu::ekle(QByteArrayView parca)
{
    if (parca.isEmpty())
        return;
    if (!soruldu_)
        for (const char b : parca)
            if (static_cast<unsigned char>(b & 0x7F) > 0x20 && (b & 0x7F) != 0x7F)
                ++kendiliginden;
    tampon += parca;
    const Tarama t = tara(tampon, model, basiBelli);
    if (t.tuketilen > 0)
        basiBelli = true;
    tampon.remove(0, t.tuketilen);
    al(t.son);
}

void Okuyucu::soruldu()
{
    tampon.clear();
    // A scale that was streaming goes on in the middle of a frame whatever is asked of it: the
    // tail it sends first is no answer ("50\r" of "00750\r").
    basiBelli = kendiliginden < 2;
    soruldu_ = true;
}

void Okuyucu::sustu()
{
    if (!soruldu_ || !basiBelli || tampon.isEmpty())
        return;
    al(cerceveCoz(tampon, model));
    tampon.clear();
}

void Okuyucu::al(const std::optional<Olcum>& o)
{
    // A status that says nothing wrong does not undo the weight just read.
    if (o && !(o->durum == Durum::Bilgi && olcum_ && olcum_->durum == Durum::Tamam))
        olcum_ = o;
}

QString durumMesaji(Durum d)
{
    switch (d) {
    case Durum::Tamam:
        return {};
    case Durum::Dengesiz:
        return QStringLiteral("Terazi dengede değil");
    case Durum::AsiriYuk:
        return QStringLiteral("Terazi aşırı yük");
    case Durum::Eksi:
        return QStringLiteral("Terazi eksi değer");
    case Durum::Hata:
        return QStringLiteral("Terazi hata bildirdi");
    case Durum::Bilgi:
        return QStringLiteral("Terazi ağırlık göndermedi");
    }
    return {};
}

} // namespace terazi
