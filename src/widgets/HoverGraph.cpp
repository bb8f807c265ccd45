/*
 * Turns pointer and focus positions over a panel into one shown readout. Mouse moves land on the
 * panel, because its children are transparent to the mouse, and mouseMoveEvent() sorts them: shown
 * bars first, then inert children, then background. Keyboard focus reaches BarPointed() through an
 * item's pointed signal and BackgroundPointed() through the key group's left signal, so both
 * inputs share one path. The readout labels, the arrow and shownBar_ are the state those two
 * methods keep in step. Texts are matched to readouts by position, so the order of addReadout()
 * calls matters.
 */
#include "widgets/HoverGraph.h"

#include "widgets/HoverGraphItem.h"
#include "widgets/Look.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Children never take the mouse themselves: the panel decides what lies
// under the pointer.
void passMouseToPanel(QWidget *w) { w->setAttribute(Qt::WA_TransparentForMouseEvents); }

} // namespace

HoverGraph::HoverGraph(QWidget *parent, const QString &name, const QRect &geometry, const HoverGraphLook &look,
                       ReadoutStyle style)
    : QFrame(parent), style_(style), look_(look)
{
    // The shadow is a sibling of the panel, since a child would be clipped to the panel's own
    // rectangle; lower() then puts it behind its siblings.
    if (look.shadowOffset > 0) {
        shadow_ = new QFrame(parent);
        shadow_->setGeometry(geometry.translated(look.shadowOffset, look.shadowOffset));
        SetColours(shadow_, Qt::black, Qt::black);
        shadow_->setAutoFillBackground(true);
        shadow_->lower();
    }
    setObjectName(name);
    setGeometry(geometry);
    SetColours(this, look.ground, Qt::white);
    setAutoFillBackground(true);
    // Without tracking, moves would arrive only while a mouse button is held down.
    setMouseTracking(true);
    keys_ = new HoverGraphKeys(this);
    connect(keys_, &HoverGraphKeys::left, this, &HoverGraph::BackgroundPointed);
}

void HoverGraph::addLine(const QLine &line, const QColor &colour)
{
    lines_.append({line, colour});
    update();
}

QLabel *HoverGraph::addLabel(const QString &text, const QRect &geometry, const QFont &font, const QColor &ink,
                             Qt::Alignment alignment, bool clears)
{
    auto *label = new QLabel(text, this);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setGeometry(geometry);
    SetInk(label, ink);
    passMouseToPanel(label);
    // A label left out of inert_ is not found by inertAt(), so a move over it falls through to the
    // background and clears the readout.
    if (!clears)
        inert_.append(label);
    return label;
}

QWidget *HoverGraph::addSwatch(const QRect &geometry, const QColor &colour)
{
    auto *swatch = new QFrame(this);
    swatch->setGeometry(geometry);
    SetColours(swatch, colour, colour);
    swatch->setAutoFillBackground(true);
    passMouseToPanel(swatch);
    inert_.append(swatch);
    return swatch;
}

QLabel *HoverGraph::addTitle(const QString &name, int top, const QFont &font, const QColor &ink)
{
    title_ = new QLabel(this);
    title_->setObjectName(name);
    title_->setTextFormat(Qt::PlainText);
    title_->setFont(font);
    title_->move(0, top);
    SetInk(title_, ink);
    passMouseToPanel(title_);
    inert_.append(title_);
    return title_;
}

void HoverGraph::setTitle(const QString &text)
{
    if (!title_)
        return;
    title_->setText(text);
    title_->adjustSize();
    CentreGraphTitle();
}

void HoverGraph::CentreGraphTitle()
{
    // The halves are rounded down separately: a panel 301 wide and a title 101 wide give 150 - 50
    // = 100. The top stays as addTitle() set it.
    if (title_)
        title_->move(width() / 2 - title_->width() / 2, title_->y());
}

