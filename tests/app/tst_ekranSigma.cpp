// Every screen and dialog on the smallest till monitor (1024×768) and on a wide one of the same
// height: the window lies on its screen, every control a person needs lies inside the window
// and the screen, and no caption, label or figure is cut. The offscreen platform gets two
// monitors side by side; each row opens its screen from a window on one of them.
#include "../ortak/fikstur.h"
#include "accounts/cariIslemF.h"
#include "accounts/cariListesi.h"
#include "app/ekranlar.h"
#include "core/ayarKullaniciF.h"
#include "core/beklemeFormF.h"
#include "core/ekranKaydi.h"
#include "core/skin.h"
#include "core/sqlFormF.h"
#include "core/veritabani.h"
#include "invoices/faturaIslemF.h"
#include "invoices/faturaKurallari.h"
#include "pos/frmParcaliOdemeF.h"
#include "pos/frmTeraziManuelGirisF.h"
#include "pos/hizliUrunBulF.h"
#include "reports/rapor.h"
#include "reports/raporOnizlemeF.h"
#include "reports/raporVeriSeti.h"
#include "service/teknikServisIslemFormF.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <functional>
#include <map>

using namespace Qt::StringLiterals;

namespace
{
// What a person cannot reach or read, one line per fault: which widget of which window and by
// how much.
class Denetim
{
public:
    QStringList hatalar;

    // beklenen: the monitor the window belongs on (its owner's); else the one it stands on.
    void pencere(QWidget* p, QScreen* beklenen = nullptr)
    {
        QScreen* ekran = beklenen ? beklenen : QGuiApplication::screenAt(p->geometry().center());
        if (!ekran)
            ekran = p->screen();
        const QRect alan = ekran->geometry();
        baslik = QString::fromLatin1(p->metaObject()->className());
        const QRect dis = p->frameGeometry();
        if (!alan.contains(dis))
            hata(u"window %1×%2 at (%3,%4) %5 its screen %6×%7%8"_s.arg(dis.width())
                     .arg(dis.height())
                     .arg(dis.x())
                     .arg(dis.y())
                     .arg(tasma(dis, alan), QString::number(alan.width()),
                          QString::number(alan.height()),
                          p->layout()
                              ? u" (its layout needs %1×%2)"_s.arg(p->minimumSizeHint().width())
                                    .arg(p->minimumSizeHint().height())
                              : QString()));
        // A window held smaller than its layout squeezes its controls over each other.
        const QSize gereken = p->minimumSizeHint();
        if (p->layout() && (gereken.width() > p->width() || gereken.height() > p->height()))
            hata(u"its layout needs %1×%2, the window is %3×%4: controls overlap"_s
                     .arg(gereken.width())
                     .arg(gereken.height())
                     .arg(p->width())
                     .arg(p->height()));
        // Every page of every tab control: a control on the second page must fit too.
        const auto sekmeler = p->findChildren<QTabWidget*>();
        denetle(p, alan);
        for (QTabWidget* t : sekmeler) {
            if (!t->isVisible())
                continue;
            const int once = t->currentIndex();
            for (int i = 0; i < t->count(); ++i) {
                if (i == once || !t->isTabEnabled(i))
                    continue;
                t->setCurrentIndex(i);
                yerlesmeyiBekle(p);
                sayfa = t->tabText(i);
                denetle(t->widget(i), alan);
            }
            sayfa.clear();
            t->setCurrentIndex(once);
        }
    }

    static void yerlesmeyiBekle(QWidget* p)
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        // Lists read off the window's thread say so while they read; their rows and sums
        // count.
        QTRY_VERIFY_WITH_TIMEOUT(!okuyanVar(p), 20000);
    }

private:
    QString baslik;
    QString sayfa;

    static bool okuyanVar(QWidget* p)
    {
        const auto isaretler = p->findChildren<TbeklemeIsareti*>();
        for (TbeklemeIsareti* i : isaretler)
            if (i->isVisible())
                return true;
        return false;
    }

    void hata(const QString& metin)
    {
        const QString satir = baslik +
                              (sayfa.isEmpty() ? QString() : u" [page \""_s + sayfa + u"\"]"_s) +
                              u": "_s + metin;
        if (!hatalar.contains(satir))
            hatalar << satir;
    }

