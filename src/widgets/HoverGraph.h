#pragma once

// A bar graph that answers the pointer. A chapter makes a HoverGraph at the
// panel's place (it puts the black shadow panel behind it on the same
// parent), draws the scale with addLine/addLabel, adds the title and the
// readout labels, then one addBar per bar with its rectangle, colour, group,
// arrow row and the texts it shows, and hands over the arrow that points at
// the card table beside the graph. From then on the graph does the rest: a
// mouse move lands on the panel, which looks at what lies under the pointer
// (bars first, so no label ever hides a bar): over a bar it shows that bar's
// figures, colour and arrow row unless they are already shown; over a title
// or readout nothing happens; anywhere else, the scale and name labels
// included, it clears the readout. With the keyboard, Tab enters the bars,
// arrow keys step between the shown ones, a focused bar acts as a hovered
// one and leaving the bars acts as the background. `readoutShown` and
// `readoutCleared` say when the readout changed.

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class HoverGraphItem;
class HoverGraphKeys;
class QLabel;

struct HoverGraphLook {
    enum class Edge { Plain, DoubleBevel }; // DoubleBevel: outer lowered, inner raised
    QColor ground;
    Edge edge = Edge::DoubleBevel;
    int shadowOffset = 4; // the black shadow panel's offset right and down; 0 for none
};

// How the readout answers.
enum class ReadoutStyle {
    // A bar sets the readouts' text colour and texts; the background empties them.
    InkAndText,
    // A bar sets the readouts' ground and texts and shows them; the
    // background hides them.
    GroundAndShow,
};

struct HoverBarInfo {
    QString name;           // object name
    QRect rect;             // in the panel
    QColor colour;
    int group = 0;          // bars of one group are shown and hidden together
    int arrowRow = 0;       // 1.. : the card table row the arrow marks
    QStringList texts;      // one per readout, in the order added; a null text leaves that readout
    QString accessibleName; // what a screen reader says: the bar and its figure
};

class HoverGraph : public QFrame {
    Q_OBJECT
public:
    HoverGraph(QWidget *parent, const QString &name, const QRect &geometry, const HoverGraphLook &look,
               ReadoutStyle style);

    // Scale and axis. A line is drawn 1 pixel wide; a label is background
    // for the mouse (`clears`) or an inert caption.
    void addLine(const QLine &line, const QColor &colour);
    QLabel *addLabel(const QString &text, const QRect &geometry, const QFont &font, const QColor &ink,
                     Qt::Alignment alignment, bool clears);
    // A legend swatch: a solid inert patch.
    QWidget *addSwatch(const QRect &geometry, const QColor &colour);

    // The title: sized to its text, kept centred by CentreGraphTitle.
    QLabel *addTitle(const QString &name, int top, const QFont &font, const QColor &ink);
    void setTitle(const QString &text);
    void CentreGraphTitle();

    // A readout label; its ground is transparent unless `ground` is valid.
    QLabel *addReadout(const QString &name, const QRect &geometry, const QFont &font, const QColor &ink,
                       const QColor &ground = QColor(), const QString &text = QString());

    int addBar(const HoverBarInfo &bar);
    int barCount() const { return static_cast<int>(bars_.size()); }
    HoverGraphItem *bar(int index) const;

    // The arrow beside the graph and the top of each row it can mark. Several
    // graphs may share one arrow.
    void setArrow(QWidget *arrow, const QList<int> &rowTops);

    // Shows or hides a group: nothing happens when the group's first bar is
    // already in that state. True when it switched.
    bool setGroupVisible(int group, bool visible);
    bool isGroupVisible(int group) const;

    // The hover of bar `index`, the background, and their parts.
    void BarPointed(int index);
    void BackgroundPointed();
    void HideReadout();
    void ShowReadout();
    void ColourReadout(const QColor &colour);
    // 0 hides the arrow; 1..rows moves it to that row and shows it; a larger
    // row only shows it.
    void PointArrow(int row);

    // The bar whose figures the readout shows, -1 when it is clear.
    int shownBar() const { return shownBar_; }

signals:
    void readoutShown(int bar);
    void readoutCleared();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    struct Bar {
        HoverGraphItem *item;
        HoverBarInfo info;
    };
    struct Line {
        QLine line;
        QColor colour;
    };

    bool arrowShowsRow(int row) const;
    bool readoutShowing() const;
    QWidget *inertAt(const QPoint &pos) const;

    ReadoutStyle style_;
    HoverGraphLook look_;
    QFrame *shadow_ = nullptr;
    QLabel *title_ = nullptr;
    QList<QLabel *> readouts_;
    QList<QWidget *> inert_;
    QList<Bar> bars_;
    QList<Line> lines_;
    QPointer<QWidget> arrow_;
    QList<int> rowTops_;
    HoverGraphKeys *keys_ = nullptr;
    int shownBar_ = -1;
};
