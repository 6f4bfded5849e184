#include "stock/stoklarFormF.h"

#include "core/dialogCercevesi.h"
#include "core/etkilesim.h"
#include "core/gridF.h"
#include "core/sayfaliModel.h"
#include "core/skin.h"
#include "reports/raporOnizlemeF.h"
#include "reports/raporTasarimF.h"
#include "reports/raporYazdir.h"
#include "stock/stokAktarimFormF.h"
#include "stock/stokFormF.h"
#include "stock/stokListesi.h"
#include "stock/stokislemFormF.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace
{
const QString barkodSablonu = QStringLiteral("raporlar\\stok_barkod.fr3");
const QString listeSablonu = QStringLiteral("Raporlar\\stoklar.fr3");
} // namespace

TstoklarForm::TstoklarForm(QWidget* parent) : QDialog(parent), liste(new StokListesi(this))
{
    setObjectName(QStringLiteral("TstoklarForm"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    gridKur();
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(10, 10, 10, 10);
    l->addWidget(grdStoklar, 1);
    l->addLayout(dugmeleriKur());

    dsStoklar = RaporVeriSeti(liste->model());
    frxStoklar.veriSetiEkle(QStringLiteral("frxDBstoklar"), &dsStoklar);
    frxBarkod.veriSetiEkle(QStringLiteral("frxDBbarkod"), &dsStoklar);
    frxBarkod.veriSetiEkle(QStringLiteral("frxDBDataset1"), &dsStoklar);
    // The count comes after the first rows.
    connect(liste->model(), &SayfaliModel::ozetDegisti, this,
            [this] { setWindowTitle(liste->baslik()); });
    yenile();
    frxStoklar.korumaliYukle(listeSablonu);
}

void TstoklarForm::gridKur()
{
    grdStoklar = new Tgrid(this);
    grdStoklar->setObjectName(QStringLiteral("grdStoklar"));
    grdStoklar->setKaynak(liste->model());
    grdStoklar->setSutunlar({
        {QStringLiteral("stokkodu"), QStringLiteral("Stokkodu"), GridBicim::Metin, false, 110},
        {QStringLiteral("barkod"), QStringLiteral("Barkod"), GridBicim::Metin, false, 140},
        {QStringLiteral("stokadi"), QStringLiteral("Stok Adı"), GridBicim::Metin, false, 280},
        {QStringLiteral("kdv"), QStringLiteral("KDV"), GridBicim::Tamsayi, false, 60},
        {QStringLiteral("alisfiyat"), QStringLiteral("A.Fiyatı"), GridBicim::Para, false, 100},
        {QStringLiteral("satisfiyat1"), QStringLiteral("S.Fiyatı 1"), GridBicim::Para, false, 100},
        {QStringLiteral("grupadi"), QStringLiteral("Grup"), GridBicim::Metin, false, 120},
        {QStringLiteral("markaadi"), QStringLiteral("Marka"), GridBicim::Metin, false, 120},
        {QStringLiteral("giren"), QStringLiteral("Giren"), GridBicim::Sayi, false, 90},
        {QStringLiteral("cikan"), QStringLiteral("Çıkan"), GridBicim::Sayi, false, 90},
        {QStringLiteral("stokAdedi"), QStringLiteral("Stok Adet"), GridBicim::Sayi, false, 100},
    });
    grdStoklar->setFiltreSatiri(true, QStringLiteral("Ara"));
    grdStoklar->setBosMetin(
        QStringLiteral("Henüz stok kartı yok: \"Yeni Stok Kartı\" ile ekleyin"));
    grdStoklar->gorunum()->setEditTriggers(QAbstractItemView::NoEditTriggers);

    QTreeView* v = grdStoklar->gorunum();
    v->setContextMenuPolicy(Qt::ActionsContextMenu);
    actGiris = new QAction(QStringLiteral("Stok Giriş / Ekle"), v);
    actCikis = new QAction(QStringLiteral("Stok Çıkış"), v);
    v->addAction(actGiris);
    v->addAction(actCikis);
    connect(actGiris, &QAction::triggered, this, &TstoklarForm::stokGirisClick);
    connect(actCikis, &QAction::triggered, this, &TstoklarForm::stokCikisClick);
    connect(grdStoklar, &Tgrid::satirCiftTiklandi, this, &TstoklarForm::btnDuzenleClick);
}

QLayout* TstoklarForm::dugmeleriKur()
{
    auto dugme = [this](const QString& baslik, const QString& ad) {
        auto* b = new QPushButton(baslik, this);
        b->setObjectName(ad);
        b->setAutoDefault(false);
        b->setMinimumHeight(52);
        b->setMinimumWidth(130);
        return b;
    };
    btnYeni = dugme(QStringLiteral("Yeni Stok Kartı"), QStringLiteral("btnYeni"));
    btnDuzenle = dugme(QStringLiteral("Düzenle"), QStringLiteral("btnDuzenle"));
    btnSil = dugme(QStringLiteral("Sil"), QStringLiteral("btnSil"));
    btnAktar = dugme(QStringLiteral("İçeri Aktar"), QStringLiteral("btnAktar"));
    btnYazdir = dugme(QStringLiteral("Yazdır"), QStringLiteral("btnYazdir"));
    barkodyaz = dugme(QStringLiteral("Barkod Yaz"), QStringLiteral("barkodyaz"));
    btnKapat = dugme(QStringLiteral("Kapat"), QStringLiteral("btnKapat"));
    setStyleSheet(
        renkliDugmeStili(SkinRengi::Iptal, QString(), QStringLiteral("QPushButton#btnKapat")));

    btnYazdir->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* actTasarim = new QAction(QStringLiteral("Rapor Tasarım"), btnYazdir);
    btnYazdir->addAction(actTasarim);
    connect(actTasarim, &QAction::triggered, this,
            [this] { raporTasarla(frxStoklar, listeSablonu, this); });

    connect(btnYeni, &QPushButton::clicked, this, &TstoklarForm::btnYeniClick);
    connect(btnDuzenle, &QPushButton::clicked, this, &TstoklarForm::btnDuzenleClick);
    connect(btnSil, &QPushButton::clicked, this, &TstoklarForm::btnSilClick);
    connect(btnAktar, &QPushButton::clicked, this, [this] {
        stokAktarimiAc(this);
        yenile();
    });
    connect(btnYazdir, &QPushButton::clicked, this, &TstoklarForm::btnYazdirClick);
    connect(barkodyaz, &QPushButton::clicked, this, &TstoklarForm::barkodyazClick);
    connect(btnKapat, &QPushButton::clicked, this, &QDialog::reject);

    auto* h = new QHBoxLayout;
    for (QPushButton* b : {btnYeni, btnDuzenle, btnSil, btnAktar, btnYazdir, barkodyaz})
        h->addWidget(b);
    h->addStretch();
    h->addWidget(btnKapat);
    return h;
}

void TstoklarForm::yenile()
{
    const int satir = grdStoklar->aktifSatir();
    liste->yenile();
    setWindowTitle(liste->baslik());
    if (satir >= 0)
        grdStoklar->setAktifSatir(qMin(satir, grdStoklar->model()->rowCount() - 1));
}

qint64 TstoklarForm::aktifId() const
{
    return grdStoklar->aktifDeger(QStringLiteral("id")).toLongLong();
}

void TstoklarForm::btnYeniClick()
{
    if (!StokListesi::yeniKartIzni())
        return;
    yeniStokKartiAc(this);
    yenile();
}

void TstoklarForm::btnDuzenleClick()
{
    if (grdStoklar->aktifSatir() < 0 || !StokListesi::duzenlemeIzni())
        return;
    stokKartiniDuzenle(grdStoklar->aktifDeger(QStringLiteral("stokkodu")).toString(), this);
    yenile();
}

void TstoklarForm::btnSilClick()
{
    if (grdStoklar->aktifSatir() >= 0)
        liste->sil(aktifId());
    setWindowTitle(liste->baslik());
}

void TstoklarForm::btnYazdirClick()
{
    izgaraFiltresiyleOnizle(frxStoklar, dsStoklar, grdStoklar->filtre(), this);
}

void TstoklarForm::barkodyazClick()
{
    // Labels for the rows the grid shows (also those not read yet), never silently for the
    // whole shop.
    liste->model()->bekle();
    const qint64 adet = grdStoklar->model()->satirSayisi();
    if (adet <= 0 ||
        !onayAl(QString::number(adet) + QStringLiteral(" adet etiket yazdırılacak. Emin misiniz?")))
        return;
    const QString hata = frxBarkod.yukle(barkodSablonu);
    if (!hata.isEmpty()) {
        duzMesaj(hata);
        return;
    }
    FiltreKoruyucu filtre(dsStoklar, grdStoklar->filtre());
    dogrudanYazdir(frxBarkod, QStringLiteral("POS58"));
}

void TstoklarForm::stokIslemi(bool giris)
{
    if (grdStoklar->aktifSatir() < 0)
        return;
    stokIslemiAc(aktifId(), giris ? StokIslem::Giris : StokIslem::Cikis, this);
    yenile();
}

void TstoklarForm::stokGirisClick()
{
    stokIslemi(true);
}

void TstoklarForm::stokCikisClick()
{
    stokIslemi(false);
}

void stokListesiAc(QWidget* parent)
{
    TstoklarForm f(parent);
    pencereYerlestir(&f, Yerlesim::Tam);
    f.exec();
}
