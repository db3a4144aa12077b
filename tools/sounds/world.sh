# The house's own sounds, sourced by generate.sh (uses its gen/mix/at/save/loopify helpers):
# footsteps per floor kind, slams and broken doors, the closet, the areas' ambience, the Ruveva's
# scrapes and scream, the sharp stings, props and the ending's gunshot.

# --- footsteps per floor kind: four variants each; footstep_1..4 are the wooden boards ---
# step_tile N PITCH LEN: a hard heel click with a short ring in a bare room.
step_tile() {
    gen "tc$1" 0.012 whitenoise highpass 1800 fade q 0.0005 0.012 0.01
    gen "tr$1" "$3" sine "$2" sine "$(calc "$2 * 2.7")" remix - fade q 0.001 "$3" "$(calc "$3 - 0.005")" gain -14
    gen "tt$1" 0.08 brownnoise lowpass 500 fade q 0.001 0.08 0.07 gain -4
    mix "footstep_tile_$1" "tc$1.wav" "tr$1.wav" "tt$1.wav"
    save "footstep_tile_$1" step 2 reverb 20 60 20 pad 0 0.1
}
# step_carpet N CUT LEN: a soft muffled press with a little fibre rustle.
step_carpet() {
    gen "cp$1" "$3" brownnoise lowpass "$2" fade q 0.02 "$3" "$(calc "$3 - 0.03")"
    gen "cr$1" "$3" pinknoise bandpass 2500 1500 fade q 0.03 "$3" "$(calc "$3 - 0.04")" gain -22
    mix "footstep_carpet_$1" "cp$1.wav" "cr$1.wav"
    save "footstep_carpet_$1" step
}
# step_gravel N CENTRE RATE LEN: stones grinding under the sole, crunch by crunch.
step_gravel() {
    gen "gv$1" "$4" whitenoise bandpass "$2" 1800 tremolo "$3" 95 tremolo "$(calc "$3 * 1.7")" 80 \
        fade q 0.01 "$4" "$(calc "$4 - 0.05")"
    gen "gt$1" 0.1 brownnoise lowpass 400 fade q 0.002 0.1 0.09 gain -6
    mix "footstep_gravel_$1" "gv$1.wav" "gt$1.wav"
    save "footstep_gravel_$1" step
}
# step_grass N CENTRE LEN: blades brushing the shoe and a soft soil thud.
step_grass() {
    gen "gs$1" "$3" pinknoise bandpass "$2" 2500 tremolo 31 50 fade q 0.05 "$3" "$(calc "$3 - 0.07")"
    gen "gd$1" 0.12 brownnoise lowpass 250 fade q 0.01 0.12 0.1 gain -8
    mix "footstep_grass_$1" "gs$1.wav" "gd$1.wav"
    save "footstep_grass_$1" step
}
# step_stone N CUT LEN: a heel striking flagstones, a short grit scrape and the hard room after it.
step_stone() {
    gen "sc$1" 0.01 whitenoise highpass 1200 fade q 0.0005 0.01 0.008 gain -12
    gen "sb$1" "$3" brownnoise lowpass "$2" fade q 0.001 "$3" "$(calc "$3 - 0.01")"
    gen "sg$1" 0.05 pinknoise bandpass 4200 2000 fade q 0.002 0.05 0.045 gain -20
    at "sg$1d" 0.015 "sg$1"
    mix "footstep_stone_$1" "sc$1.wav" "sb$1.wav" "sg$1d.wav"
    save "footstep_stone_$1" step 2 reverb 30 50 40 pad 0 0.1
}
floors() {
    step_tile 1 2100 0.07; step_tile 2 2350 0.06; step_tile 3 1950 0.08; step_tile 4 2250 0.065
    step_carpet 1 260 0.2; step_carpet 2 300 0.18; step_carpet 3 240 0.22; step_carpet 4 280 0.19
    step_gravel 1 2600 47 0.3; step_gravel 2 3000 53 0.27; step_gravel 3 2300 41 0.33; step_gravel 4 2800 59 0.29
    step_grass 1 3200 0.32; step_grass 2 3600 0.28; step_grass 3 2900 0.35; step_grass 4 3400 0.3
    step_stone 1 420 0.11; step_stone 2 460 0.1; step_stone 3 400 0.12; step_stone 4 440 0.105
}

