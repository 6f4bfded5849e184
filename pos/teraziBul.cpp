#include "pos/teraziBul.h"

#include "pos/terazi.h"

#include <QDir>
#include <QMutex>
#include <QRegularExpression>
#include <QSerialPort>
#include <QThread>
#include <memory>
#include <vector>

QStringList teraziAdaylari(const QString& aygitKlasoru)
{
    QStringList l, aygitlar;
    for (int n = 1; n <= 20; ++n) {
        const QString ad = QStringLiteral("COM") + QString::number(n);
        l << ad;
        aygitlar << seriPortAygiti(ad, aygitKlasoru);
    }
    const QStringList usb = QDir(aygitKlasoru)
                                .entryList({QStringLiteral("ttyUSB*"), QStringLiteral("ttyACM*")},
                                           QDir::System | QDir::Files);
    for (const QString& a : usb) {
        const QString yol = aygitKlasoru + QLatin1Char('/') + a;
        if (!aygitlar.contains(yol))
            l << yol;
    }
    return l;
}

namespace
{
QByteArray dene(const QString& ad)
{
    QSerialPort port;
    if (!terazi::portAc(port, ad))
        return {};
    terazi::bekle(200);
    QByteArray gelen = terazi::kirp(terazi::oku(port));
    if (gelen.size() <= 2) {
        terazi::istekGonder(port);
        terazi::bekle(terazi::istekBeklemesi);
        gelen = terazi::kirp(terazi::oku(port));
    }
    port.close();
    return gelen.size() > 2 ? gelen : QByteArray();
}
} // namespace

std::optional<BulunanTerazi> teraziBul(const QStringList& portlar)
{
    std::vector<QByteArray> cevaplar(static_cast<size_t>(portlar.size()));
    std::vector<std::unique_ptr<QThread>> isler;
    for (qsizetype i = 0; i < portlar.size(); ++i) {
        isler.emplace_back(QThread::create(
            [&cevaplar, &portlar, i] { cevaplar[size_t(i)] = dene(portlar.at(i)); }));
        isler.back()->start();
    }
    for (auto& is : isler)
        is->wait();
    for (qsizetype i = 0; i < portlar.size(); ++i)
        if (!cevaplar[size_t(i)].isEmpty())
            return BulunanTerazi{portlar.at(i), cevaplar[size_t(i)]};
    return std::nullopt;
}

QString teraziBulMesaji(const std::optional<BulunanTerazi>& sonuc)
{
    if (sonuc)
        return QStringLiteral("Terazi ") + sonuc->port + QStringLiteral(" portunda bulundu!\r\n") +
               QStringLiteral("Gelen Veri Örneği: ") + QString::fromLatin1(sonuc->ornek);
    return QStringLiteral(
        "Terazi tarandı ancak bulunamadı!\r\n\r\nMuhtemel Sebepler:\r\n1. Başka bir program (CAS "
        "test aracı, Putty vb.) COM4'ü şu an açık tutuyor olabilir. Onları kapatın.\r\n2. "
        "Terazinin BaudRate ayarı 9600 dışında bir değer olabilir (Örn: 2400, 4800).");
}
