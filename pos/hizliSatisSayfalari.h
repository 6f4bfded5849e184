#pragma once

#include "pos/hizliSatisButonlari.h"

#include <QHash>
#include <QImage>
#include <QLayout>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QTabWidget>

class QAction;
class QThread;
class HsResimIscisi;

// A picture to decode: its cache key, its product and the tile's picture area.
struct ResimIsi {
    QString anahtar;
    qint64 stokId = 0;
    QSize alan;
};

// Tiles in rows that wrap at the panel's width, so the pages re-flow when the till is resized.
class AkisDuzeni : public QLayout
{
public:
    explicit AkisDuzeni(QWidget* parent, int aralik = 4);
    ~AkisDuzeni() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(ogeler.size()); }
    QLayoutItem* itemAt(int i) const override { return ogeler.value(i); }
    QLayoutItem* takeAt(int i) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override { return yerlestir({0, 0, genislik, 0}, true); }
    QSize sizeHint() const override { return minimumSize(); }
    QSize minimumSize() const override;
    void setGeometry(const QRect& r) override;

private:
    int yerlestir(const QRect& r, bool sadeceOlc) const;
    QList<QLayoutItem*> ogeler;
    int aralik;
};

// One tile: picture, name on top, price at the bottom on red. Painted as one widget, so every
// part of it is the same touch target and a page of sixty tiles costs sixty widgets.
class HizliSatisKutusu : public QWidget
{
    Q_OBJECT
public:
    HizliSatisKutusu(const HizliSatisButonlari::Kutu& kutu,
                     const HizliSatisButonlari::KutuBoyu& boyu, QWidget* parent);

    qint64 hsId() const { return hsId_; }
    qint64 stokId() const { return stokId_; }
    QString adMetni() const { return ad; }
    QString fiyatMetni() const { return fiyat; }
    // The picture area, the size pictures are decoded to.
    QSize resimAlani() const;
    // New name and price (and product) of the same hssira row.
    void guncelle(const HizliSatisButonlari::Kutu& kutu);
    // A decoded picture; a null one shows the placeholder.
    void setResim(const QImage& img);
    bool resimVar() const { return !resim.isNull(); }

    QSize sizeHint() const override { return size(); }

signals:
    void tiklandi(qint64 stokId);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    int adYuksekligi() const;
    int fiyatYuksekligi() const;
    qint64 hsId_;
    qint64 stokId_;
    QString ad;
    QString fiyat;
    HizliSatisButonlari::KutuBoyu boyu;
    QImage resim;
    bool ciftTiklama = false;
};

// The page control of the "Hızlı Satış" tab (pcHS): one page per button group. Pictures are
// decoded off the till's thread, scaled to the tile, and kept between rebuilds, so a rebuild
// after a price change reads no picture again.
class ThizliSatisSayfalari : public QTabWidget
{
    Q_OBJECT
public:
    explicit ThizliSatisSayfalari(QWidget* parent = nullptr);
    ~ThizliSatisSayfalari() override;

    // Builds every page from the tables; the tile size from ayarlar.txt. When the groups and
    // their tiles are those on show (a price changed), the tiles are renewed in place.
    void hizliSatisDoldur();
    // Destroys every page, from the last to the first.
    void HizliSatisButonlariniTemizle();

    QList<HizliSatisKutusu*> kutular() const;
    HizliSatisButonlari::KutuBoyu boyu() const { return boyu_; }
    // Waits until every picture asked for is decoded (tests and measurements). False on
    // time-out.
    bool resimleriBekle(int ms = 30000);
    // Forgets the decoded pictures (a picture was changed).
    static void resimleriUnut();
    // The picture of these bytes decoded to fit the area, keeping its proportions; null when
    // it is not a picture or absurdly large.
    static QImage kutuResmi(const QByteArray& veri, const QSize& alan);

    QAction* HzlTuAyarla1 = nullptr; // "Hızlı Tuş Ayarla"

signals:
    void kutuTiklandi(qint64 stokId);

private:
    friend class HsResimIscisi;
    void resimGeldi(const QString& anahtar, const QImage& img);
    void resimIste(HizliSatisKutusu* kutu, const HizliSatisButonlari::Kutu& k, bool gorunen,
                   QList<ResimIsi>& isler, QList<ResimIsi>& sonraki);
    void resimleriBaslat(const QList<ResimIsi>& isler);
    QList<HizliSatisButonlari::Sayfa> gosterilen; // what the pages on show were built from
    int sonSayfa = 0; // the page on show before the pages were destroyed
    // The tiles waiting for a picture, and the pictures asked of the worker and not yet in
    // (kept over a rebuild, so a picture is never asked for twice).
    QHash<QString, QList<QPointer<HizliSatisKutusu>>> bekleyenler;
    QSet<QString> yolda;
    HizliSatisButonlari::KutuBoyu boyu_;
    QList<QThread*> isler_;
    QList<HsResimIscisi*> isciler;
};
