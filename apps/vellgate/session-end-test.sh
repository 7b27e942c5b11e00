#!/usr/bin/env bash
# Every way a session ends but a crash quits through the application, so
# the saves hold what was spent and paid, and a run cut off goes on at the
# next start: a frame limit mid-run, the autopilot's quit in the menu after
# a run, SIGTERM.
# Usage: session-end-test.sh <vellgate binary> <content folder>
set -u
game="$1"
content="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "session end: $*"; cat "$work/log"; exit 1; }
play() { "$game" --headless --content "$content" --seed 4 "$@" > "$work/log" 2>&1; }
# A balance as the sealed user data holds it (its payload is the JSON text).
balance() { grep -a -o "\"$2\": [0-9-]*" "$1/offlineUser/userData" | head -1 | grep -o "[0-9-]*$"; }

# A returning player: the tutorial run played, back in the menu.
play --seconds 30 --data-dir "$work/data" || fail "the first session failed"
# The loading screen shows its second stage and closes before the menu.
order=$(grep -E "loading screen: |state: AppLoadingState -> AppMenuState" "$work/log" | head -3 | sed 's/^\[[^]]*\] //')
[ "$order" = "$(printf 'loading screen: second stage\nloading screen: closed\nstate: AppLoadingState -> AppMenuState')" ] ||
  fail "the loading screen's stages were not shown and closed before the menu: $order"
# The menu opens on its start page with the status bar's default mode.
[ "$(grep -m1 "main screen: " "$work/log" | sed 's/^\[[^]]*\] //')" = "main screen: page MainPage(Clone), status bar Default" ] ||
  fail "the menu did not open on its main page with the default status bar"
energy=$(balance "$work/data" energy)
coins=$(balance "$work/data" coins)
[ -n "$energy" ] && [ -n "$coins" ] || fail "no balances saved"

# The frame limit cuts the next run off a few seconds in.
play --frames 900 --data-dir "$work/data" || fail "the limited session failed"
grep -q "autopilot: start run" "$work/log" || fail "no run started"
grep -q "^run: " "$work/log" && fail "the run ended before the limit"
grep -q "time limit reached, quitting" "$work/log" || fail "the limit did not quit"
[ "$(balance "$work/data" energy)" -eq $((energy - 1)) ] || fail "the run's energy was not saved as spent"
[ "$(balance "$work/data" coins)" -eq "$coins" ] || fail "coins changed before the run was paid"
grep -a -q '"savedRunData"' "$work/data/deviceData" || fail "no resume record saved"

# The next session resumes it behind the pause screen, plays it to its end
# and pays its coins once, in the menu.
cp -r "$work/data" "$work/again"
play --autoplay --seconds 1 --data-dir "$work/data" || fail "the resumed session failed"
grep -q "autopilot: resume run" "$work/log" || fail "the run was not resumed"
line=$(grep "^run: " "$work/log" | head -1)
[ -n "$line" ] || fail "the resumed run did not end"
echo "$line" | grep -q "end=died:" || fail "the resumed run did not end by a collision: $line"
paid=$(echo "$line" | grep -o "coins=[0-9]*" | grep -o "[0-9]*")
[ "$(balance "$work/data" coins)" -eq $((coins + paid)) ] || fail "the run's $paid coins were not paid once"
grep -a -q '"savedRunData"' "$work/data/deviceData" && fail "the paid run is still resumable"

# The same session cut off by the limit in the menu after that run: the
# payout is saved too.
menu=$(grep "AppGameOverState -> AppMenuState" "$work/log" | head -1 | grep -o "[0-9.]* s" | head -1 | grep -o "^[0-9.]*")
frames=$(awk -v t="$menu" 'BEGIN { printf "%d", t * 60 + 5 }')
play --autoplay --frames "$frames" --data-dir "$work/again" || fail "the session limited in the menu failed"
grep -q "autopilot: quit" "$work/log" && fail "the autopilot quit before the limit"
[ "$(balance "$work/again" coins)" -eq $((coins + paid)) ] || fail "the payout was not saved at the limit"

# SIGTERM mid-run: a quit like any other; the next start resumes the run
# when its runner was still running.
"$game" --headless --content "$content" --seed 5 --seconds 600 --data-dir "$work/data" > "$work/log" 2>&1 &
pid=$!
# Its first state line comes after it catches the signal (a slow start,
# under the sanitizers beside other tests, can take longer than the wait).
for _ in $(seq 600); do
  grep -q "state: " "$work/log" && break
  kill -0 "$pid" 2> /dev/null || break
  sleep 0.5
done
sleep 2
kill -TERM "$pid"
wait "$pid" || fail "exit code $? on SIGTERM"
grep -q "SIGTERM, quitting" "$work/log" || fail "SIGTERM did not quit"
last=$(grep "autopilot: " "$work/log" | tail -1)
echo "session end: SIGTERM after: $last"
play --autoplay --seconds 1 --data-dir "$work/data" || fail "the session after SIGTERM failed"
case "$last" in
  *"start run"*|*"resume run"*|*"revived"*)
    grep -q "autopilot: resume run" "$work/log" || fail "the run cut off by SIGTERM was not resumed ($last)" ;;
esac
echo "session end: ok"
