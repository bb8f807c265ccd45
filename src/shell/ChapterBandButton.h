#pragma once

#include <QAbstractButton>
#include <QColor>

// A chapter button of the contents window: the chapter's number and title
// in white on a band of the chapter's colour. A click opens the chapter
// without taking the focus; from the keyboard each band is a Tab stop,
// Enter and Space open it and the arrow keys ask for the band above or
// below (`stepRequested`).
class ChapterBandButton : public QAbstractButton {
    Q_OBJECT
public:
    ChapterBandButton(int chapter, const QString &title, const QColor &band, QWidget *parent = nullptr);

    int chapter() const { return chapter_; }
    QString title() const { return title_; }
    QColor bandColour() const { return band_; }

    // The largest pixel size, up to the font's own, at which the title fits
    // the band on one line.
    int fittingTitleSize() const;

    QSize sizeHint() const override;

signals:
    void stepRequested(int step); // -1: the band above, +1: the band below
    void endRequested(bool last); // Home: the first band, End: the last

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QRect titleBox() const;

    int chapter_;
    QString title_;
    QColor band_;
    bool hovered_ = false;
};
