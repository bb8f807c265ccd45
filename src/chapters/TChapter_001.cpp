#include "chapters/TChapter_001.h"

#include "numeric/NumberText.h"
#include "platform/ToQt.h"
#include "widgets/Look.h"
#include "widgets/PageParts.h"
#include "widgets/SpinButton.h"
#include "widgets/SpokenNotice.h"
#include "widgets/NumberLabel.h"
#include "platform/Platform.h"
#include "content/MakerSettings.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

using PageParts::dropShadow;
using PageParts::pixelFont;
using PageParts::svgPicture;
using PageParts::textLabel;

namespace {

using Colours::Green;
using Colours::Maroon;
using Colours::Teal;
const QColor ShadowGrey = Colours::Grey;

// The quiz's right-hand column: the question, the guess and the verdict
// (401 pixels wide) share one left edge beside the card.
const int QuizColumn = 207;

// Starts with a line break because it is appended to each of the months hints, which end the
// verdict.
const QString CheckAgainLine =
    QStringLiteral("\nCheck your answer again or click the \"Next Page\" button.");

// A guess: its accessible name says which, its value is the number shown.
NumberLabel *tealPanel(QWidget *parent, const QRect &geometry, const QString &name, int low, int high)
{
    // The bounds go to the label for its reported range only; stepGuess is what keeps the guess
    // within them.
    auto *panel = new NumberLabel(name, low, high, parent);
    panel->setGeometry(geometry);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setFont(pixelFont(15, true));
    SetColours(panel, Teal, Qt::white);
    return panel;
}

// The page-5 chart, drawn from its figures: months to pay off $2100 at 17.9 %
// with $53 a month, by card minimum payments and as a loan.
QPixmap payoffChart(const QSize &size)
{
    struct Bar {
        int months;
        QColor colour;
        QString name;
        QString time;
    };
    const Bar bars[] = {
        {183, Green, QStringLiteral("Credit Card"), QStringLiteral("15 years 3 months")},
        {61, Maroon, QStringLiteral("Loan"), QStringLiteral("5 years 1 month")},
    };
    const int scaleTop = 200;
    const int scaleStep = 20;

    QPixmap pm = SharpPixmap(size);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, false);

    p.setPen(Qt::black);
    p.setFont(pixelFont(15, true));
    p.drawText(QRect(0, 4, size.width(), 20), Qt::AlignHCenter, QStringLiteral("LENGTH OF PAYOFF"));
    p.setFont(pixelFont(11));
    p.drawText(QRect(0, 24, size.width(), 16), Qt::AlignHCenter,
               QStringLiteral("$2100 at 17.9% APR with a $53 payment"));

    const QRect plot(48, 52, size.width() - 64, size.height() - 52 - 44);
    auto yFor = [&](int months) { return plot.bottom() - plot.height() * months / scaleTop; };

    p.setFont(pixelFont(10));
    for (int m = scaleStep; m <= scaleTop; m += scaleStep) {
        const int y = yFor(m);
        p.setPen(QColor(0xD8, 0xD8, 0xD8));
        p.drawLine(plot.left() + 1, y, plot.right(), y);
        p.setPen(Qt::black);
        p.drawLine(plot.left() - 4, y, plot.left(), y);
        p.drawText(QRect(plot.left() - 36, y - 7, 30, 14), Qt::AlignRight | Qt::AlignVCenter,
                   ToQt(IntToCommaStr(m)));
    }
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    p.drawLine(plot.bottomLeft(), plot.bottomRight());

    p.save();
    p.translate(10, plot.center().y());
    p.rotate(-90);
    p.setFont(pixelFont(11, true));
    p.drawText(QRect(-40, -8, 80, 16), Qt::AlignCenter, QStringLiteral("Months"));
    p.restore();

