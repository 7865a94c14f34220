# Sourced by the installation tests: a temporary folder `$work` with an installation prefix
# (with a space in its path) and a user data folder, removed at exit. The install records
# its files in the build folder's manifest; the manifest of a real installation is kept.
# Needs `build` set to the build folder.
work=$(mktemp -d)
manifest="$build/install_manifest.txt"
[ -f "$manifest" ] && cp "$manifest" "$work/manifest.saved"
restore() {
  if [ -f "$work/manifest.saved" ]; then cp "$work/manifest.saved" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$work"
}
trap restore EXIT
prefix="$work/opt/Kelmora app"
export XDG_DATA_HOME="$work/share"
