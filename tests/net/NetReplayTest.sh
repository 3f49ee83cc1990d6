#!/usr/bin/env bash
# The executable's --net-replay: merged, split and malformed reads run to the end with one warning
# per dropped reply and no error; a split profile and a price reply still short after its continuation
# leave one warning naming the price reply and the stored shop tables of a run without replay; a bad
# replay file is refused with one error before any frame.
set -uo pipefail
game="$1"
replay="$2"
fail() { echo "FAIL: $*" >&2; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

out="$("$game" --headless --frames 60 --data-dir "$dir/data" --net-replay "$replay" 2>&1)"
rc=$?
[ "$rc" = 0 ] || fail "the replay exited $rc: $out"
grep -q '\[error\]' <<<"$out" && fail "the replay logged an error: $out"
dropped=$(grep -c '\[warning\] Reply .* dropped' <<<"$out")
[ "$dropped" = 3 ] || fail "$dropped replies dropped, not 3: $out"

# The stored shop tables of a settings store.
shop_tables() {
    sqlite3 "$1/settings.db" "SELECT key, hex(value) FROM prefs WHERE key IN ('PRCNT', 'SRVC', 'BONPRSC',
        'CRSTPRSC', 'BNDLPRCS', 'ShopTablesVersion') OR key LIKE 'PRMSARRAY%' ORDER BY key"
}
split="$(dirname "$replay")/split-replies.txt"
out="$("$game" --headless --frames 60 --data-dir "$dir/split" --net-replay "$split" 2>&1)"
rc=$?
[ "$rc" = 0 ] || fail "the split replay exited $rc: $out"
grep -q '\[error\]' <<<"$out" && fail "the split replay logged an error: $out"
[ "$(grep -c '\[warning\]' <<<"$out")" = 1 ] || fail "the split replay logged not one warning: $out"
grep -q '\[warning\] Reply .* (34) dropped' <<<"$out" || fail "the warning does not name the price reply: $out"
"$game" --headless --frames 60 --data-dir "$dir/plain" >/dev/null 2>&1 || fail "the run without replay failed"
[ -n "$(shop_tables "$dir/plain")" ] || fail "no shop tables stored"
[ "$(shop_tables "$dir/split")" = "$(shop_tables "$dir/plain")" ] || fail "the cut price reply changed the shop tables"

printf '0d 0d 03 00 00 00 07 00 00\n0d 0d 0x\n' >"$dir/bad.txt"
out="$("$game" --headless --frames 60 --data-dir "$dir/data" --net-replay "$dir/bad.txt" 2>&1)"
rc=$?
[ "$rc" = 1 ] || fail "a non-hex replay exited $rc, not 1"
[ "$(grep -c '\[error\]' <<<"$out")" = 1 ] || fail "a non-hex replay logged not one error: $out"
grep -q '\[error\].*bad.txt: line 2: not hex' <<<"$out" || fail "the error does not name the line: $out"

head -c 1100000 /dev/zero | tr '\0' '0' >"$dir/big.txt"
"$game" --headless --frames 1 --data-dir "$dir/data" --net-replay "$dir/big.txt" >/dev/null 2>&1
[ "$?" = 1 ] || fail "a replay above 1 MB was not refused"
"$game" --headless --frames 1 --data-dir "$dir/data" --net-replay "$dir/missing.txt" >/dev/null 2>&1
[ "$?" = 1 ] || fail "a missing replay was not refused"
exit 0
