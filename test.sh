#!/usr/bin/env bash
# Installs what is missing and runs every check. `./test.sh --quick` leaves out the sanitizers.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source tools/setup.sh

case "$*" in
  "") presets=(release sanitize) ;;
  --quick) presets=(release) ;;
  *) echo "usage: ./test.sh [--quick]" >&2; exit 2 ;;
esac

install_packages

say "Checking the format"
find src tests tools \( -name '*.h' -o -name '*.cpp' \) -print0 |
  xargs -0 -n 40 -P "$(nproc)" clang-format --dry-run -Werror

say "Checking the includes"
tools/check-includes.sh

for preset in "${presets[@]}"; do
  cmake --preset "$preset" --log-level=WARNING -DTOVRA_WERROR=ON
  build "$preset"
  say "Running the tests in build/$preset"
  ctest --preset "$preset" --parallel "$(nproc)"
done
say "All is well"
