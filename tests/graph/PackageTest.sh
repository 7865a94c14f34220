#!/bin/bash
# The chart as a package: configured on its own, installed into a temporary prefix, found by
# the example program through find_package, which then renders every graph type to a PNG.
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

# Headers, package files and the library under its version and its ABI version.
for f in include/DraventoGraph/DraventoGraph.h include/DraventoGraph/ShortString.h \
         lib/cmake/DraventoGraph/DraventoGraphConfig.cmake \
         lib/cmake/DraventoGraph/DraventoGraphConfigVersion.cmake \
         lib/libdraventograph.so.1.0.0 lib/libdraventograph.so.1 lib/libdraventotext.so.1; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done

cmake -S "$source_dir/examples" -B "$work/example" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$prefix" "${launcher[@]}" >/dev/null
cmake --build "$work/example"

QT_QPA_PLATFORM=offscreen "$work/example/graph_gallery" --pictures "$work/pictures"
count=$(ls "$work/pictures"/*.png | wc -l)
[ "$count" -eq 9 ] || { echo "expected 9 pictures, found $count"; exit 1; }
# Each a PNG of 420 x 260 pixels: the signature, then the header's width and height.
for png in "$work/pictures"/*.png; do
  header=$(od -An -tx1 -N24 "$png" | tr -d ' \n')
  [ "${header:0:16}" = 89504e470d0a1a0a ] && [ "${header:32:16}" = 000001a400000104 ] ||
    { echo "not a 420 x 260 PNG: $png"; exit 1; }
done
echo "package built, installed and used: 9 pictures"
