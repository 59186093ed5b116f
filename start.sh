#!/usr/bin/env bash
# Builds Quorlin (installing what is missing) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install_dependencies.sh build
cmake -S . -B out/release -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build out/release -j"$(nproc)" --target quorlin
exec out/release/app/quorlin
