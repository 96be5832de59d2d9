#!/usr/bin/python3
"""Plays a script on the page in a phone's browser, by touches alone, and takes its pictures.

A script is a list of lines, much as a playthrough of the desktop game:
    open index.html              # below the address given on the command line
    until scene Title within 60  # every wait has a time limit, 10 s unless it says
    until tappable TouchToStart
    tap TouchToStart             # the middle of the named object; or "tap X Y"
    tap twice TapArea            # a double tap, its two taps a frame apart
    drag 540 500 540 640 0.3     # from, to, seconds of the game's clock
    flick 540 500 740 500        # down, across and up between two of the page's frames
    press 540 500 / move 540 640 0.3 / release
    wait 1.5                     # seconds of the game's clock
    until js EXPRESSION          # any JavaScript that comes true
    tap first of A B C until scene Town within 120   # taps whichever is tappable first, again and again
    fight until shown UIPanelPopupStageResult within 300  # plays on in a dungeon: see Player.fight_round
    expect scene Town / expect js EXPRESSION
    reload                       # the page again, as a player reloads it
    shot title.png
A page that draws slowly takes in touches only between its frames, and the game times a gesture by its own frames:
so the touches of a tap, a double tap or a flick reach the page together, and a drag or a move lasts so many of the
game's seconds, whatever the page's pace.
Points are those of the game's screen: pixels from the bottom left of a picture 1080 wide and 1920 high, which the
page letterboxes into its canvas. A failure names the line and the scene, writes failure.png, and exits 1; so does an
error that the page logs.
"""

import argparse
import json
import math
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from phone import BrowserError, Phone  # noqa: E402

SCREEN_WIDTH = 1080
SCREEN_HEIGHT = 1920
DEFAULT_WAIT = 10.0
FRAMES_PER_SECOND = 60

# How a fight is played.
STICK = (480, 640)  # where the thumb lands to walk, clear of the buttons
PULL = 110  # pixels of the game's screen: past the stick's dead zone, short of a flick
LOOK_SECONDS = 0.25  # of the game's clock between two looks at the screen
STRIKE_REACH = 2.3  # metres: nearer than this, he strikes
COMPANION_LEASH = 9.0  # metres: further apart than this, he waits for her
PROGRESS_METRES = 0.5
STUCK_SECONDS = 3.0  # of walking without getting nearer by PROGRESS_METRES
# How popups are answered.
READING_SECONDS = 0.75
LESSON_POINT = (540, 500)  # clear of a lesson's own card
SHUNNED = ("Ad", "Free", "Reroll", "Restart", "Buy", "Menu")  # what costs something, or gives up the run
LEFT_ALONE = ("UIPanelPopupPause", "UIPanelPopupSettings")  # left by their Resume or Close
FALLEN = ("UIPanelPopupGameOver",)

# What the page offers the script: `window.gravelight.scene()`, `.find(name)` with {shown, tappable, why, x, y} or
# null, `.tagged(tag)`, `.way()`, the way to the next monster or goal in a dungeon, and `.frame()`, the frames that
# the game has stepped.
HOOK = "window.gravelight"


class Failure(Exception):
    pass


