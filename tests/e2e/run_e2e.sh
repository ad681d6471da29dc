#!/usr/bin/env bash
# End-to-end run of the real program on a private X server, driven by real input events and the
# real clipboard: a declined agreement ends it; then agreement, language, test properties, paste,
# a click and a double click on a well with the layout editor closed, Ctrl keys in the well's value
# editor, two-tube layout, Calculate, result export, save, group PDF, close; then a second start
# that ends the first without losing its unsaved test; then, in that newer instance, the
# individual PDFs of a plate with a 300-character subject ID. A picture of the screen is taken at
# every step into the output folder; a failure names the stage it happened in.
#
#   run_e2e.sh PROGRAM E2E_TOOL [OUTPUT_FOLDER]
#
# OUTPUT_FOLDER is made (or, when an earlier run made it, emptied); a folder of anything else is
# refused. Without it the run writes into a fresh temporary folder, removed when the run passes
# and kept (its path told) when it fails.
#
# Every wait has a time limit; the X server, the clipboard owner and the program instances are
# ended on every way out.
set -euo pipefail

program=$(readlink -f "$1")
tool=$(readlink -f "$2")
out=${3:-}
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

own_temporary=""
[ -z "$out" ] && own_temporary=1
source "$here/e2e_lib.sh"
if [ -n "$own_temporary" ]; then
  # After everything started has ended, so nothing writes into the folder while it goes.
  trap 'status=$?; cleanup
        if [ "$status" -eq 0 ]; then rm -rf "$out"; else echo "e2e: the temporary folder is kept: $out"; fi' EXIT
fi

# The program under a name of its own: a start that finds the lock taken ends every other
# instance of the user with the same executable name, and that must never reach a vantoga the
# user has open, or another test run.
mkdir -p "$out/bin"
own_name="$out/bin/vantoga-e2e-$$"
ln -f "$program" "$own_name" 2>/dev/null || cp "$program" "$own_name"
program="$own_name"

# The saved test holds the plate, its layout and the properties typed; the export and the PDF name
# every subject, and both show verdicts.
check_files() {
  grep -qx 'columns 12' "$out/plate.txt" || fail "saved test: not 12 columns"
  grep -qx 'standards 2' "$out/plate.txt" || fail "saved test: not 2 standard sets"
  grep -qx 'subjects 44' "$out/plate.txt" || fail "saved test: not 44 subjects"
  grep -qx 'operator A. Lindqvist' "$out/plate.txt" || fail "saved test: operator lost"
  grep -qx 'kit KB-2026-04' "$out/plate.txt" || fail "saved test: kit batch number lost"
  grep -qx 'UTF-16LE without byte-order mark' "$out/results.encoding" || fail "the export is not UTF-16LE without byte-order mark"
  grep -q "^ID 1	R-17	.*	0.06	2.54	2.48	POSITIVE" "$out/results.txt" || fail "the export's first subject is wrong"
  grep -q "^ID 44	R-17	.*	> 10	> 10	POSITIVE" "$out/results.txt" ||
    fail "the value typed into well H12 before Calculate is not in the results"
  local id missing=0
  while read -r id; do
    grep -qw -- "$id" "$out/results.txt" || { echo "e2e: subject $id missing in the export"; missing=1; }
    grep -qw -- "$id" "$out/report.txt" || { echo "e2e: subject $id missing in the PDF"; missing=1; }
  done < <(sed -n 's/^id //p' "$out/plate.txt")
  [ "$missing" -eq 0 ] || fail "subjects missing in the export or the PDF"
  local verdict
  for verdict in POSITIVE NEGATIVE; do
    grep -q "$verdict" "$out/results.txt" || fail "the export shows no $verdict subject"
    grep -q "$verdict" "$out/report.txt" || fail "the PDF shows no $verdict subject"
  done
}

# Fails unless the instance PID still runs; WHEN says after what.
alive() {
  kill -0 "$1" 2>/dev/null || fail "the program died $2 (see its log in $out)"
}
# Clicks (COUNT times: 2 is a double click) the middle of well COLUMN (1-12) ROW (1-8, A-H) of
# the plate grid; the header row and column are one cell wide.
click_well() {
  local col=$1 row=$2 count=${3:-1} geometry x y w h
  geometry=$(wait_widget Grid vMain) || fail "no plate grid"
  read -r x y w h <<< "$geometry"
  click_at $((x + col * 58 + 29)) $((y + row * 42 + 21)) "$count"
}
# The text of the real clipboard (empty when nobody answers).
clipboard() { timeout 5 xclip -selection clipboard -o 2>/dev/null || true; }
# Ctrl+A, Ctrl+C in the focused editor: its whole text must then be EXPECTED on the clipboard.
expect_editor_text() {
  local expected=$1 what=$2 text=""
  keys ctrl+a ctrl+c
  for _ in $(seq $((10 * slow))); do
    text=$(clipboard)
    [ "$text" = "$expected" ] && return 0
    sleep 0.1
  done
  alive "$program_pid" "after $what"
  fail "$what: the editor holds \"${text:0:80}\", not \"$expected\""
}

