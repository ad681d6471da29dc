# Shared by the end-to-end test and the start-up benchmark (sourced, not run): a private home, a
# private X server, the program's widget map, and helpers that wait (always with a time limit),
# click, type and take pictures. Expects $program and $tool, and $out (an output folder the run
# may take, see output_folder.sh; a fresh temporary folder when empty); ends everything it
# started on exit. XVFB_OPTIONS adds options of the X server; E2E_TIME_BUDGET (seconds, default
# 270) ends a run that takes longer.

# Under the sanitizers everything runs several times slower.
slow=1
[ "${VANTOGA_SANITIZE:-OFF}" = "ON" ] && slow=4

for tool_name in Xvfb xdotool xclip pdftotext; do
  command -v "$tool_name" >/dev/null || { echo "e2e: $tool_name is missing (scripts/test installs it)"; exit 1; }
done

e2e_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$e2e_dir/output_folder.sh"
out=$(take_output_folder "${out:-}") || exit 1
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
# Under the sanitizers leaks count too, except those of system libraries listed in lsan.supp.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export LSAN_OPTIONS="suppressions=$e2e_dir/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

pids=()
xvfb_pid=""
cleanup() {
  local pid
  trap - TERM
  [ -n "${watchdog_pid:-}" ] && { kill "$watchdog_pid" 2>/dev/null || true; }
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  sleep 0.3
  for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
  [ -n "$xvfb_pid" ] && { kill "$xvfb_pid" 2>/dev/null || true; }
  wait 2>/dev/null || true
}
trap cleanup EXIT
# Ends the run, cleaning up, before an outer time limit would kill it without a chance to clean up.
(
  trap 'kill "$sleeper" 2>/dev/null; exit 0' TERM
  sleep "${E2E_TIME_BUDGET:-270}" &
  sleeper=$!
  wait "$sleeper" && kill -TERM $$
) > /dev/null 2>&1 &
watchdog_pid=$!
trap 'fail "out of time (${E2E_TIME_BUDGET:-270} s)"' TERM

step=0
stage=""
# Names the part of the run that follows; a failure names it.
begin_stage() {
  stage=$1
  echo "e2e: $stage"
}
fail() {
  shot "failure"
  echo "e2e: FAILED${stage:+ in \"$stage\"}: $*"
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
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset ${XVFB_OPTIONS:-} > "$out/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$out/display" ] && break; sleep 0.1; done
[ -s "$out/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$out/display")"

# --- helpers -----------------------------------------------------------------------------------