class Player:
    def __init__(self, phone, base, shots, slowness, steps=None):
        self.phone = phone
        self.steps = steps or {}  # further steps that the caller offers, by their first word
        self.base = base.rstrip("/") + "/"
        self.shots = shots
        self.slowness = slowness
        self.finger = None  # where the pressed finger is, in CSS pixels
        self.walking = None  # the heading of the finger on the stick, while one is
        self.nearest = None  # the fight's nearest approach to its target: (metres, frame)

    def to_page(self, x, y):
        """A point of the game's screen in CSS pixels of the page."""
        box = self.phone.evaluate(
            "(() => { const c = document.querySelector('canvas'); if (!c) return null;"
            " const r = c.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()")
        if not box or box[2] <= 0 or box[3] <= 0:
            raise Failure("the page shows no canvas")
        left, top, width, height = box
        scale = min(width / SCREEN_WIDTH, height / SCREEN_HEIGHT)
        left += (width - SCREEN_WIDTH * scale) / 2
        top += (height - SCREEN_HEIGHT * scale) / 2
        return left + x * scale, top + (SCREEN_HEIGHT - y) * scale

    def hook(self, call):
        return self.phone.evaluate(f"(() => {{ const g = {HOOK}; return g ? JSON.stringify(g.{call}) : null; }})()")

    def scene(self):
        value = self.hook("scene()")
        return json.loads(value) if value else None

    def find(self, name):
        value = self.hook(f"find({json.dumps(name)})")
        return json.loads(value) if value else None

    def within(self, words, default=DEFAULT_WAIT):
        if len(words) >= 2 and words[-2] == "within":
            return words[:-2], float(words[-1]) * self.slowness
        return words, default * self.slowness

    def until(self, condition, seconds, what):
        deadline = time.monotonic() + seconds
        last = None
        while True:
            done, last = condition()
            if done:
                return
            if time.monotonic() > deadline:
                raise Failure(f"waited {seconds:g} s for {what}; {last}")
            time.sleep(0.05)

    def point(self, words):
        if len(words) == 1:
            found = self.find(words[0])
            if not found:
                raise Failure(f"no active object is called {words[0]}")
            if not found.get("tappable"):
                raise Failure(found.get("why") or f"{words[0]} cannot be tapped")
            return self.to_page(found["x"], found["y"])
        return self.to_page(float(words[0]), float(words[1]))

    def condition(self, words):
        """The test of an `until` clause, such as ["scene", "Town"], as a function giving (done, why not)."""
        kind, rest = words[0], " ".join(words[1:])
        if kind == "scene":
            return lambda: ((s := self.scene()) == rest, f"the scene is {s!r}")
        if kind in ("shown", "hidden", "tappable"):
            def state():
                found = self.find(rest)
                if kind == "hidden":
                    return (not found or not found["shown"]), "it is shown"
                if kind == "shown":
                    return bool(found and found["shown"]), "it is not" if found else "there is none"
                return bool(found and found["tappable"]), (found or {}).get("why") or "there is none"
            return state
        if kind == "js":
            return lambda: (self.phone.evaluate(rest) is True, "it is false")
        raise Failure(f"cannot wait until {kind}")

    def tap_at(self, at, times=1):
        self.phone.touches([("touchStart", *at), ("touchEnd",)] * times)

    def frame(self):
        """The frames that the game has stepped, or None on a page without the game."""
        return self.phone.evaluate(f"(() => {{ const g = {HOOK}; return g && g.frame ? g.frame() : null; }})()")

    def glide(self, start, end, seconds):
        """Moves the pressed finger from one point to the other in so many seconds of the game's clock: each move waits
        for the page's next frame, however many of the game's frames that steps."""
        frames = max(1, round(seconds * FRAMES_PER_SECOND))
        first = self.frame()
        began = time.monotonic()
        share = 0.0
        while share < 1.0:
            now = self.frame()
            # A page without the game is timed by the wall clock.
            passed = (now - first) if first is not None and now is not None else \
                (time.monotonic() - began) * FRAMES_PER_SECOND
            share = min(1.0, max(passed / frames, 1.0 / frames))
            self.phone.touch("touchMove", start[0] + (end[0] - start[0]) * share,
                             start[1] + (end[1] - start[1]) * share)
            if first is None:
                time.sleep(1.0 / FRAMES_PER_SECOND)

    def wait(self, seconds):
        """Lets so many seconds of the game's clock pass: a slow page steps them more slowly than the wall clock."""
        first = self.frame()
        if first is None:
            time.sleep(seconds)
            return
        frames = round(seconds * FRAMES_PER_SECOND)
        self.until(lambda: ((self.frame() or 0) - first >= frames, "the game stands still"),
                   DEFAULT_WAIT * self.slowness + seconds * 10, f"{seconds:g} s of the game")

    def stroke(self, start, end, seconds):
        self.phone.touch("touchStart", *start)
        self.glide(start, end, seconds)
        self.phone.touch("touchEnd")

    def keep_doing(self, step, words, what):
        """Does the step again and again until the clause after "until" holds."""
        if "until" not in words:
            raise Failure(f"{what} needs an \"until\"")
        clause, seconds = self.within(words[words.index("until") + 1:], 60.0)
        done = self.condition(clause)
        deadline = time.monotonic() + seconds
        while not done()[0]:
            if time.monotonic() > deadline:
                raise Failure(f"{what} for {seconds:g} s, and still {done()[1]}")
            step()

    def tap_first(self, names):
        for name in names:
            found = self.find(name)
            if found and found["tappable"]:
                self.tap_at(self.to_page(found["x"], found["y"]))
                break
        time.sleep(0.4)

    def way(self):
        value = self.hook(f"way ? {HOOK}.way() : null")
        return json.loads(value) if value else None

    def lift(self):
        """Lifts the walking finger, if one is down: near a monster, that strikes."""
        if self.walking is not None:
            self.phone.touch("touchEnd")
            self.walking = None

    def steer(self, heading):
        """Holds a finger on the stick and pulls it so that the hero walks along `heading`, degrees clockwise from up
        the screen. A finger put down anew reaches the page with its first pull, in the same frame."""
        angle = math.radians(heading)
        pulled = self.to_page(STICK[0] + PULL * math.sin(angle), STICK[1] + PULL * math.cos(angle))
        if self.walking is None:
            self.phone.touches([("touchStart", *self.to_page(*STICK)), ("touchMove", *pulled)])
        else:
            self.phone.touch("touchMove", *pulled)
        self.walking = heading

    def popup(self):
        value = self.hook(f"popup ? {HOOK}.popup() : null")
        return json.loads(value) if value else None

    def answer(self, popup):
        """Does what an open popup asks, once it has been read: the gesture of a lesson, or a tap on the first of its
        buttons that costs nothing and gives up nothing; the pause is left as it was found."""
        self.wait(READING_SECONDS)
        popup = self.popup()
        if not popup:
            return
        if any(panel in FALLEN for panel in popup["panels"]):
            raise Failure(f"the fighter fell ({', '.join(popup['panels'])})")
        if popup["lesson"] == "drag":
            self.stroke(self.to_page(*LESSON_POINT), self.to_page(LESSON_POINT[0], LESSON_POINT[1] + 140), 0.3)
            return
        if popup["lesson"] == "double tap":
            self.tap_at(self.to_page(*LESSON_POINT), times=2)
            return
        buttons = popup["buttons"]
        if any(panel in LEFT_ALONE for panel in popup["panels"]):
            buttons = [b for b in buttons if b["name"] in ("Resume", "Close")]
        buttons = [b for b in buttons if not any(word in b["name"] for word in SHUNNED)]
        if buttons:
            self.tap_at(self.to_page(buttons[0]["x"], buttons[0]["y"]))

    def fight_round(self):
        """One look at the screen and one act, as a player plays a run: a popup answered; the lines of talk tapped on;
        near a monster the finger lifted, which strikes; else the stick pulled along the way to the nearest monster, or
        with none to the mark that the game's arrow points at, the way round fences and walls. With the companion left
        far behind he waits for her; a finger that has held the stick for long without getting nearer lets go and
        lands again, as the stick lets go of a finger when something covers it."""
        popup = self.popup()
        if popup:
            self.lift()
            self.answer(popup)
            return
        talk = self.find("BtnSkip")
        if talk and talk["tappable"]:
            self.lift()
            self.tap_at(self.to_page(talk["x"], talk["y"]))
            self.wait(LOOK_SECONDS)
            return
        way = self.way()
        stick = self.find("JoyStick")
        if not way or way["towards"] == "none" or not (stick and stick["tappable"]) or \
                way["companion"] > COMPANION_LEASH or (way["towards"] == "monster" and way["metres"] <= STRIKE_REACH):
            self.lift()
            self.nearest = None
            self.wait(LOOK_SECONDS)
            return
        frame = self.frame() or 0
        if self.nearest is None or way["metres"] < self.nearest[0] - PROGRESS_METRES:
            self.nearest = (way["metres"], frame)
        elif frame - self.nearest[1] > STUCK_SECONDS * FRAMES_PER_SECOND:
            self.lift()
            self.nearest = None
            self.wait(LOOK_SECONDS)
            return
        self.steer(way["heading"])
        self.wait(LOOK_SECONDS)

    def run(self, verb, words):
        if verb in self.steps:
            self.steps[verb](words)
        elif verb == "open":
            self.phone.open(self.base + words[0])
        elif verb == "until":
            words, seconds = self.within(words)
            self.until(self.condition(words), seconds, " ".join(words))
        elif verb == "expect":
            kind, rest = words[0], " ".join(words[1:])
            if kind == "scene" and self.scene() != rest:
                raise Failure(f"the scene is {self.scene()!r}, not {rest}")
            if kind == "js" and self.phone.evaluate(rest) is not True:
                raise Failure(f"{rest} is false")
        elif verb == "tap" and words[:2] == ["first", "of"]:
            names = words[2:words.index("until")] if "until" in words else []
            self.keep_doing(lambda: self.tap_first(names), words, "tapped " + " or ".join(names))
        elif verb == "tap" and words[:1] == ["twice"]:
            self.tap_at(self.point(words[1:]), times=2)
        elif verb == "tap":
            self.tap_at(self.point(words))
        elif verb == "fight":
            try:
                self.keep_doing(self.fight_round, words, "fought")
            finally:
                self.lift()
        elif verb == "drag":
            x1, y1, x2, y2, seconds = map(float, words)
            self.stroke(self.to_page(x1, y1), self.to_page(x2, y2), seconds)
        elif verb == "flick":
            x1, y1, x2, y2 = map(float, words)
            start, end = self.to_page(x1, y1), self.to_page(x2, y2)
            middle = ((start[0] + end[0]) / 2, (start[1] + end[1]) / 2)
            self.phone.touches([("touchStart", *start), ("touchMove", *middle), ("touchMove", *end), ("touchEnd",)])
        elif verb == "press":
            self.finger = self.point(words)
            self.phone.touch("touchStart", *self.finger)
        elif verb == "move":
            x, y, seconds = map(float, words)
            end = self.to_page(x, y)
            self.glide(self.finger, end, seconds)
            self.finger = end
        elif verb == "release":
            self.phone.touch("touchEnd")
            self.finger = None
        elif verb == "reload":
            self.phone.reload(60.0 * self.slowness)
        elif verb == "wait":
            self.wait(float(words[0]))
        elif verb == "shot":
            self.phone.screenshot(os.path.join(self.shots, words[0]))
        else:
            raise Failure(f"no such step: {verb}")

    def check_log(self):
        errors = [line for line in self.phone.console if line.startswith(("error", "assert"))]
        errors += [f"uncaught: {text}" for text in self.phone.exceptions]
        self.phone.console.clear()
        self.phone.exceptions.clear()
        if errors:
            raise Failure("the page logged an error: " + " | ".join(errors))


