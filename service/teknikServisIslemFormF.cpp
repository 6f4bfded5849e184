#include "service/teknikServisIslemFormF.h"

#include "accounts/cariFormF.h"
#include "core/dialogCercevesi.h"
#include "core/oturum.h"
#include "core/skin.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSqlQueryModel>
#include <QVBoxLayout>

namespace
{
QPlainTextEdit* not_(QWidget* parent, const QString& ad, int yukseklik)
{
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(ad);
    m->setTabChangesFocus(true);
    m->setMinimumHeight(yukseklik);
    return m;
}

QLineEdit* kutu(QWidget* parent, const QString& ad)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(ad);
    e->setMinimumHeight(36);
    return e;
}

const char* const stil = R"(
QGroupBox { font-weight: bold; border: 1px solid @cerceve; border-radius: 6px;
    margin-top: 16px; padding: 10px 8px 8px 8px; }
QGroupBox::title { subcontrol-origin: margin; left: 12px; padding: 0 6px; color: @baslik; }
QComboBox, QDateTimeEdit { min-height: 36px; }
)";
} // namespace

TteknikServisIslemForm::TteknikServisIslemForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TteknikServisIslemForm"));
    setWindowTitle(QStringLiteral("İşlem Kayıt / Düzenle"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);
    pencereYerlestir(this, Yerlesim::Ortada, {980, 720});
    setStyleSheet(
        renkliStil(QString::fromUtf8(stil)) +
        renkliDugmeStili(SkinRengi::Basari, QString(), QStringLiteral("QPushButton#btnKaydet")) +
        renkliDugmeStili(SkinRengi::Iptal, QString(), QStringLiteral("QPushButton#btnKapat")));
    islem = new TeknikServisIslem(this);

    // Customer, state and date.
    auto* gbCari = new QGroupBox(QStringLiteral("Müşteri"), this);
    cbCariAdiList = new QComboBox(gbCari);
    cbCariAdiList->setObjectName(QStringLiteral("cbCariAdiList"));
    cbCariAdiList->setModel(islem->cariListesi());
    cbCariAdiList->setModelColumn(2);
    // The popup's list takes the shown column only from a model that already has it, and this
    // one is empty until the customers are read: without setting it again after every reading
    // the popup opens with the rows laid out in another column, at no height.
    connect(islem->cariListesi(), &QAbstractItemModel::modelReset, cbCariAdiList, [this] {
        if (auto* v = qobject_cast<QListView*>(cbCariAdiList->view()))
            v->setModelColumn(cbCariAdiList->modelColumn());
    });
    cbCariAdiList->setMinimumWidth(320);
    edtCariBul = kutu(gbCari, QStringLiteral("edtCariBul"));
    edtCariBul->setPlaceholderText(QStringLiteral("Adının bir kısmını yazınız"));
    edtCariBul->setClearButtonEnabled(true);
    cxButton1 = new QPushButton(QStringLiteral("+"), gbCari);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    cxButton1->setToolTip(QStringLiteral("Yeni Cari Ekle"));
    cxButton1->setAutoDefault(false);
    cxButton1->setFixedSize(56, 40);
    cbDurumList = new QComboBox(gbCari);
    cbDurumList->setObjectName(QStringLiteral("cbDurumList"));
    cbDurumList->addItems(ServisDurumu::adlar());
    dtKayitTar = new QDateTimeEdit(gbCari);
    dtKayitTar->setObjectName(QStringLiteral("dtKayitTar"));
    dtKayitTar->setCalendarPopup(true);
    dtKayitTar->setDisplayFormat(QStringLiteral("dd.MM.yyyy HH:mm"));
    auto* cariSatiri = new QHBoxLayout;
    cariSatiri->addWidget(cbCariAdiList, 1);
    cariSatiri->addWidget(cxButton1);
    auto* cForm = new QGridLayout(gbCari);
    cForm->addWidget(new QLabel(QStringLiteral("Cari Adı"), gbCari), 0, 0);
    cForm->addLayout(cariSatiri, 0, 1);
    cForm->addWidget(new QLabel(QStringLiteral("Cari Bul"), gbCari), 0, 2);
    cForm->addWidget(edtCariBul, 0, 3);
    cForm->addWidget(new QLabel(QStringLiteral("Durum"), gbCari), 1, 0);
    cForm->addWidget(cbDurumList, 1, 1);
    cForm->addWidget(new QLabel(QStringLiteral("Kayıt Tarihi"), gbCari), 1, 2);
    cForm->addWidget(dtKayitTar, 1, 3);
    cForm->setColumnStretch(1, 3);
    cForm->setColumnStretch(3, 2);

    // The device and what happens to it.
    auto* gbCihaz = new QGroupBox(QStringLiteral("Cihaz"), this);
    edtCihaz = kutu(gbCihaz, QStringLiteral("edtCihaz"));
    edtCihaz->setMaxLength(50);
    edtModel = kutu(gbCihaz, QStringLiteral("edtModel"));
    edtModel->setMaxLength(50);
    memAriza = not_(gbCihaz, QStringLiteral("memAriza"), 70);
    memTeslimAlinanlar = not_(gbCihaz, QStringLiteral("memTeslimAlinanlar"), 50);
    memYapilanIslem = not_(gbCihaz, QStringLiteral("memYapilanIslem"), 70);
    memSonuc = not_(gbCihaz, QStringLiteral("memSonuc"), 50);
    edtFiyat = kutu(gbCihaz, QStringLiteral("edtFiyat"));
    edtTahsilat = kutu(gbCihaz, QStringLiteral("edtTahsilat"));
    for (QLineEdit* e : {edtFiyat, edtTahsilat}) {
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        e->setPlaceholderText(QStringLiteral("0,00"));
        e->setMaximumWidth(200);
    }
    auto* f = new QGridLayout(gbCihaz);
    f->addWidget(new QLabel(QStringLiteral("Cihaz / Model"), gbCihaz), 0, 0);
    f->addWidget(edtCihaz, 0, 1);
    f->addWidget(new QLabel(QStringLiteral("Model"), gbCihaz), 0, 2);
    f->addWidget(edtModel, 0, 3);
    f->addWidget(new QLabel(QStringLiteral("Müşteri Arıza / Sorun"), gbCihaz), 1, 0, Qt::AlignTop);
    f->addWidget(memAriza, 1, 1, 1, 3);
    f->addWidget(new QLabel(QStringLiteral("Teslim Alınan Aksesuar"), gbCihaz), 2, 0, Qt::AlignTop);
    f->addWidget(memTeslimAlinanlar, 2, 1, 1, 3);
    f->addWidget(new QLabel(QStringLiteral("Yapılan İşlem"), gbCihaz), 3, 0, Qt::AlignTop);
    f->addWidget(memYapilanIslem, 3, 1, 1, 3);
    f->addWidget(new QLabel(QStringLiteral("Sonuç / Teslim Notu"), gbCihaz), 4, 0, Qt::AlignTop);
    f->addWidget(memSonuc, 4, 1, 1, 3);
    f->addWidget(new QLabel(QStringLiteral("İşlem Ücreti"), gbCihaz), 5, 0);
    f->addWidget(edtFiyat, 5, 1, Qt::AlignLeft);
    f->addWidget(new QLabel(QStringLiteral("Tahsilat"), gbCihaz), 5, 2);
    f->addWidget(edtTahsilat, 5, 3, Qt::AlignLeft);
    f->setColumnStretch(1, 3);
    f->setColumnStretch(3, 2);

    btnKaydet = ekranDugmesi(QStringLiteral("Kaydet"), this, QStringLiteral("btnKaydet"), 52, 150);
    btnKapat =
        ekranDugmesi(QStringLiteral("Kapat / İptal"), this, QStringLiteral("btnKapat"), 52, 150);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(btnKaydet);
    alt->addWidget(btnKapat);

    auto* ana = new QVBoxLayout(this);
    ana->addWidget(gbCari);
    ana->addWidget(gbCihaz, 1);
    ana->addLayout(alt);

    connect(edtCariBul, &QLineEdit::textChanged, this, &TteknikServisIslemForm::edtCariBulChange);
    connect(cxButton1, &QPushButton::clicked, this, &TteknikServisIslemForm::cxButton1Click);
    connect(btnKaydet, &QPushButton::clicked, this, &TteknikServisIslemForm::btnKaydetClick);
    connect(btnKapat, &QPushButton::clicked, this, &TteknikServisIslemForm::btnKapatClick);
}

