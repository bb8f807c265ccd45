#include "shell/ChapterBandButton.h"

#include "numeric/NumberText.h"
#include "platform/ToQt.h"
#include "widgets/Look.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

// Space kept for the number at the left. The sunken box is 6 pixels narrower and starts at x = 4,
// so it ends 6 pixels before the title, which starts at x = 37.
const int NumberBoxWidth = 33;

} // namespace

ChapterBandButton::ChapterBandButton(int chapter, const QString &title, const QColor &band,
                                     QWidget *parent)
    : QAbstractButton(parent), chapter_(chapter), title_(title), band_(band)
{
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setText(QStringLiteral("%1  %2").arg(ToQt(PlainIntText(chapter)), title));
    setAccessibleName(QStringLiteral("Chapter %1: %2").arg(ToQt(PlainIntText(chapter)), title));
    setFont(PixelFont(13, true));
}

QSize ChapterBandButton::sizeHint() const { return QSize(307, 33); }

// At the hinted size of 307 by 33 this is 264 by 29 pixels, leaving 6 free at the right.
QRect ChapterBandButton::titleBox() const
{
    return QRect(NumberBoxWidth + 4, 2, width() - NumberBoxWidth - 10, height() - 4);
}

int ChapterBandButton::fittingTitleSize() const
{
    QFont titleFont = font();
    // Stops at 8 pixels even if the title is still too wide. The font must be sized in pixels:
    // pixelSize() is -1 for one sized in points.
    while (titleFont.pixelSize() > 8
           && QFontMetrics(titleFont).horizontalAdvance(title_) > titleBox().width())
        titleFont.setPixelSize(titleFont.pixelSize() - 1);
    return titleFont.pixelSize();
}

void ChapterBandButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        emit stepRequested(-1);
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        emit stepRequested(+1);
        break;
    case Qt::Key_Home:
        emit endRequested(false);
        break;
    case Qt::Key_End:
        emit endRequested(true);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        click();
        break;
    default:
        QAbstractButton::keyPressEvent(event); // Space
        return;
    }
    event->accept();
}

void ChapterBandButton::focusInEvent(QFocusEvent *event)
{
    QAbstractButton::focusInEvent(event);
    update();
}

void ChapterBandButton::focusOutEvent(QFocusEvent *event)
{
    QAbstractButton::focusOutEvent(event);
    update();
}

void ChapterBandButton::enterEvent(QEnterEvent *event)
{
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void ChapterBandButton::leaveEvent(QEvent *event)
{
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void ChapterBandButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    const bool down = isDown();

    // Resting on the button lifts the band a little, so a reader sees which
    // chapter a click will open.
    const QColor face = hovered_ && isEnabled() ? band_.lighter(135) : band_;
    p.fillRect(r, face);

    const QColor light = face.lighter(175);
    const QColor dark = face.darker(250);
    p.setPen(Qt::black);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    DrawBevel(p, r, light, dark, down);

    const QPoint shift = down ? QPoint(1, 1) : QPoint(0, 0);

    // The number sits in a sunken box of its own at the left of the band.
    const QRect numberBox = QRect(4, 4, NumberBoxWidth - 6, r.height() - 8).translated(shift);
    p.fillRect(numberBox, face.darker(160));
    DrawEdge(p, numberBox, face.darker(300), face.lighter(175));

    const QColor ink = isEnabled() ? QColor(Qt::white) : face.lighter(150);
    p.setFont(font());
    p.setPen(ink);
    p.drawText(numberBox, Qt::AlignCenter, ToQt(PlainIntText(chapter_)));

    QFont titleFont = font();
    titleFont.setPixelSize(fittingTitleSize());
    p.setFont(titleFont);
    p.drawText(titleBox().translated(shift), Qt::AlignLeft | Qt::AlignVCenter, title_);

    // Inside the black edge, over the bevel, so the edge stays the band's.
    if (KeyboardFocusShown(this))
        DrawFocusMark(p, r.adjusted(1, 1, -1, -1), Qt::black, face);
}