# --- doors slammed and broken, the closet ---
more_doors() {
    thump slam_hit 0.5
    gen slam_boom 0.9 brownnoise lowpass 220 fade q 0.003 0.9 0.85
    gen slam_rattle 0.25 whitenoise bandpass 2500 900 tremolo 40 90 fade q 0.002 0.25 0.2 gain -14
    at slam_rattle_d 0.03 slam_rattle
    mix door_slam slam_hit.wav slam_boom.wav slam_rattle_d.wav
    save door_slam door 2 reverb 40 50 60

    # a blow on the leaf, wood splitting, splinters falling
    thump brk_hit 0.35
    gen brk_crack 0.5 whitenoise bandpass 1800 1400 tremolo 70 95 overdrive 10 fade q 0.001 0.5 0.4
    at brk_crack_d 0.05 brk_crack
    gen brk_bits 0.6 pinknoise highpass 2500 tremolo 33 90 fade q 0.05 0.6 0.5 gain -10
    at brk_bits_d 0.4 brk_bits
    mix door_break brk_hit.wav brk_crack_d.wav brk_bits_d.wav
    save door_break door 2 reverb 30 50 50

    # the wardrobe: a light, higher creak and a hollow knock of a thin panel
    creak cl_creak 0.6 60 78
    gen cl_knock 0.15 sine 180-120 fade q 0.002 0.15 0.14
    at cl_knock_d 0.55 cl_knock
    mix closet_close cl_creak.wav cl_knock_d.wav
    save closet_close door
    latch cl_latch
    creak cl_creak2 0.7 70 58
    at cl_creak2_d 0.05 cl_creak2
    mix closet_open cl_latch.wav cl_creak2_d.wav
    save closet_open door
}

# --- ambience per area: loops a level plays under everything ---
# groan NAME SECONDS: the timbers of a big house settling far away.
groan() {
    gen "$1" "$2" sawtooth 38:52 sawtooth 39:50 remix - tremolo 3 40 overdrive 6 bandpass 300 200 lowpass 500 \
        fade q "$(calc "$2 * 0.3")" "$2" "$(calc "$2 * 0.4")"
}
drop() {  # drop NAME PITCH: one drip into standing water
    gen "$1" 0.12 sine "$2-$(calc "$2 * 0.55")" fade q 0.001 0.12 0.11
}
ambience() {
    local raw
    groan house_groan 3.5
    save house_groan ambience 2 reverb 70 50 100 gain -3

    raw=$(span 12)
    gen ah_hum "$raw" sine 55 sine 55.2 remix - tremolo 0.17 30 gain -10
    gen ah_air "$raw" brownnoise lowpass 250 tremolo 0.08 50 gain -4
    groan ah_groan 3
    at ah_groan_d 5 ah_groan
    mix ambience_house_raw ah_hum.wav ah_air.wav ah_groan_d.wav
    s "$work/ambience_house_raw.wav" "$work/ambience_house_raw2.wav" reverb 60 50 100 trim 0 "$raw"
    loopify ambience_house_raw2 ambience_house_loop 12
    save ambience_house_loop ambience 1

    # the basement: a low boiler rumble, close walls, a slow drip
    gen ab_rumble "$raw" brownnoise lowpass 120 tremolo 0.25 30
    gen ab_hum "$raw" sine 48 sine 96 remix - gain -12
    drop ab_drop 900
    for t in 1.3 4.7 8.1 11.2; do at "ab_drop_$t" "$t" ab_drop; done
    mix ab_mix ab_rumble.wav ab_hum.wav ab_drop_1.3.wav ab_drop_4.7.wav ab_drop_8.1.wav ab_drop_11.2.wav
    s "$work/ab_mix.wav" "$work/ab_raw.wav" reverb 40 60 40 trim 0 "$raw"
    loopify ab_raw ambience_basement_loop 12
    save ambience_basement_loop ambience 1

    # the grounds at night: wind that swells and whistles, leaves, a far owl-less silence
    gen ag_wind "$raw" brownnoise bandpass 400 300 tremolo 0.083 70
    gen ag_gust "$raw" pinknoise bandpass 1100 500 tremolo 0.25 85 gain -8
    gen ag_whistle "$raw" pinknoise bandpass 1900 60 tremolo 0.167 90 gain -4
    gen ag_leaves "$raw" whitenoise highpass 4000 tremolo 13 60 tremolo 0.25 90 gain -26
    mix ag_raw ag_wind.wav ag_gust.wav ag_whistle.wav ag_leaves.wav
    loopify ag_raw ambience_grounds_loop 12
    save ambience_grounds_loop ambience 1

    # the waterworks: drips at uneven times into a tiled cistern, pipes humming
    gen aw_pipe "$raw" sine 74 sine 111 remix - tremolo 0.5 20 gain -14
    gen aw_flow "$raw" brownnoise bandpass 500 300 tremolo 3 30 gain -12
    drop aw_d1 1400
    drop aw_d2 1100
    drop aw_d3 1700
    local i=0 list=()
    for t in 0.6 1.9 2.4 4.1 5.6 6.0 7.7 9.2 10.1 11.6; do
        i=$((i + 1))
        at "aw_at$i" "$t" "aw_d$((i % 3 + 1))"
        list+=("aw_at$i.wav")
    done
    mix aw_mix aw_pipe.wav aw_flow.wav "${list[@]}"
    s "$work/aw_mix.wav" "$work/aw_raw.wav" reverb 80 40 100 trim 0 "$raw"
    loopify aw_raw ambience_waterworks_loop 12
    save ambience_waterworks_loop ambience 1

    # the attic: wind on the roof, beams creaking now and then
    gen at_wind "$raw" brownnoise bandpass 300 200 tremolo 0.125 60
    gen at_roof "$raw" pinknoise bandpass 1400 700 tremolo 0.2 80 gain -14
    creak at_c1 1.2 28 34
    creak at_c2 0.9 36 30
    at at_c1_d 2.5 at_c1
    at at_c2_d 8.2 at_c2
    mix at_creaks at_c1_d.wav at_c2_d.wav
    s "$work/at_creaks.wav" "$work/at_creaks_q.wav" lowpass 1200 gain -12
    mix at_mix at_wind.wav at_roof.wav at_creaks_q.wav
    s "$work/at_mix.wav" "$work/at_raw.wav" trim 0 "$raw"
    loopify at_raw ambience_attic_loop 12
    save ambience_attic_loop ambience 1
}

