#!/usr/bin/env bash
# Runs a desktop test on a screen of its own.
# xvfb-run keeps the screen's authority in a folder of TMPDIR, and xauth locks that file through a second name: where
# TMPDIR lies on a file system that refuses second names (a USB drive in exFAT), the screen never comes up. So the
# authority goes to the system's temporary folder, and the test itself still works in TMPDIR.
# usage: on_screen.sh SCRIPT PROGRAM
set -euo pipefail

exec env -u TMPDIR xvfb-run --auto-servernum "--server-args=-screen 0 1400x900x24" \
    env ${TMPDIR:+TMPDIR="$TMPDIR"} "$@"
