#include "stock/stokTanimFormF.h"

#include "core/dialogCercevesi.h"
#include "core/gridF.h"
#include "core/skin.h"
#include "stock/stokTanim.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

TstokTanimForm::TstokTanimForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TstokTanimForm"));
    setWindowTitle(QStringLiteral("Stok Tanımları"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    pencereYerlestir(this, Yerlesim::Ortada, {820, 620});

    pcTanim = new QTabWidget(this);
    grdBirim = sekmeKur(QStringLiteral("birim"), QStringLiteral("Birimler"),
                        QStringLiteral("Birim Adı"), &qBirim);
    grdGrup = sekmeKur(QStringLiteral("grup"), QStringLiteral("Gruplar"),
                       QStringLiteral("Grup Adı"), &qGrup);
    grdMarka = sekmeKur(QStringLiteral("marka"), QStringLiteral("Markalar"),
                        QStringLiteral("Marka Adı"), &qMarka);
    auto* gezgin = gezginKur();
    auto* l = new QVBoxLayout(this);
    l->addWidget(pcTanim, 1);
    l->addLayout(gezgin);

    connect(btnEkle, &QPushButton::clicked, this, &TstokTanimForm::btnEkleClick);
    connect(btnSil, &QPushButton::clicked, this, &TstokTanimForm::btnSilClick);
    connect(btnDuzenle, &QPushButton::clicked, this, &TstokTanimForm::btnDuzenleClick);
    connect(btnKaydet, &QPushButton::clicked, this, &TstokTanimForm::btnKaydetClick);
    connect(btnVazgec, &QPushButton::clicked, this, &TstokTanimForm::btnVazgecClick);
    connect(btnKapat, &QPushButton::clicked, this, &TstokTanimForm::reject);
    // Changing the tab posts what was typed on the one left; a row still without a name keeps
    // that tab.
    connect(pcTanim, &QTabWidget::currentChanged, this, [this] {
        if (sekmeDonuyor)
            return;
        for (TanimListesi* t : {qBirim, qGrup, qMarka})
            if (t != aktifListe() && !t->kaydet()) {
                const QScopedValueRollback<bool> k(sekmeDonuyor, true);
                bosAdaGit(t);
                return;
            }
    });
    pcTanim->setCurrentIndex(0);
}

Tgrid* TstokTanimForm::sekmeKur(const QString& tablo, const QString& baslik,
                                const QString& adBasligi, TanimListesi** liste)
{
    *liste = new TanimListesi(tablo, this);
    auto* g = new Tgrid(this);
    g->setKaynak(*liste);
    g->setSutunlar(
        {{QStringLiteral("adi"), adBasligi, GridBicim::Metin, true, 300},
         {QStringLiteral("aciklama"), QStringLiteral("Açıklama"), GridBicim::Metin, true}});
    g->setSatirYuksekligi(44);
    g->gorunum()->setSortingEnabled(false);
    g->setBosMetin(QStringLiteral("Yeni kayıt için \"Ekle\" düğmesine dokunun"));
    pcTanim->addTab(g, baslik);
    return g;
}

QHBoxLayout* TstokTanimForm::gezginKur()
{
    auto dugme = [this](const QString& baslik) {
        auto* b = new QPushButton(baslik, this);
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumHeight(52);
        b->setMinimumWidth(110);
        return b;
    };
    btnEkle = dugme(QStringLiteral("Ekle"));
    btnSil = dugme(QStringLiteral("Sil"));
    btnDuzenle = dugme(QStringLiteral("Düzenle"));
    btnKaydet = dugme(QStringLiteral("Kaydet"));
    btnVazgec = dugme(QStringLiteral("Vazgeç"));
    btnKapat = dugme(QStringLiteral("Kapat / İptal"));
    btnKapat->setObjectName(QStringLiteral("btnKapat"));
    btnKapat->setMinimumWidth(170);
    setStyleSheet(
        renkliDugmeStili(SkinRengi::Iptal, QString(), QStringLiteral("QPushButton#btnKapat")));

    auto* gezgin = new QHBoxLayout;
    for (QPushButton* b : {btnEkle, btnSil, btnDuzenle, btnKaydet, btnVazgec})
        gezgin->addWidget(b);
    gezgin->addStretch();
    gezgin->addWidget(btnKapat);
    return gezgin;
}

TanimListesi* TstokTanimForm::aktifListe() const
{
    const QList<TanimListesi*> l = {qBirim, qGrup, qMarka};
    return l.value(pcTanim->currentIndex());
}

Tgrid* TstokTanimForm::aktifGrid() const
{
    return qobject_cast<Tgrid*>(pcTanim->currentWidget());
}

void TstokTanimForm::duzenlemeyiBitir()
{
    // The buttons take no focus: the grid taking it back hands over the text of an open editor.
    aktifGrid()->gorunum()->setFocus();
}

void TstokTanimForm::bosAdaGit(TanimListesi* t)
{
    const int r = t->bosAdliSatir();
    if (r < 0)
        return;
    const QList<TanimListesi*> l = {qBirim, qGrup, qMarka};
    pcTanim->setCurrentIndex(static_cast<int>(l.indexOf(t)));
    Tgrid* g = aktifGrid();
    const QModelIndex i =
        g->model()->mapFromSource(t->index(r, t->fieldIndex(QStringLiteral("adi"))));
    g->gorunum()->setCurrentIndex(i);
    g->gorunum()->setFocus();
    g->gorunum()->edit(i);
}

void TstokTanimForm::btnEkleClick()
{
    duzenlemeyiBitir();
    const int r = aktifListe()->yeniSatir();
    if (r < 0) {
        bosAdaGit(aktifListe());
        return;
    }
    Tgrid* g = aktifGrid();
    const QModelIndex i = g->model()->mapFromSource(
        aktifListe()->index(r, aktifListe()->fieldIndex(QStringLiteral("adi"))));
    g->gorunum()->setCurrentIndex(i);
    g->gorunum()->setFocus();
    g->gorunum()->edit(i);
}

void TstokTanimForm::btnSilClick()
{
    duzenlemeyiBitir();
    Tgrid* g = aktifGrid();
    const int r = g->aktifSatir();
    if (r < 0)
        return;
    if (!aktifListe()->sil(g->model()->mapToSource(g->model()->index(r, 0)).row()))
        bosAdaGit(aktifListe());
}

void TstokTanimForm::btnDuzenleClick()
{
    Tgrid* g = aktifGrid();
    QModelIndex i = g->gorunum()->currentIndex();
    if (!i.isValid())
        return;
    g->gorunum()->setFocus();
    g->gorunum()->edit(i);
}

void TstokTanimForm::btnKaydetClick()
{
    duzenlemeyiBitir();
    if (!aktifListe()->kaydet())
        bosAdaGit(aktifListe());
}

void TstokTanimForm::btnVazgecClick()
{
    aktifListe()->vazgec();
}

void TstokTanimForm::reject()
{
    duzenlemeyiBitir();
    for (TanimListesi* t : {qBirim, qGrup, qMarka})
        if (!t->kaydet()) {
            bosAdaGit(t);
            return;
        }
    QDialog::reject();
}

void stokTanimlariAc(QWidget* parent)
{
    TstokTanimForm f(parent);
    f.exec();
}
