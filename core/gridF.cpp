#include "core/gridF.h"

#include "core/beklemeFormF.h"
#include "core/bicim.h"
#include "core/sayfaliModel.h"
#include "core/skin.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

// Gives every row of the grid one child row that holds its detail grid. The view spans the
// child over all columns; the rows themselves are those of the filtered, sorted grid model.
class DetayliModel : public QAbstractItemModel
{
public:
    DetayliModel(QAbstractItemModel* kaynak, QObject* parent)
        : QAbstractItemModel(parent), k(kaynak)
    {
        connect(k, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
        connect(k, &QAbstractItemModel::modelReset, this, [this] { endResetModel(); });
        connect(k, &QAbstractItemModel::layoutAboutToBeChanged, this,
                [this] { beginResetModel(); });
        connect(k, &QAbstractItemModel::layoutChanged, this, [this] { endResetModel(); });
        connect(k, &QAbstractItemModel::rowsAboutToBeInserted, this,
                [this](const QModelIndex&, int a, int b) { beginInsertRows({}, a, b); });
        connect(k, &QAbstractItemModel::rowsInserted, this, [this] { endInsertRows(); });
        connect(k, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [this](const QModelIndex&, int a, int b) { beginRemoveRows({}, a, b); });
        connect(k, &QAbstractItemModel::rowsRemoved, this, [this] { endRemoveRows(); });
        connect(k, &QAbstractItemModel::columnsAboutToBeInserted, this,
                [this] { beginResetModel(); });
        connect(k, &QAbstractItemModel::columnsInserted, this, [this] { endResetModel(); });
        connect(k, &QAbstractItemModel::columnsAboutToBeRemoved, this,
                [this] { beginResetModel(); });
        connect(k, &QAbstractItemModel::columnsRemoved, this, [this] { endResetModel(); });
        connect(k, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& a, const QModelIndex& b, const QList<int>& roller) {
                    emit dataChanged(index(a.row(), a.column()), index(b.row(), b.column()),
                                     roller);
                });
        connect(k, &QAbstractItemModel::headerDataChanged, this,
                &QAbstractItemModel::headerDataChanged);
    }

    int detayYuksekligi = 220;

