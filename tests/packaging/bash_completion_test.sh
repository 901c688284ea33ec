#!/usr/bin/env bash
# Drives the bash completion of orvanta-calc as bash does on Tab and checks
# what it offers: task numbers and subcommands, every option of --help (of a
# subcommand's --help after its name), the values of the options that have a
# fixed set, nothing inside free-text values.
# Usage: bash_completion_test.sh ORVANTA_CALC COMPLETION_FILE
set -uo pipefail
program=$1 completion=$2

if [ -f /usr/share/bash-completion/bash_completion ]; then
    . /usr/share/bash-completion/bash_completion
fi
. "$completion"

failed=0
# offers "COMMAND LINE UP TO THE CURSOR" "EXPECTED WORDS": the completion
# of the last word (empty after a trailing space) is exactly EXPECTED.
offers() {
    local line=$1 expected=$2
    read -r -a COMP_WORDS <<<"$line"
    COMP_WORDS[0]=$program
    [[ $line == *' ' ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMPREPLY=()
    _orvanta_calc "$program" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    local got
    got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//')
    expected=$(printf '%s\n' $expected | sort | tr '\n' ' ' | sed 's/ $//')
    if [ "$got" != "$expected" ]; then
        echo "FAIL: '$line' offers '$got', expected '$expected'" >&2
        failed=1
    fi
}

all_options=$("$program" --help | grep -oE '^  --[a-z0-9-]+' | tr -d ' ' | sort -u | tr '\n' ' ')

route_options=$("$program" route --help | grep -oE '^  --[a-z0-9-]+' | tr -d ' ' | sort -u | tr '\n' ' ')
isogons_options=$("$program" isogons --help | grep -oE '^  --[a-z0-9-]+' | tr -d ' ' | sort -u | tr '\n' ' ')

offers "orvanta-calc " "1 2 3 4 5 6 7 8 9 10 route isogons wind airspeed altitude fuel convert"
offers "orvanta-calc r" "route"
offers "orvanta-calc 1" "1 10"
offers "orvanta-calc --plain " "1 2 3 4 5 6 7 8 9 10"
offers "orvanta-calc 2 " "$all_options"
offers "orvanta-calc 2 --" "$all_options"
offers "orvanta-calc 2 --ell" "--ellipsoid"
offers "orvanta-calc 2 --ellipsoid " "wgs84 sk42"
offers "orvanta-calc 2 --ellipsoid w" "wgs84"
offers "orvanta-calc 2 --format " "0 1 2 3"
offers "orvanta-calc 2 --decimals " "0 1 2"
offers "orvanta-calc 3 --unit " "m km ft nm"
offers "orvanta-calc 7 --unit2 k" "km"
offers "orvanta-calc 3 --azimuth-ref " "mag true"
offers "orvanta-calc 10 --angle-ref t" "true"
offers "orvanta-calc 2 --point1 " ""
offers "orvanta-calc 2 --point1 5545 " ""
offers "orvanta-calc 2 --point1 5545 03737 --point" "--point1 --point2"
offers "orvanta-calc 3 --distance " ""
offers "orvanta-calc 3 --distance 100 --un" "--unit --unit2"
offers "orvanta-calc 3 --distance 100 " "$all_options"
offers "orvanta-calc route plan.gpx " "$route_options"
offers "orvanta-calc route plan.gpx --" "$route_options"
offers "orvanta-calc route --leg-course " "great-circle rhumb"
offers "orvanta-calc route plan.gpx --export f" "fpl fms"
offers "orvanta-calc route plan.gpx --tas " ""
offers "orvanta-calc isogons " "$isogons_options"
offers "orvanta-calc isogons --export " "geojson kml svg png"
offers "orvanta-calc isogons --area 40 20 " ""
offers "orvanta-calc isogons --area 40 20 80 -170 --inter" "--interval"
offers "orvanta-calc isogons --area 40 20 80 -170 --interval 5 --model " "2005 igrf14 wmm2025"

# The subcommands by their first letters, then each one's own options and values.
wind_options=$("$program" wind --help | grep -oE '^  --[a-z0-9-]+' | tr -d ' ' | sort -u | tr '\n' ' ')
offers "orvanta-calc a" "airspeed altitude"
offers "orvanta-calc w" "wind"
offers "orvanta-calc wind " "$wind_options"
offers "orvanta-calc wind --course 90 --wind-" "--wind-from --wind-to --wind-speed"
offers "orvanta-calc wind --course-ref " "true mag"
offers "orvanta-calc wind --speed-unit k" "kmh kt"
offers "orvanta-calc wind --point1 5545N " ""
offers "orvanta-calc airspeed --alt-unit " "m ft"
offers "orvanta-calc altitude --method " "icao rule mean"
offers "orvanta-calc fuel --fuel-unit " "kg l usgal impgal"
offers "orvanta-calc convert --output " "log csv json"

[ "$failed" -eq 0 ] && echo "ok: tasks, subcommands, options ($all_options) and values complete"
exit "$failed"