# --- the Ruveva: claws on boards, and its scream when it takes the player ---
creature_more() {
    gen sc_claw 0.9 whitenoise bandpass 2600 1200 tremolo 27 90 fade q 0.08 0.9 0.3
    gen sc_screech 0.9 sawtooth 820:760 bandpass 1600 300 tremolo 9 60 fade q 0.2 0.9 0.4 gain -16
    gen sc_drag 0.9 brownnoise lowpass 500 tremolo 5 50 fade q 0.1 0.9 0.3 gain -6
    mix monster_scrape sc_claw.wav sc_screech.wav sc_drag.wav
    save monster_scrape effect 2 reverb 30 50 40

    gen sr_voice 1.4 sawtooth 340:880 sawtooth 352:905 sawtooth 171:440 remix - tremolo 31 40 overdrive 20 \
        bandpass 1500 1400 fade q 0.02 1.4 0.6
    gen sr_rasp 1.4 whitenoise bandpass 3000 2000 fade q 0.02 1.4 0.7 gain -8
    gen sr_sub 0.8 sine 90-40 fade q 0.01 0.8 0.7 gain -4
    mix monster_scream sr_voice.wav sr_rasp.wav sr_sub.wav
    save monster_scream sting 2 reverb 40 50 60
}

# --- stings: short, sharp, startling; peaks stay under -3 dBFS ---
stings() {
    gen ss_stab 1.2 sawtooth 622 sawtooth 659 sawtooth 932 sawtooth 1245 remix - highpass 300 \
        fade q 0.002 1.2 1.1
    gen ss_hit 0.15 whitenoise highpass 2000 fade q 0.001 0.15 0.14 gain -6
    mix sting_sharp ss_stab.wav ss_hit.wav
    save sting_sharp sting 2 reverb 40 50 70

    gen sl_boom 2.2 sine 55-28 fade q 0.002 2.2 2.1
    gen sl_brass 2.2 sawtooth 55 sawtooth 58.3 sawtooth 77.8 remix - lowpass 700 fade q 0.01 2.2 2.0 gain -6
    mix sting_low sl_boom.wav sl_brass.wav
    save sting_low sting 2 reverb 60 50 100
}

