#pragma once

#include <QAbstractButton>
#include <QColor>

// A chapter button of the contents window: the chapter's number and title
// in white on a band of the chapter's colour. Like a speed button it never
// takes the input focus, so the keyboard focus stays where the contents
// window put it.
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

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QRect titleBox() const;

    int chapter_;
    QString title_;
    QColor band_;
    bool hovered_ = false;
};
