#include "pos/hizliSatis.h"

#include "core/ayarDosyasi.h"
#include "core/bicim.h"
#include "core/etkilesim.h"
#include "core/gtin.h"
#include "core/hata.h"
#include "core/kurulumBilgisi.h"
#include "core/oturum.h"
#include "core/para.h"
#include "core/sabitler.h"
#include "core/stokMevcut.h"
#include "core/surum.h"
#include "core/veritabani.h"
#include "pos/terazi.h"
#include "stock/stokHavuzu.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QVariant>
#include <algorithm>
#include <cmath>

namespace
{
constexpr int enCokAdet = 9999;
// Beyond these a line is a slip of the keyboard or the scale, and its total would leave the
// range money is kept in: such a line is refused, never written with a wrong total.
constexpr double enCokSatirMiktari = 99999;
constexpr double enCokSatirTutari = 1e9;

// The scanned code (?1) and the other spellings of the same item (?2 to ?6) against the eight
// barcode columns, in one statement: each an indexed equality; the code as scanned wins. Written
// out as equalities: SQLite answers "column IN (...)" inside this OR some hundred times slower.
constexpr int barkodAdaySayisi = 6;
const QString sekizBarkod = []() -> QString {
    QStringList kosul, aynen;
    for (int n = 1; n <= 8; ++n) {
        const QString sutun =
            n == 1 ? QStringLiteral("barkod") : QStringLiteral("barkod") + QString::number(n);
        for (int a = 1; a <= barkodAdaySayisi; ++a)
            kosul << sutun + QStringLiteral(" = ?") + QString::number(a);
        aynen << sutun + QStringLiteral(" = ?1");
    }
    return QStringLiteral("SELECT * FROM stok WHERE ") + kosul.join(QStringLiteral(" OR ")) +
           QStringLiteral(" ORDER BY (") + aynen.join(QStringLiteral(" OR ")) +
           QStringLiteral(") DESC, id LIMIT 1");
}();

std::optional<QSqlRecord> ilkSatir(QSqlQuery& q)
{
    calistir(q);
    if (!q.next())
        return std::nullopt;
    return q.record();
}

double sayi(const QSqlRecord& r, const char* alan)
{
    return r.value(QString::fromLatin1(alan)).toDouble();
}
} // namespace

// The price column is concatenated into no statement, only read from the product's row.
double HizliSatis::satisFiyati(const QSqlRecord& urun) const
{
    return urun.value(fiyatAlani).toDouble();
}

void sepetSatiriToplaminiYaz(qint64 satirId)
{
    QSqlQuery q(myConn());
    q.prepare(QStringLiteral("select adet, Fiyat, iskonto from tmpsatis where id=:id"));
    q.bindValue(QStringLiteral(":id"), satirId);
    calistir(q);
    if (!q.next())
        return;
    const Para t =
        satirTutari(q.value(0).toDouble(), q.value(1).toDouble(), Para::tl(q.value(2).toDouble()));
    q.finish();
    QSqlQuery u(myConn());
    u.prepare(QStringLiteral("update tmpsatis set Toplam=:t where id=:id"));
    u.bindValue(QStringLiteral(":t"), t.tl());
    u.bindValue(QStringLiteral(":id"), satirId);
    calistir(u);
}

void HizliSatis::iskontoyuSifirla(int satirId)
{
    QSqlQuery u(myConn());
    u.prepare(QStringLiteral("update tmpsatis set iskonto=0 where id=:id and beklemede=0"));
    u.bindValue(QStringLiteral(":id"), satirId);
    calistir(u);
    sepetSatiriToplaminiYaz(satirId);
}

Para HizliSatis::sepetToplami()
{
    QSqlQuery q =
        calistir(QStringLiteral("select sum(Toplam) as xToplam from tmpSatis where beklemede=0"));
    return Para::tl(q.next() ? q.value(0).toDouble() : 0.0);
}

HizliSatis::HizliSatis(QObject* parent)
    : QObject(parent), duzenlemeYetkisi(satirDuzenlemeYetkisi()),
      barkodSorgusu(sekizBarkod.toUtf8().constData())
{
}

bool HizliSatis::satirDuzenlemeYetkisi()
{
    return yoneticiMi || kullaniciYetkileri.contains(QStringLiteral("HSSATIRDUZENLE"));
}

