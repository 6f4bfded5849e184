#include "pos/ayarHizliSatisButonlariF.h"

#include "core/dialogCercevesi.h"
#include "core/dokunmatikKlavye.h"
#include "core/dosyaDiyalogu.h"
#include "core/gridF.h"
#include "core/sayfaliModel.h"
#include "core/skin.h"
#include "pos/hizliSatisSayfalari.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>

using namespace HizliSatisButonlari;

namespace
{
// The item's group, picked from the names of the groups on the left.
class GrupTemsilcisi : public QStyledItemDelegate
{
public:
    GrupTemsilcisi(const QList<Grup>* gruplar, QObject* parent)
        : QStyledItemDelegate(parent), gruplar(gruplar)
    {
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override
    {
        auto* c = new QComboBox(parent);
        for (const Grup& g : *gruplar)
            c->addItem(g.adi, g.id);
        return c;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* c = static_cast<QComboBox*>(editor);
        c->setCurrentIndex(c->findText(index.data(Qt::EditRole).toString()));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override
    {
        model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
    }

private:
    const QList<Grup>* gruplar;
};

// "RESİM" drawn as the button it is: a touch on it picks the item's picture.
class ResimTemsilcisi : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionButton b;
        b.rect = option.rect.adjusted(4, 3, -4, -3);
        b.text = index.data().toString();
        b.state = QStyle::State_Enabled | QStyle::State_Raised;
        const QWidget* w = option.widget;
        (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_PushButton, &b, p, w);
    }
};

QStandardItem* hucre(const QVariant& deger)
{
    auto* i = new QStandardItem;
    i->setData(deger, Qt::EditRole);
    return i;
}

QString alanDegeri(const QStandardItemModel* m, int satir, const QString& alan)
{
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal).toString() == alan)
            return m->index(satir, c).data(Qt::EditRole).toString();
    return {};
}

int alanNo(const QStandardItemModel* m, const QString& alan)
{
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal).toString() == alan)
            return c;
    return -1;
}
} // namespace

TurunSecimF::TurunSecimF(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Stok Seçimi"));
    pencereYerlestir(this, Yerlesim::Ortada, {760, 560});
    auto* l = new QVBoxLayout(this);
    edtAra = new QLineEdit(this);
    edtAra->setPlaceholderText(QStringLiteral("Stok adının bir parçasını yazınız"));
    edtAra->setMinimumHeight(44);
    qStok = new SayfaliModel(this);
    // A million products are not counted on every key.
    qStok->ozetIste = false;
    grdStok = new Tgrid(this);
    grdStok->setKaynak(qStok);
    grdStok->setSutunlar({
        {QStringLiteral("stokadi"), QStringLiteral("Stok Adı"), GridBicim::Metin, false, 360},
        {QStringLiteral("barkod"), QStringLiteral("Barkod"), GridBicim::Metin, false, 150},
        {QStringLiteral("satisfiyat1"), QStringLiteral("Fiyat"), GridBicim::ParaTL},
    });
    grdStok->setBosMetin(QStringLiteral("Ürün bulunamadı"));
    grdStok->setArtimliArama(false);
    grdStok->gorunum()->setSortingEnabled(false);
    grdStok->gorunum()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    btnSec = ekranDugmesi(QStringLiteral("Seç"), this, QStringLiteral("btnSec"));
    QPushButton* kapat = ekranDugmesi(QStringLiteral("Kapat"), this);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(btnSec);
    alt->addWidget(kapat);
    l->addWidget(edtAra);
    l->addWidget(grdStok, 1);
    l->addLayout(alt);
    connect(edtAra, &QLineEdit::textChanged, this, &TurunSecimF::ara);
    connect(grdStok, &Tgrid::satirCiftTiklandi, this, [this] {
        if (secili())
            accept();
    });
    connect(btnSec, &QPushButton::clicked, this, [this] {
        if (secili())
            accept();
    });
    connect(kapat, &QPushButton::clicked, this, &QDialog::reject);
    connect(edtAra, &QLineEdit::returnPressed, btnSec, &QPushButton::click);
    // The first product is under the cursor as soon as the list is in, so "Seç" always takes
    // one.
    connect(qStok, &SayfaliModel::yukleniyorDegisti, this, [this](bool yukleniyor) {
        if (!yukleniyor && grdStok->aktifSatir() < 0 && qStok->rowCount() > 0)
            grdStok->setAktifSatir(0);
    });
    ara(QString());
}

