#!/usr/bin/env python3
"""Long headless runs of the real executable under random input, to find crashes, error lines and
memory that grows with time.

For each scene a person spends time in, the run is split into segments, each in another interface
language, each fed a random input script made from a fixed seed: taps, drags, pinches, wheel turns and
keys anywhere on the screen, so buttons get pressed and scenes change as they would under a child's
hands. A segment that ends early (a tap on "Exit") is followed by the next one. The resident memory
of each segment is sampled while it runs; memory is flat when the last quarter's peak stays within
10 % of the peak of everything before it (a scene change in the middle raises the plateau once; memory
that keeps growing to the end does not pass).

    tools/soak.py --exe build/orrery                       # 100 000 frames a scene
    tools/soak.py --exe build/orrery --frames 20000 --scenes menu

Exit status 0 when every segment ran without a crash or an error line and memory stayed flat.
"""
import argparse
import json
import os
import random
import re
import subprocess
import sys
import tempfile
import time

LANGUAGES = ["English", "German", "Spanish", "French", "Chinese", "Japanese", "Russian", "Korean", "Italian",
             "Vietnamese"]
KEYS = ["escape", "return", "space", "tab", "up", "down", "left", "right", "backspace", "a", "7"]
WIDTH, HEIGHT = 1280, 720
FLAT_RATIO = 1.10


def build_scenes(data_dir):
    with open(os.path.join(data_dir, "build.json"), encoding="utf-8") as f:
        text = re.sub(r"^\s*//.*$", "", f.read(), flags=re.M)
    scenes = json.loads(text)["scenes"]
    # The start-up and loading scenes pass by on their own; the rest are where a person stays.
    return [s for s in scenes if s not in ("SceneCustomCode", "loading")]


def random_script(rng, frames):
    """One action every few frames; the last line ends nothing early, the frame count does."""
    lines = []
    frame = 30
    while frame < frames - 10:
        x, y = rng.uniform(0, WIDTH - 1), rng.uniform(0, HEIGHT - 1)
        kind = rng.choices(["tap", "drag", "pinch", "wheel", "key", "move"], weights=[40, 20, 8, 10, 7, 15])[0]
        if kind == "tap":
            lines.append(f"at {frame} tap {x:.0f} {y:.0f}")
        elif kind == "drag":
            x2, y2 = rng.uniform(0, WIDTH - 1), rng.uniform(0, HEIGHT - 1)
            lines.append(f"at {frame} drag {x:.0f} {y:.0f} {x2:.0f} {y2:.0f} {rng.randint(2, 30)}")
        elif kind == "pinch":
            cx, cy = rng.uniform(200, WIDTH - 200), rng.uniform(150, HEIGHT - 150)
            a, b = rng.uniform(40, 300), rng.uniform(40, 300)
            lines.append(f"at {frame} pinch {cx:.0f} {cy:.0f} {a:.0f} {b:.0f} {rng.randint(3, 20)}")
        elif kind == "wheel":
            lines.append(f"at {frame} wheel {rng.choice([-3, -1, 1, 3])}")
        elif kind == "key":
            lines.append(f"at {frame} key {rng.choice(KEYS)}")
        else:
            lines.append(f"at {frame} move {x:.0f} {y:.0f}")
        frame += rng.randint(2, 40)
        if kind in ("drag", "pinch"):
            frame += 32  # let the gesture end before the next one starts
    return "\n".join(lines) + "\n"


