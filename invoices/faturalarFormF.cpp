#include "invoices/faturalarFormF.h"

#include "core/dialogCercevesi.h"
#include "core/gridF.h"
#include "core/skin.h"
#include "invoices/faturaIslemF.h"
#include "invoices/faturaListesi.h"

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
QLabel#lblBaslik { font-size: 16pt; font-weight: bold; color: white; background: @vurgu;
    padding: 8px 14px; border-radius: 6px; }
)";
} // namespace

TfaturalarForm::TfaturalarForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfaturalarForm"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(QStringLiteral("Faturalar"));
    pencereYerlestir(this, Yerlesim::Tam);
    setStyleSheet(
        renkliStil(QString::fromUtf8(stil)) +
        renkliDugmeStili(SkinRengi::Basari, QString(),
                         QStringLiteral("QPushButton#btnYeniFatura")) +
        renkliDugmeStili(SkinRengi::Iptal, QString(), QStringLiteral("QPushButton#btnKapat")));
    liste = new FaturaListesi(this);

    lblBaslik = new QLabel(this);
    lblBaslik->setObjectName(QStringLiteral("lblBaslik"));
    grdFaturalar = new Tgrid(this);
    grdFaturalar->setObjectName(QStringLiteral("grdFaturalar"));
    grdFaturalar->setKaynak(liste->model());
    grdFaturalar->setSutunlar({
        {QStringLiteral("faturano"), QStringLiteral("Fatura No"), GridBicim::Metin, false, 130},
        {QStringLiteral("CARIADI"), QStringLiteral("Cari"), GridBicim::Metin, false, 260},
        {QStringLiteral("tipi"), QStringLiteral("Turu"), GridBicim::Metin, false, 70},
        {QStringLiteral("adi"), QStringLiteral("Odeme Sekli"), GridBicim::Metin, false, 130},
        {QStringLiteral("tarih"), QStringLiteral("Tarih"), GridBicim::TarihSaat, false, 150},
        {QStringLiteral("vadetarihi"), QStringLiteral("Vade Tarihi"), GridBicim::TarihSaat, false,
         150},
        {QStringLiteral("tutar"), QStringLiteral("Tutar"), GridBicim::Para, false, 130},
        {QStringLiteral("kullanici"), QStringLiteral("Kullanici"), GridBicim::Metin, false, 150},
    });
    grdFaturalar->setBosMetin(QStringLiteral("Kayıtlı fatura yok"));
    grdFaturalar->gorunum()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdFaturalar->gorunum()->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(grdFaturalar, &Tgrid::satirCiftTiklandi, this,
            &TfaturalarForm::grdFaturalarDBTableView1DblClick);

    btnYeniFatura = dugme(QStringLiteral("Yeni Fatura"), this, QStringLiteral("btnYeniFatura"));
    btnDuzenle = dugme(QStringLiteral("Duzenle"), this, QStringLiteral("btnDuzenle"));
    btnSil = dugme(QStringLiteral("Sil"), this, QStringLiteral("btnSil"));
    btnKapat = dugme(QStringLiteral("Kapat"), this, QStringLiteral("btnKapat"));
    auto* alt = new QHBoxLayout;
    for (QPushButton* b : {btnYeniFatura, btnDuzenle, btnSil})
        alt->addWidget(b);
    alt->addStretch();
    alt->addWidget(btnKapat);
    connect(btnYeniFatura, &QPushButton::clicked, this, &TfaturalarForm::btnYeniFaturaClick);
    connect(btnDuzenle, &QPushButton::clicked, this, &TfaturalarForm::btnDuzenleClick);
    connect(btnSil, &QPushButton::clicked, this, &TfaturalarForm::btnSilClick);
    connect(btnKapat, &QPushButton::clicked, this, &TfaturalarForm::btnKapatClick);

    auto* ana = new QVBoxLayout(this);
    ana->addWidget(lblBaslik);
    ana->addWidget(grdFaturalar, 1);
    ana->addLayout(alt);
}

QString TfaturalarForm::faturaTuru() const
{
    return liste->FaturaTuru;
}

void TfaturalarForm::setFaturaTuru(const QString& tur)
{
    liste->FaturaTuru = tur;
}

void TfaturalarForm::showEvent(QShowEvent* e)
{
    if (!gosterildi) {
        gosterildi = true;
        setWindowTitle(liste->baslik());
        lblBaslik->setText(liste->FaturaTuru == QStringLiteral("Alış Faturası")
                               ? QStringLiteral("Alış Faturaları")
                               : QStringLiteral("Satış Faturaları"));
        yenile();
    }
    QDialog::showEvent(e);
}

void TfaturalarForm::yenile()
{
    const qint64 id = aktifId();
    liste->yenile();
    for (int r = 0; r < grdFaturalar->model()->rowCount(); ++r)
        if (grdFaturalar->model()->deger(r, QStringLiteral("id")).toLongLong() == id) {
            grdFaturalar->setAktifSatir(r);
            return;
        }
    if (grdFaturalar->model()->rowCount() > 0)
        grdFaturalar->setAktifSatir(0);
}

qint64 TfaturalarForm::aktifId() const
{
    return grdFaturalar->aktifDeger(QStringLiteral("id")).toLongLong();
}

void TfaturalarForm::btnYeniFaturaClick()
{
    faturaIslemAc(liste->FaturaTuru, 0, this);
    yenile();
}

void TfaturalarForm::btnDuzenleClick()
{
    const qint64 id = aktifId();
    if (!liste->duzenlenebilir(id))
        return;
    faturaIslemAc(liste->FaturaTuru, id, this);
    yenile();
}

void TfaturalarForm::grdFaturalarDBTableView1DblClick()
{
    btnDuzenleClick();
}

void TfaturalarForm::btnSilClick()
{
    if (liste->sil(aktifId()))
        yenile();
}

void TfaturalarForm::btnKapatClick()
{
    reject();
}

void faturalarAc(const QString& faturaTuru, QWidget* parent)
{
    TfaturalarForm f(parent);
    f.setFaturaTuru(faturaTuru);
    f.exec();
}
