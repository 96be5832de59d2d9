#!/usr/bin/python3
"""The browser build beside the desktop build, in one run on this machine, through the same scenes: a step of the
heaviest fight, a drawn frame of a fight and of a wave floor at 540x960, launch to the first title frame and to the
tap prompt, and the peak memory over a wave run of five floors, each frame drawn. Prints both with their ratio.

    tools/browser/benchmark.py [BUILD_FOLDER [PAGE_FOLDER]] [--rounds N] [--cases CASE,...] [--launches N]
                               [--beside PAGE_FOLDER] [--no-build]

Each case runs on one side and then on the other, in several rounds, the side that goes first changing from round to
round; a figure is the median of its rounds, shown with their range and with the range of the rounds' own ratios. The
machine's load then falls on both sides alike, where one run of each side after the other would give one side the
quiet minutes and the other the busy ones. `--beside` measures another build's page in the same turns, to tell a
change to the browser build from the load.

By default the folders are build and build-web/page, and the desktop's benchmark and the browser's benchmark page are
built first. The browser is Debian's Chromium drawing with SwiftShader; the desktop draws with Mesa in software.
"""
import argparse
import contextlib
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
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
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
            phone.wait_for("document.body.dataset.state === 'failed' || "
                           "!!window.gravelight && gravelight.scene() === 'Title'", 300, "the title")
            if phone.evaluate("document.body.dataset.state") == "failed":
                raise RuntimeError(f"{url}index.html failed: {phone.evaluate('status.textContent')}")
            frames.append(time.monotonic() - began)
            phone.wait_for(f"!!(gravelight.find('{prompt}') || {{}}).tappable", 300, "the tap prompt")
            prompts.append(time.monotonic() - began)
    return statistics.median(frames) * 1000, statistics.median(prompts) * 1000


def browser_case(url, case, launches):
    """The figures of one of CASES in the browser."""
    if case == "fight":
        fight, _ = measure_case(url, "fight")
        return {"step": fight["ms"], "step median": fight["median ms"]}
    if case in ("draw-fight", "draw-waves"):
        drawn, _ = measure_case(url, case)
        kind = "fight" if case == "draw-fight" else "waves"
        return {f"{kind} drawn": drawn["ms"], f"{kind} floor": drawn["floor ms"]}
    if case == "launch":
        frame, prompt = launch(url, launches)
        return {"launch frame": frame, "launch prompt": prompt}
    floors, peaks = measure_case(url, "floors")
    # The browser's own share: a page that only opens its WebGL 2 context at the same size and draws into it.
    _, bare = measure_case(url, f"bare&width={floors['canvas'][0]}&height={floors['canvas'][1]}")
    figures = {"memory heap": floors["heap MB"], "canvas": "x".join(str(side) for side in floors["canvas"])}
    for name, memory in (("memory", peaks), ("bare", bare)):
        figures[name] = memory.get("page", 0) + memory.get("gpu", 0)
        figures[f"{name} private"] = memory.get("page private", 0) + memory.get("gpu private", 0)
        for kind in ("page", "gpu", "page private", "gpu private"):
            figures[f"{name} {kind}"] = memory.get(kind, 0)
    return figures


def desktop_case(build, case):
    """The figures of one of CASES on the desktop."""
    if case == "fight":
        rows = desktop_rows(build, f"^{FIGHT}")
        return {"step": rows[FIGHT]["ms"], "step median": rows[FIGHT]["median ms"]}
    if case in ("draw-fight", "draw-waves"):
        name = DRAW_FIGHT if case == "draw-fight" else DRAW_WAVES
        rows = desktop_rows(build, f"^{name}")
        kind = "fight" if case == "draw-fight" else "waves"
        return {f"{kind} drawn": rows[name]["ms"], f"{kind} floor": rows[name]["floor ms"]}
    if case == "launch":
        rows = desktop_rows(build, "^launch/to")
        return {"launch frame": rows[LAUNCH_FRAME]["ms"], "launch prompt": rows[LAUNCH_PROMPT]["ms"]}
    # Alone in its process, since its figure is the most that the process has held.
    rows = desktop_rows(build, f"^{FLOORS}")
    return {"memory": rows[FLOORS]["peak resident MB"]}


CASES = ["fight", "draw-fight", "draw-waves", "floors", "launch"]


