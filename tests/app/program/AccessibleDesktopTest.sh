#!/usr/bin/env bash
# The program as a screen reader reads it: on a virtual desktop with a window manager and the
# accessibility bus, its text fields read over AT-SPI after a restart on a file whose objective
# and history results are long numbers, then after one weigh-in typed with real X key events.
# Each of the 27 history cells is named by its row, its column and its text, and the program's
# long texts rest with the caret on their first character, which is what keeps their sign and
# their kilograms in view.
set -euo pipefail
program_dir=$1
probe=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp -P "$program_dir"/kelmora "$program_dir"/*.so* "$program_dir"/Kelmora.html "$work"/
{
  printf '[Patient]\r\nSexe=01\r\nAge=40\r\nTaille=1,75\r\nPIni=85\r\nMBasal=1845\r\nIMC=27,76\r\nPMin=64\r\nPMax=79\r\nMed=71,5\r\nObj=- 8,40000000000001\r\n'
  for row in 1 2 3 4 5 6 7; do printf '[Pes\xe9e%s]\r\nDate=?\r\nPes\xe9e=0\r\nR\xe9sultat=0\r\n' "$row"; done
  printf '[Pes\xe9e8]\r\nDate=12/03/2026\r\nPes\xe9e=84,875\r\nR\xe9sultat=-0,800000000000011\r\n'
  printf '[Pes\xe9e9]\r\nDate=19/03/2026\r\nPes\xe9e=83,575\r\nR\xe9sultat=-1,30000000000001\r\n'
  printf '[Enregistrement]\r\nNom=Paul\r\n'
} > "$work/kelmora.ini"

unset QT_QPA_PLATFORM
export DESKTOP_SESSION_STEPS="$(cd "$(dirname "$0")/../../support" && pwd)/DesktopSession.sh"
export LANG=C.UTF-8
session() {
  rm -f "$work/restart.txt" "$work/weigh-in.txt"
  dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    set -u
    . "$DESKTOP_SESSION_STEPS"
    start_window_manager || true
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1/kelmora" &
    pid=$!
    fail() { echo "$1"; kill $pid $wm 2>/dev/null; exit 1; }
    id=$(wait_for_window "Suivi du poids de Paul") || id=""
    [ -n "$id" ] || fail "the program did not show its window"
    xdotool windowactivate --sync "$id" || fail "the window manager did not activate the window"
    /usr/bin/python3 "$2" "Kelmora 1.0" "Pesée 9, résultat : -1,30000000000001" >"$1/restart.txt" \
      || fail "the screen reader did not find the newest history row"
    # The weekly weight has the focus with its text selected: 83 and Enter add a weigh-in.
    xdotool type --delay 40 "83"
    xdotool key Return
    /usr/bin/python3 "$2" "Kelmora 1.0" "Pesée 9, poids : 83" >"$1/weigh-in.txt" \
      || fail "the screen reader was not told of the weigh-in"
    kill $pid $wm 2>/dev/null
    exit 0
  ' _ "$work" "$probe"
}
session 2>"$work/session.log" || session 2>"$work/session.log" || { cat "$work/session.log"; exit 1; }

# $1: the probe's output; $2: a field as "name<TAB>text<TAB>caret".
expect() {
  if ! grep -qxF -- "$2" "$1"; then
    printf 'missing in %s: %s\n' "$(basename "$1")" "$2"
    cat "$1"
    exit 1
  fi
}
expect "$work/restart.txt" "$(printf 'Objectif (Kg) :\t- 8,40000000000001\t0')"
for row in 1 2 3 4 5 6 7; do
  expect "$work/restart.txt" "$(printf 'Pesée %s, date : ?\t?\t0' "$row")"
  expect "$work/restart.txt" "$(printf 'Pesée %s, poids : 0\t0\t0' "$row")"
  expect "$work/restart.txt" "$(printf 'Pesée %s, résultat : 0\t0\t0' "$row")"
done
expect "$work/restart.txt" "$(printf 'Pesée 8, date : 12/03/2026\t12/03/2026\t0')"
expect "$work/restart.txt" "$(printf 'Pesée 8, poids : 84,875\t84,875\t0')"
expect "$work/restart.txt" "$(printf 'Pesée 8, résultat : -0,800000000000011\t-0,800000000000011\t0')"
expect "$work/restart.txt" "$(printf 'Pesée 9, date : 19/03/2026\t19/03/2026\t0')"
expect "$work/restart.txt" "$(printf 'Pesée 9, poids : 83,575\t83,575\t0')"
expect "$work/restart.txt" "$(printf 'Pesée 9, résultat : -1,30000000000001\t-1,30000000000001\t0')"
[ "$(grep -c '^Pesée ' "$work/restart.txt")" -eq 27 ] || { echo "not 27 history cells"; cat "$work/restart.txt"; exit 1; }

# The weigh-in shifted the history up a row: each name follows its cell's new text.
expect "$work/weigh-in.txt" "$(printf 'Pesée 7, résultat : -0,800000000000011\t-0,800000000000011\t0')"
expect "$work/weigh-in.txt" "$(printf 'Pesée 8, poids : 83,575\t83,575\t0')"
expect "$work/weigh-in.txt" "$(printf 'Pesée 8, résultat : -1,30000000000001\t-1,30000000000001\t0')"
expect "$work/weigh-in.txt" "$(printf 'Pesée 9, poids : 83\t83\t0')"
expect "$work/weigh-in.txt" "$(printf 'Pesée 9, résultat : -2\t-2\t0')"
# The curve tells its header and the last value of each series, the new weight among them.
grep -q -P '^Courbe du poids\tPaul\..*Poids : 83[,.;].*\tdescription$' "$work/weigh-in.txt" \
  || { echo "the curve's description does not show the weigh-in"; grep 'description$' "$work/weigh-in.txt"; exit 1; }
echo "accessible desktop test passed"
