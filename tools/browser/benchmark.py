#!/usr/bin/python3
"""The browser build beside the desktop build, in one run on this machine, through the same scenes: a step of the
heaviest fight, a drawn frame of a fight and of a wave floor at 540x960, launch to the first title frame and to the
tap prompt, and the peak memory over a wave run of five floors, each frame drawn. Prints both with their ratio.

    tools/browser/benchmark.py [BUILD_FOLDER [PAGE_FOLDER]] [--launches N] [--no-build]

By default the folders are build and build-web/page, and the desktop's benchmark and the browser's benchmark page are
built first. The browser is Debian's Chromium drawing with SwiftShader; the desktop draws with Mesa in software.
"""

import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(ROOT, "tests", "browser"))
from driver_test import serve  # noqa: E402
from phone import Phone  # noqa: E402

FIGHT = "fight/both heroes, a boss and 11 monsters"
DRAW_FIGHT = "drawing/a floor with 14 figures and 1500 sparks at 540x960/settings:0"
DRAW_WAVES = "drawing/a wave floor with the heroes and the HUD at 540x960"
FLOORS = "waves/five floors drawn at 540x960"
LAUNCH_FRAME = "launch/to the first title frame"
LAUNCH_PROMPT = "launch/to the tap prompt"


def desktop_rows(build, pattern):
    """The rows of the desktop's benchmark whose names match, by name without their run's options, with their
    counters and their mean wall time in ms."""
    with tempfile.TemporaryDirectory() as work:
        answer = os.path.join(work, "rows.json")
        subprocess.run([os.path.join(build, "bin", "benchmark"), f"--benchmark_filter={pattern}",
                        f"--benchmark_out={answer}", "--benchmark_out_format=json"], check=True,
                       stdout=subprocess.DEVNULL)
        with open(answer) as file:
            answer = json.load(file)
    rows = {}
    for row in answer["benchmarks"]:
        if row.get("error_occurred"):
            raise RuntimeError(f"{row['name']}: {row.get('error_message')}")
        scale = {"ms": 1.0, "us": 1e-3, "ns": 1e-6, "s": 1e3}[row["time_unit"]]
        name = "/".join(part for part in row["name"].split("/")
                        if not part.startswith(("iterations:", "real_time", "manual_time")))
        rows[name] = dict(row, ms=row["real_time"] * scale)
    return rows


def desktop(build):
    rows = desktop_rows(build, f"^({FIGHT}|{DRAW_FIGHT}|{DRAW_WAVES}|launch/to)")
    # Alone in its process, since its figure is the most that the process has held.
    rows.update(desktop_rows(build, f"^{FLOORS}"))
    return {
        "step": rows[FIGHT]["ms"],
        "step median": rows[FIGHT]["median ms"],
        "fight drawn": rows[DRAW_FIGHT]["ms"],
        "fight floor": rows[DRAW_FIGHT]["floor ms"],
        "waves drawn": rows[DRAW_WAVES]["ms"],
        "waves floor": rows[DRAW_WAVES]["floor ms"],
        "launch frame": rows[LAUNCH_FRAME]["ms"],
        "launch prompt": rows[LAUNCH_PROMPT]["ms"],
        "memory": rows[FLOORS]["peak resident MB"],
    }


def measure_case(url, case, timeout=900):
    """One case of benchmark.html in a fresh browser: its figures, and the browser's memory in MB: the peak resident
    sets of its page and of its drawing process ("page", "gpu"), and the most memory that either held for itself alone
    while the case ran ("page private", "gpu private"), sampled as it ran."""
    with Phone() as phone:
        held = {}
        done = threading.Event()

        def sample():
            # From the system's side, since the page answers nothing while a case runs.
            while not done.wait(0.2):
                for kind, private in phone.private_memory().items():
                    held[kind] = max(held.get(kind, 0), private)

        sampler = threading.Thread(target=sample)
        sampler.start()
        try:
            phone.call("Page.navigate", url=f"{url}benchmark.html?case={case}")
            phone.wait_for("document.title.startsWith('{') || document.title.startsWith('failed')", timeout,
                           f"the case {case}")
        finally:
            done.set()
            sampler.join()
        outcome = phone.evaluate("document.title")
        if outcome.startswith("failed"):
            raise RuntimeError(f"benchmark.html?case={case} {outcome}")
        errors = [line for line in phone.console if line.startswith("error")] + phone.exceptions
        if errors:
            raise RuntimeError(f"benchmark.html?case={case}: {errors[0]}")
        memory = {kind: peak / 2**20 for kind, peak in phone.peak_memory().items()}
        memory.update({f"{kind} private": peak / 2**20 for kind, peak in held.items()})
        return json.loads(outcome), memory


