#include "schedule/SnowballPlanner.h"

#include "content/MakerSettings.h"
#include "platform/OutputFile.h"
#include "platform/Platform.h"
#include "platform/ToQt.h"
#include "schedule/SnowballPlannerControls.h"
#include "schedule/ScheduleWindow.h"
#include "schedule/SnowballPlannerCardTable.h"
#include "schedule/SnowballPlannerCardsModel.h"
#include "schedule/SnowballPlannerExtras.h"
#include "schedule/SnowballPlannerResults.h"
#include "widgets/AccessibleEvents.h"
#include "widgets/DollarSpinBox.h"
#include "widgets/FramePacer.h"
#include "widgets/Look.h"
#include "widgets/RoomyScrollArea.h"
#include "widgets/SpokenNotice.h"
#include "widgets/WrappedLabel.h"

#include <QAccessible>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using PlannerControls::Button;
using PlannerControls::Caption;

// A label that says something the reader must be able to hear: named for
// what it is, its text its description.
QLabel *SayingLabel(const QString &name, const QString &accessibleName, qreal scale, QWidget *parent)
{
    auto *label = new WrappedLabel(parent);
    label->setObjectName(name);
    label->setAccessibleName(accessibleName);
    label->setFont(DesktopFont(scale, true));
    return label;
}

void Say(QLabel *label, const QString &text)
{
    if (label->text() == text)
        return;
    label->setText(text);
    label->setAccessibleDescription(text);
}

// The same for a label that takes no room while it says nothing.
void SayOrHide(QLabel *label, const QString &text)
{
    Say(label, text);
    label->setVisible(!text.isEmpty());
}

// A month is held in a date control as its first day, and MonthOf drops the day again, so a month
// comes back unchanged from the round trip and a date in mid-month counts as its month.
QDate DateOf(PlannerMonth m) { return QDate(m.Year, m.Month, 1); }
PlannerMonth MonthOf(const QDate &d) { return {d.year(), d.month()}; }

QDateEdit *MonthEdit(const QString &name, QWidget *parent)
{
    auto *edit = new QDateEdit(parent);
    edit->setObjectName(name);
    edit->setFont(DesktopFont());
    edit->setDisplayFormat(QStringLiteral("MMMM yyyy"));
    edit->setDateRange(QDate(1900, 1, 1), QDate(2999, 12, 1));
    return edit;
}

} // namespace

SnowballPlanner::SnowballPlanner(Platform &platform, QWidget *parent)
    : QDialog(parent), platform_(platform), session_({platform.today().year(), platform.today().month()}),
      kept_(platform, platform)
{
    setObjectName(QStringLiteral("SnowballPlanner"));
    setWindowTitle(QStringLiteral(QUILLAMY_PRODUCT_NAME " - Plan My Own Cards"));
    setModal(true);
    cardsModel_ = new SnowballPlannerCardsModel(session_, this);
    buildControls();
    buildResults();
    restoreKept();
    showEntries();
    showResults();
    // As wide as the page asks and tall enough for a plan of chapter 8's
    // five cards to show its bar graph, where the screen allows; on a smaller
    // screen the window takes the screen and its page scrolls.
    QSize size(std::max(PlanGraphWidth + 140, sizeHint().width()), 1000);
    if (const QScreen *screen = this->screen())
        size = size.boundedTo(screen->availableGeometry().size() - QSize(0, 40));
    resize(size);
}

SnowballPlanner::~SnowballPlanner()
{
    // An editor still open commits as the window's children go, after the
    // session it would write to.
    cardsModel_->blockSignals(true);
    cards_->setModel(nullptr);
}

