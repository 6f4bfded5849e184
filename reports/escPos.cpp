#include "reports/escPos.h"

#include "core/ayarDosyasi.h"
#include "reports/raporBarkod.h"

#include <QHash>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace
{
// The upper halves of the two Turkish code pages, 0x80 to 0xFF; 0 where a byte is unused.
constexpr char16_t cp857[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x0131, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x0130, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x015E, 0x015F, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x011E, 0x011F, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557,
    0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, 0x00BA, 0x00AA, 0x00CA, 0x00CB,
    0x00C8, 0,      0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0,      0x00D7, 0x00DA, 0x00DB, 0x00D9,
    0x00EC, 0x00FF, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0,      0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0};
constexpr char16_t cp1254[128] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039,
    0x0152, 0,      0,      0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0,      0x0178, 0x00A0, 0x00A1, 0x00A2, 0x00A3,
    0x00A4, 0x00A5, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x00BA, 0x00BB,
    0x00BC, 0x00BD, 0x00BE, 0x00BF, 0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF, 0x011E, 0x00D1, 0x00D2, 0x00D3,
    0x00D4, 0x00D5, 0x00D6, 0x00D7, 0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x0130, 0x015E, 0x00DF,
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7, 0x00E8, 0x00E9, 0x00EA, 0x00EB,
    0x00EC, 0x00ED, 0x00EE, 0x00EF, 0x011F, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x0131, 0x015F, 0x00FF};

const char16_t* tablo(const QString& karakterSeti)
{
    return karakterSeti.compare(QLatin1String("CP1254"), Qt::CaseInsensitive) == 0 ? cp1254 : cp857;
}

constexpr char ESC = 0x1B;
constexpr char GS = 0x1D;
constexpr char LF = 0x0A;

// Characters the paper shows as something else: the lira sign is on no ESC/POS code page.
QString duzelt(const QString& metin)
{
    QString s = metin;
    s.replace(QChar(0x20BA), QStringLiteral("TL"));
    s.replace(QChar(0x2013), QLatin1Char('-'));
    s.replace(QChar(0x2014), QLatin1Char('-'));
    s.replace(QChar(0x2018), QLatin1Char('\''));
    s.replace(QChar(0x2019), QLatin1Char('\''));
    s.replace(QChar(0x201C), QLatin1Char('"'));
    s.replace(QChar(0x201D), QLatin1Char('"'));
    s.replace(QChar(0x2026), QStringLiteral("..."));
    s.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return s;
}

// ---- Grid --------------------------------------------------------------------------------

struct Izgara {
    const RaporSablonu& sablon;
    const EscPosAyari& ayar;
    QList<IzgaraSatiri> satirlar;

    double solMm() const { return sablon.solKenar; }
    double genislikMm() const
    {
        const double g = sablon.sayfaGenislik - sablon.solKenar - sablon.sagKenar;
        return g > 1 ? g : sablon.sayfaGenislik;
    }
    int kolon(double xMm, int sutun) const
    {
        return std::clamp(int(std::lround((xMm - solMm()) / genislikMm() * sutun)), 0, sutun);
    }

    // Words onto lines of at most `genislik` characters; a word longer than a line is cut.
    static QStringList sar(const QString& metin, int genislik)
    {
        QStringList l;
        QString satir;
        for (const QString& kelime : metin.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            QString k = kelime;
            while (k.size() > genislik) {
                if (!satir.isEmpty()) {
                    l << satir;
                    satir.clear();
                }
                l << k.left(genislik);
                k = k.mid(genislik);
            }
            if (satir.isEmpty())
                satir = k;
            else if (satir.size() + 1 + k.size() <= genislik)
                satir += QLatin1Char(' ') + k;
            else {
                l << satir;
                satir = k;
            }
        }
        if (!satir.isEmpty() || l.isEmpty())
            l << satir;
        return l;
    }

    // Texts whose tops are this close share a row.
    static constexpr double ayniSatir = 1.5; // mm

