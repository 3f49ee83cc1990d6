#!/usr/bin/env bash
# The executable's command line: --help lists every option, --version prints the version, a
# bad command line names the option and exits 2 before the game starts, a headless level run always
# ends with its result line and a level file the user names is refused with the reason. A run is
# offline unless --net-check names an address that answers. The data folder and the data files are
# checked before the game starts, a stop signal saves as a quit does, and a damaged store comes back
# whole from a repair killed at any write.
set -uo pipefail
game="$1"
fail() { echo "FAIL: $*" >&2; exit 1; }

help="$("$game" --help)" || fail "--help exited $?"
for o in --help --version --headless --frames --data-dir --screenshot --level --level-file --scene --draw-debug \
    --net-check; do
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
# Numbers are plain decimal; empty values and options that choose different starts are refused.
expect_bad --frames --frames 0x10
expect_bad --frames --frames 1e3
expect_bad --frames --frames " 5"
expect_bad --level --level +3
expect_bad --data-dir --headless --data-dir ""
expect_bad --scene --headless --scene ""
expect_bad --screenshot --screenshot ""
expect_bad --level-file --headless --level 1 --level-file x.xml
expect_bad --scene --headless --scene DebugGui --level 1
expect_bad --scene --headless --scene DebugGui --level-file x.xml
expect_bad --net-check --headless --net-check ftp://127.0.0.1/
expect_bad --net-check --headless --net-check 127.0.0.1
expect_bad --net-check --headless --net-check ""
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
[ "$rc" = 2 ] && grep -q "there is no level 500 (levels are 1 to [0-9]" <<<"$err" || fail "--level 500: exit $rc: $err"

# A plain start: the splash, then the main menu once, without an error; a level start never passes
# the splash.
run --frames 600 --trace-states
[ "$rc" = 0 ] || fail "a plain start exited $rc: $err"
grep -q "State:<SplashScreens>OnEnter" <<<"$err" || fail "a plain start shows no splash: $err"
[ "$(grep -c "State:<MainMenuMobile>OnEnter" <<<"$err")" = 1 ] || fail "a plain start enters the menu not once: $err"
grep -q "^\[error\]" <<<"$err" && fail "a plain start logs an error: $err"
# Internet access is verified only at an address given for the run; without one the game is offline.
run --frames 20000
[ "$rc" = 0 ] && grep -q "internet: Offline" <<<"$err" || fail "a plain run is not offline: exit $rc: $err"
grep -q "internet: NetVerified" <<<"$err" && fail "a plain run verifies internet access: $err"
grep -q "^\[error\]" <<<"$err" && fail "an offline run logs an error: $err"
if command -v python3 >/dev/null; then
    export no_proxy=127.0.0.1 NO_PROXY=127.0.0.1
    mkdir -p "$tmp/www"
    python3 -u -m http.server --bind 127.0.0.1 --directory "$tmp/www" 0 >"$tmp/www.log" 2>&1 &
    server=$!
    port=
    for _ in $(seq 100); do
        port="$(sed -n 's/.* port \([0-9]*\) .*/\1/p' "$tmp/www.log")"
        [ -n "$port" ] && break
        sleep 0.1
    done
    [ -n "$port" ] && run --frames 20000 --net-check "http://127.0.0.1:$port/"
    kill "$server"
    wait "$server" 2>/dev/null
    [ -n "$port" ] || fail "the loopback server did not start: $(cat "$tmp/www.log")"
    [ "$rc" = 0 ] && grep -q "internet: NetVerified" <<<"$err" || fail "--net-check a loopback server: exit $rc: $err"
    grep -q "^\[error\]" <<<"$err" && fail "--net-check a loopback server logs an error: $err"
else
    echo "no python3: the loopback check of --net-check is skipped" >&2
fi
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
# A headless level maps neither the network library nor the sound mixer: each is opened on first use.
libs="$(LD_DEBUG=files "$game" --headless --level 1 --frames 100 --data-dir "$tmp/shot" 2>&1 >/dev/null |
    grep -oE 'lib(curl|SDL2_mixer)[-.a-z0-9]*' | sort -u | paste -sd' ')"
