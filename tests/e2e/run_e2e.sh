#!/usr/bin/env bash
# End-to-end run of the real program on a private X server, driven by real input events and the
# real clipboard: agreement, language, test properties, paste, two-tube layout, Calculate, result
# export, save, group PDF, close; then a second start that ends the first without losing its
# unsaved test. A picture of the screen is taken at every step into the output folder.
#
#   run_e2e.sh PROGRAM E2E_TOOL OUTPUT_FOLDER
#
# Every wait has a time limit; the X server, the clipboard owner and the program instances are
# ended on every way out.
set -euo pipefail

program=$(readlink -f "$1")
tool=$(readlink -f "$2")
out=$3
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

# Under the sanitizers everything runs several times slower.
slow=1
[ "${VANTOGA_SANITIZE:-OFF}" = "ON" ] && slow=4

for tool_name in Xvfb xdotool xclip pdftotext; do
  command -v "$tool_name" >/dev/null || { echo "e2e: $tool_name is missing (scripts/bootstrap installs it)"; exit 1; }
done

rm -rf "$out"
mkdir -p "$out"
home="$out/home"
mkdir -p "$home/run" "$home/Documents" "$home/files"
chmod 700 "$home/run"
files="$home/files"

export HOME="$home"
export XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" XDG_STATE_HOME="$home/.local/state"
export XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/run"
export VANTOGA_WIDGET_MAP="$out/widgets.map"
export QT_QPA_PLATFORM=xcb NO_AT_BRIDGE=1 QT_ACCESSIBILITY=0 LANG=C.UTF-8 LC_ALL=C.UTF-8
unset DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
# Leak reports of the X and font libraries are not ours; every other sanitizer error still ends
# the program with a failure.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"

pids=()
xvfb_pid=""
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  sleep 0.3
  for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
  [ -n "$xvfb_pid" ] && { kill "$xvfb_pid" 2>/dev/null || true; }
  wait 2>/dev/null || true
}
trap cleanup EXIT

step=0
fail() {
  shot "failure"
  echo "e2e: FAILED: $*"
  echo "e2e: pictures, logs and files are in $out"
  [ -f "$out/widgets.map" ] && { echo "--- visible widgets:"; cut -f1-3 "$out/widgets.map" | sort -u | head -80; }
  exit 1
}
shot() {
  step=$((step + 1))
  timeout 20 "$tool" shot "$(printf '%s/%02d-%s.png' "$out" "$step" "$1")" 2>/dev/null || true
}

# The X server, on a display number it picks itself.
exec 3> "$out/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset > "$out/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$out/display" ] && break; sleep 0.1; done
[ -s "$out/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$out/display")"

# --- helpers -----------------------------------------------------------------------------------

# Waits until a visible widget OBJECT (an object name; optionally in a window whose title, or under
# a named ancestor whose name, contains TITLE) is in the widget map; prints "x y w h".
find_widget() {
  local object=$1 title=${2:-}
  awk -F'\t' -v o="$object" -v t="$title" '$2 == o && (t == "" || index($1, t) > 0 || index($5, t) > 0) { print $4; exit }' "$VANTOGA_WIDGET_MAP" 2>/dev/null
}
wait_widget() {
  local object=$1 title=${2:-} limit=$(( ${3:-15} * slow * 10 )) geometry=""
  for _ in $(seq "$limit"); do
    geometry=$(find_widget "$object" "$title")
    [ -n "$geometry" ] && { echo "$geometry"; return 0; }
    sleep 0.1
  done
  return 1
}
wait_gone() {
  local object=$1 title=${2:-} limit=$(( ${3:-15} * slow * 10 ))
  for _ in $(seq "$limit"); do
    [ -z "$(find_widget "$object" "$title")" ] && return 0
    sleep 0.1
  done
  return 1
}
xdo() { timeout 10 xdotool "$@"; }
# Clicks the middle of a widget.
click() {
  local geometry
  geometry=$(wait_widget "$@") || fail "no widget $1 ${2:+in \"$2\"}"
  read -r x y w h <<< "$geometry"
  xdo mousemove --sync $((x + w / 2)) $((y + h / 2)) click 1
  sleep 0.2
}
keys() { xdo key --delay 40 "$@"; sleep 0.2; }
type_text() { xdo type --delay 20 "$1"; sleep 0.1; }
wait_file() {
  local file=$1 limit=$(( ${2:-15} * slow * 10 ))
  for _ in $(seq "$limit"); do [ -s "$file" ] && return 0; sleep 0.1; done
  return 1
}
wait_exit() {
  local pid=$1 limit=$(( ${2:-15} * slow * 10 ))
  for _ in $(seq "$limit"); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
  return 1
}
start_program() {
  local log=$1
  rm -f "$VANTOGA_WIDGET_MAP"
  "$program" > "$log" 2>&1 &
  pids+=($!)
  program_pid=$!
}

# --- first start: agreement, language ------------------------------------------------------------
start_program "$out/vantoga-1.log"
first_pid=$program_pid
wait_widget ButtonAgree "" 30 > /dev/null || fail "the agreement did not open"
shot agreement
click ButtonAgree
wait_gone ButtonAgree || fail "the agreement did not close"

wait_widget vI18nDlg > /dev/null || fail "the language dialog did not open"
shot language
click ButtonOk vI18nDlg
wait_gone vI18nDlg || fail "the language dialog did not close"

wait_widget "" Tessaly > /dev/null || true
sleep 1; shot main

