#pragma once

// The fixed figures behind the graphs of chapters 6 and 8, with no widgets:
// the five sample cards' rows as their tables print them, chapter 6's twenty bars
// (the payoff engine's results for the cards, with their heights), chapter
// 8's twenty-seven pledge-money bars and the texts each puts into its
// readouts, and the pie page's sequence of highlighted stages. A chapter
// window reads a bar's entry, lays the bar out from it and shows its texts
// when the bar is pointed at; the pie page hands each pointer move to
// PieSequence and shows the state it reports.

#include "numeric/SixByteReal.h"
#include "payoff/SampleCards.h"

#include <array>
#include <cstdint>
#include <string>

inline constexpr int GraphCardCount = SampleCardCount;

// --- The five sample cards' rows ---------------------------------------------

// A card's row in a card table: "Card 5", "21.0%", "$766.00", "$19.00".
struct CardRowText {
    std::string name, apr, balance, payment;
};

// The cards by payoff priority, highest rate first (ties keep card order):
// the indexes into SampleCards of rows 1 to 5.
std::array<int, GraphCardCount> PriorityOrder();

// --- Chapter 6: interest and payoff time ------------------------------------

enum class CardGraphKind { Interest, Time };
enum class CardMethod { Minimum, Constant };

inline constexpr int CardGraphWidth = 281;
inline constexpr int CardGraphHeight = 254;
inline constexpr int CardGraphBase = 222;    // the base line's y
inline constexpr int CardGraphAxisX = 42;    // the vertical axis's x
inline constexpr int CardGraphAxisTop = 22;  // the highest tick's y
inline constexpr int CardGraphBaseEnd = 268; // the base line's right end
inline constexpr int CardGraphBarWidth = 11;
inline constexpr int CardGraphScaleSteps = 10; // ticks above the base line, 20 pixels apart

struct CardGraphBar {
    std::string name;   // object name: Card1, Loan1, Card01, Loan01 ...
    int card = 1;       // 1..5, also the row of the arrow
    CardMethod method = CardMethod::Minimum;
    int left = 0;       // in the graph panel
    int height = 0;     // stored; the figure times 200 over the scale top, rounded
    std::uint32_t rgb = 0;
    std::string figure; // the readout text
    std::string accessibleName;
};

struct CardGraph {
    CardGraphKind kind;
    std::string heading; // above the graph
    std::uint32_t background;
    std::array<std::string, CardGraphScaleSteps + 1> scale; // top to bottom
    int scaleTop;        // dollars or months at the top tick
    int readoutWidth;
    std::array<CardGraphBar, 2 * GraphCardCount> bars; // Card 1 min, Card 1 constant, Card 2 min ...
};
const CardGraph &InterestGraph();
const CardGraph &TimeGraph();

// The readout's own place in the graph panel; its width is the graph's.
inline constexpr int CardReadoutX = 108;
inline constexpr int CardReadoutY = 47;
inline constexpr int CardReadoutHeight = 15;

struct CardReadoutPlace {
    int x = CardReadoutX;
    int y = CardReadoutY;
    bool operator==(const CardReadoutPlace &) const = default;
};
// Where `graph`'s readout goes so that no bar covers it, whatever the
// figures: its own place unless a bar reaches into it; else the nearest
// place along the same line clear of every bar; else just above the bars it
// can sit over that are lowest; and where bars reach the top all along,
// under the card names.
CardReadoutPlace ReadoutPlaceFor(const CardGraph &graph);

// Months to pay each card off, as the engine finds them.
const std::array<int, GraphCardCount> &PayoffMonths(CardMethod method);

// A bar's height in pixels: figure * 200 / scaleTop, rounded half up.
int CardBarHeight(Working figure, int scaleTop);

// Card `card`'s bar for `method`, placed and coloured as every card graph
// draws it, read out as `figure` and named for `cardName`.
CardGraphBar CardBar(CardGraphKind kind, int card, CardMethod method, int height, std::string figure,
                     const std::string &cardName);

inline constexpr int CardArrowTop(int card) { return 25 + 14 * (card - 1); }

// What a graph page shows (pages 3 to 8; the title set on entering it).
struct CardGraphPage {
    CardGraphKind graph;
    const char *title;
    bool minimumBars;
    bool constantBars;
};
// Page 3..8; other pages have no graph.
const CardGraphPage *CardGraphPageFor(int page);

// --- Chapter 8: pledge money --------------------------------------------------

inline constexpr int PledgeGraphCount = 3;
inline constexpr int PledgeBarsPerGraph = 9;
inline constexpr double PledgePixelsPerMonth = 446.0 / 60.0; // month 60 at x = 510

inline constexpr std::uint32_t PledgeSnowballRgb = 0x000040; // dark blue: payment + pledge
inline constexpr std::uint32_t PledgeOwnRgb = 0x008080;      // teal: the card's own payment
inline constexpr int PledgeAxisX = 64;
inline constexpr std::array<int, GraphCardCount> PledgeRowBottoms = {80, 95, 112, 129, 146};
inline constexpr int PledgeSnowballHeight = 11;
inline constexpr int PledgeOwnHeight = 7;

struct PledgeBar {
    const char *name;
    bool snowball; // dark blue; teal otherwise
    int row;       // 1..5 in the sorted table
    int x, width;
    const char *count1, *amount1, *count2, *amount2;
};

struct PledgeGraph {
    int pledge;             // 25, 50 or 100 dollars
    const char *title;      // " $25 Pledge Money "
    const char *panelName;  // Panel1, Panel36, Panel65
    int firstReadout;       // Num01/Title01/Pmt01 and the next number for line 2
    const char *summaryName;
    std::uint32_t summaryRgb;
    const char *totalInterest; // "Total Interest Paid  $3,294"
    std::array<PledgeBar, PledgeBarsPerGraph> bars;
};
const std::array<PledgeGraph, PledgeGraphCount> &PledgeGraphs();

// "Card 4 in the $50 graph: 29 payments of $17, then 1 payment of $116"
std::string PledgeBarAccessibleName(const PledgeGraph &graph, const PledgeBar &bar);

// --- Chapter 8: the snowball pies ---------------------------------------------

inline constexpr int PieStageCount = 5;

// What each stage shows, for a screen reader, is PieStageName
// (CardSetFigures.h), for whichever cards the pies show.

// The stage pictures are to be visited from stage 1; each highlights itself
// and turns the explanation to its page. The state here is what the page
// shows: the explanation page and the two shadows of each stage.
class PieSequence {
public:
    struct Shadows {
        bool first = false;  // one pixel larger on every side
        bool second = false; // three pixels right and down
    };

    bool PieSequenceStarted() const { return started_; }
    int explanationPage() const { return page_; } // 0 introduction, k stage k
    const Shadows &shadows(int stage) const { return shadows_[index(stage)]; }
    // The highlighted stage, 0 for none.
    int highlighted() const;

    void Activate(); // the window's activation: nothing started or highlighted
    void PointAtStage(int stage);
    void Reset(); // a reset zone or a navigation button
    // Paging onto the pie page turns the explanation back to its
    // introduction; the highlight and the started sequence stay.
    void ShowIntroduction() { page_ = 0; }
    // k = 0: hides every shadow; otherwise, for every other stage in ascending
    // order, hides both shadows of a stage whose first shadow is shown.
    void ClearPieShadows(int k);

private:
    static std::size_t index(int stage) { return static_cast<std::size_t>(stage - 1); }
    void showStage(int stage);

    bool started_ = false;
    int page_ = 0;
    std::array<Shadows, PieStageCount> shadows_{};
};
