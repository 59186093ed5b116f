#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build, the tests or the
# program needs and the machine does not have yet. Safe to run again.
set -euo pipefail

# Qt6Gui's CMake configuration looks for xkbcommon's headers at every
# find_package(Qt6) and says so each time it misses them.
build_packages=(
    cmake g++ make pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-translations-l10n libgl-dev libx11-dev libxtst-dev libxkbcommon-dev python3
)
# The dialogs' Song face: UMing's hyphens stay apart at 9 points, where
# SungtiL's (fonts-arphic-gbsn00lp) run together into a dash. Qt's Wayland
# plugin, so that a Wayland desktop gets a native window.
runtime_packages=(
    fonts-arphic-uming qt6-wayland
)
test_packages=(
    clang clang-format libclang-rt-14-dev
    xvfb xauth xdotool xclip x11-utils x11-xserver-utils x11-apps openbox weston
    dbus at-spi2-core python3-pyatspi
)
# The Debian package: CPack's DEB generator, its dependency scan, and the
# checks of the desktop entry, the metainfo and the package.
package_packages=(
    dpkg-dev file desktop-file-utils appstream lintian
)
# The Windows build: the cross compiler (posix threads, windres in binutils), GoogleTest's
# source to build with it, and Wine with glibc's locale sources for the tests; Wine's own
# fonts, whose Marlett draws the title bar's buttons and the menus' marks, and the Song
# face the prefix gives the dialogs. CPack's
# NSIS generator runs makensis; CPack makes the zip itself. The packages' check reads the
# zip, parses the shortcut and drives the dialog on an Xvfb; the end-to-end cases also
# read the program's fields back through the clipboard.
windows_packages=(
    cmake make g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
    googletest wine wine64 fonts-wine fonts-arphic-uming locales
    nsis unzip python3 xvfb xdotool xclip x11-utils
)
# The browser build: Debian's Emscripten, and GoogleTest's source to build with it; the
# Song face and fontTools that cut the page's own face from it; the browsers its tests
# run in; WebKitGTK's WebDriver, which brings WebKit and its MiniBrowser, and an Xvfb for
# them to draw on, WebKitGTK having no headless mode.
web_packages=(
    emscripten googletest fonts-arphic-uming python3-fonttools chromium firefox-esr
    webkit2gtk-driver xvfb
)

case "${1:-all}" in
    build) wanted=("${build_packages[@]}" "${runtime_packages[@]}") ;;
    package) wanted=("${build_packages[@]}" "${runtime_packages[@]}" "${package_packages[@]}") ;;
    windows) wanted=("${windows_packages[@]}") ;;
    web) wanted=("${web_packages[@]}") ;;
    # npm comes with the machine's Node where it has one; Debian's otherwise.
    npm) wanted=(npm) ;;
    all) wanted=("${build_packages[@]}" "${runtime_packages[@]}" "${test_packages[@]}"
                 "${package_packages[@]}" "${windows_packages[@]}" "${web_packages[@]}") ;;
    *) echo "usage: $0 [build|package|windows|web|npm|all]" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null; then
    as_root=(sudo)
else
    echo "Missing packages and no root: ${missing[*]}" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
