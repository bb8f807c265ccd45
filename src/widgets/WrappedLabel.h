#pragma once

#include <QLabel>

// A word-wrapped label that remembers its height for each width it was
// asked about. QLabel lays its whole text out again for every question, and
// a window's layouts ask the same few widths dozens of times while it opens;
// a label of a long paragraph made most of the cost of opening the planner.
// What is remembered is forgotten when the text, font, margins or format
// change.
class WrappedLabel : public QLabel {
    Q_OBJECT
public:
    explicit WrappedLabel(QWidget *parent = nullptr);
    explicit WrappedLabel(const QString &text, QWidget *parent = nullptr);

    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    struct Height {
        int width;
        int height;
    };
    // What the heights were measured with; any difference empties them.
    struct Measure {
        QString text;
        QMargins margins;
        int margin = 0;
        int indent = 0;
        Qt::Alignment alignment;
        Qt::TextFormat format = Qt::AutoText;
        bool wrap = false;
        bool operator==(const Measure &) const = default;
    };
    Measure current() const;

    mutable Measure measured_;
    mutable QList<Height> heights_;
};
