#include "service/teknikServisFormF.h"

#include "core/dialogCercevesi.h"
#include "core/ekranKaydi.h"
#include "core/gridF.h"
#include "core/oturum.h"
#include "core/sayfaliModel.h"
#include "core/skin.h"
#include "reports/raporOnizlemeF.h"
#include "reports/raporTasarimF.h"
#include "service/teknikServisIslemFormF.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QSqlQueryModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace
{
QPushButton* dugme(const QString& baslik, QWidget* parent, const QString& ad, int genislik = 120)
{
    return ekranDugmesi(baslik, parent, ad, 48, genislik);
}

const char* const kutuAdlari[] = {"cbYenikayit",   "cbIslemYapiliyor", "cbparcaBekliyor",
                                  "cbDisServiste", "cbOnayBekleyen",   "cbIadeEdilecek",
                                  "cbTamamlandi",  "cbTeslimEdildi"};

const char* const stil = R"(
QGroupBox { font-weight: bold; border: 1px solid @cerceve; border-radius: 6px;
    margin-top: 16px; padding: 8px 6px 6px 6px; }
QGroupBox::title { subcontrol-origin: margin; left: 12px; padding: 0 6px; color: @baslik; }
QGroupBox QDateEdit, QGroupBox QLineEdit { min-height: 36px; }
QCheckBox { spacing: 6px; padding: 2px 8px 2px 4px; border-radius: 4px; font-weight: bold; }
QCheckBox::indicator { width: 20px; height: 20px; }
)";
} // namespace

