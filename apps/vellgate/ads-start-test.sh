#!/usr/bin/env bash
# A first headless start against the test backend's settings and ad
# responder: the autopilot passes the age and consent screens through
# their controls, the ad system starts once after them with the targeted
# consent given (the tracking answer not determined on this platform), and
# its first load asks the responder for the targeted placement of the
# served settings.
# Usage: ads-start-test.sh <vellgate binary> <test backend binary> <content folder> <settings file>
set -u
game="$1"
server="$2"
content="$3"
settings="$4"
work=$(mktemp -d)
pid=""
stop_server() { [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; pid=""; }
trap 'stop_server; rm -rf "$work"' EXIT
fail() { echo "ads start: $*"; cat "$work/log" "$work/ports" 2>/dev/null; exit 1; }

"$server" --idle-seconds 120 --settings "$settings" > "$work/ports" 2>&1 &
pid=$!
for _ in $(seq 100); do grep -q "^ads=" "$work/ports" && break; sleep 0.1; done
port=$(sed -n 's/^http=\([0-9]*\).*/\1/p' "$work/ports")
ads=$(sed -n 's/^ads=\(.*\)$/\1/p' "$work/ports")
[ -n "$port" ] && [ -n "$ads" ] || fail "the test backend did not start"

"$game" --headless --seconds 8 --content "$content" --data-dir "$work/data" \
  --backend "http://127.0.0.1:$port/" --ads "$ads" > "$work/log" 2>&1
[ $? -eq 0 ] || fail "exit code $?"
stop_server
grep -q "autopilot: answer age" "$work/log" || fail "the age screen was not answered"
grep -q "autopilot: accept consent" "$work/log" || fail "the consent screen was not answered"
loads=$(grep "^ad: load " "$work/ports")
[ -n "$loads" ] || fail "the ad system never reached the responder"
# One start, and no "npa" in the request: the targeted placement.
first=$(printf '%s\n' "$loads" | head -n 1)
[ "$first" = "ad: load sample-rewarded-targeted fill" ] || fail "the first load was '$first'"
[ "$(printf '%s\n' "$loads" | wc -l)" = 1 ] || fail "the filled video was loaded again: $loads"
echo "ads start: the gate answered, one targeted load reached the responder"
