// Renders the cash screen of an installation into a PNG and its printed list into a PDF, for
// looking at them without clicking through the program; not a test.
//   kasa_ekran_goruntusu <installation> <output folder> [filter on "İşlem Adı"]
#include "../ortak/resimAraci.h"
#include "cash/kasaIslemlerFormF.h"
#include "core/gridF.h"
#include "core/senaryoEtkilesim.h"

#include <QApplication>
#include <QLineEdit>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (const int kod = resimAraci::baslat(
            argc, argv, "kasa_ekran_goruntusu <kurulum> <çıktı klasörü> [filtre]"))
        return kod;
    SenaryoEtkilesim port;

    TkasaIslemlerForm f;
    f.resize(1280, 800);
    f.show();
    resimAraci::bekle();
    // Typed into the column's filter box, so the picture shows it.
    if (argc > 3)
        for (QLineEdit* e : f.grdKasa->findChildren<QLineEdit*>())
            if (e->property("alan").toString() == QStringLiteral("adi"))
                e->setText(QString::fromLocal8Bit(argv[3]));
    resimAraci::kaydet(&f, QStringLiteral("kasa_islemleri.png"));

    f.kasa->raporOzetiniAyarla(f.ozet());
    FiltreKoruyucu filtre(f.kasa->frxDBKasa, f.grdKasa->filtre());
    const QString pdf = resimAraci::yol(QStringLiteral("kasa_rapor.pdf"));
    const QString hata = f.kasa->frxKasa.pdfKaydet(pdf);
    if (!hata.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(hata));
    else
        std::printf("%s\n", qPrintable(pdf));
    for (const QString& m : port.metinler())
        std::fprintf(stderr, "mesaj: %s\n", qPrintable(m));
    return 0;
}
