#include "chapters/CardsShown.h"

#include "chapters/MyCardsStore.h"
#include "chapters/ReadWithSwitch.h"
#include "content/ContentText.h"
#include "platform/ToQt.h"
#include "widgets/Look.h"
#include "widgets/PageParts.h"
#include "widgets/SpokenNotice.h"
#include "platform/Platform.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTimer>

#include <algorithm>

namespace {

const QRect SwitchBox(366, 432, 262, 26); // the window's lower right corner

// The line naming the cards a page shows, where the window's web address
// stands while the book's examples are shown: one line, the names cut to
// fit and said whole to a screen reader. Empty text hides it.
QLabel *AddShowingLine(QWidget *window)
{
    auto *line = new QLabel(window);
    line->setObjectName(QStringLiteral("ShowingLine"));
    line->setGeometry(22, 430, 338, 30);
    line->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    line->setFont(PixelFont(12, true));
    line->setIndent(6);
    line->setAutoFillBackground(true);
    SetInk(line, Colours::Maroon);
    line->hide();
    return line;
}

void SetShowingLine(QLabel *line, const QString &text)
{
    line->setAccessibleName(text);
    line->setToolTip(text);
    const int room = line->contentsRect().width() - 2 * line->indent();
    line->setText(line->fontMetrics().elidedText(text, Qt::ElideRight, room));
    line->setVisible(!text.isEmpty());
    if (!text.isEmpty())
        line->raise();
}

} // namespace

CardsShown::CardsShown(Reads reads, MyCardsStore *store, QWidget *window)
    : QObject(window), reads_(reads), store_(store), window_(window)
{
    if (store_) {
        switch_ = new ReadWithSwitch(*store_, window_);
        switch_->setGeometry(SwitchBox);
        connect(store_, &MyCardsStore::changed, this, [this] {
            readCards();
            emit changed();
        });
    }
    readCards();
}

void CardsShown::addPicker(QWidget *page, const QRect &labelBox, const QRect &box)
{
    pickerLabel_ = PageParts::textLabel(page, labelBox, QStringLiteral("Card shown:"), 12, true);
    picker_ = new QComboBox(page);
    picker_->setObjectName(QStringLiteral("CardPicker"));
    picker_->setAccessibleName(QStringLiteral("Card shown"));
    picker_->setGeometry(box);
    picker_->setFont(PixelFont(12));
    pickerLabel_->setBuddy(picker_);
    connect(picker_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0 || index == picked_)
            return;
        picked_ = index;
        readCards();
        emit changed();
    });
    fillPicker();
}

void CardsShown::addChooser(QWidget *page, const QRect &labelBox, const QRect &box)
{
    chooserLabel_ = PageParts::textLabel(page, labelBox, QStringLiteral("Cards shown, one to five:"), 12, true);
    chooserLabel_->setWordWrap(true);
    chooserLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    chooser_ = new QListWidget(page);
    chooser_->setObjectName(QStringLiteral("CardsShown"));
    chooser_->setAccessibleName(QStringLiteral("Cards shown"));
    chooser_->setGeometry(box);
    chooserBox_ = box;
    chooser_->setFont(PixelFont(12));
    // Only the checks choose: a lit row would read as a card shown.
    chooser_->setSelectionMode(QAbstractItemView::NoSelection);
    chooserLabel_->setBuddy(chooser_);
    connect(chooser_, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        toggleChosen(chooser_->row(item));
    });
    // Qt names the current row only when it moves, and with no row selected
    // a screen reader entering the list hears no card: name it once the
    // list's own focus has been told.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now != chooser_)
            return;
        QTimer::singleShot(0, chooser_, [list = chooser_] {
            if (!list->hasFocus() || list->currentRow() < 0 || !QAccessible::isActive())
                return;
            QAccessibleEvent event(list, QAccessible::Focus);
            event.setChild(list->currentRow());
            QAccessible::updateAccessibility(&event);
        });
    });
    fillChooser();
}

