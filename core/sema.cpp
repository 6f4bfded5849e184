#include "core/sema.h"

#include "core/bicim.h"
#include "core/etkilesim.h"
#include "core/metinDosyasi.h"
#include "core/platform.h"
#include "core/sabitler.h"
#include "core/stokMevcut.h"
#include "core/veritabani.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QVariant>
#include <sqlite3.h>
#include <utility>

Q_LOGGING_CATEGORY(lcSema, "torvel.sema")

namespace
{

bool sutunVar(const QString& tablo, const QString& sutun)
{
    QSqlQuery q = calistir(QStringLiteral("PRAGMA table_info(") + tablo + QLatin1Char(')'));
    while (q.next())
        if (q.value(QStringLiteral("name")).toString().compare(sutun, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Blanks and control characters go at both ends, as a text editor may leave them.
QString kirp(const QString& s)
{
    qsizetype bas = 0, son = s.size();
    while (bas < son && s.at(bas).unicode() <= 0x20)
        ++bas;
    while (son > bas && s.at(son - 1).unicode() <= 0x20)
        --son;
    return s.mid(bas, son - bas);
}

// The text between the first double quote and the next one; empty when there is no pair.
QString tirnakArasi(const QString& s)
{
    const qsizetype a = s.indexOf(QLatin1Char('"'));
    if (a < 0)
        return {};
    const qsizetype b = s.indexOf(QLatin1Char('"'), a + 1);
    if (b < 0)
        return {};
    return s.mid(a + 1, b - a - 1);
}

QString sutunAdi(const QString& tanim)
{
    QString ad;
    if (tanim.startsWith(QLatin1Char('"'))) {
        ad = tirnakArasi(tanim);
    } else {
        const qsizetype bosluk = tanim.indexOf(QLatin1Char(' '));
        if (bosluk > 0)
            ad = tanim.left(bosluk);
    }
    return ad.trimmed().toUpper().remove(QLatin1Char('"'));
}

// Stops a statement of the script that runs past its time: SQLite asks it every thousand
// steps of a statement whether to go on.
class Bekci
{
public:
    explicit Bekci(const GuncellemeSecenekleri& secenek) : secenek(secenek), db(myConnTutamagi())
    {
        if (db)
            sqlite3_progress_handler(db, 1000, &Bekci::sor, this);
    }
    ~Bekci()
    {
        if (db)
            sqlite3_progress_handler(db, 0, nullptr, nullptr);
    }
    Bekci(const Bekci&) = delete;
    Bekci& operator=(const Bekci&) = delete;

    // Runs one statement of the script; false when it failed or was stopped (durdurulan set).
    bool calistir(QSqlQuery& q, const QString& sql)
    {
        sure.restart();
        sonNabiz = 0;
        durdu = false;
        sonKomut = sql;
        if (q.exec(sql))
            return true;
        // Shown by the settings window's button; the driver's words go to the log (calisir).
        sonHata = hataMetni(q.lastError());
        if (durdu)
            durdurulan = sql;
        return false;
    }

    void bildir(const QString& metin) const
    {
        if (secenek.bildir)
            secenek.bildir(metin);
    }

    QString durdurulan, sonKomut, sonHata;

private:
    static int sor(void* p)
    {
        auto* b = static_cast<Bekci*>(p);
        const qint64 gecen = b->sure.elapsed();
        if (b->secenek.sururken && gecen - b->sonNabiz >= 100) {
            b->sonNabiz = gecen;
            b->secenek.sururken();
        }
        if (gecen <= b->secenek.komutSuresiMs)
            return 0;
        b->durdu = true;
        return 1;
    }

    const GuncellemeSecenekleri& secenek;
    sqlite3* db;
    QElapsedTimer sure;
    qint64 sonNabiz = 0;
    bool durdu = false;
};

// A statement of the schema script; a failure is counted by the caller and its reason logged,
// since the message at the till only says how many were skipped.
bool calisir(Bekci& bekci, const QString& sql)
{
    QSqlQuery q(myConn());
    if (bekci.calistir(q, sql))
        return true;
    qCWarning(lcSema).noquote() << "Atlanan komut:" << sql << "--" << q.lastError().text();
    return false;
}

void ilkGecis(const QStringList& satirlar, GuncellemeSonucu& s, Bekci& bekci)
{
    QStringList tampon;
    for (const QString& ham : satirlar) {
        const QString satir = kirp(ham);
        if (satir.isEmpty() || satir.startsWith(QStringLiteral("--")) ||
            satir.startsWith(QStringLiteral("/*")))
            continue;
        tampon << satir;
        if (!satir.endsWith(QLatin1Char(';')))
            continue;
        const QString komut = kirp(tampon.join(QLatin1Char('\n')));
        tampon.clear();
        if (!komut.toUpper().startsWith(QStringLiteral("CREATE")))
            continue;
        if (calisir(bekci, komut))
            ++s.tablo;
        else if (!bekci.durdurulan.isEmpty())
            return;
        else
            ++s.atlanan;
    }
}

void ikinciGecis(const QStringList& satirlar, GuncellemeSonucu& s, Bekci& bekci)
{
    QString tablo;
    bool topla = false;
    QSet<QString> bilinen;
    for (const QString& ham : satirlar) {
        QString satir = kirp(ham);
        if (satir.isEmpty() || satir.startsWith(QStringLiteral("--")))
            continue;
        const QString buyuk = satir.toUpper();
        if (buyuk.startsWith(QStringLiteral("CREATE TABLE"))) {
            const QString ad = tirnakArasi(satir);
            if (ad.isEmpty())
                continue;
            tablo = ad;
            topla = true;
            bilinen.clear();
            QSqlQuery q(myConn());
            if (!bekci.calistir(q, QStringLiteral("PRAGMA table_info(\"") + tablo +
                                       QStringLiteral("\");"))) {
                if (!bekci.durdurulan.isEmpty())
                    return;
                qCWarning(lcSema).noquote()
                    << "PRAGMA hatası (" << tablo << "):" << q.lastError().text();
                bekci.bildir(QStringLiteral("PRAGMA hatası (") + tablo + QStringLiteral("): ") +
                             bekci.sonHata);
                topla = false;
                continue;
            }
            while (q.next())
                bilinen.insert(q.value(QStringLiteral("name")).toString().toUpper());
        } else if (satir.contains(QStringLiteral(");"))) {
            topla = false;
            tablo.clear();
        } else if (topla && satir != QStringLiteral("(") && !satir.startsWith(QLatin1Char('-')) &&
                   !buyuk.contains(QStringLiteral("CONSTRAINT")) &&
                   !buyuk.contains(QStringLiteral("PRIMARY KEY")) &&
                   !buyuk.contains(QStringLiteral("FOREIGN KEY"))) {
            if (satir.endsWith(QLatin1Char(',')))
                satir.chop(1);
            const QString ad = sutunAdi(satir);
            if (ad.isEmpty() || bilinen.contains(ad))
                continue;
            if (calisir(bekci, QStringLiteral("ALTER TABLE \"") + tablo +
                                   QStringLiteral("\" ADD COLUMN ") + satir)) {
                ++s.sutun;
                bilinen.insert(ad);
            } else if (!bekci.durdurulan.isEmpty()) {
                return;
            } else {
                ++s.atlanan;
                bekci.bildir(QStringLiteral("Sütun eklenirken hata (") + ad +
                             QStringLiteral("): ") + bekci.sonHata);
            }
        }
    }
}

bool tabloVar(const QString& ad)
{
    QSqlQuery q(myConn());
    q.prepare(QStringLiteral("select 1 from sqlite_master where name = :ad"));
    q.bindValue(QStringLiteral(":ad"), ad);
    return q.exec() && q.next();
}

// Tables the triggers keep, filled once when the script has just made them on a database that
// already has rows; inside the script's transaction, so no write slips in between.
struct TutulanTablo {
    const char* ad;
    void (*doldur)();
    bool vardi = false;
};

void aramaDoldur(const char* sql)
{
    // Touching the column runs the table's own trigger: the key is folded in one place.
    calistir(QString::fromLatin1(sql));
}

QList<TutulanTablo> tutulanTablolar()
{
    QList<TutulanTablo> l{
        {"stokmevcut", [] { stokMevcutYenidenKur(); }},
        {"stok_ara", [] { aramaDoldur("update stok set stokadi = stokadi"); }},
        {"cari_ara", [] { aramaDoldur("update cari set CARIADI = CARIADI where id > 0"); }},
    };
    for (TutulanTablo& t : l)
        t.vardi = tabloVar(QString::fromLatin1(t.ad));
    return l;
}

// A statement in a message: the beginning of a long one is enough to find it in the script.
QString komutKisaltmasi(const QString& komut)
{
    constexpr int enCok = 200;
    QString k = komut.simplified();
    return k.size() <= enCok ? k : k.left(enCok) + QStringLiteral("…");
}

// A stopped script under a name of its own beside it; its new path, empty when it could not be
// moved.
QString kenaraAl(const QString& dosya)
{
    const QString kok = dosya + QStringLiteral(".hatali-") +
                        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString hedef = kok;
    for (int i = 2; QFileInfo::exists(hedef); ++i)
        hedef = kok + QLatin1Char('-') + QString::number(i);
    if (QFile::rename(dosya, hedef)) {
        qCWarning(lcSema).noquote() << "Durdurulan betik kenara alındı:" << hedef;
        return hedef;
    }
    qCWarning(lcSema).noquote() << "Durdurulan betik kenara alınamadı:" << dosya;
    return {};
}

} // namespace

void sabitKayitlariOlustur()
{
    // Schema work inside a document's transaction would commit or roll back with it.
    if (IslemKoruyucu::acikMi())
        throw VeritabaniHatasi(
            QStringLiteral("Bir işlem sürerken veritabanı yapısı değiştirilemez."));
    // No document can be numbered without the counter, so it comes before anything that may
    // stop this routine: a restored older backup has none, and its script is long gone.
    calistir(QStringLiteral("CREATE TABLE IF NOT EXISTS \"belgesayac\" (\"ad\" TEXT NOT NULL "
                            "DEFAULT '', \"son\" INTEGER NOT NULL DEFAULT 0, PRIMARY "
                            "KEY(\"ad\"))"));
    const struct {
        qint64 id;
        const char* ad;
    } sabitler[] = {{Cari::perakende, "PERAKENDE"},
                    {Cari::fatura, "FATURA"},
                    {Cari::kasa, "KASA"},
                    {Cari::banka, "BANKA"}};
    for (const auto& c : sabitler) {
        const QString id = QString::number(c.id);
        QSqlQuery var = calistir(QStringLiteral("select * from cari where id=") + id);
        const bool mevcut = var.next();
        var.finish();
        QSqlQuery q(myConn());
        q.prepare(mevcut ? QString(QStringLiteral("update cari set carikodu=:ad, cariadi=:ad "
                                                  "where id=") +
                                   id)
                         : QString(QStringLiteral("insert into cari (id, carikodu, cariadi) "
                                                  "values (") +
                                   id + QStringLiteral(", :ad, :ad)")));
        q.bindValue(QStringLiteral(":ad"), QString::fromLatin1(c.ad));
        calistir(q);
    }

    QSqlQuery yonetici = calistir(QStringLiteral("select * from user where id=1 and admin=1"));
    const bool yoneticiVar = yonetici.next();
    yonetici.finish();
    if (!yoneticiVar)
        calistir(QStringLiteral("insert into user (id, user, admin) values (1, 'admin', 1)"));

    if (!sutunVar(QStringLiteral("stokhar"), QStringLiteral("alisFiyat")))
        calistir(QStringLiteral("ALTER TABLE stokhar ADD alisFiyat FLOAT(10,2) DEFAULT 0;"));
    if (!sutunVar(QStringLiteral("ayarlar"), QStringLiteral("skin")))
        calistir(QStringLiteral("ALTER TABLE ayarlar ADD skin VARCHAR(40) DEFAULT \"\";"));
    if (!sutunVar(QStringLiteral("stok"), QStringLiteral("teraziBarkodu")))
        calistir(QStringLiteral("ALTER TABLE stok ADD teraziBarkodu int(1) DEFAULT 0;"));
    calistir(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS \"teknikservis\" (\"id\" INTEGER UNIQUE, \"cariid\" INTEGER "
        "NOT NULL, \"durum\" varchar(20), \"cihaz\" varchar(50), \"model\" varchar(50), "
        "\"kayit_tarihi\" datetime, \"son_islem_tarih\" datetime, \"fiyat\" FLOAT(10,2) DEFAULT "
        "0, \"ariza\" varchar(500), \"yapilan_islem\" varchar(500), \"sonuc\" varchar(500), "
        "\"teslim_alinanlar\" varchar(500), \"tahsilat\" FLOAT(10,2) DEFAULT 0, PRIMARY "
        "KEY(\"id\" AUTOINCREMENT))"));
}

GuncellemeSonucu betikUygula(const QByteArray& betik, const GuncellemeSecenekleri& secenek)
{
    GuncellemeSonucu s;
    if (IslemKoruyucu::acikMi()) {
        qCWarning(lcSema) << "Şema betiği bir belge yazılırken çalıştırılmadı";
        return s;
    }
    QSqlDatabase db = myConn();
    if (!db.isOpen() && !db.open())
        return s;
    const QStringList satirlar =
        QString::fromUtf8(bomsuz(betik)).split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    s.calisti = true;

    if (!db.transaction()) {
        s.hata = hataMetni(db.lastError());
        qCWarning(lcSema).noquote() << "Şema betiği başlatılamadı:" << db.lastError().text();
        return s;
    }
    const QList<TutulanTablo> tutulan = tutulanTablolar();
    {
        Bekci bekci(secenek);
        ilkGecis(satirlar, s, bekci);
        if (bekci.durdurulan.isEmpty()) {
            bekci.bildir(
                QStringLiteral("Aşama 1 tamamlandı: Eksik tablolar ve indeksler oluşturuldu."));
            ikinciGecis(satirlar, s, bekci);
        }
        // Indexes of earlier scripts that a covering one now serves: each cost every sale a
        // write of its own pages.
        static const std::pair<const char*, const char*> yerineGecen[] = {
            {"ix_stokhar_stok_rapor", "ix_stokhar_stok_tarih"},
            {"ix_stokhar_stok_rapor", "ix_stokhar_stok_yon_miktar"},
            {"ix_stokhar_fatura_tutar", "ix_stokhar_faturaid"},
        };
        for (const auto& [kapsayan, eski] : yerineGecen)
            if (bekci.durdurulan.isEmpty() && tabloVar(QString::fromLatin1(kapsayan)) &&
                tabloVar(QString::fromLatin1(eski)) &&
                calisir(bekci, QStringLiteral("DROP INDEX ") + QString::fromLatin1(eski)))
                ++s.tablo;
        s.durdurulan = bekci.durdurulan;
        s.sonKomut = bekci.sonKomut;
    }
    if (!s.durdurulan.isEmpty()) {
        qCWarning(lcSema).noquote() << "Şema betiği durduruldu, geri alındı:" << s.durdurulan;
        // SQLite may have rolled back already when it stopped the statement.
        db.rollback();
        return s;
    }
    try {
        for (const TutulanTablo& t : tutulan)
            if (!t.vardi && tabloVar(QString::fromLatin1(t.ad)))
                t.doldur();
    } catch (const VeritabaniHatasi& h) {
        // Empty tables would stay empty: nothing is kept, the next start tries again.
        s.hata = h.metin();
        qCWarning(lcSema).noquote() << "Tutulan tablo doldurulamadı:" << h.teknik();
        db.rollback();
        return s;
    }
    s.kaydedildi = db.commit();
    if (!s.kaydedildi) {
        // Nothing was kept: the script stays for the next start and no success is reported.
        s.hata = hataMetni(db.lastError());
        qCWarning(lcSema).noquote() << "Şema betiği kaydedilemedi:" << db.lastError().text();
        db.rollback();
    }
    return s;
}

GuncellemeSonucu veritabaniGuncelle(const QString& yol, const GuncellemeSecenekleri& secenek)
{
    const QString dosya = yol.isEmpty() ? kurulumYolu(QStringLiteral("script.sql")) : yol;
    QFile f(dosya);
    if (!f.exists())
        return {};
    QSqlDatabase db = myConn();
    if (!db.isOpen() && !db.open())
        return {};
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray betik = f.readAll();
    f.close();
    const GuncellemeSonucu s = betikUygula(betik, secenek);
    if (secenek.bitince)
        secenek.bitince();
    if (!s.durdurulan.isEmpty()) {
        // Left in place, the script would hold every start for the whole time limit again. Put
        // aside under a name that says it failed, it is still there for whoever mends it.
        GuncellemeSonucu d = s;
        d.kenarda = kenaraAl(dosya);
        const QString sonu = d.kenarda.isEmpty()
                                 ? QStringLiteral("script.sql silinmedi.")
                                 : QStringLiteral("betik ") + QFileInfo(d.kenarda).fileName() +
                                       QStringLiteral(" adıyla kenara alındı.");
        bilgiMesaji(QStringLiteral("Veritabanı güncellemesi durduruldu: bir komut %1 saniyede "
                                   "bitmedi.\r\nKomut: ")
                        .arg(sayiBicim(secenek.komutSuresiMs / 1000.0)) +
                    komutKisaltmasi(s.durdurulan) +
                    QStringLiteral("\r\nDeğişiklikler geri alındı; ") + sonu);
        return d;
    }
    if (!s.kaydedildi)
        return s;
    qCInfo(lcSema).noquote() << "Şema betiği uygulandı: tablo" << s.tablo << "sütun" << s.sutun
                             << "atlanan" << s.atlanan;

    // New tables and indexes want the planner's statistics; the limit keeps it short at a
    // million rows.
    for (const QString& pragma :
         {QStringLiteral("PRAGMA analysis_limit=400"), QStringLiteral("PRAGMA optimize")}) {
        QSqlQuery q(myConn());
        if (!q.exec(pragma))
            qCWarning(lcSema).noquote()
                << "Atlanan komut:" << pragma << "--" << q.lastError().text();
    }

    if (s.atlanan == 0)
        QFile::remove(dosya);
    if (s.tablo > 0 || s.sutun > 0) {
        QString m = QStringLiteral("Veritabanı güncellendi.\r\nTablo işlemi: ") +
                    QString::number(s.tablo) + QStringLiteral("\r\nEklenen sütun: ") +
                    QString::number(s.sutun);
        if (s.atlanan >= 1)
            m += QStringLiteral("\r\nAtlanan: ") + QString::number(s.atlanan);
        bilgiMesaji(m);
    }
    return s;
}
