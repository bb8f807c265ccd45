#pragma once

#include <functional>

class BusyLook;
class Platform;
class QLabel;
class QPushButton;
class QString;
struct PayoffRun;

// The Calculate and Stop buttons of a calculator and the payoff run between
// them. While a run is in progress Calculate looks disabled and a press on it
// does nothing, Stop is shown and the chapter's navigation is locked; Stop
// (Alt+S or Tab from Calculate) and closing the window ask the run to stop at
// its next pause for input.
//
// Calculate is not really disabled: Qt would move its focus to Stop and back,
// and a screen reader skips such steps as superseded and then treats
// Calculate as the focus it already had, never reading its figures. So a run
// started on Calculate keeps the focus there throughout. A run started by
// Enter in a field moves the focus to Stop, so Space stops it, and the focus
// comes to Calculate when the run ends (unless the reader has meanwhile
// clicked into a field, which keeps it); the focus never falls into a field
// with its text selected, where the reader's next keys would replace it.
//
// What a completed run found is spoken with Calculate: its accessible
// description carries the figures, set before the focus comes back to it, so
// a screen reader reads them as the focus arrives from a field. A run started
// on Calculate itself (Space, Enter, a click) ends with the focus where it
// began, which a screen reader does not read again, so the figures are told
// by the window's notice, unless the bridge carries Calculate's description
// change (SpokenNotice::focusSpeaksItsChanges); a stop ("Calculation Aborted
// by User") is told by the notice.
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

    // After a run that needed no Stop (a zero rate) started by Enter in a
    // field: the focus goes to Calculate, where a run with Stop leaves it.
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
    void announceOutcome();

    QLabel *abortLabel_ = nullptr;
    BusyLook *busyLook_;
    bool begun_ = false;
    bool summaryChanged_ = false; // new figures set on Calculate since begin()
    bool startedOnCalculate_ = false;
    QPushButton *calculate_;
    QPushButton *stop_;
    SetNavigationEnabled setNavigationEnabled_;
    PayoffRun *run_ = nullptr;
};
