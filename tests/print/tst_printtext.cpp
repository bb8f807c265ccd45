/*
 * Checks the text helpers used for printing: OneLine, which turns line breaks and tabs into
 * blanks, and Elided and Wrapped, which fit text to a width in pixels. Widths come from a
 * RecordingPrinter with no real printer behind it, whose characters are all equally wide, so each
 * expected cut can be worked out by hand. Texts beyond ASCII are included because the helpers take
 * UTF-8 and must not cut inside a character.
 */
#include "print/PrintText.h"
#include "print/RecordingPrinter.h"

#include <QtTest>

namespace {

// Ten-point type on the recorder: 50 pixels a character.
struct Surface {
    RecordingPrinter printer;
    // The font has to be set before anything is measured, since the recorder takes its widths from
    // it: 10 points * 600 dots / 120 = 50 pixels.
    Surface() { printer.setFont(PrintFont{"Arial", 10, false, false, false}); }
    int width(const std::string &text) { return printer.textWidth(text); }
};

QString q(const std::string &s) { return QString::fromStdString(s); }

} // namespace

class TestPrintText : public QObject {
    Q_OBJECT
private slots:
    void breaksAndTabsBecomeSingleBlanks_data();
    void breaksAndTabsBecomeSingleBlanks();
    void elidedTextEndsInAnEllipsisWithinItsWidth_data();
    void elidedTextEndsInAnEllipsisWithinItsWidth();
    void wrappingBreaksAtBlanksAndCutsTheLastLine_data();
    void wrappingBreaksAtBlanksAndCutsTheLastLine();
};

void TestPrintText::breaksAndTabsBecomeSingleBlanks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("pasted lines and a tab") << "Line one\nLine two\tTabbed" << "Line one Line two Tabbed";
    // The pair \r\n counts as one break and gives one blank, while two \n in the next row give
    // two.
    QTest::newRow("Windows line end is one break") << "a\r\nb" << "a b";
    QTest::newRow("each break its own blank") << "a\n\nb" << "a  b";
    QTest::newRow("old Mac line end") << "a\rb" << "a b";
    QTest::newRow("line separator") << QString("a") + QChar(0x2028) + "b" << "a b";
    QTest::newRow("letters beyond ASCII kept") << "Zoë\tÅsa" << "Zoë Åsa";
    QTest::newRow("nothing to do") << "12 Linden Row" << "12 Linden Row";
}

void TestPrintText::breaksAndTabsBecomeSingleBlanks()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QCOMPARE(q(OneLine(typed.toStdString())), shown);
}

void TestPrintText::elidedTextEndsInAnEllipsisWithinItsWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("printed");
    QTest::newRow("fits exactly") << "abcdef" << 300 << "abcdef";
    // Six characters need 300 pixels. With the ellipsis counted as a character, "abcde" and the
    // ellipsis would need 300 again, so only four letters stay.
    QTest::newRow("one short") << "abcdef" << 299 << "abcd\u2026";
    // "abc", the blank and the ellipsis would fit in 250 exactly, but no blank may stand before
    // the ellipsis.
    QTest::newRow("blank before the cut dropped") << "abc defgh" << 250 << "abc\u2026";
    // Each é is two bytes but one character of 50 pixels, so three of them and the ellipsis fill
    // 200.
    QTest::newRow("cut between characters, not bytes") << "ééééé" << 200 << "ééé\u2026";
    QTest::newRow("room for the ellipsis only") << "abcdef" << 60 << "\u2026";
}

void TestPrintText::elidedTextEndsInAnEllipsisWithinItsWidth()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, printed);
    Surface s;
    const std::string got = Elided(s.printer, text.toStdString(), width);
    QCOMPARE(q(got), printed);
    // A lone ellipsis is exempt from the width check.
    if (printed.size() > 1)
        QVERIFY(s.width(got) <= width);
}

void TestPrintText::wrappingBreaksAtBlanksAndCutsTheLastLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxLines");
    QTest::addColumn<QStringList>("lines");
    // Lines of ten characters.
    QTest::newRow("fits on one") << "short one" << 3 << QStringList{"short one"};
    // Empty text still gives one line, an empty one.
    QTest::newRow("empty") << "" << 3 << QStringList{""};
    QTest::newRow("at the blanks") << "aaaa bbbb cccc dddd" << 3 << QStringList{"aaaa bbbb", "cccc dddd"};
    QTest::newRow("a blank right at the edge") << "aaaaaaaaaa bbb" << 3 << QStringList{"aaaaaaaaaa", "bbb"};
    // A word too long for a line is cut at ten characters, and what follows it continues on the
    // same line as its remainder.
    QTest::newRow("a word longer than a line") << "aaaaaaaaaaaaaaa b" << 3 << QStringList{"aaaaaaaaaa", "aaaaa b"};
    // The last line allowed carries the ellipsis and here fills its width exactly: nine characters
    // and the ellipsis make 500 pixels.
    QTest::newRow("too long for its lines")
        << "aaaa bbbb cccc dddd eeee ffff" << 2 << QStringList{"aaaa bbbb", "cccc dddd\u2026"};
}

void TestPrintText::wrappingBreaksAtBlanksAndCutsTheLastLine()
{
    QFETCH(QString, text);
    QFETCH(int, maxLines);
    QFETCH(QStringList, lines);
    Surface s;
    QStringList got;
    for (const std::string &line : Wrapped(s.printer, text.toStdString(), 500, maxLines)) {
        QVERIFY2(s.width(line) <= 500, line.c_str());
        got << q(line);
    }
    QCOMPARE(got, lines);
}

QTEST_APPLESS_MAIN(TestPrintText)
#include "tst_printtext.moc"
