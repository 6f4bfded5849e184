#include "app/sistemAyarlariF.h"

#include "core/ayarDosyasi.h"
#include "core/dialogCercevesi.h"
#include "core/ekranKaydi.h"
#include "core/etkilesim.h"
#include "core/sistemAyarlari.h"
#include "core/skin.h"
#include "core/sqlFormF.h"
#include "pos/teraziBul.h"
#include "pos/teraziProtokol.h"

#include <QComboBox>
#include <QEventLoop>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

namespace
{
QComboBox* kutu(const QStringList& ogeler, QWidget* sahip, const QString& ad)
{
    auto* c = new QComboBox(sahip);
    c->setObjectName(ad);
    c->setEditable(true); // a value typed by the technician is kept as it is
    c->addItems(ogeler);
    c->setMinimumHeight(40);
    c->setMinimumWidth(220);
    return c;
}
} // namespace

TTSistemAyarlari::TTSistemAyarlari(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TTSistemAyarlari"));
    setWindowFlag(Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("SİSTEM AYARLARI"));
    auto* baslik = new QLabel(QStringLiteral("SİSTEM AYARLARI"), this);
    baslik->setObjectName(QStringLiteral("baslik"));
    baslik->setAlignment(Qt::AlignCenter);
    lblDurum = new QLabel(this);
    lblDurum->setObjectName(QStringLiteral("lblDurum"));
    auto* orta = new QHBoxLayout;
    orta->addWidget(ayarKutulariKur(), 1);
    orta->addWidget(departmanlarKur());
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(16, 12, 16, 12);
    l->addWidget(baslik);
    l->addLayout(orta, 1);
    l->addWidget(lblDurum);
    l->addLayout(dugmelerKur());
    setStyleSheet(
        renkliStil(
            QStringLiteral("TTSistemAyarlari { border: 2px solid @cerceve; }"
                           "QLabel#baslik { font-size: 18pt; font-weight: bold; color: @baslik; }"
                           "QLabel#lblDurum { font-weight: bold; color: @baslik; }")) +
        renkliDugmeStili(SkinRengi::Iptal, QString(), QStringLiteral("QPushButton#btn2")));
    teraziAdaylari = ::teraziAdaylari();
    pencereYerlestir(this, Yerlesim::Ortada, {980, 560});
    FormCreate();
}

QWidget* TTSistemAyarlari::ayarKutulariKur()
{
    auto* w = new QWidget(this);
    EkranPozisyon =
        kutu({QStringLiteral("Satış Ekranı Sağda"), QStringLiteral("Satış Ekranı Solda")}, w,
             QStringLiteral("EkranPozisyon"));
    cbPluBoyut = kutu({QStringLiteral("Çok Küçük"), QStringLiteral("Küçük"), QStringLiteral("Orta"),
                       QStringLiteral("Büyük")},
                      w, QStringLiteral("cbPluBoyut"));
    YNKasa = kutu({QStringLiteral("HUGIN"), QStringLiteral("INPOS"), QStringLiteral("PAYGO"),
                   QStringLiteral("BEKO X30"), QStringLiteral("BEKO TR")},
                  w, QStringLiteral("YNKasa"));
    QStringList portlar;
    for (int n = 1; n <= 8; ++n)
        portlar << QStringLiteral("COM") + QString::number(n);
    Tcomport = kutu(portlar, w, QStringLiteral("Tcomport"));
    // "Otomatik" reads every family the till knows; the others read their own only.
    TERAZILER = kutu(terazi::modelAdlari(), w, QStringLiteral("TERAZILER"));
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Satış Ekranı  Pozisyonu "), EkranPozisyon);
    f->addRow(QStringLiteral("Plu Tuş Boyutu"), cbPluBoyut);
    f->addRow(QStringLiteral("Yeni Nesil Kasa"), YNKasa);
    auto* terazi = new QGroupBox(QStringLiteral("TERAZİ SEÇENEKLERİ"), w);
    auto* tf = new QFormLayout(terazi);
    tf->addRow(QStringLiteral("COMPORT"), Tcomport);
    tf->addRow(QStringLiteral("MODEL"), TERAZILER);
    auto* l = new QVBoxLayout(w);
    l->addLayout(f);
    l->addWidget(terazi);
    auto* yn = new QLineEdit(w);
    yn->setPlaceholderText(QStringLiteral("YN Bağlantı Adresi"));
    l->addWidget(yn);
    l->addStretch();
    return w;
}

