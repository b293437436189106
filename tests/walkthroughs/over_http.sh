#!/usr/bin/env bash
# Plays one walkthrough against a harrowmere-server of its own over real HTTP on a free loopback port, as the window
# speaks to its server, so that any way in which the wire answers otherwise than the in-process server fails the run.
#
# Usage: over_http.sh SERVER DRIVE [DRIVER OPTIONS...] SCRIPT
#    or: over_http.sh SERVER DRIVE --run COMMAND...
# The second form runs a command that plays several scripts on one data folder: HM_DRIVE then names a driver that
# does the same over HTTP. Each run of the driver has a server of its own on the same server folder, started with the
# clock of a headless game, as each headless run opens its in-process server afresh on its folder.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

# over_http.sh --one SERVER DRIVE SERVER_FOLDER DRIVER ARGUMENTS...: one run of the driver against one server.
if [[ "${1:-}" == "--one" ]]; then
  server_program="$2"
  drive_program="$3"
  server_folder="$4"
  shift 4
  log="$server_folder.log"
  mkdir -p "$server_folder"
  : >"$log"
  # The headless game's own clock start, standing still until the script moves it, so both ways see the same days.
  "$server_program" --port 0 --data-dir "$server_folder" --clock-start 1800000000 >"$log" 2>&1 </dev/null &
  server_pid=$!
  trap 'kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true' EXIT
  port=""
  for _ in $(seq 1 600); do
    port="$(sed -n 's/^harrowmere-server: listening on 127\.0\.0\.1:\([0-9]*\),.*/\1/p' "$log")"
    [[ -n "$port" ]] && break
    kill -0 "$server_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [[ -z "$port" ]]; then
    echo "over_http: the server did not start:" >&2
    cat "$log" >&2
    exit 1
  fi
  settings="$server_folder.settings.json"
  printf '{"url_login": "http://127.0.0.1:%s/hmrlogin/app/webroot/hmrphp/"}\n' "$port" >"$settings"
  status=0
  "$drive_program" --settings "$settings" "$@" </dev/null || status=$?
  if ((status != 0)); then
    echo "over_http: the run failed against the server on port $port; its log:" >&2
    tail -n 20 "$log" >&2
  fi
  exit "$status"
fi

server_program="$1"
drive_program="$2"
shift 2
work="$(mktemp -d "${TMPDIR:-/tmp}/harrowmere-http.XXXXXX")"
trap 'rm -rf "$work"' EXIT
printf '#!/usr/bin/env bash\nexec bash %q --one %q %q %q "$@"\n' "$here/over_http.sh" "$server_program" \
  "$drive_program" "$work/server" >"$work/drive"
chmod +x "$work/drive"
if [[ "${1:-}" == "--run" ]]; then
  shift
  HM_DRIVE="$work/drive" "$@" </dev/null
else
  "$work/drive" --data-dir "$work/game" "$@" </dev/null
fi
