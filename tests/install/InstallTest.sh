#!/usr/bin/env bash
# Installs into a temporary prefix (with a space in its path), starts the installed program
# through its link in the bin/ folder from another folder under a virtual display with a stored
# patient beside the program itself, checks that it loaded the patient (the caption carries the
# stored name), quits through the menu, and checks that the close saved the file back. Then
# uninstalls and checks that only the settings file and the weigh-in journal stay.
set -euo pipefail
build=$1
source "$(dirname "$0")/TemporaryInstall.sh"

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in kelmora libkelmoradll.so libdraventograph.so libkelmoraprinter.so libdraventooutput.so.2 \
         Kelmora.html kelmora.png LICENSE; do
  [ -e "$prefix/$f" ] || { echo "missing after install: $f"; exit 1; }
done
# Qt Print Support and Qt Svg come with the libraries opened at the first print, not at start.
for f in kelmora libkelmoradll.so libdraventograph.so libdraventotext.so; do
  if readelf -d "$prefix/$f" | grep -E 'NEEDED.*Qt6(PrintSupport|Svg)'; then
    echo "$f loads Qt Print Support or Qt Svg at start"; exit 1
  fi
done
cmp "$prefix/LICENSE" "$(dirname "$0")/../../LICENSE"
entry="$XDG_DATA_HOME/applications/fr.merlonne.kelmora.desktop"
grep -qx "Exec=\"$prefix/kelmora\"" "$entry" || { echo "bad Exec in $entry"; cat "$entry"; exit 1; }
grep -qx "Name=Kelmora" "$entry"

# A stored patient, written as another tool would: sections out of the program's order.
printf '[Enregistrement]\r\nNom=Installée\r\n[Patient]\r\nSexe=10\r\nAge=40\r\nTaille=1,75\r\nPIni=85\r\nPMin=64\r\nPMax=79\r\n' \
  | iconv -f UTF-8 -t WINDOWS-1252 > "$prefix/kelmora.ini"
for row in 1 2 3 4 5 6 7 8 9; do
  printf '[Pes\xe9e%s]\r\nDate=?\r\nPes\xe9e=0\r\nR\xe9sultat=0\r\n' "$row" >> "$prefix/kelmora.ini"
done

cd "$work"
# The program runs on the virtual display, whatever platform the test run chose for the others.
unset QT_QPA_PLATFORM
# One session on a virtual display; run again (up to three times) when the display itself
# could not be had, which happens when another virtual display starts at the same moment.
session() {
xvfb-run -a -s "-screen 0 800x600x24" bash -c '
  "$1" &
  pid=$!
  for i in $(seq 1 100); do
    id=$(timeout 2 xdotool search --name "Suivi du poids de Installée" 2>/dev/null | head -n 1) && [ -n "$id" ] && break
    sleep 0.2
  done
  if [ -z "${id:-}" ]; then echo "the installed program did not show the stored patient"; kill $pid; exit 1; fi
  # Fichier > Quitter through the access keys; tried again while a busy machine lags behind.
  for attempt in 1 2 3 4 5; do
    xdotool windowfocus --sync "$id" key --window "$id" alt+f
    sleep 0.5
    xdotool key q
    for i in $(seq 1 30); do kill -0 $pid 2>/dev/null || exit 0; sleep 0.1; done
    xdotool key Escape
  done
  echo "the program did not quit"; kill $pid; exit 1
' _ "$work/bin/kelmora"
}
session || session || session

# The close saved the file in the program's own order, with the stored texts.
iconv -f WINDOWS-1252 -t UTF-8 "$prefix/kelmora.ini" | tr -d '\r' > "$work/saved.txt"
grep -qx "Nom=Installée" "$work/saved.txt"
grep -qx "Age=40" "$work/saved.txt"
grep -qx "MBasal=" "$work/saved.txt" || { echo "the close did not save the file back"; cat "$work/saved.txt"; exit 1; }

# A weigh-in journal beside the patient file, as weigh-ins leave it.
printf '\xef\xbb\xbfDate;Nom;Poids (kg);Diff\xc3\xa9rence (kg);Diff\xc3\xa9rence (%%)\r\n12/03/2026;Install\xc3\xa9e;84;-1;16,6666666666667\r\n' \
  > "$work/journal.csv"
cp "$work/journal.csv" "$prefix/kelmora-journal.csv"

bash "$(dirname "$0")/../../scripts/uninstall" "$build" >/dev/null
cmp "$work/journal.csv" "$prefix/kelmora-journal.csv" || { echo "uninstall removed or changed the weigh-in journal"; exit 1; }
[ ! -e "$prefix/kelmora" ] && [ ! -e "$entry" ] && [ ! -L "$work/bin/kelmora" ] || { echo "uninstall left files"; ls -la "$prefix" "$entry"; cat "$manifest"; exit 1; }
[ -f "$prefix/kelmora.ini" ] || { echo "uninstall removed the settings file"; exit 1; }
echo "install test passed"
