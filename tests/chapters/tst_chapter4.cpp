/*
 * Clicks a chapter window through its pages and reads the labels' text and palettes to decide
 * which table cells are highlighted. The expected groups are lists of object names with a lit and
 * a plain ink; litGroups compares those in view with the live labels and sums the page up in one
 * string. Each test builds its own Chapter4, which shows the window, and then steps with next and
 * back. Pages are reached from both directions because a highlight has to be undone as well as
 * set. The last two tests check a drawn shadow and the percentages quoted in the prose.
 */
#include "chapters/TChapter_004.h"
#include "support/FakePlatform.h"
#include "support/FrameControls.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

const QColor Green(0x00, 0x80, 0x00);
const QColor Yellow(0xFF, 0xFF, 0x00);
const QColor Maroon(0x80, 0x00, 0x00);
const QColor White(Qt::white);
const QColor Black(Qt::black);

// A member of a group: its lit ink (on green) and its plain ink (on white).
struct Member {
    // Object name of the label, looked up afresh on each check.
    QString cell;
    QColor lit, plain;
};

// Both ends are inclusive and the numbers are not padded: column("Prin", 31, 34) names Prin31 to
// Prin34. A last below first gives an empty list.
QList<Member> column(const QString &prefix, int first, int last)
{
    QList<Member> m;
    for (int r = first; r <= last; ++r)
        m.append({prefix + QString::number(r), White, Black});
    return m;
}

// For base 30 this lists ten cells: the heading Prin30, the figures Prin31 to Prin34, then Prin35,
// Yr35, Total35, Int35 and IPct35. The heading must stay first, since litGroups takes the first
// member's visibility for the whole group.
QList<Member> principalGroup(int base, const QColor &headingInk)
{
    const QString five = QString::number(base + 5);
    return QList<Member>{{QStringLiteral("Prin%1").arg(base), Yellow, headingInk}}
           + column(QStringLiteral("Prin"), base + 1, base + 4)
           + QList<Member>{{QStringLiteral("Prin") + five, Yellow, Black}, {QStringLiteral("Yr") + five, Yellow, Black},
                           {QStringLiteral("Total") + five, White, Black}, {QStringLiteral("Int") + five, White, Black},
                           {QStringLiteral("IPct") + five, White, Black}};
}

// For base 30 this lists twelve cells, IPct30 to IPct35 and PPct30 to PPct35. IPct35 is also in
// principalGroup(30), so the two lists overlap in that one cell.
QList<Member> sharesGroup(int base, const QColor &headingInk)
{
    return QList<Member>{{QStringLiteral("IPct%1").arg(base), Yellow, headingInk},
                         {QStringLiteral("PPct%1").arg(base), Yellow, headingInk}}
           + column(QStringLiteral("IPct"), base + 1, base + 5) + column(QStringLiteral("PPct"), base + 1, base + 5);
}

QList<Member> payment24()
{
    // The rows are strings to keep the leading zero of "02", which column would drop. Two rows of
    // six cells make twelve members, Num02 first and NBal12 last.
    QList<Member> m;
    for (const char *row : {"02", "12"})
        for (const char *prefix : {"Num", "Bal", "Pmt", "Int", "Prin", "NBal"})
            m.append({QLatin1String(prefix) + QLatin1String(row), White, Black});
    return m;
}

// The five groups in page order.
const QList<QPair<QString, QList<Member>>> &groups()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // The order here is also the order of the names in the result of litGroups.
    static const QList<QPair<QString, QList<Member>>> g{
        {QStringLiteral("payment24"), payment24()},
        {QStringLiteral("cardPrincipal"), principalGroup(30, Maroon)},
        {QStringLiteral("loanPrincipal"), principalGroup(40, Green)},
        {QStringLiteral("cardShares"), sharesGroup(30, Maroon)},
        {QStringLiteral("loanShares"), sharesGroup(40, Green)},
    };
    return g;
}

struct Chapter4 {
    // Declared before the window because members are initialised in this order and the window's
    // initialiser uses it. Destruction runs in reverse, so the window goes first.
    FakePlatform platform;
    std::unique_ptr<TChapter_004> w{new TChapter_004(platform)};

    // Without show, isVisible would be false for all labels and litGroups would skip every group.
    Chapter4() { w->show(); }

