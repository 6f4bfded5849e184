#include "accounts/cariIstihbarat.h"

#include "accounts/cariBakiye.h"
#include "core/bicim.h"
#include "core/sabitler.h"
#include "core/veritabani.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>

namespace
{
struct Hareket {
    QString tipi, gc, faturaNo, tarih;
    qint64 faturaId = 0;
    Para tutar;
};

bool satisMi(const Hareket& h)
{
    if (h.tipi == Kod::hizliSatis || h.tipi == Kod::hizliSatisVeresiye)
        return h.gc != Yon::cikis;
    return h.tipi == Kod::satisFaturasi || h.tipi == Kod::satisFaturasiVeresiye ||
           h.tipi == Kod::parcaliSatis;
}

// Columns padded by characters, so a line with Turkish letters stays aligned in a monospaced
// font.
QString satir(const QString& a, const QString& b, const QString& c)
{
    return a.leftJustified(11) + QLatin1Char(' ') + b.leftJustified(13) + QLatin1Char(' ') + c;
}
} // namespace

QString TarihMetniDuzenle(const QString& s)
{
    if (s.size() >= 10 && s[4] == QLatin1Char('-') && s[7] == QLatin1Char('-'))
        return s.mid(8, 2) + QLatin1Char('.') + s.mid(5, 2) + QLatin1Char('.') + s.left(4);
    if (s.size() >= 10 && (s[2] == QLatin1Char('.') || s[2] == QLatin1Char('/')))
        return s.left(10);
    return s;
}

QString TutarMetni(Para tutar)
{
    return tutar.bicim() + QStringLiteral(" TL");
}

QString gunMetni(const QDateTime& tarih, const QDateTime& simdi)
{
    const qint64 gun = tarih.secsTo(simdi) / 86400;
    if (gun == 0)
        return QStringLiteral("Bugün");
    if (gun == 1)
        return QStringLiteral("Dün");
    return QString::number(gun) + QStringLiteral(" gün önce");
}

QString basHarf(const QString& ad)
{
    if (ad.isEmpty())
        return QStringLiteral("?");
    const QChar c = ad.at(0);
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        return QString(QChar(c.unicode() - 'a' + 'A'));
    return QString(c);
}

QString bakiyeDurumu(Para borc)
{
    if (borc.sifirMi())
        return QStringLiteral("Kapalı  ✓");
    return borc < Para() ? QStringLiteral("ALACAKLI") : QStringLiteral("BORÇLU");
}

QColor bakiyeDurumRengi(Para borc)
{
    if (borc.sifirMi())
        return Istihbarat::yesil;
    return borc < Para() ? Istihbarat::mavi : Istihbarat::kirmizi;
}

std::optional<qint64> istihbaratCarisi(const QString& ad)
{
    const QString a = ad.trimmed();
    if (a.isEmpty() || a.compare(Cari::perakendeAdi, Qt::CaseInsensitive) == 0)
        return std::nullopt;
    bool tamam = false;
    const qint64 id = cariIdBul(a).toLongLong(&tamam);
    if (!tamam || id == Cari::perakende || id == 0)
        return std::nullopt;
    return id;
}

