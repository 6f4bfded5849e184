#include "pos/frmParcaliOdemeF.h"

#include "core/dokunmatikKlavye.h"
#include "core/skin.h"
#include "core/tutarKutusu.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
QString dugmeStili(SkinRengi rol)
{
    return renkliDugmeStili(
        rol, QStringLiteral("border-radius: 8px; font-family: 'DejaVu Sans';"
                            " font-size: 14pt; padding: 0px 12px; min-height: 56px;"));
}
} // namespace

TfrmParcaliOdeme::TfrmParcaliOdeme(Para toplam, QWidget* parent)
    : QDialog(parent), FToplamTutar(toplam)
{
    setObjectName(QStringLiteral("TfrmParcaliOdeme"));
    setWindowTitle(QStringLiteral("PARÇALI ÖDEME EKRANI"));
    setModal(true);
    setMinimumSize(760, 560);
    setStyleSheet(renkliStil(QStringLiteral(
        "QLabel#lblToplamBaslik { font-size: 13pt; font-weight: bold; color: @girisMetni; }"
        "QLabel#lblToplam { font-size: 30pt; font-weight: bold; color: @vurgu; }"
        "QLabel#lblDurum { font-size: 13pt; font-weight: bold; }"
        "QLabel#lblDurumTutar { font-size: 26pt; font-weight: bold; }"
        "QLineEdit { font-size: 22pt; font-weight: bold; padding: 0px 10px; min-height: 56px; }"
        "QGroupBox QLabel { font-size: 13pt; font-weight: bold; }")));

    auto* ana = new QVBoxLayout(this);
    auto* baslik = new QLabel(QStringLiteral("TOPLAM TUTAR"), this);
    baslik->setObjectName(QStringLiteral("lblToplamBaslik"));
    lblToplam = new QLabel(toplam.bicim() + QStringLiteral(" ₺"), this);
    lblToplam->setObjectName(QStringLiteral("lblToplam"));
    ana->addWidget(baslik, 0, Qt::AlignHCenter);
    ana->addWidget(lblToplam, 0, Qt::AlignHCenter);

    auto* govde = new QHBoxLayout;
    auto* sol = new QVBoxLayout;
    auto* giris = new QGroupBox(QStringLiteral("Ödeme Girişi"), this);
    auto* izgara = new QGridLayout(giris);
    edtNakit = new QLineEdit(giris);
    edtNakit->setObjectName(QStringLiteral("edtNakit"));
    edtKredi = new QLineEdit(giris);
    edtKredi->setObjectName(QStringLiteral("edtKredi"));
    btnNakitTamamla = new QPushButton(QStringLiteral("TAMAMLA"), giris);
    btnKrediTamamla = new QPushButton(QStringLiteral("TAMAMLA"), giris);
    izgara->addWidget(new QLabel(QStringLiteral("Nakit:"), giris), 0, 0);
    izgara->addWidget(edtNakit, 0, 1);
    izgara->addWidget(btnNakitTamamla, 0, 2);
    izgara->addWidget(new QLabel(QStringLiteral("Kredi Kartı"), giris), 1, 0);
    izgara->addWidget(edtKredi, 1, 1);
    izgara->addWidget(btnKrediTamamla, 1, 2);
    for (QLineEdit* e : {edtNakit, edtKredi}) {
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        e->installEventFilter(this);
        connect(e, &QLineEdit::textChanged, this, &TfrmParcaliOdeme::durumuGuncelle);
    }
    for (QPushButton* b : {btnNakitTamamla, btnKrediTamamla}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumHeight(56);
        b->setStyleSheet(dugmeStili(SkinRengi::Bilgi));
    }
    sol->addWidget(giris);

    auto* durum = new QGroupBox(this);
    auto* dl = new QVBoxLayout(durum);
    lblDurum = new QLabel(durum);
    lblDurum->setObjectName(QStringLiteral("lblDurum"));
    lblDurumTutar = new QLabel(durum);
    lblDurumTutar->setObjectName(QStringLiteral("lblDurumTutar"));
    dl->addWidget(lblDurum, 0, Qt::AlignHCenter);
    dl->addWidget(lblDurumTutar, 0, Qt::AlignHCenter);
    sol->addWidget(durum);
    sol->addStretch();
    govde->addLayout(sol, 3);

    klavye = new TdokunmatikKlavye(this);
    klavye->setDuzen(TdokunmatikKlavye::NumPad);
    if (QPushButton* enter = klavye->tusDugmesi(Qt::Key_Return))
        enter->hide();
    govde->addWidget(klavye, 2);
    ana->addLayout(govde, 1);

    auto* alt = new QHBoxLayout;
    btnOnay = new QPushButton(QStringLiteral("ÖDEMEYİ TAMAMLA"), this);
    btnOnay->setObjectName(QStringLiteral("btnOnay"));
    btnOnay->setStyleSheet(dugmeStili(SkinRengi::Basari));
    btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    btnIptal->setStyleSheet(dugmeStili(SkinRengi::Iptal));
    for (QPushButton* b : {btnOnay, btnIptal}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumHeight(64);
        b->setAutoDefault(false);
        alt->addWidget(b);
    }
    ana->addLayout(alt);

    connect(btnNakitTamamla, &QPushButton::clicked, this, [this] {
        edtNakit->setText(ParcaliOdeme::tamamla(FToplamTutar, edtKredi->text()).sade());
    });
    connect(btnKrediTamamla, &QPushButton::clicked, this, [this] {
        edtKredi->setText(ParcaliOdeme::tamamla(FToplamTutar, edtNakit->text()).sade());
    });
    connect(btnOnay, &QPushButton::clicked, this, &TfrmParcaliOdeme::btnOnayClick);
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);

    edtNakit->setText(QStringLiteral("0"));
    edtKredi->setText(QStringLiteral("0"));
    durumuGuncelle();
}

