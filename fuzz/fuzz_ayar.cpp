// ayarlar.txt: the till's settings file, as a shop may have edited it or brought it from an
// older till, and the barcode counter on its first line.
//
// Beyond "no crash, no hang":
// - no line read holds a line break, and the first does not start with a byte-order mark;
// - the file survives a save and a reload: the same lines come back;
// - the next barcode counter is above the current one or refused, never negative;
// - the barcode made from it has the length of its kind and a right GS1 check digit.
#include "core/ayarDosyasi.h"
#include "fuzzOrtak.h"
#include "stock/stokBicim.h"

#include <QFile>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzBaslat(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy)
{
    const QByteArray dosya(reinterpret_cast<const char*>(veri), qsizetype(boy));
    {
        QFile f(AyarDosyasi::yol());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            kural("ayarlar.txt yazılamadı");
        f.write(dosya);
    }
    AyarDosyasi a = AyarDosyasi::oku();
    for (const QString& s : a.satirlar)
        DEGISMEZ(!s.contains(u'\r') && !s.contains(u'\n'), s);
    DEGISMEZ(a.satirlar.isEmpty() || !a.satirlar.first().startsWith(QChar(0xFEFF)));

    const QStringList okunan = a.satirlar;
    DEGISMEZ(a.kaydet());
    DEGISMEZ(AyarDosyasi::oku().satirlar == okunan);

    const QString sayac = a.barkodSayaci();
    if (const std::optional<qint64> sonraki = sonrakiSayac(sayac)) {
        bool sayi = false;
        const qint64 simdi = sayac.toLongLong(&sayi);
        DEGISMEZ(*sonraki > 0, sayac);
        DEGISMEZ(!sayi || *sonraki == simdi + 1, sayac);
        const QString tur = a.barkodTuru();
        const QString kod = sayacBarkodu(*sonraki, tur);
        const int uzunluk = tur == QLatin1String("1") ? 13 : tur == QLatin1String("2") ? 8 : 0;
        if (uzunluk) {
            DEGISMEZ(kod.size() == uzunluk, kod);
            DEGISMEZ(gs1KontrolBasamagi(kod.left(uzunluk - 1)) == kod.back().digitValue(), kod);
        } else {
            DEGISMEZ(kod == QString::number(*sonraki), kod);
        }
        for (const QChar c : kod)
            DEGISMEZ(c.isDigit() && c.unicode() < 128, kod);
    }
    return 0;
}
