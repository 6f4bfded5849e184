#pragma once

#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QLabel;
class QMediaPlayer;
class QScreen;
class QThreadPool;
class QTimer;
class QVideoWidget;
class SepetListesi;
class Tgrid;

// The picture of the show, drawn centred on black; kept as the image the decoder made, so
// showing it costs no conversion on the window's thread.
class ResimAlani : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    void setResim(const QImage& resim);
    const QImage& resim() const { return resim_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QImage resim_;
};

// The customer display: the open basket and its total on the left, a slideshow of the SLAYT
// folder on the right. It takes no input and never the keyboard focus: the scanner keeps
// typing into the till while it is on show.
class TfrmIkinciEkran : public QWidget
{
    Q_OBJECT
public:
    // Slide times in milliseconds: a picture, and the pause after a file that failed.
    explicit TfrmIkinciEkran(const QString& medyaKlasoru, int resimSuresi = 5000,
                             int hataSuresi = 1000, QWidget* parent = nullptr);
    ~TfrmIkinciEkran() override;

    // The one display of the program run, created hidden at start; null when there is none.
    static TfrmIkinciEkran* FfrmIkinciEkran();
    static TfrmIkinciEkran* olustur();
    static void kaldir();
    // On every showing of the till: placed over the monitor the till does not stand on and
    // shown; with one monitor, or when that fails, hidden. Returns the display on show.
    static TfrmIkinciEkran* hizliSatisIcinAc(const QWidget* satisEkrani);

    // The basket's total after every basket change; the list is read again.
    void ToplamGuncelle(double Tutar);
    // Borderless over the whole monitor.
    void ekranaYerlestir(QScreen* ekran);

    // Shows the current file of the show (the next one after a failure, with the short pause).
    void medyaGoster();
    QString gosterilen() const;

    QStringList FMedyaListesi;
    int FMedyaIndex = 0;
    SepetListesi* FQSepet = nullptr;
    Tgrid* grdSepet = nullptr;
    QLabel* lblToplam = nullptr;
    QWidget* pnlSlayt = nullptr;
    ResimAlani* imgSlayt = nullptr;
    QVideoWidget* videoAlani = nullptr;
    QMediaPlayer* oynatici = nullptr;
    QTimer* tmrSlayt = nullptr;

signals:
    // A file of the show came on screen (basarili) or failed and is skipped.
    void medyaGosterildi(const QString& yol, bool basarili);

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void resimGoster(const QString& yol);
    void resimHazir(int sira, const QString& yol, const QImage& resim, const QString& hata);
    void videoGoster(const QString& yol);
    void videoHatasi(const QString& hata);
    void atla(const QString& yol, const QString& hata);
    void sonraki();
    void videoyuKapat();

    QString klasor;
    int resimSuresi;
    int hataSuresi;
    static constexpr int videoBaslamaSuresi = 10000;
    bool ilkGosterim = true;
    bool sepetEski = true;
    int okumaSirasi = 0; // a decoded picture that arrives after the show moved on is dropped
    bool videoBasladi = false;
    QString videoYolu;
    QPointer<QScreen> hedef;
    QThreadPool* cozucu = nullptr;
};