# --- props: the vault door, dynamite, the grave, the valve, the tablet, the gun (page turns: make_journal_sounds.sh) ---
props() {
    # the vault: bolts drawn one by one, then the heavy door grinding round on its hinge
    latch vb1
    gen vb_clunk 0.2 sine 120-70 fade q 0.002 0.2 0.18
    mix vb_bolt vb1.wav vb_clunk.wav
    at vb_b1 0 vb_bolt; at vb_b2 0.35 vb_bolt; at vb_b3 0.7 vb_bolt
    gen vb_grind 3.5 brownnoise lowpass 300 tremolo 2 40 fade q 0.5 3.5 0.8
    gen vb_groan 3.5 sawtooth 52:44 bandpass 400 250 tremolo 5 40 fade q 0.6 3.5 1 gain -8
    mix vb_move vb_grind.wav vb_groan.wav
    at vb_move_d 1 vb_move
    thump vb_end 0.6
    at vb_end_d 4.4 vb_end
    mix vault_door vb_b1.wav vb_b2.wav vb_b3.wav vb_move_d.wav vb_end_d.wav
    save vault_door door 2 reverb 60 50 80

    # the wick: a burning fuse spitting sparks (a loop)
    local raw
    raw=$(span 2)
    gen wk_hiss "$raw" whitenoise highpass 2500 tremolo 17 60 gain -6
    gen wk_spit "$raw" whitenoise bandpass 4000 2000 tremolo 43 95 tremolo 7 90 gain -8
    mix wk_raw wk_hiss.wav wk_spit.wav
    loopify wk_raw wick_loop 2
    save wick_loop effect 1

    # the explosion: a crack, a long rumble and debris
    gen ex_crack 0.25 whitenoise lowpass 6000 fade q 0.001 0.25 0.23
    gen ex_boom 3 brownnoise lowpass 300 fade q 0.003 3 2.8 overdrive 10
    gen ex_sub 1.8 sine 60-22 fade q 0.002 1.8 1.7
    gen ex_debris 1.8 pinknoise bandpass 1800 1500 tremolo 23 90 fade q 0.1 1.8 1.5 gain -12
    at ex_debris_d 0.6 ex_debris
    mix explosion ex_crack.wav ex_boom.wav ex_sub.wav ex_debris_d.wav
    save explosion loud 2 reverb 70 50 100

    # digging: the blade biting in, earth lifted and thrown
    gen dg_chink 0.06 sine 2300 sine 3400 remix - fade q 0.001 0.06 0.05 gain -10
    gen dg_bite 0.3 brownnoise lowpass 700 fade q 0.005 0.3 0.25
    gen dg_soil 0.5 pinknoise bandpass 1400 1000 tremolo 19 70 fade q 0.05 0.5 0.35 gain -6
    at dg_soil_d 0.55 dg_soil
    mix dig dg_chink.wav dg_bite.wav dg_soil_d.wav
    save dig effect 2 compand 0.001,0.05 -24,-24,-6,-16 0 -90 0.001

    # the valve: a stiff wheel squeaking round, and the water draining away
    gen vl_squeak 1.6 sawtooth 540:610 bandpass 1400 500 tremolo 4 80 fade q 0.1 1.6 0.3 gain -6
    gen vl_grind 1.6 brownnoise bandpass 500 300 tremolo 9 60 fade q 0.1 1.6 0.3
    mix valve_turn vl_squeak.wav vl_grind.wav
    save valve_turn door
    gen wd_gurgle 6 brownnoise bandpass 350 250 tremolo 7 90 tremolo 2.3 60 fade q 0.5 6 2.5
    gen wd_rush 6 pinknoise bandpass 900 700 tremolo 0.5 50 fade q 1 6 3 gain -6
    gen wd_glug 6 sine 120-60 tremolo 3 95 fade q 0.5 6 3 gain -12
    mix water_drain wd_gurgle.wav wd_rush.wav wd_glug.wav
    save water_drain effect 2 reverb 50 50 60

    # the tablet's picture breaking up near the creature (a loop)
    raw=$(span 2)
    gen tc_snow "$raw" whitenoise bandpass 3500 2500 tremolo 23 90 gain -4
    gen tc_pop "$raw" square 60 highpass 800 tremolo 11 95 gain -14
    gen tc_buzz "$raw" sawtooth 120 lowpass 1500 tremolo 3 80 gain -12
    mix tc_raw tc_snow.wav tc_pop.wav tc_buzz.wav
    loopify tc_raw tablet_crackle_loop 2
    save tablet_crackle_loop effect 1

    # the gunshot at the end: a crack and its echo down the road
    gen gs_crack 0.04 whitenoise fade q 0.0005 0.04 0.035
    gen gs_body 0.5 brownnoise lowpass 1500 fade q 0.001 0.5 0.48
    gen gs_thump 0.3 sine 80-40 fade q 0.001 0.3 0.28
    mix gunshot gs_crack.wav gs_body.wav gs_thump.wav
    save gunshot loud 2 reverb 80 50 100 pad 0 1.5

    # interface: a confirming tick and a softer back
    gen ui_ok1 0.05 sine 1400 fade q 0.001 0.05 0.045
    gen ui_ok2 0.06 sine 2100 fade q 0.001 0.06 0.055
    at ui_ok2_d 0.05 ui_ok2
    mix ui_confirm ui_ok1.wav ui_ok2_d.wav
    save ui_confirm ui
    gen ui_back 0.06 sine 1500-900 fade q 0.001 0.06 0.05
    save ui_back ui
}
