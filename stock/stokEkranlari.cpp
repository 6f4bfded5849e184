#include "stock/stokEkranlari.h"

#include "core/ekranKaydi.h"
#include "stock/stokFormF.h"
#include "stock/stokHavuzuFormF.h"
#include "stock/stokTanimFormF.h"
#include "stock/stokislemFormF.h"
#include "stock/stoklarFormF.h"
#include "stock/veriAlFormF.h"

#include <QApplication>
#include <QSqlRecord>
#include <QVariant>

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
    EkranKaydi::kaydet(Ekran::yeniStokKarti, [](QWidget* sahip) { yeniStokKartiAc(sahip); });
    EkranKaydi::kaydet(Ekran::stokKartiDuzenle, [](const QSqlRecord& r, QWidget* sahip) {
        return stokKartiniDuzenle(r.value(QStringLiteral("stokkodu")).toString(), sahip);
    });
    EkranKaydi::kaydet(Ekran::stokGiris, [](const QSqlRecord& r, QWidget* sahip) {
        return stokIslemiAc(r.value(QStringLiteral("id")).toLongLong(), StokIslem::Giris, sahip);
    });
    EkranKaydi::kaydet(Ekran::stokKartiMasterdan, [](const QSqlRecord& master, QWidget* sahip) {
        return stokKartiniMasterdanAc(master, sahip);
    });
}
