#include "pos/frmIkinciEkranF.h"

#include "core/bicim.h"
#include "core/gridF.h"
#include "core/platform.h"
#include "pos/ikinciEkran.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMediaPlayer>
#include <QPainter>
#include <QScreen>
#include <QStackedLayout>
#include <QThreadPool>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <QVideoWidget>

namespace
{
QPointer<TfrmIkinciEkran> ornek;
} // namespace

void ResimAlani::setResim(const QImage& resim)
{
    resim_ = resim;
    update();
}

void ResimAlani::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (resim_.isNull())
        return;
    // Decoded for this panel: drawn as it is unless the panel changed size since.
    QSize boyut = resim_.size();
    if (boyut.width() > width() || boyut.height() > height())
        boyut.scale(size(), Qt::KeepAspectRatio);
    QRect hedef(QPoint(0, 0), boyut);
    hedef.moveCenter(rect().center());
    p.setRenderHint(QPainter::SmoothPixmapTransform, boyut != resim_.size());
    p.drawImage(hedef, resim_);
}

TfrmIkinciEkran::TfrmIkinciEkran(const QString& medyaKlasoru, int resimSuresi_, int hataSuresi_,
                                 QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      klasor(medyaKlasoru), resimSuresi(resimSuresi_), hataSuresi(hataSuresi_)
{
    setObjectName(QStringLiteral("frmIkinciEkran"));
    setWindowTitle(QStringLiteral("Müşteri Ekranı"));
    // The scanner types into the focus: this window must never take it from the till.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);

    auto* sol = new QWidget(this);
    // Wide enough for a five-digit total and the basket's columns at a readable size.
    sol->setFixedWidth(460);
    auto* sl = new QVBoxLayout(sol);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->setSpacing(0);
    FQSepet = new SepetListesi(this);
    grdSepet = new Tgrid(sol);
    grdSepet->setObjectName(QStringLiteral("grdSepet"));
    grdSepet->setKaynak(FQSepet);
    grdSepet->setSutunlar({
        {QStringLiteral("adi"), QStringLiteral("Ürün Adı"), GridBicim::Metin, false, 146},
        {QStringLiteral("adet"), QStringLiteral("Miktar"), GridBicim::Sayi, false, 70},
        {QStringLiteral("Fiyat"), QStringLiteral("Fiyat"), GridBicim::ParaTL, false, 110},
        {QStringLiteral("Toplam"), QStringLiteral("Tutar"), GridBicim::ParaTL},
    });
    grdSepet->setBosMetin(QString());
    grdSepet->setArtimliArama(false);
    grdSepet->setSatirYuksekligi(34);
    QTreeView* v = grdSepet->gorunum();
    // Read from the other side of the counter.
    QFont yazi = v->font();
    yazi.setPointSize(12);
    v->setFont(yazi);
    v->header()->setFont(yazi);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setSelectionMode(QAbstractItemView::NoSelection);
    v->setSortingEnabled(false);
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->header()->setSectionsClickable(false);
    // The newest line is the one the customer looks for.
    connect(FQSepet, &QAbstractItemModel::rowsInserted, v, [v] { v->scrollToBottom(); });
    sl->addWidget(grdSepet, 1);

    lblToplam = new QLabel(QStringLiteral("TOPLAM: 0,00 ₺"), sol);
    lblToplam->setObjectName(QStringLiteral("lblToplam"));
    lblToplam->setFixedHeight(100);
    lblToplam->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblToplam->setAutoFillBackground(true);
    QPalette renk = lblToplam->palette();
    renk.setColor(QPalette::Window, renk.color(QPalette::Highlight));
    renk.setColor(QPalette::WindowText, renk.color(QPalette::HighlightedText));
    lblToplam->setPalette(renk);
    QFont f = lblToplam->font();
    f.setPointSize(26);
    f.setBold(true);
    lblToplam->setFont(f);
    lblToplam->setContentsMargins(8, 0, 14, 0);
    sl->addWidget(lblToplam);

    pnlSlayt = new QWidget(this);
    pnlSlayt->setObjectName(QStringLiteral("pnlSlayt"));
    pnlSlayt->setAutoFillBackground(true);
    QPalette siyah = pnlSlayt->palette();
    siyah.setColor(QPalette::Window, Qt::black);
    pnlSlayt->setPalette(siyah);
    auto* yigin = new QStackedLayout(pnlSlayt);
    yigin->setStackingMode(QStackedLayout::StackAll);
    imgSlayt = new ResimAlani(pnlSlayt);
    imgSlayt->setObjectName(QStringLiteral("imgSlayt"));
    videoAlani = new QVideoWidget(pnlSlayt);
    videoAlani->setObjectName(QStringLiteral("videoAlani"));
    videoAlani->setAspectRatioMode(Qt::KeepAspectRatio);
    yigin->addWidget(imgSlayt);
    yigin->addWidget(videoAlani);
    imgSlayt->hide();
    videoAlani->hide();

    auto* ana = new QHBoxLayout(this);
    ana->setContentsMargins(0, 0, 0, 0);
    ana->setSpacing(0);
    ana->addWidget(sol);
    ana->addWidget(pnlSlayt, 1);

    for (QWidget* w : findChildren<QWidget*>())
        w->setFocusPolicy(Qt::NoFocus);

    oynatici = new QMediaPlayer(this);
    // Pictures only: no audio output, so the till's beeps stay the one sound at the counter
    // and a till without speakers plays a video with a sound track all the same.
    oynatici->setVideoOutput(videoAlani);
    connect(oynatici, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus d) {
        if (videoYolu.isEmpty())
            return;
        if (d == QMediaPlayer::BufferedMedia && !videoBasladi) {
            videoBasladi = true;
            tmrSlayt->stop(); // it plays to its end, however long it is
            emit medyaGosterildi(videoYolu, true);
        } else if (d == QMediaPlayer::EndOfMedia) {
            // Played to its end: the next file at once.
            videoyuKapat();
            sonraki();
        } else if (d == QMediaPlayer::InvalidMedia) {
            videoHatasi(QStringLiteral("oynatılamıyor"));
        }
    });
    connect(oynatici, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& hata) { videoHatasi(hata); });

    tmrSlayt = new QTimer(this);
    tmrSlayt->setSingleShot(true);
    connect(tmrSlayt, &QTimer::timeout, this, &TfrmIkinciEkran::sonraki);

    // One decoder thread: a picture is read while the till goes on selling.
    cozucu = new QThreadPool(this);
    cozucu->setMaxThreadCount(1);

    // A monitor that goes away takes the display with it instead of moving it over the till.
    connect(qApp, &QGuiApplication::screenRemoved, this, [this](QScreen* ekran) {
        if (ekran == hedef || ekran == screen())
            hide();
    });
}

