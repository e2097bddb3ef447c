#!/usr/bin/env bash
# Starts the built program on a fresh root, waits for its main window and ends it with the toolbar's Exit button.
# usage: on_screen.sh smoke_test.sh PROGRAM
set -euo pipefail

root=$(mktemp -d)
QT_QPA_PLATFORM=xcb "$1" --root "$root/register" &
program=$!
trap 'kill "$program" 2>/dev/null || true; rm -rf "$root"' EXIT

# A program that dies at its start shows no window, so the wait ends with it.
window=
until [[ $window ]]; do
    if ! kill -0 "$program" 2>/dev/null || ((SECONDS > 120)); then
        echo "The main window did not come up." >&2
        exit 1
    fi
    window=$(xdotool search --onlyvisible --name '^DELMARO - ' 2>/dev/null | head -1) || true
    [[ $window ]] || sleep 0.05
done

# Exit stands at the right end of the toolbar, which appears once the data have been checked.
eval "$(xdotool getwindowgeometry --shell "$window")"
while kill -0 "$program" 2>/dev/null; do
    if ((SECONDS > 240)); then
        echo "The program did not end." >&2
        exit 1
    fi
    xdotool mousemove $((X + WIDTH - 18)) $((Y + 42)) click 1
    sleep 0.2
done
wait "$program"
test -f "$root/register/DATA/HARDWARE.DBF"
