#!/usr/bin/env bash
# Fails when a C or C++ source of ours differs from what clang-format makes of it.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -co --exclude-standard -- '*.c' '*.cpp' '*.h' | grep -v '^out/' |
    xargs clang-format --dry-run --Werror
