#include "stock/stokAktarim.h"

#include "core/belge.h"
#include "core/bicim.h"
#include "core/etkilesim.h"
#include "core/oturum.h"
#include "core/sabitler.h"
#include "core/veritabani.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <optional>
#include <sqlite3.h>
#include <utility>
#include <vector>

namespace
{
const QString barkodKosulu =
    QStringLiteral("(barkod = :b OR barkod2 = :b OR barkod3 = :b OR barkod4 = :b OR barkod5 = :b "
                   "OR barkod6 = :b OR barkod7 = :b OR barkod8 = :b)");
const QString barkodSutunlari[8] = {QStringLiteral("barkod"),  QStringLiteral("barkod2"),
                                    QStringLiteral("barkod3"), QStringLiteral("barkod4"),
                                    QStringLiteral("barkod5"), QStringLiteral("barkod6"),
                                    QStringLiteral("barkod7"), QStringLiteral("barkod8")};

// A row refused with a message for the list.
struct SatirReddi {
    QString metin;
};

QString hucre(const QStringList& satir, int sutun)
{
    return sutun >= 0 && sutun < satir.size() ? satir.at(sutun).trimmed() : QString();
}

// Prices and VAT by the Turkish rules ("12,50", "1.234,50"; "12.50" from a keypad).
std::optional<double> sayi(const QString& metin, int satirNo, bool tamSayi = false)
{
    if (metin.isEmpty())
        return std::nullopt;
    bool tamam = false;
    const double d = sayiOku(metin, &tamam);
    if (!tamam || !std::isfinite(d) || d < 0 || (tamSayi && d != std::floor(d)))
        throw SatirReddi{QStringLiteral("HATA: \"") + metin +
                         QStringLiteral("\" geçerli bir sayı değil (Satır No: ") +
                         QString::number(satirNo) + QStringLiteral("). Satır atlanıyor.")};
    return d;
}

struct Sayim {
    qint64 stokId;
    double sayilan;
};

// The import's statements, prepared once: a row costs lookups and a write, not a dozen prepares.
class Sorgular
{
public:
    Sorgular()
        // A row is the product whose main barcode it carries. A product that holds the barcode
        // only as an extra one is another product: the conflict test below skips the row
        // instead of renaming that product after it.
        : bul(hazirla(QStringLiteral("SELECT id, barkod, barkod2, barkod3, barkod4, barkod5, "
                                     "barkod6, barkod7, barkod8 FROM stok WHERE barkod = :b"))),
          baskaBarkod(hazirla(QStringLiteral("SELECT id, stokkodu FROM stok WHERE id <> :id AND ") +
                              barkodKosulu)),
          baskaKod(hazirla(
              QStringLiteral("SELECT id, stokkodu FROM stok WHERE id <> :id AND stokkodu = :b"))),
          kaydet(hazirla(QStringLiteral("SAVEPOINT aktarimSatiri"))),
          birak(hazirla(QStringLiteral("RELEASE aktarimSatiri"))),
          geriAl(hazirla(QStringLiteral("ROLLBACK TO aktarimSatiri")))
    {
    }

    QSqlQuery bul, baskaBarkod, baskaKod, kaydet, birak, geriAl;

    // The other product holding a barcode or a stock code; empty when none.
    QString baskaUrun(QSqlQuery& q, const QString& deger, qint64 kendiId)
    {
        q.bindValue(QStringLiteral(":id"), kendiId);
        q.bindValue(QStringLiteral(":b"), deger);
        calistir(q);
        const QString kod = q.next() ? q.value(1).toString() : QString();
        q.finish();
        return kod;
    }

