/*
 * Inserts repair jobs directly into the teknikservis table through myConn, without the entry
 * screen's checks. Is holds one job's columns with defaults, so a test sets only the fields it
 * cares about. isEkle binds those fields in column order and returns the new row's id.
 */
#pragma once

#include "../accounts/cariFikstur.h"
#include "core/bicim.h"

#include <QDateTime>
#include <QSqlQuery>

// Repair jobs written straight into teknikservis, as the entry screen leaves them.
namespace servisFikstur
{
// Defaults are state 1, a registration time one minute before now and a fault text; fiyat and
// tahsilat stay invalid QVariants, which Qt binds as NULL.
struct Is {
    qint64 cariId = 0;
    QVariant durum = 1;
    QDateTime kayit = QDateTime::currentDateTime().addSecs(-60);
    QString cihaz, model, ariza = QStringLiteral("Açılmıyor"), yapilan, sonuc, teslim;
    QVariant fiyat, tahsilat;
};

inline qint64 isEkle(const Is& i)
{
    QSqlQuery q(myConn());
    q.prepare(QStringLiteral(
        "insert into teknikservis (cariid, durum, cihaz, model, kayit_tarihi, son_islem_tarih, "
        "fiyat, ariza, yapilan_islem, sonuc, teslim_alinanlar, tahsilat) "
        "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // The order must match the column list above; kayit is written to both kayit_tarihi and
    // son_islem_tarih through tarihMetni.
    for (const QVariant& v :
         {QVariant(i.cariId), i.durum, QVariant(i.cihaz), QVariant(i.model),
          QVariant(tarihMetni(i.kayit)), QVariant(tarihMetni(i.kayit)), i.fiyat, QVariant(i.ariza),
          QVariant(i.yapilan), QVariant(i.sonuc), QVariant(i.teslim), i.tahsilat})
        q.addBindValue(v);
    // A failed insert aborts the whole run, since callers use the returned id without checking it.
    if (!q.exec())
        qFatal("isEkle: %s", qPrintable(q.lastError().text()));
    return q.lastInsertId().toLongLong();
}
} // namespace servisFikstur
