#!/usr/bin/env python3
"""Makes the placeholder sound set from assets/audio/sounds.json.

  make_placeholder_sounds.py --out DIR      writes one mono 16-bit WAV per row into DIR
  make_placeholder_sounds.py --catalogue    rewrites assets/audio/clips.json (name, length, file)

The WAVs are build products (the build runs the first form into the build tree); the catalogue
is committed, so the game knows every clip's length without decoding a file.
Standard library only.
"""
import argparse
import json
import math
import os
import random
import struct
import sys
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, "..", "assets", "audio", "sounds.json")
CATALOGUE = os.path.join(HERE, "..", "assets", "audio", "clips.json")
PEAK = 0.6          # of full scale: leaves headroom when several cues overlap
FADE = 0.004        # s of fade in and out, so no clip starts or ends with a click
MUSIC_PEAK = 0.35   # the loops sit under the effects


def sample_count(row, rate):
    return int(round(row["length"] * rate))


def envelope(i, n, rate, decay=False):
    t = i / rate
    edge = min(1.0, t / FADE, (n - i) / (FADE * rate))
    return edge * (math.exp(-4.0 * i / n) if decay else 1.0)


def lowpass_noise(n, cutoff, rate, rng):
    # One-pole filter: a lower cut-off makes a duller, heavier thud.
    a = math.exp(-2.0 * math.pi * cutoff / rate)
    y, out = 0.0, []
    for _ in range(n):
        y = (1 - a) * rng.uniform(-1, 1) + a * y
        out.append(y)
    top = max(1e-9, max(abs(v) for v in out))
    return [v / top for v in out]


def tone(kind, phase):
    if kind == "square":
        return 1.0 if math.sin(phase) >= 0 else -1.0
    return math.sin(phase)


def render(row, rate):
    n = sample_count(row, rate)
    wave_kind = row["wave"]
    rng = random.Random(row["name"])  # the same bytes on every build
    out = []
    if wave_kind == "noise":
        noise = lowpass_noise(n, row["pitch"], rate, rng)
        out = [noise[i] * envelope(i, n, rate, decay=True) for i in range(n)]
    elif wave_kind == "noisesweep":
        a_from, a_to = row["pitch"], row["pitch2"]
        y = 0.0
        for i in range(n):
            cutoff = a_from + (a_to - a_from) * i / n
            a = math.exp(-2.0 * math.pi * cutoff / rate)
            y = (1 - a) * rng.uniform(-1, 1) + a * y
            swell = math.sin(math.pi * i / n)
            out.append(3.0 * y * swell * envelope(i, n, rate))
    elif wave_kind in ("square", "ping", "sweep", "twotone"):
        phase = 0.0
        for i in range(n):
            if wave_kind == "sweep":
                freq = row["pitch"] + (row["pitch2"] - row["pitch"]) * i / n
            elif wave_kind == "twotone":
                freq = row["pitch"] if i < n // 2 else row["pitch2"]
            else:
                freq = row["pitch"]
            phase += 2.0 * math.pi * freq / rate
            kind = "square" if wave_kind == "square" else "sine"
            out.append(tone(kind, phase) * envelope(i, n, rate, decay=wave_kind == "ping"))
    elif wave_kind in ("notes", "arpeggio"):
        pitches = row["pitches"]
        per = n // len(pitches) if wave_kind == "notes" else int(round(row["step"] * rate))
        phase = 0.0
        for i in range(n):
            k, j = divmod(i, per)
            freq = pitches[k % len(pitches)] if wave_kind == "arpeggio" else pitches[min(k, len(pitches) - 1)]
            phase += 2.0 * math.pi * freq / rate
            note = envelope(j, per, rate, decay=True)
            out.append(math.sin(phase) * note * envelope(i, n, rate))
    else:
        raise ValueError("%s: unknown wave %r" % (row["name"], wave_kind))
    peak = MUSIC_PEAK if wave_kind == "arpeggio" else PEAK
    return [max(-1.0, min(1.0, v)) * peak for v in out]


def write_wav(path, samples, rate):
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(rate)
        f.writeframes(b"".join(struct.pack("<h", int(round(v * 32767))) for v in samples))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", help="folder for the WAV files")
    parser.add_argument("--catalogue", action="store_true", help="rewrite assets/audio/clips.json")
    args = parser.parse_args()
    with open(TABLE) as f:
        table = json.load(f)
    rate = table["rate"]
    if args.catalogue:
        clips = [{"name": r["name"], "length": round(sample_count(r, rate) / rate, 6), "file": r["name"] + ".wav"}
                 for r in table["sounds"]]
        with open(CATALOGUE, "w") as f:
            json.dump({"clips": clips}, f, indent=2)
            f.write("\n")
    if args.out:
        os.makedirs(args.out, exist_ok=True)
        for row in table["sounds"]:
            write_wav(os.path.join(args.out, row["name"] + ".wav"), render(row, rate), rate)
    if not args.out and not args.catalogue:
        parser.print_usage(sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main())
