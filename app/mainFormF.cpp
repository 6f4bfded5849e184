#include "app/mainFormF.h"

#include "core/ayarKullaniciF.h"
#include "core/ayarlar.h"
#include "core/beklemeFormF.h"
#include "core/dosyaDiyalogu.h"
#include "core/ekranKaydi.h"
#include "core/etkilesim.h"
#include "core/guncelleme.h"
#include "core/kontrolNoktasi.h"
#include "core/loginFormF.h"
#include "core/oturum.h"
#include "core/platform.h"
#include "core/sema.h"
#include "core/skin.h"
#include "core/veritabani.h"
#include "core/yedek.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QStatusBar>
#include <QSvgRenderer>
#include <QTimer>
#include <QToolButton>

namespace
{
const QString hazirDegil = QStringLiteral("Bu ekran henüz hazır değil");

// An entry whose screen no subsystem registered is shown, but cannot be used.
template <typename T> void ekranaBagla(T* giris, QLatin1String ekran)
{
    if (ekran.isEmpty() || EkranKaydi::var(ekran))
        return;
    giris->setEnabled(false);
    giris->setToolTip(hazirDegil);
}

// Tool buttons do not wrap their text; long captions are broken at blanks to fit.
QString satirlaraBol(const QString& metin, const QFontMetrics& fm, int genislik)
{
    QStringList satirlar;
    QString satir;
    for (const QString& kelime : metin.split(QLatin1Char(' '))) {
        const QString aday = satir.isEmpty() ? kelime : satir + QLatin1Char(' ') + kelime;
        if (!satir.isEmpty() && fm.horizontalAdvance(aday) > genislik) {
            satirlar << satir;
            satir = kelime;
        } else {
            satir = aday;
        }
    }
    satirlar << satir;
    return satirlar.join(QLatin1Char('\n'));
}

// A colour of the skin let through by the picture under it (alfa: 0 clear, 255 solid).
QString saydam(SkinRengi rol, int alfa)
{
    QColor c = skinRengi(rol);
    c.setAlpha(alfa);
    return c.name(QColor::HexArgb);
}

// One of the big touch buttons over the background: picture above, caption below.
QToolButton* buyukButon(QWidget* alan, const QString& baslik, QLatin1String resim)
{
    auto* t = new QToolButton(alan);
    t->setObjectName(QStringLiteral("buyukButon"));
    t->setText(baslik);
    t->setIcon(QIcon(QStringLiteral(":/resim/") + resim + QStringLiteral(".svg")));
    t->setIconSize(QSize(64, 64));
    t->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    t->setFixedSize(197, 157);
    t->setFocusPolicy(Qt::NoFocus);
    QFont f = t->font();
    f.setBold(true);
    f.setPixelSize(21);
    t->setFont(f);
    t->setText(satirlaraBol(baslik, QFontMetrics(f), 197 - 24));
    return t;
}

// The background picture, stretched over the whole client area.
class ArkaPlan : public QWidget
{
public:
    explicit ArkaPlan(QWidget* parent)
        : QWidget(parent), resim(QStringLiteral(":/resim/arkaplan.svg"))
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        if (resim.isValid())
            resim.render(&p, rect());
        else
            p.fillRect(rect(), skinRengi(SkinRengi::Pencere));
    }

private:
    QSvgRenderer resim;
};
} // namespace

TmainForm::TmainForm(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Torvel Shop"));
    setWindowIcon(QIcon(QStringLiteral(":/resim/torvel.svg")));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    menuKur();
    setCentralWidget(butonlariKur());

    sb = new QLabel(this);
    sb->setObjectName(QStringLiteral("sbPanel0"));
    statusBar()->addWidget(sb, 1);
    statusBar()->setSizeGripEnabled(false);

    // The till offers the user switch on its clock without knowing this window.
    EkranKaydi::kaydet(Ekran::kullaniciDegistir, [this](QWidget*) { kullaniciDegistirClick(); });
}

TmainForm::~TmainForm()
{
    EkranKaydi::sil(Ekran::kullaniciDegistir);
}