    void metinleriKoy(const QList<const RaporOgesi*>& grup)
    {
        // Large headings: double height from 10 pt, double width too from 11 pt when it fits.
        double enBuyuk = 0;
        for (const RaporOgesi* o : grup)
            enBuyuk = std::max(enBuyuk, o->yazi.pointSizeF());
        int boyut = enBuyuk >= 10 ? 1 : 0;
        int sutun = ayar.sutun;
        struct Parca {
            const RaporOgesi* o;
            int bas, gen;
            QStringList satirlar;
        };
        auto parcala = [&](int s) {
            QList<Parca> l;
            for (const RaporOgesi* o : grup) {
                Parca p{o, kolon(o->alan.left(), s), 0, {}};
                p.gen = std::max(1, kolon(o->alan.right(), s) - p.bas);
                const QStringList ham = o->satirlar;
                const QString tek = duzelt(ham.join(QLatin1Char(' '))).trimmed();
                // Alone on its row, a text that is too long for the grid takes the whole row
                // and wraps; beside others it keeps its place and gives way.
                if (grup.size() == 1 && tek.size() > p.gen)
                    p.gen = s - p.bas;
                if (ham.size() > 1 || (grup.size() == 1 && tek.size() > p.gen))
                    p.satirlar = sar(tek, p.gen); // wrapped on the page: wrap on the grid
                else
                    p.satirlar = {tek};
                l << p;
            }
            return l;
        };
        QList<Parca> parcalar = parcala(sutun);
        if (enBuyuk >= 11) {
            const QList<Parca> yarim = parcala(sutun / 2);
            const bool sigar = std::all_of(yarim.cbegin(), yarim.cend(), [&](const Parca& p) {
                return std::all_of(p.satirlar.cbegin(), p.satirlar.cend(),
                                   [&](const QString& s) { return s.size() <= sutun / 2; });
            });
            if (sigar) {
                boyut = 2;
                sutun /= 2;
                parcalar = yarim;
            }
        }
        qsizetype satirSayisi = 0;
        for (const Parca& p : parcalar)
            satirSayisi = std::max(satirSayisi, p.satirlar.size());
        // Amounts (right-aligned) first, then centred texts, then labels, which give way.
        std::stable_sort(parcalar.begin(), parcalar.end(), [](const Parca& a, const Parca& b) {
            auto sira = [](const Parca& p) {
                return (p.o->hiza & Qt::AlignRight) ? 0 : (p.o->hiza & Qt::AlignHCenter) ? 1 : 2;
            };
            return sira(a) < sira(b);
        });
        for (qsizetype k = 0; k < satirSayisi; ++k) {
            IzgaraSatiri s;
            s.boyut = boyut;
            s.metin = QString(sutun, QLatin1Char(' '));
            s.kalin = QList<bool>(sutun, false);
            QList<bool> dolu(sutun, false);
            for (const Parca& p : parcalar) {
                const QString m = p.satirlar.value(k);
                if (m.isEmpty())
                    continue;
                const int L = int(m.size());
                int bas = p.bas;
                if (p.o->hiza & Qt::AlignRight)
                    bas = std::min(p.bas + p.gen, sutun) - L;
                else if (p.o->hiza & Qt::AlignHCenter)
                    bas = p.bas + (p.gen - L) / 2;
                bas = std::max(0, bas);
                // Up to the next text, with one blank before it, or the end of the row.
                int son = bas;
                while (son < sutun && son - bas < L && !dolu[son] &&
                       !(son + 1 < sutun && dolu[son + 1] && son - bas + 1 < L))
                    ++son;
                if (son == bas)
                    continue;
                for (int i = bas; i < son; ++i) {
                    s.metin[i] = m.at(i - bas);
                    dolu[i] = true;
                    s.kalin[i] = p.o->yazi.bold();
                }
                if (bas > 0)
                    dolu[bas - 1] = true; // keep a blank before it
                if (son < sutun)
                    dolu[son] = true; // and after it
            }
            satirlar << s;
        }
    }

    void cizgiKoy(const RaporOgesi& o)
    {
        if (std::abs(o.cizgi.dy()) > 0.5)
            return; // a vertical line has no place on a text grid
        const int bas = kolon(std::min(o.cizgi.x1(), o.cizgi.x2()), ayar.sutun);
        const int son = kolon(std::max(o.cizgi.x1(), o.cizgi.x2()), ayar.sutun);
        IzgaraSatiri s;
        s.metin = QString(ayar.sutun, QLatin1Char(' '));
        const QChar c = o.stil == RaporNesnesi::Cift ? QLatin1Char('=') : QLatin1Char('-');
        for (int i = bas; i < std::max(son, bas + 1) && i < ayar.sutun; ++i)
            s.metin[i] = c;
        s.kalin = QList<bool>(ayar.sutun, false);
        satirlar << s;
    }

