#include "pos/hizliSatisFormF.h"

#include "accounts/cariIstihbarat.h"
#include "core/arama.h"
#include "core/ayarDosyasi.h"
#include "core/bicim.h"
#include "core/dokunmatikKlavye.h"
#include "core/ekranKaydi.h"
#include "core/etkilesim.h"
#include "core/gridF.h"
#include "core/hamYazici.h"
#include "core/skin.h"
#include "core/veritabani.h"
#include "pos/bekleyenSatislar.h"
#include "pos/fiyatIslemleri.h"
#include "pos/frmIkinciEkranF.h"
#include "pos/frmIskontoGirisF.h"
#include "pos/frmParcaliOdemeF.h"
#include "pos/frmTopluFiyatF.h"
#include "pos/hizliSatis.h"
#include "pos/hizliSatisSayfalari.h"
#include "pos/satisTamamla.h"
#include "reports/fisYazici.h"
#include "reports/raporOnizlemeF.h"
#include "reports/raporTasarimF.h"
#include "reports/raporYazdir.h"

#include "stock/stokHavuzu.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace
{
const char* const stil = R"(
#ThizliSatisForm { background: @pencere; }
QGroupBox { font-weight: bold; border: 1px solid @cerceve; border-radius: 6px; margin-top: 14px;
    background: @panel; }
QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; color: @baslik; }
#edtBarkod { font-size: 22pt; font-weight: bold; min-height: 44px; }
#edtToplam { font-size: 30pt; font-weight: bold; color: @koyuVurgu; background: @giris;
    border: 2px solid @vurgu; border-radius: 6px; min-height: 60px; }
#KrediKart { color: @ikincil; font-weight: bold; }
#Kar { color: @ikincil; }
#lbl1 { font-size: 20pt; font-weight: bold; color: @baslik; }
#lbl2 { font-size: 12pt; color: @baslik; }
#edtParaUstu { font-size: 16pt; font-weight: bold; color: @basari; }
#cbAlinanPara { font-size: 14pt; }
#hsDurum { color: @ikincil; padding: 2px 4px; }
QPushButton#btnNakit_satis, QPushButton#btnKk_satis, QPushButton#btnVeresiye_satis,
QPushButton#BtnCekmece { font-size: 14pt; border-radius: 6px; padding: 0 6px; min-height: 52px; }
)";

// The payment keys are told apart by colour at a glance, also from the side: the same
// colours in every skin.
QString dugmeStilleri()
{
    return renkliDugmeStili(SkinRengi::Iptal, QStringLiteral("border-radius: 4px;"),
                            QStringLiteral("QPushButton#btnKapat")) +
           renkliDugmeStili(SkinRengi::Basari, QString(),
                            QStringLiteral("QPushButton#btnNakit_satis")) +
           renkliDugmeStili(SkinRengi::Bilgi, QString(),
                            QStringLiteral("QPushButton#btnKk_satis")) +
           renkliDugmeStili(SkinRengi::Uyari, QString(),
                            QStringLiteral("QPushButton#btnVeresiye_satis")) +
           renkliDugmeStili(SkinRengi::Notr, QStringLiteral("font-size: 12pt;"),
                            QStringLiteral("QPushButton#BtnCekmece"));
}

QPushButton* buton(const QString& baslik, QWidget* parent, int yukseklik = 52)
{
    auto* b = new QPushButton(baslik, parent);
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumHeight(yukseklik);
    b->setAutoDefault(false);
    return b;
}
} // namespace

int SecimModeli::columnCount(const QModelIndex& parent) const
{
    return sourceModel() ? sourceModel()->columnCount(parent) + 1 : 0;
}

QModelIndex SecimModeli::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    return createIndex(row, column);
}

QModelIndex SecimModeli::mapToSource(const QModelIndex& proxy) const
{
    if (!proxy.isValid() || proxy.column() == 0)
        return {};
    return sourceModel()->index(proxy.row(), proxy.column() - 1);
}

QModelIndex SecimModeli::mapFromSource(const QModelIndex& source) const
{
    if (!source.isValid())
        return {};
    return createIndex(source.row(), source.column() + 1);
}

QModelIndex SecimModeli::buddy(const QModelIndex& index) const
{
    return index.column() == 0 ? index : QIdentityProxyModel::buddy(index);
}

QModelIndex SecimModeli::sibling(int row, int column, const QModelIndex& index) const
{
    return index.isValid() ? this->index(row, column, index.parent()) : QModelIndex();
}

int SecimModeli::satirId(int satir) const
{
    const QAbstractItemModel* k = sourceModel();
    for (int c = 0; c < k->columnCount(); ++c)
        if (k->headerData(c, Qt::Horizontal).toString() == QLatin1String("id"))
            return k->index(satir, c).data().toInt();
    return -1;
}

QVariant SecimModeli::data(const QModelIndex& index, int role) const
{
    if (index.column() != 0)
        return QIdentityProxyModel::data(index, role);
    if (role == Qt::CheckStateRole)
        return isaretler.contains(satirId(index.row())) ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::EditRole)
        return isaretler.contains(satirId(index.row())) ? 1 : 0;
    return {};
}

bool SecimModeli::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (index.column() != 0)
        return QIdentityProxyModel::setData(index, value, role);
    if (role != Qt::CheckStateRole && role != Qt::EditRole)
        return false;
    isaretle(index.row(),
             role == Qt::CheckStateRole ? value.toInt() == Qt::Checked : value.toInt() == 1);
    return true;
}

QVariant SecimModeli::headerData(int section, Qt::Orientation o, int role) const
{
    if (o == Qt::Horizontal && section == 0)
        return role == Qt::DisplayRole ? QVariant(QStringLiteral("Secim")) : QVariant();
    if (o == Qt::Horizontal)
        return sourceModel()->headerData(section - 1, o, role);
    return QIdentityProxyModel::headerData(section, o, role);
}

Qt::ItemFlags SecimModeli::flags(const QModelIndex& index) const
{
    if (index.column() == 0)
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
    return QIdentityProxyModel::flags(index);
}

void SecimModeli::isaretle(int satir, bool isaretli)
{
    const int id = satirId(satir);
    if (id < 0 || isaretler.contains(id) == isaretli)
        return;
    if (isaretli)
        isaretler.insert(id);
    else
        isaretler.remove(id);
    emit dataChanged(index(satir, 0), index(satir, 0), {Qt::CheckStateRole, Qt::EditRole});
    emit isaretlerDegisti();
}

void SecimModeli::isaretDegistir(int satir)
{
    isaretle(satir, !isaretler.contains(satirId(satir)));
}

void SecimModeli::temizle()
{
    if (isaretler.isEmpty())
        return;
    isaretler.clear();
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::CheckStateRole});
    emit isaretlerDegisti();
}

ThizliSatisForm::ThizliSatisForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Hızlı Satış"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setObjectName(QStringLiteral("ThizliSatisForm"));
    satis = new HizliSatis(this);
    satis->FAdetCarpan = 1;
    tamamla = new SatisTamamlama(*satis, this);
    duzenlemeYetkisi = HizliSatis::satirDuzenlemeYetkisi();

    yerlesimKur();
    // The payment keys' own rules come after the shared one, so their colours win.
    setStyleSheet(renkliStil(QString::fromUtf8(stil)) + dugmeStilleri());
    saatiKur();
    satisaBagla();
    ikinciEkranaBagla();
    tamamlamayaBagla();

    // Creation: the basket, the product list, the customers, the totals.
    sepetiYenile();
    urunListesiniYenile();
    cariListesiniDoldur();
    {
        const QSignalBlocker b(cbFisYazdirma);
        cbFisYazdirma->setCurrentIndex(qBound(0, HizliSatis::fisModuOku(), 2));
        tamamla->fisModu = FisModu(cbFisYazdirma->currentIndex());
    }
    // The receipt as the basket stands now, so "Fis Yazdır" has something to print.
    tamamla->fisVerisiniOku();
    tamamla->fisSablonunuYukle();
    edtToplam->setText(QStringLiteral("0,00 ₺"));
    tutarEditGuncelle();
}

