#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UBSan) and runs each for SECONDS
# seconds: the level blob and level source readers over the packed and plain level sources, the
# data file readers over assets/, the game-server replies, the level source's apply step, the stored
# profile values and "langs.txt" (tests/fuzz/README.md). Exits non-zero when
# the build fails or the fuzzer finds a crash, a leak or a broken round trip.
#   tests/fuzz/run.sh SECONDS        (build folder: build-fuzz, or $BD_FUZZ_BUILD)
set -euo pipefail
if [[ $# -ne 1 || ! $1 =~ ^[0-9]+$ ]]; then
    echo "usage: tests/fuzz/run.sh SECONDS" >&2
    exit 2
fi
seconds=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BD_FUZZ_BUILD:-$root/build-fuzz}

# clang 14 cannot emit UBSan's function check together with the fuzzer's coverage, so that one check is off.
sanitizers="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-omit-frame-pointer"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBD_FUZZ=ON -DBD_BENCH=OFF "-DCMAKE_CXX_FLAGS=$sanitizers" \
    "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined" >/dev/null
cmake --build "$build" -j8 --target fuzz_level_blob lbpack

# Seeds: every level source as it is and packed into a blob.
corpus=$build/fuzz-corpus
artifacts=$build/fuzz-artifacts
mkdir -p "$corpus" "$artifacts"
for src in "$root"/tests/tools/levels/*.xml "$root"/tests/fuzz/seeds/*.xml "$root"/assets/levels/*.xml; do
    [[ -f $src ]] || continue
    name=$(basename "$src" .xml)
    cp "$src" "$corpus/$name.xml"
    "$build/lbpack" pack "$src" "$corpus/$name.lb"
done

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
"$build/fuzz_level_blob" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus"

# The level source reader over the plain sources, the data file readers over assets/ (the first
# byte picks the record: 0 GamePrefs, 1 LevelsDB, 2 StarsDB, 3 AvatarsDB, 4 BuildData, 5 LevelBlobSettings).
cmake --build "$build" -j8 --target fuzz_level_source fuzz_data_files
data_corpus=$build/fuzz-corpus-data
mkdir -p "$data_corpus"
kind=0
for name in GamePrefs LevelsDB StarsDB AvatarsDB BuildData LevelBlobSettings; do
    { printf "\\$(printf %o "$kind")"; cat "$root/assets/$name.xml"; } >"$data_corpus/$name"
    kind=$((kind + 1))
done
"$build/fuzz_level_source" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus"
"$build/fuzz_data_files" -max_total_time="$seconds" -max_len=262144 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$artifacts/" "$data_corpus"

# The game-server replies through the receive entry, cut into reads (tests/fuzz/seeds/net).
cmake --build "$build" -j8 --target fuzz_net_replies
net_corpus=$build/fuzz-corpus-net
mkdir -p "$net_corpus"
cp "$root"/tests/fuzz/seeds/net/* "$net_corpus/"
"$build/fuzz_net_replies" -max_total_time="$seconds" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$artifacts/" "$net_corpus"
# The apply step over the plain sources; stored profile values and "langs.txt" from small seeds.
cmake --build "$build" -j8 --target fuzz_level_apply fuzz_profile_values fuzz_langs
small_corpus=$build/fuzz-corpus-small
mkdir -p "$small_corpus/profile" "$small_corpus/langs"
printf '\x05\x00\x33\x00\x00\x00\x11\x00\x2b\x02\x00\x00\x00\x02\x04Kim!' >"$small_corpus/profile/seed"
printf 'RU,EN' >"$small_corpus/langs/seed"
"$build/fuzz_level_apply" -max_total_time="$seconds" -max_len=65536 -timeout=20 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus"
"$build/fuzz_profile_values" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$artifacts/" "$small_corpus/profile"
"$build/fuzz_langs" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$artifacts/" "$small_corpus/langs"
