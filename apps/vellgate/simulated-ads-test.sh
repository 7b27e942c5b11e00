#!/usr/bin/env bash
# The simulated ad system is a developer's switch: a build that installs no
# debug tools refuses it with a clear message and starts nothing; a
# development build accepts it and starts as usual.
# Usage: simulated-ads-test.sh <vellgate binary> <content folder> <release|dev|qa>
set -u
game="$1"
content="$2"
type="$3"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "simulated ads: $*"; cat "$work/log"; exit 1; }

"$game" --headless --until-menu --seconds 30 --simulated-ads --content "$content" --data-dir "$work/data" \
  > "$work/log" 2>&1
code=$?
if [ "$type" = "release" ]; then
  [ "$code" -ne 0 ] || fail "a release build accepted --simulated-ads"
  grep -q "simulated-ads is only accepted in development builds" "$work/log" || fail "no clear refusal"
  [ ! -e "$work/data" ] || fail "a refused start wrote its data folder"
else
  [ "$code" -eq 0 ] || fail "exit code $code in a $type build"
fi
echo "simulated ads: ok"
