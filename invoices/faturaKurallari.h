#pragma once

#include "core/para.h"
#include "reports/raporVeriSeti.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

class QSqlQueryModel;

// Purchase and sales invoices: what the kind decides, the line and total rules, the line buffer
// of one invoice screen, and the routines of the invoice screen without its widgets.

namespace FaturaCesidi
{
inline const QString alis = QStringLiteral("Alış Faturası");
inline const QString satis = QStringLiteral("Satış Faturası");
// Only exactly "Alış Faturası" is a purchase; every other kind is handled as a sale.
bool alisMi(const QString& tur);
QString seri(const QString& tur);                           // "AF" / "SF"
QString gcKodu(const QString& tur);                         // "G" / "C"
QString tipi(const QString& tur, const QString& odemeTuru); // AF, AFV, SF, SFV
// The stok column a new line's price comes from; seviye 0..2 is the sales price level.
QString fiyatSutunu(const QString& tur, int seviye);
QString sablonYolu(const QString& tur); // Raporlar\alis_Faturasi.fr3 / satis_Faturasi.fr3
} // namespace FaturaCesidi

// The payment type that puts an invoice on account.
inline const QString cariOdemeTuru = QStringLiteral("CARI");

// A money text as the totals show it ("1.234,56 ₺") back into a number; 0 when unreadable.
// Independent of the system's locale.
double ParaMetniniCoz(const QString& metin);

// One line of an invoice as it is being edited.
struct FaturaKalemi {
    qint64 stokId = 0;
    QString barkod, stokKodu, stokAdi;
    qint64 birimId = 0;
    QString birimAdi;
    double fiyat = 0, kdv = 0, miktar = 1;
    double iskonto = 0, iskonto2 = 0, iskonto3 = 0; // percents

    double brut() const;   // fiyat × miktar
    double net() const;    // after the discounts above zero
    double toplam() const; // net with VAT, a currency value of four decimals
};

struct FaturaToplamlari {
    Para yekun, iskonto, araToplam, kdvToplam, genelToplam;
};

// The five totals over the lines in order, each rounded half away from zero to the kuruş.
FaturaToplamlari ToplamlariHesapla(const QList<FaturaKalemi>& kalemler);

// Why a line cannot be saved; empty when it can.
QString kalemHatasi(const FaturaKalemi& k);

// The line buffer of one invoice screen, in memory: another screen or workstation never
// touches it. Its fields keep the names of the report's "FaturaDetay" dataset.
class FaturaKalemModeli : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Sutun {
        Id,
        Barkod,
        StokId,
        StokKodu,
        StokAdi,
        BirimId,
        BirimAdi,
        Miktar,
        Fiyat,
        Kdv,
        Iskonto,
        Iskonto2,
        Iskonto3,
        Toplam,
        SutunSayisi
    };
    explicit FaturaKalemModeli(QObject* parent = nullptr);

    static QString alanAdi(int sutun);

    int rowCount(const QModelIndex& p = {}) const override;
    int columnCount(const QModelIndex& p = {}) const override;
    QVariant data(const QModelIndex& i, int role = Qt::DisplayRole) const override;
    QVariant headerData(int s, Qt::Orientation o, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& i) const override;
    // A typed text ("12,5") or a number. A value the line cannot take is refused with a
    // message and the cell keeps its value.
    bool setData(const QModelIndex& i, const QVariant& v, int role = Qt::EditRole) override;

    const QList<FaturaKalemi>& kalemler() const { return satirlar; }
    void ekle(const FaturaKalemi& k);
    void sil(int satir);
    void temizle();
    void setFiyat(int satir, double fiyat);
    void hepsiniKoy(const QList<FaturaKalemi>& k);

signals:
    // A line was posted, added, removed, or the buffer was emptied or refilled.
    void degisti();

private:
    QList<FaturaKalemi> satirlar;
    QList<qint64> idler;
    qint64 sonId = 0;
};

// What invoice entry knows and does, without its widgets.
class FaturaIslemi : public QObject
{
    Q_OBJECT
public:
    explicit FaturaIslemi(QObject* parent = nullptr);

    QString FaturaTuru = FaturaCesidi::satis;
    qint64 DuzenlenecekFaturaID = 0;
    bool alisMi() const { return FaturaCesidi::alisMi(FaturaTuru); }

    // The header as the screen shows it.
    QString seri, faturaNo, aciklama;
    QDateTime tarih, vadeTarihi;
    QString odemeTuru;     // a name of odemetur
    int fiyatSeviyesi = 0; // 0..2: Satış Fiyatı 1..3
    qint64 cariId = 0;     // 0: no account chosen

    FaturaKalemModeli* kalemler = nullptr;
    QSqlQueryModel* qCariList = nullptr;  // id, cariadi, tip of the buyers and sellers
    QSqlQueryModel* qOdemeTuru = nullptr; // odemetur by sira
    QSqlQueryModel* qCariTipleri = nullptr;
    FaturaToplamlari toplamlar;

    void cariListesiniYenile();
    // The account of a name in the list: exactly as listed, else without regard to Turkish
    // letter case when one account has it; 0 when none.
    qint64 cariBul(const QString& ad) const;
    QString cariAdi(qint64 id) const;
    QString cariKodu(qint64 id) const;
    QString cariTipAdi(qint64 id) const; // the caritip name of the account

    void GeciciKalemleriTemizle();
    const FaturaToplamlari& ToplamlariHesapla();
    void YeniFaturaHazirla();
    QString SonrakiFaturaNo() const;
    bool FaturaYukle(qint64 id);

    // A product as a new line at the kind's price; false when there is no such product.
    bool urunEkle(qint64 stokId);
    // Sales only: every line at the price of this level.
    void fiyatSeviyesiDegisti(int seviye);
    // Asks "Secili kalem silinsin mi?"; true when deleted.
    bool kalemSil(int satir);

    enum class Odak { Yok, Cari, FaturaNo, Kalemler };
    struct KayitSonucu {
        bool yazildi = false;
        Odak odak = Odak::Yok;
        qint64 faturaId = 0;
    };
    // The checks in order, the question, then payment, header, lines and movement in one
    // transaction. Nothing is written unless everything is; the lines stay on failure.
    KayitSonucu kaydet();

    // The report's datasets: "FaturaDetay", "Cari" (the chosen account only), "Toplamlar", and
    // the shop's own row as "Firma".
    RaporVeriSeti dsDetay, dsCari, dsToplamlar, dsFirma;
    void raporVerisiniHazirla();

signals:
    void toplamlarDegisti();
};
