#include "print/PrintProgressWindow.h"

#include "numeric/NumberText.h"
#include "platform/Clock.h"
#include "platform/Screen.h"
#include "platform/ToQt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

PrintProgressWindow::PrintProgressWindow(Screen &screen, Clock &clock, const QString &document, QWidget *parent)
    : QDialog(parent), screen_(screen), clock_(clock)
{
    setObjectName(QStringLiteral("PrintProgress"));
    setWindowTitle(QStringLiteral("Printing the %1").arg(document));
    setWindowModality(Qt::ApplicationModal);
    auto *column = new QVBoxLayout(this);
    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("PrintProgressText"));
    text_->setTextFormat(Qt::PlainText);
    text_->setAccessibleName(QStringLiteral("Print progress"));
    // Its text changes every page: at a fixed size, as wide as the longest,
    // the label never asks the window to lay itself out again.
    text_->setText(QStringLiteral("Printing page 88,888 of 88,888"));
    text_->setFixedSize(text_->sizeHint());
    text_->clear();
    column->addWidget(text_);
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("PrintProgressBar"));
    bar_->setAccessibleName(QStringLiteral("Pages printed"));
    bar_->setTextVisible(true);
    bar_->setFormat(QStringLiteral("%v of %m pages"));
    column->addWidget(bar_);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("BtnCancelPrint"));
    cancel_->setAutoDefault(false);
    cancel_->setAccessibleName(QStringLiteral("Cancel printing"));
    buttons->addWidget(cancel_);
    column->addLayout(buttons);
    connect(cancel_, &QPushButton::clicked, this, &PrintProgressWindow::reject);
}

void PrintProgressWindow::reject()
{
    cancelled_ = true;
    setUpdatesEnabled(true);
    text_->setText(QStringLiteral("Cancelling..."));
}

bool PrintProgressWindow::pageStarting(int page, int pages)
{
    if (cancelled_)
        return false;
    if (pages <= 1)
        return true;
    const bool first = !isVisible();
    if (first) {
        bar_->setRange(0, pages);
        show();
        cancel_->setFocus(Qt::OtherFocusReason);
    }
    text_->setText(QStringLiteral("Printing page %1 of %2").arg(ToQt(IntToCommaStr(page)), ToQt(IntToCommaStr(pages))));
    bar_->setValue(page - 1);
    // The job runs inside a click: paint the progress now and then, once a
    // frame at most (a page can take less than a millisecond), and let the
    // reader's Cancel arrive after every page. Between frames the window's
    // updates are off, so the queued input paints nothing either.
    const std::int64_t now = clock_.tickCount();
    if (first || now - paintedAt_ >= kFrameMs) {
        setUpdatesEnabled(true);
        repaint();
        setUpdatesEnabled(false);
        paintedAt_ = now;
    }
    screen_.processPendingEvents();
    return !cancelled_;
}

void PrintProgressWindow::hideEvent(QHideEvent *event)
{
    setUpdatesEnabled(true);
    QDialog::hideEvent(event);
}
