#include "chapters/calculator/PayoffResultPanel.h"

#include "numeric/NumberText.h"
#include "payoff/PayoffEngine.h"
#include "widgets/Look.h"
#include "widgets/ToQt.h"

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

QString money(SixByteReal v) { return ToQt(RealToDollars(v)); }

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

} // namespace

PayoffResultPanel::PayoffResultPanel(const QString &caption, const QString &extraLabel, int pixelSize,
                                     QWidget *parent)
    : QFrame(parent), pixelSize_(pixelSize)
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
    grid->addWidget(whiteLabel(QStringLiteral("Payoff Time"), this), row, 0);
    Years = addField(QStringLiteral("Years"));
    Months = addField(QStringLiteral("Months"));
    Years->setFixedWidth(widthFor(Years, WidestYears));
    Months->setFixedWidth(widthFor(Months, QStringLiteral("11")));
    grid->addWidget(Years, row, 1);
    grid->addWidget(whiteLabel(QStringLiteral(" Yr "), this), row, 2);
    grid->addWidget(Months, row, 3);
    grid->addWidget(whiteLabel(QStringLiteral(" Mo "), this), row, 4);
    ++row;
    const auto addLine = [&](const QString &label, QLineEdit *field) {
        grid->addWidget(whiteLabel(label, this), row, 0);
        grid->addWidget(field, row, 1, 1, 4);
        ++row;
    };
    TotalPayments = addField(QStringLiteral("TotalPayments"));
    addLine(QStringLiteral(" Total Payments "), TotalPayments);
    InterestPaid = addField(QStringLiteral("InterestPaid"));
    addLine(QStringLiteral("Interest Paid "), InterestPaid);
    MoneyPaid = addField(QStringLiteral("MoneyPaid"));
    addLine(QStringLiteral("Money Paid "), MoneyPaid);
    if (!extraLabel.isEmpty()) {
        Extra = addField(QStringLiteral("Extra"));
        addLine(extraLabel, Extra);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
}

QLineEdit *PayoffResultPanel::addField(const QString &objectName)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(objectName);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus); // outside the tab order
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
    return e;
}

void PayoffResultPanel::showFigures(const PayoffRun &run)
{
    Years->setText(QString::number(run.Years));
    Months->setText(QString::number(run.RemMonths));
    TotalPayments->setText(ToQt(IntToCommaStr(run.Months)));
    InterestPaid->setText(money(run.TotalInterest));
    MoneyPaid->setText(money(run.TotalPaid));
}

void PayoffResultPanel::clearFigures()
{
    for (QLineEdit *e : {Years, Months, TotalPayments, InterestPaid, MoneyPaid, Extra})
        if (e)
            e->clear();
}

QList<QWidget *> PayoffResultPanel::figureWidgets() const
{
    QList<QWidget *> w{Years, Months, TotalPayments, InterestPaid, MoneyPaid};
    if (Extra)
        w << Extra;
    return w;
}
