#include "core/sirketBilgileri.h"

#include "core/hata.h"
#include "core/veritabani.h"

#include <QSqlQuery>

SirketBilgisi SirketBilgileri::oku()
{
    SirketBilgisi b;
    QSqlQuery q(myConn());
    if (q.exec(QStringLiteral("select sirketAdi, telno, adres, skin from ayarlar where id = 1")) &&
        q.next()) {
        b.sirketAdi = q.value(0).toString();
        b.telno = q.value(1).toString();
        b.adres = q.value(2).toString();
        b.skin = q.value(3).toString();
    }
    return b;
}

bool SirketBilgileri::kaydet(const SirketBilgisi& b)
{
    return korumali(
        [&] {
            IslemKoruyucu islem;
            // A fresh database may have no settings row yet.
            calistir(QStringLiteral("insert or ignore into ayarlar (id) values (1)"));
            QSqlQuery q(myConn());
            q.prepare(
                QStringLiteral("update ayarlar set sirketAdi = :ad, telno = :tel, adres = :adres, "
                               "skin = :skin where id = 1"));
            q.bindValue(QStringLiteral(":ad"), b.sirketAdi);
            q.bindValue(QStringLiteral(":tel"), b.telno);
            q.bindValue(QStringLiteral(":adres"), b.adres);
            q.bindValue(QStringLiteral(":skin"), b.skin);
            calistir(q);
            islem.onayla();
            return true;
        },
        false);
}
