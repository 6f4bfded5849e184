#include "invoices/faturaIslemF.h"

#include "accounts/cariFormF.h"
#include "accounts/cariKarti.h"
#include "core/bicim.h"
#include "core/dialogCercevesi.h"
#include "core/gridF.h"
#include "core/skin.h"
#include "invoices/faturaKurallari.h"
#include "invoices/faturaSablon.h"
#include "pos/hizliUrunBulF.h"
#include "reports/raporOnizlemeF.h"
#include "reports/raporTasarimF.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>

namespace
{
QPushButton* dugme(const QString& baslik, QWidget* parent, const QString& ad)
{
    return ekranDugmesi(baslik, parent, ad, 48, 120);
}

QLineEdit* saltOkunur(QWidget* parent, const QString& ad)
{
    auto* e = new QLineEdit(parent);
    e->setReadOnly(true);
    e->setObjectName(ad);
    e->setFocusPolicy(Qt::ClickFocus);
    return e;
}

// The line cells are typed as text in Turkish ("12,5"): the model reads and checks it, so
// letters are refused with a message instead of being dropped by a spin box.
class KalemTemsilcisi : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override
    {
        auto* e = new QLineEdit(parent);
        e->setFrame(false);
        return e;
    }
    void setEditorData(QWidget* editor, const QModelIndex& i) const override
    {
        const QVariant v = i.data(Qt::EditRole);
        static_cast<QLineEdit*>(editor)->setText(
            v.typeId() == QMetaType::Double ? sayiBicim(v.toDouble()) : v.toString());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* m, const QModelIndex& i) const override
    {
        m->setData(i, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
    }
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(o, i).width(), 36);
    }
};

// The account box can be typed into, and such a box lays its list out at the height of the
// text: its rows get the finger-sized height of the other lists' rows.
class CariSatiriTemsilcisi : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        const QSize s = QStyledItemDelegate::sizeHint(o, i);
        return QSize(s.width(), qMax(s.height(), 40));
    }
};

const char* const stil = R"(
QLabel#lblBaslik { font-size: 14pt; font-weight: bold; color: white; background: @vurgu;
    padding: 5px 12px; border-radius: 6px; }
QGroupBox { font-weight: bold; }
QLineEdit#edtGenelToplam { font-size: 14pt; font-weight: bold; color: @koyuVurgu; }
)";
} // namespace

