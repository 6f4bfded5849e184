#include "core/beklemeFormF.h"

#include "core/skin.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace
{
constexpr int genislik = 440;
constexpr int yukseklik = 160;
constexpr int simgeBoyu = 72;
} // namespace

TbeklemeForm::TbeklemeForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    resimleriYukle();
    setObjectName(QStringLiteral("TbeklemeForm"));
    setWindowTitle(QStringLiteral("Torvel Shop"));
    setFixedSize(genislik, yukseklik);
    setCursor(Qt::WaitCursor);
    // Own sheet and fonts, so the skin's rules for labels do not reach in; only its colours do.
    setStyleSheet(
        renkliStil(QStringLiteral("QLabel { background: transparent; border: none;"
                                  " font-family: 'DejaVu Sans'; color: @baslik; }"
                                  "QLabel#lblBekle { font-size: 14pt; font-weight: bold; }"
                                  "QLabel#lblHazirlik { font-size: 11pt; color: @ikincil; }")));

    auto* simge = new QLabel(this);
    simge->setObjectName(QStringLiteral("imgSimge"));
    simge->setFixedSize(simgeBoyu, simgeBoyu);
    simge->setPixmap(QIcon(QStringLiteral(":/resim/torvel.svg"))
                         .pixmap(QSize(simgeBoyu, simgeBoyu), devicePixelRatioF()));

    auto* lblBekle = new QLabel(QStringLiteral("Lütfen Bekleyiniz..."), this);
    lblBekle->setObjectName(QStringLiteral("lblBekle"));
    lblBekle->setAlignment(Qt::AlignCenter);
    auto* lblHazirlik = new QLabel(QStringLiteral("ProgramHazırlanıyor"), this);
    lblHazirlik->setObjectName(QStringLiteral("lblHazirlik"));
    lblHazirlik->setAlignment(Qt::AlignCenter);

    auto* yazilar = new QVBoxLayout;
    yazilar->setSpacing(8);
    yazilar->addStretch();
    yazilar->addWidget(lblBekle);
    yazilar->addWidget(lblHazirlik);
    yazilar->addStretch();

    auto* duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(28, 16, 24, 16);
    duzen->setSpacing(16);
    duzen->addWidget(simge, 0, Qt::AlignVCenter);
    duzen->addLayout(yazilar, 1);
}

void TbeklemeForm::goster()
{
    show();
    raise();
    QDeadlineTimer sure(500);
    while (!sure.hasExpired()) {
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (windowHandle() && windowHandle()->isExposed())
            break;
    }
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TbeklemeForm::setHazirlikMetni(const QString& metin)
{
    if (auto* l = findChild<QLabel*>(QStringLiteral("lblHazirlik")))
        l->setText(metin);
}

void TbeklemeForm::baskaPencereyeKadar()
{
    qApp->installEventFilter(this);
}

bool TbeklemeForm::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() == QEvent::Show && nesne != this) {
        auto* w = qobject_cast<QWidget*>(nesne);
        const Qt::WindowType tur = w ? w->windowType() : Qt::Widget;
        if (w && w->isWindow() && tur != Qt::ToolTip && tur != Qt::Popup) {
            qApp->removeEventFilter(this);
            hide();
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

void TbeklemeForm::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), skinRengi(SkinRengi::Panel));
    p.setPen(QPen(skinRengi(SkinRengi::Vurgu), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void TbeklemeForm::showEvent(QShowEvent* e)
{
    ortala();
    QWidget::showEvent(e);
}

void TbeklemeForm::ortala()
{
    QScreen* ekran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!ekran)
        return;
    move(ekran->geometry().center() - QPoint(width() / 2, height() / 2));
}

TbeklemeIsareti::TbeklemeIsareti(QWidget* uzerinde) : QWidget(uzerinde)
{
    setObjectName(QStringLiteral("gridBekleme"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(renkliStil(
        QStringLiteral("#gridBekleme { background: @panel; border: 1px solid @cerceve; "
                       "border-radius: 6px; } #gridBekleme QLabel { font-weight: bold; }")));
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(10, 6, 10, 6);
    auto* cubuk = new QProgressBar(this);
    cubuk->setRange(0, 0);
    cubuk->setTextVisible(false);
    cubuk->setFixedSize(90, 14);
    l->addWidget(cubuk);
    l->addWidget(new QLabel(QStringLiteral("Yükleniyor..."), this));
    adjustSize();
    hide();
    uzerinde->installEventFilter(this);
}

void TbeklemeIsareti::goster(bool g)
{
    if (g)
        yerlestir();
    setVisible(g);
}

void TbeklemeIsareti::yerlestir()
{
    const QRect r = parentWidget()->rect();
    move(r.center().x() - width() / 2, r.top() + 12);
    raise();
}

bool TbeklemeIsareti::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == parentWidget() && olay->type() == QEvent::Resize && isVisible())
        yerlestir();
    return QWidget::eventFilter(nesne, olay);
}
