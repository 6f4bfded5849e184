/*
 * Lays out a report template over its datasets into pages of positioned drawing items measured in
 * millimetres, then paints those pages onto any paint device. Dizgici walks the template's bands:
 * it opens pages with their headers and a reserved page-footer strip, runs each data band over its
 * dataset's rows with sorting, grouping and master–detail links, and, as the expression
 * environment, answers field, name and aggregate lookups against one cursor per dataset. Each band
 * is first prepared, with texts measured on a fixed 1200 dpi image and grown objects pushing lower
 * ones down, then placed at the page cursor. raporHazirla runs the layout once, or twice when page
 * totals are needed, and raporSayfasiCiz turns millimetres into device units for images and paged
 * devices.
 */
#include "reports/raporMotoru.h"

#include "core/bicim.h"
#include "core/platform.h"
#include "reports/raporIfade.h"
#include "reports/raporVeriSeti.h"

#include <QCollator>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSet>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// Millimetres per inch: a device's dots per inch divided by this gives dots per millimetre.
constexpr double mmInc = 25.4;

// Text is measured once, on a fine grid, and the line breaks found there are kept for every
// device; hinting is off so widths scale evenly from screen to printer.
const QImage& olcumCihazi()
{
    // Built once, on the first call. 1200 / 0.0254 dots per metre makes the image report 1200
    // logical dpi, so k in metinOlc is about 47.24 dots per mm.
    static const QImage cihaz = [] {
        QImage i(1, 1, QImage::Format_ARGB32);
        i.setDotsPerMeterX(qRound(1200 / 0.0254));
        i.setDotsPerMeterY(qRound(1200 / 0.0254));
        return i;
    }();
    return cihaz;
}

