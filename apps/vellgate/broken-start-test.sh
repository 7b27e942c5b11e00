#!/usr/bin/env bash
# A headless start that cannot go on must fail, and must not lose a file:
# every generation of the user data damaged, then an entry scene cut off.
# Usage: broken-start-test.sh <vellgate binary> <content folder>
set -u
game="$1"
content="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "broken start: $*"; cat "$work/log"; exit 1; }

mkdir -p "$work/data/offlineUser"
for f in userData userData.bak userData.bak.bak; do echo "damaged $f" > "$work/data/offlineUser/$f"; done
"$game" --headless --seconds 10 --content "$content" --data-dir "$work/data" > "$work/log" 2>&1
code=$?
[ "$code" -ne 0 ] || fail "exit code 0 with every save generation damaged"
grep -q "start-up stopped on the loading error view" "$work/log" || fail "no error view"
grep -q "Cannot load $work/data/offlineUser/userData" "$work/log" || fail "the error does not name the file"
for f in userData userData.corrupt-1 userData.corrupt-2; do
  [ -f "$work/data/offlineUser/$f" ] || fail "$f is gone"
done

mkdir -p "$work/content"
cp -r "$content/." "$work/content/"
head -c 100 "$content/Scenes/EntryScene.json" > "$work/content/Scenes/EntryScene.json"
"$game" --headless --seconds 10 --content "$work/content" --data-dir "$work/data2" > "$work/log" 2>&1
code=$?
[ "$code" -eq 1 ] || fail "exit code $code with a cut-off entry scene"
grep -q "the entry scene Scenes/EntryScene could not be loaded" "$work/log" || fail "no entry scene error"
echo "broken start: ok"