void ThizliSatisForm::yerlesimKur()
{
    QWidget* panel = satisPaneliKur();
    cxPageControl1 = new QTabWidget(this);
    cxPageControl1->setObjectName(QStringLiteral("cxPageControl1"));
    cxPageControl1->addTab(hizliSatisKur(), QStringLiteral("Hızlı Satış"));
    cxPageControl1->addTab(urunBulKur(), QStringLiteral("Ürün Bul"));
    cxPageControl1->addTab(bekleyenKur(), QStringLiteral("Bekleyen Satışlar"));
    cxPageControl1->tabBar()->setFocusPolicy(Qt::NoFocus);
    // The three tabs share the narrow column beside the keypad at 1024 pixels: with the skin's
    // wide padding and font the last one went behind scroll arrows, out of a finger's reach.
    cxPageControl1->setStyleSheet(QStringLiteral("QTabBar::tab { padding-left: 5px; padding-right: "
                                                 "5px; margin-right: 1px; font-size: 8pt; }"));

    sbMetin = new QLabel(HizliSatis::durumMetni(), this);
    sbMetin->setObjectName(QStringLiteral("hsDurum"));

    auto* govde = new QHBoxLayout;
    govde->setSpacing(4);
    // The sale panel stands on the side the shop set up, the product tabs on the other.
    const AyarDosyasi ayar = AyarDosyasi::oku();
    panelSagda = ayar.satirSayisi() > 5 && ayar.satir(5) == QStringLiteral("Satış Ekranı Sağda");
    GroupBox1 = numaratorKur();
    QWidget* sayfalar = klavyeKur();
    if (panelSagda) {
        govde->addWidget(sayfalar, 1);
        govde->addWidget(GroupBox1);
        govde->addWidget(panel);
    } else {
        govde->addWidget(panel);
        govde->addWidget(GroupBox1);
        govde->addWidget(sayfalar, 1);
    }
    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(6, 6, 6, 4);
    ana->addLayout(govde, 1);
    ana->addWidget(sbMetin);
}

void ThizliSatisForm::saatiKur()
{
    tmr1 = new QTimer(this);
    auto saatiGoster = [this] {
        const QDateTime simdi = QDateTime::currentDateTime();
        lbl1->setText(simdi.toString(QStringLiteral("HH:mm:ss")));
        lbl2->setText(simdi.toString(QStringLiteral("dd/MM/yyyy")));
    };
    connect(tmr1, &QTimer::timeout, this, saatiGoster);
    tmr1->start(100);
    saatiGoster();
}

void ThizliSatisForm::satisaBagla()
{
    connect(satis, &HizliSatis::sepetDegisti, this, &ThizliSatisForm::sepetiYenile);
    connect(satis, &HizliSatis::toplamDegisti, this, [this](double toplam, double kartli) {
        edtToplam->setText(paraTLBicim(toplam));
        Kar->setText(QStringLiteral("K. ") + paraBicim(toplam));
        KrediKart->setText(QStringLiteral("Kartla: ") + paraBicim(kartli) + QStringLiteral(" ₺"));
        if (const auto ustu = HizliSatis::paraUstu(cbAlinanPara->currentText(), toplam))
            edtParaUstu->setText(*ustu);
    });
    connect(satis, &HizliSatis::hataRenkleri, this, [this](bool acik) {
        hataRengiAcik = acik;
        renkleriUygula(acik ? skinRengi(SkinRengi::HataZemini) : modRengi());
    });
    connect(satis, &HizliSatis::urunListesiDegisti, this, [this] { urunListesiniYenile(); });
    // An unknown barcode found in the master list is registered on the stock card, when the
    // stock screens are there to do it.
    if (EkranKaydi::kayitAcicisiVar(Ekran::stokKartiMasterdan))
        satis->stokKartiAc = [this](const QSqlRecord& master) {
            return EkranKaydi::kayitAc(Ekran::stokKartiMasterdan, master, this);
        };
    havuzGonderici = new StokHavuzuGonderici(this);
    tmrHavuz = new QTimer(this);
    tmrHavuz->setInterval(10000);
    connect(tmrHavuz, &QTimer::timeout, this, [this] {
        tmrHavuz->setInterval(60 * 60 * 1000);
        havuzGonderici->baslat(myConn().databaseName());
    });
    tmrHavuz->start();
}

void ThizliSatisForm::tamamlamayaBagla()
{
    // Completion: the change of a typed amount, the screen reset once a sale is committed, and
    // the receipt: a preview, or straight to the receipt printer without a dialog.
    connect(tamamla, &SatisTamamlama::paraUstuHesaplandi, edtParaUstu, &QLineEdit::setText);
    connect(tamamla, &SatisTamamlama::satisKaydedildi, this, &ThizliSatisForm::satisSonrasi);
    // A raw queue (no driver) is an ESC/POS printer: it gets the receipt on its character grid.
    // A queue with a driver gets the page as laid out. Both are sent off the till's thread.
    fisYazici = new FisYazici(this);
    tamamla->fisCikisi = [this](TRapor& fis, FisModu mod) {
        if (mod == fmOnizle) {
            raporOnizle(fis, this);
            return true;
        }
        const QString yazici = QStringLiteral("POS58");
        if (yaziciDurumu(yazici).ham) {
            EscPosAyari ayar = EscPosAyari::oku(AyarDosyasi::oku(), fis.sablon().sayfaGenislik);
            if (!tamamla->fisteCekmeceAc)
                ayar.cekmeceDarbesi.clear();
            fisYazici->gonder(yazici, FisYazici::escPosFisi(fis, ayar));
            return true;
        }
        return dogrudanYazdir(fis, yazici, fisYazici);
    };
    tamamla->cekmeceFisteMi = [] {
        const QString yazici = QStringLiteral("POS58");
        return !EscPosAyari::oku(AyarDosyasi::oku(), 58).cekmeceDarbesi.isEmpty() &&
               yaziciDurumu(yazici).ham;
    };
    // The sale is kept whatever the printer does; "Fis Yazdır" prints it once the printer is back.
    connect(fisYazici, &FisYazici::bitti, this, [this](const QString& yazici, const QString& hata) {
        if (hata.isEmpty())
            return;
        qWarning().noquote() << "Fiş yazdırılamadı:" << yazici << hata;
        bilgiMesaji(QStringLiteral("Yazıcı hazır değil: ") + yazici);
        barkodaOdaklan();
    });
    const struct {
        Qt::Key tus;
        void (ThizliSatisForm::*islev)();
    } kisayollar[] = {{Qt::Key_F2, &ThizliSatisForm::btnNakit_satisClick},
                      {Qt::Key_F3, &ThizliSatisForm::btnKk_satisClick},
                      {Qt::Key_F4, &ThizliSatisForm::btnVeresiye_satisClick},
                      {Qt::Key_F6, &ThizliSatisForm::btnSatisIptalClick}};
    for (const auto& k : kisayollar)
        connect(new QShortcut(QKeySequence(k.tus), this), &QShortcut::activated, this, k.islev);
}

ThizliSatisForm::~ThizliSatisForm() = default;

