#include "stock/stokIslem.h"

#include "core/belge.h"
#include "core/bicim.h"
#include "core/etkilesim.h"
#include "core/oturum.h"
#include "core/veritabani.h"
#include "stock/stokBicim.h"

#include <QSqlQuery>

QString StokIslem::baslik(Tur tur)
{
    return tur == Giris ? QStringLiteral("Stok Giriş") : QStringLiteral("Stok Çıkış");
}

bool StokIslem::urunAc(qint64 id)
{
    QSqlQuery q(myConn());
    q.prepare(QStringLiteral("SELECT * FROM STOK where id= :id"));
    q.bindValue(QStringLiteral(":id"), id);
    calistir(q);
    urun_ = q.next() ? q.record() : QSqlRecord();
    return !urun_.isEmpty();
}

double StokIslem::miktarOku(const QString& metin)
{
    for (const QChar c : metin)
        if (!c.isDigit() && c != QLatin1Char(','))
            return 0.0;
    return kutuSayisi(metin);
}

bool StokIslem::kaydet(Tur tur, const QDateTime& tarih, const QString& miktar, QString& alisFiyati,
                       const QString& aciklama)
{
    const double adet = miktarOku(miktar);
    if (!urunVar() || !tarih.isValid() || miktar.isEmpty() || adet == 0.0)
        return false;
    if (alisFiyati.isEmpty())
        alisFiyati = QStringLiteral("0");

    const bool giris = tur == Giris;
    const double alis = sayiOku(alisFiyati);
    const double satis = urun_.value(QStringLiteral("satisfiyat1")).toDouble();

    Belge b;
    b.tipi = giris ? Kod::stokGiris : Kod::stokCikis;
    b.cariId = Cari::fatura;
    b.tarih = tarih;
    b.vadeTarihi = QDateTime::currentDateTime();
    b.aciklama = aciklama;
    b.personelId = aktifKullaniciId;
    // An entry is worth what it was bought for, an exit what it would have sold for.
    b.odemeTipi = OdemeTipi::cari;
    b.odemeTutari = Para::tl(giris ? alis : satis);
    b.odemeTipiYoksa = QStringLiteral("odemeid boş");
    b.stokGcKodu = giris ? Yon::giris : Yon::cikis;
    StokSatiri l;
    l.stokId = urun_.value(QStringLiteral("id")).toLongLong();
    l.miktar = adet;
    l.kdv = urun_.value(QStringLiteral("kdv")).toDouble();
    l.fiyat = satis;
    l.alisFiyat = alis;
    b.satirlar << l;

    if (!belgeIsle(BelgeMesaji{}, [&](BelgeIslemi& islem) { return islem.yaz(b); }))
        return false;
    bilgiMesaji(QStringLiteral("Kayıt Başarılı"));
    return true;
}