TfaturaIslem::TfaturaIslem(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfaturaIslem"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    pencereYerlestir(this, Yerlesim::Tam);
    setStyleSheet(
        renkliStil(QString::fromUtf8(stil)) +
        renkliDugmeStili(SkinRengi::Basari, QString(), QStringLiteral("QPushButton#btnKaydet")) +
        renkliDugmeStili(SkinRengi::Iptal, QString(), QStringLiteral("QPushButton#btnKapat")));
    islem = new FaturaIslemi(this);

    // Fatura Bilgileri
    gbFatura = new QGroupBox(QStringLiteral("Fatura Bilgileri"), this);
    edtFaturaSeri = new QLineEdit(gbFatura);
    edtFaturaSeri->setObjectName(QStringLiteral("edtFaturaSeri"));
    edtFaturaSeri->setMaxLength(2);
    edtFaturaSeri->setMaximumWidth(60);
    connect(edtFaturaSeri, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int imlec = edtFaturaSeri->cursorPosition();
        edtFaturaSeri->setText(trBuyukHarf(t).left(2));
        edtFaturaSeri->setCursorPosition(imlec);
    });
    edtFaturaNo = new QLineEdit(gbFatura);
    edtFaturaNo->setObjectName(QStringLiteral("edtFaturaNo"));
    edtFaturaNo->setMaxLength(20);
    dtTarih = new QDateTimeEdit(QDateTime::currentDateTime(), gbFatura);
    dtTarih->setObjectName(QStringLiteral("dtTarih"));
    dtVadeTarihi = new QDateTimeEdit(QDateTime::currentDateTime(), gbFatura);
    dtVadeTarihi->setObjectName(QStringLiteral("dtVadeTarihi"));
    for (QDateTimeEdit* d : {dtTarih, dtVadeTarihi}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy HH:mm"));
    }
    cbOdemeTuru = new QComboBox(gbFatura);
    cbOdemeTuru->setObjectName(QStringLiteral("cbOdemeTuru"));
    cbOdemeTuru->setModel(islem->qOdemeTuru);
    cbOdemeTuru->setModelColumn(islem->qOdemeTuru->record().indexOf(QStringLiteral("adi")));
    cbOdemeTuru->setCurrentIndex(cbOdemeTuru->count() > 0 ? 0 : -1);
    cbsatisFiyati = new QComboBox(gbFatura);
    cbsatisFiyati->setObjectName(QStringLiteral("cbsatisFiyati"));
    cbsatisFiyati->addItems({QStringLiteral("Satış Fiyatı 1"), QStringLiteral("Satış Fiyatı 2"),
                             QStringLiteral("Satış Fiyatı 3")});
    edtFaturaTipi = saltOkunur(gbFatura, QStringLiteral("edtFaturaTipi"));
    edtAciklama = new QPlainTextEdit(gbFatura);
    edtAciklama->setObjectName(QStringLiteral("edtAciklama"));
    edtAciklama->setMaximumHeight(48);
    edtAciklama->installEventFilter(this);
    connect(edtAciklama, &QPlainTextEdit::textChanged, this, [this] {
        // One paragraph: a pasted line break becomes a blank.
        const QString t = edtAciklama->toPlainText();
        if (t.contains(QLatin1Char('\n')) || t.contains(QLatin1Char('\r'))) {
            QString d = t;
            d.replace(QLatin1Char('\r'), QLatin1Char(' '));
            d.replace(QLatin1Char('\n'), QLatin1Char(' '));
            edtAciklama->setPlainText(d);
            edtAciklama->moveCursor(QTextCursor::End);
        }
    });
    auto* noSatiri = new QHBoxLayout;
    noSatiri->addWidget(edtFaturaSeri);
    noSatiri->addWidget(edtFaturaNo, 1);
    // Two columns of fields, so the lines get the height of the window.
    auto* fDuzen = new QGridLayout(gbFatura);
    const auto etiket = [this](const QString& t) { return new QLabel(t, gbFatura); };
    fDuzen->addWidget(etiket(QStringLiteral("Seri / Fatura No")), 0, 0);
    fDuzen->addLayout(noSatiri, 0, 1);
    fDuzen->addWidget(etiket(QStringLiteral("Tarih")), 0, 2);
    fDuzen->addWidget(dtTarih, 0, 3);
    fDuzen->addWidget(etiket(QStringLiteral("Ödeme Türü")), 1, 0);
    fDuzen->addWidget(cbOdemeTuru, 1, 1);
    fDuzen->addWidget(etiket(QStringLiteral("Vade Tarihi")), 1, 2);
    fDuzen->addWidget(dtVadeTarihi, 1, 3);
    fDuzen->addWidget(etiket(QStringLiteral("Satış Fiyatı")), 2, 0);
    fDuzen->addWidget(cbsatisFiyati, 2, 1);
    fDuzen->addWidget(etiket(QStringLiteral("Fatura Tipi")), 2, 2);
    fDuzen->addWidget(edtFaturaTipi, 2, 3);
    fDuzen->addWidget(etiket(QStringLiteral("Açıklama")), 3, 0);
    fDuzen->addWidget(edtAciklama, 3, 1, 1, 3);
    fDuzen->setColumnStretch(1, 1);
    fDuzen->setColumnStretch(3, 1);

    // Cari Bilgileri
    gbCari = new QGroupBox(QStringLiteral("Cari Bilgileri"), this);
    cbCariAdi = new QComboBox(gbCari);
    cbCariAdi->setObjectName(QStringLiteral("cbCariAdi"));
    cbCariAdi->setEditable(true);
    cbCariAdi->setInsertPolicy(QComboBox::NoInsert);
    cbCariAdi->setModel(islem->qCariList);
    cbCariAdi->setModelColumn(1);
    cbCariAdi->setItemDelegate(new CariSatiriTemsilcisi(cbCariAdi));
    // The popup's list takes the shown column only from a model that already has it, and this
    // one is empty until it is read on show: without setting it again the popup opens with the
    // rows laid out in another column, at no height.
    connect(islem->qCariList, &QAbstractItemModel::modelReset, cbCariAdi, [this] {
        if (auto* v = qobject_cast<QListView*>(cbCariAdi->view()))
            v->setModelColumn(cbCariAdi->modelColumn());
    });
    cbCariAdi->completer()->setCompletionMode(QCompleter::PopupCompletion);
    cbCariAdi->completer()->setFilterMode(Qt::MatchContains);
    cbCariAdi->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    cbCariAdi->lineEdit()->setPlaceholderText(QStringLiteral("Cari seçiniz..."));
    edtCariKod = saltOkunur(gbCari, QStringLiteral("edtCariKod"));
    cbCariTipi = new QComboBox(gbCari);
    cbCariTipi->setObjectName(QStringLiteral("cbCariTipi"));
    cbCariTipi->setModel(islem->qCariTipleri);
    cbCariTipi->setModelColumn(1);
    cbCariTipi->setCurrentIndex(-1);
    cbCariTipi->setEnabled(false);
    btnYeniCari = dugme(QStringLiteral("+ Yeni Cari Ekle"), gbCari, QStringLiteral("btnYeniCari"));
    auto* cForm = new QFormLayout(gbCari);
    cForm->addRow(QStringLiteral("Cari Adı"), cbCariAdi);
    cForm->addRow(QStringLiteral("Cari Kodu"), edtCariKod);
    cForm->addRow(QStringLiteral("Cari Tipi"), cbCariTipi);
    cForm->addRow(QString(), btnYeniCari);
    connect(cbCariAdi, qOverload<int>(&QComboBox::activated), this, &TfaturaIslem::cbCariAdiClick);
    connect(cbCariAdi, &QComboBox::editTextChanged, this, [this](const QString& t) {
        // A name typed by hand counts only when it is an account of the list.
        islem->cariId = islem->cariBul(t);
        cariGoster();
        if (islem->cariId > 0)
            gruplariAc(true);
    });
    connect(btnYeniCari, &QPushButton::clicked, this, &TfaturaIslem::btnYeniCariClick);

    // Fatura Kalemleri
    gbKalemler = new QGroupBox(QStringLiteral("Fatura Kalemleri"), this);
    grdKalemler = new Tgrid(gbKalemler);
    grdKalemler->setObjectName(QStringLiteral("grdKalemler"));
    grdKalemler->setKaynak(islem->kalemler);
    grdKalemler->setSutunlar({
        {QStringLiteral("barkod"), QStringLiteral("Barkod"), GridBicim::Metin, true, 130},
        {QStringLiteral("stokkodu"), QStringLiteral("Stok Kodu"), GridBicim::Metin, false, 100},
        {QStringLiteral("stokadi"), QStringLiteral("Ürün Adı"), GridBicim::Metin, true, 250},
        {QStringLiteral("birimadi"), QStringLiteral("Birim"), GridBicim::Metin, false, 70},
        {QStringLiteral("miktar"), QStringLiteral("Miktar"), GridBicim::Sayi, true, 80},
        {QStringLiteral("fiyat"), QStringLiteral("Fiyat"), GridBicim::Sayi, true, 100},
        {QStringLiteral("kdv"), QStringLiteral("KDV%"), GridBicim::Sayi, true, 65},
        {QStringLiteral("iskonto"), QStringLiteral("İsk1%"), GridBicim::Sayi, true, 65},
        {QStringLiteral("iskonto2"), QStringLiteral("İsk2%"), GridBicim::Sayi, true, 65},
        {QStringLiteral("iskonto3"), QStringLiteral("İsk3%"), GridBicim::Sayi, true, 65},
        {QStringLiteral("toplam"), QStringLiteral("Toplam"), GridBicim::Para, false, 110},
    });
    grdKalemler->setBosMetin(QStringLiteral("Kalem yok: \"+ Ürün Ekle (F5)\" ile ürün ekleyiniz"));
    grdKalemler->setArtimliArama(false);
    grdKalemler->gorunum()->setSortingEnabled(false); // lines stay in the order they are saved
    grdKalemler->gorunum()->setItemDelegate(new KalemTemsilcisi(grdKalemler));
    grdKalemler->gorunum()->setEditTriggers(
        QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
        QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    btkKalemEkle =
        dugme(QStringLiteral("+ Ürün Ekle (F5)"), gbKalemler, QStringLiteral("btkKalemEkle"));
    btkKalemEkle->setShortcut(QKeySequence(Qt::Key_F5));
    btnKalemSil = dugme(QStringLiteral("Kalem Sil"), gbKalemler, QStringLiteral("btnKalemSil"));
    auto* kDugmeler = new QHBoxLayout;
    kDugmeler->addWidget(btkKalemEkle);
    kDugmeler->addWidget(btnKalemSil);
    kDugmeler->addStretch();
    auto* kDuzen = new QVBoxLayout(gbKalemler);
    kDuzen->addLayout(kDugmeler);
    kDuzen->addWidget(grdKalemler, 1);
    connect(btkKalemEkle, &QPushButton::clicked, this, &TfaturaIslem::btkKalemEkleClick);
    connect(btnKalemSil, &QPushButton::clicked, this, &TfaturaIslem::btnKalemSilClick);

    // Toplamlar
    gbToplamlar = new QGroupBox(QStringLiteral("Toplamlar"), this);
    edtYekun = saltOkunur(gbToplamlar, QStringLiteral("edtYekun"));
    edtIskontoToplam = saltOkunur(gbToplamlar, QStringLiteral("edtIskontoToplam"));
    edtAraToplam = saltOkunur(gbToplamlar, QStringLiteral("edtAraToplam"));
    edtKdvToplam = saltOkunur(gbToplamlar, QStringLiteral("edtKdvToplam"));
    edtGenelToplam = saltOkunur(gbToplamlar, QStringLiteral("edtGenelToplam"));
    auto* tDuzen = new QHBoxLayout(gbToplamlar);
    const QList<QPair<QString, QLineEdit*>> toplamlar = {
        {QStringLiteral("Yekun (Brüt)"), edtYekun},
        {QStringLiteral("İskonto (-)"), edtIskontoToplam},
        {QStringLiteral("Ara Toplam"), edtAraToplam},
        {QStringLiteral("KDV Toplam"), edtKdvToplam},
        {QStringLiteral("Genel Toplam"), edtGenelToplam}};
    for (const auto& [baslik, kutu] : toplamlar) {
        auto* s = new QVBoxLayout;
        s->addWidget(new QLabel(baslik, gbToplamlar));
        kutu->setAlignment(Qt::AlignRight);
        kutu->setMinimumWidth(120);
        s->addWidget(kutu);
        tDuzen->addLayout(s);
    }

    // İşlemler
    gbIslemler = new QGroupBox(QStringLiteral("İşlemler"), this);
    btnKaydet = dugme(QStringLiteral("Kaydet"), gbIslemler, QStringLiteral("btnKaydet"));
    btnYazdir = dugme(QStringLiteral("Yazdır / Önizle"), gbIslemler, QStringLiteral("btnYazdir"));
    btnYazdir->setMinimumWidth(170);
    btnYazdir->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* actTasarla = new QAction(QStringLiteral("Rapor Tasarla..."), btnYazdir);
    btnYazdir->addAction(actTasarla);
    btnKapat = dugme(QStringLiteral("Kapat"), gbIslemler, QStringLiteral("btnKapat"));
    // One above the other, so the totals beside them keep their room on a 1024-pixel screen.
    auto* iDuzen = new QVBoxLayout(gbIslemler);
    iDuzen->addWidget(btnKaydet);
    iDuzen->addWidget(btnYazdir);
    iDuzen->addWidget(btnKapat);
    connect(btnKaydet, &QPushButton::clicked, this, &TfaturaIslem::btnKaydetClick);
    connect(btnYazdir, &QPushButton::clicked, this, &TfaturaIslem::btnYazdirClick);
    connect(actTasarla, &QAction::triggered, this, &TfaturaIslem::RaporTasarla1Click);
    connect(btnKapat, &QPushButton::clicked, this, &TfaturaIslem::btnKapatClick);

    auto* ust = new QHBoxLayout;
    ust->addWidget(gbFatura, 5);
    ust->addWidget(gbCari, 3);
    auto* alt = new QHBoxLayout;
    alt->addWidget(gbToplamlar, 3);
    alt->addWidget(gbIslemler, 0);
    // The caption again inside the window: a rewrite must not be taken for a new invoice.
    lblBaslik = new QLabel(this);
    lblBaslik->setObjectName(QStringLiteral("lblBaslik"));
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(lblBaslik);
    ana->addLayout(ust);
    ana->addWidget(gbKalemler, 1);
    ana->addLayout(alt);

    connect(cbsatisFiyati, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TfaturaIslem::cbsatisFiyatiChange);
    connect(islem, &FaturaIslemi::toplamlarDegisti, this, &TfaturaIslem::toplamlariGoster);

    frxFatura.veriSetiEkle(QStringLiteral("FaturaDetay"), &islem->dsDetay);
    frxFatura.veriSetiEkle(QStringLiteral("Cari"), &islem->dsCari);
    frxFatura.veriSetiEkle(QStringLiteral("Toplamlar"), &islem->dsToplamlar);
    frxFatura.veriSetiEkle(QStringLiteral("Firma"), &islem->dsFirma);

    toplamlariGoster();
    gruplariAc(false);
}