TfrmIkinciEkran::~TfrmIkinciEkran()
{
    // The decoder posts its picture to this window: it has to be done before the window goes.
    cozucu->clear();
    cozucu->waitForDone();
    oynatici->stop();
}

TfrmIkinciEkran* TfrmIkinciEkran::FfrmIkinciEkran()
{
    return ornek;
}

TfrmIkinciEkran* TfrmIkinciEkran::olustur()
{
    if (!ornek) {
        ornek = new TfrmIkinciEkran(kurulumYolu(QStringLiteral("SLAYT")));
        // Lives for the run, independent of the till; gone before the application object is.
        connect(qApp, &QCoreApplication::aboutToQuit, ornek.data(), &QObject::deleteLater);
    }
    return ornek;
}

void TfrmIkinciEkran::kaldir()
{
    delete ornek.data();
}

TfrmIkinciEkran* TfrmIkinciEkran::hizliSatisIcinAc(const QWidget* satisEkrani)
{
    QList<QRect> sinirlar;
    const QList<QScreen*> ekranlar = QGuiApplication::screens();
    for (QScreen* e : ekranlar)
        sinirlar << e->geometry();
    const int i = IkinciEkran::hedefEkran(sinirlar, satisEkrani->geometry().left());
    if (i < 0 || i >= ekranlar.size()) {
        if (ornek)
            ornek->hide();
        return nullptr;
    }
    TfrmIkinciEkran* e = olustur();
    e->ekranaYerlestir(ekranlar.at(i));
    if (!e->isVisible() || e->geometry() != ekranlar.at(i)->geometry()) {
        qWarning("Müşteri ekranı açılamadı");
        e->hide();
        return nullptr;
    }
    return e;
}

void TfrmIkinciEkran::ekranaYerlestir(QScreen* ekran)
{
    hedef = ekran;
    setWindowState(Qt::WindowNoState);
    setScreen(ekran);
    setGeometry(ekran->geometry());
    show();
}