void TmainForm::menuKur()
{
    isMenuleriKur();
    programMenuleriKur();
    for (QAction* a : menuBar()->actions())
        if (QMenu* m = a->menu())
            m->setToolTipsVisible(true);
    kapaliKisayollariKur();
}

QAction* TmainForm::menuEylemi(QMenu* menu, const QString& baslik, void (TmainForm::*isle)(),
                               QLatin1String ekran)
{
    QAction* a = menu->addAction(baslik);
    connect(a, &QAction::triggered, this, isle);
    ekranaBagla(a, ekran);
    return a;
}

void TmainForm::isMenuleriKur()
{
    QMenuBar* mb = menuBar();
    QMenu* satis = mb->addMenu(QStringLiteral("Satış"));
    menuEylemi(satis, QStringLiteral("Hızlı Satış"), &TmainForm::hizliSatisClick,
               Ekran::hizliSatis);
    menuEylemi(satis, QStringLiteral("Hızlı Satış Raporları"), &TmainForm::hizliSatisRaporlariClick,
               Ekran::hizliSatisRaporlari)
        ->setShortcut(Qt::Key_F12);
    QMenu* stok = mb->addMenu(QStringLiteral("Stok"));
    menuEylemi(stok, QStringLiteral("Stok Kartları"), &TmainForm::stokKartlariClick,
               Ekran::stokKartlari);
    menuEylemi(stok, QStringLiteral("Tanımlar"), &TmainForm::tanimlarClick, Ekran::stokTanimlari);
    QMenu* cari = mb->addMenu(QStringLiteral("Cari"));
    menuEylemi(cari, QStringLiteral("Cari Kartları"), &TmainForm::cariKartlariClick,
               Ekran::cariKartlari);
    QMenu* musteri = mb->addMenu(QStringLiteral("Müşteriler"));
    menuEylemi(musteri, QStringLiteral("Müşteri Listesi"), &TmainForm::musteriListesiClick,
               Ekran::musteriListesi);
    QMenu* fatura = mb->addMenu(QStringLiteral("Fatura"));
    menuEylemi(fatura, QStringLiteral("Alış Faturaları"), &TmainForm::alisFaturalariClick,
               Ekran::alisFaturalari);
    menuEylemi(fatura, QStringLiteral("Satış Faturaları"), &TmainForm::satisFaturalariClick,
               Ekran::satisFaturalari);
    QMenu* kasa = mb->addMenu(QStringLiteral("Kasa İşlemleri"));
    menuEylemi(kasa, QStringLiteral("Kasa İşlemleri"), &TmainForm::kasaIslemleriClick,
               Ekran::kasaIslemleri);
    QMenu* servis = mb->addMenu(QStringLiteral("Teknik Servis"));
    menuEylemi(servis, QStringLiteral("Teknik Servis İşlemleri"), &TmainForm::teknikServisClick,
               Ekran::teknikServis);
}

void TmainForm::programMenuleriKur()
{
    QMenuBar* mb = menuBar();
    QMenu* ayar = mb->addMenu(QStringLiteral("Ayarlar"));
    menuEylemi(ayar, QStringLiteral("Hızlı Satış Butonları"), &TmainForm::hizliSatisButonlariClick,
               Ekran::hizliSatisButonlari);
    menuEylemi(ayar, QStringLiteral("Kullanıcı Ayarları"), &TmainForm::kullaniciAyarlariClick);
    menuEylemi(ayar, QStringLiteral("Şirket Bilgileri"), &TmainForm::sirketBilgileriClick,
               Ekran::sirketBilgileri);
    menuEylemi(ayar, QStringLiteral("Program Ayarları"), &TmainForm::programAyarlariClick,
               Ekran::programAyarlari);
    QMenu* program = mb->addMenu(QStringLiteral("Program"));
    menuEylemi(program, QStringLiteral("Kullanıcı Değiştir"), &TmainForm::kullaniciDegistirClick);
    menuEylemi(program, QStringLiteral("Hakkında"), &TmainForm::hakkindaClick, Ekran::hakkinda);
    menuEylemi(program, QStringLiteral("Yardım"), &TmainForm::yardimClick);
    program->addSeparator();
    menuEylemi(program, QStringLiteral("Yedekle"), &TmainForm::yedekleClick);
    menuEylemi(program, QStringLiteral("Yedekten Geri Yükle"), &TmainForm::geriYukleClick);
    program->addSeparator();
    menuEylemi(program, QStringLiteral("Uzak Bağlantı"), &TmainForm::uzakBaglantiClick);
}

