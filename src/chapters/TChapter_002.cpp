#include "chapters/TChapter_002.h"

#include "widgets/Look.h"
#include "widgets/PageParts.h"
#include "chapters/calculator/CalculatorFields.h"
#include "chapters/calculator/CalculatorRun.h"
#include "chapters/calculator/KeepCard.h"
#include "chapters/calculator/PayoffResultPanel.h"
#include "chapters/calculator/PercentGauge.h"
#include "chapters/calculator/RunButtons.h"
#include "numeric/NumberText.h"
#include "payoff/CalculatorPayoff.h"
#include "payoff/PayoffSheet.h"
#include "platform/Platform.h"
#include "schedule/ScheduleWindow.h"
#include "content/MakerSettings.h"
#include "platform/ToQt.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace PageParts;

namespace {

struct FigureLine {
    const char *label;
    const char *value;
};

// The initializer_list does not own its lines; it points at an array that lives as long as
// kTermPages, because the table is filled in place at namespace scope. A TermPage returned from a
// function would be left pointing at a dead array. An empty list means a page of prose alone.
struct TermPage {
    const char *heading;
    std::initializer_list<FigureLine> figures;
};

// Pages 2 to 7: each term's heading and its worked figures, as shown.
const TermPage kTermPages[] = {
    {"PERIODIC RATE",
     {{" Example  17.9% divided by 12", " = 1.4916666%"},
      {" Rounded", " = 1.49167%"},
      {" Converted to a decimal number", " = 0.0149167"}}},
    {"MONTHLY FINANCE CHARGE",
     {{" Example $2100 multiplied by 0.0149167", " = $31.32507"}, {" Rounded", " = $31.33"}}},
    {"MINIMUM PAYMENT PERCENTAGE",
     {{" Example Minimum Payment Percentage", " = 2.5%"},
      {" Converted to a whole number (divide by 100)", " = 0.025"}}},
    {"MINIMUM MONTHLY PAYMENT",
     {{" Example  $2100 multiplied by 0.025", " = $52.50"}, {" Rounded", " = $53.00"}}},
    {"FINANCE CHARGE CALCULATION METHODS", {}},
    {"INTRODUCTORY OFFERS", {}},
};

} // namespace

// Static because the constructor calls it for a base class argument, before any part of this
// object exists.
ChapterPlan TChapter_002::Plan()
{
    ChapterPlan plan;
    plan.number = 2;
    plan.title = QStringLiteral("Terms and Definitions");
    plan.colour = QColor(0x80, 0x00, 0x00);
    plan.order = ChapterPlan::Order::PageFirst;
    plan.pages = PlainPages(0, 8);
    return plan;
}

TChapter_002::TChapter_002(Platform &platform, QWidget *parent, MyCardsStore *myCards)
    : ChapterFrame(Plan(), platform, parent), myCards_(myCards)
{
    heading(Page(0), QStringLiteral("Terms and Definitions"));
    addProse(Page(0), QRect(24, 40, PageWidth - 48, PageHeight - 50), QStringLiteral(":/content/chapter2/page1.html"));
    buildTermPages();
    buildCalculatorPage(Page(7));
}

void TChapter_002::buildTermPages()
{
    // Entry i goes on Page(i + 1) and reads the prose of page i + 2, so entry 0 fills Page(1) from
    // page2.html. The bound is the length of kTermPages and has to change with it.
    for (int i = 0; i < 6; ++i) {
        QWidget *page = Page(i + 1);
        const TermPage &t = kTermPages[i];
        heading(page, QString::fromLatin1(t.heading));
        const bool hasFigures = t.figures.size() > 0;
        const int proseHeight = hasFigures ? 150 : PageHeight - 50;
        addProse(page, QRect(24, 40, PageWidth - 48, proseHeight),
                 QStringLiteral(":/content/chapter2/page%1.html").arg(i + 2));
        if (!hasFigures)
            continue;
        const int rows = static_cast<int>(t.figures.size());
        // Each row takes 30 pixels: three figures make a panel 106 high with labels at 8, 38 and
        // 68. The prose above ends at 40 + 150 = 190.
        QWidget *panel = addWhitePanel(page, QRect(40, 200, PageWidth - 80, 16 + rows * 30));
        int y = 8;
        for (const FigureLine &f : t.figures) {
            textLabel(panel, QRect(10, y, 394, 26), QString::fromLatin1(f.label), 14, true);
            textLabel(panel, QRect(410, y, 124, 26), QString::fromLatin1(f.value), 14, true, Maroon);
            y += 30;
        }
    }
}

