#include "core/sqlKonsol.h"

#include "core/etkilesim.h"
#include "core/kullanicilar.h"
#include "core/oturum.h"
#include "core/veritabani.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <sqlite3.h>

namespace
{
struct Bekci {
    std::function<bool()> devam;
    QElapsedTimer son;
    bool durdu = false;
};
Bekci bekci;

int ilerleme(void*)
{
    if (!bekci.devam || bekci.son.elapsed() < 50)
        return 0;
    bekci.son.restart();
    if (bekci.devam())
        return 0;
    bekci.durdu = true;
    return 1;
}

void bekciKur(std::function<bool()> devam)
{
    sqlite3* h = myConnTutamagi();
    bekci.devam = std::move(devam);
    bekci.durdu = false;
    bekci.son.start();
    if (h)
        sqlite3_progress_handler(h, bekci.devam ? 1000 : 0, bekci.devam ? ilerleme : nullptr,
                                 nullptr);
}
} // namespace

void sqlKonsolBitir(QSqlQueryModel& model)
{
    model.clear();
    bekciKur({});
}

SqlSonucu sqlCalistir(QSqlQueryModel& model, const QString& sql, std::function<bool()> devam)
{
    SqlSonucu s;
    // The rows of the last statement are no longer read.
    sqlKonsolBitir(model);
    QSqlDatabase db = myConn();
    if (!db.isOpen() && !db.open()) {
        s.hata = db.lastError().text();
        return s;
    }
    bekciKur(std::move(devam));
    QSqlQuery q(db);
    if (!q.exec(sql.trimmed())) {
        s.iptal = bekci.durdu;
        s.hata = s.iptal ? QStringLiteral("Sorgu iptal edildi.") : q.lastError().text();
        bekciKur({});
        return s;
    }
    if (q.isSelect()) {
        model.setQuery(std::move(q));
        s.sonucKumesi = true;
        return s;
    }
    bekciKur({});
    s.etkilenen = q.numRowsAffected();
    s.not_ = QStringLiteral("Komut çalıştırıldı. Etkilenen satır: ") +
             QString::number(qMax(0, s.etkilenen));
    return s;
}

bool sqlKonsolIzni(const KimlikSor& kimlikSor)
{
    if (aktifKullaniciId > 0 && yoneticiMi)
        return true;
    const auto kimlik = kimlikSor();
    if (!kimlik)
        return false;
    if (yoneticiDogrula(kimlik->first, kimlik->second))
        return true;
    bilgiMesaji(QStringLiteral("Yönetici adı veya şifresi hatalı.."));
    return false;
}