    QModelIndex kaynakIndeksi(const QModelIndex& i) const
    {
        return i.isValid() && i.internalId() == 0 ? k->index(i.row(), i.column()) : QModelIndex();
    }
    static bool detaySatiri(const QModelIndex& i) { return i.isValid() && i.internalId() != 0; }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override
    {
        if (!parent.isValid())
            return row >= 0 && row < k->rowCount() && column >= 0 && column < k->columnCount()
                       ? createIndex(row, column, quintptr(0))
                       : QModelIndex();
        if (parent.internalId() == 0 && row == 0 && column >= 0 && column < k->columnCount())
            return createIndex(0, column, quintptr(parent.row() + 1));
        return {};
    }
    QModelIndex parent(const QModelIndex& child) const override
    {
        if (!child.isValid() || child.internalId() == 0)
            return {};
        return createIndex(int(child.internalId() - 1), 0, quintptr(0));
    }
    int rowCount(const QModelIndex& parent = {}) const override
    {
        if (!parent.isValid())
            return k->rowCount();
        return parent.internalId() == 0 && parent.column() == 0 ? 1 : 0;
    }
    int columnCount(const QModelIndex& = {}) const override { return k->columnCount(); }
    QVariant data(const QModelIndex& i, int role) const override
    {
        if (detaySatiri(i))
            return role == Qt::SizeHintRole ? QVariant(QSize(0, detayYuksekligi)) : QVariant();
        return k->data(kaynakIndeksi(i), role);
    }
    bool setData(const QModelIndex& i, const QVariant& v, int role) override
    {
        return !detaySatiri(i) && k->setData(kaynakIndeksi(i), v, role);
    }
    Qt::ItemFlags flags(const QModelIndex& i) const override
    {
        if (detaySatiri(i))
            return Qt::ItemIsEnabled;
        // Every row has its detail here, whatever a table source says about children.
        return k->flags(kaynakIndeksi(i)) & ~Qt::ItemNeverHasChildren;
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override
    {
        return k->headerData(s, o, role);
    }
    void sort(int column, Qt::SortOrder order) override { k->sort(column, order); }
    // Long results (the SQL console) are read as the list is scrolled, never all at once.
    bool canFetchMore(const QModelIndex& p) const override
    {
        return !p.isValid() && k->canFetchMore({});
    }
    void fetchMore(const QModelIndex& p) override
    {
        if (!p.isValid())
            k->fetchMore({});
    }

private:
    QAbstractItemModel* k;
};

namespace
{
// The grid's tree view; it tells its rows' delegate when a column's width is measured, the one
// time a row's width is wanted.
class GridGorunumu : public QTreeView
{
public:
    using QTreeView::QTreeView;
    mutable bool genislikOlcumu = false;
    int sizeHintForColumn(int sutun) const override
    {
        genislikOlcumu = true;
        const int g = QTreeView::sizeHintForColumn(sutun);
        genislikOlcumu = false;
        return g;
    }
};

// Fixed row heights keep long lists fast and rows easy to touch. A list with details under its
// rows cannot tell the view that every row is as high as the first; its view asks each row's
// height on every relayout (a page coming in), so the answer is the fixed height at once, with
// no text measured.
class SatirTemsilcisi : public QStyledItemDelegate
{
public:
    SatirTemsilcisi(int* yukseklik, bool* cerceve, GridGorunumu* gorunum)
        : QStyledItemDelegate(gorunum), yukseklik(yukseklik), cerceve(cerceve), gorunum(gorunum)
    {
    }
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        if (i.parent().isValid() || !gorunum->genislikOlcumu) {
            const QVariant ozel = i.data(Qt::SizeHintRole);
            if (ozel.isValid())
                return ozel.toSize();
        }
        if (!gorunum->genislikOlcumu)
            return QSize(0, *yukseklik);
        return QSize(QStyledItemDelegate::sizeHint(o, i).width(), *yukseklik);
    }
    // A text wider than its cell is shortened here with a visible "…" against the very rect it
    // is written in: the style's own shortening measures the cell before its padding, so a
    // figure came out clipped ("9.88" for 9.884,50), which reads as a wrong amount.
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        QStyledItemDelegate::initStyleOption(o, i);
        if (gorunum->genislikOlcumu || !(o->features & QStyleOptionViewItem::HasDisplay) ||
            o->text.isEmpty() || o->rect.isEmpty())
            return;
        const QStyle* st = o->widget ? o->widget->style() : QApplication::style();
        const int kenar = st->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, o->widget) + 1;
        const int alan =
            st->subElementRect(QStyle::SE_ItemViewItemText, o, o->widget).width() - 2 * kenar;
        if (o->fontMetrics.horizontalAdvance(o->text) > alan)
            o->text = o->fontMetrics.elidedText(o->text, Qt::ElideRight, std::max(alan, 0));
    }
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        if (!*cerceve || !(o.state & QStyle::State_Selected) ||
            !i.data(Qt::BackgroundRole).isValid()) {
            QStyledItemDelegate::paint(p, o, i);
            return;
        }
        // The chosen row keeps its own colour and is framed.
        QStyleOptionViewItem secimsiz(o);
        secimsiz.state &= ~QStyle::State_Selected;
        QStyledItemDelegate::paint(p, secimsiz, i);
        p->save();
        p->setPen(QPen(o.palette.color(QPalette::WindowText), 3));
        const QRect r = o.rect.adjusted(0, 1, 0, -2);
        p->drawLine(r.topLeft(), r.topRight());
        p->drawLine(r.bottomLeft(), r.bottomRight());
        p->restore();
    }

private:
    int* yukseklik;
    bool* cerceve;
    GridGorunumu* gorunum;
};
} // namespace

Tgrid::Tgrid(QWidget* parent) : QWidget(parent)
{
    model_ = new GridModeli(this);
    // A grid reads a paged list as far as it shows it; until it knows its rows on show, no further.
    model_->setGorunenSatirlar(-1, -1);
    gorunenZamanlayici = new QTimer(this);
    gorunenZamanlayici->setSingleShot(true);
    gorunenZamanlayici->setInterval(0);
    connect(gorunenZamanlayici, &QTimer::timeout, this, &Tgrid::gorunenleriBildir);
    gorunumuKur();
    seritleriKur();
    modeleBagla();
    gorunumeBagla();
    bosMetniGuncelle();
}

