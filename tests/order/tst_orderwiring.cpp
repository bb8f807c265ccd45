// The one order form of the run: built at start-up beside the other
// windows that live for the whole run, and reached from chapter 9's Order
// button through what the runner hands the chapter.

#include "order/TOrderForm1.h"
#include "shell/Startup.h"
#include "shell/ChapterBandButton.h"
#include "shell/TChapter_000.h"
#include "shell/TStaleDate.h"
#include "shell/Tgoodbye.h"
#include "support/FakePlatform.h"
#include "support/FrameControls.h"
#include "support/ModalWindow.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Acts on the modal windows as they come up, one step per window, as a
// reader clicking through would.
class Reader : public QObject {
public:
    using Step = std::function<bool(QWidget *modal)>; // true: done with this window
    // Looks for a new modal window every few milliseconds. The timer is served by the event loop
    // of whichever modal window is open, so the steps run while the click that opened the window
    // has not yet returned.
    explicit Reader(QList<Step> steps) : steps_(std::move(steps))
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            // A window is offered once until another one has come up in between. A step that
            // answers false stays first in the list and is tried on the next window.
            if (modal && modal != last_ && !steps_.isEmpty()) {
                last_ = modal;
                // The step is removed after it returns, so a step must not open a modal window
                // itself. The steps queue their clicks for that reason.
                if (steps_.first()(modal))
                    steps_.removeFirst();
            }
        });
        timer_.start(5);
    }
    bool finished() const { return steps_.isEmpty(); }

private:
    QList<Step> steps_;
    QTimer timer_;
    QPointer<QWidget> last_;
    ModalGuard guard_;
};

// Calls `seen` with every widget that receives an event of one type.
class EventWatch : public QObject {
public:
    // Installed on the application, so it is told of events for widgets the test has no pointer to
    // yet. It is called before the widget handles the event, so anything that needs the window to
    // be up has to be queued.
    EventWatch(QEvent::Type type, std::function<void(QWidget *)> seen) : type_(type), seen_(std::move(seen))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == type_ && watched->isWidgetType())
            seen_(static_cast<QWidget *>(watched));
        // False lets the event go on to its receiver, so watching changes nothing for the windows.
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void(QWidget *)> seen_;
};

} // namespace

class TestOrderWiring : public QObject {
    Q_OBJECT
private slots:
    void oneFormIsBuiltOnceTheContentsArePainted();
    void chapterNineOrdersThroughTheRunsForm_data();
    void chapterNineOrdersThroughTheRunsForm();
    void orderWhileTheReminderOrTheFormIsUpDoesNothing_data();
    void orderWhileTheReminderOrTheFormIsUpDoesNothing();
};

void TestOrderWiring::oneFormIsBuiltOnceTheContentsArePainted()
{
    FakePlatform platform;
    platform.date = QDate(1999, 6, 30); // no reminder
    std::unique_ptr<TChapter_000> contents = StartBook(platform, StandardBookFactories(platform));
    int formsAtFirstPaint = -1;
    EventWatch painted(QEvent::Paint, [&](QWidget *w) {
        if (w == contents.get() && formsAtFirstPaint < 0)
            formsAtFirstPaint = int(contents->findChildren<TOrderForm1 *>().size());
    });
    contents->show();
    QTRY_COMPARE(contents->findChildren<TOrderForm1 *>().size(), 1);
    QCOMPARE(formsAtFirstPaint, 0);
    TOrderForm1 *form = contents->findChild<TOrderForm1 *>();
    QCOMPARE(contents->orderForm(), form);
    QVERIFY(!form->isVisible());
    QCOMPARE(child<QLineEdit>(*form, "EditQty")->text(), QStringLiteral("1"));
}

void TestOrderWiring::chapterNineOrdersThroughTheRunsForm_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QStringList>("seen");
    // The reminder depends on the platform's date: none on 30 June 1999, while on 2 July it comes
    // between the chapter and the form. In both rows the reader ends up back on the chapter.
    QTest::newRow("before the move") << QDate(1999, 6, 30) << QStringList{"Chapter 9", "Kestrune Order Form", "Chapter 9"};
    QTest::newRow("after the move") << QDate(1999, 7, 2)
                                    << QStringList{"Chapter 9", "reminder", "Kestrune Order Form", "Chapter 9"};
}

