#include "RandomReader.h"
#include "support/FakePlatform.h"

#include "chapters/ChapterFactory.h"
#include "order/TOrderForm1.h"
#include "schedule/SnowballPlanner.h"
#include "shell/TChapter_000.h"
#include "shell/TStaleDate.h"
#include "shell/Tgoodbye.h"
#include "widgets/ChapterFrame.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include <exception>
#include <memory>

namespace {

// Events per window: enough to turn every page several times and to start,
// stop and abandon many runs, few enough for the sanitizer build.
constexpr int EventsPerWindow = 2000;
// An event that takes longer than this has hung.
constexpr int EventLimitMs = 5000;
// A run is stopped after this many pauses for input at the latest, so that
// a card that never pays off does not run on for the whole suite.
constexpr int PausesBeforeStop = 120;

const QStringList CalculateButtons = {"BtnGoFigure", "BtnCalculate", "BtnPlanCalculate"};
const QStringList StopButtons = {"BtnStop", "BtnPlanStop"};

// Cards a reader might try: one that pays off, one that never does, one at
// the edge of the payment rules.
const QStringList Cards[] = {{"17.9", "2100", "53"}, {"30", "10000", "256"}, {"21", "766", "19"}};

// Closes every modal window the random reader opens (a schedule window, the
// planner, the farewell, the reminder) except the one under test, as a
// reader who closes each box at once.
class ModalCloser : public QObject {
public:
    ModalCloser()
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || modal == keep || !modal->isVisible())
                return;
            // A chapter opened from the contents goes back to it, now and
            // then by its close box, which ends the book.
            auto *chapter = qobject_cast<ChapterFrame *>(modal);
            if (chapter && ++chapters_ % 8 != 0)
                chapter->done(crContents);
            else
                modal->close();
        });
        timer_.start();
    }
    QPointer<QWidget> keep;

private:
    QTimer timer_;
    int chapters_ = 0;
};

class Session {
public:
    Session(const QString &window, unsigned seed) : which_(window), reader_(seed), dog_(EventLimitMs)
    {
        platform_.deliverQtEvents = true;
        if (window == "contents")
            platform_.date = QDate(1999, 7, 1); // the reminder too
        platform_.onPendingEvents = [this] { duringRun(); };
    }

    // Sends `count` events, rebuilding the window whenever the reader closed it.
    void run(int count)
    {
        while (sent_ < count && failure.isEmpty()) {
            QWidget *w = window();
            if (!w)
                return;
            if (which_ == "schedule window") {
                scheduleRound(w, count);
                continue;
            }
            oneEvent(w);
            if (!w->isVisible())
                release();
        }
        release();
    }

    int sent() const { return sent_; }
    int runsStarted = 0;
    int closedMidRun = 0;
    QString failure;

private:
    QWidget *window()
    {
        if (window_)
            return window_.get();
        if (which_ == "contents") {
            auto *c = new TChapter_000(platform_, [](int n, Platform &p, QWidget *parent) -> QDialog * {
                return CreateChapterWindow(n, p, parent);
            });
            c->setFarewellWindow(new Tgoodbye(c));
            c->setReminderWindow(new TStaleDate(c));
            window_.reset(c);
        } else if (which_ == "order form") {
            window_ = std::make_unique<TOrderForm1>(platform_);
        } else if (which_ == "planner") {
            window_ = std::make_unique<SnowballPlanner>(platform_);
        } else {
            const int n = which_ == "schedule window" ? 2 : which_.section(' ', 1, 1).toInt();
            window_.reset(CreateChapterWindow(n, platform_, nullptr));
        }
        // Every other visit to a calculator chapter starts at the calculator,
        // which page-by-page visits reach only when no stray click closed the
        // chapter on the way.
        const bool jump = (which_ == "chapter 2" || which_ == "chapter 7") && reader_.chance(2);
        closer_.keep = window_.get(); // the window under test is the reader's to close
        window_->show();
        window_->activateWindow();
        QCoreApplication::processEvents();
        if (jump)
            static_cast<ChapterFrame *>(window_.get())->ShowPage(static_cast<ChapterFrame *>(window_.get())->PageCount());
        if (which_ == "schedule window" && !prepareSchedule(window_.get()))
            failure = QStringLiteral("chapter 2 gave no schedule");
        return window_.get();
    }

