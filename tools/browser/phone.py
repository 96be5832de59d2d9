"""A phone's browser under our control: Debian's Chromium, headless and in software, spoken to through its DevTools
protocol, with a portrait touch screen, a mobile user agent and touches that arrive as the page's touch events."""

import base64
import json
import os
import shutil
import subprocess
import tempfile
import time
import urllib.request

import websocket

PHONE = {"width": 390, "height": 844, "deviceScaleFactor": 3, "mobile": True}
USER_AGENT = ("Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) "
              "Chrome/120.0.0.0 Mobile Safari/537.36")
BROWSER_FLAGS = [
    "--headless", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync", "--mute-audio",
    "--remote-debugging-port=0", "--remote-allow-origins=*", "about:blank",
]


class BrowserError(RuntimeError):
    pass


def find_browser():
    for name in ("chromium", "chromium-browser"):
        path = shutil.which(name)
        if path:
            return path
    raise BrowserError("Chromium is not installed; it comes with the package chromium")


class Phone:
    """One tab of a fresh browser with an empty profile. Close it, or use it in a `with`."""

    def __init__(self, timeout=30.0, flags=()):
        """`flags` are the browser's, beside its usual ones."""
        self._profile = tempfile.mkdtemp(prefix="phone-")
        self._owner = True
        flags = [f"--user-data-dir={self._profile}"] + list(flags) + BROWSER_FLAGS
        if os.geteuid() == 0:
            flags.insert(0, "--no-sandbox")  # the browser refuses to run its sandbox as root
        self._log = open(os.path.join(self._profile, "browser.log"), "wb")
        self._process = subprocess.Popen([find_browser()] + flags, stdout=self._log, stderr=subprocess.STDOUT,
                                         start_new_session=True)
        self._socket = None
        self._next_id = 0
        self.console = []  # what the page logged, as "level: text"
        self.exceptions = []  # uncaught errors of the page
        try:
            self._connect(timeout)
            self._emulate()
        except BaseException:
            self.close()
            raise

    def _emulate(self):
        self.call("Page.enable")
        self.call("Runtime.enable")
        self.call("Log.enable")
        self.call("Emulation.setDeviceMetricsOverride", **PHONE)
        self.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        self.call("Emulation.setUserAgentOverride", userAgent=USER_AGENT, platform="Linux armv8l")

    def new_tab(self, timeout=30.0):
        """Another tab of the same browser, the same phone as this one: its site's storage, locks and channels are
        shared with this tab's. Closing it closes only the tab."""
        request = urllib.request.Request(f"http://127.0.0.1:{self._port}/json/new?about:blank", method="PUT")
        with urllib.request.urlopen(request, timeout=timeout) as answer:
            target = json.load(answer)
        tab = object.__new__(Phone)
        tab.__dict__.update(_profile=self._profile, _owner=False, _process=self._process, _port=self._port,
                            _target=target["id"], _next_id=0, console=[], exceptions=[], _log=None)
        tab._socket = websocket.create_connection(target["webSocketDebuggerUrl"], timeout=timeout,
                                                  suppress_origin=True)
        tab._emulate()
        return tab

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def _connect(self, timeout):
        port_file = os.path.join(self._profile, "DevToolsActivePort")
        deadline = time.monotonic() + timeout
        while not os.path.exists(port_file) or os.path.getsize(port_file) == 0:
            if self._process.poll() is not None:
                raise BrowserError(f"the browser stopped at once: {self._browser_log()}")
            if time.monotonic() > deadline:
                raise BrowserError(f"the browser did not start within {timeout:.0f} s: {self._browser_log()}")
            time.sleep(0.1)
        with open(port_file) as file:
            port = self._port = file.read().split()[0]
        targets = None
        while not targets:
            with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list", timeout=timeout) as answer:
                targets = [t for t in json.load(answer) if t["type"] == "page"]
            if not targets and time.monotonic() > deadline:
                raise BrowserError("the browser opened no tab")
            time.sleep(0.1)
        self._socket = websocket.create_connection(targets[0]["webSocketDebuggerUrl"], timeout=timeout,
                                                   suppress_origin=True)

    def _browser_log(self):
        self._log.flush()
        with open(self._log.name, "rb") as log:
            return log.read()[-2000:].decode(errors="replace")

    def close(self):
        if self._socket:
            try:
                self._socket.close()
            except OSError:
                pass
            self._socket = None
        if not self._owner:
            if self._process.poll() is None:
                try:
                    with urllib.request.urlopen(f"http://127.0.0.1:{self._port}/json/close/{self._target}", timeout=10):
                        pass
                except OSError:
                    pass  # the browser has closed it already
            return
        if self._process.poll() is None:
            os.killpg(self._process.pid, 15)
            try:
                self._process.wait(10)
            except subprocess.TimeoutExpired:
                os.killpg(self._process.pid, 9)
                self._process.wait()
        self._log.close()
        shutil.rmtree(self._profile, ignore_errors=True)

    def _note(self, message):
        method, params = message.get("method"), message.get("params", {})
        if method == "Runtime.consoleAPICalled":
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in params.get("args", []))
            self.console.append(f"{params.get('type')}: {text}")
        elif method == "Log.entryAdded":
            entry = params.get("entry", {})
            # The browser's own notes on what it let pass (an event that it would not let the page cancel) are no
            # fault of the page.
            level = "note" if entry.get("source") == "intervention" else entry.get("level")
            self.console.append(f"{level}: {entry.get('text')} {entry.get('url', '')}".rstrip())
        elif method == "Runtime.exceptionThrown":
            details = params.get("exceptionDetails", {})
            self.exceptions.append(details.get("exception", {}).get("description") or details.get("text", ""))

    def call(self, method, timeout=60.0, **params):
        """Sends one command and waits for its answer; events that come meanwhile are noted."""
        return self.calls([(method, params)], timeout)[0]

    def calls(self, commands, timeout=60.0):
        """Sends the (method, params) commands at once and then waits for all their answers, so that the browser takes
        them in together: one after another, each would wait for the page's next frame."""
        waiting = {}
        for method, params in commands:
            self._next_id += 1
            waiting[self._next_id] = method
            self._socket.send(json.dumps({"id": self._next_id, "method": method, "params": params}))
        first = self._next_id - len(commands) + 1
        answers = {}
        deadline = time.monotonic() + timeout
        while len(answers) < len(commands):
            self._socket.settimeout(max(0.1, deadline - time.monotonic()))
            try:
                message = json.loads(self._socket.recv())
            except websocket.WebSocketTimeoutException:
                late = [waiting[mine] for mine in waiting if mine not in answers]
                raise BrowserError(f"{', '.join(late)} had no answer within {timeout:.0f} s") from None
            mine = message.get("id")
            if mine in waiting:
                if "error" in message:
                    raise BrowserError(f"{waiting[mine]}: {message['error'].get('message')}")
                answers[mine] = message.get("result", {})
            else:
                self._note(message)
        return [answers[first + i] for i in range(len(commands))]

    def evaluate(self, expression, timeout=60.0):
        """The value of a JavaScript expression in the page; a promise is awaited."""
        result = self.call("Runtime.evaluate", timeout=timeout, expression=expression, returnByValue=True,
                           awaitPromise=True)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            raise BrowserError(details.get("exception", {}).get("description") or details.get("text"))
        return result["result"].get("value")

    def navigate(self, url, timeout=60.0):
        """Leaves the page for another address, and returns once the new page has replaced the old one: until then, a
        test of the page would be answered by the old one, which may well be complete, or have no title."""
        self.evaluate("window.phoneLeaving = true")
        self.call("Page.navigate", url=url)
        self.wait_for("!window.phoneLeaving", timeout, f"the page {url} to replace the last")

    def reload(self, timeout=60.0):
        """Loads the page again, as a player's reload does, and returns once the new one is complete. The reload is
        asked for after the answer, since a page that goes while it answers fails the call."""
        self.evaluate("window.phoneLeaving = true; setTimeout(() => location.reload(), 0); true")
        self.wait_for("!window.phoneLeaving && document.readyState === 'complete'", timeout, "the page to load again")

    def open(self, url, timeout=60.0):
        self.navigate(url, timeout)
        self.wait_for("document.readyState === 'complete'", timeout, f"the page {url} to load")

    def wait_for(self, expression, timeout, what):
        """Waits until the expression is true. Its last value is in the error when it does not come true."""
        deadline = time.monotonic() + timeout
        value = None
        while True:
            try:
                value = self.evaluate(expression, timeout=max(1.0, deadline - time.monotonic()))
            except BrowserError as error:
                value = f"error: {error}"
            if value is True:
                return
            if time.monotonic() > deadline:
                raise BrowserError(f"waited {timeout:g} s for {what}; it stayed {value!r}")
            time.sleep(0.05)

    @staticmethod
    def _touch_command(kind, x=0.0, y=0.0):
        points = [] if kind == "touchEnd" else [{"x": x, "y": y, "id": 1, "radiusX": 4, "radiusY": 4, "force": 1}]
        return ("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})

    def touch(self, kind, x=0.0, y=0.0):
        """"touchStart", "touchMove" or "touchEnd" of one finger, in CSS pixels of the viewport."""
        self.calls([self._touch_command(kind, x, y)])

    def touches(self, events):
        """Touches, each (kind, x, y) or ("touchEnd",), that reach the page together, between two of its frames: as a
        finger's quick tap, double tap or flick reaches a page that draws slowly."""
        self.calls([self._touch_command(*event) for event in events])

    def stroke(self, start, end, seconds, steps_per_second=60):
        """A finger put down at one point, moved to the other over so long, and lifted."""
        self.touch("touchStart", *start)
        steps = max(1, round(seconds * steps_per_second))
        began = time.monotonic()
        for step in range(1, steps + 1):
            t = step / steps
            self.touch("touchMove", start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t)
            time.sleep(max(0.0, began + seconds * t - time.monotonic()))
        self.touch("touchEnd")

    def _processes(self):
        """This browser's processes, each (kind, pid): "page" for a renderer, "gpu" for the process that draws, and
        "browser" for the others."""
        for entry in os.listdir("/proc"):
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    session = int(stat.read().rsplit(")", 1)[1].split()[3])
                if session != self._process.pid:
                    continue  # not of this browser, which leads a session of its own
                with open(f"/proc/{entry}/cmdline", "rb") as cmdline:
                    # A child may write its title over its arguments, joining them with spaces.
                    arguments = cmdline.read().decode(errors="replace").replace("\0", " ").split()
            except (OSError, ValueError, IndexError):
                continue  # not a process, or one that has ended
            kind = next((a.split("=", 1)[1] for a in arguments if a.startswith("--type=")), "")
            yield {"renderer": "page", "gpu-process": "gpu"}.get(kind, "browser"), entry

    def peak_memory(self):
        """The most memory that the page has held, in bytes, as the system counts it (peak resident sets, shared files
        included): "page" is the largest renderer's, which holds the page's scripts and the game's memory; "gpu" is the
        process that draws, with the WebGL context; "browser" is all the others together."""
        peaks = {}
        for kind, pid in self._processes():
            try:
                with open(f"/proc/{pid}/status") as status:
                    peak = next(int(line.split()[1]) * 1024 for line in status if line.startswith("VmHWM:"))
            except (OSError, ValueError, IndexError, StopIteration):
                continue  # a process that has ended
            if kind == "page":
                peaks["page"] = max(peaks.get("page", 0), peak)
            else:
                peaks[kind] = peaks.get(kind, 0) + peak
        return peaks

    def private_memory(self):
        """The memory that each kind of process holds now for itself alone, in bytes: its resident pages that no other
        process shares, the browser's libraries and the memory that it shares between its processes left out. The
        largest renderer's, as in peak_memory()."""
        held = {}
        for kind, pid in self._processes():
            try:
                with open(f"/proc/{pid}/smaps_rollup") as rollup:
                    private = sum(int(line.split()[1]) * 1024 for line in rollup
                                  if line.startswith(("Private_Clean:", "Private_Dirty:")))
            except (OSError, ValueError, IndexError):
                continue
            if kind == "page":
                held["page"] = max(held.get("page", 0), private)
            else:
                held[kind] = held.get(kind, 0) + private
        return held

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
        with open(path, "wb") as picture:
            picture.write(base64.b64decode(data))
