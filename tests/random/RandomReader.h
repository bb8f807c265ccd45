#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <atomic>
#include <functional>
#include <random>
#include <thread>

// A reader who does anything at all: clicks and double clicks anywhere,
// moves the pointer, turns the wheel, presses keys, types and pastes texts of every kind,
// from a fixed seed so that a failure can be replayed. Every event goes to
// the widget a real one would reach (the widget under the pointer, the
// focused widget).
class RandomReader {
public:
    explicit RandomReader(unsigned seed) : random_(seed) {}

    // One random event on `window`, which must be shown.
    void act(QWidget *window);
    // Clicks the first visible, enabled button among `names` that `window` has.
    bool clickNamed(QWidget *window, const QStringList &names);

    int chance(int outOf) { return std::uniform_int_distribution<int>(0, outOf - 1)(random_) == 0; }
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    // What the last event was, for the watchdog's report.
    QString lastEvent;

private:
    QWidget *someWidget(QWidget *window);
    QPoint somePoint(QWidget *w);
    QString someText();

    std::mt19937 random_;
};

// Fails the run, with the event that hung, when an event does not return
// within the limit. The event loop reports each event's start with beat().
class Watchdog {
public:
    explicit Watchdog(int limitMs);
    ~Watchdog();
    void beat(const QString &what);

private:
    std::atomic<qint64> lastBeat_{0};
    std::atomic<bool> stop_{false};
    std::atomic<const char *> whatText_{""};
    QByteArray whatBytes_[2];
    int which_ = 0;
    QElapsedTimer clock_;
    int limitMs_;
    std::thread thread_;
};
