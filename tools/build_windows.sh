#!/usr/bin/env bash
# Cross-builds the Windows configuration into out/windows (or the folder given) with
# mingw-w64, its Wine prefix alongside; installs what is missing first. Its tests run
# under Wine: ctest --test-dir out/windows, between tools/wine_env.sh out/windows/wine
# start and stop. CPack then packs Quorlin.exe into the same folder twice: the installer
# Quorlin-<version>-win64-setup.exe and the portable Quorlin-<version>-win64.zip, which
# tools/check_windows_package.sh checks.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install_dependencies.sh windows

build=${1:-out/windows}
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DQUORLIN_GUI=ON -DQUORLIN_BENCH=OFF
cmake --build "$build" -j"${QUORLIN_JOBS:-$(nproc)}"
# Stripping stamps the program with the time unless told a fixed one: the commit's, so that
# both packages, and every rebuild of the same commit, hold the same bytes.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || date +%s)
fi
export SOURCE_DATE_EPOCH
rm -f "$build"/Quorlin-*-win64-setup.exe "$build"/Quorlin-*-win64.zip
(cd "$build" && cpack)
