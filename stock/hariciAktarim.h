#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

// Products copied from another shop program's stock database on its own server, reached over
// ODBC (FreeTDS for SQL Server; any other ODBC driver by name, which is how tests reach a
// SQLite file).
struct BaglantiAyari {
    QString sunucu; // "10.0.0.5\SQLEXPRESS" or "10.0.0.5,1433"
    QString veritabani = QStringLiteral("KAVELA");
    QString kullanici = QStringLiteral("sa");
    QString sifre;
    QString surucu; // empty: FreeTDS
};

namespace HariciAktarim
{
// baglanti.ini in the installation folder, section [MSSQL]; defaults where it has nothing.
BaglantiAyari ayarOku();
// Writes the file readable by its owner only: it holds the password. Empty text on success.
QString ayarKaydet(const BaglantiAyari& a);
// The ODBC connection text for the settings.
QString baglantiMetni(const BaglantiAyari& a);

struct Sonuc {
    bool yapildi = false;
    int yazilan = 0;
    QStringList atlananlar; // why each skipped row was not written
    int barkodsuz = 0;      // rows with only blanks for a barcode, left out without a word
};

// A product row of the other program as its driver gives it: texts as they are, numbers as NULL,
// integers, reals or texts.
struct KaynakSatiri {
    QString kod, ad, barkod, barkod2, barkod3;
    QVariant kdv, fiyat1, fiyat2, alis;
};

// "Veri Çek": every source product with a main barcode, inserted or updated by barcode in one
// transaction. Messages go through the interaction port. ilerleme(satir, toplam) per row.
Sonuc aktar(const BaglantiAyari& a, const std::function<void(int, int)>& ilerleme = {});
// The rows read, written as aktar writes them: texts trimmed; a row without a name, with a
// price that is no amount from 0 to 1.000.000.000 TL, a VAT rate outside 0–100 or a barcode of
// another product is skipped with its reason; NULL VAT is 18, a NULL price 0.
Sonuc satirlariYaz(QList<KaynakSatiri> satirlar,
                   const std::function<void(int, int)>& ilerleme = {});
} // namespace HariciAktarim
