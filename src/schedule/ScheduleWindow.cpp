#include "schedule/ScheduleWindow.h"

#include "content/MakerSettings.h"
#include "payoff/ScheduleSheet.h"
#include "platform/OutputFile.h"
#include "platform/Platform.h"
#include "print/PrintProgressWindow.h"
#include "schedule/QtSchedulePrinter.h"
#include "schedule/ScheduleChartView.h"
#include "schedule/ScheduleGroupBand.h"
#include "schedule/ScheduleModel.h"
#include "widgets/SpokenNotice.h"
#include "widgets/Look.h"
#include "platform/ToQt.h"
#include "widgets/ValueLabel.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

namespace {


QLabel *NewLabel(const QString &text, qreal scale, bool bold, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(DesktopFont(scale, bold));
    return label;
}

// A file name from the window's title, within the file system's limit.
QString SuggestedFileName(const std::string &title)
{
    // A sheet without a title still gets a usable name to offer.
    return FileNameFor(title.empty() ? QStringLiteral("Payoff Schedule") : ToQt(title), QStringLiteral(".csv"));
}

// The title's size against the desktop's font.
constexpr qreal kTitleScale = 1.4;
// The longest title and heading a long creditor name makes: characters in
// the window's title, pixels in the heading beside the totals.
constexpr int kTitleCharacters = 80;
constexpr int kTitleWidth = 600;

const QString ChartKeysHint = QStringLiteral(
    "The arrow keys move a month, Page Up and Page Down a year, Home and End to the start and the end.");

} // namespace

