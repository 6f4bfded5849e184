#pragma once

#include "../ortak/fikstur.h"
#include "core/belge.h"
#include "core/bicim.h"
#include "core/oturum.h"
#include "core/sabitler.h"
#include "core/veritabani.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

// A test installation for the accounts: customers and suppliers written straight into cari,
// their documents through the document writer as the till, the invoices and the transactions
// leave them.
namespace cariFikstur
{
inline constexpr int alici = 1;  // caritip "ALICI"
inline constexpr int satici = 2; // caritip "SATICI"

inline qint64 cariEkle(const QString& kod, const QString& ad, const QVariant& tip = alici)
{
    QSqlQuery q(myConn());
    q.prepare(QStringLiteral("insert into cari (CARIKODU, CARIADI, tip, gsm) values (?, ?, ?, ?)"));
    q.addBindValue(kod);
    q.addBindValue(ad);
    q.addBindValue(tip);
    q.addBindValue(QStringLiteral("0555 111 22 33"));
    if (!q.exec())
        qFatal("cariEkle: %s", qPrintable(q.lastError().text()));
    return q.lastInsertId().toLongLong();
}

// One document with one account line (and, when stokId is set, one stock line).
inline qint64 belgeEkle(qint64 cariId, const QString& tipi, const QString& gc, double tutar,
                        const QDateTime& tarih = QDateTime::currentDateTime().addSecs(-60),
                        const QString& aciklama = {}, const QString& odemeTipi = OdemeTipi::nakit,
                        qint64 stokId = 0)
{
    Belge b;
    b.tipi = tipi;
    b.cariId = cariId;
    b.tarih = tarih;
    b.aciklama = aciklama;
    b.odemeTipi = odemeTipi;
    b.odemeTutari = Para::tl(tutar);
    b.personelId = 1;
    if (stokId) {
        StokSatiri l;
        l.stokId = stokId;
        l.miktar = 2;
        l.fiyat = tutar / 2;
        l.alisFiyat = 0.0;
        b.stokGcKodu = Yon::cikis;
        b.satirlar << l;
    }
    b.cariSatirlari << CariSatiri{cariId, gc, {}, Para::tl(tutar)};
    const auto k = belgeIsle(BelgeMesaji{}, [&](BelgeIslemi& i) { return i.yaz(b); });
    if (!k)
        qFatal("belgeEkle: belge yazılamadı");
    return k->faturaId;
}

// A split sale as the till writes it: the PARCALI document with its payment parts, the charge
// PS "B" of the whole and one TAHSILAT "A" per paid part; what is not paid stays on account.
inline qint64 parcaliSatisEkle(qint64 cariId, double toplam, const QList<double>& odenen,
                               const QDateTime& tarih = QDateTime::currentDateTime().addSecs(-60),
                               qint64 stokId = 0)
{
    Belge b;
    b.tipi = Kod::parcali;
    b.cariId = cariId;
    b.tarih = tarih;
    b.personelId = 1;
    b.aciklama = QStringLiteral("PERAKENDE SATIŞ - PARÇALI");
    if (stokId) {
        StokSatiri l;
        l.stokId = stokId;
        l.miktar = 1;
        l.fiyat = toplam;
        l.alisFiyat = 0.0;
        b.stokGcKodu = Yon::cikis;
        b.satirlar << l;
    }
    b.cariSatirlari << CariSatiri{cariId, Yon::borc, Kod::parcaliSatis, Para::tl(toplam)};
    for (double o : odenen) {
        b.parcalar << OdemeParcasi{OdemeTipi::nakit, Para::tl(o)};
        b.cariSatirlari << CariSatiri{cariId, Yon::alacak, Kod::tahsilat, Para::tl(o)};
    }
    const auto k = belgeIsle(BelgeMesaji{}, [&](BelgeIslemi& i) { return i.yaz(b); });
    if (!k)
        qFatal("parcaliSatisEkle: belge yazılamadı");
    return k->faturaId;
}

inline int sayi(const QString& sql)
{
    return TestKurulumu::deger(sql).toInt();
}

} // namespace cariFikstur
