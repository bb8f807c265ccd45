#include "payoff/PageProse.h"

// The statements are built with operator+ on strings, which GCC 12 at -O2
// misreads as overlapping copies (its bug 105329); the code is sound.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

#include "numeric/NumberText.h"
#include "payoff/PayoffEngine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using Schedules::Example;
using Schedules::ScheduleMonths;

std::int64_t cents(double x) { return std::llround(x * 100); }
std::string money(std::int64_t c) { return CentsText(c, DollarMoney); }

// One schedule of chapter 3 in whole cents, month 1 first, as far as the
// card is paid.
struct Year {
    std::vector<std::int64_t> balance, payment, interest, principal, newBalance;
    int months = 0;
    bool paidOff = false; // within the twelve months
    std::int64_t totalPaid = 0, totalInterest = 0, totalPrincipal = 0;

    Year(const Example &e, int shown) : months(shown)
    {
        for (int k = 0; k < shown; ++k) {
            const auto &m = e[std::size_t(k)];
            balance.push_back(cents(m.balance));
            payment.push_back(cents(m.payment));
            interest.push_back(cents(m.interest));
            principal.push_back(payment.back() - interest.back());
            newBalance.push_back(balance.back() - principal.back());
            totalPaid += payment.back();
            totalInterest += interest.back();
            totalPrincipal += principal.back();
        }
        paidOff = months > 0 && newBalance.back() == 0;
    }
    // Month k = 1.. .
    std::int64_t Payment(int k) const { return payment[std::size_t(k - 1)]; }
    std::int64_t Principal(int k) const { return principal[std::size_t(k - 1)]; }
    // The months paid in full: all but a last, smaller payment that pays
    // the card off.
    int fullMonths() const { return paidOff && months > 1 && payment.back() < payment.front() ? months - 1 : months; }
};

std::string number(std::int64_t n) { return PlainIntText(n); }

// A share to the nearest whole percent: "41".
std::string percent(std::int64_t part, std::int64_t whole)
{
    return whole <= 0 ? std::string("0") : number((part * 200 + whole) / (2 * whole));
}

// Tenths of a percent, cut down or taken up: "41.2".
std::string tenths(std::int64_t t)
{
    return number(t / 10) + (t % 10 ? "." + number(t % 10) : std::string());
}

std::string paidOffWith(int month) { return "payment " + number(month); }

} // namespace

std::string FillProse(std::string_view text, const ProseFigures &figures)
{
    std::string out;
    out.reserve(text.size() + 64);
    std::size_t at = 0;
    while (true) {
        const std::size_t open = text.find("{{", at);
        if (open == std::string_view::npos)
            break;
        const std::size_t close = text.find("}}", open + 2);
        if (close == std::string_view::npos)
            break;
        out.append(text.substr(at, open - at));
        const std::string_view name = text.substr(open + 2, close - open - 2);
        const auto it = figures.find(name);
        if (it != figures.end())
            out += it->second;
        else
            out.append(text.substr(open, close + 2 - open));
        at = close + 2;
    }
    out.append(text.substr(at));
    return out;
}