[ -z "$libs" ] || fail "a headless level opens $libs"
grep -q "State:<SplashScreens>OnEnter" <<<"$err" && fail "--level 1 passes the splash: $err"
run --level 95
[ "$out" = "level 95: LOOSE" ] && [ "$rc" = 0 ] || fail "--level 95: \"$out\" exit $rc"
run --level-file "$levels/Level5.xml"
[ "$out" = "level 5: LOOSE" ] && [ "$rc" = 0 ] || fail "--level-file Level5.xml: \"$out\" exit $rc"
run --level 150 --frames 36000
[ "$out" = "level 150: LOOSE" ] && [ "$rc" = 0 ] || fail "--level 150 --frames 36000: \"$out\" exit $rc"
run --level 181
[ "$rc" = 2 ] && [ -z "$out" ] || fail "--level 181: exit $rc, \"$out\""
grep -q "^--level: there is no level 181 (levels are 1 to 180)" <<<"$err" || fail "--level 181: $err"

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
# A level whose version, rollout marker or avatar makes no sense is refused, not played.
sed 's|<version>1<|<version>-1<|' "$levels/Level3.xml" >"$tmp/BadVersion.xml"
sed '0,/<rollout_distance>[^<]*</s||<rollout_distance>1e9<|' "$levels/Level3.xml" >"$tmp/BadRollout.xml"
sed 's|<playerAvatarName>[^<]*<|<playerAvatarName>Avatar_Nobody<|' "$levels/Level3.xml" >"$tmp/BadAvatar.xml"
expect_refused "$tmp/BadVersion.xml" "LevelBlob/version: -1 is below 1"
expect_refused "$tmp/BadRollout.xml" "rollout_distance: 1e+09 is neither -1 nor within 0 \.\.\. 1e+05"
expect_refused "$tmp/BadAvatar.xml" "LevelBlob/playerAvatarName: no avatar \"Avatar_Nobody\" is in the avatars table"

# A --data-dir that cannot be used ends the game before it starts.
touch "$tmp/plain-file"
for dir in "$tmp/plain-file" "$tmp/plain-file/sub"; do
    out="$("$game" --headless --data-dir "$dir" --level 1 --frames 5 2>"$tmp/err")"
    rc=$?
    [ "$rc" = 1 ] && [ -z "$out" ] || fail "--data-dir $dir: exit $rc, \"$out\""
    grep -q "^\[error\] --data-dir $dir: " "$tmp/err" || fail "--data-dir $dir gives no reason: $(cat "$tmp/err")"
done

# A --data-dir the game cannot use is refused with the reason, never with an abort.
long="$tmp/$(printf 'x%.0s' {1..300})"
for dir in "$long" /proc/self; do
    err="$("$game" --headless --frames 5 --data-dir "$dir" 2>&1 >/dev/null)"
    rc=$?
    [ "$rc" = 1 ] && grep -q "^\[error\] --data-dir $dir: " <<<"$err" || fail "--data-dir $dir: exit $rc: $err"
    grep -q "terminate" <<<"$err" && fail "--data-dir $dir aborts: $err"
done
# The same as a user who may not write there (the tests run as root, who may write anywhere).
as_user=()
if [ "$(id -u)" = 0 ] && id nobody >/dev/null 2>&1; then
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
elif [ "$(id -u)" = 0 ]; then
    echo "no unprivileged user: the permission cases are skipped" >&2