double HizliSatis::kartKomisyonu()
{
    // Its own key: line 1 is the stock card's barcode kind, and reading it here turned every
    // generated barcode into a 3 % surcharge.
    const QString oran = AyarDosyasi::oku().anahtar(QStringLiteral("KartKomisyonu"));
    bool tamam = false;
    const double r = sayiOku(oran, &tamam);
    return tamam && std::isfinite(r) && r >= 0 ? r : 0.0;
}

std::optional<QString> HizliSatis::paraUstu(const QString& alinan, double toplam)
{
    const QString a = alinan.trimmed();
    const Para t = Para::tl(toplam);
    if (a.isEmpty() || a == QLatin1String("0") || t.sifirMi())
        return std::nullopt;
    const std::optional<Para> para = Para::oku(a);
    if (!para)
        return std::nullopt;
    return (*para - t).sade();
}

namespace
{
// The rows of a search on myConn, all read: the lists are bounded by their LIMIT.
void yukle(QSqlQueryModel& model, const AramaSorgusu& s)
{
    QSqlQuery q(myConn());
    if (!q.prepare(s.sql))
        throw VeritabaniHatasi(q.lastError(), s.sql);
    for (const QVariant& v : s.degerler)
        q.addBindValue(v);
    calistir(q);
    model.setQuery(std::move(q));
    while (model.canFetchMore())
        model.fetchMore();
}

// The rows (as "aid", at most sinir, -1: all) of an FTS table whose key columns hold the folded
// text. From three letters on, its trigrams as one phrase. Shorter texts have no trigram of their
// own: every key ends in two blanks, so each of its letters starts a trigram, and a rare text is
// found through the index terms that begin with it (a range of the term list), ORed. A common one
// (more than 12 such terms, a single letter mostly) is looked for key by key instead: it is in so
// many keys that a list's worth is found at once, where ORing many long term lists would not be.
// Each way is one branch, the other's limit made 0: a condition alone would not stop SQLite from
// walking the whole table.
QString anahtarSatirlari(const QString& tablo, const QStringList& sutunlar, const QString& anahtar,
                         QVariantList& degerler, int sinir)
{
    const QString secim =
        QStringLiteral("select rowid as aid from ") + tablo + QStringLiteral(" where ");
    const QString filtre = sutunlar.size() == 1
                               ? sutunlar.first()
                               : QLatin1Char('{') + sutunlar.join(u' ') + QLatin1Char('}');
    const QString limit = QStringLiteral(" limit ") + QString::number(sinir);
    if (anahtar.size() >= trigramEnAz) {
        degerler << icerenIfade(filtre, anahtar);
        return secim + tablo + QStringLiteral(" MATCH ?") + limit;
    }
    const QString son = QString(anahtar + QString::fromUcs4(U"\U0010FFFF", 1));
    const QString terimler = QStringLiteral("from ") + tablo +
                             QStringLiteral("_terim where term >= ? and term < ? and col in ('") +
                             sutunlar.join(QStringLiteral("', '")) + QStringLiteral("')");
    const QString cok = QStringLiteral("(select count(*) from (select distinct term ") + terimler +
                        QStringLiteral(" limit 13)) > 12");
    QStringList icinde;
    for (const QString& c : sutunlar)
        icinde << QStringLiteral("instr(") + c + QStringLiteral(", ?) > 0");
    degerler << anahtar << son << anahtar << son;
    for (qsizetype i = 0; i < sutunlar.size(); ++i)
        degerler << anahtar;
    degerler << anahtar << son;
    const QString n = QString::number(sinir);
    return QStringLiteral("select aid from (") + secim + tablo +
           QStringLiteral(" MATCH (select coalesce('") + filtre +
           QStringLiteral(" : (' || group_concat('\"' || replace(term, '\"', '\"\"') || '\"', ' "
                          "OR ') || ')', '") +
           filtre + QStringLiteral(" : \"' || char(1, 1, 1) || '\"') from (select distinct term ") +
           terimler + QStringLiteral(" limit 13)) limit (case when ") + cok +
           QStringLiteral(" then 0 else ") + n +
           QStringLiteral(" end)) union all select aid from (") + secim +
           icinde.join(QStringLiteral(" or ")) + QStringLiteral(" limit (case when ") + cok +
           QStringLiteral(" then ") + n + QStringLiteral(" else 0 end))");
}
} // namespace

