#!/usr/bin/env bash
# Builds the game and its sample disc, then starts it. ./play.sh --help lists the options.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

install_packages "${game_packages[@]}"
build release -DDORREL_TESTS=OFF
exec "$root/build/release/dorrel" "$@"
