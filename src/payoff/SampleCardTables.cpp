#include "payoff/SampleCardTables.h"

#include "numeric/NumberText.h"

namespace {

using Figures = std::array<Working, SampleCardCount>;

// In withExtra the outer index is the choice of extra money and the inner one the card.
struct MethodFigures {
    Figures withoutExtra;
    std::array<Figures, ExtraChoiceCount> withExtra;
};

const MethodFigures kDeclining = {
    {3936.39L, 2487.89L, 1444.01L, 1192.51L, 836.20L},
    {{{1935.27L, 1763.36L, 1004.89L, 561.98L, 457.79L},
      {1299.60L, 1381.43L, 775.94L, 376.95L, 318.07L},
      {789.72L, 971.10L, 536.40L, 230.02L, 200.34L}}},
};

const MethodFigures kConstant = {
    {1564.17L, 1100.63L, 744.09L, 883.71L, 572.26L},
    {{{1092.62L, 942.66L, 612.11L, 484.52L, 364.81L},
      {849.55L, 825.83L, 520.91L, 340.68L, 270.78L},
      {594.76L, 663.75L, 402.65L, 216.89L, 180.69L}}},
};

SampleColumn column(const Figures &figures)
{
    SampleColumn c;
    SixByteReal total;
    for (int i = 0; i < SampleCardCount; ++i) {
        c[static_cast<std::size_t>(i)] = StoreReal(figures[static_cast<std::size_t>(i)]);
        // Adds the stored entry, not the raw figure, and stores each partial sum, so the total
        // carries the rounding of every step.
        total = StoreReal(total + c[static_cast<std::size_t>(i)]);
    }
    c[SampleCardCount] = total;
    return c;
}

std::string extraText(int choice)
{
    return WholeDollarsText(std::int64_t(ExtraChoiceDollars[static_cast<std::size_t>(choice)]));
}

// before + text + after, built by appending (GCC 12 misreads the
// temporaries of operator+ chains here as overlapping copies).
std::string framed(const char *before, const std::string &text, const char *after)
{
    std::string s = before;
    s += text;
    s += after;
    return s;
}

} // namespace

SampleTables LoadSampleTables(SampleMethod method)
{
    const MethodFigures &f = method == SampleMethod::Declining ? kDeclining : kConstant;
    SampleTables t;
    t.withoutExtra = column(f.withoutExtra);
    for (int k = 0; k < ExtraChoiceCount; ++k) {
        const auto ks = static_cast<std::size_t>(k);
        t.withExtra[ks] = column(f.withExtra[ks]);
        Figures extra;
        // Each card gets the same extra, so choice 0 makes five entries of 5 and a total of 25.
        extra.fill(ExtraChoiceDollars[ks]);
        t.extra[ks] = column(extra);
    }
    return t;
}

std::string SampleCellText(SixByteReal amount) { return framed("", RealToMoney(amount), "   "); }

DecliningSummaryText DecliningSummary(std::string_view totalWithoutCell, std::string_view totalWithCell, int choice)
{
    const SixByteReal a = StoreReal(MoneyToReal(totalWithoutCell));
    const SixByteReal b = StoreReal(MoneyToReal(totalWithCell));
    const SixByteReal saved = StoreReal(a - b);
    // The total without extra money is the divisor and must not be zero. For 9,897.00 and 5,723.29
    // the saving is 4,173.71, or 42.17%.
    const SixByteReal percent = StoreReal(saved * 100 / a);
    return {extraText(choice), framed(" $", RealToMoney(saved), " "), framed("", RealToMoney(percent), "%")};
}

ConstantSummaryText ConstantSummary(std::string_view totalWithoutCell, std::string_view totalWithCell, int choice,
                                    SixByteReal alreadySaved)
{
    const SixByteReal a = StoreReal(MoneyToReal(totalWithoutCell));
    const SixByteReal b = StoreReal(MoneyToReal(totalWithCell));
    const SixByteReal saved = StoreReal(a - b);
    const SixByteReal total = StoreReal(saved + alreadySaved);
    const SixByteReal base = StoreReal(a + alreadySaved);
    const SixByteReal percent = StoreReal((base - b) * 100 / base);
    // The saving ends its sentence: a full stop follows it at once.
    return {extraText(choice), framed(" $", RealToMoney(saved), ""), framed(" $", RealToMoney(total), " "),
            framed(" ", RealToMoney(percent), "% ")};
}
