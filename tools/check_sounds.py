#!/usr/bin/env python3
"""Checks the sound files by their statistics, since nobody listens to them while building:
each must hold sound (loud enough), never touch full scale (no clipping), and music tracks must
last one to three minutes and stay small.

    tools/check_sounds.py            # every file under assets/resources/Music and Sounds
    tools/check_sounds.py a.ogg ...  # the named files

Prints one line per file and exits with 1 when any file has a problem. Needs sox.
"""
import glob
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MIN_RMS_DB = -40.0       # quieter than this over the whole file counts as silent
MAX_PEAK_DB = -0.5       # closer to full scale than this risks clipping after decoding
MUSIC_SECONDS = (60.0, 180.0)
MUSIC_MAX_BYTES = 1536 * 1024


def stats(path):
    out = subprocess.run(["sox", path, "-n", "stats"], check=True, capture_output=True, text=True).stderr
    values = {}
    for line in out.splitlines():
        # "Pk lev dB      -3.00     -3.00     -3.12": the first number is the overall figure.
        m = re.match(r"^([A-Za-z][A-Za-z .]*?)\s+(-?inf|-?[0-9.]+)", line)
        if m:
            values[m.group(1)] = float(m.group(2))
    return values


def problems(path):
    s = stats(path)
    found = []
    rms, peak = s.get("RMS lev dB", -200.0), s.get("Pk lev dB", 0.0)
    if rms < MIN_RMS_DB:
        found.append(f"too quiet (RMS {rms:.1f} dB)")
    if peak > MAX_PEAK_DB:
        found.append(f"peak {peak:.2f} dB is at full scale")
    if s.get("Flat factor", 0.0) > 0:
        found.append("clipped runs of samples (flat factor > 0)")
    if "/Music/" in path.replace(os.sep, "/"):
        length = s.get("Length s", 0.0)
        if not MUSIC_SECONDS[0] <= length <= MUSIC_SECONDS[1]:
            found.append(f"length {length:.1f} s outside {MUSIC_SECONDS}")
        if os.path.getsize(path) > MUSIC_MAX_BYTES:
            found.append(f"file of {os.path.getsize(path) / 1024:.0f} KiB is too large")
    return found


def main(paths):
    if not paths:
        base = os.path.join(ROOT, "assets", "resources")
        paths = sorted(glob.glob(os.path.join(base, "Music", "**", "*.*"), recursive=True) +
                       glob.glob(os.path.join(base, "Sounds", "**", "*.*"), recursive=True))
    bad = 0
    for p in paths:
        s = stats(p)
        found = problems(p)
        bad += bool(found)
        print(f"{os.path.relpath(p, ROOT)}: {s.get('Length s', 0):.2f} s, RMS {s.get('RMS lev dB', 0):.1f} dB, "
              f"peak {s.get('Pk lev dB', 0):.1f} dB" + ("; " + "; ".join(found) if found else ""))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