    void resimKoy(const RaporOgesi& o)
    {
        const int nokta = ayar.noktaGenisligi();
        const int gen =
            std::clamp(int(std::lround(o.alan.width() / genislikMm() * nokta)), 8, nokta);
        QImage r = o.resim.scaledToWidth(gen, Qt::SmoothTransformation);
        // Transparent parts are paper.
        QImage beyaz(r.size(), QImage::Format_RGB32);
        beyaz.fill(Qt::white);
        QPainter(&beyaz).drawImage(0, 0, r);
        IzgaraSatiri s;
        s.tur = IzgaraSatiri::Resim;
        s.resim = beyaz.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
        satirlar << s;
    }

    void koy(const QList<RaporSayfasi>& sayfalar)
    {
        for (const RaporSayfasi& sayfa : sayfalar) {
            QList<const RaporOgesi*> ogeler;
            for (const RaporOgesi& o : sayfa.ogeler)
                ogeler << &o;
            std::stable_sort(ogeler.begin(), ogeler.end(),
                             [](const RaporOgesi* a, const RaporOgesi* b) {
                                 return a->alan.top() < b->alan.top() - 0.01;
                             });
            QList<const RaporOgesi*> grup;
            auto bosalt = [&] {
                if (!grup.isEmpty())
                    metinleriKoy(grup);
                grup.clear();
            };
            for (const RaporOgesi* o : ogeler) {
                if (o->tur == RaporOgesi::Metin) {
                    const bool bosMetin =
                        std::all_of(o->satirlar.cbegin(), o->satirlar.cend(),
                                    [](const QString& s) { return s.trimmed().isEmpty(); });
                    if (bosMetin)
                        continue;
                    if (!grup.isEmpty() && o->alan.top() - grup.first()->alan.top() > ayniSatir)
                        bosalt();
                    grup << o;
                    continue;
                }
                bosalt();
                if (o->tur == RaporOgesi::Cizgi) {
                    cizgiKoy(*o);
                } else if (o->tur == RaporOgesi::Barkod && !o->barkod.veri.isEmpty()) {
                    IzgaraSatiri s;
                    s.tur = IzgaraSatiri::Barkod;
                    s.metin = o->barkod.veri;
                    s.barkodTuru = o->barkod.tur;
                    satirlar << s;
                } else if (o->tur == RaporOgesi::Resim && !o->resim.isNull()) {
                    resimKoy(*o);
                }
            }
            bosalt();
        }
    }
};

void satirSonuKirp(IzgaraSatiri& s)
{
    while (!s.metin.isEmpty() && s.metin.back() == QLatin1Char(' ')) {
        s.metin.chop(1);
        s.kalin.removeLast();
    }
}

// ---- Reading bytes back ----------------------------------------------------------------------

struct Okuyucu {
    struct Satir {
        QString metin;
        int boyut = 0; // GS ! of its characters: 0, 1 high, 2 wide and high
        QList<bool> kalin;
        int hiza = 0;   // ESC a
        QImage resim;   // a raster image
        QString barkod; // data of a barcode
        bool kes = false;
        bool cekmece = false;
    };
    QList<Satir> satirlar;

