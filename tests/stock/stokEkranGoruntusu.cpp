// Renders the stock screens and labels of a demo installation into PNG files, for looking at
// them without clicking through the program; not a test.
//   stok_ekran_goruntusu <installation> <output folder>
#include "../ortak/resimAraci.h"
#include "core/dokunmatikKlavye.h"
#include "core/etkilesim.h"
#include "core/gridF.h"
#include "core/sayfaliModel.h"
#include "core/veritabani.h"
#include "stock/stokAktarimFormF.h"
#include "stock/stokFormF.h"
#include "stock/stokHavuzuFormF.h"
#include "stock/stokKarti.h"
#include "stock/stokListesi.h"
#include "stock/stokTanimFormF.h"
#include "stock/stokislemFormF.h"
#include "stock/stoklarFormF.h"
#include "stock/veriAlFormF.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>
#include <cstdio>

namespace
{
QString ilk(const QString& sql)
{
    return resimAraci::ilk(sql).toString();
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (const int kod =
            resimAraci::baslat(argc, argv, "stok_ekran_goruntusu <kurulum> <çıktı klasörü>"))
        return kod;

    // A product with pictures and movements, and the clothing product of the demo data.
    const QString urun = ilk(QStringLiteral(
        "select stokkodu from stok where resim is not null and barkod2 is not null and id in "
        "(select stokid from stokhar where tipi='HS') order by id limit 1"));
    const QString giyim = ilk(QStringLiteral("select stokkodu from stok where giyim=1 limit 1"));
    {
        TstokForm f;
        f.duzenlemeModu(urun.isEmpty() ? ilk(QStringLiteral("select stokkodu from stok")) : urun);
        resimAraci::kaydet(&f, QStringLiteral("stok_karti.png"));
        f.pcAlt->setCurrentWidget(f.shtBarkodlar);
        resimAraci::kaydet(&f, QStringLiteral("stok_karti_barkodlar.png"));
        f.pcStok->setCurrentWidget(f.shtHareket);
        f.dtTarih1->setDateTime(QDateTime::currentDateTime().addDays(-20));
        f.btnListeleClick();
        resimAraci::kaydet(&f, QStringLiteral("stok_karti_hareketler.png"));
        f.pcStok->setCurrentWidget(f.shtBilgi);
        f.kart->duzenle();
        f.edtStokADi->setFocus();
        f.btnKlavyeClick();
        resimAraci::kaydet(&f, QStringLiteral("stok_karti_klavye.png"));
        f.btnKlavyeClick();

        // The labels as the printers would get them, at a printer's resolution.
        auto etiket = [&](const QString& sablon, const QString& ad) {
            f.kart->etiketVerisi();
            const QString h = f.frxEtiket.yukle(sablon);
            if (!h.isEmpty() || !f.frxEtiket.pngKaydet(resimAraci::yol(ad), 300).isEmpty())
                std::fprintf(stderr, "%s basılamadı %s\n", qPrintable(sablon), qPrintable(h));
        };
        etiket(QStringLiteral("C:\\TORVEL\\raporlar\\stok_Barkod.fr3"),
               QStringLiteral("raf_etiketi.png"));
        etiket(QStringLiteral("C:\\TORVEL\\raporlar\\etiket.fr3"),
               QStringLiteral("urun_etiketi.png"));
        f.pcStok->setCurrentWidget(f.shtHareket);
        if (!f.frxHareket.pngKaydet(resimAraci::yol(QStringLiteral("stok_hareket_raporu.png")), 100)
                 .isEmpty())
            std::fprintf(stderr, "stok_Hareket.fr3 basılamadı\n");
        f.kart->iptal();
    }
    if (!giyim.isEmpty()) {
        TstokForm f;
        f.duzenlemeModu(giyim);
        f.pcStok->setCurrentWidget(f.shtGiyim);
        resimAraci::kaydet(&f, QStringLiteral("stok_karti_giyim.png"));
    }
    {
        TstokForm f;
        f.yeniKayitModu();
        resimAraci::kaydet(&f, QStringLiteral("stok_karti_yeni.png"));
        f.kart->iptal();
    }
    {
        TstokTanimForm f;
        f.pcTanim->setCurrentIndex(1);
        resimAraci::kaydet(&f, QStringLiteral("stok_tanimlari.png"));
    }
    {
        TstokislemForm f;
        f.setWindowTitle(QStringLiteral("Stok Giriş"));
        f.urunAc(
            ilk(QStringLiteral("select id from stok where stokkodu='") + urun + QStringLiteral("'"))
                .toLongLong());
        f.edtMiktar->setText(QStringLiteral("24"));
        resimAraci::kaydet(&f, QStringLiteral("stok_islem.png"));
    }
    {
        TstoklarForm f;
        f.liste->model()->bekle();
        f.resize(1366, 768);
        resimAraci::kaydet(&f, QStringLiteral("stok_listesi.png"));
        if (!f.frxStoklar.pngKaydet(resimAraci::yol(QStringLiteral("stok_listesi_raporu.png")), 100)
                 .isEmpty())
            std::fprintf(stderr, "stoklar.fr3 basılamadı\n");
    }
    {
        // A price list as a supplier sends it.
        const QString csv = resimAraci::yol(QStringLiteral("fiyat_listesi.csv"));
        QFile f(csv);
        if (f.open(QIODevice::WriteOnly))
            f.write(
                QStringLiteral("Kod;Ürün;Barkod;Fiyat;KDV\nT1;Tahin 300 g;8691234500017;89,90;10\n"
                               "T2;Pekmez 700 g;8691234500024;119,50;10\n"
                               "T3;Şeker 5 kg;8691234500031;185;10\n")
                    .toUtf8());
        f.close();
        TstokAktarimForm a;
        a.dosyaOku(csv);
        a.cbStokKoduKolon->setCurrentText(QStringLiteral("1"));
        a.cbStokAdiKolon->setCurrentText(QStringLiteral("2"));
        a.cbBarkodKolon->setCurrentText(QStringLiteral("3"));
        a.cbSatisFiyatKolon->setCurrentText(QStringLiteral("4"));
        a.cbKdvKolon->setCurrentText(QStringLiteral("5"));
        a.edtBaslangic->setText(QStringLiteral("2"));
        resimAraci::kaydet(&a, QStringLiteral("stok_aktarim.png"));
    }
    {
        TStokHavuzuForm h;
        h.DoldurFiyatlar({{250, 0, 200.5, QStringLiteral("İzmir"), QStringLiteral("Bornova")},
                          {245.9, 0, 198, QStringLiteral("İzmir"), QStringLiteral("Buca")},
                          {259.9, 0, 205, QStringLiteral("Manisa"), QStringLiteral("Yunusemre")}},
                         QStringLiteral("Çay 1 kg"), QStringLiteral("8690637001234"));
        h.lstFiyatlar->setCurrentRow(1);
        resimAraci::kaydet(&h, QStringLiteral("stok_havuzu.png"));
    }
    {
        TfrmVeriAl v;
        v.edtSunucu->setText(QStringLiteral("192.168.1.20\\SQLEXPRESS"));
        resimAraci::kaydet(&v, QStringLiteral("veri_al.png"));
    }
    return 0;
}
