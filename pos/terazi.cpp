#include "pos/terazi.h"

#include "core/ayarDosyasi.h"
#include "core/bicim.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSerialPort>
#include <QThread>
#include <algorithm>
#include <cmath>

namespace
{

// A time-out while waiting is an ordinary outcome; anything else means the port failed.
bool saglam(const QSerialPort& port)
{
    const auto h = port.error();
    return h == QSerialPort::NoError || h == QSerialPort::TimeoutError;
}

bool bosMu(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return b <= 0x20 || b == 0x7F;
}

} // namespace

QString seriPortAygiti(const QString& ad, const QString& aygitKlasoru)
{
    const QString t = ad.trimmed();
    static const QRegularExpression com(QStringLiteral("^COM([1-9][0-9]{0,3})$"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = com.match(t);
    if (!m.hasMatch())
        return t;
    const QString sira = QString::number(m.captured(1).toInt() - 1);
    for (const QLatin1String tur : {QLatin1String("ttyUSB"), QLatin1String("ttyACM")}) {
        const QString yol = aygitKlasoru + QLatin1Char('/') + tur + sira;
        if (QFileInfo::exists(yol))
            return yol;
    }
    return aygitKlasoru + QStringLiteral("/ttyS") + sira;
}

namespace terazi
{

bool portAc(QSerialPort& port, const QString& ad)
{
    port.setPortName(seriPortAygiti(ad));
    port.setBaudRate(QSerialPort::Baud9600);
    port.setDataBits(QSerialPort::Data8);
    port.setParity(QSerialPort::NoParity);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
    if (!port.open(QIODevice::ReadWrite))
        return false;
    // A pseudo-terminal has no modem lines and refuses these with "Inappropriate ioctl";
    // a scale does not need them, so that is no reason to give up.
    port.setDataTerminalReady(false);
    port.setRequestToSend(false);
    // A port that was just opened has received nothing yet. A pty (or a driver that kept
    // reading while nobody listened) may hold old bytes, and with them a reading would start
    // in the middle of some earlier weight.
    port.clear(QSerialPort::Input);
    port.clearError();
    return true;
}

QByteArray oku(QSerialPort& port, int enFazla, int sureMs)
{
    QByteArray veri;
    const QDeadlineTimer son(sureMs);
    while (veri.size() < enFazla) {
        if (port.bytesAvailable() > 0) {
            veri += port.read(enFazla - veri.size());
            continue;
        }
        const qint64 kalan = son.remainingTime();
        if (kalan <= 0 || !port.waitForReadyRead(int(kalan)))
            break;
    }
    return veri;
}

void istekGonder(QSerialPort& port, const QByteArray& istek)
{
    port.clear(QSerialPort::AllDirections);
    port.clearError();
    port.write(istek);
    // A few bytes at 9600 baud leave in milliseconds; the bound is only for a stuck line.
    port.waitForBytesWritten(100);
}

void bekle(int ms)
{
    QThread::msleep(static_cast<unsigned long>(ms));
}

QByteArray kirp(const QByteArray& metin)
{
    qsizetype bas = 0;
    qsizetype son = metin.size();
    while (bas < son && bosMu(metin.at(bas)))
        ++bas;
    while (son > bas && bosMu(metin.at(son - 1)))
        --son;
    return metin.mid(bas, son - bas);
}

} // namespace terazi

TeraziOkumasi teraziOku(const QString& portAdi, terazi::Model model)
{
    using namespace terazi;
    TeraziOkumasi sonuc;
    const QString ad = portAdi.trimmed();
    if (ad.isEmpty())
        return sonuc;

    QSerialPort port;
    if (!portAc(port, ad))
        return sonuc;

    // Listening first: a scale that streams is read without being asked.
    const QDeadlineTimer dinleme(acilisBeklemesi + okumaSuresi);
    const QDeadlineTimer son(acilisBeklemesi + okumaSuresi + istekBeklemesi + okumaSuresi);
    const QByteArray soru = istek(model);
    Okuyucu okuyucu(model);
    bool soruldu = false;
    QDeadlineTimer tekrarSor;
    QElapsedTimer sessizlik;
    while (!son.hasExpired()) {
        if (port.bytesAvailable() > 0 ||
            port.waitForReadyRead(int(std::clamp<qint64>(son.remainingTime(), 1, 50)))) {
            okuyucu.ekle(port.readAll());
            sessizlik.start();
        } else if (!saglam(port)) {
            break;
        } else if (okuyucu.bekleyenVar() && sessizlik.elapsed() >= 100) {
            // An answer without a line end is over when the line has gone quiet.
            okuyucu.sustu();
        }
        if (okuyucu.agirlikVar())
            break;
        if (soru.isEmpty() || !dinleme.hasExpired())
            continue;
        // Silent so far: ask once. Asked and not stable yet: ask again now and then.
        const bool okunan = okuyucu.olcum().has_value();
        if ((!soruldu && !okunan) || (soruldu && okunan && tekrarSor.hasExpired())) {
            istekGonder(port, soru);
            okuyucu.soruldu();
            soruldu = true;
            tekrarSor.setRemainingTime(yenidenSorma);
        }
    }
    port.close();
    const std::optional<Olcum>& olcum = okuyucu.olcum();
    if (!olcum)
        return sonuc;
    sonuc.aile = olcum->aile;
    if (olcum->durum == Durum::Tamam && olcum->kg > 0)
        sonuc.kg = olcum->kg;
    else if (olcum->durum != Durum::Tamam)
        sonuc.red = olcum->durum;
    return sonuc;
}

TeraziOkumasi teraziOku()
{
    const AyarDosyasi a = AyarDosyasi::oku();
    return teraziOku(a.teraziPortu(), terazi::modelOku(a.teraziModeli()));
}

double TerazidenAgirlikAl()
{
    return teraziOku().kg;
}

double terazidenAgirlikAl(const QString& portAdi)
{
    return teraziOku(portAdi).kg;
}

namespace
{
// Divisors up to this are kilograms; above it, grams (a shop scale weighs less than 30 kg).
constexpr double enBuyukKgCarpan = 30.0;
} // namespace

bool tartiCarpaniUygun(double carpan)
{
    return carpan >= 0.001 && carpan <= enBuyukKgCarpan * 1000.0;
}

QString tartiCarpaniUyarisi(double carpan)
{
    return QStringLiteral("Tartı çarpanı ") + sayiBicim(carpan) +
           QStringLiteral(" teraziye uymuyor: kilogram fiyatı için çarpan 1 (ya da gram "
                          "gönderen teraziler için verilen 1000) olmalıdır.");
}

double tartiMiktari(double kg, double carpan)
{
    const double birimKg = carpan > enBuyukKgCarpan ? carpan / 1000.0 : carpan;
    // To the milligram, as the scale's kilograms are: 0,75 and not 0,7500000000000001.
    return std::round(kg / birimKg * 1e6) / 1e6;
}

std::optional<double> tartiMetniniKabulEt(const QString& metin)
{
    const QString t = metin.trimmed();
    QString s = t;
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool tamam = false;
    double d = s.toDouble(&tamam);
    if (!tamam || !std::isfinite(d))
        d = 0.0;
    if (d != 0.0 || t == QLatin1String("0"))
        return d;
    return std::nullopt;
}
