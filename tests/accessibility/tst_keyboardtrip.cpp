#include "support/FakePlatform.h"
#include "support/KeyboardReader.h"
#include "support/ModalWindow.h"

#include "accessibility/AccessibleInterfaces.h"

#include "chapters/ChapterFactory.h"
#include "shell/ChapterBandButton.h"
#include "schedule/SnowballPlanner.h"
#include "shell/TChapter_000.h"
#include "widgets/PictureButton.h"
#include "shell/TStaleDate.h"
#include "shell/Tgoodbye.h"
#include "widgets/ChapterFrame.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The most navigation keys the trip may take. A mouse reader needs about a
// dozen clicks for it.
constexpr int TripKeyBudget = 20;
// The most for three cards planned and saved, from the contents: the twelve
// fields typed as a form take eleven Tabs and an Enter.
constexpr int PlannerTripKeyBudget = 40;

struct Step {
    QString what;
    std::function<QWidget *()> window; // the window the step waits for, active
    std::function<bool(QWidget &)> act;
};

// Plays the steps one after another from the event loop, each once its
// window is up and active; a step that opens a modal window keeps the
// steps running inside that window's loop.
class Trip : public QObject {
public:
    explicit Trip(QList<Step> steps) : steps_(std::move(steps)) {}
    void start() { QTimer::singleShot(0, this, [this] { tick(); }); }
    bool finished() const { return next_ == steps_.size() && running_.isEmpty(); }
    QString failure;

private:
    void tick()
    {
        if (!failure.isEmpty() || next_ >= steps_.size())
            return;
        const Step &step = steps_[next_];
        QWidget *window = step.window();
        // A step waits while an earlier one still works in its window (a
        // run in progress lets events through); a step inside a window that
        // an earlier step opened modally goes ahead.
        if (!window || !window->isVisible() || !window->isActiveWindow() || running_.contains(window)) {
            if (window && window->isVisible())
                window->activateWindow(); // the window manager's part
            if (++waits_ > 1000) {
                failure = QStringLiteral("no window for: %1 (%2)")
                              .arg(step.what, !window                     ? QStringLiteral("none shown")
                                              : running_.contains(window) ? QStringLiteral("still busy")
                                                                          : QStringLiteral("never active"));
                bailOut();
            } else
                QTimer::singleShot(5, this, [this] { tick(); });
            return;
        }
        waits_ = 0;
        ++next_;
        running_.append(window);
        QTimer::singleShot(0, this, [this] { tick(); });
        const QPointer<QWidget> acted = window;
        if (!step.act(*window)) {
            failure = QStringLiteral("could not: ") + step.what;
            bailOut();
        }
        running_.removeOne(acted.data() ? acted.data() : window);
    }

    // Closes every modal window the trip left open, so that the test ends.
    void bailOut()
    {
        QTimer::singleShot(10, this, [this] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                modal->close();
                bailOut();
            }
        });
    }

    QList<Step> steps_;
    int next_ = 0;
    int waits_ = 0;
    QList<QWidget *> running_;
    ModalGuard guard_;
};

// Every name, value and description in a window's accessible tree.
QStringList spoken(QAccessibleInterface *iface, int depth = 0)
{
    QStringList out;
    if (!iface || depth > 64)
        return out;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        if (!child || child->state().invisible)
            continue;
        QString value = child->text(QAccessible::Value);
        if (QAccessibleValueInterface *v = child->valueInterface())
            value = v->currentValue().toString();
        out << child->text(QAccessible::Name) + QStringLiteral(" = ") + value + QStringLiteral(" (")
                   + child->text(QAccessible::Description) + QLatin1Char(')');
        out << spoken(child, depth + 1);
    }
    return out;
}

// A figure is read when some control names it by what it is: its name is
// not the figure itself, and the figure is its value or its description.
bool readAsResult(const QStringList &tree, const QString &figure)
{
    for (const QString &line : tree) {
        const QString name = line.section(QStringLiteral(" = "), 0, 0);
        const QString rest = line.section(QStringLiteral(" = "), 1);
        if (!name.isEmpty() && !name.contains(figure) && rest.contains(figure))
            return true;
    }
    return false;
}

ChapterFrame *chapterWindow(int number)
{
    auto *w = qobject_cast<ChapterFrame *>(QApplication::activeModalWidget());
    return w && w->chapterNumber() == number ? w : nullptr;
}

template <class T = QPushButton>
T *named(QWidget &window, const char *name)
{
    return window.findChild<T *>(QLatin1String(name));
}

} // namespace