TfaturaIslem::~TfaturaIslem() = default;

QString TfaturaIslem::faturaTuru() const
{
    return islem->FaturaTuru;
}
void TfaturaIslem::setFaturaTuru(const QString& tur)
{
    islem->FaturaTuru = tur;
}
qint64 TfaturaIslem::duzenlenecekFaturaId() const
{
    return islem->DuzenlenecekFaturaID;
}
void TfaturaIslem::setDuzenlenecekFaturaId(qint64 id)
{
    islem->DuzenlenecekFaturaID = id;
}

void TfaturaIslem::showEvent(QShowEvent* e)
{
    if (!gosterildi) {
        gosterildi = true;
        const QString tur = islem->FaturaTuru;
        setWindowTitle(tur);
        lblBaslik->setText(tur);
        edtFaturaTipi->setText(tur);
        cbsatisFiyati->setEnabled(!islem->alisMi());
        islem->cariListesiniYenile();
        const QString dosya = islem->alisMi() ? QStringLiteral("alis_Faturasi.fr3")
                                              : QStringLiteral("satis_Faturasi.fr3");
        frxFatura.setVarsayilanSablon(faturaSablonu(dosya));
        frxFatura.sessizYukle(FaturaCesidi::sablonYolu(tur));
        if (islem->DuzenlenecekFaturaID > 0) {
            setWindowTitle(tur + QStringLiteral(" — DUZENLEME"));
            lblBaslik->setText(windowTitle());
            if (islem->FaturaYukle(islem->DuzenlenecekFaturaID))
                gruplariAc(true);
            // Rewriting keeps the number: the fields show it, the save leaves it alone.
            edtFaturaSeri->setReadOnly(true);
            edtFaturaNo->setReadOnly(true);
        } else {
            islem->GeciciKalemleriTemizle();
            islem->YeniFaturaHazirla();
            gruplariAc(false);
        }
        ekranaYaz();
        cbCariAdi->setFocus();
    }
    QDialog::showEvent(e);
}