TteknikServisForm::TteknikServisForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TteknikServisForm"));
    setWindowTitle(QStringLiteral("Teknik Servis İşlemleri"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    pencereYerlestir(this, Yerlesim::Tam);
    setStyleSheet(
        renkliStil(QString::fromUtf8(stil)) +
        renkliDugmeStili(SkinRengi::Iptal, QString(), QStringLiteral("QPushButton#btnKapat")) +
        renkliDugmeStili(SkinRengi::Basari, QString(), QStringLiteral("QPushButton#btnEkle")));
    servis = new TeknikServis(this);

    // The range and the quick ranges.
    auto* gbTarih = new QGroupBox(QStringLiteral("Kayıt Tarihi"), this);
    dtTarih1 = new QDateEdit(QDate::currentDate(), gbTarih);
    dtTarih1->setObjectName(QStringLiteral("dtTarih1"));
    dtTarih2 = new QDateEdit(QDate::currentDate(), gbTarih);
    dtTarih2->setObjectName(QStringLiteral("dtTarih2"));
    for (QDateEdit* d : {dtTarih1, dtTarih2}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        d->setMinimumWidth(140);
    }
    btnListele = dugme(QStringLiteral("Listele"), gbTarih, QStringLiteral("btnListele"));
    cxButton1 = dugme(QStringLiteral("Bugün"), gbTarih, QStringLiteral("cxButton1"), 100);
    btnSonAy = dugme(QStringLiteral("Son Hafta"), gbTarih, QStringLiteral("btnSonAy"), 100);
    cxButton3 = dugme(QStringLiteral("Son Ay"), gbTarih, QStringLiteral("cxButton3"), 100);
    auto* tl = new QHBoxLayout(gbTarih);
    tl->addWidget(dtTarih1);
    tl->addWidget(new QLabel(QStringLiteral("–"), gbTarih));
    tl->addWidget(dtTarih2);
    tl->addWidget(btnListele);
    tl->addSpacing(8);
    tl->addWidget(cxButton1);
    tl->addWidget(btnSonAy);
    tl->addWidget(cxButton3);
    tl->addStretch();

    auto* gbAra = new QGroupBox(QStringLiteral("Arama"), this);
    edtMusteriAdi = new QLineEdit(gbAra);
    edtMusteriAdi->setObjectName(QStringLiteral("edtMusteriAdi"));
    edtBilgi = new QLineEdit(gbAra);
    edtBilgi->setObjectName(QStringLiteral("edtBilgi"));
    edtBilgi->setPlaceholderText(QStringLiteral("Cihaz, model, arıza, işlem, sonuç"));
    // One box a row: beside the state boxes each keeps a useful width.
    auto* al = new QFormLayout(gbAra);
    al->addRow(QStringLiteral("Müşteri Adı"), edtMusteriAdi);
    al->addRow(QStringLiteral("Bilgi"), edtBilgi);

    // The eight state boxes, each on its row colour.
    auto* gbDurum = new QGroupBox(QStringLiteral("Cihaz Durumu"), this);
    // Two rows of four, so the list fits a 1024-pixel screen.
    auto* dl = new QGridLayout(gbDurum);
    for (int d = 1; d <= ServisDurumu::sayi; ++d) {
        auto* k = new QCheckBox(ServisDurumu::ad(d), gbDurum);
        k->setObjectName(QString::fromLatin1(kutuAdlari[d - 1]));
        k->setChecked(true);
        const QColor c = ServisDurumu::renk(d);
        k->setStyleSheet(
            QStringLiteral("QCheckBox { background: %1; color: white; }").arg(c.name()));
        dl->addWidget(k, (d - 1) / 4, (d - 1) % 4);
        durumKutulari << k;
    }
    dl->setColumnStretch(4, 1);

    grdTeknikServis = new Tgrid(this);
    grdTeknikServis->setObjectName(QStringLiteral("grdTeknikServis"));
    grdTeknikServis->setKaynak(servis->model());
    grdTeknikServis->setSutunlar({
        {QStringLiteral("id"), QStringLiteral("Fiş No"), GridBicim::Tamsayi, false, 80},
        {QStringLiteral("cari_adi"), QStringLiteral("Müşteri / Cari Adı"), GridBicim::Metin, false,
         220},
        {QStringLiteral("durumu"), QStringLiteral("Cihaz Durumu"), GridBicim::Metin, false, 140},
        {QStringLiteral("cihaz"), QStringLiteral("Cihaz"), GridBicim::Metin, false, 200},
        {QStringLiteral("kayit_tarihi"), QStringLiteral("Kayıt Tarihi"), GridBicim::TarihSaat,
         false, 140},
        {QStringLiteral("son_islem_tarih"), QStringLiteral("Son İşlem Tarihi"),
         GridBicim::TarihSaat, false, 140},
        {QStringLiteral("fiyat"), QStringLiteral("Ücret/Fiyat"), GridBicim::Para, false, 110},
        {QStringLiteral("tahsilat"), QStringLiteral("Tahsilat"), GridBicim::Para, false, 110},
        {QStringLiteral("bakiye"), QStringLiteral("Bakiye"), GridBicim::Para, false, 110},
    });
    grdTeknikServis->setFiltreSatiri(true);
    grdTeknikServis->setBosMetin(QStringLiteral("Bu aralıkta servis kaydı yok"));
    grdTeknikServis->setRenkKurali([](const std::function<QVariant(const QString&)>& deger) {
        return ServisDurumu::renk(ServisDurumu::no(deger(QStringLiteral("durumu")).toString()));
    });
    // "Onay Bekleyen" rows are in the selection colour: the chosen row is framed instead.
    grdTeknikServis->setSecimCercevesi(true);
    QTreeView* v = grdTeknikServis->gorunum();
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setContextMenuPolicy(Qt::CustomContextMenu);

    pmGrid = new QMenu(this);
    pmGrid->setObjectName(QStringLiteral("pmGrid"));
    mnuDurum = pmGrid->addMenu(QStringLiteral("Durum Değiştir"));
    mnuDurum->setObjectName(QStringLiteral("mnuDurum"));
    for (const QString& ad : ServisDurumu::adlar()) {
        QAction* a = mnuDurum->addAction(ad);
        connect(a, &QAction::triggered, this, [this, ad] { YeniKayt1Click(ad); });
        durumEylemleri << a;
    }
    QMenu* mnuFis = pmGrid->addMenu(QStringLiteral("Fiş"));
    FiYazdr1 = mnuFis->addAction(QStringLiteral("Fiş Yazdır"));
    FTarasm1 = mnuFis->addAction(QStringLiteral("Fiş Tasarım"));

    btnEkle = dugme(QStringLiteral("Ekle"), this, QStringLiteral("btnEkle"));
    btnDuzenle = dugme(QStringLiteral("Düzenle"), this, QStringLiteral("btnDuzenle"));
    btnSil = dugme(QStringLiteral("Sil"), this, QStringLiteral("btnSil"));
    btn22 = dugme(QStringLiteral("Müşteri"), this, QStringLiteral("btn22"));
    btnKapat = dugme(QStringLiteral("Kapat / İptal"), this, QStringLiteral("btnKapat"), 150);
    // The customer list comes from the accounts; without it the button would do nothing.
    btn22->setEnabled(EkranKaydi::var(Ekran::musteriListesi));
    auto* alt = new QHBoxLayout;
    for (QPushButton* b : {btnEkle, btnDuzenle, btnSil, btn22})
        alt->addWidget(b);
    alt->addStretch();
    alt->addWidget(btnKapat);

    // The search beside the state boxes, the dates above them: the list fits 1024 pixels.
    auto* ust = new QHBoxLayout;
    ust->addWidget(gbDurum);
    ust->addWidget(gbAra, 1);
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(gbTarih);
    ana->addLayout(ust);
    ana->addWidget(grdTeknikServis, 1);
    ana->addLayout(alt);

    connect(btnListele, &QPushButton::clicked, this, &TteknikServisForm::btnListeleClick);
    connect(cxButton1, &QPushButton::clicked, this, &TteknikServisForm::cxButton1Click);
    connect(btnSonAy, &QPushButton::clicked, this, &TteknikServisForm::btnSonAyClick);
    connect(cxButton3, &QPushButton::clicked, this, &TteknikServisForm::cxButton3Click);
    connect(btnEkle, &QPushButton::clicked, this, &TteknikServisForm::btnEkleClick);
    connect(btnDuzenle, &QPushButton::clicked, this, &TteknikServisForm::btnDuzenleClick);
    connect(btnSil, &QPushButton::clicked, this, &TteknikServisForm::btnSilClick);
    connect(btn22, &QPushButton::clicked, this, &TteknikServisForm::btn22Click);
    connect(btnKapat, &QPushButton::clicked, this, &TteknikServisForm::reject);
    connect(FiYazdr1, &QAction::triggered, this, &TteknikServisForm::FiYazdr1Click);
    connect(FTarasm1, &QAction::triggered, this, &TteknikServisForm::FTarasm1Click);
    connect(grdTeknikServis, &Tgrid::satirCiftTiklandi, this, &TteknikServisForm::btnDuzenleClick);
    connect(v, &QWidget::customContextMenuRequested, this,
            [this, v](const QPoint& p) { pmGrid->popup(v->viewport()->mapToGlobal(p)); });
    // Enter in a search box lists at once.
    connect(edtMusteriAdi, &QLineEdit::returnPressed, this, &TteknikServisForm::btnListeleClick);
    connect(edtBilgi, &QLineEdit::returnPressed, this, &TteknikServisForm::btnListeleClick);

    servis->frxFis.korumaliYukle(TeknikServis::sablonYolu);
}

void TteknikServisForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!gosterildi) {
        gosterildi = true;
        btnSonAyClick();
    }
}

