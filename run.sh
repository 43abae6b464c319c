#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Any options go to the game; try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

(
  cd "$root"
  source tools/setup.sh
  install_packages
  build release tovra
  say "Starting the game"
)
exec "$root/build/release/tovra" "$@"