def split(line):
    """The words of a line, without a comment: one that starts the line, or follows a space as " # "."""
    line = "" if line.lstrip().startswith("#") else line.split(" # ")[0]
    return line.split()


def play(script, base, shots, slowness=1.0, steps=None):
    """Returns 0 when every line passes, 1 after a failure. `steps` maps further words of the script to functions of
    the words after them, such as a server's."""
    with open(script, encoding="utf-8") as file:
        lines = file.read().splitlines()
    os.makedirs(shots, exist_ok=True)
    began = time.monotonic()
    with Phone() as phone:
        player = Player(phone, base, shots, slowness, steps)
        for number, line in enumerate(lines, 1):
            words = split(line)
            if not words:
                continue
            try:
                player.run(words[0], words[1:])
                player.check_log()
            except (Failure, BrowserError, ValueError, IndexError) as error:
                try:
                    scene = player.scene()
                    phone.screenshot(os.path.join(shots, "failure.png"))
                except BrowserError:
                    scene = "unknown"
                print(f"{script}:{number}: {line.strip()}\n  {error}\n  scene {scene!r}; "
                      f"picture {os.path.join(shots, 'failure.png')}", file=sys.stderr)
                return 1
    print(f"{script}: passed in {time.monotonic() - began:.1f} s")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("script")
    parser.add_argument("--url", default="http://127.0.0.1:8080/", help="the page's folder")
    parser.add_argument("--shots", default="shots", help="the folder for the pictures")
    parser.add_argument("--slowness", type=float, default=1.0, help="multiplies every time limit")
    options = parser.parse_args()
    return play(options.script, options.url, options.shots, options.slowness)


if __name__ == "__main__":
    sys.exit(main())
