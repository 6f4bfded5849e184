#pragma once

#include <QString>
#include <QtGlobal>

// Fixed rows and codes of the data model that the program relies on. They are written by the
// schema script; everything that writes or reads them by meaning names them from here.

namespace Cari
{
inline constexpr qint64 perakende = -99; // walk-in customer, "PERAKENDE"
inline constexpr qint64 fatura = -98;    // stock documents, "FATURA"
inline constexpr qint64 kasa = -97;      // cash drawer, "KASA"
inline constexpr qint64 banka = -96;     // bank, "BANKA"
inline const QString perakendeAdi = QStringLiteral("PERAKENDE");
} // namespace Cari

// The till number every account movement carries (carihar.kasaid).
inline constexpr int kasaNo = 999;

// Movement codes (fatura.tipi, stokhar.tipi, carihar.tipi).
namespace Kod
{
inline const QString hizliSatis = QStringLiteral("HS");
inline const QString hizliSatisVeresiye = QStringLiteral("HSV");
inline const QString parcali = QStringLiteral("PARCALI");
inline const QString parcaliSatis = QStringLiteral("PS");
inline const QString tahsilat = QStringLiteral("TAHSILAT");
inline const QString satisFaturasi = QStringLiteral("SF");
inline const QString satisFaturasiVeresiye = QStringLiteral("SFV");
inline const QString alisFaturasi = QStringLiteral("AF");
inline const QString alisFaturasiVeresiye = QStringLiteral("AFV");
inline const QString stokGiris = QStringLiteral("SG");
inline const QString stokCikis = QStringLiteral("SC");
inline const QString kasaTahsilat = QStringLiteral("KT");
inline const QString odeme = QStringLiteral("KO");
inline const QString borcEkle = QStringLiteral("CB");
inline const QString alacakEkle = QStringLiteral("CA");
inline const QString bankaGiris = QStringLiteral("BA");
inline const QString bankaCikis = QStringLiteral("BC");
inline const QString kasaGiris = QStringLiteral("KA");
inline const QString kasaCikis = QStringLiteral("KC");
inline const QString gelir = QStringLiteral("GL");
inline const QString gider = QStringLiteral("GD");
} // namespace Kod

// Directions (gckodu): goods or money in and out.
namespace Yon
{
inline const QString giris = QStringLiteral("G");
inline const QString cikis = QStringLiteral("C");
// The split sale books its charge and collections as debit and credit.
inline const QString borc = QStringLiteral("B");
inline const QString alacak = QStringLiteral("A");
} // namespace Yon

// Payment type names (odemetipi.adi).
namespace OdemeTipi
{
inline const QString nakit = QStringLiteral("NAKİT");
inline const QString krediKarti = QStringLiteral("KREDİ KARTI");
inline const QString veresiye = QStringLiteral("VERESİYE");
inline const QString cari = QStringLiteral("CARİ");
} // namespace OdemeTipi
