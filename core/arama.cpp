#include "core/arama.h"

#include "core/veritabani.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <sqlite3.h>

Q_LOGGING_CATEGORY(lcArama, "torvel.arama")

QString aramaAnahtari(const QString& metin)
{
    QString s;
    s.reserve(metin.size());
    for (const QChar c : metin) {
        switch (c.unicode()) {
        case u'I':
            s += u'ı';
            break;
        case u'İ':
            s += u'i';
            break;
        case u'Ş':
            s += u'ş';
            break;
        case u'Ğ':
            s += u'ğ';
            break;
        case u'Ü':
            s += u'ü';
            break;
        case u'Ö':
            s += u'ö';
            break;
        case u'Ç':
            s += u'ç';
            break;
        case u'Â':
            s += u'â';
            break;
        case u'Î':
            s += u'î';
            break;
        case u'Û':
            s += u'û';
            break;
        default:
            s += (c >= u'A' && c <= u'Z') ? QChar(c.unicode() + (u'a' - u'A')) : c;
        }
    }
    return s;
}

QString icerenIfade(const QString& sutunlar, const QString& anahtar)
{
    QString t = anahtar;
    t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return sutunlar + QStringLiteral(" : \"") + t + QLatin1Char('"');
}

QVariant AramaModeli::data(const QModelIndex& i, int rol) const
{
    if (!i.isValid() || (rol != Qt::DisplayRole && rol != Qt::EditRole))
        return {};
    return satirlar.at(i.row()).value(i.column());
}

QVariant AramaModeli::headerData(int s, Qt::Orientation o, int rol) const
{
    if (o == Qt::Horizontal && rol == Qt::DisplayRole && s >= 0 && s < alanlar.size())
        return alanlar.at(s);
    return QAbstractTableModel::headerData(s, o, rol);
}

void AramaModeli::temizle(const QStringList& yeniAlanlar)
{
    beginResetModel();
    alanlar = yeniAlanlar;
    satirlar.clear();
    endResetModel();
}

void AramaModeli::ekle(const QList<QVariantList>& yeni)
{
    if (yeni.isEmpty())
        return;
    beginInsertRows({}, int(satirlar.size()), int(satirlar.size() + yeni.size() - 1));
    satirlar += yeni;
    endInsertRows();
}

QVariant AramaModeli::deger(int satir, const QString& alan) const
{
    const qsizetype c = alanlar.indexOf(alan);
    if (satir < 0 || satir >= satirlar.size() || c < 0)
        return {};
    return satirlar.at(satir).value(c);
}

// Lives on the search thread; every member is touched there only, apart from the generation
// counter it shares with AramaIsi.
class AramaIscisi : public QObject
{
public:
    AramaIscisi(QAtomicInt& nesil, QString ad) : nesil(nesil), ad(std::move(ad)) {}

    // Stops SQLite between steps when a newer search has been asked for.
    static int ilerleme(void* p)
    {
        auto* i = static_cast<AramaIscisi*>(p);
        return i->nesil.loadRelaxed() != i->calisan ? 1 : 0;
    }

    bool baglan(const QString& dosya, const QString& secenek)
    {
        const bool yeni = !QSqlDatabase::contains(ad) ||
                          !QSqlDatabase::database(ad, false).isOpen() ||
                          QSqlDatabase::database(ad, false).databaseName() != dosya;
        QString hata;
        sqlite3* vt = okumaBaglantisi(ad, dosya, secenek, &hata);
        if (!vt) {
            qCWarning(lcArama).noquote() << "Arama bağlantısı açılamadı:" << hata;
            return false;
        }
        if (yeni)
            sqlite3_progress_handler(vt, 200, &AramaIscisi::ilerleme, this);
        return true;
    }