    // The temporary byte array lives until the end of the full expression, so the pointer from
    // constData is valid throughout the lookup.
    QLabel *cell(const QString &name) const { return child<QLabel>(*w, name.toLatin1().constData()); }
    QColor ground(const QString &name) const { return cell(name)->palette().color(QPalette::Window); }
    QColor ink(const QString &name) const { return cell(name)->palette().color(QPalette::WindowText); }
    bool looks(const QString &name, const QColor &g, const QColor &i) const { return ground(name) == g && ink(name) == i; }

    // Of the groups on the page in view, those whose every member shows its
    // lit look, space-separated;
    // "mixed:<group>" for a group that is neither wholly lit nor wholly
    // plain. The year-5 interest share belongs to two groups, so a plain
    // group's shared cell may be lit by the other.
    QString litGroups() const
    {
        // Two passes are needed because of the shared cell. When cardShares is lit, IPct35 is
        // green although cardPrincipal, which comes earlier in the list, is plain; the cells of
        // all lit groups must be known before any group can be called mixed.
        QStringList out;
        QSet<QString> litCells;
        for (const auto &[name, members] : groups()) {
            if (!cell(members.first().cell)->isVisible())
                continue;
            bool lit = true;
            for (const Member &m : members)
                lit &= looks(m.cell, Green, m.lit);
            if (lit)
                for (const Member &m : members)
                    litCells.insert(m.cell);
            if (lit)
                out << name;
        }
        for (const auto &[name, members] : groups()) {
            if (!cell(members.first().cell)->isVisible())
                continue;
            bool lit = true, plain = true;
            for (const Member &m : members) {
                lit &= looks(m.cell, Green, m.lit);
                // A cell lit on behalf of another group does not count against this one; any other
                // cell must show its own plain ink on white.
                plain &= litCells.contains(m.cell) || looks(m.cell, White, m.plain);
            }
            if (!lit && !plain)
                out << QStringLiteral("mixed:") + name;
        }
        // Empty when nothing is lit. A mixed entry makes the string differ from every entry of
        // LitOnPage, so a half-finished highlight fails the comparison.
        return out.join(QLatin1Char(' '));
    }
    void next(int steps = 1)
    {
        // A click runs its handlers before it returns, so the new page can be read straight after
        // the loop.
        for (int k = 0; k < steps; ++k)
            child(*w, "BtnNext")->click();
    }
    void back(int steps = 1)
    {
        for (int k = 0; k < steps; ++k)
            child(*w, "BtnBack")->click();
    }
};

// What each page lights, whichever way it was reached.
const char *const LitOnPage[11] = {"", "", "", "payment24", "payment24", "", "cardPrincipal", "loanPrincipal",
                                   "cardShares", "loanShares", ""};

} // namespace

class TestChapter4 : public QObject {
    Q_OBJECT
private slots:
    void tablesHoldTheirFigures();
    void groupsLightPageByPage_data();
    void groupsLightPageByPage();
    void forwardFrom7To8ReturnsTheLoanPrincipalHeadingToGreen();
    void backFrom9To8ReturnsTheLoanShareHeadingsToGreen();
    void payment24RowsOn2To4AndBack();
    void yearFiveInterestShareOnPages7And8();
    void closingPictureHasItsShadow();
    void sharesInTheProseAreTheTablesRounded();
};

void TestChapter4::tablesHoldTheirFigures()
{
    Chapter4 c;
    // NBal11 and Unpd41 are separate labels that must agree on $1,817.47.
    QCOMPARE(c.cell("NBal11")->text(), QStringLiteral("$1,817.47"));
    QCOMPARE(c.cell("Unpd41")->text(), QStringLiteral("$1,817.47"));
    QCOMPARE(c.cell("Nbal03")->text(), QStringLiteral("$1,446.54"));
    QCOMPARE(c.cell("Prin35")->text(), QStringLiteral("$973.95"));
    QCOMPARE(c.cell("Prin45")->text(), QStringLiteral("$2,079.67"));
    QCOMPARE(c.cell("PPct30")->text(), QStringLiteral("Pmt %"));
    QCOMPARE(c.cell("Bal15")->text(), QStringLiteral("$72.25"));
    // Card headings maroon, loan headings green, figures black on white.
    QVERIFY(c.looks("Num00", White, Maroon));
    QVERIFY(c.looks("NBal10", White, Green));
    QVERIFY(c.looks("Yr30", White, Maroon));
    QVERIFY(c.looks("Unpd40", White, Green));
    QVERIFY(c.looks("Int03", White, Black));
    QVERIFY(c.cell("Prin30")->font().bold());
    QVERIFY(!c.cell("Prin31")->font().bold());
    QCOMPARE(child<QLabel>(*c.w, "TotalPages")->text(), QStringLiteral("10"));
}

