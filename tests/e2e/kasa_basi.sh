#!/usr/bin/env bash
# The cashier's round on a bare X server at the till's 1024×768: park, recall and sell a basket,
# mark two products and print their labels (tests/e2e/kasaBasi.cpp drives it through xdotool).
# Usage: kasa_basi.sh <build dir> <screenshot dir>
set -u
build="$1"
cikti="$(realpath "$2")"
EKRAN=1024x768x24
. "$(dirname "$0")/ortak.sh"
araclar_var Xvfb xdotool import pdftotext
kurulumu_hazirla
export QT_QPA_PLATFORM=xcb
export TORVEL_E2E_RESIM="$cikti/kasa_basi.png"
"$build/tests/kasaBasi" "$build/kurulum"