// Contents, chapter 7's calculator, a card typed in, Calculate, the results
// read, back to the contents and Quit: the whole trip with keys alone.
class TestKeyboardTrip : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallAccessibleInterfaces(); } // as the book does at start-up
    void calculatorTripWithKeysAlone();
    void threeCardsPlannedAndSavedWithKeysAlone();
};

void TestKeyboardTrip::calculatorTripWithKeysAlone()
{
    FakePlatform platform;
    platform.deliverQtEvents = true;
    auto contents = std::make_unique<TChapter_000>(
        platform, [](int number, Platform &p, QWidget *parent) -> QDialog * {
            return CreateChapterWindow(number, p, parent);
        });
    auto *farewell = new Tgoodbye(contents.get());
    contents->setFarewellWindow(farewell);
    contents->setReminderWindow(new TStaleDate(contents.get()));

    KeyboardReader reader;
    QStringList results;
    bool farewellShown = false;
    const auto theContents = [&]() -> QWidget * { return contents->isVisible() ? contents.get() : nullptr; };
    const auto chapter7 = [] { return static_cast<QWidget *>(chapterWindow(7)); };
    const auto enter = [&] { reader.press(Qt::Key_Return); };

    Trip trip({
        {"open chapter 7 from the contents", theContents,
         [&](QWidget &) {
             if (!reader.reach(contents->SBtn07))
                 return false;
             enter();
             return true;
         }},
        {"page to the calculator", chapter7,
         [&](QWidget &w) {
             auto &chapter = static_cast<ChapterFrame &>(w);
             while (chapter.CurrentPage() < chapter.PageCount()) {
                 const int page = chapter.CurrentPage();
                 if (!reader.pressButton(named<QPushButton>(w, "BtnNext")))
                     return false;
                 if (chapter.CurrentPage() != page + 1)
                     return false;
             }
             return true;
         }},
        {"type a card and calculate", chapter7,
         [&](QWidget &w) {
             const QList<QPair<const char *, QString>> fields = {
                 {"EditName", "Visa"}, {"EditApr", "17.9"}, {"EditBal", "2100"}, {"EditPmt", "53"}};
             for (const auto &[field, text] : fields) {
                 if (!reader.reach(named<QLineEdit>(w, field)))
                     return false;
                 reader.type(text);
             }
             enter(); // Enter in a field calculates where Next Page is hidden
             if (named<QLineEdit>(w, "MoneySaved2")->text().isEmpty()) {
                 if (!reader.reach(named(w, "BtnCalculate")))
                     return false;
                 enter();
             }
             results = spoken(QAccessible::queryAccessibleInterface(&w));
             return true;
         }},
        {"back to the contents", chapter7,
         [&](QWidget &w) {
             if (!reader.pressButton(named<QPushButton>(w, "BtnContents")))
                 return false;
             return true;
         }},
        {"quit from the contents", theContents,
         [&](QWidget &) {
             if (!reader.pressButton(contents->BtnQuit))
                 return false;
             return true;
         }},
        {"close the farewell", [&]() -> QWidget * { return farewell->isVisible() ? farewell : nullptr; },
         [&](QWidget &) {
             farewellShown = true;
             if (!reader.reach(farewell->Button1))
                 return false;
             enter();
             return true;
         }},
    });

    contents->show();
    trip.start();
    QTRY_VERIFY_WITH_TIMEOUT(trip.finished() || !trip.failure.isEmpty(), 60000);
    qInfo("%d navigation keys: %s", reader.presses(), qPrintable(reader.keys().join(' ')));
    QVERIFY2(trip.failure.isEmpty(), qPrintable(trip.failure));
    QVERIFY(farewellShown);
    QVERIFY(!contents->isVisible());

    // Without and with the extra $5, and what it saves, as a screen reader reads them.
    for (const QString &figure : {QStringLiteral("$2,487.89"), QStringLiteral("$1,763.36"), QStringLiteral("$724.53")})
        QVERIFY2(readAsResult(results, figure), qPrintable(figure + " is not read as a named result"));
    QVERIFY2(reader.presses() <= TripKeyBudget, qPrintable(QString::number(reader.presses()) + " navigation keys"));
}

