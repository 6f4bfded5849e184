#include "pos/teraziBul.h"

#include "pos/terazi.h"
#include "pos/teraziProtokol.h"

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
// The family the till would read these bytes as: a stream joined mid-way skips its first
// piece; an answer starts at its beginning and may lack a line end.
QString protokolu(const QByteArray& ham, bool cevap)
{
    std::optional<terazi::Olcum> o = terazi::tara(ham, terazi::Model::Otomatik, cevap).son;
    if (!o && cevap)
        o = terazi::cerceveCoz(ham);
    return o ? terazi::aileAdi(o->aile) : QString();
}

BulunanTerazi dene(const QString& ad)
{
    QSerialPort port;
    if (!terazi::portAc(port, ad))
        return {};
    terazi::bekle(200);
    QByteArray ham = terazi::oku(port);
    bool cevap = false;
    if (terazi::kirp(ham).size() <= 2) {
        terazi::istekGonder(port);
        terazi::bekle(terazi::istekBeklemesi);
        ham = terazi::oku(port);
        cevap = true;
    }
    port.close();
    const QByteArray gelen = terazi::kirp(ham);
    if (gelen.size() <= 2)
        return {};
    return BulunanTerazi{ad, gelen, protokolu(ham, cevap)};
}
} // namespace

std::optional<BulunanTerazi> teraziBul(const QStringList& portlar)
{
    std::vector<BulunanTerazi> cevaplar(static_cast<size_t>(portlar.size()));
    std::vector<std::unique_ptr<QThread>> isler;
    for (qsizetype i = 0; i < portlar.size(); ++i) {
        isler.emplace_back(QThread::create(
            [&cevaplar, &portlar, i] { cevaplar[size_t(i)] = dene(portlar.at(i)); }));
        isler.back()->start();
    }
    for (auto& is : isler)
        is->wait();
    for (const BulunanTerazi& b : cevaplar)
        if (!b.ornek.isEmpty())
            return b;
    return std::nullopt;
}

QString teraziBulMesaji(const std::optional<BulunanTerazi>& sonuc)
{
    if (sonuc)
        return QStringLiteral("Terazi ") + sonuc->port + QStringLiteral(" portunda bulundu!\r\n") +
               QStringLiteral("Gelen Veri Örneği: ") + QString::fromLatin1(sonuc->ornek) +
               (sonuc->protokol.isEmpty() ? QString()
                                          : QStringLiteral("\r\nProtokol: ") + sonuc->protokol);
    return QStringLiteral(
        "Terazi tarandı ancak bulunamadı!\r\n\r\nMuhtemel Sebepler:\r\n1. Başka bir program (CAS "
        "test aracı, Putty vb.) COM4'ü şu an açık tutuyor olabilir. Onları kapatın.\r\n2. "
        "Terazinin BaudRate ayarı 9600 dışında bir değer olabilir (Örn: 2400, 4800).");
}
