#include "core/hakkindaF.h"

#include "core/sqlFormF.h"
#include "core/surum.h"
#include "core/veritabani.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TAboutBox"));
    setWindowTitle(QStringLiteral("Hakkında"));
    auto* resim = new QLabel(this);
    resim->setPixmap(QIcon(QStringLiteral(":/resim/torvel.svg")).pixmap(QSize(96, 96)));

    ProductName = new QLabel(QStringLiteral("Torvel Shop"), this);
    ProductName->setStyleSheet(QStringLiteral("font-size: 20pt; font-weight: bold;"));
    Version = new QLabel(QStringLiteral("Ver  ") + programSurumu(), this);
    Version->setObjectName(QStringLiteral("Version"));
    lblSirket = new QLabel(this);
    lblSirket->setObjectName(QStringLiteral("lblSirket"));
    lblSirket->setStyleSheet(QStringLiteral("font-size: 13pt; font-weight: bold;"));
    // The shop may have no settings row yet (a fresh database): the label then stays empty.
    QSqlQuery q(myConn());
    if (q.exec(QStringLiteral("select * from ayarlar where id=1")) && q.next())
        lblSirket->setText(q.value(QStringLiteral("sirketAdi")).toString());

    for (const QString& s :
         {QStringLiteral("Torvel Yazılım"),
          QStringLiteral("Hızlı satış, stok, cari, fatura, kasa ve teknik servis yazılımları"),
          QStringLiteral("Perakende mağazalar için kurulum, eğitim ve destek"),
          QStringLiteral("Destek hattı: mesai saatleri içinde"), QStringLiteral("torvel.com.tr")}) {
        auto* l = new QLabel(s, this);
        l->setObjectName(QStringLiteral("firmaSatiri"));
        l->installEventFilter(this);
        firmaSatirlari << l;
    }
    OKButton = new QPushButton(QStringLiteral("Kapat"), this);
    OKButton->setDefault(true);
    OKButton->setMinimumSize(130, 48);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* sag = new QVBoxLayout;
    sag->addWidget(ProductName);
    sag->addWidget(Version);
    sag->addWidget(lblSirket);
    sag->addSpacing(12);
    for (QLabel* l : firmaSatirlari)
        sag->addWidget(l);
    auto* ust = new QHBoxLayout;
    ust->addWidget(resim, 0, Qt::AlignTop);
    ust->addSpacing(16);
    ust->addLayout(sag, 1);
    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(20, 20, 20, 16);
    ana->addLayout(ust);
    ana->addSpacing(12);
    ana->addWidget(OKButton, 0, Qt::AlignRight);
}

bool TAboutBox::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() == QEvent::MouseButtonDblClick &&
        firmaSatirlari.contains(qobject_cast<QLabel*>(nesne))) {
        VersionDblClick();
        return true;
    }
    return QDialog::eventFilter(nesne, olay);
}

void TAboutBox::VersionDblClick()
{
    sqlKonsolunuAc(this);
}

void hakkindaAc(QWidget* parent)
{
    TAboutBox f(parent);
    f.exec();
}
