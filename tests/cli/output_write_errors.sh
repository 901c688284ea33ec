#!/bin/sh
# What cannot be written to standard output fails the run: /dev/full takes
# nothing (ENOSPC on every write), and a small file system of the test's own
# fills part way through a batch. Each run must exit 1 and say on standard
# error, in Russian and English, that standard output could not be written.
# The tmpfs part is skipped where this user may not mount one.
# Usage: output_write_errors.sh ORVANTA_CALC
set -u
exe=$1
work=$(mktemp -d)
disk=$work/disk
trap 'umount "$disk" 2>/dev/null; rm -rf "$work"' EXIT
failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}
# expect_write_failure NAME: the last run's exit code in $code, its error in $work/err.
expect_write_failure() {
    [ "$code" -eq 1 ] || fail "$1: exit $code, expected 1"
    grep -q '^orvanta-calc: не удаётся записать стандартный вывод: ' "$work/err" ||
        fail "$1: no Russian message on standard error: $(cat "$work/err")"
    grep -q '^orvanta-calc: cannot write to standard output: ' "$work/err" ||
        fail "$1: no English message on standard error: $(cat "$work/err")"
}

[ -w /dev/full ] || { echo "no /dev/full here: skipped"; exit 77; }
printf '5545N 03737E\n5955N 03019E\n' >"$work/points.txt"
while read -r name args; do
    # shellcheck disable=SC2086
    "$exe" $args >/dev/full 2>"$work/err"
    code=$?
    expect_write_failure "$name"
done <<CASES
single-log 1 --point1 5545N 03737E
single-csv 1 --point1 5545N 03737E --output csv
single-json 1 --point1 5545N 03737E --output json
batch-csv 1 --batch $work/points.txt --output csv
batch-log 1 --batch $work/points.txt
help --help
version --version
export-to-stdout 5 --ellipsoid wgs84 --point1 5545N 03737E --distance 10 --unit km --export geojson --out -
CASES
# The subcommands' help, each that this build has.
for sub in wind route isogons; do
    "$exe" "$sub" --help >/dev/null 2>&1 || continue
    "$exe" "$sub" --help >/dev/full 2>"$work/err"
    code=$?
    expect_write_failure "$sub --help"
done

# A batch of 5,001 lines into a file system with room for a few hundred.
mkdir "$disk"
if mount -t tmpfs -o size=16k tmpfs "$disk" 2>/dev/null; then
    i=0
    while [ $i -le 5000 ]; do
        echo "55$((i % 60 / 10))$((i % 10))N 03737E"
        i=$((i + 1))
    done >"$work/many.txt"
    "$exe" 1 --batch "$work/many.txt" --output csv >"$disk/out.csv" 2>"$work/err"
    code=$?
    expect_write_failure "batch onto a full file system"
else
    echo "cannot mount a file system here: the full file system part skipped"
fi
[ "$failed" -eq 0 ] && echo "ok: every failed write of standard output failed the run"
exit "$failed"