void Tgrid::setSecimCercevesi(bool acik)
{
    secimCercevesi = acik;
    view->viewport()->update();
}

void Tgrid::gorunumuKur()
{
    auto* g = new GridGorunumu(this);
    view = g;
    view->setModel(model_);
    view->setRootIsDecorated(false);
    view->setItemsExpandable(false);
    view->setUniformRowHeights(true);
    view->setAlternatingRowColors(true);
    view->setSortingEnabled(true);
    view->sortByColumn(-1, Qt::AscendingOrder);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    view->setItemDelegate(new SatirTemsilcisi(&satirYuksekligi, &secimCercevesi, g));
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->header()->setStretchLastSection(true);
    view->header()->setSectionsMovable(false);
    view->header()->setMinimumHeight(36);
    // A column fitted to its contents measures the rows on show and a few more, not a thousand:
    // a list of 20,000 grouped rows coming in held the window a fifth of a second for it.
    view->header()->setResizeContentsPrecision(100);
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);
    view->setObjectName(QStringLiteral("gridGorunum"));
}

void Tgrid::seritleriKur()
{
    filtreSeridi = new QWidget(this);
    filtreSeridi->setObjectName(QStringLiteral("gridFiltreSeridi"));
    filtreSeridi->hide();
    altSerit = new QWidget(this);
    altSerit->setObjectName(QStringLiteral("gridAltSerit"));
    altSerit->hide();
    setStyleSheet(renkliStil(
        QStringLiteral("#gridGorunum::item { padding: 0 6px; }"
                       "#gridFiltreSeridi { background: @panel; }"
                       "#gridAltSerit { background: @panel; border-top: 1px solid @cerceve; }"
                       "#gridAltSerit QLabel { font-weight: bold; padding: 0 6px; }")));

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(filtreSeridi);
    l->addWidget(view, 1);
    l->addWidget(altSerit);

    bosEtiket = new QLabel(bosMetin, view->viewport());
    bosEtiket->setWordWrap(true);
    bosEtiket->setAlignment(Qt::AlignCenter);
    bosEtiket->setStyleSheet(renkliStil(QStringLiteral("color: @soluk; font-style: italic;")));
    bosEtiket->setAttribute(Qt::WA_TransparentForMouseEvents);

    bekleme = new TbeklemeIsareti(view->viewport());
}

void Tgrid::modeleBagla()
{
    auto guncelle = [this] {
        altBilgiyiGuncelle();
        bosMetniGuncelle();
    };
    connect(model_, &QAbstractItemModel::modelReset, this, guncelle);
    connect(model_, &QAbstractItemModel::rowsInserted, this, guncelle);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, guncelle);
    connect(model_, &QAbstractItemModel::layoutChanged, this, guncelle);
    connect(model_, &QAbstractItemModel::dataChanged, this, [this] { altBilgiyiGuncelle(); });
    connect(model_, &GridModeli::ozetDegisti, this, [this] { altBilgiyiGuncelle(); });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { sutunlariDuzenle(); });
    connect(model_, &QAbstractItemModel::rowsInserted, this, &Tgrid::sayilariSigdir);
    connect(model_, &QAbstractItemModel::layoutChanged, this, &Tgrid::sayilariSigdir);
    connect(model_, &QAbstractItemModel::columnsInserted, this, [this] { sutunlariDuzenle(); });
    connect(model_, &QAbstractItemModel::columnsRemoved, this, [this] { sutunlariDuzenle(); });
    // The view lays out new rows later; what it shows is asked once it has.
    connect(model_, &QAbstractItemModel::modelReset, this, &Tgrid::gorunenleriSonraBildir);
    connect(model_, &QAbstractItemModel::rowsInserted, this, &Tgrid::gorunenleriSonraBildir);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &Tgrid::gorunenleriSonraBildir);
    connect(model_, &QAbstractItemModel::layoutChanged, this, &Tgrid::gorunenleriSonraBildir);
    // A filter over a paged list brings its rows anew: the chosen row is looked for among them
    // and stays chosen while it is shown, as it does in a list held in memory.
    connect(model_, &GridModeli::filtreDegisti, this, [this] {
        arananSatir.clear();
        const SayfaliModel* s = model_->sayfali();
        const int satir = aktifSatir();
        if (s && satir >= 0)
            for (const QString& a : s->alanlar())
                arananSatir << model_->deger(satir, a);
    });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        if (arananSatir.isEmpty())
            return;
        auto sec = [this, aranan = std::exchange(arananSatir, {})] {
            const SayfaliModel* s = model_->sayfali();
            if (!s || s->alanlar().size() != aranan.size())
                return;
            for (int r = 0; r < model_->rowCount(); ++r) {
                bool ayni = true;
                for (int c = 0; c < aranan.size() && ayni; ++c)
                    ayni = model_->deger(r, s->alanlar().at(c)) == aranan.at(c);
                if (ayni) {
                    setAktifSatir(r);
                    return;
                }
            }
        };
        // The view over a master-detail list is reset after this: choose once it is.
        if (detayModeli)
            QMetaObject::invokeMethod(this, sec, Qt::QueuedConnection);
        else
            sec();
    });
}

