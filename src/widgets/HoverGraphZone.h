#pragma once

#include <QWidget>

// An invisible area that only listens: every mouse move over it is reported,
// as the reset zones around a row of pictures need.
class HoverGraphZone : public QWidget {
    Q_OBJECT
public:
    explicit HoverGraphZone(QWidget *parent = nullptr);

signals:
    void pointed();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
};