    // An insert or update of the columns a sheet maps: the same few shapes row after row, so the
    // statement is made (sql()) only the first time a shape comes.
    template <class F> QSqlQuery& yazma(quint32 sekil, F&& sql)
    {
        auto it = yazmalar.find(sekil);
        if (it == yazmalar.end())
            it = yazmalar.insert(sekil, hazirla(sql()));
        return *it;
    }

private:
    static QSqlQuery hazirla(const QString& sql)
    {
        QSqlQuery q(myConn());
        q.setForwardOnly(true);
        if (!q.prepare(sql))
            calistir(q); // throws with the driver's reason
        return q;
    }
    QHash<quint32, QSqlQuery> yazmalar;
};

// One row: written, or a SatirReddi / VeritabaniHatasi. Returns the product's id.
qint64 satirYaz(Sorgular& sq, const QStringList& satir, const AktarimEslemesi& e, int satirNo)
{
    const QString barkod = hucre(satir, e.barkod);
    const QString kod = hucre(satir, e.stokKodu);
    const QString ad = hucre(satir, e.stokAdi);
    const QString satirMetni = QString::number(satirNo);
    if (barkod.isEmpty())
        throw SatirReddi{QStringLiteral("HATA: Ana barkod boş (Satır No: ") + satirMetni +
                         QStringLiteral("). Satır atlanıyor.")};
    const auto satis = sayi(hucre(satir, e.satisFiyati), satirNo);
    const auto alis = sayi(hucre(satir, e.alisFiyati), satirNo);
    const auto kdv = sayi(hucre(satir, e.kdv), satirNo, true);

    QSqlQuery& bul = sq.bul;
    bul.bindValue(QStringLiteral(":b"), barkod);
    calistir(bul);
    const bool var = bul.next();
    const qint64 id = var ? bul.value(0).toLongLong() : -1;
    QString mevcutBarkod[8]; // columns 1 to 8 of bul
    if (var)
        for (int i = 0; i < 8; ++i)
            mevcutBarkod[i] = bul.value(i + 1).toString();
    bul.finish();
    if (!var && (kod.isEmpty() || ad.isEmpty()))
        throw SatirReddi{QStringLiteral("HATA: Stok kodu veya stok adı boş (Satır No: ") +
                         satirMetni + QStringLiteral("). Satır atlanıyor.")};

    // Barcodes and the stock code find products: none may end up on two of them.
    QHash<QString, QString> yazilacak;
    for (int i = 0; i < 8; ++i) {
        const QString b = i == 0 ? barkod : hucre(satir, e.barkodlar[size_t(i - 1)]);
        if (b.isEmpty() || (var && mevcutBarkod[i] == b))
            continue;
        const QString diger = sq.baskaUrun(sq.baskaBarkod, b, id);
        if (!diger.isEmpty())
            throw SatirReddi{QStringLiteral("HATA: \"") + b + QStringLiteral("\" barkodu, ") +
                             diger +
                             QStringLiteral(" kodlu başka bir üründe zaten kayıtlı. Satır "
                                            "atlanıyor (Satır No: ") +
                             satirMetni + QStringLiteral(").")};
    }
    if (!kod.isEmpty()) {
        const QString diger = sq.baskaUrun(sq.baskaKod, kod, id);
        if (!diger.isEmpty())
            throw SatirReddi{QStringLiteral("HATA: \"") + kod +
                             QStringLiteral("\" stok kodu başka bir üründe zaten kayıtlı. Satır "
                                            "atlanıyor (Satır No: ") +
                             satirMetni + QStringLiteral(").")};
    }

    // Mapped cells; on an update an empty cell leaves the product's value as it is. Which of
    // them a row writes (sekil, one bit each, in a fixed order) picks its prepared statement.
    QList<QPair<QString, QVariant>> alanlar;
    quint32 sekil = 0;
    auto ekle = [&](int bit, int sutun, const QString& alan, const QVariant& deger) {
        if (sutun < 0 || (var && (deger.isNull() || deger.toString().isEmpty())))
            return;
        alanlar.append({alan, deger.toString().isEmpty() ? QVariant() : deger});
        sekil |= 1u << bit;
    };
    ekle(0, e.barkod, QStringLiteral("barkod"), barkod);
    ekle(1, e.stokKodu, QStringLiteral("stokkodu"), kod);
    ekle(2, e.stokAdi, QStringLiteral("stokadi"), ad);
    for (int i = 1; i < 8; ++i)
        ekle(2 + i, e.barkodlar[size_t(i - 1)], barkodSutunlari[i],
             hucre(satir, e.barkodlar[size_t(i - 1)]));
    // The sale price may not be empty in the table: a new product without one sells at 0.
    if (e.satisFiyati >= 0 && (satis || !var)) {
        alanlar.append({QStringLiteral("satisfiyat1"), satis.value_or(0.0)});
        sekil |= 1u << 10;
    }
    ekle(11, e.alisFiyati, QStringLiteral("alisfiyat"), alis ? QVariant(*alis) : QVariant());
    ekle(12, e.kdv, QStringLiteral("kdv"), kdv ? QVariant(qRound(*kdv)) : QVariant());

    if (var) {
        if (alanlar.isEmpty())
            return id;
        QSqlQuery& yaz = sq.yazma(sekil, [&]() -> QString {
            QStringList atamalar;
            for (const auto& a : alanlar)
                atamalar << a.first + QStringLiteral(" = ?");
            return QStringLiteral("UPDATE stok SET ") + atamalar.join(QStringLiteral(", ")) +
                   QStringLiteral(" WHERE id = ?");
        });
        for (const auto& a : alanlar)
            yaz.addBindValue(a.second);
        yaz.addBindValue(id);
        calistir(yaz);
        return id;
    }
    // New products get the first unit and group, as every import does.
    alanlar.append({QStringLiteral("birim"), 1});
    alanlar.append({QStringLiteral("grup"), 1});
    QSqlQuery& yaz = sq.yazma(sekil | 1u << 31, [&]() -> QString {
        QStringList sutunlar, yerler;
        for (const auto& a : alanlar) {
            sutunlar << a.first;
            yerler << QStringLiteral("?");
        }
        return QStringLiteral("INSERT INTO stok (") + sutunlar.join(QStringLiteral(", ")) +
               QStringLiteral(") VALUES (") + yerler.join(QStringLiteral(", ")) + QLatin1Char(')');
    });
    for (const auto& a : alanlar)
        yaz.addBindValue(a.second);
    calistir(yaz);
    return yaz.lastInsertId().toLongLong();
}

// The stock entry and the stock exit that bring every counted product to its count.
void sayimBelgeleri(BelgeIslemi& islem, const QList<Sayim>& sayimlar)
{
    Belge giris, cikis;
    for (Belge* b : {&giris, &cikis}) {
        const bool g = b == &giris;
        b->tipi = g ? Kod::stokGiris : Kod::stokCikis;
        b->cariId = Cari::fatura;
        b->tarih = QDateTime::currentDateTime();
        b->aciklama = QStringLiteral("Stok İçeri Aktarım");
        b->personelId = aktifKullaniciId;
        b->odemeTipi = OdemeTipi::cari;
        b->odemeTipiYoksa = QStringLiteral("odemeid boş");
        b->stokGcKodu = g ? Yon::giris : Yon::cikis;
    }
    QSqlQuery q(myConn());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "SELECT coalesce((SELECT giren - cikan FROM stokmevcut WHERE stokid = :id), 0), "
        "alisfiyat, satisfiyat1, kdv FROM stok WHERE id = :id"));
    for (const Sayim& s : sayimlar) {
        q.bindValue(QStringLiteral(":id"), s.stokId);
        calistir(q);
        if (!q.next())
            continue;
        const double fark = s.sayilan - q.value(0).toDouble();
        if (std::fabs(fark) < 1e-9)
            continue;
        Belge& b = fark > 0 ? giris : cikis;
        StokSatiri l;
        l.stokId = s.stokId;
        l.miktar = std::fabs(fark);
        l.alisFiyat = q.value(1).toDouble();
        l.fiyat = q.value(2).toDouble();
        l.kdv = q.value(3).toDouble();
        b.satirlar << l;
        // An entry is worth what it was bought for, an exit what it would have sold for.
        b.odemeTutari += Para::tl(l.miktar * (fark > 0 ? *l.alisFiyat : l.fiyat));
    }
    for (const Belge* b : {&giris, &cikis})
        if (!b->satirlar.isEmpty())
            islem.yaz(*b);
}