void TestChapter4::groupsLightPageByPage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("forward");
    for (int page = 1; page <= 10; ++page) {
        QTest::addRow("forward to %d", page) << page << true;
        // Page 10 gets no backward row, since going to the end and back by zero steps would repeat
        // the forward one. That leaves 19 rows.
        if (page < 10)
            QTest::addRow("back to %d", page) << page << false;
    }
}

void TestChapter4::groupsLightPageByPage()
{
    QFETCH(int, page);
    QFETCH(bool, forward);
    Chapter4 c;
    if (forward) {
        c.next(page - 1);
    } else {
        // Nine steps from page 1 reach page 10. For page 4, six steps back follow, so pages 9 to 5
        // have lit and cleared their groups on the way.
        c.next(9);
        c.back(10 - page);
    }
    QCOMPARE(c.w->CurrentPage(), page);
    // Entry 0 of LitOnPage is a filler that lets the page number serve as the index.
    QCOMPARE(c.litGroups(), QString::fromLatin1(LitOnPage[page]));
}

void TestChapter4::forwardFrom7To8ReturnsTheLoanPrincipalHeadingToGreen()
{
    Chapter4 c;
    c.next(6);
    QVERIFY(c.looks("Prin40", Green, Yellow));
    c.next();
    // The plain ink of this heading is green, not black, so a reset that painted all cells alike
    // would pass for Prin45 and fail here.
    QVERIFY(c.looks("Prin40", White, Green));
    QVERIFY(c.looks("Prin45", White, Black));
    QVERIFY(c.looks("IPct30", Green, Yellow));
    QVERIFY(c.looks("PPct33", Green, White));
}

void TestChapter4::backFrom9To8ReturnsTheLoanShareHeadingsToGreen()
{
    Chapter4 c;
    c.next(8);
    QVERIFY(c.looks("IPct40", Green, Yellow));
    QVERIFY(c.looks("PPct40", Green, Yellow));
    c.back();
    // These two headings have to regain green ink while PPct45, a figure of the same group,
    // returns to black.
    QVERIFY(c.looks("IPct40", White, Green));
    QVERIFY(c.looks("PPct40", White, Green));
    QVERIFY(c.looks("PPct45", White, Black));
    QVERIFY(c.looks("IPct30", Green, Yellow));
}

void TestChapter4::payment24RowsOn2To4AndBack()
{
    Chapter4 c;
    c.next();
    // Count palette changes of the group's first cell over each step.
    int changes = 0;
    // A local class cannot carry Q_OBJECT, and overriding a virtual function does not need it. The
    // filter is declared after the window and so is destroyed before it; Qt drops a destroyed
    // filter by itself.
    class Counter : public QObject {
    public:
        int &n;
        explicit Counter(int &count) : n(count) {}
        bool eventFilter(QObject *, QEvent *e) override
        {
            n += e->type() == QEvent::PaletteChange ? 1 : 0;
            // Returning false lets the label handle the event as usual.
            return false;
        }
    } counter(changes);
    c.cell("Num02")->installEventFilter(&counter);

    c.next(); // 3
    QCOMPARE(c.litGroups(), QStringLiteral("payment24"));
    // The exact number is left open, because ground and ink may be set in separate palette
    // changes.
    QVERIFY(changes > 0);
    changes = 0;
    c.next(); // 4: already lit, nothing changes
    QCOMPARE(c.litGroups(), QStringLiteral("payment24"));
    QCOMPARE(changes, 0);
    c.back(); // 3
    QCOMPARE(c.litGroups(), QStringLiteral("payment24"));
    // The counter was not reset after the step to page 4, so zero here covers both steps, 3 to 4
    // and 4 to 3.
    QCOMPARE(changes, 0);
    c.back(); // 2
    QCOMPARE(c.litGroups(), QString());
    // NBal12 is the last member of the group, while the counter watches the first.
    QVERIFY(c.looks("NBal12", White, Black));
    QVERIFY(changes > 0);
}