void TmainForm::kapaliKisayollariKur()
{
    // The action list's keys are defined but never enabled, so F2 to F7 do nothing here.
    const struct {
        const char* ad;
        Qt::Key tus;
    } eylemler[] = {{"hizli_satis", Qt::Key_F2},    {"stok_kartlari", Qt::Key_F3},
                    {"musteriler", Qt::Key_F4},     {"cari_kartlari", Qt::Key_F5},
                    {"kasa_islemleri", Qt::Key_F6}, {"teknik_servis", Qt::Key_F7}};
    for (const auto& e : eylemler) {
        auto* a = new QAction(this);
        a->setObjectName(QString::fromLatin1(e.ad));
        a->setShortcut(e.tus);
        a->setEnabled(false);
        addAction(a);
    }
}

QWidget* TmainForm::butonlariKur()
{
    auto* alan = new ArkaPlan(this);
    auto* izgara = new QGridLayout;
    izgara->setSpacing(18);
    const struct {
        const char* baslik;
        const char* resim;
        void (TmainForm::*isle)();
        QLatin1String ekran;
    } butonlar[3][3] = {
        {{"Müşteriler (F4)", "musteriler", &TmainForm::musteriListesiClick, Ekran::musteriListesi},
         {"Programı kapat", "kapat", &TmainForm::programiKapatClick, {}},
         {"Raporlar (F12)", "raporlar", &TmainForm::hizliSatisRaporlariClick,
          Ekran::hizliSatisRaporlari}},
        {{"Kullanıcı Değiştir", "kullanici", &TmainForm::kullaniciDegistirClick, {}},
         {"Stok Kartları (F3)", "stok", &TmainForm::stokKartlariClick, Ekran::stokKartlari},
         {"Hızlı Satış (F2)", "hizlisatis", &TmainForm::hizliSatisClick, Ekran::hizliSatis}},
        {{"Tanımlar", "tanimlar", &TmainForm::tanimlarClick, Ekran::stokTanimlari},
         // The "Satış Faturası" button opens the stock list, guarded like it.
         {"Satış Faturası", "satisfaturasi", &TmainForm::stokKartlariClick, Ekran::stokKartlari},
         {"Alış Faturası", "alisfaturasi", &TmainForm::alisFaturalariClick, Ekran::alisFaturalari}},
    };
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const auto& b = butonlar[r][c];
            QToolButton* t = buyukButon(alan, QString::fromUtf8(b.baslik), QLatin1String(b.resim));
            connect(t, &QToolButton::clicked, this, b.isle);
            ekranaBagla(t, b.ekran);
            izgara->addWidget(t, r, c);
        }
    auto* dikey = new QVBoxLayout(alan);
    dikey->addStretch();
    auto* yatay = new QHBoxLayout;
    yatay->addStretch();
    yatay->addLayout(izgara);
    yatay->addStretch();
    dikey->addLayout(yatay);
    dikey->addStretch();
    // The buttons let the background picture show through a little.
    alan->setStyleSheet(renkliStil(
        QStringLiteral("QToolButton#buyukButon { background: ") + saydam(SkinRengi::Giris, 225) +
        QStringLiteral("; color: @koyuVurgu; border: 1px solid @cerceve; border-radius: 10px;"
                       " padding: 8px; }"
                       "QToolButton#buyukButon:hover { background: @giris; border-color: @vurgu; }"
                       "QToolButton#buyukButon:pressed { background: @vurguZemini; }"
                       "QToolButton#buyukButon:disabled { background: ") +
        saydam(SkinRengi::Giris, 110) +
        QStringLiteral("; color: @soluk; border-color: @cerceveSoluk; }")));
    return alan;
}

