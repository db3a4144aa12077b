#!/usr/bin/env bash
# Makes the journal's and the cutscenes' sounds with sox into assets/sounds/ as small mono OGG
# Vorbis files: three page turns (a dry paper swish), the book opening, the scrapbook's
# new-entry chime and the attic hatch (the ending's gunshot is made by generate.sh), each brought
# to its loudness class. Deterministic (sox -R).
#   tools/sounds/make_journal_sounds.sh
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
out="$root/assets/sounds"
rate=22050
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

s() { sox -R -V1 "$@"; }
source "$root/tools/sounds/level.sh"   # save NAME CLASS

# Page turns: band-passed noise swelling and dying, each a little different.
turn() {
    local n=$1 centre=$2 len=$3
    s -n -r $rate -c 1 "$work/page_turn_$n.wav" synth "$len" pinknoise bandpass "$centre" 1.2q \
        fade t 0.08 "$len" 0.2 tremolo 11 30
    save "page_turn_$n" ui
}
turn 1 2600 0.45
turn 2 3100 0.38
turn 3 2200 0.52

# The book opening: a soft thump and a longer swish.
s -n -r $rate -c 1 "$work/thump.wav" synth 0.15 brownnoise lowpass 300 fade q 0.005 0.15 0.12
s -n -r $rate -c 1 "$work/swish.wav" synth 0.6 pinknoise bandpass 1800 1q fade t 0.05 0.6 0.4
s -m "$work/thump.wav" "$work/swish.wav" "$work/journal_open.wav"
save journal_open ui

# The new-entry chime: two soft bell tones, a fifth apart.
s -n -r $rate -c 1 "$work/a.wav" synth 1.2 sine 660 fade q 0.005 1.2 1.1
s -n -r $rate -c 1 "$work/b.wav" synth 1.2 sine 990 fade q 0.005 1.2 1.1 pad 0.18
s -m "$work/a.wav" "$work/b.wav" "$work/scrapbook_entry.wav"
save scrapbook_entry ui

# The attic hatch: a wooden creak and a knock.
s -n -r $rate -c 1 "$work/creak.wav" synth 1.2 sawtooth 90-140 lowpass 900 tremolo 23 60 fade t 0.1 1.2 0.3
s -n -r $rate -c 1 "$work/knock.wav" synth 0.2 brownnoise lowpass 400 fade q 0.002 0.2 0.18 pad 1.1
s -m "$work/creak.wav" "$work/knock.wav" "$work/hatch_open.wav"
save hatch_open door
