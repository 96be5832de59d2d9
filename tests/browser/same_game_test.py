#!/usr/bin/python3
"""One seed and one script give one game: played twice on the browser build's script page, and once by the desktop's
playtest, tests/playthroughs/same_game.play ends in the same frames and the same state every time. Skipped (exit 77)
while there is no browser build.

    same_game_test.py PAGE_FOLDER PLAYTEST_PROGRAM
"""

import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "browser"))
sys.path.insert(0, HERE)
from driver_test import serve  # noqa: E402
from phone import Phone  # noqa: E402

SKIPPED = 77
SCRIPT = "same_game.play"
OUTCOME = re.compile(r"^\d+ frames, state [0-9a-f]{16}$")


def in_the_browser(url, seed):
    with Phone() as phone:
        phone.navigate(f"{url}playtest.html?script={SCRIPT}&seed={seed}")
        # Wait for an ending, not for "playing" to go.
        phone.wait_for("/^(\d+ frames|failed)/.test(document.title)", 900, "the script to end")
        return phone.evaluate("document.title")


def main(page, playtest):
    if not os.path.exists(os.path.join(page, "playtest.html")):
        print(f"There is no script page in {page}: cmake --build --preset web --target playtest_page makes it.")
        return SKIPPED
    seed = 3
    desktop = subprocess.run([playtest, os.path.join(HERE, "..", "playthroughs", SCRIPT), "--seed", str(seed)],
                             capture_output=True, text=True)
    desktop = desktop.stdout.strip().splitlines()[-1] if desktop.returncode == 0 else f"failed: {desktop.stderr}"
    with serve(page) as url:
        outcomes = [in_the_browser(url, seed) for _ in range(2)]
    print(f"desktop: {desktop}\nbrowser: {outcomes[0]}\nbrowser again: {outcomes[1]}")
    if not all(OUTCOME.match(outcome) for outcome in outcomes + [desktop]):
        print("A play failed.")
        return 1
    if len(set(outcomes + [desktop])) != 1:
        print("The same seed and script gave different games.")
        return 1
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip())
    sys.exit(main(sys.argv[1], sys.argv[2]))