// The search keys of the products an import writes, made after its rows in a few statements.
// The key triggers run inside each row's write, and every statement that writes the full-text
// index flushes it to disk as a segment of its own: 50,000 rows cost 50,000 tiny segments and
// their merging, most of an import's time. While the rows are written the connection runs no
// triggers; before the counts are booked they run again, and touching the name of every product
// written makes each key as the trigger folds it (as the schema updater fills the index). Only
// when the search-key triggers are all that stok has: another trigger would be skipped.
class AramaAnahtarlari
{
public:
    AramaAnahtarlari()
    {
        sqlite3* h = myConnTutamagi();
        if (!h)
            return;
        const QSet<QString> bilinen{QStringLiteral("tr_stok_ara_ekle"),
                                    QStringLiteral("tr_stok_ara_degistir"),
                                    QStringLiteral("tr_stok_ara_sil")};
        QSqlQuery q = calistir(QStringLiteral(
            "SELECT name FROM sqlite_master WHERE type = 'trigger' AND tbl_name = 'stok'"));
        while (q.next())
            if (!bilinen.contains(q.value(0).toString()))
                return;
        // Triggers someone else turned off stay theirs to turn on.
        int acik = 0;
        if (sqlite3_db_config(h, SQLITE_DBCONFIG_ENABLE_TRIGGER, -1, &acik) != SQLITE_OK || !acik)
            return;
        if (sqlite3_db_config(h, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, &acik) == SQLITE_OK && !acik)
            vt = h;
    }
    ~AramaAnahtarlari() { tetikleyicilerAcik(); }
    AramaAnahtarlari(const AramaAnahtarlari&) = delete;
    AramaAnahtarlari& operator=(const AramaAnahtarlari&) = delete;

