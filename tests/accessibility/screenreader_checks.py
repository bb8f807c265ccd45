"""What Orca must say in each window: the checks screenreader.py runs.

Each check starts the book afresh and goes by keys alone. The patterns are
what a listener must hear; see screenreader.py for how to add one.
"""
import os
import re
import time

from screenreader import CheckFailed, check, list_named


@check("the reminder and the contents")
def contents(reader):
    reader.start_book(r"Please visit our website at www\.fenwright\.example and download the latest copy",
                      r"Every release stays free\. Sincerely, The Fenwright Team, Fenwright")
    reader.press("Return", r"\bStart push button")
    reader.screenshot("start-after-the-reminder")
    reader.tab_until(r"Chapter 1: Quillamy Introduction push button")
    reader.screenshot("chapter-1-button")
    reader.press("Down", r"Chapter 2: Terms and Definitions")
    reader.press("End", r"Chapter 9: A Computer Based Rapid Debt Program")
    reader.press("Home", r"Chapter 1: Quillamy Introduction")


def fill_chapter7_card(reader, apr="17.9", balance="2100", payment="53"):
    reader.open_chapter(7)
    for _ in range(3):
        reader.press("space")
    reader.press("space", r"Creditor Name")
    for text in ("Visa", apr, balance):
        reader.type(text)
        reader.press("Tab")
    reader.type(payment)


@check("chapter 7's calculator, Enter in a field")
def chapter7_enter(reader):
    fill_chapter7_card(reader)
    # The focus stays in the field: no Stop step, and the figures said once.
    said = reader.press("Return", r"\$2,487\.89", r"\$724\.53", timeout=30, refuse=(r"\bStop\b",))
    if len(re.findall(r"Money saved \$724\.53", said, re.I)) != 1:
        raise CheckFailed("after Return in the field the figures were not said once: " + said)
    reader.press("shift+Tab", r"Current Balance")


@check("a page turn under Next Page")
def page_turn(reader):
    reader.open_chapter(7)
    reader.press("space", r"Page 2 of 5")
    reader.press("space", r"Page 3 of 5")


@check("chapter 1's quiz")
def quiz(reader):
    reader.open_chapter(1)
    reader.press("space")
    reader.press("space", r"Page 3 of 5")
    reader.press("Tab", r"More years push button.*Years: 1")
    reader.press("space", r"Years: 2")
    reader.press("Up", r"Years: 3")
    reader.tab_until(r"Check Answer push button")
    # the verdict and the new caption, in either order
    reader.press("space", r"Wrong!!! Increase the number of years", r"Check Again")


@check("chapter 3's Next Pmt")
def next_payment(reader):
    reader.open_chapter(3)
    reader.press("space", r"Page 2 of")
    reader.press("Tab", r"Next Pmt push button")
    reader.press("space", r"Payment 2: balance \$2078\.33, payment \$52\.00, interest \$31\.00")


@check("chapter 7's Calculate by Space")
def chapter7_space(reader):
    fill_chapter7_card(reader)
    reader.tab_until(r"Calculate push button")
    # The focus stays on Calculate: no Stop step, and the figures said once.
    said = reader.press("space", r"Without extra money: 15 years 3 months.*\$2,487\.89.*Money saved \$724\.53",
                        timeout=30, refuse=(r"\bStop\b",))
    if len(re.findall(r"Money saved \$724\.53", said, re.I)) != 1:
        raise CheckFailed("after space on Calculate the figures were not said once: " + said)


@check("chapter 9's hot spots and the order form")
def hot_spots_and_order(reader):
    reader.open_chapter(9)
    reader.press("space", r"Page 2 of 3")
    reader.tab_until(r"Pledge Money push button")
    reader.press("space", r"Pledge money is an amount you promise to add every month")
    reader.press("Right", r"Repayment Plan push button")
    reader.press("space", r"Snowball keeps your total monthly payment the same")
    reader.tab_until(r"Order push button")
    reader.press("space", r"Special Message")
    reader.press("Return", r"Kestrune Order Form dialog.*Invoice Information: Software Cost \d.*"
                           r"Total Amount Due \d")
    reader.tab_until(r"Quantity text")
    reader.type("30")
    reader.press("Return", r"Discount \d.*Total Amount Due \d")


