/*
 * Builds a fixed two-line sample receipt for report tests and hands its data sets to a TRapor
 * under the names the receipt templates read. The constructor computes the totals once and copies
 * them onto every row, so any row can feed the title band. bagla registers the same objects by
 * address, so a FisVerisi must outlive the report it is bound to.
 */
#pragma once

#include "reports/rapor.h"

using namespace Qt::StringLiterals;

// A receipt as the till reads it: lines with the settings and totals on every row.
struct FisVerisi {
    RaporVeriSeti fis{QStringList{u"id"_s, u"sirketAdi"_s, u"telNo"_s, u"adres"_s, u"stokadi"_s,
                                  u"Fiyat"_s, u"adet"_s, u"Toplam"_s, u"KDV"_s, u"toplamKdv"_s,
                                  u"kdvHaricToplam"_s, u"araToplam"_s, u"toplamIskonto"_s,
                                  u"genelToplam"_s}};
    RaporVeriSeti cari{QStringList{u"cari_adi"_s, u"toplam_satis"_s, u"toplam_alis"_s,
                                   u"xMusteriBorclandi"_s, u"xMusteriOdemeYapti"_s, u"xBakiye"_s}};

    // The till's example: 2 × 10,00 and 1 × 5,00 with a discount of 1,00, at 10 % and 20 %.
    FisVerisi()
    {
        struct Satir {
            const char* ad;
            double fiyat, adet, iskonto;
            int kdv;
        };
        const Satir satirlar[] = {{"Şeker Küp 1 KG", 10, 2, 0, 10},
                                  {"Çaykur Rize Çayı", 5, 1, 1, 20}};
        double toplam = 0, iskonto = 0, kdv = 0;
        for (const Satir& s : satirlar) {
            // Line amount after the discount: 10 × 2 − 0 = 20 and 5 × 1 − 1 = 4, so toplam ends at
            // 24 and iskonto at 1.
            const double t = s.fiyat * s.adet - s.iskonto;
            toplam += t;
            iskonto += s.iskonto;
            // Takes the VAT out of a gross amount: 20 × 10 / 110 ≈ 1,82 plus 4 × 20 / 120 ≈ 0,67,
            // about 2,48 in all.
            kdv += t * s.kdv / (100.0 + s.kdv); // prices include VAT
        }
        QList<QVariantList> r;
        int id = 1;
        for (const Satir& s : satirlar)
            r << QVariantList{id++,
                              QStringLiteral("Torvel Market"),
                              QStringLiteral("0312 555 12 34"),
                              QStringLiteral("Atatürk Cad. No: 12 Çankaya / ANKARA"),
                              QString::fromUtf8(s.ad),
                              s.fiyat,
                              s.adet,
                              s.fiyat * s.adet - s.iskonto,
                              s.kdv,
                              kdv,
                              toplam - kdv,
                              toplam + iskonto,
                              iskonto,
                              toplam};
        // The values of each row must follow the order of the fields declared for fis.
        fis.setSatirlar(fis.alanlar(), r);
    }

    void bagla(TRapor& r)
    {
        // fis is registered under two names and cari under two; cari has fields but no rows are
        // set in this struct.
        r.veriSetiEkle(QStringLiteral("frxDsHsFis"), &fis);
        r.veriSetiEkle(QStringLiteral("frxDsHsFisTitle"), &fis);
        r.veriSetiEkle(QStringLiteral("frxDsHsCari"), &cari);
        r.veriSetiEkle(QStringLiteral("frxDsCariBakiye"), &cari);
    }
};
