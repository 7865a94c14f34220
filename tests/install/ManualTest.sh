#!/usr/bin/env bash
# Installs into a temporary prefix and data folder and reads the manual page the way a user
# does: `man kelmora` finds it through the program's link on the PATH (French by default,
# English for English), man formats both pages without a warning, and the page names the
# folder the program was installed in. A file in the bin/ folder that is not our link is left
# alone. Then uninstalls and checks that page and link are gone.
set -euo pipefail
build=$1
source "$(dirname "$0")/TemporaryInstall.sh"

cmake --install "$build" --prefix "$prefix" >/dev/null
link="$work/bin/kelmora"
[ "$(readlink -f "$link")" = "$(readlink -f "$prefix/kelmora")" ] || { echo "$link is not a link to the program"; exit 1; }

# man builds its search path from the PATH alone when MANPATH is not set.
user_man() { env -u MANPATH PATH="$work/bin:/usr/bin:/bin" LC_ALL=C.UTF-8 man "$@"; }
french="$XDG_DATA_HOME/man/man1/kelmora.1"
english="$XDG_DATA_HOME/man/en/man1/kelmora.1"
[ "$(user_man -w kelmora)" = "$french" ] || { echo "man kelmora finds: $(user_man -w kelmora || true)"; exit 1; }
[ "$(user_man -L fr -w kelmora)" = "$french" ]
[ "$(user_man -L en -w kelmora)" = "$english" ]

for page in "$french" "$english"; do
  warnings=$(MANROFFSEQ='' MANWIDTH=80 user_man --warnings=w -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || { echo "$page: $warnings"; exit 1; }
  # Formatted, the page names the real folder (its space kept) and every file of the patient.
  MANWIDTH=200 user_man -l "$page" > "$work/page.txt"
  for text in "$(readlink -f "$prefix")" kelmora.ini kelmora.ini.lock kelmora-journal.csv \
              kelmora.ini.modifié-AAAAMMJJ-HHMMSS Kelmora.html LICENSE; do
    grep -qF -- "$text" "$work/page.txt" || { echo "$page does not show: $text"; exit 1; }
  done
done
MANWIDTH=200 user_man kelmora > "$work/shown.txt"
grep -q "suivre son poids pendant un régime" "$work/shown.txt"

bash "$(dirname "$0")/../../scripts/uninstall" "$build" >/dev/null
[ ! -e "$french" ] && [ ! -e "$english" ] && [ ! -L "$link" ] || { echo "uninstall left the manual or the link"; exit 1; }

# Someone else's kelmora in the bin/ folder stays as it is, through install and uninstall.
mkdir -p "$(dirname "$link")"
printf '#!/bin/sh\n' > "$link"
cmake --install "$build" --prefix "$prefix" >/dev/null 2>&1
bash "$(dirname "$0")/../../scripts/uninstall" "$build" >/dev/null
[ "$(cat "$link")" = '#!/bin/sh' ] || { echo "another kelmora in bin/ was replaced"; exit 1; }
echo "manual test passed"
