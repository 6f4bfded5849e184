#include "pos/hizliSatisFormF.h"

#include "accounts/cariIstihbarat.h"
#include "core/arama.h"
#include "core/ayarDosyasi.h"
#include "core/bicim.h"
#include "core/ekranKaydi.h"
#include "core/etkilesim.h"
#include "core/gridF.h"
#include "core/hamYazici.h"
#include "core/skin.h"
#include "core/veritabani.h"
#include "pos/hizliSatis.h"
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
#edtBarkod { font-size: 22pt; font-weight: bold; min-height: 52px; }
#edtToplam { font-size: 34pt; font-weight: bold; color: @koyuVurgu; background: @giris;
    border: 2px solid @vurgu; border-radius: 6px; min-height: 70px; }
#KrediKart { color: @ikincil; font-weight: bold; }
#Kar { color: @ikincil; }
#lbl1 { font-size: 20pt; font-weight: bold; color: @baslik; }
#lbl2 { font-size: 12pt; color: @baslik; }
#edtParaUstu { font-size: 16pt; font-weight: bold; color: @basari; }
#cbAlinanPara { font-size: 14pt; }
#hsDurum { color: @ikincil; padding: 2px 4px; }
QPushButton#btnNakit_satis, QPushButton#btnKk_satis, QPushButton#btnVeresiye_satis,
QPushButton#BtnCekmece { font-size: 15pt; border-radius: 6px; padding: 0 6px; min-height: 56px; }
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
    cxPageControl1->addTab(urunBulKur(), QStringLiteral("Ürün Bul"));
    cxPageControl1->tabBar()->setFocusPolicy(Qt::NoFocus);

    sbMetin = new QLabel(HizliSatis::durumMetni(), this);
    sbMetin->setObjectName(QStringLiteral("hsDurum"));

    auto* govde = new QHBoxLayout;
    govde->setSpacing(8);
    // The sale panel stands on the side the shop set up, the product tabs on the other.
    const AyarDosyasi ayar = AyarDosyasi::oku();
    panelSagda = ayar.satirSayisi() > 5 && ayar.satir(5) == QStringLiteral("Satış Ekranı Sağda");
    if (panelSagda) {
        govde->addWidget(cxPageControl1, 1);
        govde->addWidget(panel);
    } else {
        govde->addWidget(panel);
        govde->addWidget(cxPageControl1, 1);
    }
    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(8, 8, 8, 4);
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
    // A raw queue (no driver) is an ESC/POS printer: it gets the receipt on its character grid,
    // sent off the till's thread. A queue with a driver prints the page as laid out.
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
        return dogrudanYazdir(fis, yazici);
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
                      {Qt::Key_F4, &ThizliSatisForm::btnVeresiye_satisClick}};
    for (const auto& k : kisayollar)
        connect(new QShortcut(QKeySequence(k.tus), this), &QShortcut::activated, this, k.islev);
}

ThizliSatisForm::~ThizliSatisForm() = default;

QWidget* ThizliSatisForm::satisPaneliKur()
{
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("cxGroupBox1"));
    panel->setFixedWidth(600);
    auto* l = new QVBoxLayout(panel);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(6);
    l->addWidget(barkodKutusuKur(panel));
    l->addWidget(cariKutusuKur(panel));
    l->addWidget(sepetKur(panel), 1);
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
    cl->addWidget(new QLabel(QStringLiteral("Cari Kart Ara"), cariKutusu), 0, 0);
    cl->addWidget(edtCariBul, 0, 1);
    cl->addWidget(cbCari, 0, 2);
    cl->addWidget(btnMusteri, 0, 3);
    cl->addWidget(chkIstihbarat, 0, 4);
    cl->addWidget(new QLabel(QStringLiteral("Fiş Yazdır"), cariKutusu), 1, 0);
    cl->addWidget(cbFisYazdirma, 1, 1);
    cl->addWidget(new QLabel(QStringLiteral("Fiyat"), cariKutusu), 1, 2, Qt::AlignRight);
    cl->addWidget(cbsatisFiyati, 1, 3, 1, 2);
    cl->setColumnStretch(1, 1);
    cl->setColumnStretch(2, 1);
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
    cbAlinanPara->addItems({QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("20"),
                            QStringLiteral("200"), QStringLiteral("5"), QStringLiteral("50")});
    cbAlinanPara->setCurrentIndex(-1);
    cbAlinanPara->lineEdit()->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9,]*")), cbAlinanPara));
    edtParaUstu = new QLineEdit(paraKutusu);
    edtParaUstu->setObjectName(QStringLiteral("edtParaUstu"));
    edtParaUstu->setReadOnly(true);
    edtParaUstu->setFocusPolicy(Qt::NoFocus);
    iade = new QCheckBox(QStringLiteral("İADE"), paraKutusu);
    iade->setFocusPolicy(Qt::NoFocus);
    btnSatirAdetArttir = buton(QStringLiteral("+"), paraKutusu);
    btnSatirAdetEksilt = buton(QStringLiteral("−"), paraKutusu);
    for (QPushButton* b : {btnSatirAdetArttir, btnSatirAdetEksilt}) {
        b->setFixedWidth(64);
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
    pl->setContentsMargins(8, 4, 8, 6);
    return paraKutusu;
}