void TestOrderWiring::chapterNineOrdersThroughTheRunsForm()
{
    QFETCH(QDate, today);
    QFETCH(QStringList, seen);
    FakePlatform platform;
    platform.date = today;
    std::unique_ptr<TChapter_000> contents = StartBook(platform, StandardBookFactories(platform));
    TOrderForm1 *form = contents->orderForm();
    child<QLineEdit>(*form, "Name")->setText(QStringLiteral("Ada Okafor"));

    QStringList titles;
    const auto title = [&](QWidget *w) {
        QString t = w->windowTitle();
        titles << (qobject_cast<TStaleDate *>(w) ? QStringLiteral("reminder") : t.section(QStringLiteral(" - "), -1));
    };
    const auto click = [](QWidget *w, const char *name) {
        QTimer::singleShot(0, w, [w, name] { QTest::mouseClick(child(*w, name), Qt::LeftButton); });
    };
    QPointer<QWidget> chapter;
    QString nameOnForm;
    QList<Reader::Step> steps;
    steps << [&](QWidget *w) { title(w); chapter = w; click(w, "Button1"); return true; };
    if (seen.contains(QStringLiteral("reminder")))
        steps << [&](QWidget *w) {
            title(w);
            if (auto *reminder = qobject_cast<TStaleDate *>(w))
                QTimer::singleShot(0, reminder, [reminder] { reminder->Button1->click(); });
            return true;
        };
    steps << [&](QWidget *w) {
        if (!qobject_cast<TOrderForm1 *>(w))
            return false; // the chapter, between the reminder and the form
        title(w);
        nameOnForm = child<QLineEdit>(*w, "Name")->text();
        click(w, "BitBtn1");
        return true;
    };
    // Back on the chapter: leave for the contents.
    steps << [&](QWidget *w) {
        if (w != chapter)
            return false;
        title(w);
        click(w, "BtnContents");
        return true;
    };
    // Back on the contents, its own once-a-run reminder comes when due.
    if (seen.contains(QStringLiteral("reminder")))
        steps << [&](QWidget *w) {
            if (auto *reminder = qobject_cast<TStaleDate *>(w))
                QTimer::singleShot(0, reminder, [reminder] { reminder->Button1->click(); });
            return true;
        };
    Reader reader(steps);
    contents->chapterButton(9)->click();
    QVERIFY(reader.finished());
    QCOMPARE(titles, seen);
    QCOMPARE(nameOnForm, QStringLiteral("Ada Okafor"));
    QVERIFY(!form->isVisible());
}

void TestOrderWiring::orderWhileTheReminderOrTheFormIsUpDoesNothing_data()
{
    QTest::addColumn<bool>("withReminderOk"); // else while the form is up
    QTest::newRow("Order queued with the reminder's OK") << true;
    QTest::newRow("Order while the form is up") << false;
}

void TestOrderWiring::orderWhileTheReminderOrTheFormIsUpDoesNothing()
{
    QFETCH(bool, withReminderOk);
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Recursive call")));
    FakePlatform platform;
    platform.date = QDate(1999, 7, 1); // the reminder comes before the form
    std::unique_ptr<TChapter_000> contents = StartBook(platform, StandardBookFactories(platform));

    // Each window is worked as it is shown, in one queued round, as a fast
    // reader's clicks arrive; a window shown twice is worked twice.
    ModalGuard guard;
    QPointer<QWidget> chapter;
    int remindersOverChapter = 0, forms = 0;
    const auto later = [](QWidget *w, std::function<void()> act) { QTimer::singleShot(0, w, std::move(act)); };
    const auto clickOrder = [&] { QTest::mouseClick(child(*chapter, "Button1"), Qt::LeftButton); };
    EventWatch shown(QEvent::Show, [&](QWidget *w) {
        if (!w->isWindow())
            return;
        if (auto *reminder = qobject_cast<TStaleDate *>(w)) {
            const bool overChapter = chapter && chapter->isVisible();
            remindersOverChapter += overChapter;
            later(reminder, [reminder] { reminder->Button1->click(); });
            if (overChapter && withReminderOk)
                later(chapter, clickOrder);
        } else if (auto *form = qobject_cast<TOrderForm1 *>(w)) {
            if (++forms == 1 && !withReminderOk)
                later(chapter, clickOrder);
            later(form, [form] { QTest::mouseClick(child(*form, "BitBtn1"), Qt::LeftButton); });
            later(chapter, [&] { QTest::mouseClick(child(*chapter, "BtnContents"), Qt::LeftButton); });
        } else if (w->windowTitle().endsWith(QStringLiteral("Chapter 9")) && !chapter) {
            chapter = w;
            later(chapter, clickOrder);
        }
    });
    contents->chapterButton(9)->click();
    QVERIFY(chapter.isNull()); // back on the contents
    QCOMPARE(remindersOverChapter, 1);
    QCOMPARE(forms, 1);
}

// Creates a QApplication, which the widgets and the queued clicks need.
QTEST_MAIN(TestOrderWiring)
#include "tst_orderwiring.moc"