// Contents, chapter 8's last page, the planner, three cards typed as a form,
// Calculate, the first card paid off read, the cards saved to a file, and
// back to the contents: keys alone.
void TestKeyboardTrip::threeCardsPlannedAndSavedWithKeysAlone()
{
    QTemporaryDir folder;
    FakePlatform platform;
    platform.deliverQtEvents = true;
    platform.dataFolder = folder.path();
    const QString saved = folder.filePath(QStringLiteral("my-cards.json"));
    platform.onSaveDialog = [&](const QString &) { return saved; };
    auto contents = std::make_unique<TChapter_000>(
        platform, [](int number, Platform &p, QWidget *parent) -> QDialog * {
            return CreateChapterWindow(number, p, parent);
        });
    auto *farewell = new Tgoodbye(contents.get());
    contents->setFarewellWindow(farewell);
    contents->setReminderWindow(new TStaleDate(contents.get()));

    KeyboardReader reader;
    QString firstPaidOff;
    const auto theContents = [&]() -> QWidget * { return contents->isVisible() ? contents.get() : nullptr; };
    const auto chapter8 = [] { return static_cast<QWidget *>(chapterWindow(8)); };
    const auto planner = []() -> QWidget * { return qobject_cast<SnowballPlanner *>(QApplication::activeModalWidget()); };
    const auto enter = [&] { reader.press(Qt::Key_Return); };

    Trip trip({
        {"open chapter 8 from the contents", theContents,
         [&](QWidget &) {
             if (!reader.reach(contents->SBtn08))
                 return false;
             enter();
             return true;
         }},
        {"page to the planner's button and press it", chapter8,
         [&](QWidget &w) {
             auto &chapter = static_cast<ChapterFrame &>(w);
             while (chapter.CurrentPage() < chapter.PageCount())
                 if (!reader.pressButton(named<QPushButton>(w, "BtnNext")))
                     return false;
             return reader.pressButton(named<QPushButton>(w, "BtnPlanOwnCards"));
         }},
        {"type three cards, calculate and save them", planner,
         [&](QWidget &w) {
             if (!reader.reach(named<QTableView>(w, "PlanCards")))
                 return false;
             const QStringList fields{"Visa", "22.9", "3200", "96", "Store", "26.99", "640",
                                      "25", "Discover", "15.5", "5400", "108"};
             for (int f = 0; f < fields.size(); ++f) {
                 reader.type(fields[f]);
                 reader.press(f + 1 < fields.size() ? Qt::Key_Tab : Qt::Key_Return);
             }
             QCoreApplication::processEvents(); // the last editor commits
             // A button's Alt key presses it as an animated click, 100 ms long.
             auto *results = named<QTableView>(w, "PlanResults");
             if (!reader.pressButton(named(w, "BtnPlanCalculate")) ||
                 !QTest::qWaitFor([&] { return results->model()->rowCount() == 3; }))
                 return false;
             firstPaidOff = results->model()->index(0, 0).data().toString() + QStringLiteral(", ") +
                            results->model()->index(0, 4).data().toString();
             if (!reader.pressButton(named(w, "BtnSaveCardsAs")) ||
                 !QTest::qWaitFor([&] { return QFile::exists(saved); }))
                 return false;
             reader.press(Qt::Key_Escape); // the planner closes
             return true;
         }},
        {"back to the contents", chapter8,
         [&](QWidget &w) { return reader.pressButton(named<QPushButton>(w, "BtnContents")); }},
        {"quit from the contents", theContents, [&](QWidget &) { return reader.pressButton(contents->BtnQuit); }},
        {"close the farewell", [&]() -> QWidget * { return farewell->isVisible() ? farewell : nullptr; },
         [&](QWidget &) {
             if (!reader.reach(farewell->Button1))
                 return false;
             enter();
             return true;
         }},
    });

    contents->show();
    trip.start();
    QTRY_VERIFY_WITH_TIMEOUT(trip.finished() || !trip.failure.isEmpty(), 60000);
    qInfo("%d navigation keys: %s", reader.presses(), qPrintable(reader.keys().join(' ')));
    QVERIFY2(trip.failure.isEmpty(), qPrintable(trip.failure));
    QCOMPARE(firstPaidOff, QStringLiteral("Store, August 2002 (month 39)")); // the first payment in June 1999
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    for (const char *card : {"Visa", "Store", "Discover"})
        QVERIFY2(bytes.contains(card), card);
    QVERIFY2(reader.presses() <= PlannerTripKeyBudget,
             qPrintable(QString::number(reader.presses()) + " navigation keys"));
}

QTEST_MAIN(TestKeyboardTrip)
#include "tst_keyboardtrip.moc"
