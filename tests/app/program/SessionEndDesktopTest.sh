#!/usr/bin/env bash
# The ends of a run that do not come from the window, and two runs on one patient file, on a
# virtual desktop with a window manager, typed into with real X key events. One row per
# situation; each checks the patient file's bytes afterwards.
set -uo pipefail
program_dir=$1
work=$(mktemp -d)
pids=()
cleanup() { for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null; done; rm -rf "$work"; }
trap cleanup EXIT

mkdir "$work/prog"
cp -P "$program_dir"/kelmora "$program_dir"/*.so* "$program_dir"/Kelmora.html "$work/prog/"
ini="$work/prog/kelmora.ini"
unset QT_QPA_PLATFORM
export LANG=C.UTF-8

fail() { echo "FAILED: $row: $*"; [ -f "$ini" ] && iconv -f WINDOWS-1252 -t UTF-8 "$ini" | cat -A; exit 1; }
hex() { od -An -tx1 -v | tr -s ' \n' ' '; }
# holds FILE BYTES: the file holds these bytes (printf's notation).
holds() { grep -qF -- "$(printf "$2" | hex)" <<<"$(hex < "$1")"; }
# poll SECONDS COMMAND...: runs the command every tenth of a second until it succeeds.
poll() { local n=$(( $1 * 10 )); shift; for ((i = 0; i < n; i++)); do "$@" && return 0; sleep 0.1; done; return 1; }

# A patient of 40 with the initial status done and an empty history: the window opens in the
# weekly weight. Without the age, it opens in the age field.
patient() {
  printf '[Patient]\r\nSexe=01\r\nAge=%s\r\nTaille=1,75\r\nPIni=85\r\nMBasal=1845\r\nIMC=27,76\r\nPMin=64\r\nPMax=79\r\nMed=71,5\r\nObj=- 6\r\n' "$1"
  for r in 1 2 3 4 5 6 7 8 9; do printf '[Pes\xe9e%s]\r\nDate=?\r\nPes\xe9e=0\r\nR\xe9sultat=0\r\n' "$r"; done
  printf '[Enregistrement]\r\nNom=Paul\r\n'
}

# The virtual screen, the program's own (it is killed by the last row), and the window manager.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xserver=$!
pids+=("$xserver")
exec 3>&-
poll 10 test -s "$work/display" || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
poll 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' || { echo "no window manager"; exit 1; }

# start: runs the program in the background; its id in $pid, its standard error in $work/err.
start() { "$work/prog/kelmora" 2>"$work/err" & pid=$!; pids+=("$pid"); }
# window_of PID NAME: the id of that program's window whose title matches NAME, in $win.
find_window() { win=$(xdotool search --all --pid "$1" --name "$2" 2>/dev/null | head -n 1); [ -n "$win" ]; }
window_of() { poll 20 find_window "$1" "$2" || fail "no window '$2'"; xdotool windowactivate --sync "$win" >/dev/null 2>&1; sleep 0.3; }
main_window() { window_of "$1" "Suivi du poids de Paul"; }
# ends PID STATUS: the program ends within five seconds with that exit status.
ends() {
  poll 5 sh -c "! kill -0 $1 2>/dev/null" || fail "the program did not end"
  wait "$1"; local status=$?
  [ "$status" -eq "$2" ] || fail "exit status $status, expected $2"
}
weigh_in() { xdotool key ctrl+a; xdotool type --delay 40 "$1"; xdotool key Return; poll 5 holds "$ini" "Pes\\xe9e=$1\\r\\nR\\xe9sultat=" || fail "weigh-in $1 not saved"; }

row="a second run on the same file says so and quits; the first keeps its data"
patient 40 >"$ini"
start; first=$pid; main_window "$first"
weigh_in 84
before=$(sha256sum <"$ini")
first_win=$win
xdotool windowminimize --sync "$first_win"
poll 5 sh -c "xprop -id $first_win _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN" || fail "the window did not minimise"
start; second=$pid
window_of "$second" "^Kelmora 1.0$"
# The second start brought the first run's window back from the task bar.
poll 5 sh -c "! xprop -id $first_win _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN" ||
  fail "the running window stayed minimised"
find_window "$second" "Suivi du poids" && fail "the second run showed a main window"
xdotool key Return
ends "$second" 1
[ "$(sha256sum <"$ini")" = "$before" ] || fail "the second run changed the file"
kill -TERM "$first"; ends "$first" 0
holds "$ini" '[Pes\xe9e9]\r\nDate=' && holds "$ini" 'Pes\xe9e=84\r\n' || fail "the first run's weigh-in is gone"
[ ! -e "$ini.lock" ] || fail "the lock outlived its run"

row="a lock left by a killed run is taken over"
start; killed=$pid; main_window "$killed"
kill -KILL "$killed"; wait "$killed" 2>/dev/null
[ -e "$ini.lock" ] || fail "no lock left behind"
start; third=$pid; main_window "$third"
weigh_in 83
kill -TERM "$third"; ends "$third" 0
holds "$ini" 'Pes\xe9e=83\r\nR\xe9sultat=' || fail "the weigh-in is not in the file"

for signal in TERM HUP INT; do
  row="SIG$signal saves what was typed, as a close does"
  patient "" >"$ini"
  start; main_window "$pid"
  xdotool type --delay 40 "41"
  kill -"$signal" "$pid"; ends "$pid" 0
  holds "$ini" '[Patient]\r\nSexe=01\r\nAge=41\r\nTaille=1,75\r\n' || fail "the age typed is not in the file"
  ! grep -q '^Kelmora 1.0 : ' "$work/err" || fail "messages: $(cat "$work/err")"
done

row="an outside edit is kept beside the file and named"
patient "" >"$ini"
start; main_window "$pid"
xdotool type --delay 40 "42"
# Another program rewrites the file: another initial weight, a section of its own.
patient "" | sed 's/PIni=85/PIni=96,2/' >"$work/outside"
printf '[Autre]\r\nCl\xe9=1\r\n' >>"$work/outside"
cp "$work/outside" "$ini"
kill -TERM "$pid"; ends "$pid" 0
kept=("$ini".modifié-*)
[ ${#kept[@]} -eq 1 ] && [ -f "${kept[0]}" ] || fail "no kept version: ${kept[*]}"
cmp -s "${kept[0]}" "$work/outside" || fail "the kept version differs from the outside edit"
grep -qF "${kept[0]}" "$work/err" || fail "the message does not name ${kept[0]}: $(cat "$work/err")"
holds "$ini" 'Age=42\r\nTaille=1,75\r\nPIni=85\r\n' || fail "the program's own data are not in the file"
holds "$ini" '[Autre]\r\nCl\xe9=1\r\n' || fail "the other program's section is gone"
rm -f "${kept[@]}"

row="the display lost after a weigh-in"
patient 40 >"$ini"
start; main_window "$pid"
weigh_in 82,5
kill -KILL "$xserver"
poll 10 sh -c "! kill -0 $pid 2>/dev/null" || fail "the program outlived its display"
holds "$ini" 'Pes\xe9e=82,5\r\nR\xe9sultat=-2,5\r\n' || fail "the weigh-in is not in the file"

echo "session end desktop test passed"
