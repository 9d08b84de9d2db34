#!/bin/bash
# `cmake --install` into a scratch prefix gives what a desktop needs: the program, its data, a menu
# entry, icons at the usual sizes, AppStream metadata, a man page and the documents --help names.
set -u
build=$1
prefix=$2/install_prefix
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >"$2/install.log" 2>&1 || { echo "cmake --install failed"; cat "$2/install.log"; exit 1; }
fail=0
need() { [ -s "$prefix/$1" ] || { echo "not installed: $1"; fail=1; }; }
need bin/tintmaze
need share/tintmaze/scenes.json
need share/applications/org.tintmaze.Tintmaze.desktop
need share/metainfo/org.tintmaze.Tintmaze.metainfo.xml
need share/man/man6/tintmaze.6
need share/doc/tintmaze/README.md
need share/doc/tintmaze/docs/levels.md
need share/icons/hicolor/scalable/apps/tintmaze.svg
for size in 16 22 24 32 48 64 128 256 512; do
    png=share/icons/hicolor/${size}x${size}/apps/tintmaze.png
    need "$png"
    # The PNG header holds width and height as big-endian 32-bit numbers at bytes 16 and 20.
    got=$(od -An -tu1 -j16 -N8 "$prefix/$png" 2>/dev/null | awk '{print $3*256+$4 "x" $7*256+$8}')
    [ "$got" = "${size}x${size}" ] || { echo "$png is $got"; fail=1; }
done
grep -q '^Icon=tintmaze$' "$prefix/share/applications/org.tintmaze.Tintmaze.desktop" || { echo "the entry names another icon"; fail=1; }
grep -q '^Exec=tintmaze' "$prefix/share/applications/org.tintmaze.Tintmaze.desktop" || { echo "the entry runs another program"; fail=1; }
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix/share/applications/org.tintmaze.Tintmaze.desktop" || fail=1
else
    echo "note: desktop-file-validate is not installed (desktop-file-utils); the entry is not validated"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$prefix/share/metainfo/org.tintmaze.Tintmaze.metainfo.xml" || fail=1
else
    echo "note: appstreamcli is not installed (appstream); the metadata is not validated"
fi
if command -v man >/dev/null; then
    man -l "$prefix/share/man/man6/tintmaze.6" 2>&1 | grep -q -- '--watch' || { echo "the man page does not render"; fail=1; }
fi
# The installed program finds its installed data and documents, not the source tree's.
help=$(env -u TINTMAZE_ASSETS "$prefix/bin/tintmaze" --help)
grep -qF "$prefix/share/doc/tintmaze" <<<"$help" || { echo "--help does not name the installed documents:"; echo "$help" | tail -2; fail=1; }
"$prefix/bin/tintmaze" --version | grep -q '^tintmaze [0-9]' || { echo "no --version"; fail=1; }
env -u TINTMAZE_ASSETS SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$prefix/bin/tintmaze" --headless --frames 2 --dump "$2/install_dump.json" >/dev/null 2>&1 &&
    grep -q '"name": "' "$2/install_dump.json" || { echo "the installed program does not run from its data"; fail=1; }
exit $fail