QLabel *HoverGraph::addReadout(const QString &name, const QRect &geometry, const QFont &font, const QColor &ink,
                               const QColor &ground, const QString &text)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(geometry);
    if (ground.isValid()) {
        SetColours(label, ground, ink);
        label->setAutoFillBackground(true);
    } else {
        SetInk(label, ink);
    }
    passMouseToPanel(label);
    readouts_.append(label);
    inert_.append(label);
    return label;
}

int HoverGraph::addBar(const HoverBarInfo &info)
{
    auto *item = new HoverGraphItem(this);
    item->setObjectName(info.name);
    item->setGeometry(info.rect);
    item->setAccessibleName(info.accessibleName);
    SetColours(item, info.colour, info.colour);
    passMouseToPanel(item);
    keys_->add(item);
    const int index = static_cast<int>(bars_.size());
    bars_.append({item, info});
    // The captured index stays right because bars are appended and never removed or reordered.
    connect(item, &HoverGraphItem::pointed, this, [this, index] { BarPointed(index); });
    return index;
}

HoverGraphItem *HoverGraph::bar(int index) const
{
    return index >= 0 && index < bars_.size() ? bars_.at(index).item : nullptr;
}

void HoverGraph::setArrow(QWidget *arrow, const QList<int> &rowTops)
{
    arrow_ = arrow;
    rowTops_ = rowTops;
}

// The group's first bar answers for the whole group, and an unknown group counts as not visible.
// isHidden() reads the bar's own state, so the answer holds even while the window is not on
// screen.
bool HoverGraph::isGroupVisible(int group) const
{
    for (const Bar &b : bars_)
        if (b.info.group == group)
            return !b.item->isHidden();
    return false;
}

bool HoverGraph::setGroupVisible(int group, bool visible)
{
    bool first = true;
    for (const Bar &b : bars_) {
        if (b.info.group != group)
            continue;
        // Only the first bar is compared; once it differs, the whole group is set, including bars
        // that already match.
        if (first && !b.item->isHidden() == visible)
            return false;
        first = false;
        b.item->setVisible(visible);
    }
    // Still true when no bar belongs to the group, so an unknown group reports that nothing
    // switched.
    return !first;
}

bool HoverGraph::arrowShowsRow(int row) const
{
    if (!arrow_ || arrow_->isHidden())
        return false;
    // The position is compared because another graph sharing the arrow may have moved it. With row
    // tops 40, 60, 80, row 2 needs y = 60; a row outside 1..3 has no position, so a shown arrow is
    // enough.
    return row < 1 || row > rowTops_.size() || arrow_->y() == rowTops_.at(row - 1);
}

// The first readout stands for all of them: its visibility in one style, its text in the other. A
// graph without readouts never counts as showing.
bool HoverGraph::readoutShowing() const
{
    if (readouts_.isEmpty())
        return false;
    if (style_ == ReadoutStyle::GroundAndShow)
        return !readouts_.first()->isHidden();
    return !readouts_.first()->text().isEmpty();
}

void HoverGraph::BarPointed(int index)
{
    if (index < 0 || index >= bars_.size())
        return;
    const HoverBarInfo &info = bars_.at(index).info;
    // Guarded on the bar itself, not on its colour: a fast pointer can pass
    // from one bar to another of the same colour without a move over the
    // background between them, and each must show its own figures and row.
    if (index == shownBar_ && readoutShowing() && arrowShowsRow(info.arrowRow))
        return;

    PointArrow(info.arrowRow);
    if (style_ == ReadoutStyle::GroundAndShow)
        ColourReadout(info.colour);
    // Stops at the shorter list, so spare texts are ignored and spare readouts keep what they had.
    // A null text skips its readout, ink included, while an empty but non-null text blanks it.
    for (qsizetype k = 0; k < readouts_.size() && k < info.texts.size(); ++k) {
        QLabel *readout = readouts_.at(k);
        if (info.texts.at(k).isNull())
            continue;
        if (style_ == ReadoutStyle::InkAndText)
            SetInk(readout, info.colour);
        readout->setText(info.texts.at(k));
    }
    // Shown last, so that the labels appear with the new ground and texts already in place.
    if (style_ == ReadoutStyle::GroundAndShow)
        ShowReadout();
    shownBar_ = index;
    emit readoutShown(index);
}

