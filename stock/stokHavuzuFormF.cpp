#include "stock/stokHavuzuFormF.h"

#include "core/bicim.h"
#include "core/etkilesim.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
QString fiyat(double d)
{
    return QString::number(d, 'f', 2);
}
} // namespace

TStokHavuzuForm::TStokHavuzuForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TStokHavuzuForm"));
    setWindowTitle(QStringLiteral("Stok Havuzu - Fiyat Onerisi"));
    setFixedSize(700, 480);
    auto* baslik = new QLabel(QStringLiteral("Bu urun yerel stokta bulunamadi - Havuzdan fiyat "
                                             "onerisi"),
                              this);
    baslik->setStyleSheet(QStringLiteral("font-size: 13pt; font-weight: bold;"));
    lblBilgi = new QLabel(this);

    auto* liste =
        new QGroupBox(QStringLiteral("Bolgesel Fiyat Onerileri (Listeye tiklayin)"), this);
    lstFiyatlar = new QListWidget(liste);
    lstFiyatlar->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    (new QVBoxLayout(liste))->addWidget(lstFiyatlar);

    auto* secilen = new QGroupBox(QStringLiteral("Secilen Fiyat Bilgisi"), this);
    lblAlis = new QLabel(secilen);
    lblSatis = new QLabel(secilen);
    lblBolge = new QLabel(secilen);
    edtFiyat = new QLineEdit(secilen);
    edtFiyat->setMinimumHeight(40);
    auto* s = new QHBoxLayout(secilen);
    for (QLabel* l : {lblAlis, lblSatis, lblBolge})
        s->addWidget(l, 1);
    s->addWidget(edtFiyat);

    btnKaydet = new QPushButton(QStringLiteral("Kaydet"), this);
    btnKaydet->setDefault(true);
    btnIptal = new QPushButton(QStringLiteral("Iptal"), this);
    for (QPushButton* b : {btnKaydet, btnIptal})
        b->setMinimumSize(130, 48);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(btnKaydet);
    alt->addWidget(btnIptal);

    auto* l = new QVBoxLayout(this);
    l->addWidget(baslik);
    l->addWidget(lblBilgi);
    l->addWidget(liste, 1);
    l->addWidget(secilen);
    l->addLayout(alt);

    connect(lstFiyatlar, &QListWidget::currentRowChanged, this, &TStokHavuzuForm::satirSecildi);
    connect(btnKaydet, &QPushButton::clicked, this, &TStokHavuzuForm::btnKaydetClick);
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
}

bool TStokHavuzuForm::DoldurFiyatlar(const TFiyatOneriDizi& AOneriList, const QString& AStokAdi,
                                     const QString& ABarkod)
{
    if (AOneriList.isEmpty())
        return false;
    StokAdi = AStokAdi;
    Barkod = ABarkod;
    FFiyatlar = AOneriList;
    lblBilgi->setText(QStringLiteral("Barkod: ") + ABarkod + QStringLiteral("   Urun: ") +
                      AStokAdi);
    const QSignalBlocker b(lstFiyatlar);
    lstFiyatlar->clear();
    for (int i = 0; i < AOneriList.size(); ++i) {
        const TFiyatOneri& f = AOneriList[i];
        lstFiyatlar->addItem(QString::asprintf(
            "%-4s  Satis: %8.2f TL   Alis: %8.2f TL   [%s/%s]",
            qUtf8Printable(QString::number(i + 1) + QLatin1Char('.')), f.SatisFiyat1, f.AlisFiyat,
            qUtf8Printable(f.Il), qUtf8Printable(f.Ilce)));
    }
    lstFiyatlar->setCurrentRow(-1);
    return true;
}

void TStokHavuzuForm::satirSecildi(int satir)
{
    if (satir < 0 || satir >= FFiyatlar.size())
        return;
    FSecilen = satir;
    const TFiyatOneri& f = FFiyatlar[satir];
    edtFiyat->setText(fiyat(f.SatisFiyat1));
    lblAlis->setText(QStringLiteral("Alis Fiyati: ") + fiyat(f.AlisFiyat));
    lblSatis->setText(QStringLiteral("Satis Fiyati: ") + fiyat(f.SatisFiyat1));
    lblBolge->setText(QStringLiteral("Bolge: ") + f.Il + QStringLiteral(" / ") + f.Ilce);
}

void TStokHavuzuForm::btnKaydetClick()
{
    bool tamam = false;
    const double d = sayiOku(edtFiyat->text(), &tamam);
    if (!tamam || !(d > 0)) {
        duzMesaj(QStringLiteral("Lutfen gecerli bir satis fiyati girin veya listeden secin."));
        edtFiyat->setFocus();
        return;
    }
    SecilenFiyat = d;
    SecilenAlis = FSecilen >= 0 ? FFiyatlar[FSecilen].AlisFiyat : 0.0;
    accept();
}
