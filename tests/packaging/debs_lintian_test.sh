#!/usr/bin/env bash
# lintian on the three packages: no errors. Its warnings and notes are
# printed for the record.
# Usage: debs_lintian_test.sh DEB_DIR
set -euo pipefail
command -v lintian >/dev/null || { echo "FAIL: lintian is not installed (scripts/install-deps test)" >&2; exit 1; }
status=0
lintian --fail-on error --display-info "$1"/*.deb || status=$?
if [ "$status" -ne 0 ]; then
    echo "FAIL: lintian reports errors (exit $status)" >&2
fi
exit "$status"
