#include "accounts/carilerFormF.h"

#include "accounts/cariFormF.h"
#include "accounts/cariIslemF.h"
#include "accounts/cariListesi.h"
#include "accounts/cariSablon.h"
#include "core/dialogCercevesi.h"
#include "core/gridF.h"
#include "core/sayfaliModel.h"
#include "core/skin.h"
#include "reports/raporOnizlemeF.h"
#include "reports/raporTasarimF.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace
{
const QString sablonYolu = QStringLiteral("Raporlar\\cariler.fr3");

QPushButton* dugme(const QString& baslik, QWidget* parent, const QString& ad)
{
    return ekranDugmesi(baslik, parent, ad, 52, 130);
}

const char* const stil = R"(
QLabel#lblBaslik { font-size: 16pt; font-weight: bold; color: white; background: @vurgu;
    padding: 8px 14px; border-radius: 6px; }
)";
} // namespace

TcarilerForm::TcarilerForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TcarilerForm"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    pencereYerlestir(this, Yerlesim::Tam);
    setStyleSheet(
        renkliStil(QString::fromUtf8(stil)) +
        renkliDugmeStili(SkinRengi::Basari, QString(), QStringLiteral("QPushButton#btnYeniCari")) +
        renkliDugmeStili(SkinRengi::Iptal, QString(), QStringLiteral("QPushButton#btnKapat")));
    liste = new CariListesi(this);

    lblBaslik = new QLabel(this);
    lblBaslik->setObjectName(QStringLiteral("lblBaslik"));
    grdCariler = new Tgrid(this);
    grdCariler->setObjectName(QStringLiteral("grdCariler"));
    grdCariler->setKaynak(liste->model());
    grdCariler->setSutunlar({
        {QStringLiteral("CARIKODU"), QStringLiteral("Cari Kodu"), GridBicim::Metin, false, 130},
        {QStringLiteral("CARIADI"), QStringLiteral("Cari Adı"), GridBicim::Metin, false, 250},
        {QStringLiteral("CariTipi"), QStringLiteral("Cari Türü"), GridBicim::Metin, false, 100},
        {QStringLiteral("gsm"), QStringLiteral("GSM"), GridBicim::Metin, false, 140},
        {QStringLiteral("tel"), QStringLiteral("Telefon"), GridBicim::Metin, false, 130},
        {QStringLiteral("xMusteriOdemeYapti"), QStringLiteral("Ödeme"), GridBicim::Para, false, 120,
         GridToplam::Topla},
        {QStringLiteral("xMusteriBorclandi"), QStringLiteral("Borç"), GridBicim::Para, false, 120,
         GridToplam::Topla},
        {QStringLiteral("xbakiye"), QStringLiteral("Bakiye"), GridBicim::Bakiye, false, 150,
         GridToplam::Topla},
    });
    grdCariler->setFiltreSatiri(true);
    grdCariler->setAltBilgi(true);
    grdCariler->setArtimliArama(true);
    grdCariler->setBosMetin(QStringLiteral("Kayıtlı cari yok"));
    grdCariler->gorunum()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdCariler->gorunum()->setContextMenuPolicy(Qt::ActionsContextMenu);
    const QList<HizliIslem>& islemler = CariListesi::islemler();
    for (int i = 0; i < islemler.size(); ++i) {
        if (i == 3) {
            ayirici = new QAction(grdCariler->gorunum());
            ayirici->setSeparator(true);
            ayirici->setVisible(false);
            grdCariler->gorunum()->addAction(ayirici);
        }
        auto* a = new QAction(islemler[i].menu, grdCariler->gorunum());
        a->setVisible(false);
        grdCariler->gorunum()->addAction(a);
        menuIslemleri << a;
        connect(a, &QAction::triggered, this, [this, i] { menuTahsilatNakitClick(i); });
    }
    connect(grdCariler, &Tgrid::satirCiftTiklandi, this, &TcarilerForm::btnDuzenleClick);

    btnYeniCari = dugme(QStringLiteral("Ekle"), this, QStringLiteral("btnYeniCari"));
    btnDuzenle = dugme(QStringLiteral("Düzenle"), this, QStringLiteral("btnDuzenle"));
    btnSil = dugme(QStringLiteral("Sil"), this, QStringLiteral("btnSil"));
    btnYazdir = dugme(QStringLiteral("Yazdır"), this, QStringLiteral("btnYazdir"));
    btnYazdir->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* actTasarim = new QAction(QStringLiteral("Rapor Tasarım"), btnYazdir);
    btnYazdir->addAction(actTasarim);
    btnKapat = dugme(QStringLiteral("Kapat"), this, QStringLiteral("btnKapat"));
    auto* alt = new QHBoxLayout;
    for (QPushButton* b : {btnYeniCari, btnDuzenle, btnSil, btnYazdir})
        alt->addWidget(b);
    alt->addStretch();
    alt->addWidget(btnKapat);
    connect(btnYeniCari, &QPushButton::clicked, this, &TcarilerForm::btnYeniCariClick);
    connect(btnDuzenle, &QPushButton::clicked, this, &TcarilerForm::btnDuzenleClick);
    connect(btnSil, &QPushButton::clicked, this, &TcarilerForm::btnSilClick);
    connect(btnYazdir, &QPushButton::clicked, this, &TcarilerForm::btnYazdirClick);
    connect(actTasarim, &QAction::triggered, this, &TcarilerForm::RaporTasarla1Click);
    connect(btnKapat, &QPushButton::clicked, this, &TcarilerForm::reject);

    auto* ana = new QVBoxLayout(this);
    ana->addWidget(lblBaslik);
    ana->addWidget(grdCariler, 1);
    ana->addLayout(alt);

    frxDBcariler = RaporVeriSeti(liste->model());
    frxCariler.veriSetiEkle(QStringLiteral("frxDBcariler"), &frxDBcariler);
    frxCariler.setVarsayilanSablon(cariSablonu(QStringLiteral("cariler.fr3")));
    frxCariler.korumaliYukle(sablonYolu);
}

