#!/bin/sh
# A batch input that cannot be read is an error (exit 2, said on standard
# error), never an empty success: a folder named by --batch, a folder as
# standard input, and a file whose reading fails (/proc/self/mem: a regular
# file that reads with EIO at its start, where this system has one).
# Usage: batch_read_errors.sh ORVANTA_CALC
set -u
exe=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}
# check NAME PATTERN: exit 2, PATTERN on standard error, nothing but the CSV header on standard output.
check() {
    [ "$code" -eq 2 ] || fail "$1: exit $code, expected 2"
    grep -q -- "$2" "$work/err" || fail "$1: standard error lacks «$2»: $(cat "$work/err")"
    [ "$(grep -vc '^line,status,' "$work/out")" -eq 0 ] || fail "$1: answers on standard output: $(cat "$work/out")"
}

mkdir "$work/folder"
"$exe" 1 --batch "$work/folder" --output csv >"$work/out" 2>"$work/err"
code=$?
check "--batch FOLDER" "это папка"
"$exe" 1 --batch - --output csv <"$work/folder" >"$work/out" 2>"$work/err"
code=$?
check "--batch - < FOLDER" "стандартный ввод: это папка"
if [ -r /proc/self/mem ]; then
    "$exe" 1 --batch /proc/self/mem --output csv >"$work/out" 2>"$work/err"
    code=$?
    check "--batch /proc/self/mem" "прочитан не до конца: ошибка ввода-вывода"
fi
[ "$failed" -eq 0 ] && echo "ok: unreadable batch inputs are errors"
exit "$failed"
