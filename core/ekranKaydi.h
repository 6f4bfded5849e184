#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <functional>

class QSqlRecord;
class QWidget;

// The screens of the subsystems, opened by name. Each subsystem registers its openers once at
// start; the main window and other subsystems open them without including their headers, and
// an entry whose screen nobody registered is shown disabled.
namespace EkranKaydi
{
// Opens the screen over `sahip` (the window it is opened from; may be null), usually modally.
using Acici = std::function<void(QWidget* sahip)>;
// Opens a screen for one row (a product of the master list ...); true when it saved something.
using KayitAcici = std::function<bool(const QSqlRecord& kayit, QWidget* sahip)>;

// A later registration under the same name replaces the earlier one.
void kaydet(const QString& ad, Acici acici);
void kaydet(const QString& ad, KayitAcici acici);
void sil(const QString& ad);

bool var(const QString& ad);
bool kayitAcicisiVar(const QString& ad);
// The names registered, sorted: the screens, and those opened for one row.
QStringList adlar();
QStringList kayitAdlari();

// False when no screen is registered under the name.
bool ac(const QString& ad, QWidget* sahip);
// False when none is registered or the screen saved nothing.
bool kayitAc(const QString& ad, const QSqlRecord& kayit, QWidget* sahip);
} // namespace EkranKaydi

// The names the screens are registered under.
namespace Ekran
{
inline constexpr QLatin1String hizliSatis("hizliSatis");
inline constexpr QLatin1String hizliSatisRaporlari("hizliSatisRaporlari");
inline constexpr QLatin1String hizliSatisButonlari("hizliSatisButonlari");
inline constexpr QLatin1String stokKartlari("stokKartlari");
inline constexpr QLatin1String stokTanimlari("stokTanimlari");
// A new stock card filled from a master-list row (KayitAcici).
inline constexpr QLatin1String stokKartiMasterdan("stokKartiMasterdan");
// The stock card for a new product, for a product by stock code (KayitAcici: stokkodu), and the
// stock entry of a product (KayitAcici: id); the till opens them from its search tab.
inline constexpr QLatin1String yeniStokKarti("yeniStokKarti");
inline constexpr QLatin1String stokKartiDuzenle("stokKartiDuzenle");
inline constexpr QLatin1String stokGiris("stokGiris");
inline constexpr QLatin1String cariKartlari("cariKartlari");
inline constexpr QLatin1String musteriListesi("musteriListesi");
// The till's customer information card for an account (KayitAcici: id, CARIADI).
inline constexpr QLatin1String musteriBilgiKarti("musteriBilgiKarti");
inline constexpr QLatin1String alisFaturalari("alisFaturalari");
inline constexpr QLatin1String satisFaturalari("satisFaturalari");
inline constexpr QLatin1String kasaIslemleri("kasaIslemleri");
inline constexpr QLatin1String teknikServis("teknikServis");
inline constexpr QLatin1String sirketBilgileri("sirketBilgileri");
inline constexpr QLatin1String programAyarlari("programAyarlari");
inline constexpr QLatin1String hakkinda("hakkinda");
// The import from another shop program's stock database (the settings window opens it).
inline constexpr QLatin1String veriAl("veriAl");
// The shell's own user switch, reachable from the till.
inline constexpr QLatin1String kullaniciDegistir("kullaniciDegistir");
} // namespace Ekran
