#include "core/loginFormF.h"

#include "core/dokunmatikKlavye.h"
#include "core/ekranKaydi.h"
#include "core/etkilesim.h"
#include "core/oturum.h"
#include "core/skin.h"
#include "core/surum.h"
#include "core/veritabani.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TloginForm::TloginForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Torvel Giriş Ekranı"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setObjectName(QStringLiteral("TloginForm"));

    auto* cerceve = new QFrame(this);
    cerceve->setObjectName(QStringLiteral("loginCerceve"));
    cerceve->setStyleSheet(renkliStil(
        QStringLiteral("#loginCerceve { background: @giris; border: 1px solid @vurgu; }"
                       "QLabel#baslikEtiketi { color: @koyuVurgu; font-weight: bold; }"
                       "QLabel#surum { color: @soluk; }"
                       "#altCubuk { background: @panel; border-top: 1px solid @cerceve; }")));
    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->addWidget(cerceve);

    auto* ana = new QVBoxLayout(cerceve);
    ana->setContentsMargins(0, 0, 0, 0);
    ana->setSpacing(0);
    ana->addWidget(bannerKur(cerceve));
    auto* govde = new QVBoxLayout;
    govde->setContentsMargins(24, 16, 24, 12);
    govde->setSpacing(6);
    girisAlanlariKur(govde, cerceve);
    klavyeKur(govde, cerceve);
    ana->addLayout(govde);
    ana->addWidget(altCubukKur(cerceve));

    connect(btn21, &QPushButton::clicked, this, &TloginForm::btn21Click);
    connect(btn1, &QPushButton::clicked, this, &TloginForm::btn1Click);
    connect(cxButton1, &QPushButton::clicked, this, &TloginForm::cxButton1Click);
    klavyeSeciminiBagla();

    kullanicilariYukle();
    oturumuKapat();
}

QWidget* TloginForm::bannerKur(QWidget* cerceve)
{
    auto* banner = new QLabel(cerceve);
    banner->setPixmap(QIcon(QStringLiteral(":/resim/banner.svg")).pixmap(QSize(460, 110)));
    banner->setAlignment(Qt::AlignCenter);
    // Beside the picture on the wide keyboard: the blue the picture is drawn in.
    banner->setStyleSheet(renkliStil(QStringLiteral("background: @bilgi;")));
    return banner;
}

void TloginForm::girisAlanlariKur(QVBoxLayout* govde, QWidget* cerceve)
{
    auto* lblUser = new QLabel(QStringLiteral("Kullanıcı Adı"), cerceve);
    lblUser->setObjectName(QStringLiteral("baslikEtiketi"));
    edtUser = new QComboBox(cerceve);
    edtUser->setEditable(false);
    edtUser->setMinimumHeight(44);
    auto* lblPass = new QLabel(QStringLiteral("Şifre"), cerceve);
    lblPass->setObjectName(QStringLiteral("baslikEtiketi"));
    edtpass = new QLineEdit(cerceve);
    edtpass->setEchoMode(QLineEdit::Password);
    edtpass->setMinimumHeight(44);
    govde->addWidget(lblUser);
    govde->addWidget(edtUser);
    govde->addSpacing(4);
    govde->addWidget(lblPass);
    govde->addWidget(edtpass);
    govde->addSpacing(8);
}

void TloginForm::klavyeKur(QVBoxLayout* govde, QWidget* cerceve)
{
    tKeyboard = new TdokunmatikKlavye(cerceve);
    tKeyboard->setDuzen(TdokunmatikKlavye::NumPad);
    tKeyboard->tusBasligiAyarla(Qt::Key_Backspace, QStringLiteral("Silme"));
    tKeyboard->tusBasligiAyarla(Qt::Key_Return, QStringLiteral("Giriş"));
    govde->addWidget(tKeyboard);

    auto* klavyeSecim = new QHBoxLayout;
    cxButton4 = new QPushButton(QStringLiteral("123"), cerceve);
    cxButton4->setToolTip(QStringLiteral("Sayısal klavye"));
    btn = new QPushButton(QStringLiteral("ABC"), cerceve);
    btn->setToolTip(QStringLiteral("Tam klavye"));
    cxButton1 = new QPushButton(QStringLiteral("Ayarlar"), cerceve);
    for (QPushButton* b : {cxButton4, btn, cxButton1}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumHeight(40);
        b->setAutoDefault(false);
    }
    klavyeSecim->addWidget(cxButton4);
    klavyeSecim->addWidget(btn);
    klavyeSecim->addStretch();
    klavyeSecim->addWidget(cxButton1);
    govde->addLayout(klavyeSecim);
}

