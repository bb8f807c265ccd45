#pragma once

#include <QAccessibleWidget>

class ChapterHeading;

// A chapter heading as one line: role Heading, the heading's name, and none
// of the boxes it is drawn with as children.
class HeadingAccessible : public QAccessibleWidget {
public:
    explicit HeadingAccessible(ChapterHeading *heading);

    QString text(QAccessible::Text t) const override;
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
};
