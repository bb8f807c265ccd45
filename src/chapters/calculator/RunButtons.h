#pragma once

#include <functional>

class BusyLook;
class Platform;
class QLabel;
class QPushButton;
class QString;
class QWidget;
struct PayoffRun;

// The Calculate and Stop buttons of a calculator and the payoff run between
// them. While a run is in progress Calculate looks disabled and a press on it
// does nothing, Stop is shown and the chapter's navigation is locked; Stop
// (Alt+S or Tab from Calculate) and closing the window ask the run to stop at
// its next pause for input.
//
// Calculate is not really disabled: Qt would move its focus to Stop and back,
// and a screen reader skips such steps as superseded and then treats
// Calculate as the focus it already had, never reading its figures. So the
// focus stays where the run began, on Calculate or in the field where Enter
// started it, and the reader reaches Stop by Alt+S or Tab. If the focus has
// moved on by the run's end (Stop pressed, a click into another field), it
// goes to Calculate, or stays in the field clicked into.
//
// What a completed run found is on Calculate's accessible description, and
// told once by the window's notice when the focus is still where the run
// began, which a screen reader does not read again, unless the bridge
// carries the description's change to a focused Calculate
// (SpokenNotice::focusSpeaksItsChanges); so is a stop ("Calculation Aborted
// by User").
class RunButtons {
public:
    using SetNavigationEnabled = std::function<void(bool enabled)>;

    RunButtons(QPushButton *calculate, QPushButton *stop, SetNavigationEnabled setNavigationEnabled);

    // Greys Calculate, shows Stop, paints both at once and locks the
    // navigation.
    void begin();
    // Hides Stop; when processPending, lets pending input run while the run
    // still counts as going (a click queued on Calculate finds nothing to
    // do); gives Calculate back its look and the focus and unlocks the
    // navigation.
    void end(Platform &platform, bool processPending);

    // After a run that needed no Stop (a zero rate): its figures are told
    // as a run with Stop tells them.
    void endDirectRun();

    // The run that Stop and closing the window reach, or null.
    void track(PayoffRun *run) { run_ = run; }
    PayoffRun *run() const { return run_; }
    // From begin() to end(), and while a run is tracked.
    bool running() const { return begun_ || run_ != nullptr; }
    // Asks the tracked run, if any, to stop.
    void requestStop();

    // The figures of the last completed run, or empty when the results are
    // gone or out of date.
    void setResultSummary(const QString &summary);
    // The label shown when a run is stopped, told as the run ends.
    void setAbortLabel(QLabel *label) { abortLabel_ = label; }

private:
    void announceOutcome(bool focusArrived);

    QLabel *abortLabel_ = nullptr;
    BusyLook *busyLook_;
    bool begun_ = false;
    bool summaryChanged_ = false; // new figures set on Calculate since begin()
    QWidget *startedAt_ = nullptr; // the focus as the run began
    QPushButton *calculate_;
    QPushButton *stop_;
    SetNavigationEnabled setNavigationEnabled_;
    PayoffRun *run_ = nullptr;
};
