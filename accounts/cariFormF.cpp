#include "accounts/cariFormF.h"

#include "accounts/cariHareket.h"
#include "accounts/cariKarti.h"
#include "accounts/cariSablon.h"
#include "core/bicim.h"
#include "core/dialogCercevesi.h"
#include "core/dokunmatikKlavye.h"
#include "core/gridF.h"
#include "core/sayfaliModel.h"
#include "core/skin.h"
#include "reports/raporOnizlemeF.h"
#include "reports/raporTasarimF.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace
{
const QString sablonYolu = QStringLiteral("Raporlar\\cari_Hareket.fr3");

QPushButton* dugme(const QString& baslik, QWidget* parent, const QString& ad)
{
    return ekranDugmesi(baslik, parent, ad, 48);
}

const char* const stil = R"(
QLabel#alanEtiketi { font-weight: bold; color: @metin; }
QLineEdit#edtCariKod, QLineEdit#edtCariAdi { font-size: 14pt; font-weight: bold; }
QLabel[rakam="true"] { font-size: 13pt; font-weight: bold; color: @koyuVurgu; }
QLabel#lblBakiye { font-size: 15pt; font-weight: bold; }
QLabel#rakamEtiketi { font-weight: bold; color: @metin; }
)";
} // namespace

TcariForm::TcariForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TcariForm"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    pencereYerlestir(this, Yerlesim::Ortada, {1100, 700});
    setStyleSheet(
        renkliStil(QString::fromUtf8(stil)) +
        renkliDugmeStili(SkinRengi::Basari, QString(), QStringLiteral("QPushButton#btnKaydet")) +
        renkliDugmeStili(SkinRengi::Iptal, QString(), QStringLiteral("QPushButton#btnKapat")));

    kart = new CariKarti(this);
    hareketler = new CariHareketleri(this);

    pcCari = new QTabWidget(this);
    pcCari->setObjectName(QStringLiteral("pcCari"));
    cxTabSheet1 = bilgiSayfasiKur();
    cxTabSheet2 = hareketSayfasiKur();
    pcCari->addTab(cxTabSheet1, QStringLiteral("Cari Bilgileri"));
    pcCari->addTab(cxTabSheet2, QStringLiteral("Cari Hareketler"));

    btnKapat = dugme(QStringLiteral("Kapat / İptal"), this, QStringLiteral("btnKapat"));
    btnKapat->setMinimumWidth(170);
    btnKlavye = dugme(QStringLiteral("Klavye"), this, QStringLiteral("btnKlavye"));
    btnKlavye->setCheckable(true);
    auto* alt = new QHBoxLayout;
    alt->addWidget(btnKlavye);
    alt->addStretch();
    alt->addWidget(btnKapat);

    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(10, 10, 10, 10);
    ana->addWidget(pcCari, 1);
    ana->addLayout(alt);

    klavye = new TdokunmatikKlavye(this);
    klavye->setDuzen(TdokunmatikKlavye::Standard);
    klavye->hide();

    frxDsCariHareket = RaporVeriSeti(hareketler->model());
    frxCariHareket.setVarsayilanSablon(cariSablonu(QStringLiteral("cari_Hareket.fr3")));
    frxCariHareket.veriSetiEkle(QStringLiteral("frxDsCariHareket"), &frxDsCariHareket);
    frxCariHareket.veriSetiEkle(QStringLiteral("frxDsCariBakiye"), &frxDsCariBakiye);

    connect(kart, &CariKarti::degisti, this, &TcariForm::kayittanGoster);
    connect(btnKapat, &QPushButton::clicked, this, &TcariForm::reject);
    connect(btnKlavye, &QPushButton::clicked, this, &TcariForm::btnKlavyeClick);
    connect(pcCari, &QTabWidget::currentChanged, this, [this](int i) {
        if (pcCari->widget(i) == cxTabSheet2)
            cxTabSheet2Show();
    });
    connect(qApp, &QApplication::focusChanged, this, [this] {
        if (klavye->isVisible())
            klavyeyiYerlestir();
    });

    dtTarih1->setDate(QDate(2023, 1, 1));
    dtTarih2->setDate(QDate::currentDate());
    pcCari->setCurrentWidget(cxTabSheet1);
    kayittanGoster();
}

