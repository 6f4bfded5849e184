/*
 * Loads report templates, holds one, prepares its pages from the registered datasets and writes
 * them as PDF or PNG. Relative template paths are taken from the installation folder. A loaded
 * template wins over a default set by setVarsayilanSablon, and without either a plain list is
 * built from the first dataset added, so datasets should be added before hazirla. Each preparation
 * overwrites sonuc, which the PDF and PNG writers read right after calling hazirla.
 */
#include "reports/rapor.h"

#include "core/etkilesim.h"
#include "core/metinDosyasi.h"
#include "core/platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>

// The screens name templates as the installation does ("Raporlar\\x.fr3", "C:\\TORVEL\\..."); a
// full path of this machine is taken as it is.
static QString raporYolu(const QString& yol)
{
    return QDir::isAbsolutePath(yol) ? yol : kurulumYolu(yol);
}

static void raporKaynaklariniYukle()
{
    // The resources of a static library are registered only when asked for.
    Q_INIT_RESOURCE(reports);
}

// Returns an empty string on success, otherwise a message naming the full path; a byte-order mark
// is stripped before the JSON is parsed.
QString TRapor::dosyadanOku(const QString& tamYol, RaporSablonu* s) const
{
    QFile f(tamYol);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("Rapor dosyası açılamadı: %1").arg(tamYol);
    QString hata;
    if (!RaporSablonu::jsondan(bomsuz(f.readAll()), s, &hata))
        return QStringLiteral("Rapor dosyası okunamadı: %1 (%2)").arg(tamYol, hata);
    return {};
}

// Unlike sessizYukle, a missing file is told to the user, under the path as the screen gave it; a
// damaged file is still only logged.
void TRapor::korumaliYukle(const QString& yol)
{
    const QString tam = raporYolu(yol);
    if (!QFileInfo::exists(tam)) {
        bilgiMesaji(yol + QStringLiteral(" Dosyası bulunamadı.."));
        return;
    }
    sessizYukle(yol);
}

void TRapor::sessizYukle(const QString& yol)
{
    const QString tam = raporYolu(yol);
    if (!QFileInfo::exists(tam))
        return;
    // A damaged template leaves the report as it was, without a word at the till; why it was
    // left goes to the log.
    RaporSablonu s;
    if (const QString hata = dosyadanOku(tam, &s); !hata.isEmpty()) {
        qWarning("%s", qPrintable(hata));
        return;
    }
    yuklenen = s;
    yuklu = true;
    dosya = tam;
}

// The same load as sessizYukle, but the reason for a failure is returned instead of logged; on any
// failure the previous template, flags and path stay as they were.
QString TRapor::yukle(const QString& yol)
{
    const QString tam = raporYolu(yol);
    if (!QFileInfo::exists(tam))
        return QStringLiteral("Rapor dosyası bulunamadı: %1").arg(yol);
    RaporSablonu s;
    const QString hata = dosyadanOku(tam, &s);
    if (!hata.isEmpty())
        return hata;
    yuklenen = s;
    yuklu = true;
    dosya = tam;
    return {};
}

void TRapor::setVarsayilanSablon(const RaporSablonu& sablon)
{
    varsayilan = sablon;
    varsayilanVar = true;
}

// The receipt template built into the program; on failure it only warns and returns whatever
// jsondan left in s.
RaporSablonu TRapor::perakendeFisSablonu()
{
    raporKaynaklariniYukle();
    QFile f(QStringLiteral(":/raporlar/perakende_fis.fr3"));
    RaporSablonu s;
    QString hata;
    if (!f.open(QIODevice::ReadOnly) || !RaporSablonu::jsondan(f.readAll(), &s, &hata))
        qWarning("perakende_fis.fr3 programın içinde okunamadı: %s", qPrintable(hata));
    return s;
}

RaporSablonu TRapor::sablon() const
{
    if (yuklu)
        return yuklenen;
    if (varsayilanVar)
        return varsayilan;
    return otomatikSablon();
}

// Marks the template as loaded so it outranks the default; the file path in dosya is left
// unchanged.
void TRapor::setSablon(const RaporSablonu& sablon)
{
    yuklenen = sablon;
    yuklu = true;
}

// Writes whatever sablon() gives, so this may be the automatic list. Through QSaveFile the target
// is replaced only on commit, and a failed write leaves the old file in place.
QString TRapor::kaydet(const QString& yol) const
{
    // What is written must load again.
    const RaporSablonu s = sablon();
    if (const QString h = s.denetle(); !h.isEmpty())
        return QStringLiteral("Şablon hatalı: ") + h;
    QSaveFile f(yol);
    if (!f.open(QIODevice::WriteOnly))
        return QStringLiteral("Dosya yazılamadı: %1").arg(yol);
    f.write(s.json());
    if (!f.commit())
        return QStringLiteral("Dosya yazılamadı: %1").arg(yol);
    return {};
}

// adlar keeps the order in which names first arrived; adding a known name again replaces its
// dataset but keeps its place, which decides the automatic template's dataset.
void TRapor::veriSetiEkle(const QString& ad, RaporVeriSeti* veriSeti)
{
    if (!veriSetleri.contains(ad))
        adlar << ad;
    veriSetleri.insert(ad, veriSeti);
}

