#include "app/sirketBilgileriF.h"

#include "core/dialogCercevesi.h"
#include "core/etkilesim.h"
#include "core/oturum.h"
#include "core/sirketBilgileri.h"
#include "core/skin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TayarSirketBilgileri::TayarSirketBilgileri(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TayarSirketBilgileri"));
    setWindowTitle(QStringLiteral("Şirket/Mağaza Bilgileri"));
    const SirketBilgisi b = SirketBilgileri::oku();
    edtSirketAdi = new QLineEdit(b.sirketAdi, this);
    edtTelefon = new QLineEdit(b.telno, this);
    edtAdres = new QLineEdit(b.adres, this);
    // The shop's details are the owner's: only an administrator changes them here.
    for (QLineEdit* e : {edtSirketAdi, edtTelefon, edtAdres}) {
        e->setReadOnly(!yoneticiMi);
        e->setMinimumHeight(40);
    }
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Şirket/Mağaza Adı"), edtSirketAdi);
    f->addRow(QStringLiteral("Telefon No"), edtTelefon);
    f->addRow(QStringLiteral("Adres"), edtAdres);

    auto* tema = new QGroupBox(QStringLiteral("Tema Ayarları"), this);
    chkSkin = new QCheckBox(QStringLiteral("Tema kullan"), tema);
    cbSkin = new QComboBox(tema);
    cbSkin->addItems({QStringLiteral("Caramel"), QStringLiteral("DevExpressStyle"),
                      QStringLiteral("iMaginary"), QStringLiteral("McSkin"),
                      QStringLiteral("MoneyTwins"), QStringLiteral("Valentine")});
    cbSkin->setMinimumHeight(40);
    cbSkin->setCurrentText(b.skin);
    chkSkin->setChecked(!b.skin.isEmpty());
    auto* t = new QHBoxLayout(tema);
    t->addWidget(chkSkin);
    t->addWidget(cbSkin, 1);

    btnkaydet = new QPushButton(QStringLiteral("Kaydet"), this);
    btnKapat = new QPushButton(QStringLiteral("Kapat"), this);
    for (QPushButton* p : {btnkaydet, btnKapat}) {
        p->setMinimumSize(130, 52);
        p->setAutoDefault(false);
    }
    connect(btnkaydet, &QPushButton::clicked, this, &TayarSirketBilgileri::btnkaydetClick);
    connect(btnKapat, &QPushButton::clicked, this, &QDialog::reject);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(btnkaydet);
    alt->addWidget(btnKapat);
    auto* l = new QVBoxLayout(this);
    l->addLayout(f);
    l->addWidget(tema);
    l->addStretch();
    l->addLayout(alt);
    pencereYerlestir(this, Yerlesim::Ortada, {620, 340});
}

void TayarSirketBilgileri::btnkaydetClick()
{
    SirketBilgisi b{edtSirketAdi->text(), edtTelefon->text(), edtAdres->text(), QString()};
    if (chkSkin->isChecked())
        b.skin = skinUygula(cbSkin->currentText());
    else
        skinKaldir();
    if (!SirketBilgileri::kaydet(b))
        return;
    bilgiMesaji(QStringLiteral("Bilgiler kaydedildi."));
    accept();
}

void sirketBilgileriniAc(QWidget* parent)
{
    TayarSirketBilgileri f(parent);
    f.exec();
}
