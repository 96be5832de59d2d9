#!/usr/bin/python3
"""The browser build beside the desktop build, in one run on this machine: launch to the first title frame and to the
tap prompt, and the page's peak memory over a play of the opening, the town and a wave run of five floors and its
boss, with the desktop's figures for the same from `benchmark`.

    tools/browser/benchmark.py BUILD_FOLDER PAGE_FOLDER [--launches N]
"""

import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(ROOT, "tests", "browser"))
import play  # noqa: E402
from driver_test import serve  # noqa: E402
from phone import Phone  # noqa: E402

DESKTOP_ROWS = "fight/|world/|launch/to"


def desktop(build):
    """The desktop's rows, by name, in milliseconds (the mean of their repetitions)."""
    with tempfile.TemporaryDirectory() as work:
        answer = os.path.join(work, "rows.json")
        subprocess.run([os.path.join(build, "bin", "benchmark"), f"--benchmark_filter={DESKTOP_ROWS}",
                        f"--benchmark_out={answer}", "--benchmark_out_format=json"], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(answer) as file:
            answer = json.load(file)
    rows = {}
    for row in answer["benchmarks"]:
        scale = {"ms": 1.0, "us": 1e-3, "ns": 1e-6, "s": 1e3}[row["time_unit"]]
        # "world/draw it at 540x960/iterations:300/real_time": the name without the options of its run.
        name = "/".join(part for part in row["name"].split("/") if ":" not in part and not part.endswith("_time"))
        rows[name] = row["real_time"] * scale
    return rows


def launch(url, launches, prompt="TouchToStart"):
    """Seconds from opening the page in a fresh browser to the first title frame and to the tap prompt."""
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


def memory(url):
    """The page's peak memory over the whole play of the browser test, in MB."""
    with tempfile.TemporaryDirectory() as shots, Phone() as phone:
        player = play.Player(phone, url, shots, 2.0)
        with open(os.path.join(ROOT, "tests", "browser", "game.play"), encoding="utf-8") as script:
            for line in script:
                words = play.split(line)
                if words:
                    player.run(words[0], words[1:])
        return {kind: peak / 2**20 for kind, peak in phone.peak_memory().items()}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("page")
    parser.add_argument("--launches", type=int, default=3)
    options = parser.parse_args()

    rows = desktop(options.build)
    print(f"{'what':58} {'desktop':>12} {'browser':>12}   (load average {os.getloadavg()[0]:.0f})")
    for name, figure in rows.items():
        if not name.startswith("launch/"):
            print(f"{name:58} {figure:9.3f} ms {'':>12}")
    if not os.path.exists(os.path.join(options.page, "index.html")):
        print(f"There is no browser build in {options.page}.")
        return 1
    with serve(options.page) as url:
        frame, prompt = launch(url, options.launches)
        print(f"{'launch/to the first title frame':58} {rows.get('launch/to the first title frame', 0):9.0f} ms "
              f"{frame:9.0f} ms")
        print(f"{'launch/to the tap prompt':58} {rows.get('launch/to the tap prompt', 0):9.0f} ms {prompt:9.0f} ms")
        for kind, megabytes in memory(url).items():
            print(f"{'peak memory, ' + kind:58} {'':>12} {megabytes:9.0f} MB")
    return 0


if __name__ == "__main__":
    sys.exit(main())