// Drops trailing whitespace only, so a wrapped line does not keep the space it broke at, which
// would shift right and centred alignment.
QString sondakiBosluklarsiz(QString s)
{
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

struct MetinOlcusu {
    QStringList satirlar;
    double satirYuksekligi = 0; // mm
};

// Each newline-separated paragraph stays one line when wrapping is off or when it is empty; an
// empty paragraph still yields a line, so blank lines keep their height. Otherwise QTextLayout
// breaks it at the width in measuring dots: 50 mm × 47.24 ≈ 2362 dots. The width is kept at least
// one dot so a zero or negative width stays positive. Line height is the font's line spacing
// converted back to mm, and every line of the text uses it.
MetinOlcusu metinOlc(const QString& metin, const QFont& yazi, double genislikMm, bool kaydir)
{
    const QImage& cihaz = olcumCihazi();
    const double k = cihaz.logicalDpiX() / mmInc;
    const QFontMetricsF fm(yazi, &cihaz);
    MetinOlcusu o;
    o.satirYuksekligi = fm.lineSpacing() / k;
    for (const QString& paragraf : metin.split(QLatin1Char('\n'))) {
        if (!kaydir || paragraf.isEmpty()) {
            o.satirlar << paragraf;
            continue;
        }
        QTextLayout tl(paragraf, yazi, &cihaz);
        QTextOption secenek;
        secenek.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        tl.setTextOption(secenek);
        tl.beginLayout();
        for (QTextLine l = tl.createLine(); l.isValid(); l = tl.createLine()) {
            l.setLineWidth(qMax(1.0, genislikMm * k));
            o.satirlar << sondakiBosluklarsiz(paragraf.mid(l.textStart(), l.textLength()));
        }
        tl.endLayout();
    }
    return o;
}

// One cursor per dataset, keyed by lower-case name. alan() reads the row that satir selects, while
// aggregates walk kapsam, moving satir for each row and restoring it afterwards.
struct Imlec {
    QString ad;
    RaporVeriSeti* vs = nullptr;
    QList<int> tum;    // rows after the grid filter
    QList<int> kapsam; // rows the aggregates see now: the band's, the group's
    int satir = -1;    // current row; -1: the first of kapsam
};

// A band laid out but not yet placed: because positions are relative, koy can put it at whatever y
// the page cursor has reached.
struct HazirBant {
    double yukseklik = 0;
    QList<RaporOgesi> ogeler; // x from the printable left edge, y from the band's top
};

// Makes one layout pass over a template and is the IfadeOrtami of every expression it computes, so
// field reads follow its cursors; calistir is meant to be called once per instance.
class Dizgici : public IfadeOrtami
{
public:
    // The caller's variables win over the template's defaults. Null dataset pointers are skipped,
    // so their names later count as unknown datasets. Cursors are keyed in lower case to make
    // dataset names case-insensitive.
    Dizgici(const RaporSablonu& s, const QHash<QString, RaporVeriSeti*>& veriSetleri,
            const QVariantMap& degiskenler, const QDateTime& zaman, int toplamSayfa)
        : s(s), degiskenler(degiskenler), zaman(zaman), toplamSayfa(toplamSayfa)
    {
        for (auto it = s.degiskenler.cbegin(); it != s.degiskenler.cend(); ++it)
            if (!this->degiskenler.contains(it.key()))
                this->degiskenler.insert(it.key(), it.value());
        for (auto it = veriSetleri.cbegin(); it != veriSetleri.cend(); ++it) {
            if (!it.value())
                continue;
            Imlec im;
            im.ad = it.key();
            im.vs = it.value();
            im.tum = it.value()->gorunenSatirlar();
            im.kapsam = im.tum;
            imlecler.insert(it.key().toLower(), im);
        }
    }

    // For labels, only top-level data bands run, each row filling the next cell, and one empty
    // page is added when nothing was printed. Otherwise the first page is opened here, data and
    // summary bands follow in template order, and the last page is closed with its footer; headers
    // and page footers are printed by sayfaAc and sayfaKapat.
    RaporSonucu calistir()
    {
        if (s.etiketli()) {
            for (const RaporBandi& b : s.bantlar)
                if (b.tur == BantTuru::Veri)
                    veriYaz(b, nullptr);
            if (sayfalar.isEmpty())
                sayfaAc();
        } else {
            sayfaAc();
            for (const RaporBandi& b : s.bantlar) {
                if (b.tur == BantTuru::Veri)
                    veriYaz(b, nullptr);
                else if (b.tur == BantTuru::Ozet)
                    bantYaz(b, true);
            }
            sayfaKapat();
        }
        RaporSonucu r;
        r.sayfalar = sayfalar;
        r.uyarilar = uyarilar;
        return r;
    }

    // IfadeOrtami
    QVariant alan(const QString& veriSeti, const QString& ad) override
    {
        // An unknown dataset or field warns and gives null. The row comes from gecerliSatir, so a
        // band outside any row loop, such as a header, sees the first row in scope.
        Imlec* im = imlec(veriSeti);
        if (!im)
            return {};
        const int sutun = im->vs->alanNo(ad);
        if (sutun < 0) {
            hata(QStringLiteral("'%1' veri setinde '%2' alanı yok").arg(im->ad, ad));
            return {};
        }
        return im->vs->deger(gecerliSatir(*im), sutun);
    }

    // Built-in names are tested first, case-insensitively, so a variable named PAGE is never
    // reached. PAGES in the first pass, when toplamSayfa is 0, gives the pages opened so far. LINE
    // is the 1-based row number in the innermost data band being printed, and 0 outside one.
    // Variables are searched linearly so that their names also ignore case.
    QVariant ad(const QString& ad) override
    {
        const QString b = ad.toUpper();
        if (b == QLatin1String("DATE"))
            return zaman.date();
        if (b == QLatin1String("TIME"))
            return zaman.time();
        if (b == QLatin1String("NOW"))
            return zaman;
        if (b == QLatin1String("PAGE"))
            return sayfaNo;
        if (b == QLatin1String("PAGES"))
            return toplamSayfa > 0 ? toplamSayfa : static_cast<int>(sayfalar.size());
        if (b == QLatin1String("LINE"))
            return satirNolari.isEmpty() ? 0 : satirNolari.back();
        for (auto it = degiskenler.cbegin(); it != degiskenler.cend(); ++it)
            if (it.key().compare(ad, Qt::CaseInsensitive) == 0)
                return it.value();
        hata(QStringLiteral("bilinmeyen ad '%1'").arg(ad));
        return {};
    }

    // Returns true for every listed name, even after an error, so the caller does not try it as an
    // ordinary function; on errors the result stays null. Only SUMIF must have two values and
    // FILTER one; the others take one or two. COUNT or FILTER with a bare name uses that name as
    // the dataset; otherwise the rows are those of the first field found in the first value, so
    // SUM(fis.adet * urun.Fiyat) walks fis while urun stays on its current row.
    bool veriIslevi(const IfadeDugumu& d, QVariant* sonuc) override
    {
        static const QStringList adlar = {QStringLiteral("SUM"),   QStringLiteral("SUMIF"),
                                          QStringLiteral("AVG"),   QStringLiteral("MIN"),
                                          QStringLiteral("MAX"),   QStringLiteral("COUNT"),
                                          QStringLiteral("FILTER")};
        if (!adlar.contains(d.ad))
            return false;
        *sonuc = QVariant();
        const size_t n = d.ogeler.size();
        const bool sayim = d.ad == QLatin1String("COUNT") || d.ad == QLatin1String("FILTER");
        if (n < 1 || n > 2 || (d.ad == QLatin1String("SUMIF") && n != 2) ||
            (d.ad == QLatin1String("FILTER") && n != 1)) {
            hata(QStringLiteral("%1: değer sayısı yanlış").arg(d.ad));
            return true;
        }
        QString vsAdi;
        // COUNT(fis.adet) is not a bare name, so it counts only rows where fis.adet is not null,
        // whereas COUNT(fis) counts every row that meets the condition.
        const IfadeDugumu& ilk = *d.ogeler.at(0);
        if (sayim && ilk.tur == IfadeDugumu::Ad)
            vsAdi = ilk.ad;
        else
            vsAdi = ilkVeriSeti(ilk);
        if (vsAdi.isEmpty()) {
            hata(QStringLiteral("%1: hangi veri setinin satırları? (veriSeti.alan yazınız)")
                     .arg(d.ad));
            return true;
        }
        Imlec* im = imlec(vsAdi);
        if (!im)
            return true;
        if (d.ad == QLatin1String("FILTER")) {
            *sonuc = im->vs->filtre().metin();
            return true;
        }
        // One inside another would run the inner one once per row of the outer: rows to the
        // power of the nesting.
        if (toplamda) {
            hata(QStringLiteral("%1: bir toplam işlevinin içinde olamaz").arg(d.ad));
            return true;
        }
        const IfadeDugumu* kosul = n == 2 ? d.ogeler.at(1).get() : nullptr;
        const bool ifadeli = !(sayim && ilk.tur == IfadeDugumu::Ad);
        // Set while the rows are walked, so an aggregate inside the value or the condition is
        // refused by the check above.
        toplamda = true;
        const int eski = im->satir;
        double toplam = 0;
        int adet = 0;
        QVariant enKucuk, enBuyuk;
        // Null values are neither counted nor added, which keeps them out of AVG's divisor. MIN
        // and MAX keep the original values, compared by degerKarsilastir, so texts can have a
        // minimum too.
        for (int r : im->kapsam) {
            im->satir = r;
            if (kosul && !dogruMu(ifadeHesapla(*kosul, *this)))
                continue;
            if (!ifadeli) {
                ++adet;
                continue;
            }
            const QVariant v = ifadeHesapla(ilk, *this);
            if (v.isNull() || !v.isValid())
                continue;
            ++adet;
            bool t = false;
            toplam += sayiDegeri(v, &t);
            if (!enKucuk.isValid() || degerKarsilastir(v, enKucuk) < 0)
                enKucuk = v;
            if (!enBuyuk.isValid() || degerKarsilastir(v, enBuyuk) > 0)
                enBuyuk = v;
        }
        im->satir = eski;
        toplamda = false;
        if (d.ad == QLatin1String("COUNT"))
            *sonuc = adet;
        else if (d.ad == QLatin1String("SUM") || d.ad == QLatin1String("SUMIF"))
            *sonuc = toplam;
        else if (d.ad == QLatin1String("AVG"))
            *sonuc = adet ? QVariant(toplam / adet) : QVariant();
        else if (d.ad == QLatin1String("MIN"))
            *sonuc = enKucuk;
        else
            *sonuc = enBuyuk;
        return true;
    }

    // Prefixes the band or object name being worked on. Identical messages are kept once, so an
    // expression failing on every row warns a single time.
    void hata(const QString& metin) override
    {
        const QString m = baglam.isEmpty() ? metin : baglam + QStringLiteral(": ") + metin;
        if (!gorulenUyarilar.contains(m)) {
            gorulenUyarilar.insert(m);
            uyarilar << m;
        }
    }

private:
    Imlec* imlec(const QString& ad)
    {
        auto it = imlecler.find(ad.toLower());
        if (it == imlecler.end()) {
            hata(QStringLiteral("bilinmeyen veri seti '%1'").arg(ad));
            return nullptr;
        }
        return &it.value();
    }

    static int gecerliSatir(const Imlec& im)
    {
        if (im.satir >= 0)
            return im.satir;
        return im.kapsam.isEmpty() ? -1 : im.kapsam.first();
    }

    // Depth-first in child order: for "a.x + b.y" it gives a.
    static QString ilkVeriSeti(const IfadeDugumu& d)
    {
        if (d.tur == IfadeDugumu::Alan)
            return d.veriSeti;
        for (const Ifade& o : d.ogeler)
            if (const QString v = ilkVeriSeti(*o); !v.isEmpty())
                return v;
        return {};
    }

    // Each source text is parsed once and cached, failures included as null, so a broken
    // expression is not re-parsed for every row. Blank text gives null without a warning.
    QVariant ifadeDegeri(const QString& kaynak)
    {
        if (kaynak.trimmed().isEmpty())
            return {};
        auto it = ifadeler.find(kaynak);
        if (it == ifadeler.end()) {
            QString h;
            Ifade i = ifadeCoz(kaynak, &h);
            if (!i)
                hata(QStringLiteral("[%1]: %2").arg(kaynak, h));
            it = ifadeler.insert(kaynak, i);
        }
        return it.value() ? ifadeHesapla(*it.value(), *this) : QVariant();
    }

    // A blank condition means visible; anything else must compute to a true value.
    bool kosulDogru(const QString& kosul)
    {
        return kosul.trimmed().isEmpty() || dogruMu(ifadeDegeri(kosul));
    }

    // On a parse error the whole text is shown as written, as one plain piece. The format string
    // applies to every expression piece; plain pieces are copied unchanged.
    QString metinHesapla(const QString& metin, const QString& bicim)
    {
        auto it = metinler.find(metin);
        if (it == metinler.end()) {
            QString h;
            QList<MetinParcasi> p = metinCoz(metin, &h);
            if (!h.isEmpty()) {
                hata(h);
                p = {{metin, nullptr, {}}};
            }
            it = metinler.insert(metin, p);
        }
        QString sonuc;
        for (const MetinParcasi& p : it.value())
            sonuc += p.ifade ? degerMetni(ifadeHesapla(*p.ifade, *this), bicim) : p.duz;
        return sonuc;
    }

    // Family and size fall back to the template's. Hinting is off to match the hinting-free
    // measurement in metinOlc.
    QFont yaziTipi(const RaporNesnesi& n) const
    {
        QFont f(n.yaziAilesi.isEmpty() ? s.yaziAilesi : n.yaziAilesi);
        f.setPointSizeF(n.yaziBoyutu > 0 ? n.yaziBoyutu : s.yaziBoyutu);
        f.setBold(n.kalin);
        f.setItalic(n.italik);
        f.setHintingPreference(QFont::PreferNoHinting);
        return f;
    }

    // ---- bands

    HazirBant bantHazirla(const RaporBandi& b)
    {
        struct Yer {
            const RaporNesnesi* n;
            double yeniY = 0, yeniH = 0;
            RaporOgesi metin;
        };
        QList<Yer> yerler;
        for (const RaporNesnesi& n : b.nesneler) {
            baglam = n.ad.isEmpty() ? b.ad : n.ad;
            if (!kosulDogru(n.gorunur))
                continue;
            Yer y{&n, n.y, n.yukseklik, {}};
            if (n.tur == RaporNesnesi::Metin) {
                const double ic = n.cerceve ? 0.5 : 0.0;
                const double icDikey = n.cerceve ? 0.3 : 0.0;
                const QFont f = yaziTipi(n);
                const MetinOlcusu o =
                    metinOlc(metinHesapla(n.metin, n.bicim), f, n.genislik - 2 * ic, n.kaydir);
                const double metinH = o.satirlar.size() * o.satirYuksekligi;
                if (n.otomatikYukseklik)
                    y.yeniH = qMax(n.yukseklik, metinH + 2 * icDikey);
                RaporOgesi& m = y.metin;
                m.tur = RaporOgesi::Metin;
                m.satirlar = o.satirlar;
                m.satirYuksekligi = o.satirYuksekligi;
                m.yazi = f;
                m.hiza = n.hiza;
                m.renk = n.renk;
                double ust = icDikey;
                if (n.dikeyHiza & Qt::AlignVCenter)
                    ust = (y.yeniH - metinH) / 2;
                else if (n.dikeyHiza & Qt::AlignBottom)
                    ust = y.yeniH - metinH - icDikey;
                m.metinAlani = QRectF(ic, ust, n.genislik - 2 * ic, metinH);
            }
            yerler << y;
        }
        // Example of the shift: A at y=10, h=5 grows to 9. B at y=15 starts at or below A's
        // original bottom, so it moves down 4 to 19. C at y=12 overlaps A and stays put. The band
        // grows by the largest shift plus growth found.
        baglam = b.ad;

        // Objects below a text that grew move down with it, and so on down the band.
        QList<int> sira(yerler.size());
        for (int i = 0; i < sira.size(); ++i)
            sira[i] = i;
        // Sorting by original y makes every object above be shifted before the objects below it
        // read its yeniY; stable_sort keeps template order among equal y.
        std::stable_sort(sira.begin(), sira.end(),
                         [&](int a, int c) { return yerler[a].n->y < yerler[c].n->y; });
        double enBuyukKayma = 0;
        for (int i : sira) {
            Yer& y = yerler[i];
            double kayma = 0;
            for (int j : sira) {
                const Yer& u = yerler[j];
                if (j == i || u.n->y >= y.n->y)
                    continue;
                if (u.n->y + u.n->yukseklik <= y.n->y + 1e-6)
                    kayma = qMax(kayma, (u.yeniY - u.n->y) + (u.yeniH - u.n->yukseklik));
            }
            y.yeniY = y.n->y + kayma;
            // Counts an object's own growth too, so a text at the bottom that grows by 3 mm makes
            // the band 3 mm taller.
            enBuyukKayma = qMax(enBuyukKayma, kayma + (y.yeniH - y.n->yukseklik));
        }

        HazirBant h;
        h.yukseklik = b.yukseklik + enBuyukKayma;
        // Items are made only after shifting, with each object's final rectangle; the context is
        // set again so image and barcode warnings name their object.
        for (Yer& y : yerler) {
            baglam = y.n->ad.isEmpty() ? b.ad : y.n->ad;
            nesneOgeleri(*y.n, QRectF(y.n->x, y.yeniY, y.n->genislik, y.yeniH), y.metin, &h.ogeler);
        }
        baglam.clear();
        return h;
    }

    // Turns one object into drawing items in band coordinates. For texts, the fill comes first so
    // the text and its borders draw over it, and each framed side becomes a separate line item. A
    // line object is the diagonal of its rectangle, so a height of 0 gives a horizontal rule.
    void nesneOgeleri(const RaporNesnesi& n, const QRectF& alanMm, RaporOgesi metin,
                      QList<RaporOgesi>* ogeler)
    {
        RaporOgesi temel;
        temel.nesne = n.ad;
        temel.alan = alanMm;
        temel.kalinlik = n.kalinlik;
        temel.stil = n.stil;
        temel.renk = n.renk;
        switch (n.tur) {
        case RaporNesnesi::Metin: {
            if (n.zemin.isValid()) {
                RaporOgesi z = temel;
                z.tur = RaporOgesi::Kutu;
                z.kalinlik = 0;
                z.zemin = n.zemin;
                *ogeler << z;
            }
            metin.nesne = n.ad;
            metin.alan = alanMm;
            // metinAlani was built relative to the object's top-left in bantHazirla; here it is
            // moved into band coordinates.
            metin.metinAlani.translate(alanMm.topLeft());
            *ogeler << metin;
            const QPointF a = alanMm.topLeft(), b = alanMm.topRight(), c = alanMm.bottomRight(),
                          d = alanMm.bottomLeft();
            const std::pair<int, QLineF> kenarlar[] = {{RaporNesnesi::Sol, QLineF(a, d)},
                                                       {RaporNesnesi::Ust, QLineF(a, b)},
                                                       {RaporNesnesi::Sag, QLineF(b, c)},
                                                       {RaporNesnesi::Alt, QLineF(d, c)}};
            for (const auto& [bit, cizgi] : kenarlar)
                if (n.cerceve & bit) {
                    RaporOgesi k = temel;
                    k.tur = RaporOgesi::Cizgi;
                    k.cizgi = cizgi;
                    *ogeler << k;
                }
            break;
        }
        case RaporNesnesi::Cizgi: {
            RaporOgesi k = temel;
            k.tur = RaporOgesi::Cizgi;
            k.cizgi = QLineF(alanMm.topLeft(), alanMm.bottomRight());
            *ogeler << k;
            break;
        }
        case RaporNesnesi::Kutu: {
            RaporOgesi k = temel;
            k.tur = RaporOgesi::Kutu;
            k.zemin = n.zemin;
            *ogeler << k;
            break;
        }
        // A field expression must yield a non-empty byte array; any other value draws nothing and
        // gives no warning. A file path that is not an existing absolute one goes through
        // kurulumYolu.
        case RaporNesnesi::Resim: {
            QImage resim;
            if (!n.alan.trimmed().isEmpty()) {
                const QVariant v = ifadeDegeri(n.alan);
                if (v.typeId() == QMetaType::QByteArray && !v.toByteArray().isEmpty()) {
                    resim = QImage::fromData(v.toByteArray());
                    if (resim.isNull())
                        hata(QStringLiteral("alandaki resim okunamadı"));
                }
            } else if (!n.metin.trimmed().isEmpty()) {
                const QString yol = metinHesapla(n.metin, {});
                const QString tam =
                    QFileInfo(yol).isAbsolute() && QFileInfo::exists(yol) ? yol : kurulumYolu(yol);
                // Only a file: a device such as /dev/zero would be read without end.
                if (QFileInfo(tam).isFile())
                    resim = QImage(tam);
                if (resim.isNull())
                    hata(QStringLiteral("resim dosyası açılamadı: %1").arg(yol));
            }
            if (resim.isNull())
                break;
            RaporOgesi k = temel;
            k.tur = RaporOgesi::Resim;
            k.resim = resim;
            // Fits and centres the image: a 400×200 image in a 30×30 mm box becomes 30×15 mm,
            // placed 7.5 mm below the box's top.
            if (n.oranKoru && resim.width() > 0 && resim.height() > 0) {
                QSizeF boyut(resim.width(), resim.height());
                boyut.scale(alanMm.size(), Qt::KeepAspectRatio);
                k.alan = QRectF(alanMm.x() + (alanMm.width() - boyut.width()) / 2,
                                alanMm.y() + (alanMm.height() - boyut.height()) / 2, boyut.width(),
                                boyut.height());
            }
            *ogeler << k;
            break;
        }
        case RaporNesnesi::Barkod: {
            const QString veri = metinHesapla(n.metin, {});
            BarkodCizimi c =
                barkodOlustur(n.barkodTuru, veri, alanMm.width(), alanMm.height(), n.yaziGoster);
            if (!c.uyari.isEmpty())
                hata(c.uyari);
            // A barcode that could not be built still passes on its warning, and no item is added.
            if (c.tur.isEmpty())
                break;
            RaporOgesi k = temel;
            k.tur = RaporOgesi::Barkod;
            k.barkod = c;
            *ogeler << k;
            break;
        }
        }
    }

    // Each item is copied and moved by the page cursor. The cursor then moves down by the band
    // height, grown parts included.
    void koy(const HazirBant& h)
    {
        RaporSayfasi& sayfa = sayfalar.last();
        for (RaporOgesi o : h.ogeler) {
            const QPointF kay(solX, y);
            o.alan.translate(kay);
            o.metinAlani.translate(kay);
            o.cizgi.translate(kay);
            sayfa.ogeler << o;
        }
        y += h.yukseklik;
    }

    // Places a band and its child bands; false when its condition hides it.
    bool bantYaz(const RaporBandi& b, bool kirilabilir)
    {
        baglam = b.ad;
        if (!kosulDogru(b.gorunur)) {
            baglam.clear();
            return false;
        }
        HazirBant h = bantHazirla(b);
        if (kirilabilir && !s.sonsuz() && !s.etiketli() && y + h.yukseklik > altSinir + 1e-6 &&
            y > govdeBasi + 1e-6) {
            sayfaKapat();
            sayfaAc();
            h = bantHazirla(b); // again, for [PAGE]
        }
        koy(h);
        for (const RaporBandi& ek : b.bantlar)
            if (ek.tur == BantTuru::Ek)
                bantYaz(ek, kirilabilir);
        return true;
    }

    // Only top-level bands are searched, and the first of the type is used.
    const RaporBandi* ustBant(BantTuru t) const
    {
        for (const RaporBandi& b : s.bantlar)
            if (b.tur == t)
                return &b;
        return nullptr;
    }

    // Endless pages start at height 0; sayfaKapat sets the real height. Label pages get no
    // headers. altSinir reserves the page footer's height as prepared now, with its visibility
    // checked at opening time. The report header goes on page 1 only. Headers are placed
    // unbreakable so they cannot open pages themselves, and govdeBasi records where the body
    // starts for the break test.
    void sayfaAc()
    {
        RaporSayfasi sayfa;
        sayfa.boyut = QSizeF(s.sayfaGenislik, s.sonsuz() ? 0 : s.sayfaYukseklik);
        sayfalar << sayfa;
        sayfaNo = static_cast<int>(sayfalar.size());
        solX = s.solKenar;
        y = s.ustKenar;
        if (s.etiketli())
            return;
        altSinir = std::numeric_limits<double>::max();
        if (!s.sonsuz()) {
            altSinir = s.sayfaYukseklik - s.altKenar;
            if (const RaporBandi* alt = ustBant(BantTuru::SayfaAltligi))
                if (kosulDogru(alt->gorunur))
                    altSinir -= bantHazirla(*alt).yukseklik;
        }
        if (sayfaNo == 1)
            if (const RaporBandi* b = ustBant(BantTuru::RaporBasligi))
                bantYaz(*b, false);
        if (const RaporBandi* b = ustBant(BantTuru::SayfaBasligi))
            bantYaz(*b, false);
        if (const RaporBandi* b = ustBant(BantTuru::SutunBasligi))
            bantYaz(*b, false);
        govdeBasi = y;
    }

    // On paged reports the cursor jumps so the footer sits just above the bottom margin. If the
    // footer is hidden, the cursor stays and bantYaz places nothing. On endless reports the footer
    // follows the content, and the page ends one bottom margin below it.
    void sayfaKapat()
    {
        if (const RaporBandi* alt = ustBant(BantTuru::SayfaAltligi)) {
            if (!s.sonsuz()) {
                baglam = alt->ad;
                if (kosulDogru(alt->gorunur)) {
                    const HazirBant h = bantHazirla(*alt);
                    y = s.sayfaYukseklik - s.altKenar - h.yukseklik;
                }
            }
            bantYaz(*alt, false);
        }
        if (s.sonsuz())
            sayfalar.last().boyut.setHeight(y + s.altKenar);
    }

    // Cells fill left to right, then top to bottom, and a new page opens once all are used; the
    // first call finds no page, opens one and starts at cell 0. Example: 3 columns on a 210 mm
    // page with 5 mm side margins and 2 mm gaps gives w = (210 − 10 − 4) / 3 ≈ 65.33 mm, and cell
    // 4 is column 1, row 1.
    void sonrakiHucre()
    {
        const int hucreSayisi = s.etiketSutun * s.etiketSatir; // bounded by denetle()
        if (sayfalar.isEmpty() || ++hucre >= hucreSayisi) {
            sayfaAc();
            hucre = 0;
        }
        const double w =
            (s.sayfaGenislik - s.solKenar - s.sagKenar - (s.etiketSutun - 1) * s.etiketAraX) /
            s.etiketSutun;
        const double h =
            (s.sayfaYukseklik - s.ustKenar - s.altKenar - (s.etiketSatir - 1) * s.etiketAraY) /
            s.etiketSatir;
        solX = s.solKenar + (hucre % s.etiketSutun) * (w + s.etiketAraX);
        y = s.ustKenar + (hucre / s.etiketSutun) * (h + s.etiketAraY);
    }

    // The key is computed once per row, with the cursor on that row. Two numeric keys compare as
    // numbers; any other pair compares by displayed text with Turkish collation. The order is
    // ascending only, and the stable sort keeps the filtered order for equal keys.
    QList<int> siraliSatirlar(Imlec& im, const QList<int>& satirlar, const QString& sirala)
    {
        QList<QPair<QVariant, int>> anahtarlar;
        const int eski = im.satir;
        for (int r : satirlar) {
            im.satir = r;
            anahtarlar << qMakePair(ifadeDegeri(sirala), r);
        }
        im.satir = eski;
        QCollator harmanla(trLocale());
        std::stable_sort(anahtarlar.begin(), anahtarlar.end(), [&](const auto& a, const auto& b) {
            bool sa = false, sb = false;
            const double da = sayiDegeri(a.first, &sa), db = sayiDegeri(b.first, &sb);
            if (sa && sb)
                return da < db;
            return harmanla.compare(degerMetni(a.first), degerMetni(b.first)) < 0;
        });
        QList<int> sonuc;
        for (const auto& a : anahtarlar)
            sonuc << a.second;
        return sonuc;
    }

    // Prints one data band over its rows. For a detail band, the master's current value of anaAlan
    // picks the rows whose detayAlan equals it; with no match, the band and its header and footer
    // are skipped entirely. The cursor's scope and row are saved here and restored at the end, so
    // sibling and nested bands see the outer state again.
    void veriYaz(const RaporBandi& b, const RaporBandi* ana)
    {
        baglam = b.ad;
        Imlec* im = imlec(b.veriSeti);
        if (!im)
            return;
        QList<int> satirlar = im->tum;
        if (ana) {
            const QVariant anaDeger = alan(ana->veriSeti, b.anaAlan);
            const int sutun = im->vs->alanNo(b.detayAlan);
            if (sutun < 0) {
                hata(QStringLiteral("'%1' veri setinde '%2' alanı yok").arg(im->ad, b.detayAlan));
                return;
            }
            QList<int> bagli;
            for (int r : satirlar)
                if (degerKarsilastir(im->vs->deger(r, sutun), anaDeger) == 0)
                    bagli << r;
            satirlar = bagli;
            if (satirlar.isEmpty())
                return;
        }
        if (!b.sirala.trimmed().isEmpty())
            satirlar = siraliSatirlar(*im, satirlar, b.sirala);

        const QList<int> eskiKapsam = im->kapsam;
        const int eskiSatir = im->satir;
        im->kapsam = satirlar;
        im->satir = -1;
        const bool etiket = s.etiketli() && !ana;

        QList<const RaporBandi*> gruplar;
        for (const RaporBandi& c : b.bantlar)
            if (c.tur == BantTuru::GrupBasligi)
                gruplar << &c;
        // Labels print only the data band per cell: no group bands, header or footer.
        if (etiket)
            gruplar.clear();
        // The group keys of every row, level by level, decided before anything is printed.
        QList<QVariantList> anahtar;
        for (int r : satirlar) {
            im->satir = r;
            QVariantList k;
            for (const RaporBandi* g : gruplar) {
                baglam = g->ad;
                // A group band's kosul holds its key expression, computed with the cursor on each
                // row.
                k << ifadeDegeri(g->kosul);
            }
            anahtar << k;
        }
        im->satir = -1;
        // Levels 0 to seviye all have to match, so a change at an outer level counts as a change
        // at every inner one.
        auto ayniGrup = [&](int i, int j, int seviye) {
            for (int g = 0; g <= seviye; ++g)
                if (degerKarsilastir(anahtar[i][g], anahtar[j][g]) != 0)
                    return false;
            return true;
        };

        if (!etiket)
            if (const RaporBandi* bas = b.altBant(BantTuru::Baslik))
                bantYaz(*bas, true);

        QList<QList<int>> grupKapsami(gruplar.size());
        auto grupKapat = [&](int seviye, int sonSatir) {
            for (int g = static_cast<int>(gruplar.size()) - 1; g >= seviye; --g)
                if (const RaporBandi* alt = gruplar[g]->altBant(BantTuru::GrupAltligi)) {
                    im->satir = sonSatir;
                    im->kapsam = grupKapsami[g];
                    bantYaz(*alt, true);
                }
        };

        // For each row, the outermost changed level is found. Group footers close from the
        // innermost level out to it, with the previous row current; headers then open from that
        // level inward, each scoped to the consecutive run of rows sharing its key. Keys
        // (A,1),(A,1),(A,2),(B,2): at row 2 only level 1 closes and reopens, at row 3 both do.
        // Rows are not regrouped, so equal keys that are not adjacent form separate groups unless
        // sorting put them together.
        for (int i = 0; i < satirlar.size(); ++i) {
            int degisen = static_cast<int>(gruplar.size());
            for (int g = 0; g < gruplar.size(); ++g)
                if (i == 0 || !ayniGrup(i, i - 1, g)) {
                    degisen = g;
                    break;
                }
            if (i > 0)
                grupKapat(degisen, satirlar[i - 1]);
            for (int g = degisen; g < gruplar.size(); ++g) {
                QList<int> kapsam;
                for (int j = i; j < satirlar.size() && ayniGrup(i, j, g); ++j)
                    kapsam << satirlar[j];
                grupKapsami[g] = kapsam;
                im->satir = satirlar[i];
                im->kapsam = kapsam;
                bantYaz(*gruplar[g], true);
            }
            im->satir = satirlar[i];
            im->kapsam = gruplar.isEmpty() ? satirlar : grupKapsami.back();
            if (etiket)
                sonrakiHucre();
            // LINE is pushed only around the data band itself, so nested detail bands see their
            // own row numbers.
            satirNolari << i + 1;
            const bool yazildi = bantYaz(b, true);
            satirNolari.removeLast();
            // Detail bands run only under a data row that was shown.
            if (yazildi)
                for (const RaporBandi& c : b.bantlar)
                    if (c.tur == BantTuru::Veri)
                        veriYaz(c, &b);
        }
        if (!satirlar.isEmpty())
            grupKapat(0, satirlar.back());

        // The footer sees all of the band's rows with the last one current; with no rows it still
        // prints, and fields read row -1.
        im->kapsam = satirlar;
        if (!etiket)
            if (const RaporBandi* alt = b.altBant(BantTuru::Altlik)) {
                im->satir = satirlar.isEmpty() ? -1 : satirlar.back();
                bantYaz(*alt, true);
            }
        im->kapsam = eskiKapsam;
        im->satir = eskiSatir;
    }

    // Held by reference: the template must outlive the Dizgici.
    const RaporSablonu& s;
    QVariantMap degiskenler;
    QDateTime zaman;
    int toplamSayfa = 0;
    QHash<QString, Imlec> imlecler;
    // Both caches are keyed by exact source text, so the same text in many objects is parsed once.
    QHash<QString, Ifade> ifadeler;
    QHash<QString, QList<MetinParcasi>> metinler;

    QList<RaporSayfasi> sayfalar;
    int sayfaNo = 0;
    // Cursor in mm from the page's top-left. altSinir is the lowest y body bands may reach;
    // govdeBasi is where the body began on this page.
    double solX = 0, y = 0, altSinir = 0, govdeBasi = 0;
    // Index of the current label cell on the page; -1 before the first label.
    int hucre = -1;
    QList<int> satirNolari;

    QString baglam;
    QStringList uyarilar;
    QSet<QString> gorulenUyarilar;
    bool toplamda = false; // a data function is running over its rows
};

// A plain substring test on the upper-cased template, so any occurrence of the letters, even in
// ordinary text or a longer name, brings about the second pass.
bool sayfaSayisiGerekli(const RaporSablonu& s)
{
    return s.json().toUpper().contains("PAGES");
}

// The pen is never thinner than one device pixel; flat caps stop the line exactly at its
// endpoints.
void cizgiCiz(QPainter& p, const QLineF& cizgi, double kalinlikPx, Qt::PenStyle stil,
              const QColor& renk)
{
    QPen kalem(renk, qMax(1.0, kalinlikPx), stil, Qt::FlatCap);
    p.setPen(kalem);
    p.drawLine(cizgi);
}
} // namespace

