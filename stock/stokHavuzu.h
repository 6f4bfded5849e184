#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <optional>

class QThread;

// The regional price pool: what other shops charge for a barcode this shop does not know, and
// the upload of this shop's catalogue to it.

struct TFiyatOneri {
    double SatisFiyat1 = 0, SatisFiyat2 = 0, AlisFiyat = 0;
    QString Il, Ilce;
};
using TFiyatOneriDizi = QList<TFiyatOneri>;

struct HavuzCevabi {
    QString stokAdi;
    TFiyatOneriDizi fiyatlar;
};

// A query value: ASCII letters, digits and "-._~" as they are; everything else as the
// percent-encoded bytes of its UTF-8 form.
QString urlKodla(const QString& deger);

// The service's answer to a price query: a name and at least one usable suggestion, or none.
std::optional<HavuzCevabi> fiyatCevabiCoz(const QByteArray& govde);

// What the cashier took from the suggestions: the name and the prices of the new product.
struct HavuzSecimi {
    QString stokAdi;
    double satisFiyati = 0, alisFiyati = 0;
};
// Shows the suggestions for a barcode and returns the choice; none when the cashier cancelled.
// The stock screens install the dialog; without one the first suggestion is taken as it is.
using HavuzSecici = std::function<std::optional<HavuzSecimi>(const HavuzCevabi&, const QString&)>;
void havuzSeciciKur(HavuzSecici secici);
std::optional<HavuzSecimi> havuzOnerisiSec(const HavuzCevabi& cevap, const QString& barkod);

// Asks the pool (at most a few seconds: the cashier is waiting). None on any failure.
std::optional<HavuzCevabi> stokHavuzuFiyatSor(const QString& barkod, const QString& il,
                                              const QString& kod);

// One upload request: the query that follows the base address and the JSON array.
struct YuklemeParcasi {
    QString ek; // "&batch=1&ilk=1", "&batch=2&ilk=0" ...
    QByteArray json;
};
// The catalogue read from a connection by name, cut into the service's batches.
QList<YuklemeParcasi> yuklemeParcalari(const QString& baglantiAdi);

// The catalogue's upload, one at a time, off the caller's thread on its own read-only
// connection. A run that is still going when the next is asked for makes that one a no-op.
class StokHavuzuGonderici : public QObject
{
    Q_OBJECT
public:
    explicit StokHavuzuGonderici(QObject* parent = nullptr);
    ~StokHavuzuGonderici() override; // waits for a running upload to stop

    // Starts an upload of the database file veritabaniYolu (myConn's name, as the till passes
    // it, or a plain path) when the installation's code and province are known; false when none
    // was started. A database that does not open and a batch that is not taken go to the log.
    bool baslat(const QString& veritabaniYolu);
    bool calisiyor() const;

signals:
    // One batch sent (or failed) by the upload; from the worker thread.
    void parcaGonderildi(int no, bool basarili);
    void bitti();

private:
    QThread* is = nullptr;
    std::atomic_bool durdur{false};
};