    static QString tasma(const QRect& r, const QRect& alan)
    {
        QStringList t;
        if (r.left() < alan.left())
            t << u"%1 px left of"_s.arg(alan.left() - r.left());
        if (r.right() > alan.right())
            t << u"%1 px right of"_s.arg(r.right() - alan.right());
        if (r.top() < alan.top())
            t << u"%1 px above"_s.arg(alan.top() - r.top());
        if (r.bottom() > alan.bottom())
            t << u"%1 px below"_s.arg(r.bottom() - alan.bottom());
        return t.join(u", "_s);
    }

    static QString ad(const QWidget* w)
    {
        QString a = QString::fromLatin1(w->metaObject()->className());
        if (!w->objectName().isEmpty())
            a += u'#' + w->objectName();
        QString metin;
        if (auto* b = qobject_cast<const QAbstractButton*>(w))
            metin = b->text();
        else if (auto* l = qobject_cast<const QLabel*>(w))
            metin = l->text();
        else if (auto* e = qobject_cast<const QLineEdit*>(w))
            metin = e->text();
        else if (auto* c = qobject_cast<const QComboBox*>(w))
            metin = c->currentText();
        metin.remove(u'&');
        if (metin.size() > 40)
            metin = metin.left(40) + u'…';
        if (!metin.isEmpty())
            a += u" \""_s + metin + u'"';
        return a;
    }

    // A control a person sees and uses; the parts of a composite control are its own.
    static bool denetlenir(const QWidget* w)
    {
        for (const QWidget* a = w->parentWidget(); a && !a->isWindow(); a = a->parentWidget())
            if (qobject_cast<const QComboBox*>(a) || qobject_cast<const QAbstractSpinBox*>(a) ||
                qobject_cast<const QAbstractItemView*>(a) || qobject_cast<const QTabBar*>(a))
                return false;
        return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
               qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
               qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QLabel*>(w) ||
               qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
               qobject_cast<const QTabBar*>(w);
    }

    // Inside a scrolling area a control may lie beyond the visible part: it is reached by
    // scrolling.
    static bool kaydirilirIcinde(const QWidget* w)
    {
        for (const QWidget* a = w->parentWidget(); a && !a->isWindow(); a = a->parentWidget())
            if (auto* s = qobject_cast<const QAbstractScrollArea*>(a->parentWidget()))
                if (s->viewport() == a)
                    return true;
        return false;
    }

    void denetle(QWidget* kok, const QRect& alan)
    {
        const auto hepsi = kok->findChildren<QWidget*>();
        for (QWidget* w : hepsi) {
            if (!w->isVisible() || w->width() <= 0 || w->height() <= 0)
                continue;
            // A panel held narrower or lower than its layout squeezes what is in it.
            if (QLayout* l = w->layout();
                l && !kaydirilirIcinde(w) && !w->objectName().startsWith(u"qt_"_s)) {
                const QSize gereken = l->totalMinimumSize();
                if (gereken.width() > w->width() + 1 || gereken.height() > w->height() + 1)
                    hata(ad(w) + u" is squeezed: its layout needs %1×%2, it has %3×%4"_s
                                     .arg(gereken.width())
                                     .arg(gereken.height())
                                     .arg(w->width())
                                     .arg(w->height()));
            }
            if (!denetlenir(w))
                continue;
            if (!kaydirilirIcinde(w))
                yerinde(w, alan);
            metinSigar(w);
            if (auto* v = qobject_cast<QAbstractItemView*>(w))
                liste(v);
        }
    }

    // The whole control on the screen and inside every widget around it.
    void yerinde(QWidget* w, const QRect& alan)
    {
        const QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
        // The filter boxes and sums of a list move with its columns as it scrolls sideways:
        // only a box cut from above or below is out of reach there.
        if (QWidget* serit = w->parentWidget(); serit->objectName() == u"gridFiltreSeridi"_s ||
                                                serit->objectName() == u"gridAltSerit"_s) {
            const QRect sr(serit->mapToGlobal(QPoint(0, 0)), serit->size());
            if (r.top() < sr.top() || r.bottom() > sr.bottom())
                hata(ad(w) + u" is cut: "_s + tasma(r, sr) + u" "_s + ad(serit));
            return;
        }
        if (!alan.contains(r)) {
            hata(ad(w) + u" is "_s + tasma(r, alan) + u" the screen"_s);
            return;
        }
        for (QWidget* a = w->parentWidget(); a; a = a->parentWidget()) {
            const QRect ar(a->mapToGlobal(QPoint(0, 0)), a->size());
            if (!ar.contains(r)) {
                hata(ad(w) + u" is cut: "_s + tasma(r, ar) + u" "_s + ad(a));
                return;
            }
            if (a->isWindow())
                break;
        }
    }

