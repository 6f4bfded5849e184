#pragma once

#include "reports/hizliSatisRaporu.h"
#include "reports/rapor.h"
#include "reports/raporVeriSeti.h"

#include <QDialog>
#include <QSqlQuery>

class ArkaPlanOkuyucu;
class QBarSeries;
class QBarCategoryAxis;
class QChart;
class QChartView;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTabWidget;
class QValueAxis;
class TbeklemeIsareti;
class Tgrid;

// "Hızlı Satış Raporları": sales by document with their lines and totals, by product, by group
// as a bar chart, profitability, stock value and returns; the one place where quick-sale
// documents and their lines are deleted.
class ThizliSatisRapor : public QDialog
{
    Q_OBJECT
public:
    explicit ThizliSatisRapor(QWidget* parent = nullptr);

    HizliSatisRaporu* rapor = nullptr;
    QTabWidget* cxPageControl1 = nullptr;
    QDateEdit *dtTarih1 = nullptr, *dtTarih2 = nullptr, *dttarih3 = nullptr, *dtTarih4 = nullptr,
              *dttarih5 = nullptr, *dttarih6 = nullptr, *dtKarlilikBas = nullptr,
              *dtKarlilikBit = nullptr, *dtIadeBas = nullptr, *dtIadeBit = nullptr;
    Tgrid *grdSatis = nullptr, *grdStok = nullptr, *grdKarlilik = nullptr, *grdEnvanter = nullptr,
          *grdIade = nullptr;
    QComboBox* cbStokGrubu = nullptr;
    QLabel *lblNakit = nullptr, *lblKrediKarti = nullptr, *lblVeresiye = nullptr,
           *lblToplamSatis = nullptr, *lblToplamMaliyet = nullptr, *lblToplamIade = nullptr,
           *lblKar = nullptr, *lblKasaNakit = nullptr;
    QChartView* chtGrup = nullptr;
    QChart* grafik = nullptr;
    QBarSeries* grupSerisi = nullptr;
    QBarCategoryAxis* grupEkseni = nullptr;
    QValueAxis* tutarEkseni = nullptr;
    QPushButton* btnYazdir = nullptr;
    QPushButton* btnKapat = nullptr;
    QAction* actSatisSil = nullptr;
    QAction* actFisYazdir = nullptr;

    TRapor frxHizliSatis;
    TRapor frxFis;
    RaporVeriSeti dsSatis;
    RaporVeriSeti dsToplamlar{QStringList{}};
    RaporVeriSeti dsFisTitle;
    RaporVeriSeti dsFisDetay;
    RaporVeriSeti dsCariBakiye;
    HsRapor::Toplamlar toplamlar;

    // The lists of the tabs, each with its own date pair.
    void satisListele();
    void stokListele();
    void grupListele();
    void karlilikListele();
    void envanterListele();
    void iadeListele();
    // A date button (Bugün … Geç. Ay) on the active tab.
    void tarihDugmesi(HsRapor::TarihDugmesi d);
    // The totals panel read again for the first tab's range, off the window's thread.
    void toplamlariYenile();
    void grafikDoldur(const QList<HsRapor::GrupToplami>& gruplar);
    // Waits (the window painting) until the list, the totals and the chart asked for last are
    // in. For tests. False on time-out.
    bool hazirOlunca(int ms = 30000);

    // The printed list and the receipt copy, ready to preview or export.
    void listeyiHazirla();
    bool fisiHazirla(int satir);

public slots:
    void btnYazdirClick();
    void satisSilClick();
    void fisYazdirClick();

private:
    QWidget* satisSekmesi();
    QWidget* stokSekmesi();
    QWidget* grupSekmesi();
    QWidget* karlilikSekmesi();
    QWidget* envanterSekmesi();
    QWidget* iadeSekmesi();
    QLayout* tarihSatiri(QDateEdit*& bas, QDateEdit*& bit, const QString& listele,
                         std::function<void()> listeleIs);
    void sekmeDegisti(int sekme);
    void satirSil(qint64 faturaId, Tgrid* detay);
    void toplamlariGoster();

    // The totals panel and the group chart read years of documents off the window's thread.
    ArkaPlanOkuyucu* toplamOkuyucu = nullptr;
    ArkaPlanOkuyucu* grafikOkuyucu = nullptr;
    TbeklemeIsareti* toplamBekleme = nullptr;
    TbeklemeIsareti* grafikBekleme = nullptr;

    QSqlQuery qFisTitle, qFisDetay, qCariBakiye;
};

void hizliSatisRaporuAc(QWidget* parent = nullptr);
