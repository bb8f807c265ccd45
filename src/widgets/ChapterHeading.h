#pragma once

#include <QString>
#include <QWidget>

// The heading strip of a chapter window: the chapter's boxes and the page
// boxes ("Page", the page number, "of", the page count) drawn as separate
// boxes, read as one line. Its accessible name is that line, "Chapter 3,
// Minimum Payments vs Constant Payments, page 2 of 11", and it changes (with
// the name-change event a screen reader listens for) on every page turn.
class ChapterHeading : public QWidget {
    Q_OBJECT
public:
    ChapterHeading(int chapter, const QString &title, QWidget *parent = nullptr);

    // Writes the line for page `page` of `count`.
    void setPage(int page, int count);
    QString line() const { return accessibleName(); }

private:
    int chapter_;
    QString title_;
};