    void sigmiyor(QWidget* w, int gereken, int olan)
    {
        hata(ad(w) + u" is cut: its text needs %1 px, it shows %2 px"_s.arg(gereken).arg(olan));
    }

    void metinSigar(QWidget* w)
    {
        // A tab behind the bar's scroll arrows cannot be touched.
        if (auto* t = qobject_cast<QTabBar*>(w)) {
            bool oklar = false;
            for (const QToolButton* b : t->findChildren<QToolButton*>())
                oklar = oklar || b->isVisible();
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabVisible(i) && (oklar || !t->rect().contains(t->tabRect(i))))
                    hata(ad(w) +
                         u": tab \"%1\" is cut, the bar shows %2 of its %3 px"_s.arg(t->tabText(i))
                             .arg(t->tabRect(i).intersected(t->rect()).width())
                             .arg(t->tabRect(i).width()));
            return;
        }
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->text().isEmpty() || l->wordWrap() || !l->pixmap().isNull())
                return;
            QTextDocument d;
            d.setDefaultFont(l->font());
            d.setDocumentMargin(0);
            if (l->textFormat() == Qt::PlainText ||
                (l->textFormat() == Qt::AutoText && !Qt::mightBeRichText(l->text())))
                d.setPlainText(l->text());
            else
                d.setHtml(l->text());
            const int gereken = qCeil(d.idealWidth());
            int olan = l->contentsRect().width() - 2 * l->margin();
            if (l->indent() > 0)
                olan -= l->indent();
            else if (l->indent() < 0 && l->frameWidth() > 0)
                olan -= l->fontMetrics().horizontalAdvance(u'x') / 2;
            if (gereken > olan + 1)
                sigmiyor(w, gereken, olan);
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            if (b->text().isEmpty())
                return;
            QStyleOptionButton o;
            o.initFrom(b);
            o.text = b->text();
            o.icon = b->icon();
            o.iconSize = b->iconSize();
            o.features = b->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
            const QRect ic = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b);
            int gereken =
                b->fontMetrics().boundingRect(QRect(), Qt::TextShowMnemonic, b->text()).width();
            if (!b->icon().isNull())
                gereken += b->iconSize().width() + 4;
            if (gereken > ic.width() + 1)
                sigmiyor(w, gereken, ic.width());
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            if (w->width() + 1 < w->sizeHint().width())
                sigmiyor(w, w->sizeHint().width(), w->width());
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (c->isEditable() || c->currentText().isEmpty())
                return;
            QStyleOptionComboBox o;
            o.initFrom(c);
            o.currentText = c->currentText();
            o.frame = c->hasFrame();
            const QRect ic = c->style()->subControlRect(QStyle::CC_ComboBox, &o,
                                                        QStyle::SC_ComboBoxEditField, c);
            const int gereken = c->fontMetrics().horizontalAdvance(c->currentText());
            if (gereken > ic.width() + 1)
                sigmiyor(w, gereken, ic.width());
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // What a box shows at rest is read whole (a price cut to ",58" reads as another
            // price); the box being typed into scrolls with the caret and is left alone.
            if (e->hasFocus() || e->text().isEmpty() || e->echoMode() != QLineEdit::Normal)
                return;
            QStyleOptionFrame o;
            o.initFrom(e);
            o.lineWidth =
                e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
            const QRect ic = e->style()
                                 ->subElementRect(QStyle::SE_LineEditContents, &o, e)
                                 .marginsRemoved(e->textMargins());
            const int gereken = e->fontMetrics().horizontalAdvance(e->text());
            const int olan = ic.width() - 4; // the line edit's own margin on both sides
            if (gereken > olan + 1)
                sigmiyor(w, gereken, olan);
        }
    }

    // A list shows its columns side by side without scrolling, enough rows to work with, and
    // every figure in its cells and captions whole.
    void liste(QAbstractItemView* v)
    {
        QHeaderView* h = nullptr;
        if (auto* t = qobject_cast<QTreeView*>(v))
            h = t->header();
        else if (auto* t = qobject_cast<QTableView*>(v))
            h = t->horizontalHeader();
        if (!h || !v->model())
            return;
        QAbstractItemModel* m = v->model();
        int genislik = 0;
        for (int c = 0; c < h->count(); ++c) {
            if (h->isSectionHidden(c))
                continue;
            genislik += h->sectionSize(c);
            const QString baslik = m->headerData(c, Qt::Horizontal).toString();
            const int gereken = h->fontMetrics().horizontalAdvance(baslik) + 12;
            if (!baslik.isEmpty() && h->isVisible() && h->sectionSize(c) < gereken)
                hata(ad(v) + u": the caption \"%1\" needs %2 px, its column is %3 px"_s.arg(baslik)
                                 .arg(gereken)
                                 .arg(h->sectionSize(c)));
        }
        // A list that scrolls sideways reaches every column; one that does not must show all.
        if (v->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
            genislik > v->viewport()->width() + 1)
            hata(ad(v) +
                 u": its columns need %1 px, it shows %2 px and cannot scroll"_s.arg(genislik).arg(
                     v->viewport()->width()));
        const int satirBoyu = v->sizeHintForRow(0) > 0 ? v->sizeHintForRow(0) : 30;
        if (v->viewport()->height() < 3 * satirBoyu)
            hata(ad(v) + u": it shows %1 rows only"_s.arg(v->viewport()->height() / satirBoyu));

        // Money, quantities and percentages as the program writes them; codes made of digits
        // (barcodes) are not figures.
        static const QRegularExpression sayi(
            u"^[-+]?([0-9]{1,3}(\\.[0-9]{3})+|[0-9]+)(,[0-9]+)?( ?(₺|TL|%))?$"_s);
        for (int r = 0; r < qMin(m->rowCount(), 40); ++r)
            for (int c = 0; c < m->columnCount(); ++c) {
                if (h->isSectionHidden(c))
                    continue;
                const QModelIndex i = m->index(r, c);
                const QRect hucre = v->visualRect(i);
                if (!hucre.isValid() || !v->viewport()->rect().intersects(hucre))
                    continue;
                const QString metin = i.data().toString();
                if (!sayi.match(metin).hasMatch() ||
                    (metin.size() > 6 && !metin.contains(u',') && !metin.contains(u'.')))
                    continue;
                const QVariant yazi = i.data(Qt::FontRole);
                const QFontMetrics fm(yazi.isValid() ? yazi.value<QFont>() : v->font());
                const int gereken = fm.horizontalAdvance(metin) + 6;
                if (hucre.width() < gereken)
                    hata(ad(v) +
                         u": \"%1\" in row %2 column \"%3\" needs %4 px, the cell is %5 px"_s
                             .arg(metin)
                             .arg(r + 1)
                             .arg(m->headerData(c, Qt::Horizontal).toString())
                             .arg(gereken)
                             .arg(hucre.width()));
            }
    }
};

