#include "core/sistemAyarlari.h"

#include "core/etkilesim.h"
#include "core/platform.h"
#include "core/sema.h"
#include "core/veritabani.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>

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
    QFile f(yol);
    if (!f.exists()) {
        duzMesaj(QStringLiteral("Hata: ") + yol + QStringLiteral(" dosyası bulunamadı!"));
        return;
    }
    QSqlDatabase db = myConn();
    if (!db.isOpen() && !db.open()) {
        qWarning().noquote() << "Ana veritabanı bağlantı hatası:" << db.lastError().text();
        duzMesaj(QStringLiteral("Ana veritabanı bağlantı hatası: ") + hataMetni(db.lastError()));
        return;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        duzMesaj(QStringLiteral("Hata: ") + yol + QStringLiteral(" dosyası okunamadı!"));
        return;
    }
    // The same passes as at start-up, telling each step; the script stays where it is.
    GuncellemeSecenekleri secenek;
    secenek.bildir = [](const QString& m) { duzMesaj(m); };
    const GuncellemeSonucu s = betikUygula(f.readAll(), secenek);
    if (!s.durdurulan.isEmpty()) {
        duzMesaj(QStringLiteral("Veritabanı güncellemesi durduruldu: bir komut %1 saniyede "
                                "bitmedi.\r\nKomut: ")
                     .arg(betikKomutSuresiMs / 1000) +
                 s.durdurulan.simplified().left(200) +
                 QStringLiteral("\r\nDeğişiklikler geri alındı."));
        return;
    }
    if (!s.kaydedildi) {
        duzMesaj(QStringLiteral("Veritabanı güncellenirken bir hata oluştu!\r\nHata: ") + s.hata +
                 QStringLiteral("\r\nSorunlu Komut: ") + s.sonKomut);
        return;
    }
    // A statement that failed is not success, whatever the button used to say.
    duzMesaj(QStringLiteral("Veritabanı başarıyla güncellendi!\r\nEksik tablolar ve eksik sütunlar "
                            "eklendi.") +
             (s.atlanan > 0
                  ? QStringLiteral("\r\nUygulanamayan komut sayısı: ") + QString::number(s.atlanan)
                  : QString()));
}
