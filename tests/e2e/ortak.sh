# Shared by the end-to-end scripts (sourced): a copy of the built installation with its own
# temporary folder (the single-instance lock lives there) on a display no one else uses, so a
# copy of the program running elsewhere on the machine changes nothing here.
# Needs: build, cikti; the caller lists the programs it starts in "programlar". EKRAN sets the
# virtual screen (default 1280x800x24).
araclar_var() {
  for arac in "$@"; do
    command -v "$arac" >/dev/null || { echo "SKIP: $arac yok"; exit 77; }
  done
}

programlar=""
kurulum="$(mktemp -d)"
bitir() {
  kill $programlar 2>/dev/null
  sleep 0.3
  kill -9 $programlar 2>/dev/null
  [ -n "${xvfb:-}" ] && kill $xvfb 2>/dev/null
  rm -rf "$kurulum"
}
trap bitir EXIT

hata() {
  import -window root "$cikti/hata_$(basename "$0" .sh).png" 2>/dev/null
  echo "HATA: $*"
  exit 1
}

kurulumu_hazirla() {
  mkdir -p "$cikti" "$kurulum/tmp"
  cp -r "$build"/kurulum/. "$kurulum/"
  export TMPDIR="$kurulum/tmp"
  Xvfb -displayfd 3 -screen 0 "${EKRAN:-1280x800x24}" -nolisten tcp 3>"$kurulum/ekran" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 1 50); do
    [ -s "$kurulum/ekran" ] && break
    sleep 0.1
  done
  [ -s "$kurulum/ekran" ] || hata "Xvfb başlamadı"
  export DISPLAY=":$(head -1 "$kurulum/ekran")"
  unset QT_QPA_PLATFORM
  sleep 0.5
}

bekle_pencere() { # name, seconds
  for _ in $(seq 1 $(($2 * 5))); do
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 | grep . && return 0
    sleep 0.2
  done
  return 1
}

# A key pressed and released apart: a window that closes on the press must not leave the server
# repeating the key into the next one.
tus() {
  xdotool keydown "$1"
  sleep 0.2
  xdotool keyup "$1"
}

# Logs in as the demo administrator in the login window giris.
giris_yap() {
  xdotool windowfocus --sync "$1" 2>/dev/null
  xdotool type --delay 50 "1234"
  tus Return
}