AramaSorgusu HizliSatis::cariAramaSorgusu(const QString& arama)
{
    AramaSorgusu s;
    s.sql = QStringLiteral("select cariadi from cari where id>0 and tip in (select id from caritip "
                           "where adi ='ALICI') ");
    if (!arama.isEmpty())
        s.sql += QStringLiteral("and id in (select aid from (") +
                 anahtarSatirlari(QStringLiteral("cari_ara"), {QStringLiteral("adi")},
                                  aramaAnahtari(arama), s.degerler, -1) +
                 QStringLiteral(")) order by cariadi collate trsira asc");
    return s;
}

QStringList HizliSatis::cariListesi(const QString& arama)
{
    const AramaSorgusu s = cariAramaSorgusu(arama);
    QSqlQuery q(myConn());
    q.prepare(s.sql);
    for (const QVariant& v : s.degerler)
        q.addBindValue(v);
    calistir(q);
    QStringList l;
    if (arama.isEmpty())
        l << Cari::perakendeAdi;
    while (q.next())
        l << q.value(0).toString();
    return l;
}

AramaSorgusu HizliSatis::urunAramaSorgusu(const QString& metin, bool barkodIle)
{
    const QString t = metin.trimmed();
    AramaSorgusu s;
    if (t.isEmpty()) {
        s.sql = QStringLiteral("SELECT * FROM stok LIMIT 50");
        return s;
    }
    // Turkish letters fold as Turkish: "şeker" finds "ŞEKER", "ılık" finds "ILIK". Barcodes are
    // kept as they are.
    const QString satirlar =
        barkodIle ? anahtarSatirlari(QStringLiteral("stok_ara"), {QStringLiteral("barkod")}, t,
                                     s.degerler, 100)
                  : anahtarSatirlari(QStringLiteral("stok_ara"), {QStringLiteral("adi")},
                                     aramaAnahtari(t), s.degerler, 100);
    // The index leads: the products are read by the keys found, never the other way round.
    s.sql = QStringLiteral("SELECT stok.* FROM (") + satirlar +
            QStringLiteral(") a CROSS JOIN stok ON stok.id = a.aid LIMIT 100");
    return s;
}

void HizliSatis::urunAra(QSqlQueryModel& model, const QString& metin, bool barkodIle)
{
    yukle(model, urunAramaSorgusu(metin, barkodIle));
}

AramaSorgusu HizliSatis::urunSeciciSorgusu(const QString& metin)
{
    static const QString alanlar = QStringLiteral(
        "select stok.*, (select adi from grup where grup.id = stok.grup) as grupadi, "
        "(select adi from marka where marka.id = stok.marka) as markaadi from ");
    // Enough for a shop's whole list; larger catalogues are narrowed by the text.
    static const QString sinir = QStringLiteral(" limit 5000");
    const QString t = aramaAnahtari(metin.trimmed());
    AramaSorgusu s;
    if (t.isEmpty()) {
        s.sql = alanlar + QStringLiteral("stok") + sinir;
        return s;
    }
    s.sql =
        alanlar + QLatin1Char('(') +
        anahtarSatirlari(QStringLiteral("stok_ara"),
                         {QStringLiteral("adi"), QStringLiteral("kod"), QStringLiteral("barkod")},
                         t, s.degerler, 5000) +
        QStringLiteral(") a cross join stok on stok.id = a.aid") + sinir;
    return s;
}

void HizliSatis::urunSeciciAra(QSqlQueryModel& model, const QString& metin)
{
    yukle(model, urunSeciciSorgusu(metin));
}

int HizliSatis::fisModuOku()
{
    auto q = sorguOlustur(QStringLiteral("select FisYazdirma from ayarlar"), true);
    return q && q->next() ? q->value(0).toInt() : 0;
}

void HizliSatis::fisModuKaydet(int mod)
{
    QSqlQuery q(myConn());
    q.prepare(QStringLiteral("update ayarlar set FisYazdirma=:mod where id=(select id from "
                             "ayarlar limit 1)"));
    q.bindValue(QStringLiteral(":mod"), mod);
    calistir(q);
}

QString HizliSatis::durumMetni()
{
    auto q = sorguOlustur(QStringLiteral("select * from ayarlar where id=1"), true);
    const QString ad =
        q && q->next() ? q->value(QStringLiteral("sirketAdi")).toString().trimmed() : QString();
    return ad + QStringLiteral(" Ver: ") + programSurumu();
}

