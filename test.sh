#!/usr/bin/env bash
# Builds and runs every test under AddressSanitizer and UBSan. Options go to ctest: ./test.sh -R Roads
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

install_packages "${game_packages[@]}" "${test_packages[@]}"
build sanitize -DDORREL_TESTS=ON
cd "$root"
exec env -u DISPLAY -u WAYLAND_DISPLAY ctest --preset sanitize --parallel "$(nproc)" --no-tests=error "$@"
