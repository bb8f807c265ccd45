#pragma once

#include "widgets/ChapterResult.h"

#include <QList>
#include <functional>

class Platform;
class QDialog;
class QWidget;

// Builds the window of chapter `number` (1..9) as a child of `parent`; the
// window's caption is the chapter's own ("Chapter 3").
using ChapterWindowFactory = std::function<QDialog *(int number, Platform &platform, QWidget *parent)>;

// The loading notice stays up at least this long on every chapter load (ms).
inline constexpr int LoadingMinimum = 1000;
inline constexpr int FirstChapter = 1;
inline constexpr int LastChapter = 9;

// Shows the chapter windows one after another, each behind a loading notice,
// until a chapter closes with Quit or Table of Contents. Every visit gets a
// freshly built window that is released afterwards, so only the chapter
// number outlives a visit.
class ChapterRunner {
public:
    ChapterRunner(Platform &platform, ChapterWindowFactory createChapter);

    // The chapter the next run opens.
    int CurrentChapter() const { return currentChapter_; }
    void setCurrentChapter(int number) { currentChapter_ = number; }
    // The page the next chapter window opens at, once; page 1 otherwise.
    void setFirstPage(int page) { firstPage_ = page; }

    // Runs the loop for the contents window `contents`: it parents the
    // windows and prefixes the chapters' captions; `locked` are disabled
    // while a loading notice is up. Returns the result that ended the loop,
    // crQuit or crContents; closing the contents window is left to it.
    ChapterResult RunChapters(QWidget *contents, const QList<QWidget *> &locked);

private:
    Platform &platform_;
    ChapterWindowFactory createChapter_;
    int currentChapter_ = FirstChapter;
    int firstPage_ = 0;
};