// Returns the page's texts in reading order. Each line is anchored at its baseline: top of the
// text area + line index × line height + the font's ascent, in mm, measured on the same 1200 dpi
// image as the layout. Barcode captions use their own baseline inside the barcode's area.
QStringList RaporSayfasi::metinler() const
{
    // Each line at its baseline, so texts of different sizes on one printed line read together.
    QList<QPair<QPointF, QString>> satirlar;
    const QImage& cihaz = olcumCihazi();
    const double k = cihaz.logicalDpiY() / mmInc;
    for (const RaporOgesi& o : ogeler) {
        if (o.tur == RaporOgesi::Metin) {
            const double ust = QFontMetricsF(o.yazi, &cihaz).ascent() / k;
            for (int i = 0; i < o.satirlar.size(); ++i)
                satirlar << qMakePair(
                    QPointF(o.metinAlani.x(), o.metinAlani.y() + i * o.satirYuksekligi + ust),
                    o.satirlar.at(i));
        } else if (o.tur == RaporOgesi::Barkod) {
            for (const BarkodCizimi::Yazi& y : o.barkod.yazilar)
                satirlar << qMakePair(o.alan.topLeft() + y.taban, y.metin);
        }
    }
    // Top to bottom; on one line (within half a millimetre) left to right.
    std::stable_sort(satirlar.begin(), satirlar.end(), [](const auto& a, const auto& b) {
        if (std::abs(a.first.y() - b.first.y()) > 0.5)
            return a.first.y() < b.first.y();
        return a.first.x() < b.first.x();
    });
    QStringList sonuc;
    for (const auto& s : satirlar)
        sonuc << s.second;
    return sonuc;
}

