#!/usr/bin/env bash
# A new user's road from the hardware form to a PDF, in the built program on a fresh root, with real keys and clicks.
# The rows of the PDF are compared with what another program computes from the tables.
# usage: on_screen.sh main_road_test.sh PROGRAM
set -euo pipefail

work=$(mktemp -d)
root=$work/register
log=$work/log
touch "$log"
QT_QPA_PLATFORM=xcb QT_LOGGING_RULES=delmaro.forms.debug=true "$1" --root "$root" 2>>"$log" &
program=$!
trap 'kill "$program" 2>/dev/null || true; rm -rf "$work"' EXIT

# await COMMAND...: repeats it until it succeeds. A program that has ended brings nothing more, so the wait ends then.
await() {
    local deadline=$((SECONDS + 120))
    until "$@"; do
        if ((SECONDS > deadline)) || { hasEnded && ! "$@"; }; then
            echo "Waited in vain for: $* ($(hasEnded && echo "the program has ended" || echo "time is up"))" >&2
            cat "$log" >&2
            exit 1
        fi
        sleep 0.05
    done
}

formsSoFar() { sed -n 's/^delmaro\.forms: //p' "$log"; }
# hasComeUp FORM COUNT: whether that form is in front, and has come there after the first COUNT.
hasComeUp() { [[ $(formsSoFar | tail -n "+$(($2 + 1))" | tail -n 1) == "$1" ]]; }
hasEnded() { ! kill -0 "$program" 2>/dev/null; }
findWindow() { found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1); }

# The program handles input in its order, so only a change of window needs waiting for.
keys() { xdotool key "$@"; }
# keysTo FORM KEY...: presses the keys and waits for the form to which they lead.
keysTo() {
    local before
    before=$(formsSoFar | wc -l)
    keys "${@:2}"
    await hasComeUp "$1" "$before"
}
# clickUntil X CONDITION...: presses a button of the toolbar, which may not be there or enabled yet.
clickUntil() {
    xdotool mousemove --window "$window" "$1" 38 click 1
    sleep 0.2
    "${@:2}"
}

await findWindow '^DELMARO - '
window=$found
xdotool windowfocus "$window"
await clickUntil 93 hasComeUp FrmHard 0
keysTo VX_MAN alt+t Return

# A new filter: HARDWARE.CENA is greater than 20000.
keysTo VX_ADD_T Tab Return
xdotool type 'Nad 20000'
keysTo VX_QUERY Return
keysTo VX_EDIT Return
keys c Return Right Return
xdotool type 20000
keysTo VX_QUERY Return
keysTo VX_MAN Tab Tab Tab Tab Tab Tab Return

# A new report: the sum of HARDWARE.CENA, with CIS_UMIS.NAZEV as its second group and CIS_ORGA.NAZEV as its first.
keysTo VX_ADD_T Tab Tab Tab Tab Tab Tab Tab Return
xdotool type 'Ceny podle mista'
keysTo VX_PICK Return
keysTo VX_GROU2 c Return alt+p
keysTo VX_PICK Up Up Return
keysTo VX_GROUP shift+Tab Down Down Tab Down Return alt+s
keysTo VX_PICK Down Return
keysTo VX_GROUP shift+Tab Down Down Down Down Down Tab Down Return alt+s
keysTo VX_PICK Return
keysTo VX_SETUP Tab Tab Tab Tab Tab Return

# Sorted by HARDWARE.CENA, descending.
keysTo VX_PICK shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab Return
keysTo VX_SETUP c Return Tab Tab space Tab Tab Return

# Run: the records, the question whether to go on, and "Soubor (PDF)".
keysTo VX_BROW Tab Tab Tab Tab Tab Return
keys Escape
await findWindow 'tor sestav$'
xdotool windowfocus "$found"
keysTo VX_RTYPE Return
xdotool windowfocus "$window"
keys Down Down Return
await test -f "$root/TISK/VXF_REPT.PDF"

keysTo VX_SETUP Escape
keysTo VX_MAN Escape
keysTo FrmHard Tab Tab Tab Tab Tab Tab Tab Return
keys ctrl+w
eval "$(xdotool getwindowgeometry --shell "$window")"
await clickUntil $((WIDTH - 18)) hasEnded
wait "$program"

# The lines that begin with a sum.
pdftotext -layout "$root/TISK/VXF_REPT.PDF" - | tr -s ' ' | sed 's/^ //' | grep -E '^[0-9]+\.[0-9]{2}( |$)' >"$work/printed"
PYTHONUTF8=1 /usr/bin/python3 - "$root/DATA" >"$work/expected" <<'PYTHON'
import collections, sys
from dbfread import DBF

def rows(table):
    return DBF(f"{sys.argv[1]}/{table}.DBF", encoding="cp1250")

places, units = ({row["CISLO"]: row["NAZEV"] for row in rows(table)} | {"": ""} for table in ("CIS_UMIS", "CIS_ORGA"))
sums = collections.Counter()
for computer in rows("HARDWARE"):
    if computer["CENA"] > 20000:
        sums[places[computer["MISTO_CS"]], units[computer["ORG_CS"]]] += computer["CENA"]
assert len(sums) > 10
for names, total in sums.items():
    print(*f"{total:.2f} {' '.join(names)}".split())
PYTHON
diff <(sort "$work/expected") <(sort "$work/printed")
LC_ALL=C sort --check --stable --key=1,1nr "$work/printed"
