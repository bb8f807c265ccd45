"""What Orca says as a reader goes through the book by keys alone.

Runs inside run-screenreader.sh (a virtual display with a window manager,
a private session bus, the accessibility bus and a speech server). Starts
Orca with its debug log, then for each check starts the book afresh, presses
keys with xdotool as a keyboard does and reads what Orca spoke from the
log's "SPEECH OUTPUT" lines. A check passes only on what Orca said: an event
Orca drops, or a figure it never reads, fails it. Prints the transcript of
each check, key by key, and exits non-zero with the reasons on any failure.

To add a check for a window, write a function that takes a Reader, decorate
it with @check("what it shows"), and drive the window with reader.press():

    @check("the schedule window's chart")
    def schedule_chart(reader):
        reader.open_chapter(3)
        reader.press("Right", "Month 2")          # fails unless Orca says it
        reader.tab_until("Calculate")             # Tab until Orca says this

Patterns are regular expressions, matched without regard to case against
everything Orca said after the key. Run one check by its name with
QUILLAMY_ORCA_ONLY="schedule" (a regular expression); QUILLAMY_ORCA_SHOTS=dir
keeps the screenshots a check takes with reader.screenshot("name");
QUILLAMY_ORCA_GO_ON=1 goes on past a miss to show every one in one run;
QUILLAMY_ORCA_TRIES=2 gives a check that missed a second try with a fresh
book (each try's transcript is printed, and a check passes only on a try
in which Orca said everything).
"""
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import time

BOOK = sys.argv[1]
HOME = os.environ["HOME"]
ORCA_LOG = os.path.join(HOME, "orca-debug.out")
# Generous, bounded waits: the checks run beside a full build on a loaded
# machine, and a fresh one starts Orca cold.
START_TIMEOUT = float(os.environ.get("QUILLAMY_ORCA_START_TIMEOUT", "90"))
HEAR_TIMEOUT = float(os.environ.get("QUILLAMY_ORCA_HEAR_TIMEOUT", "12"))
QUIET = 0.4  # no speech for this long ends what a key made Orca say

CHECKS = []


def check(title):
    def register(function):
        CHECKS.append((title, function))
        return function
    return register


class CheckFailed(Exception):
    pass


def any_orca(pattern):
    """The checks are written in the words of Debian 12's Orca; Debian 13's
    says "button" where the older one says "push button"."""
    return pattern.replace("push button", "(?:push )?button")


def list_named(caption, entry):
    """A list as the focus reaches it: Debian 12's Orca says its caption
    ("Name: combo box"), Debian 13's its caption and chosen entry ("Name:
    Print to File (PDF) combo box"). Both are regular expressions."""
    return "%s(?: %s)? combo box" % (caption, entry)


ENTRY = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ", re.M)
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)?\s*(?:\{.*\})?\s*$", re.S)