// An invalid template gives a result with no pages and the error text both in hata and among the
// warnings. The time is fixed once, so both passes print the same DATE, TIME and NOW.
RaporSonucu raporHazirla(const RaporSablonu& sablon,
                         const QHash<QString, RaporVeriSeti*>& veriSetleri,
                         const QVariantMap& degiskenler, const QDateTime& zaman)
{
    // Templates made in the designer or in code reach here without a load: the same limits.
    if (const QString h = sablon.denetle(); !h.isEmpty()) {
        RaporSonucu r;
        r.hata = QStringLiteral("Şablon hatalı: ") + h;
        r.uyarilar << r.hata;
        return r;
    }
    const QDateTime an = zaman.isValid() ? zaman : QDateTime::currentDateTime();
    RaporSonucu r = Dizgici(sablon, veriSetleri, degiskenler, an, 0).calistir();
    // [PAGES] is known only once everything is laid out: lay out again with the count.
    if (sayfaSayisiGerekli(sablon))
        r = Dizgici(sablon, veriSetleri, degiskenler, an, static_cast<int>(r.sayfalar.size()))
                .calistir();
    return r;
}

// kx and ky are device dots per millimetre; every stored mm value is scaled by them here, so one
// page draws correctly on the screen, an image or a printer.
void raporSayfasiCiz(QPainter& p, const RaporSayfasi& sayfa, const QString& vurgulu)
{
    const double kx = p.device()->logicalDpiX() / mmInc;
    const double ky = p.device()->logicalDpiY() / mmInc;
    auto px = [&](const QRectF& r) {
        return QRectF(r.x() * kx, r.y() * ky, r.width() * kx, r.height() * ky);
    };
    auto pn = [&](const QPointF& n) { return QPointF(n.x() * kx, n.y() * ky); };

    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    for (const RaporOgesi& o : sayfa.ogeler) {
        switch (o.tur) {
        case RaporOgesi::Metin: {
            p.setFont(o.yazi);
            p.setPen(o.renk);
            // Each line gets its own rectangle one line high, centred vertically in it and aligned
            // horizontally by hiza; clipping is off so glyphs reaching past the measured box still
            // show.
            for (int i = 0; i < o.satirlar.size(); ++i) {
                const QRectF satir(o.metinAlani.x(), o.metinAlani.y() + i * o.satirYuksekligi,
                                   o.metinAlani.width(), o.satirYuksekligi);
                p.drawText(px(satir), int(o.hiza | Qt::AlignVCenter) | Qt::TextDontClip,
                           o.satirlar.at(i));
            }
            break;
        }
        case RaporOgesi::Cizgi: {
            const double k = o.kalinlik * ky;
            // Double rules are offset each way along the unit normal by 0.35 mm plus half the pen.
            // At 300 dpi (ky ≈ 11.81) a 0.2 mm rule is ≈ 2.36 px thick and sits ≈ 5.31 px from the
            // centre line on each side.
            if (o.stil == RaporNesnesi::Cift) {
                // Two thin rules, as on a receipt under the grand total.
                const QLineF c(pn(o.cizgi.p1()), pn(o.cizgi.p2()));
                QLineF normal = c.normalVector().unitVector();
                const QPointF d = (normal.p2() - normal.p1()) * (0.35 * ky + k / 2);
                cizgiCiz(p, c.translated(-d), k, Qt::SolidLine, o.renk);
                cizgiCiz(p, c.translated(d), k, Qt::SolidLine, o.renk);
            } else {
                cizgiCiz(p, QLineF(pn(o.cizgi.p1()), pn(o.cizgi.p2())), k,
                         o.stil == RaporNesnesi::Kesik ? Qt::DashLine : Qt::SolidLine, o.renk);
            }
            break;
        }
        case RaporOgesi::Kutu:
            // The outline is drawn only when the thickness is positive; the brush is reset
            // afterwards so later items are not filled.
            p.setPen(o.kalinlik > 0 ? QPen(o.renk, qMax(1.0, o.kalinlik * ky)) : QPen(Qt::NoPen));
            p.setBrush(o.zemin.isValid() ? QBrush(o.zemin) : QBrush(Qt::NoBrush));
            p.drawRect(px(o.alan));
            p.setBrush(Qt::NoBrush);
            break;
        case RaporOgesi::Resim:
            p.drawImage(px(o.alan), o.resim);
            break;
        case RaporOgesi::Barkod: {
            // Crisp bar edges matter more to a scanner than smooth ones. On coarse devices (a
            // thermal printer's 203 dpi, the screen) every module gets the same whole number of
            // dots, or the bars come out uneven and do not scan; the code then gets a little
            // narrower than designed and stays centred where it was.
            double sol = std::numeric_limits<double>::max(), sag = -sol;
            for (const QRectF& c : o.barkod.cubuklar) {
                sol = qMin(sol, (c.left() + o.alan.x()) * kx);
                sag = qMax(sag, (c.right() + o.alan.x()) * kx);
            }
            // Example at 203 dpi: kx ≈ 7.99, so a 0.33 mm module is ≈ 2.64 px, floor(2.84) = 2,
            // and olcek ≈ 0.76. The +0.2 lets a module just under a whole count round up, e.g.
            // 2.85 px becomes 3, making the code slightly wider. From 8 px per module up, olcek
            // stays 1.
            const double pikselModul = o.barkod.modul * kx;
            double olcek = 1.0;
            if (pikselModul > 0 && pikselModul < 8)
                olcek = qMax(1.0, std::floor(pikselModul + 0.2)) / pikselModul;
            // The scaled code keeps its centre, and its start is rounded to a whole pixel; yatay
            // maps any x onto the scaled, shifted span.
            const double bas = std::round(sol + (sag - sol) * (1 - olcek) / 2);
            auto yatay = [&](double x) { return bas + (x - sol) * olcek; };
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            for (const QRectF& c : o.barkod.cubuklar) {
                const QRectF r = px(c.translated(o.alan.topLeft()));
                const double x = std::round(yatay(r.x()));
                // Each bar's start and width are rounded to whole pixels after scaling, with at
                // least one pixel of width.
                p.drawRect(QRectF(x, r.y(), qMax(1.0, std::round(r.width() * olcek)), r.height()));
            }
            p.setBrush(Qt::NoBrush);
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(Qt::black);
            for (const BarkodCizimi::Yazi& y : o.barkod.yazilar) {
                QFont f(QStringLiteral("DejaVu Sans"));
                // Captions are 0.8 of their stored size in mm, in pixels, and shrink with the
                // bars. hiza 0 centres on the anchor, 2 ends at it, and any other value starts
                // there.
                f.setPixelSize(qMax(1, qRound(y.boyut * 0.8 * ky * olcek)));
                p.setFont(f);
                const QFontMetricsF fm(f, p.device());
                const double w = fm.horizontalAdvance(y.metin);
                QPointF t = pn(o.alan.topLeft() + y.taban);
                t.setX(yatay(t.x()));
                if (y.hiza == 0)
                    t.rx() -= w / 2;
                else if (y.hiza == 2)
                    t.rx() -= w;
                p.drawText(t, y.metin);
            }
            break;
        }
        }
    }
    // Every item of the named object, its text, fill and borders alike, gets a 1 px cosmetic
    // dashed red outline one pixel outside its area.
    if (!vurgulu.isEmpty()) {
        QPen kalem(QColor(220, 30, 30), 1, Qt::DashLine);
        kalem.setCosmetic(true);
        p.setPen(kalem);
        p.setBrush(Qt::NoBrush);
        for (const RaporOgesi& o : sayfa.ogeler)
            if (o.nesne == vurgulu)
                p.drawRect(px(o.alan).adjusted(-1, -1, 1, 1));
    }
    p.restore();
}

