#include "stock/stokTanim.h"

#include "core/etkilesim.h"
#include "core/veritabani.h"

#include <QDebug>
#include <QScopedValueRollback>
#include <QSqlError>

YerindeListe::YerindeListe(const QString& tablo, const QString& adAlani, const QString& adBasligi,
                           QObject* parent)
    : QSqlTableModel(parent, myConn()), adAlani_(adAlani), adBasligi_(adBasligi)
{
    setTable(tablo);
    setEditStrategy(QSqlTableModel::OnManualSubmit);
}

int YerindeListe::bosAdliSatir() const
{
    const int sutun = fieldIndex(adAlani_);
    for (int r = 0; r < rowCount(); ++r) {
        const QModelIndex i = index(r, sutun);
        if (isDirty(i) && i.data(Qt::EditRole).toString().trimmed().isEmpty())
            return r;
    }
    return -1;
}

bool YerindeListe::kaydet()
{
    if (mesgul)
        return false;
    if (!isDirty())
        return true;
    if (bosAdliSatir() >= 0) {
        bilgiMesaji(adBasligi_ + QStringLiteral(" alanı boş olamaz.."));
        return false;
    }
    return gonder();
}

bool YerindeListe::gonder()
{
    // The grid may call submit() while this runs (a message takes the focus from its editor):
    // posting again from inside submitAll() would repopulate the rows it is walking.
    const QScopedValueRollback<bool> k(mesgul, true);
    if (submitAll())
        return true;
    qWarning().noquote() << tableName() << "kaydı:" << lastError().text();
    duzMesaj(QStringLiteral("Hata: ") + hataMetni(lastError()));
    return false;
}

bool YerindeListe::submit()
{
    if (mesgul || bosAdliSatir() >= 0)
        return false;
    return kaydet();
}

void YerindeListe::vazgec()
{
    // Dropping the row the grid stands on moves its current row, and the grid then submits the
    // row it leaves: that must not post the rows being dropped (nor repopulate the model under
    // revertAll()).
    const QScopedValueRollback<bool> k(mesgul, true);
    revertAll();
}

bool YerindeListe::sil(int satir, const QString& soru)
{
    if (satir < 0 || satir >= rowCount())
        return false;
    if (!onayAl(soru))
        return false;
    // A row never posted is only dropped.
    const int once = rowCount();
    {
        const QScopedValueRollback<bool> k(mesgul, true);
        revertRow(satir);
    }
    if (rowCount() < once)
        return true;
    // The other pending rows first, so the deletion goes alone and a refused one drops nothing
    // else; posting them reads the rows again, so the row is found again by its key.
    const QVariant id = record(satir).value(QStringLiteral("id"));
    if (!kaydet())
        return false;
    satir = -1;
    for (int r = 0; r < rowCount() && satir < 0; ++r)
        if (record(r).value(QStringLiteral("id")) == id)
            satir = r;
    if (satir < 0)
        return false;
    if (!removeRow(satir) || !gonder()) {
        vazgec();
        return false;
    }
    return true;
}

namespace
{
QString adBasligi(const QString& tablo)
{
    if (tablo == QLatin1String("birim"))
        return QStringLiteral("Birim Adı");
    if (tablo == QLatin1String("grup"))
        return QStringLiteral("Grup Adı");
    return QStringLiteral("Marka Adı");
}
} // namespace

TanimListesi::TanimListesi(const QString& tablo, QObject* parent)
    : YerindeListe(tablo, QStringLiteral("adi"), adBasligi(tablo), parent)
{
    setSort(fieldIndex(QStringLiteral("id")), Qt::AscendingOrder);
    select();
}

int TanimListesi::yeniSatir()
{
    if (!kaydet())
        return -1;
    const int satir = rowCount();
    return insertRow(satir) ? satir : -1;
}

bool TanimListesi::sil(int satir)
{
    return YerindeListe::sil(satir, QStringLiteral("Seçili kayıt silinecek. Emin misiniz?"));
}
