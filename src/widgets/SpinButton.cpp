#include "widgets/SpinButton.h"

#include <QToolButton>

namespace {

QToolButton *arrowButton(Qt::ArrowType arrow, const QString &name, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setArrowType(arrow);
    b->setAccessibleName(name);
    b->setFocusPolicy(Qt::NoFocus);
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
    resize(16, 28);
}

void SpinButton::resizeEvent(QResizeEvent *)
{
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}