void Tgrid::gorunumeBagla()
{
    QHeaderView* h = view->header();
    connect(h, &QHeaderView::sectionResized, this, [this] { seritleriYerlestir(); });
    connect(h, &QHeaderView::sectionMoved, this, [this] { seritleriYerlestir(); });
    connect(h, &QHeaderView::geometriesChanged, this, [this] { seritleriYerlestir(); });
    connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { seritleriYerlestir(); });
    // Scrolled (by the bar, the wheel, End or Page Down): the next page if the end is in sight.
    connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this, &Tgrid::gorunenleriBildir);
    connect(view->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            &Tgrid::gorunenleriSonraBildir);
    connect(view, &QTreeView::doubleClicked, this, [this](const QModelIndex& i) {
        if (!(detayModeli && i.model() == detayModeli && DetayliModel::detaySatiri(i)))
            emit satirCiftTiklandi(satirNo(i));
    });
    connect(view, &QTreeView::expanded, this, [this](const QModelIndex& i) {
        if (!detayModeli || !detayKaynagi)
            return;
        view->setFirstColumnSpanned(0, i, true);
        auto* g = new Tgrid;
        g->setSatirYuksekligi(qMax(28, satirYuksekligi - 8));
        g->setKaynak(detayKaynagi(i.row(), g));
        g->setSutunlar(detaySutunlari);
        view->setIndexWidget(detayModeli->index(0, 0, i), g);
    });
    connect(view, &QTreeView::collapsed, this, [this](const QModelIndex& i) {
        if (detayModeli)
            view->setIndexWidget(detayModeli->index(0, 0, i), nullptr);
    });
}

Tgrid::~Tgrid()
{
    // The view and its header outlive the strips while the children are torn down.
    view->header()->disconnect(this);
    view->horizontalScrollBar()->disconnect(this);
    view->verticalScrollBar()->disconnect(this);
    view->viewport()->removeEventFilter(this);
    model_->disconnect(this);
}

void Tgrid::setKaynak(QAbstractItemModel* kaynak)
{
    if (SayfaliModel* eski = model_->sayfali())
        disconnect(eski, nullptr, this, nullptr);
    model_->setSourceModel(kaynak);
    if (SayfaliModel* s = model_->sayfali())
        connect(s, &SayfaliModel::yukleniyorDegisti, this, [this] {
            beklemeyiGuncelle();
            bosMetniGuncelle();
        });
    beklemeyiGuncelle();
    if (view->selectionModel())
        connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                &Tgrid::satirDegisti, Qt::UniqueConnection);
    sutunlariDuzenle();
    altBilgiyiGuncelle();
    bosMetniGuncelle();
}

void Tgrid::satirDegisti(const QModelIndex& yeni, const QModelIndex& eski)
{
    // Leaving a row posts what was changed in it, also when no editor was open (check boxes).
    if (eski.isValid() && satirNo(yeni) != satirNo(eski))
        model_->submit();
    emit aktifSatirDegisti(satirNo(view->currentIndex()));
}

QAbstractItemModel* Tgrid::kaynak() const
{
    return model_->sourceModel();
}

