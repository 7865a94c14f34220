#!/usr/bin/env bash
# The whole record on a virtual desktop with a window manager, real X key events and the
# accessibility bus: « Tout l'historique » opened from the Fichier menu on a small journal whose
# numbers are worked out by hand, read as a screen reader reads it, and closed by Escape; then a
# table of dates typed into « Date » with real keys, each recorded by a weigh-in in the journal.
set -euo pipefail
program_dir=$1
probe=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp -P "$program_dir"/kelmora "$program_dir"/*.so* "$program_dir"/Kelmora.html "$work"/
{
  printf '[Patient]\r\nSexe=01\r\nAge=40\r\nTaille=1,75\r\nPIni=85\r\nMBasal=1845\r\nIMC=27,76\r\nPMin=64\r\nPMax=79\r\nMed=71,5\r\nObj=- 6\r\n'
  for row in 1 2 3 4 5 6 7 8 9; do printf '[Pes\xe9e%s]\r\nDate=?\r\nPes\xe9e=0\r\nR\xe9sultat=0\r\n' "$row"; done
  printf '[Enregistrement]\r\nNom=Paul\r\n'
} > "$work/kelmora.ini"
# Trend: 80; 80 - (1 - 0.9^7) = 79.478; + 0.1 × (78 - 79.478) = 79.330; + 0.1 × (79 - 79.330) = 79.297.
# Rate over the 8 days: (79.297 - 80) × 7 / 8 = -0.615 kg a week; 79 is reached in
# 0.297 / 0.615 × 7 = 3.39 days, the 12th. Line 4 cannot be read; line 5 is another patient's.
journal="$work/kelmora-journal.csv"
printf '\xef\xbb\xbfDate;Nom;Poids (kg);Diff\xc3\xa9rence (kg);Diff\xc3\xa9rence (%%)\r\n01/01/2026;Paul;80;-5;-5,88\r\n08/01/2026;Paul;79;-6;-7,06\r\n09/01/2026;Paul;;;\r\n09/01/2026;Anne;60;0;0\r\n09/01/2026;Paul;78;-7;-8,24\r\n09/01/2026;Paul;79;-6;-7,06\r\n' > "$journal"
lines_before=$(wc -l < "$journal")

# Typed keys (">" is Ctrl+A first) and the date the weigh-in records; a refused date leaves
# the one before.
cases=(
  "15/03/2027|15/03/2027"
  "8/2/2027|08/02/2027"
  "15032027|15/03/2027"
  ">1/12/2027|01/12/2027"
  "31/02/2027|01/12/2027"
  "7/4/27|07/04/2027"
)

unset QT_QPA_PLATFORM
export DESKTOP_SESSION_STEPS="$(cd "$(dirname "$0")/../../support" && pwd)/DesktopSession.sh"
# A French desktop: the date field shows jj/mm/aaaa.
export LANG=fr_FR.UTF-8
export CASES="${cases[*]}"
session() {
  rm -f "$work/history.txt"
  cp "$work/journal.orig" "$journal" # a retried session starts from the same journal
  dbus-run-session -- xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
    set -u
    . "$DESKTOP_SESSION_STEPS"
    start_window_manager || true
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1/kelmora" &
    pid=$!
    fail() { echo "$1"; kill $pid $wm 2>/dev/null; exit 1; }
    id=$(wait_for_window "Suivi du poids de Paul") || id=""
    [ -n "$id" ] || fail "the program did not show its window"
    xdotool windowactivate --sync "$id" || fail "the window manager did not activate the window"
    sleep 0.5
    xdotool key alt+f
    sleep 0.3
    xdotool key h
    history=$(wait_for_window "Tout l.historique - Paul") || fail "Tout l historique did not open"
    /usr/bin/python3 "$2" "Kelmora 1.0" "Tout l'"'"'historique - Paul" >"$1/history.txt" \
      || fail "the screen reader found no cell of the history"
    [ -n "${KELMORA_SCREENSHOT:-}" ] && import -window root "$KELMORA_SCREENSHOT" 2>/dev/null || true
    xdotool windowactivate --sync "$history"
    xdotool key Escape
    sleep 0.5
    [ -z "$(xdotool search --name "Tout l.historique" 2>/dev/null)" ] || fail "Escape did not close the history"

    xdotool windowactivate --sync "$id"
    sleep 0.3
    # The weekly weight has the focus (the age is stored); two Tabs reach the date, day selected.
    for case in $CASES; do
      keys=${case%%|*}
      xdotool key Tab Tab
      case $keys in ">"*) xdotool key ctrl+a; keys=${keys#>};; esac
      xdotool type --delay 60 "$keys"
      # Leaving the date goes to the weekly weight; Enter records the weigh-in.
      xdotool key Tab ctrl+a
      xdotool type --delay 40 "80"
      xdotool key Return
      sleep 0.3
    done
    for attempt in 1 2 3 4 5; do
      xdotool key alt+f
      sleep 0.5
      xdotool key q
      for i in $(seq 1 30); do kill -0 $pid 2>/dev/null || { kill $wm 2>/dev/null; exit 0; }; sleep 0.1; done
      xdotool key Escape
    done
    fail "the program did not quit"
  ' _ "$work" "$probe"
}
cp "$journal" "$work/journal.orig"
session 2>"$work/session.log" || session 2>"$work/session.log" || { cat "$work/session.log"; exit 1; }

expect() {
  grep -qxF -- "$2" "$work/history.txt" || { printf 'missing %s: %s\n' "$1" "$2"; cat "$work/history.txt"; exit 1; }
}
for cell in "Date : 01/01/2026" "Poids (kg) : 80" "Tendance (kg) : 80" \
            "Date : 08/01/2026" "Différence (kg) : -6" "% : -7,06" "Tendance (kg) : 79,5" \
            "Poids (kg) : 78" "Tendance (kg) : 79,3"; do
  expect "cell" "$(printf 'cell\t%s' "$cell")"
done
grep -q "Anne\|: 60$" "$work/history.txt" && { echo "another patient's line in the table"; exit 1; }
summary=$(tr '\n' ' ' < "$work/history.txt")
for sentence in "Pesées : 4, du 01/01/2026 au 09/01/2026." "Variation : -1 kg." "Tendance : -0,6 kg par semaine." \
                "Au rythme actuel, le poids maximal sain (79 kg) serait atteint vers le 12/01/2026." \
                "Lignes illisibles du journal, ignorées : 4."; do
  grep -qF -- "$sentence" <<<"$summary" || { echo "missing sentence: $sentence"; cat "$work/history.txt"; exit 1; }
done

# The journal's new lines: one per weigh-in, each with the date typed.
mapfile -t recorded < <(tail -n +"$((lines_before + 1))" "$journal" | cut -d';' -f1)
[ "${#recorded[@]}" -eq "${#cases[@]}" ] || { echo "expected ${#cases[@]} new journal lines"; cat "$journal"; exit 1; }
for i in "${!cases[@]}"; do
  want=${cases[$i]#*|}
  [ "${recorded[$i]}" = "$want" ] || { echo "typed ${cases[$i]%%|*}: recorded ${recorded[$i]}, expected $want"; exit 1; }
done
echo "history desktop test passed"
