#include "widgets/SpinButton.h"

#include "widgets/SpokenNotice.h"

#include <QKeyEvent>
#include <QToolButton>

namespace {

QToolButton *arrowButton(Qt::ArrowType arrow, const QString &name, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setArrowType(arrow);
    b->setAccessibleName(name);
    b->setFocusPolicy(Qt::TabFocus); // a click steps without taking the focus
    b->setAutoRepeat(true);
    b->setAutoRepeatDelay(400);
    b->setAutoRepeatInterval(100);
    return b;
}

} // namespace

SpinButton::SpinButton(QWidget *parent)
    : QWidget(parent),
      up_(arrowButton(Qt::UpArrow, QStringLiteral("Up"), this)),
      down_(arrowButton(Qt::DownArrow, QStringLiteral("Down"), this))
{
    // A press steps at once; while held, the auto-repeat presses the button
    // again (first after 400 ms, then every 100 ms); the release adds nothing.
    connect(up_, &QToolButton::pressed, this, &SpinButton::UpClick);
    connect(down_, &QToolButton::pressed, this, &SpinButton::DownClick);
    up_->installEventFilter(this);
    down_->installEventFilter(this);
    resize(16, 28);
}

void SpinButton::setArrowNames(const QString &up, const QString &down)
{
    up_->setAccessibleName(up);
    down_->setAccessibleName(down);
}

void SpinButton::setValueText(const QString &text)
{
    // The description of the focused arrow is what a screen reader says as
    // the focus arrives; a step under the focus is told by the notice where
    // the arrow cannot say its new description itself.
    const bool changed = up_->accessibleDescription() != text;
    up_->setAccessibleDescription(text);
    down_->setAccessibleDescription(text);
    if (changed && (up_->hasFocus() || down_->hasFocus()) && !SpokenNotice::focusSpeaksItsChanges())
        SpokenNotice::say(this, text);
}

bool SpinButton::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == up_ || watched == down_)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up) {
            emit UpClick();
            return true;
        }
        if (key == Qt::Key_Down) {
            emit DownClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SpinButton::resizeEvent(QResizeEvent *)
{
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}
