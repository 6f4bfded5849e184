#pragma once

#include <QString>
#include <functional>

// An update package unpacked over the installation folder, as the updater GUNCELLEME does it.
//
// Every file it replaces is copied first; when anything fails, the replaced files come back from
// their copies and the files and folders it added are removed, so the folder is as before. The
// shop's own data is never replaced: db.db, ayarlar.txt, baglanti.ini, kurulum.ini, the
// slideshow pictures and report templates that already exist. Entries with absolute paths, "."
// or "..", or inside the folder of the copies, are refused and left out. gunluk is told what was
// done, line by line. True when every entry that was not left out is in place.
bool paketiAc(const QString& paket, const QString& klasor,
              const std::function<void(const QString&)>& gunluk);

// The folder of the copies inside the installation folder, gone once the update is over.
inline const QString paketYedekKlasoru = QStringLiteral(".guncelleme_yedegi");