    void oku(const QByteArray& b, const QString& karakterSeti)
    {
        Satir simdiki;
        bool kalin = false;
        int boyut = 0, hiza = 0;
        auto bitir = [&] {
            simdiki.hiza = hiza;
            satirlar << simdiki;
            simdiki = Satir{};
        };
        for (qsizetype i = 0; i < b.size(); ++i) {
            const char c = b[i];
            auto arg = [&](qsizetype k) -> int {
                return i + k < b.size() ? static_cast<unsigned char>(b[i + k]) : 0;
            };
            if (c == ESC) {
                switch (arg(1)) {
                case '@':
                    kalin = false, boyut = 0, hiza = 0;
                    i += 1;
                    break;
                case 't':
                case 'E':
                case 'a':
                case 'd':
                    if (arg(1) == 'E')
                        kalin = arg(2) & 1;
                    else if (arg(1) == 'a')
                        hiza = arg(2) % 48;
                    else if (arg(1) == 'd')
                        for (int k = 0; k < arg(2); ++k)
                            bitir();
                    i += 2;
                    break;
                case 'p': {
                    Satir s;
                    s.cekmece = true;
                    satirlar << s;
                    i += 4;
                    break;
                }
                default:
                    i += 1;
                }
            } else if (c == GS) {
                switch (arg(1)) {
                case '!':
                    boyut = (arg(2) & 0x70) ? 2 : (arg(2) & 0x07) ? 1 : 0;
                    i += 2;
                    break;
                case 'h':
                case 'w':
                case 'H':
                    i += 2;
                    break;
                case 'V': {
                    Satir s;
                    s.kes = true;
                    satirlar << s;
                    i += (arg(2) >= 65) ? 3 : 2;
                    break;
                }
                case 'k': {
                    const int m = arg(2);
                    const int n = arg(3);
                    QByteArray veri = b.mid(i + 4, n);
                    if (m == 73 && veri.startsWith('{'))
                        veri.remove(0, 2); // the code set
                    Satir s;
                    s.barkod = QString::fromLatin1(veri);
                    s.hiza = hiza;
                    satirlar << s;
                    i += 3 + n;
                    break;
                }
                case 'v': {
                    const int genBayt = arg(4) + 256 * arg(5);
                    const int yuk = arg(6) + 256 * arg(7);
                    QImage r(genBayt * 8, yuk, QImage::Format_Mono);
                    r.setColor(0, qRgb(255, 255, 255));
                    r.setColor(1, qRgb(0, 0, 0));
                    for (int y = 0; y < yuk; ++y)
                        for (int x = 0; x < genBayt; ++x)
                            r.scanLine(y)[x] = uchar(arg(8 + y * genBayt + x));
                    Satir s;
                    s.resim = r;
                    s.hiza = hiza;
                    satirlar << s;
                    i += 7 + qsizetype(genBayt) * yuk;
                    break;
                }
                default:
                    i += 1;
                }
            } else if (c == LF) {
                bitir();
            } else {
                simdiki.metin += escPosCoz(QByteArray(1, c), karakterSeti);
                simdiki.kalin << kalin;
                simdiki.boyut = std::max(simdiki.boyut, boyut);
            }
        }
        if (!simdiki.metin.isEmpty())
            bitir();
    }
};
} // namespace

EscPosAyari EscPosAyari::oku(const AyarDosyasi& ayar, double kagitGenisligiMm)
{
    EscPosAyari a;
    a.sutun = kagitGenisligiMm > 65 ? 48 : 32;
    bool tamam = false;
    const int sutun = ayar.anahtar(QStringLiteral("FisSutun")).toInt(&tamam);
    if (tamam && sutun >= 16 && sutun <= 64)
        a.sutun = sutun;
    const int kod = ayar.anahtar(QStringLiteral("FisKodSayfasi")).toInt(&tamam);
    if (tamam && kod >= 0 && kod <= 255)
        a.kodSayfasi = kod;
    const QString set = ayar.anahtar(QStringLiteral("FisKarakterSeti")).trimmed().toUpper();
    if (set == QLatin1String("CP1254") || set == QLatin1String("CP857"))
        a.karakterSeti = set;
    for (const QString& p : ayar.anahtar(QStringLiteral("FisCekmeceDarbesi"))
                                .split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int b = p.trimmed().toInt(&tamam, 0);
        if (!tamam || b < 0 || b > 255) {
            a.cekmeceDarbesi.clear();
            break;
        }
        a.cekmeceDarbesi += char(b);
    }
    return a;
}

QByteArray escPosKodla(const QString& metin, const QString& karakterSeti)
{
    const char16_t* t = tablo(karakterSeti);
    QByteArray b;
    b.reserve(metin.size());
    for (const QChar c : duzelt(metin)) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x7F) {
            b += char(u);
            continue;
        }
        const char16_t* bulunan = std::find(t, t + 128, u);
        if (u != 0 && bulunan != t + 128) {
            b += char(0x80 + (bulunan - t));
            continue;
        }
        // The letter without its accent, where the page has that.
        const QString ayrik = QString(c).normalized(QString::NormalizationForm_D);
        const char16_t taban = ayrik.isEmpty() ? 0 : ayrik.at(0).unicode();
        if (taban >= 0x20 && taban < 0x7F)
            b += char(taban);
        else if (u >= 0x20)
            b += '?';
    }
    return b;
}

