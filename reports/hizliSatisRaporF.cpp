#include "reports/hizliSatisRaporF.h"

#include "core/arkaPlanOkuyucu.h"
#include "core/beklemeFormF.h"
#include "core/bicim.h"
#include "core/dialogCercevesi.h"
#include "core/etkilesim.h"
#include "core/gridF.h"
#include "core/hata.h"
#include "core/skin.h"
#include "core/veritabani.h"
#include "reports/raporOnizlemeF.h"
#include "reports/raporTasarimF.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>

using namespace HsRapor;

namespace
{
const QString listeSablonu = QStringLiteral("Raporlar\\hizli_Satis.fr3");
const QString fisSablonu = QStringLiteral("Raporlar\\perakende_fis_rapor.fr3");
// A date edit with this date shows nothing: the profitability tab starts without a range.
const QDate bosTarih(2000, 1, 1);

enum Sekme {
    SatisSekmesi,
    StokSekmesi,
    GrupSekmesi,
    KarlilikSekmesi,
    EnvanterSekmesi,
    IadeSekmesi
};

QDateTime basi(const QDateEdit* e)
{
    return gunBasi(e->date());
}
QDateTime sonu(const QDateEdit* e)
{
    return gunSonu(e->date());
}

QPushButton* dugme(const QString& baslik, const QString& ad, QWidget* sahip, int genislik = 110)
{
    auto* b = new QPushButton(baslik, sahip);
    b->setObjectName(ad);
    b->setAutoDefault(false);
    b->setMinimumHeight(44);
    b->setMinimumWidth(genislik);
    return b;
}

GridSutun sutun(const char* alan, const char* baslik, GridBicim b = GridBicim::Metin,
                int genislik = 0, GridToplam t = GridToplam::Yok)
{
    return {QString::fromUtf8(alan), QString::fromUtf8(baslik), b, false, genislik, t};
}

QList<GridSutun> satisSutunlari()
{
    return {
        sutun("CARIADI", "Cari Adı", GridBicim::Metin, 220),
        sutun("tarihh", "Tarih", GridBicim::TarihSaat, 150),
        sutun("user", "Kullanıcı", GridBicim::Metin, 110),
        sutun("adi", "Ödeme Türü", GridBicim::Metin, 130),
        sutun("Tutar", "Tutar (Net)", GridBicim::ParaTL, 130),
        sutun("tipi", "İŞLEM TİPİ", GridBicim::Metin, 150),
        sutun("ParcaliNakit", "P.Nakit", GridBicim::Para, 90),
        sutun("ParcaliKredi", "P.Kredi K.", GridBicim::Para, 90),
        sutun("ParcaliVeresiye", "P.Veresiye", GridBicim::Para, 90),
    };
}

// A grid with lines under its rows gets its header back from the view after every new list,
// with the style's widths: the configured ones are put on again.
void genislikleriKoy(Tgrid* g)
{
    for (const GridSutun& s : g->model()->sutunlar()) {
        const int c = g->model()->sutunNo(s.alan);
        if (c >= 0 && s.genislik > 0)
            g->gorunum()->header()->resizeSection(c, s.genislik);
    }
}

Tgrid* liste(QWidget* sahip, const QString& ad, QAbstractItemModel* model,
             const QList<GridSutun>& sutunlar, bool altBilgi)
{
    auto* g = new Tgrid(sahip);
    g->setObjectName(ad);
    // The split columns are 90 px, narrower than the style's smallest section.
    g->gorunum()->header()->setMinimumSectionSize(40);
    g->setKaynak(model);
    g->setSutunlar(sutunlar);
    g->setFiltreSatiri(true);
    g->setAltBilgi(altBilgi);
    g->setBosMetin(QStringLiteral("Gösterilecek Bilgi Bulunmamaktadır..."));
    g->gorunum()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return g;
}
} // namespace