void TurunSecimF::ara(const QString& metin)
{
    const SecimSorgusu s = urunSecimSorgusu(metin);
    qStok->setSorgu(s.sql, s.degerler);
}

std::optional<QPair<qint64, QString>> TurunSecimF::secili() const
{
    const int satir = grdStok->aktifSatir();
    if (satir < 0)
        return std::nullopt;
    const qint64 id = grdStok->model()->deger(satir, QStringLiteral("id")).toLongLong();
    if (id <= 0)
        return std::nullopt;
    return QPair<qint64, QString>(
        id, grdStok->model()->deger(satir, QStringLiteral("stokadi")).toString());
}

TayarHizliSatisButtonlariF::TayarHizliSatisButtonlariF(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TayarHizliSatisButtonlariF"));
    setWindowTitle(QStringLiteral("Hızlı Satış Butonları"));
    pencereYerlestir(this, Yerlesim::Ortada, {1100, 720});

    auto* solKutu = new QGroupBox(QStringLiteral("Hızlı Satış Grup"), this);
    auto* sl = new QVBoxLayout(solKutu);
    qGrup = new QStandardItemModel(0, 3, this);
    qGrup->setHorizontalHeaderLabels(
        {QStringLiteral("id"), QStringLiteral("adi"), QStringLiteral("sira")});
    grdGrup = new Tgrid(solKutu);
    grdGrup->setObjectName(QStringLiteral("grdGrup"));
    grdGrup->setKaynak(qGrup);
    grdGrup->setSutunlar({
        {QStringLiteral("id"), QStringLiteral("No"), GridBicim::Tamsayi, false, 60},
        {QStringLiteral("adi"), QStringLiteral("Grup Adı"), GridBicim::Metin, true, 200},
        {QStringLiteral("sira"), QStringLiteral("Sıra"), GridBicim::Tamsayi, true},
    });
    btnGrupEkle = ekranDugmesi(QStringLiteral("Ekle"), solKutu, QStringLiteral("btnGrupEkle"));
    btnGrupSil = ekranDugmesi(QStringLiteral("Sil"), solKutu, QStringLiteral("btnGrupSil"));
    auto* sb = new QHBoxLayout;
    sb->addWidget(btnGrupEkle);
    sb->addWidget(btnGrupSil);
    sl->addWidget(grdGrup, 1);
    sl->addLayout(sb);

    auto* sagKutu = new QGroupBox(QStringLiteral("Stoklar"), this);
    auto* rl = new QVBoxLayout(sagKutu);
    qStoklar = new QStandardItemModel(0, 7, this);
    qStoklar->setHorizontalHeaderLabels({QStringLiteral("id"), QStringLiteral("hsgrupid"),
                                         QStringLiteral("grupadi"), QStringLiteral("stokid"),
                                         QStringLiteral("stokadi"), QStringLiteral("sira"),
                                         QStringLiteral("resim")});
    grdStoklar = new Tgrid(sagKutu);
    grdStoklar->setObjectName(QStringLiteral("grdStoklar"));
    grdStoklar->setKaynak(qStoklar);
    grdStoklar->setSutunlar({
        {QStringLiteral("grupadi"), QStringLiteral("Grup Adı"), GridBicim::Metin, true, 170},
        {QStringLiteral("stokadi"), QStringLiteral("Stok Adı"), GridBicim::Metin, false, 300},
        {QStringLiteral("sira"), QStringLiteral("Sıra"), GridBicim::Tamsayi, true, 70},
        {QStringLiteral("resim"), QStringLiteral("RESİM"), GridBicim::Metin, false, 110},
    });
    btnStokEkle = ekranDugmesi(QStringLiteral("Ekle"), sagKutu, QStringLiteral("btnStokEkle"));
    btnStokSil = ekranDugmesi(QStringLiteral("Sil"), sagKutu, QStringLiteral("btnStokSil"));
    auto* rb = new QHBoxLayout;
    rb->addWidget(btnStokEkle);
    rb->addWidget(btnStokSil);
    rl->addWidget(grdStoklar, 1);
    rl->addLayout(rb);

    for (Tgrid* g : {grdGrup, grdStoklar}) {
        g->setArtimliArama(false);
        g->setBosMetin(QString());
        g->gorunum()->setSortingEnabled(false);
    }
    grdStoklar->gorunum()->setItemDelegateForColumn(
        grdStoklar->model()->sutunNo(QStringLiteral("grupadi")),
        new GrupTemsilcisi(&grupListesi, this));
    grdStoklar->gorunum()->setItemDelegateForColumn(
        grdStoklar->model()->sutunNo(QStringLiteral("resim")), new ResimTemsilcisi(this));

    btnKaydet = ekranDugmesi(QStringLiteral("Kaydet"), this, QStringLiteral("btnKaydet"), 60, 140);
    btnKapat = ekranDugmesi(QStringLiteral("Kapat"), this, QStringLiteral("btnKapat"), 60, 140);
    klavye = new TdokunmatikKlavye(this);
    klavye->setDuzen(TdokunmatikKlavye::Standard);
    auto* alt = new QHBoxLayout;
    auto* tuslar = new QVBoxLayout;
    tuslar->addWidget(btnKaydet);
    tuslar->addWidget(btnKapat);
    tuslar->addStretch();
    alt->addWidget(klavye, 1);
    alt->addLayout(tuslar);

    auto* ust = new QHBoxLayout;
    ust->addWidget(solKutu, 2);
    ust->addWidget(sagKutu, 3);
    auto* ana = new QVBoxLayout(this);
    // The lists get the room; the keyboard is for the few names typed here.
    ana->addLayout(ust, 3);
    ana->addLayout(alt, 2);

    urunSec = [this]() -> std::optional<QPair<qint64, QString>> {
        TurunSecimF f(this);
        if (f.exec() != QDialog::Accepted)
            return std::nullopt;
        return f.secili();
    };
    resimDosyasiSec = [this] {
        return dosyaAcDiyalogu(
            this, QStringLiteral("Resim Seç"),
            QStringLiteral("Resim Dosyaları (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG);;"
                           "Tüm Dosyalar (*)"));
    };

    connect(btnGrupEkle, &QPushButton::clicked, this,
            &TayarHizliSatisButtonlariF::btnGrupEkleClick);
    connect(btnGrupSil, &QPushButton::clicked, this, &TayarHizliSatisButtonlariF::btnGrupSilClick);
    connect(btnStokEkle, &QPushButton::clicked, this,
            &TayarHizliSatisButtonlariF::btnStokEkleClick);
    connect(btnStokSil, &QPushButton::clicked, this, &TayarHizliSatisButtonlariF::btnStokSilClick);
    connect(btnKaydet, &QPushButton::clicked, this, &TayarHizliSatisButtonlariF::btnKaydetClick);
    connect(btnKapat, &QPushButton::clicked, this, &QDialog::reject);
    connect(grdGrup, &Tgrid::aktifSatirDegisti, this, [this] { stoklariOku(); });
    connect(qGrup, &QStandardItemModel::itemChanged, this, [this](QStandardItem* i) {
        if (!okunuyor)
            grupSatiriniYaz(i->row());
    });
    connect(qStoklar, &QStandardItemModel::itemChanged, this, [this](QStandardItem* i) {
        if (!okunuyor)
            stokSatiriniYaz(i->row());
    });
    connect(grdStoklar->gorunum(), &QTreeView::clicked, this, [this](const QModelIndex& i) {
        if (i.column() == grdStoklar->model()->sutunNo(QStringLiteral("resim")))
            btnResimClick(i.row());
    });
    connect(grdStoklar->gorunum(), &QTreeView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.column() == grdStoklar->model()->sutunNo(QStringLiteral("stokadi")))
            stokAdiSec(i.row());
    });
    gruplariOku();
}