class OrcaLog:
    """Orca's debug log read as it grows: the utterances, in order."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.partial = ""
        self.spoken = []

    def poll(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as f:
                f.seek(self.offset)
                data = f.read()
                self.offset = f.tell()
        except FileNotFoundError:
            return
        text = self.partial + data
        starts = [m.start() for m in ENTRY.finditer(text)]
        if not starts:
            self.partial = text
            return
        # The last entry may still be being written: keep it for the next poll.
        self.partial = text[starts[-1]:]
        for begin, end in zip(starts, starts[1:]):
            self._entry(text[begin:end])

    def _entry(self, entry):
        body = ENTRY.sub("", entry, count=1).rstrip("\n")
        if not body.startswith("SPEECH OUTPUT: '"):
            return
        # The utterance is quoted; the voice's settings follow its closing quote.
        m = SPEECH.match(body)
        said = " ".join((m.group(1) if m else body).split())
        if said:
            self.spoken.append(said)

    def flush(self):
        """Takes the last entry too, once Orca has gone quiet."""
        self.poll()
        if self.partial and self.partial.endswith("\n"):
            self._entry(self.partial)
            self.partial = ""


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=30)


class Reader:
    """A keyboard reader listening to Orca: presses keys, checks what is said."""

    def __init__(self, log, title):
        self.log = log
        self.title = title
        self.transcript = []
        self.keys = 0
        self.book = None
        self.reopening = False
        self.successor = None  # the pid of the copy a reopening book started
        self.misses = []

    # What Orca said -------------------------------------------------------

    def _since(self, mark):
        self.log.poll()
        return self.log.spoken[mark:]

    def _settle(self, mark, limit=5.0):
        """Waits until Orca has said nothing new for QUIET seconds."""
        deadline = time.time() + limit
        count, quiet_since = len(self._since(mark)), time.time()
        while time.time() < deadline:
            time.sleep(0.1)
            now = len(self._since(mark))
            if now != count:
                count, quiet_since = now, time.time()
            elif time.time() - quiet_since >= QUIET:
                break
        self.log.flush()
        return self._since(mark)

    def listen(self, *hear, label="(waiting)", timeout=None, refuse=()):
        """Waits until Orca has said every pattern in `hear`, from the mark on."""
        return self._await(len(self.log.spoken), label, hear, timeout, refuse, lambda: None)

    def press(self, key, *hear, timeout=None, refuse=()):
        """Presses `key` (xdotool's key names, "ctrl+Tab") and checks that Orca
        says every pattern in `hear` afterwards and none in `refuse`."""
        self.keys += 1
        return self._await(len(self.log.spoken), key, hear, timeout, refuse,
                           lambda: xdotool("key", "--clearmodifiers", key))

    def type(self, text, *hear, timeout=None):
        """Types `text`; counted as one key a character."""
        self.keys += len(text)
        return self._await(len(self.log.spoken), "type %r" % text, hear, timeout, (),
                           lambda: xdotool("type", "--delay", "60", text))

    def _await(self, mark, label, hear, timeout, refuse, act):
        act()
        deadline = time.time() + (timeout or HEAR_TIMEOUT)
        patterns = [re.compile(any_orca(p), re.I) for p in hear]
        while True:
            said = self._since(mark)
            text = " | ".join(said)
            if all(p.search(text) for p in patterns) or time.time() > deadline:
                break
            self._alive()
            time.sleep(0.1)
        said = self._settle(mark)
        text = " | ".join(said)
        self.transcript.append((label, said))
        missing = [p.pattern for p in patterns if not p.search(text)]
        if missing:
            self._miss("after %s Orca never said %s; it said: %s"
                       % (label, " and ".join(repr(m) for m in missing), text or "nothing"))
        spoken_refused = [p for p in refuse if re.search(p, text, re.I)]
        if spoken_refused:
            self._miss("after %s Orca said %s, which it must not; it said: %s"
                       % (label, " and ".join(repr(p) for p in spoken_refused), text))
        return text

    def _miss(self, what):
        # QUILLAMY_ORCA_GO_ON=1 notes each miss and goes on, to see every
        # one a build has in a single run; the check fails all the same.
        if not os.environ.get("QUILLAMY_ORCA_GO_ON"):
            raise CheckFailed(what)
        self.misses.append(what)

    def point(self, x, y, *hear, timeout=None):
        """Moves the pointer to (x, y) on the screen, where mouse review
        reads what it rests on."""
        return self._await(len(self.log.spoken), "pointer to %d,%d" % (x, y), hear, timeout, (),
                           lambda: xdotool("mousemove", "--sync", str(x), str(y)))

    def click(self, *hear, timeout=None, refuse=()):
        """Clicks the left button where the pointer is."""
        return self._await(len(self.log.spoken), "click", hear, timeout, refuse, lambda: xdotool("click", "1"))

    def tab_until(self, pattern, key="Tab", limit=40):
        """Presses `key` until Orca says `pattern`; each press counts."""
        for _ in range(limit):
            text = self.press(key)
            if re.search(any_orca(pattern), text, re.I):
                return text
        raise CheckFailed("%d presses of %s and Orca never said %r" % (limit, key, pattern))

    def screenshot(self, name):
        """With QUILLAMY_ORCA_SHOTS set to a folder, saves the screen there as
        name.png, to see what a sighted keyboard reader sees at this point."""
        folder = os.environ.get("QUILLAMY_ORCA_SHOTS")
        if not folder:
            return
        import gi
        gi.require_version("Gdk", "3.0")
        from gi.repository import Gdk
        root = Gdk.get_default_root_window()
        shot = Gdk.pixbuf_get_from_window(root, 0, 0, root.get_width(), root.get_height())
        os.makedirs(folder, exist_ok=True)
        shot.savev(os.path.join(folder, name + ".png"), "png", [], [])

    # The book ------------------------------------------------------------

    def _alive(self):
        if self.book is None or self.book.poll() is None:
            return
        if not (self.reopening and self.book.returncode == 0):
            raise CheckFailed("the book ended (exit status %s)" % self.book.returncode)
        if self.successor is None:
            self.successor = self._reopened_copy()

    @staticmethod
    def _reopened_copy():
        """The copy of the book on this display that a reopening started."""
        book = os.path.realpath(BOOK)
        display = ("DISPLAY=" + os.environ.get("DISPLAY", "")).encode()
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open("/proc/%s/cmdline" % pid, "rb") as f:
                    args = f.read().split(b"\0")
                with open("/proc/%s/environ" % pid, "rb") as f:
                    environment = f.read().split(b"\0")
            except OSError:
                continue
            if (os.path.realpath(args[0].decode(errors="replace")) == book
                    and any(a.startswith(b"--open-at=") for a in args) and display in environment):
                return int(pid)
        return None

    def press_reopening(self, key, *hear, timeout=None):
        """Presses a key that makes the book reopen itself (a new zoom) and
        listens to the copy it starts, which later keys then go to."""
        self.reopening = True
        said = self.press(key, *hear, timeout=timeout or START_TIMEOUT)
        if self.successor is None:
            raise CheckFailed("after %s the book did not reopen itself" % key)
        return said

    def start_book(self, *hear):
        """Starts the book and waits for the out-of-date reminder, which
        comes first on any date from July 1999 on, and what else `hear` asks;
        returns what Orca said."""
        mark = len(self.log.spoken)
        self.book = subprocess.Popen([BOOK], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return self._await(mark, "(the book starts)", [r"Special Message", *hear], START_TIMEOUT, (), lambda: None)

    def open_contents(self):
        """Starts the book and closes the reminder with Enter: the contents."""
        self.start_book()
        return self.press("Return", r"\bStart\b")

    def open_chapter(self, chapter):
        """From a fresh book, by keys: to the chapter's button, then Enter."""
        self.open_contents()
        self.tab_until(r"Chapter 1\b")
        for _ in range(chapter - 1):
            self.press("Down")
        return self.press("Return", r"Chapter %d\b.*\bPage 1 of" % chapter, timeout=30)

    def close_book(self):
        if self.book is not None and self.book.poll() is None:
            self.book.kill()
            self.book.wait()
        self.book = None
        if self.successor is not None:
            try:
                os.kill(self.successor, signal.SIGKILL)
            except ProcessLookupError:
                pass
            self.successor = None
        time.sleep(0.5)


def start_orca():
    # Orca refuses to start while another Orca of the same user runs, which
    # on a shared machine is another test's; this one has its own buses.
    # Its own launcher is run with that test left out.
    launcher = (
        "import sys\n"
        "source = open('/usr/bin/orca').read()\n"
        "orca = {'__name__': 'orca_launcher', '__file__': '/usr/bin/orca'}\n"
        "exec(compile(source, '/usr/bin/orca', 'exec'), orca)\n"
        "orca['otherOrcas'] = lambda: []\n"
        "orca['setProcessName'] = lambda name: None\n"
        # Its debug log line by line, so each utterance is read as it is said.
        "orca['open'] = lambda path, mode='r': open(path, mode, buffering=1)\n"
        "sys.argv = ['orca'] + sys.argv[1:]\n"
        "sys.exit(orca['main']())\n")
    # Mouse review on, as a reader who also uses a mouse may have it: Orca
    # speaks what the pointer comes to rest on. The pointer moves only when a
    # check moves it.
    prefs = os.path.join(HOME, "orca-prefs")
    os.makedirs(prefs, exist_ok=True)
    with open(os.path.join(prefs, "user-settings.conf"), "w") as f:
        json.dump({"general": {"enableMouseReview": True}, "pronunciations": {}, "keybindings": {},
                   "profiles": {"default": {"profile": ["Default", "default"]}}}, f)
    process = subprocess.Popen(
        # No braille display here: Orca would look for one on every change.
        [sys.executable, "-c", launcher, "--debug-file", ORCA_LOG, "-u", os.path.join(HOME, "orca-prefs"),
         "--disable", "braille"],
        stdout=open(os.path.join(HOME, "orca-output.txt"), "w"), stderr=subprocess.STDOUT)
    log = OrcaLog(ORCA_LOG)
    deadline = time.time() + START_TIMEOUT
    while time.time() < deadline:
        log.poll()
        if any("Screen reader on" in s for s in log.spoken):
            return process, log
        if process.poll() is not None:
            break
        time.sleep(0.2)
    process.kill()
    tail = open(os.path.join(HOME, "orca-output.txt"), errors="replace").read()[-1500:]
    raise SystemExit("Orca did not start and say 'Screen reader on.' within %.0f s:\n%s" % (START_TIMEOUT, tail))


def start_window_manager():
    # A desktop's window manager gives the focus back to the window under a
    # closed dialog, as the reader's own desktop does.
    process = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(100):
        if xdotool("search", "--class", "openbox").returncode == 0 or process.poll() is not None:
            break
        time.sleep(0.1)
    time.sleep(0.5)
    return process


def run_check(log, title, function, attempt):
    """Runs one check with a fresh book, prints its transcript and says
    whether Orca said everything, and if not, what it missed."""
    if attempt > 1:
        # A fresh book: nothing kept from the try before (cards, the zoom).
        data = os.environ.get("XDG_DATA_HOME") or os.path.join(HOME, ".local", "share")
        shutil.rmtree(os.path.join(data, "Quillamy"), ignore_errors=True)
    reader = Reader(log, title)
    failure = None
    try:
        function(reader)
        if reader.misses:
            raise CheckFailed("; ".join(reader.misses))
    except CheckFailed as missed:
        failure = str(missed)
    finally:
        reader.close_book()
    outcome = "heard" if failure is None else "FAILED: %s" % failure
    again = " (try %d)" % attempt if attempt > 1 else ""
    print("== %s%s (%d keys): %s" % (title, again, reader.keys, outcome))
    for label, said in reader.transcript:
        print("   %-22s %s" % (label, " | ".join(said) if said else "(silence)"))
    sys.stdout.flush()
    return failure is None, failure


def main():
    import screenreader_checks  # noqa: F401  the checks register themselves
    # A test runner's timeout ends the run with SIGTERM: Orca, the window
    # manager and the book are stopped on the way out.
    signal.signal(signal.SIGTERM, lambda number, frame: sys.exit("stopped by signal %d" % number))
    only = re.compile(os.environ.get("QUILLAMY_ORCA_ONLY", ""), re.I)
    # QUILLAMY_ORCA_PART=k/n runs every n-th check from the k-th on, so that
    # n runs side by side share the checks.
    part, parts = (int(x) for x in os.environ.get("QUILLAMY_ORCA_PART", "0/1").split("/"))
    wm = start_window_manager()
    orca, log = start_orca()
    tries = max(1, int(os.environ.get("QUILLAMY_ORCA_TRIES", "1")))
    failures = []
    try:
        for number, (title, function) in enumerate(CHECKS):
            if number % parts != part or not only.search(title):
                continue
            for attempt in range(1, tries + 1):
                heard, failure = run_check(log, title, function, attempt)
                if heard:
                    break
            if not heard:
                failures.append("%s: %s" % (title, failure))
    finally:
        orca.kill()
        wm.kill()
    if failures:
        print("\n%d checks failed:" % len(failures))
        for f in failures:
            print("  " + f)
        sys.exit(1)
    print("\nevery check run was heard from Orca")


if __name__ == "__main__":
    sys.modules["screenreader"] = sys.modules["__main__"]
    main()
