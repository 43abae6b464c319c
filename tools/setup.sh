# What the scripts at the top of the repository share. They source it from there.
# shellcheck shell=bash

say() { printf '==> %s\n' "$*" >&2; }

listed_packages() { sed -e 's/#.*//' -e '/^[[:space:]]*$/d' packages.txt; }

# Installs whatever packages.txt names and this machine lacks.
install_packages() {
  if ! command -v apt-get >/dev/null; then
    say "There is no apt here. The build needs your system's equivalents of these Debian packages:"
    listed_packages | tr '\n' ' ' | fold -s -w 100 >&2
    echo >&2
    return
  fi

  local package missing=() as_root=()
  for package in $(listed_packages); do
    [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  say "Installing ${missing[*]}"
  if ((EUID != 0)); then
    command -v sudo >/dev/null || { say "There is no sudo. Install them as root, then try again."; exit 1; }
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  say "Building ${*:-everything} in build/$preset"
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
  cmake --build "build/$preset" --parallel "$(nproc)" ${1:+--target "$@"}
}
