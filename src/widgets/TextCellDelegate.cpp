#include "widgets/TextCellDelegate.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QHashFunctions>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QtMath>

#include <cstring>
#include <optional>

namespace {

// The width the style lays a text out at when nothing wraps it.
constexpr int kUnbounded = 0x7fffff;

// Only the styles whose item drawing this delegate repeats are drawn here;
// any other, a style sheet or a proxy among them, draws every cell itself.
bool KnownStyle(const QStyle *style)
{
    const char *name = style->metaObject()->className();
    return std::strcmp(name, "QFusionStyle") == 0 || std::strcmp(name, "QWindowsStyle") == 0;
}

// A cell of text alone, whose text is placed in the whole cell.
bool PlainText(const QStyleOptionViewItem &o, const QStyle *style)
{
    return KnownStyle(style) && (o.features & QStyleOptionViewItem::HasDisplay) &&
           !(o.features & (QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration)) &&
           (o.decorationPosition == QStyleOptionViewItem::Left ||
            o.decorationPosition == QStyleOptionViewItem::Right) &&
           o.showDecorationSelected;
}

// The options the style draws a cell's text with.
QTextOption DrawnOption(const QStyleOptionViewItem &o)
{
    QTextOption option;
    option.setWrapMode((o.features & QStyleOptionViewItem::WrapText) ? QTextOption::WordWrap
                                                                      : QTextOption::ManualWrap);
    option.setTextDirection(o.direction);
    option.setAlignment(QStyle::visualAlignment(o.direction, o.displayAlignment));
    return option;
}

// The options the style measures a cell's text with.
QTextOption MeasuredOption()
{
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    return option;
}

// Whether a text measured for its height breaks into the same lines as when
// it is drawn: the style measures without a direction, which a text of
// left-to-right scripts alone resolves to left to right.
bool MeasuredAsDrawn(const QStyleOptionViewItem &o)
{
    if (o.direction != Qt::LeftToRight || (o.displayAlignment & Qt::AlignJustify))
        return false;
    for (const QChar c : o.text)
        if (c.unicode() >= 0x0590)
            return false;
    return true;
}

unsigned OptionBits(const QTextOption &option, bool drawn)
{
    return (drawn ? 1u : 0u) | (unsigned(option.wrapMode()) << 1) | (unsigned(option.textDirection()) << 4) |
           (unsigned(option.alignment().toInt()) << 8);
}

// Where the style would draw the whole laid-out text in `textRect`, or
// nothing when it would draw less of it: a line elided because it is too
// wide, or lines left out or elided because they are too many for the height.
std::optional<QPointF> WholeTextAt(const QTextLayout &layout, const QRect &textRect, Qt::Alignment alignment)
{
    const int lines = layout.lineCount();
    if ((alignment & Qt::AlignVCenter) && textRect.height() > 0) {
        // The style stops laying out, centred, where the next line would not fit.
        qreal height = 0;
        for (int i = 0; i + 1 < lines; ++i) {
            const qreal line = layout.lineAt(i).height();
            height += line;
            if (height + line > textRect.height())
                return std::nullopt;
        }
    }
    const QRect layoutRect = QStyle::alignedRect(Qt::LayoutDirectionAuto, alignment,
                                                 layout.boundingRect().size().toSize(), textRect);
    qreal height = 0;
    for (int i = 0; i < lines; ++i) {
        const QTextLine line = layout.lineAt(i);
        height += line.height();
        if (height + layoutRect.top() <= textRect.top() || line.naturalTextWidth() > textRect.width())
            return std::nullopt;
        if (i + 1 < lines) {
            const int nextHeight = int(height + layout.lineAt(i + 1).height() / 2);
            if (nextHeight + layoutRect.top() > textRect.height() + textRect.top() ||
                height + layoutRect.top() >= textRect.bottom())
                return std::nullopt;
        }
    }
    return QPointF(textRect.x(), layoutRect.top());
}

} // namespace

std::size_t TextCellDelegate::KeyHash::operator()(const Key &key) const noexcept
{
    return qHashMulti(0, key.text, key.font, key.width, key.options);
}

TextCellDelegate::TextCellDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

TextCellDelegate::~TextCellDelegate() = default;

