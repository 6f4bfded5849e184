#include "core/sqlFormF.h"

#include "core/dialogCercevesi.h"
#include "core/etkilesim.h"
#include "core/gridF.h"
#include "core/sqlKonsol.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QVBoxLayout>

TsqlForm::TsqlForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("SQL Komut"));
    pencereYerlestir(this, Yerlesim::Ortada, {1000, 700});
    Memo1 = new QPlainTextEdit(this);
    Memo1->setPlaceholderText(QStringLiteral("SQL komutunu yazınız..."));
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setPointSize(12);
    Memo1->setFont(f);
    Memo1->setMaximumHeight(180);
    cxButton1 = new QPushButton(QStringLiteral("Çalıştır"), this);
    cxButton1->setMinimumHeight(48);
    cxButton1->setAutoDefault(false);
    cxButton1->setShortcut(QKeySequence(Qt::Key_F5));
    qGrd = new QSqlQueryModel(this);
    cxGrid1 = new Tgrid(this);
    cxGrid1->setKaynak(qGrd);
    cxGrid1->setSatirYuksekligi(32);
    cxGrid1->setBosMetin(QStringLiteral("Sonuç yok"));
    lblNot = new QLabel(this);
    btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    btnIptal->setMinimumSize(160, 48);
    btnIptal->setAutoDefault(false);
    btnIptal->setEnabled(false);
    btn = new QPushButton(QStringLiteral("KAPAT"), this);
    btn->setMinimumSize(160, 48);
    btn->setAutoDefault(false);

    auto* alt = new QHBoxLayout;
    alt->addWidget(lblNot, 1);
    alt->addWidget(btnIptal);
    alt->addWidget(btn);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Memo1);
    l->addWidget(cxButton1);
    l->addWidget(cxGrid1, 1);
    l->addLayout(alt);

    connect(cxButton1, &QPushButton::clicked, this, &TsqlForm::cxButton1Click);
    connect(btn, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnIptal, &QPushButton::clicked, this, [this] { iptalIstendi = true; });
}

TsqlForm::~TsqlForm()
{
    sqlKonsolBitir(*qGrd);
}

void TsqlForm::cxButton1Click()
{
    if (calisiyor)
        return;
    calisiyor = true;
    iptalIstendi = false;
    cxButton1->setEnabled(false);
    btn->setEnabled(false);
    btnIptal->setEnabled(true);
    lblNot->setText(QStringLiteral("Çalışıyor..."));
    // The window stays alive while the statement runs, so that "İptal" can be pressed. Later
    // reads of rows (scrolling) only look at the flag: the grid is drawing then.
    const SqlSonucu s = sqlCalistir(*qGrd, Memo1->toPlainText(), [this] {
        if (calisiyor)
            QCoreApplication::processEvents();
        return !iptalIstendi;
    });
    calisiyor = false;
    cxButton1->setEnabled(true);
    btn->setEnabled(true);
    btnIptal->setEnabled(false);
    if (!s.hata.isEmpty()) {
        lblNot->clear();
        duzMesaj(s.hata);
        return;
    }
    // A new result brings its own columns; the grid shows every one in result order.
    cxGrid1->setSutunlar({});
    // The count is known only once every row is read; until then it says how many are shown.
    lblNot->setText(s.sonucKumesi
                        ? QStringLiteral("Satır sayısı: ") + QString::number(qGrd->rowCount()) +
                              (qGrd->canFetchMore() ? QStringLiteral("+") : QString())
                        : s.not_);
}

namespace
{
std::optional<QPair<QString, QString>> yoneticiKimligiSor(QWidget* parent)
{
    QDialog d(parent);
    d.setWindowTitle(QStringLiteral("Yönetici Girişi"));
    auto* ad = new QLineEdit(&d);
    auto* sifre = new QLineEdit(&d);
    sifre->setEchoMode(QLineEdit::Password);
    auto* aciklama =
        new QLabel(QStringLiteral("Bu işlem yalnızca yönetici girişiyle yapılabilir."), &d);
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Yönetici Adı"), ad);
    f->addRow(QStringLiteral("Şifre"), sifre);
    auto* b = new QDialogButtonBox(&d);
    b->addButton(QStringLiteral("Giriş"), QDialogButtonBox::AcceptRole);
    b->addButton(QStringLiteral("Vazgeç"), QDialogButtonBox::RejectRole);
    QObject::connect(b, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(b, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    auto* l = new QVBoxLayout(&d);
    l->addWidget(aciklama);
    l->addLayout(f);
    l->addWidget(b);
    d.resize(420, d.sizeHint().height());
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return qMakePair(ad->text(), sifre->text());
}
} // namespace

bool yoneticiIzniAl(QWidget* parent)
{
    return sqlKonsolIzni([parent] { return yoneticiKimligiSor(parent); });
}

void sqlKonsolunuAc(QWidget* parent)
{
    if (!yoneticiIzniAl(parent))
        return;
    TsqlForm f(parent);
    f.exec();
}
