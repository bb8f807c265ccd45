#pragma once

#include <QString>
#include <QWidget>

#include <optional>

// Tells a screen reader of a change away from the focus, or one the focused
// control cannot say itself: a page turned under Next Page, a verdict, a
// readout under the arrow keys, the results of a run. Qt 6.4 sends a changed
// name or description in a form Orca 43 drops, but Orca speaks a
// notification as it appears, so each window keeps one empty, zero-sized
// child with that role (given by the book's accessible-interface factory)
// and shows it anew with each message. A mouse reader sees nothing.
class SpokenNotice : public QWidget {
    Q_OBJECT
public:
    // How often a long run says how far it has come: often enough to know
    // it goes on, seldom enough to hear anything else.
    static constexpr int ProgressEveryMs = 3000;

    // Says `text` through the notice of `inWindow`'s window, made at the
    // first message. Nothing is said while that window is hidden.
    static void say(QWidget *inWindow, const QString &text);

    QString message() const { return accessibleName(); }

    // Whether a screen reader hears a focused control's new name or
    // description from the control itself, so that a notice saying the
    // same would be heard twice. Qt 6.4's bridge sends such a change without
    // its text, which Orca drops; Qt 6.8's sends the text, which Orca speaks.
    // Releases between count as the older: a line heard twice rather than
    // not at all.
    static bool focusSpeaksItsChanges();
    // For tests: as if the bridge were the newer (true) or the older
    // (false); nullopt goes back to the running Qt's.
    static void assumeFocusSpeaksItsChanges(std::optional<bool> speaks);

private:
    explicit SpokenNotice(QWidget *window);
};
