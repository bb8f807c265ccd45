#pragma once

#include "payoff/MyCards.h"

#include <QWidget>

class MyCardsStore;
class QButtonGroup;
class QRadioButton;

// "Read with: the book's examples / my cards" in a worked-example page's
// corner: two radio buttons, one Tab stop, the arrows switch between them.
// It shows only while the reader keeps cards, and keeps the book-wide choice
// in the store; every switch in the book follows the store.
class ReadWithSwitch : public QWidget {
    Q_OBJECT
public:
    ReadWithSwitch(MyCardsStore &store, QWidget *parent);

    // What the page now says of the cards it shows, spoken with the switch.
    void setShowingLine(const QString &line);

private:
    void follow();

    MyCardsStore &store_;
    QButtonGroup *group_ = nullptr;
    QRadioButton *book_ = nullptr;
    QRadioButton *mine_ = nullptr;
};
