#pragma once

#include "../ortak/fikstur.h"
#include "core/belge.h"
#include "core/bicim.h"
#include "core/oturum.h"
#include "core/veritabani.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QVariantMap>

// A test installation for the stock screens: the shipped report templates, an administrator
// logged in, and products written straight into the database.
namespace stokFikstur
{

// Inserts a product; the columns not given get plain values. Returns its id.
inline qint64 urunEkle(const QVariantMap& alanlar)
{
    QVariantMap a{{QStringLiteral("stokkodu"), QStringLiteral("K1")},
                  {QStringLiteral("stokadi"), QStringLiteral("Ürün")},
                  {QStringLiteral("satisfiyat1"), 10.0},
                  {QStringLiteral("alisfiyat"), 8.0},
                  {QStringLiteral("kdv"), 20},
                  {QStringLiteral("birim"), 1},
                  {QStringLiteral("grup"), 1},
                  {QStringLiteral("tartiCarpan"), 1},
                  {QStringLiteral("pasif"), 0}};
    for (auto it = alanlar.cbegin(); it != alanlar.cend(); ++it)
        a.insert(it.key(), it.value());
    QStringList yerler;
    for (int i = 0; i < a.size(); ++i)
        yerler << QStringLiteral("?");
    QSqlQuery q(myConn());
    q.prepare(QStringLiteral("insert into stok (") + a.keys().join(QStringLiteral(", ")) +
              QStringLiteral(") values (") + yerler.join(QStringLiteral(", ")) + QLatin1Char(')'));
    for (const QVariant& v : a)
        q.addBindValue(v);
    if (!q.exec())
        qFatal("urunEkle: %s", qPrintable(q.lastError().text()));
    return q.lastInsertId().toLongLong();
}

// A movement document as the document writer leaves it: payment, header, one line and the
// account line.
inline qint64 hareketEkle(qint64 stokId, const QString& tipi, const QString& gckodu, double miktar,
                          double fiyat,
                          const QDateTime& tarih = QDateTime::currentDateTime().addSecs(-60))
{
    Belge b;
    b.tipi = tipi;
    b.faturaNo = tipi + QStringLiteral("-test");
    b.tarih = tarih;
    b.odemeTipi = OdemeTipi::nakit;
    b.odemeTutari = Para::tl(fiyat);
    b.stokGcKodu = gckodu;
    StokSatiri l;
    l.stokId = stokId;
    l.miktar = miktar;
    l.fiyat = fiyat;
    l.alisFiyat = 0.0;
    l.tutar = Para();
    b.satirlar << l;
    b.cariSatirlari << CariSatiri{Cari::perakende, Yon::giris, {}, Para::tl(fiyat)};
    const auto k = belgeIsle(BelgeMesaji{}, [&](BelgeIslemi& i) { return i.yaz(b); });
    if (!k)
        qFatal("hareketEkle: belge yazılamadı");
    return k->faturaId;
}

inline int sayi(const QString& sql)
{
    return TestKurulumu::deger(sql).toInt();
}

} // namespace stokFikstur
