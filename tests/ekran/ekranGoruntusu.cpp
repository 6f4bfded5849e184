// Renders one screen of the program on a demo installation into a PNG, for looking at it
// without clicking through the program:  ekran_goruntusu <installation> <screen> <out.png> [WxH]
// "kayit:<name>" opens a registered screen as the program does (its own size and place) and
// photographs the whole screen; so do "cariIslem" (a customer's payment) and "satisFaturasi"
// (the newest sales invoice). Run those under a bare X server of the till's size.
#include "../ortak/resimAraci.h"
#include "accounts/cariIslemF.h"
#include "accounts/cariListesi.h"
#include "app/ekranlar.h"
#include "app/mainFormF.h"
#include "app/sirketBilgileriF.h"
#include "app/sistemAyarlariF.h"
#include "app/widgetEtkilesim.h"
#include "core/ayarDosyasi.h"
#include "core/ayarKullaniciF.h"
#include "core/ekranKaydi.h"
#include "core/etkilesim.h"
#include "core/gridF.h"
#include "core/guncelleme.h"
#include "core/hakkindaF.h"
#include "core/loginFormF.h"
#include "core/mesajFormF.h"
#include "core/oturum.h"
#include "core/platform.h"
#include "core/skin.h"
#include "core/sqlFormF.h"
#include "core/veritabani.h"
#include "invoices/faturaIslemF.h"
#include "invoices/faturaKurallari.h"
#include "pos/ayarHizliSatisButonlariF.h"
#include "pos/frmParcaliOdemeF.h"
#include "pos/frmTeraziManuelGirisF.h"
#include "pos/hizliSatisFormF.h"
#include "pos/hizliSatisSayfalari.h"
#include "reports/hizliSatisRaporF.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <map>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "kullanım: ekran_goruntusu <kurulum> <ekran> <çıktı.png> [GxY]\n");
        return 2;
    }
    WidgetEtkilesim etkilesim;
    Etkilesim::kur(&etkilesim);
    if (!resimAraci::kurulumuAc(QString::fromLocal8Bit(argv[1])))
        return 1;

    QSize boyut(1280, 800);
    if (argc > 4) {
        const QStringList p = QString::fromLatin1(argv[4]).split(QLatin1Char('x'));
        boyut = QSize(p.value(0).toInt(), p.value(1).toInt());
    }
    // A basket of a few everyday products for the till's pictures.
    auto sepetDoldur = [] {
        QSqlQuery q(myConn());
        q.exec(QStringLiteral("delete from tmpsatis where beklemede=0"));
        q.exec(QStringLiteral(
            "insert into tmpsatis (stokID, stokKodu, adi, adet, KDV, Fiyat, iskonto, Toplam, "
            "beklemede) select id, stokkodu, stokadi, case when tartiliUrun=1 then 0.765 else "
            "(id % 3) + 1 end, kdv, satisfiyat1, case when id % 4 = 0 then 2 else 0 end, 0, 0 "
            "from stok where ifnull(serbestsatis,0)=0 order by id limit 7"));
        q.exec(QStringLiteral("update tmpsatis set Toplam=adet*Fiyat-iskonto where beklemede=0"));
    };
    auto tusBoyu = [](const QString& boy) {
        AyarDosyasi a = AyarDosyasi::oku();
        a.satirAyarla(6, boy);
        a.kaydet();
    };
    const std::map<QString, std::function<QWidget*()>> ekranlar = {
        {QStringLiteral("hizlisatis"),
         [&] {
             sepetDoldur();
             auto* f = new ThizliSatisForm;
             f->cbAlinanPara->setEditText(QStringLiteral("500"));
             return f;
         }},
        {QStringLiteral("hizlisatis-iade"),
         [&] {
             sepetDoldur();
             auto* f = new ThizliSatisForm;
             f->iade->setChecked(true);
             f->iadeModuDegisti();
             return f;
         }},
        {QStringLiteral("hizlisatis-bekleyen"),
         [&] {
             // One basket parked for a customer, a second one open.
             sepetDoldur();
             calistir(QStringLiteral("update tmpsatis set beklemede=1, Firma='Ayşe Yılmaz' "
                                     "where beklemede=0"));
             sepetDoldur();
             calistir(QStringLiteral("update tmpsatis set beklemede=2 where beklemede=0 and "
                                     "id % 2 = 0"));
             auto* f = new ThizliSatisForm;
             f->cxPageControl1->setCurrentIndex(f->cxPageControl1->count() - 1);
             return f;
         }},
        // The quick-sale tab at two tile sizes (line 6 of the installation's ayarlar.txt).
        {QStringLiteral("hizlisatis-butonlar-kucuk"),
         [&] {
             tusBoyu(QStringLiteral("Küçük"));
             sepetDoldur();
             return new ThizliSatisForm;
         }},
        {QStringLiteral("hizlisatis-butonlar-buyuk"),
         [&] {
             tusBoyu(QStringLiteral("Büyük"));
             sepetDoldur();
             auto* f = new ThizliSatisForm;
             // The page with tiles that have no picture.
             QTimer::singleShot(100, f, [f] { f->pcHS->setCurrentIndex(2); });
             return f;
         }},
        {QStringLiteral("hsbuton-editor"),
         [] {
             auto* f = new TayarHizliSatisButtonlariF;
             f->setWindowState(Qt::WindowNoState);
             return f;
         }},
        {QStringLiteral("parcali"),
         [] {
             auto* f = new TfrmParcaliOdeme(Para::tl(1250));
             f->edtNakit->setText(QStringLiteral("500"));
             f->edtKredi->setText(QStringLiteral("400"));
             return f;
         }},
        {QStringLiteral("sayi"),
         [] {
             auto* f = new TfrmTeraziManuelGiris;
             f->setWindowTitle(QStringLiteral("Yeni MİKTAR Giriniz"));
             f->edtTartiSonuc->setText(QStringLiteral("2"));
             return f;
         }},
        {QStringLiteral("ana"),
         [] {
             ekranlariKaydet();
             auto* m = new TmainForm;
             m->acilistaHizliSatis = false;
             m->yetkileriAyarla();
             return m;
         }},
        {QStringLiteral("login"), [] { return new TloginForm; }},
        {QStringLiteral("hakkinda"), [] { return new TAboutBox; }},
        {QStringLiteral("sirket"), [] { return new TayarSirketBilgileri; }},
        {QStringLiteral("ayarlar"),
         [] {
             ekranlariKaydet();
             return new TTSistemAyarlari;
         }},
        {QStringLiteral("guncelleme"),
         [] {
             auto* f = new TmesajForm;
             f->Ayarla(Guncelleme::soru({QStringLiteral("GUNCELLEME_VAR"), QStringLiteral("2.0"),
                                         QStringLiteral("https://guncelle.example/p.zip"),
                                         QStringLiteral("Yeni: daha hızlı ürün arama")}),
                       mtSoru);
             return f;
         }},
        {QStringLiteral("kullanici"), [] { return new TayarKullanici; }},
        {QStringLiteral("sql"),
         [] {
             auto* f = new TsqlForm;
             f->Memo1->setPlainText(QStringLiteral("select * from harekettip"));
             f->cxButton1->click();
             return f;
         }},
    };
    // The six tabs of the sales reports: "hsrapor0" … "hsrapor5", this week's or month's figures;
    // the first tab with a document opened.
    std::map<QString, std::function<QWidget*()>> raporlar;
    for (int sekme = 0; sekme < 6; ++sekme)
        raporlar[QStringLiteral("hsrapor") + QString::number(sekme)] = [sekme] {
            auto* f = new ThizliSatisRapor;
            f->setWindowState(Qt::WindowNoState);
            f->cxPageControl1->setCurrentIndex(sekme);
            if (sekme == 4)
                f->envanterListele();
            else
                f->tarihDugmesi(sekme == 0 ? HsRapor::TarihDugmesi::BuHafta
                                           : HsRapor::TarihDugmesi::BuAy);
            f->hazirOlunca();
            if (sekme == 0)
                QTimer::singleShot(100, f, [f] {
                    f->grdSatis->setAktifSatir(1);
                    f->grdSatis->detayAc(1);
                });
            return f;
        };
    const QString ad = QString::fromLatin1(argv[2]);
    // Screens opened the way the program opens them, photographed with the screen around them.
    std::function<void()> ac;
    if (ad.startsWith(QLatin1String("kayit:")))
        ac = [ad] { EkranKaydi::ac(ad.mid(6), nullptr); };
    else if (ad == QLatin1String("cariIslem"))
        ac = [] {
            const qint64 id =
                resimAraci::ilk(
                    QStringLiteral("select c.id from cari c join caritip t on t.id=c.tip where "
                                   "t.adi='ALICI' order by c.id limit 1"))
                    .toLongLong();
            cariIslemAc(CariListesi::islemler().first().tanim, id, nullptr);
        };
    else if (ad == QLatin1String("satisFaturasi"))
        ac = [] {
            const qint64 id =
                resimAraci::ilk(QStringLiteral("select max(id) from fatura where tipi='SF'"))
                    .toLongLong();
            faturaIslemAc(FaturaCesidi::satis, id, nullptr);
        };
    if (ac) {
        ekranlariKaydet();
        const QString cikti = QString::fromLocal8Bit(argv[3]);
        QTimer::singleShot(1500, [cikti] {
            QGuiApplication::primaryScreen()->grabWindow(0).save(cikti);
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                d->done(QDialog::Rejected);
        });
        ac();
        return 0;
    }
    std::function<QWidget*()> yap;
    if (const auto it = ekranlar.find(ad); it != ekranlar.end())
        yap = it->second;
    else if (const auto r = raporlar.find(ad); r != raporlar.end())
        yap = r->second;
    if (!yap) {
        std::fprintf(stderr, "bilinmeyen ekran: %s\n", argv[2]);
        return 2;
    }
    QWidget* w = yap();
    if (!qobject_cast<TfrmTeraziManuelGiris*>(w) && !qobject_cast<TAboutBox*>(w) &&
        !qobject_cast<TmesajForm*>(w) && !qobject_cast<TfrmParcaliOdeme*>(w) &&
        !qobject_cast<TayarSirketBilgileri*>(w))
        w->resize(boyut);
    w->show();
    const QString cikti = QString::fromLocal8Bit(argv[3]);
    QTimer::singleShot(300, [&] {
        if (auto* hs = w->findChild<ThizliSatisSayfalari*>())
            hs->resimleriBekle(5000);
        w->grab().save(cikti);
        QCoreApplication::exit(0);
    });
    return app.exec();
}
