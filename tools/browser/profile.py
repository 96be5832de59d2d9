#!/usr/bin/python3
"""Where the browser build spends a case of the benchmark page: Chromium's sampling profiler over the case, as the
functions with the most samples, their own and with what they call.

    tools/browser/profile.py CASE [PAGE_FOLDER] [--last SECONDS] [--top N] [--out FILE.cpuprofile]

CASE is one of benchmark.html's (fight, draw-fight, draw-waves, floors). The WebAssembly's functions are named when
the page was linked with --profiling-funcs (cmake -DCMAKE_EXE_LINKER_FLAGS=--profiling-funcs in a build tree of its
own); otherwise they show as their numbers. `--last` keeps the samples of the case's last seconds only, where it
measures, and leaves out the loads that stage it. The whole profile can be written for Chromium's DevTools to open.
"""

import argparse
import collections
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(ROOT, "tests", "browser"))
from driver_test import serve  # noqa: E402
from phone import Phone  # noqa: E402

SAMPLING_MICROSECONDS = 200


def profile_case(url, case, timeout=900):
    """The profile of one case in a fresh browser, from the page's first script to its figures."""
    with Phone() as phone:
        # A page of the same site first, so that the case's page comes into the same process, and its profiler with it.
        phone.open(f"{url}tool_page.js")
        phone.call("Profiler.enable")
        phone.call("Profiler.setSamplingInterval", interval=SAMPLING_MICROSECONDS)
        phone.call("Profiler.start")
        phone.call("Page.navigate", url=f"{url}benchmark.html?case={case}")
        phone.wait_for("document.title.startsWith('{') || document.title.startsWith('failed')", timeout,
                       f"the case {case}")
        outcome = phone.evaluate("document.title")
        profile = phone.call("Profiler.stop", timeout=300)["profile"]
    if outcome.startswith("failed"):
        raise RuntimeError(f"benchmark.html?case={case} {outcome}")
    return profile, json.loads(outcome)


def tally(profile, last_seconds=None):
    """Samples by function: their own, and those in which the function is anywhere on the stack."""
    nodes = {node["id"]: node for node in profile["nodes"]}
    parents = {child: node["id"] for node in profile["nodes"] for child in node.get("children", [])}
    samples, deltas = profile["samples"], profile["timeDeltas"]
    times = []
    now = 0
    for delta in deltas:
        now += delta
        times.append(now)
    since = times[-1] - last_seconds * 1e6 if last_seconds else -1
    own, anywhere = collections.Counter(), collections.Counter()
    counted = 0
    for sample, time in zip(samples, times):
        if time < since:
            continue
        counted += 1
        frame = nodes[sample]["callFrame"]
        own[name_of(frame)] += 1
        seen = set()
        node = sample
        while node is not None:
            name = name_of(nodes[node]["callFrame"])
            if name not in seen:
                seen.add(name)
                anywhere[name] += 1
            node = parents.get(node)
    return own, anywhere, counted


def name_of(frame):
    name = frame.get("functionName") or "(anonymous)"
    script = os.path.basename(frame.get("url", ""))
    return f"{name} [{script}]" if script and not script.endswith(".wasm") else name


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("case")
    parser.add_argument("page", nargs="?", default=os.path.join(ROOT, "build-web", "page"))
    parser.add_argument("--last", type=float, help="seconds at the case's end to count")
    parser.add_argument("--top", type=int, default=40)
    parser.add_argument("--out", help="the whole profile, for DevTools")
    options = parser.parse_args()
    with serve(options.page) as url:
        profile, figures = profile_case(url, options.case)
    if options.out:
        with open(options.out, "w") as file:
            json.dump(profile, file)
    own, anywhere, counted = tally(profile, options.last)
    print(f"{options.case}: {json.dumps(figures)}")
    print(f"{counted} samples of {SAMPLING_MICROSECONDS} us")
    print(f"{'own %':>6} {'with callees %':>14}  function")
    for name, samples in own.most_common(options.top):
        print(f"{100 * samples / counted:6.1f} {100 * anywhere[name] / counted:14.1f}  {name[:140]}")
    print("\nwith callees:")
    for name, samples in anywhere.most_common(options.top):
        print(f"{100 * own[name] / counted:6.1f} {100 * samples / counted:14.1f}  {name[:140]}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
