#include "payoff/GraphFigures.h"
#include "numeric/NumberText.h"
#include "payoff/SampleCardTables.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Indexed by card number less one. The time graph and PayoffMonths both read these counts, so
// their figures agree.
const std::array<int, GraphCardCount> kMonthsMinimum = {277, 183, 159, 133, 103};
const std::array<int, GraphCardCount> kMonthsConstant = {98, 61, 69, 101, 71};

// Bar heights as drawn, Card 1 to Card 5.
struct Heights {
    std::array<int, GraphCardCount> minimum, constant;
};
const Heights kInterestHeights = {{197, 124, 72, 60, 42}, {78, 55, 37, 44, 29}};
// These equal CardBarHeight of the month counts on a scale of 300: 277 months gives 184.67, drawn
// as 185. They are not computed from the counts, so a changed count needs its height changed here
// as well.
const Heights kTimeHeights = {{185, 122, 106, 89, 69}, {65, 41, 46, 67, 47}};

constexpr std::uint32_t Teal = 0x008080;
constexpr std::uint32_t Aqua = 0x00FFFF;
constexpr std::uint32_t LightYellow = 0xFFFF80;

std::string months(int count)
{
    std::string s = PlainIntText(count);
    s += " Months";
    return s;
}

CardGraphBar bar(CardGraphKind kind, int card, CardMethod method, int height, std::string figure)
{
    return CardBar(kind, card, method, height, std::move(figure),
                   SampleCards[static_cast<std::size_t>(card - 1)].name);
}

CardGraph makeInterestGraph()
{
    const SampleTables minimum = LoadSampleTables(SampleMethod::Declining);
    const SampleTables constant = LoadSampleTables(SampleMethod::Constant);
    // The eleven labels run from the scale top down to 0 in steps of 400, so they and the 4000
    // below have to change together.
    CardGraph g{CardGraphKind::Interest,
                "Interest Cost",
                0x000040,
                {"$4,000", "3,600", "3,200", "2,800", "2,400", "2,000", "1,600", "1,200", "800", "400", "0"},
                4000,
                64,
                {}};
    for (int k = 0; k < GraphCardCount; ++k) {
        const auto ks = static_cast<std::size_t>(k);
        // Each card takes two neighbouring slots, minimum then constant: card 3 fills bars 4 and
        // 5. The dollar figures come from the loaded tables while the heights are fixed, so new
        // table values do not move the bars.
        g.bars[2 * ks] = bar(g.kind, k + 1, CardMethod::Minimum, kInterestHeights.minimum[ks],
                             RealToDollars(minimum.withoutExtra[ks]));
        g.bars[2 * ks + 1] = bar(g.kind, k + 1, CardMethod::Constant, kInterestHeights.constant[ks],
                                 RealToDollars(constant.withoutExtra[ks]));
    }
    return g;
}

CardGraph makeTimeGraph()
{
    CardGraph g{CardGraphKind::Time,
                "Pay Off Time In Months",
                0x008040,
                {"300", "270", "240", "210", "180", "150", "120", "90", "60", "30", "0"},
                300,
                84,
                {}};
    for (int k = 0; k < GraphCardCount; ++k) {
        const auto ks = static_cast<std::size_t>(k);
        // Same slot order as the interest graph, so an index means the same card and method in
        // both.
        g.bars[2 * ks] = bar(g.kind, k + 1, CardMethod::Minimum, kTimeHeights.minimum[ks],
                             months(kMonthsMinimum[ks]));
        g.bars[2 * ks + 1] = bar(g.kind, k + 1, CardMethod::Constant, kTimeHeights.constant[ks],
                                 months(kMonthsConstant[ks]));
    }
    return g;
}

// The order is fixed by CardGraphPageFor, which indexes by page number less 3. The two flags match
// the title: minimum first, then constant.
const CardGraphPage kGraphPages[] = {
    {CardGraphKind::Interest, "Minimum Payment Method", true, false},
    {CardGraphKind::Interest, "Constant Payment Method", false, true},
    {CardGraphKind::Interest, "Minimum Pmt VS Constant Pmt", true, true},
    {CardGraphKind::Time, "Minimum Payment Method", true, false},
    {CardGraphKind::Time, "Constant Payment Method", false, true},
    {CardGraphKind::Time, "Minimum Pmt VS Constant Pmt", true, true},
};

