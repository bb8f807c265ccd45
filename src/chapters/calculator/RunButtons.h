#pragma once

#include <functional>

class Platform;
class QLabel;
class QPushButton;
class QString;
struct PayoffRun;

// The Calculate and Stop buttons of a calculator and the payoff run between
// them. While a run is in progress Calculate is disabled, Stop is shown and
// the chapter's navigation is locked; Stop and closing the window ask the
// run to stop at its next pause for input.
//
// The focus never falls into a field: disabling or hiding a focused button
// would pass the focus down the tab chain into the creditor's name with its
// text selected, where the reader's next keys would replace it. So the focus
// moves from Calculate to Stop as the run begins and comes back to Calculate
// when it ends, however it ends (unless the reader has meanwhile clicked into
// a field, which keeps it). A run started by Enter in a field moves the focus
// to Stop as well, so Space stops it.
//
// What a completed run found is spoken with Calculate: its accessible
// description carries the figures, set before the focus comes back to it, so
// a screen reader reads them as the focus arrives from a field. A run started
// on Calculate itself (Space, Enter, a click) ends with the focus where it
// began, which a screen reader does not read again, so the figures are told
// by the window's notice; so is a stop ("Calculation Aborted by User").
class RunButtons {
public:
    using SetNavigationEnabled = std::function<void(bool enabled)>;

    RunButtons(QPushButton *calculate, QPushButton *stop, SetNavigationEnabled setNavigationEnabled);

    // Disables Calculate, shows Stop, paints both at once and locks the
    // navigation.
    void begin();
    // Hides Stop; when processPending, lets pending input run while Calculate
    // is still disabled (a click queued on it finds nothing to do); enables
    // Calculate with the focus on it and unlocks the navigation.
    void end(Platform &platform, bool processPending);

    // After a run that needed no Stop (a zero rate) started by Enter in a
    // field: the focus goes to Calculate, where a run with Stop leaves it.
    void endDirectRun();

    // The run that Stop and closing the window reach, or null.
    void track(PayoffRun *run) { run_ = run; }
    PayoffRun *run() const { return run_; }
    bool running() const { return run_ != nullptr; }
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
    bool startedOnCalculate_ = false;
    QPushButton *calculate_;
    QPushButton *stop_;
    SetNavigationEnabled setNavigationEnabled_;
    PayoffRun *run_ = nullptr;
};
