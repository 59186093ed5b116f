#!/usr/bin/env bash
# The one test command: installs what is missing, then builds and tests every
# configuration. Build trees live in out/ so a clean clone stays clean.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install_dependencies.sh all

jobs=$(nproc)
run() {
    local started=$SECONDS
    echo; echo "== $*"
    "$@"
    echo "== took $((SECONDS - started)) s: $*"
}

run ./tools/check_format.sh

# 1. The program and every test, as a user builds it.
run cmake -S . -B out/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
run cmake --build out/release -j"$jobs"
run ctest --test-dir out/release --output-on-failure -j"$jobs"

# 2. The same suite under AddressSanitizer and UndefinedBehaviorSanitizer.
run cmake -S . -B out/sanitize -DCMAKE_BUILD_TYPE=Debug -DQUORLIN_SANITIZE=ON -DQUORLIN_BENCH=OFF
run cmake --build out/sanitize -j"$jobs"
run ctest --test-dir out/sanitize --output-on-failure -j"$jobs"

# 3. The conversion core alone, without Qt, built with clang, and a short
#    bounded run of each fuzz target.
run cmake -S . -B out/core -DQUORLIN_GUI=OFF -DQUORLIN_BENCH=OFF -DQUORLIN_FUZZ=ON \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
run cmake --build out/core -j"$jobs"
run ctest --test-dir out/core --output-on-failure -j"$jobs"

# 4. The Debian package, built as a user builds it and checked by lintian.
#    Installing and removing it for real changes the machine's packages, so
#    that check runs only when asked for with QUORLIN_CHECK_PACKAGE=1.
run ./tools/build_package.sh
if [ "${QUORLIN_CHECK_PACKAGE:-0}" = 1 ]; then
    run ./tools/check_package.sh
fi

# 5. The Windows build, cross-built with mingw-w64: Quorlin.exe on the Win32 backend and
#    every test of it under Wine, the dialogs on a private Xvfb, in a Chinese locale and in
#    an English one, whose ANSI code page is not 936; then the end-to-end cases of the
#    Linux program against Quorlin.exe, in the Chinese locale only. The Wine server and
#    the Xvfb end with the step, passed or not.
run ./tools/build_windows.sh out/windows
wine_dir=out/windows/wine
trap './tools/wine_env.sh "$wine_dir" stop' EXIT
run ./tools/wine_env.sh "$wine_dir" start
for lang in zh_CN.UTF-8 en_US.UTF-8; do
    QUORLIN_WINE_LANG=$lang run ctest --test-dir out/windows --output-on-failure -j"$jobs" -LE e2e
done
run ctest --test-dir out/windows --output-on-failure -L e2e
run ./tools/wine_env.sh "$wine_dir" stop
trap - EXIT

# 6. The Windows packages build_windows.sh left: the portable zip, and the installer
#    installed silently into the same prefix, started from its shortcut and uninstalled.
run ./tools/check_windows_package.sh out/windows

# 7. The browser build, with Emscripten: the page, out/web/quorlin.html, and its tests:
#    the code page over its tables, the codecs, the core and the framework's rules under
#    Node; the application suite and the backend's own tests in headless Chromium.
run ./tools/build_web.sh out/web
run ctest --test-dir out/web --output-on-failure -j"$jobs"

echo; echo "All tests passed."