    template <class Gonder>
    void calistir(int n, const QString& dosya, const QString& secenek, const AramaSorgusu& s,
                  Gonder gonder)
    {
        calisan = n;
        if (nesil.loadRelaxed() != n || !baglan(dosya, secenek))
            return;
        QSqlQuery q(QSqlDatabase::database(ad, false));
        q.setForwardOnly(true);
        if (!q.prepare(s.sql)) {
            qCWarning(lcArama).noquote() << "Arama hazırlanamadı:" << q.lastError().text();
            return;
        }
        for (const QVariant& v : s.degerler)
            q.addBindValue(v);
        if (!q.exec()) {
            if (nesil.loadRelaxed() == n)
                qCWarning(lcArama).noquote() << "Arama:" << q.lastError().text();
            return;
        }
        const QSqlRecord r = q.record();
        QStringList alanlar;
        for (int c = 0; c < r.count(); ++c)
            alanlar << r.fieldName(c);
        QList<QVariantList> parca;
        QElapsedTimer t;
        t.start();
        bool ilk = true;
        while (q.next()) {
            QVariantList satir;
            satir.reserve(r.count());
            for (int c = 0; c < r.count(); ++c)
                satir << q.value(c);
            parca << satir;
            // The first rows go at once, the rest in batches: the list fills as they come.
            if (t.elapsed() >= 50 || (ilk && parca.size() >= 20)) {
                if (nesil.loadRelaxed() != n)
                    return;
                gonder(alanlar, parca, false);
                parca.clear();
                ilk = false;
                t.restart();
            }
        }
        if (nesil.loadRelaxed() != n)
            return; // cancelled: what was read is dropped
        gonder(alanlar, parca, true);
    }

    void kapat()
    {
        if (!QSqlDatabase::contains(ad))
            return;
        QSqlDatabase::database(ad, false).close();
        QSqlDatabase::removeDatabase(ad);
    }

private:
    QAtomicInt& nesil;
    int calisan = -1;
    QString ad;
};

AramaIsi::AramaIsi(AramaModeli* m, QObject* parent) : QObject(parent), model(m)
{
    is = new QThread;
    is->setObjectName(QStringLiteral("arama"));
    isci = new AramaIscisi(nesil, QStringLiteral("arama_%1").arg(quintptr(this), 0, 16));
    isci->moveToThread(is);
    is->start();
}

AramaIsi::~AramaIsi()
{
    iptal();
    QMetaObject::invokeMethod(
        isci, [i = isci] { i->kapat(); }, Qt::BlockingQueuedConnection);
    is->quit();
    is->wait();
    delete isci;
    delete is;
}

void AramaIsi::ara(const AramaSorgusu& s)
{
    const int n = nesil.fetchAndAddRelaxed(1) + 1;
    suren = n;
    QSqlDatabase db = myConn();
    const QString dosya = db.databaseName();
    const QString secenek = db.connectOptions();
    QMetaObject::invokeMethod(isci, [this, n, dosya, secenek, s] {
        isci->calistir(n, dosya, secenek, s,
                       [this, n](const QStringList& a, const QList<QVariantList>& p, bool son) {
                           QMetaObject::invokeMethod(
                               this, [this, n, a, p, son] { parcaGeldi(n, a, p, son); },
                               Qt::QueuedConnection);
                       });
    });
}

void AramaIsi::iptal()
{
    nesil.fetchAndAddRelaxed(1);
    suren = -1;
}

bool AramaIsi::suruyor() const
{
    return suren >= 0;
}

void AramaIsi::parcaGeldi(int n, const QStringList& alanlar, const QList<QVariantList>& satirlar,
                          bool son)
{
    // A newer search was asked for after these rows were read.
    if (n != nesil.loadRelaxed())
        return;
    // The old rows stay until the first of the new ones come: no empty flash between keys.
    if (ilkParca != n) {
        model->temizle(alanlar);
        ilkParca = n;
    }
    model->ekle(satirlar);
    if (son) {
        suren = -1;
        emit bitti();
    }
}
