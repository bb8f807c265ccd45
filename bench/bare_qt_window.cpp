// A Qt program of one label and nothing of the book, linked only to Qt
// Widgets: the floor under bench_process's tour. It prints its peak resident
// memory, in megabytes, once its window has been painted, and ends.

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

namespace {

class PaintedExit : public QObject {
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !sent_) {
            sent_ = true;
            QTimer::singleShot(0, [] {
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                std::printf("%.3f\n", static_cast<double>(usage.ru_maxrss) / 1024.0); // kilobytes on Linux
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool sent_ = false;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("A bare window"));
    PaintedExit painted;
    window.installEventFilter(&painted);
    window.show();
    return QApplication::exec();
}