QStringList HizliSatis::iadeGecmisFiyatlari(int stokId, const QString& stokAdi)
{
    QSqlQuery q(myConn());
    q.prepare(
        QStringLiteral("SELECT MAX(tarih) as son_tarih, fiyat FROM stokhar WHERE stokid = "
                       ":id AND gckodu = 'C' GROUP BY fiyat ORDER BY son_tarih DESC LIMIT 15"));
    q.bindValue(QStringLiteral(":id"), stokId);
    calistir(q);
    QStringList l;
    while (q.next()) {
        const QString ham = q.value(0).toString();
        const QString tarih = ham.size() < 10 ? QString()
                                              : ham.mid(8, 2) + QLatin1Char('.') + ham.mid(5, 2) +
                                                    QLatin1Char('.') + ham.left(4);
        l << tarih + QStringLiteral("   |   ") + stokAdi + QStringLiteral("   |   ") +
                 Para::tl(q.value(1).toDouble()).tlBicim();
    }
    if (l.isEmpty())
        return {QStringLiteral("Bu ürüne ait geçmiş satış fiyatı bulunamadı.")};
    l.prepend(QStringLiteral("--- SEÇMEK İÇİN İLGİLİ SATIRA ÇİFT TIKLAYIN ---"));
    return l;
}

std::optional<double> HizliSatis::iadeFiyatiSatirdan(const QString& satir)
{
    if (satir.startsWith(QStringLiteral("---")) || satir.contains(QStringLiteral("bulunamadı")))
        return std::nullopt;
    const std::optional<Para> p = Para::oku(satir.mid(satir.lastIndexOf(QLatin1Char('|')) + 1));
    return p ? p->tl() : 0.0;
}

void HizliSatis::hata(const QString& metin)
{
    emit hataRenkleri(true);
    bilgiMesaji(metin);
    emit hataRenkleri(false);
}

QString HizliSatis::barkodKutusuEnter(const QString& metin)
{
    kutu = metin.trimmed();
    if (kutu.isEmpty())
        return kutu;
    const qsizetype yildiz = kutu.indexOf(QLatin1Char('*'));
    FAdetCarpan = 1;
    if (yildiz >= 0) {
        // A whole number of pieces from 1 to 9999; anything else would put a line of billions
        // into the basket or silently sell one.
        const QString onEk = kutu.left(yildiz).trimmed();
        bool tamam = false;
        const int adet = onEk.toInt(&tamam);
        const bool rakam = !onEk.isEmpty() && std::all_of(onEk.cbegin(), onEk.cend(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        });
        if (!rakam || !tamam || adet < 1 || adet > enCokAdet) {
            ton(2500, 2000);
            hata(QStringLiteral("Geçersiz miktar: ") + onEk +
                 QStringLiteral("*\r\nMiktar 1 ile 9999 arasında bir tam sayı olmalıdır.."));
            kutu.clear();
            return kutu;
        }
        FAdetCarpan = adet;
        kutu = kutu.mid(yildiz + 1).trimmed();
    }
    // A database fault leaves the box empty and the basket as it was: the next scan works.
    if (!kutu.isEmpty() && !korumali(
                               [&] {
                                   barkodOku(QString(), kutu);
                                   return true;
                               },
                               false))
        kutu.clear();
    FAdetCarpan = 1;
    return kutu;
}

std::optional<qint64> HizliSatis::fiyatIcinUrunBul(const QString& metin)
{
    return korumali(
        [&]() -> std::optional<qint64> {
            QString t = metin.trimmed();
            if (const qsizetype yildiz = t.indexOf(QLatin1Char('*')); yildiz >= 0)
                t = t.mid(yildiz + 1).trimmed();
            if (t.isEmpty())
                return std::nullopt;
            if (const std::optional<QSqlRecord> u = barkodlaBul(t))
                return u->value(QStringLiteral("id")).toLongLong();
            ton(1500, 300);
            bilgiMesaji(QStringLiteral("Ürün Bulunamadı!"));
            return std::nullopt;
        },
        std::optional<qint64>{});
}

QStringList HizliSatis::etiketAlanlari()
{
    return {QStringLiteral("id"), QStringLiteral("barkod"), QStringLiteral("stokadi"),
            QStringLiteral("stokkodu"), QStringLiteral("satisfiyat1")};
}

QList<QVariantList> HizliSatis::etiketSatirlari(const QList<qint64>& ids)
{
    QList<qint64> sirali = ids;
    std::sort(sirali.begin(), sirali.end());
    QList<QVariantList> l;
    QSqlQuery q(myConn());
    q.prepare(QStringLiteral(
        "select id, barkod, stokadi, stokkodu, satisfiyat1 from stok where id = :id"));
    for (qint64 id : sirali) {
        q.bindValue(QStringLiteral(":id"), id);
        calistir(q);
        if (q.next())
            l << QVariantList{q.value(0), q.value(1), q.value(2), q.value(3), q.value(4)};
        q.finish();
    }
    return l;
}