ThizliSatisRapor::ThizliSatisRapor(QWidget* parent)
    : QDialog(parent), rapor(new HizliSatisRaporu(this)), toplamOkuyucu(new ArkaPlanOkuyucu(this)),
      grafikOkuyucu(new ArkaPlanOkuyucu(this))
{
    setObjectName(QStringLiteral("ThizliSatisRapor"));
    setWindowTitle(QStringLiteral("Hızlı Satış Raporları"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    pencereYerlestir(this, Yerlesim::Tam);

    cxPageControl1 = new QTabWidget(this);
    cxPageControl1->setObjectName(QStringLiteral("cxPageControl1"));
    cxPageControl1->addTab(satisSekmesi(), QStringLiteral("Satış Bazlı Rapor"));
    cxPageControl1->addTab(stokSekmesi(), QStringLiteral("Stok Bazlı Rapor"));
    cxPageControl1->addTab(grupSekmesi(), QStringLiteral("Grup Bazlı"));
    cxPageControl1->addTab(karlilikSekmesi(), QStringLiteral("Karlılık Raporu"));
    cxPageControl1->addTab(envanterSekmesi(), QStringLiteral("Envanter Değer Raporu"));
    cxPageControl1->addTab(iadeSekmesi(), QStringLiteral("İade Raporu"));
    cxPageControl1->setCurrentIndex(SatisSekmesi);

    btnKapat = dugme(QStringLiteral("Kapat"), QStringLiteral("btnKapat"), this, 130);
    setStyleSheet(
        renkliDugmeStili(SkinRengi::Iptal, QString(), QStringLiteral("QPushButton#btnKapat")));
    connect(btnKapat, &QPushButton::clicked, this, &QDialog::reject);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(btnKapat);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(8, 8, 8, 8);
    l->addWidget(cxPageControl1, 1);
    l->addLayout(alt);

    // The printed list and the receipt copy.
    dsSatis = RaporVeriSeti(rapor->satislar());
    frxHizliSatis.veriSetiEkle(QStringLiteral("rprDBhizlisatis"), &dsSatis);
    frxHizliSatis.veriSetiEkle(QStringLiteral("rprDsToplamlar"), &dsToplamlar);
    frxFis.veriSetiEkle(QStringLiteral("frxDsHsFisTitle"), &dsFisTitle);
    frxFis.veriSetiEkle(QStringLiteral("frxDsHsDetay"), &dsFisDetay);
    frxFis.veriSetiEkle(QStringLiteral("frxDsCariBakiye"), &dsCariBakiye);
    frxHizliSatis.sessizYukle(listeSablonu);
    frxFis.sessizYukle(fisSablonu);

    const QDate bugun = QDate::currentDate();
    for (QDateEdit* e :
         {dtTarih1, dtTarih2, dttarih3, dtTarih4, dttarih5, dttarih6, dtIadeBas, dtIadeBit})
        e->setDate(bugun);
    connect(cxPageControl1, &QTabWidget::currentChanged, this, &ThizliSatisRapor::sekmeDegisti);
    satisListele();
}

QLayout* ThizliSatisRapor::tarihSatiri(QDateEdit*& bas, QDateEdit*& bit, const QString& listele,
                                       std::function<void()> listeleIs)
{
    auto* h = new QHBoxLayout;
    auto tarih = [this](const char* ad) {
        auto* e = new QDateEdit(this);
        e->setObjectName(QString::fromLatin1(ad));
        e->setCalendarPopup(true);
        e->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        e->setMinimumHeight(40);
        e->setMinimumWidth(170);
        e->setMinimumDate(bosTarih);
        e->setSpecialValueText(QStringLiteral(" "));
        return e;
    };
    bas = tarih("bas");
    bit = tarih("bit");
    h->addWidget(new QLabel(QStringLiteral("Başlangıç"), this));
    h->addWidget(bas);
    h->addWidget(new QLabel(QStringLiteral("Bitiş"), this));
    h->addWidget(bit);
    auto* btnListele = dugme(listele, QStringLiteral("btnListele"), this);
    connect(btnListele, &QPushButton::clicked, this, listeleIs);
    h->addWidget(btnListele);
    h->addSpacing(16);
    const QList<QPair<QString, TarihDugmesi>> dugmeler = {
        {QStringLiteral("Bugün"), TarihDugmesi::Bugun},
        {QStringLiteral("Bu Hafta"), TarihDugmesi::BuHafta},
        {QStringLiteral("Geç. Hafta"), TarihDugmesi::GecHafta},
        {QStringLiteral("Bu Ay"), TarihDugmesi::BuAy},
        {QStringLiteral("Geç. Ay"), TarihDugmesi::GecAy},
    };
    // The quick ranges in two rows, so the row fits a 1024-pixel screen.
    auto* hizli = new QGridLayout;
    hizli->setSpacing(4);
    for (const auto& [baslik, d] : dugmeler) {
        auto* b = dugme(baslik, QStringLiteral("btnTarih"), this, 88);
        const TarihDugmesi secim = d;
        connect(b, &QPushButton::clicked, this, [this, secim] { tarihDugmesi(secim); });
        hizli->addWidget(b, hizli->count() / 3, hizli->count() % 3);
    }
    h->addLayout(hizli);
    h->addStretch();
    return h;
}

QWidget* ThizliSatisRapor::satisSekmesi()
{
    auto* w = new QWidget(this);
    auto* l = new QVBoxLayout(w);
    l->addLayout(
        tarihSatiri(dtTarih1, dtTarih2, QStringLiteral("Listele"), [this] { satisListele(); }));
    dtTarih1->setObjectName(QStringLiteral("dtTarih1"));
    dtTarih2->setObjectName(QStringLiteral("dtTarih2"));

    grdSatis = liste(w, QStringLiteral("grdSatis"), rapor->satislar(), satisSutunlari(), false);
    grdSatis->setRenkKurali([](const std::function<QVariant(const QString&)>& deger) {
        return satirRengi(deger(QStringLiteral("tipi")).toString(),
                          deger(QStringLiteral("adi")).toString())
            .zemin;
    });
    grdSatis->setDetay(
        [this](int satir, QObject* sahip) -> QAbstractItemModel* {
            const qint64 faturaId =
                grdSatis->model()->deger(satir, QStringLiteral("faturaid")).toLongLong();
            if (auto* g = qobject_cast<Tgrid*>(sahip)) {
                g->setObjectName(QStringLiteral("grdSatisDetay"));
                QTreeView* v = g->gorunum();
                v->setEditTriggers(QAbstractItemView::NoEditTriggers);
                v->setContextMenuPolicy(Qt::ActionsContextMenu);
                auto* sil = new QAction(QStringLiteral("Satış Kalemini Sil"), v);
                v->addAction(sil);
                connect(sil, &QAction::triggered, this,
                        [this, faturaId, g] { satirSil(faturaId, g); });
            }
            try {
                return HizliSatisRaporu::satirlar(faturaId, sahip);
            } catch (const VeritabaniHatasi& h) {
                hataBildir(h);
                return new QSqlQueryModel(sahip);
            }
        },
        {
            sutun("barkod", "Barkod", GridBicim::Metin, 140),
            sutun("stokadi", "Stok Adı", GridBicim::Metin, 260),
            sutun("miktar", "Miktar", GridBicim::Sayi, 80),
            sutun("fiyat", "Fiyat", GridBicim::ParaTL, 110),
            sutun("iskonto", "İskonto", GridBicim::ParaTL, 100),
            sutun("renk", "Renk", GridBicim::Metin, 90),
            sutun("beden", "Beden", GridBicim::Metin, 90),
        });
    QTreeView* v = grdSatis->gorunum();
    v->setContextMenuPolicy(Qt::ActionsContextMenu);
    actSatisSil = new QAction(QStringLiteral("Seçili İşlemi Tamamen Sil"), v);
    actFisYazdir = new QAction(QStringLiteral("Yazdır"), v);
    v->addAction(actSatisSil);
    v->addAction(actFisYazdir);
    actSatisSil->setEnabled(false);
    connect(actSatisSil, &QAction::triggered, this, &ThizliSatisRapor::satisSilClick);
    connect(actFisYazdir, &QAction::triggered, this, &ThizliSatisRapor::fisYazdirClick);
    connect(grdSatis, &Tgrid::aktifSatirDegisti, this,
            [this](int satir) { actSatisSil->setEnabled(satir >= 0); });
    connect(rapor->satislar(), &QAbstractItemModel::modelReset, this, [this] {
        actSatisSil->setEnabled(grdSatis->aktifSatir() >= 0);
        genislikleriKoy(grdSatis);
    });

    // The totals panel.
    auto* panel = new QGroupBox(QStringLiteral("Toplamlar"), w);
    auto* g = new QGridLayout(panel);
    auto deger = [&](const QString& baslik, const char* ad, int satir, int sutun) {
        auto* b = new QLabel(baslik, panel);
        b->setMinimumWidth(b->sizeHint().width());
        auto* d = new QLabel(Para().tlBicim(), panel);
        d->setObjectName(QString::fromLatin1(ad));
        d->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        d->setMinimumWidth(140);
        QFont f = d->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.15);
        d->setFont(f);
        g->addWidget(b, satir, sutun * 2);
        g->addWidget(d, satir, sutun * 2 + 1);
        return d;
    };
    lblNakit = deger(QStringLiteral("Nakit Satış"), "lblNakit", 0, 0);
    lblKrediKarti = deger(QStringLiteral("Kredi Kartı"), "lblKrediKarti", 1, 0);
    lblVeresiye = deger(QStringLiteral("Veresiye"), "lblVeresiye", 2, 0);
    lblToplamSatis = deger(QStringLiteral("Toplam Satış"), "lblToplamSatis", 0, 1);
    lblToplamMaliyet = deger(QStringLiteral("Toplam Maliyet"), "lblToplamMaliyet", 1, 1);
    lblToplamIade = deger(QStringLiteral("Toplam İade"), "lblToplamIade", 2, 1);
    lblKar = deger(QStringLiteral("Kar"), "lblKar", 0, 2);
    lblKasaNakit = deger(QStringLiteral("Kasa Nakit"), "lblKasaNakit", 1, 2);
    g->setHorizontalSpacing(14);
    g->setColumnStretch(6, 1);
    // While the totals are read the figures are greyed and cannot be printed.
    toplamBekleme = new TbeklemeIsareti(panel);
    connect(toplamOkuyucu, &ArkaPlanOkuyucu::calisiyorDegisti, this, [this, panel](bool c) {
        toplamBekleme->goster(c);
        panel->setEnabled(!c);
        btnYazdir->setEnabled(!c);
    });

    btnYazdir = dugme(QStringLiteral("Yazdır"), QStringLiteral("btnYazdir"), w, 130);
    connect(btnYazdir, &QPushButton::clicked, this, &ThizliSatisRapor::btnYazdirClick);
    btnYazdir->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* tasarim = new QAction(QStringLiteral("Rapor Tasarım"), btnYazdir);
    btnYazdir->addAction(tasarim);
    connect(tasarim, &QAction::triggered, this,
            [this] { raporTasarla(frxHizliSatis, listeSablonu, this); });

    auto* alt = new QHBoxLayout;
    alt->addWidget(panel, 1);
    alt->addWidget(btnYazdir, 0, Qt::AlignBottom);
    l->addWidget(grdSatis, 1);
    l->addLayout(alt);
    return w;
}

QWidget* ThizliSatisRapor::stokSekmesi()
{
    auto* w = new QWidget(this);
    auto* l = new QVBoxLayout(w);
    l->addLayout(
        tarihSatiri(dttarih3, dtTarih4, QStringLiteral("Listele"), [this] { stokListele(); }));
    dttarih3->setObjectName(QStringLiteral("dttarih3"));
    dtTarih4->setObjectName(QStringLiteral("dtTarih4"));
    grdStok = liste(w, QStringLiteral("grdStok"), rapor->stoklar(),
                    {
                        sutun("barkod", "Barkod", GridBicim::Metin, 150),
                        sutun("stokadi", "Stok Adı", GridBicim::Metin, 320),
                        sutun("tarihh", "Tarih", GridBicim::TarihSaat, 150),
                        sutun("miktar", "Miktar", GridBicim::Sayi, 100, GridToplam::Topla),
                        sutun("fiyat", "Fiyat", GridBicim::ParaTL, 140, GridToplam::Topla),
                    },
                    true);
    l->addWidget(grdStok, 1);
    return w;
}

QWidget* ThizliSatisRapor::grupSekmesi()
{
    auto* w = new QWidget(this);
    auto* l = new QVBoxLayout(w);
    l->addLayout(
        tarihSatiri(dttarih5, dttarih6, QStringLiteral("Listele"), [this] { grupListele(); }));
    dttarih5->setObjectName(QStringLiteral("dttarih5"));
    dttarih6->setObjectName(QStringLiteral("dttarih6"));

    grafik = new QChart;
    grafik->setTitle(QStringLiteral("Grup Bazlı Net Satış"));
    grafik->legend()->hide();
    grafik->setLocalizeNumbers(true);
    grafik->setLocale(trLocale());
    grafik->setAnimationOptions(QChart::NoAnimation);
    grupSerisi = new QBarSeries;
    grupSerisi->setLabelsVisible(true);
    grupSerisi->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    grupSerisi->setLabelsFormat(QStringLiteral("@value ₺"));
    grupSerisi->setLabelsPrecision(12);
    grafik->addSeries(grupSerisi);
    grupEkseni = new QBarCategoryAxis;
    tutarEkseni = new QValueAxis;
    tutarEkseni->setLabelFormat(QStringLiteral("%.0f"));
    tutarEkseni->setTitleText(QStringLiteral("Net Satış (₺)"));
    grafik->addAxis(grupEkseni, Qt::AlignBottom);
    grafik->addAxis(tutarEkseni, Qt::AlignLeft);
    grupSerisi->attachAxis(grupEkseni);
    grupSerisi->attachAxis(tutarEkseni);
    chtGrup = new QChartView(grafik, w);
    chtGrup->setObjectName(QStringLiteral("chtGrup"));
    chtGrup->setRenderHint(QPainter::Antialiasing);
    l->addWidget(chtGrup, 1);
    grafikBekleme = new TbeklemeIsareti(chtGrup);
    connect(grafikOkuyucu, &ArkaPlanOkuyucu::calisiyorDegisti, grafikBekleme,
            &TbeklemeIsareti::goster);
    return w;
}

QWidget* ThizliSatisRapor::karlilikSekmesi()
{
    auto* w = new QWidget(this);
    auto* l = new QVBoxLayout(w);
    QLayout* satir = tarihSatiri(dtKarlilikBas, dtKarlilikBit, QStringLiteral("LİSTELE"),
                                 [this] { karlilikListele(); });
    dtKarlilikBas->setObjectName(QStringLiteral("dtKarlilikBas"));
    dtKarlilikBit->setObjectName(QStringLiteral("dtKarlilikBit"));
    dtKarlilikBas->setDate(bosTarih);
    dtKarlilikBit->setDate(bosTarih);
    cbStokGrubu = new QComboBox(w);
    cbStokGrubu->setObjectName(QStringLiteral("cbStokGrubu"));
    cbStokGrubu->setMinimumHeight(40);
    cbStokGrubu->setMinimumWidth(190);
    cbStokGrubu->setModel(rapor->gruplar());
    cbStokGrubu->setModelColumn(1);
    auto* grupSatiri = new QHBoxLayout;
    grupSatiri->addWidget(new QLabel(QStringLiteral("Stok Grubu"), w));
    grupSatiri->addWidget(cbStokGrubu);
    grupSatiri->addStretch();
    l->addLayout(satir);
    l->addLayout(grupSatiri);
    grdKarlilik =
        liste(w, QStringLiteral("grdKarlilik"), rapor->karlilik(),
              {
                  sutun("stokadi", "Stok Adı", GridBicim::Metin, 300),
                  sutun("grupadi", "Grup", GridBicim::Metin, 160),
                  sutun("satis_miktar", "Satış Miktarı", GridBicim::Sayi, 120, GridToplam::Topla),
                  sutun("ort_satis_fiyat", "Ort. Satış Fiyatı", GridBicim::ParaTL, 140),
                  sutun("ort_alis_fiyat", "Ort. Alış Fiyatı", GridBicim::ParaTL, 140),
                  sutun("toplam_kar", "TOPLAM KAR", GridBicim::ParaTL, 150, GridToplam::Topla),
              },
              true);
    l->addWidget(grdKarlilik, 1);
    return w;
}

QWidget* ThizliSatisRapor::envanterSekmesi()
{
    auto* w = new QWidget(this);
    auto* l = new QVBoxLayout(w);
    auto* h = new QHBoxLayout;
    auto* b = dugme(QStringLiteral("ENVANTER LİSTELE"), QStringLiteral("btnEnvanter"), w, 200);
    connect(b, &QPushButton::clicked, this, &ThizliSatisRapor::envanterListele);
    h->addWidget(b);
    h->addStretch();
    l->addLayout(h);
    grdEnvanter = liste(
        w, QStringLiteral("grdEnvanter"), rapor->envanter(),
        {
            sutun("barkod", "Barkod", GridBicim::Metin, 150),
            sutun("stokadi", "Stok Adı", GridBicim::Metin, 300),
            sutun("KalanMiktar", "Mevcut Stok", GridBicim::Sayi, 110, GridToplam::Topla),
            sutun("alisfiyat", "Alış Fiyatı", GridBicim::ParaTL, 120),
            sutun("ToplamAlisDegeri", "TOPLAM MALİYET", GridBicim::ParaTL, 160, GridToplam::Topla),
            sutun("satisfiyat1", "Satış Fiyatı", GridBicim::ParaTL, 120),
            sutun("ToplamSatisDegeri", "TOPLAM SATIŞ DEĞERİ", GridBicim::ParaTL, 180,
                  GridToplam::Topla),
        },
        true);
    l->addWidget(grdEnvanter, 1);
    return w;
}

QWidget* ThizliSatisRapor::iadeSekmesi()
{
    auto* w = new QWidget(this);
    auto* l = new QVBoxLayout(w);
    l->addLayout(
        tarihSatiri(dtIadeBas, dtIadeBit, QStringLiteral("Listele"), [this] { iadeListele(); }));
    dtIadeBas->setObjectName(QStringLiteral("dtIadeBas"));
    dtIadeBit->setObjectName(QStringLiteral("dtIadeBit"));
    grdIade =
        liste(w, QStringLiteral("grdIade"), rapor->iadeler(),
              {
                  sutun("islem_tarihi", "İade Zamanı", GridBicim::TarihSaatSaniye, 170),
                  sutun("kasiyer", "Kasiyer", GridBicim::Metin, 120),
                  sutun("barkod", "Barkod", GridBicim::Metin, 150),
                  sutun("stokadi", "Ürün Adı", GridBicim::Metin, 280),
                  sutun("fiyat", "İade Birim Fiyatı", GridBicim::ParaTL, 150),
                  sutun("miktar", "İade Miktarı", GridBicim::Sayi, 120, GridToplam::Topla),
                  sutun("tutar", "Toplam İade Tutarı", GridBicim::ParaTL, 170, GridToplam::Topla),
              },
              true);
    l->addWidget(grdIade, 1);
    return w;
}

void ThizliSatisRapor::satisListele()
{
    const QDateTime bas = basi(dtTarih1), bit = sonu(dtTarih2);
    if (!aralikGecerli(bas, bit))
        return;
    try {
        rapor->satislariListele(bas, bit);
        rapor->stoklariListele(bas, bit);
    } catch (const VeritabaniHatasi& h) {
        hataBildir(h);
    }
    toplamlariYenile();
}

void ThizliSatisRapor::toplamlariYenile()
{
    const QDateTime bas = basi(dtTarih1), bit = sonu(dtTarih2);
    toplamOkuyucu->oku<Toplamlar>(
        [bas, bit](const QSqlDatabase& db) { return toplamlariHesapla(bas, bit, db); },
        [this](const Toplamlar& t) {
            toplamlar = t;
            toplamlariGoster();
        },
        [this](const VeritabaniHatasi& h) {
            toplamlar = Toplamlar();
            toplamlariGoster();
            hataBildir(h);
        });
}

void ThizliSatisRapor::toplamlariGoster()
{
    lblNakit->setText(toplamlar.nakit.tlBicim());
    lblKrediKarti->setText(toplamlar.krediKarti.tlBicim());
    lblVeresiye->setText(toplamlar.veresiye.tlBicim());
    lblToplamSatis->setText(toplamlar.satis().tlBicim());
    lblToplamMaliyet->setText(toplamlar.maliyet.tlBicim());
    lblToplamIade->setText(toplamlar.iade.tlBicim());
    lblKar->setText(toplamlar.kar().tlBicim());
    lblKar->setStyleSheet(QStringLiteral("color: ") + karRengi(toplamlar.kar()).name());
    lblKasaNakit->setText(toplamlar.kasaNakit.tlBicim());
}

bool ThizliSatisRapor::hazirOlunca(int ms)
{
    return rapor->satislar()->bekle(ms) && toplamOkuyucu->bekle(ms) && grafikOkuyucu->bekle(ms);
}

void ThizliSatisRapor::stokListele()
{
    const QDateTime bas = basi(dttarih3), bit = sonu(dtTarih4);
    if (aralikGecerli(bas, bit))
        rapor->stoklariListele(bas, bit);
}

void ThizliSatisRapor::grupListele()
{
    const QDateTime bas = basi(dttarih5), bit = sonu(dttarih6);
    if (!aralikGecerli(bas, bit))
        return;
    grafikOkuyucu->oku<QList<GrupToplami>>(
        [bas, bit](const QSqlDatabase& db) { return grupToplamlari(bas, bit, db); },
        [this](const QList<GrupToplami>& g) { grafikDoldur(g); },
        [this](const VeritabaniHatasi& h) {
            grafikDoldur({});
            hataBildir(h);
        });
}

void ThizliSatisRapor::grafikDoldur(const QList<GrupToplami>& gruplar)
{
    grupSerisi->clear();
    grupEkseni->clear();
    auto* set = new QBarSet(QStringLiteral("Net Satış"));
    set->setColor(QColor(52, 120, 190));
    set->setLabelColor(QColor(40, 40, 40));
    QStringList adlar;
    double enBuyuk = 0;
    for (const GrupToplami& g : grafikCubuklari(gruplar)) {
        set->append(Para::tl(g.toplam).tl());
        adlar << g.grup;
        enBuyuk = qMax(enBuyuk, g.toplam);
    }
    grupSerisi->append(set);
    grupEkseni->append(adlar);
    tutarEkseni->setRange(0, enBuyuk > 0 ? enBuyuk * 1.15 : 1);
    tutarEkseni->applyNiceNumbers();
}

void ThizliSatisRapor::karlilikListele()
{
    const QDateTime bas = basi(dtKarlilikBas), bit = sonu(dtKarlilikBit);
    if (!aralikGecerli(bas, bit))
        return;
    const int secili = cbStokGrubu->currentIndex();
    const qint64 grupId =
        secili < 0 ? 0 : rapor->gruplar()->record(secili).value(QStringLiteral("id")).toLongLong();
    rapor->karlilikListele(bas, bit, grupId);
}

void ThizliSatisRapor::envanterListele()
{
    rapor->envanterListele();
}

void ThizliSatisRapor::iadeListele()
{
    const QDateTime bas = basi(dtIadeBas), bit = sonu(dtIadeBit);
    if (aralikGecerli(bas, bit))
        rapor->iadeleriListele(bas, bit);
}

void ThizliSatisRapor::tarihDugmesi(TarihDugmesi d)
{
    const TarihAraligi r = tarihAraligi(d, QDate::currentDate());
    auto ayarla = [&](QDateEdit* bas, QDateEdit* bit) {
        bas->setDate(r.bas.date());
        bit->setDate(r.bit.date());
    };
    switch (cxPageControl1->currentIndex()) {
    case SatisSekmesi:
        ayarla(dtTarih1, dtTarih2);
        satisListele();
        break;
    case StokSekmesi:
        ayarla(dttarih3, dtTarih4);
        stokListele();
        break;
    case GrupSekmesi:
        ayarla(dttarih5, dttarih6);
        grupListele();
        break;
    case KarlilikSekmesi:
        ayarla(dtKarlilikBas, dtKarlilikBit);
        karlilikListele();
        break;
    case IadeSekmesi:
        ayarla(dtIadeBas, dtIadeBit);
        iadeListele();
        break;
    default:
        break;
    }
}

void ThizliSatisRapor::sekmeDegisti(int sekme)
{
    if (sekme == StokSekmesi) {
        stokListele();
    } else if (sekme == KarlilikSekmesi) {
        try {
            const int secili = qMax(0, cbStokGrubu->currentIndex());
            rapor->gruplariAc();
            cbStokGrubu->setCurrentIndex(qMin(secili, cbStokGrubu->count() - 1));
        } catch (const VeritabaniHatasi& h) {
            hataBildir(h);
        }
        if (dtKarlilikBas->date() == bosTarih) {
            dtKarlilikBas->setDate(QDate::currentDate());
            dtKarlilikBit->setDate(QDate::currentDate());
        }
    }
}

void ThizliSatisRapor::satisSilClick()
{
    const int satir = grdSatis->aktifSatir();
    if (satir < 0)
        return;
    HizliSatisRaporu::satisSil(
        grdSatis->model()->deger(satir, QStringLiteral("faturaid")).toLongLong());
    // Read again whatever happened: a failed deletion leaves the rows as they are.
    satisListele();
}

void ThizliSatisRapor::satirSil(qint64 faturaId, Tgrid* detay)
{
    const int satir = detay->aktifSatir();
    if (satir < 0) {
        bilgiMesaji(QStringLiteral("Lütfen silinecek satış kalemini seçiniz.."));
        return;
    }
    const qint64 id = detay->model()->deger(satir, QStringLiteral("id")).toLongLong();
    HizliSatisRaporu::satirSil(faturaId, id);
    satisListele();
}

void ThizliSatisRapor::listeyiHazirla()
{
    dsToplamlar.setSatir(HizliSatisRaporu::yazdirmaToplamlari(toplamlar));
    frxHizliSatis.setDegisken(QStringLiteral("baslangic"), dtTarih1->date());
    frxHizliSatis.setDegisken(QStringLiteral("bitis"), dtTarih2->date());
}

void ThizliSatisRapor::btnYazdirClick()
{
    listeyiHazirla();
    izgaraFiltresiyleOnizle(frxHizliSatis, dsSatis, grdSatis->filtre(), this);
    accept();
}

bool ThizliSatisRapor::fisiHazirla(int satir)
{
    if (satir < 0)
        return false;
    const qint64 faturaId =
        grdSatis->model()->deger(satir, QStringLiteral("faturaid")).toLongLong();
    const QVariant cariId = grdSatis->model()->deger(satir, QStringLiteral("cariid"));
    try {
        qFisTitle = QSqlQuery(myConn());
        if (!qFisTitle.exec(QStringLiteral("SELECT * FROM ayarlar")))
            throw VeritabaniHatasi(qFisTitle.lastError(), qFisTitle.lastQuery());
        qFisDetay = QSqlQuery(myConn());
        if (!qFisDetay.prepare(fisSatirlariSql()))
            throw VeritabaniHatasi(qFisDetay.lastError(), fisSatirlariSql());
        qFisDetay.bindValue(QStringLiteral(":faturaid"), faturaId);
        calistir(qFisDetay);
        qCariBakiye = QSqlQuery(myConn());
        if (!qCariBakiye.prepare(cariBakiyeSql()))
            throw VeritabaniHatasi(qCariBakiye.lastError(), cariBakiyeSql());
        qCariBakiye.bindValue(QStringLiteral(":cariid"), cariId);
        calistir(qCariBakiye);
    } catch (const VeritabaniHatasi& h) {
        hataBildir(h);
        return false;
    }
    dsFisTitle = RaporVeriSeti(&qFisTitle);
    dsFisDetay = RaporVeriSeti(&qFisDetay);
    dsCariBakiye = RaporVeriSeti(&qCariBakiye);
    frxFis.setDegisken(QStringLiteral("islemTipi"),
                       grdSatis->model()->deger(satir, QStringLiteral("tipi")));
    frxFis.setDegisken(QStringLiteral("tarih"),
                       tarihOku(grdSatis->model()->deger(satir, QStringLiteral("tarihh"))));
    frxFis.setDegisken(QStringLiteral("cariAdi"),
                       grdSatis->model()->deger(satir, QStringLiteral("CARIADI")));
    return true;
}

void ThizliSatisRapor::fisYazdirClick()
{
    if (grdSatis->aktifSatir() < 0) {
        bilgiMesaji(QStringLiteral("Lütfen yazdırılacak satışı seçiniz.."));
        return;
    }
    if (fisiHazirla(grdSatis->aktifSatir()))
        raporOnizle(frxFis, this);
}

void hizliSatisRaporuAc(QWidget* parent)
{
    ThizliSatisRapor f(parent);
    f.exec();
}