ROWS = [
    ("a step of the heaviest fight (both heroes, a boss, 11 monsters), mean", "step", "ms"),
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
    ("most held by the page alone (private), over five wave floors", "memory private", "MB"),
    ("  of it the page's process", "memory page private", "MB"),
    ("  of it the process that draws", "memory gpu private", "MB"),
    ("  a bare page with its WebGL 2 context, the same two", "bare private", "MB"),
    ("the game's own memory (WebAssembly) at the end", "memory heap", "MB"),
]


def figure(value):
    """Three figures or so, whatever the size."""
    return f"{value:.0f}" if value >= 100 else f"{value:.1f}" if value >= 10 else f"{value:.2f}" if value >= 1 \
        else f"{value:.3f}"


def spread(values):
    """The median of the figures, and their range when there are several."""
    middle = figure(statistics.median(values))
    return (middle, "") if len(values) == 1 else (middle, f"{figure(min(values))}-{figure(max(values))}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", nargs="?", default=os.path.join(ROOT, "build"))
    parser.add_argument("page", nargs="?", default=os.path.join(ROOT, "build-web", "page"))
    parser.add_argument("--rounds", type=int, default=3, help="of every case on each side, in turn")
    parser.add_argument("--launches", type=int, default=2, help="of the page in each round")
    parser.add_argument("--cases", default=",".join(CASES), help=f"some of {','.join(CASES)}")
    parser.add_argument("--beside", action="append", default=[], metavar="PAGE_FOLDER",
                        help="another browser build's page, measured in the same turns (built as it is)")
    parser.add_argument("--no-build", action="store_true", help="measure what is built")
    options = parser.parse_args()
    cases = options.cases.split(",")
    if set(cases) - set(CASES):
        parser.error(f"no case is called {', '.join(sorted(set(cases) - set(CASES)))}")

    if not options.no_build:
        for preset, target in (("release", "benchmark"), ("web", "benchmark_page")):
            subprocess.run(["cmake", "--build", "--preset", preset, "--target", target], cwd=ROOT, check=True,
                           stdout=subprocess.DEVNULL)
    pages = [options.page] + options.beside
    for page in pages:
        if not os.path.exists(os.path.join(page, "benchmark.html")):
            print(f"There is no browser benchmark in {page}: cmake --build --preset web --target benchmark_page")
            return 1
    # Each case on each side in turn, the first side changing from round to round, so that a change in the machine's
    # load falls on every side alike; the figures are the medians of the rounds.
    figures = [{} for _ in range(1 + len(pages))]  # the desktop's, then each page's: lists of the rounds' figures
    loads = []
    with contextlib.ExitStack() as servers:
        urls = [servers.enter_context(serve(page)) for page in pages]
        for round in range(options.rounds):
            for case in cases:
                sides = [lambda: desktop_case(options.build, case)]
                sides += [lambda url=url: browser_case(url, case, options.launches) for url in urls]
                turn = round % len(sides)
                for side in list(range(len(sides)))[turn:] + list(range(len(sides)))[:turn]:
                    loads.append(os.getloadavg()[0])
                    for key, value in sides[side]().items():
                        figures[side].setdefault(key, []).append(value)
                print(f"round {round + 1} of {options.rounds}, {case}: done", file=sys.stderr)

    mine = figures[0]
    print(f"{options.rounds} rounds, the sides in turn; medians, with their range "
          f"(load average {min(loads):.0f} to {max(loads):.0f})")
    names = ["browser"] + [f"beside {i + 1}" for i in range(len(options.beside))]
    print(f"{'what':62} {'desktop':>7} {'':11}" + "".join(f" {name:>9} {'':11} {'ratio':>5} {'of rounds':>9}"
                                                          for name in names))
    for label, key, unit in ROWS:
        if key not in figures[1]:
            continue
        ours, our_range = spread(mine[key]) if key in mine else ("", "")
        line = f"{label:62} {ours:>7} {our_range:11}"
        for theirs in figures[1:]:
            middle, middle_range = spread(theirs[key])
            ratio, each = "", ""
            if mine.get(key):
                ratio = f"{statistics.median(theirs[key]) / statistics.median(mine[key]):.2f}"
                # Each round's two figures, taken minutes apart at most.
                rounds = [b / a for a, b in zip(mine[key], theirs[key]) if a]
                each = f"{min(rounds):.2f}-{max(rounds):.2f}" if len(rounds) > 1 else ""
            line += f" {middle:>9} {middle_range:11} {ratio:>5} {each:>9}"
        print(f"{line}  {unit}")
    if "canvas" in figures[1]:
        print(f"The browser's canvas: {figures[1]['canvas'][0]} pixels")
    return 0


if __name__ == "__main__":
    sys.exit(main())
