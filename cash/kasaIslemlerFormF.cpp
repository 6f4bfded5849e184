#include "cash/kasaIslemlerFormF.h"

#include "core/dialogCercevesi.h"
#include "core/gridF.h"
#include "core/skin.h"
#include "reports/raporOnizlemeF.h"
#include "reports/raporTasarimF.h"

#include <QAction>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace
{
QPushButton* dugme(const QString& baslik, QWidget* parent, const QString& ad)
{
    return ekranDugmesi(baslik, parent, ad, 52, 130);
}

const char* const stil = R"(
QGroupBox { font-weight: bold; font-size: 11pt; border: 1px solid @cerceve; border-radius: 6px;
    margin-top: 16px; padding: 8px 6px 6px 6px; }
QGroupBox::title { subcontrol-origin: margin; left: 12px; padding: 0 6px; color: @baslik; }
QLabel.ozet { font-size: 13pt; font-weight: bold; color: @koyuVurgu; background: @giris;
    border: 1px solid @cerceve; border-radius: 4px; padding: 6px 10px; }
)";

const char* const dugmeAdlari[] = {"btnBankaGiris", "btnBankaCikis", "btnKasaGiris",
                                   "btnKasaCikis",  "btnGelirEkle",  "btnGiderEkle"};
} // namespace

