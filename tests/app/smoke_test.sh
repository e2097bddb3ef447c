#!/usr/bin/env bash
# Starts the built program on a fresh root, waits for its main window and ends it with the toolbar's Exit button.
# usage: xvfb-run smoke_test.sh PROGRAM
set -euo pipefail

root=$(mktemp -d)
QT_QPA_PLATFORM=xcb "$1" --root "$root/register" &
program=$!
trap 'kill "$program" 2>/dev/null || true; rm -rf "$root"' EXIT

window=$(timeout 120 xdotool search --sync --onlyvisible --name '^DELMARO - ' | head -1)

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
