#include "../ortak/fikstur.h"
#include "core/gridF.h"
#include "core/gridModeli.h"
#include "core/sayfaliModel.h"
#include "core/veritabani.h"
#include "reports/raporVeriSeti.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace
{
// A small product list: name, group, price, quantity, date, active flag.
QStandardItemModel* urunler(QObject* sahip)
{
    auto* m = new QStandardItemModel(0, 6, sahip);
    m->setHorizontalHeaderLabels(
        {u"stokadi"_s, u"grup"_s, u"satisfiyat1"_s, u"miktar"_s, u"tarih"_s, u"pasif"_s});
    const struct {
        const char* ad;
        const char* grup;
        double fiyat;
        double miktar;
        const char* tarih;
        int pasif;
    } satirlar[] = {
        {"Süt 1 L", "SÜT", 32.5, 10, "2026-03-14 09:05:00.000", 0},
        {"Beyaz Peynir", "ŞARKÜTERİ", 1234.5, 0.765, "2026-03-15 18:30:00.000", 0},
        {"Ilık Su", "İÇECEK", 7.0, 24, "2025-12-31 23:59:59.000", 1},
        {"ıspanak", "MANAV", 45.0, 2.5, "2026-01-02 08:00:00.000", 0},
    };
    for (const auto& s : satirlar)
        m->appendRow({new QStandardItem(QString::fromUtf8(s.ad)),
                      new QStandardItem(QString::fromUtf8(s.grup)),
                      new QStandardItem(QString::number(s.fiyat)),
                      new QStandardItem(QString::number(s.miktar)),
                      new QStandardItem(QString::fromLatin1(s.tarih)),
                      new QStandardItem(QString::number(s.pasif))});
    for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 2; c < 6; ++c)
            if (c != 4)
                m->setData(m->index(r, c), m->index(r, c).data().toDouble(), Qt::EditRole);
    return m;
}

// A paint device that keeps the text drawn on it and where, so a test reads what a cell shows
// as it was painted, not what the model holds.
class YaziKaydi : public QPaintEngine
{
public:
    YaziKaydi() : QPaintEngine(QPaintEngine::AllFeatures) {}
    struct Yazi {
        QString metin;
        QRectF kutu;
        QFont font;
        QRectF kirpma;
    };
    QList<Yazi> yazilar;
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override
    {
    }
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF& p, const QTextItem& t) override
    {
        const QTransform d = painter()->deviceTransform();
        const QRectF kutu =
            d.mapRect(QRectF(p.x(), p.y() - t.ascent(), t.width(), t.ascent() + t.descent()));
        const QRectF kirpma = painter()->hasClipping() ? d.mapRect(painter()->clipBoundingRect())
                                                       : QRectF(-1e6, -1e6, 2e6, 2e6);
        yazilar.append({t.text(), kutu, t.font(), kirpma});
    }
    Type type() const override { return QPaintEngine::User; }
};
class YaziCihazi : public QPaintDevice
{
public:
    explicit YaziCihazi(QSize boyut) : boyut(boyut) {}
    YaziKaydi motor;
    QPaintEngine* paintEngine() const override { return const_cast<YaziKaydi*>(&motor); }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return boyut.width();
        case PdmHeight:
            return boyut.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(m);
        }
    }

private:
    QSize boyut;
};

const QList<GridSutun> sutunlar = {
    {u"stokadi"_s, u"Ürün Adı"_s, GridBicim::Metin, false, 0, GridToplam::Say},
    {u"satisfiyat1"_s, u"Fiyat"_s, GridBicim::ParaTL, false, 0, GridToplam::Topla},
    {u"miktar"_s, u"Miktar"_s, GridBicim::Sayi, false, 0, GridToplam::Topla},
    {u"tarih"_s, u"Tarih"_s, GridBicim::TarihSaat},
    {u"pasif"_s, u"Pasif"_s, GridBicim::Onay, true},
};
// The same products as a table of the program's database, for the paged source; more rows
// (numbered, "Ürün n") when asked.
std::unique_ptr<TestKurulumu> tabloluKurulum(int ek = 0)
{
    auto k = std::make_unique<TestKurulumu>();
    if (!k->hazir())
        return k;
    TestKurulumu::sql(u"create table urun (stokadi text, grup text, satisfiyat1 real, miktar "
                      "real, tarih text, pasif integer)"_s);
    TestKurulumu::sql(
        u"insert into urun values ('Süt 1 L','SÜT',32.5,10,'2026-03-14 09:05:00.000',0), "
        "('Beyaz Peynir','ŞARKÜTERİ',1234.5,0.765,'2026-03-15 18:30:00.000',0), "
        "('Ilık Su','İÇECEK',7.0,24,'2025-12-31 23:59:59.000',1), "
        "('ıspanak','MANAV',45.0,2.5,'2026-01-02 08:00:00.000',0)"_s);
    if (ek > 0)
        TestKurulumu::sql(u"insert into urun with recursive s(n) as (select 1 union all select "
                          "n+1 from s where n < "_s +
                          QString::number(ek) +
                          u") select 'Ürün ' || n, 'TOPTAN', n, n % 10, "
                          "'2024-01-01 00:00:00.000', 0 from s"_s);
    return k;
}

