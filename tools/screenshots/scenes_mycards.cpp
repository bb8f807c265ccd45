// Chapters 3, 6 and 8 read with three readers' cards: one card, four
// everyday cards, and five cards with long names and large balances. The
// cards are kept in a data folder of the scene's own, never the desktop's.

#include "Scenes.h"

#include "chapters/ChapterFactory.h"
#include "chapters/MyCardsStore.h"
#include "platform/Platform.h"
#include "schedule/SnowballPlannerFile.h"
#include "widgets/ChapterFrame.h"
#include "widgets/HoverGraphItem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

BookCard card(const char *name, Working apr, Working balance, Working payment)
{
    return {name, StoreReal(apr), StoreReal(balance), StoreReal(payment)};
}

struct CardSet {
    const char *name;
    std::vector<BookCard> cards;
    CardChoice chosen = {}; // chapters 6 to 8's choice; empty for the first five
};

bool shootSet(ShotContext &shot, const CardSet &set)
{
    QTemporaryDir home;
    const QByteArray before = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    bool ok = true;
    {
        PlannerEntries entries;
        for (const BookCard &c : set.cards)
            entries = *WithCardKept(entries, c);
        const QString folder = shot.platform.appDataFolder();
        QFile file(QDir(folder).filePath(QLatin1String(PlannerAutosaveName)));
        ok = !folder.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(PlannerFileBytes(entries)) > 0;
        file.close();
        MyCardsStore store(shot.platform);
        store.SetChoice(ReadWith::MyCards);
        if (!set.chosen.empty())
            store.SetChosen(set.chosen);
        ChapterServices services;
        services.myCards = &store;
        const auto open = [&](int chapter) {
            return std::unique_ptr<ChapterFrame>(CreateChapterWindow(chapter, shot.platform, shot.contents, services));
        };
        const QString prefix = QStringLiteral("mycards-%1-").arg(QLatin1String(set.name));
        {
            auto w = open(3);
            w->show();
            w->ShowPage(6);
            ok &= shot.save(w.get(), prefix + QStringLiteral("chapter3-page6"));
        }
        {
            auto w = open(6);
            w->show();
            ok &= shot.save(w.get(), prefix + QStringLiteral("chapter6-page1"));
            w->ShowPage(5);
            if (auto *bar = w->findChild<HoverGraphItem *>(QStringLiteral("Card1")))
                emit bar->pointed();
            ok &= shot.save(w.get(), prefix + QStringLiteral("chapter6-page5"));
            w->ShowPage(8);
            ok &= shot.save(w.get(), prefix + QStringLiteral("chapter6-page8"));
        }
        {
            auto w = open(8);
            w->show();
            w->ShowPage(3);
            for (int k = 1; k <= 2; ++k)
                if (auto *stage = w->findChild<HoverGraphItem *>(QStringLiteral("PieImage%1").arg(k)))
                    emit stage->pointed();
            ok &= shot.save(w.get(), prefix + QStringLiteral("chapter8-page3"));
            w->ShowPage(8);
            const auto bars = w->findChildren<HoverGraphItem *>();
            for (HoverGraphItem *bar : bars)
                if (bar->isVisible() && !bar->objectName().startsWith(QLatin1String("Pie"))) {
                    emit bar->pointed();
                    break;
                }
            ok &= shot.save(w.get(), prefix + QStringLiteral("chapter8-page8"));
            if (!set.chosen.empty()) {
                // The chooser, then a pledge of the reader's own in place of $50.
                w->ShowPage(1);
                ok &= shot.save(w.get(), prefix + QStringLiteral("chapter8-page1"));
                if (auto *own = w->findChild<QSpinBox *>(QStringLiteral("OwnPledge")))
                    own->setValue(40);
                w->ShowPage(4);
                ok &= shot.save(w.get(), prefix + QStringLiteral("chapter8-page4"));
                w->ShowPage(5);
                ok &= shot.save(w.get(), prefix + QStringLiteral("chapter8-page5-pledge"));
                w->ShowPage(8);
                for (HoverGraphItem *bar : w->findChildren<HoverGraphItem *>())
                    if (bar->isVisible() && !bar->objectName().startsWith(QLatin1String("Pie"))) {
                        emit bar->pointed();
                        break;
                    }
                ok &= shot.save(w.get(), prefix + QStringLiteral("chapter8-page8-pledge"));
            }
        }
        QFile::remove(QDir(folder).filePath(QStringLiteral("read-with.txt")));
        QFile::remove(QDir(folder).filePath(QStringLiteral("cards-shown.txt")));
    }
    if (before.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", before);
    return ok;
}

const SceneRegistration mycards("mycards", [](ShotContext &shot) {
    const CardSet sets[] = {
        {"one", {card("Visa", 22.9L, 3200, 96)}},
        {"four",
         {card("Visa", 22.9L, 3200, 96), card("Store", 26.99L, 640, 25), card("Discover", 15.5L, 5400, 108),
          card("Amex", 19.24L, 1875, 56)}},
        {"five",
         {card("Capital Platinum Rewards", 29.99L, 24999.99L, 625.50L), card("Department Store Card", 26.99L, 18750, 470),
          card("Gas Station Visa", 24.5L, 9800, 245), card("Credit Union", 13.9L, 21000, 500),
          card("Airline Miles", 19.24L, 15000, 375)}},
        // Three of seven chosen: the store card, the gas card and the loan-like credit union card.
        {"seven",
         {card("Visa", 22.9L, 3200, 96), card("Store", 26.99L, 640, 25), card("Discover", 15.5L, 5400, 108),
          card("Amex", 19.24L, 1875, 56), card("Gas", 24.5L, 980, 30), card("Union", 13.9L, 2100, 60),
          card("Mastercard", 21.49L, 4300, 120)},
         {1, 4, 5}},
    };
    bool ok = true;
    for (const CardSet &set : sets)
        ok &= shootSet(shot, set);
    return ok;
});

} // namespace
