#!/usr/bin/env bash
# Checks that includes point one way (tools, host, game, runtime), and that each library stays where it is wrapped.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0

# forbid REASON HEADER_PATTERN GREP_ARGUMENT...
forbid() {
  local reason=$1 headers=$2
  shift 2
  if grep -rnE "^\s*#\s*include\s*[<\"]($headers)" "$@"; then
    echo "  ^ $reason"
    status=1
  fi
}

forbid "includes are written from src/" '\.\./' src
forbid "the runtime knows nothing of the game or its hosts" '(game|host)/' src/runtime
forbid "the game knows nothing of its hosts" 'host/' src/game
forbid "the programs do not depend on tools or tests" '(drive|story|support|gtest|gmock)/' src

forbid "SDL belongs to src/host/desktop" 'SDL' src --exclude-dir=desktop
forbid "SQLite belongs to src/runtime/storage" 'sqlite3' src --exclude-dir=storage
forbid "curl belongs to src/runtime/net" 'curl/' src --exclude-dir=net
forbid "litehtml belongs to src/runtime/web" 'litehtml|gumbo|gdk-pixbuf|runtime/web/(Page|Limits|Images)' src --exclude-dir=web
forbid "the game draws, reads and plays through the runtime" \
  'cairo|pango|librsvg|glib|pugi|vorbis|sqlite3|curl/|SDL|litehtml|runtime/render/' src/game
forbid "the game takes time, chance and files from the runtime" \
  '(chrono|ctime|time\.h|random|filesystem|fstream|thread|unistd\.h)>|sys/' src/game
exit $status
