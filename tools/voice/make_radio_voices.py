#!/usr/bin/env python3
"""Speaks the accomplice's radio lines into assets/sounds/voice/<lang>/<string id>.ogg.

The lines are read from the game's two string tables (src/localization/GlobalStringDatabaseTable.cpp
and, for the lines written later, GlobalStringDatabaseExtraTable.cpp), the same rows the subtitles
show, so voice and subtitle always say the same thing. Every row of either table with an id in the
spoken range (301-399) is voiced; the first table's row wins where both have an id, as in the game. Each line is
spoken by espeak-ng in the accomplice's voice for its language, then sox makes it a radio: a
little overdrive, a band-pass of about 300-3400 Hz, a bed of static under the words and a click
as the talk button is pressed. Clips are mono 16 kHz Ogg Vorbis at low quality (they are small).
Deterministic for a given espeak-ng and sox (sox runs in repeatable mode). Needs espeak-ng and sox
with Ogg support (`tools/setup.sh test`).
    tools/voice/make_radio_voices.py            # every radio row, every language
    tools/voice/make_radio_voices.py --list     # print the rows it would speak
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
TABLES = [os.path.join(ROOT, "src", "localization", name)
          for name in ("GlobalStringDatabaseTable.cpp", "GlobalStringDatabaseExtraTable.cpp")]
OUT = os.path.join(ROOT, "assets", "sounds", "voice")

# The ids of radio and dialogue lines; the first table's own radio rows must all be there.
SPOKEN_IDS = range(301, 400)
FIRST_TABLE_RADIO_IDS = range(301, 315)
# Column order of the table, with the voice folder and espeak-ng voice of each language. The
# accomplice speaks with the "m3" variant (a lower, rougher man) in every language, so the voice
# stays his across languages and is unlike espeak-ng's default reader.
LANGUAGES = [("en", "en-us+m3"), ("es", "es+m3"), ("fr", "fr+m3"), ("pt", "pt-br+m3"), ("ru", "ru+m3")]
RATE = 16000
SPEED = 150  # words per minute

CALL = re.compile(r'(?:MakeNewString|Row)\(\s*(\d+)\s*,((?:\s*"(?:[^"\\]|\\.)*"\s*,?\s*)+)\)', re.S)
LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')


def unescape(text):
    return re.sub(r'\\(.)', lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), text)


def split_arguments(text):
    """The comma-separated arguments of a call's string part, commas inside literals kept."""
    args, current, pos = [], "", 0
    for lit in LITERAL.finditer(text):
        between = text[pos:lit.start()]
        if "," in between and current:
            args.append(current)
            current = ""
        current += lit.group(0)
        pos = lit.end()
    if current:
        args.append(current)
    return args


def read_rows(paths=TABLES):
    """{string id: [english, spanish, french, portuguese, russian]} of the tables, in order."""
    source = ""
    for path in paths:
        with open(path, encoding="utf-8") as f:
            source += f.read()
    rows = {}
    for m in CALL.finditer(source):
        # Arguments are separated by commas; literals side by side join, as in C++.
        texts = [unescape("".join(LITERAL.findall(arg))) for arg in split_arguments(m.group(2))]
        if len(texts) != 5:
            raise SystemExit("row %s has %d texts, not 5" % (m.group(1), len(texts)))
        rows.setdefault(int(m.group(1)), texts)  # the first row of an id wins, as in the game
    return rows


def run(*args):
    # sox in repeatable mode: the static is the same noise on every run.
    if args[0] == "sox":
        args = ("sox", "-R") + args[1:]
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def speak(text, voice, out_ogg, work):
    dry = os.path.join(work, "dry.wav")
    radio = os.path.join(work, "radio.wav")
    static = os.path.join(work, "static.wav")
    click = os.path.join(work, "click.wav")
    run("espeak-ng", "-v", voice, "-s", str(SPEED), "-w", dry, "--", text)
    # The radio: trim the silence, then band-pass and drive it a little, with a short tail.
    run("sox", dry, "-r", str(RATE), "-c", "1", radio, "silence", "1", "0.02", "0.5%", "reverse",
        "silence", "1", "0.02", "0.5%", "reverse", "overdrive", "6", "sinc", "300-3400", "gain", "-n", "-3",
        "pad", "0.08", "0.12")
    length = float(subprocess.run(["soxi", "-D", radio], check=True, capture_output=True, text=True).stdout)
    run("sox", "-n", "-r", str(RATE), "-c", "1", static, "synth", "%.3f" % length, "pinknoise",
        "sinc", "300-3400", "gain", "-n", "-30")
    run("sox", "-n", "-r", str(RATE), "-c", "1", click, "synth", "0.012", "square", "900", "gain", "-n", "-8",
        "fade", "0", "0.012", "0.008")
    mixed = os.path.join(work, "mixed.wav")
    run("sox", "-m", radio, static, mixed)
    run("sox", click, mixed, "-C", "-1", out_ogg)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--list", action="store_true", help="print the rows and stop")
    args = parser.parse_args()
    rows = read_rows()
    missing = [i for i in FIRST_TABLE_RADIO_IDS if i not in rows]
    if missing:
        raise SystemExit("the string table lacks radio rows %s" % missing)
    spoken = [i for i in SPOKEN_IDS if i in rows]
    if args.list:
        for i in spoken:
            print(i, " | ".join(rows[i]))
        return
    for tool in ("espeak-ng", "sox", "soxi"):
        if not shutil.which(tool):
            raise SystemExit("%s is needed" % tool)
    with tempfile.TemporaryDirectory() as work:
        for column, (folder, voice) in enumerate(LANGUAGES):
            os.makedirs(os.path.join(OUT, folder), exist_ok=True)
            for i in spoken:
                text = rows[i][column] or rows[i][0]
                speak(text, voice, os.path.join(OUT, folder, "%d.ogg" % i), work)
            print("voiced", len(spoken), "lines in", folder)


if __name__ == "__main__":
    sys.exit(main())
