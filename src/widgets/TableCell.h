#pragma once

#include <QLabel>

// One cell of a CellTable. A cell draws its own border in black: a frame
// drawn by the style would take the text colour, and white text on green
// would then lose its border. A cell without border is a label beside the
// cells, on the page's ground.
class TableCell final : public QLabel {
    Q_OBJECT
public:
    TableCell(bool border, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool border_;
};
