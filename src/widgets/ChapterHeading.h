#pragma once

#include <QString>
#include <QWidget>

// The heading strip of a chapter window: the chapter's boxes and the page
// boxes ("Page", the page number, "of", the page count) drawn as separate
// boxes, read as one line, "Chapter 3, Minimum Payments vs Constant
// Payments, page 2 of 11": the name the book's accessible interface gives
// the heading. Every page turn changes the line and raises the name-change
// event a screen reader listens for.
class ChapterHeading : public QWidget {
    Q_OBJECT
public:
    ChapterHeading(int chapter, const QString &title, QWidget *parent = nullptr);

    // Writes the line for page `page` of `count`.
    void setPage(int page, int count);
    QString line() const { return line_; }

private:
    int chapter_;
    QString title_;
    QString line_;
};