ScheduleWindow::ScheduleWindow(Platform &platform, const ScheduleSheet &sheet, QWidget *parent)
    : QDialog(parent), platform_(platform), sheet_(sheet)
{
    setObjectName(QStringLiteral("ScheduleWindow"));
    // A long creditor name is cut short in the title and the heading; the
    // heading's tip has it whole.
    QString shortTitle = ToQt(sheet.Title());
    if (shortTitle.size() > kTitleCharacters)
        shortTitle = shortTitle.left(kTitleCharacters).trimmed() + QChar(0x2026);
    setWindowTitle(QStringLiteral(QUILLAMY_PRODUCT_NAME " - ") + shortTitle);
    setModal(true);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(6);

    auto *top = new QHBoxLayout;
    auto *heading = new QVBoxLayout;
    QLabel *title = NewLabel(QString(), kTitleScale, true, this);
    title->setText(title->fontMetrics().elidedText(ToQt(sheet.Title()), Qt::ElideRight, kTitleWidth));
    title->setToolTip(ToQt(sheet.Title()));
    title->setObjectName(QStringLiteral("ScheduleTitle"));
    SetAccentInk(title, Colours::Maroon);
    heading->addWidget(title);
    QStringList terms;
    for (const std::string &line : sheet.TermsLines())
        terms << ToQt(line);
    QLabel *termsLabel = NewLabel(terms.join(QLatin1Char('\n')), 1.0, false, this);
    termsLabel->setObjectName(QStringLiteral("ScheduleTerms"));
    heading->addWidget(termsLabel);
    heading->addStretch();
    top->addLayout(heading, 1);
    top->addWidget(buildTotals());
    column->addLayout(top);

    chart_ = new ScheduleChartView(sheet, this);
    chart_->setObjectName(QStringLiteral("ScheduleChart"));
    chart_->setMinimumHeight(230);
    // A Tab stop for the keys that move its readout; a click leaves the
    // focus where it was.
    chart_->setFocusPolicy(Qt::TabFocus);
    chart_->setAccessibleName(chart_->chart()->title());
    chart_->setAccessibleDescription(ChartKeysHint);
    column->addWidget(chart_, 3);
    readout_ = new ValueLabel(QStringLiteral("Chart readout"), this);
    readout_->setText(QStringLiteral("Point at the chart to read the balance of any month."));
    readout_->setFont(DesktopFont(1.0, true));
    readout_->setObjectName(QStringLiteral("ScheduleReadout"));
    SetAccentInk(readout_, Colours::DarkTeal);
    column->addWidget(readout_);
    connect(chart_, &ScheduleChartView::monthPointed, this, &ScheduleWindow::showReadout);

    model_ = new ScheduleModel(sheet, this);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("ScheduleTable"));
    table_->setAccessibleName(QStringLiteral("Payoff schedule, month by month"));
    // Tab leaves the table; the arrow keys move within it.
    table_->setTabKeyNavigation(false);
    table_->installEventFilter(this);
    // Every row is one line high, set from the font, not by measuring
    // thousands of rows; set before the rows come, so that no row is resized
    // one by one.
    const QFontMetrics rows(DesktopFont(1.0, true));
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(rows.height() + 4);
    table_->setModel(model_);
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(false);
    table_->setAlternatingRowColors(false);
    QHeaderView *header = table_->horizontalHeader();
    header->setFont(DesktopFont(1.0, true));
    header->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Each column as wide as its widest text, likewise from the font.
    const QFontMetrics heads(header->font());
    // The money columns share the width beyond their widest text.
    int tableWidth = 0, moneyWidth = 0;
    for (int c = 0; c < sheet.ColumnCount(); ++c) {
        int width = rows.horizontalAdvance(ToQt(sheet.WidestCell(c)));
        for (const QString &line : model_->headerData(c, Qt::Horizontal).toString().split(QLatin1Char('\n')))
            width = std::max(width, heads.horizontalAdvance(line));
        width += 16;
        if (c == 0)
            table_->setColumnWidth(0, width);
        else
            moneyWidth = std::max(moneyWidth, width);
        tableWidth += width;
    }
    header->setMinimumSectionSize(moneyWidth);
    header->setSectionResizeMode(QHeaderView::Stretch);
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    if (sheet.Grouped()) {
        auto *band = new ScheduleGroupBand(sheet, table_, this);
        band->setObjectName(QStringLiteral("ScheduleGroups"));
        column->addWidget(band);
    }
    column->addWidget(table_, 4);

    auto *buttons = new QHBoxLayout;
    auto *print = new QPushButton(QStringLiteral("Print..."), this);
    print->setObjectName(QStringLiteral("BtnPrint"));
    auto *save = new QPushButton(QStringLiteral("Save as CSV..."), this);
    save->setObjectName(QStringLiteral("BtnSaveCsv"));
    auto *close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("BtnClose"));
    for (QPushButton *b : {print, save, close}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(120);
    }
    buttons->addWidget(print);
    buttons->addWidget(save);
    buttons->addStretch();
    buttons->addWidget(close);
    column->addLayout(buttons);
    connect(print, &QPushButton::clicked, this, &ScheduleWindow::BtnPrintClick);
    connect(save, &QPushButton::clicked, this, &ScheduleWindow::BtnSaveCsvClick);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    // As wide as the table, within the screen.
    int width = std::max(760, sheet.ColumnCount() * moneyWidth + table_->verticalScrollBar()->sizeHint().width() + 30);
    int height = 700;
    if (const QScreen *screen = this->screen()) {
        width = std::min(width, screen->availableGeometry().width() - 40);
        height = std::min(height, screen->availableGeometry().height() - 60);
    }
    resize(width, height);
}

ScheduleWindow::~ScheduleWindow() = default;

void ScheduleWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Done at each showing, so the arrow keys work at once without a click or a Tab.
    table_->setFocus(Qt::OtherFocusReason); // the keys scroll the table
}

