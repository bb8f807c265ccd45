#pragma once

#include <QWidget>

class QLabel;

// The notice that stands while a chapter window is built. It has no border,
// takes no input and does not take the activation from the contents window.
class TPleaseStandBy : public QWidget {
    Q_OBJECT
public:
    explicit TPleaseStandBy(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;        // "Loading Chapter"
    QLabel *ChapterNumber = nullptr; // the chapter being loaded
    QLabel *Label2 = nullptr;        // "Please stand by..."
    QLabel *Image1 = nullptr;
};
