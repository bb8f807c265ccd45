#include "payoff/PlannerSession.h"

#include "numeric/NumberText.h"

#include <cctype>

namespace {

const char *const kNoBalance = "Enter the balance of at least one card.";

std::string Joined(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

} // namespace

PlannerSession::PlannerSession(PlannerMonth firstPayment) { entries_.Start = firstPayment; }

const std::string &PlannerSession::Cell(int row, PlannerColumn column) const
{
    return entries_.Rows[std::size_t(row)][column];
}

std::string PlannerSession::CardLabel(int row) const
{
    return PlannerCardLabel(row, Cell(row, PlannerColumn::Name));
}

std::string PlannerSession::SpokenCell(int row, PlannerColumn column) const
{
    const std::string &text = Cell(row, column);
    bool blank = true;
    for (char c : text)
        blank = blank && std::isspace(static_cast<unsigned char>(c));
    // The name cell is the card's name: no need to say it twice.
    const std::string card = column == PlannerColumn::Name ? "Card " + PlainIntText(row + 1) : CardLabel(row);
    return card + ", " + PlannerColumnWord(column) + ", " + (blank ? std::string("blank") : text);
}

PlannerVerdict PlannerSession::Changed()
{
    PlannerVerdict v;
    v.Keep = true;
    if (running_) {
        changedDuringRun_ = true;
        return v;
    }
    if (shown_ || !progress_.empty()) {
        shown_.reset();
        orders_.clear();
        progress_.clear();
        v.ResultsChanged = true;
    }
    return v;
}

PlannerVerdict PlannerSession::CellVerdict(int row, PlannerColumn column, const PlannerCellVerdict &read)
{
    PlannerVerdict v;
    v.Message = read.message;
    if (read.refocus)
        v.Reopen = PlannerVerdict::Cell{row, column};
    return v;
}

PlannerVerdict PlannerSession::SetCell(int row, PlannerColumn column, std::string_view text)
{
    if (row < 0 || row >= CardCount())
        return {};
    const PlannerCellVerdict read = ReadPlannerCell(column, text, PlannerCardLabel(row, column == PlannerColumn::Name
                                                                                           ? text
                                                                                           : Cell(row, PlannerColumn::Name)));
    std::string &cell = entries_.Rows[std::size_t(row)][column];
    const std::string shown = read.outcome == PlannerCellVerdict::Outcome::Amount ? read.shown : std::string(text);
    const bool changed = cell != shown;
    cell = shown;
    PlannerVerdict v = changed ? Changed() : PlannerVerdict();
    const PlannerVerdict said = CellVerdict(row, column, read);
    v.Message = said.Message;
    v.Reopen = said.Reopen;
    return v;
}

PlannerVerdict PlannerSession::AddCard()
{
    if (!CanAddCard())
        return {};
    entries_.Rows.emplace_back();
    return Changed();
}

PlannerVerdict PlannerSession::RemoveCard(int row)
{
    if (row < 0 || row >= CardCount() || CardCount() <= 1)
        return {};
    entries_.Rows.erase(entries_.Rows.begin() + row);
    return Changed();
}

PlannerVerdict PlannerSession::MoveCard(int row, int step)
{
    const int to = row + step;
    if (row < 0 || row >= CardCount() || to < 0 || to >= CardCount())
        return {};
    std::swap(entries_.Rows[std::size_t(row)], entries_.Rows[std::size_t(to)]);
    return Changed();
}

PlannerVerdict PlannerSession::UseChapterEightCards()
{
    entries_.Rows = ChapterEightRows();
    entries_.Order = PlanOrder::HighestRate;
    return Changed();
}

PlannerVerdict PlannerSession::SetPledge(std::int32_t dollars)
{
    if (dollars == entries_.Pledge || dollars < 0 || dollars > MaximumPledge)
        return {};
    entries_.Pledge = dollars;
    return Changed();
}

PlannerVerdict PlannerSession::SetBaseline(PlanBaseline baseline)
{
    if (baseline == entries_.Baseline)
        return {};
    entries_.Baseline = baseline;
    if (shown_) {
        shown_->Baseline = baseline; // the same plan, compared another way
        progress_ = ComparisonNote(shown_->Plan, baseline);
    }
    PlannerVerdict v;
    v.Keep = true;
    v.ResultsChanged = true;
    return v;
}

PlannerVerdict PlannerSession::AddLumpSum(PlannerMonth month, std::int64_t cents)
{
    if (entries_.LumpSums.size() >= MaximumPlanExtras || cents < 1 || cents > MaximumLumpSumCents) {
        PlannerVerdict v;
        v.Message = PlannerMessage{
            true, "Error",
            cents < 1 ? "Type the one-time payment, a cent or more, before adding it."
            : cents > MaximumLumpSumCents
                ? "A one-time payment is at most " + CentsText(MaximumLumpSumCents, DollarMoney) + "."
                : "The plan takes at most " + PlainIntText(std::int64_t(MaximumPlanExtras)) + " one-time payments."};
        return v;
    }
    entries_.LumpSums.push_back({month, cents});
    return Changed();
}

PlannerVerdict PlannerSession::AddPledgeChange(PlannerMonth from, std::int32_t pledge)
{
    if (entries_.PledgeChanges.size() >= MaximumPlanExtras || pledge < 0 || pledge > MaximumPledge) {
        PlannerVerdict v;
        v.Message = PlannerMessage{true, "Error",
                                   "The plan takes at most " + PlainIntText(std::int64_t(MaximumPlanExtras)) +
                                       " pledge changes, each from $0 to " +
                                       WholeDollarsText(std::int64_t(MaximumPledge)) + " a month."};
        return v;
    }
    entries_.PledgeChanges.push_back({from, pledge});
    return Changed();
}

PlannerVerdict PlannerSession::RemoveExtra(int index)
{
    // The lines list the pledge changes first.
    const auto changes = static_cast<int>(entries_.PledgeChanges.size());
    if (index < 0 || index >= changes + static_cast<int>(entries_.LumpSums.size()))
        return {};
    if (index < changes)
        entries_.PledgeChanges.erase(entries_.PledgeChanges.begin() + index);
    else
        entries_.LumpSums.erase(entries_.LumpSums.begin() + (index - changes));
    return Changed();
}

PlannerVerdict PlannerSession::SetOrder(PlanOrder order)
{
    if (order == entries_.Order)
        return {};
    entries_.Order = order;
    return Changed();
}

PlannerVerdict PlannerSession::SetStart(PlannerMonth month)
{
    if (month == entries_.Start)
        return {};
    entries_.Start = month;
    return Changed();
}

PlannerVerdict PlannerSession::SetTarget(PlannerMonth month)
{
    if (entries_.Target == month)
        return {};
    // The target changes no plan: only the pledge found for the last one goes.
    entries_.Target = month;
    target_.clear();
    PlannerVerdict v;
    v.Keep = true;
    return v;
}

PlannerVerdict PlannerSession::Replace(PlannerEntries entries)
{
    entries_ = std::move(entries);
    if (entries_.Rows.empty())
        entries_.Rows.emplace_back();
    target_.clear();
    return Changed();
}

PlannerVerdict PlannerSession::PrepareCalculate()
{
    PlanGathering gathered = GatherPlan(entries_);
    // Every amount read is shown as it was read.
    bool rewritten = false;
    for (std::size_t r = 0; r < gathered.Shown.size(); ++r)
        for (std::size_t c = 0; c < PlannerColumnCount; ++c)
            if (const auto &shown = gathered.Shown[r][c]; shown && entries_.Rows[r].Texts[c] != *shown) {
                entries_.Rows[r].Texts[c] = *shown;
                rewritten = true;
            }
    message_.clear();
    prepared_.reset();
    PlannerVerdict v;
    v.Keep = rewritten;
    if (gathered.Stopped) {
        v = Changed();
        const PlanGathering::Stop &stop = *gathered.Stopped;
        const PlannerVerdict said = CellVerdict(stop.Row, stop.Column, stop.Verdict);
        v.Message = said.Message;
        v.Reopen = said.Reopen;
        v.ResultsChanged = true;
        return v;
    }
    std::vector<std::string> notes = gathered.Notes;
    if (gathered.Cards.empty()) {
        notes.push_back(kNoBalance);
    } else {
        for (const PlanProblem &p : PlanProblems(gathered.Cards))
            notes.push_back(PlannerCardLabel(gathered.Rows[std::size_t(p.Card)], gathered.Cards[std::size_t(p.Card)].Name) +
                            ": a payment of " + RealToDollars(gathered.Cards[std::size_t(p.Card)].Payment) +
                            " does not cover the first month's interest; the smallest payment that pays this card off is " +
                            RealToDollars(p.SmallestPayment) + ".");
    }
    const bool run = !gathered.Cards.empty() && PlanProblems(gathered.Cards).empty();
    message_ = Joined(notes);
    if (!run) {
        v = Changed();
        v.ResultsChanged = true;
        return v;
    }
    prepared_ = std::move(gathered);
    v.Keep = rewritten;
    v.Run = true;
    v.ResultsChanged = true; // the message
    return v;
}

std::string PlannerSession::RunningText(std::int32_t months, PlanStage stage)
{
    const std::string doing = stage == PlanStage::OwnPayments     ? "Comparing with each card at its own payment"
                              : stage == PlanStage::IssuerMinimum ? "Comparing with only the issuer's minimum"
                                                                  : "Planning";
    return doing + "... month " + PlainIntText(months);
}

PlannerVerdict PlannerSession::RunPlan(const PlanProgress &progress)
{
    PlannerVerdict v;
    if (!prepared_ || running_)
        return v;
    const PlanGathering gathered = std::move(*prepared_);
    prepared_.reset();
    // The plan shown is no longer the reader's from here; what the window
    // still shows of it goes once the run outlasts its first frame.
    shown_.reset();
    orders_.clear();
    running_ = true;
    changedDuringRun_ = false;
    const std::int32_t pledge = entries_.Pledge;
    const PlanOrder order = entries_.Order;
    const PlannerMonth start = entries_.Start;
    const PlanMoney money = PlannerPlanMoney(entries_);
    PlanResult plan = RunSnowballPlan(gathered.Cards, money, order, [&](std::int32_t months, PlanStage stage) {
        progress_ = RunningText(months, stage);
        return progress ? progress(months, stage) : true;
    });
    running_ = false;
    v.ResultsChanged = true;
    if (!plan.Completed) {
        progress_ = AbortedText;
        return v;
    }
    if (changedDuringRun_) {
        progress_ = ChangedText;
        return v;
    }
    progress_ = ComparisonNote(plan, entries_.Baseline);
    orders_ = CompareOrders(gathered.Cards, money, order, plan, start);
    shown_ = ShownPlan{std::move(plan), gathered.Cards, pledge, order, start, money, PlanMoneyLines(entries_),
                       entries_.Baseline};
    return v;
}

PlannerVerdict PlannerSession::FindPledge()
{
    const PlanGathering gathered = GatherPlan(entries_);
    if (gathered.Stopped) {
        const PlanGathering::Stop &stop = *gathered.Stopped;
        return CellVerdict(stop.Row, stop.Column, stop.Verdict);
    }
    PlannerVerdict v;
    v.ResultsChanged = true;
    if (!entries_.Target) {
        entries_.Target = PlanCalendarMonth(entries_.Start, 37);
        v.Keep = true;
    }
    if (gathered.Cards.empty())
        target_ = kNoBalance;
    else if (!PlanProblems(gathered.Cards).empty())
        target_ = "Press Calculate first: a card's payment does not cover its interest.";
    else
        target_ = ::TargetText(gathered.Cards, entries_.Order, entries_.Start, *entries_.Target,
                               PlannerPlanMoney(entries_));
    return v;
}

const PlanResult &PlannerSession::Plan() const
{
    static const PlanResult none;
    return shown_ ? shown_->Plan : none;
}

const std::vector<PlanCard> &PlannerSession::PlannedCards() const
{
    static const std::vector<PlanCard> none;
    return shown_ ? shown_->Cards : none;
}

std::vector<PlanResultRow> PlannerSession::ResultRows() const
{
    return shown_ ? PlanResultRows(shown_->Plan, shown_->Cards, shown_->Start, shown_->Baseline) : std::vector<PlanResultRow>();
}

std::string PlannerSession::TotalsText() const
{
    return shown_ ? PlanTotalsText(shown_->Plan, shown_->Start, shown_->Baseline) : "";
}

std::vector<OrderComparisonRow> PlannerSession::OrderRows() const
{
    std::vector<OrderComparisonRow> rows = orders_;
    if (shown_)
        for (OrderComparisonRow &row : rows)
            row.Saved = OrderSavedText(row, shown_->Plan, shown_->Baseline);
    return rows;
}

std::string PlannerSession::RunSummary() const
{
    std::string said;
    if (!HasPlan() || progress_ == AbortedText) {
        // The stars frame the text for the eye; read aloud they are noise.
        said = progress_;
        std::erase(said, '*');
        const auto first = said.find_first_not_of(' ');
        said = first == std::string::npos ? "" : said.substr(first, said.find_last_not_of(' ') - first + 1);
    }
    if (!HasPlan())
        return said;
    if (!said.empty())
        said += ".\n";
    said += HeadlineText();
    const std::vector<PlanResultRow> rows = ResultRows();
    if (!rows.empty())
        said += "\nPaid off first: " + rows.front().Card + ", " + rows.front().PaidOff + ".";
    return said + "\n" + TotalsText();
}

std::string PlannerSession::HeadlineText() const
{
    return shown_ ? PlanHeadline(shown_->Plan, orders_, shown_->Start) : "";
}

std::optional<PlanSheet> PlannerSession::Schedule() const
{
    if (!shown_ || shown_->Plan.Schedule.empty())
        return std::nullopt;
    std::vector<std::string> names;
    for (const PlanCard &c : shown_->Cards)
        names.push_back(c.Name);
    return PlanSheet(PlanTerms{names, shown_->Pledge, shown_->Order,
                               PlanCardLines(shown_->Plan, shown_->Cards, shown_->Start), shown_->Start,
                               shown_->Money, shown_->MoneyLines, shown_->Baseline},
                     shown_->Plan);
}
