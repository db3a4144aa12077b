#!/usr/bin/env bash
# Makes the game's sound effects and music loops with sox (and espeak-ng for the whisper) into
# assets/sounds/ as small mono OGG Vorbis files. Deterministic: sox runs in repeatable mode, so a
# rerun gives the same sounds. Needs `tools/setup.sh test` (sox, libsox-fmt-all, espeak-ng).
#   tools/sounds/generate.sh            all sounds
#   tools/sounds/generate.sh NAME...    only these (e.g. door_open heartbeat_loop)
# Loops ("*_loop") are closed with a cross-fade so they repeat without a seam (see loopify).
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
out="$root/assets/sounds"
rate=22050
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

s() { sox -R -V1 "$@"; }                       # repeatable noise, quiet
calc() { awk "BEGIN { printf \"%.9g\", $1 }"; }   # calc "0.25 * 2"
gen() { s -n -r $rate -c 1 "$work/$1.wav" synth "${@:2}"; }   # gen NAME synth-args...
silence() { s -n -r $rate -c 1 "$work/$1.wav" trim 0 "$2"; }
mix() { local o=$1; shift; s -m "${@/#/$work/}" "$work/$o.wav"; }       # mix OUT IN...
join() { local o=$1; shift; s "${@/#/$work/}" "$work/$o.wav"; }         # join OUT IN... (one after another)
# at NAME SECONDS IN: IN delayed by SECONDS.
at() { s "$work/$3.wav" "$work/$1.wav" pad "$2"; }
source "$root/tools/sounds/level.sh"   # save NAME CLASS: each clip brought to its loudness

# --- footsteps: a dull thud on old boards, four variations ---
footstep() {
    local n=$1 cut=$2 knock=$3 len=$4
    gen "ft$n" "$len" brownnoise lowpass "$cut" fade q 0.002 "$len" "$(calc "$len - 0.01")"
    gen "fk$n" 0.09 sine "$knock-55" fade q 0.001 0.09 0.08
    gen "fs$n" "$len" pinknoise highpass 2500 fade q 0.001 0.05 0.045 gain -18
    mix "footstep_$n" "ft$n.wav" "fk$n.wav" "fs$n.wav"
    save "footstep_$n" step
}

# --- doors ---
creak() {  # creak NAME SECONDS PITCH-FROM PITCH-TO
    gen "$1" "$2" sawtooth "$3:$4" bandpass 1100 600 tremolo 9 60 overdrive 8 \
        bandpass 1500 900 fade q 0.08 "$2" 0.25
}
latch() {  # latch NAME: a small metal click
    gen "$1a" 0.03 whitenoise bandpass 3200 800 fade q 0.001 0.03 0.028
    gen "$1b" 0.08 sine 2700 fade q 0.001 0.08 0.078 gain -12
    mix "$1" "$1a.wav" "$1b.wav"
}
thump() {  # thump NAME SECONDS: the leaf meeting the frame
    gen "$1a" "$2" brownnoise lowpass 350 fade q 0.002 "$2" "$(calc "$2 - 0.02")"
    gen "$1b" 0.18 sine 90-45 fade q 0.002 0.18 0.17
    mix "$1" "$1a.wav" "$1b.wav"
}
doors() {
    latch open_latch
    creak open_creak 0.9 34 52
    at open_creak_d 0.06 open_creak
    mix door_open open_latch.wav open_creak_d.wav
    save door_open door

    creak close_creak 0.5 48 36
    thump close_thump 0.3
    at close_thump_d 0.45 close_thump
    latch close_latch
    at close_latch_d 0.5 close_latch
    mix door_close close_creak.wav close_thump_d.wav close_latch_d.wav
    save door_close door

    creak door_creak 2.2 30 46
    save door_creak door

    latch unlock1
    latch unlock2
    gen unlock_turn 0.25 brownnoise bandpass 1800 700 tremolo 30 70 fade q 0.01 0.25 0.05 gain -10
    at unlock_turn_d 0.05 unlock_turn
    at unlock2_d 0.32 unlock2
    mix door_unlock unlock1.wav unlock_turn_d.wav unlock2_d.wav
    save door_unlock door

    for i in 0 1 2; do
        thump rattle$i 0.08
        at rattle${i}_d "0.1$((i * 3))" rattle$i
    done
    latch rattle_latch
    mix door_locked rattle0_d.wav rattle1_d.wav rattle2_d.wav rattle_latch.wav
    save door_locked door
}