bool TfaturaIslem::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == edtAciklama && olay->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(olay);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            return true; // one paragraph: Enter does not break the line
    }
    return QDialog::eventFilter(nesne, olay);
}

void TfaturaIslem::gruplariAc(bool acik)
{
    for (QGroupBox* g : {gbKalemler, gbToplamlar, gbIslemler})
        g->setEnabled(acik);
    // Closing must stay possible before an account is chosen.
    btnKapat->setEnabled(true);
    if (!acik) {
        gbIslemler->setEnabled(true);
        btnKaydet->setEnabled(false);
        btnYazdir->setEnabled(false);
    } else {
        btnKaydet->setEnabled(true);
        btnYazdir->setEnabled(true);
    }
}

void TfaturaIslem::ekranaYaz()
{
    edtFaturaSeri->setText(islem->seri);
    edtFaturaNo->setText(islem->faturaNo);
    dtTarih->setDateTime(islem->tarih);
    dtVadeTarihi->setDateTime(islem->vadeTarihi);
    edtAciklama->setPlainText(islem->aciklama);
    const int o = cbOdemeTuru->findText(islem->odemeTuru, Qt::MatchExactly);
    if (o >= 0)
        cbOdemeTuru->setCurrentIndex(o);
    const QSignalBlocker b(cbCariAdi);
    int c = -1;
    for (int r = 0; r < islem->qCariList->rowCount(); ++r)
        if (islem->qCariList->record(r).value(0).toLongLong() == islem->cariId)
            c = r;
    cbCariAdi->setCurrentIndex(c);
    if (c < 0)
        cbCariAdi->setEditText(islem->cariId ? islem->cariAdi(islem->cariId) : QString());
    cariGoster();
    toplamlariGoster();
}

