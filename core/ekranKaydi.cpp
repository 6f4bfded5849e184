#include "core/ekranKaydi.h"

#include <QHash>
#include <QSqlRecord>

namespace
{
// Filled at start on the window's thread and read there only; no locking.
QHash<QString, EkranKaydi::Acici>& acicilar()
{
    static QHash<QString, EkranKaydi::Acici> h;
    return h;
}

QHash<QString, EkranKaydi::KayitAcici>& kayitAcicilari()
{
    static QHash<QString, EkranKaydi::KayitAcici> h;
    return h;
}
} // namespace

void EkranKaydi::kaydet(const QString& ad, Acici acici)
{
    if (acici)
        acicilar().insert(ad, std::move(acici));
    else
        acicilar().remove(ad);
}

void EkranKaydi::kaydet(const QString& ad, KayitAcici acici)
{
    if (acici)
        kayitAcicilari().insert(ad, std::move(acici));
    else
        kayitAcicilari().remove(ad);
}

void EkranKaydi::sil(const QString& ad)
{
    acicilar().remove(ad);
    kayitAcicilari().remove(ad);
}

bool EkranKaydi::var(const QString& ad)
{
    return acicilar().contains(ad);
}

bool EkranKaydi::kayitAcicisiVar(const QString& ad)
{
    return kayitAcicilari().contains(ad);
}

QStringList EkranKaydi::adlar()
{
    QStringList a = acicilar().keys();
    a.sort();
    return a;
}

QStringList EkranKaydi::kayitAdlari()
{
    QStringList a = kayitAcicilari().keys();
    a.sort();
    return a;
}

bool EkranKaydi::ac(const QString& ad, QWidget* sahip)
{
    // A copy: the screen may register or remove openers while it is open.
    const Acici acici = acicilar().value(ad);
    if (!acici)
        return false;
    acici(sahip);
    return true;
}

bool EkranKaydi::kayitAc(const QString& ad, const QSqlRecord& kayit, QWidget* sahip)
{
    const KayitAcici acici = kayitAcicilari().value(ad);
    return acici && acici(kayit, sahip);
}