    const int slot = plot.width() / 2;
    const int barWidth = slot / 2;
    for (int i = 0; i < 2; ++i) {
        const Bar &bar = bars[i];
        const int x = plot.left() + i * slot + (slot - barWidth) / 2;
        const QRect r(QPoint(x, yFor(bar.months)), QPoint(x + barWidth, plot.bottom() - 1));
        p.fillRect(r.translated(3, 0).adjusted(0, 3, 0, 0), ShadowGrey);
        p.fillRect(r, bar.colour);
        p.setPen(Qt::black);
        p.drawRect(r);
        p.setFont(pixelFont(11, true));
        p.drawText(QRect(x - 20, r.top() - 16, barWidth + 40, 14), Qt::AlignCenter,
                   ToQt(IntToCommaStr(bar.months)) + QStringLiteral(" months"));
        p.drawText(QRect(x - 30, plot.bottom() + 4, barWidth + 60, 14), Qt::AlignCenter, bar.name);
        p.setFont(pixelFont(10));
        p.drawText(QRect(x - 30, plot.bottom() + 20, barWidth + 60, 14), Qt::AlignCenter, bar.time);
    }
    return pm;
}

} // namespace

// Static, because the constructor passes the plan to ChapterFrame before this object's own members
// exist.
ChapterPlan TChapter_001::Plan()
{
    ChapterPlan plan;
    plan.number = 1;
    plan.title = QStringLiteral("Introduction to Quillamy");
    plan.colour = QColor(0x40, 0x00, 0x00);
    plan.hasPrevChapter = false;
    plan.order = ChapterPlan::Order::PageFirst;
    plan.pages = PlainPages(0, 5);
    return plan;
}

TChapter_001::TChapter_001(Platform &platform, QWidget *parent)
    : ChapterFrame(Plan(), platform, parent)
{
    // Page() counts from 0 while readers and the content files count from 1: Page(2) is page 3.
    // The Page02_ and Page03_ members follow the index, not the reader's number.
    buildTitlePage(Page(0));
    buildIntroductionPage(Page(1));
    buildQuizPage(Page(2));
    buildLoanPage(Page(3));
    buildChartPage(Page(4));
}

void TChapter_001::buildTitlePage(QWidget *page)
{
    QWidget *panel = addWhitePanel(page, QRect(0, 0, PageWidth, PageHeight));
    // QStringLiteral works at compile time, so the product name must be a macro that gives a
    // string literal. The notice lines are converted from UTF-8 when the page is built.
    auto *name = textLabel(panel, QRect(0, 34, PageWidth, 62), QStringLiteral(QUILLAMY_PRODUCT_NAME),
                           48, true, Maroon);
    name->setAlignment(Qt::AlignCenter);
    auto *line1 = textLabel(panel, QRect(0, 100, PageWidth, 18), QString::fromUtf8(NoticeLine1Setting),
                            13, true);
    line1->setAlignment(Qt::AlignCenter);
    auto *line2 = textLabel(panel, QRect(0, 120, PageWidth, 18), QString::fromUtf8(NoticeLine2Setting),
                            13, true);
    line2->setAlignment(Qt::AlignCenter);
    addProse(panel, QRect(48, 160, PageWidth - 96, 170), QStringLiteral(":/content/chapter1/page1.html"));
}

void TChapter_001::buildIntroductionPage(QWidget *page)
{
    QWidget *panel = addWhitePanel(page, QRect(0, 0, PageWidth, PageHeight));
    addProse(panel, QRect(24, 16, PageWidth - 48, PageHeight - 28),
             QStringLiteral(":/content/chapter1/page2.html"));
}

