#!/usr/bin/env bash
# Headless starts against the local test backend: a served record picks the
# city; a stalled, dripping or failing settings answer still lets the game
# start (on the defaults or the cached record) and the log says why, and a
# stalled one does not hold the session at real time once the menu is
# reached; a restart without a reachable backend serves the cached record;
# a device clock a day ahead of the backend's time servers is corrected
# during a first start that learns the servers from the download.
# Usage: backend-start-test.sh <vellgate binary> <test backend binary> <content folder> [case]
# with case one of served, stall, drip, 503, time (all when none is given),
# so that the cases can run side by side.
set -u
game="$1"
server="$2"
content="$3"
only="${4:-}"
wanted() { [ -z "$only" ] || [ "$only" = "$1" ]; }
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

run() { # data folder, backend address, [seconds], [more options]
  local data="$1" address="$2" seconds="${3:-8}"
  shift 3 2>/dev/null || shift $#
  "$game" --headless --seconds "$seconds" --content "$content" --data-dir "$data" --backend "$address" "$@" > "$work/log" 2>&1
  [ $? -eq 0 ] || fail "exit code $? against $address"
}

if wanted served; then
  start_server --settings "$work/settings.json"
  run "$work/data" "http://127.0.0.1:$port/"
  grep -q "vellgate: city Tokyo" "$work/log" || fail "the served season did not choose Tokyo"
  [ -f "$work/data/onlinesettings" ] || fail "no cached settings"
  stop_server

  run "$work/data" "http://127.0.0.1:1/"
  grep -q "vellgate: city Tokyo" "$work/log" || fail "the cached record was not served offline"
  grep -q "\[OnlineSettings\] Download: Request failed" "$work/log" || fail "the offline failure is not said"
fi

for fault in stall drip 503; do
  wanted "$fault" || continue
  start_server --settings "$work/settings.json" --settings-fault "$fault"
  run "$work/data-$fault" "http://127.0.0.1:$port/" 2
  grep -q "vellgate: city NewYork" "$work/log" || fail "$fault: the defaults were not kept"
  # Start-up gives up on the answer after 5 s (time servers add at most
  # 3 s); the transport's own limit (30 s without a byte) must not hold the
  # rest of the session to real time. Counted in the session's own
  # seconds, so a slow or busy machine does not change it.
  held=$(sed -n 's/^vellgate: held to real time \([0-9]*\)\..*/\1/p' "$work/log")
  [ -n "$held" ] || fail "$fault: the log does not say how long the session was held"
  [ "$fault" != stall ] || [ "$held" -lt 20 ] || fail "stall: ${held} s of the session were held to real time"
  case "$fault" in
    503) why="\[OnlineSettings\] Download: Request failed: Settings error 503 - Down for upkeep" ;;
    *) why="\[OnlineSettings\] Download: no answer within the start-up wait" ;;
  esac
  grep -q "$why" "$work/log" || fail "$fault: the log does not say why"
  stop_server
done
# The device clock a day ahead: the responders serve the machine's time
# less a day. London's season holds a day ago, Tokyo's now, so the city
# says which clock chose it. The built-in time server does not answer on
# the responders' port; the downloaded list names them.
if ! wanted time; then echo "backend start: ok"; exit 0; fi
now=$(date -u +%s)
iso() { date -u -d "@$1" +%Y-%m-%dT%H:%M:%SZ; }
cat > "$work/time.json" <<JSON
{"result": {"seasonPassSeasons": [
  {"city": "London", "schedules": [{"start": "$(iso $((now - 129600)))", "end": "$(iso $((now - 43200)))"}]},
  {"city": "Tokyo", "schedules": [{"start": "$(iso $((now - 43200)))", "end": "$(iso $((now + 43200)))"}]}],
  "timeSettings": {"ntpServers": ["127.0.0.1"]}}}
JSON
start_server --settings "$work/time.json" --ntp-skew -86400
ntp_port=$(sed -n 's/^ntp=127\.0\.0\.1:\([0-9]*\) .*/\1/p' "$work/ports")
[ -n "$ntp_port" ] || fail "the test backend printed no time responder"
run "$work/data-time" "http://127.0.0.1:$port/" 2 --ntp-port "$ntp_port"
grep -q "vellgate: city London" "$work/log" || fail "the device clock was not corrected before the city was chosen"
stop_server
echo "backend start: ok"
