#!/usr/bin/env bash
# Unpacks the three packages into an empty root with dpkg-deb -x and uses
# them from there: the dependencies the packages declare, orvanta-calc
# computing a task 2 case with a clean environment, and a C program built
# against libmeridox-dev with nothing but `pkg-config --cflags --libs meridox`.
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
depends_on libmeridox-dev "libmeridox1 \(= $version\)"
depends_on libmeridox1 "libc6"
echo "ok: dependencies declared"

rm -rf "$root"
mkdir -p "$root"
for package in libmeridox1 libmeridox-dev orvanta; do
    dpkg-deb -x "$(deb "$package")" "$root"
done

check_task2_case "$root/usr/bin/orvanta-calc" "$case"

pcdir=$(dirname "$(find "$root/usr" -name meridox.pc -print -quit)")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
flags=$(PKG_CONFIG_LIBDIR="$pcdir" PKG_CONFIG_PATH= pkg-config --cflags --libs meridox)
echo "pkg-config --cflags --libs meridox: $flags"
# shellcheck disable=SC2086  # the flags are words
cc -Wall -Wextra -Werror "$consumer" $flags -o "$work/consumer"
libdir=$(dirname "$(find "$root/usr" -name libmeridox.so.1 -print -quit)")
LD_LIBRARY_PATH=$libdir "$work/consumer"
echo "ok: a C program builds against libmeridox-dev with pkg-config alone"
