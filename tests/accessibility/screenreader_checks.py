"""What Orca must say in each window: the checks screenreader.py runs.

Each check starts the book afresh and goes by keys alone. The patterns are
what a listener must hear; see screenreader.py for how to add one.
"""
from screenreader import check


@check("the reminder and the contents")
def contents(reader):
    reader.start_book()
    reader.press("Return", r"\bStart push button")
    reader.tab_until(r"Chapter 1: Quillamy Introduction push button")
    reader.press("Down", r"Chapter 2: Terms and Definitions")


@check("chapter 7's calculator, Enter in a field")
def chapter7_enter(reader):
    reader.open_chapter(7)
    for _ in range(3):
        reader.press("space")
    reader.press("space", r"Creditor Name")
    for text in ("Visa", "17.9", "2100"):
        reader.type(text)
        reader.press("Tab")
    reader.type("53")
    reader.press("Return", r"\$2,487\.89", r"\$724\.53", timeout=30)
