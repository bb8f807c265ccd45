"""Reads the book through the accessibility bus, as a screen reader does.

Starts the book, waits out the splash, and checks what a screen-reader user
hears: the contents' nine chapter buttons, each focusable and named by its
chapter; a page turn announced by an event that says which page is shown;
a calculator's results after Calculate, each figure under a name that
says what it is; and the planner's cards, each cell read by its card, its
column and its value. Keys go through xdotool to the focused window, as a
keyboard does. Exits non-zero with the reasons on any failure.
"""
import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

BOOK = sys.argv[1]
failures = []


def fail(text):
    failures.append(text)
    print("FAIL:", text, flush=True)


def walk(node, depth=0):
    if node is None or depth > 60:
        return
    yield node
    for i in range(node.childCount):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1)


def book_app(timeout=20):
    deadline = time.time() + timeout
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name.lower().startswith("quillamy"):
                return app
        time.sleep(0.2)
    return None


def windows(app):
    return [app.getChildAtIndex(i) for i in range(app.childCount)]


def window_titled(app, pattern, timeout=10):
    deadline = time.time() + timeout
    while time.time() < deadline:
        for w in windows(app):
            if w is not None and re.search(pattern, w.name) and w.getState().contains(pyatspi.STATE_SHOWING):
                return w
        time.sleep(0.2)
    return None


def text_of(node):
    try:
        t = node.queryText()
        return t.getText(0, -1)
    except Exception:
        return ""


def value_of(node):
    try:
        return str(node.queryValue().currentValue)
    except Exception:
        return ""


def focused(app):
    for w in windows(app):
        for node in walk(w):
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                return node
    return None


def xdo(*args):
    subprocess.run(["xdotool", *args], check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def focus_window(title):
    xdo("search", "--sync", "--onlyvisible", "--name", title, "windowfocus", "--sync")
    time.sleep(0.3)


def key(name):
    xdo("key", "--clearmodifiers", name)
    time.sleep(0.15)


def tab_to(app, matches, limit=40):
    for _ in range(limit):
        node = focused(app)
        if node is not None and matches(node):
            return node
        key("Tab")
    return None


def reminder_showing(app):
    for w in windows(app):
        if w is None or not w.getState().contains(pyatspi.STATE_SHOWING):
            continue
        for node in walk(w):
            if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == "OK":
                return True
    return False


def dismiss_reminder(app):
    """From 1 July 1999 on the out-of-date reminder comes first; Enter on its OK."""
    for _ in range(3):
        if not reminder_showing(app):
            return True
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Quillamy$"],
                               capture_output=True, text=True).stdout.split()
        for wid in found:
            xdo("windowfocus", "--sync", wid)
            key("Return")
            time.sleep(0.5)
            if not reminder_showing(app):
                return True
    return not reminder_showing(app)


def figure(text):
    return re.fullmatch(r"[\s$%+\-.,:/()\d]*\d[\s$%+\-.,:/()\d]*", text or "") is not None


class Events:
    """What the bus told a listener, as (type, source name, detail text)."""

    def __init__(self):
        self.heard = []
        self.types = ["object:state-changed:focused", "object:property-change:accessible-name",
                      "object:text-changed", "object:value-changed", "object:announcement"]
        pyatspi.Registry.registerEventListener(self.on_event, *self.types)

    def on_event(self, event):
        try:
            name = event.source.name if event.source is not None else ""
        except Exception:
            name = ""
        detail = event.any_data if isinstance(event.any_data, str) else ""
        self.heard.append((event.type, name or "", detail or ""))

    def pump(self, seconds):
        context = GLib.MainContext.default()
        deadline = time.time() + seconds
        while time.time() < deadline:
            while context.pending():
                context.iteration(False)
            time.sleep(0.02)

    def close(self):
        pyatspi.Registry.deregisterEventListener(self.on_event, *self.types)


def main():
    # The book keeps its cards in a data folder of this run's own, not in that
    # of the person running the tests, where another run may hold them.
    with tempfile.TemporaryDirectory() as data:
        book = subprocess.Popen([BOOK], env=dict(os.environ, XDG_DATA_HOME=data))
        try:
            run()
        finally:
            book.kill()
            book.wait()
    if failures:
        print("%d failures" % len(failures))
        sys.exit(1)
    print("the book reads as a screen reader needs it")