QWidget* ThizliSatisForm::satisPaneliKur()
{
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("cxGroupBox1"));
    // With the keypad and the product tabs it fits a 1024-pixel till monitor.
    panel->setFixedWidth(570);
    auto* l = new QVBoxLayout(panel);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(6);
    l->addWidget(barkodKutusuKur(panel));
    l->addWidget(cariKutusuKur(panel));
    l->addWidget(sepetKur(panel), 1);
    // The basket's own keys right under it.
    auto* sepetTuslari = new QHBoxLayout;
    btnSatisBeklet = buton(QStringLiteral("Satış Beklet"), panel, 48);
    btnSatisIptal = buton(QStringLiteral("Satış İptal(F6)"), panel, 48);
    btnSatisIptal->setObjectName(QStringLiteral("btnSatisIptal"));
    btnSatirSil = buton(QStringLiteral("Satır Sil"), panel, 48);
    btnSatirIskonto = buton(QStringLiteral("Satır İskontosu"), panel, 48);
    for (QPushButton* b : {btnSatisBeklet, btnSatisIptal, btnSatirSil, btnSatirIskonto})
        sepetTuslari->addWidget(b);
    l->addLayout(sepetTuslari);
    l->addWidget(paraUstuKutusuKur(panel));
    l->addLayout(toplamSatiriKur(panel));
    l->addWidget(odemeSatiriKur(panel));

    panelBagla();
    fisMenusuKur();
    // The selling price level starts at "Fiyat 1" whenever the till opens.
    cbsatisFiyati->setCurrentIndex(0);
    satis->fiyatAlani = QStringLiteral("satisfiyat1");
    return panel;
}

QGroupBox* ThizliSatisForm::barkodKutusuKur(QWidget* panel)
{
    auto* barkodKutusu = new QGroupBox(QStringLiteral("Ürün Barkodu Okutunuz"), panel);
    auto* bl = new QVBoxLayout(barkodKutusu);
    edtBarkod = new QLineEdit(barkodKutusu);
    edtBarkod->setObjectName(QStringLiteral("edtBarkod"));
    // Barcodes here are numeric; "3*" multiplies, the comma is for typed amounts.
    edtBarkod->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9*,]*")), edtBarkod));
    edtBarkod->installEventFilter(this);
    bl->addWidget(edtBarkod);
    return barkodKutusu;
}

QGroupBox* ThizliSatisForm::cariKutusuKur(QWidget* panel)
{
    auto* cariKutusu = new QGroupBox(QStringLiteral("Müşteri"), panel);
    auto* cl = new QGridLayout(cariKutusu);
    edtCariBul = new QLineEdit(cariKutusu);
    edtCariBul->setPlaceholderText(QStringLiteral("Cari Kart Ara"));
    cbCari = new QComboBox(cariKutusu);
    cbCari->setEditable(false);
    // A long customer name must not widen the sale panel; the list opens wide enough.
    cbCari->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbCari->setMinimumContentsLength(8);
    // The customer list, without a permission of its own at the till.
    btnMusteri = new QPushButton(QStringLiteral("Müşteri"), cariKutusu);
    btnMusteri->setObjectName(QStringLiteral("btnMusteri"));
    btnMusteri->setFocusPolicy(Qt::NoFocus);
    btnMusteri->setEnabled(EkranKaydi::var(Ekran::musteriListesi));
    if (!btnMusteri->isEnabled())
        btnMusteri->setToolTip(QStringLiteral("Cari ekranları bu kurulumda yok"));
    chkIstihbarat = new QCheckBox(QStringLiteral("İSTİHBARAT"), cariKutusu);
    chkIstihbarat->setFocusPolicy(Qt::NoFocus);
    cbFisYazdirma = new QComboBox(cariKutusu);
    cbFisYazdirma->addItems(
        {QStringLiteral("Kapalı"), QStringLiteral("Önizle"), QStringLiteral("Yazdır")});
    cbsatisFiyati = new QComboBox(cariKutusu);
    cbsatisFiyati->addItems({QStringLiteral("Fiyat 1"), QStringLiteral("Fiyat 2")});
    // Two rows that fit a 600-pixel panel with touch-sized letters: the customer box spans the
    // price label's column, the check box sits under the customer list's key.
    cl->addWidget(new QLabel(QStringLiteral("Cari Kart Ara"), cariKutusu), 0, 0);
    cl->addWidget(edtCariBul, 0, 1);
    cl->addWidget(cbCari, 0, 2, 1, 2);
    cl->addWidget(btnMusteri, 0, 4);
    cl->addWidget(new QLabel(QStringLiteral("Fiş Yazdır"), cariKutusu), 1, 0);
    cl->addWidget(cbFisYazdirma, 1, 1);
    cl->addWidget(new QLabel(QStringLiteral("Fiyat"), cariKutusu), 1, 2, Qt::AlignRight);
    cl->addWidget(cbsatisFiyati, 1, 3);
    cl->addWidget(chkIstihbarat, 1, 4);
    cl->setColumnStretch(1, 1);
    cl->setColumnStretch(3, 1);
    // Tight boxes leave the basket a few more rows on a 768-line screen.
    cl->setContentsMargins(8, 4, 8, 6);
    cl->setVerticalSpacing(4);
    return cariKutusu;
}

Tgrid* ThizliSatisForm::sepetKur(QWidget* panel)
{
    qTmpSatis = new QSqlQueryModel(this);
    grdHizliSatis = new Tgrid(panel);
    grdHizliSatis->setObjectName(QStringLiteral("grdHizliSatis"));
    grdHizliSatis->setKaynak(qTmpSatis);
    grdHizliSatis->setSutunlar({
        {QStringLiteral("adi"), QStringLiteral("Ürün Adı"), GridBicim::Metin, false, 215},
        {QStringLiteral("adet"), QStringLiteral("Miktar"), GridBicim::Sayi, false, 72},
        {QStringLiteral("Fiyat"), QStringLiteral("Fiyat"), GridBicim::ParaTL, false, 98},
        {QStringLiteral("iskonto"), QStringLiteral("iSK."), GridBicim::Para, false, 60},
        {QStringLiteral("Toplam"), QStringLiteral("Toplam"), GridBicim::ParaTL},
    });
    grdHizliSatis->setBosMetin(QString());
    grdHizliSatis->setArtimliArama(false);
    QTreeView* v = grdHizliSatis->gorunum();
    v->setSortingEnabled(false);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setFocusPolicy(Qt::NoFocus);
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->viewport()->installEventFilter(this);
    connect(v, &QTreeView::doubleClicked, this, [this](const QModelIndex& i) {
        const GridSutun* s = grdHizliSatis->model()->sutunBilgisi(i.column());
        if (s && satirSecilebilir())
            satis->satirDuzenle(aktifSatirId(), s->alan);
        barkodaOdaklan();
    });
    return grdHizliSatis;
}

QGroupBox* ThizliSatisForm::paraUstuKutusuKur(QWidget* panel)
{
    auto* paraKutusu = new QGroupBox(QStringLiteral("Para Üstü Hesaplama"), panel);
    auto* pl = new QGridLayout(paraKutusu);
    cbAlinanPara = new QComboBox(paraKutusu);
    cbAlinanPara->setObjectName(QStringLiteral("cbAlinanPara"));
    cbAlinanPara->setEditable(true);
    cbAlinanPara->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbAlinanPara->setMinimumContentsLength(4);
    cbAlinanPara->addItems({QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("20"),
                            QStringLiteral("200"), QStringLiteral("5"), QStringLiteral("50")});
    cbAlinanPara->setCurrentIndex(-1);
    cbAlinanPara->lineEdit()->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9,]*")), cbAlinanPara));
    edtParaUstu = new QLineEdit(paraKutusu);
    edtParaUstu->setObjectName(QStringLiteral("edtParaUstu"));
    edtParaUstu->setReadOnly(true);
    edtParaUstu->setMinimumWidth(100); // "1.249,05" whole at its large size
    edtParaUstu->setFocusPolicy(Qt::NoFocus);
    iade = new QCheckBox(QStringLiteral("İADE"), paraKutusu);
    iade->setFocusPolicy(Qt::NoFocus);
    btnSatirAdetArttir = buton(QStringLiteral("+"), paraKutusu);
    btnSatirAdetEksilt = buton(QStringLiteral("−"), paraKutusu);
    for (QPushButton* b : {btnSatirAdetArttir, btnSatirAdetEksilt}) {
        b->setFixedWidth(48);
        b->setStyleSheet(QStringLiteral("padding: 0px;")); // the sign fills the narrow key
        QFont f = b->font();
        f.setPointSize(20);
        f.setBold(true);
        b->setFont(f);
    }
    pl->addWidget(new QLabel(QStringLiteral("Alınan"), paraKutusu), 0, 0);
    pl->addWidget(cbAlinanPara, 0, 1);
    pl->addWidget(new QLabel(QStringLiteral("Para Üstü"), paraKutusu), 0, 2);
    pl->addWidget(edtParaUstu, 0, 3);
    pl->addWidget(iade, 0, 4);
    pl->addWidget(btnSatirAdetArttir, 0, 5);
    pl->addWidget(btnSatirAdetEksilt, 0, 6);
    pl->setColumnStretch(1, 1);
    pl->setColumnStretch(3, 1);
    pl->setHorizontalSpacing(4);
    pl->setContentsMargins(8, 4, 8, 6);
    return paraKutusu;
}

