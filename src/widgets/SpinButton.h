#pragma once

#include <QWidget>

class QToolButton;

// A pair of small arrow buttons, up over down, that report a step as each is
// pressed and repeat it while held: first after 400 ms, then every 100 ms.
// Releasing adds no step. It holds no value; the owner steps its own.
// From the keyboard each arrow is a Tab stop pressed by Space or Enter, and
// the Up and Down keys step from either of them. The arrows are named by
// what they do ("More years") and described by the value they change
// ("Years: 1"), which the owner keeps current with setValueText.
class SpinButton : public QWidget {
    Q_OBJECT
public:
    explicit SpinButton(QWidget *parent = nullptr);

    QToolButton *upButton() const { return up_; }
    QToolButton *downButton() const { return down_; }

    void setArrowNames(const QString &up, const QString &down);
    void setValueText(const QString &text);

signals:
    void UpClick();
    void DownClick();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QToolButton *up_;
    QToolButton *down_;
};
