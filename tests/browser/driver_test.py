#!/usr/bin/python3
"""The phone driver against a stand-in page (driver_test.py [BAKED_CONTENT_FOLDER]): touches land where the game's screen puts them and make the gestures
they should, and a failure ends the script at its line with a picture."""

import contextlib
import functools
import http.server
import importlib.machinery
import importlib.util
import io
import os
import shutil
import sys
import tempfile
import threading
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "browser"))
import play  # noqa: E402

ROOT = os.path.join(HERE, "..", "..")
loader = importlib.machinery.SourceFileLoader("web_offline", os.path.join(ROOT, "scripts", "web_offline"))
web_offline = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
loader.exec_module(web_offline)

CONTENT = sys.argv.pop(1) if __name__ == "__main__" and len(sys.argv) > 1 else os.path.join(ROOT, "build", "content")


def make_site(folder):
    """A page as the build makes it, with the stand-in for the game's: the page's own files, the manifest among them,
    the icons and the service worker."""
    for name in os.listdir(os.path.join(ROOT, "dist", "web")):
        if name != "index.html":
            shutil.copy(os.path.join(ROOT, "dist", "web", name), folder)
    shutil.copy(os.path.join(HERE, "fixture", "index.html"), folder)
    return web_offline.make_offline(folder, CONTENT)


@contextlib.contextmanager
def serve(folder, held=None, release=None):
    """The folder on this machine's own address. The file named `held` sends its first half and then waits for the
    event `release`, or for the server to close, as a download does that is still under way."""
    release = release or threading.Event()

    class Quiet(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *_):
            pass

        def do_GET(self):
            if not held or not self.path.split("?")[0].endswith("/" + held):
                return super().do_GET()
            with open(os.path.join(folder, held), "rb") as file:
                data = file.read()
            self.send_response(200)
            self.send_header("Content-Type", "application/octet-stream")
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            with contextlib.suppress(OSError):
                self.wfile.write(data[:len(data) // 2])
                self.wfile.flush()
                release.wait()
                self.wfile.write(data[len(data) // 2:])

    class Server(http.server.ThreadingHTTPServer):
        daemon_threads = True

        def handle_error(self, request, address):
            if not isinstance(sys.exc_info()[1], (ConnectionResetError, BrokenPipeError)):
                super().handle_error(request, address)  # a browser that closes amid a download is no fault

    handler = functools.partial(Quiet, directory=folder)
    server = Server(("127.0.0.1", 0), handler)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield f"http://127.0.0.1:{server.server_address[1]}/"
    finally:
        release.set()
        server.shutdown()
        server.server_close()


class DriverTest(unittest.TestCase):
    def test_scripts(self):
        cases = [
            ("touches.play", 0, ["touches.png"], ""),
            ("stuck.play", 1, ["failure.png"], "stuck.play:4: until scene Town within 1"),
            ("broken.play", 1, ["failure.png"], "the page logged an error: error: the content is damaged"),
        ]
        site = tempfile.mkdtemp(prefix="site-")
        self.addCleanup(shutil.rmtree, site)
        make_site(site)
        with serve(site) as url:
            for script, code, pictures, said in cases:
                with self.subTest(script), tempfile.TemporaryDirectory() as shots:
                    errors = io.StringIO()
                    with contextlib.redirect_stderr(errors):
                        self.assertEqual(play.play(os.path.join(HERE, "fixture", script), url, shots), code,
                                         errors.getvalue())
                    self.assertEqual(sorted(os.listdir(shots)), pictures)
                    self.assertIn(said, errors.getvalue())
                    with open(os.path.join(shots, pictures[0]), "rb") as picture:
                        header = picture.read(24)
                    # A phone's screen: 390 x 844 at three device pixels to the CSS pixel.
                    self.assertEqual((int.from_bytes(header[16:20]), int.from_bytes(header[20:24])), (1170, 2532))


if __name__ == "__main__":
    unittest.main()
