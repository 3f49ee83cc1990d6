#!/usr/bin/env bash
# Fails when a file under engine/ includes anything outside engine/ (system and library headers
# aside), or a file outside engine/*/sdl/ includes an SDL header. Lists every offending line.
set -euo pipefail
cd "$(dirname "$0")/.."

# The project's own top-level folders: an include starting with one of them is the project's.
project_re="$(git ls-files '*.cpp' '*.h' | grep / | cut -d/ -f1 | sort -u | grep -vx engine | paste -sd'|')"
include='^\s*#\s*include\s*'

bad=0
# Quoted includes in engine/ name engine/ headers or the engine's generated bd/ headers.
if git grep -nE "$include\"" -- 'engine/*.cpp' 'engine/*.h' | grep -vE ':[0-9]+:\s*#\s*include\s*"(engine|bd)/'; then bad=1; fi
# Angle includes in engine/ do not reach into another project folder.
if git grep -nE "$include<($project_re)/" -- 'engine/*.cpp' 'engine/*.h'; then bad=1; fi
# SDL's headers only in the SDL backends.
if git grep -nE "$include[<\"](SDL2?/|SDL[_.a-zA-Z0-9]*\.h)" -- '*.cpp' '*.h' ':(glob,exclude)engine/*/sdl/*'; then
    bad=1
fi
if [ "$bad" != 0 ]; then
    echo "layer check failed: engine/ includes only engine/, SDL headers only under engine/*/sdl/" >&2
    exit 1
fi
echo "layer check passed"
