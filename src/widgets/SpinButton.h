#pragma once

#include <QWidget>

class QToolButton;

// A pair of small arrow buttons, up over down, that report a step as each is
// pressed and repeat it while held: first after 400 ms, then every 100 ms.
// Releasing adds no step. It holds no value; the owner steps its own.
class SpinButton : public QWidget {
    Q_OBJECT
public:
    explicit SpinButton(QWidget *parent = nullptr);

    QToolButton *upButton() const { return up_; }
    QToolButton *downButton() const { return down_; }

signals:
    void UpClick();
    void DownClick();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QToolButton *up_;
    QToolButton *down_;
};