ServisFiltresi TteknikServisForm::filtre() const
{
    ServisFiltresi f;
    f.tarih1 = dtTarih1->date();
    f.tarih2 = dtTarih2->date();
    f.durumlar.clear();
    for (int i = 0; i < durumKutulari.size(); ++i)
        if (durumKutulari[i]->isChecked())
            f.durumlar << i + 1;
    f.musteriAdi = edtMusteriAdi->text();
    f.bilgi = edtBilgi->text();
    return f;
}

void TteknikServisForm::aralikUygula(const ServisAraligi& a)
{
    dtTarih1->setDate(a.bas);
    dtTarih2->setDate(a.son);
    btnListeleClick();
}

void TteknikServisForm::btnListeleClick()
{
    // The current job stays chosen when it is listed again.
    listele(seciliId());
}

void TteknikServisForm::listele(qint64 secilecek)
{
    servis->listele(filtre());
    // The rows come off the window's thread: the job to show is chosen once they are in.
    auto sec = [this, secilecek] {
        GridModeli* m = grdTeknikServis->model();
        int satir = -1;
        for (int r = 0; secilecek > 0 && r < m->rowCount() && satir < 0; ++r)
            if (m->deger(r, QStringLiteral("id")).toLongLong() == secilecek)
                satir = r;
        if (satir < 0 && grdTeknikServis->aktifSatir() < 0 && m->rowCount() > 0)
            satir = 0;
        if (satir >= 0)
            grdTeknikServis->setAktifSatir(satir);
    };
    disconnect(secim);
    if (!servis->model()->yukleniyor()) {
        sec();
        return;
    }
    secim = connect(servis->model(), &SayfaliModel::yukleniyorDegisti, this,
                    [this, sec](bool yukleniyor) {
                        if (yukleniyor)
                            return;
                        disconnect(secim);
                        sec();
                    });
}

