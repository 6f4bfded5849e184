#include "accounts/cariIslemF.h"

#include "core/dialogCercevesi.h"
#include "core/dokunmatikKlavye.h"
#include "core/skin.h"
#include "core/tutarKutusu.h"
#include "reports/raporOnizlemeF.h"
#include "reports/raporTasarimF.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSqlQueryModel>
#include <QVBoxLayout>

namespace
{
const QString sablonYolu = QStringLiteral("Raporlar\\cari_islem_fisi.fr3");

QPushButton* dugme(const QString& baslik, QWidget* parent, const QString& ad)
{
    return ekranDugmesi(baslik, parent, ad, 52, 150);
}

const char* const stil = R"(
QGroupBox { font-weight: bold; font-size: 11pt; border: 1px solid @cerceve; border-radius: 6px;
    margin-top: 16px; padding-top: 8px; }
QGroupBox::title { subcontrol-origin: margin; left: 12px; padding: 0 6px; color: @baslik; }
QLineEdit#edtTutar { font-size: 20pt; font-weight: bold; color: @koyuVurgu; }
QLineEdit#edtIslemTuru { font-size: 13pt; font-weight: bold; }
)";
} // namespace

TcariIslem::TcariIslem(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TcariIslem"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    pencereYerlestir(this, Yerlesim::Ortada, {860, 900});
    setStyleSheet(
        renkliStil(QString::fromUtf8(stil)) +
        renkliDugmeStili(SkinRengi::Basari, QString(), QStringLiteral("QPushButton#btnKaydet")) +
        renkliDugmeStili(SkinRengi::Iptal, QString(), QStringLiteral("QPushButton#btnKapat")));
    islem = new CariIslem(this);

    auto* grpCari = new QGroupBox(QStringLiteral("Cari Bilgileri"), this);
    edtCariKod = new QLineEdit(grpCari);
    edtCariKod->setObjectName(QStringLiteral("edtCariKod"));
    edtCariAdi = new QLineEdit(grpCari);
    edtCariAdi->setObjectName(QStringLiteral("edtCariAdi"));
    for (QLineEdit* e : {edtCariKod, edtCariAdi}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    cbCariTipi = new QComboBox(grpCari);
    cbCariTipi->setObjectName(QStringLiteral("cbCariTipi"));
    cbCariTipi->setModel(islem->tipler());
    cbCariTipi->setModelColumn(1);
    cbCariTipi->setEnabled(false);
    auto* fc = new QFormLayout(grpCari);
    fc->addRow(QStringLiteral("Cari Kodu"), edtCariKod);
    fc->addRow(QStringLiteral("Cari Adı"), edtCariAdi);
    fc->addRow(QStringLiteral("Cari Tipi"), cbCariTipi);

    auto* grpIslem = new QGroupBox(QStringLiteral("İşlemler"), this);
    dtTarih = new QDateTimeEdit(QDateTime::currentDateTime(), grpIslem);
    dtTarih->setObjectName(QStringLiteral("dtTarih"));
    dtTarih->setDisplayFormat(QStringLiteral("dd.MM.yyyy HH:mm"));
    dtTarih->setCalendarPopup(true);
    edtIslemTuru = new QLineEdit(grpIslem);
    edtIslemTuru->setObjectName(QStringLiteral("edtIslemTuru"));
    edtIslemTuru->setReadOnly(true);
    edtIslemTuru->setFocusPolicy(Qt::NoFocus);
    edtTutar = new QLineEdit(grpIslem);
    edtTutar->setObjectName(QStringLiteral("edtTutar"));
    edtTutar->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A pasted text goes in whole or not at all: "12.50" is never read as 1250.
    edtTutar->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), edtTutar));
    edtTutar->installEventFilter(this);
    edtAciklama = new QPlainTextEdit(grpIslem);
    edtAciklama->setObjectName(QStringLiteral("edtAciklama"));
    edtAciklama->setTabChangesFocus(true);
    edtAciklama->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edtAciklama->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    edtAciklama->setLineWrapMode(QPlainTextEdit::NoWrap);
    edtAciklama->setMaximumHeight(90);
    auto* fi = new QFormLayout(grpIslem);
    fi->addRow(QStringLiteral("Tarih"), dtTarih);
    fi->addRow(QStringLiteral("İşlem Türü"), edtIslemTuru);
    fi->addRow(QStringLiteral("Tutar"), edtTutar);
    fi->addRow(QStringLiteral("Açıklama"), edtAciklama);

    edtodemeTipi = new QLineEdit(this);
    edtfaturaTipi = new QLineEdit(this);
    edtgckodu = new QLineEdit(this);
    for (QLineEdit* e : {edtodemeTipi, edtfaturaTipi, edtgckodu})
        e->hide();
    edtodemeTipi->setObjectName(QStringLiteral("edtodemeTipi"));
    edtfaturaTipi->setObjectName(QStringLiteral("edtfaturaTipi"));
    edtgckodu->setObjectName(QStringLiteral("edtgckodu"));

    klavye = new TdokunmatikKlavye(this);
    klavye->setDuzen(TdokunmatikKlavye::NumPad);
    klavye->setMinimumHeight(300);

    btnKapat = dugme(QStringLiteral("Kapat / İptal"), this, QStringLiteral("btnKapat"));
    btnKaydet = dugme(QStringLiteral("Kaydet"), this, QStringLiteral("btnKaydet"));
    btnFisYazdir = dugme(QStringLiteral("Yazdır"), this, QStringLiteral("btnFisYazdir"));
    btnFisYazdir->setEnabled(false);
    btnFisYazdir->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* actTasarim = new QAction(QStringLiteral("Rapor Tasarım"), btnFisYazdir);
    btnFisYazdir->addAction(actTasarim);
    auto* alt = new QHBoxLayout;
    alt->addWidget(btnKapat);
    alt->addStretch();
    alt->addWidget(btnFisYazdir);
    alt->addWidget(btnKaydet);

    auto* ana = new QVBoxLayout(this);
    // The account beside the transaction, so the keypad and the keys fit a 768-line screen.
    auto* ust = new QHBoxLayout;
    ust->addWidget(grpCari, 1, Qt::AlignTop);
    ust->addWidget(grpIslem, 1);
    ana->addLayout(ust);
    ana->addWidget(klavye, 1);
    ana->addLayout(alt);

    // Numbers and the decimal comma for the amount, letters for the description.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* yeni) {
        if (yeni == edtTutar || yeni == edtAciklama)
            klavye->setDuzen(yeni == edtTutar ? TdokunmatikKlavye::NumPad
                                              : TdokunmatikKlavye::Standard);
    });
    connect(btnKapat, &QPushButton::clicked, this, [this] {
        if (islem->durum() == CariIslem::Kaydedildi)
            accept();
        else
            reject();
    });
    connect(btnKaydet, &QPushButton::clicked, this, &TcariIslem::btnKaydetClick);
    connect(btnFisYazdir, &QPushButton::clicked, this, &TcariIslem::btnFisYazdirClick);
    connect(actTasarim, &QAction::triggered, this, &TcariIslem::RaporTasarla1Click);

    frxCariIslem.setVarsayilanSablon(CariIslem::fisSablonu());
    frxCariIslem.veriSetiEkle(QStringLiteral("frxDBcari"), &islem->dsCari);
    frxCariIslem.veriSetiEkle(QStringLiteral("frxDBHareket"), &islem->dsHareket);
    frxCariIslem.veriSetiEkle(QStringLiteral("frxDBfirma"), &islem->dsFirma);
    frxCariIslem.veriSetiEkle(QStringLiteral("frxDsCariBakiye"), &islem->dsCariBakiye);
    frxCariIslem.korumaliYukle(sablonYolu);
    if (frxCariIslem.yuklendi())
        edtTutar->setFocus();
}