# --- drawers: wood sliding on wood, with a knock at the end of the run ---
drawers() {
    gen drawer_slide 0.45 brownnoise bandpass 700 500 tremolo 23 45 fade q 0.04 0.45 0.1
    thump drawer_knock 0.12
    at drawer_knock_d 0.4 drawer_knock
    mix drawer_open drawer_slide.wav drawer_knock_d.wav
    save drawer_open door
    gen drawer_slide2 0.35 brownnoise bandpass 650 450 tremolo 27 45 fade q 0.03 0.35 0.05
    thump drawer_shut 0.2
    at drawer_shut_d 0.3 drawer_shut
    mix drawer_close drawer_slide2.wav drawer_shut_d.wav
    save drawer_close door
}

# --- pickup and the interface ---
interface() {
    gen pick1 0.35 pluck E5 fade q 0.001 0.35 0.3
    gen pick2 0.45 pluck B5 fade q 0.001 0.45 0.4
    at pick2_d 0.07 pick2
    mix pickup pick1.wav pick2_d.wav
    save pickup ui 2 reverb 30 50 40

    gen ui_click_tone 0.035 sine 1900 fade q 0.001 0.035 0.03
    gen ui_click_n 0.035 whitenoise highpass 3000 fade q 0.001 0.01 0.009 gain -10
    mix ui_click ui_click_tone.wav ui_click_n.wav
    save ui_click ui
}

# --- loops ---
# Each loop is made XF seconds too long at both ends and closed by loopify: its first XF seconds
# are cross-faded with what would have followed its end, so it repeats without a seam (filters,
# reverb tails and noise included).
XF=0.25
samples() { awk "BEGIN { printf \"%.0f\", $1 * $rate }"; }
# loopify RAW OUT SECONDS: RAW holds SECONDS + 2 XF of sound.
loopify() {
    local raw=$work/$1.wav len xf
    len=$(samples "$3")
    xf=$(samples $XF)
    s "$raw" "$work/lp_head.wav" trim "${xf}s" "${xf}s" fade t "${xf}s" 0 0
    s "$raw" "$work/lp_cont.wav" trim "$((xf + len))s" "${xf}s" fade t 0 "${xf}s" "${xf}s"
    s -m -v 1 "$work/lp_head.wav" -v 1 "$work/lp_cont.wav" "$work/lp_seam.wav"
    s "$raw" "$work/lp_rest.wav" trim "$((2 * xf))s" "$((len - xf))s"
    s "$work/lp_seam.wav" "$work/lp_rest.wav" "$work/$2.wav"
}
# repeat IN OUT SECONDS: IN over and over, cut to SECONDS.
repeat_to() {
    local n
    n=$(awk "BEGIN { print int($3 / $(soxi -D "$work/$1.wav")) + 1 }")
    s "$work/$1.wav" "$work/$2.wav" repeat "$n" trim 0 "$3"
}
span() { calc "$1 + 2 * $XF"; }  # the raw length of a loop of $1 seconds

# heartbeat: lub-dub at 70 beats a minute; two beats make the loop (2 x 60/70 s).
heartbeat() {
    local beat=0.857142857 loop=1.714285714
    gen lub 0.14 sine 58-40 fade q 0.004 0.14 0.12
    gen dub 0.12 sine 50-36 fade q 0.004 0.12 0.1 gain -4
    at dub_d 0.2 dub
    mix hb1 lub.wav dub_d.wav
    s "$work/hb1.wav" "$work/hb1p.wav" pad 0 "$(calc "$beat - 0.32")" trim 0 "$(samples $beat)s"
    repeat_to hb1p hb_raw0 "$(span $loop)"
    s "$work/hb_raw0.wav" "$work/hb_raw.wav" lowpass 400
    loopify hb_raw heartbeat_loop $loop
    save heartbeat_loop effect
}

# sanity drain: detuned tones beating against each other, a whisper played backwards, breath-like
# noise; 4 s.
sanity_drain() {
    local raw
    raw=$(span 4)
    gen sd_tones "$raw" sine 110 sine 110.5 sine 164.75 remix - tremolo 0.5 50
    gen sd_air "$raw" pinknoise bandpass 1200 900 tremolo 0.75 80 gain -14
    espeak-ng -v en+whisper -s 100 -w "$work/whisper_raw.wav" "get out. get out of this house" >/dev/null
    s "$work/whisper_raw.wav" -r $rate -c 1 "$work/whisper.wav" reverse reverb 60 50 100 pad 0.8 trim 0 "$raw" gain -8
    mix sd_raw sd_tones.wav sd_air.wav whisper.wav
    loopify sd_raw sanity_drain_loop 4
    save sanity_drain_loop ambience 1
}

