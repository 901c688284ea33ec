#!/usr/bin/env bash
# Builds the three Debian packages with CPack from this build into OUT_DIR.
# Usage: debs_build.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=$1 out=$2
for tool in dpkg-deb dpkg-shlibdeps file; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/install-deps test)" >&2; exit 1; }
done
rm -rf "$out"
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out"
count=$(find "$out" -maxdepth 1 -name '*.deb' | wc -l)
if [ "$count" -ne 3 ]; then
    echo "FAIL: $count packages made, expected libmeridox1, libmeridox-dev and orvanta" >&2
    exit 1
fi
for deb in "$out"/*.deb; do
    echo "== $(basename "$deb")"
    dpkg-deb -f "$deb" Package Version Depends Recommends
done
