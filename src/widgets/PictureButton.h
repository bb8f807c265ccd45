#pragma once

#include <QColor>
#include <QPushButton>

// A push button whose face is a picture drawn by the program: its label on a
// bevelled face, greyed when the button is disabled. The label doubles as the
// accessible name so that screen readers read it. Its focus outline shows
// after a click on it or once the reader uses the keys, not when the program
// alone put the focus there.
class PictureButton : public QPushButton {
    Q_OBJECT
public:
    explicit PictureButton(const QString &label, QWidget *parent = nullptr);

    // Colour of the face; the label is drawn in a contrasting colour.
    void setFaceColour(const QColor &colour);
    QColor faceColour() const { return face_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    QColor face_;
    Qt::FocusReason focusReason_ = Qt::OtherFocusReason;
};