QString escPosCoz(const QByteArray& bayt, const QString& karakterSeti)
{
    const char16_t* t = tablo(karakterSeti);
    QString s;
    for (const char c : bayt) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80)
            s += QChar(char16_t(b));
        else
            s += QChar(t[b - 0x80] ? t[b - 0x80] : u'?');
    }
    return s;
}

QList<IzgaraSatiri> fisIzgarasi(const QList<RaporSayfasi>& sayfalar, const RaporSablonu& sablon,
                                const EscPosAyari& ayar)
{
    Izgara i{sablon, ayar, {}};
    i.koy(sayfalar);
    for (IzgaraSatiri& s : i.satirlar)
        if (s.tur == IzgaraSatiri::Metin)
            satirSonuKirp(s);
    return i.satirlar;
}

QByteArray escPosBaytlari(const QList<IzgaraSatiri>& satirlar, const EscPosAyari& ayar)
{
    QByteArray b;
    b += ESC, b += '@';
    b += ESC, b += 't', b += char(ayar.kodSayfasi);
    int boyut = 0;
    auto boyutAyarla = [&](int yeni) {
        if (yeni == boyut)
            return;
        boyut = yeni;
        b += GS, b += '!', b += char(yeni == 2 ? 0x11 : yeni == 1 ? 0x01 : 0x00);
    };
    for (const IzgaraSatiri& s : satirlar) {
        switch (s.tur) {
        case IzgaraSatiri::Metin: {
            boyutAyarla(s.boyut);
            bool kalin = false;
            for (qsizetype i = 0; i < s.metin.size(); ++i) {
                const bool k = s.kalin.value(i);
                if (k != kalin) {
                    b += ESC, b += 'E', b += char(k ? 1 : 0);
                    kalin = k;
                }
                b += escPosKodla(s.metin.at(i), ayar.karakterSeti);
            }
            if (kalin)
                b += ESC, b += 'E', b += char(0);
            b += LF;
            break;
        }
        case IzgaraSatiri::Barkod: {
            boyutAyarla(0);
            const QByteArray veri = escPosKodla(s.metin, ayar.karakterSeti);
            b += ESC, b += 'a', b += char(1);
            b += GS, b += 'h', b += char(60); // 60 dots high
            b += GS, b += 'w', b += char(2);  // narrow bar of 2 dots
            b += GS, b += 'H', b += char(2);  // the digits under it
            if (s.barkodTuru == QLatin1String("EAN13") || s.barkodTuru == QLatin1String("EAN8")) {
                b += GS, b += 'k', b += char(s.barkodTuru == QLatin1String("EAN13") ? 67 : 68);
                b += char(veri.size());
                b += veri;
            } else {
                const QByteArray kod = QByteArray("{B") + veri;
                b += GS, b += 'k', b += char(73), b += char(kod.size());
                b += kod;
            }
            b += ESC, b += 'a', b += char(0);
            break;
        }
        case IzgaraSatiri::Resim: {
            boyutAyarla(0);
            const QImage& r = s.resim;
            const int genBayt = (r.width() + 7) / 8;
            b += ESC, b += 'a', b += char(1);
            b += GS, b += 'v', b += '0', b += char(0);
            b += char(genBayt & 0xFF), b += char(genBayt >> 8);
            b += char(r.height() & 0xFF), b += char(r.height() >> 8);
            // Format_Mono: bit 1 is colour 1; black dots are set bits.
            const bool birSiyah = qGray(r.color(1)) < 128;
            for (int y = 0; y < r.height(); ++y) {
                const uchar* satir = r.constScanLine(y);
                for (int x = 0; x < genBayt; ++x)
                    b += char(birSiyah ? satir[x] : uchar(~satir[x]));
            }
            b += ESC, b += 'a', b += char(0);
            break;
        }
        }
    }
    boyutAyarla(0);
    b += ayar.cekmeceDarbesi;
    b += ESC, b += 'd', b += char(4); // past the cutter
    b += GS, b += 'V', b += char(66), b += char(0);
    return b;
}