const TextCellDelegate::LaidOut &TextCellDelegate::laidOut(const QString &text, const QFont &font, int width,
                                                           const QTextOption &option, bool drawn) const
{
    Key key{text, font, width, OptionBits(option, drawn)};
    if (const auto found = laidOut_.find(key); found != laidOut_.end())
        return found->second;
    if (laidOut_.size() >= MaximumKeptTexts)
        laidOut_.clear();
    // As the style lays a cell's text out, line under line at the width.
    auto layout = std::make_unique<QTextLayout>(text, font);
    layout->setTextOption(option);
    layout->setCacheEnabled(drawn); // the glyphs kept for drawing
    qreal height = 0;
    qreal widest = 0;
    layout->beginLayout();
    for (;;) {
        QTextLine line = layout->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
        widest = qMax(widest, line.naturalTextWidth());
    }
    layout->endLayout();
    ++layoutsMade_;
    LaidOut entry{drawn ? std::move(layout) : nullptr, QSize(qCeil(widest), qCeil(height))};
    return laidOut_.emplace(std::move(key), std::move(entry)).first->second;
}

void TextCellDelegate::watch(const QAbstractItemModel *model) const
{
    if (model == watched_)
        return;
    for (const QMetaObject::Connection &c : watching_)
        disconnect(c);
    watching_.clear();
    drop();
    watched_ = model;
    if (!model)
        return;
    // The rows of a refilled table are new texts: what the old ones were laid
    // out as is not kept for them.
    const auto dropAll = [this] { drop(); };
    watching_ = {connect(model, &QAbstractItemModel::rowsRemoved, this, dropAll),
                 connect(model, &QAbstractItemModel::columnsRemoved, this, dropAll),
                 connect(model, &QAbstractItemModel::modelReset, this, dropAll)};
}

void TextCellDelegate::drop() const { laidOut_.clear(); }

void TextCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    watch(index.model());
    if (opt.text.isEmpty() || (opt.state & QStyle::State_Editing) || !PlainText(opt, style)) {
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        return;
    }
    // The cell without its text and focus, as the style draws it, then the
    // text and the focus over it in the style's own way.
    QStyleOptionViewItem bare = opt;
    bare.text.clear();
    bare.features &= ~QStyleOptionViewItem::HasDisplay;
    bare.state &= ~QStyle::State_HasFocus;
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect =
        style->subElementRect(QStyle::SE_ItemViewItemText, &bare, widget).adjusted(margin, 0, -margin, 0);
    const LaidOut &text = laidOut(opt.text, opt.font, textRect.width(), DrawnOption(opt), true);
    const std::optional<QPointF> at = WholeTextAt(*text.layout, textRect, opt.displayAlignment);
    if (!at) {
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        return;
    }
    style->drawControl(QStyle::CE_ItemViewItem, &bare, painter, widget);

    painter->save();
    painter->setClipRect(opt.rect, painter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    QPalette::ColorGroup group = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(opt.state & QStyle::State_Active))
        group = QPalette::Inactive;
    painter->setPen(opt.palette.color(group, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText
                                                                                   : QPalette::Text));
    text.layout->draw(painter, *at);
    if (opt.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(opt);
        focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &bare, widget);
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        const QPalette::ColorGroup focusGroup =
            (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        focus.backgroundColor = opt.palette.color(
            focusGroup, (opt.state & QStyle::State_Selected) ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    painter->restore();
}

QSize TextCellDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (const QVariant value = index.data(Qt::SizeHintRole); value.isValid())
        return qvariant_cast<QSize>(value);
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    watch(index.model());
    if (!PlainText(opt, style))
        return style->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), widget);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &opt, widget) + 1;
    QSize text;
    if ((opt.features & QStyleOptionViewItem::WrapText) && opt.rect.isValid()) {
        const int width = opt.rect.width() - 2 * margin;
        // Measured at the width it is drawn at, a text is laid out once for both.
        text = MeasuredAsDrawn(opt) ? laidOut(opt.text, opt.font, width, DrawnOption(opt), true).size
                                    : laidOut(opt.text, opt.font, width, MeasuredOption(), false).size;
    } else {
        text = laidOut(opt.text, opt.font, kUnbounded, MeasuredOption(), false).size;
    }
    return QSize(text.width() + 2 * margin, text.height() > 0 ? text.height() : opt.fontMetrics.height());
}
