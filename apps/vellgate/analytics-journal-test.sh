#!/usr/bin/env bash
# The analytics journal of the built game: two headless launches over one
# data folder, each writing every call of the analytics SDKs as JSON lines.
# The event analytics SDK is set up before its first event, the age gate and
# the screens are reported, attribution starts after the gate and replays
# what was held, only the app platform SDK and its crash reporter record on
# workers, and the second launch keeps the user id. A longer third launch
# plays whole runs: each starts once and ends with the end-of-run series in
# its order, with the normal run's empty suffix; the loading report comes
# once, the main screen's timed events in pairs, each death with its two
# run-caught reports and the game-over screen's Go press is reported. A
# launch killed in the foreground is reported once by the next, a clean
# quit never. A launch without --seed prints the seed it drew, and a launch
# on a fresh data folder given that seed plays the same runs: the same
# journal (but for the new install's user id and the SDKs' threads) and the
# same autopilot lines.
# Usage: analytics-journal-test.sh <vellgate binary> <content folder> [part]
# with part "launches" (the two launches), "runs" (the launch of runs) or
# "seed" (the launch played again), all when none is given, so that they
# can run side by side.
set -u
game="$1"
content="$2"
only="${3:-}"
case "$only" in "" | launches | runs | seed) ;; *) echo "analytics journal: no part '$only'"; exit 2 ;; esac
wanted() { [ -z "$only" ] || [ "$only" = "$1" ]; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "analytics journal: $*"; cat "$work/log"; exit 1; }

# The line number of the first line matching, or 0.
first() { grep -n -m1 -F -- "$2" "$1" | cut -d: -f1 || true; }
# The event SDK's events of an id (logEvent, exactly that id).
event_count() { grep -c -F "\"provider\":\"EventSdk\",\"operation\":\"logEvent\",\"arguments\":[\"$2\"," "$1" || true; }
user_id() { grep -F '"provider":"EventSdk","operation":"setUserId"' "$1" | sed 's/.*"arguments":\["\([^"]*\)"\].*/\1/'; }

if wanted launches; then
  for run in 1 2; do
    journal="$work/journal-$run.jsonl"
    "$game" --headless --autoplay --seconds 30 --content "$content" --data-dir "$work/data" \
      --analytics-journal "$journal" > "$work/log" 2>&1 || fail "launch $run exited with $?"
    [ -s "$journal" ] || fail "launch $run wrote no journal"
    bad=$(grep -c -v '^{"seq":[0-9]*,"frame":[0-9]*,"thread":"\(main\|worker\)","provider":"[A-Za-z]*","operation":"[A-Za-z]*","arguments":\[.*\]}$' "$journal")
    [ "$bad" -eq 0 ] || fail "launch $run: $bad lines are not journal entries"

    configure=$(first "$journal" '"provider":"EventSdk","operation":"configure","arguments":[false,false]')
    build=$(first "$journal" '"provider":"EventSdk","operation":"build","arguments":["<key:20>"]')
    user=$(first "$journal" '"provider":"EventSdk","operation":"setUserId"')
    buildtype=$(first "$journal" '"provider":"EventSdk","operation":"setUserProperty","arguments":["build_type"')
    event=$(first "$journal" '"provider":"EventSdk","operation":"logEvent"')
    for n in configure build user buildtype event; do [ -n "${!n}" ] || fail "launch $run: no $n line"; done
    [ "$configure" -lt "$build" ] && [ "$build" -lt "$user" ] && [ "$user" -lt "$buildtype" ] && [ "$buildtype" -lt "$event" ] \
      || fail "launch $run: the event SDK is not set up before its first event"
    screen=$(first "$journal" '"provider":"EventSdk","operation":"logEvent","arguments":["UIScreen')
    attribution=$(first "$journal" '"provider":"Attribution","operation":"init"')
    [ -n "$screen" ] || fail "launch $run: no screen event"
    [ -n "$attribution" ] || fail "launch $run: attribution never started"
    replayed=$(first "$journal" '"provider":"Attribution","operation":"trackEvent","arguments":["UIScreen')
    [ -n "$replayed" ] && [ "$replayed" -gt "$attribution" ] || fail "launch $run: nothing replayed to attribution"
    strays=$(grep -F '"thread":"worker"' "$journal" | grep -c -v -E '"provider":"(AppPlatformSdk|AppAnalytics|CrashReporter|RemoteConfig)"')
    [ "$strays" -eq 0 ] || fail "launch $run: $strays worker entries of other providers"
  done

  age1=$(first "$work/journal-1.jsonl" '"provider":"EventSdk","operation":"logEvent","arguments":["AgeGate",')
  attribution1=$(first "$work/journal-1.jsonl" '"provider":"Attribution","operation":"init"')
  [ -n "$age1" ] && [ "$age1" -lt "$attribution1" ] || fail "the first launch reports no age before attribution starts"
  first_id=$(user_id "$work/journal-1.jsonl")
  [ -n "$first_id" ] || fail "no user id"
  [ "$first_id" = "$(user_id "$work/journal-2.jsonl")" ] || fail "the second launch has another user id"
  for run in 1 2; do
    [ "$(event_count "$work/journal-$run.jsonl" LoadingCompleted)" -eq 1 ] || fail "launch $run: not one loading report"
    [ "$(event_count "$work/journal-$run.jsonl" AbnormalTermination)" -eq 0 ] \
      || fail "launch $run: an abnormal end reported after a clean quit"
  done

  # A launch killed in the foreground is reported once by the next.
  "$game" --headless --autoplay --seconds 3600 --content "$content" --data-dir "$work/data" \
    --analytics-journal "$work/journal-killed.jsonl" > "$work/log" 2>&1 &
  killed=$!
  for _ in $(seq 600); do [ -e "$work/data/app-started" ] && break; sleep 0.1; done
  [ -e "$work/data/app-started" ] || { kill -9 "$killed"; fail "the launch to kill never reached the foreground"; }
  kill -9 "$killed"
  wait "$killed" 2> /dev/null
  "$game" --headless --autoplay --seconds 30 --content "$content" --data-dir "$work/data" \
    --analytics-journal "$work/journal-after.jsonl" > "$work/log" 2>&1 || fail "the launch after the kill exited with $?"
  [ "$(event_count "$work/journal-after.jsonl" AbnormalTermination)" -eq 1 ] \
    || fail "the launch after the kill does not report one abnormal end"
