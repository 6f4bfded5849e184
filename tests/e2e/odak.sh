#!/usr/bin/env bash
# The till on a bare X server (no window manager, as kiosk installations run it): after a
# message closes, the scanner's next code and the payment key reach the till without a click.
# Usage: odak.sh <build dir> <screenshot dir>
set -u
build="$1"
cikti="$2"
for arac in Xvfb xdotool import sqlite3; do
  command -v "$arac" >/dev/null || { echo "SKIP: $arac yok"; exit 77; }
done
mkdir -p "$cikti"
kurulum="$(mktemp -d)"
cp -r "$build"/kurulum/. "$kurulum/"
mkdir -p "$kurulum/tmp"
export TMPDIR="$kurulum/tmp"
sqlite3 "$kurulum/db.db" "insert into stok (barkod, stokkodu, stokadi, satisfiyat1, kdv, birim,
  grup) values ('8690000000017', 'SUT', 'Süt 1 L', 32.5, 10, 1, 1)"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$kurulum/ekran" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 1 50); do
  [ -s "$kurulum/ekran" ] && break
  sleep 0.1
done
[ -s "$kurulum/ekran" ] || { echo "HATA: Xvfb başlamadı"; exit 1; }
export DISPLAY=":$(head -1 "$kurulum/ekran")"
unset QT_QPA_PLATFORM
program=""
bitir() {
  kill $program 2>/dev/null
  sleep 0.3
  kill -9 $program 2>/dev/null
  kill $xvfb 2>/dev/null
  rm -rf "$kurulum"
}
trap bitir EXIT
hata() {
  import -window root "$cikti/odak_hata.png" 2>/dev/null
  echo "HATA: $*"
  exit 1
}
bekle_pencere() { # name, seconds
  for _ in $(seq 1 $(($2 * 5))); do
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 | grep . && return 0
    sleep 0.2
  done
  return 1
}
satislar() { sqlite3 "$kurulum/db.db" "select count(*) from fatura where tipi='HS'"; }
tus() { # one key, pressed and released apart so the server repeats nothing
  xdotool keydown "$1"
  sleep 0.1
  xdotool keyup "$1"
}
sleep 0.5

"$kurulum/torvel" >"$cikti/odak.log" 2>&1 &
program=$!
giris=$(bekle_pencere "Torvel Giriş Ekranı" 20) || hata "giriş penceresi açılmadı"
sleep 0.5
xdotool windowfocus --sync "$giris" 2>/dev/null
xdotool type --delay 50 "1234"
tus Return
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