qint64 TayarHizliSatisButtonlariF::seciliGrup() const
{
    const int satir = grdGrup->aktifSatir();
    return satir < 0 ? 0 : alanDegeri(qGrup, satir, QStringLiteral("id")).toLongLong();
}

void TayarHizliSatisButtonlariF::gruplariOku(qint64 secilecek)
{
    const qint64 once = secilecek ? secilecek : seciliGrup();
    grupListesi = gruplar();
    okunuyor = true;
    qGrup->setRowCount(0);
    for (const Grup& g : grupListesi)
        qGrup->appendRow({hucre(g.id), hucre(g.adi), hucre(g.sira)});
    okunuyor = false;
    int satir = 0;
    for (int r = 0; r < grupListesi.size(); ++r)
        if (grupListesi.at(r).id == once)
            satir = r;
    if (!grupListesi.isEmpty())
        grdGrup->setAktifSatir(satir);
    stoklariOku();
}

void TayarHizliSatisButtonlariF::stoklariOku()
{
    const int once = grdStoklar->aktifSatir();
    const qint64 grup = seciliGrup();
    okunuyor = true;
    qStoklar->setRowCount(0);
    QHash<qint64, QString> adlar;
    for (const Grup& g : grupListesi)
        adlar.insert(g.id, g.adi);
    if (grup > 0)
        for (const Oge& o : ogeler(grup))
            qStoklar->appendRow({hucre(o.id), hucre(o.grupId), hucre(adlar.value(o.grupId)),
                                 hucre(o.stokId > 0 ? QVariant(o.stokId) : QVariant()),
                                 hucre(o.stokAdi), hucre(o.sira), hucre(QStringLiteral("RESİM"))});
    okunuyor = false;
    if (qStoklar->rowCount() > 0)
        grdStoklar->setAktifSatir(qBound(0, once, qStoklar->rowCount() - 1));
    // Keys that would find nothing to work on are off.
    btnGrupSil->setEnabled(qGrup->rowCount() > 0);
    btnStokEkle->setEnabled(grup > 0);
    btnStokSil->setEnabled(qStoklar->rowCount() > 0);
}