void SnowballPlanner::buildControls()
{
    // The page scrolls where the screen is too small for it (large text on a
    // small screen); with the room, it shows as its layout lays it out.
    page_ = new QWidget;
    auto *whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(new RoomyScrollArea(page_, this));
    auto *column = new QVBoxLayout(page_);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(6);

    QLabel *title = new QLabel(QStringLiteral("Snowball Your Own Cards"), this);
    title->setFont(DesktopFont(1.4, true));
    SetAccentInk(title, Colours::Maroon);
    column->addWidget(title);
    QLabel *note = new WrappedLabel(
        QStringLiteral("Enter each card and its own monthly payment, choose your pledge money, which card to pay off "
                       "first and the month of the first payment, then press Calculate. Your cards are kept as you "
                       "type them, as My cards: chapters 3 to 8 can be read with them. Chapter 8's Cards fills in the chapter's five cards: the plan then makes every "
                       "payment of the chapter's graphs. Two of the graphs' 27 last, smaller payments are a dollar "
                       "away from the plan's ($88 for $87.45 and $95 for $95.55, with $25 of pledge money), as the "
                       "chapter shows them."),
        this);
    note->setObjectName(QStringLiteral("PlanNote"));
    note->setFont(DesktopFont());
    column->addWidget(note);
    if (!kept_.path().isEmpty()) {
        auto *where = new WrappedLabel(QStringLiteral("My cards are kept in %1").arg(QDir::toNativeSeparators(kept_.path())), this);
        where->setObjectName(QStringLiteral("PlanKeptWhere"));
        where->setFont(DesktopFont());
        where->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        column->addWidget(where);
    }

    auto *top = new QHBoxLayout;
    cards_ = new SnowballPlannerCardTable(cardsModel_, this);
    cards_->setObjectName(QStringLiteral("PlanCards"));
    cards_->setAccessibleName(QStringLiteral("Your cards"));
    cards_->setFont(DesktopFont());
    cards_->horizontalHeader()->setFont(DesktopFont(1.0, true));
    cards_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Every heading shows whole and every row holds its line, in whatever
    // font and size the desktop gives.
    const QFontMetrics headings(cards_->horizontalHeader()->font());
    const int headingMargin = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, cards_) + 4;
    int widestHeading = 0;
    for (int c = 0; c < cardsModel_->columnCount(); ++c)
        widestHeading = std::max(widestHeading, headings.horizontalAdvance(cardsModel_->headerData(c, Qt::Horizontal).toString()));
    cards_->horizontalHeader()->setMinimumSectionSize(widestHeading + headingMargin);
    cards_->setMinimumWidth(cardsModel_->columnCount() * (widestHeading + headingMargin) + 2 * cards_->frameWidth());
    cards_->verticalHeader()->setDefaultSectionSize(std::max(22, cards_->fontMetrics().height() + 8));
    // Eight cards in view, as tall as the controls beside them; more scroll
    // within the table.
    cards_->setFixedHeight(cards_->horizontalHeader()->sizeHint().height() +
                           8 * cards_->verticalHeader()->defaultSectionSize() + 2 * cards_->frameWidth() + 2);
    connect(cardsModel_, &SnowballPlannerCardsModel::cellVerdict, this, &SnowballPlanner::apply);
    connect(cards_, &SnowballPlannerCardTable::newCardWanted, this, &SnowballPlanner::BtnAddCardClick);
    top->addWidget(cards_, 1, Qt::AlignTop);

    auto *side = new QVBoxLayout;
    auto *add = Button(QStringLiteral("Add Card"), QStringLiteral("BtnAddCard"), this);
    auto *remove = Button(QStringLiteral("Remove Card"), QStringLiteral("BtnRemoveCard"), this);
    auto *up = Button(QStringLiteral("Move Up"), QStringLiteral("BtnMoveUp"), this);
    auto *down = Button(QStringLiteral("Move Down"), QStringLiteral("BtnMoveDown"), this);
    auto *sample = Button(QStringLiteral("Chapter 8's Cards"), QStringLiteral("BtnSampleCards"), this);
    auto *extras = Button(QStringLiteral("E&xtra Money..."), QStringLiteral("BtnExtraMoney"), this);
    for (QPushButton *b : {add, remove, up, down, sample, extras})
        side->addWidget(b);
    side->addStretch(1);
    connect(add, &QPushButton::clicked, this, &SnowballPlanner::BtnAddCardClick);
    connect(remove, &QPushButton::clicked, this, &SnowballPlanner::BtnRemoveCardClick);
    connect(up, &QPushButton::clicked, this, &SnowballPlanner::BtnMoveUpClick);
    connect(down, &QPushButton::clicked, this, &SnowballPlanner::BtnMoveDownClick);
    connect(sample, &QPushButton::clicked, this, &SnowballPlanner::BtnSampleCardsClick);
    top->addLayout(side);
    connect(extras, &QPushButton::clicked, this, [this] {
        SnowballPlannerExtras dialog(session_, [this](const PlannerVerdict &v) { apply(v); }, this);
        dialog.exec();
    });
    tabChain_ << cards_ << add << remove << up << down << sample << extras;
    buildForm(top);
    column->addLayout(top);

    targetResult_ = SayingLabel(QStringLiteral("PlanTargetResult"), QStringLiteral("Pledge for the target month"), 1.0, this);
    targetResult_->setFocusPolicy(Qt::NoFocus); // a Tab stop once it says something
    SetAccentInk(targetResult_, Colours::DarkTeal);
    column->addWidget(targetResult_);
    progress_ = SayingLabel(QStringLiteral("PlanProgress"), QStringLiteral("Plan progress"), 1.0, this);
    progress_->setWordWrap(false);
    // A fixed size: a running plan's new text repaints the label alone,
    // without laying the window out again.
    progress_->setFixedSize(PlanGraphWidth, progress_->fontMetrics().height() + 4);
    message_ = SayingLabel(QStringLiteral("PlanMessage"), QStringLiteral("Plan message"), 1.0, this);
    SetAccentInk(message_, Colours::Maroon);
    column->addWidget(progress_);
    column->addWidget(message_);
    tabChain_ << targetResult_;
}

