#include "payoff/ScheduleFigures.h"
#include "numeric/NumberText.h"
#include "payoff/PayoffEngine.h"

#include <cmath>

namespace Schedules {

namespace {

// One month as the tables show it.
struct Month {
    SixByteReal opening, payment, interest, closing;
    SixByteReal totalPaid, totalInterest, principalPaid;
};

// A run stepped a month at a time, so a page can change it between months
// (a purchase, a different payment) as a reader's card would be.
class Stepper {
public:
    Stepper(const BookCard &card, PaymentMethod method)
    {
        run_.Apr = card.Apr;
        run_.StartBalance = card.Balance;
        run_.FirstPayment = card.Payment;
        run_.Method = method;
        StartPayoff(run_);
    }
    bool PaidOff() const { return !(run_.Balance.value() > 0); }
    int Months() const { return run_.Months; }
    SixByteReal Balance() const { return run_.Balance; }
    void AddToBalance(SixByteReal amount) { run_.Balance = StoreReal(run_.Balance + amount); }
    // From the next month on, this payment every month.
    void PayConstant(SixByteReal payment)
    {
        run_.Method = PaymentMethod::pmConstant;
        run_.FirstPayment = payment;
    }
    Month Step()
    {
        const SixByteReal opening = run_.Balance;
        MonthStep(run_, PayoffVariant::ExtraMoneyCalculator);
        return {opening, run_.Payment, run_.Interest, run_.Balance, run_.TotalPaid, run_.TotalInterest,
                run_.PrincipalPaid};
    }

private:
    PayoffRun run_;
};

std::int64_t cents(SixByteReal x) { return std::llround(x.value() * 100); }

// part / whole in hundredths of a percent from whole cents, halves up or
// cut.
int shareOf(SixByteReal part, SixByteReal whole, bool cut = false)
{
    const std::int64_t w = cents(whole);
    if (w <= 0)
        return 0;
    return cut ? int(cents(part) * 10000 / w) : int((cents(part) * 20000 + w) / (2 * w));
}

TextRow6 monthRow(int number, const Month &m)
{
    return {PlainIntText(number), MoneyCell(m.opening), MoneyCell(m.payment), MoneyCell(m.interest),
            MoneyCell(StoreReal(m.payment - m.interest)), MoneyCell(m.closing)};
}

// Months 1..count of a run left as it is; the months after a payoff have
// no row.
void fillExample(Example &example, int &months, PaymentMethod method, const BookCard &card)
{
    Stepper s(card, method);
    months = 0;
    for (auto &row : example) {
        if (s.PaidOff()) {
            row = {};
            continue;
        }
        const Month m = s.Step();
        row = {double(m.opening.value()), double(m.payment.value()), double(m.interest.value())};
        ++months;
    }
}

FiveYears fiveYears(PaymentMethod method, const BookCard &card)
{
    FiveYears f;
    Stepper s(card, method);
    Month last{};
    for (int month = 1; month <= 12 * YearCount; ++month) {
        const bool paying = !s.PaidOff();
        if (paying) {
            last = s.Step();
            const std::int64_t interest = cents(last.interest), principal = cents(last.payment) - interest;
            // A minimum rounded to dollars can put the principal ahead and
            // behind again: only the run that lasts counts.
            if (principal <= interest)
                f.principalAheadFrom = 0;
            else if (f.principalAheadFrom == 0)
                f.principalAheadFrom = month;
            f.interestAheadThroughout = f.interestAheadThroughout && interest > principal;
            if (s.PaidOff())
                f.paidOffMonth = month;
        }
        if (month == 60 && paying) {
            const SixByteReal principal = StoreReal(last.payment - last.interest);
            f.payment60InterestShare = shareOf(last.interest, last.payment);
            f.payment60 = {"60", MoneyCell(last.payment), MoneyCell(last.interest),
                           ShareText(f.payment60InterestShare), MoneyCell(principal),
                           ShareText(10000 - f.payment60InterestShare)};
        }
        if (month % 12 != 0)
            continue;
        const auto year = std::size_t(month / 12 - 1);
        if (paying)
            f.december[year] = monthRow(month, last);
        // The loan's yearly shares are cut to the hundredth, as its printed
        // table has them; every other share is rounded.
        const int interestShare =
            shareOf(last.totalInterest, last.totalPaid, method == PaymentMethod::pmConstant);
        f.yearly[year] = {PlainIntText(month / 12), MoneyCell(last.totalPaid), MoneyCell(last.totalInterest),
                          ShareText(interestShare), MoneyCell(last.principalPaid), ShareText(10000 - interestShare),
                          MoneyCell(last.closing)};
    }
    return f;
}

std::array<TextRow6, 3> rows(Stepper &s, int firstNumber)
{
    std::array<TextRow6, 3> out; // every text empty
    for (int k = 0; k < 3; ++k)
        if (!s.PaidOff())
            out[std::size_t(k)] = monthRow(firstNumber + k, s.Step());
    return out;
}

} // namespace

std::string MoneyCell(SixByteReal amount)
{
    std::string s = "$";
    s += RealToMoney(amount);
    return s;
}

std::string ShareText(int hundredths)
{
    return DecimalText(hundredths, 2) + "%";
}

ScheduleFigures ComputeScheduleFigures(const BookCard &card, SixByteReal purchase)
{
    ScheduleFigures f;
    fillExample(f.card, f.cardMonths, PaymentMethod::pmDeclining, card);
    fillExample(f.loan, f.loanMonths, PaymentMethod::pmConstant, card);
    f.cardYears = fiveYears(PaymentMethod::pmDeclining, card);
    f.loanYears = fiveYears(PaymentMethod::pmConstant, card);

    // The purchases: the issuer's minimum on the grown balance is the first
    // payment's share of the first balance, to a tenth of a percent.
    f.purchaseText = "+   " + MoneyCell(purchase);
    const std::int64_t tenths = std::llround(card.Payment.value() * 1000 / card.Balance.value());
    f.minimumShareText = DecimalText(tenths, 1);
    Stepper p(card, PaymentMethod::pmDeclining);
    f.purchasesFirst = rows(p, 1);
    p.AddToBalance(purchase);
    f.newBalance1Text = MoneyCell(p.Balance());
    for (int k = 0; k < 3; ++k) {
        std::int32_t dollars = RoundEven(p.Balance() * Working(tenths) / 1000);
        if (dollars < MinimumPaymentFloor)
            dollars = MinimumPaymentFloor;
        p.PayConstant(StoreReal(dollars));
        if (!p.PaidOff())
            f.purchasesSecond[std::size_t(k)] = monthRow(4 + k, p.Step());
    }
    p.AddToBalance(purchase);
    f.newBalance2Text = MoneyCell(p.Balance());

    // Payments 10 to 12, and the same with 12 skipped: its interest joins
    // the balance.
    Stepper paid(card, PaymentMethod::pmDeclining);
    while (paid.Months() < 9 && !paid.PaidOff())
        paid.Step();
    Stepper skipped = paid;
    f.noSkip = rows(paid, 10);
    for (int k = 0; k < 2; ++k)
        f.skip[std::size_t(k)] = skipped.PaidOff() ? TextRow6{} : monthRow(10 + k, skipped.Step());
    if (!skipped.PaidOff()) {
        skipped.PayConstant(SixByteReal());
        const Month m = skipped.Step();
        f.skip[2] = {"12", MoneyCell(m.opening), MoneyCell(m.payment), MoneyCell(m.interest), MoneyCell(SixByteReal()),
                     MoneyCell(m.closing)};
    }
    return f;
}

} // namespace Schedules
