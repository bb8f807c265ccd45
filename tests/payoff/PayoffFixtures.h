#pragma once

#include "payoff/PayoffEngine.h"

#include <functional>
#include <vector>

// Hooks for engine tests: record the reports and let a test act inside the
// pending-events call, where a Stop click would arrive.
struct RecordingHooks final : PayoffHooks {
    std::vector<PayoffRun> reports;
    std::function<void(PayoffRun &)> onPendingEvents;
    PayoffRun *run = nullptr;
    bool keepReports = true;
    int reportCount = 0;

    void ReportProgress(const PayoffRun &r) override
    {
        ++reportCount;
        if (keepReports)
            reports.push_back(r);
    }
    void ProcessPendingEvents() override
    {
        if (onPendingEvents && run)
            onPendingEvents(*run);
    }
};

inline PayoffRun MakeRun(Working apr, Working balance, Working payment,
                         PaymentMethod method = PaymentMethod::pmDeclining, int extra = 0)
{
    PayoffRun r;
    r.Apr = StoreReal(apr);
    r.StartBalance = StoreReal(balance);
    r.FirstPayment = StoreReal(payment);
    r.Method = method;
    r.Extra = extra;
    return r;
}
