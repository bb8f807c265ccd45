#pragma once

#include <QWidget>

// The small black arrow that points from a graph at a row of its card table
// (right) or from a prompt at a picture (down), drawn from its outline so
// that it stays sharp at any size.
class HoverGraphArrow : public QWidget {
    Q_OBJECT
public:
    enum class Direction { Right, Down };

    explicit HoverGraphArrow(Direction direction, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Direction direction_;
};
