#!/usr/bin/env bash
# Headless starts against the local test backend: a served record picks the
# city; a stalled, dripping or failing settings answer still lets the game
# start (on the defaults or the cached record) and the log says why; a
# restart without a reachable backend serves the cached record.
# Usage: backend-start-test.sh <vellgate binary> <test backend binary> <content folder>
set -u
game="$1"
server="$2"
content="$3"
work=$(mktemp -d)
pid=""
stop_server() { [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; pid=""; }
trap 'stop_server; rm -rf "$work"' EXIT
fail() { echo "backend start: $*"; cat "$work/log"; exit 1; }

cat > "$work/settings.json" <<'JSON'
{"result": {"seasonPassSeasons": [{"city": "Tokyo",
  "schedules": [{"start": "2000-01-01T00:00:00Z", "end": "2100-01-01T00:00:00Z"}]}],
  "timeSettings": {"ntpServers": ["ntp.one.test"]}}}
JSON

# Starts the backend with the given options; sets port.
start_server() {
  "$server" --idle-seconds 120 "$@" > "$work/ports" 2>&1 &
  pid=$!
  for _ in $(seq 100); do grep -q "http=" "$work/ports" && break; sleep 0.1; done
  port=$(sed -n 's/^http=\([0-9]*\).*/\1/p' "$work/ports")
  [ -n "$port" ] || fail "the test backend did not start"
}

run() { # data folder, backend address
  "$game" --headless --seconds 8 --content "$content" --data-dir "$1" --backend "$2" > "$work/log" 2>&1
  [ $? -eq 0 ] || fail "exit code $? against $2"
}

start_server --settings "$work/settings.json"
run "$work/data" "http://127.0.0.1:$port/"
grep -q "vellgate: city Tokyo" "$work/log" || fail "the served season did not choose Tokyo"
[ -f "$work/data/onlinesettings" ] || fail "no cached settings"
stop_server

run "$work/data" "http://127.0.0.1:1/"
grep -q "vellgate: city Tokyo" "$work/log" || fail "the cached record was not served offline"
grep -q "\[OnlineSettings\] Download: Request failed" "$work/log" || fail "the offline failure is not said"

for fault in stall drip 503; do
  start_server --settings "$work/settings.json" --settings-fault "$fault"
  run "$work/data-$fault" "http://127.0.0.1:$port/"
  grep -q "vellgate: city NewYork" "$work/log" || fail "$fault: the defaults were not kept"
  case "$fault" in
    503) why="\[OnlineSettings\] Download: Request failed: Settings error 503 - Down for upkeep" ;;
    *) why="\[OnlineSettings\] Download: no answer within the start-up wait" ;;
  esac
  grep -q "$why" "$work/log" || fail "$fault: the log does not say why"
  stop_server
done
echo "backend start: ok"
