#!/usr/bin/env bash
# The manual pages of orvanta-calc, English and Russian, document exactly the
# options that orvanta-calc --help and the --help of its subcommands list: the option list is taken from the
# help itself, so an option added to the program without its manual entry
# (or a manual entry left for an option that has gone) fails here. The pages
# also carry the exit statuses and format without warnings.
# Usage: man_options_test.sh ORVANTA_CALC MAN_DIR (holding man1/ and ru/man1/)
set -euo pipefail
program=$1 mandir=$2

options() { grep -oE -- '(^|[^[:alnum:]-])--?[a-z][a-z0-9-]*' | grep -oE -- '--?[a-z][a-z0-9-]*' | sort -u; }

# The options of the tasks and of every subcommand ("  orvanta-calc NAME [" in --help).
subcommands=$("$program" --help | sed -n 's/^  orvanta-calc \([a-z][a-z-]*\) \[.*/\1/p')
help_options=$({ "$program" --help; for name in $subcommands; do "$program" "$name" --help; done; } | options)
[ -n "$help_options" ] || { echo "FAIL: --help lists no options" >&2; exit 1; }

failed=0
for page in "$mandir/man1/orvanta-calc.1" "$mandir/ru/man1/orvanta-calc.1"; do
    # In the page source an option's dashes are written \- .
    page_options=$(sed 's/\\-/-/g' "$page" | options)
    missing=$(comm -23 <(echo "$help_options") <(echo "$page_options"))
    extra=$(comm -13 <(echo "$help_options") <(echo "$page_options"))
    if [ -n "$missing" ]; then
        echo "FAIL: $page lacks options that --help lists:" $missing >&2
        failed=1
    fi
    if [ -n "$extra" ]; then
        echo "FAIL: $page names options that --help does not list:" $extra >&2
        failed=1
    fi
    # Every exit status in its own entry.
    for status in 0 1 2; do
        if ! sed -n '/^\.SH \(EXIT STATUS\|КОДЫ ВЫХОДА\)/,/^\.SH/p' "$page" | grep -qx "\.B $status"; then
            echo "FAIL: $page does not explain exit status $status" >&2
            failed=1
        fi
    done
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null || true)
    if [ -n "$warnings" ]; then
        echo "FAIL: $page formats with warnings:" >&2
        echo "$warnings" >&2
        failed=1
    fi
done
[ "$failed" -eq 0 ]
echo "ok: both pages document the $(echo "$help_options" | wc -l) options of --help:" $help_options