def run():
    time.sleep(3.5)  # the splash
    app = book_app()
    if app is None:
        fail("the book never appeared on the accessibility bus")
        return
    contents = window_titled(app, r"^Quillamy$")
    if contents is None:
        fail("no contents window")
        return

    # The contents: nine chapter buttons, each named by its chapter and
    # able to take the focus.
    buttons = {}
    for node in walk(contents):
        m = re.match(r"Chapter (\d)\b", node.name or "")
        if m and node.getRole() in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_RADIO_BUTTON):
            buttons[int(m.group(1))] = node
    if sorted(buttons) != list(range(1, 10)):
        fail("chapter buttons found: %s" % sorted(buttons))
    for n, node in sorted(buttons.items()):
        if not node.getState().contains(pyatspi.STATE_FOCUSABLE):
            fail("the chapter %d button takes no focus" % n)

    # Chapter 7 by keys.
    time.sleep(0.5)
    if not dismiss_reminder(app):
        fail("Enter does not close the out-of-date reminder")
        return
    focus_window("^Quillamy$")
    if tab_to(app, lambda node: (node.name or "").startswith("Chapter 7")) is None:
        fail("Tab never reaches the chapter 7 button")
        key("Escape")
        return
    key("Return")
    chapter = window_titled(app, r"Chapter 7$", timeout=10)
    if chapter is None:
        fail("Enter on the chapter 7 button opened no chapter")
        return
    time.sleep(0.5)
    focus_window("Chapter 7$")

    # A page turn says which page is shown.
    events = Events()
    events.pump(0.3)
    events.heard.clear()
    if tab_to(app, lambda node: node.name == "Next Page") is None:
        fail("Tab never reaches Next Page")
        return
    events.pump(0.3)
    events.heard.clear()
    key("Return")
    events.pump(1.5)
    said = [h for h in events.heard if re.search(r"\bpage 2\b|\b2 of 5\b", " ".join(h[1:]), re.I)]
    if not said:
        fail("turning to page 2 was not announced; heard: %s" % events.heard[:12])

    # On to the calculator on page 5 and a card.
    for _ in range(3):
        if tab_to(app, lambda node: node.name == "Next Page", limit=20) is None:
            fail("Tab never reaches Next Page on the way to the calculator")
            return
        key("Return")
        time.sleep(0.3)
    time.sleep(0.5)
    for text in ("Visa", "17.9", "2100", "53"):
        xdo("type", "--delay", "20", text)
        key("Tab")
    if tab_to(app, lambda node: node.name == "Calculate", limit=30) is None:
        fail("Tab never reaches Calculate")
        return
    events.heard.clear()
    key("Return")
    events.pump(3)

    # The results, each named by what it is.
    found = {}
    for node in walk(chapter):
        name = node.name or ""
        shown = " ".join([text_of(node), value_of(node), node.description or ""])
        for want in ("$2,487.89", "$1,763.36", "$724.53"):
            if want in shown and name and not figure(name) and want not in name:
                found[want] = name
    for want in ("$2,487.89", "$1,763.36", "$724.53"):
        if want not in found:
            fail("%s is not read under a name that says what it is" % want)
    heard_figures = [h for h in events.heard if "$724.53" in " ".join(h[1:])]
    moved_to_result = [h for h in events.heard if h[0].startswith("object:state-changed:focused") and h[1] in found.values()]
    if not heard_figures and not moved_to_result:
        fail("nothing was announced after Calculate")
    events.close()
    planner_cells(app)


def planner_cells(app):
    """The planner from chapter 8's last page: a card typed as a form, and each
    cell read by its card, its column and its value, an empty one as blank."""
    key("alt+t")  # back to the contents
    time.sleep(0.5)
    focus_window("^Quillamy$")
    if tab_to(app, lambda node: (node.name or "").startswith("Chapter 8")) is None:
        fail("Tab never reaches the chapter 8 button")
        return
    key("Return")
    if window_titled(app, r"Chapter 8$", timeout=10) is None:
        fail("Enter on the chapter 8 button opened no chapter")
        return
    time.sleep(0.5)
    focus_window("Chapter 8$")
    for _ in range(8):
        key("alt+n")
        time.sleep(0.3)
    if tab_to(app, lambda node: node.name == "Plan my own cards...") is None:
        fail("Tab never reaches Plan my own cards...")
        return
    key("Return")
    planner = window_titled(app, r"Plan My Own Cards$", timeout=10)
    if planner is None:
        fail("Enter on Plan my own cards... opened no planner")
        return
    time.sleep(0.5)
    focus_window("Plan My Own Cards$")
    # The cell a key moves to is what the table says has the focus, with
    # its card, its column and its value.
    reached = []

    def on_focus(event):
        try:
            source = event.any_data if event.type.startswith("object:active-descendant") else event.source
            if event.type.startswith("object:active-descendant") or event.detail1:
                reached.append(source.name)
        except Exception:
            pass

    def pump_until(want, seconds=1.5):
        context = GLib.MainContext.default()
        deadline = time.time() + seconds
        while time.time() < deadline and want not in reached:
            while context.pending():
                context.iteration(False)
            time.sleep(0.02)

    kinds = ("object:active-descendant-changed", "object:state-changed:focused")
    pyatspi.Registry.registerEventListener(on_focus, *kinds)
    for text in ("Visa", "22.9", "3200"):
        xdo("type", "--delay", "20", text)
        key("Tab")
    key("Return")  # the editor closes on the payment, left empty
    pump_until("Card 1 (Visa), payment, blank")
    if "Card 1 (Visa), payment, blank" not in reached:
        fail("after Return in the planner's cards the focus was on: %s" % reached)
    table = next((n for n in walk(planner) if n.name == "Your cards" and n.getRole() == pyatspi.ROLE_TABLE), None)
    if table is None:
        fail("the planner has no table named Your cards")
        return
    cells = table.queryTable()
    for row, column, want in ((0, 0, "Card 1, name, Visa"), (0, 2, "Card 1 (Visa), balance, 3200.00"),
                              (0, 3, "Card 1 (Visa), payment, blank")):
        name = cells.getAccessibleAt(row, column).name
        if name != want:
            fail("planner cell %d, %d reads %r, not %r" % (row, column, name, want))
    # An arrow moves to the next cell without opening it.
    reached.clear()
    key("Left")
    pump_until("Card 1 (Visa), balance, 3200.00")
    pyatspi.Registry.deregisterEventListener(on_focus, *kinds)
    if "Card 1 (Visa), balance, 3200.00" not in reached:
        fail("Left in the planner's cards made active: %s" % reached)
    now = focused(app)
    if now is None or now.name != "Your cards":
        fail("Left in the planner's cards gave the focus to %r, not to the table's next cell" % (now.name if now is not None else None))


main()
