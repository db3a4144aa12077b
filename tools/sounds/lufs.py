#!/usr/bin/python3
"""Loudness meter after ITU-R BS.1770-4: K-weighting, 400 ms blocks overlapping by 75 %, an
absolute gate at -70 LUFS and a relative gate 10 LU under the absolute-gated level.

sox decodes the clip (any format it reads) and runs the two K-weighting biquads, whose
coefficients are worked out here for the clip's own sample rate; numpy does the gating.
A clip shorter than one block (a footstep, a click) is measured as one block of its own length,
so short one-shots get a figure that compares with longer ones.

  lufs.py FILE...                   integrated loudness (LUFS) and sample peak (dBFS) of each
  lufs.py --self-test               checks the meter against signals of known loudness
  lufs.py --gain TARGET CAP FILE [APPLIED]
                                    the gain in dB that brings FILE to TARGET LUFS without its
                                    peak passing CAP dBFS, plus APPLIED (the gain already in
                                    FILE); then how far the cap leaves it short (generate.sh)
"""
import math
import subprocess
import sys

import numpy as np

BLOCK_SECONDS = 0.4
STEP_SECONDS = 0.1
ABSOLUTE_GATE = -70.0
RELATIVE_GATE = -10.0
HEADROOM_DB = 12.0  # sox works in fixed point: the weighting is done this much lower, then undone


def k_weighting(rate):
    """The two biquads (b, a) of the K filter at this sample rate (BS.1770's 48 kHz filter,
    re-derived through the bilinear transform)."""
    f0, gain_db, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = math.tan(math.pi * f0 / rate)
    vh = 10.0 ** (gain_db / 20.0)
    vb = vh ** 0.4996667741545416
    a0 = 1.0 + k / q + k * k
    shelf = ((vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
             1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0)
    f0, q = 38.13547087602444, 0.5003270373238773
    k = math.tan(math.pi * f0 / rate)
    a0 = 1.0 + k / q + k * k
    highpass = (1.0, -2.0, 1.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0)
    return shelf, highpass


def info(path):
    def ask(flag):
        return int(subprocess.run(["soxi", flag, path], check=True, capture_output=True, text=True).stdout)
    return ask("-r"), ask("-c")


def decode(path, effects=()):
    """The clip as float samples, one row per frame."""
    rate, channels = info(path)
    raw = subprocess.run(["sox", "-V1", path, "-t", "raw", "-e", "floating-point", "-b", "32", "-"] + list(effects),
                         check=True, capture_output=True).stdout
    return np.frombuffer(raw, dtype="<f4").reshape(-1, channels).astype(np.float64), rate


def weighted(path):
    rate, _ = info(path)
    effects = ["gain", str(-HEADROOM_DB)]
    for b0, b1, b2, a0, a1, a2 in k_weighting(rate):
        effects += ["biquad"] + ["%.15g" % c for c in (b0, b1, b2, a0, a1, a2)]
    samples, rate = decode(path, effects)
    return samples * 10.0 ** (HEADROOM_DB / 20.0), rate


def block_powers(samples, rate):
    """Mean square of each gating block, summed over the channels (all weighted 1)."""
    length = int(round(BLOCK_SECONDS * rate))
    step = int(round(STEP_SECONDS * rate))
    frames = samples.shape[0]
    if frames == 0:
        return np.zeros(0)
    if frames < length:
        return np.array([np.mean(samples ** 2, axis=0).sum()])
    squares = np.concatenate([np.zeros((1, samples.shape[1])), np.cumsum(samples ** 2, axis=0)])
    starts = np.arange(0, frames - length + 1, step)
    return ((squares[starts + length] - squares[starts]) / length).sum(axis=1)


def loudness_of(power):
    return -0.691 + 10.0 * np.log10(power)


def integrated(powers):
    """Gated integrated loudness in LUFS; -inf for silence."""
    with np.errstate(divide="ignore"):
        levels = loudness_of(powers)
    kept = powers[levels > ABSOLUTE_GATE]
    if kept.size == 0:
        return -math.inf
    relative = loudness_of(kept.mean()) + RELATIVE_GATE
    kept = kept[loudness_of(kept) > relative]
    return float(loudness_of(kept.mean()))


def measure(path):
    """(integrated LUFS, sample peak dBFS, seconds) of a clip."""
    samples, rate = weighted(path)
    plain, _ = decode(path)
    peak = float(np.max(np.abs(plain))) if plain.size else 0.0
    peak_db = 20.0 * math.log10(peak) if peak > 0 else -math.inf
    return integrated(block_powers(samples, rate)), peak_db, plain.shape[0] / rate


def gain_to(path, target, cap):
    """The gain to apply, and how many dB the peak cap leaves it short of the target."""
    lufs, peak, _ = measure(path)
    if not math.isfinite(lufs):
        raise SystemExit(path + ": silent")
    return min(target - lufs, cap - peak), max(0.0, (target - lufs) - (cap - peak))


def write_wav(path, samples, rate):
    """Writes float samples (frames x channels) as 16-bit PCM."""
    import wave
    with wave.open(path, "wb") as w:
        w.setnchannels(samples.shape[1])
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes((np.clip(samples, -1.0, 1.0) * 32767.0).round().astype("<i2").tobytes())


def self_test():
    """Known answers: a 997 Hz sine at -20 dBFS reads -23.0 LUFS in one channel and -20.0 in two,
    at any sample rate; silence after it is gated out; a quiet tail under the relative gate is
    too. Returns the failures, empty when the meter is right."""
    import os
    import tempfile

    def tone(rate, seconds, db, channels=1):
        t = np.arange(int(rate * seconds)) / rate
        wave_ = 10.0 ** (db / 20.0) * np.sin(2.0 * math.pi * 997.0 * t)
        return np.repeat(wave_[:, None], channels, axis=1)

    cases = [
        ("mono 48 kHz", 48000, tone(48000, 5, -20), -23.0),
        ("mono 22.05 kHz", 22050, tone(22050, 5, -20), -23.0),
        ("stereo 44.1 kHz", 44100, tone(44100, 5, -20, 2), -20.0),
        ("tone then silence", 22050, np.concatenate([tone(22050, 4, -20), np.zeros((22050 * 4, 1))]), -23.0),
        ("tone then a tail 30 dB down", 22050, np.concatenate([tone(22050, 4, -20), tone(22050, 4, -50)]), -23.0),
    ]
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        for name, rate, samples, expected in cases:
            path = os.path.join(folder, "case.wav")
            write_wav(path, samples, rate)
            loudness, _, _ = measure(path)
            if abs(loudness - expected) > 0.15:
                failures.append("%s: %.2f LUFS, expected %.1f" % (name, loudness, expected))
    return failures


def main(argv):
    if argv == ["--self-test"]:
        failures = self_test()
        print("\n".join(failures) if failures else "the meter reads its known answers")
        return 1 if failures else 0
    if len(argv) >= 4 and argv[0] == "--gain":
        gain, short = gain_to(argv[3], float(argv[1]), float(argv[2]))
        applied = float(argv[4]) if len(argv) > 4 else 0.0  # already in the file measured
        print("%.2f %.2f" % (gain + applied, short))
        return 0
    if not argv:
        print(__doc__)
        return 2
    for path in argv:
        lufs, peak, seconds = measure(path)
        print("%7.1f LUFS  %6.1f dBFS  %6.2f s  %s" % (lufs, peak, seconds, path))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
