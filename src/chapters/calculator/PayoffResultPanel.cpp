#include "chapters/calculator/PayoffResultPanel.h"

#include "numeric/NumberText.h"
#include "payoff/CalculatorPayoff.h"
#include "widgets/Look.h"
#include "platform/ToQt.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

#include <algorithm>

namespace {

QLabel *whiteLabel(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    SetInk(l, Qt::white);
    return l;
}

// The widest text a payoff-time field can be given: the month counter is a
// signed 32-bit integer, so at most 2,147,483,647 months, 178,956,970 years.
const QString WidestYears = QStringLiteral("178956970");

// A field wide enough to show `widest` whole in its font (every digit is as
// wide as the widest one in the fonts a desktop resolves).
int widthFor(const QLineEdit *field, const QString &widest)
{
    int digit = 0;
    for (QChar c = QLatin1Char('0'); c <= QLatin1Char('9'); c = QChar(c.unicode() + 1))
        digit = std::max(digit, field->fontMetrics().horizontalAdvance(c));
    const QMargins text = field->textMargins();
    // A line edit keeps 2 pixels either side of its text inside a frame of
    // the style's width.
    const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
    return digit * int(widest.size()) + text.left() + text.right() + 2 * (frame + 2) + 1;
}

// A figure set again unchanged is still an event for a screen reader.
void setIfChanged(QLineEdit *field, const QString &text)
{
    if (field->text() != text)
        field->setText(text);
}

} // namespace

PayoffResultPanel::PayoffResultPanel(const QString &caption, const QString &extraLabel, int pixelSize,
                                     const Naming &naming, QWidget *parent)
    : QFrame(parent), pixelSize_(pixelSize), naming_(naming)
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Colours::DarkTeal);
    setPalette(pal);
    QFont f = font();
    f.setPixelSize(pixelSize_);
    f.setBold(true);
    setFont(f);

    // Each caption is made before its field: the accessible tree reads
    // children in the order they were made.
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(6, 4, 6, 5);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(pixelSize_ < 12 ? 3 : 5);
    int row = 0;
    if (!caption.isEmpty()) {
        auto *title = whiteLabel(caption, this);
        title->setAlignment(Qt::AlignCenter);
        title->setWordWrap(true);
        SetInk(title, Colours::Yellow);
        grid->addWidget(title, row++, 0, 1, 5);
    }
    QLabel *time = whiteLabel(QStringLiteral("Payoff Time"), this);
    grid->addWidget(time, row, 0);
    QLineEdit *years = addField(Years, QStringLiteral("Years to pay off"), time);
    QLabel *yr = whiteLabel(QStringLiteral(" Yr "), this);
    QLineEdit *months = addField(Months, QStringLiteral("Months to pay off"), nullptr);
    QLabel *mo = whiteLabel(QStringLiteral(" Mo "), this);
    years->setFixedWidth(widthFor(years, WidestYears));
    months->setFixedWidth(widthFor(months, QStringLiteral("11")));
    grid->addWidget(years, row, 1);
    grid->addWidget(yr, row, 2);
    grid->addWidget(months, row, 3);
    grid->addWidget(mo, row, 4);
    ++row;
    const auto addLine = [&](Field field, const QString &label, const QString &name) {
        QLabel *lineLabel = whiteLabel(label, this);
        grid->addWidget(lineLabel, row, 0);
        grid->addWidget(addField(field, name, lineLabel), row, 1, 1, 4);
        ++row;
    };
    addLine(TotalPayments, QStringLiteral(" Total Payments "), QStringLiteral("Total payments"));
    addLine(InterestPaid, QStringLiteral("Interest Paid "), QStringLiteral("Interest paid"));
    addLine(MoneyPaid, QStringLiteral("Money Paid "), QStringLiteral("Money paid"));
    if (!extraLabel.isEmpty())
        addLine(Extra, extraLabel, naming_.extraName);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
}

QLineEdit *PayoffResultPanel::addField(Field field, const QString &name, QLabel *caption)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(naming_.objectNames[field]);
    e->setAccessibleName(field == Extra ? name : name + naming_.subject);
    // A screen reader says a field by its caption label when it has one, so
    // in a panel beside another (with and without extra money) the field is
    // not the caption's buddy: it is heard by its name, which says the panel.
    if (caption && naming_.subject.isEmpty())
        caption->setBuddy(e);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::TabFocus); // read by Tab; a click keeps the focus where it was, as it always did
    e->setCursor(Qt::ArrowCursor);
    e->setAlignment(Qt::AlignRight);
    QFont f = e->font();
    f.setBold(false);
    e->setFont(f);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    e->setPalette(p);
    e->setFixedHeight(pixelSize_ + 9);
    fields_[field] = e;
    return e;
}

void PayoffResultPanel::showFigures(const ResultFigures &figures)
{
    setIfChanged(fields_[Years], ToQt(figures.Years));
    setIfChanged(fields_[Months], ToQt(figures.Months));
    setIfChanged(fields_[TotalPayments], ToQt(figures.TotalPayments));
    setIfChanged(fields_[InterestPaid], ToQt(figures.InterestPaid));
    setIfChanged(fields_[MoneyPaid], ToQt(figures.MoneyPaid));
}

void PayoffResultPanel::setExtraText(const QString &text)
{
    if (fields_[Extra])
        setIfChanged(fields_[Extra], text);
}

void PayoffResultPanel::clearFigures()
{
    for (QLineEdit *e : fields_)
        if (e)
            e->clear();
}

QList<QWidget *> PayoffResultPanel::figureWidgets() const
{
    QList<QWidget *> w;
    for (QLineEdit *e : fields_)
        if (e)
            w << e;
    return w;
}
