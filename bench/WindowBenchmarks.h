#pragma once

// What the window benchmarks share: their baselines and their main().

#include "RatioReporter.h"
#include "chapters/TChapter_002.h"
#include "platform/QtPlatform.h"
#include "support/FakePlatform.h"
#include "widgets/ChapterFrame.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <string>
#include <utility>
#include <vector>

// Building a chapter frame with one empty page: what every chapter window
// costs before its own pages.
inline void BM_EmptyFrame(benchmark::State &state)
{
    FakePlatform platform;
    ChapterPlan plan;
    plan.pages = PlainPages(0, 1);
    for (auto _ : state) {
        ChapterFrame frame(plan, platform);
        benchmark::DoNotOptimize(frame.PageCount());
    }
}

// A whole Calculate click of chapter 2's calculator on the longest completing
// case (30 %, 10,000.00, 260.00: 3,144 months), through the real window drawn
// offscreen.
inline void BM_CalculateClick(benchmark::State &state)
{
    QtPlatform platform;
    TChapter_002 window(platform);
    window.show();
    window.ShowPage(8);
    const auto field = [&](const char *name) { return window.findChild<QLineEdit *>(QLatin1String(name)); };
    field("EditApr")->setText(QStringLiteral("30"));
    field("EditBal")->setText(QStringLiteral("10000"));
    field("EditPmt")->setText(QStringLiteral("260"));
    QCoreApplication::processEvents();
    auto *calculate = window.findChild<QPushButton *>(QStringLiteral("BtnGoFigure"));
    QLineEdit *payments = field("EditStdPayments");
    for (auto _ : state) {
        calculate->click(); // returns when the result fields are final
        if (payments->text() != QLatin1String("3,144"))
            state.SkipWithError("the run did not complete");
    }
}

// Runs the registered benchmarks offscreen and prints each {measured,
// baseline} pair's ratio at the end.
inline int RunWindowBenchmarks(int argc, char **argv, std::vector<std::pair<std::string, std::string>> ratios)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(std::move(ratios));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