fi
if [ "$(id -u)" != 0 ] || [ ${#as_user[@]} -gt 0 ]; then
    user_tmp="$(mktemp -d)"
    chmod 755 "$user_tmp"
    mkdir -p "$user_tmp/ro" "$user_tmp/rw" "$user_tmp/zero"
    [ ${#as_user[@]} -gt 0 ] && chown nobody "$user_tmp/ro" "$user_tmp/rw" "$user_tmp/zero"
    chmod 555 "$user_tmp/ro"
    chmod 000 "$user_tmp/zero"
    for dir in "$user_tmp/ro" "$user_tmp/zero" "$user_tmp/zero/sub"; do
        err="$("${as_user[@]}" "$game" --headless --frames 5 --data-dir "$dir" 2>&1 >/dev/null)"
        rc=$?
        [ "$rc" = 1 ] && grep -q "^\[error\] --data-dir $dir: " <<<"$err" || fail "unwritable --data-dir $dir: exit $rc: $err"
        grep -q "terminate" <<<"$err" && fail "--data-dir $dir aborts: $err"
    done
    "${as_user[@]}" "$game" --headless --frames 5 --data-dir "$user_tmp/rw" 2>/dev/null || fail "a usable folder is refused"
    touch "$user_tmp/rw/settings.db"
    [ ${#as_user[@]} -gt 0 ] && chown root "$user_tmp/rw/settings.db" && chmod 600 "$user_tmp/rw/settings.db"
    [ ${#as_user[@]} -eq 0 ] && chmod 400 "$user_tmp/rw/settings.db"
    err="$("${as_user[@]}" "$game" --headless --frames 5 --data-dir "$user_tmp/rw" 2>&1 >/dev/null)"
    rc=$?
    [ "$rc" = 1 ] && grep -q "settings.db: Permission denied" <<<"$err" || fail "a store the user may not write: exit $rc: $err"
    # The default folder unusable: the game plays, in memory, and says so.
    err="$(HOME="$user_tmp/ro" XDG_DATA_HOME="$user_tmp/ro" "${as_user[@]}" "$game" --headless --frames 5 2>&1 >/dev/null)"
    rc=$?
    [ "$rc" = 0 ] && grep -q "settings are kept in memory only" <<<"$err" || fail "an unusable default folder: exit $rc: $err"
    chmod -R 755 "$user_tmp"
    rm -rf "$user_tmp"
fi

# Two games on one folder: the second is refused while the first runs; the first's progress stays.
# The first plays level 1 slowed down so that it lasts, with its first lesson shown.
sed 's|<levelSpeedFactor>[^<]*<|<levelSpeedFactor>0.0001<|' "$levels/Level1.xml" >"$tmp/SlowLevel1.xml"
"$game" --headless --data-dir "$tmp/shared" --level-file "$tmp/SlowLevel1.xml" --frames 100000000 \
    --trace-states >/dev/null 2>"$tmp/first.log" &
first=$!
for _ in $(seq 100); do [ -s "$tmp/shared/settings.db.lock" ] && break; sleep 0.1; done
err="$("$game" --headless --data-dir "$tmp/shared" --frames 5 2>&1 >/dev/null)"
rc=$?
[ "$rc" = 1 ] && grep -q "another game is using it" <<<"$err" || fail "a second game on one folder: exit $rc: $err"
for _ in $(seq 100); do grep -q "State:<PlayLevel>OnEnter" "$tmp/first.log" && break; sleep 0.1; done
# A few hundred frames into the level its lesson has begun; that is not saved until the game ends.
sleep 2
tutor() { sqlite3 "$tmp/shared/settings.db" "SELECT value FROM prefs WHERE key = 'TutorMask'"; }
[ "$(tutor)" = 0 ] || fail "TutorMask $(tutor) is stored before the game ends: pick a value only the exit saves"
# A stop signal ends the first game the way closing its window does: it saves and exits.
kill -TERM "$first"
wait "$first"
rc=$?
[ "$rc" = 0 ] || fail "SIGTERM: exit $rc: $(cat "$tmp/first.log")"
[ "$(tutor)" = 2 ] || fail "SIGTERM loses the lesson shown in the run: TutorMask $(tutor)"
"$game" --headless --data-dir "$tmp/shared" --frames 5 >/dev/null 2>&1 || fail "the folder stays locked after SIGTERM"

# A screenshot that cannot be written is an error.
err="$("$game" --screenshot /dev/full --frames 1 --data-dir "$tmp/shot" 2>&1 >/dev/null)"
rc=$?
[ "$rc" = 1 ] && ! grep -q "Screenshot written" <<<"$err" || fail "--screenshot /dev/full: exit $rc: $err"

# A damaged store comes back from the last good copy; a kill at any write of the repair loses nothing.
store="$tmp/kill/settings.db"
"$game" --headless --data-dir "$tmp/kill" --frames 5 >/dev/null 2>&1 || fail "a first start failed"
sqlite3 "$store" "UPDATE prefs SET value = 51 WHERE key = 'CurLevel'; UPDATE prefs SET value = 555 WHERE key = 'Gold';"
"$game" --headless --data-dir "$tmp/kill" --frames 5 >/dev/null 2>&1 || fail "the second start failed"
cp "$store" "$tmp/good.db"
cp "$store.last-good" "$tmp/good.last-good"
damage() {
    rm -f "$tmp/kill/"settings.db*
    cp "$tmp/good.db" "$store"
    cp "$tmp/good.last-good" "$store.last-good"
    size=$(stat -c %s "$store")
    dd if=/dev/zero of="$store" bs=1 seek=4096 count=$((size - 4096)) conv=notrunc status=none
}
check_progress() {
    local what="$1"
    [ "$(sqlite3 "$store" "SELECT value FROM prefs WHERE key = 'CurLevel'")" = 51 ] &&
        [ "$(sqlite3 "$store" "SELECT value FROM prefs WHERE key = 'Gold'")" = 555 ] ||
        fail "$what: the progress is lost: $(sqlite3 "$store" "SELECT key, value FROM prefs WHERE key IN ('CurLevel', 'Gold')" 2>&1)"
}
damage
"$game" --headless --data-dir "$tmp/kill" --frames 5 >/dev/null 2>&1 || fail "the damaged store's start failed"
check_progress "a store zeroed from byte 4096"
if command -v strace >/dev/null; then
    for n in $(seq 1 40); do
        damage
        # The leak checker refuses to run under ptrace; the sanitized build keeps its other checks.
        (ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
            strace -f -o /dev/null -e trace=fsync,fdatasync,rename -e inject=fsync,fdatasync,rename:signal=KILL:when=$n \
            "$game" --headless --data-dir "$tmp/kill" --frames 5 >/dev/null 2>&1) 2>/dev/null
        killed=$?
        "$game" --headless --data-dir "$tmp/kill" --frames 5 >/dev/null 2>"$tmp/err" || fail "the start after kill $n failed: $(cat "$tmp/err")"
        check_progress "killed at write $n"
        [ "$killed" = 0 ] && break
    done
    [ "$killed" = 0 ] || fail "the repair takes more than 40 writes"
else
    echo "no strace: the kill points are left to the unit tests" >&2
fi

# A damaged or missing data file ends the game at the start with the file and the reason.
mkdir -p "$tmp/install/bin" "$tmp/install/share"
cp "$game" "$tmp/install/bin/beadline"
cp -r "$levels/.." "$tmp/install/share/beadline"
installed="$tmp/install/bin/beadline"
prefs="$tmp/install/share/beadline/GamePrefs.xml"
cp "$prefs" "$tmp/GamePrefs.xml"
expect_data_fault() {
    local reason="$1" name="${2:-GamePrefs}"
    err="$("$installed" --headless --data-dir "$tmp/data" --level 1 --frames 5 2>&1 >/dev/null)"
    rc=$?
    [ "$rc" = 1 ] || fail "a bad $name.xml ($reason): exit $rc"
    grep -q "^\[error\] .*/$name.xml: .*$reason" <<<"$err" || fail "no \"$reason\" in: $err"
    grep -q "terminate" <<<"$err" && fail "a bad $name.xml aborts: $err"
    cp "$tmp/$name.xml" "$tmp/install/share/beadline/$name.xml"
}
# Each data file is checked for meaning: its root, its numbers, the tables the game needs.
for name in LevelsDB StarsDB AvatarsDB LocDB; do cp "$tmp/install/share/beadline/$name.xml" "$tmp/$name.xml"; done
data_fault() {
    local name="$1" reason="$2" content="$3"
    printf '%s' "$content" >"$tmp/install/share/beadline/$name.xml"
    expect_data_fault "$reason" "$name"
}
edit_fault() {
    local name="$1" reason="$2" expr="$3"
    sed -i "$expr" "$tmp/install/share/beadline/$name.xml"
    expect_data_fault "$reason" "$name"
}
data_fault GamePrefs "the ball table is empty" "<GamePrefs/>"
data_fault GamePrefs "the root element is <Prefs>, not <GamePrefs>" "<Prefs/>"
edit_fault GamePrefs "the root element is <LevelsDB>" 's|GamePrefs>|LevelsDB>|g'
edit_fault GamePrefs "a colour is not a number" '0,/<r>[^<]*</s||<r>NaN<|'
data_fault LevelsDB "descArray is empty" "<LevelsDB><levelsCount>180</levelsCount></LevelsDB>"
for n in -5 0 99999; do
    edit_fault LevelsDB "levelsCount is $n" "s|<levelsCount>180<|<levelsCount>$n<|"
done
edit_fault LevelsDB "playerStepsCount is -2147483648" '0,/<playerStepsCount>[^<]*</s||<playerStepsCount>-2147483648<|'
edit_fault StarsDB "stepsTo3Stars is -4" '0,/<stepsTo3Stars>[^<]*</s||<stepsTo3Stars>-4<|'
data_fault AvatarsDB "avatars is empty" "<AvatarsDB/>"
data_fault LocDB "langs is empty" "<LocDB/>"
sed -i 's|<FIRE_BALL_SPEED>[^<]*<|<FIRE_BALL_SPEED>nan<|' "$prefs"
expect_data_fault "GamePrefs/FIRE_BALL_SPEED"
sed -i 's|<REFERENCE_BALL_DIAMETER>[^<]*<|<REFERENCE_BALL_DIAMETER>0<|' "$prefs"
expect_data_fault "GamePrefs/REFERENCE_BALL_DIAMETER"
head -c 300 "$tmp/GamePrefs.xml" >"$prefs"
expect_data_fault "at byte"
rm "$prefs"
expect_data_fault "missing"
echo "command line ok"