begin_stage "declining the agreement ends the program before its window shows"
start_program "$out/vantoga-0.log"
declined_pid=$program_pid
wait_widget ButtonCancel vEula 30 > /dev/null || fail "the agreement did not open"
shot agreement-declined
click ButtonCancel vEula
wait_exit "$declined_pid" 20 || fail "declining the agreement did not end the program"
[ "$(exit_status "$declined_pid")" = 0 ] || fail "the program did not end cleanly after declining (see $out/vantoga-0.log)"
[ -z "$(find_widget vMain)" ] || fail "the main window showed after declining the agreement"

begin_stage "first start: agreement, language, test properties"
start_program "$out/vantoga-1.log"
first_pid=$program_pid
wait_widget ButtonAgree "" 30 > /dev/null || fail "the agreement did not open"
shot agreement
click ButtonAgree
wait_gone ButtonAgree || fail "the agreement did not close"
pick_language language

wait_widget vMain > /dev/null || fail "the main window did not open"
fill_properties "R-17" "KB-2026-04" "A. Lindqvist"

begin_stage "the plate pasted from the clipboard"
offer_clipboard "$here/plate_kit2.txt"
paste_plate
shot pasted

# The layout editor was never opened: a click selects a well and changes no layout, so a double
# click opens the well's value editor.
begin_stage "F2: a click on well A1 with the layout editor closed, then a double click"
click_well 1 1
shot well-clicked
alive "$first_pid" "after a click on well A1"
sleep 0.5  # longer than the double-click interval: the next two clicks are a double click of their own
click_well 1 1 2
wait_widget GridEditor vMain 5 > /dev/null ||
  fail "a double click on well A1 opened no value editor (did the click before it change the layout?)"
shot value-editor

# Every key in the value editor acts on the editor's text and never ends the program.
begin_stage "F1: Ctrl keys in the value editor of well A1"
expect_editor_text 0.061 "Ctrl+A, Ctrl+C"
alive "$first_pid" "after Ctrl+A, Ctrl+C in the value editor"
keys ctrl+z ctrl+y ctrl+shift+z ctrl+Left ctrl+Right ctrl+shift+Left ctrl+Home ctrl+End shift+Home shift+End ctrl+Insert
alive "$first_pid" "after Ctrl+Z, Ctrl+Y and more Ctrl keys in the value editor"
expect_editor_text 0.061 "keys that change no text"
type_text 7
expect_editor_text 7 "typing over the selection"
keys ctrl+z
expect_editor_text 0.061 "Ctrl+Z after typing"
keys ctrl+x
alive "$first_pid" "after Ctrl+X in the value editor"
[ "$(clipboard)" = 0.061 ] || fail "Ctrl+X did not cut the well's value"
keys ctrl+z
expect_editor_text 0.061 "Ctrl+Z after Ctrl+X"
keys Escape
wait_gone GridEditor vMain || fail "Esc did not close the value editor"
alive "$first_pid" "after Esc in the value editor"
shot value-editor-closed

begin_stage "two-tube layout; a value typed into well H12, Calculate clicked with its editor open"
apply_two_tube_layout
shot layout
click_well 12 8 2
wait_widget GridEditor vMain 5 > /dev/null || fail "a double click on well H12 opened no value editor"
keys ctrl+a
type_text 4.5
calculate
[ -z "$(find_widget GridEditor vMain)" ] || fail "the value editor of H12 is still open after Calculate"
shot calculated

begin_stage "result export, save, group PDF"
export_file="$files/results.csv"
choose_menu_entry ActionExportResult ActionResultToCsv
answer_file_dialog "$export_file"
wait_file "$export_file" || fail "the result export was not written"
no_message_box "after the result export"
shot exported

saved_file="$files/plate.qdf"
click ActionSave vMain
answer_file_dialog "$saved_file"
wait_file "$saved_file" || fail "the test was not saved"
no_message_box "after the save"
shot saved

