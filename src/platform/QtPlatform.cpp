#include "platform/QtPlatform.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPrintDialog>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>
#include <QWindow>

QtPlatform::QtPlatform() { clock_.start(); }

std::int64_t QtPlatform::tickCount() { return clock_.elapsed(); }

void QtPlatform::sleepMs(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }

QDate QtPlatform::today() { return QDate::currentDate(); }

QString QtPlatform::shortDateFormat() { return QLocale::system().dateFormat(QLocale::ShortFormat); }

void QtPlatform::beep() { QApplication::beep(); }

static void showBox(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void QtPlatform::informationBox(QWidget *parent, const QString &title, const QString &text)
{
    showBox(parent, QMessageBox::Information, title, text);
}

void QtPlatform::errorBox(QWidget *parent, const QString &title, const QString &text)
{
    showBox(parent, QMessageBox::Critical, title, text);
}

void QtPlatform::processPendingEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void QtPlatform::showAtOnce(QWidget *window)
{
    // Desktops that map windows asynchronously (X11) paint a window only once
    // the window system has exposed it; one that never does (another
    // workspace, say) must not hold the book up.
    constexpr int ExposeLimitMs = 250;
    const auto letWindowSystemRun = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    window->show();
    const QWindow *handle = window->windowHandle();
    const std::int64_t giveUp = tickCount() + ExposeLimitMs;
    letWindowSystemRun();
    while (handle && !handle->isExposed() && tickCount() < giveUp) {
        sleepMs(5);
        letWindowSystemRun();
    }
    window->repaint();
    letWindowSystemRun(); // sends the painted picture to the screen now
}

bool QtPlatform::printDialog(QWidget *parent, QPrinter &printer)
{
    QPrintDialog dialog(&printer, parent);
    // One page, nothing to choose but the printer and its settings.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    return dialog.exec() == QDialog::Accepted;
}

QString QtPlatform::saveFileDialog(QWidget *parent, const QString &title, const QString &suggestedName,
                                   const QString &filter)
{
    // The dialog asks before it replaces an existing file.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileDialog::getSaveFileName(parent, title, QDir(folder).filePath(suggestedName), filter);
}

// --- Files the reader keeps ---------------------------------------------------

QString QtPlatform::appDataFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return QString();
    return folder;
}

QString QtPlatform::openFileDialog(QWidget *parent, const QString &title, const QString &filter)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileDialog::getOpenFileName(parent, title, folder, filter);
}
