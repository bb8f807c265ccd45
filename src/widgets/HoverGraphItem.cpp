#include "widgets/HoverGraphItem.h"

#include "widgets/FocusRing.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

HoverGraphItem::HoverGraphItem(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
}

void HoverGraphItem::setPicture(const QPixmap &picture)
{
    picture_ = picture;
    update();
}

void HoverGraphItem::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The picture is stretched to fill the item, whatever its own size.
    if (!picture_.isNull())
        p.drawPixmap(rect(), picture_);
}

void HoverGraphItem::showRing(bool shown)
{
    // One ring per parent, shared by the items on it; only one has the focus.
    QWidget *ground = parentWidget();
    if (!ground)
        return;
    // Only direct children are searched, so a ring deeper in the tree, belonging to another
    // parent, is not borrowed.
    auto *ring = ground->findChild<FocusRing *>(QString(), Qt::FindDirectChildrenOnly);
    if (!ring) {
        if (!shown)
            return;
        ring = new FocusRing(ground);
    }
    // An item takes the ring down only if it holds it; otherwise hiding one bar would erase the
    // outline of another that has the focus.
    if (shown)
        ring->surround(this);
    else if (ring->item() == this)
        ring->surround(nullptr);
}

void HoverGraphItem::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    showRing(false);
}

void HoverGraphItem::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    emit pointed();
}

void HoverGraphItem::keyPressEvent(QKeyEvent *event)
{
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        step = 1;
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        step = -1;
        break;
    case Qt::Key_Home:
    case Qt::Key_End:
        if (keys_)
            keys_->focusEnd(event->key() == Qt::Key_End);
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    if (keys_)
        keys_->step(this, step);
    event->accept();
}

void HoverGraphItem::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    showRing(true);
    emit pointed();
}

void HoverGraphItem::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    // Switching to another window keeps the outline, as the focus stays.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        showRing(false);
    // Switching to another window leaves the focus where it was.
    if (keys_ && event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        keys_->focusLeft(QApplication::focusWidget());
}

bool HoverGraphItem::focusNextPrevChild(bool next)
{
    if (keys_ && keys_->leave(this, next))
        return true;
    return QWidget::focusNextPrevChild(next);
}

void HoverGraphKeys::add(HoverGraphItem *item)
{
    items_.append(item);
    item->setKeys(this);
}

bool HoverGraphKeys::contains(const QWidget *widget) const
{
    // Deleted items read as null and are skipped, so a null widget matches nothing and
    // focusLeft(nullptr) emits left.
    for (const auto &item : items_)
        if (item && item == widget)
            return true;
    return false;
}

bool HoverGraphKeys::step(HoverGraphItem *from, int step)
{
    const auto at = items_.indexOf(QPointer<HoverGraphItem>(from));
    if (at < 0 || step == 0)
        return false;
    // Hidden, disabled and deleted items are passed over: from item 0 with item 1 hidden, a step
    // of 1 lands on item 2. From the last item the loop does not run.
    for (auto i = at + step; i >= 0 && i < items_.size(); i += step) {
        HoverGraphItem *item = items_.at(i);
        if (item && item->isVisible() && item->isEnabled()) {
            item->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return false;
}

bool HoverGraphKeys::focusEnd(bool last)
{
    for (qsizetype k = 0; k < items_.size(); ++k) {
        HoverGraphItem *item = items_.at(last ? items_.size() - 1 - k : k);
        if (item && item->isVisible() && item->isEnabled()) {
            item->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return false;
}

bool HoverGraphKeys::leave(HoverGraphItem *from, bool forward)
{
    QWidget *w = from;
    // The focus chain is a ring; a lap without a Tab stop outside the group
    // leaves the focus where it is.
    for (int guard = 0; guard < 10000; ++guard) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == from)
            return false;
        // The chain spans the group's own items too, and stopping at one would turn Tab into
        // another arrow key.
        if (contains(w) || w->window() != from->window())
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()) {
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

void HoverGraphKeys::focusLeft(QWidget *to)
{
    if (!contains(to))
        emit left();
}
