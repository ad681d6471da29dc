#!/usr/bin/env bash
# End-to-end run of the real program on a private X server, driven by real input events and the
# real clipboard: a declined agreement ends it; then agreement, language, test properties, paste,
# two-tube layout, Calculate, result export, save, group PDF, close; then a second start that ends
# the first without losing its unsaved test. A picture of the screen is taken at every step into the output folder.
#
#   run_e2e.sh PROGRAM E2E_TOOL [OUTPUT_FOLDER]
#
# OUTPUT_FOLDER is made (or, when an earlier run made it, emptied); a folder of anything else is
# refused. Without it the run writes into a fresh temporary folder.
#
# Every wait has a time limit; the X server, the clipboard owner and the program instances are
# ended on every way out.
set -euo pipefail

program=$(readlink -f "$1")
tool=$(readlink -f "$2")
out=${3:-}
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

source "$here/e2e_lib.sh"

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

# --- declining the agreement ends the program before its window shows ------------------------------
start_program "$out/vantoga-0.log"
declined_pid=$program_pid
wait_widget ButtonCancel vEula 30 > /dev/null || fail "the agreement did not open"
shot agreement-declined
click ButtonCancel vEula
wait_exit "$declined_pid" 20 || fail "declining the agreement did not end the program"
[ "$(exit_status "$declined_pid")" = 0 ] || fail "the program did not end cleanly after declining (see $out/vantoga-0.log)"
[ -z "$(find_widget vMain)" ] || fail "the main window showed after declining the agreement"

# --- first start: agreement, language, test properties -----------------------------------------
start_program "$out/vantoga-1.log"
first_pid=$program_pid
wait_widget ButtonAgree "" 30 > /dev/null || fail "the agreement did not open"
shot agreement
click ButtonAgree
wait_gone ButtonAgree || fail "the agreement did not close"
pick_language language

wait_widget vMain > /dev/null || fail "the main window did not open"
fill_properties "R-17" "KB-2026-04" "A. Lindqvist"

# --- the plate: pasted from the clipboard, two-tube layout, Calculate -----------------------------
offer_clipboard "$here/plate_kit2.txt"
paste_plate
shot pasted
apply_two_tube_layout
shot layout
calculate
shot calculated

# --- result export, save, group PDF ---------------------------------------------------------------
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

# --- the files ------------------------------------------------------------------------------------
"$tool" text "$export_file" > "$out/results.txt" 2> "$out/results.encoding" || fail "the result export does not decode"
"$tool" qdf "$saved_file" > "$out/plate.txt" || fail "the saved test does not open again"
pdftotext -layout "$pdf_file" "$out/report.txt" || fail "pdftotext cannot read $pdf_file"
check_files

# --- close: no question after the save -------------------------------------------------------------
close_program
wait_exit "$first_pid" 20 || fail "the program did not end after Exit (a question after the save?)"
[ "$(exit_status "$first_pid")" = 0 ] || fail "the program ended with an error after Exit (see $out/vantoga-1.log)"
shot closed

# --- a second start ends the first one, which keeps its unsaved work ------------------------------
start_program "$out/vantoga-2.log"
second_pid=$program_pid
pick_language language-again
wait_widget EditOperator vTestPropertyDlg 30 > /dev/null || fail "the test-property dialog did not open"
click Button2 vTestPropertyDlg
wait_gone vTestPropertyDlg || fail "the test-property dialog did not close"
paste_plate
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
grep -q '^standards 0$' "$out/kept.txt" || fail "the kept test should hold the pasted plate without layout"
grep -q '^columns 12$' "$out/kept.txt" || fail "the kept test lost the plate"
keys Return
wait_gone QMessageBox || fail "the message did not close"
[ ! -e "$home/.local/state/vantoga/unsaved-work-kept" ] || fail "the hand-over note was not taken"

# Nothing unsaved now: a request to end ends it at once.
wait_widget Button2 vTestPropertyDlg 30 > /dev/null && click Button2 vTestPropertyDlg
kill -TERM "$third_pid"
wait_exit "$third_pid" 20 || fail "the program did not end on request"
[ "$(exit_status "$third_pid")" = 0 ] || fail "the program did not end cleanly on request (see $out/vantoga-3.log)"
shot end
echo "e2e: passed; pictures in $out"