// Within a graph the bars join up. In the first, row 1 starts at 64 and is 156 long, so row 2's
// true bar starts at 220; the false bar of row 3 is 320 long and ends at 384, where its true bar
// begins. The amounts build up too: each true bar pays the previous true bar's amount plus its own
// row's false amount, as $44 + $32 = $76 and $76 + $17 = $93. Changing one entry therefore affects
// the later rows.
const std::array<PledgeGraph, PledgeGraphCount> kPledgeGraphs = {{
    {25, " $25 Pledge Money ", "Panel1", 1, "Pledge25Panel", 0x808080, "Total Interest Paid  $3,294",
     {{{"Panel26", true, 1, 64, 156, "20", "$44", "1", "$41"},
       {"Panel28", false, 2, 64, 156, "20", "$32", "1", "$35"},
       {"Panel30", true, 2, 220, 164, "21", "$76", "1", "$56"},
       {"Panel29", false, 3, 64, 320, "42", "$17", "1", "$37"},
       {"Panel32", true, 3, 384, 60, "7", "$93", "1", "$1"},
       {"Panel31", false, 4, 64, 380, "50", "$53", "1", "$145"},
       {"Panel34", true, 4, 444, 22, "2", "$146", "1", "$88"},
       {"Panel33", false, 5, 64, 402, "53", "$37", "1", "$95"},
       {"Panel35", true, 5, 466, 23, "2", "$183", "1", "$73"}}}},
    {50, " $50 Pledge Money ", "Panel36", 3, "Pledge50Panel", 0x008080, "Total Interest Paid  $2,620",
     {{{"Panel56", true, 1, 64, 97, "12", "$69", "1", "$31"},
       {"Panel57", false, 2, 64, 97, "12", "$32", "1", "$70"},
       {"Panel59", true, 2, 161, 127, "16", "$101", "1", "$2"},
       {"Panel58", false, 3, 64, 224, "29", "$17", "1", "$116"},
       {"Panel61", true, 3, 288, 44, "5", "$118", "1", "$52"},
       {"Panel60", false, 4, 64, 268, "35", "$53", "1", "$119"},
       {"Panel63", true, 4, 332, 52, "6", "$171", "1", "$40"},
       {"Panel62", false, 5, 64, 320, "42", "$37", "1", "$168"},
       {"Panel64", true, 5, 384, 30, "3", "$208", "1", "$79"}}}},
    {100, " $100 Pledge Money ", "Panel65", 5, "Pledge100Panel", 0x800000, "Total Interest Paid  $1,884",
     {{{"Panel85", true, 1, 64, 52, "6", "$119", "1", "$106"},
       {"Panel86", false, 2, 64, 52, "6", "$32", "1", "$45"},
       {"Panel88", true, 2, 116, 82, "10", "$151", "1", "$121"},
       {"Panel87", false, 3, 64, 134, "17", "$17", "1", "$47"},
       {"Panel90", true, 3, 198, 38, "4", "$168", "1", "$97"},
       {"Panel89", false, 4, 64, 172, "22", "$53", "1", "$124"},
       {"Panel92", true, 4, 236, 52, "6", "$221", "1", "$200"},
       {"Panel91", false, 5, 64, 224, "29", "$37", "1", "$58"},
       {"Panel93", true, 5, 288, 37, "4", "$258", "1", "$139"}}}},
}};

} // namespace

std::array<int, GraphCardCount> PriorityOrder()
{
    std::array<int, GraphCardCount> order{};
    for (int k = 0; k < GraphCardCount; ++k)
        order[static_cast<std::size_t>(k)] = k;
    // Highest rate first. The stable sort keeps cards with equal rates in card order, so the
    // ranking is the same on each call.
    std::stable_sort(order.begin(), order.end(), [](int a, int b) {
        return SampleCards[static_cast<std::size_t>(a)].apr > SampleCards[static_cast<std::size_t>(b)].apr;
    });
    return order;
}

const CardGraph &InterestGraph()
{
    // Built on the first call, which is when the sample tables are loaded, and kept for the rest
    // of the run, so callers may hold the reference.
    static const CardGraph g = makeInterestGraph();
    return g;
}

const CardGraph &TimeGraph()
{
    static const CardGraph g = makeTimeGraph();
    return g;
}

const std::array<int, GraphCardCount> &PayoffMonths(CardMethod method)
{
    return method == CardMethod::Minimum ? kMonthsMinimum : kMonthsConstant;
}

int CardBarHeight(Working figure, int scaleTop)
{
    // A figure equal to scaleTop is 200 high, and halves round up. scaleTop must not be zero.
    return static_cast<int>(std::floor(figure * 200 / scaleTop + 0.5L));
}

CardGraphBar CardBar(CardGraphKind kind, int card, CardMethod method, int height, std::string figure,
                     const std::string &cardName)
{
    const bool minimum = method == CardMethod::Minimum;
    CardGraphBar b;
    b.name = minimum ? "Card" : "Loan";
    if (kind == CardGraphKind::Time)
        b.name += '0';
    b.name += std::to_string(card);
    b.card = card;
    b.method = method;
    b.left = 59 + 45 * (card - 1) + (minimum ? 0 : 10);
    b.height = height;
    b.rgb = !minimum ? LightYellow : kind == CardGraphKind::Interest ? Teal : Aqua;
    b.figure = std::move(figure);
    b.accessibleName = cardName;
    b.accessibleName += minimum ? ", minimum payments: " : ", constant payments: ";
    b.accessibleName += b.figure;
    return b;
}