void TcarilerForm::listeyiAc(const QString& cariTipAdi, const QString& baslik)
{
    liste->ac(cariTipAdi);
    setWindowTitle(baslik);
}

void TcarilerForm::showEvent(QShowEvent* e)
{
    lblBaslik->setText(windowTitle());
    const QList<int> gorunen = CariListesi::gorunenIslemler(windowTitle());
    for (int i = 0; i < menuIslemleri.size(); ++i)
        menuIslemleri[i]->setVisible(gorunen.contains(i));
    ayirici->setVisible(false);
    QDialog::showEvent(e);
}

qint64 TcarilerForm::aktifId() const
{
    return grdCariler->aktifDeger(QStringLiteral("id")).toLongLong();
}

void TcarilerForm::btnYeniCariClick()
{
    cariKartiYeni(windowTitle(), this);
    liste->yenile();
}

void TcarilerForm::btnDuzenleClick()
{
    const qint64 id = aktifId();
    if (id <= 0)
        return;
    cariKartiniDuzenle(id, this);
    liste->yenile();
}

void TcarilerForm::btnSilClick()
{
    liste->sil(aktifId());
}

void TcarilerForm::menuTahsilatNakitClick(int islem)
{
    const qint64 id = aktifId();
    if (id <= 0)
        return;
    const std::optional<IslemTanimi> tanim = CariListesi::islemIzni(islem);
    if (!tanim)
        return;
    const int satir = grdCariler->aktifSatir();
    cariIslemAc(*tanim, id, this);
    liste->yenile();
    grdCariler->setAktifSatir(satir);
}

void TcarilerForm::btnYazdirClick()
{
    izgaraFiltresiyleOnizle(frxCariler, frxDBcariler, grdCariler->filtre(), this);
}

void TcarilerForm::RaporTasarla1Click()
{
    raporTasarla(frxCariler, sablonYolu, this);
}

void carilerAc(const QString& cariTipAdi, const QString& baslik, QWidget* parent)
{
    TcarilerForm f(parent);
    f.listeyiAc(cariTipAdi, baslik);
    f.exec();
}