QStringList adlar(const GridModeli& g)
{
    QStringList l;
    for (int r = 0; r < g.rowCount(); ++r)
        l << g.deger(r, u"stokadi"_s).toString();
    return l;
}
} // namespace

class TstGrid : public QObject
{
    Q_OBJECT
private slots:
    void bicimler_data()
    {
        QTest::addColumn<QVariant>("deger");
        QTest::addColumn<int>("bicim");
        QTest::addColumn<QString>("metin");
        QTest::newRow("para") << QVariant(1234.5) << int(GridBicim::Para) << "1.234,50";
        QTest::newRow("para TL") << QVariant(1234.5) << int(GridBicim::ParaTL) << "1.234,50 ₺";
        QTest::newRow("sayı") << QVariant(765.5) << int(GridBicim::Sayi) << "765,5";
        QTest::newRow("tamsayı") << QVariant(12345) << int(GridBicim::Tamsayi) << "12.345";
        QTest::newRow("tarih") << QVariant(u"2025-03-14 09:05:00.000"_s) << int(GridBicim::Tarih)
                               << "14.03.2025";
        QTest::newRow("tarih saat") << QVariant(u"2025-03-14 09:05:00.000"_s)
                                    << int(GridBicim::TarihSaat) << "14.03.2025 09:05";
        QTest::newRow("boş") << QVariant() << int(GridBicim::Para) << "";
    }
    void bicimler()
    {
        QFETCH(QVariant, deger);
        QFETCH(int, bicim);
        QFETCH(QString, metin);
        QCOMPARE(gridMetni(deger, GridBicim(bicim)), metin);
    }

