#include "schedule/SnowballPlannerCardTable.h"

#include "schedule/SnowballPlannerCardsModel.h"
#include "schedule/SnowballPlannerCellDelegate.h"
#include "widgets/SpokenNotice.h"

#include <QAccessible>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace {

// While it lives, the focus event Qt raises for `view` itself (not for one
// of its cells) reaches no screen reader; every other event passes on.
class ViewFocusUnsaid {
public:
    explicit ViewFocusUnsaid(QObject *view)
    {
        view_ = view;
        previous_ = QAccessible::installUpdateHandler(&pass);
    }
    ~ViewFocusUnsaid()
    {
        QAccessible::installUpdateHandler(previous_);
        view_ = nullptr;
    }
    ViewFocusUnsaid(const ViewFocusUnsaid &) = delete;
    ViewFocusUnsaid &operator=(const ViewFocusUnsaid &) = delete;

private:
    static void pass(QAccessibleEvent *event)
    {
        if (event->type() == QAccessible::Focus && event->object() == view_ && event->child() < 0)
            return;
        if (previous_) {
            previous_(event);
            return;
        }
        // To the bridge, as with no handler installed.
        QAccessible::installUpdateHandler(nullptr);
        QAccessible::updateAccessibility(event);
        QAccessible::installUpdateHandler(&pass);
    }

    static inline QObject *view_ = nullptr;
    static inline QAccessible::UpdateHandler previous_ = nullptr;
};

} // namespace

SnowballPlannerCardTable::SnowballPlannerCardTable(SnowballPlannerCardsModel *cards, QWidget *parent)
    : QTableView(parent), cards_(cards)
{
    setModel(cards);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    auto *delegate = new SnowballPlannerCellDelegate(this);
    setItemDelegate(delegate);
    connect(delegate, &SnowballPlannerCellDelegate::fieldLeft, this, &SnowballPlannerCardTable::stepField);
    connect(delegate, &SnowballPlannerCellDelegate::tableLeft, this, [this](int step) { focusNextPrevChild(step > 0); });
}

void SnowballPlannerCardTable::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) && (event->modifiers() & Qt::ControlModifier)) {
        focusNextPrevChild(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
        return;
    }
    QTableView::keyPressEvent(event);
}

void SnowballPlannerCardTable::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    {
        // Back from an editor the focus is the table's, and a screen reader
        // would name the whole table again ("Your cards. table with 3 rows
        // 6 columns.") before anything else.
        const ViewFocusUnsaid unsaid(this);
        QTableView::closeEditor(editor, hint);
    }
    // The reader wants the cell typed, as it now reads. A refused text
    // opens again instead, and speaks for itself.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus() && state() != EditingState && currentIndex().isValid())
            SpokenNotice::say(this, currentIndex().data(Qt::AccessibleTextRole).toString());
    });
}

void SnowballPlannerCardTable::editCell(int row, int column)
{
    const QModelIndex cell = cards_->index(row, column);
    if (!cell.isValid())
        return;
    setCurrentIndex(cell);
    setFocus(Qt::OtherFocusReason);
    edit(cell);
    if (auto *editor = qobject_cast<QLineEdit *>(indexWidget(cell)))
        editor->selectAll();
}

void SnowballPlannerCardTable::reopen(int row, int column)
{
    // Opening the first refused cell may close another editor whose text is
    // refused too: that one keeps its text, and the first stays open.
    if (reopening_)
        return;
    reopening_ = true;
    setCurrentIndex(cards_->index(row, column));
    setFocus(Qt::OtherFocusReason);
    // After the event round: a refusal found as an edit ends arrives while
    // that editor is still closing.
    QTimer::singleShot(0, this, [this, row, column] {
        if (currentIndex() == cards_->index(row, column))
            editCell(row, column);
        reopening_ = false;
    });
}

void SnowballPlannerCardTable::stepField(int step)
{
    if (reopening_)
        return;
    const int columns = cards_->columnCount();
    const QModelIndex at = currentIndex();
    // The four fields every card needs make the form; a card's promotional
    // cells are optional, reached with the arrow keys, and Tab from there
    // goes on to the next card.
    int row = at.row(), column = at.column();
    const auto payment = int(PlannerColumn::Payment), last = int(PlannerColumn::PromoLast);
    if (step > 0 && (column == payment || column == last))
        ++row, column = int(PlannerColumn::Name);
    else if (step < 0 && column == int(PlannerColumn::Name))
        --row, column = payment;
    else
        column += step;
    const int field = row * columns + column;
    if (field < 0) {
        focusNextPrevChild(false);
        return;
    }
    if (field >= cards_->rowCount() * columns) {
        emit newCardWanted();
        if (field >= cards_->rowCount() * columns) { // twelve cards: the form ends here
            focusNextPrevChild(true);
            return;
        }
    }
    editCell(field / columns, field % columns);
}