void Tgrid::setSutunlar(const QList<GridSutun>& sutunlar)
{
    model_->setSutunlar(sutunlar);
    sutunlariDuzenle();
}

void Tgrid::sutunlariDuzenle()
{
    QHeaderView* h = view->header();
    const QList<GridSutun>& s = model_->sutunlar();
    // Columns appear in the order they were given, whatever the source order is.
    for (int i = 0; i < s.size(); ++i) {
        const int mantiksal = model_->sutunNo(s[i].alan);
        if (mantiksal < 0)
            continue;
        const int gorsel = h->visualIndex(mantiksal);
        int hedef = 0;
        for (int j = 0; j < i; ++j)
            hedef += model_->sutunNo(s[j].alan) >= 0 ? 1 : 0;
        if (gorsel != hedef)
            h->moveSection(gorsel, hedef);
        if (s[i].genislik > 0)
            h->resizeSection(mantiksal, s[i].genislik);
    }
    if (s.isEmpty() ||
        std::any_of(s.begin(), s.end(), [](const GridSutun& c) { return c.genislik == 0; }))
        for (int c = 0; c < model_->columnCount(); ++c) {
            const GridSutun* b = model_->sutunBilgisi(c);
            // The last column takes what is left of the width.
            if (h->visualIndex(c) == model_->columnCount() - 1 && h->stretchLastSection())
                continue;
            if (!b || b->genislik == 0)
                view->resizeColumnToContents(c);
        }
    sayilariSigdir();
    filtreSatiriniKur();
    altBilgiyiKur();
}

void Tgrid::sayilariSigdir()
{
    // A figure column set narrower than its figures on show widens to the widest of them (the
    // view measures the rows on show and a hundred more), up to the width of a nine-digit amount;
    // wider figures are shortened with "…" by the rows' delegate. A column is never narrowed.
    QHeaderView* h = view->header();
    const int sinir = view->fontMetrics().horizontalAdvance(QStringLiteral("999.999.999,99 ₺")) +
                      view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) * 2 +
                      2 + 12;
    for (int c = 0; c < model_->columnCount(); ++c) {
        const GridSutun* b = model_->sutunBilgisi(c);
        if (!b || !gridSayisal(b->bicim) || h->isSectionHidden(c) ||
            (h->visualIndex(c) == model_->columnCount() - 1 && h->stretchLastSection()))
            continue;
        const int gerekli =
            std::min(static_cast<const GridGorunumu*>(view)->sizeHintForColumn(c), sinir);
        if (gerekli > h->sectionSize(c))
            h->resizeSection(c, gerekli);
    }
}

void Tgrid::setFiltreSatiri(bool goster, const QString& istemMetni)
{
    istem = istemMetni;
    filtreSeridi->setVisible(goster);
    filtreSatiriniKur();
}

void Tgrid::setAltBilgi(bool goster)
{
    altSerit->setVisible(goster);
    altBilgiyiKur();
}

void Tgrid::setBosMetin(const QString& metin)
{
    bosMetin = metin;
    bosMetniGuncelle();
}

void Tgrid::setSatirYuksekligi(int piksel)
{
    satirYuksekligi = piksel;
    view->doItemsLayout();
}

void Tgrid::filtreSatiriniKur()
{
    QStringList alanlar;
    if (filtreSeridi->isVisible() || !filtreSeridi->isHidden())
        for (int c = 0; c < model_->columnCount(); ++c) {
            const GridSutun* b = model_->sutunBilgisi(c);
            alanlar << (b ? b->alan
                          : model_->sourceModel()->headerData(c, Qt::Horizontal).toString());
        }
    // The same columns keep their boxes: a paged list brings its filtered rows as a new list,
    // and the box being typed in must keep its focus and cursor.
    QStringList mevcut;
    for (const QLineEdit* e : std::as_const(filtreKutulari))
        mevcut << e->property("alan").toString();
    if (!alanlar.isEmpty() && alanlar == mevcut) {
        for (QLineEdit* e : std::as_const(filtreKutulari)) {
            const QString metin = model_->sutunFiltresi(e->property("alan").toString());
            if (e->text() != metin) {
                const QSignalBlocker b(e);
                e->setText(metin);
            }
        }
        seritleriYerlestir();
        return;
    }
    qDeleteAll(filtreKutulari);
    filtreKutulari.clear();
    for (const QString& alan : std::as_const(alanlar)) {
        auto* e = new QLineEdit(filtreSeridi);
        e->setPlaceholderText(istem);
        e->setClearButtonEnabled(true);
        e->setText(model_->sutunFiltresi(alan));
        e->setProperty("alan", alan);
        connect(e, &QLineEdit::textChanged, this,
                [this, alan](const QString& t) { model_->setSutunFiltresi(alan, t); });
        e->show();
        filtreKutulari << e;
    }
    // As tall as a touch-sized box (40 px) and its 2 px margins.
    filtreSeridi->setFixedHeight(filtreKutulari.isEmpty() ? 0 : 44);
    seritleriYerlestir();
}

