// The worker of tst_cokme: writes every kind of document on the database it is given, without
// end, as the till, the invoice, account, cash and stock screens do: cash, card, on-account and
// split sales, invoices, collections, cash entries, stock movements and their deletion. It prints
// every document it committed ("S <basket>", "H <fatura id>", "D <fatura id>"; "d <fatura id>"
// before a deletion). The test kills it at random moments.
//
//   cokmeIscisi <db> <seed>
//
// Every basket carries a free-price line of product 1 whose price is the basket's number: a sale
// written twice would show the number twice. Messages are held a moment, as a person reads
// them: a kill while one shows must find the document and its basket in agreement.

#include "accounts/cariIslem.h"
#include "core/belge.h"
#include "core/etkilesim.h"
#include "core/kontrolNoktasi.h"
#include "core/oturum.h"
#include "core/sabitler.h"
#include "core/veritabani.h"
#include "invoices/faturaKurallari.h"
#include "pos/hizliSatis.h"
#include "pos/parcaliOdeme.h"
#include "pos/satisTamamla.h"
#include "stock/stokIslem.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>
#include <cstdio>
#include <random>

namespace
{
class IsciPortu : public Etkilesim
{
public:
    double fiyat = 0; // the next free price asked
    int okumaMs = 0;  // how long the next message stays on show
    bool mesaj(const QString&, TMesajTipi tip) override
    {
        if (tip != mtSoru && okumaMs > 0)
            QThread::msleep(okumaMs);
        return true;
    }
    void duzMesaj(const QString&) override {}
    double sayiGir(const QString&, const QString&) override { return fiyat; }
    double iadeFiyatiSec(int, const QString&) override { return 0; }
    void ton(int, int) override {}
};

void yaz(const char* tur, qint64 n)
{
    std::printf("%s %lld\n", tur, static_cast<long long>(n));
    std::fflush(stdout);
}

qint64 sayi(const QString& sql)
{
    QSqlQuery q(myConn());
    return q.exec(sql) && q.next() ? q.value(0).toLongLong() : 0;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    if (!myConnAc(QString::fromLocal8Bit(argv[1])).isEmpty())
        return 3;
    // Checkpoints run beside the sales, as in the program.
    KontrolNoktasi kontrol(20);
    IsciPortu port;
    Etkilesim::kur(&port);
    aktifKullaniciId = 1;
    std::mt19937 rnd(static_cast<unsigned>(QByteArray(argv[2]).toUInt()));

    HizliSatis sepet;
    SatisTamamlama satis(sepet);
    const QString perakende = QStringLiteral("PERAKENDE");
    const qint64 musteriId =
        sayi(QStringLiteral("select id from cari where cariadi = 'Kill Müşteri'"));
    if (musteriId <= 0)
        return 8;

    // A basket left by the last run is sold first, under its own number.
    qint64 no = std::max(sayi(QStringLiteral("select max(fiyat) from stokhar where stokid=1")),
                         sayi(QStringLiteral("select max(Fiyat) from tmpsatis where stokID=1")));
    if (!sepet.sepetBos()) {
        const qint64 kalan =
            sayi(QStringLiteral("select Fiyat from tmpsatis where stokID=1 and beklemede=0"));
        if (satis.nakitSatis(QString(), perakende) && kalan > 0)
            yaz("S", kalan);
    }

    // A basket of the free-price line and a few products.
    auto sepetKur = [&] {
        port.fiyat = double(++no);
        sepet.barkodOku(QStringLiteral("1"));
        const int satir = 1 + int(rnd() % 6);
        for (int i = 0; i < satir; ++i)
            sepet.barkodKutusuEnter(QString::number(1 + rnd() % 3) + QLatin1Char('*') +
                                    QStringLiteral("86900000000%1").arg(2 + rnd() % 8));
    };
    const QString musteri = QStringLiteral("Kill Müşteri");

    for (;;) {
        port.okumaMs = int(rnd() % 30);
        const unsigned r = rnd() % 20;
        if (r < 9) {
            sepetKur();
            const auto s = r < 3   ? satis.kartSatis(perakende, 0)
                           : r < 7 ? satis.nakitSatis(QString(), perakende)
                                   : satis.veresiyeSatis(musteri);
            if (s)
                yaz("S", no);
        } else if (r < 12) {
            sepetKur();
            // Cash and card, something left on account for the customer now and then; the
            // screen shows the empty basket as soon as the sale is written.
            const bool veresiyeli = r == 11;
            const auto parcalar = [&](Para t) {
                const Para kart = Para::tl(double(rnd() % 100) / 100.0 * t.tl());
                const Para kalan = t - kart;
                const Para veresiye = veresiyeli ? Para::tl(kalan.tl() / 2) : Para();
                return std::optional<ParcaliOdeme::Parcalar>(
                    ParcaliOdeme::Parcalar{kalan - veresiye, kart, veresiye});
            };
            if (ParcaliOdeme::parcaliSatis(veresiyeli ? musteri : perakende, parcalar,
                                           [&] { sepet.satisIptal(); }))
                yaz("S", no);
        } else if (r == 12) {
            FaturaIslemi f;
            f.FaturaTuru = FaturaCesidi::satis;
            f.YeniFaturaHazirla();
            f.cariId = musteriId;
            f.odemeTuru = rnd() % 2 ? OdemeTipi::nakit : cariOdemeTuru;
            const qint64 a = 2 + rnd() % 8;
            if (!f.urunEkle(a) || !f.urunEkle(2 + (a - 1) % 8))
                return 5;
            const FaturaIslemi::KayitSonucu k = f.kaydet();
            if (k.yazildi)
                yaz("H", k.faturaId);
        } else if (r < 15) {
            // A collection from the customer, or an entry of the cash screen on "KASA".
            CariIslem c;
            if (r == 13) {
                if (!c.cariAc(musteriId))
                    return 6;
                c.tanim = {QStringLiteral("Müşteri Nakit Tahsilat"), OdemeTipi::nakit,
                           Kod::kasaTahsilat, Yon::giris};
            } else {
                if (!c.cariKodIleAc(QStringLiteral("KASA")))
                    return 7;
                c.tanim = {QStringLiteral("Kasa Giriş"), OdemeTipi::nakit, Kod::kasaGiris,
                           Yon::giris};
            }
            if (c.kaydet(QDateTime::currentDateTime(), QString::number(1 + rnd() % 500),
                         QStringLiteral("kill")))
                yaz("H", c.faturaId());
        } else if (r < 18) {
            StokIslem m;
            if (!m.urunAc(2 + rnd() % 8))
                return 4;
            QString alis = QStringLiteral("1");
            if (m.kaydet(rnd() % 2 ? StokIslem::Giris : StokIslem::Cikis,
                         QDateTime::currentDateTime(), QString::number(1 + rnd() % 20), alis,
                         QStringLiteral("kill")))
                yaz("H", sayi(QStringLiteral("select max(id) from fatura")));
        } else {
            const qint64 id = sayi(QStringLiteral(
                "select id from fatura where tipi in ('SG','SC') order by random() limit 1"));
            if (id <= 0)
                continue;
            // Announced first: killed after the commit, the deletion would go unreported.
            yaz("d", id);
            if (belgeIsle(BelgeMesaji{}, [&](BelgeIslemi& b) {
                    b.sil(id);
                    return true;
                }))
                yaz("D", id);
        }
    }
}
