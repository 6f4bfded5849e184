#!/usr/bin/env bash
# The real program on a virtual display: Program > Yedekle lists the installation folder while
# the program has its database open. SQLite's locks stay held meanwhile, and an outside reader
# (sqlite3, as a technician or a backup tool runs it) leaves the write-ahead log in use.
# Usage: dosya_diyalogu.sh <build dir> <screenshot dir>
set -u
build="$1"
cikti="$2"
. "$(dirname "$0")/ortak.sh"
araclar_var Xvfb xdotool import sqlite3 stat
kurulumu_hazirla

# The program's locks on a file: the lines of /proc/locks on its inode held by the program.
kilitler() { # file
  local inode
  inode=$(stat -c %i "$1")
  grep -E "POSIX +ADVISORY +[A-Z]+ +$program [0-9a-f]+:[0-9a-f]+:$inode " /proc/locks | wc -l
}

"$kurulum/torvel" >"$cikti/dosya_diyalogu.log" 2>&1 &
program=$!
programlar="$program"
giris=$(bekle_pencere "Torvel Giriş Ekranı" 20) || hata "giriş penceresi açılmadı"
sleep 0.5
giris_yap "$giris"
satis=$(bekle_pencere "Hızlı Satış" 20) || hata "hızlı satış ekranı açılmadı"
sleep 1
xdotool windowfocus --sync "$satis" 2>/dev/null
xdotool key Escape
sleep 1
xdotool key alt+e
ana=$(bekle_pencere "Torvel Shop" 20) || hata "ana pencere açılmadı"
sleep 1
[ -f "$kurulum/db.db-wal" ] || hata "db.db-wal yok: program veritabanını WAL ile açmadı"
[ "$(kilitler "$kurulum/db.db-shm")" -gt 0 ] || hata "program db.db-shm üzerinde kilit tutmuyor"

# Program > Yedekle: the menu bar's last title clicked, its fourth entry chosen by keyboard.
xdotool windowfocus --sync "$ana" 2>/dev/null
xdotool mousemove --window "$ana" 704 16 click 1
sleep 0.5
xdotool key Down Down Down Down Return
diyalog=$(bekle_pencere "Veritabanını Yedekle" 10) || hata "yedekleme penceresi açılmadı"
sleep 2
import -window root "$cikti/dosya_diyalogu.png"
[ "$(kilitler "$kurulum/db.db-shm")" -gt 0 ] || hata "pencere açılınca db.db-shm kilidi düştü"

sqlite3 "$kurulum/db.db" "select 1" >/dev/null || hata "sqlite3 okuyamadı"
[ -f "$kurulum/db.db-wal" ] || hata "dışarıdan bir okuma db.db-wal dosyasını sildi"
xdotool windowfocus --sync "$diyalog" 2>/dev/null
xdotool key Escape
sleep 0.5
kill -0 $program 2>/dev/null || hata "program kapandı"
echo "TAMAM"
