#pragma once

#include <QColor>
#include <QPushButton>

// A push button whose face is a picture drawn by the program: its label on a
// bevelled face, greyed when the button is disabled. The label doubles as the
// accessible name so that screen readers read it.
class PictureButton : public QPushButton {
    Q_OBJECT
public:
    explicit PictureButton(const QString &label, QWidget *parent = nullptr);

    // Colour of the face; the label is drawn in a contrasting colour.
    void setFaceColour(const QColor &colour);
    QColor faceColour() const { return face_; }

    // A button on which the program parks the focus shows its focus outline
    // only once the reader moves the focus with the keys.
    void setKeyboardOutlineOnly(bool only);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor face_;
    bool keyboardOutlineOnly_ = false;
};