void SnowballPlanner::buildForm(QHBoxLayout *top)
{
    auto *form = new QGridLayout;
    pledge_ = new DollarSpinBox(this);
    pledge_->setObjectName(QStringLiteral("Pledge"));
    pledge_->setFont(DesktopFont());
    pledge_->setRange(0, MaximumPledge);
    order_ = new QComboBox(this);
    order_->setObjectName(QStringLiteral("PlanOrder"));
    order_->setFont(DesktopFont());
    order_->addItems({QStringLiteral("Highest rate"), QStringLiteral("Smallest balance"), QStringLiteral("My order")});
    start_ = MonthEdit(QStringLiteral("PlanStart"), this);
    form->addWidget(Caption(QStringLiteral("&Pledge Money"), pledge_, this), 0, 0);
    form->addWidget(pledge_, 0, 1);
    form->addWidget(Caption(QStringLiteral("Pay &Off First"), order_, this), 1, 0);
    form->addWidget(order_, 1, 1);
    form->addWidget(Caption(QStringLiteral("First Pa&yment"), start_, this), 2, 0);
    form->addWidget(start_, 2, 1);
    calculate_ = Button(QStringLiteral("&Calculate"), QStringLiteral("BtnPlanCalculate"), this);
    stop_ = Button(QStringLiteral("&Stop"), QStringLiteral("BtnPlanStop"), this);
    stop_->setEnabled(false);
    schedule_ = Button(QStringLiteral("Schedule..."), QStringLiteral("BtnPlanSchedule"), this);
    schedule_->setEnabled(false);
    auto *runRow = new QHBoxLayout;
    runRow->addWidget(calculate_);
    runRow->addWidget(stop_);
    runRow->addWidget(schedule_);
    form->addLayout(runRow, 3, 0, 1, 2);
    target_ = MonthEdit(QStringLiteral("PlanTarget"), this);
    auto *findPledge = Button(QStringLiteral("Find Pledge"), QStringLiteral("BtnFindPledge"), this);
    form->addWidget(Caption(QStringLiteral("Debt-Free &By"), target_, this), 4, 0);
    auto *targetRow = new QHBoxLayout;
    targetRow->addWidget(target_, 1);
    targetRow->addWidget(findPledge);
    form->addLayout(targetRow, 4, 1);
    auto *open = Button(QStringLiteral("Open..."), QStringLiteral("BtnOpenCards"), this);
    auto *saveAs = Button(QStringLiteral("Save &As..."), QStringLiteral("BtnSaveCardsAs"), this);
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(open);
    fileRow->addWidget(saveAs);
    form->addLayout(fileRow, 5, 0, 1, 2);
    baseline_ = new QComboBox(this);
    baseline_->setObjectName(QStringLiteral("PlanBaseline"));
    baseline_->setFont(DesktopFont());
    // In the order of PlanBaseline.
    for (PlanBaseline b : {PlanBaseline::OwnPayments, PlanBaseline::IssuerMinimum}) {
        QString text = ToQt(BaselineText(b));
        text[0] = text[0].toUpper();
        baseline_->addItem(text);
    }
    form->addWidget(Caption(QStringLiteral("Compare &With"), baseline_, this), 6, 0);
    form->addWidget(baseline_, 6, 1);
    form->setRowStretch(7, 1);
    top->addLayout(form);

    connect(findPledge, &QPushButton::clicked, this, &SnowballPlanner::BtnFindPledgeClick);
    connect(open, &QPushButton::clicked, this, &SnowballPlanner::BtnOpenClick);
    connect(saveAs, &QPushButton::clicked, this, &SnowballPlanner::BtnSaveAsClick);
    connect(schedule_, &QPushButton::clicked, this, &SnowballPlanner::BtnScheduleClick);
    connect(calculate_, &QPushButton::clicked, this, &SnowballPlanner::BtnCalculateClick);
    connect(stop_, &QPushButton::clicked, this, &SnowballPlanner::BtnStopClick);
    // A plan belongs to the pledge, order and start it was made with.
    connect(pledge_, &QSpinBox::valueChanged, this, [this](int v) {
        if (!showing_)
            apply(session_.SetPledge(v));
    });
    connect(baseline_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!showing_)
            apply(session_.SetBaseline(static_cast<PlanBaseline>(i)));
    });
    connect(order_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!showing_)
            apply(session_.SetOrder(static_cast<PlanOrder>(i)));
    });
    connect(start_, &QDateEdit::dateChanged, this, [this](const QDate &d) {
        if (!showing_)
            apply(session_.SetStart(MonthOf(d)));
    });
    connect(target_, &QDateEdit::dateChanged, this, [this](const QDate &d) {
        if (showing_)
            return;
        apply(session_.SetTarget(MonthOf(d)));
        showTarget();
    });

    tabChain_ << pledge_ << order_ << start_ << calculate_ << stop_ << schedule_ << target_ << findPledge << open
              << saveAs << baseline_;
}

