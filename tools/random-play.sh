#!/usr/bin/env bash
# Sets the random player loose: on the title, on the map, and somewhere along each stage's walkthrough.
# A round that fails prints the script and options that repeat it.
#
#   tools/random-play.sh DRIVER FRAMES [ROUNDS [FIRST_SEED]]     FRAMES a round, ROUNDS at each start
set -euo pipefail
driver=$(readlink -f "$1") frames=$2 rounds=${3:-1} first_seed=${4:-1}
cd "$(dirname "$(readlink -f "$0")")/../tests/walkthroughs"

round() {
  local start=$1 seed=$2 script
  RANDOM=$seed
  local devices=("--device desktop" "--device android --screen 1080x2340 --ads all" "--device desktop --ads all")
  local options="--seed $seed ${devices[RANDOM % 3]}"
  case $start in
    title) script="wait 48" ;;
    map) script="progress 1-$((1 + RANDOM % 46))"$'\nleave' ;;
    *)
      script=$(grep -vE '^\s*(#|$)' "$start")
      script=$'sit-through-ads\n'$(head -n $((1 + RANDOM % $(wc -l <<<"$script"))) <<<"$script")
      ;;
  esac
  script+=$'\n'"random $frames $seed"$'\nleave'
  # shellcheck disable=SC2086
  timeout 600 "$driver" $options <<<"$script" >/dev/null && return
  printf 'FAILED: tovra-drive %s <<END\n%s\nEND\n' "$options" "$script"
  return 1
}
export -f round
export driver frames

starts=(title map)
for folder in ../../assets/stages/*/; do starts+=("$(basename "$folder").txt"); done

seed=$((first_seed * 100000))
for ((i = 0; i < rounds; ++i)); do
  for start in "${starts[@]}"; do echo "$start" $((++seed)); done
done | xargs -n 2 -P "${JOBS:-$(nproc)}" bash -c 'round "$@"' _
echo "$((rounds * ${#starts[@]})) rounds of $frames frames, and the map was reached after each"
