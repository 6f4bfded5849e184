#include "pos/hizliSatisButonlari.h"

#include "core/resimDosyasi.h"

#include "core/arama.h"
#include "core/ayarDosyasi.h"
#include "core/bicim.h"
#include "core/etkilesim.h"
#include "core/veritabani.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <algorithm>

namespace HizliSatisButonlari
{
namespace
{
const QString kayitYapilmadi =
    QStringLiteral("Sol sütunda mevcut olan bir Grup No seçmeniz gerekmektedir.. Kayıt Yapılmadı.");

QSqlQuery hazirla(const QString& sql)
{
    QSqlQuery q(myConn());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw VeritabaniHatasi(q.lastError(), sql);
    return q;
}
} // namespace

KutuBoyu kutuBoyu(const QString& ayar)
{
    const QString a = ayar.trimmed();
    if (a == u"Çok Küçük")
        return {75, 90, 7, 9};
    if (a == u"Küçük")
        return {90, 105, 8, 10};
    if (a == u"Büyük")
        return {135, 150, 11, 13};
    return {};
}

KutuBoyu kutuBoyu(const AyarDosyasi& ayar)
{
    // A short file is an old one whose line 6 meant something else.
    return kutuBoyu(ayar.satirSayisi() >= 7 ? ayar.satir(6) : QString());
}

QList<Sayfa> sayfalar()
{
    QList<Sayfa> l;
    QSqlQuery g = calistir(QStringLiteral("SELECT * FROM hsgrup order by sira asc"));
    while (g.next())
        l.append({g.value(QStringLiteral("id")).toLongLong(),
                  g.value(QStringLiteral("adi")).toString(),
                  {}});
    if (l.isEmpty())
        return l;
    // The picture's size stands for the picture: the tiles keep decoded pictures by it, and
    // the bytes are read only for a picture not decoded yet.
    QSqlQuery q = hazirla(QStringLiteral(
        "SELECT h.id, h.stokid, s.stokadi, length(s.resim), s.satisfiyat1 FROM hssira h "
        "LEFT JOIN stok s ON h.stokid = s.id WHERE h.hsgrupid = :hsgrupid "
        "ORDER BY h.sira ASC, h.id ASC"));
    for (Sayfa& s : l) {
        q.bindValue(QStringLiteral(":hsgrupid"), s.grupId);
        calistir(q);
        while (q.next()) {
            const QString ad = q.value(2).toString();
            if (ad.isEmpty())
                continue;
            s.kutular.append({q.value(0).toLongLong(), q.value(1).toLongLong(), ad,
                              q.value(4).toDouble(), q.value(3).toLongLong()});
        }
    }
    return l;
}

QByteArray resim(qint64 stokId)
{
    try {
        QSqlQuery q = hazirla(QStringLiteral("select resim from stok where id = :id"));
        q.bindValue(QStringLiteral(":id"), stokId);
        calistir(q);
        return q.next() ? q.value(0).toByteArray() : QByteArray();
    } catch (const VeritabaniHatasi& h) {
        qWarning("resim okunamadı: %s", qUtf8Printable(h.teknik()));
        return {};
    }
}

QString fiyatMetni(double fiyat)
{
    return paraTLBicim(fiyat);
}

int adetCarpani(const QString& kutu)
{
    const qsizetype yildiz = kutu.indexOf(QLatin1Char('*'));
    if (yildiz < 0)
        return 1;
    const QString onEk = kutu.left(yildiz).trimmed();
    bool tamam = false;
    const int adet = onEk.toInt(&tamam);
    // The barcode box's own limit: a slip of the finger never sells a million pieces.
    const bool rakam = std::all_of(onEk.cbegin(), onEk.cend(), [](QChar c) { return c.isDigit(); });
    return rakam && tamam && adet >= 1 && adet <= 9999 ? adet : 1;
}

QList<Grup> gruplar()
{
    QList<Grup> l;
    try {
        QSqlQuery q = calistir(QStringLiteral("select id, adi, sira from hsgrup order by id"));
        while (q.next())
            l.append({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toInt()});
    } catch (const VeritabaniHatasi& h) {
        // The editor then shows an empty list rather than falling over.
        qWarning("hızlı satış grupları okunamadı: %s", qUtf8Printable(h.teknik()));
    }
    return l;
}

QList<Oge> ogeler(qint64 grupId)
{
    QList<Oge> l;
    try {
        QSqlQuery q = hazirla(
            QStringLiteral("select h.id, h.hsgrupid, h.stokid, s.stokadi, h.sira from hssira h "
                           "left join stok s on h.stokid = s.id where h.hsgrupid = :id "
                           "order by h.sira, h.id"));
        q.bindValue(QStringLiteral(":id"), grupId);
        calistir(q);
        while (q.next())
            l.append({q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toLongLong(),
                      q.value(3).toString(), q.value(4).toInt()});
    } catch (const VeritabaniHatasi& h) {
        qWarning("hızlı satış düğmeleri okunamadı: %s", qUtf8Printable(h.teknik()));
    }
    return l;
}

std::optional<qint64> grupKaydet(const Grup& g)
{
    try {
        QSqlQuery q = hazirla(
            g.id > 0 ? QStringLiteral("update hsgrup set adi = :adi, sira = :sira "
                                      "where id = :id")
                     : QStringLiteral("insert into hsgrup (adi, sira) values (:adi, :sira)"));
        q.bindValue(QStringLiteral(":adi"), g.adi);
        q.bindValue(QStringLiteral(":sira"), g.sira);
        if (g.id > 0)
            q.bindValue(QStringLiteral(":id"), g.id);
        calistir(q);
        return g.id > 0 ? g.id : q.lastInsertId().toLongLong();
    } catch (const VeritabaniHatasi& h) {
        qWarning("hızlı satış grubu kaydedilemedi: %s", qUtf8Printable(h.teknik()));
        hataMesaji(QStringLiteral("Hata: ") + h.metin());
        return std::nullopt;
    }
}

bool grupSil(qint64 grupId)
{
    if (grupId <= 0)
        return false;
    if (!onayAl(
            QStringLiteral("Seçili Grup ve ona bağlı tüm alt kayıtlar silinecek. Eminmisiniz?")))
        return false;
    // The question promises the items go too: both in one transaction, so no tile is left
    // pointing at a group that is gone.
    try {
        IslemKoruyucu islem;
        for (const QString& sql : {QStringLiteral("delete from hssira where hsgrupid = :id"),
                                   QStringLiteral("delete from hsgrup where id = :id")}) {
            QSqlQuery q = hazirla(sql);
            q.bindValue(QStringLiteral(":id"), grupId);
            calistir(q);
        }
        islem.onayla();
    } catch (const VeritabaniHatasi& h) {
        qWarning("hızlı satış grubu silinemedi: %s", qUtf8Printable(h.teknik()));
        hataMesaji(QStringLiteral("Hata: ") + h.metin());
        return false;
    }
    return true;
}

std::optional<qint64> ogeKaydet(const Oge& o)
{
    try {
        QSqlQuery g = hazirla(QStringLiteral("select count(*) from hsgrup where id = :id"));
        g.bindValue(QStringLiteral(":id"), o.grupId);
        calistir(g);
        if (o.grupId <= 0 || !g.next() || g.value(0).toInt() == 0) {
            bilgiMesaji(kayitYapilmadi);
            return std::nullopt;
        }
        QSqlQuery q =
            hazirla(o.id > 0 ? QStringLiteral("update hssira set hsgrupid = :grup, stokid = :stok, "
                                              "sira = :sira where id = :id")
                             : QStringLiteral("insert into hssira (hsgrupid, stokid, "
                                              "sira) values (:grup, :stok, :sira)"));
        q.bindValue(QStringLiteral(":grup"), o.grupId);
        q.bindValue(QStringLiteral(":stok"),
                    o.stokId > 0 ? QVariant(o.stokId) : QVariant(QMetaType::fromType<qint64>()));
        q.bindValue(QStringLiteral(":sira"), o.sira);
        if (o.id > 0)
            q.bindValue(QStringLiteral(":id"), o.id);
        calistir(q);
        return o.id > 0 ? o.id : q.lastInsertId().toLongLong();
    } catch (const VeritabaniHatasi& h) {
        qWarning("hızlı satış düğmesi kaydedilemedi: %s", qUtf8Printable(h.teknik()));
        bilgiMesaji(kayitYapilmadi);
        return std::nullopt;
    }
}

bool ogeSil(qint64 ogeId)
{
    try {
        QSqlQuery q = hazirla(QStringLiteral("delete from hssira where id = :id"));
        q.bindValue(QStringLiteral(":id"), ogeId);
        calistir(q);
        return q.numRowsAffected() > 0;
    } catch (const VeritabaniHatasi& h) {
        qWarning("hızlı satış düğmesi silinemedi: %s", qUtf8Printable(h.teknik()));
        hataMesaji(QStringLiteral("Hata: ") + h.metin());
        return false;
    }
}

bool resimEkle(qint64 stokId, const QString& dosya)
{
    if (stokId <= 0) {
        bilgiMesaji(QStringLiteral("Lütfen önce bir stok seçip kaydı tamamlayın."));
        return false;
    }
    const std::optional<QByteArray> veri = saklanacakResim(dosya);
    if (!veri) {
        bilgiMesaji(QStringLiteral("Seçilen dosya okunabilir bir resim değil.."));
        return false;
    }
    try {
        QSqlQuery q = hazirla(QStringLiteral("update stok set resim = :resim where id = :pID"));
        q.bindValue(QStringLiteral(":resim"), *veri);
        q.bindValue(QStringLiteral(":pID"), stokId);
        calistir(q);
        if (q.numRowsAffected() == 0) {
            bilgiMesaji(QStringLiteral("HATA: Stok ID (") + QString::number(stokId) +
                        QStringLiteral(") 'stok' tablosunda bulunamadı."));
            return false;
        }
    } catch (const VeritabaniHatasi& h) {
        qWarning("resim kaydedilemedi: %s", qUtf8Printable(h.teknik()));
        hataMesaji(QStringLiteral("Hata: ") + h.metin());
        return false;
    }
    bilgiMesaji(QLatin1Char('"') + dosya + QStringLiteral("\"\r\nStok kartına başarıyla eklendi."));
    return true;
}

// The key of the index ix_stok_stokadi_tr, as the schema writes it: another spelling of the
// expression is not matched to the index, and a million names would be sorted before the first
// row. Turkish letters go after their plain ones ("~" is above every ASCII letter), I is the
// dotless ı, and every digit is alike (numbers by length; the collation orders equal keys).
QString trSiraAnahtari()
{
    static const QString anahtar = []() -> QString {
        static const char16_t* const degisim[][2] = {
            {u"I", u"ı"},  {u"İ", u"i"},  {u"Ç", u"ç"},  {u"Ğ", u"ğ"},  {u"Ö", u"ö"},
            {u"Ş", u"ş"},  {u"Ü", u"ü"},  {u"ı", u"h~"}, {u"ç", u"c~"}, {u"ğ", u"g~"},
            {u"ö", u"o~"}, {u"ş", u"s~"}, {u"ü", u"u~"}, {u"1", u"0"},  {u"2", u"0"},
            {u"3", u"0"},  {u"4", u"0"},  {u"5", u"0"},  {u"6", u"0"},  {u"7", u"0"},
            {u"8", u"0"},  {u"9", u"0"},
        };
        QString k = QStringLiteral("stokadi");
        for (const auto& d : degisim)
            k = QStringLiteral("replace(") + k + QStringLiteral(", '") + QString::fromUtf16(d[0]) +
                QStringLiteral("', '") + QString::fromUtf16(d[1]) + QStringLiteral("')");
        return QStringLiteral("lower(") + k + QLatin1Char(')');
    }();
    return anahtar;
}

SecimSorgusu urunSecimSorgusu(const QString& metin)
{
    static const QString alanlar =
        QStringLiteral("select s.id, s.stokadi, s.barkod, s.satisfiyat1 from ");
    const QString t = aramaAnahtari(metin.trimmed());
    // Every product in Turkish alphabetical order: by the key of the index, then by the
    // collation among names of equal key (digits, accents).
    if (t.isEmpty())
        return {QStringLiteral("select id, stokadi, barkod, satisfiyat1 from stok order by ") +
                    trSiraAnahtari() + QStringLiteral(", stokadi collate trsira, id"),
                {}};
    // The folded names are indexed by trigrams; shorter texts are looked for in the folded
    // names row by row, which the paged list stops after its first page.
    if (t.size() >= trigramEnAz)
        return {alanlar + QStringLiteral("stok_ara a cross join stok s on s.id = a.rowid "
                                         "where stok_ara match :ifade"),
                {{QStringLiteral(":ifade"), icerenIfade(QStringLiteral("adi"), t)}}};
    return {alanlar + QStringLiteral("stok_ara a cross join stok s on s.id = a.rowid "
                                     "where instr(a.adi, :anahtar) > 0"),
            {{QStringLiteral(":anahtar"), t}}};
}
} // namespace HizliSatisButonlari
