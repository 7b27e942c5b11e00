#!/usr/bin/env bash
# Headless starts against the test backend's store responder: a key pack
# the store still holds unconfirmed (bought, the game stopped before it was
# confirmed) is paid at the next start as a restore, once, and confirmed
# once (the transaction once in the history, counted once as restored); a
# second start pays, counts and confirms nothing. A start without a store
# plays on with purchasing unavailable. (The autopilot's runs earn and spend
# keys, so the wallet is not compared across sessions.)
# Usage: store-start-test.sh <vellgate binary> <test backend binary> <content folder>
set -u
game="$1"
server="$2"
content="$3"
work=$(mktemp -d)
pid=""
stop_server() { [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; pid=""; }
trap 'stop_server; rm -rf "$work"' EXIT
fail() { echo "store start: $*"; cat "$work/log" "$work/ports" 2>/dev/null; exit 1; }

"$server" --idle-seconds 120 --store-pending vellgate.keys.small > "$work/ports" 2>&1 &
pid=$!
for _ in $(seq 100); do grep -q "^store-pending=" "$work/ports" && break; sleep 0.1; done
url=$(sed -n 's/^store=\([^ ]*\) store-key=.*/\1/p' "$work/ports")
key=$(sed -n 's/^store=[^ ]* store-key=\(.*\)$/\1/p' "$work/ports")
id=$(sed -n 's/^store-pending=\([^ ]*\) product=.*/\1/p' "$work/ports")
[ -n "$url" ] && [ -n "$key" ] && [ -n "$id" ] || fail "the test backend did not start with a pending purchase"

run() { # data folder, [more options]
  local data="$1"
  shift
  "$game" --headless --seconds 6 --content "$content" --data-dir "$data" "$@" > "$work/log" 2>&1
  [ $? -eq 0 ] || fail "exit code $?"
}

# What the saved user file holds: restored count, whether the transaction
# is in the purchase history, the history's size.
read_save() { # data folder
  local user
  user=$(find "$1" -name userData -type f | head -n 1)
  [ -n "$user" ] || fail "no user data in $1"
  python3 - "$user" "$id" <<'PY'
import json, sys
raw = open(sys.argv[1], "rb").read()
# The file's checksum header comes before its JSON body.
data = None
for start in (i for i, byte in enumerate(raw) if byte == ord("{")):
    try:
        data = json.loads(raw[start:].decode("utf-8"))
        break
    except ValueError:
        continue
if data is None:
    sys.exit("no JSON body in " + sys.argv[1])
inapp = data.get("inAppSaveData", {})
history = inapp.get("purchaseHistory", {})
print(inapp.get("restoredPurchaseCount", 0), "yes" if sys.argv[2] in history else "no", len(history))
PY
}

confirms() { grep -c "^store-confirmed=$id " "$work/ports"; }

run "$work/new"
grep -q "\[InAppPurchaseService\] Failed to initialize: PurchasingUnavailable" "$work/log" ||
  fail "without a store purchasing is not unavailable"
read -r _ _ new_entries <<< "$(read_save "$work/new")"
[ "$new_entries" = 0 ] || fail "a start without a store recorded a purchase"

run "$work/data" --store "$url" --store-key "$key"
read -r restored held entries <<< "$(read_save "$work/data")"
[ "$held" = yes ] || fail "the transaction is not in the purchase history"
[ "$entries" = 1 ] || fail "the purchase history holds $entries entries"
[ "$restored" = 1 ] || fail "restoredPurchaseCount is $restored, not 1"
[ "$(confirms)" = 1 ] || fail "confirmed $(confirms) times"

run "$work/data" --store "$url" --store-key "$key"
read -r restored_again _ entries_again <<< "$(read_save "$work/data")"
[ "$restored_again" = 1 ] || fail "the second start counted another restore"
[ "$entries_again" = 1 ] || fail "the second start recorded another purchase"
[ "$(confirms)" = 1 ] || fail "the second start confirmed again"
echo "store start: paid once as a restore, confirmed once"