std::optional<QSqlRecord> HizliSatis::barkodlaBul(const QString& barkod,
                                                  const QStringList& digerBicimler)
{
    QStringList a = digerBicimler.mid(0, barkodAdaySayisi - 1);
    while (a.size() < barkodAdaySayisi - 1)
        a << barkod;
    return barkodSorgusu.ilkSatir({barkod, a[0], a[1], a[2], a[3], a[4]});
}

void HizliSatis::barkodOku(const QString& stokID, const QString& barkod)
{
    Okuma o;
    std::optional<QSqlRecord> urun;
    // Some scanners and labels put dashes or blanks between the digit groups.
    QString t = barkod.trimmed();
    t.remove(QLatin1Char('-'));
    t.remove(QLatin1Char(' '));
    if (!stokID.isEmpty()) {
        QSqlQuery q(myConn());
        q.prepare(QStringLiteral("SELECT * FROM stok WHERE id = :pID"));
        q.bindValue(QStringLiteral(":pID"), stokID);
        urun = ilkSatir(q);
        if (!urun) {
            ton(2500, 2000);
            hata(QStringLiteral("HATA: Stok ID (") + stokID + QStringLiteral(") bulunamadı."));
            return;
        }
    } else {
        kutu = t; // dashes and blanks alone leave nothing in the box
        if (t.isEmpty())
            return;
        // No barcode is longer than 14 digits (GTIN-14): a longer one is two scans run together.
        // Leading zeros a scanner pads with do not count.
        qsizetype sifirlar = 0;
        while (sifirlar < t.size() && t.at(sifirlar) == QLatin1Char('0'))
            ++sifirlar;
        if (t.size() - sifirlar > 14) {
            barkodYok(t);
            return;
        }
        urun = barkodlaBul(t, gtinBicimleri(t));
        if (!urun) {
            // A label-scale barcode: the package was weighed (or priced) at the counter, and
            // its barcode says how much; the till's own scale has nothing to do with it.
            const std::optional<TeraziEtiketi> etiket =
                teraziEtiketiCoz(t, AyarDosyasi::oku().anahtar(fiyatliEtiketAnahtari));
            std::optional<QSqlRecord> terazi;
            if (etiket) {
                QSqlQuery q(myConn());
                q.prepare(QStringLiteral("select * from stok where barkod = :pBarkod"));
                q.bindValue(QStringLiteral(":pBarkod"), etiket->onEk);
                terazi = ilkSatir(q);
            }
            if (!terazi ||
                terazi->value(QStringLiteral("teraziBarkodu")).toString() != QLatin1String("1")) {
                barkodYok(t);
                return;
            }
            o.urun = *terazi;
            if (etiket->fiyatli) {
                o.p = Para::kurus(etiket->sayi).tl();
                o.ozelFiyat = true;
            } else {
                o.w = etiket->sayi / 1000.0;
            }
            satiraEkle(o);
            return;
        }
    }
    o.urun = *urun;
    ton(1200, 100);

    if (iade) {
        o.p = iadeFiyatiSec(o.urun.value(QStringLiteral("id")).toInt(),
                            o.urun.value(QStringLiteral("stokadi")).toString());
        if (o.p <= 0) {
            kutu.clear();
            return;
        }
        o.ozelFiyat = true;
    }

    stokUyarisi(o.urun);

    if (o.urun.value(QStringLiteral("tartiliUrun")).toInt() == 1) {
        if (!gramajAl(o))
            return;
        if (iade)
            o.tartiToplami = o.w * o.p;
    } else if (o.urun.value(QStringLiteral("serbestsatis")).toInt() == 1 && !iade) {
        const double fiyat = sayiGir(QStringLiteral("Satış Fiyatını Giriniz"));
        if (fiyat <= 0)
            return;
        o.p = fiyat;
        o.ozelFiyat = true;
    }
    satiraEkle(o);
}