# ambient drone: a low hum of the house, 8 s.
ambient() {
    local raw
    raw=$(span 8)
    gen amb_hum "$raw" sine 55 sine 55.25 sine 82.5 remix - tremolo 0.25 30
    gen amb_rumble "$raw" brownnoise lowpass 180 tremolo 0.125 60 gain -6
    mix amb_raw amb_hum.wav amb_rumble.wav
    loopify amb_raw ambient_drone_loop 8
    save ambient_drone_loop ambience 1
}

# --- the scare: a dissonant cluster struck at once, with a noise blast, dying away ---
sting() {
    gen st_cluster 2.5 sawtooth 110 sawtooth 116.5 sawtooth 155.6 sawtooth 233 sawtooth 329.6 remix - \
        lowpass 2500 fade q 0.005 2.5 2.2
    gen st_blast 0.6 whitenoise lowpass 4000 fade q 0.002 0.6 0.55 gain -4
    gen st_sub 1.2 sine 70-30 fade q 0.003 1.2 1.1
    mix sting st_cluster.wav st_blast.wav st_sub.wav
    save sting sting 2 reverb 50 50 80
}

# --- the creature ---
creature() {
    gen gr_voice 1.6 sawtooth 72-58 sawtooth 74-57 remix - tremolo 17 80 overdrive 15 lowpass 900 \
        fade q 0.15 1.6 0.4
    gen gr_rasp 1.6 brownnoise bandpass 400 300 tremolo 23 70 fade q 0.2 1.6 0.5 gain -6
    mix monster_growl gr_voice.wav gr_rasp.wav
    save monster_growl effect 2 reverb 20 50 30

    # in through the teeth, then a long wet exhale, and a pause: 3 s
    gen br_in 1.1 pinknoise bandpass 1800 1200 fade q 0.5 1.1 0.3 gain -4
    gen br_out 1.5 brownnoise bandpass 600 500 tremolo 13 25 fade q 0.1 1.5 1.0
    at br_out_d 1.3 br_out
    mix br_both br_in.wav br_out_d.wav
    s "$work/br_both.wav" "$work/br_cycle.wav" pad 0 0.5 trim 0 3
    repeat_to br_cycle br_raw "$(span 3)"
    loopify br_raw monster_breath_loop 3
    save monster_breath_loop effect 1
}

# --- music: three stages of the tense score, 8 s each, rising in tempo and dissonance ---
music() {
    local raw
    raw=$(span 8)
    # stage 1: a slow A minor pad with a soft low pulse every 2 s
    gen m1_pad "$raw" sine 110 sine 130.875 sine 164.875 sine 220.25 remix - tremolo 0.25 40
    gen m1_p 0.5 sine 55 fade q 0.02 0.5 0.45
    s "$work/m1_p.wav" "$work/m1_pp.wav" pad 0 1.5
    repeat_to m1_pp m1_pulse "$raw"
    mix m1_mix m1_pad.wav m1_pulse.wav
    s "$work/m1_mix.wav" "$work/m1_raw.wav" lowpass 1800
    loopify m1_raw music_stage1_loop 8
    save music_stage1_loop music 1

    # stage 2: a minor second grinds in; a heartbeat-like pulse at 90 a minute
    gen m2_pad "$raw" sine 110 sine 116.5 sine 164.875 sine 233.125 remix - tremolo 0.5 50
    gen m2_p 0.25 sine 62-45 fade q 0.005 0.25 0.22
    s "$work/m2_p.wav" "$work/m2_pt.wav" pad 0 0.5 trim 0 "$(samples 0.666666667)s"
    repeat_to m2_pt m2_pulse "$raw"
    # and a thin high minor second trembling over it, like bowed strings held too long
    gen m2_high "$raw" sine 880 sine 932.33 remix - tremolo 6 60 gain -20
    mix m2_mix m2_pad.wav m2_pulse.wav m2_high.wav
    s "$work/m2_mix.wav" "$work/m2_raw.wav" lowpass 2200
    loopify m2_raw music_stage2_loop 8
    save music_stage2_loop music 1

    # stage 3: a tritone cluster, a racing pulse at 120 a minute and a hiss rising over each bar
    gen m3_pad "$raw" sawtooth 110 sawtooth 155.5 sawtooth 116.5 remix - lowpass 900 tremolo 1 60
    gen m3_p 0.2 sine 70-45 fade q 0.003 0.2 0.18
    s "$work/m3_p.wav" "$work/m3_pt.wav" pad 0 0.3
    repeat_to m3_pt m3_pulse "$raw"
    gen m3_h 2 whitenoise bandpass 3000 2000 fade q 1.9 2 0.05 gain -16
    repeat_to m3_h m3_hiss "$raw"
    mix m3_raw m3_pad.wav m3_pulse.wav m3_hiss.wav
    loopify m3_raw music_stage3_loop 8
    save music_stage3_loop music 1
}

