#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks and runs the usual ones. `./bench.sh SECTION` runs one, and
# `./bench.sh --help` lists them.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source tools/setup.sh

install_packages
build release tovra-bench
say "Measuring"
build/release/tovra-bench "$@"