    void yazildi(qint64 id)
    {
        if (vt)
            idler.push_back(id);
    }

    // Triggers on again and the keys of every product written; throws on a database error.
    void yap()
    {
        if (!vt)
            return;
        tetikleyicilerAcik();
        std::sort(idler.begin(), idler.end());
        idler.erase(std::unique(idler.begin(), idler.end()), idler.end());
        constexpr size_t parca = 5000;
        for (size_t i = 0; i < idler.size(); i += parca) {
            const size_t n = std::min(parca, idler.size() - i);
            QString sql = QStringLiteral("UPDATE stok SET stokadi = stokadi WHERE id IN (?");
            sql.reserve(sql.size() + int(n) * 2 + 1);
            for (size_t j = 1; j < n; ++j)
                sql += QStringLiteral(",?");
            sql += QLatin1Char(')');
            QSqlQuery q(myConn());
            if (!q.prepare(sql))
                calistir(q);
            for (size_t j = 0; j < n; ++j)
                q.addBindValue(idler[i + j]);
            calistir(q);
        }
        idler.clear();
    }

private:
    void tetikleyicilerAcik()
    {
        if (vt)
            sqlite3_db_config(std::exchange(vt, nullptr), SQLITE_DBCONFIG_ENABLE_TRIGGER, 1,
                              nullptr);
    }
    sqlite3* vt = nullptr; // set while the connection runs no triggers
    std::vector<qint64> idler;
};

