// The two calculators after a run, as a reader leaves them.

#include "Scenes.h"

#include "chapters/TChapter_002.h"
#include "chapters/TChapter_007.h"

#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {

void fill(QWidget *w, const QString &name, const QString &apr, const QString &balance, const QString &payment)
{
    const auto field = [w](const char *n) { return w->findChild<QLineEdit *>(QLatin1String(n)); };
    field("EditName")->setText(name);
    field("EditApr")->setText(apr);
    field("EditBal")->setText(balance);
    field("EditPmt")->setText(payment);
}

void calculate(QWidget *w)
{
    auto *button = w->findChild<QPushButton *>(QStringLiteral("BtnGoFigure"));
    (button ? button : w->findChild<QPushButton *>(QStringLiteral("BtnCalculate")))->click();
}

const SceneRegistration chapter2("calculator-chapter2", [](ShotContext &shot) {
    auto w = std::make_unique<TChapter_002>(shot.platform, shot.contents);
    w->show();
    w->ShowPage(8);
    fill(w.get(), QStringLiteral("Harbor Bank"), QStringLiteral("18"), QStringLiteral("5000"),
         QStringLiteral("125"));
    calculate(w.get());
    bool ok = shot.save(w.get(), QStringLiteral("chapter2-calculated"));
    // The longest payoff time the counter can hold, shown whole.
    fill(w.get(), QStringLiteral("Slow Pay"), QStringLiteral("0"), QStringLiteral("21474836.47"),
         QStringLiteral("0.01"));
    calculate(w.get());
    ok &= shot.save(w.get(), QStringLiteral("chapter2-longest"));
    return ok;
});

const SceneRegistration chapter7("calculator-chapter7", [](ShotContext &shot) {
    auto w = std::make_unique<TChapter_007>(shot.platform, shot.contents);
    w->show();
    w->ShowPage(5);
    fill(w.get(), QStringLiteral("Harbor Bank"), QStringLiteral("18"), QStringLiteral("5000"),
         QStringLiteral("125"));
    calculate(w.get());
    return shot.save(w.get(), QStringLiteral("chapter7-calculated"));
});

} // namespace
