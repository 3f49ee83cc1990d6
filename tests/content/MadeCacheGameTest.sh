#!/usr/bin/env bash
# The cache of made art and sounds in the data folder: a game started with it warm, without it, with a
# damaged entry or with an entry cut short plays and draws the same, and a bad entry is made again.
set -uo pipefail
game="$1"
fail() { echo "FAIL: $*" >&2; exit 1; }
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
data="$tmp/data"
cache="$data/cache/made"

# Level 1 played headless to its end (its result line), then a picture of its 90th frame (the level
# shown; a picture run loads one scene step a frame, so the frame is the same on any machine).
play() {
    local name="$1"
    "$game" --headless --level 1 --data-dir "$data" >"$tmp/$name.txt" 2>"$tmp/$name.log" ||
        fail "$name: the level run exited $?: $(tail -3 "$tmp/$name.log")"
    picture "$name"
    grep -q "^level 1: " "$tmp/$name.txt" || fail "$name: no result line: $(cat "$tmp/$name.txt")"
}
picture() {
    "$game" --headless --level 1 --frames 90 --data-dir "$data" --screenshot "$tmp/$1.png" \
        >/dev/null 2>>"$tmp/$1.log" || fail "$1: the picture run exited $?"
}
same() {
    cmp -s "$tmp/cold.txt" "$tmp/$1.txt" || fail "$1 played another game: $(cat "$tmp/$1.txt")"
    cmp -s "$tmp/cold.png" "$tmp/$1.png" || fail "$1 drew another picture"
}

play cold
[ -d "$cache" ] || fail "no cache folder after the first start"
mapfile -t entries < <(cd "$cache" && ls)
[ "${#entries[@]}" -gt 0 ] || fail "the cache is empty"
mkdir "$tmp/first" && cp "$cache"/* "$tmp/first/"

play warm
same warm

# The victim is the largest entry a level's picture reads back (entries are read when first needed):
# one that, removed, the picture run makes again.
victim=""
for e in $(cd "$cache" && ls -S); do
    mv "$cache/$e" "$tmp/held"
    picture probe
    if [ -f "$cache/$e" ]; then
        cmp -s "$cache/$e" "$tmp/first/$e" || fail "the removed entry $e differs once made again"
        victim="$e"
        break
    fi
    mv "$tmp/held" "$cache/$e"
done
[ -n "$victim" ] || fail "a level's picture reads no entry back"

# Damaged in the middle: the entry is made again, the same as before.
size=$(stat -c %s "$cache/$victim")
printf '\xff\x00\xff\x00' | dd of="$cache/$victim" bs=1 seek=$((size / 2)) conv=notrunc status=none
play damaged
same damaged
cmp -s "$cache/$victim" "$tmp/first/$victim" || fail "the damaged entry $victim was not made again"

# Cut short.
truncate -s $((size / 3)) "$cache/$victim"
play truncated
same truncated
cmp -s "$cache/$victim" "$tmp/first/$victim" || fail "the cut entry $victim was not made again"

# Another entry's content under this name (a stale or mixed-up file).
other="$(cd "$cache" && ls -S | sed -n 2p)"
if [ -n "$other" ]; then
    cp "$tmp/first/$other" "$cache/$victim"
    play swapped
    same swapped
    cmp -s "$cache/$victim" "$tmp/first/$victim" || fail "the swapped entry $victim was not made again"
fi

# The folder removed.
rm -rf "$data/cache"
play removed
same removed
for e in "${entries[@]}"; do
    [ -f "$tmp/first/$e" ] || continue
    cmp -s "$cache/$e" "$tmp/first/$e" || fail "entry $e differs once made again"
done
echo "ok"
