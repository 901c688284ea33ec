#!/bin/sh
# An export (27 kB) onto a full file system fails without harm: the file it
# was to replace keeps its old content, a new file is not left behind (not even
# empty), nor a temporary one. The file system is a small tmpfs of the
# test's own; where this user may not mount one the test is skipped (77).
# Usage: export_onto_full_disk.sh ORVANTA_CALC
set -u
exe=$1
work=$(mktemp -d)
disk=$work/disk
trap 'umount "$disk" 2>/dev/null; rm -rf "$work"' EXIT
mkdir "$disk"
if ! mount -t tmpfs -o size=64k tmpfs "$disk" 2>/dev/null; then
    echo "cannot mount a file system here: skipped"
    exit 77
fi
fail() {
    echo "FAIL: $*"
    exit 1
}

printf 'the old zone\n' >"$disk/zone.geojson"
dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null
case_args="5 --ellipsoid wgs84 --point1 5545.50N 03737E --distance 1000 --unit km --export geojson"
for out in zone.geojson new.geojson; do
    # shellcheck disable=SC2086
    "$exe" $case_args --out "$disk/$out" >/dev/null 2>"$work/err"
    code=$?
    [ "$(cat "$disk/zone.geojson")" = "the old zone" ] || fail "--out $out: the old file was changed"
    [ "$code" -eq 1 ] || fail "--out $out: exit $code, expected 1"
    grep -q "не удаётся записать файл «$disk/$out»: нет места на диске" "$work/err" ||
        fail "--out $out: the message: $(cat "$work/err")"
done
[ "$(ls -A "$disk" | tr '\n' ' ')" = "filler zone.geojson " ] || fail "left in the folder: $(ls -A "$disk")"

# With room again the same export replaces the file.
rm "$disk/filler"
# shellcheck disable=SC2086
"$exe" $case_args --out "$disk/zone.geojson" >/dev/null || fail "the export fails with room on the disk"
grep -q '"type": "FeatureCollection"' "$disk/zone.geojson" || fail "the new export is not in place"
echo "ok"
