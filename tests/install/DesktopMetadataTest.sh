#!/usr/bin/env bash
# Installs into a temporary prefix and data folder and checks what the desktop reads there
# with the freedesktop validators: the desktop entry, the AppStream metainfo (also in its
# form with screenshots, given as $2), the installed tree as a whole, and the icon in each
# size of the hicolor theme; the entry is named by the component id that the metainfo launches,
# and an earlier install's entry under the former name goes. Then uninstalls and checks that
# none of it stays.
set -euo pipefail
build=$1
with_screenshots=$2
source "$(dirname "$0")/TemporaryInstall.sh"

cmake --install "$build" --prefix "$prefix" >/dev/null
entry="$XDG_DATA_HOME/applications/fr.merlonne.kelmora.desktop"
metainfo="$XDG_DATA_HOME/metainfo/fr.merlonne.kelmora.metainfo.xml"
desktop-file-validate "$entry"
appstreamcli validate --no-net --pedantic "$metainfo"
appstreamcli validate --no-net --pedantic "$with_screenshots"
grep -q '<image>https://' "$with_screenshots" || { echo "no screenshots in $with_screenshots"; exit 1; }
grep -qx "Icon=kelmora" "$entry"
grep -qx '  <id>fr.merlonne.kelmora</id>' "$metainfo"
grep -qx '  <launchable type="desktop-id">fr.merlonne.kelmora.desktop</launchable>' "$metainfo"
grep -qx '  <project_license>MIT</project_license>' "$metainfo"

# An entry under the former name goes when it starts this same program, and stays otherwise.
former="$XDG_DATA_HOME/applications/kelmora.desktop"
cp "$entry" "$former"
cmake --install "$build" --prefix "$prefix" >/dev/null
[ ! -e "$former" ] || { echo "the former entry of this install stayed"; exit 1; }
sed 's|^Exec=.*|Exec=/usr/bin/kelmora|' "$entry" > "$former"
cmake --install "$build" --prefix "$prefix" >/dev/null
grep -qx "Exec=/usr/bin/kelmora" "$former" || { echo "another program's entry was removed"; exit 1; }
rm "$former"

# Each picture is as large as the folder it lies in says (the PNG header's width and height).
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }'; }
icons="$XDG_DATA_HOME/icons/hicolor"
for size in 16 22 24 32 48 64 128 256; do
  icon="$icons/${size}x${size}/apps/kelmora.png"
  [ "$(png_size "$icon")" = "${size}x${size}" ] || { echo "$icon is $(png_size "$icon")"; exit 1; }
done
grep -q 'viewBox="0 0 48 48"' "$icons/scalable/apps/kelmora.svg"

bash "$(dirname "$0")/../../scripts/uninstall" "$build" >/dev/null
left=$(find "$XDG_DATA_HOME" -type f)
[ -z "$left" ] || { echo "uninstall left: $left"; exit 1; }
echo "desktop metadata test passed"
