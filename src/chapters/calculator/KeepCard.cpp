#include "chapters/calculator/KeepCard.h"

#include "chapters/MyCardsStore.h"
#include "platform/Platform.h"
#include "platform/ToQt.h"
#include "widgets/Look.h"

#include <QDir>
#include <QPushButton>

QPushButton *KeepCardButton(QWidget *page, const QRect &box)
{
    auto *b = new QPushButton(QStringLiteral("Keep this card"), page);
    b->setObjectName(QStringLiteral("BtnKeepCard"));
    b->setAccessibleDescription(QStringLiteral("Adds this card to My cards, to read the chapters with it"));
    b->setFont(PixelFont(12, true));
    b->setAutoDefault(false);
    b->setGeometry(box);
    b->setEnabled(false);
    return b;
}

void KeepCard(MyCardsStore &store, const BookCard &card, QWidget *over)
{
    const QString error = store.KeepCard(card);
    if (!error.isEmpty()) {
        store.platform().beep();
        store.platform().errorBox(over, QStringLiteral("The card was not added to My cards.\n\n%1").arg(error));
        return;
    }
    BookCard named = card;
    if (named.Name.empty())
        named.Name = store.Cards().empty() ? std::string("Your card") : store.Cards().back().Name;
    store.platform().informationBox(
        over, QStringLiteral("My cards"),
        QStringLiteral("%1 is kept in My cards.\n\nChapters 3 to 8 can be read with it: choose \"my cards\" beside "
                       "\"Read with\" on the contents window or on a worked-example page. The snowball planner "
                       "keeps My cards in\n%2")
            .arg(ToQt(CardSummaryText(named)), QDir::toNativeSeparators(store.CardsPath())));
}
