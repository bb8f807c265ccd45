#pragma once

// The month-by-month schedule of a calculator's payoff, with no widgets. The
// calculator runs SimulatePayoff with a MonthRecorder; when the run has
// completed, PayoffSchedule takes the run record and the recorded months and
// from then on answers for any month its opening balance, payment,
// interest, principal, new balance and interest so far, and for any year the
// sums of its months. The months are the run's own, so every figure is the
// one the calculator arrived at.
//
// PayoffSheet lays the schedule out as lines of text.

#include "payoff/PayoffEngine.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

struct ScheduleRow {
    std::int32_t Month = 0;
    SixByteReal OpeningBalance;
    SixByteReal Payment;
    SixByteReal Interest;
    SixByteReal Principal; // payment less interest
    SixByteReal Balance;   // after the payment
    SixByteReal TotalInterest;
};

// A year's months summed. Money in whole cents: every monthly figure is a
// whole number of cents, so the sums are exact.
struct ScheduleYear {
    std::int32_t Year = 0;
    std::int32_t FirstMonth = 0;
    std::int32_t LastMonth = 0;
    std::int64_t PaymentCents = 0;
    std::int64_t InterestCents = 0;
    std::int64_t PrincipalCents = 0;
    SixByteReal Balance;       // at the year's end
    SixByteReal TotalInterest; // at the year's end
};

class PayoffSchedule {
public:
    // The schedule of a recorded run, or nothing when the run did not pay the
    // card off (stopped, or the month counter ran out) or was too long to
    // keep. Takes the recorder's months.
    static std::optional<PayoffSchedule> FromRun(const PayoffRun &run, MonthRecorder &recorder);

    const PayoffRun &Run() const { return run_; }
    std::int32_t MonthCount() const { return static_cast<std::int32_t>(months_.size()); }
    // month: 1 to MonthCount().
    ScheduleRow Row(std::int32_t month) const;
    // The years begun, the last one possibly short.
    std::int32_t YearCount() const { return (MonthCount() + 11) / 12; }
    // year: 1 to YearCount().
    ScheduleYear Year(std::int32_t year) const;

private:
    PayoffSchedule(const PayoffRun &run, std::vector<MonthRecord> months);

    PayoffRun run_;
    std::vector<MonthRecord> months_;
};
