#include "chapters/calculator/RunButtons.h"

#include "payoff/PayoffEngine.h"
#include "platform/Platform.h"
#include "widgets/AccessibleEvents.h"
#include "widgets/BusyLook.h"
#include "widgets/Look.h"
#include "widgets/SpokenNotice.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QWidget>

RunButtons::RunButtons(QPushButton *calculate, QPushButton *stop, SetNavigationEnabled setNavigationEnabled)
    : busyLook_(new BusyLook(calculate)), calculate_(calculate), stop_(stop),
      setNavigationEnabled_(std::move(setNavigationEnabled))
{
    // The captions stay as printed; the key works without an underline.
    auto *stopKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_S), stop);
    stopKey->setContext(Qt::WindowShortcut);
    QObject::connect(stopKey, &QShortcut::activated, stop, [stop] {
        if (stop->isVisible())
            stop->click();
    });
}

void RunButtons::begin()
{
    begun_ = true;
    summaryChanged_ = false;
    startedAt_ = calculate_->window()->focusWidget();
    stop_->show();
    busyLook_->setBusy(true);
    calculate_->repaint();
    stop_->repaint();
    setNavigationEnabled_(false);
}

void RunButtons::end(Platform &platform, bool processPending)
{
    // With no focus widget the window keeps the keys until Calculate takes
    // them back; hiding a focused Stop would hand them to a field.
    ReleaseFocus(stop_);
    stop_->hide();
    if (processPending)
        platform.processPendingEvents();
    begun_ = false;
    busyLook_->setBusy(false);
    // A field the reader clicked into during the run keeps the focus.
    const QWidget *focus = calculate_->window()->focusWidget();
    const bool focusMoves = !focus || focus == stop_ || !focus->isEnabled() || !focus->isVisible();
    if (focusMoves)
        calculate_->setFocus(Qt::OtherFocusReason);
    setNavigationEnabled_(true);
    announceOutcome(focusMoves);
}

void RunButtons::announceOutcome(bool focusArrived)
{
    if (abortLabel_ && abortLabel_->isVisibleTo(calculate_->window())) {
        // The stars frame the text for the eye; read aloud they are noise.
        SpokenNotice::say(calculate_, abortLabel_->text().remove(QLatin1Char('*')).simplified());
        return;
    }
    // A focus arriving on Calculate reads its description, the figures.
    const QString summary = calculate_->accessibleDescription();
    QWidget *focus = calculate_->window()->focusWidget();
    // Where the bridge carries a description's change, a focused Calculate
    // has said new figures already.
    if (summaryChanged_ && focus == calculate_ && SpokenNotice::focusSpeaksItsChanges())
        return;
    if (!focusArrived && !summary.isEmpty() && focus == startedAt_)
        SpokenNotice::say(calculate_, summary);
}

void RunButtons::endDirectRun()
{
    startedAt_ = calculate_->window()->focusWidget();
    announceOutcome(false);
}

void RunButtons::setResultSummary(const QString &summary)
{
    if (calculate_->accessibleDescription() == summary)
        return;
    calculate_->setAccessibleDescription(summary);
    if (begun_ && !summary.isEmpty())
        summaryChanged_ = true;
    QAccessibleEvent changed(calculate_, QAccessible::DescriptionChanged);
    AccessibleEvents::raisedByQt(changed);
}

void RunButtons::requestStop()
{
    if (run_)
        run_->StopRequested = true;
}