void CardsShown::fillChooser()
{
    if (!chooser_)
        return;
    const QSignalBlocker block(chooser_);
    const std::vector<BookCard> none;
    const std::vector<BookCard> &kept = store_ ? store_->Cards() : none;
    // Refilled in place while the count holds, so a toggle keeps the
    // reader's row and the item that changed is never deleted under Qt.
    if (chooser_->count() != int(kept.size())) {
        chooser_->clear();
        for (std::size_t k = 0; k < kept.size(); ++k)
            chooser_->addItem(QString());
        chooser_->setCurrentRow(kept.empty() ? -1 : 0);
    }
    for (std::size_t k = 0; k < kept.size(); ++k) {
        QListWidgetItem *item = chooser_->item(int(k));
        item->setText(ToQt(CardSummaryText(kept[k])));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        const CardChoice &chosen = store_->Chosen();
        const bool on = std::find(chosen.begin(), chosen.end(), int(k)) != chosen.end();
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    // Whole rows only, up to the height the page gives it.
    const int frame = 2 * chooser_->frameWidth(), row = std::max(chooser_->sizeHintForRow(0), 1);
    const int rows = std::clamp(int(kept.size()), 1, std::max((chooserBox_.height() - frame) / row, 1));
    chooser_->resize(chooserBox_.width(), frame + rows * row);
    const bool choosing = mine_ && kept.size() > 1;
    chooser_->setVisible(choosing);
    chooserLabel_->setVisible(choosing);
}

void CardsShown::toggleChosen(int place)
{
    if (!store_ || place < 0)
        return;
    const std::string refusal = CardChoiceRefusal(store_->Chosen(), place);
    if (!refusal.empty()) {
        fillChooser(); // the check goes back
        SpokenNotice::say(window_, ToQt(refusal));
        return;
    }
    // A choice that cannot be kept still holds for this run.
    const QString error = store_->SetChosen(ToggledCardChoice(store_->Chosen(), place));
    SpokenNotice::say(window_, line());
    if (!error.isEmpty())
        store_->platform().errorBox(window_, QStringLiteral("The cards shown change until you close the book, but "
                                                            "the choice could not be kept for next time.\n\n%1")
                                                 .arg(error));
}

void CardsShown::addShowingLine()
{
    if (store_ && !showingLine_)
        showingLine_ = AddShowingLine(window_);
}

void CardsShown::readCards()
{
    mine_ = store_ && store_->Choice() == ReadWith::MyCards;
    if (reads_ == Reads::CardSet) {
        cards_ = mine_ ? store_->CardSet() : TheBooksSampleCards();
    } else if (mine_) {
        const std::vector<BookCard> &kept = store_->Cards();
        picked_ = std::clamp(picked_, 0, int(kept.size()) - 1);
        cards_ = {kept[std::size_t(picked_)]};
    } else {
        cards_ = {TheBooksCard()};
    }
    fillPicker();
    fillChooser();
}

void CardsShown::fillPicker()
{
    if (!picker_)
        return;
    const QSignalBlocker block(picker_);
    picker_->clear();
    if (store_)
        for (const BookCard &c : store_->Cards())
            picker_->addItem(ToQt(CardSummaryText(c)));
    picker_->setCurrentIndex(mine_ ? picked_ : -1);
    const bool choosing = mine_ && picker_->count() > 1;
    picker_->setVisible(choosing);
    pickerLabel_->setVisible(choosing);
}

QString CardsShown::line() const
{
    if (!mine_)
        return QString();
    // A set is named card by card: the page's own table gives their figures.
    return ToQt(reads_ == Reads::CardSet ? ShowingCardNamesText(cards_) : ShowingCardsText(cards_));
}

void CardsShown::setLine(const QString &text, bool onPage)
{
    if (showingLine_)
        SetShowingLine(showingLine_, onPage ? text : QString());
    if (switch_)
        switch_->setShowingLine(text);
    if (chooser_)
        chooser_->setAccessibleDescription(text);
}

QLabel *CardsShown::addTemplate(QWidget *page, const QRect &box, const QString &resource, int pixelSize)
{
    const QString text = ContentText(resource);
    QLabel *label = PageParts::richText(page, box, text, PixelFont(pixelSize));
    prose_.append({label, text});
    return label;
}

void CardsShown::fillProse(const ProseFigures &figures, const QString &lead)
{
    for (const auto &[label, text] : std::as_const(prose_))
        label->setText(lead + ToQt(FillProse(text.toStdString(), figures)));
}
