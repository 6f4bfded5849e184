// Answers of the vendor's services: the price pool's JSON for an unknown barcode and the update
// check's "KEY:value|…" text. Whatever comes back over the network, a cashier must never be
// offered a price of nothing or a package from anywhere but https.
//
// Beyond "no crash, no hang":
// - a pool answer either gives nothing, or a name of 1 to 50 characters and suggestions whose
//   sale price is finite and above zero and whose purchase price is finite and not negative;
// - an update field never holds a "|" and never starts or ends with a blank;
// - an update is offered only for "GUNCELLEME_VAR" and an https address without blanks.
#include "core/guncelleme.h"
#include "fuzzOrtak.h"
#include "stock/stokHavuzu.h"

#include <QUrl>
#include <cmath>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzBaslat(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy)
{
    const QByteArray govde(reinterpret_cast<const char*>(veri), qsizetype(boy));
    if (const std::optional<HavuzCevabi> c = fiyatCevabiCoz(govde)) {
        DEGISMEZ(!c->stokAdi.isEmpty() && c->stokAdi.size() <= 50, c->stokAdi);
        DEGISMEZ(!c->fiyatlar.isEmpty());
        for (const TFiyatOneri& f : c->fiyatlar) {
            DEGISMEZ(std::isfinite(f.SatisFiyat1) && f.SatisFiyat1 > 0);
            DEGISMEZ(std::isfinite(f.AlisFiyat) && f.AlisFiyat >= 0);
        }
    }

    const QString metin = QString::fromUtf8(govde);
    Guncelleme::Bilgi g;
    QString* alanlar[] = {&g.durum, &g.versiyon, &g.url, &g.mesaj};
    const char* anahtarlar[] = {"DURUM", "VERSIYON", "URL", "MESAJ"};
    for (int i = 0; i < 4; ++i) {
        *alanlar[i] = Guncelleme::alanOku(metin, QString::fromLatin1(anahtarlar[i]));
        DEGISMEZ(!alanlar[i]->contains(u'|'), *alanlar[i]);
        DEGISMEZ(*alanlar[i] == alanlar[i]->trimmed(), *alanlar[i]);
    }
    if (g.varMi()) {
        DEGISMEZ(g.durum == u"GUNCELLEME_VAR");
        DEGISMEZ(QUrl(g.url).scheme() == u"https" && !g.url.contains(u' '), g.url);
    }
    return 0;
}