@check("chapter 7's lists and results by column")
def chapter7_columns(reader):
    fill_chapter7_card(reader)
    # Debian 12's Orca reads the caption, Debian 13's the list's own name
    reader.press("Tab", r"(Extra Money Amount|Extra money each month) combo box")
    reader.press("Down", r"\b10\b")
    reader.press("Up", r"\b5\b")
    reader.tab_until(r"Calculate push button")
    reader.press("space", r"Money saved \$724\.53", timeout=30)
    reader.tab_until(r"Interest paid without extra money")
    reader.tab_until(r"Interest paid with extra money")




@check("the schedule window's chart and table")
def schedule_window(reader):
    fill_chapter7_card(reader)
    reader.tab_until(r"Calculate push button")
    reader.press("space", r"Money saved", timeout=30)
    reader.press("Tab", r"Schedule\.\.\. push button")
    reader.press("space", r"Payoff Schedule for Visa dialog")
    reader.tab_until(r"Balance month by month")
    reader.press("Right", r"Month 1 \(year 1\): Without Extra Money \$2,078\.33; With \$5 Extra \$2,073\.33")
    reader.press("Next", r"Month 13 \(year 2\)")
    reader.press("End", r"Month 183 \(year 16\).*paid off in month 124")
    reader.tab_until(r"Payoff schedule, month by month")
    reader.press("Down", r"2,057\.33")
    reader.press("Right", r"Payment column header 52\.00")
    reader.screenshot("schedule-current-cell")



@check("trip: chapter 8's pies and bars, then the order form's total and a print to PDF")
def trip_chapter8_to_order(reader):
    reader.open_chapter(8)
    reader.press("space")
    reader.press("space", r"Page 3 of 9")
    reader.press("Tab", r"Stage 1: the \$158 a month in five slices")
    reader.press("End", r"Stage 5: 4 cards paid off")
    reader.tab_until(r"Next Page push button")
    for page in (4, 5, 6, 7):
        reader.press("space", r"Page %d of 9" % page)
    reader.tab_until(r"Card 5 in the \$25 graph: 20 payments of \$44")
    reader.press("End")
    reader.press("Home", r"Card 5 in the \$25 graph")
    reader.tab_until(r"Next Page push button")
    reader.press("space", r"Page 8 of 9")
    reader.press("space", r"Next Chapter push button")
    reader.press("space", r"Chapter 9")
    reader.tab_until(r"Order push button")
    reader.press("space", r"Special Message")
    reader.press("Return", r"Kestrune Order Form")
    reader.tab_until(r"Quantity text")
    reader.type("3")
    reader.press("Return", r"Total Amount Due \d")
    reader.tab_until(r"Print push button")
    reader.press("space", r"Print dialog.*" + list_named(r"Name:", r"Print to File \(PDF\)"))
    pdf = os.path.join(os.environ["HOME"], "Kestrune - Order Form.pdf")
    if os.path.exists(pdf):  # left by an earlier try
        os.remove(pdf)
    reader.press("Return")
    deadline = time.time() + 30
    while not os.path.exists(pdf) and time.time() < deadline:
        time.sleep(0.2)
    if not os.path.exists(pdf):
        raise CheckFailed("Enter in the print dialog wrote no %s" % pdf)


@check("the planner's cards")
def planner_cards(reader):
    reader.open_chapter(8)
    for page in range(2, 10):
        reader.press("alt+n", r"Page %d of 9|Next Chapter" % page)
    reader.tab_until(r"Plan my own cards\.\.\. push button")
    reader.press("Return", r"Plan My Own Cards")
    for text in ("Visa", "22.9", "3200"):
        reader.type(text)
        reader.press("Tab")
    # Return closes the editor on the payment, left empty, and Orca says the
    # cell, not the table again; an arrow moves to
    # the next cell without opening it, read by its card, its column and its
    # value.
    reader.press("Return", r"Card 1 \(Visa\), payment, blank", refuse=(r"table with",))
    reader.press("Left", r"Card 1 \(Visa\), balance, 3200\.00")