void Tgrid::altBilgiyiKur()
{
    qDeleteAll(altEtiketler);
    altEtiketler.clear();
    if (altSerit->isHidden())
        return;
    for (int c = 0; c < model_->columnCount(); ++c) {
        auto* l = new QLabel(altSerit);
        l->setAlignment(
            model_->data(model_->index(0, c), Qt::TextAlignmentRole).isValid()
                ? Qt::Alignment(model_->data(model_->index(0, c), Qt::TextAlignmentRole).toInt())
                : Qt::AlignRight | Qt::AlignVCenter);
        if (const GridSutun* b = model_->sutunBilgisi(c))
            l->setAlignment(b->bicim == GridBicim::Metin ? Qt::AlignLeft | Qt::AlignVCenter
                                                         : Qt::AlignRight | Qt::AlignVCenter);
        l->show();
        altEtiketler << l;
    }
    altSerit->setFixedHeight(36);
    altBilgiyiGuncelle();
    seritleriYerlestir();
}

void Tgrid::seritleriYerlestir()
{
    QHeaderView* h = view->header();
    const int x0 = view->viewport()->geometry().left();
    auto yerlestir = [&](const QList<QWidget*>& parcalar, int yukseklik) {
        for (int c = 0; c < parcalar.size(); ++c) {
            if (h->isSectionHidden(c)) {
                parcalar[c]->hide();
                continue;
            }
            parcalar[c]->setGeometry(x0 + h->sectionViewportPosition(c) + 1, 2,
                                     h->sectionSize(c) - 2, yukseklik - 4);
            parcalar[c]->show();
        }
    };
    QList<QWidget*> f(filtreKutulari.begin(), filtreKutulari.end());
    QList<QWidget*> a(altEtiketler.begin(), altEtiketler.end());
    yerlestir(f, 44);
    yerlestir(a, 36);
}

void Tgrid::altBilgiyiGuncelle()
{
    for (int c = 0; c < altEtiketler.size(); ++c) {
        const GridSutun* b = model_->sutunBilgisi(c);
        altEtiketler[c]->setText(b ? model_->altBilgi(b->alan) : QString());
    }
}

QString Tgrid::altBilgiMetni(const QString& alan) const
{
    return model_->altBilgi(alan);
}

void Tgrid::bosMetniGuncelle()
{
    const SayfaliModel* s = model_->sayfali();
    // A list that could not be read says so instead of looking empty.
    const bool hatali = s && !s->hata().isEmpty();
    bosEtiket->setText(hatali ? QStringLiteral("Liste okunamadı: ") + s->hata() : bosMetin);
    bosEtiket->setVisible(model_->rowCount() == 0 && !(s && s->yukleniyor()));
    bosEtiket->setGeometry(view->viewport()->rect());
}

QWidget* Tgrid::beklemeGostergesi() const
{
    return bekleme;
}

void Tgrid::beklemeyiGuncelle()
{
    const SayfaliModel* s = model_->sayfali();
    bekleme->goster(s && s->yukleniyor());
}

void Tgrid::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    bosMetniGuncelle();
    beklemeyiGuncelle();
    seritleriYerlestir();
    gorunenleriSonraBildir();
}

void Tgrid::gorunenleriSonraBildir()
{
    gorunenZamanlayici->start();
}

