#!/usr/bin/python3
# Writes the seed packages of fuzz_guncelleme: small zips as the vendor ships them and as an
# attacker would shape them. Run from the repository: /usr/bin/python3 fuzz/guncelleme_tohumlari.py
import os
import zipfile

hedef = os.path.join(os.path.dirname(os.path.abspath(__file__)), "korpus", "fuzz_guncelleme")
os.makedirs(hedef, exist_ok=True)


def paket(ad, girdiler, sikistir=zipfile.ZIP_STORED):
    with zipfile.ZipFile(os.path.join(hedef, ad), "w", sikistir) as z:
        for isim, icerik in girdiler:
            bilgi = zipfile.ZipInfo(isim)
            bilgi.external_attr = 0o755 << 16 if isim == "torvel" else 0o644 << 16
            z.writestr(bilgi, icerik)


paket("olagan.zip", [("torvel", b"yeni program"), ("script.sql", b"-- yeni"),
                     ("Raporlar/yeni.fr3", b"sablon")], zipfile.ZIP_DEFLATED)
paket("dukkanin.zip", [("db.db", b"bos"), ("AYARLAR.TXT", b"x"), ("SLAYT/1.jpg", b"r"),
                       ("raporlar/FIS.fr3", b"s"), ("kurulum.ini", b"k")])
paket("disari.zip", [("../../../x", b"d"), ("/tmp/y", b"d"), ("C:\\z", b"d"),
                     ("a\\..\\..\\b", b"d"), ("./torvel", b"d")])
paket("yedek.zip", [("torvel", b"1"), (".guncelleme_yedegi/torvel", b"2"), ("alt", b"3")])
paket("yarida.zip", [("yeni/klasor/a.txt", b"a"), ("script.sql", b"b"),
                     ("alt/dosya.txt/icinde", b"c")])
paket("iki_kez.zip", [("script.sql", b"1"), ("script.sql", b"2")])
paket("klasor.zip", [("yeni/", b""), ("alt/", b""), ("Raporlar", b"dosya")])
with open(os.path.join(hedef, "metin"), "wb") as f:
    f.write(b"torvel\tyeni\nalt//dosya.txt\tx\n../x\ty\nRaporlar/fis.fr3\tz\nyeni/a\tb")
