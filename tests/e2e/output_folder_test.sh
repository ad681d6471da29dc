#!/usr/bin/env bash
# The end-to-end helpers delete only an output folder they made: checks take_output_folder on a
# new, a marked, an empty and a user's folder, one whose mark is a link, and without a folder.
set -euo pipefail
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/output_folder.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "output_folder_test: FAILED: $*"; exit 1; }

new=$(take_output_folder "$scratch/new") || fail "a new folder was refused"
[ "$new" = "$scratch/new" ] && [ -f "$new/$output_folder_mark" ] || fail "a new folder is not marked"

touch "$new/earlier-picture.png"
again=$(take_output_folder "$new") || fail "a marked folder was refused"
[ -f "$again/$output_folder_mark" ] && [ ! -e "$again/earlier-picture.png" ] || fail "a marked folder was not emptied"

mkdir "$scratch/empty"
take_output_folder "$scratch/empty" > /dev/null || fail "an empty folder was refused"

mkdir "$scratch/users"
echo "thesis" > "$scratch/users/chapter1.txt"
if take_output_folder "$scratch/users" > /dev/null 2>&1; then fail "a user's folder was taken"; fi
[ "$(cat "$scratch/users/chapter1.txt")" = thesis ] && [ ! -e "$scratch/users/$output_folder_mark" ] ||
  fail "a user's folder was changed"
# A folder whose mark is a link to a real mark elsewhere is not a run's.
mkdir "$scratch/linked"
echo "notes" > "$scratch/linked/notes.txt"
ln -s "$again/$output_folder_mark" "$scratch/linked/$output_folder_mark"
if take_output_folder "$scratch/linked" > /dev/null 2>&1; then fail "a folder whose mark is a link was taken"; fi
[ "$(cat "$scratch/linked/notes.txt")" = notes ] && [ -L "$scratch/linked/$output_folder_mark" ] ||
  fail "a folder whose mark is a link was changed"
echo data > "$scratch/file"
if take_output_folder "$scratch/file" > /dev/null 2>&1; then fail "a file was taken as a folder"; fi

temporary=$(TMPDIR=$scratch take_output_folder) || fail "no temporary folder"
[ -d "$temporary" ] && [ "$(dirname "$temporary")" = "$scratch" ] && [ -f "$temporary/$output_folder_mark" ] ||
  fail "the temporary folder is not a fresh marked folder"
echo "output_folder_test: passed"
