#pragma once

#include "chapters/calculator/CalculatorFields.h"
#include "support/FakePlatform.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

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

inline void enter(CalculatorFields *f, const QString &apr, const QString &balance, const QString &payment)
{
    type(f->EditApr, apr);
    type(f->EditBal, balance);
    type(f->EditPmt, payment);
}

inline void click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

} // namespace CalculatorDriver
