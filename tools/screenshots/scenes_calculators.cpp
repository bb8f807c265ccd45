// The two calculators after a run, as a reader leaves them.

#include "CalculatorKeys.h"
#include "Scenes.h"

#include "chapters/TChapter_002.h"
#include "chapters/TChapter_007.h"

#include <memory>

namespace {

const SceneRegistration chapter2("calculator-chapter2", [](ShotContext &shot) {
    auto w = std::make_unique<TChapter_002>(shot.platform, shot.contents);
    ShowHarborBankRun(w.get());
    bool ok = shot.save(w.get(), QStringLiteral("chapter2-calculated"));
    // The longest payoff time the counter can hold, shown whole.
    FillCalculator(w.get(), QStringLiteral("Slow Pay"), QStringLiteral("0"), QStringLiteral("21474836.47"),
                   QStringLiteral("0.01"));
    PressCalculate(w.get());
    ok &= shot.save(w.get(), QStringLiteral("chapter2-longest"));
    return ok;
});

// A fresh window on page 5, given the same figures as chapter 2's first run so the two pictures
// can be compared.
const SceneRegistration chapter7("calculator-chapter7", [](ShotContext &shot) {
    auto w = std::make_unique<TChapter_007>(shot.platform, shot.contents);
    w->show();
    w->ShowPage(5);
    FillCalculator(w.get(), QStringLiteral("Harbor Bank"), QStringLiteral("18"), QStringLiteral("5000"),
                   QStringLiteral("125"));
    PressCalculate(w.get());
    return shot.save(w.get(), QStringLiteral("chapter7-calculated"));
});

} // namespace