RaporVeriSeti* TRapor::veriSeti(const QString& ad) const
{
    // Names are matched without regard to case; if two keys differ only in case, the first met in
    // the hash's order wins.
    for (auto it = veriSetleri.cbegin(); it != veriSetleri.cend(); ++it)
        if (it.key().compare(ad, Qt::CaseInsensitive) == 0)
            return it.value();
    return nullptr;
}

RaporSonucu TRapor::sablonlaHazirla(const RaporSablonu& sablon)
{
    // Several names may share one dataset: read each source once.
    QList<RaporVeriSeti*> okunan;
    // Null entries are skipped here but are still passed on to raporHazirla with their names.
    for (RaporVeriSeti* vs : std::as_const(veriSetleri))
        if (vs && !okunan.contains(vs)) {
            vs->oku();
            okunan << vs;
        }
    return raporHazirla(sablon, veriSetleri, degiskenler, zaman);
}

const QList<RaporSayfasi>& TRapor::hazirla()
{
    sonuc = sablonlaHazirla(sablon());
    return sonuc.sayfalar;
}

QString TRapor::pdfKaydet(const QString& yol)
{
    hazirla();
    if (!sonuc.hata.isEmpty())
        return sonuc.hata;
    QPdfWriter pdf(yol);
    pdf.setCreator(QStringLiteral("Torvel Shop"));
    const QString hata = raporSayfalariBas(&pdf, sonuc.sayfalar);
    if (!hata.isEmpty())
        return hata;
    // Success is judged by the file having a nonzero size once the pages are drawn.
    return QFileInfo(yol).size() > 0 ? QString() : QStringLiteral("Dosya yazılamadı: %1").arg(yol);
}

QString TRapor::pngKaydet(const QString& yol, int dpi)
{
    hazirla();
    if (!sonuc.hata.isEmpty())
        return sonuc.hata;
    const QFileInfo fi(yol);
    // The first page takes the given name and later pages get a number, so "C:/x/rapor.png"
    // becomes rapor.png, rapor-2.png, rapor-3.png. It stops at the first page that fails, and
    // pages already saved stay on disk.
    for (int i = 0; i < sonuc.sayfalar.size(); ++i) {
        const QString ad = i == 0 ? yol
                                  : fi.dir().filePath(QStringLiteral("%1-%2.%3")
                                                          .arg(fi.completeBaseName())
                                                          .arg(i + 1)
                                                          .arg(fi.suffix()));
        if (!raporSayfasiResmi(sonuc.sayfalar.at(i), dpi).save(ad, "PNG"))
            return QStringLiteral("Dosya yazılamadı: %1").arg(ad);
    }
    return {};
}

RaporSablonu TRapor::otomatikSablon() const
{
    // Without any template a report still prints its first dataset as a plain list.
    RaporSablonu s;
    s.ad = QStringLiteral("Liste");
    s.yaziBoyutu = 8;
    RaporBandi ust;
    ust.tur = BantTuru::SayfaBasligi;
    ust.yukseklik = 8;
    RaporNesnesi tarih;
    tarih.ad = QStringLiteral("Tarih");
    tarih.metin = QStringLiteral("[DATE] [TIME]");
    tarih.genislik = 190;
    tarih.hiza = Qt::AlignRight;
    ust.nesneler << tarih;
    s.bantlar.push_back(ust);

    RaporBandi alt;
    alt.tur = BantTuru::SayfaAltligi;
    alt.yukseklik = 6;
    RaporNesnesi sayfaNo;
    sayfaNo.ad = QStringLiteral("SayfaNo");
    sayfaNo.metin = QStringLiteral("Sayfa [PAGE] / [PAGES]");
    sayfaNo.genislik = 190;
    sayfaNo.hiza = Qt::AlignHCenter;
    alt.nesneler << sayfaNo;

    if (!adlar.isEmpty()) {
        const QString vsAdi = adlar.first();
        RaporVeriSeti* vs = veriSetleri.value(vsAdi);
        QStringList alanlar = vs ? vs->alanlar() : QStringList();
        // At most eight fields are shown, sharing 190 units of width: five fields give 38 each, at
        // x 0, 38, 76, 114 and 152.
        alanlar = alanlar.mid(0, 8);
        RaporBandi sutun;
        sutun.tur = BantTuru::SutunBasligi;
        sutun.yukseklik = 6;
        RaporBandi veri;
        veri.tur = BantTuru::Veri;
        veri.veriSeti = vsAdi;
        veri.yukseklik = 5;
        const double w = alanlar.isEmpty() ? 190 : 190.0 / alanlar.size();
        for (int i = 0; i < alanlar.size(); ++i) {
            RaporNesnesi b;
            b.ad = QStringLiteral("Baslik%1").arg(i + 1);
            b.metin = alanlar.at(i);
            b.kalin = true;
            b.x = i * w;
            b.genislik = w;
            b.cerceve = RaporNesnesi::Alt;
            sutun.nesneler << b;
            RaporNesnesi d;
            d.ad = QStringLiteral("Alan%1").arg(i + 1);
            // A data cell names its dataset and quoted field, for a dataset "Satis" and field
            // "Tutar" giving [Satis."Tutar"].
            d.metin = QStringLiteral("[%1.\"%2\"]").arg(vsAdi, alanlar.at(i));
            d.x = i * w;
            d.genislik = w;
            veri.nesneler << d;
        }
        s.bantlar.push_back(sutun);
        s.bantlar.push_back(veri);
    }
    // The footer is added last, after the column and data bands.
    s.bantlar.push_back(alt);
    return s;
}