TkasaIslemlerForm::TkasaIslemlerForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TkasaIslemlerForm"));
    setWindowTitle(QStringLiteral("Kasa İşlemleri"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    pencereYerlestir(this, Yerlesim::Tam);
    setStyleSheet(
        renkliStil(QString::fromUtf8(stil)) +
        renkliDugmeStili(SkinRengi::Iptal, QString(), QStringLiteral("QPushButton#btnKapat")));
    kasa = new KasaIslemleri(this);

    // The entry buttons in their three groups, two to a group.
    auto* ust = new QHBoxLayout;
    const QList<KasaDugmesi>& tanimlar = KasaIslemleri::dugmeler();
    for (int g = 0; g < tanimlar.size(); g += 2) {
        auto* grup = new QGroupBox(tanimlar[g].grup, this);
        auto* l = new QHBoxLayout(grup);
        for (int i = g; i < g + 2; ++i) {
            QPushButton* b = dugme(tanimlar[i].baslik, grup, QString::fromLatin1(dugmeAdlari[i]));
            b->setStyleSheet(renkliDugmeStili(
                tanimlar[i].gcKodu == QStringLiteral("G") ? SkinRengi::Basari : SkinRengi::Hata));
            l->addWidget(b);
            dugmeler << b;
            connect(b, &QPushButton::clicked, this, [this, i] { btnBankaGirisClick(i); });
        }
        ust->addWidget(grup);
    }

    dtTarih1 = new QDateTimeEdit(QDateTime(QDate(2019, 1, 1), QTime(0, 0)), this);
    dtTarih1->setObjectName(QStringLiteral("dtTarih1"));
    dtTarih2 = new QDateTimeEdit(QDateTime::currentDateTime(), this);
    dtTarih2->setObjectName(QStringLiteral("dtTarih2"));
    for (QDateTimeEdit* d : {dtTarih1, dtTarih2}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy HH:mm"));
        d->setMinimumHeight(40);
        d->setMinimumWidth(170);
    }
    btnListele = dugme(QStringLiteral("Listele"), this, QStringLiteral("btnListele"));
    auto* aralik = new QHBoxLayout;
    aralik->addWidget(new QLabel(QStringLiteral("Başlangıç"), this));
    aralik->addWidget(dtTarih1);
    aralik->addSpacing(12);
    aralik->addWidget(new QLabel(QStringLiteral("Bitiş"), this));
    aralik->addWidget(dtTarih2);
    aralik->addWidget(btnListele);
    aralik->addStretch();

    grdKasa = new Tgrid(this);
    grdKasa->setObjectName(QStringLiteral("grdKasa"));
    grdKasa->setKaynak(kasa->model());
    grdKasa->setSutunlar({
        {QStringLiteral("adi"), QStringLiteral("İşlem Adı"), GridBicim::Metin, false, 180},
        {QStringLiteral("tutar"), QStringLiteral("Tutar"), GridBicim::Para, false, 130},
        {QStringLiteral("tarih"), QStringLiteral("Tarih - Saat"), GridBicim::TarihSaat, false, 160},
        {QStringLiteral("aciklama"), QStringLiteral("Açıklama"), GridBicim::Metin, false, 480},
        {QStringLiteral("personelid"), QStringLiteral("UserID"), GridBicim::Tamsayi, false, 90},
    });
    grdKasa->setFiltreSatiri(true);
    grdKasa->setBosMetin(QStringLiteral("Bu aralıkta kasa işlemi yok"));
    grdKasa->gorunum()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdKasa->gorunum()->setContextMenuPolicy(Qt::ActionsContextMenu);
    Sil1 = new QAction(QStringLiteral("Sil"), grdKasa->gorunum());
    grdKasa->gorunum()->addAction(Sil1);

    // The summaries, one figure a line.
    auto* ozetler = new QHBoxLayout;
    auto ozetKutusu = [&](const QString& baslik, const QString& ad) {
        auto* g = new QGroupBox(baslik, this);
        auto* lbl = new QLabel(g);
        lbl->setObjectName(ad);
        lbl->setProperty("class", QStringLiteral("ozet"));
        lbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lbl->setTextInteractionFlags(Qt::TextSelectableByMouse);
        auto* l = new QVBoxLayout(g);
        l->addWidget(lbl);
        ozetler->addWidget(g);
        return lbl;
    };
    lblBanka = ozetKutusu(QStringLiteral("Toplam Banka Giriş / Çıkış"), QStringLiteral("lblBanka"));
    lblKasa = ozetKutusu(QStringLiteral("Toplam Kasa Giriş / Çıkış"), QStringLiteral("lblKasa"));
    lblGelirGider =
        ozetKutusu(QStringLiteral("Toplam Gelir / Gider"), QStringLiteral("lblGelirGider"));

    cxButton1 = dugme(QStringLiteral("Yazdır"), this, QStringLiteral("cxButton1"));
    cxButton1->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* actTasarim = new QAction(QStringLiteral("Rapor Tasarım"), cxButton1);
    cxButton1->addAction(actTasarim);
    btnKapat = dugme(QStringLiteral("Kapat"), this, QStringLiteral("btnKapat"));
    auto* alt = new QHBoxLayout;
    alt->addWidget(cxButton1);
    alt->addStretch();
    alt->addWidget(btnKapat);

    auto* ana = new QVBoxLayout(this);
    ana->addLayout(ust);
    ana->addLayout(aralik);
    ana->addWidget(grdKasa, 1);
    ana->addLayout(ozetler);
    ana->addLayout(alt);

    connect(btnListele, &QPushButton::clicked, this, &TkasaIslemlerForm::btnListeleClick);
    connect(Sil1, &QAction::triggered, this, &TkasaIslemlerForm::Sil1Click);
    connect(cxButton1, &QPushButton::clicked, this, &TkasaIslemlerForm::cxButton1Click);
    connect(actTasarim, &QAction::triggered, this, &TkasaIslemlerForm::RaporTasarla1Click);
    connect(btnKapat, &QPushButton::clicked, this, &TkasaIslemlerForm::reject);
    // A filter typed in a column header sums the rows it leaves at once.
    connect(grdKasa->model(), &GridModeli::filtreDegisti, this, &TkasaIslemlerForm::ozetiGuncelle);
    // Nothing to delete in an empty list: the item says so by being disabled.
    auto silAyari = [this] { Sil1->setEnabled(grdKasa->model()->rowCount() > 0); };
    connect(grdKasa->model(), &QAbstractItemModel::modelReset, this, silAyari);
    connect(grdKasa->model(), &QAbstractItemModel::rowsInserted, this, silAyari);
    connect(grdKasa->model(), &QAbstractItemModel::rowsRemoved, this, silAyari);
    connect(grdKasa->model(), &QAbstractItemModel::layoutChanged, this, silAyari);

    btnListeleClick();
    kasa->frxKasa.korumaliYukle(KasaIslemleri::sablonYolu);
}

void TkasaIslemlerForm::btnBankaGirisClick(int dugme)
{
    if (KasaIslemleri::yeniIslem(dugme) == KasaIslemleri::Yetkisiz)
        return;
    // Saved or cancelled, the end moves to now so an entry made just now is listed.
    dtTarih2->setDateTime(QDateTime::currentDateTime());
    btnListeleClick();
}

void TkasaIslemlerForm::btnListeleClick()
{
    kasa->listele(dtTarih1->dateTime(), dtTarih2->dateTime());
    ozetiGuncelle();
}

void TkasaIslemlerForm::ozetiGuncelle()
{
    ozet_ = kasa->ozetle(*grdKasa->model());
    lblBanka->setText(ozet_.bankaSatirlari().join(QLatin1Char('\n')));
    lblKasa->setText(ozet_.kasaSatirlari().join(QLatin1Char('\n')));
    lblGelirGider->setText(ozet_.gelirGiderSatirlari().join(QLatin1Char('\n')));
}

void TkasaIslemlerForm::Sil1Click()
{
    const int satir = grdKasa->aktifSatir();
    if (KasaIslemleri::sil(*grdKasa->model(), satir))
        btnListeleClick();
}

void TkasaIslemlerForm::cxButton1Click()
{
    kasa->raporOzetiniAyarla(ozet_);
    izgaraFiltresiyleOnizle(kasa->frxKasa, kasa->frxDBKasa, grdKasa->filtre(), this);
}

void TkasaIslemlerForm::RaporTasarla1Click()
{
    kasa->raporOzetiniAyarla(ozet_);
    raporTasarla(kasa->frxKasa, KasaIslemleri::sablonYolu, this);
}

void kasaIslemleriAc(QWidget* parent)
{
    TkasaIslemlerForm f(parent);
    f.exec();
}
