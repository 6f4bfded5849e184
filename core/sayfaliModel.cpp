#include "core/sayfaliModel.h"

#include "core/bicim.h"
#include "core/para.h"
#include "core/veritabani.h"

#include <QEventLoop>
#include <QLoggingCategory>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QTimer>
#include <memory>
#include <optional>
#include <sqlite3.h>

Q_LOGGING_CATEGORY(lcSayfali, "torvel.sayfali")

namespace
{
QVariant degerOku(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
        return sqlite3_value_double(v);
    case SQLITE_TEXT:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)),
                                 sqlite3_value_bytes(v));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v));
    default:
        return {};
    }
}

// The condition of a bound text is built once per statement, not once per row.
const GridKosul& kosulAl(sqlite3_context* ctx, sqlite3_value** arg, bool arama)
{
    auto* k = static_cast<GridKosul*>(sqlite3_get_auxdata(ctx, 2));
    if (k)
        return *k;
    k = new GridKosul;
    k->bicim = static_cast<GridBicim>(sqlite3_value_int(arg[1]));
    k->metin = degerOku(arg[2]).toString();
    if (arama)
        k->metin = trKucukHarf(k->metin.trimmed());
    sqlite3_set_auxdata(ctx, 2, k, [](void* p) { delete static_cast<GridKosul*>(p); });
    // SQLite may drop it at once; then it is built again on the next row.
    if (auto* kalan = static_cast<GridKosul*>(sqlite3_get_auxdata(ctx, 2)))
        return *kalan;
    static thread_local GridKosul yedek;
    yedek.bicim = static_cast<GridBicim>(sqlite3_value_int(arg[1]));
    yedek.metin = degerOku(arg[2]).toString();
    if (arama)
        yedek.metin = trKucukHarf(yedek.metin.trimmed());
    return yedek;
}

// gridkosul(value, format, text): the grid's own filter rule over one value.
void gridkosul(sqlite3_context* ctx, int, sqlite3_value** arg)
{
    sqlite3_result_int(ctx, GridFiltre::kosulUyar(kosulAl(ctx, arg, false), degerOku(arg[0])));
}

// gridiceren(value, format, text): the find panel's rule, the shown text containing the text.
void gridiceren(sqlite3_context* ctx, int, sqlite3_value** arg)
{
    const GridKosul& k = kosulAl(ctx, arg, true);
    sqlite3_result_int(ctx, trKucukHarf(gridMetni(degerOku(arg[0]), k.bicim)).contains(k.metin));
}