void TayarHizliSatisButtonlariF::grupSatiriniYaz(int satir)
{
    Grup g{alanDegeri(qGrup, satir, QStringLiteral("id")).toLongLong(),
           alanDegeri(qGrup, satir, QStringLiteral("adi")).trimmed(),
           alanDegeri(qGrup, satir, QStringLiteral("sira")).toInt()};
    // A new group is stored once it has a name: a page without a caption helps no one.
    if (g.id == 0 && g.adi.isEmpty())
        return;
    const std::optional<qint64> id = grupKaydet(g);
    // Not from inside the model's own change.
    QMetaObject::invokeMethod(
        this, [this, id] { gruplariOku(id.value_or(0)); }, Qt::QueuedConnection);
}

void TayarHizliSatisButtonlariF::stokSatiriniYaz(int satir)
{
    Oge o{alanDegeri(qStoklar, satir, QStringLiteral("id")).toLongLong(),
          alanDegeri(qStoklar, satir, QStringLiteral("hsgrupid")).toLongLong(),
          alanDegeri(qStoklar, satir, QStringLiteral("stokid")).toLongLong(),
          {},
          alanDegeri(qStoklar, satir, QStringLiteral("sira")).toInt()};
    // The group is chosen by its name (its own first when two share one); a name no group has
    // leaves the item without one, which is refused.
    const QString grupAdi = alanDegeri(qStoklar, satir, QStringLiteral("grupadi"));
    const qint64 eski = o.grupId;
    o.grupId = 0;
    for (const Grup& g : grupListesi) {
        if (g.adi != grupAdi)
            continue;
        if (g.id == eski || o.grupId == 0)
            o.grupId = g.id;
    }
    ogeKaydet(o);
    // Stored or refused, the list shows what the table holds.
    QMetaObject::invokeMethod(
        this, [this] { stoklariOku(); }, Qt::QueuedConnection);
}