bool TmainForm::FormCreate()
{
    myConnKapat();
    const QString dosya = kurulumYolu(QStringLiteral("db.db"));
    if (!QFileInfo(dosya).isFile()) {
        bilgiMesaji(QStringLiteral("Veritabanı dosyası bulunamadı.."));
        return false;
    }
    const QString hata = myConnAc(dosya);
    if (!hata.isEmpty()) {
        qWarning("Veritabanı: %s", qPrintable(hata));
        bilgiMesaji(QStringLiteral("Veritabanı yüklenemedi.."));
        return false;
    }
    skinYukle();
    {
        TloginForm login(this);
        login.exec();
    }
    try {
        sabitKayitlariOlustur();
    } catch (const VeritabaniHatasi& h) {
        qWarning("Sabit kayıtlar: %s", qPrintable(h.metin()));
    }
    try {
        // The wait window shows only when a statement of the script takes a while; a statement
        // that runs past its limit is stopped, and the program starts all the same.
        std::unique_ptr<TbeklemeForm> bekleme;
        GuncellemeSecenekleri secenek;
        secenek.komutSuresiMs = betikSuresiMs;
        secenek.sururken = [&bekleme] {
            if (!bekleme) {
                bekleme = std::make_unique<TbeklemeForm>();
                bekleme->setHazirlikMetni(QStringLiteral("Veritabanı güncelleniyor"));
                bekleme->goster();
            }
            // Only painting: nothing else uses the connection this early, and SQLite allows no
            // use of it from inside the running statement.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        };
        secenek.bitince = [&bekleme] { bekleme.reset(); };
        veritabaniGuncelle({}, secenek);
    } catch (const VeritabaniHatasi& h) {
        qWarning("Veritabanı güncelleme: %s", qPrintable(h.metin()));
    }
    delete kontrolNoktasi;
    kontrolNoktasi = new KontrolNoktasi(2000, this);
    if (!yetkileriAyarla())
        return false;
    QTimer::singleShot(400, this, &TmainForm::guncellemeDenetle);
    return true;
}

void TmainForm::guncellemeDenetle()
{
    const KurulumBilgisi b = kurulumBilgisiOku();
    if (Guncelleme::kontrolAdresi(b).isEmpty())
        return;
    Guncelleme::arkaPlandaSor(this, b, [this, b](std::optional<Guncelleme::Bilgi> sonuc) {
        if (!sonuc || !Guncelleme::uygula(*sonuc, b))
            return;
        if (kilit)
            kilit->birak();
        programiSonlandir();
    });
}

void TmainForm::skinYukle()
{
    skinUygula(skinAdiOku());
}

bool TmainForm::yetkileriAyarla()
{
    const std::optional<QString> durum = ::yetkileriAyarla();
    if (!durum) {
        QCoreApplication::exit(0);
        return false;
    }
    sb->setText(*durum);
    return true;
}

void TmainForm::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (!ilkGosterim)
        return;
    ilkGosterim = false;
    if (!acilistaHizliSatis || !EkranKaydi::var(Ekran::hizliSatis))
        return;
    // The till opens right after start; the main window is what is left behind it.
    QTimer::singleShot(0, this, [this] { hizliSatisAc(true); });
}

void TmainForm::hizliSatisAc(bool beklemeGoster)
{
    std::unique_ptr<TbeklemeForm> bekleme;
    if (beklemeGoster) {
        bekleme = std::make_unique<TbeklemeForm>();
        bekleme->goster();
        // Preparing the till takes a while; the wait window goes once the till shows.
        bekleme->baskaPencereyeKadar();
    }
    EkranKaydi::ac(Ekran::hizliSatis, this);
}

void TmainForm::ekranAc(QLatin1String ad, const QString& yetki)
{
    if (!yetki.isEmpty() && !yetkiKontrol(yetki))
        return;
    EkranKaydi::ac(ad, this);
}

void TmainForm::closeEvent(QCloseEvent* e)
{
    if (cikisOnaylandi || onayAl(QStringLiteral("Programdan çıkmak istediğinize emin misiniz?"))) {
        e->accept();
        return;
    }
    e->ignore();
}

void TmainForm::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        programiKapatClick();
        return;
    }
    QMainWindow::keyPressEvent(e);
}