    void release()
    {
        window_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void oneEvent(QWidget *w)
    {
        pauses_ = 0;
        ++sent_;
        try {
            if (sent_ % (calculatorShown(w) ? 300 : 60) == 0) // calculators get longer
                turnPage(w);
            else if (reader_.chance(!calculatorShown(w) ? 200 : qobject_cast<SnowballPlanner *>(w) ? 25 : 8))
                startRun(w); // a plan of five cards takes a while, so fewer of them
            else if (reader_.chance(60))
                reader_.clickNamed(w, StopButtons);
            else
                reader_.act(w);
            dog_.beat(reader_.lastEvent);
            QCoreApplication::processEvents();
        } catch (const std::exception &e) {
            failure = QStringLiteral("%1 escaped after %2: %3").arg(which_, reader_.lastEvent, e.what());
        } catch (...) {
            failure = QStringLiteral("an exception escaped after %1").arg(reader_.lastEvent);
        }
    }

    // Pages are visited in order: Next Page, and a fresh window after the last.
    void turnPage(QWidget *w)
    {
        auto *chapter = qobject_cast<ChapterFrame *>(w);
        if (!chapter)
            return;
        reader_.lastEvent = QStringLiteral("Next Page from page %1").arg(chapter->CurrentPage());
        dog_.beat(reader_.lastEvent);
        if (!reader_.clickNamed(w, {"BtnNext"}))
            chapter->close();
    }

    static bool calculatorShown(QWidget *w)
    {
        for (const QString &name : CalculateButtons)
            if (auto *b = w->findChild<QPushButton *>(name); b && b->isVisible())
                return true;
        return false;
    }

    // A card the calculator accepts, then Calculate: the run that follows
    // takes the random reader's events at every pause.
    void startRun(QWidget *w)
    {
        const QStringList card = Cards[reader_.pick(3)];
        if (auto *planner = qobject_cast<SnowballPlanner *>(w)) {
            if (reader_.chance(2))
                planner->BtnSampleCardsClick();
        } else {
            const char *fields[] = {"EditApr", "EditBal", "EditPmt"};
            for (int i = 0; i < 3; ++i)
                if (auto *edit = w->findChild<QLineEdit *>(fields[i]); edit && edit->isVisible()) {
                    edit->setFocus(Qt::MouseFocusReason);
                    edit->selectAll();
                    QTest::keyClicks(edit, card[i]);
                }
        }
        reader_.lastEvent = QStringLiteral("Calculate %1").arg(card.join('/'));
        dog_.beat(reader_.lastEvent);
        if (reader_.clickNamed(w, CalculateButtons))
            ++runsStarted;
    }

    // Inside a run's pause for input: the reader goes on (Stop and the close
    // box among it), and stops a run that has gone on long enough.
    void duringRun()
    {
        if (inPause_ || !window_)
            return;
        inPause_ = true;
        QWidget *w = QApplication::activeModalWidget();
        if (!w || w == closer_.keep)
            w = window_.get();
        ++pauses_;
        ++sent_;
        dog_.beat(QStringLiteral("a pause in a run"));
        if (pauses_ >= PausesBeforeStop) {
            reader_.clickNamed(w, StopButtons);
        } else if (reader_.chance(150)) {
            reader_.lastEvent = QStringLiteral("close the window mid-run");
            ++closedMidRun;
            w->close();
        } else {
            reader_.act(w);
        }
        dog_.beat(reader_.lastEvent);
        inPause_ = false;
    }

    bool prepareSchedule(QWidget *w)
    {
        auto *chapter = static_cast<ChapterFrame *>(w);
        chapter->ShowPage(chapter->PageCount());
        const QStringList &card = Cards[0];
        const char *fields[] = {"EditApr", "EditBal", "EditPmt"};
        for (int i = 0; i < 3; ++i) {
            auto *edit = w->findChild<QLineEdit *>(fields[i]);
            edit->setFocus(Qt::MouseFocusReason);
            QTest::keyClicks(edit, card[i]);
        }
        inPause_ = true; // this run is the reader's own, undisturbed
        reader_.clickNamed(w, {"BtnGoFigure"});
        inPause_ = false;
        auto *schedule = w->findChild<QPushButton *>("BtnSchedule");
        return schedule && schedule->isEnabled();
    }

    // The schedule window is modal: the events go to it inside its own loop,
    // until the reader closes it; then chapter 2 opens it again.
    void scheduleRound(QWidget *chapter, int count)
    {
        bool opened = false;
        QObject round; // a timer left over when no window opened must not outlive this frame
        QTimer::singleShot(0, &round, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || modal == chapter)
                return;
            opened = true;
            closer_.keep = modal;
            while (sent_ < count && modal->isVisible() && failure.isEmpty())
                oneEvent(modal);
            closer_.keep = chapter;
            modal->close();
        });
        auto *schedule = chapter->findChild<QPushButton *>("BtnSchedule");
        if (!schedule || !schedule->isEnabled()) {
            release();
            return;
        }
        dog_.beat(QStringLiteral("open the schedule window"));
        schedule->click();
        if (!opened)
            failure = QStringLiteral("Schedule... opened no window");
    }

    QString which_;
    FakePlatform platform_;
    RandomReader reader_;
    Watchdog dog_;
    ModalCloser closer_;
    std::unique_ptr<QWidget> window_;
    int sent_ = 0;
    int pauses_ = 0;
    bool inPause_ = false;
};

QtMessageHandler previousHandler = nullptr;

// The offscreen desktop says at every raise and resize that it cannot; those
// lines would bury the counts.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    previousHandler(type, context, message);
}

} // namespace

// Thousands of random clicks, moves, keys, typed and pasted texts on every
// window, runs started, stopped and abandoned among them: nothing crashes,
// no exception escapes, no event hangs.
class TestRandomInput : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        previousHandler = qInstallMessageHandler(quietHandler);
        QStandardPaths::setTestModeEnabled(true); // the planner keeps what is typed
    }
    void everyWindowSurvivesRandomInput_data();
    void everyWindowSurvivesRandomInput();
};

void TestRandomInput::everyWindowSurvivesRandomInput_data()
{
    QTest::addColumn<QString>("window");
    QStringList windows = {"contents"};
    for (int n = 1; n <= 9; ++n)
        windows << QStringLiteral("chapter %1").arg(n);
    windows << "order form" << "schedule window" << "planner";
    for (const QString &w : windows)
        QTest::newRow(qPrintable(w)) << w;
}

void TestRandomInput::everyWindowSurvivesRandomInput()
{
    QFETCH(QString, window);
    Session session(window, 1998u + static_cast<unsigned>(qHash(window) % 1000));
    session.run(EventsPerWindow);
    qInfo("%s: %d events, %d runs started, %d windows closed mid-run", qPrintable(window), session.sent(),
          session.runsStarted, session.closedMidRun);
    QVERIFY2(session.failure.isEmpty(), qPrintable(session.failure));
    QVERIFY(session.sent() >= EventsPerWindow);
}

QTEST_MAIN(TestRandomInput)
#include "tst_randominput.moc"