QHBoxLayout* ThizliSatisForm::toplamSatiriKur(QWidget* panel)
{
    auto* alt = new QHBoxLayout;
    btnKapat = buton(QStringLiteral("Kapat (Esc)"), panel, 60);
    btnKapat->setObjectName(QStringLiteral("btnKapat"));
    edtToplam = new QLineEdit(panel);
    edtToplam->setObjectName(QStringLiteral("edtToplam"));
    edtToplam->setReadOnly(true);
    edtToplam->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edtToplam->setFocusPolicy(Qt::NoFocus);
    edtToplam->installEventFilter(this);
    auto* saat = new QVBoxLayout;
    lbl1 = new QLabel(panel);
    lbl1->setObjectName(QStringLiteral("lbl1"));
    lbl2 = new QLabel(panel);
    lbl2->setObjectName(QStringLiteral("lbl2"));
    lbl1->installEventFilter(this);
    lbl2->installEventFilter(this);
    saat->addWidget(lbl1, 0, Qt::AlignCenter);
    saat->addWidget(lbl2, 0, Qt::AlignCenter);
    auto* butonlar = new QVBoxLayout;
    butonlar->addWidget(btnKapat);
    alt->addLayout(butonlar);
    alt->addLayout(saat);
    auto* toplamlar = new QVBoxLayout;
    toplamlar->addWidget(edtToplam);
    auto* alti = new QHBoxLayout;
    Kar = new QLabel(QStringLiteral("K."), panel);
    Kar->setObjectName(QStringLiteral("Kar"));
    KrediKart = new QLabel(panel);
    KrediKart->setObjectName(QStringLiteral("KrediKart"));
    // The sales reports, open to whoever works the till: no permission is asked here.
    btnRaporlar = buton(QStringLiteral("RAPORLAR"), panel, 36);
    btnRaporlar->setObjectName(QStringLiteral("btnRaporlar"));
    btnRaporlar->setEnabled(EkranKaydi::var(Ekran::hizliSatisRaporlari));
    if (!btnRaporlar->isEnabled())
        btnRaporlar->setToolTip(QStringLiteral("Rapor ekranları bu kurulumda yok"));
    connect(btnRaporlar, &QPushButton::clicked, this, [this] {
        EkranKaydi::ac(Ekran::hizliSatisRaporlari, this);
        barkodaOdaklan();
    });
    alti->addWidget(Kar);
    alti->addStretch();
    // Under the close key, so the sums beside the total keep their room.
    butonlar->addWidget(btnRaporlar);
    alti->addStretch();
    alti->addWidget(KrediKart);
    toplamlar->addLayout(alti);
    alt->addLayout(toplamlar, 1);
    return alt;
}

void ThizliSatisForm::panelBagla()
{
    cariBulunan = new AramaModeli(this);
    cariArama = new AramaIsi(cariBulunan, this);
    connect(cariArama, &AramaIsi::bitti, this, [this] {
        QStringList l;
        for (int r = 0; r < cariBulunan->rowCount(); ++r)
            l << cariBulunan->index(r, 0).data().toString();
        cariKutusunuDoldur(l);
    });
    connect(edtCariBul, &QLineEdit::textChanged, this, &ThizliSatisForm::cariListesiniDoldur);
    connect(btnMusteri, &QPushButton::clicked, this, [this] {
        EkranKaydi::ac(Ekran::musteriListesi, this);
        barkodaOdaklan();
    });
    // The customer information card whenever a customer is chosen while "İSTİHBARAT" is ticked:
    // also when the cashier picks the customer that was chosen already.
    connect(cbCari, &QComboBox::currentTextChanged, this, &ThizliSatisForm::istihbaratGoster);
    connect(cbCari, &QComboBox::activated, this,
            [this] { istihbaratGoster(cbCari->currentText()); });
    connect(cbsatisFiyati, &QComboBox::currentIndexChanged, this, [this](int i) {
        satis->fiyatAlani = i == 0 ? QStringLiteral("satisfiyat1") : QStringLiteral("satisfiyat2");
        barkodaOdaklan();
    });
    connect(cbFisYazdirma, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            tamamla->fisModu = FisModu(i);
        if (i >= 0 && isVisible())
            HizliSatis::fisModuKaydet(i);
        barkodaOdaklan();
    });
    connect(cbAlinanPara, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        const double toplam = sayiOku(edtToplam->text());
        if (const auto ustu = HizliSatis::paraUstu(t, toplam))
            edtParaUstu->setText(*ustu);
    });
    connect(iade, &QCheckBox::clicked, this, &ThizliSatisForm::iadeModuDegisti);
    connect(btnSatirAdetArttir, &QPushButton::clicked, this,
            [this] { btnSatirAdetArttirClick(true); });
    connect(btnSatirAdetEksilt, &QPushButton::clicked, this,
            [this] { btnSatirAdetArttirClick(false); });
    connect(btnSatirSil, &QPushButton::clicked, this, &ThizliSatisForm::btnSatirSilClick);
    connect(btnSatisBeklet, &QPushButton::clicked, this, &ThizliSatisForm::btnSatisBekletClick);
    connect(btnSatirIskonto, &QPushButton::clicked, this, &ThizliSatisForm::btnSatirIskontoClick);
    connect(btnSatisIptal, &QPushButton::clicked, this, &ThizliSatisForm::btnSatisIptalClick);
    connect(btnKapat, &QPushButton::clicked, this, &ThizliSatisForm::reject);
}

void ThizliSatisForm::fisMenusuKur()
{
    // The receipt menu: on the receipt mode box and on the basket.
    FisYazdr2 = new QAction(QStringLiteral("Fis Yazdır"), this);
    RaporTasarla1 = new QAction(QStringLiteral("Rapor Tasarım"), this);
    connect(FisYazdr2, &QAction::triggered, this, &ThizliSatisForm::FisYazdr2Click);
    connect(RaporTasarla1, &QAction::triggered, this, &ThizliSatisForm::RaporTasarla1Click);
    for (QWidget* w :
         {static_cast<QWidget*>(cbFisYazdirma), static_cast<QWidget*>(grdHizliSatis->gorunum())}) {
        w->addAction(FisYazdr2);
        w->addAction(RaporTasarla1);
        w->setContextMenuPolicy(Qt::ActionsContextMenu);
    }
}

QWidget* ThizliSatisForm::odemeSatiriKur(QWidget* panel)
{
    auto* satir = new QWidget(panel);
    auto* l = new QHBoxLayout(satir);
    l->setContentsMargins(0, 2, 0, 0);
    l->setSpacing(6);
    auto odemeButonu = [&](const QString& baslik, const char* ad) {
        QPushButton* b = buton(baslik, satir, 64);
        b->setObjectName(QString::fromLatin1(ad));
        return b;
    };
    btnNakit_satis = odemeButonu(QStringLiteral("Nakit (F2)"), "btnNakit_satis");
    btnKk_satis = odemeButonu(QStringLiteral("Kredi Kartı (F3)"), "btnKk_satis");
    btnVeresiye_satis = odemeButonu(QStringLiteral("Veresiye (F4)"), "btnVeresiye_satis");
    BtnCekmece = odemeButonu(QStringLiteral("Çekmece"), "BtnCekmece");
    l->addWidget(btnNakit_satis, 5);
    l->addWidget(btnKk_satis, 6);
    l->addWidget(btnVeresiye_satis, 5);
    l->addWidget(BtnCekmece, 3);
    connect(btnNakit_satis, &QPushButton::clicked, this, &ThizliSatisForm::btnNakit_satisClick);
    connect(btnKk_satis, &QPushButton::clicked, this, &ThizliSatisForm::btnKk_satisClick);
    connect(btnVeresiye_satis, &QPushButton::clicked, this,
            &ThizliSatisForm::btnVeresiye_satisClick);
    connect(BtnCekmece, &QPushButton::clicked, this, &ThizliSatisForm::BtnCekmeceClick);
    return satir;
}

