#!/usr/bin/env bash
# Installs the whole build into a fresh prefix and uses it as an installed
# program is used: the files are where the desktop and man look for them,
# orvanta-calc computes a task 2 case from there (and again after the tree
# has been moved), and the window opens offscreen and closes on SIGTERM,
# writing its settings, all with a clean environment.
# Usage: install_tree_test.sh BUILD_DIR WORK_DIR APP_ID TASK2_CASE
set -euo pipefail
build=$1 work=$2 appId=$3 case=$4
. "$(dirname "$0")/task2_case.sh"

rm -rf "$work"
mkdir -p "$work"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

# Library folder as configured (lib, or lib/<multiarch> for a /usr build).
libdir=$(dirname "$(find "$prefix" -name 'libmeridox.so.1' -print -quit)")
expected=(
    bin/orvanta
    bin/orvanta-calc
    include/meridox/meridox.h
    share/applications/$appId.desktop
    share/metainfo/$appId.metainfo.xml
    share/icons/hicolor/scalable/apps/$appId.svg
    share/man/man1/orvanta.1.gz
    share/man/man1/orvanta-calc.1.gz
    share/man/ru/man1/orvanta.1.gz
    share/man/ru/man1/orvanta-calc.1.gz
    share/bash-completion/completions/orvanta-calc
)
for size in 16 22 24 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$appId.png")
done
missing=0
for file in "${expected[@]}"; do
    if [ ! -f "$prefix/$file" ]; then
        echo "FAIL: not installed: $file" >&2
        missing=1
    fi
done
for file in libmeridox.so libmeridox.so.1 pkgconfig/meridox.pc cmake/Meridox/MeridoxConfig.cmake; do
    if [ ! -e "$libdir/$file" ]; then
        echo "FAIL: not installed: ${libdir#"$prefix"/}/$file" >&2
        missing=1
    fi
done
[ "$missing" -eq 0 ]
echo "ok: every file installed"

# The icons are PNGs of their size.
for size in 16 22 24 32 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$appId.png
    header=$(od -An -tx1 -j16 -N8 "$png" | tr -d ' \n')
    printf -v want '%08x%08x' "$size" "$size"
    if [ "$header" != "$want" ]; then
        echo "FAIL: $png is not $size x $size" >&2
        exit 1
    fi
done

# The desktop entry, metainfo and icons together, as AppStream reads a tree.
appstreamcli validate-tree --no-net "$prefix"

# Run paths are relative to the programs.
for program in orvanta orvanta-calc; do
    if ! readelf -d "$prefix/bin/$program" | grep -E 'R(UN)?PATH' | grep -qF '[$ORIGIN/../'; then
        echo "FAIL: $program has no run path relative to itself:" >&2
        readelf -d "$prefix/bin/$program" | grep -E 'R(UN)?PATH' >&2 || true
        exit 1
    fi
done

check_task2_case "$prefix/bin/orvanta-calc" "$case"
version=$(env -i "$prefix/bin/orvanta-calc" --version)
[[ $version =~ ^orvanta-calc\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || { echo "FAIL: --version printed '$version'" >&2; exit 1; }

# The window: opened offscreen with nothing but its own settings folder.
home=$work/home
mkdir -p "$home/config" "$home/runtime"
chmod 700 "$home/runtime"
env -i HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime" \
    QT_QPA_PLATFORM=offscreen "$prefix/bin/orvanta" >"$work/window.out" 2>"$work/window.err" &
pid=$!
sleep 4
if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid" && status=0 || status=$?
    echo "FAIL: the installed window ended by itself (exit $status):" >&2
    cat "$work/window.err" >&2
    exit 1
fi
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
if [ "$status" -ne 0 ]; then
    echo "FAIL: the window did not close cleanly on SIGTERM (exit $status):" >&2
    cat "$work/window.err" >&2
    exit 1
fi
settings="$home/config/Telmor 3.0/Orvanta.conf"
if ! grep -q '^\[Controls\]' "$settings" 2>/dev/null; then
    echo "FAIL: the closed window wrote no settings to $settings" >&2
    exit 1
fi
echo "ok: the installed window opened and closed, writing $settings"

# The tree works from wherever it is moved.
mv "$prefix" "$work/moved"
check_task2_case "$work/moved/bin/orvanta-calc" "$case"