fi

if wanted runs; then
  journal="$work/journal-runs.jsonl"
  "$game" --headless --autoplay --seconds 120 --content "$content" --data-dir "$work/data-runs" \
    --analytics-journal "$journal" > "$work/log" 2>&1 || fail "the launch of runs exited with $?"
  ids=$(grep -F '"provider":"EventSdk","operation":"logEvent"' "$journal" | sed 's/.*"arguments":\["\([^"]*\)".*/\1/' |
    grep -E '^(RunStarted|DroneRideEnded|EndOfRun|AreaCompletion|ChunkCompletion|InGameAdSpaces|ActiveBonusEffects)' | tr '\n' ' ')
  runs=$(grep -o 'RunStarted ' <<< "$ids" | wc -l)
  [ "$runs" -ge 2 ] || fail "the launch of runs started $runs runs: $ids"
  series='RunStarted (DroneRideEnded )*(EndOfRunTimedAggregates )+AreaCompletion (ChunkCompletionZone[0-9]+ )*(InGameAdSpaces )*'
  series+='EndOfRunAggregates ActiveBonusEffects EndOfRunMission EndOfRunItemsUsage1 EndOfRunItemsUsage2 '
  grep -q -x -E "($series)+" <<< "$ids" || fail "the runs' events are not each a start and the end-of-run series: $ids"
  [ "$(grep -o 'ChunkCompletionZone' <<< "$ids" | wc -l)" -ge 2 ] || fail "fewer than two chunk completion events: $ids"
  [ "$(event_count "$journal" LoadingCompleted)" -eq 1 ] || fail "the launch of runs has not one loading report"
  # Every timed main-screen event started is ended, each before the next starts.
  screens=$(grep -F '"provider":"EventSdk"' "$journal" | grep -F '"arguments":["UIScreenMainScreen"' |
    sed 's/.*"operation":"\([A-Za-z]*\)".*/\1/' | tr '\n' ' ')
  grep -q -x -E '(logEvent endTimedEvent )+(logEvent )?' <<< "$screens" || fail "the main screen's timed events: $screens"
  # A death the guard ends the run with: the technical report, then the caught one.
  caught=$(grep -F '"provider":"EventSdk","operation":"logEvent"' "$journal" | sed 's/.*"arguments":\["\([^"]*\)".*/\1/' |
    grep -E '^RunCaught' | tr '\n' ' ')
  grep -q -x -E '(RunCaughtTechnical RunCaught )+' <<< "$caught" || fail "the run-caught events are not pairs: $caught"
  grep -q -F '"operation":"logEvent","arguments":["GameOverScreenButtons",[["ButtonPressed","GoButton"]' "$journal" \
    || fail "no game-over Go press reported"
fi
if wanted seed; then
  # A journal line as two installs share it: their own user id and the
  # threads the SDKs answer on aside.
  shared() { sed -e "s/$(user_id "$1")/<user>/g" -e 's/"thread":"[a-z]*",//' "$1"; }
  played() { grep -E '^(\[ *[0-9.]+ s\] (autopilot|state): |run: )' "$1"; }
  for run in 1 2; do
    seed_args=()
    [ "$run" -eq 2 ] && seed_args=(--seed "$seed")
    "$game" --headless --autoplay --seconds 60 --content "$content" --data-dir "$work/data-seed-$run" \
      "${seed_args[@]}" --analytics-journal "$work/journal-seed-$run.jsonl" > "$work/log" 2>&1 ||
      fail "seeded launch $run exited with $?"
    cp "$work/log" "$work/log-seed-$run"
    if [ "$run" -eq 1 ]; then
      seed=$(sed -n 's/^vellgate: seed \(-\{0,1\}[0-9][0-9]*\)$/\1/p' "$work/log")
      [ -n "$seed" ] || fail "a launch without --seed printed no seed"
    fi
  done
  [ "$(grep -c '^run: ' "$work/log-seed-1")" -ge 2 ] || fail "the launch without --seed played fewer than two runs"
  grep -q "^run: seed=$seed " "$work/log-seed-1" || fail "the runs do not report the seed $seed"
  diff <(played "$work/log-seed-1") <(played "$work/log-seed-2") > "$work/log" ||
    fail "seed $seed played other runs the second time"
  diff <(shared "$work/journal-seed-1.jsonl") <(shared "$work/journal-seed-2.jsonl") > "$work/log" ||
    fail "seed $seed wrote another journal the second time"
fi
echo "analytics journal: ok"
