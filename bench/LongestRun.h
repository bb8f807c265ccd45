#pragma once

// The longest completing case of the card calculator: 30 %, 10,000.00 and a
// first payment of 260.00 pay off after 3,144 months.

#include "payoff/PayoffEngine.h"

struct NoHooks final : PayoffHooks {
    void ReportProgress(const PayoffRun &) override {}
    void ProcessPendingEvents() override {}
};

inline PayoffRun LongestRun()
{
    PayoffRun r;
    r.Apr = StoreReal(30);
    r.StartBalance = StoreReal(10000);
    r.FirstPayment = StoreReal(260);
    return r;
}

inline constexpr int LongestRunMonths = 3144;
