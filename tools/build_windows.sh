#!/usr/bin/env bash
# Cross-builds the Windows configuration into out/windows (or the folder given) with
# mingw-w64, its Wine prefix alongside; installs what is missing first. Its tests run
# under Wine: ctest --test-dir out/windows, between tools/wine_env.sh out/windows/wine
# start and stop.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install_dependencies.sh windows

build=${1:-out/windows}
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DQUORLIN_GUI=ON -DQUORLIN_BENCH=OFF
cmake --build "$build" -j"${QUORLIN_JOBS:-$(nproc)}"
