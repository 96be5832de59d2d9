#!/usr/bin/python3
"""A page that the build has made offline: the browser finds it installable, keeps its files, and plays it again with
the server gone.

    offline_test.py BAKED_CONTENT_FOLDER
"""

import os
import re
import shutil
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tools", "browser"))
sys.path.insert(0, HERE)
CONTENT = sys.argv.pop(1) if len(sys.argv) > 1 else None
import driver_test  # noqa: E402
from driver_test import serve  # noqa: E402
from phone import Phone  # noqa: E402

if CONTENT:
    driver_test.CONTENT = CONTENT


class OfflineTest(unittest.TestCase):
    def setUp(self):
        self.site = tempfile.mkdtemp(prefix="site-")
        self.addCleanup(shutil.rmtree, self.site)
        os.makedirs(os.path.join(self.site, "data"))
        with open(os.path.join(self.site, "data", "later.bin"), "wb") as later:
            later.write(b"content that a later scene asks for")

    def test_installable_and_plays_offline(self):
        files = driver_test.make_site(self.site)
        self.assertLessEqual({"data/later.bin", "icons/icon-192.png", "icons/icon-512.png", "index.html",
                              "manifest.webmanifest", "offline.js"}, set(files))
        self.assertNotIn("service-worker.js", files)
        with Phone() as phone:
            with serve(self.site) as url:
                phone.open(url)
                phone.wait_for("navigator.serviceWorker.ready.then(r => !!r.active && r.active.state === 'activated')",
                               60, "the service worker")
                manifest = phone.call("Page.getAppManifest")
                self.assertEqual(manifest.get("errors"), [])
                self.assertEqual(phone.call("Page.getInstallabilityErrors")["installabilityErrors"], [])
                kept = phone.evaluate("caches.keys().then(async names => names.length == 1 ? "
                                      "(await (await caches.open(names[0])).keys()).length : -names.length)")
                self.assertEqual(kept, len(files))
            # The server is gone: the page, and what it fetches later, come from what the worker kept.
            phone.open(url)
            phone.wait_for("window.gravelight && gravelight.scene() === 'Title'", 120, "the page offline")
            self.assertTrue(phone.evaluate("navigator.serviceWorker.controller !== null"))
            said = phone.evaluate("fetch('data/later.bin').then(r => r.text())")
            self.assertEqual(said, "content that a later scene asks for")
            self.assertEqual(phone.exceptions, [])

    def test_a_changed_file_is_a_new_version(self):
        driver_test.make_site(self.site)
        with open(os.path.join(self.site, "service-worker.js")) as worker:
            before = worker.read()
        with open(os.path.join(self.site, "data", "later.bin"), "ab") as later:
            later.write(b"!")
        driver_test.make_site(self.site)
        with open(os.path.join(self.site, "service-worker.js")) as worker:
            after = worker.read()
        version = re.compile(r'const VERSION = "([0-9a-f]{16})";')
        self.assertNotEqual(version.search(before).group(1), version.search(after).group(1))


if __name__ == "__main__":
    unittest.main()
