#!/usr/bin/env bash
# The executable's command line: --help lists every option, --version prints the version, and a
# bad command line names the option and exits 2 before the game starts.
set -uo pipefail
game="$1"
fail() { echo "FAIL: $*" >&2; exit 1; }

help="$("$game" --help)" || fail "--help exited $?"
for o in --help --version --headless --frames --data-dir --screenshot --level --level-file; do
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
echo "command line ok"