# --- the radio: static (loops) and the switch squelches ---
radio() {
    local raw
    raw=$(span 2)
    gen rs_hiss "$raw" whitenoise bandpass 2200 1800 tremolo 11 35 gain -3
    gen rs_crackle "$raw" brownnoise highpass 1200 tremolo 37 90 gain -8
    mix rs_raw rs_hiss.wav rs_crackle.wav
    loopify rs_raw radio_static_loop 2
    save radio_static_loop quiet 1

    gen ro_click 0.02 whitenoise fade q 0.001 0.02 0.018
    gen ro_burst 0.3 whitenoise bandpass 2000 1500 fade q 0.01 0.3 0.2 gain -6
    at ro_burst_d 0.02 ro_burst
    mix radio_on ro_click.wav ro_burst_d.wav
    save radio_on ui
    gen rf_burst 0.2 whitenoise bandpass 1800 1400 fade q 0.005 0.2 0.15 gain -6
    at rf_click_d 0.2 ro_click
    mix radio_off rf_burst.wav rf_click_d.wav
    save radio_off ui
}

# --- security cameras: the hum of a camera, its pan motor, the tablet's camera switch and raise ---
security() {
    local raw
    raw=$(span 3)
    gen ch_mains "$raw" sine 60 gain -4
    gen ch_buzz "$raw" sine 120 gain -10
    gen ch_whine "$raw" sine 7400 gain -34
    gen ch_air "$raw" brownnoise lowpass 400 gain -22
    mix ch_raw ch_mains.wav ch_buzz.wav ch_whine.wav ch_air.wav
    loopify ch_raw camera_hum_loop 3
    save camera_hum_loop quiet 1

    gen ct_motor 1.4 sawtooth 190-240 bandpass 900 700 tremolo 31 40 fade q 0.08 1.4 0.25 gain -4
    gen ct_gear 1.4 pinknoise bandpass 2600 1200 tremolo 53 70 fade q 0.05 1.4 0.3 gain -16
    mix camera_turn ct_motor.wav ct_gear.wav
    save camera_turn quiet

    gen cc_snow 0.22 whitenoise bandpass 3200 2400 tremolo 60 80 fade q 0.003 0.22 0.12
    gen cc_tick 0.03 square 2400 fade q 0.001 0.03 0.025 gain -8
    mix camera_change cc_snow.wav cc_tick.wav
    save camera_change ui

    gen tr_swish 0.35 pinknoise lowpass 1800 fade q 0.08 0.35 0.2 gain -6
    gen tr_beep 0.08 sine 1320 fade q 0.005 0.08 0.04 gain -6
    at tr_beep_d 0.28 tr_beep
    mix tablet_raise tr_swish.wav tr_beep_d.wav
    save tablet_raise ui
}

source "$root/tools/sounds/world.sh"

all_steps=(footsteps floors doors more_doors drawers interface heartbeat sanity_drain ambient ambience sting stings
           creature creature_more music radio security props)
footsteps() {
    footstep 1 700 120 0.2
    footstep 2 850 105 0.22
    footstep 3 600 130 0.19
    footstep 4 780 95 0.24
}

# Names on the command line pick the steps that make them.
step_of() {
    case $1 in
        footstep_[0-9]) echo footsteps ;; footstep_*) echo floors ;;
        door_slam | door_break | closet_*) echo more_doors ;; door_*) echo doors ;; drawer_*) echo drawers ;;
        house_groan | ambience_*) echo ambience ;; sting_*) echo stings ;;
        monster_scrape | monster_scream) echo creature_more ;;
        vault_door | wick_loop | explosion | dig | valve_turn | water_drain | tablet_crackle_loop | gunshot | \
            ui_confirm | ui_back) echo props ;;
        pickup | ui_click) echo interface ;; heartbeat_loop) echo heartbeat ;;
        sanity_drain_loop) echo sanity_drain ;; ambient_drone_loop) echo ambient ;; sting) echo sting ;;
        monster_*) echo creature ;; music_*) echo music ;; radio_*) echo radio ;;
        camera_* | tablet_raise) echo security ;;
        *) echo "unknown sound: $1" >&2; exit 2 ;;
    esac
}
steps=("${all_steps[@]}")
if [ $# -gt 0 ]; then
    steps=()
    for n in "$@"; do steps+=("$(step_of "$n")"); done
    mapfile -t steps < <(printf '%s\n' "${steps[@]}" | sort -u)
fi
for step in "${steps[@]}"; do "$step"; done
du -ch "$out"/*.ogg | tail -1