def rss_kb(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def run_segment(exe, scene, language, frames, seed, workdir):
    rng = random.Random(seed)
    script = os.path.join(workdir, f"{scene}-{seed}.txt")
    log = os.path.join(workdir, f"{scene}-{seed}.log")
    prefs = os.path.join(workdir, f"{scene}-{seed}.sqlite")
    with open(script, "w") as f:
        f.write(random_script(rng, frames))
    args = [exe, "--headless", "--frames", str(frames), "--screen", f"{WIDTH}x{HEIGHT}", "--language", language,
            "--seed", str(seed), "--input", script, "--log", log, "--prefs", prefs]
    if scene != "menu":
        args += ["--scene", scene]
    start = time.monotonic()
    proc = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    samples = []  # (seconds, kB)
    while proc.poll() is None:
        samples.append((time.monotonic() - start, rss_kb(proc.pid)))
        time.sleep(0.5)
    stderr = proc.stderr.read().decode(errors="replace")
    seconds = time.monotonic() - start
    errors = []
    scenes = 0
    if os.path.exists(log):
        with open(log, encoding="utf-8", errors="replace") as f:
            lines = f.readlines()
        errors = [l.rstrip() for l in lines if l.startswith("error ") or l.startswith("exception ")]
        scenes = sum(1 for l in lines if l.startswith("info Scene loaded: ")) - 2  # past start-up and loading
    return {"status": proc.returncode, "seconds": seconds, "samples": [s for s in samples if s[1] > 0],
            "errors": errors, "scenes": max(0, scenes), "stderr": stderr.strip(), "script": script, "log": log}


def flatness(samples):
    """Peak of the last quarter over the peak before it; None when the run was too short."""
    if len(samples) < 8:
        return None
    end = samples[-1][0]
    early = [kb for t, kb in samples if t < end * 0.75] or [samples[0][1]]
    late = [kb for t, kb in samples if t >= end * 0.75]
    return max(late) / max(early)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--exe", default="build/orrery")
    ap.add_argument("--data", default="assets")
    ap.add_argument("--frames", type=int, default=100_000, help="frames per scene (default 100000)")
    ap.add_argument("--segments", type=int, default=5, help="segments per scene, each in another language")
    ap.add_argument("--scenes", nargs="*", help="scenes to soak (default: every scene of build.json after loading)")
    ap.add_argument("--seed", type=int, default=2026)
    ap.add_argument("--keep", action="store_true", help="keep the scripts and logs")
    a = ap.parse_args()

    scenes = a.scenes or build_scenes(a.data)
    per_segment = max(600, a.frames // a.segments)
    failed = False
    workdir = tempfile.mkdtemp(prefix="orrery-soak-")
    print(f"soak: {', '.join(scenes)}; {a.frames} frames a scene in segments of {per_segment}; files in {workdir}")
    print(f"{'scene':14} {'seg':>3} {'language':10} {'frames/s':>8} {'loads':>5} {'peak MB':>8} {'flat':>6}  result")
    for si, scene in enumerate(scenes):
        done = 0
        seg = 0
        while done < a.frames:
            frames = min(per_segment, a.frames - done)
            seed = a.seed + 1000 * si + seg
            language = LANGUAGES[(si * a.segments + seg) % len(LANGUAGES)]
            r = run_segment(a.exe, scene, language, frames, seed, workdir)
            peak = max((kb for _, kb in r["samples"]), default=0) / 1024
            ratio = flatness(r["samples"])
            problems = []
            if r["status"] != 0:
                problems.append(f"exit status {r['status']}" + (f": {r['stderr'][-300:]}" if r["stderr"] else ""))
            problems += [f"log: {e}" for e in r["errors"][:5]]
            if ratio is not None and ratio > FLAT_RATIO:
                problems.append(f"memory grew {ratio:.2f}x")
            failed |= bool(problems)
            flat = f"{ratio:.3f}" if ratio is not None else "-"
            print(f"{scene:14} {seg:>3} {language:10} {frames / r['seconds']:>8.0f} {r['scenes']:>5} {peak:>8.1f} {flat:>6}  "
                  f"{'ok' if not problems else '; '.join(problems)}  ({r['script']})", flush=True)
            done += frames
            seg += 1
    if not a.keep and not failed:
        for name in os.listdir(workdir):
            os.remove(os.path.join(workdir, name))
        os.rmdir(workdir)
    print("soak: " + ("FAILED" if failed else "passed"))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