// Opens a screen the way the program does (usually modally), looks at every window on show once
// the modal one is up and closes it again.
QStringList acVeDenetle(const std::function<void()>& ac, QScreen* sahibinEkrani)
{
    Denetim d;
    bool bakildi = false;
    // Windows already up (the customer display the till left on its monitor) belong to
    // another row.
    QList<QWidget*> onceden;
    for (QWidget* p : QApplication::topLevelWidgets())
        if (p->isVisible())
            onceden << p;
    QTimer saat;
    saat.setInterval(0);
    QObject::connect(&saat, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || bakildi)
            return;
        bakildi = true;
        saat.stop();
        Denetim::yerlesmeyiBekle(modal);
        const auto pencereler = QApplication::topLevelWidgets();
        for (QWidget* p : pencereler)
            if (p->isVisible() && p->objectName() != u"sahip"_s && !onceden.contains(p))
                d.pencere(p, p == modal ? sahibinEkrani : nullptr);
        // Closed without the questions some screens ask on the way out.
        if (auto* dlg = qobject_cast<QDialog*>(modal))
            dlg->done(QDialog::Rejected);
        else
            modal->close();
    });
    saat.start();
    ac();
    if (!bakildi)
        d.hatalar << u"no modal window opened"_s;
    return d.hatalar;
}
} // namespace

class TstEkranSigma : public QObject
{
    Q_OBJECT

    TestKurulumu kurulum;
    SenaryoEtkilesim senaryo;
    qint64 cariId = 0;
    int stokId = 0;
    std::map<QString, std::function<void(QWidget*)>> digerleri;
    std::map<QString, QSqlRecord> kayitlar;

