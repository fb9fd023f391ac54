#!/usr/bin/env bash
# Installs a built tree into a temporary prefix and checks what a desktop gets:
# the programs, the menu entry, the icons, the project file type, and the Debian
# package made by CPack. Usage: check-install.sh BUILD_DIR
set -euo pipefail
build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check-install: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/gaugix bin/gaugix-devsim \
         share/applications/gaugix.desktop \
         share/icons/hicolor/scalable/apps/gaugix.svg \
         share/icons/hicolor/256x256/apps/gaugix.png \
         share/mime/packages/gaugix.xml; do
    [ -e "$prefix/$f" ] || fail "not installed: $f"
done
[ -x "$prefix/bin/gaugix" ] || fail "gaugix is not executable"
desktop-file-validate "$prefix/share/applications/gaugix.desktop"
grep -qx 'Exec=gaugix %f' "$prefix/share/applications/gaugix.desktop" || fail "Exec line"
grep -qx 'MimeType=application/x-gaugix-project;' "$prefix/share/applications/gaugix.desktop" \
    || fail "MimeType line"
xmllint --noout "$prefix/share/mime/packages/gaugix.xml"
file "$prefix/share/icons/hicolor/256x256/apps/gaugix.png" | grep -q '256 x 256' \
    || fail "the PNG icon is not 256 pixels"
# The MIME database built from our file alone must map *.gaux to our type.
update-mime-database "$prefix/share/mime" 2>/dev/null
grep -q '^application/x-gaugix-project:\*\.gaux$' "$prefix/share/mime/globs" \
    || fail "*.gaux is not mapped to application/x-gaugix-project"

# The installed program answers on a command line without any display.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/gaugix" --version \
    | grep -q '^Gaugix ' || fail "gaugix --version"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/gaugix" --help \
    | grep -q 'Aufruf:' || fail "gaugix --help"
set +e
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/gaugix" --no-such-option \
    >/dev/null 2>"$work/err"
code=$?
set -e
[ "$code" -eq 2 ] || fail "a bad option exits with $code, not 2"
grep -q 'no-such-option' "$work/err" || fail "a bad option is not named"

# The Debian package: dependencies read off the binaries, the desktop files inside.
(cd "$build" && cpack -G DEB -B "$work/deb" >/dev/null)
deb=$(ls "$work"/deb/*.deb)
dpkg-deb --contents "$deb" >"$work/contents"
for f in ./usr/bin/gaugix ./usr/bin/gaugix-devsim ./usr/share/applications/gaugix.desktop \
         ./usr/share/icons/hicolor/256x256/apps/gaugix.png \
         ./usr/share/icons/hicolor/scalable/apps/gaugix.svg \
         ./usr/share/mime/packages/gaugix.xml; do
    grep -q " $f\$" "$work/contents" || fail "the package lacks $f"
done
dpkg-deb --field "$deb" Depends | grep -q 'libqt6widgets6' \
    || fail "the package's dependencies were not computed"
echo "installation and package: $(basename "$deb") checked"