# The geometry "x y w h" of a visible widget OBJECT in the widget map: OBJECT is an object name or
# a class (a window without a name, such as Qt's file dialog or a message box, goes by its class);
# optionally in a window whose title, or under a named ancestor whose name, contains TITLE.
# wait_widget waits until it is there and prints it.
find_widget() {
  local object=$1 title=${2:-}
  awk -F'\t' -v o="$object" -v t="$title" '($2 == o || $3 == o) && (t == "" || index($1, t) > 0 || index($5, t) > 0) { print $4; exit }' "$VANTOGA_WIDGET_MAP" 2>/dev/null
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
# Like wait_gone, but the widget has to stay away for a second: a window that is busy may hide
# parts of itself for a moment.
wait_gone_for_good() {
  local object=$1 title=${2:-} limit=$(( ${3:-15} * slow * 10 )) away=0
  for _ in $(seq "$limit"); do
    if [ -z "$(find_widget "$object" "$title")" ]; then
      away=$((away + 1))
      [ "$away" -ge 10 ] && return 0
    else
      away=0
    fi
    sleep 0.1
  done
  return 1
}
xdo() { timeout 10 xdotool "$@"; }
# Puts the pointer on X Y and checks that it stands there. (xdotool's --sync waits for a motion
# event, which a move onto the pointer's own place never sends.)
point_at() {
  local x=$1 y=$2 _
  for _ in $(seq $((20 * slow))); do
    xdo mousemove "$x" "$y" || fail "xdotool cannot move the pointer to $x $y"
    [[ "$(xdo getmouselocation)" == "x:$x y:$y "* ]] && return 0
    sleep 0.05
  done
  fail "the pointer did not get to $x $y"
}
# Clicks (COUNT times in a row: 2 is a double click) at X Y.
click_at() {
  local x=$1 y=$2 count=${3:-1}
  point_at "$x" "$y"
  xdo click --repeat "$count" --delay 60 1 || fail "the click at $x $y did not get through"
  sleep 0.2
}
# Clicks the middle of a widget (arguments as wait_widget's).
click() {
  local geometry x y w h
  geometry=$(wait_widget "$@") || fail "no widget $1 ${2:+in \"$2\"}"
  read -r x y w h <<< "$geometry"
  click_at $((x + w / 2)) $((y + h / 2))
}
# Opens a combo box's list and picks the entry INDEX (from 0) with the keyboard.
choose_combo_entry() {
  local combo=$1 where=$2 index=$3
  click "$combo" "$where"
  wait_widget QComboBoxPrivateContainer > /dev/null || fail "the list of $combo did not open"
  keys Home $(for _ in $(seq "$index"); do printf 'Down '; done) Return
  wait_gone QComboBoxPrivateContainer || fail "the list of $combo did not close"
}
keys() { xdo key --delay 40 "$@" || fail "the keys $* did not get through"; sleep 0.2; }
type_text() { xdo type --delay 20 "$1" || fail "typing \"$1\" did not get through"; sleep 0.1; }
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
# The exit status of an instance that has ended (a sanitizer's report makes it non-zero).
exit_status() {
  local status=0
  wait "$1" || status=$?
  echo "$status"
}
start_program() {
  local log=$1
  rm -f "$VANTOGA_WIDGET_MAP"
  "$program" > "$log" 2>&1 &
  pids+=($!)
  program_pid=$!
}

wait_file_line() {
  local file=$1 text=$2 limit=$(( ${3:-15} * slow * 10 ))
  for _ in $(seq "$limit"); do grep -q "$text" "$file" 2>/dev/null && return 0; sleep 0.1; done
  return 1
}
# Fails when a message box is open or opens within a moment (an error the steps did not expect).
# The program writes the map from its event loop every 100 ms, so a box a step opens shows in it
# soon after the step's own effect did.
no_message_box() {
  local _
  for _ in $(seq $((6 * slow))); do
    [ -z "$(find_widget QMessageBox)" ] || fail "a message box is open $1"
    sleep 0.1
  done
}

# --- steps of the program -----------------------------------------------------------------------

# The language dialog: the first language of the list and the first date order, chosen with the
# mouse and the keyboard, then OK.
pick_language() {
  wait_widget vI18nDlg "" 30 > /dev/null || fail "the language dialog did not open"
  choose_combo_entry ComboLang vI18nDlg 0
  choose_combo_entry ComboDateFmt vI18nDlg 0
  shot "$1"
  click ButtonOk vI18nDlg
  wait_gone vI18nDlg || fail "the language dialog did not close"
}
# Makes a text file the content of the real clipboard; the owner runs until the end.
offer_clipboard() {
  xclip -quiet -selection clipboard -i "$1" > /dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 50); do
    [ "$(timeout 5 xclip -selection clipboard -o 2>/dev/null | head -c 5)" = "$(head -c 5 "$1")" ] && return 0
    sleep 0.1
  done
  fail "the clipboard does not hold $1"
}
# Ctrl+V on the plate grid.
paste_plate() {
  click Grid vMain
  keys ctrl+v
  no_message_box "after the paste"
}
# Opens the menu of a split button (its arrow) and clicks one entry.
choose_menu_entry() {
  local button=$1 entry=$2 geometry x y w h
  geometry=$(wait_widget "$button" vMain) || fail "no button $button"
  read -r x y w h <<< "$geometry"
  click_at $((x + w - 5)) $((y + h / 2))
  click "$entry" menu
}
apply_two_tube_layout() {
  choose_menu_entry ActionFmtDefault ActionFmt2Item
  no_message_box "after the two-tube layout"
}
calculate() {
  click ActionCalc vMain
  wait_widget PageControlTabs vMain > /dev/null || true
  sleep 0.5
  no_message_box "after Calculate"
}
# Types a full path into the open file dialog and confirms it. Qt's dialog opens with the keyboard
# focus in its file name field.
answer_file_dialog() {
  wait_widget QFileDialog "" 30 > /dev/null || fail "no file dialog opened"
  keys ctrl+a
  type_text "$1"
  keys Return
  wait_gone QFileDialog || fail "the file dialog did not close (the path did not reach its name field?)"
}
# The application menu's Exit.
close_program() {
  click RibbonAppMenu vMain
  click ActionExit menu
}
# Settings of a user who has agreed and chosen the language, so that no dialog comes first.
preseed_settings() {
  mkdir -p "$XDG_CONFIG_HOME/Quillmark"
  printf '[common]\nEulaAgree=1\ni18nAssigned=1\n' > "$XDG_CONFIG_HOME/Quillmark/vantoga.ini"
}
# The test-property dialog of the start, filled in and confirmed.
fill_properties() {
  wait_widget EditOperator vTestPropertyDlg 30 > /dev/null || fail "the test-property dialog did not open"
  click EditTestNum vTestPropertyDlg
  type_text "$1"
  click EditBatchNum vTestPropertyDlg
  type_text "$2"
  click EditOperator vTestPropertyDlg
  type_text "$3"
  shot properties
  click ButtonCreate vTestPropertyDlg
  wait_gone vTestPropertyDlg || fail "the test-property dialog did not close"
  no_message_box "after the test properties"
}
# Writes the PDF(s) of one report type (the index in the report window's type list).
write_report_pdf() {
  local type_index=$1
  click ActionPrint vMain
  wait_widget ButtonPDF vReport 60 > /dev/null || fail "the report window did not open"
  # The window keeps the type chosen last: always choose.
  choose_combo_entry ComboReportType vReport "$type_index"
  sleep 0.5
  shot "report-type-$type_index"
  click ButtonPDF vReport
  wait_gone_for_good vReport 120 || fail "the report window did not close after writing the PDF"
  no_message_box "after the PDF of report type $type_index"
}
# Opens a data file, calculates it and writes the PDFs of the three report types.
# The test-property dialog of a start, closed with its second button, leaving the properties empty.
skip_properties() {
  wait_widget Button2 vTestPropertyDlg 30 > /dev/null || fail "the test-property dialog did not open"
  click Button2 vTestPropertyDlg
  wait_gone vTestPropertyDlg || fail "the test-property dialog did not close"
}

# The newer start's message about the former window's kept test, answered; its note is taken.
close_kept_work_message() {
  keys Return
  wait_gone QMessageBox || fail "the message did not close"
  [ ! -e "$home/.local/state/vantoga/unsaved-work-kept" ] || fail "the hand-over note was not taken"
}

evaluate_full_plate() {
  local file=$1 log=$2
  preseed_settings
  start_program "$log"
  wait_widget vMain "" 30 > /dev/null || fail "the main window did not open"
  skip_properties
  click ActionOpen vMain
  answer_file_dialog "$file"
  no_message_box "after opening $file"
  calculate
  local type
  for type in ${VANTOGA_BENCH_REPORT_TYPES:-0 1 2}; do write_report_pdf "$type"; done
}