TcariIslem::~TcariIslem()
{
    disconnect(qApp, nullptr, this, nullptr);
}

bool TcariIslem::hazirla(const IslemTanimi& tanim, qint64 cariId)
{
    islem->tanim = tanim;
    const bool var = islem->cariAc(cariId);
    goster();
    return var;
}

bool TcariIslem::hazirlaKodIle(const IslemTanimi& tanim, const QString& cariKodu)
{
    islem->tanim = tanim;
    const bool var = islem->cariKodIleAc(cariKodu);
    goster();
    return var;
}

void TcariIslem::goster()
{
    const IslemTanimi& t = islem->tanim;
    setWindowTitle(t.baslik);
    edtIslemTuru->setText(t.baslik);
    edtodemeTipi->setText(t.odemeTipi);
    edtfaturaTipi->setText(t.kod);
    edtgckodu->setText(t.gcKodu);
    edtCariKod->setText(islem->cari().value(QStringLiteral("CARIKODU")).toString());
    edtCariAdi->setText(islem->cari().value(QStringLiteral("CARIADI")).toString());
    const QVariant tip = islem->cari().value(QStringLiteral("tip"));
    int secili = -1;
    for (int r = 0; r < islem->tipler()->rowCount(); ++r)
        if (!tip.isNull() && islem->tipler()->index(r, 0).data().toLongLong() == tip.toLongLong())
            secili = r;
    cbCariTipi->setCurrentIndex(secili);
    edtTutar->setFocus();
}

bool TcariIslem::eventFilter(QObject* nesne, QEvent* olay)
{
    // edtTutarKeyPress: digits, the comma, Backspace and Enter; everything else is dropped.
    if (nesne == edtTutar && olay->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(olay);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            btnKaydetClick();
            return true;
        }
        if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Tab ||
            k->key() == Qt::Key_Backtab || k->key() == Qt::Key_Escape ||
            k->matches(QKeySequence::Paste) || tutarKutusununTusu(k) || k->text().isEmpty())
            return false;
        return !CariIslem::metinGecer(k->text());
    }
    return QDialog::eventFilter(nesne, olay);
}

void TcariIslem::btnKaydetClick()
{
    if (islem->durum() != CariIslem::Giris)
        return;
    if (!islem->kaydet(dtTarih->dateTime(), edtTutar->text(), edtAciklama->toPlainText())) {
        edtTutar->setFocus();
        return;
    }
    btnKaydet->setEnabled(false);
    edtTutar->setEnabled(false);
    btnFisYazdir->setEnabled(true);
    btnFisYazdir->setFocus();
}

void TcariIslem::btnFisYazdirClick()
{
    raporOnizle(frxCariIslem, this);
}

void TcariIslem::RaporTasarla1Click()
{
    raporTasarla(frxCariIslem, sablonYolu, this);
}

bool cariIslemAc(const IslemTanimi& tanim, qint64 cariId, QWidget* parent)
{
    TcariIslem d(parent);
    if (!d.hazirla(tanim, cariId))
        return false;
    d.exec();
    return d.islem->durum() == CariIslem::Kaydedildi;
}

bool cariIslemKodIleAc(const IslemTanimi& tanim, const QString& cariKodu, QWidget* parent)
{
    TcariIslem d(parent);
    if (!d.hazirlaKodIle(tanim, cariKodu))
        return false;
    d.exec();
    return d.islem->durum() == CariIslem::Kaydedildi;
}