// kurus(x): money rounded to the kuruş as the program rounds it.
void kurus(sqlite3_context* ctx, int, sqlite3_value** arg)
{
    if (sqlite3_value_type(arg[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    sqlite3_result_double(ctx, Para::tl(sqlite3_value_double(arg[0])).tl());
}

void islevleriTanimla(sqlite3* vt)
{
    const int tur = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function(vt, "gridkosul", 3, tur, nullptr, gridkosul, nullptr, nullptr);
    sqlite3_create_function(vt, "gridiceren", 3, tur, nullptr, gridiceren, nullptr, nullptr);
    sqlite3_create_function(vt, "kurus", 1, tur, nullptr, kurus, nullptr, nullptr);
    trSiralamaTanimla(vt);
}

// The fields of a statement, from its compiled form: nothing is run.
QStringList sorgununAlanlari(const QString& sql)
{
    QStringList alanlar;
    sqlite3* vt = myConnTutamagi();
    sqlite3_stmt* st = nullptr;
    const QByteArray metin = sql.toUtf8();
    if (!vt ||
        sqlite3_prepare_v2(vt, metin.constData(), int(metin.size()), &st, nullptr) != SQLITE_OK)
        return alanlar;
    for (int c = 0; c < sqlite3_column_count(st); ++c)
        alanlar << QString::fromUtf8(sqlite3_column_name(st, c));
    sqlite3_finalize(st);
    return alanlar;
}

QString ad(const QString& alan)
{
    QString a = alan;
    a.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QStringLiteral("t.\"") + a + QLatin1Char('"');
}
} // namespace

// One job as the worker runs it: the statement with the grid's filter and sort around it.
struct SayfaliModel::Is {
    QString sql;     // the rows
    QString ozetSql; // count, matching count and sums; empty when none is asked for
    QVariantMap degerler;
    QStringList kurusAlanlari;
    int ilk = 200;
    bool suzgecli = false; // the grid's filter narrows the rows
};

// Lives on a thread of its own with a read-only connection; every member is touched there only,
// apart from the generation counter it shares with the model.
class SayfaIscisi : public QObject
{
public:
    SayfaIscisi(QAtomicInt& nesil, QString ad) : nesil(nesil), ad(std::move(ad)) {}
    ~SayfaIscisi() override { kapat(); }

    using Gonder = std::function<void(const QStringList&, const QList<QVariantList>&, bool daha,
                                      const QString& hata)>;

    // The first page of a new statement; the statement stays open for the next pages.
    void ac(int n, const QString& dosya, const QString& secenek, const QString& sql,
            const QVariantMap& degerler, const QStringList& kurusAlanlari, int adet,
            const Gonder& gonder)
    {
        sorgu.reset();
        calisan = n;
        if (!gecerli(n))
            return;
        QString hata;
        if (!baglan(dosya, secenek, &hata)) {
            gonder({}, {}, false, hata);
            return;
        }
        sorgu.emplace(QSqlDatabase::database(ad, false));
        sorgu->setForwardOnly(true);
        if (!hazirla(*sorgu, sql, degerler, &hata)) {
            sorgu.reset();
            if (gecerli(n))
                gonder({}, {}, false, hata);
            return;
        }
        const QSqlRecord r = sorgu->record();
        alanlar.clear();
        kurusSutunlari.clear();
        for (int c = 0; c < r.count(); ++c) {
            alanlar << r.fieldName(c);
            if (kurusAlanlari.contains(r.fieldName(c), Qt::CaseInsensitive))
                kurusSutunlari << c;
        }
        oku(n, adet, gonder);
    }

    void devam(int n, int adet, const Gonder& gonder)
    {
        if (n != calisan || !sorgu)
            return;
        oku(n, adet, gonder);
    }

    // One row of figures.
    std::optional<QVariantList> satir(int n, const QString& dosya, const QString& secenek,
                                      const QString& sql, const QVariantMap& degerler,
                                      QString* hata)
    {
        calisan = n;
        if (!gecerli(n) || !baglan(dosya, secenek, hata))
            return std::nullopt;
        QSqlQuery q(QSqlDatabase::database(ad, false));
        q.setForwardOnly(true);
        if (!hazirla(q, sql, degerler, hata) || !q.next())
            return std::nullopt;
        QVariantList s;
        for (int c = 0; c < q.record().count(); ++c)
            s << q.value(c);
        return s;
    }

    // Every row at once.
    QList<QVariantList> hepsi(int n, const QString& dosya, const QString& secenek,
                              const QString& sql, const QVariantMap& degerler,
                              const QStringList& kurusAlanlari, QStringList* alanlar_,
                              QString* hata)
    {
        calisan = n;
        QList<QVariantList> sonuc;
        if (!gecerli(n) || !baglan(dosya, secenek, hata))
            return sonuc;
        QSqlQuery q(QSqlDatabase::database(ad, false));
        q.setForwardOnly(true);
        if (!hazirla(q, sql, degerler, hata))
            return sonuc;
        const QSqlRecord r = q.record();
        QList<int> kuruslu;
        for (int c = 0; c < r.count(); ++c) {
            *alanlar_ << r.fieldName(c);
            if (kurusAlanlari.contains(r.fieldName(c), Qt::CaseInsensitive))
                kuruslu << c;
        }
        while (q.next())
            sonuc << satirOku(q, r.count(), kuruslu);
        if (!gecerli(n))
            sonuc.clear();
        return sonuc;
    }

    void kapat()
    {
        sorgu.reset();
        if (!QSqlDatabase::contains(ad))
            return;
        QSqlDatabase::database(ad, false).close();
        QSqlDatabase::removeDatabase(ad);
    }

private:
    bool gecerli(int n) const { return nesil.loadRelaxed() == n; }

    // Stops SQLite between steps when a newer job has been asked for.
    static int ilerleme(void* p)
    {
        auto* i = static_cast<SayfaIscisi*>(p);
        return i->nesil.loadRelaxed() != i->calisan ? 1 : 0;
    }

    bool baglan(const QString& dosya, const QString& secenek, QString* hata)
    {
        const bool yeni = !QSqlDatabase::contains(ad) ||
                          !QSqlDatabase::database(ad, false).isOpen() ||
                          QSqlDatabase::database(ad, false).databaseName() != dosya;
        if (yeni)
            sorgu.reset();
        sqlite3* vt = okumaBaglantisi(ad, dosya, secenek, hata);
        if (!vt) {
            qCWarning(lcSayfali).noquote() << "Liste bağlantısı açılamadı:" << *hata;
            return false;
        }
        if (yeni) {
            islevleriTanimla(vt);
            sqlite3_progress_handler(vt, 500, &SayfaIscisi::ilerleme, this);
        }
        return true;
    }

    bool hazirla(QSqlQuery& q, const QString& sql, const QVariantMap& degerler, QString* hata)
    {
        if (!q.prepare(sql)) {
            if (gecerli(calisan)) {
                // The grid shows the Turkish reason; the driver's words are logged.
                *hata = hataMetni(q.lastError());
                qCWarning(lcSayfali).noquote() << "Liste hazırlanamadı:" << q.lastError().text();
            }
            return false;
        }
        for (auto it = degerler.cbegin(); it != degerler.cend(); ++it)
            q.bindValue(it.key(), it.value());
        if (!q.exec()) {
            // A cancelled statement is no error: the newer one brings its own rows.
            if (gecerli(calisan)) {
                *hata = hataMetni(q.lastError());
                qCWarning(lcSayfali).noquote() << "Liste:" << q.lastError().text();
            }
            return false;
        }
        return true;
    }

    static QVariantList satirOku(const QSqlQuery& q, int sutun, const QList<int>& kuruslu)
    {
        QVariantList s;
        s.reserve(sutun);
        for (int c = 0; c < sutun; ++c)
            s << q.value(c);
        for (int c : kuruslu)
            if (!s[c].isNull())
                s[c] = Para::tl(s[c].toDouble()).tl();
        return s;
    }

    void oku(int n, int adet, const Gonder& gonder)
    {
        QList<QVariantList> parca;
        bool daha = false;
        while (sorgu->next()) {
            parca << satirOku(*sorgu, int(alanlar.size()), kurusSutunlari);
            if (parca.size() >= adet) {
                daha = true;
                break;
            }
        }
        if (!gecerli(n)) {
            sorgu.reset();
            return;
        }
        const bool hatali = sorgu->lastError().isValid() && !daha;
        if (hatali)
            qCWarning(lcSayfali).noquote() << "Liste okunamadı:" << sorgu->lastError().text();
        const QString hata = hatali ? hataMetni(sorgu->lastError()) : QString();
        // Read to the end: the read transaction ends, so checkpoints are not held back.
        if (!daha)
            sorgu.reset();
        gonder(alanlar, parca, daha, hata);
    }

    QAtomicInt& nesil;
    int calisan = -1;
    QString ad;
    std::optional<QSqlQuery> sorgu;
    QStringList alanlar;
    QList<int> kurusSutunlari;
};

namespace
{
QThread* isBaslat(QObject* isci, const QString& ad)
{
    auto* t = new QThread;
    t->setObjectName(ad);
    isci->moveToThread(t);
    t->start();
    return t;
}

void isBitir(QThread* t, SayfaIscisi* isci)
{
    QMetaObject::invokeMethod(
        isci, [isci] { isci->kapat(); }, Qt::BlockingQueuedConnection);
    t->quit();
    t->wait();
    delete isci;
    delete t;
}
} // namespace

SayfaliModel::SayfaliModel(QObject* parent) : QAbstractTableModel(parent)
{
    const QString onEk = QStringLiteral("sayfali_%1_").arg(quintptr(this), 0, 16);
    sayfaIscisi = new SayfaIscisi(nesil, onEk + QLatin1Char('s'));
    ozetIscisi = new SayfaIscisi(nesil, onEk + QLatin1Char('o'));
    sayfaIs = isBaslat(sayfaIscisi, QStringLiteral("liste"));
    ozetIs = isBaslat(ozetIscisi, QStringLiteral("liste_ozet"));
}

SayfaliModel::~SayfaliModel()
{
    nesil.fetchAndAddRelaxed(1);
    isBitir(sayfaIs, sayfaIscisi);
    isBitir(ozetIs, ozetIscisi);
}

void SayfaliModel::setSorgu(const QString& yeniSql, const QVariantMap& yeniDegerler)
{
    if (!sql.isEmpty() && yeniSql == sql && yeniDegerler == degerler) {
        baslat(true);
        return;
    }
    sql = yeniSql;
    degerler = yeniDegerler;
    sorguAlanlari = sorgununAlanlari(sql);
    baslat(false);
}

void SayfaliModel::yenile()
{
    baslat(true);
}

void SayfaliModel::setToplamAlanlari(const QStringList& alanlar)
{
    if (alanlar == toplamAlanlari)
        return;
    toplamAlanlari = alanlar;
    if (!sql.isEmpty())
        baslat(true);
}

void SayfaliModel::setFiltre(const QList<GridKosul>& yeni, const QString& arama,
                             const QList<GridKosul>& aramaIcin)
{
    kosullar = yeni;
    genelArama = arama.trimmed();
    aramaAlanlari = aramaIcin;
    if (!sql.isEmpty())
        baslat(false);
}

void SayfaliModel::sort(int sutun, Qt::SortOrder sira)
{
    const QString alan = sutun >= 0 && sutun < alanlar_.size() ? alanlar_.at(sutun) : QString();
    if (alan == siraAlani && (alan.isEmpty() || sira == siraYonu))
        return;
    siraAlani = alan;
    siraYonu = sira;
    if (!sql.isEmpty())
        baslat(false);
}

SayfaliModel::Is SayfaliModel::isHazirla(bool ozetli) const
{
    Is is;
    is.degerler = degerler;
    is.kurusAlanlari = kurusAlanlari;
    // Filters, sums and a sort on fields this statement lacks are left out.
    auto var = [&](const QString& alan) {
        return sorguAlanlari.isEmpty() || sorguAlanlari.contains(alan, Qt::CaseInsensitive);
    };
    auto ifade = [&](const QString& alan) -> QString {
        if (kurusAlanlari.contains(alan, Qt::CaseInsensitive))
            return QStringLiteral("kurus(") + ad(alan) + QLatin1Char(')');
        return ad(alan);
    };
    // Every typed text is a bound value; only the grid's own field names and formats are
    // written into the statement.
    QStringList kosul;
    int i = 0;
    for (const GridKosul& k : kosullar) {
        if (k.metin.trimmed().isEmpty() || !var(k.alan))
            continue;
        const QString p = QStringLiteral(":_k") + QString::number(i++);
        is.degerler.insert(p, k.metin);
        kosul << QStringLiteral("gridkosul(") + ifade(k.alan) + QLatin1Char(',') +
                     QString::number(int(k.bicim)) + QLatin1Char(',') + p + QLatin1Char(')');
    }
    if (!genelArama.isEmpty()) {
        QStringList herhangi;
        is.degerler.insert(QStringLiteral(":_a"), genelArama);
        for (const GridKosul& k : aramaAlanlari)
            if (var(k.alan))
                herhangi << QStringLiteral("gridiceren(") + ifade(k.alan) + QLatin1Char(',') +
                                QString::number(int(k.bicim)) + QStringLiteral(",:_a)");
        kosul << (herhangi.isEmpty()
                      ? QStringLiteral("0")
                      : QString(QLatin1Char('(') + herhangi.join(QStringLiteral(" or ")) +
                                QLatin1Char(')')));
    }
    const QString kaynak = QStringLiteral(" from (") + sql + QStringLiteral(") as t");
    const QString nerede = kosul.join(QStringLiteral(" and "));
    is.suzgecli = !nerede.isEmpty();
    const QString sira = var(siraAlani) ? siraAlani : QString();
    if (nerede.isEmpty() && sira.isEmpty())
        is.sql = sql;
    else {
        is.sql = QStringLiteral("select *") + kaynak;
        if (!nerede.isEmpty())
            is.sql += QStringLiteral(" where ") + nerede;
        if (!sira.isEmpty())
            is.sql += QStringLiteral(" order by ") + ifade(sira) +
                      QStringLiteral(" collate trsira") +
                      (siraYonu == Qt::DescendingOrder ? QStringLiteral(" desc")
                                                       : QStringLiteral(" asc"));
    }
    if (ozetli && (ozetIste || !toplamAlanlari.isEmpty())) {
        const QString uyan = nerede.isEmpty() ? QString() : QStringLiteral("case when ") + nerede;
        is.ozetSql = QStringLiteral("select count(*), ");
        if (uyan.isEmpty())
            is.ozetSql += QStringLiteral("count(*)");
        else
            is.ozetSql += QStringLiteral("sum(") + uyan + QStringLiteral(" then 1 else 0 end)");
        for (const QString& a : toplamAlanlari) {
            if (!var(a))
                is.ozetSql += QStringLiteral(", 0");
            else if (uyan.isEmpty())
                is.ozetSql += QStringLiteral(", sum(") + ifade(a) + QLatin1Char(')');
            else
                is.ozetSql += QStringLiteral(", sum(") + uyan + QStringLiteral(" then ") +
                              ifade(a) + QStringLiteral(" end)");
        }
        is.ozetSql += kaynak;
    }
    return is;
}

void SayfaliModel::baslat(bool koru)
{
    const bool onceki = yukleniyor();
    const int n = nesil.fetchAndAddRelaxed(1) + 1;
    Is is = isHazirla(true);
    // The rows on screen are kept until the new ones come (no empty flash); as many are read
    // at once as are shown now, within reason, so the current row keeps its place.
    is.ilk = koru ? qBound(ilkSayfa, int(satirlar.size()), 5000) : ilkSayfa;
    koruyarak = koru;
    sayfaBekleniyor = true;
    ekBekleniyor = false;
    ozetBekleniyor = !is.ozetSql.isEmpty();
    hata_.clear();
    QSqlDatabase db = myConn();
    const QString dosya = db.databaseName();
    const QString secenek = db.connectOptions();
    QMetaObject::invokeMethod(sayfaIscisi, [this, n, dosya, secenek, is] {
        sayfaIscisi->ac(n, dosya, secenek, is.sql, is.degerler, is.kurusAlanlari, is.ilk,
                        [this, n](const QStringList& a, const QList<QVariantList>& s, bool d,
                                  const QString& h) {
                            QMetaObject::invokeMethod(
                                this, [this, n, a, s, d, h] { sayfaGeldi(n, a, s, d, h); },
                                Qt::QueuedConnection);
                        });
    });
    // The count and sums wait for the first page: a list that fits in it (a report's few
    // thousand grouped rows, most filtered lists) is counted from its rows, and a grouped
    // statement is not run a second time.
    if (ozetBekleniyor) {
        ozetSql = is.ozetSql;
        ozetDegerleri = is.degerler;
        ozetSuzgecli = is.suzgecli;
        ozetDosya = dosya;
        ozetSecenegi = secenek;
    }
    durumBildir(onceki);
}

void SayfaliModel::ozetBaslat(int n)
{
    QMetaObject::invokeMethod(ozetIscisi, [this, n, dosya = ozetDosya, secenek = ozetSecenegi,
                                           sql = ozetSql, degerler = ozetDegerleri] {
        QString h;
        const auto s = ozetIscisi->satir(n, dosya, secenek, sql, degerler, &h);
        if (nesil.loadRelaxed() != n)
            return;
        QList<double> t;
        for (int i = 2; s && i < s->size(); ++i)
            t << s->at(i).toDouble();
        const qint64 b = s ? s->value(1).toLongLong() : -1;
        const qint64 h2 = s ? s->value(0).toLongLong() : -1;
        QMetaObject::invokeMethod(
            this, [this, n, b, h2, t, h] { ozetGeldi(n, b, h2, t, h); }, Qt::QueuedConnection);
    });
}

void SayfaliModel::sayfaGeldi(int n, const QStringList& alanlar, const QList<QVariantList>& yeni,
                              bool d, const QString& h)
{
    if (n != nesil.loadRelaxed())
        return;
    const bool onceki = yukleniyor();
    bool sayildi = false;
    if (sayfaBekleniyor && ozetBekleniyor) {
        if (!h.isEmpty()) {
            // The statement itself failed: nothing to count.
            ozetBekleniyor = false;
            bulunan = tumu = -1;
            toplamlar.clear();
            sayildi = true;
        } else if (!d && !ozetSuzgecli) {
            // Every row is here and none was filtered out: they are the count and the sums.
            // Money fields came rounded to the kuruş, as the statement would sum them.
            QList<double> t;
            for (const QString& a : toplamAlanlari) {
                int c = -1;
                for (int i = 0; i < alanlar.size() && c < 0; ++i)
                    if (alanlar.at(i).compare(a, Qt::CaseInsensitive) == 0)
                        c = i;
                double top = 0;
                for (const QVariantList& r : yeni)
                    top += c < 0 ? 0.0 : r.value(c).toDouble();
                t << top;
            }
            ozetBekleniyor = false;
            bulunan = tumu = yeni.size();
            toplamlar = t;
            sayildi = true;
        } else {
            ozetBaslat(n);
        }
    }
    if (sayfaBekleniyor) {
        // The first page of a statement.
        sayfaBekleniyor = false;
        if (koruyarak && alanlar == alanlar_) {
            const int eski = int(satirlar.size()), gelen = int(yeni.size());
            if (gelen < eski) {
                beginRemoveRows({}, gelen, eski - 1);
                satirlar.resize(gelen);
                endRemoveRows();
            }
            for (int r = 0; r < qMin(eski, gelen); ++r)
                satirlar[r] = yeni[r];
            if (qMin(eski, gelen) > 0)
                emit dataChanged(index(0, 0), index(qMin(eski, gelen) - 1, columnCount() - 1));
            if (gelen > eski) {
                beginInsertRows({}, eski, gelen - 1);
                satirlar = yeni;
                endInsertRows();
            }
        } else {
            beginResetModel();
            alanlar_ = alanlar;
            satirlar = yeni;
            endResetModel();
        }
    } else if (ekBekleniyor) {
        ekBekleniyor = false;
        if (!yeni.isEmpty()) {
            beginInsertRows({}, int(satirlar.size()), int(satirlar.size() + yeni.size() - 1));
            satirlar += yeni;
            endInsertRows();
        }
    }
    daha = d;
    if (!h.isEmpty())
        hata_ = h;
    if (sayildi)
        emit ozetDegisti();
    durumBildir(onceki);
}

void SayfaliModel::ozetGeldi(int n, qint64 b, qint64 t, const QList<double>& sums, const QString& h)
{
    if (n != nesil.loadRelaxed())
        return;
    const bool onceki = yukleniyor();
    ozetBekleniyor = false;
    bulunan = b;
    tumu = t;
    toplamlar = sums;
    if (!h.isEmpty())
        hata_ = h;
    emit ozetDegisti();
    durumBildir(onceki);
}

void SayfaliModel::durumBildir(bool onceki)
{
    if (onceki != yukleniyor())
        emit yukleniyorDegisti(yukleniyor());
}

double SayfaliModel::toplam(const QString& alan) const
{
    for (int i = 0; i < toplamAlanlari.size() && i < toplamlar.size(); ++i)
        if (toplamAlanlari.at(i).compare(alan, Qt::CaseInsensitive) == 0)
            return toplamlar.at(i);
    return 0.0;
}

bool SayfaliModel::bekle(int ms)
{
    if (!yukleniyor())
        return true;
    QEventLoop dongu;
    QTimer zaman;
    zaman.setSingleShot(true);
    connect(&zaman, &QTimer::timeout, &dongu, &QEventLoop::quit);
    connect(this, &SayfaliModel::yukleniyorDegisti, &dongu, [&](bool y) {
        if (!y)
            dongu.quit();
    });
    zaman.start(ms);
    dongu.exec(QEventLoop::ExcludeUserInputEvents);
    return !yukleniyor();
}

QList<QVariantList> SayfaliModel::tumSatirlar(const GridFiltre& filtre, QStringList* alanlar)
{
    // The printed list's filter may differ from the one on screen; the sort is the screen's.
    const QList<GridKosul> ekrandaki = kosullar;
    const QString ekrandakiArama = genelArama;
    kosullar = filtre.kosullar;
    genelArama.clear();
    const Is is = isHazirla(false);
    kosullar = ekrandaki;
    genelArama = ekrandakiArama;

    const int n = nesil.loadRelaxed();
    QSqlDatabase db = myConn();
    const QString dosya = db.databaseName();
    const QString secenek = db.connectOptions();
    QList<QVariantList> sonuc;
    QStringList okunanAlanlar;
    QString h;
    bool bitti = false;
    QEventLoop dongu;
    QMetaObject::invokeMethod(ozetIscisi, [&, n, dosya, secenek, is] {
        sonuc = ozetIscisi->hepsi(n, dosya, secenek, is.sql, is.degerler, is.kurusAlanlari,
                                  &okunanAlanlar, &h);
        QMetaObject::invokeMethod(
            &dongu,
            [&] {
                bitti = true;
                dongu.quit();
            },
            Qt::QueuedConnection);
    });
    if (!bitti)
        dongu.exec(QEventLoop::ExcludeUserInputEvents);
    if (!h.isEmpty())
        hata_ = h;
    if (alanlar)
        *alanlar = alanlar_.isEmpty() ? okunanAlanlar : alanlar_;
    // The rows in the order of the fields the model shows.
    if (okunanAlanlar != alanlar_ && !alanlar_.isEmpty())
        for (QVariantList& s : sonuc) {
            QVariantList d;
            for (const QString& a : alanlar_)
                d << s.value(int(okunanAlanlar.indexOf(a)));
            s = d;
        }
    return sonuc;
}

int SayfaliModel::alanNo(const QString& alan) const
{
    for (int i = 0; i < alanlar_.size(); ++i)
        if (alanlar_.at(i).compare(alan, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant SayfaliModel::deger(int satir, const QString& alan) const
{
    const int c = alanNo(alan);
    if (satir < 0 || satir >= satirlar.size() || c < 0)
        return {};
    return satirlar.at(satir).value(c);
}

int SayfaliModel::rowCount(const QModelIndex& p) const
{
    return p.isValid() ? 0 : int(satirlar.size());
}

int SayfaliModel::columnCount(const QModelIndex& p) const
{
    return p.isValid() ? 0 : int(alanlar_.size());
}

QVariant SayfaliModel::data(const QModelIndex& i, int rol) const
{
    if (!i.isValid() || (rol != Qt::DisplayRole && rol != Qt::EditRole))
        return {};
    return satirlar.at(i.row()).value(i.column());
}

QVariant SayfaliModel::headerData(int s, Qt::Orientation o, int rol) const
{
    if (o == Qt::Horizontal && rol == Qt::DisplayRole && s >= 0 && s < alanlar_.size())
        return alanlar_.at(s);
    return QAbstractTableModel::headerData(s, o, rol);
}

bool SayfaliModel::canFetchMore(const QModelIndex& p) const
{
    return !p.isValid() && daha && !sayfaBekleniyor && !ekBekleniyor;
}

void SayfaliModel::fetchMore(const QModelIndex& p)
{
    if (!canFetchMore(p))
        return;
    const bool onceki = yukleniyor();
    ekBekleniyor = true;
    const int n = nesil.loadRelaxed();
    const int adet = sayfa;
    QMetaObject::invokeMethod(sayfaIscisi, [this, n, adet] {
        sayfaIscisi->devam(n, adet,
                           [this, n](const QStringList& a, const QList<QVariantList>& s, bool d,
                                     const QString& h) {
                               QMetaObject::invokeMethod(
                                   this, [this, n, a, s, d, h] { sayfaGeldi(n, a, s, d, h); },
                                   Qt::QueuedConnection);
                           });
    });
    durumBildir(onceki);
}