@check("trip: three cards in the planner, Calculate, the first paid off, saved to a file")
def planner_trip(reader):
    reader.open_chapter(8)
    for page in range(2, 10):
        reader.press("alt+n", r"Page %d of 9|Next Chapter" % page)
    reader.tab_until(r"Plan my own cards\.\.\. push button")
    reader.press("Return", r"Plan My Own Cards")
    fields = ["Visa", "22.9", "3200", "96", "Store", "26.99", "640", "25", "Discover", "15.5", "5400", "108"]
    for f, text in enumerate(fields):
        reader.type(text)
        if f + 1 < len(fields):
            reader.press("Tab")
    reader.press("Return", r"Card 3 \(Discover\), payment, 108\.00", refuse=(r"table with",))
    reader.tab_until(r"Calculate push button")
    # The results once, after the run.
    said = reader.press("space", r"Highest rate first: debt-free in",
                        r"Paid off first: Store, \w+ \d{4} \(month \d+\)", r"With the plan: debt-free in",
                        timeout=30)
    if len(re.findall(r"Paid off first", said)) != 1:
        raise CheckFailed("Orca said the results %d times: %s" % (len(re.findall(r"Paid off first", said)), said))
    saved = os.path.join(os.environ["HOME"], "my-cards.json")
    if os.path.exists(saved):  # left by an earlier try
        os.remove(saved)
    reader.press("alt+a", r"Save Cards As")
    reader.press("ctrl+a")
    reader.type(saved)
    reader.press("Return")
    deadline = time.time() + 30
    while not os.path.exists(saved) and time.time() < deadline:
        time.sleep(0.2)
    if not os.path.exists(saved):
        raise CheckFailed("Enter in the save dialog wrote no %s" % saved)


def forget_zoom():
    """The zoom a check chose is kept in the data folder: the next check
    starts the book at 100 % again."""
    data = os.environ.get("XDG_DATA_HOME") or os.path.join(os.environ["HOME"], ".local", "share")
    try:
        os.remove(os.path.join(data, "Quillamy", "zoom"))
    except FileNotFoundError:
        pass


@check("the zoom: its menu, then Ctrl+Plus on a chapter page")
def zoom(reader):
    try:
        reader.open_contents()
        reader.tab_until(r"Zoom push button.*\b100 %")
        reader.press("space", r"\b100 % checked")
        reader.press("Down", r"\b125 %", refuse=[r"125 % checked"])
        reader.press("Escape", r"Zoom push button.*\b100 %")
        reader.press("shift+Tab", r"Chapter 9\b")
        reader.press("Up", r"Chapter 8\b")
        reader.press("Up", r"Chapter 7\b")
        reader.press("Return", r"Chapter 7\b.*\bPage 1 of 5", timeout=30)
        reader.press("space", r"Page 2 of 5")
        reader.press_reopening("ctrl+plus", r"Zoom 125 %.*Page 2 of 5")
    finally:
        forget_zoom()


def chapter2_card(reader, apr, balance, payment):
    """Chapter 2's calculator page, its card typed in, the focus on its
    payment."""
    reader.open_chapter(2)
    for page in range(2, 9):
        reader.press("alt+n", r"Page %d of 8|Creditor Name" % page)
    for text in ("Slow", apr, balance):
        reader.type(text)
        reader.press("Tab")
    reader.type(payment)


def push_button(name):
    """The book's push button `name`, over AT-SPI as any assistive tool
    finds it."""
    import pyatspi
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "Quillamy":
            continue
        button = pyatspi.findDescendant(app, lambda o: o is not None and o.name == name
                                        and o.getRole() == pyatspi.ROLE_PUSH_BUTTON)
        if button is not None:
            return button
    raise CheckFailed("no %s push button over AT-SPI" % name)


def busy(name):
    """Whether the push button `name` is in the busy state."""
    import pyatspi
    return push_button(name).getState().contains(pyatspi.STATE_BUSY)


