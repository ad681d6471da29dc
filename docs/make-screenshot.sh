#!/usr/bin/env bash
# Makes docs/main-window.png: the main window with a calculated two-tube plate, on a private X
# server, driven like a user would (properties typed, plate pasted from the clipboard, default
# layout, Calculate).
#
#   docs/make-screenshot.sh [BUILD_DIR]      (default build/, after scripts/test)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build=${1:-$root/build}
program=$(readlink -f "$build/vantoga")
tool=$(readlink -f "$build/tests/e2e_tool")
out=$(readlink -m "$build/screenshot")
[ -x "$program" ] && [ -x "$tool" ] || { echo "make-screenshot: build the program and e2e_tool first (scripts/test)" >&2; exit 1; }

XVFB_OPTIONS=-nocursor
source "$root/tests/e2e/e2e_lib.sh"

preseed_settings
start_program "$out/vantoga.log"
wait_widget vMain "" 30 > /dev/null || fail "the main window did not open"
fill_properties "R-17" "KB-2026-04" "A. Lindqvist"
offer_clipboard "$root/tests/e2e/plate_kit2.txt"
paste_plate
apply_two_tube_layout
calculate
xdo mousemove 1270 1010   # no hover highlight in the picture
sleep 1
read -r x y w h <<< "$(find_widget vMain)"
"$tool" shot "$root/docs/main-window.png" "$x" "$y" "$w" "$h" || fail "no picture"
echo "make-screenshot: wrote $root/docs/main-window.png"
