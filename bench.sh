#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks and runs them. `./bench.sh frames` runs one section.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source tools/setup.sh

install_packages
build release tovra-bench
say "Measuring"
build/release/tovra-bench "$@"