@check("chapter 7's Calculate clicked, with Orca's mouse review")
def chapter7_click(reader):
    import pyatspi
    fill_chapter7_card(reader)
    reader.press("Tab")
    box = push_button("Calculate").queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    try:
        reader.point(box.x + box.width // 2, box.y + box.height // 2)
        said = reader.click(r"Without extra money: 15 years 3 months.*Money saved \$724\.53", timeout=30,
                            refuse=(r"\bStop\b",))
        if len(re.findall(r"Money saved \$724\.53", said, re.I)) != 1:
            raise CheckFailed("after a click on Calculate the figures were not said once: " + said)
    finally:
        reader.point(0, 0)  # over no window, for the checks after


@check("chapter 2's long run: progress, then Stop")
def chapter2_stop(reader):
    # A card that never gets much below its start: the run goes on until
    # the reader stops it.
    chapter2_card(reader, "30", "10000", "256")
    reader.press("Tab", r"Calculate push button")
    reader.press("space")
    # Said every few seconds while it goes.
    said = reader.listen(r"Calculating\.\.\. month [\d,]+, 92% paid.*Calculating\.\.\. month", timeout=10)
    if len(re.findall(r"Calculating", said)) > 3:
        raise CheckFailed("the run's progress was said more often than every few seconds: " + said)
    # Calculate keeps the focus through the run, busy to assistive tools.
    if not busy("Calculate"):
        raise CheckFailed("Calculate is not busy over AT-SPI while its run goes")
    reader.press("alt+s", r"Calculation Aborted by User", refuse=(r"\*",))
    if busy("Calculate"):
        raise CheckFailed("Calculate is still busy over AT-SPI after its run")


@check("chapter 7's long run, then Stop")
def chapter7_stop(reader):
    fill_chapter7_card(reader, "30", "10000", "256")
    reader.tab_until(r"Calculate push button")
    reader.press("space")
    reader.listen(r"Calculating\.\.\. month [\d,]+, 92% paid", timeout=8)
    reader.press("alt+s", r"Calculation Aborted by User", refuse=(r"\*",))


def keep_cards(cards):
    """Keeps `cards` (name, rate, balance, payment) in the book's private data
    folder, as the planner keeps what the reader typed: the chapters can then
    be read with them."""
    import json
    data = os.environ.get("XDG_DATA_HOME") or os.path.join(os.environ["HOME"], ".local", "share")
    os.makedirs(os.path.join(data, "Quillamy"), exist_ok=True)
    rows = [dict(zip(("name", "rate", "balance", "payment", "promo rate", "promo last"), card + ("", "")))
            for card in cards]
    kept = {"planner": "snowball cards", "version": 2, "cards": rows, "pledge": 0, "order": "highest rate",
            "start": {"year": 2027, "month": 2}, "one-time payments": [], "pledge changes": [],
            "comparison": "issuer minimum"}
    with open(os.path.join(data, "Quillamy", "snowball-cards.json"), "w") as f:
        json.dump(kept, f)


@check("chapter 8's pies read with my cards")
def my_cards_pies(reader):
    keep_cards([("Visa", "22.9", "3200", "96"), ("Store", "26.99", "640", "25"), ("Discover", "15.5", "5400", "108")])
    reader.open_chapter(8)
    reader.press("space")
    reader.press("space", r"Page 3 of 9")
    reader.press("Tab", r"Stage 1: the \$158 a month in five slices")
    reader.press("Tab", r"the book's examples")
    reader.press("Right", r"my cards")
    # Paid off highest rate first: Store (26.99 %), Visa, Discover; their
    # payments, 25 + 96 + 108, make the month's $229.
    # The pies of my cards come after the switch.
    reader.press("Tab", r"Stage 1: the \$229 a month in three slices, Store \$25, Visa \$96, Discover \$108")
    reader.press("End", r"Stage 3: 2 cards paid off \(Store and Visa\); the whole \$229 goes to Discover")


@check("chapter 8 with my cards: the cards shown, a pledge of my own and its graph")
def my_cards_chosen(reader):
    keep_cards([("Visa", "22.9", "3200", "96"), ("Store", "26.99", "640", "25"), ("Discover", "15.5", "5400", "108"),
                ("Amex", "19.99", "2500", "60")])
    reader.open_chapter(8)
    reader.tab_until(r"the book's examples")
    reader.press("Right", r"my cards")
    reader.press("Tab", r"Cards shown.*Visa: \$3,200\.00 at 22\.90 %, \$96\.00 a month")
    reader.press("Down", r"Store: \$640\.00 at 26\.99 %, \$25\.00 a month")
    # All four were shown; Store cleared leaves the other three, as kept.
    reader.press("space", r"Showing your cards Visa, Discover and Amex")
    for page in (2, 3, 4, 5):
        reader.press("alt+n", r"Page %d of 9" % page)
    reader.tab_until(r"Pledge money of your own, a month")
    reader.type("40")
    # $40 takes the place of the nearest standard pledge, $50.
    reader.press("Return", r"The pledge graphs show \$25, \$40 and \$100 a month")
    for page in (6, 7, 8):
        reader.press("alt+n", r"Page %d of 9" % page)
    # The second graph, highest rate first among the three: Visa, Amex, Discover.
    reader.tab_until(r"\$40 Pledge Money.*Visa in the \$40 graph: 31 payments of \$136, then 1 payment of \$73")
    reader.press("End", r"Discover in the \$40 graph: 11 payments of \$304, then 1 payment of \$48")
