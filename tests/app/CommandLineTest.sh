#!/usr/bin/env bash
# The executable's command line: --help lists every option, --version prints the version, a
# bad command line names the option and exits 2 before the game starts, a headless level run always
# ends with its result line and a level file the user names is refused with the reason.
set -uo pipefail
game="$1"
fail() { echo "FAIL: $*" >&2; exit 1; }

help="$("$game" --help)" || fail "--help exited $?"
for o in --help --version --headless --frames --data-dir --screenshot --level --level-file --scene --draw-debug; do
    grep -q -- "^  .*$o\b" <<<"$help" || fail "--help does not list $o"
done
[ "$("$game" --version)" = "$2" ] || fail "--version does not print $2"

expect_bad() {
    local name="$1"; shift
    local err
    err="$("$game" "$@" 2>&1 >/dev/null)"
    local rc=$?
    [ "$rc" = 2 ] || fail "$* exited $rc, not 2"
    grep -q -- "$name" <<<"$err" || fail "$* does not name $name: $err"
}
expect_bad --level --level abc
expect_bad --level --level 5x
expect_bad --frames --frames -1
expect_bad --level-file --headless --level-file
expect_bad --bogus --bogus
expect_bad --level --level 0
expect_bad --level-file --headless --level-file ""
expect_bad --scene --headless --scene NoSuchScene
err="$("$game" --scene NoSuchScene 2>&1 >/dev/null)"
grep -q "^Usage:" <<<"$err" || fail "an unknown scene does not print the usage: $err"

levels="$(cd "$(dirname "$0")/../../assets/levels" && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
# A headless level run: its result line on stdout, the log on stderr, the exit code.
run() {
    out="$("$game" --headless --data-dir "$tmp/data" "$@" 2>"$tmp/err")"
    rc=$?
    err="$(cat "$tmp/err")"
}
run --level 1 --frames 100
[ "$out" = "level 1: UNFINISHED" ] && [ "$rc" = 0 ] || fail "--level 1 --frames 100: \"$out\" exit $rc"
# The desktop build makes no achievement manager, and misses none.
grep -q "AchivementManager" <<<"$err" && fail "--level 1 names the achievement manager: $err"
for scene in DebugOverlay DebugGui DebugMotion; do
    run --scene "$scene" --frames 30 --draw-debug
    [ "$rc" = 0 ] && ! grep -q "\[error\]" <<<"$err" || fail "--scene $scene: exit $rc: $err"
done
run --scene DebugOverlay --frames 1200
grep -q "===Test Input Lag start in time(" <<<"$err" && grep -q "===Test Input Lag end in time(" <<<"$err" ||
    fail "--scene DebugOverlay --frames 1200 does not log the input-lag test: $err"
run --level 500
[ "$rc" = 1 ] && grep -q "there is no level 500 (levels are 1 to [0-9]" <<<"$err" || fail "--level 500: exit $rc: $err"

# A plain start: the splash, then the main menu once, without an error; a level start never passes
# the splash.
run --frames 600 --trace-states
[ "$rc" = 0 ] || fail "a plain start exited $rc: $err"
grep -q "State:<SplashScreens>OnEnter" <<<"$err" || fail "a plain start shows no splash: $err"
[ "$(grep -c "State:<MainMenuMobile>OnEnter" <<<"$err")" = 1 ] || fail "a plain start enters the menu not once: $err"
grep -q "^\[error\]" <<<"$err" && fail "a plain start logs an error: $err"
# Its picture after 600 frames is the main menu, past the splash, without an error.
err="$("$game" --screenshot "$tmp/menu.png" --frames 600 --data-dir "$tmp/shot" --trace-states 2>&1 >/dev/null)"
rc=$?
[ "$rc" = 0 ] && [ -s "$tmp/menu.png" ] || fail "--screenshot of a plain start: exit $rc: $err"
grep -q "State:<MainMenuMobile>OnEnter" <<<"$err" || fail "--screenshot of a plain start shows no menu: $err"
grep -q "^\[error\]" <<<"$err" && fail "--screenshot of a plain start logs an error: $err"
run --level 1 --frames 100 --trace-states
grep -q "State:<SplashScreens>OnEnter" <<<"$err" && fail "--level 1 passes the splash: $err"
# A level started by number goes through the play-level state and ends with its result.
run --level 1 --frames 36000 --trace-states
[ "$out" = "level 1: LOOSE" ] && [ "$rc" = 0 ] || fail "--level 1 --frames 36000: \"$out\" exit $rc"
grep -q "State:<PlayLevel>OnEnter" <<<"$err" || fail "--level 1 enters no play-level state: $err"
grep -q "State:<SplashScreens>OnEnter" <<<"$err" && fail "--level 1 passes the splash: $err"
run --level 95
[ "$out" = "level 95: LOOSE" ] && [ "$rc" = 0 ] || fail "--level 95: \"$out\" exit $rc"
run --level-file "$levels/Level5.xml"
[ "$out" = "level 5: LOOSE" ] && [ "$rc" = 0 ] || fail "--level-file Level5.xml: \"$out\" exit $rc"
run --level 150 --frames 36000
[ "$out" = "level 150: LOOSE" ] && [ "$rc" = 0 ] || fail "--level 150 --frames 36000: \"$out\" exit $rc"
run --level 181
[ "$rc" = 1 ] && [ -z "$out" ] || fail "--level 181: exit $rc, \"$out\""
grep -q "there is no level 181 (levels are 1 to 180)" <<<"$err" || fail "--level 181: $err"