CardReadoutPlace ReadoutPlaceFor(const CardGraph &graph)
{
    const int width = graph.readoutWidth;
    // The highest bar top under [x, x + width), or the base line.
    const auto highestTop = [&graph, width](int x) {
        int top = CardGraphBase;
        for (const CardGraphBar &b : graph.bars)
            if (!b.name.empty() && b.left < x + width && b.left + CardGraphBarWidth > x)
                top = std::min(top, CardGraphBase - std::max(b.height, 1)); // as the chapter draws it
        return top;
    };
    const int first = CardGraphAxisX + 2;
    const int last = std::max(first, CardGraphBaseEnd - width);
    // Every place along the line, nearest the readout's own first.
    std::vector<int> xs;
    xs.push_back(std::clamp(CardReadoutX, first, last));
    for (int d = 1; CardReadoutX - d >= first || CardReadoutX + d <= last; ++d) {
        if (CardReadoutX - d >= first && CardReadoutX - d <= last)
            xs.push_back(CardReadoutX - d);
        if (CardReadoutX + d <= last && CardReadoutX + d >= first)
            xs.push_back(CardReadoutX + d);
    }
    for (const int x : xs)
        if (highestTop(x) >= CardReadoutY + CardReadoutHeight)
            return {x, CardReadoutY};
    CardReadoutPlace lowest{xs.front(), -1};
    for (const int x : xs)
        if (const int y = highestTop(x) - CardReadoutHeight - 1; y > lowest.y)
            lowest = {x, y};
    // Below the axis's top tick the title is clear.
    if (lowest.y >= CardGraphAxisTop)
        return lowest;
    return {xs.front(), CardGraphBase + 14};
}

const CardGraphPage *CardGraphPageFor(int page)
{
    // Pages 3 to 5 are the interest graphs and 6 to 8 the time graphs; page 5 gives entry 2, both
    // methods together.
    if (page < 3 || page > 8)
        return nullptr;
    return &kGraphPages[page - 3];
}

const std::array<PledgeGraph, PledgeGraphCount> &PledgeGraphs() { return kPledgeGraphs; }

std::string PledgeBarAccessibleName(const PledgeGraph &graph, const PledgeBar &bar)
{
    std::string s = SampleCards[static_cast<std::size_t>(PriorityOrder()[static_cast<std::size_t>(bar.row - 1)])].name;
    s += " in the ";
    s += WholeDollarsText(std::int64_t(graph.pledge));
    s += " graph: ";
    s += bar.count1;
    s += " payments of ";
    s += bar.amount1;
    s += ", then ";
    s += bar.count2;
    s += std::string(bar.count2) == "1" ? " payment of " : " payments of ";
    s += bar.amount2;
    return s;
}

int PieSequence::highlighted() const
{
    // Returns the lowest stage with a shadow, or 0 when none has one.
    for (int k = 1; k <= PieStageCount; ++k)
        if (shadows(k).first)
            return k;
    return 0;
}

void PieSequence::Activate()
{
    started_ = false;
    page_ = 0;
    ClearPieShadows(0);
}

// Stage numbers start at 1, so 0 clears every stage; another value spares that stage and clears
// the rest.
void PieSequence::ClearPieShadows(int k)
{
    for (int j = 1; j <= PieStageCount; ++j) {
        Shadows &s = shadows_[index(j)];
        if (k == 0)
            s = {};
        else if (j != k && s.first)
            s = {};
    }
}

void PieSequence::showStage(int stage)
{
    page_ = stage;
    Shadows &s = shadows_[index(stage)];
    // Pointing again at a stage already shown leaves its shadows as they are.
    if (!s.first)
        s = {true, true};
}

void PieSequence::PointAtStage(int stage)
{
    if (stage < 1 || stage > PieStageCount)
        return;
    // Stage 1 is the only way to start. After Activate, pointing at stage 3 leaves the page at 0;
    // pointing at 1 and then 3 moves to page 3, with stage 3 alone shadowed.
    if (stage == 1) {
        page_ = 1;
        started_ = true;
        ClearPieShadows(1);
        showStage(1);
        return;
    }
    ClearPieShadows(stage);
    if (started_)
        showStage(stage);
}

// Ends in the same state as Activate, so stage 1 has to be pointed at again.
void PieSequence::Reset()
{
    started_ = false;
    ClearPieShadows(0);
    page_ = 0;
}
