# What the end-to-end scripts share: a screen, a copy of the program folder given as argument, and real key events.
set -euo pipefail

# A desktop has a session bus. Without one, the sound library's first look for it starts a helper program from a
# process that already runs threads, which can hang that thread, and with it the editor's exit.
if [[ ${1:-} != --on-screen ]]; then
    exec dbus-run-session -- xvfb-run -a -s '-screen 0 1400x900x24' "$0" --on-screen "$(realpath "${1:?the program folder}")"
fi

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir "$work/program" "$work/songs"
find "$2" -maxdepth 1 -type f \( -name FW3 -o -name '*.*' \) ! -name '*.ini' -exec cp -t "$work/program" {} +
settings="$work/program/Frwt300.ini"

# The system's libraries keep some memory until the process ends.
printf 'leak:%s\n' libfontconfig libdbus-1 >"$work/leaks"
export LSAN_OPTIONS="suppressions=$work/leaks:print_suppressions=0"
export HOME=$work XDG_CONFIG_HOME=$work XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy LC_ALL=C.UTF-8
unset QT_QPA_PLATFORMTHEME XDG_CURRENT_DESKTOP DESKTOP_SESSION

fail() {
    echo "FAILED: $1 (active window: $(title))" >&2
    exit 1
}

eventually() {
    local deadline=$((SECONDS + 90))
    until "$@"; do
        ((SECONDS < deadline)) || fail "never came true: $*"
        sleep 0.05
    done
}

title() { xdotool getactivewindow getwindowname 2>/dev/null || true; }
active() { [[ $(title) == "$1" ]]; }
ended() { ! kill -0 "$editor" 2>/dev/null; }
# Without -q grep reads to the end: quitting early would break tr's pipe, which pipefail counts as a failure.
setting() { tr -d '\r' <"$settings" | grep -axF "$1" >/dev/null || fail "the settings lack $1"; }

# Waits for the window of that title to have the keyboard, and presses keys in it.
press() {
    eventually active "$1"
    xdotool key "${@:2}"
}

start() {
    "$work/program/FW3" "$@" &
    editor=$!
}

# Declines the portal's reminder and waits for the end.
finish() {
    press 'FW Online' Escape
    eventually ended
    wait "$editor" || fail "the editor ended with status $?"
}

openbox --startup "touch $work/managed" >/dev/null 2>&1 &
eventually test -e "$work/managed"
