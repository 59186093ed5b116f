#!/usr/bin/env bash
# Builds the Debian package quorlin_<version>_amd64.deb with CPack, in a
# build tree of its own, and checks it with lintian:
#
#   tools/build_package.sh [build-dir]     (default out/package)
#
# The package lands in <build-dir>/package/. It is compiled with Debian's
# own hardening flags, all of them, as dpkg-buildpackage would build it.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install_dependencies.sh package

build=${1:-out/package}
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cppflags=$(dpkg-buildflags --get CPPFLAGS)
# Only what gets installed is built: the tests have their own trees, and
# CPack must not build them either.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORLIN_BENCH=OFF \
    -DCMAKE_C_FLAGS="$(dpkg-buildflags --get CFLAGS) $cppflags" \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $cppflags" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON
cmake --build "$build" -j"$(nproc)" --target quorlin quorlin_desktop_files quorlin_package_docs
rm -f "$build"/package/*.deb
(cd "$build" && cpack -G DEB)

deb=$(ls "$build"/package/*.deb)
# Errors fail the build; warnings and notes are shown for a person to judge.
lintian --fail-on error --display-info "$deb"
echo "Built $deb"