void TayarHizliSatisButtonlariF::btnGrupEkleClick()
{
    duzenlemeyiBitir();
    int sira = 0;
    for (const Grup& g : grupListesi)
        sira = qMax(sira, g.sira);
    okunuyor = true;
    qGrup->appendRow({hucre(QVariant()), hucre(QString()), hucre(sira + 1)});
    okunuyor = false;
    const int satir = qGrup->rowCount() - 1;
    grdGrup->setAktifSatir(satir);
    // The new group is stored once it has a name.
    grdGrup->gorunum()->setFocus();
    grdGrup->gorunum()->edit(grdGrup->gorunum()->model()->index(
        satir, grdGrup->model()->sutunNo(QStringLiteral("adi"))));
}

void TayarHizliSatisButtonlariF::btnGrupSilClick()
{
    duzenlemeyiBitir();
    const int satir = grdGrup->aktifSatir();
    if (satir < 0)
        return;
    const qint64 id = seciliGrup();
    if (id > 0)
        grupSil(id);
    gruplariOku();
}

void TayarHizliSatisButtonlariF::btnStokEkleClick()
{
    duzenlemeyiBitir();
    const qint64 grup = seciliGrup();
    if (grup <= 0)
        return;
    int sira = 0;
    for (int r = 0; r < qStoklar->rowCount(); ++r)
        sira = qMax(sira, alanDegeri(qStoklar, r, QStringLiteral("sira")).toInt());
    if (const std::optional<qint64> id = ogeKaydet({0, grup, 0, {}, sira + 1})) {
        stoklariOku();
        for (int r = 0; r < qStoklar->rowCount(); ++r)
            if (alanDegeri(qStoklar, r, QStringLiteral("id")).toLongLong() == *id)
                grdStoklar->setAktifSatir(r);
    }
}

void TayarHizliSatisButtonlariF::btnStokSilClick()
{
    duzenlemeyiBitir();
    const int satir = grdStoklar->aktifSatir();
    if (satir < 0)
        return;
    ogeSil(alanDegeri(qStoklar, satir, QStringLiteral("id")).toLongLong());
    stoklariOku();
}

void TayarHizliSatisButtonlariF::stokAdiSec(int satir)
{
    if (satir < 0 || !urunSec)
        return;
    const std::optional<QPair<qint64, QString>> u = urunSec();
    if (!u)
        return;
    okunuyor = true;
    qStoklar->item(satir, alanNo(qStoklar, QStringLiteral("stokadi")))
        ->setData(u->second, Qt::EditRole);
    okunuyor = false;
    // Setting the id stores the row.
    qStoklar->item(satir, alanNo(qStoklar, QStringLiteral("stokid")))
        ->setData(u->first, Qt::EditRole);
}

void TayarHizliSatisButtonlariF::btnResimClick(int satir)
{
    if (satir < 0)
        return;
    const qint64 stok = alanDegeri(qStoklar, satir, QStringLiteral("stokid")).toLongLong();
    if (stok <= 0) {
        resimEkle(0, QString());
        return;
    }
    const QString dosya = resimDosyasiSec ? resimDosyasiSec() : QString();
    if (dosya.isEmpty())
        return;
    if (resimEkle(stok, dosya))
        ThizliSatisSayfalari::resimleriUnut();
}

void TayarHizliSatisButtonlariF::duzenlemeyiBitir()
{
    // An open cell editor hands its text over when it loses the focus.
    for (Tgrid* g : {grdGrup, grdStoklar}) {
        QWidget* f = QApplication::focusWidget();
        if (f && f != g->gorunum() && g->gorunum()->isAncestorOf(f))
            g->gorunum()->setFocus();
    }
}

void TayarHizliSatisButtonlariF::btnKaydetClick()
{
    duzenlemeyiBitir();
}

void TayarHizliSatisButtonlariF::reject()
{
    // "Kapat": what is being typed is dropped, not stored by the editor losing its focus.
    okunuyor = true;
    QDialog::reject();
}