// The size in pixels is mm × dpi / 25.4, at least 1: an A4 width of 210 mm at 96 dpi gives 794 px.
// Setting dots per metre makes the painter's logical dpi equal dpi, so raporSayfasiCiz maps
// millimetres correctly.
QImage raporSayfasiResmi(const RaporSayfasi& sayfa, double dpi, const QString& vurgulu)
{
    const double k = dpi / mmInc;
    QImage resim(qMax(1, qRound(sayfa.boyut.width() * k)),
                 qMax(1, qRound(sayfa.boyut.height() * k)), QImage::Format_RGB32);
    resim.setDotsPerMeterX(qRound(dpi / 0.0254));
    resim.setDotsPerMeterY(qRound(dpi / 0.0254));
    resim.fill(Qt::white);
    QPainter p(&resim);
    raporSayfasiCiz(p, sayfa, vurgulu);
    return resim;
}

// Returns an empty string on success or a message otherwise. Each page sets its own exact size
// with zero margins, so pages of different lengths, as endless pages are, print at their own size.
// The first size is set before the painter begins; the later ones are set just before newPage.
QString raporSayfalariBas(QPagedPaintDevice* cihaz, const QList<RaporSayfasi>& sayfalar)
{
    if (sayfalar.isEmpty())
        return QStringLiteral("Basılacak sayfa yok.");
    auto boyutla = [&](const RaporSayfasi& s) {
        const QPageSize boyut(s.boyut, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
        return cihaz->setPageSize(boyut) &&
               cihaz->setPageMargins(QMarginsF(), QPageLayout::Millimeter);
    };
    if (!boyutla(sayfalar.first()))
        return QStringLiteral("Sayfa boyutu ayarlanamadı.");
    QPainter p;
    if (!p.begin(cihaz))
        return QStringLiteral("Yazdırma başlatılamadı.");
    for (int i = 0; i < sayfalar.size(); ++i) {
        if (i > 0) {
            boyutla(sayfalar.at(i));
            cihaz->newPage();
        }
        raporSayfasiCiz(p, sayfalar.at(i));
    }
    p.end();
    return {};
}
