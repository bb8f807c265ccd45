// The two calculators after a run, as a reader leaves them.

#include "Scenes.h"

#include "chapters/TChapter_002.h"
#include "chapters/TChapter_007.h"
#include "chapters/calculator/CalculatorFields.h"

#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {

void fill(CalculatorFields *f, const QString &name, const QString &apr, const QString &balance,
          const QString &payment)
{
    f->EditName->setText(name);
    f->EditApr->setText(apr);
    f->EditBal->setText(balance);
    f->EditPmt->setText(payment);
}

const SceneRegistration chapter2("calculator-chapter2", [](ShotContext &shot) {
    auto w = std::make_unique<TChapter_002>(shot.platform, shot.contents);
    w->show();
    w->ShowPage(8);
    fill(w->Fields, QStringLiteral("Harbor Bank"), QStringLiteral("18"), QStringLiteral("5000"),
         QStringLiteral("125"));
    w->BtnGoFigure->click();
    bool ok = shot.save(w.get(), QStringLiteral("chapter2-calculated"));
    // The longest payoff time the counter can hold, shown whole.
    fill(w->Fields, QStringLiteral("Slow Pay"), QStringLiteral("0"), QStringLiteral("21474836.47"),
         QStringLiteral("0.01"));
    w->BtnGoFigure->click();
    ok &= shot.save(w.get(), QStringLiteral("chapter2-longest"));
    return ok;
});

const SceneRegistration chapter7("calculator-chapter7", [](ShotContext &shot) {
    auto w = std::make_unique<TChapter_007>(shot.platform, shot.contents);
    w->show();
    w->ShowPage(5);
    fill(w->Fields, QStringLiteral("Harbor Bank"), QStringLiteral("18"), QStringLiteral("5000"),
         QStringLiteral("125"));
    w->BtnCalculate->click();
    return shot.save(w.get(), QStringLiteral("chapter7-calculated"));
});

} // namespace
