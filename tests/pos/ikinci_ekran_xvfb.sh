#!/usr/bin/env bash
# The customer display on a real X server: one wide screen split by xrandr into two monitors
# (the till's 1280x800 and the customer's 1024x768 beside it), then a single monitor.
# tst_ikinciEkran checks the display's place, the basket following scans and the focus; the
# pictures of both monitors and of the till with its keyboard land in the given folder.
# Usage: ikinci_ekran_xvfb.sh <tst_ikinciEkran> <picture folder>
set -u
test_programi="$1"
cikti="$2"
for arac in Xvfb xrandr import; do
  command -v "$arac" >/dev/null || { echo "SKIP: $arac yok (scripts/setup kurar)"; exit 77; }
done
mkdir -p "$cikti"
gecici="$(mktemp -d)"
xvfb=""
bitir() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$gecici"
}
trap bitir EXIT

# Starts an X server of the given size and waits until it answers.
xvfb_baslat() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -f "$gecici/ekran"
  Xvfb -displayfd 3 -noreset -screen 0 "$1" -nolisten tcp 3>"$gecici/ekran" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 1 50); do
    [ -s "$gecici/ekran" ] && break
    sleep 0.1
  done
  [ -s "$gecici/ekran" ] || { echo "HATA: Xvfb başlamadı"; exit 1; }
  export DISPLAY=":$(head -1 "$gecici/ekran")"
}

calistir() { # label, test functions...
  local ad="$1"
  shift
  echo "== $ad"
  QT_QPA_PLATFORM=xcb TORVEL_EKRAN_KLASORU="$cikti" "$test_programi" "$@" || {
    import -window root "$cikti/hata_ikinci_ekran_$ad.png" 2>/dev/null
    echo "HATA: $ad"
    exit 1
  }
}

# Two monitors on one 2304x800 screen.
xvfb_baslat 2304x800x24
xrandr --setmonitor TILL 1280/338x800/211+0+0 screen >/dev/null || { echo "HATA: setmonitor"; exit 1; }
xrandr --setmonitor MUSTERI 1024/270x768/203+1280+0 none >/dev/null || { echo "HATA: setmonitor"; exit 1; }
xrandr --listmonitors
calistir iki_monitor tillIleEkran klavye monitorCikarilinca

# One monitor: the till works without a display.
xvfb_baslat 1280x800x24
calistir tek_monitor tillIleEkran
echo "Tamam"
