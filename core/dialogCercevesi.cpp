#include "core/dialogCercevesi.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>

void DialogCercevesi::ciz(QWidget* w) const
{
    static const QColor altRengi(0xF0, 0xF0, 0xF0);
    static const QColor kenarRengi(0, 0, 0, 70);
    static const QColor ayiracRengi(0xDD, 0xDD, 0xDD);
    QPainter p(w);
    const QRect r = w->rect();
    p.fillRect(r, Qt::white);
    p.fillRect(QRect(0, 0, r.width(), baslikYuksekligi), baslikRengi);
    const QRect alt(0, r.height() - altYuksekligi, r.width(), altYuksekligi);
    p.fillRect(alt, altRengi);
    p.setPen(ayiracRengi);
    p.drawLine(alt.topLeft(), alt.topRight());

    // Without a compositor there is no shadow, so a thin outline keeps the dialog apart
    // from a white window behind it. It follows the same rounded shape as the mask.
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath yol;
    yol.addRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), koseYaricapi, koseYaricapi);
    p.setPen(QPen(kenarRengi, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(yol);
}

void DialogCercevesi::maskele(QWidget* w)
{
    QPainterPath yol;
    yol.addRoundedRect(QRectF(w->rect()), koseYaricapi, koseYaricapi);
    w->setMask(QRegion(yol.toFillPolygon().toPolygon()));
}

namespace
{
// What a window manager's frame takes around a window; without one the window keeps it as a
// margin, which does no harm.
constexpr QMargins cerceve(4, 34, 4, 4);

// Places a window again when it is first shown: its layout is complete then and the screen
// known.
class Yerlestirici : public QObject
{
public:
    Yerlestirici(QWidget* w, Yerlesim y, QSize istenen)
        : QObject(w), pencere(w), yerlesim(y), istenen(istenen)
    {
        w->installEventFilter(this);
    }

    void uygula() const
    {
        const QRect alan = pencereEkrani(pencere)->availableGeometry();
        if (yerlesim == Yerlesim::Tam) {
            pencere->setGeometry(alan);
            return;
        }
        const QRect oda = pencereAlani(pencere);
        QSize boyut = istenen.isValid() ? istenen : pencere->sizeHint();
        boyut = boyut.expandedTo(pencere->minimumSizeHint())
                    .expandedTo(pencere->minimumSize())
                    .boundedTo(pencere->maximumSize());
        // Never larger than the room, even if the layout would like more: it shrinks or
        // scrolls, the window's buttons stay on the screen.
        boyut = boyut.boundedTo(oda.size());
        pencere->resize(boyut);
        const QSize dis = pencere->size().grownBy(cerceve);
        pencere->move(alan.x() + qMax(0, (alan.width() - dis.width()) / 2),
                      alan.y() + qMax(0, (alan.height() - dis.height()) / 2));
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == pencere && e->type() == QEvent::Show && !gosterildi) {
            gosterildi = true;
            if (!pencere->isMaximized() && !pencere->isFullScreen())
                uygula();
        }
        return false;
    }

private:
    QWidget* pencere;
    Yerlesim yerlesim;
    QSize istenen;
    bool gosterildi = false;
};
class BoyutIzleyici : public QObject
{
public:
    BoyutIzleyici(QWidget* w, std::function<void()> f) : QObject(w), islev(std::move(f))
    {
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == parent() && e->type() == QEvent::Resize)
            islev();
        return false;
    }

private:
    std::function<void()> islev;
};
} // namespace

QScreen* pencereEkrani(const QWidget* w)
{
    if (const QWidget* sahip = w->parentWidget())
        if (QScreen* e = sahip->window()->screen())
            return e;
    if (QScreen* e = w->screen())
        return e;
    return QGuiApplication::primaryScreen();
}

QRect pencereAlani(const QWidget* w)
{
    return pencereEkrani(w)->availableGeometry().marginsRemoved(cerceve);
}

void pencereYerlestir(QWidget* w, Yerlesim yerlesim, QSize istenen)
{
    w = w->window();
    auto* y = new Yerlestirici(w, yerlesim, istenen);
    y->uygula();
    // Maximised before it is shown, so that a window manager opens it so at once and exec()
    // still makes it modal; without one the geometry above already covers the screen.
    if (yerlesim == Yerlesim::Tam)
        w->setWindowState(w->windowState() | Qt::WindowMaximized);
}

QScrollArea* kaydirmaliAlan(QWidget* govde, QWidget* parent)
{
    auto* alan = new QScrollArea(parent);
    alan->setFrameShape(QFrame::NoFrame);
    alan->setWidgetResizable(true);
    alan->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    alan->setWidget(govde);
    // The body paints on the window's colour, not on the scroll area's base.
    alan->viewport()->setAutoFillBackground(false);
    govde->setAutoFillBackground(false);
    return alan;
}

void boyutDegisince(QWidget* w, std::function<void()> f)
{
    new BoyutIzleyici(w, std::move(f));
}
