#include "pos/frmTopluFiyatF.h"

#include "core/dokunmatikKlavye.h"
#include "core/skin.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmTopluFiyat::TfrmTopluFiyat(QWidget* parent) : QDialog(parent)
{
    using FiyatIslemleri::TopluIslem;
    setObjectName(QStringLiteral("TfrmTopluFiyat"));
    setWindowTitle(QStringLiteral("Toplu Fiyat Güncelleme"));
    setModal(true);
    setMinimumSize(720, 480);
    setStyleSheet(QStringLiteral(
        "QLabel { font-size: 13pt; font-weight: bold; }"
        "QLineEdit { font-size: 22pt; font-weight: bold; min-height: 56px; padding: 0px 10px; }"
        "QPushButton { font-size: 12pt; font-weight: bold; min-height: 52px; }"));
    auto* ana = new QHBoxLayout(this);
    auto* sol = new QVBoxLayout;
    sol->addWidget(new QLabel(QStringLiteral("Oran (%) veya Tutar (TL) Giriniz:"), this));
    edtMiktar = new QLineEdit(QStringLiteral("0"), this);
    edtMiktar->setObjectName(QStringLiteral("edtMiktar"));
    edtMiktar->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sol->addWidget(edtMiktar);
    klavye = new TdokunmatikKlavye(this);
    klavye->setDuzen(TdokunmatikKlavye::NumPad);
    if (QPushButton* enter = klavye->tusDugmesi(Qt::Key_Return))
        enter->hide();
    sol->addWidget(klavye, 1);
    ana->addLayout(sol, 1);

    auto* sag = new QVBoxLayout;
    for (TopluIslem i : {TopluIslem::YuzdeArttir, TopluIslem::YuzdeIndir, TopluIslem::TutarArttir,
                         TopluIslem::TutarIndir, TopluIslem::FiyatSabitle}) {
        auto* b = new QPushButton(FiyatIslemleri::topluIslemBasligi(i), this);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        b->setStyleSheet(renkliDugmeStili(SkinRengi::Bilgi, QStringLiteral("min-height: 52px;")));
        connect(b, &QPushButton::clicked, this, [this, i] { islemSec(i); });
        islemDugmeleri << b;
        sag->addWidget(b);
    }
    sag->addStretch();
    btnKapat = new QPushButton(QStringLiteral("KAPAT"), this);
    btnKapat->setFocusPolicy(Qt::NoFocus);
    btnKapat->setAutoDefault(false);
    btnKapat->setStyleSheet(
        renkliDugmeStili(SkinRengi::Iptal, QStringLiteral("min-height: 52px;")));
    connect(btnKapat, &QPushButton::clicked, this, &QDialog::reject);
    sag->addWidget(btnKapat);
    ana->addLayout(sag, 1);
    edtMiktar->setFocus();
    edtMiktar->selectAll();
}

void TfrmTopluFiyat::islemSec(FiyatIslemleri::TopluIslem islem)
{
    const std::optional<double> d = FiyatIslemleri::topluDegerOku(edtMiktar->text());
    if (!d) {
        edtMiktar->setFocus();
        edtMiktar->selectAll();
        return;
    }
    GirilenDeger = *d;
    SecilenIslem = islem;
    accept();
}

std::optional<std::pair<FiyatIslemleri::TopluIslem, double>> TfrmTopluFiyat::al(QWidget* parent)
{
    TfrmTopluFiyat f(parent);
    if (f.exec() != QDialog::Accepted)
        return std::nullopt;
    return std::make_pair(f.SecilenIslem, f.GirilenDeger);
}
