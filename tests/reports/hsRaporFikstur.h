#pragma once

#include "../ortak/fikstur.h"
#include "core/belge.h"
#include "core/bicim.h"
#include "core/sabitler.h"
#include "core/veritabani.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

// Sales documents in the shapes the till, the split payment and the invoice screens write,
// for the quick-sale reports.
namespace hsFikstur
{
struct Satir {
    qint64 stokId = 0;
    double miktar = 0;
    double fiyat = 0;
    double iskonto = 0;              // an invoice line's first discount percent
    std::optional<double> alis = {}; // none: the product card's
    double iskonto3 = 0;             // an invoice line's third discount percent
};

struct Satis {
    QString tipi = Kod::hizliSatis;
    QString aciklama = QStringLiteral("PERAKENDE SATIŞ - NAKİT"); // empty: NULL
    QString odemeTipi = OdemeTipi::nakit;                         // empty: no payment row
    bool iade = false;                                            // lines in, money out
    qint64 cariId = Cari::perakende;
    QDateTime tarih = QDateTime::currentDateTime();
    QList<Satir> satirlar = {};
    QList<OdemeParcasi> parcalar = {}; // a split sale's parts
    std::optional<double> odeme = {};  // the payment of a document without lines
};

inline qint64 stok(const QString& ad, double fiyat, double alis, const QVariant& grup = {},
                   int pasif = 0)
{
    QSqlQuery q(myConn());
    q.prepare(QStringLiteral("insert into stok (barkod, stokkodu, stokadi, satisfiyat1, "
                             "alisfiyat, kdv, grup, pasif) values (?, ?, ?, ?, ?, 20, ?, ?)"));
    const QString kod = QStringLiteral("869") +
                        QString::number(QDateTime::currentMSecsSinceEpoch() % 1000000) + ad.left(3);
    q.addBindValue(kod);
    q.addBindValue(kod);
    q.addBindValue(ad);
    q.addBindValue(fiyat);
    q.addBindValue(alis);
    q.addBindValue(grup);
    q.addBindValue(pasif);
    if (!q.exec())
        qFatal("stok: %s", qPrintable(q.lastError().text()));
    return q.lastInsertId().toLongLong();
}

inline qint64 grup(const QString& ad)
{
    QSqlQuery q(myConn());
    q.prepare(QStringLiteral("insert into grup (adi) values (?)"));
    q.addBindValue(ad);
    if (!q.exec())
        qFatal("grup: %s", qPrintable(q.lastError().text()));
    return q.lastInsertId().toLongLong();
}

inline qint64 yaz(const Satis& s)
{
    Belge b;
    b.tipi = s.tipi;
    b.cariId = s.cariId;
    b.tarih = s.tarih;
    b.aciklama = s.aciklama;
    b.personelId = 1;
    b.odemeTipi = s.odemeTipi;
    b.stokGcKodu = s.iade ? Yon::giris : Yon::cikis;
    Para toplam;
    const bool fatura = s.tipi == Kod::satisFaturasi || s.tipi == Kod::satisFaturasiVeresiye;
    for (const Satir& l : s.satirlar) {
        StokSatiri h;
        h.stokId = l.stokId;
        h.miktar = l.miktar;
        h.fiyat = l.fiyat;
        h.kdv = 20;
        h.alisFiyat = l.alis;
        if (fatura) {
            // Invoice lines: three discount percents, the amount after them with VAT.
            h.iskonto = Para::tl(l.iskonto);
            h.iskonto3 = Para::tl(l.iskonto3);
            h.alisFiyat = l.alis.value_or(0.0);
            h.tutar = Para::tl(l.fiyat * l.miktar * (1 - l.iskonto / 100.0) *
                               (1 - l.iskonto3 / 100.0) * 1.2);
        } else {
            h.iskonto = Para::tl(l.iskonto);
        }
        toplam += h.tutar.value_or(satirTutari(l.miktar, l.fiyat, h.iskonto));
        b.satirlar << h;
    }
    if (s.odeme)
        toplam = Para::tl(*s.odeme);
    b.odemeTutari = s.iade ? -toplam : toplam;
    b.parcalar = s.parcalar;
    if (s.tipi == Kod::parcali) {
        b.cariSatirlari << CariSatiri{s.cariId, Yon::borc, Kod::parcaliSatis, toplam};
        for (const OdemeParcasi& p : s.parcalar)
            if (p.odemeSatiri)
                b.cariSatirlari << CariSatiri{s.cariId, Yon::alacak, Kod::tahsilat, p.tutar};
    } else {
        b.cariSatirlari << CariSatiri{s.cariId, s.iade ? Yon::cikis : Yon::giris, {}, toplam};
    }
    const auto k = belgeIsle(BelgeMesaji{}, [&](BelgeIslemi& i) { return i.yaz(b); });
    if (!k)
        qFatal("yaz: belge yazılamadı");
    return k->faturaId;
}

inline int say(const QString& sql)
{
    return TestKurulumu::deger(sql).toInt();
}
} // namespace hsFikstur