    static QSqlRecord kayit(const QString& sql)
    {
        QSqlQuery q(myConn());
        if (q.exec(sql) && q.next())
            return q.record();
        return QSqlRecord();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(kurulum.hazir(), qPrintable(kurulum.hata));
        QCOMPARE(QGuiApplication::screens().size(), 2);
        yoneticiOl();
        skinUygula(u"Office2010Blue"_s);
        raporlariKopyala(kurulum);
        ekranlariKaydet();
        // Long names and large figures: what the lists and sums must show whole.
        stokId = stokEkle(u"8690000000017"_s, u"Deneme Ürünü Uzun Adlı Çikolatalı Gofret 40 g"_s,
                          4999.99, 18);
        const int ikinci = stokEkle(u"8690000000024"_s, u"Ekmek"_s, 12.5, 1);
        TestKurulumu::sql(
            u"insert into stokhar (stokid, faturaid, tipi, gckodu, miktar, fiyat, alisFiyat, "
            "tutar, tarih) values (%1, 0, 'SAYIM', 'G', 928.745, 4999.99, 4200, 4643705.38, "
            "'2026-01-05 10:00:00.000'), (%2, 0, 'SAYIM', 'G', 1250.5, 12.5, 10, 15631.25, "
            "'2026-01-05 10:00:00.000')"_s.arg(stokId)
                .arg(ikinci));
        sepeteKoy(stokId, 3, 4999.99);
        sepeteKoy(ikinci, 3, 12.5);
        TestKurulumu::sql(u"insert into cari (CARIKODU, CARIADI, tip, gsm) values ('M0001', "
                          "'Deneme Müşteri Adı Soyadı Ticaret', (select id from caritip where "
                          "adi='ALICI'), '05550000000')"_s);
        cariId = TestKurulumu::deger(u"select max(id) from cari"_s).toLongLong();
        TestKurulumu::sql(u"insert into carihar (cariid, faturaid, gckodu, tipi, tutar) values "
                          "(%1, 0, 'C', 'SATIŞ', 4643705.38)"_s.arg(cariId));

        kayitlar[Ekran::stokKartiDuzenle] =
            kayit(u"select stokkodu from stok where id=%1"_s.arg(stokId));
        kayitlar[Ekran::stokGiris] = kayit(u"select id from stok where id=%1"_s.arg(stokId));
        kayitlar[Ekran::musteriBilgiKarti] =
            kayit(u"select id, CARIADI from cari where id=%1"_s.arg(cariId));
        kayitlar[Ekran::stokKartiMasterdan] =
            kayit(u"select * from stok where id=%1"_s.arg(stokId));

        // The dialogs opened from within a screen.
        const qint64 cari = cariId;
        digerleri[u"cariIslem"_s] = [cari](QWidget* s) {
            cariIslemAc(CariListesi::islemler().first().tanim, cari, s);
        };
        digerleri[u"satisFaturasi"_s] = [](QWidget* s) {
            faturaIslemAc(FaturaCesidi::satis, 0, s);
        };
        digerleri[u"servisKaydi"_s] = [](QWidget* s) {
            TteknikServisIslemForm f(s);
            f.yeniKayitHazirla();
            f.exec();
        };
        digerleri[u"raporOnizleme"_s] = [](QWidget* s) {
            QList<QVariantList> satirlar;
            for (int i = 1; i <= 60; ++i)
                satirlar << QVariantList{u"Ürün %1"_s.arg(i), 1234.5 * i};
            RaporVeriSeti veri(QStringList{u"ad"_s, u"tutar"_s}, satirlar);
            TRapor r;
            r.veriSetiEkle(u"frxDBstoklar"_s, &veri);
            raporOnizle(r, s);
        };
        digerleri[u"parcaliOdeme"_s] = [](QWidget* s) {
            TfrmParcaliOdeme f(Para::tl(4643705), s);
            f.exec();
        };
        digerleri[u"sayiGirisi"_s] = [](QWidget* s) {
            TfrmTeraziManuelGiris f(s);
            f.exec();
        };
        digerleri[u"urunBul"_s] = [](QWidget* s) {
            ThizliUrunBulForm f(s);
            f.exec();
        };
        digerleri[u"kullanicilar"_s] = [](QWidget* s) {
            TayarKullanici f(s);
            f.exec();
        };
        digerleri[u"sqlKonsolu"_s] = [](QWidget* s) {
            TsqlForm f(s);
            f.exec();
        };
    }

