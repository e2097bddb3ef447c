#!/usr/bin/env bash
# Starts the built program where there is no display: it says so in one line and ends, rather than Qt's abort.
# usage: no_display_test.sh PROGRAM
set -euo pipefail

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" --root "$root/register" >"$root/out" 2>"$root/errors" ||
    status=$?
expected="delmaro: Program potřebuje grafické prostředí, ale není nastaveno DISPLAY ani WAYLAND_DISPLAY."
if ((status != 1)) || [[ $(cat "$root/errors") != "$expected" ]] || [[ -s $root/out ]]; then
    echo "exit $status, said:" >&2
    cat "$root/out" "$root/errors" >&2
    exit 1
fi