    // Captions, formats and column order come from the configuration, not the source.
    void sutunlarVeToplamlar()
    {
        GridModeli g;
        g.setSourceModel(urunler(&g));
        g.setSutunlar(sutunlar);
        QCOMPARE(g.columnCount(), 5); // "grup" is not shown
        const int fiyat = g.sutunNo(u"satisfiyat1"_s);
        QCOMPARE(g.headerData(fiyat, Qt::Horizontal).toString(), QStringLiteral("Fiyat"));
        QCOMPARE(g.index(1, fiyat).data().toString(), QStringLiteral("1.234,50 ₺"));
        QCOMPARE(g.index(0, g.sutunNo(u"tarih"_s)).data().toString(),
                 QStringLiteral("14.03.2026 09:05"));
        const QModelIndex pasif = g.index(2, g.sutunNo(u"pasif"_s));
        QCOMPARE(pasif.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QVERIFY(g.flags(pasif) & Qt::ItemIsUserCheckable);
        QVERIFY(!(g.flags(g.index(0, fiyat)) & Qt::ItemIsEditable));

        QCOMPARE(g.altBilgi(u"satisfiyat1"_s), QStringLiteral("1.319,00 ₺"));
        QCOMPARE(g.altBilgi(u"miktar"_s), QStringLiteral("37,265"));
        QCOMPARE(g.altBilgi(u"stokadi"_s), QStringLiteral("4"));
        QCOMPARE(g.altBilgi(u"tarih"_s), QString());

        // Ticking the box writes 1/0 into the source.
        QVERIFY(g.setData(g.index(0, g.sutunNo(u"pasif"_s)), Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(g.deger(0, u"pasif"_s).toInt(), 1);
    }

    void filtreler_data()
    {
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QStringList>("kalan");
        QTest::addColumn<QString>("ifade");
        QTest::newRow("Türkçe büyük/küçük")
            << "stokadi" << u"ISPANAK"_s << QStringList{u"ıspanak"_s}
            << u"[stokadi] içerir 'ISPANAK'"_s;
        QTest::newRow("noktalı İ")
            << "stokadi" << u"ılık"_s << QStringList{u"Ilık Su"_s} << u"[stokadi] içerir 'ılık'"_s;
        QTest::newRow("parça") << "stokadi" << u"pey"_s << QStringList{u"Beyaz Peynir"_s}
                               << u"[stokadi] içerir 'pey'"_s;
        QTest::newRow("büyüktür") << "satisfiyat1" << u">40"_s
                                  << QStringList{u"Beyaz Peynir"_s, u"ıspanak"_s}
                                  << "[satisfiyat1] > 40";
        QTest::newRow("virgüllü eşit")
            << "satisfiyat1" << u"32,5"_s << QStringList{u"Süt 1 L"_s} << u"[satisfiyat1] = 32,5"_s;
        QTest::newRow("sıfırdan farklı")
            << "miktar" << u"<>24"_s << QStringList{u"Süt 1 L"_s, u"Beyaz Peynir"_s, u"ıspanak"_s}
            << u"[miktar] <> 24"_s;
        QTest::newRow("tarih önce") << "tarih" << u"<01.01.2026"_s << QStringList{u"Ilık Su"_s}
                                    << u"[tarih] < 01.01.2026"_s;
        QTest::newRow("tarih başı")
            << "tarih" << u"14.03"_s << QStringList{u"Süt 1 L"_s} << u"[tarih] başlar '14.03'"_s;
        QTest::newRow("onay") << "pasif" << u"1"_s << QStringList{u"Ilık Su"_s} << u"[pasif] = 1"_s;
    }
    void filtreler()
    {
        QFETCH(QString, alan);
        QFETCH(QString, metin);
        QFETCH(QStringList, kalan);
        QFETCH(QString, ifade);
        GridModeli g;
        auto* kaynak = urunler(&g);
        g.setSourceModel(kaynak);
        g.setSutunlar(sutunlar);
        g.setSutunFiltresi(alan, metin);
        QStringList adlar;
        for (int r = 0; r < g.rowCount(); ++r)
            adlar << g.deger(r, u"stokadi"_s).toString();
        QCOMPARE(adlar, kalan);
        QCOMPARE(g.filtreMetni(), ifade);

        // The same filter as a value selects the same rows of the raw data (printed lists).
        const GridFiltre f = g.filtre();
        QStringList ayni;
        for (int r = 0; r < kaynak->rowCount(); ++r)
            if (f.uyar([&](const QString& a) {
                    for (int c = 0; c < kaynak->columnCount(); ++c)
                        if (kaynak->headerData(c, Qt::Horizontal).toString() == a)
                            return kaynak->index(r, c).data(Qt::EditRole);
                    return QVariant();
                }))
                ayni << kaynak->index(r, 0).data().toString();
        QCOMPARE(ayni, kalan);
    }

    // Over a paged source the filter runs in the SQL by the same rule: the same rows remain.
    // Typed texts are bound, never part of the statement.
    void sayfaliFiltreler_data()
    {
        filtreler_data();
        QTest::newRow("tırnak ve yüzde") << "stokadi" << u"') or 1=1 or ('%"_s << QStringList{}
                                         << u"[stokadi] içerir "
                                            "'') or 1=1 or ('%'"_s;
    }
    void sayfaliFiltreler()
    {
        QFETCH(QString, alan);
        QFETCH(QString, metin);
        QFETCH(QStringList, kalan);
        const auto k = tabloluKurulum();
        QVERIFY2(k->hazir(), qPrintable(k->hata));
        SayfaliModel kaynak;
        kaynak.setSorgu(u"select * from urun"_s);
        GridModeli g;
        g.setSourceModel(&kaynak);
        g.setSutunlar(sutunlar);
        QVERIFY(kaynak.bekle());
        g.setSutunFiltresi(alan, metin);
        QVERIFY(kaynak.bekle());
        QVERIFY2(kaynak.hata().isEmpty(), qPrintable(kaynak.hata()));
        QCOMPARE(adlar(g), kalan);
        QCOMPARE(g.satirSayisi(), kalan.size());
        QCOMPARE(TestKurulumu::deger(u"select count(*) from urun"_s).toInt(), 4);
    }

    // Typing into a filter box over a paged list: each key brings the rows anew, the box keeps
    // its focus and what was typed, and the chosen row stays chosen while it is shown.
    void sayfaliFiltreYazimi()
    {
        const auto k = tabloluKurulum();
        QVERIFY2(k->hazir(), qPrintable(k->hata));
        SayfaliModel kaynak;
        kaynak.setSorgu(u"select * from urun"_s);
        Tgrid grid;
        grid.resize(900, 400);
        grid.setKaynak(&kaynak);
        grid.setSutunlar(sutunlar);
        grid.setFiltreSatiri(true);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QVERIFY(kaynak.bekle());
        QLineEdit* kutu = nullptr;
        for (QLineEdit* e : grid.findChildren<QLineEdit*>())
            if (e->property("alan").toString() == u"stokadi"_s)
                kutu = e;
        QVERIFY(kutu);
        grid.setAktifSatir(1);
        QCOMPARE(grid.aktifDeger(u"stokadi"_s).toString(), u"Beyaz Peynir"_s);
        kutu->setFocus();
        for (const QString& harf : {u"e"_s, u"y"_s}) {
            QTest::keyClicks(kutu, harf);
            QVERIFY(kaynak.bekle());
            QVERIFY(grid.findChildren<QLineEdit*>().contains(kutu));
            QVERIFY(kutu->hasFocus());
        }
        QCOMPARE(kutu->text(), u"ey"_s);
        QCOMPARE(adlar(*grid.model()), QStringList{u"Beyaz Peynir"_s});
        QCOMPARE(grid.aktifDeger(u"stokadi"_s).toString(), u"Beyaz Peynir"_s);
        // A filter cleared by the program empties its box.
        grid.model()->filtreleriTemizle();
        QVERIFY(kaynak.bekle());
        QVERIFY(kutu->text().isEmpty());
        QCOMPARE(grid.model()->rowCount(), 4);
        QCOMPARE(grid.aktifDeger(u"stokadi"_s).toString(), u"Beyaz Peynir"_s);
    }

    // Pages: the first rows only, more as asked; count and sums over every matching row; the
    // sort in Turkish order; a printed list reads every matching row.
    void sayfaliSayfalar()
    {
        const auto k = tabloluKurulum(5000);
        QVERIFY2(k->hazir(), qPrintable(k->hata));
        SayfaliModel kaynak;
        kaynak.ilkSayfa = 100;
        kaynak.sayfa = 300;
        kaynak.setSorgu(u"select * from urun where grup <> :haric"_s, {{u":haric"_s, u"YOK"_s}});
        GridModeli g;
        g.setSourceModel(&kaynak);
        g.setSutunlar(sutunlar);
        QVERIFY(kaynak.bekle());
        QCOMPARE(g.rowCount(), 100);
        QCOMPARE(g.satirSayisi(), 5004);
        QVERIFY(g.canFetchMore({}));
        g.fetchMore({});
        QVERIFY(kaynak.bekle());
        QCOMPARE(g.rowCount(), 400);
        // The same statement and values again read the list in place, as many rows as shown;
        // other values start it anew.
        kaynak.setSorgu(u"select * from urun where grup <> :haric"_s, {{u":haric"_s, u"YOK"_s}});
        QVERIFY(kaynak.bekle());
        QCOMPARE(g.rowCount(), 400);
        kaynak.setSorgu(u"select * from urun where grup <> :haric"_s, {{u":haric"_s, u"-"_s}});
        QVERIFY(kaynak.bekle());
        QCOMPARE(g.rowCount(), 100);
        g.fetchMore({});
        QVERIFY(kaynak.bekle());

        g.setSutunFiltresi(u"miktar"_s, u"=3"_s); // Ürün 3, 13, ..., 4993: 500 rows
        QVERIFY(kaynak.bekle());
        QCOMPARE(g.rowCount(), 100);
        QCOMPARE(g.satirSayisi(), 500);
        QCOMPARE(g.toplam(u"satisfiyat1"_s), 500 * 3 + 10.0 * (499 * 500 / 2));
        QCOMPARE(g.altBilgi(u"stokadi"_s), u"500"_s);

        RaporVeriSeti vs(&kaynak);
        {
            FiltreKoruyucu f(vs, g.filtre());
            vs.oku();
            QCOMPARE(vs.satirSayisi(), 500);
            QCOMPARE(vs.gorunenSatirlar().size(), 500);
            QCOMPARE(vs.deger(499, u"stokadi"_s).toString(), u"Ürün 4993"_s);
        }

        g.setSutunFiltresi(u"miktar"_s, QString());
        g.setSutunFiltresi(u"tarih"_s, u">31.12.2024"_s); // the four named products
        g.sort(g.sutunNo(u"stokadi"_s), Qt::AscendingOrder);
        QVERIFY(kaynak.bekle());
        QCOMPARE(adlar(g),
                 (QStringList{u"Beyaz Peynir"_s, u"Ilık Su"_s, u"ıspanak"_s, u"Süt 1 L"_s}));
        g.sort(g.sutunNo(u"satisfiyat1"_s), Qt::DescendingOrder);
        QVERIFY(kaynak.bekle());
        QCOMPARE(adlar(g).first(), u"Beyaz Peynir"_s);
    }

    // A list that fits in its first page is counted and summed from its rows: the same figures
    // the statement gives; a filtered one still knows every row; a failing one says so.
    void sayfaliKisaListeSayimi()
    {
        const auto k = tabloluKurulum();
        QVERIFY2(k->hazir(), qPrintable(k->hata));
        SayfaliModel kaynak;
        QSignalSpy ozet(&kaynak, &SayfaliModel::ozetDegisti);
        kaynak.setKurusAlanlari({u"satisfiyat1"_s});
        kaynak.setToplamAlanlari({u"SATISFIYAT1"_s, u"yok"_s});
        kaynak.setSorgu(u"select * from urun"_s);
        QVERIFY(kaynak.bekle());
        QCOMPARE(kaynak.satirSayisi(), 4);
        QCOMPARE(kaynak.tumSatirSayisi(), 4);
        QCOMPARE(
            kaynak.toplam(u"satisfiyat1"_s),
            TestKurulumu::deger(u"select total(round(satisfiyat1, 2)) from urun"_s).toDouble());
        QCOMPARE(kaynak.toplam(u"yok"_s), 0.0);
        QCOMPARE(ozet.size(), 1);

        kaynak.setFiltre({{u"stokadi"_s, GridBicim::Metin, u"süt"_s}});
        QVERIFY(kaynak.bekle());
        QCOMPARE(kaynak.satirSayisi(), 1);
        QCOMPARE(kaynak.tumSatirSayisi(), 4);

        kaynak.setFiltre({});
        kaynak.setSorgu(u"select * from olmayan_tablo"_s);
        QVERIFY(kaynak.bekle());
        QCOMPARE(kaynak.satirSayisi(), -1);
        QVERIFY(!kaynak.hata().isEmpty());
    }

    // A new statement cancels the running one; the grid shows that it waits, then the rows.
    void sayfaliIptalVeBekleme()
    {
        const auto k = tabloluKurulum();
        QVERIFY2(k->hazir(), qPrintable(k->hata));
        SayfaliModel kaynak;
        Tgrid grid;
        grid.resize(600, 300);
        grid.setKaynak(&kaynak);
        grid.setSutunlar(sutunlar);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        // Minutes of work that finds nothing.
        kaynak.setSorgu(u"with recursive s(x) as (select 1 union all select x+1 from s where x < "
                        "1000000000) select x as stokadi from s where x = -1"_s);
        QVERIFY(grid.beklemeGostergesi()->isVisible());
        QTest::qWait(200);
        kaynak.setSorgu(u"select * from urun"_s);
        QVERIFY(kaynak.bekle(20000));
        QCOMPARE(grid.model()->rowCount(), 4);
        QVERIFY(!grid.beklemeGostergesi()->isVisible());
        QVERIFY(kaynak.hata().isEmpty());

        // A row of a paged list opens on its details as any other.
        grid.setDetay(
            [](int, QObject* sahip) {
                auto* d = new QStandardItemModel(1, 1, sahip);
                d->setHorizontalHeaderLabels({u"satir"_s});
                return d;
            },
            {{u"satir"_s, u"Satır"_s}});
        grid.detayAc(1);
        QVERIFY(grid.detayAcik(1));
        QVERIFY(grid.detayGridi(1));
    }

    void birlesikFiltreVeToplam()
    {
        GridModeli g;
        g.setSourceModel(urunler(&g));
        g.setSutunlar(sutunlar);
        g.setSutunFiltresi(u"satisfiyat1"_s, u">10"_s);
        g.setSutunFiltresi(u"stokadi"_s, u"e"_s);
        QCOMPARE(g.rowCount(), 1);
        QCOMPARE(g.filtreMetni(), QStringLiteral("[satisfiyat1] > 10 VE [stokadi] içerir 'e'"));
        // Footer sums follow the visible rows.
        QCOMPARE(g.toplam(u"satisfiyat1"_s), 1234.5);
        g.setSutunFiltresi(u"stokadi"_s, QString());
        QCOMPARE(g.rowCount(), 3);
        QCOMPARE(g.filtreMetni(), QStringLiteral("[satisfiyat1] > 10"));
        g.filtreleriTemizle();
        QCOMPARE(g.rowCount(), 4);
        QVERIFY(g.filtre().bos());
    }

    void renkKurali()
    {
        GridModeli g;
        g.setSourceModel(urunler(&g));
        g.setSutunlar(sutunlar);
        g.setRenkKurali([](const auto& deger) {
            return deger(u"pasif"_s).toInt() == 1 ? QColor(Qt::lightGray) : QColor();
        });
        QCOMPARE(g.index(2, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::lightGray));
        QVERIFY(!g.index(0, 0).data(Qt::BackgroundRole).isValid());
    }

    void aramaVeSiralama()
    {
        GridModeli g;
        g.setSourceModel(urunler(&g));
        g.setSutunlar(sutunlar);
        QCOMPARE(g.aramaSatiri(0, u"bey"_s), 1);
        QCOMPARE(g.aramaSatiri(0, u"İ"_s), -1); // u"ılık"_s/u"Ilık"_s start with dotless I
        QCOMPARE(g.aramaSatiri(0, u"ı"_s), 2);
        QCOMPARE(g.aramaSatiri(0, u"ı"_s, 3), 3);
        g.sort(g.sutunNo(u"satisfiyat1"_s), Qt::AscendingOrder);
        QCOMPARE(g.deger(0, u"stokadi"_s).toString(), QStringLiteral("Ilık Su"));
        QCOMPARE(g.deger(3, u"stokadi"_s).toString(), QStringLiteral("Beyaz Peynir"));
    }

    // A long paged list on a screen: left alone it holds what it shows, not the whole list,
    // also while the view lays its rows out again; a list with details under its rows as well.
    // Scrolled to its end (the End key, the scroll bar) it reads the next page.
    void sayfaliGosterilenKadar_data()
    {
        QTest::addColumn<bool>("detayli");
        QTest::newRow("düz") << false;
        QTest::newRow("detaylı") << true;
    }
    void sayfaliGosterilenKadar()
    {
        QFETCH(bool, detayli);
        const auto k = tabloluKurulum(100000);
        QVERIFY2(k->hazir(), qPrintable(k->hata));
        SayfaliModel kaynak;
        Tgrid grid;
        grid.resize(1024, 768);
        grid.setKaynak(&kaynak);
        grid.setSutunlar(sutunlar);
        if (detayli)
            grid.setDetay(
                [](int, QObject* sahip) {
                    auto* d = new QStandardItemModel(1, 1, sahip);
                    d->setHorizontalHeaderLabels({u"satir"_s});
                    return d;
                },
                {{u"satir"_s, u"Satır"_s}});
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        kaynak.setSorgu(u"select * from urun"_s);
        QVERIFY(kaynak.bekle());
        const int ilk = grid.model()->rowCount();
        QCOMPARE(ilk, kaynak.ilkSayfa);
        // Left alone: the window relays out, pages that came would come on.
        QTest::qWait(1500);
        QVERIFY2(grid.model()->rowCount() <= kaynak.ilkSayfa + kaynak.sayfa,
                 qPrintable(QString::number(grid.model()->rowCount())));
        QVERIFY(!kaynak.yukleniyor());

        QTreeView* v = grid.gorunum();
        v->setFocus();
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {},
                          v->visualRect(v->model()->index(0, 0)).center());
        QTest::keyClick(v, Qt::Key_End);
        QTRY_COMPARE(grid.model()->rowCount(), ilk + kaynak.sayfa);
        QVERIFY(kaynak.bekle());
        QTest::qWait(300);
        QCOMPARE(grid.model()->rowCount(), ilk + kaynak.sayfa);

        // The scroll bar's trough clicked under its handle, a page at a time, to the end.
        QScrollBar* bar = v->verticalScrollBar();
        const int onceki = grid.model()->rowCount();
        for (int i = 0; i < 200 && grid.model()->rowCount() == onceki; ++i) {
            QTest::mouseClick(bar, Qt::LeftButton, {},
                              QPoint(bar->width() / 2, bar->height() - 30));
            QTest::qWait(5);
        }
        QTRY_COMPARE(grid.model()->rowCount(), onceki + kaynak.sayfa);
        QVERIFY(kaynak.bekle());
        QTest::qWait(300);
        QCOMPARE(grid.model()->rowCount(), onceki + kaynak.sayfa);
    }

    // Names in the Turkish alphabet, letter case aside, numbers by value: the grid sorted by a
    // touch on its header, a paged list sorted in its SQL, and "order by ... collate trsira"
    // on the program's connection.
    void turkceSiralama_data()
    {
        QTest::addColumn<QStringList>("sirali");
        QTest::newRow("C Ç") << QStringList{u"Cam"_s, u"cz"_s, u"Çay"_s, u"çim"_s, u"Dut"_s};
        QTest::newRow("G Ğ") << QStringList{u"Dag"_s, u"Dağ"_s, u"dağlı"_s, u"Dah"_s};
        QTest::newRow("I ı İ i") << QStringList{u"Hurma"_s, u"Ilık"_s,  u"ırmak"_s,
                                                u"İnci"_s,  u"istek"_s, u"Jöle"_s};
        QTest::newRow("O Ö") << QStringList{u"Oya"_s, u"Ozan"_s, u"Ördek"_s, u"özel"_s, u"Pul"_s};
        QTest::newRow("S Ş") << QStringList{u"Su"_s, u"Sz"_s, u"Şeker"_s, u"şiş"_s, u"Tuz"_s};
        QTest::newRow("U Ü") << QStringList{u"Un"_s, u"uz"_s, u"Üzüm"_s, u"Vişne"_s};
        QTest::newRow("Z sonda") << QStringList{u"Şalgam"_s, u"Üzüm"_s, u"Zeytin"_s};
        QTest::newRow("harf büyüklüğü") << QStringList{u"armut"_s, u"Ayva"_s, u"elma"_s, u"Erik"_s};
        QTest::newRow("sayılar") << QStringList{u"Ürün 2"_s, u"Ürün 10"_s, u"Ürün 100"_s};
        QTest::newRow("şapkalı") << QStringList{u"kağıt"_s, u"kâğıt"_s, u"kalem"_s};
    }
    void turkceSiralama()
    {
        QFETCH(QStringList, sirali);
        QStringList karisik = sirali;
        std::reverse(karisik.begin(), karisik.end());
        std::rotate(karisik.begin(), karisik.begin() + 1, karisik.end());

        // In memory, sorted by a touch on the column's header.
        auto* m = new QStandardItemModel(0, 1, this);
        m->setHorizontalHeaderLabels({u"stokadi"_s});
        for (const QString& a : karisik)
            m->appendRow(new QStandardItem(a));
        Tgrid grid;
        grid.resize(600, 400);
        grid.setKaynak(m);
        grid.setSutunlar({{u"stokadi"_s, u"Ürün Adı"_s}});
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QHeaderView* h = grid.gorunum()->header();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(0) + 20, h->height() / 2));
        QStringList gorunen = adlar(*grid.model());
        if (h->sortIndicatorOrder() == Qt::DescendingOrder)
            std::reverse(gorunen.begin(), gorunen.end());
        QCOMPARE(gorunen, sirali);

        const auto k = tabloluKurulum();
        QVERIFY2(k->hazir(), qPrintable(k->hata));
        TestKurulumu::sql(u"delete from urun"_s);
        QSqlQuery ekle(myConn());
        QVERIFY(ekle.prepare(u"insert into urun (stokadi) values (?)"_s));
        for (const QString& a : karisik) {
            ekle.addBindValue(a);
            QVERIFY(ekle.exec());
        }
        // On the program's own connection.
        QStringList sqlde;
        for (const QVariantList& r :
             TestKurulumu::satirlar(u"select stokadi from urun order by stokadi collate trsira"_s))
            sqlde << r.value(0).toString();
        QCOMPARE(sqlde, sirali);

        // A paged list sorts in its SQL, on its own connection.
        SayfaliModel kaynak;
        kaynak.setSorgu(u"select stokadi from urun"_s);
        GridModeli g;
        g.setSourceModel(&kaynak);
        QVERIFY(kaynak.bekle());
        g.sort(0, Qt::AscendingOrder);
        QVERIFY(kaynak.bekle());
        QCOMPARE(adlar(g), sirali);
    }

