# Sourced by the packaging tests. Runs an installed orvanta-calc with the
# arguments of a command-line case (CASE.args, one a line) in an empty
# environment, so that nothing but its own run path finds libmeridox.so.1,
# and compares its output with CASE.out.
# Usage: check_task2_case PROGRAM CASE
check_task2_case() {
    local program=$1 case=$2 got
    local -a args
    mapfile -t args < "$case.args"
    if ! got=$(env -i "$program" "${args[@]}"); then
        echo "FAIL: $program exited with $? on ${case##*/}" >&2
        return 1
    fi
    if [ "$got" != "$(cat "$case.out")" ]; then
        echo "FAIL: $program printed another log for ${case##*/}:" >&2
        echo "$got" >&2
        return 1
    fi
    echo "ok: $program gives the log of ${case##*/}"
}