QStringList escPosMetni(const QByteArray& bayt, const QString& karakterSeti)
{
    Okuyucu o;
    o.oku(bayt, karakterSeti);
    QStringList l;
    for (const Okuyucu::Satir& s : o.satirlar) {
        if (s.kes)
            l << QStringLiteral("[KES]");
        else if (s.cekmece)
            l << QStringLiteral("[ÇEKMECE]");
        else if (!s.barkod.isEmpty())
            l << QStringLiteral("[BARKOD ") + s.barkod + QLatin1Char(']');
        else if (!s.resim.isNull())
            l << QStringLiteral("[RESİM %1x%2]").arg(s.resim.width()).arg(s.resim.height());
        else
            l << s.metin;
    }
    // The feed before the cut is paper, not text.
    while (l.size() >= 2 && l.at(l.size() - 2).isEmpty())
        l.removeAt(l.size() - 2);
    return l;
}

QImage escPosResmi(const QByteArray& bayt, const EscPosAyari& ayar)
{
    Okuyucu o;
    o.oku(bayt, ayar.karakterSeti);
    const int gen = ayar.noktaGenisligi();
    const int hucre = gen / ayar.sutun; // font A: 12 × 24 dots
    const int satirYuk = hucre * 2;
    int yuk = 16;
    for (const Okuyucu::Satir& s : o.satirlar)
        yuk += !s.resim.isNull()     ? s.resim.height()
               : !s.barkod.isEmpty() ? 90
               : s.cekmece           ? 0
                                     : satirYuk * (s.boyut ? 2 : 1);
    QImage r(gen + 32, yuk + 16, QImage::Format_RGB32);
    r.fill(QColor(250, 250, 245));
    QPainter p(&r);
    p.setRenderHint(QPainter::TextAntialiasing);
    int y = 16;
    const int x0 = 16;
    for (const Okuyucu::Satir& s : o.satirlar) {
        if (s.cekmece)
            continue;
        if (s.kes) {
            p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
            p.drawLine(0, y + satirYuk / 2, r.width(), y + satirYuk / 2);
            y += satirYuk;
            continue;
        }
        if (!s.resim.isNull()) {
            const int x = s.hiza == 1 ? x0 + (gen - s.resim.width()) / 2 : x0;
            p.drawImage(x, y, s.resim);
            y += s.resim.height();
            continue;
        }
        if (!s.barkod.isEmpty()) {
            const BarkodCizimi c = barkodOlustur(QStringLiteral("CODE128"), s.barkod, 40, 9, true);
            p.save();
            const double mm = gen / 48.0;
            p.translate(x0 + (gen - 40 * mm) / 2, y + 4);
            p.scale(mm, mm);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            for (const QRectF& cubuk : c.cubuklar)
                p.drawRect(cubuk);
            p.restore();
            QFont f(QStringLiteral("DejaVu Sans Mono"));
            f.setPixelSize(hucre * 3 / 2);
            p.setFont(f);
            p.setPen(Qt::black);
            p.drawText(QRect(x0, y + 62, gen, 24), Qt::AlignHCenter, s.barkod);
            y += 90;
            continue;
        }
        const int genislik = s.boyut == 2 ? 2 : 1, yukseklik = s.boyut ? 2 : 1;
        for (qsizetype i = 0; i < s.metin.size(); ++i) {
            QFont f(QStringLiteral("DejaVu Sans Mono"));
            f.setPixelSize(int(hucre * 1.6));
            f.setBold(s.kalin.value(i));
            p.setFont(f);
            p.setPen(Qt::black);
            p.save();
            p.translate(x0 + int(i) * hucre * genislik, y);
            p.scale(genislik * hucre / (f.pixelSize() * 0.6), yukseklik);
            p.drawText(QRectF(0, 0, f.pixelSize() * 0.6, satirYuk),
                       Qt::AlignLeft | Qt::AlignVCenter, s.metin.at(i));
            p.restore();
        }
        y += satirYuk * yukseklik;
    }
    return r;
}
