#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "pos/teraziProtokol.h"

class QSerialPort;

// Reading the weighing scale on its serial port, and the numbers typed in its place.

// The device behind a port name as the settings keep it. "COMn" (any letter case) is the first
// of /dev/ttyUSB(n-1), /dev/ttyACM(n-1) that exists, else /dev/ttyS(n-1): a USB adapter is what
// a till has today, and ttyS devices exist whether or not a port is wired to them. Any other
// name, such as a full device path, is used as it is.
QString seriPortAygiti(const QString& ad, const QString& aygitKlasoru = QStringLiteral("/dev"));

// One reading of the scale: a stable weight in kilograms, or why there is none.
struct TeraziOkumasi {
    double kg = 0.0; // above 0 only for a stable weight
    // What the scale said instead of a weight (unstable to the end, overload, below zero, a fault,
    // a status without weight); none when nothing readable came at all.
    std::optional<terazi::Durum> red;
    terazi::Aile aile = terazi::Aile::Yok; // the family its frames were read as
};

// Reads the scale of line 3 of ayarlar.txt by the model of line 4. Whole frames only: bytes are
// collected until a frame is complete, and the newest complete frame counts. A scale that sends
// nothing by itself within the first 600 ms is asked (the model's request, "$" when Otomatik);
// an unstable answer is asked again until about 1.4 s have gone. Never asks the cashier anything.
TeraziOkumasi teraziOku();
// The same on a given port (a "COMn" name or a device path); an empty name gives nothing at once.
TeraziOkumasi teraziOku(const QString& portAdi, terazi::Model model = terazi::Model::Otomatik);

// The stable weight in kilograms, 0 when none (no scale, no answer, or a refusal).
double TerazidenAgirlikAl();
double terazidenAgirlikAl(const QString& portAdi);

// The divisor of a product sold by weight is the size of its selling unit. Up to 30 it is in
// kilograms: 1 for a price per kilogram, 0.5 per half kilo, 0.001 per gram. Above that it is in
// grams, as cards were set for scales that sent grams: 1000 per kilogram, 100 per 100 g. The
// scale's reading is kilograms whatever it sent, so both give the same quantity: 750 g on the
// scale is 0,75 with 1 and with 1000. Below a gram or above 30 kg it fits no shop scale.
bool tartiCarpaniUygun(double carpan);
// Why the divisor does not fit, for the cashier and the stock card.
QString tartiCarpaniUyarisi(double carpan);
// The quantity to sell of kg kilograms for a divisor that fits.
double tartiMiktari(double kg, double carpan);

// What the numeric dialog accepts: the trimmed text as a number, "." or "," as the decimal
// point. A number other than 0 is accepted, and 0 only when typed as exactly "0".
std::optional<double> tartiMetniniKabulEt(const QString& metin);

// The pieces of one reading, shared with the scale finder of the settings window.
namespace terazi
{
inline constexpr int okumaBoyu = 50;    // characters per read
inline constexpr int okumaSuresi = 500; // ms for one whole read
inline constexpr int acilisBeklemesi = 100;
inline constexpr int istekBeklemesi = 300;
inline constexpr int yenidenSorma = 200; // an unstable answer is asked again after this

// Opens the port at 9600 8N1, no flow control, DTR and RTS off, with nothing received yet.
bool portAc(QSerialPort& port, const QString& ad);
// Up to `enFazla` bytes: returns when they came, the time ran out or the port failed.
QByteArray oku(QSerialPort& port, int enFazla = okumaBoyu, int sureMs = okumaSuresi);
// Empties both buffers and sends a request (the model's, see terazi::istek).
void istekGonder(QSerialPort& port, const QByteArray& istek = QByteArrayLiteral("$"));
// A plain wait. Events are not pumped on purpose: a timer of the till that ran meanwhile (a
// network call, a dialog) would stretch the reading past its bound or re-enter the till.
void bekle(int ms);
// The text without leading and trailing blanks and control characters.
QByteArray kirp(const QByteArray& metin);
} // namespace terazi
