#include "pos/hizliSatisSayfalari.h"

#include "core/ayarDosyasi.h"
#include "core/skin.h"
#include "core/veritabani.h"

#include <QAction>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFont>
#include <QIcon>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTabBar>
#include <QThread>
#include <QVBoxLayout>

using namespace HizliSatisButonlari;

namespace
{
// Decoded pictures of every till of the process, by product, picture size and tile size.
struct Onbellek {
    QHash<QString, QImage> resimler;
    qint64 bayt = 0;
};
Onbellek& onbellek()
{
    static Onbellek o;
    return o;
}
// Enough for several thousand tiles; past it the cache starts over rather than grow.
constexpr qint64 enCokBayt = 128LL * 1024 * 1024;

QString anahtar(const Kutu& k, const QSize& alan)
{
    return QString::number(k.stokId) + QLatin1Char(':') + QString::number(k.resimBoyu) +
           QLatin1Char(':') + QString::number(alan.width()) + QLatin1Char('x') +
           QString::number(alan.height());
}

const QColor sayfaRengi(255, 204, 153); // light orange

// The placeholder of a tile without a picture, drawn from its vector picture once per size.
// Kept as images: they outlive the application object at exit, which pixmaps may not.
QImage yerTutucu(int kenar)
{
    static QHash<int, QImage> cizilmis;
    auto it = cizilmis.find(kenar);
    if (it == cizilmis.end())
        it = cizilmis.insert(
            kenar, QIcon(QStringLiteral(":/resim/stok.svg")).pixmap(kenar, kenar).toImage());
    return *it;
}
const QColor kutuZemini(128, 128, 128);
} // namespace

// Reads and decodes pictures on its own thread and connection; the till's thread only paints.
class HsResimIscisi : public QObject
{
public:
    explicit HsResimIscisi(QString ad) : ad(std::move(ad)) {}

    void coz(const QString& dosya, const QString& secenek, const QList<ResimIsi>& isler,
             ThizliSatisSayfalari* hedef)
    {
        QString hata;
        if (!okumaBaglantisi(ad, dosya, secenek, &hata))
            qWarning("hızlı satış resimleri okunamadı: %s", qUtf8Printable(hata));
        QSqlQuery q(QSqlDatabase::database(ad, false));
        q.setForwardOnly(true);
        const bool hazir = q.prepare(QStringLiteral("select resim from stok where id = ?"));
        for (const ResimIsi& i : isler) {
            if (durdur.loadRelaxed())
                return;
            QImage img;
            if (hazir) {
                q.addBindValue(i.stokId);
                if (q.exec() && q.next())
                    img = ThizliSatisSayfalari::kutuResmi(q.value(0).toByteArray(), i.alan);
                q.finish();
            }
            // A picture that cannot be read is answered too: its tile shows the placeholder.
            QMetaObject::invokeMethod(
                hedef, [hedef, a = i.anahtar, img] { hedef->resimGeldi(a, img); },
                Qt::QueuedConnection);
        }
    }

    void kapat()
    {
        if (!QSqlDatabase::contains(ad))
            return;
        QSqlDatabase::database(ad, false).close();
        QSqlDatabase::removeDatabase(ad);
    }

    // Set when the pages go away: the batch in hand stops at the next picture, so closing the
    // till never waits for hundreds of pictures.
    QAtomicInt durdur{0};

private:
    QString ad;
};

AkisDuzeni::AkisDuzeni(QWidget* parent, int aralik) : QLayout(parent), aralik(aralik)
{
    setContentsMargins(aralik, aralik, aralik, aralik);
}

AkisDuzeni::~AkisDuzeni()
{
    while (QLayoutItem* i = takeAt(0))
        delete i;
}

void AkisDuzeni::addItem(QLayoutItem* item)
{
    ogeler.append(item);
}

QLayoutItem* AkisDuzeni::takeAt(int i)
{
    return i >= 0 && i < ogeler.size() ? ogeler.takeAt(i) : nullptr;
}