QWidget *ScheduleWindow::buildTotals()
{
    auto *box = new QFrame(this);
    box->setObjectName(QStringLiteral("ScheduleTotals"));
    box->setFrameStyle(QFrame::Panel | QFrame::Raised);
    box->setAutoFillBackground(true);
    SetColours(box, Colours::DarkTeal, Qt::white);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(10, 6, 10, 6);
    row->setSpacing(18);
    int b = 0;
    for (const SheetFigureBlock &block : sheet_.Totals()) {
        ++b;
        auto *grid = new QGridLayout;
        grid->setHorizontalSpacing(10);
        grid->setVerticalSpacing(2);
        int line = 0;
        if (!block.Caption.empty()) {
            QLabel *caption = NewLabel(ToQt(block.Caption), 1.0, true, box);
            SetInk(caption, Colours::Yellow);
            grid->addWidget(caption, line++, 0, 1, 2);
        }
        int n = 0;
        for (const SheetFigure &f : block.Figures) {
            ++n;
            QLabel *label = NewLabel(ToQt(f.Label), 1.0, true, box);
            label->setObjectName(QStringLiteral("FigureLabel%1_%2").arg(b).arg(n));
            const QString name = block.Caption.empty() ? ToQt(f.Label) : ToQt(block.Caption) + ", " + ToQt(f.Label);
            auto *value = new ValueLabel(name, box);
            value->setText(ToQt(f.Value));
            value->setFont(DesktopFont(1.0, true));
            value->setObjectName(QStringLiteral("Figure%1_%2").arg(b).arg(n));
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            SetInk(label, Qt::white);
            SetInk(value, Qt::white);
            grid->addWidget(label, line, 0);
            grid->addWidget(value, line, 1);
            ++line;
        }
        grid->setRowStretch(line, 1); // blocks of fewer lines keep their lines together at the top
        row->addLayout(grid);
    }
    return box;
}

void ScheduleWindow::showReadout(int month)
{
    const QString text = ToQt(sheet_.Readout(month));
    readout_->setValue(text);
    const bool changed = chart_->accessibleDescription() != text;
    chart_->setAccessibleDescription(text);
    // A readout moved by the keys is told by the notice where the focused
    // chart cannot say its new description itself.
    if (chart_->hasFocus() && !(changed && SpokenNotice::focusSpeaksItsChanges()))
        SpokenNotice::say(chart_, text);
}

bool ScheduleWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Ctrl+Tab, which Qt leaves to the table, leaves it as Tab does.
    if (watched == table_ && event->type() == QEvent::KeyPress) {
        // The window opens with the focus on the table; the first key shows
        // which cell the keys are on.
        if (!testAttribute(Qt::WA_KeyboardFocusChange)) {
            setAttribute(Qt::WA_KeyboardFocusChange);
            table_->viewport()->update();
        }
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && (key->modifiers() & Qt::ControlModifier)) {
            focusNextPrevChild(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ScheduleWindow::BtnPrintClick()
{
    const std::string title = QUILLAMY_PRODUCT_NAME " - Payoff Schedule";
    if (!platform_.choosePrinter(this, ToQt(title)))
        return;
    PrintProgressWindow progress(platform_, platform_, QStringLiteral("payoff schedule"), this);
    const PrintOutcome outcome = PrintScheduleOn(platform_.printer(), platform_, sheet_, title, &progress);
    progress.hide();
    if (outcome.failed())
        platform_.errorBox(this, ToQt(outcome.reason));
    else if (!outcome.notice.empty())
        platform_.informationBox(this, QStringLiteral("Information"), ToQt(outcome.notice));
}

void ScheduleWindow::BtnSaveCsvClick()
{
    const QString path = platform_.saveFileDialog(this, QStringLiteral("Save as CSV"), SuggestedFileName(sheet_.Title()),
                                                  QStringLiteral("CSV files (*.csv)"));
    if (path.isEmpty())
        return;
    // Written whole or not at all: a failed write leaves any earlier file
    // as it was.
    const std::string csv = sheet_.Csv();
    const QString reason = SaveWhole(platform_, path, QByteArray(csv.data(), static_cast<qsizetype>(csv.size())));
    if (!reason.isEmpty())
        platform_.errorBox(this, QStringLiteral("The schedule could not be saved to %1.\n%2")
                               .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), reason));
}
