#!/usr/bin/env python3
"""Renders the music tracks and sound effects of sound_recipes.py with sox into assets/resources.

    tools/make_sounds.py                 # everything
    tools/make_sounds.py Sounds/click    # only recipes whose path contains the text

Needs sox with its Ogg Vorbis format (Debian: sox libsox-fmt-all); the build does not. The output
is deterministic for a given sox version. After rendering, each file is checked by check_sounds.py.
"""
import os
import random
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # keep tools/ free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_sounds  # noqa: E402
from sound_recipes import EFFECTS, TRACKS  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "resources")
RATE = 44100
OGG_QUALITY = "0"  # about 64 kbit/s: gentle pads need little

NOTE_STEPS = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def note_hz(name, octave_shift=0):
    letter, rest = name[0], name[1:]
    step = NOTE_STEPS[letter]
    while rest and rest[0] in "#b":
        step += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    octave = int(rest) + octave_shift
    return 440.0 * 2 ** ((step + 12 * (octave - 4)) / 12)


def sox(*args):
    subprocess.run(["sox", "-R", "-V1", *map(str, args)], check=True)


def silence(path, seconds):
    sox("-n", "-r", RATE, "-c", 1, "-b", 16, path, "trim", 0, f"{seconds:.4f}")


def render_pad(tmp, recipe, chord, index, start, seconds):
    """One chord as a slowly breathing pad (detuned pairs), fading into the next."""
    overlap = 2.0
    length = seconds + overlap
    tones = []
    for n in chord:
        hz = note_hz(n)
        tones += [recipe["pad_wave"], f"{hz:.3f}", recipe["pad_wave"], f"{hz * 1.004:.3f}"]
    tones += ["sine", f"{note_hz(chord[0], -1):.3f}"]  # the bass an octave below the root
    path = os.path.join(tmp, f"pad_{index:03d}.wav")
    sox("-n", "-r", RATE, "-c", len(tones) // 2, "-b", 16, path, "synth", f"{length:.3f}", *tones,
        "remix", "-", "lowpass", 1400, "tremolo", 0.15, 25,
        "fade", "h", overlap, f"{length:.3f}", overlap, "vol", 0.9 / (len(tones) // 2) ** 0.5,
        "pad", f"{start:.3f}")
    return path


def render_note(tmp, cache, wave, hz, step):
    key = (wave, round(hz, 3))
    if key not in cache:
        path = os.path.join(tmp, f"note_{len(cache):03d}.wav")
        sox("-n", "-r", RATE, "-c", 1, "-b", 16, path, "synth", f"{step:.4f}", wave, f"{hz:.3f}",
            "fade", "l", 0.01, f"{step:.4f}", f"{step * 0.6:.4f}", "vol", 0.35)
        cache[key] = path
    return cache[key]


def render_arpeggio(tmp, recipe):
    """The chord notes in the recipe's pattern, with a few random rests, between its entry and exit."""
    rng = random.Random(recipe["seed"])
    step, bar, seconds = recipe["step"], recipe["bar"], recipe["seconds"]
    rest = os.path.join(tmp, "rest.wav")
    silence(rest, step)
    cache, parts = {}, []
    t, i = 0.0, 0
    while t + step <= seconds:
        chord = recipe["chords"][int(t // bar) % len(recipe["chords"])]
        inside = recipe["arp_enters"] <= t <= seconds - recipe["arp_leaves"]
        if inside and rng.random() > 0.12:
            n = chord[recipe["pattern"][i % len(recipe["pattern"])]]
            parts.append(render_note(tmp, cache, recipe["arp_wave"], note_hz(n, recipe["arp_octave"]), step))
        else:
            parts.append(rest)
        t += step
        i += 1
    path = os.path.join(tmp, "arp.wav")
    sox(*parts, path)
    return path


def render_track(recipe):
    with tempfile.TemporaryDirectory() as tmp:
        bar, seconds = recipe["bar"], recipe["seconds"]
        pads, start, index = [], 0.0, 0
        while start < seconds:
            chord = recipe["chords"][index % len(recipe["chords"])]
            pads.append(render_pad(tmp, recipe, chord, index, start, min(bar, seconds - start)))
            start += bar
            index += 1
        pad = os.path.join(tmp, "pad.wav")
        sox("-m", *pads, pad, "trim", 0, seconds)
        arp = render_arpeggio(tmp, recipe)
        arp_stereo = os.path.join(tmp, "arp_stereo.wav")
        sox(arp, arp_stereo, "remix", "1v0.9", "1v0.55", "echo", 0.8, 0.7, recipe["step"] * 1500, 0.3)
        pad_stereo = os.path.join(tmp, "pad_stereo.wav")
        sox(pad, pad_stereo, "remix", "1", "1")
        mixed = os.path.join(tmp, "mix.wav")
        sox("-m", "-v", 1.0, pad_stereo, "-v", 0.6, arp_stereo, mixed, "trim", 0, seconds)
        target = output_path(recipe["path"], "ogg")
        sox(mixed, "-C", OGG_QUALITY, target, "reverb", 40, 50, 90, 100, 15, 0, "norm", -3,
            "fade", "t", 3, seconds, 5)
        return target


def render_effect(recipe):
    with tempfile.TemporaryDirectory() as tmp:
        layers = []
        for k, (seconds, start, *steps) in enumerate(recipe["layers"]):
            path = os.path.join(tmp, f"layer_{k}.wav")
            sox("-n", "-r", recipe["rate"], "-c", 1, "-b", 16, path, *steps, "pad", start)
            layers.append(path)
        mixed = os.path.join(tmp, "mix.wav")
        if len(layers) > 1:
            sox("-m", *layers, mixed)
        else:
            shutil.copy(layers[0], mixed)
        target = output_path(recipe["path"], recipe["format"])
        effects = ["pad", 0, 0.5, "reverb", 30, 50, 60, 100, 5, 0] if recipe.get("reverb") else []
        encoding = ["-C", OGG_QUALITY] if recipe["format"] == "ogg" else ["-b", 16]
        sox(mixed, *encoding, target, *effects, "norm", recipe["peak_db"])
        return target


def output_path(resource, ext):
    path = os.path.join(OUT, resource + "." + ext)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def main(filters):
    chosen = [(render_track, r) for r in TRACKS] + [(render_effect, r) for r in EFFECTS]
    chosen = [(f, r) for f, r in chosen if not filters or any(x in r["path"] for x in filters)]
    ok = True
    for render, recipe in chosen:
        path = render(recipe)
        problems = check_sounds.problems(path)
        size = os.path.getsize(path)
        print(f"{os.path.relpath(path, ROOT)}: {size / 1024:.0f} KiB" + ("; " + "; ".join(problems) if problems else ""))
        ok = ok and not problems
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