void TChapter_001::buildQuizPage(QWidget *page)
{
    QWidget *panel = addWhitePanel(page, QRect(0, 0, PageWidth, PageHeight));

    Label4 = textLabel(panel, QRect(16, 10, 592, 20),
                       QStringLiteral("Let's begin by looking at a typical credit card..."), 15, true);
    Image1 = svgPicture(panel, QRect(16, 44, 180, 114), QStringLiteral(":/content/chapter1/card.svg"),
                        QStringLiteral("A credit card: 17.9% APR, balance $2100, payment $53"));
    // The column ends at 207 + 401 = 608, the same right edge as the heading line, which runs 592
    // pixels from 16.
    Label9 = addProse(panel, QRect(QuizColumn, 38, 401, 148), QStringLiteral(":/content/chapter1/page3-question.html"));

    const int x = QuizColumn;
    Label6 = textLabel(panel, QRect(x, 188, 200, 20), QStringLiteral("Take a guess..."), 15, true, Maroon);
    // The two guesses, captions and arrows, are one group beside Check
    // Answer: Tab meets them before the button, as a reader does.
    auto *guesses = new QWidget(panel);
    guesses->setObjectName(QStringLiteral("Guesses"));
    guesses->setGeometry(x, 212, 152, 48);
    // The rectangles below are written in panel coordinates and shifted into the group's own. With
    // the group at (207, 212), the years panel at (207, 232) lands at (0, 20). A child that
    // reaches beyond the group's 152 by 48 pixels is cut off.
    const QPoint at = -guesses->pos();
    Label7 = textLabel(guesses, QRect(x, 212, 70, 18).translated(at), QStringLiteral("Years"), 13, true, Green);
    Label8 = textLabel(guesses, QRect(x + 90, 212, 70, 18).translated(at), QStringLiteral("Months"), 13, true, Green);

    Page02_Years = tealPanel(guesses, QRect(x, 232, 42, 28).translated(at), QStringLiteral("Years"), MinYears, MaxYears);
    SpinButton_Years = new SpinButton(guesses);
    SpinButton_Years->setGeometry(QRect(x + 44, 232, 17, 28).translated(at));
    SpinButton_Years->setAccessibleName(QStringLiteral("Years"));
    SpinButton_Years->setArrowNames(QStringLiteral("More years"), QStringLiteral("Fewer years"));
    Page02_Months = tealPanel(guesses, QRect(x + 90, 232, 42, 28).translated(at), QStringLiteral("Months"), MinMonths,
                              MaxMonths);
    SpinButton_Months = new SpinButton(guesses);
    SpinButton_Months->setGeometry(QRect(x + 134, 232, 17, 28).translated(at));
    SpinButton_Months->setAccessibleName(QStringLiteral("Months"));
    SpinButton_Months->setArrowNames(QStringLiteral("More months"), QStringLiteral("Fewer months"));
    connect(SpinButton_Years, &SpinButton::UpClick, this, &TChapter_001::SpinButton_YearsUpClick);
    connect(SpinButton_Years, &SpinButton::DownClick, this, &TChapter_001::SpinButton_YearsDownClick);
    connect(SpinButton_Months, &SpinButton::UpClick, this, &TChapter_001::SpinButton_MonthsUpClick);
    connect(SpinButton_Months, &SpinButton::DownClick, this, &TChapter_001::SpinButton_MonthsDownClick);

    BtnCheckAnswer = new QPushButton(QStringLiteral("Check Answer"), panel);
    BtnCheckAnswer->setGeometry(x + 180, 206, 110, 26);
    // clicked carries a bool, false for a plain button. Connected directly, it would arrive as
    // byCheckButton and a right guess would lose its praise, hence the lambda.
    connect(BtnCheckAnswer, &QPushButton::clicked, this, [this] { BtnCheckAnswerClick(true); });
    BtnShowAnswer = new QPushButton(QStringLiteral("Show Answer"), panel);
    BtnShowAnswer->setGeometry(x + 180, 236, 110, 26);
    // Offered only after a wrong check, which shows it.
    BtnShowAnswer->hide();
    connect(BtnShowAnswer, &QPushButton::clicked, this, &TChapter_001::BtnShowAnswerClick);

    // Empty until the first check. Aligned to the top so that verdicts of different lengths start
    // on the same line.
    Page02_Answer = textLabel(panel, QRect(x, 270, 401, 66), QString(), 12, true, Maroon);
    Page02_Answer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TChapter_001::buildLoanPage(QWidget *page)
{
    QWidget *panel = addWhitePanel(page, QRect(0, 0, PageWidth, PageHeight));

    textLabel(panel, QRect(16, 8, 200, 26), QStringLiteral("Now..."), 20, true, Maroon);
    addProse(panel, QRect(16, 38, 592, 98), QStringLiteral(":/content/chapter1/page4.html"));

    const QRect car(20, 142, 170, 100);
    const QRect house(210, 142, 130, 100);
    dropShadow(panel, car);
    svgPicture(panel, car, QStringLiteral(":/content/chapter1/car.svg"), QStringLiteral("A car"));
    dropShadow(panel, house);
    svgPicture(panel, house, QStringLiteral(":/content/chapter1/house.svg"), QStringLiteral("A house"));

    textLabel(panel, QRect(368, 136, 240, 22), QStringLiteral("Remember..."), 18, true, Maroon);
    // Three lines in the widest families.
    auto *figures = textLabel(panel, QRect(368, 158, 240, 48),
                              QStringLiteral("We are using $2100.00 at 17.9% APR with a monthly payment of $53.00"),
                              ProsePixelSize, false);
    figures->setWordWrap(true);

    Button3 = new QPushButton(QStringLiteral("Answer"), panel);
    Button3->setGeometry(368, 208, 90, 26);
    connect(Button3, &QPushButton::clicked, this, &TChapter_001::Button3Click);
    Page03_Answer = textLabel(panel, QRect(368, 236, 240, 24), QStringLiteral("5 years and 1 month."), 14,
                              true, Green);
    Page03_Answer->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Page03_Answer->hide();

    auto *legal = new QFrame(panel);
    legal->setGeometry(16, 264, 592, 72);
    Page03_LegalPanel = legal;
    // The prose is a child of the frame, so hiding or showing the frame takes the text with it.
    addProse(legal, QRect(0, 2, 592, 68), QStringLiteral(":/content/chapter1/page4-legal.html"));
    legal->hide();
}

void TChapter_001::buildChartPage(QWidget *page)
{
    QWidget *panel = addWhitePanel(page, QRect(0, 0, PageWidth, PageHeight));
    textLabel(panel, QRect(16, 8, 592, 26), QStringLiteral("Why The Big Difference?"), 20, true, Maroon);
    auto *chart = new QLabel(panel);
    chart->setGeometry(16, 42, 300, 290);
    chart->setPixmap(payoffChart(chart->size()));
    // A picture has no text to read out, so the figures are repeated here; change them together
    // with the bars in payoffChart.
    chart->setAccessibleName(QStringLiteral(
        "Length of payoff: credit card 183 months, loan 61 months"));
    addProse(panel, QRect(332, 44, 276, 286), QStringLiteral(":/content/chapter1/page5.html"));
}

// Starts the quiz afresh at 1 year and 1 month, clears the verdict, and hides the answers again on
// both pages.
void TChapter_001::ChapterActivate()
{
    Page03_Answer->hide();
    Page03_LegalPanel->hide();
    BtnShowAnswer->hide();
    quizYears_ = MinYears;
    quizMonths_ = MinMonths;
    showGuess(quizYears_, Page02_Years, SpinButton_Years);
    showGuess(quizMonths_, Page02_Months, SpinButton_Months);
    Page02_Answer->clear();
    BtnCheckAnswer->setText(QStringLiteral("Check Answer"));
}

void TChapter_001::SpinButton_YearsUpClick()
{
    stepGuess(quizYears_, +1, MinYears, MaxYears, Page02_Years, SpinButton_Years);
}
void TChapter_001::SpinButton_YearsDownClick()
{
    stepGuess(quizYears_, -1, MinYears, MaxYears, Page02_Years, SpinButton_Years);
}
void TChapter_001::SpinButton_MonthsUpClick()
{
    stepGuess(quizMonths_, +1, MinMonths, MaxMonths, Page02_Months, SpinButton_Months);
}
void TChapter_001::SpinButton_MonthsDownClick()
{
    stepGuess(quizMonths_, -1, MinMonths, MaxMonths, Page02_Months, SpinButton_Months);
}

// Takes the guess by reference, so one routine serves years and months. Neither carries into the
// other: going up from 12 months does not add a year. The last verdict stays on show until the
// next check.
void TChapter_001::stepGuess(int &value, int step, int low, int high, NumberLabel *panel, SpinButton *spin)
{
    // At a bound the arrow beeps and changes nothing; it never wraps.
    if ((step > 0 && value > high - 1) || (step < 0 && value < low + 1)) {
        platform().beep();
        return;
    }
    value += step;
    showGuess(value, panel, spin);
}

void TChapter_001::showGuess(int value, NumberLabel *panel, SpinButton *spin)
{
    panel->setValue(value);
    spin->setValueText(panel->accessibleName() + QStringLiteral(": ") + ToQt(IntToCommaStr(value)));
}

void TChapter_001::setAnswerColour(const QColor &colour) { SetInk(Page02_Answer, colour); }

void TChapter_001::BtnCheckAnswerClick(bool byCheckButton)
{
    QString yearsHint;
    if (quizYears_ < CorrectYears)
        yearsHint = QStringLiteral("\nIncrease the number of years.");
    else if (quizYears_ == CorrectYears)
        yearsHint = QStringLiteral("\nThe years are correct.");
    else
        yearsHint = QStringLiteral("\nDecrease the number of years.");

    QString monthsHint;
    if (quizMonths_ < CorrectMonths)
        monthsHint = QStringLiteral("\nIncrease the number of months.") + CheckAgainLine;
    else if (quizMonths_ == CorrectMonths)
        monthsHint = QStringLiteral("\nThe months are correct.") + CheckAgainLine;
    else
        monthsHint = QStringLiteral("\nDecrease the number of months.") + CheckAgainLine;

    if (quizYears_ == CorrectYears && quizMonths_ == CorrectMonths) {
        Page02_Answer->setText(
            byCheckButton
                ? QStringLiteral("Right!!!\nGood job!\n15 Years and 3 Months seems hard to believe doesn't it.")
                : QStringLiteral("\n15 Years and 3 Months.  Seems hard to believe doesn't it."));
        setAnswerColour(Green);
        tellVerdict(false);
        return;
    }

    BtnCheckAnswer->setText(QStringLiteral("Check Again"));
    BtnShowAnswer->show();
    setAnswerColour(Maroon);
    platform().beep();
    Page02_Answer->setText(QStringLiteral("Wrong!!!") + yearsHint + monthsHint);
    tellVerdict(true);
}

void TChapter_001::tellVerdict(bool newCaption)
{
    // The verdict appears away from the focus, and a button's new caption is
    // not read again while it keeps the focus (unless the bridge carries the
    // change): both are told by the notice.
    QString text = Page02_Answer->text().simplified();
    if (newCaption && BtnCheckAnswer->hasFocus() && !SpokenNotice::focusSpeaksItsChanges())
        text += QStringLiteral(" ") + BtnCheckAnswer->text() + QStringLiteral(" button.");
    SpokenNotice::say(this, text);
}

void TChapter_001::BtnShowAnswerClick()
{
    // Both numbers are set before the check, so it takes the right-answer branch; passing false
    // leaves out the praise.
    quizYears_ = CorrectYears;
    showGuess(quizYears_, Page02_Years, SpinButton_Years);
    quizMonths_ = CorrectMonths;
    showGuess(quizMonths_, Page02_Months, SpinButton_Months);
    BtnCheckAnswerClick(false);
}

// Repeated clicks change nothing more; only ChapterActivate hides the two again.
void TChapter_001::Button3Click()
{
    Page03_Answer->show();
    Page03_LegalPanel->show();
}