bool HizliSatis::gramajAl(Okuma& o)
{
    const QString ad = o.urun.value(QStringLiteral("stokadi")).toString();
    const double carpan = sayi(o.urun, "tartiCarpan");
    if (carpan == 0.0) {
        hata(QStringLiteral("Hata: ") + ad +
             QStringLiteral(" için tartı çarpanı 0 olamaz. Stok kartını düzeltiniz."));
        return false;
    }
    // The scale gives kilograms; the divisor says in which unit the product is sold (see
    // tartiMiktari). One that fits no shop scale is a typing slip on the card.
    if (!tartiCarpaniUygun(carpan)) {
        hata(QStringLiteral("Hata: ") + ad + QStringLiteral(": ") + tartiCarpaniUyarisi(carpan) +
             QStringLiteral(" Stok kartını düzeltiniz."));
        return false;
    }
    const TeraziOkumasi okuma = teraziOku();
    double kg = okuma.kg;
    if (kg <= 0) {
        if (okuma.red)
            bilgiMesaji(terazi::durumMesaji(*okuma.red));
        const double gram = sayiGir(QStringLiteral("Gramaj Giriniz (Terazi Okumadı)"));
        if (gram <= 0)
            return false;
        kg = gram / 1000.0;
    }
    o.w = tartiMiktari(kg, carpan);
    o.tartiToplami = o.w * satisFiyati(o.urun);
    return true;
}

