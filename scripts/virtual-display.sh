# Sourced by the scripts that drive the real window under Xvfb.
# Starts a virtual X server of our own and points DISPLAY at it; stopped on
# exit (-noreset: it stays up between the clients). The display number is
# drawn at random and kept only when this
# server answers on it and holds its lock, so runs side by side never meet.
start_virtual_display() {
    local number
    for _ in $(seq 1 30); do
        number=$((RANDOM % 900 + 100))
        Xvfb ":$number" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
        xvfbPid=$!
        for _ in $(seq 1 100); do
            kill -0 "$xvfbPid" 2>/dev/null || break
            if [ "$(tr -d ' \n' < "/tmp/.X$number-lock" 2>/dev/null)" = "$xvfbPid" ] &&
               DISPLAY=":$number" xdotool getdisplaygeometry >/dev/null 2>&1; then
                export DISPLAY=":$number"
                return 0
            fi
            sleep 0.02
        done
        kill "$xvfbPid" 2>/dev/null || true
        wait "$xvfbPid" 2>/dev/null || true
    done
    echo "no virtual X server could be started" >&2
    exit 1
}