QSize AkisDuzeni::minimumSize() const
{
    QSize s;
    for (const QLayoutItem* i : ogeler)
        s = s.expandedTo(i->minimumSize());
    const QMargins m = contentsMargins();
    return s + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void AkisDuzeni::setGeometry(const QRect& r)
{
    QLayout::setGeometry(r);
    yerlestir(r, false);
}

int AkisDuzeni::yerlestir(const QRect& r, bool sadeceOlc) const
{
    const QMargins m = contentsMargins();
    const QRect alan = r.adjusted(m.left(), m.top(), -m.right(), -m.bottom());
    int x = alan.x();
    int y = alan.y();
    int satirYuksekligi = 0;
    for (QLayoutItem* i : ogeler) {
        const QSize s = i->sizeHint();
        if (x + s.width() > alan.right() + 1 && satirYuksekligi > 0) {
            x = alan.x();
            y += satirYuksekligi + aralik;
            satirYuksekligi = 0;
        }
        if (!sadeceOlc)
            i->setGeometry(QRect(QPoint(x, y), s));
        x += s.width() + aralik;
        satirYuksekligi = qMax(satirYuksekligi, s.height());
    }
    return y + satirYuksekligi - r.y() + m.bottom();
}

HizliSatisKutusu::HizliSatisKutusu(const Kutu& kutu, const KutuBoyu& boyu, QWidget* parent)
    : QWidget(parent), hsId_(kutu.hsId), stokId_(kutu.stokId), ad(kutu.stokAdi),
      fiyat(HizliSatisButonlari::fiyatMetni(kutu.fiyat)), boyu(boyu)
{
    setFixedSize(boyu.genislik, boyu.yukseklik);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The full name when the tile has to cut it.
    setToolTip(ad);
    setCursor(Qt::PointingHandCursor);
}

int HizliSatisKutusu::adYuksekligi() const
{
    return boyu.adYazi * 5 / 2 + 4; // two lines
}

int HizliSatisKutusu::fiyatYuksekligi() const
{
    return boyu.fiyatYazi * 3 / 2 + 4;
}

QSize HizliSatisKutusu::resimAlani() const
{
    return {boyu.genislik - 4, boyu.yukseklik - 2 - adYuksekligi() - fiyatYuksekligi()};
}

void HizliSatisKutusu::guncelle(const Kutu& kutu)
{
    stokId_ = kutu.stokId;
    ad = kutu.stokAdi;
    fiyat = HizliSatisButonlari::fiyatMetni(kutu.fiyat);
    setToolTip(ad);
    update();
}

void HizliSatisKutusu::setResim(const QImage& img)
{
    resim = img;
    update();
}

void HizliSatisKutusu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, Qt::white);
    const QRect adR(1, 1, r.width() - 2, adYuksekligi());
    const QRect fiyatR(1, r.height() - 1 - fiyatYuksekligi(), r.width() - 2, fiyatYuksekligi());
    const QRect resimR(2, adR.bottom() + 1, resimAlani().width(), resimAlani().height());
    if (!resim.isNull()) {
        QRect hedef(QPoint(), resim.size());
        hedef.moveCenter(resimR.center());
        p.drawImage(hedef.topLeft(), resim);
    } else {
        // The placeholder: the product symbol, faint, so a tile without a picture reads as one.
        const int kenar = qMin(resimR.width(), resimR.height()) * 3 / 4;
        QRect hedef(0, 0, kenar, kenar);
        hedef.moveCenter(resimR.center());
        p.setOpacity(0.35);
        p.drawImage(hedef, yerTutucu(kenar));
        p.setOpacity(1.0);
    }
    QFont f(QStringLiteral("Tahoma"));
    f.setBold(true);
    f.setPixelSize(boyu.adYazi);
    p.setFont(f);
    p.setPen(Qt::black);
    p.fillRect(adR, Qt::white);
    p.drawText(adR.adjusted(2, 1, -2, -1), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, ad);
    p.fillRect(fiyatR, QColor(220, 0, 0));
    f.setPixelSize(boyu.fiyatYazi);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(fiyatR, Qt::AlignCenter, fiyat);
    p.setPen(QColor(160, 160, 160));
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

void HizliSatisKutusu::mouseReleaseEvent(QMouseEvent* e)
{
    // The second release of a double click is the double click's own.
    if (ciftTiklama) {
        ciftTiklama = false;
        return;
    }
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit tiklandi(stokId_);
}

void HizliSatisKutusu::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    ciftTiklama = true;
    emit tiklandi(stokId_);
}

ThizliSatisSayfalari::ThizliSatisSayfalari(QWidget* parent) : QTabWidget(parent)
{
    resimleriYukle();
    setObjectName(QStringLiteral("pcHS"));
    setDocumentMode(true);
    tabBar()->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(QStringLiteral("QTabBar::tab { background: %1; min-height: 40px; "
                                 "padding: 0 14px; font-weight: bold; }"
                                 "QTabBar::tab:selected { background: %2; }")
                      .arg(sayfaRengi.name(), sayfaRengi.darker(115).name()));
    HzlTuAyarla1 = new QAction(QStringLiteral("Hızlı Tuş Ayarla"), this);
    addAction(HzlTuAyarla1);
    setContextMenuPolicy(Qt::ActionsContextMenu);

    // Two decoders where there are two cores: the page on show gets its pictures in half the
    // time, and the till's own thread only paints.
    const int n = qBound(1, QThread::idealThreadCount(), 2);
    for (int i = 0; i < n; ++i) {
        auto* is = new QThread;
        is->setObjectName(QStringLiteral("hsResim"));
        auto* isci =
            new HsResimIscisi(QStringLiteral("hsResim_%1_%2").arg(quintptr(this), 0, 16).arg(i));
        isci->moveToThread(is);
        is->start();
        isler_ << is;
        isciler << isci;
    }
}

