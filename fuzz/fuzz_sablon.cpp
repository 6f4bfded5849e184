// Report templates: loading, saving and laying out a ".fr3" file a shop owner edited or copied
// from another shop.
//
// Beyond "no crash, no hang":
// - a template that loads passes the engine's own limits (denetle);
// - a saved template loads again, and saving that gives the same bytes;
// - laying it out over a few rows never refuses it, and the pages stay few.
#include "core/metinDosyasi.h"
#include "fuzzOrtak.h"
#include "reports/raporMotoru.h"
#include "reports/raporSablon.h"
#include "reports/raporVeriSeti.h"

#include <QDateTime>
#include <QHash>

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzBaslat(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy)
{
    const QByteArray json =
        bomsuz(QByteArray::fromRawData(reinterpret_cast<const char*>(veri), qsizetype(boy)));
    RaporSablonu s;
    QString h;
    if (!RaporSablonu::jsondan(json, &s, &h)) {
        DEGISMEZ(!h.isEmpty());
        return 0;
    }
    DEGISMEZ(s.denetle().isEmpty(), s.denetle());

    const QByteArray kayit = s.json();
    RaporSablonu yeniden;
    DEGISMEZ(RaporSablonu::jsondan(kayit, &yeniden, &h), h);
    DEGISMEZ(yeniden.json() == kayit, QString::fromUtf8(kayit));

    // A receipt's and a label's datasets, three rows, under the names the screens give them.
    static RaporVeriSeti urun(
        QStringList{u"id"_s, u"barkod"_s, u"stokadi"_s, u"satisfiyat1"_s, u"adet"_s, u"resim"_s},
        {{1, u"8690000000011"_s, u"Şeker"_s, 45.5, 2, QByteArray()},
         {2, u"2700001"_s, u"Çay 1 kg"_s, 120.0, 0.75, QByteArray("\x89PNG\r\n")},
         {3, QString(), QString(), QVariant(), QVariant(), QVariant()}});
    static const QHash<QString, RaporVeriSeti*> veriSetleri = {
        {u"frxDBbarkod"_s, &urun}, {u"frxDsHsFis"_s, &urun}, {u"urun"_s, &urun}};
    const RaporSonucu r = raporHazirla(s, veriSetleri, {{u"fisNo"_s, u"HS57"_s}},
                                       QDateTime(QDate(2026, 12, 12), QTime(19, 0)));
    DEGISMEZ(r.hata.isEmpty(), r.hata);
    DEGISMEZ(r.sayfalar.size() <= 1000);
    return 0;
}
