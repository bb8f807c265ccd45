// A whole payoff run on any terms the calculators accept, by the engine and
// by the reference model written the plain way
// (tests/numeric/ReferenceModel.h).
//
// The input gives the terms as bytes: a byte of choices (the calculator,
// the method, the extra money), the rate in hundredths of a percent, then
// the balance and the first payment in cents. A first payment below the
// smallest the calculators accept is raised to it, as Calculate does. A run
// is cut off after 1,200 months, as a run the reader stops.
//
// Property: every progress report and the run's end are the same in both,
// kept value for kept value, or both raise the same error.

#include "FuzzSupport.h"

#include "numeric/ReferenceModel.h"
#include "payoff/PayoffEngine.h"

#include <cstring>
#include <vector>

namespace {

struct Report {
    std::int32_t months, years, remMonths, progress;
    std::uint64_t balance, payment, interest, principalPaid, totalInterest, totalPaid, averagePayment;
    bool stopped;
    friend bool operator==(const Report &, const Report &) = default;
};

Report Snapshot(const PayoffRun &r)
{
    return {r.Months,        r.Years,          r.RemMonths,           r.Progress,          r.Balance.bits(),
            r.Payment.bits(), r.Interest.bits(), r.PrincipalPaid.bits(), r.TotalInterest.bits(), r.TotalPaid.bits(),
            r.AveragePayment.bits(), r.StopRequested};
}

struct Reports final : PayoffHooks {
    std::vector<Report> seen;
    void ReportProgress(const PayoffRun &run) override { seen.push_back(Snapshot(run)); }
    void ProcessPendingEvents() override {}
};

struct Outcome {
    std::vector<Report> reports;
    bool raised = false;
    FloatingPointError::Kind kind{};
    friend bool operator==(const Outcome &, const Outcome &) = default;
};

template <class Run>
Outcome Simulate(PayoffRun r, Run run)
{
    Reports hooks;
    Outcome out;
    try {
        run(r, hooks);
        hooks.seen.push_back(Snapshot(r));
    } catch (const FloatingPointError &e) {
        out.raised = true;
        out.kind = e.kind();
    }
    out.reports = std::move(hooks.seen);
    return out;
}

std::uint32_t Take32(const std::uint8_t *&data, std::size_t &size)
{
    std::uint32_t v = 0;
    const std::size_t n = std::min<std::size_t>(size, 4);
    std::memcpy(&v, data, n);
    data += n;
    size -= n;
    return v;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input = fuzz::AsText(data, size);
    if (size < 1)
        return 0;
    const std::uint8_t choices = data[0];
    ++data;
    --size;
    const std::uint32_t rateBits = Take32(data, size);
    const std::uint32_t balanceCents = Take32(data, size) % 2147483647u + 1;
    const std::uint32_t paymentCents = Take32(data, size) % 2147483648u;

    const bool card = (choices & 1) == 0;
    PayoffRun r;
    r.Apr = ref::StoreReal(static_cast<Working>(rateBits % 3001) * ref::Hundredth);
    r.StartBalance = ref::StoreReal(static_cast<Working>(balanceCents) * ref::Hundredth);
    r.FirstPayment = ref::StoreReal(static_cast<Working>(paymentCents) * ref::Hundredth);
    r.Method = !card && (choices & 2) ? PaymentMethod::pmConstant : PaymentMethod::pmDeclining;
    static constexpr std::int32_t kExtras[] = {0, 5, 10, 20};
    r.Extra = card ? 0 : kExtras[(choices >> 2) & 3];
    r.MonthLimit = 1200;
    try {
        const SixByteReal least = ref::MinimumFirstPayment(r.Apr, r.StartBalance);
        if (r.Apr.value() > 0 && r.FirstPayment.value() < least.value())
            r.FirstPayment = least;
    } catch (const FloatingPointError &) {
        return 0; // Calculate reports it and starts no run
    }
    const PayoffVariant variant = card ? PayoffVariant::CardCalculator : PayoffVariant::ExtraMoneyCalculator;

    const Outcome engine = Simulate(r, [&](PayoffRun &run, Reports &hooks) { SimulatePayoff(run, variant, hooks); });
    const Outcome reference =
        Simulate(r, [&](PayoffRun &run, Reports &hooks) { ref::SimulatePayoff(run, variant, hooks); });
    FUZZ_CHECK(engine == reference, input);
    return 0;
}