ThizliSatisSayfalari::~ThizliSatisSayfalari()
{
    for (HsResimIscisi* isci : std::as_const(isciler))
        isci->durdur.storeRelaxed(1);
    for (qsizetype i = 0; i < isciler.size(); ++i) {
        HsResimIscisi* isci = isciler.at(i);
        QMetaObject::invokeMethod(
            isci, [isci] { isci->kapat(); }, Qt::BlockingQueuedConnection);
        isler_.at(i)->quit();
        isler_.at(i)->wait();
        delete isci;
        delete isler_.at(i);
    }
}

QImage ThizliSatisSayfalari::kutuResmi(const QByteArray& veri, const QSize& alan)
{
    if (veri.isEmpty() || alan.isEmpty())
        return {};
    QByteArray kopya = veri;
    QBuffer b(&kopya);
    b.open(QIODevice::ReadOnly);
    QImageReader r(&b);
    QSize s = r.size();
    // A picture's header can claim anything: decode only what a tile can show.
    if (!s.isValid() || s.width() > 20000 || s.height() > 20000)
        return {};
    s.scale(alan, Qt::KeepAspectRatio);
    // At the reader's default quality a JPEG is shrunk while it is decoded (1/2 to 1/8 of its
    // size), several times faster than decoding it whole and scaling it down.
    r.setScaledSize(s.expandedTo({1, 1}));
    QImage img = r.read();
    if (img.isNull())
        return {};
    return img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void ThizliSatisSayfalari::resimleriUnut()
{
    onbellek().resimler.clear();
    onbellek().bayt = 0;
}

void ThizliSatisSayfalari::HizliSatisButonlariniTemizle()
{
    if (count() > 0)
        sonSayfa = currentIndex();
    gosterilen.clear();
    bekleyenler.clear();
    for (int i = count() - 1; i >= 0; --i) {
        QWidget* w = widget(i);
        removeTab(i);
        delete w;
    }
}

namespace
{
// Whether two readings give the same pages with the same tiles, so the widgets on show can be
// kept and only their texts and pictures renewed.
bool ayniDuzen(const QList<Sayfa>& a, const QList<Sayfa>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const Sayfa& x = a.at(i);
        const Sayfa& y = b.at(i);
        if (x.grupId != y.grupId || x.adi != y.adi || x.kutular.size() != y.kutular.size())
            return false;
        for (qsizetype j = 0; j < x.kutular.size(); ++j)
            if (x.kutular.at(j).hsId != y.kutular.at(j).hsId)
                return false;
    }
    return true;
}
} // namespace

void ThizliSatisSayfalari::resimIste(HizliSatisKutusu* kutu, const Kutu& k, bool gorunen,
                                     QList<ResimIsi>& isler, QList<ResimIsi>& sonraki)
{
    if (k.resimBoyu <= 0) {
        kutu->setResim({});
        return;
    }
    const QString a = anahtar(k, kutu->resimAlani());
    const auto bulunan = onbellek().resimler.constFind(a);
    if (bulunan != onbellek().resimler.cend()) {
        kutu->setResim(*bulunan);
        return;
    }
    bekleyenler[a].append(kutu);
    if (yolda.contains(a))
        return;
    yolda.insert(a);
    (gorunen ? isler : sonraki).append({a, k.stokId, kutu->resimAlani()});
}