# A link to a level file plays the file; a number outside the levels plays as level 1.
ln -s "$levels/Level3.xml" "$tmp/Level3.xml"
cp "$levels/Level3.xml" "$tmp/Level0.xml"
cp "$levels/Level3.xml" "$tmp/Level99999.xml"
run --level-file "$tmp/Level3.xml" --frames 5
[ "$out" = "level 3: UNFINISHED" ] && [ "$rc" = 0 ] || fail "a linked level file: \"$out\" exit $rc: $err"
for n in 0 99999; do
    run --level-file "$tmp/Level$n.xml" --frames 5
    [ "$out" = "level 1: UNFINISHED" ] && [ "$rc" = 0 ] || fail "Level$n.xml: \"$out\" exit $rc"
    grep -q "there is no level $n .*plays as level 1" <<<"$err" || fail "Level$n.xml gives no warning: $err"
done

# The duel sandbox with no input: the chains reach the hole and the level is lost, with no error.
run --level-file "$(dirname "$0")/../fixtures/levels/duel-sandbox.xml" --frames 36000
[ "$out" = "level 1: LOOSE" ] && [ "$rc" = 0 ] || fail "the duel sandbox: \"$out\" exit $rc: $err"
grep -q "^\[error\]" <<<"$err" && fail "the duel sandbox logs an error: $err"
# Its opponent's launcher sets up its one bonus slot (the other is empty) without an error.
run --level-file "$(dirname "$0")/../fixtures/levels/duel-sandbox.xml" --frames 600
[ "$out" = "level 1: UNFINISHED" ] && [ "$rc" = 0 ] || fail "the duel sandbox, 600 frames: \"$out\" exit $rc: $err"
grep -q "frameName:BonusAttack bonus:ATTACK" <<<"$err" || fail "the sandbox's opponent shows no attack bonus: $err"
grep -q "^\[error\]" <<<"$err" && fail "the duel sandbox's first 600 frames log an error: $err"

# Refused level files: exit 1, the last line names the file and the reason.
head -c 5000000 /dev/zero >"$tmp/Big.xml"
mkfifo "$tmp/Pipe.xml"
expect_refused() {
    local file="$1" reason="$2"
    run --level-file "$file" --frames 5
    [ "$rc" = 1 ] && [ -z "$out" ] || fail "$file: exit $rc, \"$out\""
    tail -n 1 <<<"$err" | grep -q "^\[error\] Level file refused: $file: .*$reason" ||
        fail "$file: the last line lacks \"$reason\": $err"
}
expect_refused "$tmp/Big.xml" "over the limit of [0-9]"
expect_refused "$tmp/Missing.xml" "No such file"
expect_refused "$tmp/Pipe.xml" "not a regular file"

# A --data-dir that cannot be used ends the game before it starts.
touch "$tmp/plain-file"
for dir in "$tmp/plain-file" "$tmp/plain-file/sub"; do
    out="$("$game" --headless --data-dir "$dir" --level 1 --frames 5 2>"$tmp/err")"
    rc=$?
    [ "$rc" = 1 ] && [ -z "$out" ] || fail "--data-dir $dir: exit $rc, \"$out\""
    grep -q "^\[error\] --data-dir $dir: " "$tmp/err" || fail "--data-dir $dir gives no reason: $(cat "$tmp/err")"
done

# A damaged or missing data file ends the game at the start with the file and the reason.
mkdir -p "$tmp/install/bin" "$tmp/install/share"
cp "$game" "$tmp/install/bin/beadline"
cp -r "$levels/.." "$tmp/install/share/beadline"
installed="$tmp/install/bin/beadline"
prefs="$tmp/install/share/beadline/GamePrefs.xml"
cp "$prefs" "$tmp/GamePrefs.xml"
expect_data_fault() {
    local reason="$1"
    err="$("$installed" --headless --data-dir "$tmp/data" --level 1 --frames 5 2>&1 >/dev/null)"
    rc=$?
    [ "$rc" = 1 ] || fail "a bad GamePrefs.xml ($reason): exit $rc"
    grep -q "^\[error\] .*/GamePrefs.xml: .*$reason" <<<"$err" || fail "no \"$reason\" in: $err"
    grep -q "terminate" <<<"$err" && fail "a bad GamePrefs.xml aborts: $err"
    cp "$tmp/GamePrefs.xml" "$prefs"
}
sed -i 's|<FIRE_BALL_SPEED>[^<]*<|<FIRE_BALL_SPEED>nan<|' "$prefs"
expect_data_fault "GamePrefs/FIRE_BALL_SPEED"
sed -i 's|<REFERENCE_BALL_DIAMETER>[^<]*<|<REFERENCE_BALL_DIAMETER>0<|' "$prefs"
expect_data_fault "GamePrefs/REFERENCE_BALL_DIAMETER"
head -c 300 "$tmp/GamePrefs.xml" >"$prefs"
expect_data_fault "at byte"
rm "$prefs"
expect_data_fault "missing"
echo "command line ok"
