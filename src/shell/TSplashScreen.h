#pragma once

#include <QWidget>

class QLabel;

// The window that stands while the book builds its windows: the product's
// icon, its name and the maker's notice on a raised silver panel. It has no
// border and takes no input.
class TSplashScreen : public QWidget {
    Q_OBJECT
public:
    explicit TSplashScreen(QWidget *parent = nullptr);

    QLabel *Image1 = nullptr;
    QLabel *Label1 = nullptr; // product name
    QLabel *Label2 = nullptr; // notice, first line
    QLabel *Label3 = nullptr; // notice, second line
};