// The connection set for a long write and set back after it. Each row's savepoint keeps the
// pages it changes in a side journal; on a file that is two system calls a page, a dozen pages a
// row, so temporary storage stays in memory (it can only change outside a transaction). The
// rows touch pages of the table and its ten indexes all over the file: in the usual page cache
// SQLite would write dirty pages to the log before the commit, and many again when they change.
class AktarimBaglantisi
{
public:
    AktarimBaglantisi()
    {
        eskiOnBellek = ayar(QStringLiteral("cache_size"), QStringLiteral("-131072"));
        eskiGeciciAlan = ayar(QStringLiteral("temp_store"), QStringLiteral("2"));
    }
    ~AktarimBaglantisi()
    {
        ayar(QStringLiteral("cache_size"), eskiOnBellek);
        ayar(QStringLiteral("temp_store"), eskiGeciciAlan);
    }
    AktarimBaglantisi(const AktarimBaglantisi&) = delete;
    AktarimBaglantisi& operator=(const AktarimBaglantisi&) = delete;

private:
    // Sets the pragma to deger unless it is so already or deger is empty; returns the old value.
    static QString ayar(const QString& pragma, const QString& deger)
    {
        QSqlQuery q(myConn());
        const QString eski = q.exec(QStringLiteral("PRAGMA ") + pragma) && q.next()
                                 ? q.value(0).toString()
                                 : QString();
        q.finish();
        if (!deger.isEmpty() && !eski.isEmpty() && eski != deger)
            q.exec(QStringLiteral("PRAGMA ") + pragma + QLatin1Char('=') + deger);
        return eski;
    }
    QString eskiOnBellek, eskiGeciciAlan;
};

bool bosSatir(const QStringList& satir)
{
    for (const QString& h : satir)
        if (!h.trimmed().isEmpty())
            return false;
    return true;
}
} // namespace

QString AktarimSonucu::ozet() const
{
    return QStringLiteral("Tamamlandı..\n") + QString::number(aktarilan) +
           QStringLiteral(" Kayıt başarıyla aktarıldı/güncellendi..\n") +
           QString::number(aktarilamayan) +
           QStringLiteral(" Kayıt aktarılamadı (Mükerrer Barkod/Eksik Bilgi/Hata)..");
}

AktarimSonucu StokAktarim::aktar(const QList<QStringList>& satirlar, const AktarimEslemesi& e,
                                 int baslangic, const std::function<void(int, int)>& ilerleme)
{
    AktarimSonucu sonuc;
    if (satirlar.isEmpty())
        return sonuc;
    if (e.stokKodu < 0 || e.stokAdi < 0 || e.barkod < 0) {
        bilgiMesaji(QStringLiteral("Stokkodu, Stok adı ve Ana Barkod alanları zorunludur.."));
        return sonuc;
    }
    if (!onayAl(QStringLiteral(
            "Devam ederseniz ekrandaki stok kartları eklenecek/güncellenecek. Eminmisiniz?")))
        return sonuc;
    const int ilk = qMax(1, baslangic) - 1;
    const int toplam = static_cast<int>(satirlar.size());
    QList<Sayim> sayimlar;
    const AktarimBaglantisi baglanti;
    const auto yapildi = belgeIsle(BelgeMesaji{}, [&](BelgeIslemi& islem) {
        AramaAnahtarlari anahtarlar;
        Sorgular sq;
        for (int r = ilk; r < toplam; ++r) {
            if (ilerleme)
                ilerleme(r + 1, toplam);
            const QStringList& satir = satirlar.at(r);
            if (bosSatir(satir))
                continue;
            calistir(sq.kaydet);
            try {
                const auto sayilan = sayi(hucre(satir, e.envanter), r + 1);
                const qint64 id = satirYaz(sq, satir, e, r + 1);
                if (sayilan)
                    sayimlar.append({id, *sayilan});
                calistir(sq.birak);
                anahtarlar.yazildi(id);
                ++sonuc.aktarilan;
                continue;
            } catch (const SatirReddi& h) {
                sonuc.hatalar << h.metin;
            } catch (const VeritabaniHatasi& h) {
                qWarning("aktarım satırı %d: %s", r + 1, qUtf8Printable(h.teknik()));
                sonuc.hatalar << QStringLiteral("Aktarımda hata oluştu. Satır: ") +
                                     QString::number(r + 1) + QStringLiteral(". Hata: ") +
                                     h.metin();
            }
            calistir(sq.geriAl);
            calistir(sq.birak);
            ++sonuc.aktarilamayan;
        }
        anahtarlar.yap();
        sayimBelgeleri(islem, sayimlar);
        return true;
    });
    if (!yapildi)
        return AktarimSonucu{}; // rolled back whole and told
    sonuc.yapildi = true;
    return sonuc;
}