void Tgrid::gorunenleriBildir()
{
    // A list not on screen shows nothing: its next page waits until it is shown.
    if (!view->isVisible() || view->viewport()->height() <= 0)
        return;
    const QRect r = view->viewport()->rect();
    const int n = model_->rowCount();
    const QModelIndex ust = view->indexAt(QPoint(r.left() + 1, r.top() + 1));
    const QModelIndex alt = view->indexAt(QPoint(r.left() + 1, r.bottom() - 1));
    const int ilk = ust.isValid() ? satirNo(ust) : qMin(0, n - 1);
    // No row at the bottom: the rows end above it, the last one is on show.
    const int son = alt.isValid() ? satirNo(alt) : n - 1;
    model_->setGorunenSatirlar(ilk, son);
    if (model_->canFetchMore({}))
        model_->fetchMore({});
}

void Tgrid::setDetay(DetayKaynagi kaynak, const QList<GridSutun>& sutunlar)
{
    detayKaynagi = std::move(kaynak);
    detaySutunlari = sutunlar;
    if (!detayModeli) {
        detayModeli = new DetayliModel(model_, this);
        view->setModel(detayModeli);
        view->setRootIsDecorated(true);
        view->setItemsExpandable(true);
        view->setUniformRowHeights(false);
        connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                &Tgrid::satirDegisti, Qt::UniqueConnection);
    }
}

QModelIndex Tgrid::gorunumIndeksi(int satir, int sutun) const
{
    if (detayModeli)
        return detayModeli->index(satir, sutun);
    return model_->index(satir, sutun);
}

int Tgrid::satirNo(const QModelIndex& i) const
{
    if (!i.isValid())
        return -1;
    if (detayModeli && i.model() == detayModeli && DetayliModel::detaySatiri(i))
        return int(i.internalId() - 1);
    return i.row();
}

bool Tgrid::detayAcik(int satir) const
{
    return detayModeli && view->isExpanded(gorunumIndeksi(satir));
}

void Tgrid::detayAc(int satir, bool ac)
{
    if (detayModeli)
        view->setExpanded(gorunumIndeksi(satir), ac);
}

Tgrid* Tgrid::detayGridi(int satir) const
{
    if (!detayModeli)
        return nullptr;
    return qobject_cast<Tgrid*>(view->indexWidget(detayModeli->index(0, 0, gorunumIndeksi(satir))));
}

int Tgrid::aktifSatir() const
{
    return satirNo(view->currentIndex());
}

void Tgrid::setAktifSatir(int satir)
{
    const QModelIndex i = gorunumIndeksi(satir, qMax(0, view->currentIndex().column()));
    view->setCurrentIndex(i);
    view->scrollTo(i);
    // scrollTo leaves a row at the lower edge one pixel short: the whole row comes into view.
    const int tasan = view->visualRect(i).bottom() - view->viewport()->rect().bottom();
    if (i.isValid() && tasan > 0)
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->value() + tasan);
}

QVariant Tgrid::aktifDeger(const QString& alan) const
{
    const int s = aktifSatir();
    return s < 0 ? QVariant() : model_->deger(s, alan);
}

bool Tgrid::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == view->viewport() &&
        (olay->type() == QEvent::Resize || olay->type() == QEvent::Show))
        gorunenleriSonraBildir();
    // While a cell is edited its editor has the keys, so this sees only keys for the list.
    if (nesne == view && olay->type() == QEvent::KeyPress && artimliArama) {
        auto* k = static_cast<QKeyEvent*>(olay);
        const QString t = k->text();
        const GridSutun* b = model_->sutunBilgisi(qMax(0, view->currentIndex().column()));
        const bool duzenlenir = b && b->duzenlenebilir;
        if (!duzenlenir && !t.isEmpty() && t.at(0).isPrint() &&
            !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // Typing finds the first row of the current column that begins with the text.
            if (!aramaZamani.isValid() || aramaZamani.elapsed() > 1200)
                aranan.clear();
            aranan += t;
            aramaZamani.restart();
            const int sutun = qMax(0, view->currentIndex().column());
            const int r = model_->aramaSatiri(sutun, aranan);
            if (r >= 0) {
                const QModelIndex i = gorunumIndeksi(r, sutun);
                view->setCurrentIndex(i);
                view->scrollTo(i);
            }
            return true;
        }
    }
    return QWidget::eventFilter(nesne, olay);
}
