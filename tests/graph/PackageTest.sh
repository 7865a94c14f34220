#!/bin/bash
# The chart as a package: configured on its own, installed into a temporary prefix, found by
# the example program through find_package, which then saves every graph type as PNG, SVG and
# PDF.
# The installed libraries export their public API only, and the installed headers hold no test
# hooks or test tools.
# Usage: PackageTest.sh GRAPH_SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
prefix=$work/prefix

launcher=()
if command -v ccache >/dev/null; then
  # Paths inside the source tree hash the same in every build folder.
  export CCACHE_BASEDIR=$(cd "$source_dir/.." && pwd) CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

cmake -S "$source_dir" -B "$work/library" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" "${launcher[@]}" >/dev/null
cmake --build "$work/library"
cmake --install "$work/library" >/dev/null

# Headers, package files, the library under its version and its ABI version, the licence.
for f in include/DraventoGraph/DraventoGraph.h include/DraventoGraph/ShortString.h \
         include/DraventoGraph/Export.h include/DraventoGraph/Version.h \
         lib/cmake/DraventoGraph/DraventoGraphConfig.cmake \
         lib/cmake/DraventoGraph/DraventoGraphConfigVersion.cmake \
         lib/libdraventograph.so.2.0.0 lib/libdraventograph.so.2 lib/libdraventotext.so.2 \
         lib/libdraventooutput.so.2 \
         share/doc/DraventoGraph/LICENSE; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done

# Every symbol a library exports must be public API: the members, virtual tables and type
# information of the chart's three public classes and its luminance, the text library's six
# functions, all in the namespace Dravento, and the linker's own markers.
exported() {
  nm -D --defined-only "$1" | awk '{print $3}' | grep -v -x -E '_edata|_end|__bss_start|_init|_fini' | c++filt
}
public_class='((non-virtual thunk to |vtable for |typeinfo for |typeinfo name for )?Dravento::(TDraventoGraph|GraphDialogs|QtGraphDialogs)(::|$)|Dravento::RelativeLuminance\()'
unexpected=$(exported "$prefix/lib/libdraventograph.so.2" | grep -v -E "^($public_class)" || true)
[ -z "$unexpected" ] || { echo "exported but not public API (draventograph):"; echo "$unexpected"; exit 1; }
text_api='Dravento::(FromWindows1252|ToWindows1252|IsWindows1252|DecimalSeparator|SetDecimalSeparator)\('
unexpected=$(exported "$prefix/lib/libdraventotext.so.2" | grep -v -E "^$text_api" || true)
[ -z "$unexpected" ] || { echo "exported but not public API (draventotext):"; echo "$unexpected"; exit 1; }
unexpected=$(exported "$prefix/lib/libdraventooutput.so.2" | grep -v -x -F 'DraventoPageOutput' || true)
[ -z "$unexpected" ] || { echo "exported but not its entry point (draventooutput):"; echo "$unexpected"; exit 1; }
# Qt Print Support and Qt Svg are loaded by the output library at the first print or SVG save,
# never with the chart.
for library in libdraventograph.so.2 libdraventotext.so.2; do
  if readelf -d "$prefix/lib/$library" | grep -E 'NEEDED.*Qt6(PrintSupport|Svg)'; then
    echo "$library loads Qt Print Support or Qt Svg at start"; exit 1
  fi
done
grep -q -x -F 'Dravento::TDraventoGraph::AutoScale()' <<<"$(exported "$prefix/lib/libdraventograph.so.2")" ||
  { echo "the public API is not exported"; exit 1; }
# No test hook, test tool or private header reaches the installed headers' code (their comments
# may name the private parts).
if grep -n -v -E '^\s*//' "$prefix/include/DraventoGraph/"*.h | grep -E 'SetPictureCanvas|WritableRecord|PrintGraphOn|RecordingCanvas|ActiveCanvasOverride|class Canvas\b|#include "(Canvas|DrawingSession|GraphValues|DraventoGraphPrivate)\.h"'; then
  echo "test hooks or private parts in the installed headers"; exit 1
fi

cmake -S "$source_dir/examples" -B "$work/example" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$prefix" "${launcher[@]}" >/dev/null
cmake --build "$work/example"

version=$(QT_QPA_PLATFORM=offscreen "$work/example/graph_gallery" --version)
[ "$version" = "DraventoGraph 2.0.0" ] || { echo "version macros: $version"; exit 1; }

QT_QPA_PLATFORM=offscreen "$work/example/graph_gallery" --pictures "$work/pictures"
count=$(ls "$work/pictures"/*.png | wc -l)
[ "$count" -eq 9 ] || { echo "expected 9 pictures, found $count"; exit 1; }
# Each a PNG of 420 x 260 pixels: the signature, then the header's width and height.
for png in "$work/pictures"/*.png; do
  header=$(od -An -tx1 -N24 "$png" | tr -d ' \n')
  [ "${header:0:16}" = 89504e470d0a1a0a ] && [ "${header:32:16}" = 000001a400000104 ] ||
    { echo "not a 420 x 260 PNG: $png"; exit 1; }
done
# SVG and PDF: one file per type, each a vector drawing of the chart with its header.
declare -A header_of=(["1-bars"]="Bars" ["2-stacked-bars"]="Stacked bars" ["3-lines"]="Lines"
  ["4-bars-with-average"]="Bars with their average" ["5-percent-bars"]="Shares of each point"
  ["6-pie"]="Pie of series 1" ["7-lines-with-markers"]="Lines with markers" ["8-markers"]="Markers"
  ["9-deviation-bars"]="Deviation from the average")
for name in "${!header_of[@]}"; do
  svg=$work/pictures/$name.svg pdf=$work/pictures/$name.pdf header=${header_of[$name]}
  grep -q '<svg' "$svg" && grep -q ">$header<" "$svg" || { echo "not an SVG of the chart: $svg"; exit 1; }
  pdfinfo "$pdf" | grep -q -E '^Pages: +1$' || { echo "not a one-page PDF: $pdf"; exit 1; }
  pdftotext "$pdf" - | grep -q -F "$header" || { echo "header missing from $pdf"; exit 1; }
done

# Without the output library an SVG save fails with a French warning that names it; PNG does
# not need it.
mv "$prefix/lib/libdraventooutput.so.2" "$work/aside.so"
if QT_QPA_PLATFORM=offscreen "$work/example/graph_gallery" --pictures "$work/without" 2>"$work/without.log"; then
  echo "the gallery saved SVG files without the output library"; exit 1
fi
mv "$work/aside.so" "$prefix/lib/libdraventooutput.so.2"
grep -q -F "Impossible de charger la bibliothèque $prefix/lib/libdraventooutput.so.2" "$work/without.log" ||
  { echo "no French warning naming the output library:"; cat "$work/without.log"; exit 1; }
[ -s "$work/without/1-bars.png" ] || { echo "PNG not written without the output library"; exit 1; }
echo "package built, installed and used: 9 charts saved as PNG, SVG and PDF; only the API exported"
