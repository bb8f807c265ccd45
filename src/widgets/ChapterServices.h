#pragma once

#include <QDate>

#include <functional>

class MyCardsStore;
class QWidget;

// From this date on the copy counts as out of date: the contents window and
// chapter 9's Order button show the reminder, and chapter 9 shows its moved
// notice. Neither restricts anything.
inline const QDate StaleDateThreshold(1999, 7, 1);

inline bool IsStaleDate(const QDate &today) { return today >= StaleDateThreshold; }

// The windows that live for the whole run, as the runner hands them to a
// chapter window: a chapter reaches them only through these calls, never
// through globals. An empty call does nothing (a chapter built on its own,
// in a test or for a picture).
struct ChapterServices {
    // Show the out-of-date reminder or the order form and return when it is
    // closed. `over` is the chapter window that asks; both windows belong to
    // the contents window for the whole run and are application-modal, so
    // they stay above the chapter.
    std::function<void(QWidget *over)> showReminder;
    std::function<void(QWidget *over)> showOrderForm;
    // The reader's cards and the book-wide "Read with" choice
    // (chapters/MyCardsStore.h), held by the contents window; none, and the
    // pages read with the book's examples only.
    MyCardsStore *myCards = nullptr;
};
