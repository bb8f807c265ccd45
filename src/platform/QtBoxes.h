#pragma once

#include "platform/Boxes.h"

// QMessageBox and the desktop's beep.
class QtBoxes : public virtual Boxes {
public:
    void beep() override;
    void informationBox(QWidget *parent, const QString &title, const QString &text) override;
    void errorBox(QWidget *parent, const QString &text) override;
};
