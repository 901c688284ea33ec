#!/usr/bin/env bash
# The desktop entry's StartupWMClass is what the real window carries: the
# window is started under a virtual X server and its WM_CLASS read with
# xprop; StartupWMClass names its instance (the class is the Russian
# «Орванта», and the entry's value must be ASCII).
# Usage: wm_class_test.sh ORVANTA DESKTOP_ENTRY
set -euo pipefail
program=$1 entry=$2
. "$(dirname "$0")/../../scripts/virtual-display.sh"
start_virtual_display
config=$(mktemp -d)
pid=
trap 'kill "$pid" 2>/dev/null || true; kill "$xvfbPid" 2>/dev/null || true; rm -rf "$config"' EXIT
QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$config XDG_RUNTIME_DIR=$config "$program" >/dev/null 2>&1 &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Орванта' | sed -n 1p) ||
    { echo "FAIL: the window did not show within 60 s" >&2; exit 1; }
wmClass=$(xprop -id "$window" WM_CLASS)
echo "$wmClass"
instance=$(sed -n 's/^WM_CLASS(STRING) = "\([^"]*\)", .*/\1/p' <<<"$wmClass")
wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
if [ -z "$instance" ] || [ "$wanted" != "$instance" ]; then
    echo "FAIL: StartupWMClass is '$wanted', the window's WM_CLASS instance '$instance'" >&2
    exit 1
fi
echo "ok: StartupWMClass=$wanted is the window's"