QWidget* ThizliSatisForm::urunBulKur()
{
    auto* w = new QWidget(this);
    auto* l = new QVBoxLayout(w);
    edtUrunBul = new QLineEdit(w);
    edtUrunBul->setObjectName(QStringLiteral("edtUrunBul"));
    edtUrunBul->setPlaceholderText(QStringLiteral("Ürün adı yazınız, barkod için Enter'a basınız"));
    edtUrunBul->setMinimumHeight(44);
    edtUrunBul->installEventFilter(this);
    qUrun = new AramaModeli(this);
    urunArama = new AramaIsi(qUrun, this);
    qUrunSecim = new SecimModeli(this);
    qUrunSecim->setSourceModel(qUrun);
    grdUrunAra = new Tgrid(w);
    grdUrunAra->setObjectName(QStringLiteral("grdUrunAra"));
    grdUrunAra->setKaynak(qUrunSecim);
    grdUrunAra->setSutunlar({
        {QStringLiteral("Secim"), QStringLiteral("Seçim"), GridBicim::Onay, true, 66},
        {QStringLiteral("barkod"), QStringLiteral("Barkod"), GridBicim::Metin, false, 140},
        {QStringLiteral("stokadi"), QStringLiteral("Ürün Adı"), GridBicim::Metin, false, 140},
        {QStringLiteral("satisfiyat1"), QStringLiteral("Fiyat"), GridBicim::ParaTL},
    });
    grdUrunAra->setSatirYuksekligi(28);
    grdUrunAra->setBosMetin(QStringLiteral("Ürün bulunamadı"));
    grdUrunAra->gorunum()->setSortingEnabled(false);
    grdUrunAra->gorunum()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdUrunAra->gorunum()->setSelectionMode(QAbstractItemView::MultiSelection);
    connect(grdUrunAra, &Tgrid::satirCiftTiklandi, this, &ThizliSatisForm::urunCiftTiklandi);
    // A click on the header of the marks clears them all; without sorting the header would
    // take no clicks.
    grdUrunAra->gorunum()->header()->setSectionsClickable(true);
    connect(grdUrunAra->gorunum()->header(), &QHeaderView::sectionClicked, this, [this](int c) {
        if (c == 0)
            qUrunSecim->temizle();
    });
    // The row selection follows the marks.
    connect(qUrunSecim, &SecimModeli::isaretlerDegisti, this, [this] {
        QTreeView* v = grdUrunAra->gorunum();
        QItemSelection secim;
        GridModeli* m = grdUrunAra->model();
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->deger(r, QStringLiteral("Secim")).toInt() == 1)
                secim.select(m->index(r, 0), m->index(r, m->columnCount() - 1));
        v->selectionModel()->select(secim, QItemSelectionModel::ClearAndSelect);
    });
    connect(edtUrunBul, &QLineEdit::textChanged, this, [this] { urunListesiniYenile(false); });
    // The bulk price change of the marked products, from the list's context menu.
    menuTopluFiyat = new QAction(QStringLiteral("Seçili Ürün İşlemleri"), grdUrunAra);
    grdUrunAra->gorunum()->setContextMenuPolicy(Qt::ActionsContextMenu);
    grdUrunAra->gorunum()->addAction(menuTopluFiyat);
    connect(menuTopluFiyat, &QAction::triggered, this, &ThizliSatisForm::menuTopluFiyatClick);
    auto* tuslar = new QGridLayout;
    btnYeniStok = buton(QStringLiteral("Stok Ekle"), w, 48);
    btnDuzenle = buton(QStringLiteral("Stok Düzenle"), w, 48);
    btnStkgiris = buton(QStringLiteral("Stok Giriş"), w, 48);
    btnEtiketYaz = buton(QStringLiteral("Seçil Etiket Yaz"), w, 48);
    // The stock screens come with the stock module; without it their keys stay off.
    btnYeniStok->setEnabled(EkranKaydi::var(Ekran::yeniStokKarti));
    btnDuzenle->setEnabled(EkranKaydi::kayitAcicisiVar(Ekran::stokKartiDuzenle));
    btnStkgiris->setEnabled(EkranKaydi::kayitAcicisiVar(Ekran::stokGiris));
    connect(btnYeniStok, &QPushButton::clicked, this, [this] { stokEkranlari(0); });
    connect(btnDuzenle, &QPushButton::clicked, this, [this] { stokEkranlari(1); });
    connect(btnStkgiris, &QPushButton::clicked, this, [this] { stokEkranlari(2); });
    connect(btnEtiketYaz, &QPushButton::clicked, this, &ThizliSatisForm::btnEtiketYazClick);
    tuslar->addWidget(btnYeniStok, 0, 0);
    tuslar->addWidget(btnDuzenle, 0, 1);
    tuslar->addWidget(btnStkgiris, 1, 0);
    tuslar->addWidget(btnEtiketYaz, 1, 1);
    l->addWidget(edtUrunBul);
    l->addWidget(grdUrunAra, 1);
    l->addLayout(tuslar);
    return w;
}

QGroupBox* ThizliSatisForm::numaratorKur()
{
    auto* g = new QGroupBox(this);
    g->setObjectName(QStringLiteral("GroupBox1"));
    g->setFixedWidth(150);
    // Touch keys: no side padding, so "10" and the two-word key fit the narrow column.
    g->setStyleSheet(
        QStringLiteral("QPushButton { padding: 0px; min-height: 60px; "
                       "font-size: 15pt; font-weight: bold; }"
                       "QPushButton#btnParcaliSatis { font-size: 10pt; "
                       "min-height: 76px; }"
                       "QCheckBox { font-size: 9pt; font-weight: bold; spacing: 4px; }"));
    auto* l = new QGridLayout(g);
    l->setContentsMargins(4, 4, 4, 4);
    l->setSpacing(4);
    const QStringList tuslar{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                             QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                             QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"),
                             QStringLiteral("0"), QStringLiteral("10")};
    for (int i = 0; i < tuslar.size(); ++i) {
        QPushButton* b = buton(tuslar.at(i), g, 64);
        b->setObjectName(QStringLiteral("Button") + tuslar.at(i));
        connect(b, &QPushButton::clicked, this, [this, r = tuslar.at(i)] { NumaratorClick(r); });
        if (i < 9)
            l->addWidget(b, i / 3, i % 3);
        else if (i == 9)
            l->addWidget(b, 3, 0);
        else
            l->addWidget(b, 3, 1, 1, 2);
    }
    QPushButton* temizle = buton(QStringLiteral("TEMİZLE"), g, 64);
    temizle->setObjectName(QStringLiteral("Button11"));
    connect(temizle, &QPushButton::clicked, this, [this] {
        edtBarkod->clear();
        barkodaOdaklan();
    });
    l->addWidget(temizle, 4, 0, 1, 3);
    l->setRowStretch(5, 1);
    chkFiyatDegisim = new QCheckBox(QStringLiteral("Fiyat Değişim"), g);
    chkFiyatDegisim->setObjectName(QStringLiteral("chkFiyatDegisim"));
    chkFiyatDegisim->setFocusPolicy(Qt::NoFocus);
    l->addWidget(chkFiyatDegisim, 6, 0, 1, 3);
    btnParcaliSatis = buton(QStringLiteral("PARÇALI ÖDEME"), g, 80);
    btnParcaliSatis->setObjectName(QStringLiteral("btnParcaliSatis"));
    connect(btnParcaliSatis, &QPushButton::clicked, this, &ThizliSatisForm::btnParcaliSatisClick);
    l->addWidget(btnParcaliSatis, 7, 0, 1, 3);
    return g;
}

