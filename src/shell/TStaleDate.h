#pragma once

#include "widgets/ChapterServices.h"

#include <QDialog>

class QLabel;
class QPushButton;

// The reminder that this copy is out of date, shown modally with one OK
// button. It is created once and shown again whenever it is needed.
class TStaleDate : public QDialog {
    Q_OBJECT
public:
    explicit TStaleDate(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr; // heading
    QLabel *Label2 = nullptr; // "This software is over a year old..."
    QLabel *Label3 = nullptr; // web address
    QLabel *Label4 = nullptr; // "and download..."
    QLabel *Label5 = nullptr; // the maker's second paragraph
    QLabel *Label6 = nullptr; // "Sincerely,"
    QLabel *Label7 = nullptr; // signature
    QLabel *Label8 = nullptr; // company line
    QLabel *Image1 = nullptr;
    QPushButton *Button1 = nullptr;

    void Button1Click() { accept(); }
    // Whether the last showing was closed with a key (Enter, Space,
    // Escape) rather than the mouse: the window under it then shows its
    // focus mark.
    bool closedByKeys() const { return closedByKeys_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    bool closedByKeys_ = false;
};
