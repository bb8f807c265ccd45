#include "widgets/RoomyScrollArea.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPointer>
#include <algorithm>

namespace {

// The control's whole rect, not its text cursor's (which ensureWidgetVisible
// takes, and a chart or table reports oddly); one taller than the view shows
// as much as the view holds.
void BringIntoView(QScrollArea &area, const QWidget &control)
{
    QRect r(control.mapTo(area.widget(), QPoint()), control.size());
    // A table wider than the view: its current cell, where the focus is.
    if (const auto *view = qobject_cast<const QAbstractItemView *>(&control); view && view->currentIndex().isValid()) {
        const QRect cell = view->visualRect(view->currentIndex());
        r = QRect(view->viewport()->mapTo(area.widget(), cell.topLeft()), cell.size());
    }
    const int xMargin = std::clamp((area.viewport()->width() - r.width()) / 2, 0, 20);
    const int yMargin = std::clamp((area.viewport()->height() - r.height()) / 2, 0, 20);
    area.ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + xMargin, r.height() / 2 + yMargin);
}

} // namespace

RoomyScrollArea::RoomyScrollArea(QWidget *page, QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus); // the page's controls are the Tab stops
    setWidgetResizable(true);
    setWidget(page);
    // After the event: a scroll area inside the page scrolls to the control
    // first, and this one then brings where it came to into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        QMetaObject::invokeMethod(this, [this, now = QPointer<QWidget>(now)] { showFocused(now); }, Qt::QueuedConnection);
    });
}

QSize RoomyScrollArea::sizeHint() const
{
    // QScrollArea caps its hint at a few dozen lines of text; this one is the
    // page's own, so the window opens as large as the page asks.
    QSize size = widget()->sizeHint().expandedTo(widget()->minimumSizeHint());
    const int frame = 2 * frameWidth();
    return size + QSize(frame, frame);
}

void RoomyScrollArea::showFocused(QWidget *now)
{
    if (!now || !widget()->isAncestorOf(now))
        return;
    // A scroll area inside the page first, then this one.
    for (QWidget *w = now->parentWidget(); w && w != this; w = w->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(w); area && area->widget() && area->widget()->isAncestorOf(now))
            BringIntoView(*area, *now);
    BringIntoView(*this, *now);
}