pdf_folder="$home/Documents/Vornhalt/Tessaly/PDF"
click ActionPrint
wait_widget ButtonPDF vReport 30 > /dev/null || fail "the report window did not open"
sleep 0.5
shot report
click ButtonPDF vReport
wait_gone_for_good vReport 30 || fail "the report window did not close after writing the PDF"
pdf_file=$(find "$pdf_folder" -name '*.pdf' | head -n1)
[ -n "$pdf_file" ] || fail "no PDF in $pdf_folder"
no_message_box "after the PDF"
shot pdf-written

begin_stage "the files written"
"$tool" text "$export_file" > "$out/results.txt" 2> "$out/results.encoding" || fail "the result export does not decode"
"$tool" qdf "$saved_file" > "$out/plate.txt" || fail "the saved test does not open again"
pdftotext -layout "$pdf_file" "$out/report.txt" || fail "pdftotext cannot read $pdf_file"
check_files

begin_stage "close: no question after the save"
close_program
wait_exit "$first_pid" 20 || fail "the program did not end after Exit (a question after the save?)"
[ "$(exit_status "$first_pid")" = 0 ] || fail "the program ended with an error after Exit (see $out/vantoga-1.log)"
shot closed

begin_stage "a second start ends the first one, which keeps its unsaved work"
start_program "$out/vantoga-2.log"
second_pid=$program_pid
pick_language language-again
wait_widget EditOperator vTestPropertyDlg 30 > /dev/null || fail "the test-property dialog did not open"
click Button2 vTestPropertyDlg
wait_gone vTestPropertyDlg || fail "the test-property dialog did not close"
# The value editor's copies took the clipboard.
offer_clipboard "$here/plate_kit2.txt"
paste_plate
# A click on a well with the layout editor closed: the kept test shows whether it changed the layout.
click_well 1 1
shot unsaved-work

start_program "$out/vantoga-3.log"
third_pid=$program_pid
wait_exit "$second_pid" 30 || fail "the newer start did not end the running instance"
[ "$(exit_status "$second_pid")" = 0 ] || fail "the ended instance did not end cleanly (see $out/vantoga-2.log)"
pick_language language-third
wait_widget QMessageBox "" 30 > /dev/null || fail "the newer instance did not say where the unsaved work was kept"
shot kept-work-told
kept=$(find "$home/Documents/Vornhalt/Tessaly/Save" -name 'Unsaved *.qdf' | head -n1)
[ -n "$kept" ] || fail "no unsaved test was kept in the data folder"
"$tool" qdf "$kept" > "$out/kept.txt" || fail "the kept test does not open"
grep -q '^standards 0$' "$out/kept.txt" ||
  fail "F2: the kept test holds a layout: the click on well A1 with the layout editor closed changed it"
grep -q '^columns 12$' "$out/kept.txt" || fail "the kept test lost the plate"
close_kept_work_message

skip_properties

# A subject ID too long for a file name costs at most that subject's PDF: the others are written,
# and an error, if any, names the subject and closes with one Return.
begin_stage "F3: individual PDFs of a plate with a 300-character subject ID"
long_id="Long-$(printf 'x%.0s' $(seq 295))"
long_file="$files/long-id.qdf"
{ printf '\xff\xfe'; iconv -f UTF-16 -t UTF-8 "$here/kit2_full_plate.qdf" |
    sed "s/^ID=ID 5\(\r\?\)\$/ID=$long_id\1/" | iconv -f UTF-8 -t UTF-16LE; } > "$long_file"
iconv -f UTF-16 -t UTF-8 "$long_file" | grep -qF "ID=$long_id" || fail "the 300-character ID did not get into $long_file"
click ActionOpen vMain
answer_file_dialog "$long_file"
no_message_box "after opening $long_file"
calculate
click ActionPrint vMain
wait_widget ButtonPDF vReport 60 > /dev/null || fail "the report window did not open"
choose_combo_entry ComboReportType vReport 1
shot report-individual
touch "$out/individual.stamp"
sleep 1  # the PDFs must be newer than the stamp by the file system's clock
click ButtonPDF vReport
told=""
for _ in $(seq $((60 * slow * 10))); do
  [ -n "$(find_widget QMessageBox)" ] && { told=1; break; }
  [ -z "$(find_widget vReport)" ] && break
  sleep 0.1
done
alive "$third_pid" "while writing the individual PDFs"
if [ -n "$told" ]; then
  shot individual-error
  keys Return
  wait_gone_for_good QMessageBox 10 || fail "the error box does not close with Return (it keeps coming back)"
