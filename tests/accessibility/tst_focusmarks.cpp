#include "FocusMark.h"
#include "WindowTour.h"

#include "chapters/MyCardsStore.h"
#include "schedule/SnowballPlanner.h"
#include "shell/TChapter_000.h"
#include "support/ThemePalettes.h"
#include "widgets/FocusMarkStyle.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QPainter>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QtTest>

// Every control the keys reach shows where the focus is once the reader
// uses the keys: a mark at least 2 px thick around it that stands 3 to 1
// from what lies next to it, under the desktop's light palette and the dark
// themes; the measure itself is tried on drawn marks first.

namespace {

const char *const Palettes[] = {"light", "dark", "high contrast"};

QPalette paletteNamed(const QString &name) { return name == "light" ? QApplication::palette() : ThemePalette(name); }

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

QRect inWindow(const QWidget *w, const QRect &r) { return QRect(w->mapTo(w->window(), r.topLeft()), r.size()); }

// The controls Tab reaches on the window as it stands; a control's own
// part that takes the focus for it (a spin box's field) is left to it.
QList<QWidget *> tabStops(QWidget &window)
{
    QList<QWidget *> stops;
    for (QWidget *w : window.findChildren<QWidget *>()) {
        if (w->isWindow() || !w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)
            || w->visibleRegion().isEmpty())
            continue;
        if (const QWidget *parent = w->parentWidget();
            parent && (parent->focusProxy() == w || w->focusProxy() == parent))
            continue;
        stops << w;
    }
    return stops;
}

QRect seenPart(const QWidget *w) { return inWindow(w, w->visibleRegion().boundingRect()); }

// What the mark must surround: a table's current cell, otherwise the
// control; `visible` is the part of the window where it and a mark around
// it can be seen.
QRect subjectOf(QWidget *control, QRect *visible)
{
    if (auto *view = qobject_cast<QAbstractItemView *>(control); view && view->currentIndex().isValid()) {
        *visible = seenPart(view->viewport());
        return inWindow(view->viewport(), view->visualRect(view->currentIndex()));
    }
    *visible = control->parentWidget() ? seenPart(control->parentWidget()) : seenPart(control);
    return inWindow(control, control->rect());
}

QString nameOf(const QWidget *control)
{
    return control->objectName().isEmpty()
               ? QStringLiteral("a %1 in %2")
                     .arg(QLatin1String(control->metaObject()->className()),
                          control->parentWidget() ? control->parentWidget()->objectName() : QString())
               : control->objectName();
}

// Puts the focus on `control` as Tab does, with nothing else shown for it:
// a field's text, which Tab selects, is left unselected.
bool focusAsByTab(QWidget *control)
{
    control->setFocus(Qt::TabFocusReason);
    // Outside a Tab key's press Qt takes the focus change for the program's
    // and forgets that the keys were used; the reader's Tab keeps it.
    control->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    settle();
    if (auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
        edit->deselect();
    settle();
    return control->hasFocus();
}

// Each Tab stop of the window, unfocused and then focused, measured.
QStringList markFaults(QWidget &window, const QString &where, const QString &palette, int *measured)
{
    QStringList faults;
    const QList<QWidget *> stops = tabStops(window);
    if (stops.isEmpty())
        return faults;
    // The reader starts using the keys.
    QWidget *start = QApplication::focusWidget();
    QTest::keyClick(start && start->window() == &window ? start : stops.first(), Qt::Key_Tab);
    settle();
    if (!window.testAttribute(Qt::WA_KeyboardFocusChange))
        return {QStringLiteral("%1: Tab left the window as if no key was used").arg(where)};
    for (QWidget *control : stops) {
        if (!control->isVisible() || !control->isEnabled())
            continue; // a Tab stop that the tour's keys hid
        if (!focusAsByTab(control)) {
            faults << QStringLiteral("%1, %2: does not take the focus").arg(where, nameOf(control));
            continue;
        }
        QRect visible;
        const QRect subject = subjectOf(control, &visible);
        const QRect patch = subject.adjusted(-8, -8, 8, 8).intersected(window.rect());
        if (!subject.intersects(visible)) {
            faults << QStringLiteral("%1, %2: out of sight while it has the focus").arg(where, nameOf(control));
            continue;
        }
        const QImage focused = window.grab(patch).toImage();
        // Focused first: a page scrolls as the focus comes, not as it goes.
        control->clearFocus();
        settle();
        const QImage unfocused = window.grab(patch).toImage();
        const QPoint at = patch.topLeft();
        const FocusMarkReading reading =
            ReadFocusMark(unfocused, focused, subject.translated(-at), visible.intersected(patch).translated(-at));
        ++*measured;
        if (!reading.passes())
            faults << QStringLiteral("%1 under the %2 palette, %3 (%4 x %5): %6")
                          .arg(where, palette, nameOf(control))
                          .arg(subject.width())
                          .arg(subject.height())
                          .arg(reading.describe());
    }
    return faults;
}

// A control's patch as a test draws it: a face on a silver ground.
QImage drawn(const QColor &face, const std::function<void(QPainter &)> &mark)
{
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter p(&image);
    p.fillRect(QRect(10, 10, 40, 20), face);
    if (mark)
        mark(p);
    return image;
}

} // namespace