ProseFigures Chapter3Prose(const BookCard &card, const Schedules::ScheduleFigures &f)
{
    const Year c(f.card, f.cardMonths), l(f.loan, f.loanMonths);
    ProseFigures p;
    const std::int64_t first = ToCents(card.Payment);
    p["balance"] = RealToDollars(card.Balance);
    p["apr"] = AprText(card.Apr);
    p["payment"] = money(first);
    p["cardInterest1"] = money(c.interest.front());
    p["cardPrincipal1"] = money(c.principal.front());

    // The minimum's course over the payments made in full (a last, smaller
    // payment that pays the card off is told of apart).
    const int lastFull = c.fullMonths();
    int drops = 0;
    bool dollarDrops = true, floorSet = false, steady = true;
    for (int k = 2; k <= lastFull; ++k) {
        if (c.Payment(k) < c.Payment(k - 1)) {
            ++drops;
            dollarDrops = dollarDrops && c.Payment(k - 1) - c.Payment(k) == 100;
        }
        steady = steady && c.Payment(k) == first;
        // The floor, not the share, set this payment.
        const std::int64_t share = c.balance[std::size_t(k - 1)] * first / ToCents(card.Balance);
        floorSet = floorSet || (c.Payment(k) == MinimumPaymentFloor * 100 && share < MinimumPaymentFloor * 100 - 50);
    }
    const bool cardFalls = c.Payment(lastFull) < first;
    const int cardLast = c.months;

    // Page 1.
    p["minimumCourse"] = cardFalls ? "shrinks as the balance shrinks"
                         : c.paidOff && cardLast <= 2
                             ? "pays the card off with " + paidOffWith(cardLast)
                             : "is figured again each month as a share of the balance, in whole dollars";
    const bool alike = c.payment == l.payment;
    p["differenceStory"] =
        alike ? (c.paidOff && cardLast == 1
                     ? "On this card that first payment pays the whole balance, so the two ways are one."
                     : "On this card the minimum never falls below the first payment, so the two schedules come "
                       "out alike.")
              : "The difference grows month by month, and by the end of the year the two schedules tell quite "
                "different stories about how fast the debt is going away.";

    // Lower page 0.
    p["onlyPrincipal1"] = c.principal.front() < c.interest.front() ? "only " : "";

    // Lower page 1: the Payment column.
    const std::string upTo = " by payment " + number(lastFull);
    const std::string paysOff =
        c.paidOff && cardLast > lastFull ? ", and payment " + number(cardLast) + " pays off the last " + money(c.payment.back()) : "";
    if (c.paidOff && cardLast == 1) {
        p["paymentCourse"] = "is the whole balance: payment 1 pays the card off";
    } else if (steady) {
        p["paymentCourse"] = "stays at " + money(first) + upTo + paysOff;
    } else if (cardFalls) {
        std::string s = "starts at " + money(first) + " and falls to " + money(c.Payment(lastFull)) + upTo + ", ";
        if (dollarDrops && drops == lastFull - 1)
            s += "dropping by a dollar every month";
        else if (dollarDrops && 2 * drops >= lastFull - 4 && 2 * drops <= lastFull + 3)
            s += "dropping by a dollar every other month or so";
        else
            s += "lower in " + number(drops) + " of the " + number(lastFull - 1) + " months after the first";
        p["paymentCourse"] = s + paysOff;
    } else if (c.Payment(lastFull) > first) {
        p["paymentCourse"] = "starts at " + money(first) + " and is " + money(c.Payment(lastFull)) + upTo +
                             ", the share rounded up to whole dollars" + paysOff;
    } else {
        p["paymentCourse"] = "starts at " + money(first) + " and is " + money(first) + " again" + upTo + paysOff;
    }
    p["minimumShare"] = f.minimumShareText;
    p["floorNote"] = floorSet ? ", but never less than " + money(MinimumPaymentFloor * 100) : "";
    const int cardPaidMonth = f.cardYears.paidOffMonth;
    if (!cardFalls)
        p["minimumMoral"] = c.paidOff ? "This card's payments are large enough to pay it off within the year."
                                      : "On this card the payment is " + money(c.Payment(lastFull)) + upTo +
                                            ", no lower than the first.";
    else if (cardPaidMonth == 0 || cardPaidMonth > 24)
        p["minimumMoral"] = "As the balance goes down, so does the payment it asks for. That feels like relief, but "
                            "it is what keeps a card balance alive for years.";
    else
        p["minimumMoral"] = "As the balance goes down, so does the payment it asks for; even so, this card's "
                            "minimums pay it off in " + number(cardPaidMonth) + " months.";

    // Lower page 2: the Principal column.
    const int cEnd = lastFull;
    p["principalCourse"] = c.paidOff ? "is " + money(c.principal.back()) + " in payment " + number(cardLast) +
                                           ", which pays the card off"
                                     : "ends the year at " + money(c.Principal(ScheduleMonths));
    if (c.paidOff && cardLast <= 2)
        p["principalStory"] = "The card is paid off within two payments, so there is little for the principal "
                              "column to show.";
    else if (c.Principal(cEnd) < c.Principal(1))
        p["principalStory"] = "The interest falls a little each month because the balance falls, but the payment "
                              "falls too, and by almost as much. So less and less of each payment is left over for "
                              "the principal. A smaller payment means a slower payoff, every month.";
    else if (c.Principal(cEnd) > c.Principal(1))
        p["principalStory"] = "The interest falls a little each month because the balance falls, and on this card "
                              "the payment falls by less, so a little more of each payment is left over for the "
                              "principal: " + money(c.Principal(cEnd)) + " in payment " + number(cEnd) + ".";
    else
        p["principalStory"] = "On this card the interest and the payment fall together, so the principal is the "
                              "same in payment " + number(cEnd) + " as in payment 1.";

    // Lower page 3: the card's totals.
    const std::string inTheYear = c.paidOff ? "Up to payment " + number(cardLast) + ", which paid the card off, you paid"
                                            : "In the year you paid";
    p["cardTotalPaid"] = money(c.totalPaid);
    p["cardTotalPrincipal"] = money(c.totalPrincipal);
    if (c.totalPrincipal > 0)
        p["cardTotals"] = inTheYear + " <b>" + money(c.totalPaid) + "</b>, " +
                          (c.totalPrincipal < c.totalInterest ? "but only" : "and") + " <b>" +
                          money(c.totalPrincipal) + "</b> of it went to the principal. The other " +
                          money(c.totalInterest) + " was interest.";
    else
        p["cardTotals"] = inTheYear + " <b>" + money(c.totalPaid) + "</b>, and none of it went to the principal: "
                          "the interest took " + money(c.totalInterest) + ", so the balance grew by " +
                          money(-c.totalPrincipal) + ".";
    std::int64_t lowTenths = 1000, highTenths = 0; // the interest share of a payment, in tenths of a percent
    for (int k = 1; k <= cEnd; ++k) {
        const std::int64_t pay = c.Payment(k), in = c.interest[std::size_t(k - 1)];
        lowTenths = std::min(lowTenths, in * 1000 / pay);
        highTenths = std::max(highTenths, (in * 1000 + pay - 1) / pay);
    }
    if (highTenths - lowTenths <= 30) {
        const std::int64_t share = c.totalPaid > 0 ? (c.totalInterest * 20 + c.totalPaid / 2) / c.totalPaid * 5 : 0;
        p["splitStory"] = "That split hardly changes from one month to the next: about " + number(share) +
                          "&nbsp;% of every minimum payment goes to interest and about " + number(100 - share) +
                          "&nbsp;% to principal.";
    } else {
        p["splitStory"] = "That split moves over the year: the interest takes between " + tenths(lowTenths) +
                          "&nbsp;% and " + tenths(highTenths) + "&nbsp;% of a payment.";
    }
    p["cardYearEnd"] = c.paidOff ? "Payment " + number(cardLast) + " paid the card off, so it owes nothing at the end of the year."
                                 : "After a full year of payments the card still has a balance of " +
                                       money(c.newBalance.back()) + ".";

    // Lower pages 5 to 8: the loan.
    p["whenAllIn"] = l.paidOff ? "When the last payment is in, payment " + number(l.months) + ","
                               : "When all twelve payments are in,";
    p["loanPaymentCourse"] = l.paidOff && l.months > 1
                                 ? "stays at " + money(first) + " until payment " + number(l.months) +
                                       " pays off the last " + money(l.payment.back())
                             : l.paidOff ? "holds one payment, " + money(first) + ", which pays the card off"
                                         : "never changes: " + money(first) + " every month, twelve times";
    p["loanTotalPaid"] = money(l.totalPaid);
    const std::int64_t paidMore = l.totalPaid - c.totalPaid;
    p["paidComparison"] = paidMore == 0 ? "the same as"
                          : paidMore > 0 ? (paidMore * 10 < c.totalPaid ? "only " : "") + money(paidMore) + " more than"
                                         : money(-paidMore) + " less than";
    const int lEnd = l.fullMonths();
    const bool loanGrows = lEnd > 1 && l.Principal(lEnd) > l.Principal(1);
    p["leftOverStory"] = loanGrows ? "Because the payment stays put while the balance falls, each month a little "
                                     "more of the same " + money(first) + " is left over after the interest is paid."
                                   : card.Apr.value() > 0
                                         ? "The card is paid off too soon for the interest to fall by much."
                                         : "With no interest to pay, all of every payment goes to the principal.";
    const bool cardShrinks = c.Principal(cEnd) < c.Principal(1);
    if (loanGrows)
        p["loanPrincipalStory"] = std::string(cardShrinks ? "Instead of shrinking as it did on the card, it grows"
                                                          : "It grows") +
                                  " with every payment: from " + money(l.Principal(1)) + " in payment 1 to " +
                                  money(l.Principal(lEnd)) + " in payment " + number(lEnd) + ".";
    else
        p["loanPrincipalStory"] = "It is " + money(l.Principal(1)) + " in payment 1 and " + money(l.Principal(lEnd)) +
                                  " in payment " + number(lEnd) + ".";
    p["loanPrincipalWhy"] = card.Apr.value() > 0
                                ? "Each month the interest is figured on a smaller balance, and all of what the "
                                  "interest no longer takes goes to the principal. The debt shrinks a little faster "
                                  "every month."
                                : "With no interest, the debt comes down by the whole payment every month.";

    // Lower page 8: the shares and the year's end.
    p["share1"] = percent(l.Principal(1), first);
    p["loanPrincipalLast"] = money(l.Principal(lEnd));
    p["loanLastFull"] = number(lEnd);
    p["shareLast"] = percent(l.Principal(lEnd), l.Payment(lEnd));
    p["loanPaymentLast"] = money(l.Payment(lEnd));
    std::int64_t low = 1000, high = 0; // the card's principal share, in tenths of a percent
    for (int k = 1; k <= cEnd; ++k) {
        low = std::min(low, c.Principal(k) * 1000 / c.Payment(k));
        high = std::max(high, (c.Principal(k) * 1000 + c.Payment(k) - 1) / c.Payment(k));
    }
    p["cardShareLow"] = tenths(low / 10 * 10);
    p["cardShareHigh"] = tenths(high);
    p["cardShareSpan"] = c.paidOff ? "until it was paid off" : "all year";
    p["loanTotalPrincipal"] = money(l.totalPrincipal);
    p["loanNewBalance"] = money(l.newBalance.back());
    p["cardNewBalance"] = money(c.newBalance.back());
    const std::int64_t lower = c.newBalance.back() - l.newBalance.back();
    p["balanceComparison"] = lower == 0 ? "the same as" : money(std::abs(lower)) + (lower > 0 ? " lower than" : " higher than");
    const std::int64_t lessInterest = c.totalInterest - l.totalInterest;
    p["interestComparison"] = lessInterest == 0 ? "the same" : money(std::abs(lessInterest)) + (lessInterest > 0 ? " less" : " more");
    return p;
}

