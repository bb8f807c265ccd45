#pragma once

// Twelve cards typed into a planner, which keeps them in its data folder for
// the next planner to open with: the most the planner takes.

#include "payoff/SnowballPlanModel.h"
#include "platform/Platform.h"
#include "schedule/SnowballPlanner.h"

#include "WindowBenchmarks.h"

#include <QAbstractItemModel>
#include <QStringList>
#include <QTableView>

inline void TypeTwelveCards(Platform &platform)
{
    SnowballPlanner window(platform);
    QAbstractItemModel *cards = window.findChild<QTableView *>(QStringLiteral("PlanCards"))->model();
    for (int r = cards->rowCount(); r < MaximumPlanCards; ++r)
        window.BtnAddCardClick();
    for (int r = 0; r < MaximumPlanCards; ++r) {
        const QStringList texts{QStringLiteral("Card %1").arg(r + 1), QStringLiteral("12"), QStringLiteral("10000"),
                                QStringLiteral("100.85")};
        for (int c = 0; c < texts.size(); ++c)
            cards->setData(cards->index(r, c), texts[c]);
    }
    SettleWindow(Until::Idle);
}
