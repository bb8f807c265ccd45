#pragma once

// What both calculator windows do with a payoff, free of widgets. A window
// turns its entered values into a PayoffPass, runs it with its hooks (the
// hooks show the figures as they come), and then takes from the pass what
// is left to show: the figures as text, the month-by-month schedule, the
// money saved by the extra money and a spoken summary of the results. The
// windows only put these texts on screen.

#include "payoff/CalculatorInputs.h"
#include "payoff/PayoffEngine.h"
#include "payoff/PayoffSheet.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The figures of one result panel, as the calculators write them.
struct ResultFigures {
    std::string Years;         // "15"
    std::string Months;        // "3", the months after the whole years
    std::string TotalPayments; // "183"
    std::string InterestPaid;  // "$2,487.89"
    std::string MoneyPaid;     // "$4,587.89"
    std::string AveragePayment; // "$25.07"; empty but for the card calculator
};

// The texts the calculators show under a run that ended unpaid.
inline constexpr std::string_view StoppedByReaderText = " ** Calculation Aborted by User ** ";
inline constexpr std::string_view MonthLimitText = " ** Too Many Months to Count ** ";

ResultFigures FiguresOf(const PayoffRun &run, PayoffVariant variant);

// Chapter 2's panel before its run: nothing paid yet, no average.
ResultFigures EmptyRunFigures();

// One payoff of a calculator: the run its entered values start, simulated
// with every month kept, or for the card calculator at a zero rate given by
// its closed form. Stop reaches the run through Run().
class PayoffPass {
public:
    PayoffPass(const EnteredValues &entered, PayoffVariant variant, PaymentMethod method, std::int32_t extra);

    PayoffRun &Run() { return run_; }
    const PayoffRun &Run() const { return run_; }

    // Runs the payoff, reporting through hooks. Raises FloatingPointError
    // as the engine does; the run then holds the last figures reported.
    void Simulate(PayoffHooks &hooks);

    // The run paid the card off.
    bool Completed() const;
    // The month counter ran out: the run ended as a Stop would end it.
    bool RanOutOfMonths() const { return run_.StopRequested && run_.Months >= run_.MonthLimit; }
    // What the window shows under a run that ended before the card was
    // paid off: the reader's Stop, or the end of the months it counts.
    std::string_view EndedEarlyText() const;

    // The months of a completed run; nothing for a run that was stopped or
    // was too long to keep. Taking it leaves none behind.
    std::optional<PayoffSchedule> TakeSchedule();

private:
    PayoffRun run_;
    PayoffVariant variant_;
    MonthRecorder months_;
    std::optional<PayoffSchedule> schedule_;
};

// The card calculator's zero-rate payoff month by month, read off its closed
// form (every payment the entered one, the last what is left; no interest),
// so the schedule has exactly the months the calculator counted. Nothing
// when the run is not a completed closed form or has too many months to keep.
std::optional<PayoffSchedule> ZeroAprSchedule(const PayoffRun &closedForm,
                                              std::size_t limit = MonthRecorder::DefaultLimit);

// The heading terms of a calculator's schedule: the creditor as typed and
// which calculator ran it.
ScheduleTerms CalculatorTerms(std::string creditorName, PayoffVariant variant);

// What the extra money saves: the money paid without it less the money paid
// with it, each taken to the cent as the panels show it.
SixByteReal MoneySaved(SixByteReal paidWithout, SixByteReal paidWith);

// "15 years 3 months, 183 payments, interest paid $2,487.89, money paid
// $4,587.89": a panel's figures as a sentence a screen reader speaks.
std::string SpokenFigures(const ResultFigures &figures);

// What a calculator says of its completed runs: "Paid off in 15 years ...",
// and for chapter 7 both runs and the money saved.
std::string CardResultsSpoken(const PayoffRun &run);
std::string ExtraMoneyResultsSpoken(const PayoffRun &withoutExtra, const PayoffRun &withExtra);

// How far a long run has come, said now and then while it goes:
// "Calculating... month 1,400, 92% paid".
std::string RunProgressSpoken(const PayoffRun &run);
