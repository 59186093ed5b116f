#!/usr/bin/env bash
# Builds the browser configuration with Debian's Emscripten into out/web (or the folder
# given): the page, quorlin.html, and the tests, which run under Node or, those that
# need a DOM, in headless Chromium (ctest --test-dir out/web). Installs what is missing
# first.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install_dependencies.sh web

# Emscripten's JavaScript optimiser runs on the machine's node, which finds Debian's
# acorn only here.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
build=${1:-out/web}
# Emscripten's toolchain runs programs with node --experimental-wasm-threads, an option
# Node 20 no longer knows; the programs need none.
emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" \
    -DQUORLIN_BENCH=OFF
cmake --build "$build" -j"${QUORLIN_JOBS:-$(nproc)}"
# axe-core for the page's accessibility check, at the version the lock file pins, into
# the build tree so that the source tree stays clean.
command -v npm >/dev/null || ./tools/install_dependencies.sh npm
mkdir -p "$build/axe"
cp tests/web/axe/package.json tests/web/axe/package-lock.json "$build/axe/"
npm ci --prefix "$build/axe" --no-audit --no-fund --silent