void TestChapter4::yearFiveInterestShareOnPages7And8()
{
    Chapter4 c;
    c.next(6);
    QVERIFY(c.looks("IPct35", White, Black));
    c.next();
    QVERIFY(c.looks("IPct35", Green, White));
    // The way back passes page 7, where the cell is plain, so page 6 has to light it anew.
    c.back(2); // 6: the card principal group lights it again
    QVERIFY(c.looks("IPct35", Green, White));
    // Yr35 belongs to cardPrincipal and not to cardShares, which shows which of the two groups is
    // lit.
    QVERIFY(c.looks("Yr35", Green, Yellow));
}

void TestChapter4::closingPictureHasItsShadow()
{
    Chapter4 c;
    c.next(9);
    QLabel *picture = c.cell("Image1");
    QVERIFY(picture);
    QCOMPARE(picture->size(), QSize(221, 258));
    QVERIFY(!picture->pixmap().isNull());
    QWidget *page = picture->parentWidget();
    // Grabbing the parent captures what is painted around the picture too.
    const QImage shot = page->grab().toImage();
    const QRect g = picture->geometry();
    const QColor grey(0x80, 0x80, 0x80);
    // QRect::right() is the last column inside the picture, so +2 is the second column outside it.
    // The shadow is there, but has ended by the fifth column; near the top edge it has not begun,
    // which places it down and to the right.
    QCOMPARE(QColor(shot.pixel(g.right() + 2, g.center().y())), grey);
    QCOMPARE(QColor(shot.pixel(g.center().x(), g.bottom() + 2)), grey);
    QCOMPARE(QColor(shot.pixel(g.right() + 5, g.center().y())), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(QColor(shot.pixel(g.right() + 2, g.top() + 1)), QColor(0xC0, 0xC0, 0xC0));
}

void TestChapter4::sharesInTheProseAreTheTablesRounded()
{
    // A share that the prose quotes is one on show rounded as written:
    // "about 59 %" must round a figure of the tables, never one that only a
    // more generous rounding reaches.
    const QRegularExpression quoted(QStringLiteral("(\\d+(?:\\.(\\d+))?)[\\s\\x{00A0}]*%"));
    Chapter4 c;
    c.next(4);
    int checked = 0;
    // The window is on page 5 when the loop starts, and the click in the loop header keeps it in
    // step with the counter.
    for (int page = 5; page <= 9; ++page, c.next()) {
        QList<double> shown;
        QString prose;
        for (QLabel *l : c.w->findChildren<QLabel *>()) {
            // findChildren also returns labels of pages out of view, whose figures must not vouch
            // for this page's prose.
            if (!l->isVisible())
                continue;
            // Rich text is reduced to plain text first, so a percentage inside a tag is not taken
            // for a quoted share.
            if (l->textFormat() == Qt::RichText)
                prose += QTextDocumentFragment::fromHtml(l->text()).toPlainText() + QLatin1Char('\n');
            else if (l->text().endsWith(QLatin1Char('%')))
                shown << l->text().chopped(1).toDouble();
        }
        QVERIFY(!shown.isEmpty());
        for (auto m = quoted.globalMatch(prose); m.hasNext();) {
            const QRegularExpressionMatch q = m.next();
            const double figure = q.captured(1).toDouble();
            // The decimals as written set the rounding: "59" gives scale 1, "58.6" gives 10.
            const double scale = std::pow(10.0, q.captured(2).size());
            // A table figure of 58.7 rounds to 59 and supports "59 %"; 59.6 rounds to 60 and does
            // not. Both sides are multiples of 1/scale, so the tolerance of half a unit just
            // absorbs floating-point error.
            const bool found = std::any_of(shown.begin(), shown.end(), [&](double f) {
                return std::abs(std::round(f * scale) / scale - figure) < 0.5 / scale;
            });
            QVERIFY2(found, qPrintable(QStringLiteral("page %1: %2").arg(page).arg(q.captured(0))));
            ++checked;
        }
    }
    // Guards against passing with nothing compared, as would happen if the pattern stopped
    // matching.
    QVERIFY(checked >= 4);
}

// The Q_OBJECT class is defined in this source file, so the moc output has to be included below
// it.
QTEST_MAIN(TestChapter4)
#include "tst_chapter4.moc"