    // The widget: filter row, footer, empty text, incremental search, detail under a row.

    // A figure is never shown cut: a money column set narrower than its figures widens to them,
    // and what still cannot fit is shortened with a visible "…" rather than clipped.
    void rakamlarKesilmez_data()
    {
        QTest::addColumn<int>("genislik");
        QTest::addColumn<double>("tutar");
        QTest::addColumn<bool>("butun"); // shown whole, not shortened
        QTest::newRow("dar sütun, büyük tutar") << 60 << 9884.5 << true;
        QTest::newRow("dar sütun, milyonlar") << 90 << 15234567.25 << true;
        QTest::newRow("dar sütun, dev tutar") << 60 << 123456789012345.5 << false;
        QTest::newRow("yeterli sütun") << 160 << 151.5 << true;
    }
    void rakamlarKesilmez()
    {
        QFETCH(int, genislik);
        QFETCH(double, tutar);
        QFETCH(bool, butun);
        QStandardItemModel kaynak(0, 3);
        kaynak.setHorizontalHeaderLabels({u"no"_s, u"tutar"_s, u"aciklama"_s});
        for (double t : {tutar, 1.25, tutar / 7}) {
            QList<QStandardItem*> satir{new QStandardItem(u"F-1"_s), new QStandardItem,
                                        new QStandardItem(u"açıklama"_s)};
            satir[1]->setData(t, Qt::EditRole);
            kaynak.appendRow(satir);
        }
        Tgrid grid;
        grid.resize(320, 300);
        grid.setKaynak(&kaynak);
        grid.setSutunlar({{u"no"_s, u"No"_s, GridBicim::Metin, false, 60},
                          {u"tutar"_s, u"Tutar"_s, GridBicim::ParaTL, false, genislik},
                          {u"aciklama"_s, u"Açıklama"_s}});
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QTreeView* v = grid.gorunum();
        const int sutun = grid.model()->sutunNo(u"tutar"_s);

        YaziCihazi cihaz(v->viewport()->size());
        v->viewport()->render(&cihaz);
        for (int r = 0; r < grid.model()->rowCount(); ++r) {
            const QString tam = grid.model()->index(r, sutun).data().toString();
            const QRect hucre = v->visualRect(v->model()->index(r, sutun));
            QString gorunen;
            for (const YaziKaydi::Yazi& y : std::as_const(cihaz.motor.yazilar)) {
                if (!hucre.contains(y.kutu.center().toPoint()))
                    continue;
                gorunen = y.metin;
                const QRectF gorunur = y.kutu.intersected(y.kirpma).intersected(hucre);
                QVERIFY2(gorunur.width() >= y.kutu.width() - 0.5,
                         qPrintable(u"kesik: "_s + y.metin));
            }
            QVERIFY2(gorunen == tam || (!butun && gorunen.endsWith(u'…')),
                     qPrintable(u"gösterilen: "_s + gorunen + u", tutar: "_s + tam));
        }
    }

