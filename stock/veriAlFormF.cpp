#include "stock/veriAlFormF.h"

#include "core/dialogCercevesi.h"
#include "core/etkilesim.h"
#include "core/skin.h"
#include "stock/hariciAktarim.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TfrmVeriAl::TfrmVeriAl(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmVeriAl"));
    setWindowTitle(QStringLiteral("Kavela Veri Çekme Sihirbazı"));
    const BaglantiAyari a = HariciAktarim::ayarOku();
    surucu = a.surucu;
    edtSunucu = new QLineEdit(a.sunucu, this);
    edtVeritabani = new QLineEdit(a.veritabani, this);
    edtKullanici = new QLineEdit(a.kullanici, this);
    edtSifre = new QLineEdit(a.sifre, this);
    edtSifre->setEchoMode(QLineEdit::Password);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("SQL Sunucu (IP\\Instance)"), edtSunucu);
    form->addRow(QStringLiteral("Veritabanı Adı"), edtVeritabani);
    form->addRow(QStringLiteral("Kullanıcı Adı"), edtKullanici);
    form->addRow(QStringLiteral("Şifre"), edtSifre);
    for (QLineEdit* e : {edtSunucu, edtVeritabani, edtKullanici, edtSifre})
        e->setMinimumHeight(40);

    ilerleme = new QProgressBar(this);
    ilerleme->setVisible(false);
    btnKaydet = new QPushButton(QStringLiteral("Kaydet"), this);
    btnVeriCek = new QPushButton(QStringLiteral("Veri Çek"), this);
    btnKapat = new QPushButton(QStringLiteral("Kapat"), this);
    btnKapat->setObjectName(QStringLiteral("btnKapat"));
    for (QPushButton* b : {btnKaydet, btnVeriCek, btnKapat}) {
        b->setMinimumSize(130, 52);
        b->setAutoDefault(false);
    }
    setStyleSheet(
        renkliDugmeStili(SkinRengi::Iptal, QString(), QStringLiteral("QPushButton#btnKapat")));
    auto* alt = new QHBoxLayout;
    alt->addWidget(btnKaydet);
    alt->addWidget(btnVeriCek);
    alt->addStretch();
    alt->addWidget(btnKapat);
    auto* l = new QVBoxLayout(this);
    auto* baslik = new QLabel(QStringLiteral("Diğer programın stok kartlarını bu programa aktarır: "
                                             "barkodu olan her ürün eklenir ya da güncellenir."),
                              this);
    baslik->setWordWrap(true);
    l->addWidget(baslik);
    l->addLayout(form);
    l->addWidget(ilerleme);
    l->addStretch();
    l->addLayout(alt);
    pencereYerlestir(this, Yerlesim::Ortada, {620, 380});

    connect(btnKaydet, &QPushButton::clicked, this, &TfrmVeriAl::btnKaydetClick);
    connect(btnVeriCek, &QPushButton::clicked, this, &TfrmVeriAl::btnVeriCekClick);
    connect(btnKapat, &QPushButton::clicked, this, &TfrmVeriAl::reject);
}

BaglantiAyari TfrmVeriAl::ayar() const
{
    BaglantiAyari a;
    a.sunucu = edtSunucu->text();
    a.veritabani = edtVeritabani->text();
    a.kullanici = edtKullanici->text();
    a.sifre = edtSifre->text();
    a.surucu = surucu;
    return a;
}

void TfrmVeriAl::btnKaydetClick()
{
    const BaglantiAyari a = ayar();
    const QString hata = HariciAktarim::ayarKaydet(a);
    duzMesaj(hata.isEmpty()
                 ? QStringLiteral("Bağlantı ayarları baglanti.ini dosyasına başarıyla kaydedildi.")
                 : hata);
}

void TfrmVeriAl::btnVeriCekClick()
{
    const BaglantiAyari a = ayar();
    calisiyor = true;
    setEnabled(false);
    ilerleme->setVisible(true);
    HariciAktarim::aktar(a, [this](int satir, int toplam) {
        ilerleme->setMaximum(toplam);
        ilerleme->setValue(satir);
        if (satir % 100 == 0)
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    ilerleme->setVisible(false);
    setEnabled(true);
    calisiyor = false;
}

void TfrmVeriAl::reject()
{
    if (!calisiyor)
        QDialog::reject();
}

void veriAlAc(QWidget* parent)
{
    // One wizard at a time.
    static QPointer<TfrmVeriAl> acik;
    if (acik) {
        acik->raise();
        acik->activateWindow();
        return;
    }
    TfrmVeriAl f(parent);
    acik = &f;
    f.exec();
}
