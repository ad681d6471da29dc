#!/usr/bin/env bash
# Runs a command (the print test) against a private CUPS daemon with a PDF printer named "PDF",
# started here and stopped on exit. The command finds the queue through CUPS_SERVER and learns
# where the printed files land (VANTOGA_PRINT_OUT) and where the daemon logs each job's pages
# (VANTOGA_PRINT_PAGE_LOG). Where CUPS cannot start, the command runs without them and is told
# why in VANTOGA_PRINT_QUEUE_SKIP, so it can skip with that reason.
set -uo pipefail

if [ $# -eq 0 ]; then
  echo "usage: $0 command [arguments...]" >&2
  exit 2
fi


run_without_queue() {
  local reason="$1"
  shift
  export VANTOGA_PRINT_QUEUE_SKIP="$reason"
  echo "print_queue: $reason" >&2
  "$@"
  exit $?
}

if [ "$(id -u)" -ne 0 ]; then
  run_without_queue "the PDF printer's backend needs root; not root here" "$@"
fi
for tool in cupsd lpadmin lpstat; do
  command -v "$tool" >/dev/null 2>&1 || run_without_queue "$tool is not installed (packages cups, printer-driver-cups-pdf)" "$@"
done
ppd=lsb/usr/cups-pdf/CUPS-PDF_opt.ppd
if [ ! -x /usr/lib/cups/backend/cups-pdf ]; then
  run_without_queue "the cups-pdf backend is not installed (package printer-driver-cups-pdf)" "$@"
fi

dir="$(mktemp -d /tmp/vantoga-cups-XXXXXX)"
cupsd_pid=""
cleanup() {
  if [ -n "$cupsd_pid" ]; then
    kill "$cupsd_pid" 2>/dev/null
    for _ in $(seq 1 50); do kill -0 "$cupsd_pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$cupsd_pid" 2>/dev/null
  fi
  rm -rf "$dir"
}
trap cleanup EXIT

mkdir -p "$dir/root" "$dir/spool" "$dir/cache" "$dir/state" "$dir/log" "$dir/tmp"
# Filters run as the daemon's unprivileged user and need a temporary folder they can write.
chmod 1777 "$dir/tmp"
chmod 755 "$dir"
cat >"$dir/root/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel info
WebInterface No
Browsing No
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
CONF
cat >"$dir/root/cups-files.conf" <<CONF
ServerRoot $dir/root
RequestRoot $dir/spool
TempDir $dir/tmp
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
SystemGroup root
CONF

timeout 900 cupsd -f -c "$dir/root/cupsd.conf" -s "$dir/root/cups-files.conf" >"$dir/log/cupsd.out" 2>&1 &
cupsd_pid=$!
export CUPS_SERVER="$dir/cups.sock"
started=""
for _ in $(seq 1 100); do
  if ! kill -0 "$cupsd_pid" 2>/dev/null; then break; fi
  if [ -S "$CUPS_SERVER" ] && timeout 5 lpstat -r >/dev/null 2>&1; then started=1; break; fi
  sleep 0.1
done
if [ -z "$started" ]; then
  reason="CUPS could not start: $(tail -n 3 "$dir/log/cupsd.out" "$dir/log/error_log" 2>/dev/null | tr '\n' ' ')"
  unset CUPS_SERVER
  cleanup
  cupsd_pid=""
  trap - EXIT
  run_without_queue "$reason" "$@"
fi

# The PDF printer; its PostScript is made by pdftocairo, which keeps the text searchable.
if ! timeout 30 lpadmin -p PDF -E -v cups-pdf:/ -m "$ppd" -o pdftops-renderer-default=pdftocairo >"$dir/log/lpadmin.out" 2>&1; then
  reason="the PDF printer could not be added: $(tr '\n' ' ' <"$dir/log/lpadmin.out")"
  unset CUPS_SERVER
  cleanup
  cupsd_pid=""
  trap - EXIT
  run_without_queue "$reason" "$@"
fi

# cups-pdf writes into the job owner's home ("Out ${HOME}/PDF" of its configuration), the home
# of the passwd entry, not of the environment; jobs of unknown users go to the anonymous folder.
home="$(getent passwd "$(id -un)" | cut -d: -f6)"
export VANTOGA_PRINT_OUT="$home/PDF:/var/spool/cups-pdf/ANONYMOUS"
export VANTOGA_PRINT_PAGE_LOG="$dir/log/page_log"
"$@"
status=$?
exit $status
