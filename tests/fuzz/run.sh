#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UBSan) and runs each for SECONDS
# seconds over its seed corpus, all at once (tests/fuzz/README.md). Exits non-zero when the build
# fails or a fuzzer finds a crash, a leak or a broken round trip.
#   tests/fuzz/run.sh SECONDS        (build folder: build-fuzz, or $BD_FUZZ_BUILD)
# The build is the sanitized build of the whole game (-DBD_FUZZ=ON), so CI runs the sanitizer suite
# and the fuzzers from one build folder.
set -euo pipefail
if [[ $# -ne 1 || ! $1 =~ ^[0-9]+$ ]]; then
    echo "usage: tests/fuzz/run.sh SECONDS" >&2
    exit 2
fi
seconds=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BD_FUZZ_BUILD:-$root/build-fuzz}

# One line a target: its name (tests/fuzz/sources.cmake), its seed corpus (a seeds_NAME function
# below), its longest input and the seconds one input may take.
targets=(
    "fuzz_level_blob levels 65536 10"
    "fuzz_level_source levels 65536 10"
    "fuzz_data_files data 262144 10"
    "fuzz_net_replies net 16384 10"
    "fuzz_level_apply levels 65536 20"
    "fuzz_profile_values profile 4096 10"
    "fuzz_langs langs 4096 10"
)

# Every level source as it is and packed into a blob.
seeds_levels() {
    local dir=$1 src name
    for src in "$root"/tests/tools/levels/*.xml "$root"/tests/fuzz/seeds/*.xml "$root"/assets/levels/*.xml; do
        [[ -f $src ]] || continue
        name=$(basename "$src" .xml)
        cp "$src" "$dir/$name.xml"
        "$build/lbpack" pack "$src" "$dir/$name.lb"
    done
}

# The data files of assets/, each behind the byte that picks its record: 0 GamePrefs, 1 LevelsDB,
# 2 StarsDB, 3 AvatarsDB, 4 BuildData, 5 LevelBlobSettings.
seeds_data() {
    local dir=$1 kind=0 name
    for name in GamePrefs LevelsDB StarsDB AvatarsDB BuildData LevelBlobSettings; do
        { printf "\\$(printf %o "$kind")"; cat "$root/assets/$name.xml"; } >"$dir/$name"
        kind=$((kind + 1))
    done
}

# The game-server replies of tests/fuzz/seeds/net.
seeds_net() { cp "$root"/tests/fuzz/seeds/net/* "$1/"; }

# One stored profile value (a key byte, a kind byte, the value) and one "langs.txt".
seeds_profile() { printf '\x05\x00\x33\x00\x00\x00\x11\x00\x2b\x02\x00\x00\x00\x02\x04Kim!' >"$1/seed"; }
seeds_langs() { printf 'RU,EN' >"$1/seed"; }

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBD_FUZZ=ON -DBD_BENCH=OFF "${launcher[@]}" >/dev/null
names=()
for t in "${targets[@]}"; do
    read -r name _ _ _ <<<"$t"
    names+=("$name")
done
cmake --build "$build" -j "$(nproc)" --target "${names[@]}" lbpack

artifacts=$build/fuzz-artifacts
mkdir -p "$artifacts"
declare -A prepared=()
for t in "${targets[@]}"; do
    read -r _ corpus _ _ <<<"$t"
    [[ -n ${prepared[$corpus]:-} ]] && continue
    mkdir -p "$build/fuzz-corpus-$corpus"
    "seeds_$corpus" "$build/fuzz-corpus-$corpus"
    prepared[$corpus]=1
done

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
pids=()
for t in "${targets[@]}"; do
    read -r name corpus max_len timeout <<<"$t"
    "$build/$name" -max_total_time="$seconds" -max_len="$max_len" -timeout="$timeout" -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$artifacts/$name-" "$build/fuzz-corpus-$corpus" \
        >"$build/$name.log" 2>&1 &
    pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
    read -r name _ _ _ <<<"${targets[$i]}"
    if wait "${pids[$i]}"; then
        echo "$name: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$build/$name.log" || true)"
    else
        echo "$name FAILED (the input is in $artifacts/):"
        tail -n 60 "$build/$name.log"
        failed=1
    fi
done
exit $failed
