#!/usr/bin/python3
"""The page's own work in a phone's browser: one game at a time on one site, with the browser's locks and without
them, and the sound, which the browser holds until the first touch.

    tabs_test.py BAKED_CONTENT_FOLDER PAGE_FOLDER

The tabs play a stand-in for the game behind the page's real files; the sound is heard on the browser build's page,
and its case is skipped while there is none.
"""

import os
import shutil
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tools", "browser"))
sys.path.insert(0, HERE)
CONTENT, PAGE = (sys.argv.pop(1), sys.argv.pop(1)) if len(sys.argv) > 2 else (None, None)
import driver_test  # noqa: E402
from driver_test import serve  # noqa: E402
from phone import Phone  # noqa: E402

if CONTENT:
    driver_test.CONTENT = CONTENT
PAGE = PAGE or os.path.join(ROOT, "build-web", "page")

# In the place of the game: it starts at once, and counts its starts in the site's storage, which the tabs share.
STAND_IN_GAME = """
localStorage.starts = Number(localStorage.starts || 0) + 1;
Module.gameStarted();
"""
WITHOUT_LOCKS = "delete Navigator.prototype.locks;"
PLAYING = "document.body.dataset.state === 'playing'"
TOLD = "document.getElementById('status').textContent.includes('open in another tab')"


def make_page(folder):
    """The page's own files, with the stand-in for the game and its content."""
    for name in os.listdir(os.path.join(ROOT, "dist", "web")):
        shutil.copy(os.path.join(ROOT, "dist", "web", name), folder)
    for name, text in (("first.js", ""), ("later.js", ""), ("gravelight.js", STAND_IN_GAME)):
        with open(os.path.join(folder, name), "w") as script:
            script.write(text)
    driver_test.web_offline.make_offline(folder, driver_test.CONTENT)


class OneGameAtATime(unittest.TestCase):
    def setUp(self):
        self.site = tempfile.mkdtemp(prefix="site-")
        self.addCleanup(shutil.rmtree, self.site)
        make_page(self.site)

    def test_two_tabs(self):
        for way, before in (("the browser's locks", ""), ("a channel between the tabs", WITHOUT_LOCKS)):
            with self.subTest(way), serve(self.site) as url, Phone() as first:
                second = first.new_tab()
                tabs = [first, second]
                try:
                    for tab in tabs:
                        if before:
                            tab.call("Page.addScriptToEvaluateOnNewDocument", source=before)
                    # Both at once, as a phone that restores two tabs does: neither waits for the other to load.
                    for tab in tabs:
                        tab.call("Page.navigate", url=url)
                    for tab in tabs:
                        tab.wait_for(f"location.href === '{url}' && document.readyState === 'complete'", 120, "the page")
                    if before:
                        self.assertFalse(first.evaluate("'locks' in navigator"))
                    first.wait_for(f"{PLAYING} || {TOLD}", 120, "the first tab to play or to be told")
                    second.wait_for(f"{PLAYING} || {TOLD}", 120, "the second tab to play or to be told")
                    time.sleep(2)  # time enough for a second start, if one were coming
                    playing = [tab.evaluate(PLAYING) for tab in tabs]
                    self.assertEqual(sorted(playing), [False, True])
                    self.assertEqual(first.evaluate("localStorage.starts"), "1")
                    player, waiter = (first, second) if playing[0] else (second, first)
                    self.assertTrue(waiter.evaluate(TOLD))

                    # The one that plays is left for another page, and kept in the browser's cache to come
                    # back to: the other starts by itself.
                    player.call("Page.navigate", url="about:blank")
                    waiter.wait_for(PLAYING, 120, "the waiting tab to start")
                    self.assertEqual(waiter.evaluate("localStorage.starts"), "2")
                    # Back again, the first one finds the game taken, and waits its turn.
                    # Later than the answer: a page that goes while its evaluation is still answering fails the call.
                    player.evaluate("setTimeout(() => history.back(), 0)")
                    player.wait_for(f"location.href === '{url}' && document.readyState === 'complete' && {TOLD}", 120,
                                    "the tab that came back to be told")
                    time.sleep(2)
                    self.assertFalse(player.evaluate(PLAYING))
                    self.assertTrue(waiter.evaluate(PLAYING))
                    self.assertEqual(waiter.evaluate("localStorage.starts"), "2")
                    for tab in tabs:
                        self.assertEqual(tab.exceptions, [])
                finally:
                    second.close()


@unittest.skipUnless(os.path.exists(os.path.join(PAGE, "gravelight.wasm")), "there is no browser build")
class SoundAtTheFirstTouch(unittest.TestCase):
    def test_the_first_touch_starts_the_sound(self):
        # As on a phone: no sound before the page has been touched.
        with serve(PAGE) as url, Phone(flags=["--autoplay-policy=document-user-activation-required"]) as phone:
            phone.open(url)
            phone.wait_for("!!window.gravelight && gravelight.scene() === 'Title'", 300, "the title")
            # The game's mixer is made at its start, before any touch, and waits.
            context = "AL.currentCtx.audioCtx"
            self.assertEqual(phone.evaluate(f"{context}.state"), "suspended")
            self.assertEqual(phone.evaluate("document.body.dataset.sound"), "suspended")
            heard = phone.evaluate(f"{context}.currentTime")
            time.sleep(0.5)
            self.assertEqual(phone.evaluate(f"{context}.currentTime"), heard)

            # A tap where the title shows nothing to tap.
            phone.touch("touchStart", 195, 100)
            phone.touch("touchEnd")
            phone.wait_for(f"{context}.state === 'running'", 60, "the sound to start")
            self.assertEqual(phone.evaluate("document.body.dataset.sound"), "running")
            # It plays: the mixer's clock runs, and the title's music is among its voices.
            heard = phone.evaluate(f"{context}.currentTime")
            phone.wait_for(f"{context}.currentTime > {heard} + 0.5", 60, "the sound's clock to run")
            playing = phone.evaluate(f"Object.values(AL.currentCtx.sources).filter(s => s.state === 0x1012).length")
            self.assertGreater(playing, 0)
            self.assertEqual(phone.exceptions, [])


if __name__ == "__main__":
    unittest.main()
