/*
 * Collects a report's data as field names plus rows of values, from a live query, an item model, a
 * paged list read with its filter, or rows given directly. Every source is copied into alanlar_
 * and satirlar_ by oku or the setters, and lookups by row and field then go only through those
 * copies. gorunenSatirlar picks the row numbers that pass filtre_.
 */
#include "reports/raporVeriSeti.h"

#include "core/para.h"
#include "core/sayfaliModel.h"

#include <QAbstractItemModel>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>

RaporVeriSeti::RaporVeriSeti(QSqlQuery* sorgu) : sorgu(sorgu)
{
    // The rows are copied here, so they reflect the query as it stands at construction.
    oku();
}

RaporVeriSeti::RaporVeriSeti(QAbstractItemModel* model) : model(model)
{
    // A paged list is read when a report is prepared, with its filter, never beforehand.
    if (!qobject_cast<SayfaliModel*>(model))
        oku();
}

RaporVeriSeti::RaporVeriSeti(const QStringList& alanlar, const QList<QVariantList>& satirlar)
    : alanlar_(alanlar), satirlar_(satirlar)
{
}

void RaporVeriSeti::setSatirlar(const QStringList& alanlar, const QList<QVariantList>& satirlar)
{
    alanlar_ = alanlar;
    satirlar_ = satirlar;
}

void RaporVeriSeti::sorgudanAl(QSqlQuery& q, const QStringList& paraAlanlari)
{
    QStringList alanlar;
    QList<bool> para;
    const QSqlRecord r = q.record();
    for (int i = 0; i < r.count(); ++i) {
        alanlar << r.fieldName(i);
        // One flag per column marks a money field, matched by name without regard to case.
        para << paraAlanlari.contains(r.fieldName(i), Qt::CaseInsensitive);
    }
    QList<QVariantList> satirlar;
    while (q.next()) {
        QVariantList satir;
        satir.reserve(alanlar.size());
        for (int i = 0; i < alanlar.size(); ++i) {
            const QVariant v = q.value(i);
            // A null money value stays null, so an empty cell stays empty instead of becoming a
            // converted zero.
            satir << (para[i] && !v.isNull() ? QVariant(Para::tl(v.toDouble()).tl()) : v);
        }
        satirlar << satir;
    }
    setSatirlar(alanlar, satirlar);
}

void RaporVeriSeti::setSatir(const QVariantMap& satir)
{
    // QVariantMap keeps its keys sorted, and values() follows that same order, so each value stays
    // under its own field name.
    setSatirlar(satir.keys(), {satir.values()});
}

void RaporVeriSeti::oku()
{
    if (sorgu) {
        alanlar_.clear();
        satirlar_.clear();
        const QSqlRecord kayit = sorgu->record();
        for (int i = 0; i < kayit.count(); ++i)
            alanlar_ << kayit.fieldName(i);
        // The field names are filled even when no rows can be read, so field lookups still work on
        // an inactive query.
        if (!sorgu->isActive() || !sorgu->isSelect())
            return;
        // The screen may be showing this query: leave it on the row it was on.
        const int yer = sorgu->at();
        // A forward-only query can't move back, so only the rows after its current one are read,
        // and it is left past its end.
        if (sorgu->isForwardOnly()) {
            while (sorgu->next()) {
                QVariantList satir;
                for (int i = 0; i < alanlar_.size(); ++i)
                    satir << sorgu->value(i);
                satirlar_ << satir;
            }
            return;
        }
        // first() is false on an empty result; seek(yer) below still restores the row the screen
        // was on.
        if (sorgu->first()) {
            do {
                QVariantList satir;
                for (int i = 0; i < alanlar_.size(); ++i)
                    satir << sorgu->value(i);
                satirlar_ << satir;
            } while (sorgu->next());
        }
        sorgu->seek(yer);
        return;
    }
    if (auto* sayfali = qobject_cast<SayfaliModel*>(model.data())) {
        // Only the rows that pass the grid's filter are read, by the list's own SQL, off the
        // window's thread.
        alanlar_.clear();
        // tumSatirlar fills alanlar_ through the pointer while it returns the rows.
        satirlar_ = sayfali->tumSatirlar(filtre_, &alanlar_);
        return;
    }
    if (model) {
        alanlar_.clear();
        satirlar_.clear();
        // A model without a query says it can fetch more and never does: stop when nothing came.
        while (model->canFetchMore({})) {
            const int once = model->rowCount();
            model->fetchMore({});
            if (model->rowCount() == once)
                break;
        }
        const auto* sqlModel = qobject_cast<const QSqlQueryModel*>(model.data());
        // Column names come from the SQL record where there is one; a column beyond the record, or
        // any column of another model, takes its header text.
        const QSqlRecord kayit = sqlModel ? sqlModel->record() : QSqlRecord();
        for (int i = 0; i < model->columnCount(); ++i)
            alanlar_ << (i < kayit.count() ? kayit.fieldName(i)
                                           : model->headerData(i, Qt::Horizontal).toString());
        for (int r = 0; r < model->rowCount(); ++r) {
            QVariantList satir;
            for (int i = 0; i < alanlar_.size(); ++i)
                satir << model->data(model->index(r, i), Qt::EditRole);
            satirlar_ << satir;
        }
    }
}

int RaporVeriSeti::alanNo(const QString& alan) const
{
    // The first case-insensitive match wins; -1 leads deger to return an empty QVariant.
    for (int i = 0; i < alanlar_.size(); ++i)
        if (alanlar_.at(i).compare(alan, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant RaporVeriSeti::deger(int satir, int alan) const
{
    if (satir < 0 || satir >= satirlar_.size())
        return {};
    const QVariantList& s = satirlar_.at(satir);
    // A row shorter than the field list gives an empty value for the missing columns.
    return alan >= 0 && alan < s.size() ? s.at(alan) : QVariant();
}

QVariant RaporVeriSeti::deger(int satir, const QString& alan) const
{
    return deger(satir, alanNo(alan));
}

QList<int> RaporVeriSeti::gorunenSatirlar() const
{
    QList<int> sonuc;
    for (int r = 0; r < satirlar_.size(); ++r)
        if (filtre_.bos() || filtre_.uyar([&](const QString& a) { return deger(r, a); }))
            sonuc << r;
    return sonuc;
}
