#pragma once

#include <QString>
#include <QStringList>

// What an opener hands the account transaction dialog: the caption, the payment type name, the
// movement code, the direction and the code of the account ("KASA", "BANKA").
struct CariIslemIstegi {
    QString baslik;
    QString odemeTipi;
    QString kod;
    QString gcKodu;
    QString cariKodu;
};

// The kinds of the program's own message dialog.
enum TMesajTipi { mtBilgi = 0, mtSoru = 1, mtHata = 2, mtUyari = 3 };

// The one way the rules reach the person at the till. The program installs the
// widget implementation; tests install a scripted one that answers from a queue.
class Etkilesim
{
public:
    virtual ~Etkilesim() = default;

    // The program's own modal dialog; true when "EVET" was pressed.
    virtual bool mesaj(const QString& metin, TMesajTipi tip) = 0;
    // The platform's plain message box, used where a routine bypasses the own dialog.
    virtual void duzMesaj(const QString& metin) = 0;
    // The same box telling of a failure (an error icon, the caption "Hata"). A port that makes
    // no difference shows it as a plain message.
    virtual void duzHata(const QString& metin) { duzMesaj(metin); }
    // The numeric dialog with this caption and the box prefilled with onMetin: returns the
    // accepted number, 0 when cancelled.
    virtual double sayiGir(const QString& baslik, const QString& onMetin) = 0;
    // The till's return-price choice for a product: typed or picked from its past sale prices.
    // Returns the chosen price, 0 when none was chosen.
    virtual double iadeFiyatiSec(int stokId, const QString& stokAdi) = 0;
    // A short tone. Tones never hold up the till; those of long warnings play meanwhile.
    virtual void ton(int frekans, int sureMs) = 0;
    // The account transaction dialog on the account with this code, shown modally; true when it
    // saved a transaction. A port without that dialog saves nothing.
    virtual bool cariIslemGir(const CariIslemIstegi&) { return false; }

    static Etkilesim* aktif();
    // Installs the port; returns the one it replaces. Does not take ownership.
    static Etkilesim* kur(Etkilesim* yeni);
};

void bilgiMesaji(const QString& metin);
// A failure told in the program's own dialog: an error icon and the caption "Hata".
void hataMesaji(const QString& metin);
bool onayAl(const QString& metin);
void duzMesaj(const QString& metin);
void duzHata(const QString& metin);
double sayiGir(const QString& baslik, const QString& onMetin = QString());
double iadeFiyatiSec(int stokId, const QString& stokAdi);
void ton(int frekans, int sureMs);
bool cariIslemGir(const CariIslemIstegi& istek);