void TteknikServisIslemForm::yeniKayitHazirla()
{
    islem->yeniKayit(QDateTime::currentDateTime());
    goster();
}

bool TteknikServisIslemForm::duzenlemeHazirla(qint64 id)
{
    if (!islem->duzenlemeIcinAc(id))
        return false;
    goster();
    return true;
}

void TteknikServisIslemForm::goster()
{
    const ServisIsi& s = islem->is();
    const bool yeni = islem->yeni();
    const bool sabit = islem->cariSabit();
    {
        const QSignalBlocker b(edtCariBul);
        edtCariBul->clear();
    }
    cbCariAdiList->setCurrentIndex(sabit ? 0 : -1);
    cbCariAdiList->setEnabled(!sabit);
    edtCariBul->setEnabled(!sabit);
    cxButton1->setEnabled(!sabit);
    cbDurumList->setCurrentIndex(yeni ? 0 : s.durum - 1);
    cbDurumList->setEnabled(!yeni);
    dtKayitTar->setDateTime(s.kayitTarihi.isValid() ? s.kayitTarihi : QDateTime::currentDateTime());
    dtKayitTar->setEnabled(yeni);
    edtCihaz->setText(s.cihaz);
    edtModel->setText(s.model);
    memAriza->setPlainText(s.ariza);
    memTeslimAlinanlar->setPlainText(s.teslimAlinanlar);
    memYapilanIslem->setPlainText(s.yapilanIslem);
    memSonuc->setPlainText(s.sonuc);
    edtFiyat->setText(s.fiyat);
    edtTahsilat->setText(s.tahsilat);
    (sabit ? static_cast<QWidget*>(edtCihaz) : edtCariBul)->setFocus();
}

