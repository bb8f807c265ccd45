#pragma once

#include <QObject>

class QPushButton;

// Paints a push button as a disabled one while it stays enabled. A button
// that has the focus cannot be disabled without Qt moving the focus away,
// which a screen reader hears as steps it then skips; so a button that is
// not to be pressed for a while keeps the focus and only looks unavailable,
// and tells assistive tools it is busy (the book's BusyButtonAccessible).
class BusyLook final : public QObject {
    Q_OBJECT
public:
    explicit BusyLook(QPushButton *button);

    void setBusy(bool busy);
    bool busy() const { return busy_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPushButton *button_;
    bool busy_ = false;
};