namespace {

// A money cell of the tables in cents; -1 for a row the card does not reach.
std::int64_t cellCents(const std::string &text)
{
    if (text.empty())
        return -1;
    std::int64_t c = 0;
    for (char ch : text)
        if (ch >= '0' && ch <= '9')
            c = c * 10 + (ch - '0');
    return text.find('-') != std::string::npos ? -c : c;
}

// "59.24%" in hundredths.
std::int64_t shareHundredths(const std::string &text) { return cellCents(text); }

// "59.24%" as the prose sets it: "59.24&nbsp;%".
std::string shareWords(std::string text)
{
    text.pop_back();
    return text + "&nbsp;%";
}

// How a way of paying ends within the five years: "is paid off with
// payment 41" or "still owes $1,126.05 after payment 60".
std::string endOf(const Schedules::FiveYears &y)
{
    return y.paidOffMonth ? "is paid off with payment " + number(y.paidOffMonth)
                          : "still owes " + y.yearly.back()[6] + " after payment 60";
}

// The amount still owed after five years, 0 when paid off.
std::int64_t owedAt60(const Schedules::FiveYears &y) { return cellCents(y.yearly.back()[6]); }

} // namespace

ProseFigures Chapter4Prose(const BookCard &card, const Schedules::ScheduleFigures &f)
{
    using Schedules::FiveYears;
    const FiveYears &c = f.cardYears, &l = f.loanYears;
    ProseFigures p;
    const std::int64_t first = ToCents(card.Payment), borrowed = ToCents(card.Balance);
    p["balance"] = RealToDollars(card.Balance);
    p["apr"] = AprText(card.Apr);
    p["payment"] = money(first);

    // Page 1.
    p["fiveYearsStory"] = c.yearly == l.yearly
                              ? "On this card the minimum never falls below the first payment, so over five years "
                                "too the two ways come out alike."
                              : "A year of payments showed only a small difference between the two methods. Over "
                                "five years the difference becomes hard to miss.";

    // Page 2: payment 60 on each.
    const bool card60 = !c.december.back()[0].empty(), loan60 = !l.december.back()[0].empty();
    if (card60 && loan60) {
        const std::int64_t cardPays = cellCents(c.december.back()[2]), loanPays = cellCents(l.december.back()[2]);
        const std::int64_t loanLeft = cellCents(l.december.back()[5]);
        p["payment60Story"] = "By payment 60 the card asks for " + std::string(cardPays < loanPays ? "only " : "") +
                              c.december.back()[2] + " a month, while the loan still pays " + l.december.back()[2] +
                              (loanLeft < loanPays ? " and is nearly paid off." : " and still owes " +
                                                                                       l.december.back()[5] + ".");
    } else {
        p["payment60Story"] = "Within the five years the card " + endOf(c) + ", and the loan " + endOf(l) +
                              "; a December after the last payment has an empty row.";
    }

    // Page 3: payment 24, and where the principal overtakes the interest.
    const auto &c24 = c.december[1], &l24 = l.december[1];
    if (!c24[0].empty() && !l24[0].empty()) {
        const bool cardLess = cellCents(c24[4]) < cellCents(c24[3]);
        p["payment24Story"] = "Look at payment 24 in both tables. On the card, " + c24[3] + " of the " + c24[2] +
                              " payment is interest and " + (cardLess ? "only " : "") + c24[4] +
                              " is principal. On the loan, " + l24[3] + " of the " + l24[2] + " is interest and " +
                              l24[4] + " is principal.";
    } else {
        p["payment24Story"] = "Payment 24 is not reached on both: the card " + endOf(c) + ", and the loan " +
                              endOf(l) + ".";
    }
    // "In the loan" / "On the card": where the principal first outweighs
    // the interest, if it does within the five years.
    const auto aheadStory = [](const FiveYears &y, const std::string &where, const std::string &more) {
        const int paid = y.paidOffMonth ? y.paidOffMonth : 60;
        if (y.principalAheadFrom == 1)
            return where + ", the principal is more than the interest from the first payment on" + more + ".";
        if (y.principalAheadFrom > 1)
            return where + ", interest takes less than half of the payment from payment " + number(y.principalAheadFrom) +
                   " on" + more + ".";
        if (y.interestAheadThroughout)
            return where + ", the interest stays above the principal in every one of the " +
                   (paid == 60 ? std::string("sixty") : "its " + number(paid)) + " payments.";
        return where + ", the principal gets ahead of the interest now and then, but does not stay ahead.";
    };
    p["aheadStory"] = aheadStory(l, "In the loan", ", and its share keeps falling") + " " + aheadStory(c, "On the card", "");

    // Page 4: two years paid.
    const auto &cy2 = c.yearly[1], &ly2 = l.yearly[1];
    const bool cardOwes24 = cellCents(cy2[6]) > 0;
    p["cardYear2"] = "When payment 24 is made, the card has been paid " + cy2[1] + " over two years" +
                     (!cardOwes24 ? ", and it is paid off." : std::string(2 * cellCents(cy2[6]) > borrowed ? ", yet the balance is still " : ", and the balance is ") + cy2[6] + ".");
    // Told only where the minimum has fallen and still goes mostly to interest.
    const bool slow = cardOwes24 && !c24[0].empty() && cellCents(c24[2]) < first && cellCents(c24[3]) > cellCents(c24[4]);
    p["minimumLead"] = slow ? "This is why paying only the minimum takes so long. " : "";
    p["minimumWhy"] = slow ? " Every time the balance goes down, the minimum payment goes down with it, so most of each "
                             "payment keeps going to interest."
                           : "";
    {
        const std::int64_t difference = cellCents(ly2[1]) - cellCents(cy2[1]);
        std::string than = difference > 0   ? (4 * difference < cellCents(cy2[1]) ? ", only " : ", ") + money(difference) + " more"
                           : difference < 0 ? ", " + money(-difference) + " less"
                                            : ", the same";
        p["loanYear2"] = "The loan has been paid " + ly2[1] + " by then" + than +
                         (cellCents(ly2[6]) > 0 ? ", but its balance is down to " + ly2[6] + "." : ", and it is paid off.");
    }

    // Page 5.
    p["cardPaid1"] = c.yearly[0][1];
    p["loanPaid1"] = l.yearly[0][1];

    // Pages 6 and 7: the principal columns to year 5.
    const auto &c5 = c.yearly.back(), &l5 = l.yearly.back();
    const std::int64_t cardPaid = cellCents(c5[1]), cardPrincipal = cellCents(c5[4]);
    const std::int64_t loanPrincipal = cellCents(l5[4]);
    if (c.paidOffMonth) {
        p["cardPrincipalStory"] = "The card is paid off with payment " + number(c.paidOffMonth) + ", after payments totalling " +
                                  c5[1] + ": " + c5[4] + " to the principal.";
        p["cardInterestStory"] = "The other " + c5[2] + " went to interest, and nothing is left to pay.";
    } else {
        const std::string against = cardPaid > borrowed ? ", more than the " : cardPaid < borrowed ? ", less than the " : ", the same as the ";
        p["cardPrincipalStory"] = "After sixty payments totalling " + c5[1] + against + p["balance"] +
                                  " that was borrowed, " + (2 * cardPrincipal < cardPaid ? "only " : "") + "<b>" + c5[4] +
                                  "</b> has gone to the principal. That is <b>" + money((cardPrincipal + 30) / 60) + " a month</b>.";
        p["cardInterestStory"] = "The other " + c5[2] + " went to interest, and the card still has " + c5[6] + " to pay.";
    }
    {
        std::string against = loanPrincipal >= 2 * cardPrincipal && cardPrincipal > 0 ? ", more than twice as much as the card"
                               : loanPrincipal > cardPrincipal                    ? ", more than the card's " + c5[4]
                               : loanPrincipal < cardPrincipal                    ? ", less than the card's " + c5[4]
                                                                                  : ", as much as the card";
        p["loanPrincipalStory"] = "In the same five years the constant payment paid off <b>" + l5[4] + "</b> of principal" +
                                  (l.paidOffMonth ? " by payment " + number(l.paidOffMonth)
                                                  : ", <b>" + money((loanPrincipal + 30) / 60) + " a month</b>") +
                                  against + ".";
        const std::int64_t left = owedAt60(l);
        p["loanInterestStory"] = "The loan paid " + l5[1] + " in all, of which " + l5[2] + " was interest, and " +
                                 (left == 0         ? std::string("nothing is left.")
                                  : left < first    ? "only " + l5[6] + " is left: less than one more payment."
                                                    : l5[6] + " is left.");
    }

    // Pages 8 and 9: the shares.
    const auto shareCourse = [](const FiveYears &y, int column) {
        std::int64_t low = shareHundredths(y.yearly[0][std::size_t(column)]), high = low;
        bool rising = true;
        for (std::size_t k = 1; k < y.yearly.size(); ++k) {
            const std::int64_t s = shareHundredths(y.yearly[k][std::size_t(column)]);
            rising = rising && s > shareHundredths(y.yearly[k - 1][std::size_t(column)]);
            low = std::min(low, s);
            high = std::max(high, s);
        }
        return std::pair{rising, high - low};
    };
    {
        const auto [rising, spread] = shareCourse(c, 3);
        (void)rising;
        const std::int64_t interest = shareHundredths(c.yearly[0][3]);
        p["cardShareStory"] =
            spread < 100 ? "barely move: every year about " + percent(interest, 10000) + "&nbsp;% of the money paid goes to interest and " +
                               percent(10000 - interest, 10000) + "&nbsp;% to principal."
                         : "move: the interest's share goes from " + shareWords(c.yearly[0][3]) + " in year 1 to " + shareWords(c.yearly.back()[3]) +
                               " over five years.";
        std::string p60;
        if (card60) {
            const bool smallest = cellCents(c.payment60[1]) < first;
            p60 = std::string(smallest ? "Even payment 60, the smallest yet, is " : "Payment 60 is ") +
                  shareWords(c.payment60[3]) + " interest: " + c.payment60[2] + " of " +
                  c.payment60[1] + ".";
        } else {
            p60 = "The card is paid off with payment " + number(c.paidOffMonth) + ", before payment 60.";
        }
        p["cardPayment60"] = p60;
    }
    {
        const auto [rising, spread] = shareCourse(l, 5);
        (void)spread;
        p["loanShareStory"] = std::string(rising ? "rises every year, from " : "goes from ") + shareWords(l.yearly[0][5]) +
                              " in year 1 to " + shareWords(l.yearly.back()[5]) + " over five years" +
                              (rising ? ", while the interest's share falls." : ".");
        if (loan60) {
            const std::int64_t share = l.payment60InterestShare;
            p["loanPayment60"] = "Payment 60 is " + std::string(2 * share < 10000 ? "only " : "") + "about " +
                                 percent(share, 10000) + "&nbsp;% interest: " + l.payment60[2] + " of the " + l.payment60[1] + ".";
        } else {
            p["loanPayment60"] = "The loan is paid off with payment " + number(l.paidOffMonth) + ", before payment 60.";
        }
    }

    // Page 10.
    const std::int64_t cardLeft = owedAt60(c), loanLeft = owedAt60(l);
    p["cardBottom"] = c.paidOffMonth
                          ? "With minimum payments the card is paid off with payment " + number(c.paidOffMonth) + ", after " + c5[1] + " in all."
                          : "After five years of minimum payments the card has been paid " + c5[1] + " and still owes <b>" + c5[6] +
                                "</b>" + (2 * cardLeft > borrowed ? ", more than half of what was borrowed." : ".");
    p["loanBottom"] = l.paidOffMonth
                          ? "With constant payments the loan is paid off with payment " + number(l.paidOffMonth) + ", after " + l5[1] + " in all."
                          : "After five years of constant payments the loan has been paid " + l5[1] + " and owes " +
                                (loanLeft < cardLeft ? "only " : "") + "<b>" + l5[6] + "</b>.";
    const bool cardBehind = cardLeft > loanLeft || (c.paidOffMonth && l.paidOffMonth && c.paidOffMonth > l.paidOffMonth);
    p["bottomLine"] = cardBehind ? "The bottom line: a payment that shrinks with your balance keeps you in debt. Keeping your "
                                   "payment the same as the balance falls is the simplest way to get out."
                                 : "On this card the minimum payment does not fall behind the constant one, so the two ways "
                                   "end alike; on most cards a payment that shrinks with the balance keeps you in debt far longer.";
    return p;
}

