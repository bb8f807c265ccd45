#pragma once

#include "payoff/BookCard.h"
#include "payoff/PageProse.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QRect>
#include <QString>

#include <vector>

class MyCardsStore;
class QComboBox;
class QListWidget;
class QLabel;
class QWidget;
class ReadWithSwitch;

// The card or cards a worked-example window shows: the book's own, or the
// reader's under "Read with: my cards". It owns the switch in the window's
// corner, the line naming the cards, the list that picks one card (chapters
// 3 to 5) or the cards of the set (6 to 8) and the page's prose templates; the chapter keeps its tables and
// figures and redraws them on changed(). Without a store the book's
// examples are shown and nothing is added.
// Where chapters 6 to 8 put the list of cards shown: under the first
// page's prose.
inline const QRect ChooserLabelBox(24, 272, 96, 36);
inline const QRect ChooserBox(124, 270, 376, 70);

class CardsShown : public QObject {
    Q_OBJECT
public:
    enum class Reads { OneCard, CardSet };

    CardsShown(Reads reads, MyCardsStore *store, QWidget *window);

    // "Card shown:" and its list on `page`, shown while more than one card
    // is kept and my cards are read.
    void addPicker(QWidget *page, const QRect &labelBox, const QRect &box);
    // "Cards shown:" and the list of my cards on `page`, each checked that
    // the set shows (chapters 6 to 8 share one choice); shown while more
    // than one card is kept and my cards are read.
    void addChooser(QWidget *page, const QRect &labelBox, const QRect &box);
    // The line naming the cards, over the window's web address.
    void addShowingLine();

    bool mine() const { return mine_; }
    MyCardsStore *store() const { return store_; }
    ReadWithSwitch *readWith() const { return switch_; }
    // The one card shown (OneCard), or the set (CardSet).
    const BookCard &card() const { return cards_.front(); }
    const std::vector<BookCard> &cards() const { return cards_; }

    // What the page says of the cards it shows: empty with the book's own.
    QString line() const;
    // Puts `text` in the switch's description and, unless the page has
    // no line (`onPage` false), on the showing line.
    void setLine(const QString &text, bool onPage = true);

    // A prose label filled from `resource`, a template over named figures.
    QLabel *addTemplate(QWidget *page, const QRect &box, const QString &resource, int pixelSize);
    // Fills every template, each opened by `lead` (HTML) when it is given.
    void fillProse(const ProseFigures &figures, const QString &lead = QString());
    // Forgets the templates, whose labels the chapter is rebuilding.
    void clearTemplates() { prose_.clear(); }

signals:
    // The cards shown changed: the reading choice, the kept cards or the
    // picked card.
    void changed();

private:
    void readCards();
    void fillPicker();
    void fillChooser();
    void toggleChosen(int place);

    Reads reads_;
    MyCardsStore *store_ = nullptr;
    QWidget *window_ = nullptr;
    ReadWithSwitch *switch_ = nullptr;
    QLabel *showingLine_ = nullptr;
    QComboBox *picker_ = nullptr;
    QLabel *pickerLabel_ = nullptr;
    QListWidget *chooser_ = nullptr;
    QLabel *chooserLabel_ = nullptr;
    QRect chooserBox_;
    QList<QPair<QLabel *, QString>> prose_; // each prose label and its template
    std::vector<BookCard> cards_;
    bool mine_ = false;
    int picked_ = 0;
};