void ThizliSatisSayfalari::hizliSatisDoldur()
{
    const KutuBoyu boyu = kutuBoyu(AyarDosyasi::oku());
    QList<Sayfa> l;
    try {
        l = sayfalar();
    } catch (const VeritabaniHatasi& h) {
        qWarning("hızlı satış düğmeleri okunamadı: %s", qUtf8Printable(h.teknik()));
        return;
    }
    const int once = count() > 0 ? currentIndex() : sonSayfa;
    QList<ResimIsi> isler;
    QList<ResimIsi> sonraki; // the other pages' pictures come after the page on show
    // After a price change the pages are those on show: renewing their tiles in place spares
    // the till hundreds of widgets made and destroyed before the next scan.
    if (count() == l.size() && boyu == boyu_ && ayniDuzen(l, gosterilen)) {
        for (int i = 0; i < count(); ++i) {
            const QList<HizliSatisKutusu*> kutular = widget(i)->findChildren<HizliSatisKutusu*>();
            const QList<Kutu>& yeni = l.at(i).kutular;
            for (qsizetype j = 0; j < yeni.size() && j < kutular.size(); ++j) {
                kutular.at(j)->guncelle(yeni.at(j));
                resimIste(kutular.at(j), yeni.at(j), i == once, isler, sonraki);
            }
        }
        gosterilen = l;
        resimleriBaslat(isler + sonraki);
        return;
    }
    HizliSatisButonlariniTemizle();
    boyu_ = boyu;
    gosterilen = l;
    setUpdatesEnabled(false);
    for (const Sayfa& s : l) {
        const QString g = QString::number(s.grupId);
        auto* sbox = new QScrollArea;
        sbox->setObjectName(QStringLiteral("sboxHS") + g);
        sbox->setFrameShape(QFrame::NoFrame);
        sbox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        sbox->setWidgetResizable(true);
        auto* dis = new QWidget;
        dis->setObjectName(QStringLiteral("shtHS") + g);
        // Grey under the white tile panel shows where a page's tiles end.
        sbox->setStyleSheet(QStringLiteral("QScrollArea, QWidget#shtHS%1 { background: %2; }")
                                .arg(g, kutuZemini.name()));
        auto* dl = new QVBoxLayout(dis);
        dl->setContentsMargins(0, 0, 0, 0);
        auto* fPanel = new QWidget(dis);
        fPanel->setObjectName(QStringLiteral("fPanelHS") + g);
        fPanel->setAutoFillBackground(true);
        QPalette pal = fPanel->palette();
        pal.setColor(QPalette::Window, Qt::white);
        fPanel->setPalette(pal);
        auto* akis = new AkisDuzeni(fPanel);
        const bool gorunen = count() == qMax(once, 0);
        for (const Kutu& k : s.kutular) {
            auto* kutu = new HizliSatisKutusu(k, boyu_, fPanel);
            kutu->setObjectName(QStringLiteral("pnlHS") + g + QStringLiteral("___") +
                                QString::number(k.hsId));
            connect(kutu, &HizliSatisKutusu::tiklandi, this, &ThizliSatisSayfalari::kutuTiklandi);
            akis->addWidget(kutu);
            resimIste(kutu, k, gorunen, isler, sonraki);
        }
        dl->addWidget(fPanel);
        dl->addStretch(1);
        sbox->setWidget(dis);
        addTab(sbox, s.adi);
    }
    if (count() > 0)
        setCurrentIndex(qBound(0, once, count() - 1));
    setUpdatesEnabled(true);
    resimleriBaslat(isler + sonraki);
}

void ThizliSatisSayfalari::resimleriBaslat(const QList<ResimIsi>& isler)
{
    if (isler.isEmpty())
        return;
    const QSqlDatabase db = myConn();
    // Dealt out in turn, so both decoders start on the page on show.
    QList<QList<ResimIsi>> paylar(isciler.size());
    for (qsizetype i = 0; i < isler.size(); ++i)
        paylar[i % isciler.size()].append(isler.at(i));
    for (qsizetype i = 0; i < isciler.size(); ++i) {
        if (paylar.at(i).isEmpty())
            continue;
        QMetaObject::invokeMethod(
            isciler.at(i),
            [c = isciler.at(i), dosya = db.databaseName(), secenek = db.connectOptions(),
             pay = paylar.at(i), this] { c->coz(dosya, secenek, pay, this); },
            Qt::QueuedConnection);
    }
}

void ThizliSatisSayfalari::resimGeldi(const QString& a, const QImage& img)
{
    Onbellek& o = onbellek();
    if (o.bayt > enCokBayt)
        resimleriUnut();
    yolda.remove(a);
    if (!o.resimler.contains(a)) {
        o.resimler.insert(a, img);
        o.bayt += img.sizeInBytes();
    }
    for (const QPointer<HizliSatisKutusu>& k : bekleyenler.take(a))
        if (k)
            k->setResim(img);
}

QList<HizliSatisKutusu*> ThizliSatisSayfalari::kutular() const
{
    QList<HizliSatisKutusu*> l;
    for (int i = 0; i < count(); ++i)
        l += widget(i)->findChildren<HizliSatisKutusu*>();
    return l;
}

bool ThizliSatisSayfalari::resimleriBekle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (!yolda.isEmpty() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return yolda.isEmpty();
}