void TteknikServisIslemForm::cariListele(const QString& metin)
{
    const int ilk = islem->cariAra(metin);
    cbCariAdiList->setCurrentIndex(ilk);
}

void TteknikServisIslemForm::edtCariBulChange(const QString& metin)
{
    cariListele(metin);
}

void TteknikServisIslemForm::cxButton1Click()
{
    if (!yetkiKontrol(QStringLiteral("CARIEKLE")))
        return;
    cariKartiServisIcin(this);
    // The search in force stays; a customer just written under it is among the matches.
    cariListele(edtCariBul->text());
}

ServisIsi TteknikServisIslemForm::ekrandanAl() const
{
    ServisIsi s;
    s.cariId = islem->cariIdSatirda(cbCariAdiList->currentIndex());
    s.durum = cbDurumList->currentIndex() + 1;
    s.kayitTarihi = dtKayitTar->dateTime();
    s.cihaz = edtCihaz->text();
    s.model = edtModel->text();
    s.ariza = memAriza->toPlainText();
    s.teslimAlinanlar = memTeslimAlinanlar->toPlainText();
    s.yapilanIslem = memYapilanIslem->toPlainText();
    s.sonuc = memSonuc->toPlainText();
    s.fiyat = edtFiyat->text();
    s.tahsilat = edtTahsilat->text();
    return s;
}

void TteknikServisIslemForm::btnKaydetClick()
{
    const TeknikServisIslem::Sonuc s = islem->kaydet(ekrandanAl(), QDateTime::currentDateTime());
    if (s.yazildi) {
        accept();
        return;
    }
    switch (s.odak) {
    case TeknikServisIslem::Odak::Cari:
        cbCariAdiList->setFocus();
        break;
    case TeknikServisIslem::Odak::Ariza:
        memAriza->setFocus();
        break;
    case TeknikServisIslem::Odak::Fiyat:
        edtFiyat->setFocus();
        edtFiyat->selectAll();
        break;
    case TeknikServisIslem::Odak::Tahsilat:
        edtTahsilat->setFocus();
        edtTahsilat->selectAll();
        break;
    case TeknikServisIslem::Odak::Yok:
        break;
    }
}

void TteknikServisIslemForm::btnKapatClick()
{
    // Nothing is written before "Kaydet": closing drops what was typed.
    reject();
}
