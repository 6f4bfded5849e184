#include "core/sistemAyarlari.h"

#include "core/etkilesim.h"
#include "core/platform.h"
#include "core/sema.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

SistemAyarlari::Yukleme SistemAyarlari::yukle(const AyarDosyasi& d)
{
    Yukleme y;
    y.pluBoyutu = QStringLiteral("Orta");
    if (!d.varMi())
        return y;
    if (d.satirSayisi() > 7) {
        y.port = d.satir(3);
        y.model = d.satir(4);
        y.pozisyon = d.satir(5);
        y.ynKasa = d.satir(7);
    }
    if (d.satirSayisi() >= 7)
        y.pluBoyutu = d.satir(6);
    return y;
}

bool SistemAyarlari::kaydet(const AyarDosyasi::CihazAyarlari& a)
{
    // Written whole under another name and renamed: a failed save leaves the old file, with the
    // barcode counter on its first line.
    if (!AyarDosyasi::cihazAyarlariniKaydet(a)) {
        const QFileInfo f(AyarDosyasi::yol());
        duzMesaj(QStringLiteral("Ayarlar kaydedilemedi: ") +
                 (QFileInfo(f.absolutePath()).isWritable()
                      ? QStringLiteral("ayarlar.txt yazılamadı")
                      : QStringLiteral("kurulum klasörüne yazılamıyor (") + f.absolutePath() +
                            QLatin1Char(')')));
        return false;
    }
    bilgiMesaji(QStringLiteral("Ayarlar Kaydedildi"));
    return true;
}

void SistemAyarlari::veritabaniniGuncelle()
{
    const QString yol = kurulumYolu(QStringLiteral("script.sql"));
    if (!QFileInfo::exists(yol)) {
        duzMesaj(QStringLiteral("Hata: ") + yol + QStringLiteral(" dosyası bulunamadı!"));
        return;
    }
    // The start-up routine deletes a script that went through; the button keeps it, so it runs
    // on a copy.
    QTemporaryDir gecici;
    const QString kopya = gecici.filePath(QStringLiteral("script.sql"));
    if (!gecici.isValid() || !QFile::copy(yol, kopya)) {
        duzMesaj(QStringLiteral("Hata: ") + yol + QStringLiteral(" dosyası okunamadı!"));
        return;
    }
    const GuncellemeSonucu s = veritabaniGuncelle(kopya);
    if (!s.durdurulan.isEmpty())
        return; // the stopped statement was told already
    if (!s.calisti || !s.kaydedildi) {
        duzMesaj(QStringLiteral("Veritabanı güncellenirken bir hata oluştu!\r\nHata: ayrıntılar "
                                "program günlüğünde (hata.log)."));
        return;
    }
    duzMesaj(QStringLiteral("Veritabanı başarıyla güncellendi!\r\nEksik tablolar ve eksik sütunlar "
                            "eklendi.") +
             (s.atlanan > 0
                  ? QStringLiteral("\r\nUygulanamayan komut sayısı: ") + QString::number(s.atlanan)
                  : QString()));
}