std::optional<ParcaliOdeme::Parcalar> TfrmParcaliOdeme::ParcaliOdemeAl(Para toplam, QWidget* parent)
{
    TfrmParcaliOdeme f(toplam, parent);
    if (f.exec() != QDialog::Accepted)
        return std::nullopt;
    return f.sonuc;
}

void TfrmParcaliOdeme::durumuGuncelle()
{
    const ParcaliOdeme::Durum d =
        ParcaliOdeme::durum(FToplamTutar, edtNakit->text(), edtKredi->text());
    lblDurum->setText(d.baslik);
    lblDurumTutar->setText(d.tutar.tlBicim());
    const char* renk = d.tur == ParcaliOdeme::Durum::Borc || d.tur == ParcaliOdeme::Durum::KartFazla
                           ? "#c62828"
                       : d.tur == ParcaliOdeme::Durum::ParaUstu ? "#2e7d32"
                                                                : "#1565c0";
    for (QLabel* l : {lblDurum, lblDurumTutar})
        l->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(renk)));
    btnOnay->setText(d.onayBasligi);
}

void TfrmParcaliOdeme::btnOnayClick()
{
    sonuc = ParcaliOdeme::onayla(FToplamTutar, edtNakit->text(), edtKredi->text());
    if (sonuc)
        accept();
}

bool TfrmParcaliOdeme::eventFilter(QObject* nesne, QEvent* olay)
{
    if ((nesne == edtNakit || nesne == edtKredi) && olay->type() == QEvent::KeyPress) {
        auto* t = static_cast<QKeyEvent*>(olay);
        if (t->key() == Qt::Key_Return || t->key() == Qt::Key_Enter) {
            btnOnayClick();
            return true;
        }
        if (t->key() == Qt::Key_Tab || t->key() == Qt::Key_Backtab || t->key() == Qt::Key_Delete ||
            t->key() == Qt::Key_Escape || tutarKutusununTusu(t))
            return false;
        const std::optional<QString> m = ParcaliOdeme::tusMetni(t->key(), t->text());
        if (!m)
            return true; // dropped
        if (*m == u"," && t->text() != u",") {
            static_cast<QLineEdit*>(nesne)->insert(*m); // "." types the decimal comma
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

void TfrmParcaliOdeme::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    edtNakit->setFocus();
    edtNakit->selectAll();
}