void TChapter_002::buildCalculatorPage(QWidget *page)
{
    heading(page, QStringLiteral("Check Out One of Your Credit Cards"));
    addProse(page, QRect(24, 32, PageWidth - 48, 64), QStringLiteral(":/content/chapter2/page8-intro.html"), 12);

    auto *editPanel = new QFrame(page);
    editPanel->setObjectName(QStringLiteral("EditPanel"));
    editPanel->setGeometry(12, 98, 300, 156);
    editPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto *editLayout = new QVBoxLayout(editPanel);
    editLayout->setContentsMargins(10, 10, 10, 10);
    Fields = new CalculatorFields(platform(), CalculatorKind::Card, editPanel);
    editLayout->addWidget(Fields);
    connect(Fields, &CalculatorFields::calculateRequested, this, &TChapter_002::BtnGoFigureClick);
    BtnGoFigure = new QPushButton(QStringLiteral("Calculate"), editPanel);
    BtnGoFigure->setObjectName(QStringLiteral("BtnGoFigure"));
    BtnGoFigure->setFont(pixelFont(13, true));
    editLayout->addWidget(BtnGoFigure, 0, Qt::AlignHCenter);
    connect(BtnGoFigure, &QPushButton::clicked, this, &TChapter_002::BtnGoFigureClick);

    PanelWhy = new QFrame(page);
    PanelWhy->setObjectName(QStringLiteral("PanelWhy"));
    PanelWhy->setGeometry(12, 262, 300, 72);
    SetColours(PanelWhy, Maroon, Yellow);
    auto *why = addProse(PanelWhy, QRect(10, 6, 280, 60), QStringLiteral(":/content/chapter2/page8-why.html"), 13);
    why->setFont(pixelFont(13, true));
    SetInk(why, Yellow);
    why->setAlignment(Qt::AlignCenter);

    LblAbort = colouredLabel(page, QRect(318, 98, 300, 22), ToQt(StoppedByReaderText),
                             Yellow, Maroon, 13, true);
    LblAbort->setObjectName(QStringLiteral("LblAbort"));
    LblAbort->setAlignment(Qt::AlignCenter);

    Gauge = new PercentGauge(page);
    Gauge->setObjectName(QStringLiteral("Gauge"));
    Gauge->setGeometry(318, 124, 300, 18);

    StdPanel = new PayoffResultPanel(QString(), QStringLiteral("Average Payment"), 12,
                                     {{QStringLiteral("EditStdYr"), QStringLiteral("EditStdMo"),
                                       QStringLiteral("EditStdPayments"), QStringLiteral("EditStdInterest"),
                                       QStringLiteral("EditStdMoney"), QStringLiteral("EditStdAverage")},
                                      QString(),
                                      QStringLiteral("Average payment")},
                                     page);
    StdPanel->setObjectName(QStringLiteral("StdPanel"));
    StdPanel->setGeometry(318, 146, 300, 156);

    BtnStop = new QPushButton(QStringLiteral("Stop"), page);
    BtnStop->setObjectName(QStringLiteral("BtnStop"));
    BtnStop->setFont(pixelFont(13, true));
    BtnStop->setGeometry(418, 306, 100, 28);
    connect(BtnStop, &QPushButton::clicked, this, &TChapter_002::BtnStopClick);
    runButtons_ = std::make_unique<RunButtons>(BtnGoFigure, BtnStop,
                                               [this](bool enabled) { setNavigationEnabled(enabled); });
    runButtons_->setAbortLabel(LblAbort);

    btnSchedule_ = new QPushButton(QStringLiteral("Schedule..."), page);
    btnSchedule_->setObjectName(QStringLiteral("BtnSchedule"));
    btnSchedule_->setFont(pixelFont(13, true));
    btnSchedule_->setGeometry(522, 306, 96, 28);
    btnSchedule_->setEnabled(false);
    connect(btnSchedule_, &QPushButton::clicked, this, &TChapter_002::BtnScheduleClick);

    btnKeep_ = KeepCardButton(page, QRect(314, 306, 100, 28));
    btnKeep_->setVisible(myCards_ != nullptr);
    connect(btnKeep_, &QPushButton::clicked, this, &TChapter_002::BtnKeepCardClick);
}