TcariForm::~TcariForm()
{
    disconnect(qApp, nullptr, this, nullptr);
}

QLineEdit* TcariForm::kutu(const QString& alan, const QString& ad)
{
    auto* e = new QLineEdit(this);
    e->setObjectName(ad);
    kutular.insert(alan, e);
    connect(e, &QLineEdit::textEdited, this,
            [this, alan](const QString& t) { kart->ayarla(alan, t); });
    return e;
}

QWidget* TcariForm::bilgiSayfasiKur()
{
    auto* sayfa = new QWidget(this);
    edtCariKod = kutu(QStringLiteral("CARIKODU"), QStringLiteral("edtCariKod"));
    edtCariAdi = kutu(QStringLiteral("CARIADI"), QStringLiteral("edtCariAdi"));
    edtGSM = kutu(QStringLiteral("gsm"), QStringLiteral("edtGSM"));
    edtTel = kutu(QStringLiteral("tel"), QStringLiteral("edtTel"));
    edtEposta = kutu(QStringLiteral("ePosta"), QStringLiteral("edtEposta"));
    cbCariTipi = new QComboBox(sayfa);
    cbCariTipi->setObjectName(QStringLiteral("cbCariTipi"));
    cbCariTipi->setModel(kart->tipler());
    cbCariTipi->setModelColumn(1);
    connect(cbCariTipi, &QComboBox::activated, this, [this](int i) {
        kart->ayarla(QStringLiteral("tip"), kart->tipler()->index(i, 0).data());
    });
    edtAciklama = new QPlainTextEdit(sayfa);
    edtAciklama->setObjectName(QStringLiteral("edtAciklama"));
    edtAciklama->setTabChangesFocus(true);
    connect(edtAciklama, &QPlainTextEdit::textChanged, this, [this] {
        if (!gosteriliyor)
            kart->ayarla(QStringLiteral("aciklama"), edtAciklama->toPlainText());
    });

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setVerticalSpacing(10);
    auto satir = [&](const QString& baslik, QWidget* w) {
        auto* l = new QLabel(baslik, sayfa);
        l->setObjectName(QStringLiteral("alanEtiketi"));
        form->addRow(l, w);
    };
    satir(QStringLiteral("Cari Kodu"), edtCariKod);
    satir(QStringLiteral("Cari Adı"), edtCariAdi);
    satir(QStringLiteral("Cari Tipi"), cbCariTipi);
    satir(QStringLiteral("GSM"), edtGSM);
    satir(QStringLiteral("Telefon"), edtTel);
    satir(QStringLiteral("E Posta"), edtEposta);
    satir(QStringLiteral("Not"), edtAciklama);

    btnEkle = dugme(QStringLiteral("+"), sayfa, QStringLiteral("btnEkle"));
    btnEkle->setToolTip(QStringLiteral("CARİ EKLEME"));
    btnSil = dugme(QStringLiteral("−"), sayfa, QStringLiteral("btnSil"));
    btnSil->setToolTip(QStringLiteral("Sil"));
    btnDuzenle = dugme(QStringLiteral("Düzenle"), sayfa, QStringLiteral("btnDuzenle"));
    btnKaydet = dugme(QStringLiteral("Kaydet"), sayfa, QStringLiteral("btnKaydet"));
    for (QPushButton* b : {btnEkle, btnSil})
        b->setMinimumWidth(64);
    auto* gezgin = new QHBoxLayout;
    gezgin->addWidget(btnEkle);
    gezgin->addWidget(btnSil);
    gezgin->addWidget(btnDuzenle);
    gezgin->addWidget(btnKaydet);
    gezgin->addStretch();
    connect(btnEkle, &QPushButton::clicked, this, [this] {
        kart->ekle();
        edtCariKod->setFocus();
    });
    connect(btnSil, &QPushButton::clicked, this, &TcariForm::btnSilClick);
    connect(btnDuzenle, &QPushButton::clicked, this, [this] { kart->duzenle(); });
    connect(btnKaydet, &QPushButton::clicked, this, &TcariForm::btnKaydetClick);

    auto* l = new QVBoxLayout(sayfa);
    l->setContentsMargins(24, 24, 24, 12);
    l->addLayout(form);
    l->addStretch();
    l->addLayout(gezgin);
    return sayfa;
}

