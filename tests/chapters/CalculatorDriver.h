#pragma once

#include "chapters/calculator/CalculatorFields.h"
#include "numeric/FloatingPointError.h"
#include "support/FakePlatform.h"
#include "support/FrameControls.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

// Drives a calculator page as a reader would: typing into the fields and
// clicking its buttons, in a shown and active window.
namespace CalculatorDriver {

inline void activate(QWidget *window)
{
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

inline void type(QLineEdit *field, const QString &text)
{
    field->setFocus(Qt::MouseFocusReason);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

// A calculator's line edit (EditApr, EditStdPayments, MoneySaved2 ...).
inline QLineEdit *edit(const QWidget &window, const char *name) { return child<QLineEdit>(window, name); }

// What the calculator holds from its fields' last conversion.
inline const EnteredValues &entered(const QWidget &window) { return window.findChild<CalculatorFields *>()->entered(); }

inline void enter(const QWidget &window, const QString &apr, const QString &balance, const QString &payment)
{
    type(edit(window, "EditApr"), apr);
    type(edit(window, "EditBal"), balance);
    type(edit(window, "EditPmt"), payment);
}

// The texts of the named fields, in order.
inline QStringList texts(const QWidget &window, std::initializer_list<const char *> names)
{
    QStringList out;
    for (const char *name : names)
        out << edit(window, name)->text();
    return out;
}

inline void click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

// Whether a field shows its whole text: the text's width in the field's font
// within the room a line edit leaves for text.
inline bool showsWhole(const QLineEdit *field)
{
    const int room = field->contentsRect().width() - field->textMargins().left() - field->textMargins().right()
                     - 4; // a line edit keeps 2 pixels either side of its text
    return field->fontMetrics().horizontalAdvance(field->text()) <= room;
}

// Where a control sits in its window.
inline QRect placeInWindow(const QWidget *w) { return QRect(w->mapTo(w->window(), QPoint()), w->size()); }

// How a run ends, for tests that check what the reader finds afterwards.
enum class RunEnd { Completed, Stopped, Failed };

// Arranges for the next run to end as `end`: Stop clicked at the fifth pause
// for input, or a numeric failure raised there; a completed run needs
// nothing. The flag it returns turns true if a field had the focus at any
// pause of the run.
inline std::shared_ptr<bool> endRunAs(FakePlatform &platform, int endAs, QPushButton *stop)
{
    const RunEnd end = RunEnd(endAs);
    auto pauses = std::make_shared<int>(0);
    auto fieldFocused = std::make_shared<bool>(false);
    platform.onPendingEvents = [=] {
        *fieldFocused |= qobject_cast<QLineEdit *>(stop->window()->focusWidget()) != nullptr;
        if (++*pauses != 5)
            return;
        if (end == RunEnd::Stopped)
            stop->click();
        else if (end == RunEnd::Failed)
            throw FloatingPointError(FloatingPointError::Kind::Overflow);
    };
    return fieldFocused;
}

// Clicks Schedule... and runs `inspect` on the window it opens, inside the
// window's own modal loop, then closes it. False when no window opened.
template <class Window>
bool withSchedule(QWidget &chapter, const std::function<void(Window &)> &inspect)
{
    bool opened = false;
    QTimer::singleShot(0, &chapter, [&] {
        auto *window = qobject_cast<Window *>(QApplication::activeModalWidget());
        if (!window)
            return;
        opened = true;
        inspect(*window);
        if (window->isVisible())
            window->reject();
    });
    click(child(chapter, "BtnSchedule"));
    return opened;
}

} // namespace CalculatorDriver
