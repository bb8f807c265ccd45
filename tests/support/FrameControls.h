#pragma once

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QWidget>

// Finds a window's control by its object name, as a reader finds it by its
// label, rather than through the window's members. Null when there is none.
template <class T = QPushButton>
T *child(const QWidget &window, const char *name)
{
    return window.findChild<T *>(QLatin1String(name));
}
