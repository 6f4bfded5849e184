// What a weighing scale sends on its serial line, read frame by frame for every scale model.
// The first byte picks the model and whether the buffer starts at a frame; the rest is the line.
//
// Beyond "no crash, no hang":
// - a weight read is finite and never negative (a scale under zero is reported, not weighed);
// - the bytes taken are within the buffer, and the bytes left (the start of the next frame) change
//   nothing: the bytes taken alone read the same.
#include "fuzzOrtak.h"
#include "pos/teraziProtokol.h"

#include <cmath>

namespace
{
void olcumDenetle(const terazi::Olcum& o)
{
    if (o.durum == terazi::Durum::Tamam)
        DEGISMEZ(std::isfinite(o.kg) && o.kg >= 0, QString::number(o.kg));
    else
        DEGISMEZ(o.kg == 0.0, QString::number(o.kg));
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzBaslat(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy)
{
    if (boy == 0)
        return 0;
    // Every model of the settings box, those added later included.
    static const int modelSayisi = int(terazi::modelAdlari().size());
    const auto model = static_cast<terazi::Model>(veri[0] % modelSayisi);
    const bool basiBelli = veri[0] & 0x80;
    const QByteArrayView hat(reinterpret_cast<const char*>(veri + 1), qsizetype(boy - 1));

    const terazi::Tarama t = terazi::tara(hat, model, basiBelli);
    DEGISMEZ(t.tuketilen >= 0 && t.tuketilen <= hat.size());
    if (t.son)
        olcumDenetle(*t.son);
    const terazi::Tarama alinan = terazi::tara(hat.first(t.tuketilen), model, basiBelli);
    DEGISMEZ(alinan.tuketilen == t.tuketilen);
    DEGISMEZ(alinan.son.has_value() == t.son.has_value());
    if (t.son)
        DEGISMEZ(alinan.son->durum == t.son->durum && alinan.son->kg == t.son->kg &&
                 alinan.son->aile == t.son->aile);

    if (const std::optional<terazi::Olcum> o = terazi::cerceveCoz(hat, model))
        olcumDenetle(*o);
    return 0;
}