QWidget* TTSistemAyarlari::departmanlarKur()
{
    // The cash register's departments: shown for the technician's notes, stored nowhere.
    auto* g = new QGroupBox(QStringLiteral("YAZARKASA DEPARTMANLARI"), this);
    auto* l = new QGridLayout(g);
    for (int i = 0; i < 8; ++i) {
        auto* ad = new QLineEdit(g);
        ad->setPlaceholderText(QStringLiteral("Departman ") + QString::number(i + 1));
        auto* kdv = new QLineEdit(g);
        kdv->setMaximumWidth(60);
        l->addWidget(ad, i, 0);
        l->addWidget(new QLabel(QStringLiteral("KDV %"), g), i, 1);
        l->addWidget(kdv, i, 2);
    }
    return g;
}

QLayout* TTSistemAyarlari::dugmelerKur()
{
    auto dugme = [this](const QString& baslik, const QString& ad) {
        auto* b = new QPushButton(baslik, this);
        b->setObjectName(ad);
        b->setMinimumHeight(56);
        b->setAutoDefault(false);
        return b;
    };
    VeriAl = dugme(QStringLiteral("KAVELA VERİ AL"), QStringLiteral("VeriAl"));
    KAYIT = dugme(QStringLiteral("AYARLARI KAYDET"), QStringLiteral("KAYIT"));
    btn1 = dugme(QStringLiteral("SQL KOMUT"), QStringLiteral("btn1"));
    TeraziBul = dugme(QStringLiteral("TERAZİ BUL"), QStringLiteral("TeraziBul"));
    Button1 = dugme(QStringLiteral("VERİTABANI GÜNCELLE"), QStringLiteral("Button1"));
    btn2 = dugme(QStringLiteral("KAPAT"), QStringLiteral("btn2"));
    connect(VeriAl, &QPushButton::clicked, this, &TTSistemAyarlari::VeriAlClick);
    connect(KAYIT, &QPushButton::clicked, this, &TTSistemAyarlari::KAYITClick);
    connect(btn1, &QPushButton::clicked, this, &TTSistemAyarlari::btn1Click);
    connect(TeraziBul, &QPushButton::clicked, this, &TTSistemAyarlari::TeraziBulClick);
    connect(Button1, &QPushButton::clicked, this, &TTSistemAyarlari::Button1Click);
    connect(btn2, &QPushButton::clicked, this, &QDialog::reject);
    VeriAl->setEnabled(EkranKaydi::var(Ekran::veriAl));
    auto* h = new QHBoxLayout;
    for (QPushButton* b : {VeriAl, KAYIT, btn1, TeraziBul, Button1, btn2})
        h->addWidget(b);
    return h;
}

void TTSistemAyarlari::FormCreate()
{
    const SistemAyarlari::Yukleme y = SistemAyarlari::yukle(AyarDosyasi::oku());
    if (y.port)
        Tcomport->setCurrentText(*y.port);
    if (y.model)
        TERAZILER->setCurrentText(*y.model);
    if (y.pozisyon)
        EkranPozisyon->setCurrentText(*y.pozisyon);
    if (y.ynKasa)
        YNKasa->setCurrentText(*y.ynKasa);
    cbPluBoyut->setCurrentText(y.pluBoyutu);
}

void TTSistemAyarlari::KAYITClick()
{
    SistemAyarlari::kaydet({Tcomport->currentText(), TERAZILER->currentText(),
                            EkranPozisyon->currentText(), cbPluBoyut->currentText(),
                            YNKasa->currentText()});
}

void TTSistemAyarlari::TeraziBulClick()
{
    // The ports are probed on a worker; the window keeps repainting and says what it does.
    TeraziBul->setEnabled(false);
    lblDurum->setText(QStringLiteral("Terazi aranıyor..."));
    std::optional<BulunanTerazi> sonuc;
    const QStringList adaylar = teraziAdaylari;
    QEventLoop dongu;
    QThread* is = QThread::create([&sonuc, adaylar] { sonuc = teraziBul(adaylar); });
    connect(is, &QThread::finished, &dongu, &QEventLoop::quit);
    is->start();
    dongu.exec(QEventLoop::ExcludeUserInputEvents);
    is->wait();
    delete is;
    lblDurum->clear();
    TeraziBul->setEnabled(true);
    if (sonuc)
        Tcomport->setCurrentText(sonuc->port);
    duzMesaj(teraziBulMesaji(sonuc));
}

void TTSistemAyarlari::btn1Click()
{
    sqlKonsolunuAc(this);
}

void TTSistemAyarlari::VeriAlClick()
{
    if (yoneticiIzniAl(this))
        EkranKaydi::ac(Ekran::veriAl, this);
}

void TTSistemAyarlari::Button1Click()
{
    if (yoneticiIzniAl(this))
        SistemAyarlari::veritabaniniGuncelle();
}

void sistemAyarlariniAc(QWidget* parent)
{
    TTSistemAyarlari f(parent);
    f.exec();
}
