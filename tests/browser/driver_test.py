#!/usr/bin/python3
"""The phone driver against a stand-in page: touches land where the game's screen puts them and make the gestures
they should, and a failure ends the script at its line with a picture."""

import contextlib
import functools
import http.server
import io
import os
import sys
import tempfile
import threading
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "browser"))
import play  # noqa: E402


@contextlib.contextmanager
def serve(folder):
    class Quiet(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *_):
            pass

    handler = functools.partial(Quiet, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield f"http://127.0.0.1:{server.server_address[1]}/"
    finally:
        server.shutdown()
        server.server_close()


class DriverTest(unittest.TestCase):
    def test_scripts(self):
        cases = [
            ("touches.play", 0, ["touches.png"], ""),
            ("stuck.play", 1, ["failure.png"], "stuck.play:4: until scene Town within 1"),
            ("broken.play", 1, ["failure.png"], "the page logged an error: error: the content is damaged"),
        ]
        with serve(os.path.join(HERE, "fixture")) as url:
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