void HoverGraph::BackgroundPointed()
{
    // Taken before anything is cleared: HideReadout() resets shownBar_ to -1, and a later test
    // would lose the readoutCleared signal.
    const bool wasShown = shownBar_ >= 0;
    if (style_ == ReadoutStyle::InkAndText) {
        if (arrow_ && !arrow_->isHidden())
            arrow_->hide();
        for (QLabel *readout : readouts_) {
            if (!readout->text().isEmpty()) {
                readout->setText(QString());
                readout->repaint();
            }
        }
    } else {
        if (readoutShowing())
            HideReadout();
        PointArrow(0);
    }
    shownBar_ = -1;
    if (wasShown)
        emit readoutCleared();
}

void HoverGraph::HideReadout()
{
    for (QLabel *readout : readouts_)
        readout->hide();
    shownBar_ = -1;
}

void HoverGraph::ShowReadout()
{
    for (QLabel *readout : readouts_)
        readout->show();
}

void HoverGraph::ColourReadout(const QColor &colour)
{
    for (QLabel *readout : readouts_) {
        QPalette pal = readout->palette();
        // Only the ground role is replaced, so the ink given to addReadout() survives.
        pal.setColor(QPalette::Window, colour);
        readout->setPalette(pal);
    }
}

void HoverGraph::PointArrow(int row)
{
    if (!arrow_)
        return;
    if (row == 0) {
        arrow_->hide();
        return;
    }
    // Rows count from 1 and the list from 0; only y changes, so the arrow keeps its column.
    if (row >= 1 && row <= rowTops_.size())
        arrow_->move(arrow_->x(), rowTops_.at(row - 1));
    arrow_->show();
}

QWidget *HoverGraph::inertAt(const QPoint &pos) const
{
    for (QWidget *w : inert_)
        if (!w->isHidden() && w->geometry().contains(pos))
            return w;
    return nullptr;
}

void HoverGraph::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    const QPoint pos = event->position().toPoint();
    // The bar added last lies on top.
    for (auto i = bars_.size() - 1; i >= 0; --i) {
        const Bar &b = bars_.at(i);
        if (!b.item->isHidden() && b.item->geometry().contains(pos)) {
            BarPointed(static_cast<int>(i));
            return;
        }
    }
    // Returning here leaves the current readout standing, so it does not vanish when the pointer
    // crosses a title, swatch or readout.
    if (inertAt(pos))
        return;
    BackgroundPointed();
}

void HoverGraph::paintEvent(QPaintEvent *event)
{
    // The frame comes first, then the edge, then the scale lines over both. Bars and labels are
    // child widgets and paint above all of it.
    QFrame::paintEvent(event);
    QPainter p(this);
    const QRect r = rect();
    if (look_.edge == HoverGraphLook::Edge::DoubleBevel) {
        DrawBevel(p, r, Qt::white, Colours::Grey, true);
        DrawBevel(p, r.adjusted(1, 1, -1, -1), Qt::white, Colours::Grey, false);
    } else {
        p.setPen(Colours::Grey);
        // A one-pixel outline covers one pixel more than the rectangle's size, so the last column
        // and row are taken off to keep it inside.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    for (const Line &l : lines_) {
        p.setPen(l.colour);
        p.drawLine(l.line);
    }
}

// The shadow follows the panel on its parent.
void HoverGraph::moveEvent(QMoveEvent *event)
{
    QFrame::moveEvent(event);
    if (shadow_)
        shadow_->move(pos() + QPoint(look_.shadowOffset, look_.shadowOffset));
}