void TfrmIkinciEkran::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (sepetEski) {
        sepetEski = false;
        FQSepet->yenile();
    }
    if (ilkGosterim) {
        ilkGosterim = false;
        FMedyaListesi = IkinciEkran::medyaListesi(klasor);
        FMedyaIndex = 0;
    }
    medyaGoster();
}

void TfrmIkinciEkran::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    // Without a monitor the show rests: no decoding and no video for nobody.
    tmrSlayt->stop();
    ++okumaSirasi;
    videoyuKapat();
}

void TfrmIkinciEkran::ToplamGuncelle(double Tutar)
{
    lblToplam->setText(QStringLiteral("TOPLAM: ") + paraBicim(Tutar) + QStringLiteral(" ₺"));
    // A hidden display reads the basket when it comes on show, not on every scan.
    if (isVisible())
        FQSepet->yenile();
    else
        sepetEski = true;
}

QString TfrmIkinciEkran::gosterilen() const
{
    return FMedyaIndex >= 0 && FMedyaIndex < FMedyaListesi.size() ? FMedyaListesi.at(FMedyaIndex)
                                                                  : QString();
}

void TfrmIkinciEkran::medyaGoster()
{
    if (FMedyaListesi.isEmpty())
        return;
    if (FMedyaIndex >= FMedyaListesi.size() || FMedyaIndex < 0)
        FMedyaIndex = 0;
    tmrSlayt->stop();
    const QString yol = FMedyaListesi.at(FMedyaIndex);
    if (IkinciEkran::medyaTuru(yol) == IkinciEkran::MedyaTuru::Video)
        videoGoster(yol);
    else
        resimGoster(yol);
}

void TfrmIkinciEkran::resimGoster(const QString& yol)
{
    const int sira = ++okumaSirasi;
    QSize alan = pnlSlayt->size();
    if (alan.width() < 50 || alan.height() < 50) {
        const QScreen* e = hedef ? hedef.data() : screen();
        alan = e ? e->size() - QSize(400, 0) : QSize(1520, 1080);
    }
    cozucu->start([this, sira, yol, alan] {
        QString hata;
        const QImage resim = IkinciEkran::resimOku(yol, alan, &hata);
        QMetaObject::invokeMethod(
            this, [this, sira, yol, resim, hata] { resimHazir(sira, yol, resim, hata); },
            Qt::QueuedConnection);
    });
}

void TfrmIkinciEkran::resimHazir(int sira, const QString& yol, const QImage& resim,
                                 const QString& hata)
{
    if (sira != okumaSirasi || yol != gosterilen())
        return;
    if (resim.isNull()) {
        atla(yol, hata);
        return;
    }
    videoyuKapat();
    imgSlayt->setResim(resim);
    imgSlayt->show();
    tmrSlayt->start(resimSuresi);
    emit medyaGosterildi(yol, true);
}

void TfrmIkinciEkran::videoGoster(const QString& yol)
{
    ++okumaSirasi;
    imgSlayt->hide();
    videoYolu = yol;
    videoBasladi = false;
    videoAlani->show();
    oynatici->setSource(QUrl::fromLocalFile(yol));
    oynatici->play();
    // A file the player neither starts nor refuses does not stop the show.
    tmrSlayt->start(videoBaslamaSuresi);
}

void TfrmIkinciEkran::videoHatasi(const QString& hata)
{
    if (videoYolu.isEmpty())
        return;
    const QString yol = videoYolu;
    videoyuKapat();
    atla(yol, hata);
}

void TfrmIkinciEkran::videoyuKapat()
{
    videoYolu.clear();
    videoBasladi = false;
    if (oynatici->playbackState() != QMediaPlayer::StoppedState)
        oynatici->stop();
    if (!oynatici->source().isEmpty())
        oynatici->setSource(QUrl());
    videoAlani->hide();
}

void TfrmIkinciEkran::atla(const QString& yol, const QString& hata)
{
    qWarning().noquote() << "Slayt gösterilemedi:" << QFileInfo(yol).fileName() << hata;
    emit medyaGosterildi(yol, false);
    // The timer moves the show on by one: the file after a broken one is not skipped too.
    tmrSlayt->start(hataSuresi);
}

void TfrmIkinciEkran::sonraki()
{
    tmrSlayt->stop();
    ++FMedyaIndex;
    medyaGoster();
}
