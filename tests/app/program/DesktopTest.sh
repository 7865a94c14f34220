#!/usr/bin/env bash
# The program on a virtual desktop with a window manager, driven by real X key events:
# a patient typed field by field, the initial status by Enter, two weigh-ins, then the
# menu's Quitter. Checks the texts the close saved: the patient, the history rows the two
# weigh-ins appended, each byte as the file holds it.
set -euo pipefail
program_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The program with its libraries in a folder of its own; its settings file lies beside it.
cp -P "$program_dir"/kelmora "$program_dir"/*.so* "$program_dir"/Kelmora.html "$work"/
ini="$work/kelmora.ini"
# A new monitoring, as the reset leaves it, for a known user.
{
  printf '[Patient]\r\nSexe=01\r\nAge=\r\nTaille=0\r\nPIni=0\r\nMBasal=0\r\nIMC=0\r\nPMin=0\r\nPMax=0\r\nMed=0\r\nObj=0\r\n'
  for row in 1 2 3 4 5 6 7 8 9; do printf '[Pes\xe9e%s]\r\nDate=?\r\nPes\xe9e=0\r\nR\xe9sultat=0\r\n' "$row"; done
  printf '[Enregistrement]\r\nNom=Paul\r\n'
} > "$ini"

unset QT_QPA_PLATFORM
export DESKTOP_SESSION_STEPS="$(cd "$(dirname "$0")/../../support" && pwd)/DesktopSession.sh"
export LANG=C.UTF-8
session() {
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -u
  . "$DESKTOP_SESSION_STEPS"
  start_window_manager || true
  "$1" &
  pid=$!
  fail() { echo "$1"; kill $pid $wm 2>/dev/null; exit 1; }
  id=$(wait_for_window "Suivi du poids de Paul") || id=""
  [ -n "$id" ] || fail "the program did not show its window"
  xdotool windowactivate --sync "$id" || fail "the window manager did not activate the window"
  sleep 0.5
  # The age has the focus at start (it is empty). Tab moves on; a dot becomes a comma.
  xdotool type --delay 40 "40"
  xdotool key Tab
  xdotool type --delay 40 "1.75"
  xdotool key Tab
  xdotool type --delay 40 "85"
  # Enter computes the initial status and moves to the weekly weight, which holds "0".
  xdotool key Return
  xdotool type --delay 40 "84"
  xdotool key Return
  # Enter keeps the focus in the weekly weight; select its text to type the next one.
  xdotool key ctrl+a
  xdotool type --delay 40 "82,5"
  xdotool key Return
  sleep 0.5
  [ -n "${KELMORA_SCREENSHOT:-}" ] && import -window root "$KELMORA_SCREENSHOT" 2>/dev/null || true
  # Fichier > Quitter through the access keys; the close saves the file.
  for attempt in 1 2 3 4 5; do
    xdotool key alt+f
    sleep 0.5
    xdotool key q
    for i in $(seq 1 30); do kill -0 $pid 2>/dev/null || { kill $wm 2>/dev/null; exit 0; }; sleep 0.1; done
    xdotool key Escape
  done
  fail "the program did not quit"
' _ "$work/kelmora"
}
session || session || session

# The file's bytes and the expected ones, as hexadecimal byte lists compared as text.
hex() { od -An -tx1 -v | tr -s ' \n' ' '; }
saved=$(hex < "$ini")
expect() {
  # $1: the bytes the file must hold, in printf's notation.
  if ! grep -qF -- "$(printf "$1" | hex)" <<<"$saved"; then
    echo "the saved file lacks: $1"
    iconv -f WINDOWS-1252 -t UTF-8 "$ini" | cat -A
    exit 1
  fi
}
expect '[Patient]\r\nSexe=01\r\nAge=40\r\nTaille=1,75\r\nPIni=85\r\nMBasal=1845\r\nIMC=27,76\r\nPMin=64\r\nPMax=79\r\nMed=71,5\r\nObj=- 6\r\n'
expect '[Pes\xe9e6]\r\nDate=?\r\nPes\xe9e=0\r\nR\xe9sultat=0\r\n'
# Rows 7 to 9: the initial status, then the two weigh-ins, each with the date field's text.
date=$(iconv -f WINDOWS-1252 -t UTF-8 "$ini" | tr -d '\r' | sed -n '/^\[Pesée9\]/,/^\[/s/^Date=//p')
[ -n "$date" ] && [ "$date" != "?" ] || { echo "no date in the newest history row"; exit 1; }
expect "[Pes\\xe9e7]\\r\\nDate=$date\\r\\nPes\\xe9e=85\\r\\nR\\xe9sultat=0\\r\\n"
expect "[Pes\\xe9e8]\\r\\nDate=$date\\r\\nPes\\xe9e=84\\r\\nR\\xe9sultat=-1\\r\\n"
expect "[Pes\\xe9e9]\\r\\nDate=$date\\r\\nPes\\xe9e=82,5\\r\\nR\\xe9sultat=-2,5\\r\\n"
expect '[Enregistrement]\r\nNom=Paul\r\n'
echo "desktop test passed"