void TChapter_002::BtnKeepCardClick()
{
    if (myCards_ && completed_)
        KeepCard(*myCards_, *completed_, this);
}

// The header only forward-declares ScheduleSheet, and unique_ptr needs the complete type to delete
// one, so the destructor is defined here.
TChapter_002::~TChapter_002() = default;

void TChapter_002::ChapterActivate()
{
    LblAbort->hide();
    PanelWhy->hide();
    Fields->resetEntered();
    BtnStop->hide();
}

void TChapter_002::AfterPageNumber(int, int to)
{
    // Page numbers count from 1 here, so 8 is the calculator built on Page(7).
    if (to == 8)
        Fields->focusName();
}

// The same set serves the repaint at the start of runPayoff and the list handed to CalculatorRun;
// a new result widget belongs here to be covered by both.
QList<QWidget *> TChapter_002::resultControls() const
{
    return QList<QWidget *>{Gauge} + StdPanel->figureWidgets();
}

void TChapter_002::BtnGoFigureClick()
{
    if (runButtons_->running())
        return; // the button is disabled during a run; a queued click finds nothing to do
    LblAbort->hide();
    if (!Fields->CheckForCalculate())
        return;
    if (Fields->entered().Apr.value() > 0) {
        runButtons_->begin();
        runPayoff();
        runButtons_->end(platform(), true);
        PanelWhy->show();
    } else {
        runPayoff();
        runButtons_->endDirectRun();
    }
    // Only now: a click queued during the run must find it still disabled.
    btnSchedule_->setEnabled(schedule_ != nullptr);
    btnKeep_->setEnabled(completed_.has_value());
}

void TChapter_002::runPayoff()
{
    const EnteredValues &in = Fields->entered();
    Gauge->setValue(in.Balance.value() == 0 ? 100 : 0);
    StdPanel->showFigures(EmptyRunFigures());
    StdPanel->setExtraText(QString());
    runButtons_->setResultSummary(QString());
    for (QWidget *w : resultControls())
        w->repaint();
    schedule_.reset();
    btnSchedule_->setEnabled(false);
    completed_.reset();
    btnKeep_->setEnabled(false);
    if (in.Balance.value() == 0)
        return;

    PayoffPass pass(in, PayoffVariant::CardCalculator, PaymentMethod::pmDeclining, 0);
    CalculatorRun hooks(platform(), [this](const PayoffRun &r) { ShowPayoffProgress(r); }, resultControls(),
                        BtnGoFigure);
    try {
        runButtons_->track(&pass.Run());
        pass.Simulate(hooks);
        runButtons_->track(nullptr);
        if (std::optional<PayoffSchedule> s = pass.TakeSchedule())
            schedule_ = std::make_unique<PayoffSheet>(
                CalculatorTerms(Fields->creditorName().toStdString(), PayoffVariant::CardCalculator), std::move(*s));
        if (pass.Run().StopRequested) {
            LblAbort->setText(ToQt(pass.EndedEarlyText()));
            LblAbort->show();
        }
        if (pass.Completed()) {
            runButtons_->setResultSummary(ToQt(CardResultsSpoken(pass.Run())));
            completed_ = BookCard{Fields->creditorName().trimmed().toStdString(), in.Apr, in.Balance, in.Payment};
        }
    } catch (const FloatingPointError &e) {
        runButtons_->track(nullptr);
        platform().errorBox(this, QString::fromUtf8(e.what()));
    }
    hooks.paintNow();
}

void TChapter_002::ShowPayoffProgress(const PayoffRun &run)
{
    Gauge->setValue(run.Progress);
    const ResultFigures figures = FiguresOf(run, PayoffVariant::CardCalculator);
    StdPanel->showFigures(figures);
    StdPanel->setExtraText(ToQt(figures.AveragePayment));
}

void TChapter_002::BtnScheduleClick()
{
    // Tests the pointer itself and not the button's state, so a click without a schedule does
    // nothing. exec() returns only when the window closes, which lets the window be a local.
    if (!schedule_)
        return;
    ScheduleWindow window(platform(), *schedule_, this);
    window.exec();
}

void TChapter_002::BtnStopClick()
{
    LblAbort->setText(ToQt(StoppedByReaderText));
    LblAbort->show();
    runButtons_->requestStop();
}

void TChapter_002::done(int result)
{
    // Closing the window mid-run ends the run at its next pause for input.
    runButtons_->requestStop();
    ChapterFrame::done(result);
}