ProseFigures Chapter5Prose(const BookCard &card, const Schedules::ScheduleFigures &f)
{
    ProseFigures p;
    const std::int64_t start = ToCents(card.Balance);
    p["balance"] = RealToDollars(card.Balance);
    p["apr"] = AprText(card.Apr);
    const std::string purchase = f.purchaseText.substr(f.purchaseText.find('$'));
    const std::int64_t bought = cellCents(purchase);
    p["purchase"] = purchase;
    p["newBalance1"] = f.newBalance1Text;

    // Pages 2 to 5: the purchases. A row the card does not reach is empty.
    const auto &a = f.purchasesFirst, &b = f.purchasesSecond;
    const bool firstBlock = !a[2][0].empty(), bothBlocks = firstBlock && !b[2][0].empty();
    const auto paidIn = [](const std::array<Schedules::TextRow6, 3> &rows, std::size_t column) {
        std::int64_t sum = 0;
        for (const auto &r : rows)
            sum += std::max<std::int64_t>(cellCents(r[column]), 0);
        return sum;
    };
    const std::int64_t new1 = cellCents(f.newBalance1Text), new2 = cellCents(f.newBalance2Text);
    const auto against = [&](std::int64_t balance) {
        return balance < start ? money(start - balance) + "</b> less than" : balance > start ? money(balance - start) + "</b> more than" : "nothing</b> less than";
    };
    if (firstBlock) {
        p["firstThree"] = "three minimum payments of " + a[0][2] + ", " + a[1][2] + " and " + a[2][2] +
                          " take the balance from " + p["balance"] + " down to " + a[2][5] + ".";
        const std::int64_t paid = paidIn(a, 2), principal = paidIn(a, 4);
        p["firstBalance"] = "After three payments and one " + purchase + " purchase it stands at <b>" + f.newBalance1Text + "</b>, " +
                            (new1 < start && 10 * (start - new1) < paid ? "only <b>" : "<b>") + against(new1) + " where it started.";
        p["firstPaid"] = 10 * (start - new1) < paid
                             ? "Three payments totalling " + money(paid) + " were made, but nearly all of that went to interest and to paying for the new purchases."
                             : "Three payments totalling " + money(paid) + " were made: " + money(principal) + " of it went to principal, and the purchase took " +
                                   money(std::min(bought, principal)) + " of that back.";
    } else {
        p["firstThree"] = "on this card the minimum payments pay the balance off within three payments, before any purchase is added.";
        p["firstBalance"] = "With the card paid off, the purchase is the whole new balance: <b>" + f.newBalance1Text + "</b>.";
        p["firstPaid"] = "";
    }
    if (bothBlocks) {
        const std::int64_t paid = paidIn(a, 2) + paidIn(b, 2), interest = paidIn(a, 3) + paidIn(b, 3);
        const std::int64_t principal = paid - interest;
        p["secondBalance"] = "The new balance is <b>" + f.newBalance2Text + "</b>: " +
                             (new2 < start ? std::string(10 * (start - new2) < paid ? "just <b>" : "<b>") + money(start - new2) + "</b> below"
                              : new2 > start ? "<b>" + money(new2 - start) + "</b> above" : "the same as") + " the " + p["balance"] + " of the start.";
        p["sixMonths"] = "In six months <b>" + money(paid) + "</b> has been paid on this card: " + money(interest) + " of it went to interest and " +
                         money(principal) + " to principal, and " + money(2 * bought) + " of new purchases " +
                         (2 * bought > principal             ? std::string("took all of that principal back and more.")
                          : 10 * (principal - 2 * bought) < principal ? std::string("took almost all of that principal back.")
                                                                     : "took " + percent(2 * bought, principal) + "&nbsp;% of that principal back.");
        p["hardlyMoves"] = new2 >= start ? "the debt does not go down at all" : 20 * (start - new2) < start ? "the debt hardly moves"
                                                                                                           : "the debt goes down far more slowly than the payments alone would take it";
    } else {
        p["secondBalance"] = "On this card the minimum payments pay the balance off within six payments; the new balance after the second purchase is <b>" +
                             f.newBalance2Text + "</b>.";
        p["sixMonths"] = "";
        p["hardlyMoves"] = "the purchases come back as new debt";
    }

    // Page 7: payment 12 skipped.
    const auto &n = f.noSkip, &k = f.skip;
    if (!n[2][0].empty() && !k[2][0].empty()) {
        const std::int64_t skipped = cellCents(k[2][5]), b10 = cellCents(n[0][1]), b11 = cellCents(n[1][1]), b12 = cellCents(n[2][1]);
        p["skipStory"] = "In the upper table payment 12 of " + n[2][2] + " is made, and the balance falls to " + n[2][5] +
                         ". In the lower table payment 12 is skipped: nothing is paid, the " + k[2][3] +
                         " of interest is still charged, and the balance grows to <b>" + k[2][5] + "</b>, " +
                         money(skipped - cellCents(n[2][5])) + " more than if the payment had been made.";
        std::string where;
        if (skipped >= b10)
            where = k[2][5] + " is more than the balance of month 10 (" + n[0][1] + "). One skipped payment set the balance back more than two months.";
        else if (skipped >= b11)
            where = k[2][5] + " lies between the balances of months 10 and 11 (" + n[0][1] + " and " + n[1][1] +
                    "). One skipped payment set the balance back about two months.";
        else if (skipped >= b12)
            where = k[2][5] + " lies between the balances of months 11 and 12 (" + n[1][1] + " and " + n[2][1] +
                    "). One skipped payment set the balance back about one month.";
        else
            where = "One skipped payment added " + money(skipped - cellCents(n[2][5])) + " to the balance.";
        p["skipWhere"] = where;
    } else {
        p["skipStory"] = "On this card the minimum payments pay the balance off before payment 12, so there is no payment 12 to skip.";
        p["skipWhere"] = "";
    }
    return p;
}