std::optional<TeraziEtiketi> teraziEtiketiCoz(const QString& kod, const QString& fiyatliOnEkler)
{
    // 12 digits (the check digit not sent) or a whole EAN-13 with a right check digit.
    const bool rakamli = std::all_of(kod.cbegin(), kod.cend(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    if (!rakamli || (kod.size() != 12 && kod.size() != 13) ||
        (kod.size() == 13 && !gtinGecerli(kod)))
        return std::nullopt;
    TeraziEtiketi e;
    e.onEk = kod.left(7);
    e.sayi = kod.mid(7, 5).toInt();
    if (e.sayi == 0)
        return std::nullopt;
    for (const QString& parca : fiyatliOnEkler.split(QLatin1Char(','))) {
        const QString onEk = parca.trimmed();
        if (!onEk.isEmpty() && kod.startsWith(onEk))
            e.fiyatli = true;
    }
    return e;
}

void HizliSatis::stokUyarisi(const QSqlRecord& urun)
{
    const double sinir = sayi(urun, "sinirsayi");
    if (sinir <= 0)
        return;
    // The kept quantity: one row, however many years of sales the product has.
    const double kalan = stokMevcut(urun.value(QStringLiteral("id")).toLongLong());
    if (kalan - FAdetCarpan < sinir) {
        ton(800, 300);
        bilgiMesaji(QStringLiteral("KRİTİK STOK: ") +
                    urun.value(QStringLiteral("stokadi")).toString() +
                    QStringLiteral("\r\nKalan: ") + sayiBicim(kalan) +
                    QStringLiteral(" Adet   (Sınır: ") + sayiBicim(sinir) + QLatin1Char(')'));
    }
}

void HizliSatis::satiraEkle(const Okuma& o)
{
    const QString stokKodu = o.urun.value(QStringLiteral("stokkodu")).toString();
    std::optional<QSqlRecord> satir;
    if (!o.ozelFiyat) {
        QSqlQuery q(myConn());
        q.prepare(
            QStringLiteral("select * from tmpSatis where stokKodu= :stokKodu and beklemede=0"));
        q.bindValue(QStringLiteral(":stokKodu"), stokKodu);
        satir = ilkSatir(q);
    }
    if (satir) {
        const double adet = sayi(*satir, "adet") + (o.w != 0.0 ? o.w : FAdetCarpan);
        if (!satirOlur(adet, sayi(*satir, "Fiyat")))
            return;
        QSqlQuery u(myConn());
        u.prepare(QStringLiteral("update tmpsatis set adet=:adet, Toplam=:toplam where id=:id"));
        u.bindValue(QStringLiteral(":adet"), adet);
        u.bindValue(
            QStringLiteral(":toplam"),
            satirTutari(adet, sayi(*satir, "Fiyat"), Para::tl(sayi(*satir, "iskonto"))).tl());
        u.bindValue(QStringLiteral(":id"), satir->value(QStringLiteral("id")));
        calistir(u);
    } else {
        const double fiyat = o.ozelFiyat ? o.p : satisFiyati(o.urun);
        const double adet = o.w != 0.0 ? o.w : (FAdetCarpan > 1 ? FAdetCarpan : 1);
        if (!satirOlur(adet, fiyat))
            return;
        QSqlQuery e(myConn());
        e.prepare(QStringLiteral(
            "insert into tmpsatis (stokID, stokKodu, adi, adet, KDV, Fiyat, iskonto, komisyon, "
            "Toplam, beklemede, Firma) values (:stokID, :stokKodu, :adi, :adet, :kdv, :fiyat, 0, "
            "null, :toplam, 0, null)"));
        e.bindValue(QStringLiteral(":stokID"), o.urun.value(QStringLiteral("id")));
        e.bindValue(QStringLiteral(":stokKodu"), stokKodu);
        e.bindValue(QStringLiteral(":adi"), o.urun.value(QStringLiteral("stokadi")));
        e.bindValue(QStringLiteral(":adet"), adet);
        e.bindValue(QStringLiteral(":kdv"), o.urun.value(QStringLiteral("kdv")).toInt());
        e.bindValue(QStringLiteral(":fiyat"), fiyat);
        e.bindValue(QStringLiteral(":toplam"), satirTutari(adet, fiyat).tl());
        calistir(e);
    }
    tutarEditGuncelle();
    emit sepetDegisti();
    kutu.clear();
}

bool HizliSatis::satirOlur(double adet, double fiyat)
{
    if (adet <= enCokSatirMiktari && std::abs(adet * fiyat) <= enCokSatirTutari)
        return true;
    ton(2500, 2000);
    hata(QStringLiteral("Geçersiz satır: ") + sayiBicim(adet) + QStringLiteral(" × ") +
         sayiBicim(fiyat) +
         QStringLiteral("\r\nBir satırda en çok 99.999 birim ve 1.000.000.000 TL olabilir.."));
    kutu.clear();
    return false;
}

void HizliSatis::barkodYok(const QString& t)
{
    ton(2500, 2000);
    if (havuzdanEkle(t))
        return;
    if (stokKartiAc) {
        QSqlQuery q(myConn());
        q.prepare(QStringLiteral("SELECT * FROM StokMaster WHERE barkod = :pBarkod"));
        q.bindValue(QStringLiteral(":pBarkod"), t);
        if (const auto master = ilkSatir(q)) {
            if (onayAl(
                    QStringLiteral("Bu barkod ana stok listenizde bulunamadı.\r\nÜrün: ") +
                    master->value(QStringLiteral("urunAdi")).toString() +
                    QStringLiteral("\r\nMaster listede bulundu. Şimdi kaydetmek ister misiniz?"))) {
                if (stokKartiAc(*master))
                    emit urunListesiDegisti();
                // The cashier sells it with one more Enter.
                kutu = t;
                return;
            }
        }
    }
    hata(QStringLiteral("Barkod Kayıtlı Değil"));
    kutu.clear();
}

bool HizliSatis::havuzdanEkle(const QString& t)
{
    const std::optional<Konum> konum = konumOku();
    if (!konum)
        return false;
    const std::optional<HavuzCevabi> cevap =
        stokHavuzuFiyatSor(t, konum->il, kurulumBilgisiOku().hesapKodu);
    if (!cevap)
        return false;
    const std::optional<HavuzSecimi> secim = havuzOnerisiSec(*cevap, t);
    if (!secim) {
        // Cancelled: nothing saved, nothing sold.
        kutu.clear();
        return true;
    }
    try {
        // The new product and its line are one: a failure leaves neither.
        IslemKoruyucu islem;
        QSqlQuery q(myConn());
        q.prepare(QStringLiteral("INSERT INTO stok (barkod, stokkodu, stokadi, satisfiyat1, "
                                 "satisfiyat2, alisfiyat, kdv, "
                                 "birim, grup, pasif) VALUES (:barkod, :stokkodu, :stokadi, :f1, "
                                 "0, :alis, 18, 1, 1, 0)"));
        q.bindValue(QStringLiteral(":barkod"), t);
        q.bindValue(QStringLiteral(":stokkodu"), t);
        q.bindValue(QStringLiteral(":stokadi"), secim->stokAdi);
        q.bindValue(QStringLiteral(":f1"), secim->satisFiyati);
        q.bindValue(QStringLiteral(":alis"), secim->alisFiyati);
        calistir(q);
        QSqlQuery u(myConn());
        u.prepare(QStringLiteral("SELECT * FROM stok WHERE id = :id"));
        u.bindValue(QStringLiteral(":id"), q.lastInsertId());
        Okuma o;
        o.urun = ilkSatir(u).value_or(QSqlRecord());
        o.p = secim->satisFiyati;
        o.ozelFiyat = true;
        satiraEkle(o);
        islem.onayla();
    } catch (const VeritabaniHatasi& h) {
        qWarning("stok havuzu: %s", qUtf8Printable(h.teknik()));
        duzMesaj(QStringLiteral("Stok Havuzu Hatası: ") + h.metin());
        return false;
    }
    emit urunListesiDegisti();
    return true;
}

SepetToplami HizliSatis::tutarEditGuncelle()
{
    SepetToplami s;
    const Para t = sepetToplami();
    s.toplam = t.tl();
    s.kartli = t.yuzdeEkle(kartKomisyonu()).tl();
    emit toplamDegisti(s.toplam, s.kartli);
    return s;
}

QString HizliSatis::numaratorMetni(const QString& kutu, const QString& rakamlar)
{
    QString t = kutu.trimmed();
    t.remove(QLatin1Char('*'));
    return t + rakamlar + QLatin1Char('*');
}

bool HizliSatis::sepetBos() const
{
    QSqlQuery q = calistir(QStringLiteral("select 1 from tmpsatis where beklemede=0 limit 1"));
    return !q.next();
}

void HizliSatis::satisIptal()
{
    if (!sepetBos()) {
        calistir(QStringLiteral("delete from tmpSatis where beklemede=0"));
        emit sepetDegisti();
    }
    tutarEditGuncelle();
}

bool HizliSatis::satirAdetDegistir(int satirId, bool arttir)
{
    return korumali([&] { return adetDegistir(satirId, arttir); }, false);
}

bool HizliSatis::adetDegistir(int satirId, bool arttir)
{
    QSqlQuery q = calistir(QStringLiteral("select adet from tmpsatis where beklemede=0 and id=") +
                           QString::number(satirId));
    if (!q.next())
        return false;
    const double adet = q.value(0).toDouble();
    if (!arttir && adet <= 1.0)
        return false;
    q.finish();
    QSqlQuery u(myConn());
    u.prepare(QStringLiteral("update tmpsatis set adet=:adet where id=:id"));
    u.bindValue(QStringLiteral(":adet"), adet + (arttir ? 1.0 : -1.0));
    u.bindValue(QStringLiteral(":id"), satirId);
    calistir(u);
    sepetSatiriToplaminiYaz(satirId);
    tutarEditGuncelle();
    emit sepetDegisti();
    return true;
}

bool HizliSatis::satirDuzenle(int satirId, const QString& sutun)
{
    return korumali([&] { return duzenle(satirId, sutun); }, false);
}

bool HizliSatis::duzenle(int satirId, const QString& sutun)
{
    if (!duzenlemeYetkisi)
        return false;
    const QString s = sutun.toLower();
    QString baslik;
    QString alan;
    if (s == QLatin1String("adet")) {
        baslik = QStringLiteral("Yeni MİKTAR Giriniz");
        alan = QStringLiteral("adet");
    } else if (s == QLatin1String("fiyat")) {
        baslik = QStringLiteral("Yeni FİYAT Giriniz");
        alan = QStringLiteral("Fiyat");
    } else if (s == QLatin1String("iskonto")) {
        baslik = QStringLiteral("Yeni İSKONTO Giriniz");
        alan = QStringLiteral("iskonto");
    } else {
        return false;
    }
    QSqlQuery q = calistir(QStringLiteral("select ") + alan +
                           QStringLiteral(" from tmpsatis where beklemede=0 and id=") +
                           QString::number(satirId));
    if (!q.next())
        return false;
    const double eski = q.value(0).toDouble();
    q.finish();
    const double v = sayiGir(baslik, sayiBicim(eski));
    // Cancelling the discount dialog removes the discount; the others keep the line as it is.
    if (v < 0 || (v == 0 && alan != QLatin1String("iskonto")))
        return false;
    QSqlQuery u(myConn());
    u.prepare(QStringLiteral("update tmpsatis set ") + alan + QStringLiteral("=:v where id=:id"));
    u.bindValue(QStringLiteral(":v"), v);
    u.bindValue(QStringLiteral(":id"), satirId);
    calistir(u);
    sepetSatiriToplaminiYaz(satirId);
    tutarEditGuncelle();
    emit sepetDegisti();
    return true;
}

void HizliSatis::satirSil(int satirId)
{
    korumali(
        [&] {
            calistir(QStringLiteral("delete from tmpsatis where beklemede=0 and id=") +
                     QString::number(satirId));
            emit sepetDegisti();
            tutarEditGuncelle();
            return true;
        },
        false);
}
