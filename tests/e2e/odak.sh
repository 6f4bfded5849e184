#!/usr/bin/env bash
# The till on a bare X server (no window manager, as kiosk installations run it): after a
# message closes, the scanner's next code and the payment key reach the till without a click.
# Usage: odak.sh <build dir> <screenshot dir>
set -u
build="$1"
cikti="$2"
. "$(dirname "$0")/ortak.sh"
araclar_var Xvfb xdotool import sqlite3
kurulumu_hazirla
sqlite3 "$kurulum/db.db" "insert into stok (barkod, stokkodu, stokadi, satisfiyat1, kdv, birim,
  grup) values ('8690000000017', 'SUT', 'Süt 1 L', 32.5, 10, 1, 1)"

satislar() { sqlite3 "$kurulum/db.db" "select count(*) from fatura where tipi='HS'"; }

"$kurulum/torvel" >"$cikti/odak.log" 2>&1 &
program=$!
programlar="$program"
giris=$(bekle_pencere "Torvel Giriş Ekranı" 20) || hata "giriş penceresi açılmadı"
sleep 0.5
giris_yap "$giris"
bekle_pencere "Hızlı Satış" 20 >/dev/null || hata "hızlı satış ekranı açılmadı"
sleep 1.5

# An unknown code: the message comes up and is closed with Enter. Nothing is clicked after it.
xdotool type --delay 30 "999"
tus Return
sleep 2.5
import -window root "$cikti/odak_mesaj.png"
tus Return
sleep 1
xdotool type --delay 30 "8690000000017"
tus Return
sleep 1
tus F2
for _ in $(seq 1 50); do
  [ "$(satislar)" = "1" ] && break
  sleep 0.2
done
import -window root "$cikti/odak_satis.png"
[ "$(satislar)" = "1" ] || hata "mesajdan sonra barkod kutusu tuşları almadı (satış: $(satislar))"
kill -0 $program 2>/dev/null || hata "program kapandı"
echo "1 passed, 0 failed"