QWidget* TloginForm::altCubukKur(QWidget* cerceve)
{
    auto* alt = new QFrame(cerceve);
    alt->setObjectName(QStringLiteral("altCubuk"));
    auto* altDuzen = new QHBoxLayout(alt);
    altDuzen->setContentsMargins(24, 12, 24, 12);
    altDuzen->setSpacing(12);
    auto* surum = new QLabel(QStringLiteral("Ver. ") + programSurumu(), alt);
    surum->setObjectName(QStringLiteral("surum"));
    btn21 = new QPushButton(QStringLiteral("Giriş"), alt);
    btn1 = new QPushButton(QStringLiteral("Kapat"), alt);
    btn21->setDefault(true);
    btn1->setAutoDefault(false);
    const QString boyut = QStringLiteral("border-radius: 4px; min-width: 120px; min-height: 48px;");
    btn21->setStyleSheet(renkliDugmeStili(SkinRengi::Basari, boyut));
    btn1->setStyleSheet(renkliDugmeStili(SkinRengi::Iptal, boyut));
    for (QPushButton* b : {btn21, btn1})
        b->setFocusPolicy(Qt::NoFocus);
    altDuzen->addWidget(surum);
    altDuzen->addStretch();
    altDuzen->addWidget(btn21);
    altDuzen->addWidget(btn1);
    return alt;
}

void TloginForm::klavyeSeciminiBagla()
{
    // Choosing a user leaves the focus in the list; the keypad types the password all the same.
    tKeyboard->setVarsayilanHedef(edtpass);
    connect(edtUser, &QComboBox::activated, this, [this] { edtpass->setFocus(); });

    // The password is the only thing typed here, so both layouts keep the focus in its box.
    connect(cxButton4, &QPushButton::clicked, this, [this] {
        tKeyboard->setDuzen(TdokunmatikKlavye::NumPad);
        edtpass->setFocus();
    });
    connect(btn, &QPushButton::clicked, this, [this] {
        tKeyboard->setDuzen(TdokunmatikKlavye::Standard);
        edtpass->setFocus();
    });

    setFixedWidth(tKeyboard->duzen() == TdokunmatikKlavye::NumPad ? 460 : 760);
    connect(cxButton4, &QPushButton::clicked, this, [this] {
        setFixedWidth(460);
        adjustSize();
    });
    connect(btn, &QPushButton::clicked, this, [this] {
        setFixedWidth(760);
        adjustSize();
    });
}

void TloginForm::kullanicilariYukle()
{
    edtUser->clear();
    auto q = sorguOlustur(QStringLiteral("select * from user"), true);
    if (!q)
        return;
    while (q->next())
        edtUser->addItem(q->value(QStringLiteral("user")).toString());
}

void TloginForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    adjustSize();
    if (QScreen* ekran = QGuiApplication::primaryScreen())
        move(ekran->geometry().center() - rect().center());
    if (edtUser->count() > 0)
        edtUser->setCurrentIndex(0);
    edtpass->setFocus();
}

void TloginForm::btn21Click()
{
    const int id = girisKontrol(edtUser->currentText(), edtpass->text());
    if (id != 0) {
        aktifKullaniciId = id;
        hide();
        accept();
        return;
    }
    bilgiMesaji(QStringLiteral("Kullanıcı Adı veya Şifre Hatalı.."));
    edtpass->setFocus();
}

void TloginForm::btn1Click()
{
    if (!onayAl(QStringLiteral("Programdan tamamen çıkmak istediğinize emin misiniz?")))
        return;
    // Nobody is logged in now, so the opener ends the program too when no loop is running yet.
    QCoreApplication::exit(0);
    QDialog::reject();
}

void TloginForm::reject()
{
    btn1Click();
}

void TloginForm::cxButton1Click()
{
    EkranKaydi::ac(Ekran::programAyarlari, this);
}