CariIstihbarati istihbaratOku(qint64 cariId, const QDateTime& simdi)
{
    CariIstihbarati s;
    QSqlQuery q(myConn());
    const QString sql = QStringLiteral(
        "select ch.tipi, ch.gckodu, coalesce(ch.tutar,0), f.faturano, f.tarih, ch.faturaid "
        "from carihar ch left join fatura f on f.id = ch.faturaid where ch.cariid = :cid "
        "order by f.tarih, f.id, ch.id");
    if (!q.prepare(sql))
        throw VeritabaniHatasi(q.lastError(), sql);
    q.setForwardOnly(true);
    q.bindValue(QStringLiteral(":cid"), cariId);
    calistir(q);

    QList<Hareket> hareketler;
    QHash<qint64, Para> parcaliOdenen; // a split sale's paid parts, by document
    Para alacak;                       // credits to spend on the open debts
    const Para esik = Para::kurus(1);  // purchases of a kuruş or less are not listed
    const Hareket* sonAlis = nullptr;
    const Hareket* sonTahsilat = nullptr;
    int adet = 0;
    Para toplam;
    while (q.next()) {
        Hareket h{q.value(0).toString(), q.value(1).toString(),   q.value(3).toString(),
                  q.value(4).toString(), q.value(5).toLongLong(), Para::tl(q.value(2).toDouble())};
        hareketler << h;
    }
    for (const Hareket& h : hareketler) {
        if (h.tipi == Kod::tahsilat)
            parcaliOdenen[h.faturaId] += h.tutar;
        else if (h.tipi == Kod::kasaTahsilat || h.tipi == Kod::alacakEkle ||
                 h.tipi == Kod::alisFaturasiVeresiye)
            alacak += h.tutar;
        else if (h.tipi == Kod::hizliSatisVeresiye && h.gc == Yon::cikis)
            alacak += h.tutar; // a return of goods bought on account
        if (h.tipi == Kod::kasaTahsilat && h.gc == Yon::giris)
            sonTahsilat = &h;
        if (satisMi(h) && h.tutar > esik) {
            sonAlis = &h;
            ++adet;
            toplam += h.tutar;
        }
    }
    // The paid parts of a split sale that has no charge row count as plain credits.
    QSet<qint64> parcaliBelgeler;
    for (const Hareket& h : hareketler)
        if (h.tipi == Kod::parcaliSatis)
            parcaliBelgeler.insert(h.faturaId);
    for (auto it = parcaliOdenen.cbegin(); it != parcaliOdenen.cend(); ++it)
        if (!parcaliBelgeler.contains(it.key()))
            alacak += it.value();

    if (sonAlis) {
        s.faturaNo = sonAlis->faturaNo;
        s.faturaTarihi = TarihMetniDuzenle(sonAlis->tarih);
        s.faturaTutari = TutarMetni(sonAlis->tutar);
        s.sonAlis = gunMetni(tarihOku(sonAlis->tarih), simdi);
    }
    if (sonTahsilat) {
        s.tahsilatTarihi = TarihMetniDuzenle(sonTahsilat->tarih);
        s.tahsilatTutari = TutarMetni(sonTahsilat->tutar);
    }
    s.borc = -cariBakiyesiOku(cariId).bakiye();
    s.toplamFatura = QString::number(adet) + QStringLiteral(" adet");
    s.toplamAlisveris = TutarMetni(toplam);

    s.acikFaturalar << RenkliSatir{
        satir(QStringLiteral("Tarih"), QStringLiteral("Fatura No"), QStringLiteral("Tutar")),
        Istihbarat::gri, true};
    s.acikFaturalar << RenkliSatir{QString(42, QLatin1Char('-')), Istihbarat::gri, false};
    Para kalan = alacak;
    for (const Hareket& h : hareketler) {
        const bool satis = satisMi(h);
        const bool elleBorc = h.tipi == Kod::borcEkle || h.tipi == Kod::odeme;
        if ((!satis && !elleBorc) || h.tutar <= esik)
            continue;
        // What of this document is on account; cash and card sales are paid at the till.
        Para acik;
        if (h.tipi == Kod::parcaliSatis)
            acik = h.tutar - parcaliOdenen.value(h.faturaId);
        else if (h.tipi == Kod::hizliSatisVeresiye || h.tipi == Kod::satisFaturasiVeresiye ||
                 elleBorc)
            acik = h.tutar;
        const QString metin =
            satir(TarihMetniDuzenle(h.tarih), h.faturaNo, h.tutar.bicim() + QStringLiteral(" TL"));
        if (acik <= kalan) {
            kalan -= qMax(acik, Para());
            s.acikFaturalar << RenkliSatir{metin, Istihbarat::gri, false};
            continue;
        }
        ++s.acikSayisi;
        QString ek;
        if (kalan > Para()) {
            ek = QStringLiteral("  Kalan: ") + (acik - kalan).bicim() + QStringLiteral(" TL");
            kalan = Para();
        }
        s.acikFaturalar << RenkliSatir{metin + ek, Istihbarat::kirmizi, true};
    }
    s.acikFaturalar << RenkliSatir{QString(), QColor(), false};
    const Para mutlak = s.borc < Para() ? -s.borc : s.borc;
    if (s.acikSayisi > 0)
        s.acikFaturalar << RenkliSatir{QStringLiteral("Toplam Kalan:").leftJustified(24) +
                                           QLatin1Char(' ') + TutarMetni(mutlak),
                                       Istihbarat::kirmizi, true};
    else if (s.borc < Para())
        s.acikFaturalar << RenkliSatir{QStringLiteral("Tüm faturalar kapatılmış.\nFazla ödeme: ") +
                                           TutarMetni(mutlak),
                                       Istihbarat::yesil, true};
    else
        s.acikFaturalar << RenkliSatir{QStringLiteral("Tüm faturalar kapatılmış."),
                                       Istihbarat::yesil, true};
    return s;
}