void TfaturaIslem::ekrandanAl()
{
    islem->seri = edtFaturaSeri->text();
    islem->faturaNo = edtFaturaNo->text();
    islem->tarih = dtTarih->dateTime();
    islem->vadeTarihi = dtVadeTarihi->dateTime();
    islem->aciklama = edtAciklama->toPlainText();
    islem->odemeTuru = cbOdemeTuru->currentText();
}

void TfaturaIslem::cariGoster()
{
    if (islem->cariId > 0) {
        edtCariKod->setText(islem->cariKodu(islem->cariId));
        cbCariTipi->setCurrentIndex(cbCariTipi->findText(islem->cariTipAdi(islem->cariId)));
    } else {
        edtCariKod->clear();
        cbCariTipi->setCurrentIndex(-1);
    }
}

void TfaturaIslem::toplamlariGoster()
{
    const FaturaToplamlari& t = islem->toplamlar;
    edtYekun->setText(t.yekun.tlBicim());
    edtIskontoToplam->setText(t.iskonto.tlBicim());
    edtAraToplam->setText(t.araToplam.tlBicim());
    edtKdvToplam->setText(t.kdvToplam.tlBicim());
    edtGenelToplam->setText(t.genelToplam.tlBicim());
}

void TfaturaIslem::duzenlemeyiBitir()
{
    // A cell still being typed in is posted first, as the save and the printout must see it.
    QTreeView* v = grdKalemler->gorunum();
    QWidget* odak = QApplication::focusWidget();
    if (odak && odak != v->viewport() && v->viewport()->isAncestorOf(odak)) {
        auto* d = v->itemDelegate();
        emit d->commitData(odak);
        emit d->closeEditor(odak);
    }
}

