#!/usr/bin/env bash
# Fails when a text in the sources has no finished translation in a committed .ts file, when a
# translation lost a placeholder (%1, %s) of its source, or when a thrown message is not marked for
# translation. The committed files are not touched: lupdate runs on copies. After a failure: run scripts/translations and translate what it lists.
# Usage: check_translations.sh [file.ts ...]   (default: every resources/translations/*.ts)
# LUPDATE may name the lupdate program.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
lupdate="${LUPDATE:-/usr/lib/qt6/bin/lupdate}"
[ -x "$lupdate" ] || lupdate="$(command -v lupdate6 || command -v lupdate)"

if [ $# -gt 0 ]; then
  ts_files=("$@")
else
  ts_files=("$root"/resources/translations/*.ts)
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

status=0
for ts in "${ts_files[@]}"; do
  copy="$work/$(basename "$ts")"
  cp "$ts" "$copy"
  # Exactly what scripts/translations would write, into the copy.
  LUPDATE="$lupdate" LUPDATE_QUIET=1 "$root/scripts/translations" "$copy"
  # One line per problem: "context: source" (line breaks shown as \n).
  problems="$(awk '
    function decode(s) {
      gsub(/<byte value="xd"\/>/, "\\r", s); gsub(/&lt;/, "<", s); gsub(/&gt;/, ">", s)
      gsub(/&quot;/, "\"", s); gsub(/&apos;/, "'"'"'", s); gsub(/&amp;/, "\\&", s)
      return s
    }
    function placeholders(s,   out, rest) {
      out = ""; rest = s
      while (match(rest, /%([0-9]+|s|d|L[0-9]+|n)/)) {
        out = out " " substr(rest, RSTART, RLENGTH); rest = substr(rest, RSTART + RLENGTH)
      }
      return out
    }
    function sorted(list,   n, a, i, j, t, out) {
      n = split(list, a, " ")
      for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j-1] > a[j]; j--) { t = a[j]; a[j] = a[j-1]; a[j-1] = t }
      out = ""; for (i = 1; i <= n; i++) out = out " " a[i]
      return out
    }
    # Collects an element that may span lines; field is "source" or "translation".
    function take(line, tag,   s) {
      s = line; sub(".*<" tag "[^>]*>", "", s)
      while (s !~ "</" tag ">" ) { if ((getline nextline) <= 0) break; s = s "\\n" nextline }
      sub("</" tag ">.*", "", s)
      return s
    }
    /<name>/ { ctx = $0; sub(/.*<name>/, "", ctx); sub(/<\/name>.*/, "", ctx) }
    /<message/ { source = ""; translation = ""; unfinished = 0; numerus = ($0 ~ /numerus="yes"/) }
    /<source>/ { source = take($0, "source") }
    /<translation/ {
      unfinished = ($0 ~ /type="unfinished"/ || $0 ~ /type="vanished"/ || $0 ~ /type="obsolete"/)
      if ($0 ~ /<translation[^>]*\/>/) translation = ""; else translation = take($0, "translation")
      if (!numerus && translation == "") unfinished = 1
    }
    /<\/message>/ {
      text = decode(source)
      if (unfinished) print "untranslated  " ctx ": " text
      else if (!numerus && sorted(placeholders(source)) != sorted(placeholders(translation)))
        print "placeholders  " ctx ": " text
    }
  ' "$copy")"
  if [ -n "$problems" ]; then
    status=1
    echo "$(basename "$ts"): $(printf '%s\n' "$problems" | wc -l) text(s) need a translation (run scripts/translations, then translate them):"
    printf '%s\n' "$problems"
  else
    echo "$(basename "$ts"): every source text is translated"
  fi
done
# lupdate sees only marked texts: a message thrown from a plain literal would never reach it nor the
# user's language. Every thrown text that reads as words goes through tr() or translate().
unmarked="$(find "$root/src" \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z | xargs -0 perl -0777 -ne '
  while (/throw\s+[\w:]+\(\s*(?:Format\(\s*)?QStringLiteral\("((?:[^"\\]|\\.)*)"/g) {
    my $text = $1;
    (my $file = $ARGV) =~ s{^\Q'"$root"'\E/}{};
    print "$file: $text\n" if $text =~ /[A-Za-z]{2,} [A-Za-z]{2,}/;
  }')"
if [ -n "$unmarked" ]; then
  status=1
  echo "$(printf '%s\n' "$unmarked" | wc -l) thrown text(s) are not marked for translation (use tr() or QCoreApplication::translate):"
  printf '%s\n' "$unmarked"
fi
exit "$status"