void SnowballPlanner::buildResults()
{
    auto *column = static_cast<QVBoxLayout *>(page_->layout());
    headline_ = SayingLabel(QStringLiteral("PlanHeadline"), QStringLiteral("How the plan compares"), 1.1, this);
    headline_->setFocusPolicy(Qt::NoFocus); // a Tab stop once there is a plan
    SetAccentInk(headline_, Colours::DarkTeal);
    headline_->hide();
    column->addWidget(headline_); // above the results it sums up
    results_ = new SnowballPlannerResults(this);
    // Where the window scrolls as a whole, the results keep a view of their
    // own tall enough for the graph's and the chart's rows.
    results_->setMinimumHeight(10 * results_->fontMetrics().height());
    column->addWidget(results_, 1);

    totals_ = SayingLabel(QStringLiteral("PlanTotals"), QStringLiteral("Totals with and without the plan"), 1.1, this);
    totals_->setFocusPolicy(Qt::NoFocus); // a Tab stop once there is a plan
    SetAccentInk(totals_, Colours::DarkTeal);
    // Room for the two lines kept whether a plan is shown or not, so that the
    // results' area keeps its height.
    totals_->setText(QStringLiteral(" \n "));
    totals_->setMinimumHeight(totals_->sizeHint().height());
    totals_->clear();
    column->addWidget(totals_); // the totals always in view

    auto *close = Button(QStringLiteral("Close"), QStringLiteral("BtnClose"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(close);
    column->addLayout(bottom);
    tabChain_ << headline_ << results_ << totals_ << close;
    orderTabs();
}

void SnowballPlanner::orderTabs()
{
    // Reading order: the cards, what to do with them, the run, the target,
    // the files, the results (the graph's bars among them), the totals, Close.
    QList<QWidget *> chain;
    for (QWidget *w : tabChain_) {
        if (w == results_)
            chain << results_->tabStops();
        else if (w->focusPolicy() & Qt::TabFocus)
            chain << w;
    }
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void SnowballPlanner::restoreKept()
{
    const bool mine = kept_.lock();
    const PlannerKeptCards::Restored restored = kept_.restore();
    if (restored.Entries)
        cardsModel_->replaceAll([&] { return session_.Replace(*restored.Entries); });
    if (!mine && !kept_.path().isEmpty()) {
        // Another window writes them: this one must not overwrite what it keeps.
        keepFailure_ = QStringLiteral("They are open in another planner window or copy of the book.");
        platform_.informationBox(this, QStringLiteral("Information"),
                                 QStringLiteral("Your cards are open in another planner window or copy of the book. "
                                                "This window shows them as they were last kept, and what you change "
                                                "here is not kept: use Save As... to keep it in a file of your own."));
    }
    if (!restored.Message.isEmpty()) {
        platform_.beep();
        if (restored.Entries)
            platform_.informationBox(this, QStringLiteral("Information"), restored.Message);
        else
            platform_.errorBox(this, restored.Message);
    }
}

void SnowballPlanner::showEntries()
{
    showing_ = true;
    const PlannerEntries &e = session_.Entries();
    pledge_->setValue(e.Pledge);
    order_->setCurrentIndex(static_cast<int>(e.Order));
    baseline_->setCurrentIndex(static_cast<int>(e.Baseline));
    start_->setDate(DateOf(e.Start));
    target_->setDate(DateOf(e.Target.value_or(PlanCalendarMonth(e.Start, 37))));
    showing_ = false;
    if (!cards_->currentIndex().isValid())
        cards_->setCurrentIndex(cardsModel_->index(0, 0));
}

void SnowballPlanner::apply(const PlannerVerdict &verdict)
{
    if (verdict.Keep) {
        keepFailure_ = kept_.keep(session_.Entries());
        closeWarned_ = false;
    }
    if (verdict.ResultsChanged)
        showResults();
    if (verdict.Message) {
        platform_.beep();
        if (verdict.Message->error)
            platform_.errorBox(this, ToQt(verdict.Message->text));
        else
            platform_.informationBox(this, ToQt(verdict.Message->title), ToQt(verdict.Message->text));
    }
    // As in the calculators, a refused text is open again and selected,
    // ready to be typed over.
    if (verdict.Reopen)
        cards_->reopen(verdict.Reopen->Row, int(verdict.Reopen->Column));
}

void SnowballPlanner::showResults()
{
    SayOrHide(message_, ToQt(session_.MessageText()));
    // Shown only while a plan runs or its note has something to say; it
    // appears and goes as the results are emptied and filled, so the window
    // is laid out again only when it changes anyway.
    SayOrHide(progress_, ToQt(session_.ProgressText()));
    showTarget();
    if (session_.HasPlan()) {
        showPlan();
        return;
    }
    results_->clear();
    Say(totals_, QString());
    totals_->setFocusPolicy(Qt::NoFocus);
    SayOrHide(headline_, QString());
    headline_->setFocusPolicy(Qt::NoFocus);
    schedule_->setEnabled(false);
}

void SnowballPlanner::showTarget()
{
    SayOrHide(targetResult_, ToQt(session_.TargetText()));
    const Qt::FocusPolicy focus = session_.TargetText().empty() ? Qt::NoFocus : Qt::TabFocus;
    if (targetResult_->focusPolicy() != focus) {
        targetResult_->setFocusPolicy(focus);
        orderTabs();
    }
}

void SnowballPlanner::showPlan()
{
    results_->showPlan(session_);
    Say(totals_, ToQt(session_.TotalsText()));
    totals_->setFocusPolicy(Qt::TabFocus);
    SayOrHide(headline_, ToQt(session_.HeadlineText()));
    headline_->setFocusPolicy(Qt::TabFocus);
    // A plan of thousands of years keeps no months to show.
    schedule_->setEnabled(!session_.Plan().Schedule.empty());
    orderTabs();
}

void SnowballPlanner::BtnAddCardClick()
{
    if (!session_.CanAddCard())
        return;
    apply(cardsModel_->addCard());
    cards_->setCurrentIndex(cardsModel_->index(session_.CardCount() - 1, 0));
    cards_->setFocus(Qt::OtherFocusReason);
}

void SnowballPlanner::BtnRemoveCardClick() { apply(cardsModel_->removeCard(cards_->currentIndex().row())); }

void SnowballPlanner::moveCard(int step)
{
    const QModelIndex at = cards_->currentIndex();
    if (!at.isValid())
        return;
    const PlannerVerdict v = cardsModel_->moveCard(at.row(), step);
    apply(v);
    if (v.Keep)
        cards_->setCurrentIndex(cardsModel_->index(at.row() + step, at.column()));
}

void SnowballPlanner::BtnSampleCardsClick()
{
    apply(cardsModel_->replaceAll([this] { return session_.UseChapterEightCards(); }));
    showEntries();
}

void SnowballPlanner::BtnCalculateClick()
{
    if (session_.Running())
        return;
    const PlannerVerdict v = session_.PrepareCalculate();
    cardsModel_->refresh();
    apply(v);
    if (v.Run)
        runPlan();
}

void SnowballPlanner::runPlan()
{
    stopRequested_ = false;
    schedule_->setEnabled(false);
    // Calculate keeps the focus (a press during the run does nothing); Stop
    // is a Tab away and answers Alt+S.
    stop_->setEnabled(true);
    FramePacer pacer(platform_, {progress_});
    bool emptied = false;
    std::int64_t lastSaid = platform_.tickCount();
    const PlannerVerdict v = session_.RunPlan([&](std::int32_t, PlanStage) {
        if (!pacer.due())
            return !stopRequested_;
        // The plan shown before stays through the run's first frame: a plan
        // done within it goes from the old results to the new ones directly.
        if (pacer.paints() > 0 && !emptied) {
            emptied = true;
            showResults();
        }
        progress_->setText(ToQt(session_.ProgressText()));
        pacer.paint();
        // A listener hears how far a long run has come now and then, not at
        // every frame.
        const std::int64_t now = platform_.tickCount();
        if (now - lastSaid >= SpokenNotice::ProgressEveryMs) {
            lastSaid = now;
            SpokenNotice::say(calculate_, progress_->text());
        }
        platform_.processPendingEvents();
        return !stopRequested_;
    });
    if (stop_->hasFocus()) // Stop goes, the focus stays where the run began
        calculate_->setFocus(Qt::OtherFocusReason);
    stop_->setEnabled(false);
    apply(v);
    // Said once and kept on the button the reader pressed: by the window's
    // notice, unless the focused button says its new description itself.
    const QString summary = ToQt(session_.RunSummary());
    const bool changed = calculate_->accessibleDescription() != summary;
    calculate_->setAccessibleDescription(summary);
    if (!(changed && calculate_->hasFocus() && SpokenNotice::focusSpeaksItsChanges()))
        SpokenNotice::say(calculate_, summary);
}

void SnowballPlanner::done(int result)
{
    // Closing the window mid-plan ends the plan at its next pause for input.
    stopRequested_ = true;
    if (!keepFailure_.isEmpty() && kept_.locked())
        keepFailure_ = kept_.keep(session_.Entries());
    if (!keepFailure_.isEmpty() && !closeWarned_) {
        // The cards on screen are not kept: say so once, and stay open.
        closeWarned_ = true;
        platform_.beep();
        platform_.errorBox(this, QStringLiteral("Your cards could not be kept. %1\n\nUse Save As... to keep them in a "
                                                "file of your own, or close the window again to leave without keeping "
                                                "them.")
                                     .arg(keepFailure_));
        return;
    }
    QDialog::done(result);
}

void SnowballPlanner::BtnScheduleClick()
{
    const std::optional<PlanSheet> sheet = session_.Schedule();
    if (!schedule_->isEnabled() || !sheet)
        return;
    ScheduleWindow window(platform_, *sheet, this);
    window.exec();
}

void SnowballPlanner::BtnFindPledgeClick()
{
    apply(session_.SetTarget(MonthOf(target_->date())));
    apply(session_.FindPledge());
    QAccessibleEvent event(targetResult_, QAccessible::NameChanged);
    AccessibleEvents::raise(event);
}

void SnowballPlanner::BtnOpenClick()
{
    const QString path = platform_.openFileDialog(this, QStringLiteral("Open Cards"),
                                                  QStringLiteral("Snowball cards (*.json)"));
    if (path.isEmpty())
        return;
    const PlannerFileRead read = ReadPlannerFileAt(platform_, path);
    if (!read.Entries) {
        platform_.beep();
        platform_.errorBox(this, QStringLiteral("%1\n\nThe cards on screen are left as they are.").arg(read.Error));
        return;
    }
    apply(cardsModel_->replaceAll([&] { return session_.Replace(*read.Entries); }));
    showEntries();
}

void SnowballPlanner::BtnSaveAsClick()
{
    const QString path = platform_.saveFileDialog(this, QStringLiteral("Save Cards As"),
                                                  QStringLiteral("snowball-cards.json"),
                                                  QStringLiteral("Snowball cards (*.json)"));
    if (path.isEmpty())
        return;
    const QString reason = SaveWhole(platform_, path, PlannerFileBytes(session_.Entries()));
    if (!reason.isEmpty()) {
        platform_.beep();
        platform_.errorBox(this, QStringLiteral("The cards could not be saved to %1.\n%2")
                               .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), reason));
    }
}
