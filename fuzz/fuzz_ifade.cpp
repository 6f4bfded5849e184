// Expressions of report texts: the parser and the evaluator.
//
// Beyond "no crash, no hang":
// - a parse gives either an expression or an error text, never both, never neither;
// - a tree never nests deeper than the engine follows (ifadeEnCokDerinlik);
// - a text with [expressions] cuts into pieces that give the text back when written again
//   ("[" doubled in plain pieces, expressions in brackets as written);
// - computing the same expression twice gives the same text.
#include "fuzzOrtak.h"
#include "reports/raporIfade.h"

#include <QDateTime>
#include <QHash>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
class Ortam : public IfadeOrtami
{
public:
    QVariant alan(const QString& veriSeti, const QString& ad) override
    {
        if (veriSeti.compare(QLatin1String("urun"), Qt::CaseInsensitive) != 0)
            return {};
        static const QHash<QString, QVariant> alanlar = {
            {QStringLiteral("ad"), QStringLiteral("Şeker")},
            {QStringLiteral("fiyat"), 45.5},
            {QStringLiteral("adet"), 2},
            {QStringLiteral("bos"), QVariant()},
            {QStringLiteral("tarih"), QDateTime(QDate(2026, 12, 12), QTime(19, 0))},
            {QStringLiteral("resim"), QByteArray("\x89PNG")},
            {QStringLiteral("dev"), 1e308},
            {QStringLiteral("metin"), QStringLiteral("12,5")}};
        return alanlar.value(ad.toLower());
    }
    QVariant ad(const QString& ad) override
    {
        if (ad.compare(QLatin1String("PAGE"), Qt::CaseInsensitive) == 0)
            return 1;
        if (ad.compare(QLatin1String("DATE"), Qt::CaseInsensitive) == 0)
            return QDate(2026, 12, 12);
        return {};
    }
    bool veriIslevi(const IfadeDugumu&, QVariant*) override { return false; }
    void hata(const QString&) override {}
};

int derinlik(const IfadeDugumu& d)
{
    int en = 0;
    for (const Ifade& o : d.ogeler)
        en = std::max(en, derinlik(*o));
    return en + 1;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzBaslat(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy)
{
    const QString metin = QString::fromUtf8(reinterpret_cast<const char*>(veri), qsizetype(boy));
    Ortam ortam;

    QString h;
    bool derin = false;
    const Ifade i = ifadeCoz(metin, &h, &derin);
    DEGISMEZ(!i != h.isEmpty(), h);
    DEGISMEZ(!derin || !i);
    if (i) {
        DEGISMEZ(derinlik(*i) <= ifadeEnCokDerinlik);
        DEGISMEZ(i->derinlik == derinlik(*i));
        const QString bir = degerMetni(ifadeHesapla(*i, ortam));
        const QString iki = degerMetni(ifadeHesapla(*i, ortam));
        DEGISMEZ(bir == iki, bir + u" / " + iki);
    }

    // The same text as a report text, and as a display format of a number and of a date.
    QString th;
    const QList<MetinParcasi> parcalar = metinCoz(metin, &th);
    if (th.isEmpty()) {
        QString yeniden;
        for (const MetinParcasi& p : parcalar) {
            if (p.ifade) {
                ifadeHesapla(*p.ifade, ortam);
                yeniden += u'[' + p.kaynak + u']';
            } else {
                yeniden += QString(p.duz).replace(u"["_s, u"[["_s);
            }
        }
        DEGISMEZ(yeniden == metin, yeniden);
    }
    bicimle(45.5, metin.left(64));
    bicimle(-1e15, metin.left(64));
    bicimle(QDateTime(QDate(2026, 12, 12), QTime(19, 0)), metin.left(64));
    return 0;
}