namespace {

std::string smallNumber(std::int64_t n)
{
    static const char *const words[] = {"no", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
    return n >= 0 && n < 10 ? words[n] : number(n);
}

std::string yearsOf(std::int64_t n) { return smallNumber(n) + (n == 1 ? " year" : " years"); }

} // namespace

std::string YearsInWords(int months)
{
    const int years = months / 12, rest = months % 12;
    if (years == 0)
        return rest < 6 ? "less than half a year" : "less than a year";
    if (rest == 0)
        return "exactly " + yearsOf(years);
    if (rest <= 2 && years < 10)
        return "just over " + yearsOf(years);
    if (rest >= 6)
        return "more than " + smallNumber(years) + " and a half years";
    return "more than " + yearsOf(years);
}

ProseFigures Chapter6Prose(const CardSetFigures &f)
{
    ProseFigures p;
    const int count = int(f.cards.size());
    const bool one = count == 1;
    const auto name = [&](std::size_t i) { return f.cards[i].Name; };
    p["floor"] = WholeDollarsText(std::int64_t(MinimumPaymentFloor));
    p["cardCount"] = smallNumber(count);
    p["cardsWord"] = one ? "card" : "cards";
    p["theCards"] = one ? "the card" : "the " + smallNumber(count) + " cards";
    p["hereAreTheCards"] = one ? "Here is the card." : "Here are the " + smallNumber(count) + " cards.";
    p["eachHasItsOwn"] = one ? "It has its own" : "Each has its own";

    std::int64_t balances = 0, payments = 0;
    bool allYears = true;
    for (std::size_t i = 0; i < f.cards.size(); ++i) {
        balances += ToCents(f.cards[i].Balance);
        payments += ToCents(f.cards[i].Payment);
        allYears = allYears && (!f.minimum[i].without.PaidOff || f.minimum[i].without.Months >= 24);
    }
    const std::string total = balances >= 100000 ? "more than " + WholeDollarsText(balances / 100000 * 1000)
                                                 : money(balances);
    p["togetherStory"] =
        (one ? "The balance comes to " + money(balances) + " and the first payment to " + PaymentDollarsText(StoreReal(Working(payments) / 100)) + " a month."
             : "Together the " + smallNumber(count) + " balances come to " + (balances % 100000 == 0 ? money(balances) : total) +
                   " and the " + smallNumber(count) + " first payments to " +
                   PaymentDollarsText(StoreReal(Working(payments) / 100)) + " a month.") +
        (allYears ? std::string(one ? " Paid with minimum payments, though, that payment keeps shrinking with its balance, and the card runs on for years."
                                    : " Paid with minimum payments, though, each of those payments keeps shrinking with its balance, and each card runs on for years.")
                  : std::string(" Paid with minimum payments, though, each payment keeps shrinking with its balance.")) +
        " The next pages show what that costs.";

    // The interest graph.
    std::size_t most = 0, longest = 0, quickest = 0, longestConstant = 0, quickestConstant = 0;
    for (std::size_t i = 1; i < f.cards.size(); ++i) {
        if (f.minimum[i].without.Interest.value() > f.minimum[most].without.Interest.value())
            most = i;
        const auto months = [&](const std::vector<CardRuns> &runs, std::size_t k) {
            return runs[k].without.PaidOff ? runs[k].without.Months : ExampleMonthLimit + 1;
        };
        if (months(f.minimum, i) > months(f.minimum, longest))
            longest = i;
        if (months(f.minimum, i) < months(f.minimum, quickest))
            quickest = i;
        if (months(f.constant, i) > months(f.constant, longestConstant))
            longestConstant = i;
        if (months(f.constant, i) < months(f.constant, quickestConstant))
            quickestConstant = i;
    }
    const CardRun &mostRun = f.minimum[most].without;
    const std::int64_t mostInterest = ToCents(mostRun.Interest), mostBalance = ToCents(f.cards[most].Balance);
    const std::string comparedToBalance = mostInterest * 2 >= mostBalance * 3 ? "far more than"
                                          : mostInterest > mostBalance        ? "more than"
                                          : mostInterest == mostBalance       ? "as much as"
                                                                              : "less than";
    const std::int64_t minimumTotal = ToCents(f.decliningTables.withoutExtra[SampleCardCount]);
    const std::int64_t constantTotal = ToCents(f.constantTables.withoutExtra[SampleCardCount]);
    if (!f.allPaidOff) {
        std::string never;
        for (std::size_t i = 0; i < f.cards.size(); ++i)
            if (!f.minimum[i].without.PaidOff || !f.constant[i].without.PaidOff)
                never += (never.empty() ? "" : ", ") + name(i);
        p["minimumInterestStory"] = "Not every card is paid off within a hundred years (" + never +
                                    "): its payment barely covers the interest, so the graph shows its bar at the top "
                                    "of the scale and its figure as never paid.";
        p["constantInterestStory"] = p["minimumInterestStory"];
        p["interestSaving"] = "With a card that is never paid off, the totals cannot be compared.";
    } else {
        p["minimumInterestStory"] =
            (one ? name(most) + " costs " : name(most) + " alone costs ") + money(mostInterest) + " in interest, " +
            comparedToBalance + " its balance of " + money(mostBalance) + "." +
            (one ? std::string() : " The " + smallNumber(count) + " cards together cost <b>" + money(minimumTotal) + "</b> in interest.");
        int cheaper = 0;
        for (std::size_t i = 0; i < f.cards.size(); ++i)
            cheaper += f.constant[i].without.Interest.value() < f.minimum[i].without.Interest.value() ? 1 : 0;
        const std::int64_t mostConstant = ToCents(f.constant[most].without.Interest);
        const std::string every = cheaper == count ? (one ? "The card costs less." : "Every card costs less.")
                                  : cheaper == 0   ? (one ? "The card costs no less." : "No card costs less.")
                                                   : smallNumber(cheaper) + " of the " + smallNumber(count) + " cards cost less.";
        p["constantInterestStory"] =
            every + " " + name(most) + "'s interest " +
            (mostConstant < mostInterest ? "falls from " + money(mostInterest) + " to " + money(mostConstant)
                                         : "stays at " + money(mostInterest)) +
            (one ? "." : ", and the " + smallNumber(count) + " cards together cost <b>" + money(constantTotal) + "</b> in interest.");
        p["interestSaving"] =
            constantTotal < minimumTotal
                ? "Keeping each payment where it started cuts the interest on " + p["theCards"] + " from " +
                      money(minimumTotal) + " to " + money(constantTotal) + ": a saving of <b>" +
                      money(minimumTotal - constantTotal) +
                      "</b>, without paying a cent more than the statements ask for in the first month."
                : "Keeping each payment where it started leaves the interest on " + p["theCards"] + " at " +
                      money(minimumTotal) + ": on " + (one ? "this card" : "these cards") +
                      " the minimum never falls below the first payment.";
    }

    // The time graph.
    const auto monthsText = [](const CardRun &r) { return number(r.Months) + " months"; };
    const CardRun &longRun = f.minimum[longest].without, &quickRun = f.minimum[quickest].without;
    if (!longRun.PaidOff)
        p["minimumTimeStory"] = name(longest) + " is not paid off within a hundred years." +
                                (one ? std::string() : " The quickest, " + name(quickest) + ", takes <b>" +
                                                           monthsText(quickRun) + "</b>, " + YearsInWords(quickRun.Months) + ".");
    else
        p["minimumTimeStory"] =
            (one ? name(longest) + " takes <b>" : name(longest) + " takes the longest: <b>") + monthsText(longRun) +
            "</b>, " + YearsInWords(longRun.Months) + "." +
            (one || quickRun.Months == longRun.Months
                 ? std::string()
                 : " Even the quickest, " + name(quickest) + ", takes <b>" + monthsText(quickRun) + "</b>, " +
                       YearsInWords(quickRun.Months) + ".");
    int sooner = 0;
    std::int64_t minimumMonths = 0, constantMonths = 0;
    for (std::size_t i = 0; i < f.cards.size(); ++i) {
        const CardRun &m = f.minimum[i].without, &c = f.constant[i].without;
        const int mm = m.PaidOff ? m.Months : ExampleMonthLimit + 1;
        sooner += c.Months < mm ? 1 : 0;
        minimumMonths += mm;
        constantMonths += c.Months;
    }
    // Much sooner: every card sooner, and a quarter of all the months gone.
    const bool muchSooner = sooner == count && constantMonths * 4 <= minimumMonths * 3;
    p["constantTimeIntro"] = muchSooner ? (one ? "the card is paid off much sooner." : "every card is paid off much sooner.")
                             : sooner == count   ? (one ? "the card is paid off sooner." : "every card is paid off sooner.")
                             : sooner == 0       ? (one ? "the card is paid off no sooner." : "no card is paid off sooner.")
                                                 : smallNumber(sooner) + " of the " + smallNumber(count) + " cards are paid off sooner.";
    const CardRun &lc = f.constant[longestConstant].without, &qc = f.constant[quickestConstant].without;
    bool smallest = true;
    for (std::size_t i = 0; i < f.cards.size(); ++i)
        smallest = smallest && ToCents(f.cards[longestConstant].Payment) * ToCents(f.cards[i].Balance) <=
                                   ToCents(f.cards[i].Payment) * ToCents(f.cards[longestConstant].Balance);
    const std::string because = smallest && !one ? ", because its " + PaymentDollarsText(f.cards[longestConstant].Payment) +
                                                       " payment is small for its balance"
                                                 : "";
    const CardRun &qm = f.minimum[quickestConstant].without;
    const std::string insteadOf = qm.PaidOff && qm.Months != qc.Months ? ", instead of " + monthsText(qm) : "";
    if (!lc.PaidOff)
        p["constantTimeStory"] = name(longestConstant) + " is still not paid off within a hundred years.";
    else if (one)
        p["constantTimeStory"] = name(longestConstant) + " is paid off in <b>" + monthsText(lc) + "</b>, " +
                                 YearsInWords(lc.Months) + insteadOf + ".";
    else
        p["constantTimeStory"] = "The longest is now " + name(longestConstant) + " at <b>" + monthsText(lc) + "</b>" +
                                 because + ". " + name(quickestConstant) + " is the quickest at <b>" + monthsText(qc) +
                                 "</b>, " + YearsInWords(qc.Months) + insteadOf + ".";
    const CardRun &lcm = f.constant[longest].without;
    if (!longRun.PaidOff || !lc.PaidOff)
        p["timeSideBySide"] = "A card that is never paid off stands at the top of the scale.";
    else
        p["timeSideBySide"] = name(longest) + (lcm.Months < longRun.Months ? " drops from " + number(longRun.Months) + " months to " + number(lcm.Months)
                                                                              : " stays at " + number(longRun.Months) + " months") +
                              (one ? std::string() : ", and no card takes more than " + monthsText(lc)) + ".";
    return p;
}

namespace {

// "Card 5, Card 1 and Card 4"
std::string namesOf(const std::vector<std::string> &names)
{
    std::string s;
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (k > 0)
            s += k + 1 == names.size() ? " and " : ", ";
        s += names[k];
    }
    return s;
}

} // namespace