class TestFocusMarks : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true); // the planner keeps what is typed
        QApplication::setCursorFlashTime(0);        // a field's caret is drawn the same on every grab
        UseFocusMarks();                            // as the book does at start-up
    }
    void theMeasureTellsAMarkFromALine_data();
    void theMeasureTellsAMarkFromALine();
    void everyTabStopShowsItsFocus_data();
    void everyTabStopShowsItsFocus();
    void windowsOffTheTourShowTheirFocus_data();
    void windowsOffTheTourShowTheirFocus();
    void aMouseReaderSeesEveryWindowAsBefore_data();
    void aMouseReaderSeesEveryWindowAsBefore();
};

using Mark = std::function<void(QPainter &)>;
Q_DECLARE_METATYPE(Mark)

void TestFocusMarks::theMeasureTellsAMarkFromALine_data()
{
    // The face is at (10, 10), 40 x 20.
    QTest::addColumn<QColor>("face");
    QTest::addColumn<Mark>("mark");
    QTest::addColumn<bool>("passes");
    const QColor light(0xE0, 0xE0, 0xE0);
    const QColor maroon(0x80, 0x00, 0x00);
    QTest::newRow("2 px black just inside") << light << Mark([](QPainter &p) {
        p.setPen(Qt::black);
        p.drawRect(10, 10, 39, 19);
        p.drawRect(11, 11, 37, 17);
    }) << true;
    QTest::newRow("2 px just outside, white within black") << light << Mark([](QPainter &p) {
        p.setPen(Qt::black);
        p.drawRect(8, 8, 43, 23);
        p.setPen(Qt::white);
        p.drawRect(9, 9, 41, 21);
    }) << false; // white on the light face: the inner ring does not count
    QTest::newRow("2 px just outside, black within white") << light << Mark([](QPainter &p) {
        p.setPen(Qt::white);
        p.drawRect(8, 8, 43, 23);
        p.setPen(Qt::black);
        p.drawRect(9, 9, 41, 21);
    }) << false; // white on silver is under 3 to 1 too
    QTest::newRow("2 px just outside a maroon face, white within black") << maroon << Mark([](QPainter &p) {
        p.setPen(Qt::black);
        p.drawRect(8, 8, 43, 23);
        p.setPen(Qt::white);
        p.drawRect(9, 9, 41, 21);
    }) << true; // each ring stands out from its own neighbour
    QTest::newRow("2 px black 4 px inside") << light << Mark([](QPainter &p) {
        p.setPen(QPen(Qt::black, 2));
        p.drawRect(QRectF(15, 15, 30, 10));
    }) << true;
    QTest::newRow("1 px black") << light << Mark([](QPainter &p) {
        p.setPen(Qt::black);
        p.drawRect(10, 10, 39, 19);
    }) << false;
    QTest::newRow("1 px dotted") << light << Mark([](QPainter &p) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(12, 12, 35, 15);
    }) << false;
    QTest::newRow("2 px in a colour close to the face") << light << Mark([](QPainter &p) {
        p.setPen(QPen(QColor(0xA0, 0xA0, 0xA0), 2));
        p.drawRect(QRectF(11, 11, 38, 18));
    }) << false;
    QTest::newRow("2 px on three sides") << light << Mark([](QPainter &p) {
        p.fillRect(10, 10, 40, 2, Qt::black);
        p.fillRect(10, 10, 2, 20, Qt::black);
        p.fillRect(48, 10, 2, 20, Qt::black);
    }) << false;
    QTest::newRow("a darker face") << light << Mark([](QPainter &p) { p.fillRect(10, 10, 40, 20, QColor(0xB0, 0xB0, 0xB0)); })
                                   << false;
    QTest::newRow("no mark") << light << Mark() << false;
}

void TestFocusMarks::theMeasureTellsAMarkFromALine()
{
    QFETCH(QColor, face);
    QFETCH(Mark, mark);
    QFETCH(bool, passes);
    const QImage unfocused = drawn(face, nullptr);
    const QImage focused = drawn(face, mark);
    const FocusMarkReading reading = ReadFocusMark(unfocused, focused, QRect(10, 10, 40, 20), unfocused.rect());
    QVERIFY2(reading.passes() == passes, qPrintable(reading.describe()));
}

