#!/usr/bin/env bash
# render.sh TOVRA_SOUND SOUNDFONT SOURCE OUT.ogg: renders one recipe or score. The build runs it.
set -euo pipefail
tool=$1 soundfont=$2 source=$3 out=$4
scratch=$(mktemp -d)
trap 'rm -r "$scratch"' EXIT

# Left to itself the encoder picks a random serial number, and no two builds are alike.
encode() { oggenc --quiet --serial 1 --quality 4 -o "$out" "$scratch/sound.wav"; }

perform() {
  abc2midi "$source" -o "$scratch/score.mid" > "$scratch/log"
  # It reports a bar of the wrong length, and then succeeds.
  if grep -E 'Error|Warning' "$scratch/log" >&2; then exit 1; fi
  # The empty command file keeps the user's own settings out. Only the instruments in use are unpacked.
  fluidsynth -niq -f /dev/null -r 44100 -T raw -O float -o synth.dynamic-sample-loading=1 \
    -o synth.chorus.active=0 -o synth.reverb.room-size=0.75 -o synth.reverb.damp=0.35 \
    -o synth.reverb.width=0.9 -o synth.reverb.level=0.7 \
    -F "$scratch/performance.raw" "$soundfont" "$scratch/score.mid"
  "$tool" "$source" "$scratch/performance.raw" "$scratch/sound.wav"
}

if [[ $source == *.sfx ]]; then
  "$tool" "$source" "$scratch/sound.wav"
  encode
  exit
fi

# A piece takes seconds, so all build trees share the results, under a name made of what goes into them.
cache=${XDG_CACHE_HOME:-${HOME:-$scratch}/.cache}/tovra/music
kept=$cache/$({
  cat "$source" "$(dirname "$0")"/*.{sh,h,cpp} "$(command -v abc2midi)" "$(command -v fluidsynth)" \
    "$(command -v oggenc)"
  cksum < "$soundfont"
} | sha256sum | cut -c 1-32).ogg
if cp "$kept" "$out" 2> /dev/null; then exit; fi

perform
encode
# The build does as well without a cache that it can write to.
{ mkdir -p "$cache" && cp "$out" "$kept.$$" && mv "$kept.$$" "$kept"; } 2> /dev/null || true
