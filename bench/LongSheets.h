#pragma once

// The longest schedules the book can show or print, as sheets: chapter 2's
// longest case (3,144 months), its longest completing run of all (20,955
// months) and a twelve-card plan of 41,210 months.

#include "LongestRun.h"
#include "payoff/PayoffSheet.h"
#include "payoff/PlanSheet.h"

#include <memory>
#include <string>
#include <vector>

inline std::unique_ptr<PayoffSheet> CalculatorSheet(PayoffRun r)
{
    NoHooks hooks;
    MonthRecorder months;
    SimulatePayoff(r, PayoffVariant::CardCalculator, hooks, months);
    return std::make_unique<PayoffSheet>(ScheduleTerms{"Harbor Bank", true}, *PayoffSchedule::FromRun(r, months));
}

// 30 %, 10,000.00, 260.00: 3,144 months, 60 printed pages.
inline std::unique_ptr<PayoffSheet> LongestSheet() { return CalculatorSheet(LongestRun()); }

// 18.08 %, 21,474,836.47, 334,292.00: 20,955 months.
inline constexpr int LongestCompletingMonths = 20955;
inline std::unique_ptr<PayoffSheet> LongestCompletingSheet()
{
    PayoffRun r;
    r.Apr = StoreReal(18.08L);
    r.StartBalance = StoreReal(21474836.47L);
    r.FirstPayment = StoreReal(334292);
    return CalculatorSheet(r);
}

// Twelve cards of 0.15 %, 21,474,836.47 and 2,700.00 a month, no pledge:
// 41,210 months, 2,932 Letter pages.
inline std::unique_ptr<PlanSheet> TwelveCardSheet()
{
    std::vector<PlanCard> cards;
    std::vector<std::string> names;
    for (int i = 1; i <= MaximumPlanCards; ++i) {
        names.push_back("Card " + std::to_string(i));
        cards.push_back({names.back(), StoreReal(0.15L), StoreReal(21474836.47L), StoreReal(2700)});
    }
    PlanResult plan = RunSnowballPlan(cards, 0, PlanOrder::HighestRate);
    const PlannerMonth start{2027, 1};
    PlanTerms terms{names, 0, PlanOrder::HighestRate, PlanCardLines(plan, cards, start), start, {}, {},
                    PlanBaseline::OwnPayments};
    return std::make_unique<PlanSheet>(std::move(terms), std::move(plan));
}