    void widget()
    {
        QStandardItemModel* kaynak = urunler(this);
        Tgrid grid;
        grid.resize(900, 400);
        grid.setKaynak(kaynak);
        grid.setSutunlar(sutunlar);
        grid.setFiltreSatiri(true, QStringLiteral("Aramak için yazınız..."));
        grid.setAltBilgi(true);
        grid.setBosMetin(QStringLiteral("Ürün yok"));
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));

        // Columns stand in the configured order.
        QHeaderView* h = grid.gorunum()->header();
        QCOMPARE(grid.model()->headerData(h->logicalIndex(0), Qt::Horizontal).toString(),
                 QStringLiteral("Ürün Adı"));
        QCOMPARE(grid.model()->headerData(h->logicalIndex(1), Qt::Horizontal).toString(),
                 QStringLiteral("Fiyat"));

        const QList<QLineEdit*> kutular = grid.findChildren<QLineEdit*>();
        QCOMPARE(kutular.size(), 5);
        QLineEdit* adKutusu = nullptr;
        for (QLineEdit* e : kutular)
            if (e->property("alan").toString() == QLatin1String("stokadi"))
                adKutusu = e;
        QVERIFY(adKutusu);
        QCOMPARE(adKutusu->placeholderText(), QStringLiteral("Aramak için yazınız..."));
        adKutusu->setText(QStringLiteral("süt"));
        QCOMPARE(grid.model()->rowCount(), 1);
        QCOMPARE(grid.filtreMetni(), QStringLiteral("[stokadi] içerir 'süt'"));
        QCOMPARE(grid.altBilgiMetni(u"satisfiyat1"_s), QStringLiteral("32,50 ₺"));
        bool altta = false;
        for (QLabel* l : grid.findChildren<QLabel*>())
            altta |= l->isVisible() && l->text() == QStringLiteral("32,50 ₺");
        QVERIFY(altta);

        QLabel* bos = nullptr;
        for (QLabel* l : grid.findChildren<QLabel*>())
            if (l->text() == QStringLiteral("Ürün yok"))
                bos = l;
        QVERIFY(bos && !bos->isVisible());
        adKutusu->setText(QStringLiteral("yok böyle"));
        QVERIFY(bos->isVisible());
        adKutusu->clear();
        QVERIFY(!bos->isVisible());

        grid.gorunum()->setFocus();
        QTest::keyClicks(grid.gorunum(), QStringLiteral("bey"));
        QCOMPARE(grid.aktifSatir(), 1);
        QCOMPARE(grid.aktifDeger(u"grup"_s).toString(), QStringLiteral("ŞARKÜTERİ"));

        // A detail grid opens under a row with that row's data.
        grid.setDetay(
            [&](int satir, QObject* sahip) {
                auto* d = new QStandardItemModel(0, 1, sahip);
                d->setHorizontalHeaderLabels({u"satir"_s});
                d->appendRow(
                    new QStandardItem(grid.model()->deger(satir, u"stokadi"_s).toString()));
                return d;
            },
            {{u"satir"_s, u"Satır"_s}});
        grid.detayAc(3);
        QVERIFY(grid.detayAcik(3));
        Tgrid* detay = grid.detayGridi(3);
        QVERIFY(detay);
        QCOMPARE(detay->model()->deger(0, u"satir"_s).toString(), QStringLiteral("ıspanak"));
        grid.detayAc(3, false);
        QVERIFY(!grid.detayGridi(3));
        // Filtering still works through the detail layer.
        adKutusu->setText(QStringLiteral("peynir"));
        QCOMPARE(grid.gorunum()->model()->rowCount(), 1);
    }
};

QTEST_MAIN(TstGrid)
#include "tst_grid.moc"
