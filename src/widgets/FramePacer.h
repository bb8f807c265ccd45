#pragma once

#include <QList>
#include <QPointer>
#include <cstdint>

class Platform;
class QWidget;

// Paints a long computation's progress at most once a frame (or once an
// interval of its own). The widgets
// given are held back from painting while it lives (or the pauses for input
// that a run makes would paint them at every change); `paintIfDue` paints
// them at once when a frame has passed since their last painting, the first
// call always, and `paint` whatever the clock says (a run's end). On
// destruction they paint as usual again.
class FramePacer {
public:
    static constexpr int IntervalMs = 16; // no screen shows frames faster

    FramePacer(Platform &platform, const QList<QWidget *> &held, int intervalMs = IntervalMs);
    ~FramePacer();
    FramePacer(const FramePacer &) = delete;
    FramePacer &operator=(const FramePacer &) = delete;

    // Whether a frame has passed since the last painting.
    bool due() const;
    // Paints the held widgets now.
    void paint();
    // Paints them when due; true when it did.
    bool paintIfDue();

    int paints() const { return paints_; }

private:
    Platform &platform_;
    QList<QPointer<QWidget>> held_;
    int intervalMs_;
    std::int64_t lastPaint_;
    int paints_ = 0;
};