QWidget* TcariForm::hareketSayfasiKur()
{
    auto* sayfa = new QWidget(this);
    dtTarih1 = new QDateEdit(sayfa);
    dtTarih1->setObjectName(QStringLiteral("dtTarih1"));
    dtTarih2 = new QDateEdit(sayfa);
    dtTarih2->setObjectName(QStringLiteral("dtTarih2"));
    for (QDateEdit* d : {dtTarih1, dtTarih2}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        d->setMinimumHeight(40);
    }
    btnListele = dugme(QStringLiteral("Listele"), sayfa, QStringLiteral("btnListele"));
    cxButton1 = dugme(QStringLiteral("Yazdır"), sayfa, QStringLiteral("cxButton1"));
    cxButton1->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* actTasarim = new QAction(QStringLiteral("Rapor Tasarım"), cxButton1);
    cxButton1->addAction(actTasarim);
    auto* ust = new QHBoxLayout;
    ust->addWidget(new QLabel(QStringLiteral("Başlangıç"), sayfa));
    ust->addWidget(dtTarih1);
    ust->addSpacing(12);
    ust->addWidget(new QLabel(QStringLiteral("Bitiş"), sayfa));
    ust->addWidget(dtTarih2);
    ust->addWidget(btnListele);
    ust->addStretch();
    ust->addWidget(cxButton1);
    connect(btnListele, &QPushButton::clicked, this, &TcariForm::btnListeleClick);
    connect(cxButton1, &QPushButton::clicked, this, &TcariForm::cxButton1Click);
    connect(actTasarim, &QAction::triggered, this, &TcariForm::RaporTasarla1Click);

    grdCariHareketler = new Tgrid(sayfa);
    grdCariHareketler->setObjectName(QStringLiteral("grdCariHareketler"));
    grdCariHareketler->setKaynak(hareketler->model());
    grdCariHareketler->setSutunlar({
        {QStringLiteral("tarihh"), QStringLiteral("Tarih"), GridBicim::TarihSaat, false, 160},
        {QStringLiteral("faturano"), QStringLiteral("Fatura No"), GridBicim::Metin, false, 120},
        {QStringLiteral("hareketadi"), QStringLiteral("Hareket Türü"), GridBicim::Metin, false,
         200},
        {QStringLiteral("odemeadi"), QStringLiteral("Ödeme Türü"), GridBicim::Metin, false, 130},
        {QStringLiteral("tutar"), QStringLiteral("Tutar"), GridBicim::Para, false, 120},
        {QStringLiteral("aciklama"), QStringLiteral("Açıklama"), GridBicim::Metin},
    });
    grdCariHareketler->setFiltreSatiri(true);
    grdCariHareketler->setBosMetin(QStringLiteral("Bu tarihler arasında hareket yok"));
    grdCariHareketler->gorunum()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdCariHareketler->setRenkKurali([](const std::function<QVariant(const QString&)>& deger) {
        return CariHareketleri::satirRengi(deger(QStringLiteral("hareketadi")).toString());
    });
    grdCariHareketler->setDetay(
        [this](int satir, QObject* sahip) -> QAbstractItemModel* {
            const qint64 faturaId =
                grdCariHareketler->model()->deger(satir, QStringLiteral("faturaid")).toLongLong();
            return CariHareketleri::detay(faturaId, sahip);
        },
        {{QStringLiteral("barkod"), QStringLiteral("Barkod"), GridBicim::Metin, false, 150},
         {QStringLiteral("stokadi"), QStringLiteral("Ürün"), GridBicim::Metin, false, 260},
         {QStringLiteral("miktar"), QStringLiteral("Miktar"), GridBicim::Sayi, false, 90},
         {QStringLiteral("fiyat"), QStringLiteral("Fiyat"), GridBicim::Para, false, 110},
         {QStringLiteral("iskonto"), QStringLiteral("İskonto"), GridBicim::Para, false, 100},
         {QStringLiteral("Tutar"), QStringLiteral("Tutar"), GridBicim::Para, false, 110}});
    grdCariHareketler->gorunum()->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* actSil = new QAction(QStringLiteral("Sil"), grdCariHareketler->gorunum());
    grdCariHareketler->gorunum()->addAction(actSil);
    connect(actSil, &QAction::triggered, this, &TcariForm::Sil1Click);

    auto rakam = [&](const QString& ad) {
        auto* l = new QLabel(QStringLiteral("0,00"), sayfa);
        l->setObjectName(ad);
        l->setProperty("rakam", true);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    lblToplam_Satis = rakam(QStringLiteral("lblToplam_Satis"));
    lblToplam_Alis = rakam(QStringLiteral("lblToplam_Alis"));
    lblToplam_Borclanma = rakam(QStringLiteral("lblToplam_Borclanma"));
    lblToplam_Odeme = rakam(QStringLiteral("lblToplam_Odeme"));
    lblBakiye = rakam(QStringLiteral("lblBakiye"));
    lblBakiye->installEventFilter(this);
    auto* rakamlar = new QGridLayout;
    const QList<QPair<QString, QLabel*>> liste = {
        {QStringLiteral("Toplam Satış"), lblToplam_Satis},
        {QStringLiteral("Toplam Alış"), lblToplam_Alis},
        {QStringLiteral("Toplam Borçlanma"), lblToplam_Borclanma},
        {QStringLiteral("Alınan Ödemeler"), lblToplam_Odeme},
        {QStringLiteral("Bakiye"), lblBakiye}};
    for (int i = 0; i < liste.size(); ++i) {
        auto* b = new QLabel(liste[i].first, sayfa);
        b->setObjectName(QStringLiteral("rakamEtiketi"));
        b->setAlignment(Qt::AlignRight);
        rakamlar->addWidget(b, 0, i);
        rakamlar->addWidget(liste[i].second, 1, i);
        rakamlar->setColumnStretch(i, 1);
    }

    auto* l = new QVBoxLayout(sayfa);
    l->addLayout(ust);
    l->addWidget(grdCariHareketler, 1);
    l->addLayout(rakamlar);
    return sayfa;
}

void TcariForm::kayittanGoster()
{
    gosteriliyor = true;
    setWindowTitle(kart->baslik());
    for (auto it = kutular.cbegin(); it != kutular.cend(); ++it) {
        const QString m = kart->deger(it.key()).toString();
        if (it.value()->text() != m)
            it.value()->setText(m);
    }
    const QString not_ = kart->deger(QStringLiteral("aciklama")).toString();
    if (edtAciklama->toPlainText() != not_)
        edtAciklama->setPlainText(not_);
    const QVariant tip = kart->deger(QStringLiteral("tip"));
    int secili = -1;
    for (int r = 0; r < kart->tipler()->rowCount(); ++r)
        if (!tip.isNull() && kart->tipler()->index(r, 0).data().toLongLong() == tip.toLongLong())
            secili = r;
    cbCariTipi->setCurrentIndex(secili);
    edtCariKod->setEnabled(!kart->kodKilitli());
    btnKaydet->setEnabled(kart->degisiklikVar());
    btnDuzenle->setEnabled(kart->durum() == CariKarti::Gozat && kart->id() > 0);
    btnSil->setEnabled(kart->durum() != CariKarti::Ekle && kart->id() > 0);
    gosteriliyor = false;
    if (!kart->odak().isEmpty())
        if (QLineEdit* e = kutular.value(kart->odak()))
            e->setFocus();
}

void TcariForm::yeniKayitModu(const QString& listeBasligi)
{
    kart->yeniKayit(listeBasligi);
    edtCariKod->setFocus();
}

void TcariForm::servisIcinYeniModu()
{
    kart->servisIcinYeni();
    edtCariKod->setFocus();
}

void TcariForm::hizliKayitModu(const QString& tipAdi)
{
    kart->hizliKayit(tipAdi);
    edtCariKod->setFocus();
}

bool TcariForm::duzenlemeModu(qint64 cariId)
{
    const bool var = kart->duzenlemeIcinAc(cariId);
    edtCariAdi->setFocus();
    return var;
}

void TcariForm::btnKaydetClick()
{
    if (kart->kaydet())
        accept();
}

void TcariForm::btnSilClick()
{
    if (kart->sil())
        accept();
}

void TcariForm::btnListeleClick()
{
    hareketler->listele(kart->id(), dtTarih1->date(), dtTarih2->date());
    rakamlariGoster();
}

void TcariForm::rakamlariGoster()
{
    const CariBakiyesi& b = hareketler->bakiye();
    lblToplam_Satis->setText(b.toplamSatis.bicim());
    lblToplam_Alis->setText(b.toplamAlis.bicim());
    lblToplam_Borclanma->setText(b.borclandi.bicim());
    lblToplam_Odeme->setText(b.odemeYapti.bicim());
    lblBakiye->setText(bakiyeMetni(b.bakiye()));
    lblBakiye->setStyleSheet(QStringLiteral("color: ") + bakiyeRengi(b.bakiye()).name());
    QVariantMap satir = b.satir();
    satir.insert(QStringLiteral("CARIKODU"), kart->deger(QStringLiteral("CARIKODU")));
    satir.insert(QStringLiteral("CARIADI"), kart->deger(QStringLiteral("CARIADI")));
    satir.insert(QStringLiteral("tar1"), hareketler->tar1());
    satir.insert(QStringLiteral("tar2"), hareketler->tar2());
    satir.insert(QStringLiteral("bakiyeMetni"), bakiyeMetni(b.bakiye()));
    frxDsCariBakiye.setSatir(satir);
}

void TcariForm::cxTabSheet2Show()
{
    btnListeleClick();
    frxCariHareket.korumaliYukle(sablonYolu);
}

void TcariForm::Sil1Click()
{
    if (hareketler->sil(*grdCariHareketler->model(), grdCariHareketler->aktifSatir()))
        rakamlariGoster();
}

void TcariForm::cxButton1Click()
{
    izgaraFiltresiyleOnizle(frxCariHareket, frxDsCariHareket, grdCariHareketler->filtre(), this);
}

void TcariForm::RaporTasarla1Click()
{
    raporTasarla(frxCariHareket, sablonYolu, this);
}

void TcariForm::btnKlavyeClick()
{
    klavye->setVisible(!klavye->isVisible());
    btnKlavye->setChecked(klavye->isVisible());
    if (klavye->isVisible()) {
        klavyeyiYerlestir();
        klavye->raise();
    }
}

void TcariForm::klavyeyiYerlestir()
{
    // Over the half of the card that is not being typed into.
    const int yukseklik = qMin(330, height() / 2);
    QWidget* odak = QApplication::focusWidget();
    const bool ustte = odak && isAncestorOf(odak) &&
                       odak->mapTo(this, QPoint(0, odak->height())).y() > height() / 2;
    klavye->setGeometry(10, ustte ? 10 : height() - yukseklik - 10, width() - 20, yukseklik);
}

void TcariForm::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    if (klavye && klavye->isVisible())
        klavyeyiYerlestir();
}

bool TcariForm::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == lblBakiye && olay->type() == QEvent::MouseButtonDblClick) {
        RaporTasarla1Click();
        return true;
    }
    return QDialog::eventFilter(nesne, olay);
}

void TcariForm::reject()
{
    if (kart->kapatilabilir())
        QDialog::reject();
}

namespace
{
template <class F> bool kartAc(QWidget* parent, F&& mod)
{
    TcariForm f(parent);
    mod(f);
    return f.exec() == QDialog::Accepted;
}
} // namespace

bool cariKartiYeni(const QString& listeBasligi, QWidget* parent)
{
    return kartAc(parent, [&](TcariForm& f) { f.yeniKayitModu(listeBasligi); });
}

bool cariKartiServisIcin(QWidget* parent)
{
    return kartAc(parent, [](TcariForm& f) { f.servisIcinYeniModu(); });
}

bool hizliCariKayit(const QString& tipAdi, QWidget* parent)
{
    return kartAc(parent, [&](TcariForm& f) { f.hizliKayitModu(tipAdi); });
}

bool cariKartiniDuzenle(qint64 cariId, QWidget* parent)
{
    return kartAc(parent, [&](TcariForm& f) { f.duzenlemeModu(cariId); });
}
