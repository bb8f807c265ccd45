#include "support/TextFit.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocumentFragment>

#include <algorithm>

namespace TextFit {

QString ShownText(const QLabel *label)
{
    const bool rich = label->textFormat() == Qt::RichText
                      || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (rich)
        return QTextDocumentFragment::fromHtml(label->text()).toPlainText();
    if (!label->buddy())
        return label->text();
    // A caption's "&" marks its shortcut letter, drawn underlined.
    QString text = label->text();
    return text.replace(QLatin1String("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

QString Shortfall(const QLabel *label)
{
    if (label->wordWrap()) {
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height())
            return QStringLiteral("needs %1 px of height, has %2").arg(needed).arg(label->height());
        return {};
    }
    const QFontMetrics fm = label->fontMetrics();
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    const QString text = ShownText(label);
    int width = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines)
        width = std::max(width, fm.horizontalAdvance(line));
    if (width > room.width() - std::max(label->indent(), 0))
        return QStringLiteral("needs %1 px of width, has %2").arg(width).arg(room.width());
    const int box = fm.height() * int(lines.size());
    const Qt::Alignment v = label->alignment() & Qt::AlignVertical_Mask;
    const int top = v & Qt::AlignTop ? room.top() : v & Qt::AlignBottom ? room.bottom() + 1 - box : room.top() + (room.height() - box) / 2;
    const QRect ink = fm.tightBoundingRect(lines.first()).translated(0, top + fm.ascent());
    const int inkBottom = ink.bottom() + fm.height() * int(lines.size() - 1);
    if (ink.top() < room.top() || inkBottom > room.bottom())
        return QStringLiteral("letters on rows %1 to %2, room on rows %3 to %4")
            .arg(ink.top())
            .arg(inkBottom)
            .arg(room.top())
            .arg(room.bottom());
    return {};
}

QString Shortfall(const QAbstractButton *button)
{
    const QString text = QString(button->text()).remove(QLatin1Char('&'));
    // Where the style draws a push button's label; a check box or radio
    // button has its indicator beside it.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool push = qobject_cast<const QPushButton *>(button);
    const int room = push ? button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width()
                          : button->width();
    const int needed = button->fontMetrics().horizontalAdvance(text);
    if (needed > room)
        return QStringLiteral("needs %1 px of width, has %2").arg(needed).arg(room);
    if (button->fontMetrics().height() > button->height())
        return QStringLiteral("needs %1 px of height, has %2").arg(button->fontMetrics().height()).arg(button->height());
    return {};
}

QStringList Faults(const QWidget *window, const QString &where)
{
    QStringList faults;
    const auto note = [&](const QString &text, const QString &fault) {
        if (!fault.isEmpty())
            faults << QStringLiteral("%1, \"%2\": %3").arg(where, text.simplified().left(60), fault);
    };
    for (const QLabel *label : window->findChildren<QLabel *>())
        if (!label->text().isEmpty() && label->isVisible())
            note(ShownText(label), Shortfall(label));
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
        if (!button->text().isEmpty() && button->isVisible())
            note(button->text(), Shortfall(button));
    // A table's headings, each within its section.
    for (const QHeaderView *header : window->findChildren<QHeaderView *>()) {
        if (!header->isVisible() || header->orientation() != Qt::Horizontal || !header->model())
            continue;
        const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int s = 0; s < header->count(); ++s) {
            const QString text = header->model()->headerData(s, Qt::Horizontal).toString();
            int width = 0;
            for (const QString &line : text.split(QLatin1Char('\n')))
                width = std::max(width, header->fontMetrics().horizontalAdvance(line));
            if (!header->isSectionHidden(s) && width + margin > header->sectionSize(s))
                note(text, QStringLiteral("heading needs %1 px of width, has %2").arg(width + margin).arg(header->sectionSize(s)));
        }
    }
    return faults;
}

} // namespace TextFit
