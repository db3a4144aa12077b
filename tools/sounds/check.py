#!/usr/bin/python3
"""Measures every clip in assets/sounds/ (made by generate.sh, make_journal_sounds.sh and
tools/voice/) against its loudness class: integrated loudness within the class's range, sample
peak under its cap, nothing silent.

  tools/sounds/check.py [SOUNDS_DIR]     prints each clip's figures; exit 1 when one is off
"""
import fnmatch
import math
import multiprocessing
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import lufs  # noqa: E402

# (pattern, class, lowest LUFS, highest LUFS, peak cap dBFS): the first pattern that matches wins.
# generate.sh brings each class to the middle of its range (level_of holds the same targets).
CLASSES = [
    ("voice/*", "voice", -30.0, -12.0, -0.5),
    ("music_*", "music", -24.5, -21.5, -1.0),
    ("ambien*", "ambience", -24.5, -21.5, -1.0),
    ("sanity_drain_loop*", "ambience", -24.5, -21.5, -1.0),
    ("house_groan*", "ambience", -24.5, -21.5, -1.0),
    ("footstep_*", "step", -20.5, -15.5, -1.0),
    ("door_*", "door", -21.0, -15.5, -1.0),
    ("drawer_*", "door", -21.0, -15.5, -1.0),
    ("closet_*", "door", -21.0, -15.5, -1.0),
    ("vault_door*", "door", -21.0, -15.5, -1.0),
    ("valve_turn*", "door", -21.0, -15.5, -1.0),
    ("hatch_*", "door", -21.0, -15.5, -1.0),
    ("sting*", "sting", -22.0, -12.0, -3.0),
    ("monster_scream*", "sting", -22.0, -12.0, -3.0),
    ("explosion*", "loud", -20.0, -13.0, -1.0),
    ("gunshot*", "loud", -21.0, -13.0, -1.0),
    ("camera_hum_loop*", "quiet", -31.0, -25.0, -6.0),
    ("camera_turn*", "quiet", -31.0, -25.0, -6.0),
    ("radio_static_loop*", "quiet", -31.0, -25.0, -6.0),
    ("ui_*", "ui", -25.0, -19.0, -3.0),
    ("pickup*", "ui", -25.0, -19.0, -3.0),
    ("page_turn*", "ui", -25.0, -19.0, -3.0),
    ("journal_open*", "ui", -25.0, -19.0, -3.0),
    ("scrapbook_entry*", "ui", -25.0, -19.0, -3.0),
    ("radio_on*", "ui", -25.0, -19.0, -3.0),
    ("radio_off*", "ui", -25.0, -19.0, -3.0),
    ("camera_change*", "ui", -25.0, -19.0, -3.0),
    ("tablet_raise*", "ui", -25.0, -19.0, -3.0),
    ("*", "effect", -23.0, -17.0, -1.0),
]


def class_of(relative):
    for pattern, name, low, high, cap in CLASSES:
        if fnmatch.fnmatch(relative, pattern):
            return name, low, high, cap
    raise AssertionError("the table ends in a catch-all")


def clips(root):
    for folder, _, files in os.walk(root):
        for f in sorted(files):
            if f.endswith((".ogg", ".wav")):
                yield os.path.relpath(os.path.join(folder, f), root).replace(os.sep, "/")


def main(argv):
    root = argv[0] if argv else os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../assets/sounds")
    faults = ["meter: " + f for f in lufs.self_test()]
    names = sorted(clips(root))
    count = len(names)
    with multiprocessing.Pool(min(4, os.cpu_count() or 1)) as pool:
        figures = pool.map(lufs.measure, [os.path.join(root, rel) for rel in names])
    for rel, (loudness, peak, _) in zip(names, figures):
        name, low, high, cap = class_of(rel)
        verdict = "ok"
        if not math.isfinite(loudness):
            verdict = "silent"
        elif not low <= loudness <= high:
            verdict = "loudness %.1f LUFS outside %.1f..%.1f" % (loudness, low, high)
        elif peak > cap:
            verdict = "peak %.1f dBFS over %.1f" % (peak, cap)
        print("%7.1f LUFS %6.1f dBFS %-9s %-4s %s" % (loudness, peak, name, "ok" if verdict == "ok" else "OFF", rel))
        if verdict != "ok":
            faults.append("%s (%s): %s" % (rel, name, verdict))
    if count == 0:
        faults.append("no clips under " + root)
    for f in faults:
        print("off: " + f, file=sys.stderr)
    print("%d clips, %d off" % (count, len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
