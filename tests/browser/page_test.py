#!/usr/bin/python3
"""The browser build's page when it cannot start, and while the rest of its content is still coming: every failed start
names what failed and offers a reload, never a blank canvas or a bar that stops.

    page_test.py PAGE_FOLDER
Skipped (exit 77) while there is no browser build.
"""

import json
import os
import re
import shutil
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "browser"))
sys.path.insert(0, HERE)
from driver_test import serve  # noqa: E402
from phone import Phone  # noqa: E402

PAGE = sys.argv.pop(1) if __name__ == "__main__" and len(sys.argv) > 1 else None
SKIPPED = 77
FAILED = "document.body.dataset.state === 'failed'"
SAID = "document.getElementById('status').textContent"
RELOAD = "!document.getElementById('action').hidden && document.getElementById('action').textContent === 'Reload'"
# Answers every canvas's question for WebGL 2 with none, as a browser without it does.
NO_WEBGL2 = ("HTMLCanvasElement.prototype.getContext = (original => function (kind, ...rest) {"
             " return kind === 'webgl2' ? null : original.call(this, kind, ...rest); })"
             "(HTMLCanvasElement.prototype.getContext);")


def packed_file(site, name):
    """Where a content file lies in first.data, which keeps its files compressed in blocks: (start, end) of the blocks
    that hold it."""
    with open(os.path.join(site, "first.js"), encoding="utf-8") as script:
        text = script.read()
    listing = json.loads(re.search(r"loadPackage\((\{\"files\".*\})\);", text).group(1))
    blocks = json.loads(re.search(r"var compressedData = (\{[^{}]*\})\s*;", text).group(1))
    # Each block but the last holds the same number of bytes of the files, a power of two.
    total = max(f["end"] for f in listing["files"])
    block = next(2**k for k in range(8, 24) if -(-total // 2**k) == len(blocks["successes"]))
    found = next(f for f in listing["files"] if f["filename"] == f"/content/{name}")
    first, last = found["start"] // block, (found["end"] - 1) // block
    return blocks["offsets"][first], blocks["offsets"][last] + blocks["sizes"][last]


def remove(name):
    return lambda site: os.remove(os.path.join(site, name))


def write(name, change):
    def damage(site):
        with open(os.path.join(site, name), "rb") as file:
            data = bytearray(file.read())
        with open(os.path.join(site, name), "wb") as file:
            file.write(change(site, data))
    return damage


def blank_project(site, data):
    start, end = packed_file(site, "project.json")
    data[start:end] = b"\0" * (end - start)
    return data


class PageTest(unittest.TestCase):
    def site(self):
        site = tempfile.mkdtemp(prefix="page-")
        self.addCleanup(shutil.rmtree, site)
        shutil.copytree(PAGE, site, dirs_exist_ok=True)
        return site

    def test_a_failed_start_says_what_failed_and_offers_a_reload(self):
        cases = [
            ("a missing package", remove("first.data"), None, "first.data"),
            ("a missing script", remove("gravelight.js"), None, "gravelight.js could not be loaded"),
            ("a package cut short", write("first.data", lambda _, data: data[:len(data) // 2]), None, "fonts/"),
            ("a damaged file in the package", write("first.data", blank_project), None, "project.json"),
            ("missing compiled code", remove("gravelight.wasm"), None, "gravelight.wasm could not be loaded"),
            ("damaged compiled code", write("gravelight.wasm", lambda *_: b"not compiled code"), None,
             "gravelight.wasm could not be loaded"),
            ("no WebGL 2", lambda _: None, NO_WEBGL2, "WebGL 2"),
        ]
        for what, damage, script, named in cases:
            with self.subTest(what):
                site = self.site()
                damage(site)
                with serve(site) as url, Phone() as phone:
                    if script:
                        phone.call("Page.addScriptToEvaluateOnNewDocument", source=script)
                    phone.open(url + "index.html")
                    phone.wait_for(FAILED, 180, "the page to fail")
                    said = phone.evaluate(SAID)
                    self.assertIn("The game could not start.", said)
                    self.assertIn(named, said)
                    self.assertTrue(phone.evaluate(RELOAD))
                    self.assertFalse(phone.evaluate("document.getElementById('cover').classList.contains('gone')"))

    def test_a_scene_that_waits_for_the_rest_of_the_content_says_so(self):
        site = self.site()
        with serve(site, held="later.data") as url, Phone() as phone:
            phone.open(url + "index.html")
            phone.wait_for("window.gravelight && gravelight.scene() === 'Title'", 180, "the title")
            line = "document.getElementById('later')"
            self.assertTrue(phone.evaluate(f"{line}.hidden"), "nothing waits yet")
            # As the game tells the page when a scene's file has not come.
            phone.evaluate("Module.gameWaiting(true), true")
            phone.wait_for(f"/… [1-9][0-9]?%$/.test({line}.textContent)", 120, "the share that has come")
            self.assertFalse(phone.evaluate(f"{line}.hidden"))
            self.assertIn("Loading the rest of the game", phone.evaluate(f"{line}.textContent"))
            phone.evaluate("Module.gameWaiting(false), true")
            self.assertTrue(phone.evaluate(f"{line}.hidden"))
            self.assertEqual(phone.exceptions, [])

    def test_a_phone_held_sideways_is_asked_to_turn_it_upright_and_the_game_waits(self):
        site = self.site()
        with serve(site) as url, Phone() as phone:
            phone.open(url + "index.html?lang=ja")
            phone.wait_for("window.gravelight && gravelight.scene() === 'Title'", 180, "the title")
            shown = "getComputedStyle(document.getElementById('turn')).display !== 'none'"
            touched = ("document.elementFromPoint(innerWidth / 2, innerHeight / 2)"
                       ".closest('#turn, #canvas').id")
            self.assertEqual(phone.evaluate("document.getElementById('turnText').textContent"),
                             "スマホを縦にしてプレイしてください")
            for width, height, sideways in ((390, 844, False), (844, 390, True), (390, 844, False)):
                with self.subTest(f"{width} x {height}"):
                    phone.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                               deviceScaleFactor=3, mobile=True)
                    self.assertEqual(phone.evaluate(shown), sideways)
                    self.assertEqual(phone.evaluate(touched), "turn" if sideways else "canvas")
                    phone.wait_for(f"document.body.dataset.paused === '{'sideways' if sideways else 'no'}'", 30,
                                   "the game to follow the phone's turn")
                    # The frames that the browser had already asked for may still come; then none.
                    phone.evaluate("new Promise(done => setTimeout(done, 300))")
                    frame = phone.evaluate("gravelight.frame()")
                    if sideways:
                        phone.evaluate("new Promise(done => setTimeout(done, 700))")
                        self.assertEqual(phone.evaluate("gravelight.frame()"), frame, "no frame steps sideways")
                    else:
                        phone.wait_for(f"gravelight.frame() > {frame} + 30", 60, "the game to go on upright")
            self.assertEqual(phone.exceptions, [])

    def test_the_turning_notice_speaks_the_players_language_before_the_game_has_loaded(self):
        site = self.site()
        cases = [("en", "Turn your phone upright to play"), ("ko", "휴대폰을 세로로 돌려서 플레이하세요"),
                 ("fr", "Turn your phone upright to play")]
        with serve(site, held="first.data") as url, Phone() as phone:
            for language, said in cases:
                with self.subTest(language):
                    phone.open(url + f"index.html?lang={language}")
                    self.assertEqual(phone.evaluate("document.getElementById('turnText').textContent"), said)
                    self.assertEqual(phone.evaluate("window.gravelight ? gravelight.scene() : ''"), "")


if __name__ == "__main__":
    if not PAGE or not all(os.path.exists(os.path.join(PAGE, name))
                           for name in ("index.html", "gravelight.js", "gravelight.wasm")):
        print(f"There is no whole browser build in {PAGE}: ./run --web makes it.")
        sys.exit(SKIPPED)
    unittest.main()