def launch(url, launches, prompt="TouchToStart"):
    """Milliseconds from opening the game's page in a fresh browser to the first title frame and to the tap prompt."""
    frames, prompts = [], []
    for _ in range(launches):
        with Phone() as phone:
            began = time.monotonic()
            phone.call("Page.navigate", url=url + "index.html")
            phone.wait_for("!!window.gravelight && gravelight.scene() === 'Title'", 300, "the title")
            frames.append(time.monotonic() - began)
            phone.wait_for(f"!!(gravelight.find('{prompt}') || {{}}).tappable", 300, "the tap prompt")
            prompts.append(time.monotonic() - began)
    return statistics.median(frames) * 1000, statistics.median(prompts) * 1000


def browser(page, launches):
    with serve(page) as url:
        fight, _ = measure_case(url, "fight")
        drawn_fight, _ = measure_case(url, "draw-fight")
        drawn_waves, _ = measure_case(url, "draw-waves")
        floors, peaks = measure_case(url, "floors")
        # The browser's own share: a page that only opens its WebGL 2 context at the same size and draws into it.
        _, bare = measure_case(url, f"bare&width={floors['canvas'][0]}&height={floors['canvas'][1]}")
        frame, prompt = launch(url, launches)
    figures = {
        "step": fight["ms"],
        "step median": fight["median ms"],
        "fight drawn": drawn_fight["ms"],
        "fight floor": drawn_fight["floor ms"],
        "waves drawn": drawn_waves["ms"],
        "waves floor": drawn_waves["floor ms"],
        "launch frame": frame,
        "launch prompt": prompt,
        "memory heap": floors["heap MB"],
        "canvas": "x".join(str(side) for side in floors["canvas"]),
    }
    for name, memory in (("memory", peaks), ("bare", bare)):
        figures[name] = memory.get("page", 0) + memory.get("gpu", 0)
        figures[f"{name} private"] = memory.get("page private", 0) + memory.get("gpu private", 0)
        for kind in ("page", "gpu", "page private", "gpu private"):
            figures[f"{name} {kind}"] = memory.get(kind, 0)
    return figures


ROWS = [
    ("a step of the heaviest fight (both heroes, a boss and 11 monsters), mean", "step", "ms"),
    ("the same, median", "step median", "ms"),
    ("a floor with 14 figures and 1500 sparks drawn at 540x960", "fight drawn", "ms"),
    ("  one full-screen textured pass beside it", "fight floor", "ms"),
    ("a wave floor with the heroes and the HUD drawn at 540x960", "waves drawn", "ms"),
    ("  one full-screen textured pass beside it", "waves floor", "ms"),
    ("launch to the first title frame", "launch frame", "ms"),
    ("launch to the tap prompt", "launch prompt", "ms"),
    ("peak memory over five wave floors, each frame drawn", "memory", "MB"),
    ("  of it the page's process", "memory page", "MB"),
    ("  of it the process that draws", "memory gpu", "MB"),
    ("  a bare page with its WebGL 2 context, the same two", "bare", "MB"),
    ("most memory held by the page alone (private), over five wave floors", "memory private", "MB"),
    ("  of it the page's process", "memory page private", "MB"),
    ("  of it the process that draws", "memory gpu private", "MB"),
    ("  a bare page with its WebGL 2 context, the same two", "bare private", "MB"),
    ("the game's own memory (WebAssembly) at the end", "memory heap", "MB"),
]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", nargs="?", default=os.path.join(ROOT, "build"))
    parser.add_argument("page", nargs="?", default=os.path.join(ROOT, "build-web", "page"))
    parser.add_argument("--launches", type=int, default=3)
    parser.add_argument("--no-build", action="store_true", help="measure what is built")
    options = parser.parse_args()

    if not options.no_build:
        for preset, target in (("release", "benchmark"), ("web", "benchmark_page")):
            subprocess.run(["cmake", "--build", "--preset", preset, "--target", target], cwd=ROOT, check=True,
                           stdout=subprocess.DEVNULL)
    if not os.path.exists(os.path.join(options.page, "benchmark.html")):
        print(f"There is no browser benchmark in {options.page}: cmake --build --preset web --target benchmark_page")
        return 1
    load = os.getloadavg()[0]
    mine = desktop(options.build)
    theirs = browser(options.page, options.launches)
    print(f"{'what':66} {'desktop':>10} {'browser':>10} {'ratio':>6}   (load average {load:.0f} to "
          f"{os.getloadavg()[0]:.0f})")
    for label, key, unit in ROWS:
        ours = mine.get(key)
        figure = theirs[key]
        ratio = f"{figure / ours:6.2f}" if ours else ""
        ours = f"{ours:7.3f} {unit}" if ours is not None else ""
        print(f"{label:66} {ours:>10} {figure:7.3f} {unit} {ratio}")
    print(f"The browser's canvas: {theirs['canvas']} pixels")
    return 0


if __name__ == "__main__":
    sys.exit(main())
