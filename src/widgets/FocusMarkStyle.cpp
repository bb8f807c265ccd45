#include "widgets/FocusMarkStyle.h"

#include "widgets/FocusRing.h"
#include "widgets/Look.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

namespace {

bool keyboardFocused(const QStyleOption *option, const QWidget *widget)
{
    constexpr QStyle::State shown = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange | QStyle::State_Enabled;
    return widget && (option->state & shown) == shown;
}

void markEdge(QPainter *painter, const QStyleOption *option, QPalette::ColorRole face)
{
    DrawFocusMark(*painter, option->rect, option->palette.color(QPalette::Window), option->palette.color(face));
}

// The controls whose whole edge carries the mark, so the style's own inner
// outline is left out for them.
bool markedAtEdge(const QWidget *widget)
{
    return widget->inherits("QAbstractButton") || widget->inherits("QComboBox") || widget->inherits("QAbstractSpinBox")
           || widget->inherits("QLineEdit");
}

bool ringed(const QWidget *widget)
{
    if (const auto *view = qobject_cast<const QAbstractItemView *>(widget))
        return !view->currentIndex().isValid();
    return qobject_cast<const QLabel *>(widget) != nullptr;
}

} // namespace

FocusMarkStyle::FocusMarkStyle() = default;

void FocusMarkStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                   const QWidget *widget) const
{
    // The style's own outline gives way to the mark, drawn with the control
    // (or, in a table, with the cell, whose ground only the cell knows). A
    // table's cell asks for the outline as if keys were used: the window
    // says whether they were.
    if (element == PE_FrameFocusRect && widget && widget->window()->testAttribute(Qt::WA_KeyboardFocusChange)
        && (markedAtEdge(widget) || qobject_cast<const QAbstractItemView *>(widget)))
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element == PE_PanelLineEdit && keyboardFocused(option, widget)) {
        // A field of its own; the field inside a spin box or a list has no
        // frame and leaves the mark to its control.
        const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
        if (frame && frame->lineWidth > 0)
            markEdge(painter, option, QPalette::Base);
    }
}

void FocusMarkStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    constexpr State focused = State_HasFocus | State_KeyboardFocusChange;
    if (!widget || (option->state & focused) != focused)
        return;
    switch (element) {
    case CE_ItemViewItem:
        // A cell that cannot be chosen (a figure in a schedule) still shows
        // where the keys are.
        if (const auto *item = qstyleoption_cast<const QStyleOptionViewItem *>(option);
            item && qobject_cast<const QAbstractItemView *>(widget)) {
            const QColor ground = item->backgroundBrush.style() != Qt::NoBrush ? item->backgroundBrush.color()
                                  : (option->state & State_Selected) ? option->palette.color(QPalette::Highlight)
                                                                     : option->palette.color(QPalette::Base);
            // Inside the cell's edge, on its own ground, whatever its neighbours.
            DrawFocusMark(*painter, option->rect.adjusted(1, 1, -1, -1), ground, ground);
        }
        break;
    case CE_PushButton:
        if (option->state & State_Enabled)
            markEdge(painter, option, QPalette::Button);
        break;
    case CE_CheckBox:
    case CE_RadioButton:
        if (option->state & State_Enabled)
            markEdge(painter, option, QPalette::Window);
        break;
    default: break;
    }
}

void FocusMarkStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                        const QWidget *widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (!keyboardFocused(option, widget))
        return;
    switch (control) {
    case CC_SpinBox: markEdge(painter, option, QPalette::Base); break;
    case CC_ComboBox: {
        const auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option);
        markEdge(painter, option, combo && combo->editable ? QPalette::Base : QPalette::Button);
        break;
    }
    case CC_ToolButton: markEdge(painter, option, QPalette::Button); break;
    default: break;
    }
}

void FocusMarkStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    if (qobject_cast<QLabel *>(widget) || qobject_cast<QAbstractItemView *>(widget))
        widget->installEventFilter(this);
}

void FocusMarkStyle::unpolish(QWidget *widget)
{
    widget->removeEventFilter(this);
    QProxyStyle::unpolish(widget);
}

bool FocusMarkStyle::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        // Only a focused control the keys reach wears the ring (a page turn
        // moves and hides a great many texts); after the event, since a
        // table takes its current cell as the focus comes.
        if ((widget->focusPolicy() & Qt::TabFocus)
            && (widget->hasFocus() || event->type() == QEvent::FocusOut))
            QMetaObject::invokeMethod(this, [w = QPointer<QWidget>(widget)] { follow(w); }, Qt::QueuedConnection);
        break;
    default: break;
    }
    return QProxyStyle::eventFilter(watched, event);
}

void FocusMarkStyle::follow(QWidget *widget)
{
    if (!widget || !widget->parentWidget())
        return;
    QWidget *ground = widget->parentWidget();
    auto *ring = ground->findChild<FocusRing *>(QStringLiteral("FocusMarkRing"), Qt::FindDirectChildrenOnly);
    const bool shown = widget->isVisible() && KeyboardFocusShown(widget) && ringed(widget);
    if (shown && !ring) {
        ring = new FocusRing(ground);
        ring->setObjectName(QStringLiteral("FocusMarkRing"));
    }
    if (shown)
        ring->surround(widget);
    else if (ring && ring->item() == widget)
        ring->surround(nullptr);
}

void UseFocusMarks()
{
    // Without a base style the proxy takes the desktop's own, as the
    // application would have.
    QApplication::setStyle(new FocusMarkStyle);
}
