#include "platform/QtBoxes.h"

#include <QApplication>
#include <QMessageBox>

void QtBoxes::beep() { QApplication::beep(); }

namespace {

// A box's label wraps only between words: a long run without blanks (a card
// name pasted whole into a message) would run out of the box. Such a run is
// given places to break, which show as nothing.
QString Breakable(const QString &text)
{
    constexpr int LongestRun = 40, Piece = 20;
    QString out;
    out.reserve(text.size());
    int run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > LongestRun && run % Piece == 1 && !c.isLowSurrogate())
            out += QChar(0x200B); // zero width space
        out += c;
    }
    return out;
}

void showBox(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    QMessageBox box(icon, title, Breakable(text), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

void QtBoxes::informationBox(QWidget *parent, const QString &title, const QString &text)
{
    showBox(parent, QMessageBox::Information, title, text);
}

void QtBoxes::errorBox(QWidget *parent, const QString &text)
{
    showBox(parent, QMessageBox::Critical, QLatin1String(ErrorBoxTitle), text);
}