void TteknikServisForm::cxButton1Click()
{
    aralikUygula(HizliAralik::bugun(QDateTime::currentDateTime()));
}

void TteknikServisForm::btnSonAyClick()
{
    aralikUygula(HizliAralik::sonHafta(QDateTime::currentDateTime()));
}

void TteknikServisForm::cxButton3Click()
{
    aralikUygula(HizliAralik::sonAy(QDateTime::currentDateTime()));
}

qint64 TteknikServisForm::seciliId() const
{
    const int satir = grdTeknikServis->aktifSatir();
    if (satir < 0)
        return 0;
    return grdTeknikServis->model()->deger(satir, QStringLiteral("id")).toLongLong();
}

void TteknikServisForm::islemFormuAc(qint64 id)
{
    qint64 secilecek = id;
    {
        TteknikServisIslemForm f(this);
        const bool hazir = id > 0 ? f.duzenlemeHazirla(id) : (f.yeniKayitHazirla(), true);
        // A job just taken in is the one chosen afterwards.
        if (hazir && f.exec() == QDialog::Accepted)
            secilecek = f.islem->is().id;
    }
    listele(secilecek);
}

void TteknikServisForm::btnEkleClick()
{
    islemFormuAc(0);
}

void TteknikServisForm::btnDuzenleClick()
{
    const qint64 id = seciliId();
    if (id > 0)
        islemFormuAc(id);
}

void TteknikServisForm::btnSilClick()
{
    const qint64 id = seciliId();
    if (id > 0 && TeknikServis::sil(id))
        btnListeleClick();
}

void TteknikServisForm::YeniKayt1Click(const QString& durumAdi)
{
    const qint64 id = seciliId();
    if (id > 0 && TeknikServis::durumDegistir(id, durumAdi))
        btnListeleClick();
}

void TteknikServisForm::FiYazdr1Click()
{
    const qint64 id = seciliId();
    if (id <= 0 || !servis->fisAc(id))
        return;
    raporOnizle(servis->frxFis, this);
    servis->fisKapat();
}

void TteknikServisForm::FTarasm1Click()
{
    // The designer shows the selected job, or an empty receipt on an empty list.
    servis->fisAc(seciliId());
    raporTasarla(servis->frxFis, TeknikServis::sablonYolu, this);
    servis->fisKapat();
}

void TteknikServisForm::btn22Click()
{
    if (!yetkiKontrol(QStringLiteral("CARILISTE")))
        return;
    EkranKaydi::ac(Ekran::musteriListesi, this);
}

void teknikServisAc(QWidget* parent)
{
    TteknikServisForm f(parent);
    f.exec();
}