QHBoxLayout* ThizliSatisForm::toplamSatiriKur(QWidget* panel)
{
    auto* alt = new QHBoxLayout;
    btnSatirSil = buton(QStringLiteral("Satır Sil"), panel, 60);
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
    butonlar->addWidget(btnSatirSil);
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
    alti->addWidget(btnRaporlar);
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
    // The customer information card for a chosen customer, while "İSTİHBARAT" is ticked; the
    // box is unticked when the card closes or cannot be shown.
    connect(cbCari, &QComboBox::currentTextChanged, this, [this](const QString& ad) {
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
        EkranKaydi::kayitAc(Ekran::musteriBilgiKarti, kayit, this);
        chkIstihbarat->setChecked(false);
        barkodaOdaklan();
    });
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
    edtUrunBul->setPlaceholderText(QStringLiteral("Ürün adı yazınız, barkod için Enter'a basınız"));
    edtUrunBul->setMinimumHeight(44);
    edtUrunBul->installEventFilter(this);
    qUrun = new AramaModeli(this);
    urunArama = new AramaIsi(qUrun, this);
    qUrunSecim = new SecimModeli(this);
    qUrunSecim->setSourceModel(qUrun);
    grdUrunAra = new Tgrid(w);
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
    // A click on the header of the marks clears them all.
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
    l->addWidget(edtUrunBul);
    l->addWidget(grdUrunAra, 1);
    return w;
}

void ThizliSatisForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    qUrunSecim->temizle();
    const QSignalBlocker b(cbFisYazdirma);
    cbFisYazdirma->setCurrentIndex(qBound(0, HizliSatis::fisModuOku(), 2));
    tamamla->fisModu = FisModu(cbFisYazdirma->currentIndex());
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
    const int eski = grdHizliSatis->aktifSatir();
    qTmpSatis->setQuery(QStringLiteral("select * from tmpsatis where beklemede = 0"), myConn());
    const int satir = qMin(qMax(eski, 0), qTmpSatis->rowCount() - 1);
    if (satir >= 0)
        grdHizliSatis->setAktifSatir(eski < 0 ? qTmpSatis->rowCount() - 1 : satir);
}

void ThizliSatisForm::tutarEditGuncelle()
{
    satis->tutarEditGuncelle();
}

void ThizliSatisForm::satisIptal()
{
    const bool doluydu = !satis->sepetBos();
    satis->satisIptal();
    if (doluydu) {
        edtToplam->setText(QStringLiteral("0,00 ₺"));
        cbAlinanPara->setCurrentIndex(-1);
        cbAlinanPara->clearEditText();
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
    const QSignalBlocker b(cbCari);
    cbCari->clear();
    cbCari->addItems(l);
    cbCari->setCurrentIndex(l.isEmpty() ? -1 : 0);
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
    satis->barkodOku(id.toString());
    edtUrunBul->clear();
    barkodaOdaklan();
}

void ThizliSatisForm::barkodEnter()
{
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
