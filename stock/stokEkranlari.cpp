#include "stock/stokEkranlari.h"

#include "core/ekranKaydi.h"
#include "stock/stokFormF.h"
#include "stock/stokHavuzuFormF.h"
#include "stock/stokTanimFormF.h"
#include "stock/stoklarFormF.h"
#include "stock/veriAlFormF.h"

#include <QApplication>

void stokEkranlariniKaydet()
{
    EkranKaydi::kaydet(Ekran::stokKartlari, [](QWidget* sahip) { stokListesiAc(sahip); });
    havuzSeciciKur([](const HavuzCevabi& c, const QString& barkod) -> std::optional<HavuzSecimi> {
        TStokHavuzuForm f(QApplication::activeWindow());
        if (!f.DoldurFiyatlar(c.fiyatlar, c.stokAdi, barkod))
            return HavuzSecimi{c.stokAdi, c.fiyatlar.value(0).SatisFiyat1,
                               c.fiyatlar.value(0).AlisFiyat};
        if (f.exec() != QDialog::Accepted)
            return std::nullopt;
        return HavuzSecimi{f.StokAdi, f.SecilenFiyat, f.SecilenAlis};
    });
    EkranKaydi::kaydet(Ekran::veriAl, [](QWidget* sahip) { veriAlAc(sahip); });
    EkranKaydi::kaydet(Ekran::stokTanimlari, [](QWidget* sahip) { stokTanimlariAc(sahip); });
    EkranKaydi::kaydet(Ekran::stokKartiMasterdan, [](const QSqlRecord& master, QWidget* sahip) {
        return stokKartiniMasterdanAc(master, sahip);
    });
}