ProseFigures Chapter8Prose(const CardSetFigures &f, const PledgePlans &same)
{
    ProseFigures p;
    const int n = int(f.cards.size());
    const bool one = n == 1;
    std::vector<const BookCard *> line;
    for (int i : f.line)
        line.push_back(&f.cards[std::size_t(i)]);
    const auto pay = [&](int k) { return ToCents(line[std::size_t(k)]->Payment); }; // k from 0
    const auto dollars = [](std::int64_t cents) { return PaymentDollarsText(StoreReal(Working(cents) / 100)); };
    std::int64_t total = 0;
    for (int k = 0; k < n; ++k)
        total += pay(k);
    const std::string count = smallNumber(n);
    p["theCards"] = one ? "the card" : "the " + count + " cards";
    p["cardsTotal"] = dollars(total);

    // The pledges against chapter 7's extra money on every card: plans of
    // the same money, which the graphs show where their pledge is that much.
    const auto extra = [&](int k) { return ToCents(f.constantTables.withExtra[std::size_t(k)][SampleCardCount]); };
    const auto pledgeInterest = [&](int k) { return WholeDollarsText(same[std::size_t(k)].interest); };
    const auto pledge = [&](int k) { return WholeDollarsText(std::int64_t(same[std::size_t(k)].pledge)); };
    const auto graphed = [&](int k) {
        return std::any_of(f.pledgeGraphs.begin(), f.pledgeGraphs.end(),
                           [&](const PledgeGraphFigures &g) { return g.pledge == same[std::size_t(k)].pledge; });
    };
    const auto graphPledge = [&](int k) { return WholeDollarsText(std::int64_t(f.pledgeGraphs[std::size_t(k)].pledge)); };
    bool pledgeBetter = true;
    for (int k = 0; k < PledgeGraphCount; ++k)
        pledgeBetter = pledgeBetter && same[std::size_t(k)].completed && ToCents(same[std::size_t(k)].interest) < extra(k);
    p["splitStory"] =
        one ? "With one card, though, adding $5, $10 or $20 to its payment already puts all of it on that card."
            : "With " + count + " cards, though, adding $5, $10 or $20 to each one means finding " + pledge(0) + ", " +
                  pledge(1) + " or " + pledge(2) + " every month, and that money is split " + count +
                  " ways. Each card gets only a small push, and the card with the highest rate gets no more help than "
                  "the card with the lowest.";
    p["togetherClaim"] =
        pledgeBetter ? "Used together, they pay off the same " + (one ? std::string("card") : count + " cards") +
                           " sooner and for less interest than spreading the extra money over all of them."
                     : "On " + std::string(one ? "this card" : "these cards") +
                           " the two come out no better than the same extra money on every card: the comparison "
                           "under What Is Pledge Money? shows both.";
    p["compareIntro"] = "Compare two ways of paying " + pledge(0) + " more each month on " + p["theCards"] +
                        ", each card keeping its first payment as a constant payment:";
    p["extraEach"] = one ? "$5 added to its payment." : "$5 added to each of the " + count + " payments.";
    p["extraCost"] = "Chapter 7's tables show " + std::string(one ? "the card then costs " : "the " + count + " cards then cost ") +
                     money(extra(0)) + " in interest.";
    p["pledgeFirst"] = pledge(0);
    const std::string cardsCost = one ? std::string("card costs ") : count + " cards cost ";
    p["pledgeCost"] = !same[0].completed ? "The plan does not pay the cards off within a hundred years."
                      : graphed(0)
                          ? "The graphs at the end of this chapter show the same " + cardsCost + pledgeInterest(0) +
                                " in interest."
                          : "The same " + cardsCost.substr(0, cardsCost.size() - 5) + "then " + (one ? "costs " : "cost ") + pledgeInterest(0) + " in interest.";
    const auto against = [&](int k, const char *inInterest) {
        return "$" + number(ExtraChoiceDollars[std::size_t(k)]) + " on each card costs " + money(extra(k)) +
               inInterest + " against " + (same[std::size_t(k)].completed ? pledgeInterest(k) : std::string("no payoff within a hundred years")) +
               " for " + pledge(k) + " of pledge money";
    };
    p["largerAmounts"] = (pledgeBetter ? "The same holds for larger amounts: " : "For larger amounts: ") +
                         against(1, " in interest") + ", and " + against(2, "") + ".";
    p["cardsAgain"] = one ? "Here is the card of the earlier chapters again, with its annual percentage rate, its "
                            "balance and the payment made on it every month."
                          : "Here are the " + count + " cards of the earlier chapters again, each with its annual "
                            "percentage rate, its balance and the payment made on it every month. Together the " +
                            count + " payments come to " + dollars(total) + " a month.";
    std::vector<std::string> names;
    for (const BookCard *c : line)
        names.push_back(c->Name);
    std::string ties;
    for (int k = 1; k < n; ++k)
        if (line[std::size_t(k)]->Apr.bits() == line[std::size_t(k - 1)]->Apr.bits())
            ties += "; " + line[std::size_t(k - 1)]->Name + " and " + line[std::size_t(k)]->Name +
                    " have the same rate and keep their order";
    p["sortedOrder"] = one ? "With one card there is no order to choose." :
                           "Sorted by highest annual percentage rate, the order is " + namesOf(names) + ties + ".";
    p["pledgeList"] = graphPledge(0) + ", " + graphPledge(1) + " and " + graphPledge(2);

    // The pies.
    p["pieStages"] = one ? "Point at the pie marked <b>Stage 1</b>: it is outlined, and this panel says what it shows."
                         : "Point at the pie marked <b>Stage 1</b> to begin, then at " +
                               (n == 2 ? std::string("Stage 2") : n == 3 ? std::string("Stages 2 and 3")
                                                                          : "Stages 2 to " + number(n) + " in turn") +
                               ": the pie you point at is outlined, and this panel says what has changed.";
    std::string slices;
    for (int k = 1; k < n; ++k)
        slices += (k == 1 ? "" : k + 1 == n ? " and " : ", ") + names[std::size_t(k)] + " (" + dollars(pay(k)) + ")";
    p["pieStage1"] = "Put the cards in the order you will pay them off. Here the highest rate comes first: slice 1 is " +
                     names[0] + " (" + dollars(pay(0)) + " a month)" + (one ? std::string() : ", then come " + slices) +
                     ". Every card keeps getting at least its own payment, and the total of " + dollars(total) +
                     " stays the same every month.";
    std::int64_t snowball = pay(0);
    for (int k = 2; k <= 5; ++k) {
        std::string text;
        if (k <= n) {
            const int i = k - 1; // the card now first in line
            const std::int64_t before = snowball;
            snowball += pay(i);
            std::vector<std::string> gone(names.begin(), names.begin() + i);
            if (k == n) {
                text = namesOf(gone) + (gone.size() == 1 ? " is" : " are") + " paid off, and the whole " +
                       dollars(total) + " goes to " + names[std::size_t(i)] + ", the last card: its own " +
                       dollars(pay(i)) + " and the " + dollars(before) + " the " +
                       (gone.size() == 1 ? "other was" : "others were") +
                       " getting. With the largest payment of all it goes quickly, and then the debt is gone.";
            } else if (k == 2) {
                text = names[0] + ", first in line, is paid off, but its " + dollars(pay(0)) +
                       " payment is not spent elsewhere. It is added to the " + dollars(pay(1)) + " of " + names[1] +
                       ", next in line, so slice 2 takes in slice 1: " + names[1] + " now gets " + dollars(snowball) +
                       " a month and is paid off sooner than on its own payment. The total is still " + dollars(total) + ".";
            } else if (k == n - 1) {
                const std::int64_t rest = pay(n - 1);
                text = "With " + namesOf(gone) + " gone, " + names[std::size_t(i)] + " gets the " + dollars(before) +
                       " that was paying " + names[std::size_t(i - 1)] + " on top of its own " + dollars(pay(i)) + ": " +
                       dollars(snowball) + " a month. Only two slices of the " + dollars(total) + " are left, and " +
                       (snowball > rest ? "the larger one is the card being paid off now."
                        : snowball == rest ? "they are the same size."
                                           : "the card being paid off now has the smaller one.");
            } else {
                std::vector<std::string> held;
                for (int j = 0; j + 1 < i; ++j)
                    held.push_back(names[std::size_t(j)] + "'s " + dollars(pay(j)));
                text = "When " + names[std::size_t(i - 1)] + " is paid off too, its " + dollars(before) +
                       ", which already held " + namesOf(held) + ", rolls on to " + names[std::size_t(i)] +
                       ": its own " + dollars(pay(i)) + " and the " + dollars(before) + " make " + dollars(snowball) +
                       " a month. Slice " + number(k) + " grows again while the total stays " + dollars(total) +
                       ". Each card in line is paid with a larger payment than the one before it: the payment grows "
                       "like a snowball rolling downhill.";
            }
        }
        p["pieStage" + number(k)] = text;
    }
    return p;
}