fi
written=$(find "$pdf_folder" -name '*.pdf' -newer "$out/individual.stamp" | wc -l)
[ "$written" -ge 43 ] || fail "$written individual PDFs written, not the 43 of the other subjects"
[ -n "$told" ] || [ "$written" -eq 44 ] || fail "$written individual PDFs written and no error told"
# The box's text cannot be read from outside; every error shown is in the program's log as well.
if [ -n "$told" ]; then
  grep -qF -- "${long_id:0:40}" "$home/.local/state/vantoga/vantoga.log" ||
    fail "the error shown names no subject with the long ID (not in $home/.local/state/vantoga/vantoga.log)"
fi
shot individual-written
if [ -n "$(find_widget vReport)" ]; then
  keys Escape
  wait_gone vReport || fail "the report window did not close"
fi

begin_stage "the third instance ends on request"
kill -TERM "$third_pid"
wait_exit "$third_pid" 20 || fail "the program did not end on request"
[ "$(exit_status "$third_pid")" = 0 ] || fail "the program did not end cleanly on request (see $out/vantoga-3.log)"
shot end

# An older instance that asks a question when a newer start asks it to end keeps its unsaved test
# at once and ends once the question is answered; the newer one says at once that it waits, and
# where the test was kept. Each instance writes a widget map of its own here.
begin_stage "a newer start while the older window asks a question"
start_program "$out/vantoga-4.log"
fourth_pid=$program_pid
pick_language language-fourth
# The third instance kept its calculated test when it was ended.
wait_widget QMessageBox "" 30 > /dev/null || fail "the newer instance did not say where the third one kept its test"
click qt_msgbox_label
keys Return
wait_gone QMessageBox || fail "the message did not close"
skip_properties
offer_clipboard "$here/plate_kit2.txt"
paste_plate
click ActionClearTest vMain
wait_widget QMessageBox "" 30 > /dev/null || fail "Clear All did not ask"
shot older-asks
save_folder="$home/Documents/Vornhalt/Tessaly/Save"
count_kept() { find "$save_folder" -name 'Unsaved *.qdf' | wc -l; }
kept_before=$(count_kept)
older_map=$VANTOGA_WIDGET_MAP
export VANTOGA_WIDGET_MAP="$out/widgets-5.map"
start_program "$out/vantoga-5.log"
fifth_pid=$program_pid
for _ in $(seq $((20 * slow * 10))); do [ "$(count_kept)" -gt "$kept_before" ] && break; sleep 0.1; done
[ "$(count_kept)" -gt "$kept_before" ] || fail "the older window kept nothing while its question was open"
alive "$fourth_pid" "before its question was answered"
pick_language language-fifth
wait_widget QMessageBox "" 30 > /dev/null || fail "the newer start did not say that the older window waits"
shot newer-tells-waiting
click qt_msgbox_label
keys Return
sleep 0.5
wait_widget QMessageBox "" 10 > /dev/null || fail "the newer start did not say where the test was kept"
shot newer-tells-where
click qt_msgbox_label
close_kept_work_message
skip_properties

export VANTOGA_WIDGET_MAP=$older_map
alive "$fourth_pid" "before its question was answered"
# The newer window lies on top of the older one: the older one's windows come up first.
for window in $(xdo search --onlyvisible --pid "$fourth_pid"); do xdo windowraise "$window" || true; done
sleep 0.3
click qt_msgbox_label
shot older-answers
keys Escape
wait_exit "$fourth_pid" 20 || fail "the older window did not end once its question was answered"
[ "$(exit_status "$fourth_pid")" = 0 ] || fail "the older window did not end cleanly (see $out/vantoga-4.log)"
[ "$(count_kept)" -eq $((kept_before + 1)) ] || fail "the older window's test was kept more than once"
newest=$(ls -t "$save_folder"/Unsaved*.qdf | head -n1)
"$tool" qdf "$newest" > "$out/kept-while-asked.txt" || fail "the test kept while the question was open does not open"
grep -q '^columns 12$' "$out/kept-while-asked.txt" || fail "the test kept while the question was open lost the plate"
export VANTOGA_WIDGET_MAP="$out/widgets-5.map"
no_message_box "in the newer window after the older one ended"
shot older-ended

begin_stage "the newest instance ends on request"
kill -TERM "$fifth_pid"
wait_exit "$fifth_pid" 20 || fail "the program did not end on request"
[ "$(exit_status "$fifth_pid")" = 0 ] || fail "the program did not end cleanly on request (see $out/vantoga-5.log)"
if [ -n "$own_temporary" ]; then
  echo "e2e: passed; the temporary folder $out is removed"
else
  echo "e2e: passed; pictures in $out"
fi