void TmainForm::programiKapatClick()
{
    if (!onayAl(QStringLiteral("Programdan tamamen çıkmak istediğinize emin misiniz?")))
        return;
    cikisOnaylandi = true;
    QCoreApplication::exit(0);
}

// The screens of the subsystems, each behind its permission; their entries are disabled
// until a subsystem registers the screen.
void TmainForm::hizliSatisClick()
{
    hizliSatisAc(false);
}

void TmainForm::hizliSatisRaporlariClick()
{
    ekranAc(Ekran::hizliSatisRaporlari, QStringLiteral("HSRAPOR"));
}

void TmainForm::stokKartlariClick()
{
    ekranAc(Ekran::stokKartlari, QStringLiteral("STOKLISTE"));
}

void TmainForm::tanimlarClick()
{
    ekranAc(Ekran::stokTanimlari);
}

void TmainForm::cariKartlariClick()
{
    ekranAc(Ekran::cariKartlari, QStringLiteral("CARILISTE"));
}

void TmainForm::musteriListesiClick()
{
    ekranAc(Ekran::musteriListesi, QStringLiteral("CARILISTE"));
}

void TmainForm::alisFaturalariClick()
{
    ekranAc(Ekran::alisFaturalari);
}

void TmainForm::satisFaturalariClick()
{
    ekranAc(Ekran::satisFaturalari);
}

void TmainForm::kasaIslemleriClick()
{
    ekranAc(Ekran::kasaIslemleri, QStringLiteral("KASALİSTE"));
}

void TmainForm::teknikServisClick()
{
    ekranAc(Ekran::teknikServis);
}

void TmainForm::hizliSatisButonlariClick()
{
    ekranAc(Ekran::hizliSatisButonlari);
}

void TmainForm::kullaniciAyarlariClick()
{
    if (!yoneticiMi) {
        bilgiMesaji(QStringLiteral("Bu işlem için yetkiniz yoktur.."));
        return;
    }
    TayarKullanici f(this);
    f.exec();
}

void TmainForm::sirketBilgileriClick()
{
    ekranAc(Ekran::sirketBilgileri);
}

void TmainForm::programAyarlariClick()
{
    ekranAc(Ekran::programAyarlari);
}

void TmainForm::hakkindaClick()
{
    ekranAc(Ekran::hakkinda);
}

void TmainForm::kullaniciDegistirClick()
{
    {
        TloginForm login(this);
        login.exec();
    }
    yetkileriAyarla();
}

void TmainForm::yardimClick()
{
    const QString yol = kurulumYolu(QStringLiteral("Yardim.html"));
    if (!QFileInfo::exists(yol) || !belgeAc(yol))
        bilgiMesaji(QStringLiteral("Yardım dosyası açılamadı: ") + yol);
}

void TmainForm::uzakBaglantiClick()
{
    if (!programBaslat(QStringLiteral("uzak1")))
        bilgiMesaji(QStringLiteral("Uzak bağlantı programı başlatılamadı (uzak1)."));
}

void TmainForm::yedekleClick()
{
    if (!yetkiKontrol(QStringLiteral("VTYEDEKLE")))
        return;
    const QString hedef = dosyaKaydetDiyalogu(
        this, QStringLiteral("Veritabanını Yedekle"), yedekDosyaAdi(QDateTime::currentDateTime()),
        QStringLiteral("Veritabanı Yedeği (*.db);;Tüm Dosyalar (*)"), QStringLiteral("db"));
    if (hedef.isEmpty())
        return;
    veritabaniYedekle(hedef);
}

void TmainForm::geriYukleClick()
{
    if (!yetkiKontrol(QStringLiteral("VTGRYUKLE")))
        return;
    const QString secilen =
        dosyaAcDiyalogu(this, QStringLiteral("Yedek Dosyası Seç"),
                        QStringLiteral("Veritabanı Yedeği (*.db);;Tüm Dosyalar (*)"));
    if (secilen.isEmpty())
        return;
    if (veritabaniGeriYukle(secilen) != GeriYukleme::Basarili)
        return;
    if (kilit)
        kilit->birak();
    QProcess::startDetached(QCoreApplication::applicationFilePath(), {}, kurulumKlasoru());
    programiSonlandir();
}
