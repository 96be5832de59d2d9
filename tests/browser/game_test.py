#!/usr/bin/python3
"""Plays tests/browser/game.play on the browser build's page, served on this machine's own address, in a phone's
browser. The later package comes only halfway until the script's "deliver" line, so that the script meets a scene
that waits for it. Skipped (exit 77) while there is no browser build.

    game_test.py PAGE_FOLDER SHOTS_FOLDER
"""

import os
import sys
import threading

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "browser"))
sys.path.insert(0, HERE)
import play  # noqa: E402
from driver_test import serve  # noqa: E402

SKIPPED = 77


def main(page, shots):
    # The page's own files come first in its build; the game's come last, from the link.
    missing = [name for name in ("index.html", "gravelight.js", "gravelight.wasm")
               if not os.path.exists(os.path.join(page, name))]
    if missing:
        print(f"There is no whole browser build in {page} (no {', '.join(missing)}): ./run --web makes it.")
        return SKIPPED
    rest = threading.Event()
    with serve(page, held="later.data", release=rest) as url:
        # Software drawing at three device pixels to the CSS pixel is slow: every limit counts double.
        return play.play(os.path.join(HERE, "game.play"), url, shots, slowness=2.0,
                         steps={"deliver": lambda _: rest.set()})


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip())
    sys.exit(main(sys.argv[1], sys.argv[2]))