void TfaturaIslem::btkKalemEkleClick()
{
    if (!gbKalemler->isEnabled())
        return;
    const std::optional<qint64> id = ThizliUrunBulForm::sec(this);
    if (!id)
        return;
    if (islem->urunEkle(*id)) {
        const int son = islem->kalemler->rowCount() - 1;
        grdKalemler->setAktifSatir(son);
    }
}

void TfaturaIslem::btnKalemSilClick()
{
    islem->kalemSil(grdKalemler->aktifSatir());
}

void TfaturaIslem::cbsatisFiyatiChange(int seviye)
{
    islem->fiyatSeviyesiDegisti(seviye);
}

void TfaturaIslem::cbCariAdiClick(int satir)
{
    if (satir < 0 || satir >= islem->qCariList->rowCount())
        return;
    islem->cariId = islem->qCariList->record(satir).value(0).toLongLong();
    cariGoster();
    if (!cbCariAdi->currentText().isEmpty())
        gruplariAc(true);
}

void TfaturaIslem::btnYeniCariClick()
{
    const qint64 onceki = islem->cariId;
    const QString metin = cbCariAdi->currentText();
    // The other side of a sales invoice is a customer, of a purchase invoice a supplier.
    hizliCariKayit(islem->alisMi() ? CariKarti::saticiTipi : CariKarti::aliciTipi, this);
    {
        const QSignalBlocker b(cbCariAdi);
        islem->cariListesiniYenile();
        islem->cariId = onceki;
        int c = -1;
        for (int r = 0; r < islem->qCariList->rowCount(); ++r)
            if (islem->qCariList->record(r).value(0).toLongLong() == onceki)
                c = r;
        cbCariAdi->setCurrentIndex(c);
        if (c < 0)
            cbCariAdi->setEditText(metin);
    }
    islem->cariId = islem->cariBul(cbCariAdi->currentText());
    cariGoster();
}

void TfaturaIslem::btnKaydetClick()
{
    duzenlemeyiBitir();
    ekrandanAl();
    const FaturaIslemi::KayitSonucu s = islem->kaydet();
    if (s.yazildi) {
        accept();
        return;
    }
    switch (s.odak) {
    case FaturaIslemi::Odak::Cari:
        cbCariAdi->setFocus();
        break;
    case FaturaIslemi::Odak::FaturaNo:
        edtFaturaNo->setFocus();
        break;
    case FaturaIslemi::Odak::Kalemler:
        grdKalemler->gorunum()->setFocus();
        break;
    case FaturaIslemi::Odak::Yok:
        break;
    }
}

void TfaturaIslem::btnYazdirClick()
{
    duzenlemeyiBitir();
    ekrandanAl();
    islem->raporVerisiniHazirla();
    raporOnizle(frxFatura, this);
}

void TfaturaIslem::RaporTasarla1Click()
{
    ekrandanAl();
    islem->raporVerisiniHazirla();
    raporTasarla(frxFatura, FaturaCesidi::sablonYolu(islem->FaturaTuru), this);
}

void TfaturaIslem::btnKapatClick()
{
    reject();
}

void TfaturaIslem::reject()
{
    islem->GeciciKalemleriTemizle();
    QDialog::reject();
}

bool faturaIslemAc(const QString& faturaTuru, qint64 faturaId, QWidget* parent)
{
    TfaturaIslem f(parent);
    f.setFaturaTuru(faturaTuru);
    f.setDuzenlenecekFaturaId(faturaId);
    return f.exec() == QDialog::Accepted;
}
