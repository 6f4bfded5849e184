// Renders the cash screen of an installation into a PNG and its printed list into a PDF, for
// looking at them without clicking through the program; not a test.
//   kasa_ekran_goruntusu <installation> <output folder> [filter on "İşlem Adı"]
#include "cash/kasaIslemlerFormF.h"
#include "core/gridF.h"
#include "core/oturum.h"
#include "core/platform.h"
#include "core/senaryoEtkilesim.h"
#include "core/skin.h"
#include "core/veritabani.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "kullanım: kasa_ekran_goruntusu <kurulum> <çıktı klasörü> [filtre]\n");
        return 2;
    }
    kurulumKlasoruAyarla(QString::fromLocal8Bit(argv[1]));
    const QString klasor = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(klasor);
    const QString h =
        myConnAc(QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("db.db")));
    if (!h.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(h));
        return 1;
    }
    resimleriYukle();
    SenaryoEtkilesim port;
    aktifKullaniciId = 1;
    yoneticiMi = true;

    TkasaIslemlerForm f;
    f.resize(1280, 800);
    f.show();
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    // Typed into the column's filter box, so the picture shows it.
    if (argc > 3)
        for (QLineEdit* e : f.grdKasa->findChildren<QLineEdit*>())
            if (e->property("alan").toString() == QStringLiteral("adi"))
                e->setText(QString::fromLocal8Bit(argv[3]));
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    const QString png = QDir(klasor).filePath(QStringLiteral("kasa_islemleri.png"));
    if (!f.grab().save(png))
        std::fprintf(stderr, "yazılamadı: %s\n", qPrintable(png));
    else
        std::printf("%s\n", qPrintable(png));

    f.kasa->raporOzetiniAyarla(f.ozet());
    FiltreKoruyucu filtre(f.kasa->frxDBKasa, f.grdKasa->filtre());
    const QString pdf = QDir(klasor).filePath(QStringLiteral("kasa_rapor.pdf"));
    const QString hata = f.kasa->frxKasa.pdfKaydet(pdf);
    if (!hata.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(hata));
    else
        std::printf("%s\n", qPrintable(pdf));
    for (const QString& m : port.metinler())
        std::fprintf(stderr, "mesaj: %s\n", qPrintable(m));
    return 0;
}