void ThizliSatisForm::UrunFiyatiGuncelle(qint64 stokId)
{
    if (FiyatIslemleri::urunFiyatiGuncelle(stokId, satis->fiyatAlani)) {
        sepetiYenile();
        urunListesiniYenile();
        tutarEditGuncelle();
        hizliSatisDoldur();
    }
    barkodaOdaklan();
}

void ThizliSatisForm::btnSatirIskontoClick()
{
    const int satir = aktifSatirId();
    if (satis->sepetBos() || satir == 0) {
        barkodaOdaklan();
        return;
    }
    if (const std::optional<double> oran = TfrmIskontoGiris::iskontoAl(this)) {
        FiyatIslemleri::satirIskontosu(satir, *oran);
        sepetiYenile();
        tutarEditGuncelle();
    }
    barkodaOdaklan();
}

void ThizliSatisForm::menuTopluFiyatClick()
{
    const QSet<int> secili = qUrunSecim->secililer();
    if (secili.isEmpty()) {
        duzMesaj(QStringLiteral("Lütfen listeden en az bir ürün seçiniz."));
        barkodaOdaklan();
        return;
    }
    if (const auto islem = TfrmTopluFiyat::al(this)) {
        QList<qint64> ids(secili.cbegin(), secili.cend());
        if (FiyatIslemleri::topluFiyatGuncelle(ids, islem->first, islem->second)) {
            urunListesiniYenile();
            hizliSatisDoldur();
        }
    }
    barkodaOdaklan();
}

void ThizliSatisForm::btnEtiketYazClick()
{
    const QSet<int> secili = qUrunSecim->secililer();
    if (secili.isEmpty()) {
        duzMesaj(QStringLiteral("Etiket basmak için ürün seçmelisiniz."));
        barkodaOdaklan();
        return;
    }
    TRapor rapor;
    RaporVeriSeti ds(HizliSatis::etiketAlanlari(),
                     HizliSatis::etiketSatirlari(QList<qint64>(secili.cbegin(), secili.cend())));
    rapor.veriSetiEkle(QStringLiteral("frxDBbarkod"), &ds);
    const QString hata = rapor.yukle(QStringLiteral("Raporlar\\stok_Barkod.fr3"));
    if (!hata.isEmpty())
        duzMesaj(hata);
    else
        dogrudanYazdir(rapor, QStringLiteral("POS58"));
    barkodaOdaklan();
}

void ThizliSatisForm::stokEkranlari(int hangisi)
{
    const int satir = grdUrunAra->aktifSatir();
    if (hangisi == 0) {
        EkranKaydi::ac(Ekran::yeniStokKarti, this);
    } else if (satir < 0) {
        if (hangisi == 1)
            duzMesaj(QStringLiteral("Lütfen önce bir ürün seçin."));
        barkodaOdaklan();
        return;
    } else {
        QSqlRecord r;
        for (const QString& alan : {QStringLiteral("id"), QStringLiteral("stokkodu")}) {
            r.append(QSqlField(alan, QMetaType(QMetaType::QString)));
            r.setValue(alan, grdUrunAra->model()->deger(satir, alan));
        }
        EkranKaydi::kayitAc(
            hangisi == 1 ? QString(Ekran::stokKartiDuzenle) : QString(Ekran::stokGiris), r, this);
    }
    urunListesiniYenile();
    barkodaOdaklan();
}

void ThizliSatisForm::NumaratorClick(const QString& rakamlar)
{
    edtBarkod->setText(HizliSatis::numaratorMetni(edtBarkod->text(), rakamlar));
    barkodaOdaklan();
    edtBarkod->end(false);
}

void ThizliSatisForm::btnParcaliSatisClick()
{
    // The sale empties the basket itself; the screen only shows it, before the message.
    ParcaliOdeme::parcaliSatis(
        cbCari->currentText(),
        [this](Para toplam) { return TfrmParcaliOdeme::ParcaliOdemeAl(toplam, this); },
        [this] { satisIptal(); });
    barkodaOdaklan();
}

QWidget* ThizliSatisForm::bekleyenKur()
{
    auto* w = new QWidget(this);
    auto* l = new QVBoxLayout(w);
    qBekleyen = new QSqlQueryModel(this);
    grdBekleyenSatislar = new Tgrid(w);
    grdBekleyenSatislar->setObjectName(QStringLiteral("grdBekleyenSatislar"));
    grdBekleyenSatislar->setKaynak(qBekleyen);
    grdBekleyenSatislar->setSutunlar({
        {QStringLiteral("beklemede"), QStringLiteral("Sıra No"), GridBicim::Tamsayi, false, 100},
        {QStringLiteral("Firma"), QStringLiteral("Müşteri"), GridBicim::Metin, false, 220},
        {QStringLiteral("tutar"), QStringLiteral("Tutar"), GridBicim::ParaTL},
    });
    grdBekleyenSatislar->setSatirYuksekligi(37);
    grdBekleyenSatislar->setArtimliArama(false);
    grdBekleyenSatislar->setBosMetin(QStringLiteral("Bekleyen satış yok"));
    grdBekleyenSatislar->gorunum()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(grdBekleyenSatislar, &Tgrid::satirCiftTiklandi, this,
            &ThizliSatisForm::bekleyenCiftTiklandi);
    connect(grdBekleyenSatislar, &Tgrid::aktifSatirDegisti, this,
            &ThizliSatisForm::bekleyenDetayiniGoster);

    auto* detay = new QGroupBox(QStringLiteral("Bekleyen Satış Detayları"), w);
    auto* dl = new QVBoxLayout(detay);
    qBekleyenDetay = new QSqlQueryModel(this);
    grdBekleyenDetay = new Tgrid(detay);
    grdBekleyenDetay->setKaynak(qBekleyenDetay);
    grdBekleyenDetay->setSutunlar({
        {QStringLiteral("adi"), QStringLiteral("Ürün Adı"), GridBicim::Metin, false, 240},
        {QStringLiteral("adet"), QStringLiteral("Adet"), GridBicim::Sayi},
        {QStringLiteral("Fiyat"), QStringLiteral("Fiyat"), GridBicim::ParaTL},
        {QStringLiteral("Toplam"), QStringLiteral("Toplam"), GridBicim::ParaTL},
    });
    grdBekleyenDetay->setSatirYuksekligi(32);
    grdBekleyenDetay->setArtimliArama(false);
    grdBekleyenDetay->gorunum()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dl->addWidget(grdBekleyenDetay);
    l->addWidget(grdBekleyenSatislar, 1);
    l->addWidget(detay, 1);
    // Held baskets of earlier days and runs are there from the start.
    bekleyenleriYenile();
    return w;
}

void ThizliSatisForm::bekleyenleriYenile()
{
    const int once = grdBekleyenSatislar->aktifSatir();
    qBekleyen->setQuery(BekleyenSatislar::listeSorgusu(), myConn());
    if (qBekleyen->rowCount() > 0)
        grdBekleyenSatislar->setAktifSatir(qBound(0, once, qBekleyen->rowCount() - 1));
    bekleyenDetayiniGoster();
}

void ThizliSatisForm::bekleyenDetayiniGoster()
{
    // Without a held row the number is null and matches no line: 0 would be the open basket.
    const QVariant no = grdBekleyenSatislar->aktifSatir() < 0
                            ? QVariant()
                            : grdBekleyenSatislar->aktifDeger(QStringLiteral("beklemede"));
    QSqlQuery q(myConn());
    q.prepare(BekleyenSatislar::detaySorgusu());
    q.bindValue(QStringLiteral(":no"), no);
    q.exec();
    qBekleyenDetay->setQuery(std::move(q));
}

