#pragma once

#include <QWidget>

// Borderless "please wait" window shown while the till is being prepared.
class TbeklemeForm : public QWidget
{
    Q_OBJECT
public:
    explicit TbeklemeForm(QWidget* parent = nullptr);

    // Shows the window and lets it paint before the caller starts its slow work, which keeps
    // the event loop from running until it is done.
    void goster();
    // The smaller line under "Lütfen Bekleyiniz...": what is being waited for.
    void setHazirlikMetni(const QString& metin);
    // Hides the window as soon as another window shows up: the caller need not know when the
    // screen it waits for is ready.
    void baskaPencereyeKadar();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void ortala();
};

// The small "Yükleniyor..." mark over a part of a window whose figures are read off the window's
// thread (a grid's rows, a totals panel, a chart): the window stays usable and says it is still
// reading. Shown at the top middle of 'uzerinde' (a child of it) while goster(true).
class TbeklemeIsareti : public QWidget
{
    Q_OBJECT
public:
    explicit TbeklemeIsareti(QWidget* uzerinde);
    void goster(bool goster);

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void yerlestir();
};