    // A report opens readable: its page as wide as the preview, not shrunk to show it whole.
    void onizlemeOkunur()
    {
        QScreen* e = QGuiApplication::screens().first();
        QWidget sahip;
        sahip.setObjectName(u"sahip"_s);
        sahip.setScreen(e);
        sahip.setGeometry(QRect(e->geometry().topLeft() + QPoint(10, 40), QSize(200, 100)));
        sahip.show();
        QList<QVariantList> satirlar;
        for (int i = 1; i <= 60; ++i)
            satirlar << QVariantList{u"Ürün %1"_s.arg(i), 1234.5 * i};
        RaporVeriSeti veri(QStringList{u"ad"_s, u"tutar"_s}, satirlar);
        TRapor r;
        r.veriSetiEkle(u"frxDBstoklar"_s, &veri);
        QRect sayfa, gorunen;
        double yakinlik = 0;
        QSizeF mm;
        QTimer::singleShot(0, this, [&] {
            auto* o = qobject_cast<TraporOnizleme*>(QApplication::activeModalWidget());
            if (!o)
                return;
            Denetim::yerlesmeyiBekle(o);
            auto* alan = o->findChild<QScrollArea*>();
            if (auto* resim = alan ? qobject_cast<QLabel*>(alan->widget()) : nullptr) {
                sayfa = QRect(QPoint(), resim->pixmap().deviceIndependentSize().toSize());
                gorunen = alan->viewport()->rect();
            }
            yakinlik = o->yakinlik();
            if (!o->gosterilenSayfalar().isEmpty())
                mm = o->gosterilenSayfalar().first().boyut;
            o->done(QDialog::Rejected);
        });
        raporOnizle(r, &sahip);
        QVERIFY(sayfa.isValid());
        QVERIFY2(sayfa.width() >= gorunen.width() * 8 / 10,
                 qPrintable(u"the page (%1×%2 mm) is %3 px wide at %4 % in a preview %5 px wide"_s
                                .arg(mm.width())
                                .arg(mm.height())
                                .arg(sayfa.width())
                                .arg(qRound(yakinlik * 100))
                                .arg(gorunen.width())));
    }

    void sigar_data()
    {
        QTest::addColumn<QString>("ekran");
        QTest::addColumn<int>("monitor");
        QStringList adlar = EkranKaydi::adlar();
        adlar << EkranKaydi::kayitAdlari();
        for (const auto& [ad, ac] : digerleri)
            adlar << ad;
        const auto monitorler = QGuiApplication::screens();
        for (int m = 0; m < monitorler.size(); ++m)
            for (const QString& ad : std::as_const(adlar)) {
                const QSize b = monitorler.at(m)->size();
                QTest::addRow("%s %dx%d", qPrintable(ad), b.width(), b.height()) << ad << m;
            }
    }

    void sigar()
    {
        QFETCH(QString, ekran);
        QFETCH(int, monitor);
        // The window the screen is opened from, on the monitor of this row.
        QScreen* e = QGuiApplication::screens().at(monitor);
        QWidget sahip;
        sahip.setObjectName(u"sahip"_s);
        sahip.setScreen(e);
        sahip.setGeometry(QRect(e->geometry().topLeft() + QPoint(10, 40), QSize(200, 100)));
        sahip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sahip));
        QCOMPARE(sahip.screen(), e);

        QStringList hatalar;
        if (EkranKaydi::var(ekran)) {
            hatalar = acVeDenetle([&] { EkranKaydi::ac(ekran, &sahip); }, e);
        } else if (EkranKaydi::kayitAcicisiVar(ekran)) {
            QVERIFY2(kayitlar.count(ekran), "a screen opened for a row needs its row here");
            const QSqlRecord r = kayitlar.at(ekran);
            hatalar = acVeDenetle([&] { EkranKaydi::kayitAc(ekran, r, &sahip); }, e);
        } else {
            const auto ac = digerleri.at(ekran);
            hatalar = acVeDenetle([&] { ac(&sahip); }, e);
        }
        QVERIFY2(hatalar.isEmpty(), qPrintable(u"\n  "_s + hatalar.join(u"\n  "_s)));
    }
};

int main(int argc, char* argv[])
{
    // Two monitors side by side: the smallest till monitor and a wide one of the same height.
    QTemporaryDir yapilandirma;
    const QString dosya = yapilandirma.filePath(u"ekranlar.json"_s);
    QFile f(dosya);
    if (f.open(QIODevice::WriteOnly))
        f.write(R"({"screens": [
            {"name": "kasa1024", "x": 0, "y": 0, "width": 1024, "height": 768,
             "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
            {"name": "kasa1366", "x": 1024, "y": 0, "width": 1366, "height": 768,
             "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    f.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + dosya.toLocal8Bit());
    QApplication app(argc, argv);
    TstEkranSigma t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_ekranSigma.moc"