void ThizliSatisForm::btnSatisBekletClick()
{
    if (BekleyenSatislar::beklet(cbCari->currentText())) {
        satisIptal();
        bekleyenleriYenile();
    }
    barkodaOdaklan();
}

void ThizliSatisForm::btnSatisIptalClick()
{
    if (BekleyenSatislar::iptalOnaylandi())
        satisIptal();
    barkodaOdaklan();
}

void ThizliSatisForm::bekleyenCiftTiklandi(int satir)
{
    const int no = grdBekleyenSatislar->model()->deger(satir, QStringLiteral("beklemede")).toInt();
    if (const std::optional<QString> cari = BekleyenSatislar::cagir(no)) {
        sepetiYenile();
        bekleyenleriYenile();
        // The customer it was parked for comes back with it.
        if (!cari->isEmpty()) {
            if (cbCari->findText(*cari) < 0)
                cbCari->addItem(*cari);
            cbCari->setCurrentIndex(cbCari->findText(*cari));
        }
        tutarEditGuncelle();
    }
    barkodaOdaklan();
}

QWidget* ThizliSatisForm::hizliSatisKur()
{
    pcHS = new ThizliSatisSayfalari(this);
    connect(pcHS, &ThizliSatisSayfalari::kutuTiklandi, this, &ThizliSatisForm::lblAdClick);
    connect(pcHS->HzlTuAyarla1, &QAction::triggered, this, &ThizliSatisForm::HzlTuAyarla1Click);
    connect(pcHS, &QTabWidget::tabBarClicked, this, &ThizliSatisForm::barkodaOdaklan);
    return pcHS;
}

void ThizliSatisForm::hizliSatisDoldur()
{
    pcHS->hizliSatisDoldur();
}

void ThizliSatisForm::lblAdClick(qint64 stokId)
{
    if (chkFiyatDegisim->isChecked()) {
        UrunFiyatiGuncelle(stokId);
        return;
    }
    if (stokId <= 0)
        return;
    // "3*" typed before the touch adds three; digits without "*" stay for the next scan.
    satis->FAdetCarpan = HizliSatisButonlari::adetCarpani(edtBarkod->text());
    if (edtBarkod->text().contains(QLatin1Char('*')))
        edtBarkod->clear();
    try {
        satis->barkodOku(QString::number(stokId));
    } catch (const VeritabaniHatasi& h) {
        qWarning("hızlı satış düğmesi: %s", qUtf8Printable(h.teknik()));
        hataMesaji(QStringLiteral("Hata: ") + h.metin());
    }
    satis->FAdetCarpan = 1;
    barkodaOdaklan();
}

void ThizliSatisForm::HzlTuAyarla1Click()
{
    EkranKaydi::ac(Ekran::hizliSatisButonlari, this);
    hizliSatisDoldur();
    barkodaOdaklan();
}

void ThizliSatisForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    qUrunSecim->temizle();
    hizliSatisDoldur();
    const QSignalBlocker b(cbFisYazdirma);
    cbFisYazdirma->setCurrentIndex(qBound(0, HizliSatis::fisModuOku(), 2));
    tamamla->fisModu = FisModu(cbFisYazdirma->currentIndex());
    ikinciEkranAc();
    barkodaOdaklan();
}

void ThizliSatisForm::barkodaOdaklan()
{
    if (edtBarkod->isEnabled())
        edtBarkod->setFocus();
}

int ThizliSatisForm::aktifSatirId() const
{
    return grdHizliSatis->aktifDeger(QStringLiteral("id")).toInt();
}

void ThizliSatisForm::sepetiYenile()
{
    // The lines as they were, to find the one this change added or altered: the cashier must see
    // it without scrolling, and the line keys act on it next.
    const auto degerleri = [this](int r) {
        const QSqlRecord k = qTmpSatis->record(r);
        QVariantList l;
        for (int c = 0; c < k.count(); ++c)
            l << k.value(c);
        return l;
    };
    QHash<int, QVariantList> once;
    for (int r = 0; r < qTmpSatis->rowCount(); ++r)
        once.insert(qTmpSatis->record(r).value(QStringLiteral("id")).toInt(), degerleri(r));
    const int eski = grdHizliSatis->aktifSatir();
    qTmpSatis->setQuery(QStringLiteral("select * from tmpsatis where beklemede = 0 order by id"),
                        myConn());
    while (qTmpSatis->canFetchMore())
        qTmpSatis->fetchMore();
    int yeniId = 0;
    int degisenId = 0;
    for (int r = 0; r < qTmpSatis->rowCount(); ++r) {
        const int id = qTmpSatis->record(r).value(QStringLiteral("id")).toInt();
        const auto o = once.constFind(id);
        if (o == once.cend())
            yeniId = id; // in id order: the last one is the newest
        else if (degisenId == 0 && *o != degerleri(r))
            degisenId = id;
    }
    const GridModeli* m = grdHizliSatis->model();
    const int satirSayisi = grdHizliSatis->gorunum()->model()->rowCount();
    if (const int hedefId = yeniId ? yeniId : degisenId) {
        for (int r = 0; r < satirSayisi; ++r)
            if (m->deger(r, QStringLiteral("id")).toInt() == hedefId) {
                grdHizliSatis->setAktifSatir(r);
                return;
            }
    }
    // A line taken out: the cursor stays where it was, on the line that moved up.
    const int satir = qMin(qMax(eski, 0), satirSayisi - 1);
    if (satir >= 0)
        grdHizliSatis->setAktifSatir(eski < 0 ? satirSayisi - 1 : satir);
}

void ThizliSatisForm::tutarEditGuncelle()
{
    satis->tutarEditGuncelle();
}

void ThizliSatisForm::satisIptal()
{
    // Parking and the split sale take the lines out of the open basket themselves: what the
    // grid still shows counts as the basket being emptied, and the grid is read again always.
    const bool doluydu = qTmpSatis->rowCount() > 0 || !satis->sepetBos();
    satis->satisIptal();
    sepetiYenile();
    if (doluydu) {
        edtToplam->setText(QStringLiteral("0,00 ₺"));
        cbAlinanPara->setCurrentIndex(-1);
        cbAlinanPara->clearEditText();
        edtParaUstu->clear();
        edtBarkod->clear();
        barkodaOdaklan();
    }
    edtCariBul->clear();
    cariListesiniDoldur();
    tutarEditGuncelle();
}

void ThizliSatisForm::btnSatirAdetArttirClick(bool arttir)
{
    if (const int id = aktifSatirId())
        satis->satirAdetDegistir(id, arttir);
    barkodaOdaklan();
}

void ThizliSatisForm::btnSatirSilClick()
{
    if (const int id = aktifSatirId())
        satis->satirSil(id);
    else
        sepetiYenile();
    barkodaOdaklan();
}

QColor ThizliSatisForm::modRengi() const
{
    // Return mode is light green, the till's colour for it since its first day.
    return iade->isChecked() ? skinRengi(SkinRengi::IadeZemini) : QColor();
}

void ThizliSatisForm::renkleriUygula(const QColor& renk)
{
    const QString arka = (renk.isValid() ? renk : skinRengi(SkinRengi::Giris)).name();
    edtBarkod->setStyleSheet(QStringLiteral("background: ") + arka + QLatin1Char(';'));
    grdHizliSatis->gorunum()->setStyleSheet(
        renk.isValid()
            ? QStringLiteral("QTreeView { background: %1; alternate-background-color: %1; }"
                             "QTreeView::item { background: %1; color: black; }"
                             "QTreeView::item:selected { background: %2; color: white; }")
                  .arg(renk.name(), renk.darker(250).name())
            : QString());
}

void ThizliSatisForm::iadeModuDegisti()
{
    satis->iade = iade->isChecked();
    renkleriUygula(modRengi());
    barkodaOdaklan();
}