namespace {

bool sameCards(const std::vector<BookCard> &a, const std::vector<BookCard> &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].Name != b[i].Name || ToCents(a[i].Apr) != ToCents(b[i].Apr) ||
            ToCents(a[i].Balance) != ToCents(b[i].Balance) || ToCents(a[i].Payment) != ToCents(b[i].Payment))
            return false;
    return true;
}

// "Card 1", "Card 1 and Card 4", "Card 1, Card 2 and Card 4"
std::string namesOf(const CardSetFigures &f, const std::vector<std::size_t> &which)
{
    std::string s;
    for (std::size_t k = 0; k < which.size(); ++k) {
        if (k > 0)
            s += k + 1 == which.size() ? " and " : ", ";
        s += f.cards[which[k]].Name;
    }
    return s;
}

std::string capitalised(std::string s)
{
    if (!s.empty() && s.front() >= 'a' && s.front() <= 'z')
        s.front() = char(s.front() - 'a' + 'A');
    return s;
}

} // namespace

ProseFigures Chapter7Prose(const CardSetFigures &f)
{
    ProseFigures p;
    const int count = int(f.cards.size());
    const bool one = count == 1;
    // The book's own five cards keep their name; the reader's are theirs.
    const bool samples = sameCards(f.cards, TheBooksSampleCards());
    const std::string n = smallNumber(count);
    p["usingTheCards"] = samples ? "five sample cards" : one ? "your card" : "your " + n + " cards";
    p["onTheCards"] = samples ? "the five cards" : one ? "your card" : "your " + n + " cards";
    p["cardsHeading"] = samples ? "The Five Sample Cards" : one ? "Your Card" : "Your " + capitalised(n) + " Cards";
    p["introStory"] = samples ? "These are the five sample cards used throughout this chapter, the same cards as in Chapter 6."
                      : one   ? "This is your card, used throughout this chapter and the same card as in Chapter 6."
                              : "These are your " + n + " cards, used throughout this chapter and the same cards as in Chapter 6.";
    std::int64_t owed = 0;
    bool ratesDiffer = false, balancesDiffer = false;
    for (const BookCard &c : f.cards) {
        owed += ToCents(c.Balance);
        ratesDiffer = ratesDiffer || ToCents(c.Apr) != ToCents(f.cards.front().Apr);
        balancesDiffer = balancesDiffer || ToCents(c.Balance) != ToCents(f.cards.front().Balance);
    }
    p["owedStory"] = one ? "It owes " + money(owed) + "."
                         : std::string(ratesDiffer && balancesDiffer ? "Their rates and balances differ"
                                       : ratesDiffer                 ? "Their rates differ and their balances are the same"
                                       : balancesDiffer              ? "They have the same rate and their balances differ"
                                                                     : "They have the same rate and the same balance") +
                               ", and together they owe " + money(owed) + ".";
    p["eachCards"] = one ? "the card's" : "each card's";
    p["everyCard"] = one ? "the card" : "every card";
    p["eachCardPays"] = one ? "the card pays" : "each card pays";
    p["eachCardKeeps"] = one ? "the card keeps" : "each card keeps";

    std::vector<std::size_t> neverMinimum, never;
    for (std::size_t i = 0; i < f.cards.size(); ++i) {
        if (!f.minimum[i].without.PaidOff)
            neverMinimum.push_back(i);
        if (!f.minimum[i].without.PaidOff || !f.constant[i].without.PaidOff)
            never.push_back(i);
    }
    const std::int64_t declining = ToCents(f.decliningTables.withoutExtra[SampleCardCount]);
    const std::int64_t constant = ToCents(f.constantTables.withoutExtra[SampleCardCount]);
    const std::string theCards = one ? "the card" : "the " + n + " cards";
    if (!neverMinimum.empty())
        p["decliningCost"] = "that minimum payments alone never pay off " + namesOf(f, neverMinimum) +
                             " within a hundred years";
    else
        p["decliningCost"] = std::string(one ? "what the card costs" : "what " + theCards + " cost") +
                             " with minimum payments alone: " + money(declining) + (one ? "" : " in all");
    std::vector<std::size_t> neverConstant;
    bool fivePaid = true;
    for (std::size_t i = 0; i < f.cards.size(); ++i) {
        if (!f.constant[i].without.PaidOff)
            neverConstant.push_back(i);
        fivePaid = fivePaid && f.constant[i].withExtra[0].PaidOff;
    }
    if (!neverConstant.empty())
        p["constantStory"] = "With " + namesOf(f, never) + " never paid off, the totals with no extra money cannot be compared.";
    else if (!neverMinimum.empty())
        p["constantStory"] = "Minimum payments never pay off " + namesOf(f, neverMinimum) + "; constant payments pay off " +
                             (one ? "the card" : "every card") + ", for " + money(constant) + " in interest.";
    else
        p["constantStory"] = constant < declining ? "Even with no extra money, this alone cuts the interest on " + theCards +
                                                        " from " + money(declining) + " to " + money(constant) + "."
                             : constant == declining
                                 ? "With no extra money the interest on " + theCards + " stays at " + money(declining) + "."
                                 : "With no extra money, though, the interest on " + theCards + " rises from " +
                                       money(declining) + " to " + money(constant) + ".";
    const std::int64_t withFive = ToCents(f.constantTables.withExtra[0][SampleCardCount]);
    p["extraStory"] = neverConstant.empty() && fivePaid && withFive < constant
                          ? "Adding a few dollars to every constant payment saves more again, as the sentences above show."
                          : "";
    return p;
}

