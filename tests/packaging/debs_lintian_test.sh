#!/usr/bin/env bash
# lintian on the three packages: no errors, and none of the warnings the
# packages once had (ldconfig called beside its trigger). The rest of its
# warnings and notes are printed for the record.
# Usage: debs_lintian_test.sh DEB_DIR
set -euo pipefail
command -v lintian >/dev/null || { echo "FAIL: lintian is not installed (scripts/install-deps test)" >&2; exit 1; }
status=0
report=$(mktemp)
trap 'rm -f "$report"' EXIT
lintian --fail-on error --display-info "$1"/*.deb >"$report" 2>&1 || status=$?
cat "$report"
if [ "$status" -ne 0 ]; then
    echo "FAIL: lintian reports errors (exit $status)" >&2
fi
for tag in maintscript-calls-ldconfig maintainer-script-empty; do
    if grep -q ": $tag" "$report"; then
        echo "FAIL: lintian reports $tag" >&2
        status=1
    fi
done
exit "$status"
