# Sourced by the sound scripts (they set root, work, out and s): brings each clip to the
# loudness of its class, measured with tools/sounds/lufs.py, as it is encoded.
# Loudness classes: the integrated loudness (LUFS) each kind of clip is brought to and the peak
# (dBFS) it may not pass, measured with tools/sounds/lufs.py (check.py holds the same table).
level_of() {
    case $1 in
        music | ambience) echo "-23 -1.5" ;;
        step | door) echo "-18 -1.5" ;;
        sting) echo "-14 -3.5" ;;       # scares startle but never hurt
        effect) echo "-20 -1.5" ;;
        loud) echo "-16 -1.5" ;;        # the explosion and the gunshot
        ui) echo "-22 -3" ;;
        quiet) echo "-28 -6" ;;         # hums and hisses that sit under everything
        *) echo "unknown loudness class: $1" >&2; exit 2 ;;
    esac
}
# save NAME CLASS [QUALITY] [EFFECTS...]: the work file NAME through EFFECTS, brought to its
# class's loudness, encoded.
save() {
    local name=$1 quality=${3:-2} target cap gain short
    read -r target cap <<<"$(level_of "$2")"
    s "$work/$name.wav" "$work/${name}_fx.wav" "${@:4}" gain -n -6
    read -r gain short <<<"$(lufs --gain "$target" "$cap" "$work/${name}_fx.wav")"
    if awk "BEGIN { exit !($short > 1) }"; then
        # Too peaky to reach its loudness: squeeze the top 12 dB of the transients 3:1 first.
        s "$work/${name}_fx.wav" "$work/${name}_lim.wav" compand 0.001,0.06 -18,-18,-6,-14 0 -90 0.001 gain -n -6
        mv "$work/${name}_lim.wav" "$work/${name}_fx.wav"
        read -r gain short <<<"$(lufs --gain "$target" "$cap" "$work/${name}_fx.wav")"
    fi
    s "$work/${name}_fx.wav" -C "$quality" "$out/$name.ogg" gain "$gain"
    # The encoder moves peaks and loudness a little; one correction from the encoded file.
    read -r gain short <<<"$(lufs --gain "$target" "$cap" "$out/$name.ogg" "$gain")"
    s "$work/${name}_fx.wav" -C "$quality" "$out/$name.ogg" gain "$gain"
}
lufs() { /usr/bin/python3 "$root/tools/sounds/lufs.py" "$@"; }
