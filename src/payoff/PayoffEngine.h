#pragma once

// The month-by-month payoff simulation behind both calculators. Every store
// and rounding is placed exactly; the book's sample figures depend on it.

#include "numeric/SixByteReal.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

enum class PaymentMethod {
    pmDeclining, // later payments: the first payment's share of the balance, whole dollars, at least 15
    pmConstant,  // every payment equals the first
};

// The two calculators run the same loop with these differences.
enum class PayoffVariant {
    CardCalculator,       // declining only; computes the average payment; reports after a stop
    ExtraMoneyCalculator, // either method, extra money; no average; no report after a stop
};

inline constexpr std::int32_t MinimumPaymentFloor = 15;
inline constexpr std::int32_t ProgressInterval = 7;

struct PayoffRun {
    // Inputs.
    SixByteReal Apr;          // percent, 0 to 30
    SixByteReal StartBalance; // dollars, positive
    SixByteReal FirstPayment; // dollars
    PaymentMethod Method = PaymentMethod::pmDeclining;
    std::int32_t Extra = 0;   // whole dollars added to every payment

    // State and results.
    SixByteReal Rate;         // monthly periodic rate as a fraction
    SixByteReal PaymentRatio; // FirstPayment / StartBalance
    SixByteReal Balance;
    SixByteReal Payment;      // of the month just simulated
    SixByteReal Interest;     // of the month just simulated
    SixByteReal PrincipalPaid;
    SixByteReal TotalInterest;
    SixByteReal TotalPaid;
    std::int32_t Months = 0;
    std::int32_t Years = 0;
    std::int32_t RemMonths = 0;
    SixByteReal AveragePayment; // card calculator only
    std::int32_t Progress = 0;  // percent of the start balance paid off; 100 only when complete
    // Set by the Stop button during the run (and by the engine when the month
    // counter reaches MonthLimit); cleared by the caller before the run.
    bool StopRequested = false;
    // A run that never pays off ends here as if stopped; the month counter is
    // a signed 32-bit integer and must not overflow.
    std::int32_t MonthLimit = std::numeric_limits<std::int32_t>::max();
};

// How a run talks to its window. Both calls happen on the run's thread and
// must be cheap: they are made every seventh month.
class PayoffHooks {
public:
    virtual void ReportProgress(const PayoffRun &run) = 0;
    // Lets queued user input run (the Stop click among it).
    virtual void ProcessPendingEvents() = 0;

protected:
    ~PayoffHooks() = default;
};

// What a recorded run keeps of one month, as the month left the run: the
// payment, the interest, the balance after the payment and the interest so
// far. A schedule derives its other columns from these.
struct MonthRecord {
    SixByteReal Payment;
    SixByteReal Interest;
    SixByteReal Balance;
    SixByteReal TotalInterest;
};

// Collects every month of one run. A run longer than Limit months keeps
// none (Months is emptied and Overflowed set), so a run that never pays off
// cannot fill the memory while the reader waits to press Stop.
struct MonthRecorder {
    static constexpr std::size_t DefaultLimit = 120000; // ten thousand years
    std::vector<MonthRecord> Months;
    std::size_t Limit = DefaultLimit;
    bool Overflowed = false;
};

// Apr / 1200 rounded to seven decimals: 17.9 gives 0.0149167.
SixByteReal PeriodicRate(SixByteReal apr);

// Sets a run up for its first month from its inputs: the periodic rate, the
// payment ratio, the opening balance and zero totals. SimulatePayoff starts
// with it; code that steps months itself (schedules) calls it first.
// Expects StartBalance > 0.
void StartPayoff(PayoffRun &run);

// One simulated month.
void MonthStep(PayoffRun &run, PayoffVariant variant);

// Runs months until the balance is paid or StopRequested is seen (it is
// tested before each month, so a Stop lands after a multiple of seven
// months). Reports after month 1, every seventh month, and at the end.
// A run that reaches MonthLimit ends as if stopped.
// Expects StartBalance > 0; with none there is nothing to simulate.
void SimulatePayoff(PayoffRun &run, PayoffVariant variant, PayoffHooks &hooks);
// The same run, also keeping every simulated month in `recorder` (which it
// empties first).
void SimulatePayoff(PayoffRun &run, PayoffVariant variant, PayoffHooks &hooks, MonthRecorder &recorder);

// The card calculator's closed form for a zero rate (balance and payment
// positive): months, totals, the average (not cut to the cent), Progress 100
// and one report. Raises FloatingPointError when the month count would not
// fit a signed 32-bit integer.
void ZeroAprPayoff(PayoffRun &run, PayoffHooks &hooks);
