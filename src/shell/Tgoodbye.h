#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// The farewell window, shown modally once the contents window has closed;
// closing it ends the run.
class Tgoodbye : public QDialog {
    Q_OBJECT
public:
    explicit Tgoodbye(QWidget *parent = nullptr);

    QFrame *Panel1 = nullptr; // the white page
    QFrame *Shape1 = nullptr; // its drop shadow
    QLabel *Image1 = nullptr;
    QLabel *Label1 = nullptr; // thanks
    QLabel *Label2 = nullptr; // a free program
    QLabel *Label3 = nullptr; // comments by e-mail
    QLabel *Label4 = nullptr; // the website
    QLabel *Label5 = nullptr; // "Sincerely,"
    QLabel *Label6 = nullptr; // signature
    QLabel *Panel2 = nullptr; // "Romans 3:23"
    QPushButton *Button1 = nullptr;

    void Button1Click() { accept(); }
};
