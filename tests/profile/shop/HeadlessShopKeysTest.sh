#!/usr/bin/env bash
# A first headless run stores every shop table in the data folder's settings store.
set -uo pipefail
game="$1"
fail() { echo "FAIL: $*" >&2; exit 1; }

dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
"$game" --headless --frames 60 --data-dir "$dir" >/dev/null 2>&1 || fail "the run exited $?"
db="$dir/settings.db"
[ -s "$db" ] || fail "no settings store in $dir"
for key in PRCNT SRVC BONPRSC CRSTPRSC BNDLPRCS PRMSARRAY0; do
    grep -a -q "$key" "$db" || fail "the store holds no $key"
done
echo "shop keys ok"
