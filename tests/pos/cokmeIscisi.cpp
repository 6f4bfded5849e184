// The worker of tst_cokme: sells baskets and books and deletes stock movements on the database
// it is given, without end, as the till and the stock screens do, and prints every document it
// committed ("S <basket>", "H <fatura id>", "D <fatura id>"; "d <fatura id>" before a deletion).
// The test kills it at random moments.
//
//   cokmeIscisi <db> <seed>
//
// Every basket carries a free-price line of product 1 whose price is the basket's number: a sale
// written twice would show the number twice.

#include "core/belge.h"
#include "core/etkilesim.h"
#include "core/kontrolNoktasi.h"
#include "core/oturum.h"
#include "core/veritabani.h"
#include "pos/hizliSatis.h"
#include "pos/satisTamamla.h"
#include "stock/stokIslem.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlQuery>
#include <QVariant>
#include <cstdio>
#include <random>

namespace
{
class IsciPortu : public Etkilesim
{
public:
    double fiyat = 0; // the next free price asked
    bool mesaj(const QString&, TMesajTipi) override { return true; }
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

    // A basket left by the last run is sold first, under its own number.
    qint64 no = std::max(sayi(QStringLiteral("select max(fiyat) from stokhar where stokid=1")),
                         sayi(QStringLiteral("select max(Fiyat) from tmpsatis where stokID=1")));
    if (!sepet.sepetBos()) {
        const qint64 kalan =
            sayi(QStringLiteral("select Fiyat from tmpsatis where stokID=1 and beklemede=0"));
        if (satis.nakitSatis(QString(), perakende) && kalan > 0)
            yaz("S", kalan);
    }

    for (;;) {
        const unsigned r = rnd() % 10;
        if (r < 7) {
            port.fiyat = double(++no);
            sepet.barkodOku(QStringLiteral("1"));
            const int satir = 1 + int(rnd() % 6);
            for (int i = 0; i < satir; ++i)
                sepet.barkodKutusuEnter(QString::number(1 + rnd() % 3) + QLatin1Char('*') +
                                        QStringLiteral("86900000000%1").arg(2 + rnd() % 8));
            const auto s =
                rnd() % 2 ? satis.nakitSatis(QString(), perakende) : satis.kartSatis(perakende, 0);
            if (s)
                yaz("S", no);
        } else if (r < 9) {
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