std::string Chapter7SummaryNote(const CardSetFigures &f, bool constant, int choice)
{
    const auto k = std::size_t(choice);
    std::vector<std::size_t> never;
    for (std::size_t i = 0; i < f.cards.size(); ++i) {
        const bool paid = f.minimum[i].without.PaidOff &&
                          (constant ? f.constant[i].without.PaidOff && f.constant[i].withExtra[k].PaidOff
                                    : f.minimum[i].withExtra[k].PaidOff);
        if (!paid)
            never.push_back(i);
    }
    const bool one = f.cards.size() == 1;
    if (!never.empty())
        return namesOf(f, never) + (never.size() == 1 ? " is" : " are") +
               " not paid off within a hundred years, so the totals cannot be compared.";
    const SampleTables &t = constant ? f.constantTables : f.decliningTables;
    const std::int64_t declining = ToCents(f.decliningTables.withoutExtra[SampleCardCount]);
    const std::int64_t without = ToCents(t.withoutExtra[SampleCardCount]);
    const std::int64_t with = ToCents(t.withExtra[k][SampleCardCount]);
    if (declining == 0)
        return std::string(one ? "This card charges" : "These cards charge") +
               " no interest, so extra money saves none: it only pays " + (one ? "it" : "them") + " off sooner.";
    if (constant && without >= declining)
        return "Here the constant payments save nothing over minimum payments. Adding " +
               WholeDollarsText(std::int64_t(ExtraChoiceDollars[k])) + " to each payment saves " + money(without - with) + " in interest.";
    return {};
}
