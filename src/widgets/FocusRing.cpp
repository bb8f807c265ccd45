#include "widgets/FocusRing.h"

#include "widgets/Look.h"

#include <QLabel>
#include <QPainter>

FocusRing::FocusRing(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusRing::surround(QWidget *item)
{
    item_ = item;
    if (!item) {
        hide();
        return;
    }
    // On a side where the rings would cover a caption's text (the names
    // under the bars) or leave the ground, they lie over the item's own edge.
    const QRect at = item->geometry();
    QMargins out(Width, Width, Width, Width);
    const QRect bands[] = {{at.left() - Width, at.top(), Width, at.height()},
                           {at.left(), at.top() - Width, at.width(), Width},
                           {at.right() + 1, at.top(), Width, at.height()},
                           {at.left(), at.bottom() + 1, at.width(), Width}};
    for (const QLabel *caption : parentWidget()->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!caption->isVisible() || caption->text().isEmpty())
            continue;
        if (bands[0].intersects(caption->geometry()))
            out.setLeft(0);
        if (bands[1].intersects(caption->geometry()))
            out.setTop(0);
        if (bands[2].intersects(caption->geometry()))
            out.setRight(0);
        if (bands[3].intersects(caption->geometry()))
            out.setBottom(0);
    }
    setGeometry(at.marginsAdded(out).intersected(parentWidget()->rect()));
    raise();
    show();
    update();
}

QColor FocusRing::colourAt(const QPoint &at) const
{
    // The topmost solid sibling there (the bars of a pair overlap), or the ground.
    const QObjectList &siblings = parentWidget()->children();
    for (auto it = siblings.crbegin(); it != siblings.crend(); ++it) {
        const auto *w = qobject_cast<const QWidget *>(*it);
        if (w && w != this && w->isVisible() && w->autoFillBackground() && w->geometry().contains(at))
            return w->palette().color(w->backgroundRole());
    }
    return parentWidget()->palette().color(QPalette::Window);
}

void FocusRing::paintEvent(QPaintEvent *)
{
    if (!item_)
        return;
    QPainter p(this);
    DrawFocusMarkOver(p, rect(), [this](const QPoint &at) { return colourAt(mapToParent(at)); });
}
