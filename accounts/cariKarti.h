#pragma once

#include <QObject>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

class QSqlQueryModel;

// The account card: one cari row as the card edits it, its mode, the save checks in their
// order, and the deletion of the account. The window shows what this holds and forwards every
// action here.
class CariKarti : public QObject
{
    Q_OBJECT
public:
    enum Durum { Gozat, Duzenle, Ekle };
    // How the card was opened: from a list for a new account, from the service job screen for a
    // new customer, from invoice entry for a quick account, from a list for editing.
    enum Mod { YeniMod, ServisMod, HizliMod, DuzenleMod };
    static const QString yeniBaslik;         // "Yeni Cari Kaydı"
    static const QString hizliBaslik;        // "Hizli Cari Kayit"
    static const QString duzenleBaslik;      // "Cari Kartı Düzenle"
    static const QString listeSaticiBasligi; // the supplier list's caption, "Cari Kartlar"
    static const QString aliciTipi;          // "ALICI"
    static const QString saticiTipi;         // "SATICI"

    explicit CariKarti(QObject* parent = nullptr);

    // A new account from a list: the type preset by the list's caption ("Cari Kartlar": SATICI,
    // any other: ALICI).
    void yeniKayit(const QString& listeBasligi);
    // A new customer for a service job: type ALICI.
    void servisIcinYeni();
    // The quick account of invoice entry: the type of the invoice's other side (ALICI for a
    // sales invoice, SATICI for a purchase invoice).
    void hizliKayit(const QString& tipAdi);
    // Editing the account with this id; false when there is none. The navigator's append then
    // presets the type of the account on show: "+" on a customer's card adds a customer.
    bool duzenlemeIcinAc(qint64 id);

    Mod mod() const { return mod_; }
    QString baslik() const;
    Durum durum() const { return durum_; }
    bool degisiklikVar() const { return durum_ != Gozat; }
    // The code is the key the transactions and the cash screen find an account by.
    bool kodKilitli() const { return mod_ == DuzenleMod && durum_ != Ekle; }
    // The stored account's id; 0 while it is being inserted.
    qint64 id() const;

    QVariant deger(const QString& alan) const;
    // A value typed on the card; a stored row goes into edit state by itself.
    void ayarla(const QString& alan, const QVariant& deger);
    // The caritip rows ALICI and SATICI (id, adi), in the order of their ids.
    QSqlQueryModel* tipler() const { return tipler_; }

    // Navigator: append ("CARİ EKLEME"), edit, post, delete.
    void ekle();
    void duzenle();
    // The checks in order, then the row. True when written ("Cari Kaydı Yapıldı"): the card
    // then closes.
    bool kaydet();
    // Deleting the account: permission, the guard, the question. True when deleted.
    bool sil();
    void iptal();
    // Closing: true when it may close; unsaved changes are asked about and dropped.
    bool kapatilabilir();

    // Where the last refused save wants the focus: "CARIKODU", "CARIADI" or empty.
    QString odak() const { return odak_; }

    // True when the account has movements, documents or service jobs: it may not be deleted.
    static bool kayitliHareketVar(qint64 id);
    // Deletes one account after the permission, the guard (with the list's or the card's
    // message) and the question. True when deleted.
    static bool hesabiSil(qint64 id, const QString& hareketVarMesaji);

signals:
    void degisti();

private:
    void kayitKur(const QSqlRecord& r, Durum d);
    bool reddet(const QString& mesaj, const QString& odak);
    void tipAyarla(const QString& adi);
    void yaz(); // throws VeritabaniHatasi

    QSqlRecord bos_;
    QSqlRecord kayit;
    QSqlRecord sakli;
    Durum durum_ = Gozat;
    Mod mod_ = YeniMod;
    QString varsayilanTip;
    QString odak_;
    QSqlQueryModel* tipler_ = nullptr;
};