void ThizliSatisForm::cariListesiniDoldur()
{
    const QString t = edtCariBul->text();
    if (!t.isEmpty()) {
        // Each key cancels the search before; the list is filled when the rows are in.
        cariArama->ara(HizliSatis::cariAramaSorgusu(t));
        return;
    }
    // The empty box is the till's starting state after every sale: set at once.
    cariArama->iptal();
    cariKutusunuDoldur(HizliSatis::cariListesi(QString()));
}

void ThizliSatisForm::cariKutusunuDoldur(const QStringList& l)
{
    {
        // Refilling the list is no choice of its own.
        const QSignalBlocker b(cbCari);
        cbCari->clear();
        cbCari->addItems(l);
        cbCari->setCurrentIndex(l.isEmpty() ? -1 : 0);
    }
    // A search that leaves one customer has chosen that customer. With several the first is
    // only preselected: a card popping up at every key would take the box from the cashier.
    if (!edtCariBul->text().isEmpty() && l.size() == 1)
        istihbaratGoster(l.first());
}

void ThizliSatisForm::istihbaratGoster(const QString& ad)
{
    if (!chkIstihbarat->isChecked())
        return;
    const std::optional<qint64> id = istihbaratCarisi(ad);
    if (!id)
        return;
    QSqlRecord kayit;
    kayit.append(QSqlField(QStringLiteral("id"), QMetaType(QMetaType::LongLong)));
    kayit.append(QSqlField(QStringLiteral("CARIADI"), QMetaType(QMetaType::QString)));
    kayit.setValue(0, *id);
    kayit.setValue(1, ad.trimmed());
    // Unticked when the card closes or cannot be shown.
    EkranKaydi::kayitAc(Ekran::musteriBilgiKarti, kayit, this);
    chkIstihbarat->setChecked(false);
    barkodaOdaklan();
}

void ThizliSatisForm::urunListesiniYenile(bool barkodIle)
{
    // Each key cancels the search of the key before; the list fills as rows arrive.
    urunArama->ara(HizliSatis::urunAramaSorgusu(edtUrunBul->text(), barkodIle));
}

void ThizliSatisForm::urunCiftTiklandi(int satir)
{
    const QVariant id = grdUrunAra->model()->deger(satir, QStringLiteral("id"));
    if (id.isNull())
        return;
    if (chkFiyatDegisim->isChecked()) {
        UrunFiyatiGuncelle(id.toLongLong());
        barkodaOdaklan();
        return;
    }
    satis->barkodOku(id.toString());
    edtUrunBul->clear();
    barkodaOdaklan();
}

void ThizliSatisForm::barkodEnter()
{
    if (chkFiyatDegisim->isChecked()) {
        if (const std::optional<qint64> id = satis->fiyatIcinUrunBul(edtBarkod->text())) {
            edtBarkod->clear();
            UrunFiyatiGuncelle(*id);
        }
        barkodaOdaklan();
        return;
    }
    const QString kalan = satis->barkodKutusuEnter(edtBarkod->text());
    edtBarkod->setText(kalan);
    barkodaOdaklan();
}

void ThizliSatisForm::btnNakit_satisClick()
{
    tamamla->nakitSatis(edtBarkod->text(), cbCari->currentText());
    barkodaOdaklan();
}

void ThizliSatisForm::btnKk_satisClick()
{
    tamamla->kartSatis(cbCari->currentText(), aktifSatirId());
    barkodaOdaklan();
}

void ThizliSatisForm::btnVeresiye_satisClick()
{
    tamamla->veresiyeSatis(cbCari->currentText());
    barkodaOdaklan();
}

void ThizliSatisForm::BtnCekmeceClick()
{
    barkodaOdaklan();
    if (tamamla->cekmeceAc)
        tamamla->cekmeceAc();
}

void ThizliSatisForm::FisYazdr2Click()
{
    tamamla->fisYazdir();
    barkodaOdaklan();
}

void ThizliSatisForm::RaporTasarla1Click()
{
    raporTasarla(tamamla->frxHsFis, QStringLiteral("Raporlar\\perakende_fis.fr3"), this);
    barkodaOdaklan();
}

void ThizliSatisForm::satisSonrasi()
{
    // The sale is committed and the basket gone: the screen starts over for the next customer,
    // keeping the change on show.
    iade->setChecked(false);
    iadeModuDegisti();
    sepetiYenile();
    edtToplam->setText(QStringLiteral("0,00 ₺"));
    cbAlinanPara->setCurrentIndex(-1);
    cbAlinanPara->clearEditText();
    edtBarkod->clear();
    edtCariBul->clear();
    cariListesiniDoldur();
    tutarEditGuncelle();
    barkodaOdaklan();
}

void ThizliSatisForm::reject()
{
    if (!onayAl(QStringLiteral("Hızlı Satış ekranından çıkıp Ana Menüye dönmek istiyor musunuz?")))
        return;
    if (!satis->sepetBos()) {
        if (!onayAl(QStringLiteral("Aktif Satış İşlemi İPTAL EDİLECEK. Eminmisiniz?")))
            return;
        satisIptal();
    }
    QDialog::reject();
}

bool ThizliSatisForm::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == edtBarkod && olay->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(olay);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (!edtBarkod->text().trimmed().isEmpty())
                barkodEnter();
            return true;
        }
    }
    if (nesne == edtUrunBul && olay->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(olay);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            urunListesiniYenile(true);
            return true;
        }
    }
    // The scanner types into the focus: moving over the basket or the total brings it back.
    if ((nesne == grdHizliSatis->gorunum()->viewport() || nesne == edtToplam) &&
        olay->type() == QEvent::Enter)
        barkodaOdaklan();
    if (nesne == lbl1 && olay->type() == QEvent::MouseButtonRelease)
        showMinimized();
    if (nesne == lbl2 && olay->type() == QEvent::MouseButtonDblClick)
        EkranKaydi::ac(Ekran::kullaniciDegistir, this);
    return QDialog::eventFilter(nesne, olay);
}

QWidget* ThizliSatisForm::klavyeKur()
{
    auto* sutun = new QWidget(this);
    auto* l = new QVBoxLayout(sutun);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(cxPageControl1, 1);
    tKeyboard = new TdokunmatikKlavye(sutun);
    tKeyboard->setObjectName(QStringLiteral("tKeyboard"));
    tKeyboard->setDuzen(TdokunmatikKlavye::Standard);
    // Its keys share the width of the tabs instead of widening the till past its monitor.
    tKeyboard->setMinimumWidth(0);
    tKeyboard->hide();
    l->addWidget(tKeyboard);
    // The key sits on the numeric pad, in the free space under "TEMİZLE".
    btn5 = buton(QStringLiteral("KLAVYE"), GroupBox1, 64);
    btn5->setObjectName(QStringLiteral("btn5"));
    static_cast<QGridLayout*>(GroupBox1->layout())->addWidget(btn5, 5, 0, 1, 3, Qt::AlignTop);
    btn5->setCheckable(true);
    connect(btn5, &QPushButton::clicked, this, &ThizliSatisForm::btn5Click);
    return sutun;
}

void ThizliSatisForm::btn5Click()
{
    tKeyboard->setDuzen(TdokunmatikKlavye::Standard);
    tKeyboard->setMinimumWidth(0);
    tKeyboard->setVisible(!tKeyboard->isVisible());
    btn5->setChecked(tKeyboard->isVisible());
    barkodaOdaklan();
}

void ThizliSatisForm::ikinciEkranaBagla()
{
    // The customer display follows every total; it never holds up the till.
    connect(satis, &HizliSatis::toplamDegisti, this, [](double toplam) {
        if (TfrmIkinciEkran* e = TfrmIkinciEkran::FfrmIkinciEkran())
            e->ToplamGuncelle(toplam);
    });
}

void ThizliSatisForm::ikinciEkranAc()
{
    if (TfrmIkinciEkran* e = TfrmIkinciEkran::hizliSatisIcinAc(this))
        e->ToplamGuncelle(satis->sepetToplami().tl());
}
