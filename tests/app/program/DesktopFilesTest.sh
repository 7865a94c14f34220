#!/usr/bin/env bash
# The program on a virtual desktop with a window manager, on patient files that other editors or
# other users left: each row starts the real program on one, closes it through the menu (with the
# keys that answer the boxes a failed save shows) and checks the file's bytes, its owner, and
# that nothing else was left in the folder.
set -euo pipefail
program_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
unset QT_QPA_PLATFORM
export DESKTOP_SESSION_STEPS="$(cd "$(dirname "$0")/../../support" && pwd)/DesktopSession.sh"
export LANG=C.UTF-8

# A patient as the program saves it (Windows-1252, CR LF), `Nom` from $1, the name's section
# first as a save leaves a file it did not write.
patient() {
  printf '[Enregistrement]\r\nNom=%s\r\n' "$1"
  printf '[Patient]\r\nSexe=10\r\nAge=40\r\nTaille=1,75\r\nPIni=85\r\nMBasal=1845\r\nIMC=27,76\r\nPMin=64\r\nPMax=79\r\nMed=71,5\r\nObj=- 6\r\n'
  for row in 1 2 3 4 5 6 7 8 9; do printf '[Pes\xe9e%s]\r\nDate=?\r\nPes\xe9e=0\r\nR\xe9sultat=0\r\n' "$row"; done
}

# Runs the program of folder $1 as user $2 (empty: this one) until its window named $3 shows, then
# asks it to close and goes through the words of $4: "close" asks again, any other word is a key to
# press; prints "quit" when the program ended, "open" when it still runs after them.
session() {
  xvfb-run -a -s "-screen 0 1024x768x24 -ac" bash -c '
    set -u
    folder=$1 user=$2 name=$3 keys=$4
    . "$DESKTOP_SESSION_STEPS"
    start_window_manager || true
    if [ -n "$user" ]; then
      setpriv --reuid="$user" --regid="$user" --clear-groups env HOME=/tmp "$folder/kelmora" &
    else
      "$folder/kelmora" &
    fi
    pid=$!
    id=$(wait_for_window "Suivi du poids de $name") || id=""
    [ -n "$id" ] || { echo "no window"; kill $pid $wm 2>/dev/null; exit 1; }
    xdotool windowactivate --sync "$id" >/dev/null 2>&1
    sleep 0.5
    close() { xdotool windowactivate --sync "$id" >/dev/null 2>&1; xdotool key alt+f; sleep 0.5; xdotool key q; sleep 1; }
    close
    for key in $keys; do
      kill -0 $pid 2>/dev/null || break
      if [ "$key" = close ]; then close; else xdotool key "$key"; sleep 1; fi
    done
    for i in $(seq 1 30); do kill -0 $pid 2>/dev/null || { echo quit; kill $wm; exit 0; }; sleep 0.1; done
    echo open
    kill $pid $wm 2>/dev/null
  ' _ "$@"
}

failures=0
fail() { echo "FAIL $row: $1"; failures=$((failures + 1)); }
hex() { od -An -tx1 -v "$1" | tr -s ' \n' ' '; }

# One row: $1 name, $2 user (empty: this one), $3 the name in the caption, $4 keys, $5 "quit" or
# "open", $6 the bytes expected in the file afterwards (a file's path).
check() {
  row=$1
  local seen
  seen=$(session "$folder" "$2" "$3" "$4" || true)
  [ "$seen" = "$5" ] || fail "the program is $seen, not $5"
  [ "$(hex "$folder/kelmora.ini")" = "$(hex "$6")" ] || {
    fail "the file holds other bytes"; od -c "$folder/kelmora.ini" | head -20; }
  local left
  left=$(ls -A "$folder" | grep -v -x -e kelmora -e 'lib.*\.so.*' -e Kelmora.html -e kelmora.ini || true)
  [ -z "$left" ] || fail "left in the folder: $left"
}

# A fresh program folder with its file; $1 the row's name, stdin the file's bytes (a redirection,
# not a pipe: the row's folder is kept in $folder).
prepare() {
  folder="$work/$1"
  mkdir "$folder"
  cp -P "$program_dir"/kelmora "$program_dir"/*.so* "$program_dir"/Kelmora.html "$folder"/
  cat > "$folder/kelmora.ini"
}

helene=$(printf 'H\xe9l\xe8ne')
patient "$helene" > "$work/helene.ini"
patient Paul > "$work/paul.ini"

# A text editor's UTF-8: read as such, saved back in Windows-1252.
iconv -f WINDOWS-1252 -t UTF-8 "$work/helene.ini" > "$work/helene-utf8.ini"
prepare utf8 < "$work/helene-utf8.ini"
check utf8 "" "Hélène" "" quit "$work/helene.ini"

# Lines ending in CR only: read line by line, saved with CR LF.
tr -d '\n' < "$work/paul.ini" > "$work/paul-cr.ini"
prepare cr_only < "$work/paul-cr.ini"
check cr_only "" Paul "" quit "$work/paul.ini"

# Carriage returns inside values: kept as read.
sed 's/^Med=71,5\r$/Med=71,5\r\r/; s/^PIni=85\r$/PIni=8\r5\r/' "$work/paul.ini" > "$work/returns.ini"
prepare returns < "$work/returns.ini"
check returns "" Paul "" quit "$work/returns.ini"

if [ "$(id -u)" = 0 ]; then
  nobody=$(id -u nobody)
  # A folder the user cannot write, the file theirs: saved in place.
  prepare folder_read_only < "$work/paul-cr.ini"
  chown "$nobody" "$folder/kelmora.ini"
  check folder_read_only "$nobody" Paul "" quit "$work/paul.ini"
  # Neither the folder nor the file: the first close shows the error (Return), the second asks
  # whether to quit without saving: "n" keeps the window, the third close and "o" quit.
  prepare file_read_only < "$work/paul-cr.ini"
  check file_read_only "$nobody" Paul "Return close n close o" quit "$work/paul-cr.ini"
  # A save by root keeps the file's owner and group.
  prepare owner < "$work/paul-cr.ini"
  chown 4242:4343 "$folder/kelmora.ini"
  check owner "" Paul "" quit "$work/paul.ini"
  [ "$(stat -c %u:%g "$folder/kelmora.ini")" = 4242:4343 ] || fail "owner $(stat -c %u:%g "$folder/kelmora.ini")"
else
  echo "not root: the rows of other users are skipped"
fi

[ "$failures" = 0 ] || exit 1
echo "desktop files test passed"
