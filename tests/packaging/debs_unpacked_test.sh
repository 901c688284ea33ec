#!/usr/bin/env bash
# Unpacks the three packages into an empty root with dpkg-deb -x and uses
# them from there: the dependencies the packages declare, orvanta-calc
# computing a task 2 case with a clean environment, and a C program built
# against libmeridox-dev with nothing but `pkg-config --cflags --libs meridox`
# (its prefix moved to the root); each package's own description, the
# library's ldconfig left to its trigger, and the CMake and pkg-config files
# that add no needless flags.
# Usage: debs_unpacked_test.sh DEB_DIR ROOT TASK2_CASE CONSUMER_C
set -euo pipefail
debs=$1 root=$2 case=$3 consumer=$4
. "$(dirname "$0")/task2_case.sh"

deb() { find "$debs" -maxdepth 1 -name "$1_*.deb" -print -quit; }
for package in libmeridox1 libmeridox-dev orvanta; do
    [ -n "$(deb "$package")" ] || { echo "FAIL: no $package package in $debs" >&2; exit 1; }
done

# Declared dependencies: the library by version, system libraries computed.
depends_on() {
    local package=$1 pattern=$2 depends
    depends=$(dpkg-deb -f "$(deb "$package")" Depends)
    if ! grep -qE "$pattern" <<<"$depends"; then
        echo "FAIL: $package depends on '$depends', which lacks $pattern" >&2
        exit 1
    fi
}
version=$(dpkg-deb -f "$(deb libmeridox1)" Version)
depends_on orvanta "libmeridox1 \(= $version\)"
depends_on orvanta "libqt6widgets6"
depends_on orvanta "libc6"
# PROJ and GDAL are loaded when first needed, not linked: named by hand.
depends_on orvanta "libproj[0-9]+"
depends_on orvanta "libgdal[0-9]+"
depends_on libmeridox-dev "libmeridox1 \(= $version\)"
depends_on libmeridox1 "libc6"
echo "ok: dependencies declared"

rm -rf "$root"
mkdir -p "$root"
for package in libmeridox1 libmeridox-dev orvanta; do
    dpkg-deb -x "$(deb "$package")" "$root"
done

check_task2_case "$root/usr/bin/orvanta-calc" "$case"

# Every shared library the installed programs load (their NEEDED entries)
# belongs to a package that orvanta depends on, whichever libraries the
# window links; libmeridox.so.1 is the library package checked above.
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
orvanta_depends=$(dpkg-deb -f "$(deb orvanta)" Depends)
# The package names of the Depends field, one a line (alternatives too).
depended=$(tr ',|' '\n' <<<"$orvanta_depends" | sed 's/^ *//; s/[ (:].*//' | sort -u)
for program in "$root/usr/bin/orvanta" "$root/usr/bin/orvanta-calc"; do
    for soname in $(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
        [ "$soname" = libmeridox.so.1 ] && continue
        owners=$(dpkg -S "$multiarch/$soname" 2>/dev/null | sed 's/: .*//' | tr ',' '\n' | sed 's/^ *//; s/:.*//' | sort -u)
        if [ -z "$owners" ]; then
            echo "FAIL: no installed package holds $soname, which ${program##*/} needs" >&2
            exit 1
        fi
        found=""
        for owner in $owners; do
            if grep -qxF "$owner" <<<"$depended"; then found=$owner; fi
        done
        if [ -z "$found" ]; then
            echo "FAIL: ${program##*/} needs $soname ($owners), which orvanta's Depends lack: $orvanta_depends" >&2
            exit 1
        fi
    done
done
echo "ok: every library the programs need is in orvanta's Depends"

# PROJ and GDAL stay out of every start: neither program links them.
for program in "$root/usr/bin/orvanta" "$root/usr/bin/orvanta-calc"; do
    if readelf -d "$program" | grep -E '\(NEEDED\).*\[lib(gdal|proj)\.'; then
        echo "FAIL: ${program##*/} links PROJ or GDAL, which it should load when first needed" >&2
        exit 1
    fi
done
echo "ok: PROJ and GDAL are loaded when needed, not linked"

# Each package has a short description of its own.
summaries=$(for package in libmeridox1 libmeridox-dev orvanta; do
    # sed reads to the end: head would stop dpkg-deb with SIGPIPE, which
    # pipefail takes for a failure whenever head is the quicker.
    dpkg-deb -f "$(deb "$package")" Description | sed -n 1p
done)
echo "$summaries"
if [ "$(sort -u <<<"$summaries" | wc -l)" -ne 3 ]; then
    echo "FAIL: the packages share a short description" >&2
    exit 1
fi
echo "ok: three short descriptions"

# The library's package leaves ldconfig to its trigger.
for script in postinst postrm; do
    if dpkg-deb -I "$(deb libmeridox1)" "$script" >/dev/null 2>&1; then
        echo "FAIL: libmeridox1 has a $script script:" >&2
        dpkg-deb -I "$(deb libmeridox1)" "$script" >&2
        exit 1
    fi
done
dpkg-deb -I "$(deb libmeridox1)" triggers | grep -qx "activate-noawait ldconfig" ||
    { echo "FAIL: libmeridox1 has no ldconfig trigger" >&2; exit 1; }
echo "ok: libmeridox1 calls ldconfig through its trigger only"

# The CMake package names the include folder once.
targets=$(find "$root/usr" -name MeridoxTargets.cmake -print -quit)
includes=$(sed -n 's/.*INTERFACE_INCLUDE_DIRECTORIES "\(.*\)"/\1/p' "$targets")
if [ "$includes" != '${_IMPORT_PREFIX}/include' ]; then
    echo "FAIL: Meridox::meridox includes '$includes'" >&2
    exit 1
fi
echo "ok: Meridox::meridox includes $includes"

# meridox.pc in /usr adds no flags for the system's folders...
pcdir=$(dirname "$(find "$root/usr" -name meridox.pc -print -quit)")
installed=$(PKG_CONFIG_LIBDIR="$pcdir" PKG_CONFIG_PATH= pkg-config --cflags --libs meridox | xargs)
if [ "$installed" != "-lmeridox" ]; then
    echo "FAIL: pkg-config --cflags --libs meridox gives '$installed' for the installed package" >&2
    exit 1
fi
echo "ok: installed in /usr, pkg-config --cflags --libs meridox gives $installed"
# ... and is used here from the unpacked root.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
flags=$(PKG_CONFIG_LIBDIR="$pcdir" PKG_CONFIG_PATH= pkg-config --define-variable=prefix="$root/usr" \
    --cflags --libs meridox)
echo "pkg-config --cflags --libs meridox: $flags"
# shellcheck disable=SC2086  # the flags are words
cc -Wall -Wextra -Werror "$consumer" $flags -o "$work/consumer"
libdir=$(dirname "$(find "$root/usr" -name libmeridox.so.1 -print -quit)")
LD_LIBRARY_PATH=$libdir "$work/consumer"
echo "ok: a C program builds against libmeridox-dev with pkg-config alone"