void TestFocusMarks::everyTabStopShowsItsFocus_data()
{
    QTest::addColumn<QString>("palette");
    QTest::addColumn<QString>("stop");
    for (const char *palette : Palettes)
        for (const QString &stop : WindowTour::Stops())
            QTest::addRow("%s, %s", palette, qPrintable(stop)) << QString::fromLatin1(palette) << stop;
}

void TestFocusMarks::everyTabStopShowsItsFocus()
{
    QFETCH(QString, palette);
    QFETCH(QString, stop);
    const QPalette desktop = QApplication::palette();
    QApplication::setPalette(paletteNamed(palette));
    FakePlatform platform;
    QStringList faults;
    int measured = 0;
    const bool toured = WindowTour::Tour(stop, platform, [&](QWidget &window, const WalkOptions &where) {
        faults << markFaults(window, where.where, palette, &measured);
    });
    QApplication::setPalette(desktop);
    QVERIFY2(toured, qPrintable(stop + " could not be opened"));
    qInfo("%s under the %s palette: %d Tab stops measured", qPrintable(stop), qPrintable(palette), measured);
    faults.removeDuplicates();
    for (const QString &fault : faults)
        qWarning("%s", qPrintable(fault));
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 Tab stops show no focus mark").arg(faults.size())));
}

void TestFocusMarks::windowsOffTheTourShowTheirFocus_data()
{
    QTest::addColumn<QString>("palette");
    QTest::addColumn<QString>("window");
    for (const char *palette : Palettes)
        for (const char *window : {"contents with a kept card", "planner's extra money"})
            QTest::addRow("%s, %s", palette, window) << QString::fromLatin1(palette) << QString::fromLatin1(window);
}

// The reading choice, shown once the reader keeps a card, and a dialog the
// book makes.
void TestFocusMarks::windowsOffTheTourShowTheirFocus()
{
    QFETCH(QString, palette);
    QFETCH(QString, window);
    const QPalette desktop = QApplication::palette();
    QApplication::setPalette(paletteNamed(palette));
    FakePlatform platform;
    QTemporaryDir folder;
    platform.dataFolder = folder.path();
    QStringList faults;
    int measured = 0;
    bool opened = false;
    if (window.startsWith(QLatin1String("contents"))) {
        TChapter_000 contents(platform, [](int, Platform &, QWidget *) { return nullptr; });
        contents.myCards()->KeepCard({"Visa", StoreReal(22.9L), StoreReal(3200.0L), StoreReal(96.0L)});
        opened = WindowTour::ShowActive(contents) && contents.findChild<QWidget *>(QStringLiteral("ReadWithBook"))
                 && contents.findChild<QWidget *>(QStringLiteral("ReadWithBook"))->isVisible();
        if (opened)
            faults << markFaults(contents, window, palette, &measured);
    } else {
        SnowballPlanner planner(platform);
        opened = WindowTour::ShowActive(planner)
                 && WindowTour::WithModal([&] { planner.findChild<QPushButton *>(QStringLiteral("BtnExtraMoney"))->click(); },
                                          [&](QWidget &dialog) { faults << markFaults(dialog, window, palette, &measured); });
    }
    QApplication::setPalette(desktop);
    QVERIFY2(opened, qPrintable(window + " could not be opened"));
    QVERIFY(measured > 0);
    for (const QString &fault : faults)
        qWarning("%s", qPrintable(fault));
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 Tab stops show no focus mark").arg(faults.size())));
}

void TestFocusMarks::aMouseReaderSeesEveryWindowAsBefore_data()
{
    QTest::addColumn<QString>("stop");
    for (const QString &stop : WindowTour::Stops())
        QTest::newRow(qPrintable(stop)) << stop;
}

// Without the keys, the book's style draws exactly what the desktop's own
// draws, a focus the program put somewhere included.
void TestFocusMarks::aMouseReaderSeesEveryWindowAsBefore()
{
    QFETCH(QString, stop);
    const auto pictures = [&] {
        FakePlatform platform;
        QList<QImage> shown;
        WindowTour::Tour(stop, platform, [&](QWidget &window, const WalkOptions &) {
            window.setAttribute(Qt::WA_KeyboardFocusChange, false); // no key used yet
            shown << window.grab().toImage();
        });
        return shown;
    };
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QList<QImage> desktop = pictures();
    UseFocusMarks();
    const QList<QImage> book = pictures();
    QVERIFY(!desktop.isEmpty());
    QCOMPARE(book.size(), desktop.size());
    for (int k = 0; k < book.size(); ++k)
        QVERIFY2(book[k] == desktop[k], qPrintable(QStringLiteral("%1, picture %2 differs").arg(stop).arg(k + 1)));
}

QTEST_MAIN(TestFocusMarks)
#include "tst_focusmarks.moc"
