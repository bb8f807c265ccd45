// The worked examples read with my cards. Holding exactly the book's own
// card, every page is the page the book prints; holding any card, every
// figure the prose quotes is one its table shows and every comparison it
// makes agrees with them. The choice is kept beside the cards and written
// only when the reader changes it.

#include "CalculatorDriver.h"
#include "chapters/MyCardsStore.h"
#include "chapters/TChapter_002.h"
#include "chapters/ChapterFactory.h"
#include "chapters/TChapter_003.h"
#include "chapters/TChapter_004.h"
#include "chapters/TChapter_005.h"
#include "chapters/TChapter_006.h"
#include "chapters/TChapter_007.h"
#include "chapters/TChapter_008.h"
#include "widgets/HoverGraphItem.h"
#include "widgets/SpokenNotice.h"
#include "numeric/NumberText.h"
#include "schedule/SnowballPlanner.h"
#include "schedule/SnowballPlannerFile.h"
#include "support/FakePlatform.h"
#include "support/FrameControls.h"
#include "support/TextFit.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

QString plain(const QLabel *label)
{
    return label->textFormat() == Qt::PlainText ? label->text()
                                                : QTextDocumentFragment::fromHtml(label->text()).toPlainText();
}

// A reader with a data folder, some kept cards and chapter 3 open.
struct Reader {
    QTemporaryDir folder;
    FakePlatform platform;
    std::unique_ptr<MyCardsStore> store;
    std::unique_ptr<ChapterFrame> frame;
    TChapter_003 *w = nullptr; // chapter 3, when that is the chapter open

    explicit Reader(const std::vector<BookCard> &cards = {}, int chapter = 3)
    {
        platform.dataFolder = folder.path();
        keep(cards);
        store = std::make_unique<MyCardsStore>(platform);
        ChapterServices services;
        services.myCards = store.get();
        frame.reset(CreateChapterWindow(chapter, platform, nullptr, services));
        w = qobject_cast<TChapter_003 *>(frame.get());
        frame->show();
    }
    QString cardsFile() const { return QDir(folder.path()).filePath(QLatin1String(PlannerAutosaveName)); }
    QString choiceFile() const { return QDir(folder.path()).filePath(QStringLiteral("read-with.txt")); }
    QString chosenFile() const { return QDir(folder.path()).filePath(QStringLiteral("cards-shown.txt")); }
    // What the window last told a screen reader away from the focus.
    QString heard() const
    {
        const auto *notice = frame->findChild<SpokenNotice *>();
        return notice ? notice->message() : QString();
    }
    // The cards the bars on show stand for, in the graph's order.
    QStringList barCards() const
    {
        QStringList names;
        for (HoverGraphItem *bar : bars()) {
            const QString name = bar->accessibleName().section(QLatin1Char(','), 0, 0);
            if (!names.contains(name))
                names << name;
        }
        return names;
    }
    void keep(const std::vector<BookCard> &cards)
    {
        if (cards.empty())
            return;
        PlannerEntries entries;
        for (const BookCard &c : cards)
            entries = *WithCardKept(entries, c);
        QFile f(cardsFile());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(PlannerFileBytes(entries));
    }
    void readWith(ReadWith choice)
    {
        child<QRadioButton>(*frame, choice == ReadWith::MyCards ? "ReadWithMyCards" : "ReadWithBook")->click();
    }
    QString text(const char *prefix, int row) const
    {
        return child<QLabel>(*frame, QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(row, 2, 10, QLatin1Char('0')).toLatin1())
            ->text();
    }
    // Every label on show, by name and place, with its text and ground.
    QStringList page() const
    {
        QStringList out;
        for (QLabel *l : frame->findChildren<QLabel *>()) {
            if (!l->isVisible() || l->text().isEmpty() || l->parentWidget()->objectName() == QLatin1String("ReadWith"))
                continue;
            // A label of a control only my cards have (picker, purchase amount).
            if (l->buddy())
                continue;
            QString t = plain(l);
            // The line naming the cards shown: at the top of the prose, or
            // in place of the web address.
            if (l->objectName() == QLatin1String("ShowingLine"))
                continue;
            t.remove(QRegularExpression(QStringLiteral("^Showing your cards?[^\\n]*\\n")));
            out << QStringLiteral("%1 %2,%3 %4 %5")
                       .arg(l->objectName())
                       .arg(l->mapTo(frame.get(), QPoint()).x())
                       .arg(l->mapTo(frame.get(), QPoint()).y())
                       .arg(l->palette().color(l->backgroundRole()).name(), t);
        }
        for (HoverGraphItem *bar : bars())
            out << QStringLiteral("bar %1 %2,%3 %4x%5 %6")
                       .arg(bar->objectName())
                       .arg(bar->geometry().x())
                       .arg(bar->geometry().y())
                       .arg(bar->width())
                       .arg(bar->height())
                       .arg(bar->accessibleName());
        out.sort();
        return out;
    }
    QList<HoverGraphItem *> bars() const
    {
        QList<HoverGraphItem *> shown;
        for (HoverGraphItem *bar : frame->findChildren<HoverGraphItem *>())
            if (bar->isVisible())
                shown << bar;
        return shown;
    }
    // The line naming the cards, as a screen reader reads it.
    QString showing() const
    {
        auto *line = child<QLabel>(*frame, "ShowingLine");
        return line && line->isVisible() ? line->accessibleName() : QString();
    }
    QString prose() const
    {
        QString all;
        for (QLabel *l : frame->findChildren<QLabel *>())
            if (l->isVisible() && l->textFormat() != Qt::PlainText && l->text().contains(QLatin1String("<p")))
                all += plain(l) + QLatin1Char('\n');
        return all;
    }
    // The prose of every page in turn, on one line, blanks made plain.
    QString everyPagesProse() const
    {
        QString all;
        for (int p = 1; p <= frame->PageCount(); ++p) {
            frame->ShowPage(p);
            all += prose();
        }
        return all.simplified().replace(QChar(0x00A0), QLatin1Char(' '));
    }
};

BookCard card(const char *name, Working apr, Working balance, Working payment)
{
    return {name, StoreReal(apr), StoreReal(balance), StoreReal(payment)};
}

// 0 % to 29.99 %, $50 to $25,000, and a payment from `aboveInterest` cents
// over the first month's interest (or the whole balance, when that is less)
// up to the whole balance, most of them near the low end.
BookCard randomCard(QRandomGenerator &random, const char *name, qint64 aboveInterest)
{
    const qint64 aprHundredths = random.bounded(3000);
    const qint64 balance = 5000 + random.bounded(2500000 - 5000 + 1);
    const qint64 interest = qRound64(double(balance) * double(aprHundredths) / 120000.0);
    const qint64 low = std::min(balance, interest + aboveInterest);
    const double u = random.generateDouble();
    const qint64 payment = low + qint64(double(balance - low) * u * u * u);
    return card(name, Working(aprHundredths) / 100, Working(balance) / 100, Working(payment) / 100);
}

// One to five random cards, named Card 1 to Card 5.
std::vector<BookCard> randomCards(QRandomGenerator &random, qint64 aboveInterest)
{
    std::vector<BookCard> cards;
    const int count = 1 + int(random.bounded(5));
    for (int k = 0; k < count; ++k)
        cards.push_back(randomCard(random, ("Card " + std::to_string(k + 1)).c_str(), aboveInterest));
    return cards;
}

// Keeps random cards and returns those chapters 6 to 8 show: two sets in
// three are one to five cards, the third keeps six to eight and chooses one
// to five of them.
std::vector<BookCard> keepRandomSet(Reader &reader, QRandomGenerator &random, qint64 aboveInterest, int n)
{
    if (n % 3 != 2) {
        // All of them, as the reader checks them after a chosen few.
        std::vector<BookCard> cards = randomCards(random, aboveInterest);
        reader.keep(cards);
        reader.store->Reload();
        reader.store->SetChosen(DefaultCardChoice(cards, PlanOrder::HighestRate));
        return cards;
    }
    std::vector<BookCard> kept;
    const int count = 6 + int(random.bounded(3));
    for (int k = 0; k < count; ++k)
        kept.push_back(randomCard(random, ("Card " + std::to_string(k + 1)).c_str(), aboveInterest));
    reader.keep(kept);
    reader.store->Reload();
    CardChoice chosen;
    for (int k = 0; k < count && int(chosen.size()) < BookCardLimit; ++k)
        if (random.bounded(2))
            chosen.push_back(k);
    if (chosen.empty())
        chosen.push_back(count - 1);
    reader.store->SetChosen(chosen);
    return ChosenCards(kept, chosen);
}

// "$2,100.00" and "$2100.00" alike, in cents.
qint64 cents(QString money)
{
    money.remove(QLatin1Char('$')).remove(QLatin1Char(','));
    return qRound64(money.toDouble() * 100);
}


// Seven cards: by the highest rate, the planner's line takes Store, Gas,
// Visa, Mastercard and Amex first.
std::vector<BookCard> sevenCards()
{
    return {card("Visa", 22.9L, 3200, 96),   card("Store", 26.99L, 640, 25),     card("Discover", 15.5L, 5400, 108),
            card("Amex", 19.24L, 1875, 56),  card("Gas", 24.5L, 980, 30),        card("Union", 13.9L, 2100, 60),
            card("Mastercard", 21.49L, 4300, 120)};
}

// Checks or clears row `row` of the list as a click on its box would.
void toggle(QListWidget *list, int row)
{
    QListWidgetItem *item = list->item(row);
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

QList<int> checkedRows(const QListWidget *list)
{
    QList<int> rows;
    for (int r = 0; r < list->count(); ++r)
        if (list->item(r)->checkState() == Qt::Checked)
            rows << r;
    return rows;
}

} // namespace

class TestMyCards : public QObject {
    Q_OBJECT
private slots:
    void withNoCardsKeptTheBookIsAsItWas();
    void theBookReproducesItself_data();
    void theBookReproducesItself();
    void chapterFourShowsAnotherCardsTables();
    void chapterFiveBuysTheReadersOwnAmount();

private:
    void compareChapterEightsPiesAndGraphs(Reader &book, Reader &mine);

private slots:
    void theChoiceIsKeptOnlyWhenChanged();
    void aPageSaysWhichCardItShows();
    void thePickerChoosesTheCardShown();
    void randomCardsProseAgreesWithTheTables();
    void keepThisCardAddsTheCalculatorsCard();
    void theBooksExamplesSayWhatTheyAlwaysSaid_data();
    void theBooksExamplesSayWhatTheyAlwaysSaid();
    void chapterSixRandomCardsProseAgreesWithTheBars();
    void everyPageFitsWithMyCards_data();
    void everyPageFitsWithMyCards();
    void chapterSevenRandomCardsProseAgreesWithTheTables();
    void chapterEightRandomCardsProseAgreesWithTheGraphs();
    void keysSwitchAndReachTheReadersPies();
    void theReaderChoosesTheCardsOfChaptersSixToEight();
    void aChoiceOfCardsIsKeptOnlyWhenChanged();
    void keysWorkTheCardsShown();
    void keysGraphAPledgeOfTheReadersOwn();
    void chapterFourRandomCardsProseAgreesWithTheTables();
    void chapterFiveRandomCardsProseAgreesWithTheTables();
};

void TestMyCards::withNoCardsKeptTheBookIsAsItWas()
{
    Reader reader;
    QVERIFY(child<QWidget>(*reader.w, "ReadWith")->isHidden());
    QVERIFY(!reader.w->ShowingMyCards());
    QVERIFY(!QFile::exists(reader.choiceFile()));
}


void TestMyCards::theBookReproducesItself_data()
{
    QTest::addColumn<int>("chapter");
    QTest::addColumn<bool>("amongSeven"); // the book's five cards chosen among seven kept
    for (int chapter = 3; chapter <= 8; ++chapter)
        QTest::addRow("chapter %d", chapter) << chapter << false;
    for (int chapter = 6; chapter <= 8; ++chapter)
        QTest::addRow("chapter %d, the book's five of seven cards", chapter) << chapter << true;
}

// Holding exactly the book's own card (chapters 3 to 5) or its five sample
// cards (6 to 8), every page read with my cards is the book's page: every
// label's place, ground and text, and every bar.
void TestMyCards::theBookReproducesItself()
{
    QFETCH(int, chapter);
    QFETCH(bool, amongSeven);
    const bool set = chapter >= 6;
    std::vector<BookCard> kept = set ? TheBooksSampleCards() : std::vector<BookCard>{card("Card", 17.9L, 2100, 53)};
    if (amongSeven) {
        // Two cards at higher rates, which the planner's line would take first.
        kept.insert(kept.begin() + 1, card("Hotel", 29.5L, 4000, 100));
        kept.push_back(card("Fuel", 28.0L, 900, 30));
    }
    Reader book({}, chapter);
    Reader mine(kept, chapter);
    mine.readWith(ReadWith::MyCards);
    QVERIFY(mine.store->Choice() == ReadWith::MyCards);
    if (amongSeven) {
        auto *list = child<QListWidget>(*mine.frame, "CardsShown");
        QCOMPARE(checkedRows(list), (QList<int>{0, 1, 4, 5, 6}));
        for (int row : {1, 6, 2, 3})
            toggle(list, row);
        QCOMPARE(checkedRows(list), (QList<int>{0, 2, 3, 4, 5}));
    }
    const QString line = set ? QStringLiteral("Showing your cards Card 1, Card 2, Card 3, Card 4 and Card 5")
                             : QStringLiteral("Showing your card Card: $2,100.00 at 17.90 %, $53.00 a month");
    // Chapter 8's graphs are compared below, readout for readout.
    const int last = chapter == 8 ? 6 : book.frame->PageCount();
    QCOMPARE(mine.frame->PageCount(), book.frame->PageCount());
    for (int p = 1; p <= last; ++p) {
        book.frame->ShowPage(p);
        mine.frame->ShowPage(p);
        const QString where = QStringLiteral("page %1").arg(p);
        if (chapter == 3 && p == 2) { // half the table by keys, then the rest a row at a time
            for (Reader *r : {&book, &mine})
                for (int k = 0; k < 5; ++k)
                    r->w->NextPmtClick();
        }
        QCOMPARE(mine.page(), book.page());
        QVERIFY2(!book.prose().contains(QLatin1String("{{")), qPrintable(where));
        QVERIFY2(!mine.prose().contains(QLatin1String("{{")), qPrintable(where));
        if (chapter == 3) {
            // No line over the web address: the prose opens with it.
            QVERIFY2(mine.prose().startsWith(line), qPrintable(where));
            continue;
        }
        // Chapter 7's calculator is the reader's own either way: no line, no switch.
        const bool calculator = chapter == 7 && p == 5;
        QCOMPARE(mine.showing(), calculator ? QString() : line);
        QCOMPARE(book.showing(), QString());
        QCOMPARE(child<QWidget>(*mine.frame, "ReadWith")->isVisible(), !calculator);
        if (chapter == 7 && (p == 3 || p == 4))
            for (const char *button : {"BtnPlus10", "BtnPlus20", "BtnPlus05"}) {
                for (Reader *r : {&book, &mine})
                    child<QPushButton>(*r->frame, button)->click();
                QCOMPARE(mine.page(), book.page());
            }
    }
    if (chapter == 4)
        QVERIFY(child<QLabel>(*mine.frame, "Image1")->isVisible());
    if (chapter == 6) {
        // Bar for bar: each bar's readout when pointed at.
        mine.frame->ShowPage(5);
        book.frame->ShowPage(5);
        const QList<HoverGraphItem *> mineBars = mine.bars(), bookBars = book.bars();
        QCOMPARE(mineBars.size(), 10);
        for (qsizetype b = 0; b < mineBars.size(); ++b) {
            emit mineBars[b]->pointed();
            emit bookBars[b]->pointed();
            QCOMPARE(child<QLabel>(*mine.frame, "LabelValue")->text(), child<QLabel>(*book.frame, "LabelValue")->text());
        }
    }
    if (chapter == 7) {
        QCOMPARE(child<QRadioButton>(*mine.frame, "ReadWithMyCards")->accessibleDescription(), line);
        QCOMPARE(child<QLabel>(*mine.frame, "IntA05")->accessibleName(), QStringLiteral("Card 5, interest"));
    }
    if (chapter == 8)
        compareChapterEightsPiesAndGraphs(book, mine);
}

// Every explanation of the pies as the stages turn it, and readout for
// readout on every bar of the three graphs. The book's bars were drawn by
// hand to within a pixel of their months, and two of its last payments are a
// dollar off the plan's ($87.45 printed $88, $95.55 printed $95): those
// alone may differ.
void TestMyCards::compareChapterEightsPiesAndGraphs(Reader &book, Reader &mine)
{
    book.frame->ShowPage(3);
    mine.frame->ShowPage(3);
    for (int stage = 1; stage <= 5; ++stage) {
        for (Reader *r : {&book, &mine})
            emit child<HoverGraphItem>(*r->frame, QStringLiteral("PieImage%1").arg(stage).toLatin1())->pointed();
        QCOMPARE(mine.page(), book.page());
    }
    const auto withoutGeometry = [](QStringList lines) {
        for (QString &l : lines)
            l.replace(QRegularExpression(QStringLiteral("^(bar \\S+) \\d+,\\d+ \\d+x\\d+")), QStringLiteral("\\1"));
        return lines;
    };
    QStringList differ;
    for (int p = 7; p <= 9; ++p) {
        book.frame->ShowPage(p);
        mine.frame->ShowPage(p);
        const QList<HoverGraphItem *> mineBars = mine.bars(), bookBars = book.bars();
        QCOMPARE(mineBars.size(), bookBars.size());
        for (qsizetype b = 0; b < mineBars.size(); ++b) {
            QVERIFY(std::abs(mineBars[b]->x() - bookBars[b]->x()) <= 1 && std::abs(mineBars[b]->width() - bookBars[b]->width()) <= 1);
            QCOMPARE(mineBars[b]->y(), bookBars[b]->y());
            emit mineBars[b]->pointed();
            emit bookBars[b]->pointed();
            const QStringList a = withoutGeometry(mine.page()), e = withoutGeometry(book.page());
            QCOMPARE(a.size(), e.size());
            for (qsizetype k = 0; k < a.size(); ++k)
                if (a[k] != e[k] && !differ.contains(e[k]))
                    differ << e[k];
        }
    }
    for (const QString &d : differ)
        QVERIFY2(d.contains(QLatin1String("$88")) || d.contains(QLatin1String("$95")), qPrintable(d));
    QVERIFY(!differ.isEmpty() && differ.size() <= 6);
    // A pledge of the reader's own that is one of the book's changes no word.
    child<QSpinBox>(*mine.frame, "OwnPledge")->setValue(50);
    for (int p = 1; p <= 6; ++p) {
        book.frame->ShowPage(p);
        mine.frame->ShowPage(p);
        QCOMPARE(mine.page(), book.page());
    }
}

void TestMyCards::chapterFourShowsAnotherCardsTables()
{
    // Another card: its own tables, and no picture of the book's card.
    const BookCard visa = card("Visa", 22.9L, 3200, 96);
    Reader mine({visa}, 4);
    mine.readWith(ReadWith::MyCards);
    QCOMPARE(mine.text("Pmt", 1).toStdString(), Schedules::ComputeScheduleFigures(visa).cardYears.december[0][2]);
    QVERIFY(mine.text("Pmt", 1) != QLatin1String("$47.00"));
    QVERIFY(!child<QLabel>(*mine.frame, "Image1")->isVisible());
}

void TestMyCards::chapterFiveBuysTheReadersOwnAmount()
{
    // An amount of the reader's own goes into both purchases and the prose.
    Reader book({}, 5);
    Reader mine({card("Card", 17.9L, 2100, 53)}, 5);
    mine.readWith(ReadWith::MyCards);
    QVERIFY(!child<QWidget>(*book.frame, "PurchaseAmount")->isVisible());
    mine.frame->ShowPage(1);
    auto *amount = child<QDoubleSpinBox>(*mine.frame, "PurchaseAmount");
    QVERIFY(amount->isVisible());
    amount->setValue(125.5);
    QCOMPARE(mine.text("Purchase", 1), QStringLiteral("+   $125.50"));
    QCOMPARE(cents(mine.text("NewBal", 1)), cents(mine.text("NBal", 3)) + 12550);
    QCOMPARE(cents(mine.text("Bal", 4)), cents(mine.text("NewBal", 1)));
    QVERIFY(mine.prose().contains(QLatin1String("$125.50 of new purchases")));
}

void TestMyCards::theChoiceIsKeptOnlyWhenChanged()
{
    {
        Reader reader({card("Visa", 22.9L, 3200, 96)});
        QVERIFY(!child<QWidget>(*reader.w, "ReadWith")->isHidden());
        QVERIFY(!QFile::exists(reader.choiceFile()));
        reader.readWith(ReadWith::MyCards);
        QFile f(reader.choiceFile());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("my cards\n"));
        // The next run starts as this one left off.
        MyCardsStore again(reader.platform);
        QCOMPARE(again.Choice(), ReadWith::MyCards);
        QCOMPARE(QString::fromStdString(again.Cards().front().Name), QStringLiteral("Visa"));
    }
    {
        // A folder that cannot take the choice: the page still changes, and
        // the reader is told it will not be kept.
        Reader reader({card("Visa", 22.9L, 3200, 96)});
        reader.platform.dataFolder = reader.folder.path() + QStringLiteral("/missing/deeper");
        reader.readWith(ReadWith::MyCards);
        QVERIFY(reader.w->ShowingMyCards());
        QCOMPARE(reader.platform.boxes.size(), qsizetype(1));
        QCOMPARE(reader.platform.boxes.front().kind, FakeBoxes::Box::Error);
        QVERIFY(reader.platform.boxes.front().text.contains(QLatin1String("could not be kept")));
    }
}

void TestMyCards::aPageSaysWhichCardItShows()
{
    Reader reader({card("Visa", 22.9L, 3200, 96)});
    reader.readWith(ReadWith::MyCards);
    reader.w->ShowPage(2);
    QCOMPARE(reader.prose().section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("Showing your card Visa: $3,200.00 at 22.90 %, $96.00 a month"));
    QCOMPARE(cents(reader.text("Bal", 1)), 320000);
    QCOMPARE(child<QRadioButton>(*reader.w, "ReadWithMyCards")->accessibleDescription(),
             QStringLiteral("Showing your card Visa: $3,200.00 at 22.90 %, $96.00 a month"));
    // Back to the book's examples: the book's card, and no line.
    reader.readWith(ReadWith::BooksExamples);
    QCOMPARE(cents(reader.text("Bal", 1)), 210000);
    QVERIFY(!reader.prose().contains(QLatin1String("Showing")));
}

void TestMyCards::thePickerChoosesTheCardShown()
{
    Reader reader({card("Visa", 22.9L, 3200, 96), card("Store", 26.99L, 640, 25)});
    reader.readWith(ReadWith::MyCards);
    auto *picker = child<QComboBox>(*reader.w, "CardPicker");
    QVERIFY(picker->isVisible());
    QCOMPARE(picker->accessibleName(), QStringLiteral("Card shown"));
    QCOMPARE(picker->count(), 2);
    reader.w->ShowPage(2);
    reader.w->ShowAllClick();
    picker->setCurrentIndex(1);
    // The table keeps its place for the card now shown: the whole year.
    QCOMPARE(cents(reader.text("Bal", 1)), 64000);
    QCOMPARE(reader.text("Num", 12), QStringLiteral("12"));
    QVERIFY(reader.prose().startsWith(QLatin1String("Showing your card Store:")));
}

void TestMyCards::randomCardsProseAgreesWithTheTables()
{
    QRandomGenerator random(24);
    Reader reader({card("Card", 17.9L, 2100, 53)});
    reader.readWith(ReadWith::MyCards);
    const auto money = QStringLiteral(R"((\$[\d,]+\.\d\d))");
    const auto find = [&](const QString &text, const QString &pattern) {
        return QRegularExpression(pattern.arg(money)).match(text);
    };
    QStringList faults;
    for (int n = 0; n < 200; ++n) {
        const BookCard c = randomCard(random, "Card", 1);
        reader.keep({c});
        reader.store->Reload();
        const QString what = QString::fromStdString(CardSummaryText(c));
        const auto check = [&](bool ok, const QString &fault, int page) {
            if (!ok)
                faults << QStringLiteral("%1, page %2: %3").arg(what).arg(page).arg(fault);
        };
        QVector<qint64> cardPay, cardPrin, cardNew;
        qint64 cardTotals[3] = {0, 0, 0};
        for (int p = 1; p <= reader.w->PageCount(); ++p) {
            reader.w->ShowPage(p);
            const QString prose = reader.prose();
            const auto cell = [&](const char *prefix, int row) { return cents(reader.text(prefix, row)); };
            const auto rows = [&] {
                int r = 0;
                while (r < 12 && !reader.text("Num", r + 1).isEmpty())
                    ++r;
                return r;
            };
            if (p == 3) {
                check(prose.contains(QStringLiteral("Showing your card %1").arg(what)), "no line naming the card", p);
                const int shown = rows();
                for (int r = 1; r <= shown; ++r) {
                    cardPay << cell("Pmt", r);
                    cardPrin << cell("Prin", r);
                    cardNew << cell("NBal", r);
                }
                for (int k = 0; k < 3; ++k)
                    cardTotals[k] = cents(reader.text("Total", k + 1));
                auto m = find(prose, QStringLiteral("starts at %1"));
                if (m.hasMatch())
                    check(cents(m.captured(1)) == cardPay.front(), "first payment " + m.captured(1), p);
                m = find(prose, QStringLiteral("falls to %1 by payment (\\d+)"));
                if (m.hasMatch()) {
                    const int k = m.captured(2).toInt();
                    check(cents(m.captured(1)) == cardPay.value(k - 1) && cardPay.value(k - 1) < cardPay.front(),
                          "payment " + m.captured(2) + " " + m.captured(1), p);
                }
                m = find(prose, QStringLiteral("pays off the last %1"));
                if (m.hasMatch())
                    check(cents(m.captured(1)) == cardPay.back() && cardNew.back() == 0, "last " + m.captured(1), p);
                m = find(prose, QStringLiteral("stays at %1 by payment (\\d+)"));
                if (m.hasMatch())
                    for (int k = 1; k < m.captured(2).toInt(); ++k)
                        check(cardPay.value(k) == cardPay.front(), "stays", p);
                m = find(prose, QStringLiteral("and is %1 by payment (\\d+), the share rounded up"));
                if (m.hasMatch())
                    check(cents(m.captured(1)) == cardPay.value(m.captured(2).toInt() - 1) &&
                              cents(m.captured(1)) > cardPay.front(),
                          "rounded up", p);
            } else if (p == 4) {
                auto m = find(prose, QStringLiteral("It starts at %1"));
                check(m.hasMatch() && cents(m.captured(1)) == cardPrin.front(), "principal 1", p);
                m = find(prose, QStringLiteral("ends the year at %1"));
                if (m.hasMatch())
                    check(cardPrin.size() == 12 && cents(m.captured(1)) == cardPrin.back(), "principal 12", p);
                const bool less = prose.contains(QLatin1String("less and less of each payment"));
                if (less)
                    check(cardPrin.back() < cardPrin.front() || cardPrin.value(cardPrin.size() - 2) < cardPrin.front(),
                          "less and less", p);
            } else if (p == 5) {
                auto m = find(prose, QStringLiteral("paid %1, (but only|and) %1 of it went to the principal\\. The other %1 was interest"));
                const auto none = find(prose, QStringLiteral("paid %1, and none of it went to the principal: the interest took %1, so the balance grew by %1"));
                check(m.hasMatch() || none.hasMatch(), "no totals sentence", p);
                if (none.hasMatch())
                    check(cents(none.captured(1)) == cardTotals[0] && cents(none.captured(2)) == cardTotals[1] &&
                              -cents(none.captured(3)) == cardTotals[2] && cardTotals[2] <= 0,
                          "grew", p);
                if (m.hasMatch()) {
                    check(cents(m.captured(1)) == cardTotals[0], "total paid", p);
                    check(cents(m.captured(3)) == cardTotals[2], "total principal", p);
                    check(cents(m.captured(4)) == cardTotals[1], "total interest", p);
                    check((m.captured(2) == QLatin1String("but only")) == (cardTotals[2] < cardTotals[1]), "but only", p);
                }
                m = find(prose, QStringLiteral("still has a balance of %1"));
                if (m.hasMatch())
                    check(cents(m.captured(1)) == cardNew.back() && cardNew.size() == 12, "year-end balance", p);
                else
                    check(cardNew.back() == 0 && prose.contains(QLatin1String("owes nothing")), "paid off", p);
            } else if (p == 8) {
                const qint64 loanTotal = cents(reader.text("Total", 1));
                auto m = find(prose, QStringLiteral("that is %1, (only )?%1 more than the %1 paid"));
                if (m.hasMatch()) {
                    check(cents(m.captured(1)) == loanTotal && cents(m.captured(4)) == cardTotals[0], "totals", p);
                    check(cents(m.captured(3)) == loanTotal - cardTotals[0] && loanTotal > cardTotals[0], "more", p);
                } else if ((m = find(prose, QStringLiteral("that is %1, %1 less than the %1 paid"))).hasMatch()) {
                    check(cents(m.captured(2)) == cardTotals[0] - loanTotal && loanTotal < cardTotals[0], "less", p);
                } else {
                    check(prose.contains(QLatin1String("the same as")) && loanTotal == cardTotals[0], "same", p);
                }
            } else if (p == 9) {
                auto m = find(prose, QStringLiteral("from %1 in payment 1 to %1 in payment (\\d+)"));
                if (m.hasMatch()) {
                    const int k = m.captured(3).toInt();
                    check(cents(m.captured(1)) == cell("Prin", 1) && cents(m.captured(2)) == cell("Prin", k),
                          "loan principal", p);
                    check(cell("Prin", k) > cell("Prin", 1), "grows", p);
                    if (prose.contains(QLatin1String("Instead of shrinking")))
                        check(cardPrin.value(k - 1, cardPrin.back()) < cardPrin.front() || cardPrin.back() < cardPrin.front(),
                              "card shrinking", p);
                }
            } else if (p == 10) {
                const int loanRows = rows();
                const qint64 loanEnd = cell("NBal", loanRows);
                auto m = find(prose, QStringLiteral("ends with a balance of %1, (?:%1 (lower|higher) than|the same as) the card's %1"));
                check(m.hasMatch(), "no balance sentence", p);
                if (m.hasMatch()) {
                    check(cents(m.captured(1)) == loanEnd && cents(m.captured(4)) == cardNew.back(), "balances", p);
                    if (!m.captured(2).isEmpty())
                        check(cents(m.captured(2)) == std::abs(cardNew.back() - loanEnd) &&
                                  (m.captured(3) == QLatin1String("lower")) == (loanEnd < cardNew.back()),
                              "lower or higher", p);
                    else
                        check(loanEnd == cardNew.back(), "the same balance", p);
                }
                const qint64 lessInterest = cardTotals[1] - cents(reader.text("Total", 2));
                m = find(prose, QStringLiteral("while paying %1 (less|more) interest"));
                if (m.hasMatch())
                    check(cents(m.captured(1)) == std::abs(lessInterest) &&
                              (m.captured(2) == QLatin1String("less")) == (lessInterest > 0),
                          "interest", p);
                else
                    check(lessInterest == 0 && prose.contains(QLatin1String("paying the same interest")), "same interest", p);
            }
            check(!prose.contains(QLatin1String("{{")), "an unfilled figure", p);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 20).join(QLatin1Char('\n'))));
}

void TestMyCards::keepThisCardAddsTheCalculatorsCard()
{
    using namespace CalculatorDriver;
    Reader reader({card("Store", 26.99L, 640, 25)});
    TChapter_002 calculator(reader.platform, nullptr, reader.store.get());
    activate(&calculator);
    calculator.ShowPage(8);
    auto *keep = child(calculator, "BtnKeepCard");
    QVERIFY(keep->isVisible() && !keep->isEnabled()); // nothing run yet
    type(edit(calculator, "EditName"), QStringLiteral("Visa"));
    enter(calculator, QStringLiteral("22.9"), QStringLiteral("3200"), QStringLiteral("96"));
    click(child(calculator, "BtnGoFigure"));
    QVERIFY(keep->isEnabled());
    click(keep);
    QCOMPARE(reader.platform.boxes.size(), qsizetype(1));
    QCOMPARE(reader.platform.boxes.front().kind, FakeBoxes::Box::Information);
    QVERIFY(reader.platform.boxes.front().text.startsWith(
        QLatin1String("Visa: $3,200.00 at 22.90 %, $96.00 a month is kept in My cards.")));
    QVERIFY(reader.platform.boxes.front().text.contains(QDir::toNativeSeparators(reader.cardsFile())));
    // After the card already kept, and read back by the next run as well.
    QCOMPARE(reader.store->Cards().size(), std::size_t(2));
    MyCardsStore again(reader.platform);
    QCOMPARE(QString::fromStdString(CardSummaryText(again.Cards()[1])),
             QStringLiteral("Visa: $3,200.00 at 22.90 %, $96.00 a month"));

    // While a planner window has the cards open, the card waits for it.
    {
        SnowballPlanner planner(reader.platform);
        click(keep);
        QCOMPARE(reader.platform.boxes.back().kind, FakeBoxes::Box::Error);
        QVERIFY(reader.platform.boxes.back().text.contains(
            QLatin1String("open in the snowball planner in another window or copy of the book")));
        QCOMPARE(MyCardsStore(reader.platform).Cards().size(), std::size_t(2));
    }
    click(keep);
    QCOMPARE(reader.platform.boxes.back().kind, FakeBoxes::Box::Information);
    QCOMPARE(MyCardsStore(reader.platform).Cards().size(), std::size_t(3));

    // A file of cards that cannot be read is never written over.
    QFile f(reader.cardsFile());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("not the planner's");
    f.close();
    click(keep);
    QCOMPARE(reader.platform.boxes.back().kind, FakeBoxes::Box::Error);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("not the planner's"));
}

void TestMyCards::theBooksExamplesSayWhatTheyAlwaysSaid_data()
{
    // The statements the prose works out, as the book's own cards word them.
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("3.1 minimum") << 3 << 1 << "which starts at $53.00 and shrinks as the balance shrinks.";
    QTest::newRow("3.1 story") << 3 << 1 << "The difference grows month by month, and by the end of the year";
    QTest::newRow("3.2 only") << 3 << 2 << "of its $53.00, $31.33 is interest and only $21.67 comes off the $2,100.00 balance.";
    QTest::newRow("3.3 course") << 3 << 3 << "falls to $47.00 by payment 12, dropping by a dollar every other month or so.";
    QTest::newRow("3.3 share") << 3 << 3 << "about 2.5 % of the unpaid balance, rounded to whole dollars. As the balance";
    QTest::newRow("3.4 principal") << 3 << 4 << "It starts at $21.67 and ends the year at $19.04. The interest falls";
    QTest::newRow("3.5 totals") << 3 << 5 << "In the year you paid $600.00, but only $244.59 of it went to the principal. The other $355.41 was interest.";
    QTest::newRow("3.5 split") << 3 << 5 << "about 60 % of every minimum payment goes to interest and about 40 % to principal. After a full year of payments the card still has a balance of $1,855.41.";
    QTest::newRow("3.8 more") << 3 << 8 << "never changes: $53.00 every month, twelve times. Over the year that is $636.00, only $36.00 more than the $600.00";
    QTest::newRow("3.9 grows") << 3 << 9 << "Instead of shrinking as it did on the card, it grows with every payment: from $21.67 in payment 1 to $25.51 in payment 12.";
    QTest::newRow("3.10 shares") << 3 << 10 << "about 41 %, went to principal. By payment 12 it is $25.51 of the $53.00, about 48 %. On the card the share stayed between 40 % and 41.2 % all year.";
    QTest::newRow("3.10 lower") << 3 << 10 << "ends with a balance of $1,817.47, $37.94 lower than the card's $1,855.41, while paying $1.94 less interest.";
    QTest::newRow("4.1 story") << 4 << 1 << "A year of payments showed only a small difference between the two methods. Over five years the difference becomes hard to miss.";
    QTest::newRow("4.2 payment 60") << 4 << 2 << "By payment 60 the card asks for only $29.00 a month, while the loan still pays $53.00 and is nearly paid off.";
    QTest::newRow("4.3 payment 24") << 4 << 3 << "Look at payment 24 in both tables. On the card, $24.70 of the $42.00 payment is interest and only $17.30 is principal. On the loan, $22.53 of the $53.00 is interest and $30.47 is principal.";
    QTest::newRow("4.3 ahead") << 4 << 3 << "In the loan, interest takes less than half of the payment from payment 15 on, and its share keeps falling. On the card, the interest stays above the principal in every one of the sixty payments.";
    QTest::newRow("4.4 slow") << 4 << 4 << "This is why paying only the minimum takes so long. When payment 24 is made, the card has been paid $1,131.00 over two years, yet the balance is still $1,638.38. Every time the balance goes down,";
    QTest::newRow("4.4 loan") << 4 << 4 << "The loan has been paid $1,272.00 by then, only $141.00 more, but its balance is down to $1,479.98.";
    QTest::newRow("4.5 first rows") << 4 << 5 << "$600.00 paid on the card and $636.00 on the loan.";
    QTest::newRow("4.6 card") << 4 << 6 << "After sixty payments totalling $2,381.00, more than the $2,100.00 that was borrowed, only $973.95 has gone to the principal. That is $16.23 a month. The other $1,407.05 went to interest, and the card still has $1,126.05 to pay.";
    QTest::newRow("4.7 loan") << 4 << 7 << "paid off $2,079.67 of principal, $34.66 a month, more than twice as much as the card. The loan paid $3,180.00 in all, of which $1,100.33 was interest, and only $20.33 is left: less than one more payment.";
    QTest::newRow("4.8 shares") << 4 << 8 << "columns barely move: every year about 59 % of the money paid goes to interest and 41 % to principal. Even payment 60, the smallest yet, is 58.55 % interest: $16.98 of $29.00.";
    QTest::newRow("4.9 shares") << 4 << 9 << "On the loan the principal's share rises every year, from 44.43 % in year 1 to 65.40 % over five years, while the interest's share falls. Payment 60 is only about 2 % interest: $1.08 of the $53.00.";
    QTest::newRow("4.10 bottom") << 4 << 10 << "After five years of minimum payments the card has been paid $2,381.00 and still owes $1,126.05, more than half of what was borrowed. After five years of constant payments the loan has been paid $3,180.00 and owes only $20.33. The bottom line:";
    QTest::newRow("5.2 first three") << 5 << 2 << "three minimum payments of $53.00, $52.00 and $52.00 take the balance from $2,100.00 down to $2,036.02. Then $60.00 of new purchases";
    QTest::newRow("5.3 compare") << 5 << 3 << "The card started at $2,100.00. After three payments and one $60.00 purchase it stands at $2,096.02, only $3.98 less than where it started. Three payments totalling $157.00 were made, but nearly all of that went to interest";
    QTest::newRow("5.4 six months") << 5 << 4 << "The new balance is $2,093.89: just $6.11 below the $2,100.00 of the start. In six months $312.00 has been paid on this card: $185.89 of it went to interest and $126.11 to principal, and $120.00 of new purchases took almost all of that principal back.";
    QTest::newRow("5.5 moves") << 5 << 5 << "the card is paid every month, and the debt hardly moves.";
    QTest::newRow("5.7 skipped") << 5 << 7 << "In the upper table payment 12 of $47.00 is made, and the balance falls to $1,855.41. In the lower table payment 12 is skipped: nothing is paid, the $27.96 of interest is still charged, and the balance grows to $1,902.41, $47.00 more than if the payment had been made. $1,902.41 lies between the balances of months 10 and 11 ($1,913.64 and $1,894.19). One skipped payment set the balance back about two months.";
    QTest::newRow("6.2 together") << 6 << 2 << "Together the five balances come to more than $7,000 and the five first payments to $158 a month.";
    QTest::newRow("6.3 costs") << 6 << 3 << "Card 1 alone costs $3,936.39 in interest, far more than its balance of $1,543.68. The five cards together cost $9,897.00 in interest.";
    QTest::newRow("6.4 less") << 6 << 4 << "Every card costs less. Card 1's interest falls from $3,936.39 to $1,564.17";
    QTest::newRow("6.5 saving") << 6 << 5 << "cuts the interest on the five cards from $9,897.00 to $4,864.86: a saving of $5,032.14,";
    QTest::newRow("6.6 longest") << 6 << 6 << "Card 1 takes the longest: 277 months, more than 23 years. Even the quickest, Card 5, takes 103 months, more than eight and a half years.";
    QTest::newRow("6.7 sooner") << 6 << 7 << "every card is paid off much sooner. The longest is now Card 4 at 101 months, because its $17 payment is small for its balance. Card 2 is the quickest at 61 months, just over five years, instead of 183 months.";
    QTest::newRow("8.2 split") << 8 << 2 << "With five cards, though, adding $5, $10 or $20 to each one means finding $25, $50 or $100 every month, and that money is split five ways.";
    QTest::newRow("8.2 together") << 8 << 2 << "Used together, they pay off the same five cards sooner and for less interest";
    QTest::newRow("8.4 extra") << 8 << 4 << "$5 added to each of the five payments. Chapter 7's tables show the five cards then cost $3,496.72 in interest.";
    QTest::newRow("8.4 pledge") << 8 << 4 << "$25 of pledge money with payment snowballing. The graphs at the end of this chapter show the same five cards cost $3,294 in interest.";
    QTest::newRow("8.4 larger") << 8 << 4 << "The same holds for larger amounts: $10 on each card costs $2,807.75 in interest against $2,620 for $50 of pledge money, and $20 on each card costs $2,058.74 against $1,884 for $100 of pledge money.";
    QTest::newRow("8.6 together") << 8 << 6 << "Together the five payments come to $158 a month.";
    QTest::newRow("8.6 sorted") << 8 << 6 << "the order is Card 5, Card 1, Card 4, Card 2 and Card 3; Card 1 and Card 4 have the same rate and keep their order. The next three pages pay the cards off in this order with $25, $50 and $100 of pledge money.";
    QTest::newRow("6.8 drops") << 6 << 8 << "Card 1 drops from 277 months to 98, and no card takes more than 101 months.";
}

void TestMyCards::theBooksExamplesSayWhatTheyAlwaysSaid()
{
    QFETCH(int, chapter);
    QFETCH(int, page);
    QFETCH(QString, sentence);
    Reader book({}, chapter);
    book.frame->ShowPage(page);
    const QString prose = book.prose().simplified().replace(QChar(0x00A0), QLatin1Char(' '));
    QVERIFY2(prose.contains(sentence), qPrintable(prose));
}


void TestMyCards::chapterSixRandomCardsProseAgreesWithTheBars()
{
    QRandomGenerator random(6);
    Reader reader({card("Card", 17.9L, 2100, 53)}, 6);
    reader.readWith(ReadWith::MyCards);
    QStringList faults;
    const QString money = QStringLiteral(R"((\$[\d,]+\.\d\d))");
    const QRegularExpression barName(QStringLiteral("^(.*), (minimum|constant) payments: (.*)$"));
    for (int n = 0; n < 300; ++n) {
        const std::vector<BookCard> cards = keepRandomSet(reader, random, 100, n);
        const int count = int(cards.size());
        const QString what = QString::fromStdString(ShowingCardNamesText(cards));
        // The bars' figures, by card and method, read from what they say.
        QMap<QString, QString> interest[2], months[2];
        const auto readBars = [&](QMap<QString, QString> *into) {
            for (HoverGraphItem *bar : reader.bars()) {
                const auto m = barName.match(bar->accessibleName());
                if (m.hasMatch())
                    into[m.captured(2) == QLatin1String("constant") ? 1 : 0][m.captured(1)] = m.captured(3);
            }
        };
        reader.frame->ShowPage(5);
        readBars(interest);
        reader.frame->ShowPage(8);
        readBars(months);
        const auto check = [&](bool ok, const QString &fault, int page) {
            if (!ok)
                faults << QStringLiteral("%1, page %2: %3").arg(what).arg(page).arg(fault);
        };
        // Whatever the figures, no bar covers a readout.
        for (const auto &[page, readout] : {std::pair{5, "LabelValue"}, std::pair{8, "LabelTime"}}) {
            reader.frame->ShowPage(page);
            const QLabel *label = reader.frame->findChild<QLabel *>(readout);
            check(label != nullptr, "no readout", page);
            for (HoverGraphItem *bar : reader.bars())
                check(!label || bar->parentWidget() != label->parentWidget() ||
                          !bar->geometry().intersects(label->geometry()),
                      bar->objectName() + " covers the readout", page);
        }
        const auto sum = [&](const QMap<QString, QString> &m) {
            qint64 total = 0;
            for (const QString &v : m)
                total += cents(v);
            return total;
        };
        const auto monthsOf = [](const QString &readout) { return readout.section(QLatin1Char(' '), 0, 0).toInt(); };
        check(interest[0].size() == count && months[1].size() == count, "bars", 5);
        bool never = false;
        for (const QString &v : months[0])
            never = never || !v.endsWith(QLatin1String("Months"));
        for (const QString &v : months[1])
            never = never || !v.endsWith(QLatin1String("Months"));
        for (int p = 1; p <= reader.frame->PageCount(); ++p) {
            reader.frame->ShowPage(p);
            const QString prose = reader.prose();
            check(!prose.contains(QLatin1String("{{")), "an unfilled figure", p);
            check(reader.showing() == what, "no line naming the cards", p);
            if (never)
                continue;
            const auto find = [&](const QString &pattern) {
                return QRegularExpression(pattern.arg(money)).match(prose);
            };
            if (p == 3) {
                const auto m = find(QStringLiteral("(Card \\d)(?: alone)? costs %1 in interest"));
                check(m.hasMatch() && interest[0].value(m.captured(1)) == m.captured(2), "the card's interest", p);
                QString most;
                for (auto it = interest[0].cbegin(); it != interest[0].cend(); ++it)
                    if (most.isEmpty() || cents(it.value()) > cents(interest[0].value(most)))
                        most = it.key();
                check(m.captured(1) == most, "the costliest card", p);
                const auto t = find(QStringLiteral("cards together cost %1 in interest"));
                check(count == 1 || (t.hasMatch() && cents(t.captured(1)) == sum(interest[0])), "the total", p);
            } else if (p == 4) {
                const auto m = find(QStringLiteral("(Card \\d)'s interest falls from %1 to %1"));
                if (m.hasMatch())
                    check(interest[0].value(m.captured(1)) == m.captured(2) && interest[1].value(m.captured(1)) == m.captured(3) &&
                              cents(m.captured(3)) < cents(m.captured(2)),
                          "falls", p);
                int cheaper = 0;
                for (const QString &k : interest[0].keys())
                    cheaper += cents(interest[1].value(k)) < cents(interest[0].value(k)) ? 1 : 0;
                if (prose.contains(QLatin1String("Every card costs less")))
                    check(cheaper == count, "every card", p);
            } else if (p == 5) {
                const auto m = find(QStringLiteral("from %1 to %1: a saving of %1"));
                if (m.hasMatch())
                    check(cents(m.captured(1)) == sum(interest[0]) && cents(m.captured(2)) == sum(interest[1]) &&
                              cents(m.captured(3)) == sum(interest[0]) - sum(interest[1]) &&
                              cents(m.captured(3)) > 0,
                          "the saving", p);
                else
                    check(sum(interest[1]) >= sum(interest[0]), "no saving said", p);
            } else if (p == 6 || p == 7) {
                const int method = p == 6 ? 0 : 1;
                int longest = 0, quickest = 1 << 30;
                for (const QString &v : months[method]) {
                    longest = std::max(longest, monthsOf(v));
                    quickest = std::min(quickest, monthsOf(v));
                }
                const auto l = QRegularExpression(QStringLiteral("(Card \\d)(?: takes the longest: | takes | at | is paid off in )(\\d+) months")).match(prose);
                check(l.hasMatch() && l.captured(2).toInt() == longest &&
                          monthsOf(months[method].value(l.captured(1))) == longest,
                      "the longest", p);
                const auto q = QRegularExpression(QStringLiteral("(?:the quickest, |)(Card \\d)(?:, takes | is the quickest at )(\\d+) months")).match(prose, l.capturedEnd());
                if (count > 1 && q.hasMatch())
                    check(q.captured(2).toInt() == quickest && monthsOf(months[method].value(q.captured(1))) == quickest,
                          "the quickest", p);
                const auto i = QRegularExpression(QStringLiteral("(Card \\d) is the quickest at \\d+ months, [^,]*, instead of (\\d+) months")).match(prose);
                if (i.hasMatch())
                    check(monthsOf(months[0].value(i.captured(1))) == i.captured(2).toInt(), "instead of", p);
            } else if (p == 8) {
                const auto m = QRegularExpression(QStringLiteral("(Card \\d) drops from (\\d+) months to (\\d+)")).match(prose);
                if (m.hasMatch())
                    check(monthsOf(months[0].value(m.captured(1))) == m.captured(2).toInt() &&
                              monthsOf(months[1].value(m.captured(1))) == m.captured(3).toInt() &&
                              m.captured(3).toInt() < m.captured(2).toInt(),
                          "drops", p);
                const auto most = QRegularExpression(QStringLiteral("no card takes more than (\\d+) months")).match(prose);
                if (most.hasMatch())
                    for (const QString &v : months[1])
                        check(monthsOf(v) <= most.captured(1).toInt(), "no card more", p);
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 20).join(QLatin1Char('\n'))));
}

void TestMyCards::everyPageFitsWithMyCards_data()
{
    // One card, five with long names and the largest figures the pages
    // take, and (for chapter 7's notes in place of its sentences) cards
    // minimum payments never pay off.
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("set");
    for (int chapter : {2, 3, 4, 5, 6, 7, 8})
        for (int set : {0, 1})
            QTest::addRow("chapter %d, %s", chapter, set ? "five long cards" : "one card") << chapter << set;
    QTest::addRow("chapter 7, never paid off") << 7 << 2;
    for (int chapter : {6, 7, 8})
        QTest::addRow("chapter %d, three of seven long cards", chapter) << chapter << 3;
}

void TestMyCards::everyPageFitsWithMyCards()
{
    QFETCH(int, chapter);
    QFETCH(int, set);
    const std::vector<BookCard> cards =
        set == 3 ? std::vector<BookCard>{card("Capital Platinum Rewards", 29.99L, 24999.99L, 625.50L),
                                         card("Department Store Card", 26.99L, 18750, 470),
                                         card("Gas Station Visa", 24.5L, 9800, 245), card("Credit Union", 13.9L, 21000, 500),
                                         card("Airline Miles", 19.24L, 15000, 375),
                                         card("Hardware Store Card", 28.99L, 12500, 320),
                                         card("Electronics Outlet", 27.49L, 23000, 600)}
        : set == 2 ? std::vector<BookCard>{card("Department Store Card", 29.99L, 24999.99L, 624.80L),
                                         card("Gas Station Visa", 24.5L, 9800, 201)}
        : set == 1 ? std::vector<BookCard>{card("Capital Platinum Rewards", 29.99L, 24999.99L, 625.50L),
                                     card("Department Store Card", 26.99L, 18750, 470),
                                     card("Gas Station Visa", 24.5L, 9800, 245), card("Credit Union", 13.9L, 21000, 500),
                                     card("Airline Miles", 19.24L, 15000, 375)}
             : std::vector<BookCard>{card("Visa", 22.9L, 3200, 96)};
    Reader reader(cards, chapter);
    reader.store->SetChoice(ReadWith::MyCards); // chapters 2 and 7 have no switch, only Keep this card
    if (set == 3) {
        reader.store->SetChosen({0, 3, 6});
        // The widest pledge the field takes.
        if (auto *own = reader.frame->findChild<QSpinBox *>(QStringLiteral("OwnPledge")))
            own->setValue(OwnPledgeLimit - 5);
    }
    QStringList faults;
    for (int p = 1; p <= reader.frame->PageCount(); ++p) {
        reader.frame->ShowPage(p);
        const QString where = QStringLiteral("chapter %1 page %2").arg(chapter).arg(p);
        faults << TextFit::Faults(reader.frame.get(), where);
        for (QStackedWidget *stack : reader.frame->findChildren<QStackedWidget *>()) {
            if (!stack->isVisible() || stack->objectName() == QLatin1String("Notebook1"))
                continue;
            const int shown = stack->currentIndex();
            for (int k = 0; k < stack->count(); ++k) {
                stack->setCurrentIndex(k);
                faults << TextFit::Faults(reader.frame.get(), where + QStringLiteral(", %1 page %2").arg(stack->objectName()).arg(k));
            }
            stack->setCurrentIndex(shown);
        }
    }
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}


void TestMyCards::chapterSevenRandomCardsProseAgreesWithTheTables()
{
    QRandomGenerator random(7);
    Reader reader({card("Card", 17.9L, 2100, 53)}, 7);
    reader.readWith(ReadWith::MyCards);
    ChapterFrame &w = *reader.frame;
    const auto label = [&](const char *name) { return child<QLabel>(w, name); };
    const auto shownText = [&](const char *name) { return label(name)->isVisible() ? label(name)->text() : QString(); };
    const QString money = QStringLiteral(R"((\$[\d,]+\.\d\d))");
    const auto find = [&](const QString &text, const QString &pattern) {
        return QRegularExpression(pattern.arg(money)).match(text);
    };
    const auto never = [](const QLabel *cell) { return cell->text().trimmed() == QLatin1String("Never paid"); };
    QStringList faults;
    int notes = 0, sentences = 0;
    for (int n = 0; n < 300; ++n) {
        const std::vector<BookCard> cards = keepRandomSet(reader, random, 1, n);
        const int count = int(cards.size());
        const QString what = QString::fromStdString(ShowingCardNamesText(cards));
        const auto check = [&](bool ok, const QString &fault, int page) {
            if (!ok)
                faults << QStringLiteral("%1, page %2: %3").arg(what).arg(page).arg(fault);
        };
        // Page 2: the list of cards and what they owe together.
        w.ShowPage(2);
        qint64 owed = 0;
        int listed = 0;
        for (QLabel *l : w.findChildren<QLabel *>())
            if (l->isVisible() && l->accessibleName().endsWith(QLatin1String(", balance"))) {
                owed += cents(l->text());
                ++listed;
            }
        check(listed == count, "cards listed", 2);
        QString prose = reader.prose().simplified();
        auto m = find(prose, QStringLiteral("(?:together they owe|It owes) %1\\."));
        check(m.hasMatch() && cents(m.captured(1)) == owed, "owed " + m.captured(1), 2);
        check(reader.showing() == what, "no line naming the cards", 2);

        // Pages 3 and 4: the tables, the sentences under them for each
        // amount, and the prose.
        qint64 decliningTotal = -1;
        for (int p : {3, 4}) {
            w.ShowPage(p);
            prose = reader.prose().simplified();
            check(!prose.contains(QLatin1String("{{")), "an unfilled figure", p);
            int rows = 0;
            for (int r = 1; r <= 5; ++r)
                rows += label(qPrintable(QStringLiteral("IntA%1").arg(r, 2, 10, QLatin1Char('0'))))->isVisible() ? 1 : 0;
            check(rows == count, "rows", p);
            QLabel *without = label("IntATotal");
            const bool neverWithout = never(without);
            const qint64 a = neverWithout ? -1 : cents(without->text());
            if (p == 3) {
                decliningTotal = a;
                m = find(prose, QStringLiteral("with minimum payments alone: %1"));
                check(m.hasMatch() ? cents(m.captured(1)) == a : neverWithout && prose.contains(QLatin1String("never pay off")),
                      "declining cost", p);
            } else if ((m = find(prose, QStringLiteral("cuts the interest on [^.]* from %1 to %1\\."))).hasMatch()) {
                check(cents(m.captured(1)) == decliningTotal && cents(m.captured(2)) == a && a < decliningTotal, "cuts", p);
            } else if ((m = find(prose, QStringLiteral("stays at %1\\."))).hasMatch()) {
                check(cents(m.captured(1)) == decliningTotal && a == decliningTotal, "stays", p);
            } else if ((m = find(prose, QStringLiteral("rises from %1 to %1\\."))).hasMatch()) {
                check(cents(m.captured(1)) == decliningTotal && cents(m.captured(2)) == a && a > decliningTotal, "rises", p);
            } else if ((m = find(prose, QStringLiteral("constant payments pay off (?:the|every) card, for %1 in interest\\."))).hasMatch()) {
                check(decliningTotal < 0 && cents(m.captured(1)) == a, "constant pays off", p);
            } else {
                check(neverWithout && prose.contains(QLatin1String("cannot be compared")), "no comparison", p);
            }
            for (int choice = 0; choice < 3; ++choice) {
                child<QPushButton>(w, choice == 0 ? "BtnPlus05" : choice == 1 ? "BtnPlus10" : "BtnPlus20")->click();
                QLabel *with = label("IntBTotal");
                const qint64 b = never(with) ? -1 : cents(with->text());
                check(cents(label("ExtraTotal")->text()) == qint64(count) * 100 * (choice == 0 ? 5 : choice == 1 ? 10 : 20),
                      "extra total", p);
                if (p == 4 && choice == 0 && a >= 0 && b >= 0)
                    check(prose.contains(QLatin1String("saves more again")) == (b < a),
                          QStringLiteral("saves more again %1 %2: ").arg(a).arg(b) + prose, p);
                const QString note = shownText(p == 3 ? "NotePg2" : "NotePg3");
                if (!note.isEmpty()) {
                    ++notes;
                    if (note.contains(QLatin1String("not paid off")))
                        check(a < 0 || b < 0 || decliningTotal < 0, "never paid note", p);
                    else if (note.contains(QLatin1String("no interest")))
                        check(decliningTotal == 0 && a == 0 && b == 0, "no interest note", p);
                    else if ((m = find(note, QStringLiteral("save nothing over minimum payments\\. Adding \\$\\d+ to each payment saves %1"))).hasMatch())
                        check(a >= decliningTotal && cents(m.captured(1)) == a - b, "saves nothing note", p);
                    else
                        check(false, "note " + note, p);
                    continue;
                }
                ++sentences;
                check(a >= 0 && b >= 0 && decliningTotal > 0, "a sentence over totals that cannot be compared", p);
                const auto percentOf = [](const QString &t) { return QString(t).remove(QLatin1Char('%')).trimmed().toDouble(); };
                if (p == 3) {
                    check(cents(shownText("lblSavingsPg2")) == a - b, "saving " + shownText("lblSavingsPg2"), p);
                    check(std::abs(percentOf(shownText("lblPercentPg2")) - double(a - b) * 100 / double(a)) <= 0.006,
                          "percent " + shownText("lblPercentPg2"), p);
                } else {
                    const qint64 saved = decliningTotal - a;
                    check(saved > 0 && cents(shownText("lblSavedPg3")) == saved, "already saved " + shownText("lblSavedPg3"), p);
                    check(cents(shownText("lblSavingsPg3")) == a - b, "additional " + shownText("lblSavingsPg3"), p);
                    check(cents(shownText("lblTotalSavingsPg3")) == saved + a - b, "total " + shownText("lblTotalSavingsPg3"), p);
                    check(std::abs(percentOf(shownText("lblPercentPg3")) - double(decliningTotal - b) * 100 / double(decliningTotal)) <= 0.006,
                          "overall percent " + shownText("lblPercentPg3"), p);
                }
            }
        }
    }
    // Both ways of telling came up.
    QVERIFY2(notes > 0 && sentences > 0, qPrintable(QStringLiteral("%1 notes, %2 sentences").arg(notes).arg(sentences)));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 20).join(QLatin1Char('\n'))));
}


void TestMyCards::chapterEightRandomCardsProseAgreesWithTheGraphs()
{
    QRandomGenerator random(8);
    Reader reader({card("Card", 17.9L, 2100, 53)}, 8);
    reader.readWith(ReadWith::MyCards);
    QStringList faults;
    for (int n = 0; n < 300; ++n) {
        const std::vector<BookCard> cards = keepRandomSet(reader, random, 100, n);
        const int count = int(cards.size());
        const QString what = QString::fromStdString(ShowingCardNamesText(cards));
        const auto check = [&](bool ok, const QString &fault, int page) {
            if (!ok)
                faults << QStringLiteral("%1, page %2: %3").arg(what).arg(page).arg(fault);
        };
        // One set in four with a pledge of the reader's own.
        const int own = n % 4 == 3 ? 1 + int(random.bounded(OwnPledgeLimit)) : 0;
        child<QSpinBox>(*reader.frame, "OwnPledge")->setValue(own);
        const PledgeAmounts pledges = PledgesWith(own);
        const QList<int> graphed{pledges[0], pledges[1], pledges[2]};
        const QString pledgeList = QStringLiteral("with $%1, $%2 and $%3 of pledge money")
                                       .arg(QString::fromStdString(IntToCommaStr(pledges[0])),
                                            QString::fromStdString(IntToCommaStr(pledges[1])),
                                            QString::fromStdString(IntToCommaStr(pledges[2])));
        // The three graphs' totals as their panels show them, under the
        // titles of their pledges.
        QStringList totals;
        for (int p = 7; p <= 9; ++p) {
            reader.frame->ShowPage(p);
            QString shown;
            bool titled = false;
            for (QLabel *l : reader.frame->findChildren<QLabel *>()) {
                if (!l->isVisible())
                    continue;
                if (l->text().startsWith(QLatin1String("Total Interest Paid")))
                    shown = l->text().mid(21);
                titled |= l->text().trimmed() ==
                          QStringLiteral("$%1 Pledge Money").arg(QString::fromStdString(IntToCommaStr(graphed[p - 7])));
            }
            check(titled, "the graph's title", p);
            totals << shown;
        }
        // The sorted table's names, top to bottom.
        QStringList sorted;
        reader.frame->ShowPage(7);
        for (QLabel *l : child<QWidget>(*reader.frame, "SortedTable")->findChildren<QLabel *>())
            if (l->text().startsWith(QLatin1String("Card ")))
                sorted << l->text();
        for (int p = 1; p <= reader.frame->PageCount(); ++p) {
            reader.frame->ShowPage(p);
            const QString prose = reader.prose();
            check(!prose.contains(QLatin1String("{{")), "an unfilled figure", p);
            check(reader.showing() == what, "no line naming the cards", p);
            if (p == 4) {
                // The same money as $5, $10 and $20 on each card: the graph's
                // total where a graph has that pledge, else the plan's.
                const auto interestOf = [&](int pledge) {
                    const qsizetype graph = graphed.indexOf(pledge);
                    return graph >= 0 ? totals.value(graph)
                                      : QString::fromStdString(WholeDollarsText(PledgeGraphFor(cards, pledge).interest));
                };
                const QRegularExpression pledged(QStringLiteral(R"(cost (\$[\d,]+) in interest\.)"));
                const auto m = pledged.match(prose, prose.indexOf(QLatin1String("of pledge money with")));
                if (m.hasMatch())
                    check(m.captured(1) == interestOf(5 * count), "the first pledge's interest " + m.captured(1), p);
                check(prose.contains(QStringLiteral("$%1 of pledge money with").arg(5 * count)), "the first pledge", p);
                check(prose.contains(QLatin1String("The graphs at the end")) == graphed.contains(5 * count),
                      "where the plan is shown", p);
                const QRegularExpression against(QStringLiteral(R"(against (\$[\d,]+) for \$(\d+) of pledge money)"));
                int k = 1;
                for (auto it = against.globalMatch(prose); it.hasNext(); ++k) {
                    const auto a = it.next();
                    const int pledge = count * (k == 1 ? 10 : 20);
                    check(a.captured(1) == interestOf(pledge) && a.captured(2).toInt() == pledge, "pledge " + a.captured(2), p);
                }
            } else if (p == 6) {
                check(prose.contains(pledgeList), "the pledges", p);
            }
            if (p == 6 && count > 1) {
                const QRegularExpression order(QStringLiteral("the order is ([^;.]*)[;.]"));
                const auto m = order.match(prose);
                check(m.hasMatch() &&
                          m.captured(1).replace(QLatin1String(" and "), QLatin1String(", ")).split(QLatin1String(", ")) == sorted,
                      "the order " + m.captured(1), p);
            }
        }
        // The pies: as many stages as cards, each saying what its slices are.
        reader.frame->ShowPage(3);
        int stages = 0;
        for (HoverGraphItem *bar : reader.bars())
            stages += bar->objectName().startsWith(QLatin1String("PieImage")) ? 1 : 0;
        check(stages == count, "stages", 3);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 20).join(QLatin1Char('\n'))));
}

void TestMyCards::keysSwitchAndReachTheReadersPies()
{
    Reader reader({card("Visa", 22.9L, 3200, 96), card("Store", 26.99L, 640, 25), card("Discover", 15.5L, 5400, 108)}, 8);
    ChapterFrame &w = *reader.frame;
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // The switch: one Tab stop, the arrow moves the choice.
    auto *book = child<QRadioButton>(w, "ReadWithBook");
    book->setFocus(Qt::TabFocusReason);
    QTest::keyClick(book, Qt::Key_Right);
    QCOMPARE(reader.store->Choice(), ReadWith::MyCards);
    QCOMPARE(QApplication::focusWidget(), child<QRadioButton>(w, "ReadWithMyCards"));
    QCOMPARE(reader.showing(), QStringLiteral("Showing your cards Visa, Store and Discover"));
    // Alt+N twice to the pies, Tab until a stage has the focus, then the arrows.
    for (int k = 0; k < 2; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
        // The key presses Next Page as an animated click, released 100 ms later.
        QTRY_VERIFY(!child(w, "BtnNext")->isDown());
    }
    QCOMPARE(w.CurrentPage(), 3);
    QString heard;
    for (int k = 0; k < 30 && !heard.startsWith(QLatin1String("Stage")); ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        heard = QApplication::focusWidget()->accessibleName();
    }
    QCOMPARE(heard, QStringLiteral("Stage 1: the $229 a month in three slices, Store $25, Visa $96, Discover $108"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget()->accessibleName(),
             QStringLiteral("Stage 2: 1 card paid off (Store); Visa gets $121 a month; slices for Visa and Discover"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget()->accessibleName(),
             QStringLiteral("Stage 3: 2 cards paid off (Store and Visa); the whole $229 goes to Discover"));
    QVERIFY(!child<QWidget>(w, "Pie4Panel")); // no more stages than cards
}


void TestMyCards::theReaderChoosesTheCardsOfChaptersSixToEight()
{
    Reader reader(sevenCards(), 6);
    reader.readWith(ReadWith::MyCards);
    auto *list = child<QListWidget>(*reader.frame, "CardsShown");
    QVERIFY(list->isVisible());
    QCOMPARE(list->accessibleName(), QStringLiteral("Cards shown"));
    QCOMPARE(list->count(), 7);
    // At first the five the planner's line takes first, as the reader keeps them.
    QCOMPARE(checkedRows(list), (QList<int>{0, 1, 3, 4, 6}));
    QCOMPARE(reader.showing(), QStringLiteral("Showing your cards Visa, Store, Amex, Gas and Mastercard"));
    // A sixth card is refused, and so is clearing the last: the page says why.
    toggle(list, 2);
    QCOMPARE(checkedRows(list), (QList<int>{0, 1, 3, 4, 6}));
    QCOMPARE(reader.heard(), QStringLiteral("At most 5 cards are shown: clear one first."));
    for (int row : {0, 3, 6})
        toggle(list, row);
    toggle(list, 5);
    QCOMPARE(checkedRows(list), (QList<int>{1, 4, 5}));
    QCOMPARE(reader.heard(), QStringLiteral("Showing your cards Store, Gas and Union"));
    QCOMPARE(reader.showing(), QStringLiteral("Showing your cards Store, Gas and Union"));
    QCOMPARE(child<QRadioButton>(*reader.frame, "ReadWithMyCards")->accessibleDescription(), reader.showing());
    QCOMPARE(list->accessibleDescription(), reader.showing());
    // The bars, the table heading and the prose follow.
    reader.frame->ShowPage(5);
    QCOMPARE(reader.barCards(), (QStringList{QStringLiteral("Store"), QStringLiteral("Gas"), QStringLiteral("Union")}));
    reader.frame->ShowPage(2);
    QVERIFY(reader.prose().contains(QLatin1String("three")));
    for (int row : {1, 4})
        toggle(list, row);
    QCOMPARE(checkedRows(list), QList<int>{5});
    toggle(list, 5);
    QCOMPARE(checkedRows(list), QList<int>{5});
    QCOMPARE(reader.heard(), QStringLiteral("At least one card is shown."));

    // Chapters 7 and 8 read the same choice; chapter 8 puts the cards in
    // the planner's line, highest rate first.
    for (int row : {1, 4})
        toggle(list, row);
    for (int chapter : {7, 8}) {
        ChapterServices services;
        services.myCards = reader.store.get();
        std::unique_ptr<ChapterFrame> other(CreateChapterWindow(chapter, reader.platform, nullptr, services));
        other->show();
        QCOMPARE(checkedRows(child<QListWidget>(*other, "CardsShown")), (QList<int>{1, 4, 5}));
        QCOMPARE(child<QLabel>(*other, "ShowingLine")->accessibleName(),
                 QStringLiteral("Showing your cards Store, Gas and Union"));
        if (chapter == 8) {
            other->ShowPage(7);
            QStringList sorted;
            for (QLabel *l : child<QWidget>(*other, "SortedTable")->findChildren<QLabel *>())
                if (QStringList{"Store", "Gas", "Union"}.contains(l->text()))
                    sorted << l->text();
            QCOMPARE(sorted, (QStringList{QStringLiteral("Store"), QStringLiteral("Gas"), QStringLiteral("Union")}));
        }
    }
    // Reading the book's examples, there is nothing to choose.
    reader.readWith(ReadWith::BooksExamples);
    QVERIFY(!list->isVisible());
    QCOMPARE(reader.frame->PageCount(), 8);
}

void TestMyCards::aChoiceOfCardsIsKeptOnlyWhenChanged()
{
    {
        Reader reader(sevenCards(), 6);
        reader.readWith(ReadWith::MyCards);
        QVERIFY(!QFile::exists(reader.chosenFile()));
        auto *list = child<QListWidget>(*reader.frame, "CardsShown");
        toggle(list, 0);
        QFile f(reader.chosenFile());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("Store\nAmex\nGas\nMastercard\n"));
        f.close();
        // The next run shows the same cards, and a card whose balance
        // changed in the planner stays chosen; one no longer kept is passed by.
        std::vector<BookCard> changed = sevenCards();
        changed[1].Balance = StoreReal(Working(500));
        changed.erase(changed.begin() + 3); // Amex
        reader.keep(changed);
        MyCardsStore again(reader.platform);
        QCOMPARE(again.Chosen(), (CardChoice{1, 3, 5}));
        QCOMPARE(QString::fromStdString(ShowingCardNamesText(again.CardSet())),
                 QStringLiteral("Showing your cards Store, Gas and Mastercard"));
    }
    {
        // A choice that cannot be kept still holds, also when the cards are
        // read again after the planner, and the reader is told; what stands
        // in the file's place is left as it is.
        Reader reader(sevenCards(), 8);
        reader.readWith(ReadWith::MyCards);
        QVERIFY(QDir(reader.folder.path()).mkdir(QStringLiteral("cards-shown.txt")));
        toggle(child<QListWidget>(*reader.frame, "CardsShown"), 0);
        QCOMPARE(reader.showing(), QStringLiteral("Showing your cards Store, Amex, Gas and Mastercard"));
        QCOMPARE(reader.platform.boxes.size(), qsizetype(1));
        QVERIFY(reader.platform.boxes.front().text.contains(QLatin1String("could not be kept")));
        reader.store->Reload();
        QCOMPARE(reader.showing(), QStringLiteral("Showing your cards Store, Amex, Gas and Mastercard"));
        QVERIFY(QFileInfo(reader.chosenFile()).isDir());
    }
    {
        // With one card there is nothing to choose.
        Reader reader({card("Visa", 22.9L, 3200, 96)}, 7);
        reader.readWith(ReadWith::MyCards);
        QVERIFY(!child<QListWidget>(*reader.frame, "CardsShown")->isVisible());
    }
}

void TestMyCards::keysWorkTheCardsShown()
{
    Reader reader(sevenCards(), 8);
    ChapterFrame &w = *reader.frame;
    reader.readWith(ReadWith::MyCards);
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // From Quit, Shift+Tab goes back to the list: the page's one control.
    child<QWidget>(w, "BtnQuit")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    auto *list = child<QListWidget>(w, "CardsShown");
    QCOMPARE(QApplication::focusWidget(), list);
    // Down to Discover, Space chooses nothing more than five; up to Visa,
    // Space clears it and the page changes.
    QCOMPARE(list->currentRow(), 0);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(reader.heard(), QStringLiteral("At most 5 cards are shown: clear one first."));
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(checkedRows(list), (QList<int>{1, 3, 4, 6}));
    QCOMPARE(reader.showing(), QStringLiteral("Showing your cards Store, Amex, Gas and Mastercard"));
    QCOMPARE(QApplication::focusWidget(), list);
    // Tab leaves the list for the next control.
    QTest::keyClick(list, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != list);
}

void TestMyCards::keysGraphAPledgeOfTheReadersOwn()
{
    Reader reader({card("Visa", 22.9L, 3200, 96), card("Store", 26.99L, 640, 25), card("Discover", 15.5L, 5400, 108)}, 8);
    ChapterFrame &w = *reader.frame;
    w.ShowPage(5);
    auto *own = child<QSpinBox>(w, "OwnPledge");
    QVERIFY(!own->isVisible()); // the book's examples keep the book's pledges
    reader.readWith(ReadWith::MyCards);
    QVERIFY(own->isVisible());
    QCOMPARE(own->accessibleName(), QStringLiteral("Pledge money of your own, a month"));
    QCOMPARE(own->text(), QStringLiteral(" ")); // empty: the three standard graphs
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // The page's one control before the bar: Shift+Tab from Quit.
    child<QWidget>(w, "BtnQuit")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), own);
    QTest::keyClicks(own, QStringLiteral("40"));
    QTest::keyClick(own, Qt::Key_Return);
    QCOMPARE(own->value(), 40);
    QCOMPARE(reader.heard(), QStringLiteral("The pledge graphs show $25, $40 and $100 a month"));
    QCOMPARE(QApplication::focusWidget(), own);
    // $40 takes the place of $50: its graph, its bars and the prose.
    w.ShowPage(6);
    QVERIFY(reader.prose().contains(QLatin1String("with $25, $40 and $100 of pledge money")));
    w.ShowPage(8);
    const CardSetFigures f = ComputeCardSetFigures(reader.store->CardSet(), PledgesWith(40));
    QStringList titles, names, expected;
    for (QLabel *l : w.findChildren<QLabel *>())
        if (l->isVisible() && l->text().contains(QLatin1String("Pledge Money")))
            titles << l->text().trimmed();
    QVERIFY(titles.contains(QStringLiteral("$40 Pledge Money")));
    for (HoverGraphItem *bar : reader.bars())
        names << bar->accessibleName();
    for (const PledgeBarFigures &b : f.pledgeGraphs[1].bars)
        expected << QString::fromStdString(b.accessibleName);
    QCOMPARE(names, expected);
    QVERIFY(names.first().contains(QLatin1String("$40")));
    // Up to the cap and no further; back to empty gives the three standard graphs.
    w.ShowPage(5);
    own->setFocus();
    QTest::keyClick(own, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(own, QStringLiteral("9999"));
    QTest::keyClick(own, Qt::Key_Return);
    QCOMPARE(own->value(), 999);
    QCOMPARE(OwnPledgeLimit, 5000);
    QTest::keyClick(own, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(own, QStringLiteral("0"));
    QTest::keyClick(own, Qt::Key_Return);
    QCOMPARE(own->value(), 0);
    QCOMPARE(own->text(), QStringLiteral(" "));
    QCOMPARE(reader.heard(), QStringLiteral("The pledge graphs show $25, $50 and $100 a month"));
    w.ShowPage(6);
    QVERIFY(reader.prose().contains(QLatin1String("with $25, $50 and $100 of pledge money")));
}

QTEST_MAIN(TestMyCards)

// Chapter 4's prose read for figures against the tables beside it.
void TestMyCards::chapterFourRandomCardsProseAgreesWithTheTables()
{
    QRandomGenerator random(44);
    Reader reader({card("Card", 17.9L, 2100, 53)}, 4);
    reader.readWith(ReadWith::MyCards);
    const auto money = QStringLiteral(R"((\$[\d,]+\.\d\d))");
    QStringList faults;
    for (int n = 0; n < 200; ++n) {
        const BookCard c = randomCard(random, "Card", 1);
        const qint64 balance = ToCents(c.Balance);
        reader.keep({c});
        reader.store->Reload();
        const QString prose = reader.everyPagesProse();
        const QString what = QString::fromStdString(CardSummaryText(c));
        const auto cell = [&](const char *prefix, int row) { return cents(reader.text(prefix, row)); };
        const auto share = [&](const char *prefix, int row) {
            return qRound64(reader.text(prefix, row).remove(QLatin1Char('%')).toDouble() * 100);
        };
        const auto p60 = [&](bool loan, int column) {
            return child<QLabel>(*reader.frame, QStringLiteral("%1Pmt60_%2").arg(loan ? "Loan" : "Card").arg(column).toLatin1())->text();
        };
        const auto check = [&](bool ok, const QString &fault) {
            if (!ok)
                faults << QStringLiteral("%1: %2").arg(what, fault);
        };
        // Each sentence the prose may say, with what its figures must be.
        const auto when = [&](const QString &pattern, const std::function<bool(const QRegularExpressionMatch &)> &holds) {
            const QRegularExpressionMatch m = QRegularExpression(QString(pattern).replace(QLatin1String("$M"), money)).match(prose);
            if (m.hasMatch())
                check(holds(m), m.captured(0));
            return m.hasMatch();
        };
        const auto c_ = [](const QRegularExpressionMatch &m, int k) { return cents(m.captured(k)); };
        check(reader.showing() == QStringLiteral("Showing your card ") + what, "no line naming the card");
        check(when(R"(Chapter 3 followed the $M balance)", [&](auto &m) { return c_(m, 1) == balance; }), "page 1");
        when(R"(the card asks for (only )?$M a month, while the loan still pays $M and (is nearly paid off|still owes $M))", [&](auto &m) {
            return c_(m, 2) == cell("Pmt", 5) && c_(m, 3) == cell("Pmt", 15) &&
                   (m.captured(1).isEmpty() != (c_(m, 2) < c_(m, 3))) &&
                   (m.captured(5).isEmpty() ? cell("NBal", 15) < cell("Pmt", 15) : c_(m, 5) == cell("NBal", 15));
        });
        for (const auto &[who, owes] : {std::pair{QStringLiteral("card"), 35}, std::pair{QStringLiteral("loan"), 45}})
            when(QStringLiteral(R"(the %1 (is paid off with payment (\d+)|still owes $M after payment 60))").arg(who), [&](auto &m) {
                return m.captured(2).isEmpty() ? c_(m, 3) == cell("Unpd", owes) && c_(m, 3) > 0
                                               : cell("Unpd", owes) == 0 && m.captured(2).toInt() <= 60 &&
                                                     reader.text("Num", owes - 30).isEmpty() == (m.captured(2).toInt() < 60);
            });
        when(R"(On the card, $M of the $M payment is interest and (only )?$M is principal. On the loan, $M of the $M is interest and $M is principal)",
             [&](auto &m) {
                 return c_(m, 1) == cell("Int", 2) && c_(m, 2) == cell("Pmt", 2) && c_(m, 4) == cell("Prin", 2) &&
                        m.captured(3).isEmpty() == (c_(m, 4) >= c_(m, 1)) && c_(m, 5) == cell("Int", 12) &&
                        c_(m, 6) == cell("Pmt", 12) && c_(m, 7) == cell("Prin", 12);
             });
        // Where the principal gets ahead, against every December shown.
        for (const auto &[who, base] : {std::pair{QStringLiteral("In the loan"), 10}, std::pair{QStringLiteral("On the card"), 0}}) {
            when(who + QStringLiteral(R"(, interest takes less than half of the payment from payment (\d+) on)"), [&](auto &m) {
                bool ok = true;
                for (int y = 1; y <= 5; ++y)
                    if (!reader.text("Num", base + y).isEmpty() && 12 * y >= m.captured(1).toInt())
                        ok = ok && cell("Prin", base + y) > cell("Int", base + y);
                return ok;
            });
            when(who + QStringLiteral(R"(, the interest stays above the principal in every one)"), [&](auto &) {
                bool ok = true;
                for (int y = 1; y <= 5; ++y)
                    if (!reader.text("Num", base + y).isEmpty())
                        ok = ok && cell("Int", base + y) > cell("Prin", base + y);
                return ok;
            });
        }
        when(R"(the card has been paid $M over two years(?:(?:, yet the balance is still|, and the balance is) $M|, and it is paid off))", [&](auto &m) {
            return c_(m, 1) == cell("Total", 32) && (m.captured(2).isEmpty() ? cell("Unpd", 32) == 0 : c_(m, 2) == cell("Unpd", 32));
        });
        when(R"(The loan has been paid $M by then, (only )?($M (more|less)|the same))", [&](auto &m) {
            const qint64 d = cell("Total", 42) - cell("Total", 32);
            return c_(m, 1) == cell("Total", 42) &&
                   (m.captured(5) == QLatin1String("more") ? c_(m, 4) == d : m.captured(5) == QLatin1String("less") ? c_(m, 4) == -d : d == 0);
        });
        when(R"(but its balance is down to $M)", [&](auto &m) { return c_(m, 1) == cell("Unpd", 42); });
        check(when(R"($M paid on the card and $M on the loan)", [&](auto &m) {
                  return c_(m, 1) == cell("Total", 31) && c_(m, 2) == cell("Total", 41);
              }), "page 5");
        when(R"(After sixty payments totalling $M, (more|less) than the $M that was borrowed, (only )?$M has gone to the principal. That is $M a month. The other $M went to interest, and the card still has $M to pay)",
             [&](auto &m) {
                 return c_(m, 1) == cell("Total", 35) && (m.captured(2) == QLatin1String("more")) == (c_(m, 1) > balance) &&
                        c_(m, 5) == cell("Prin", 35) && c_(m, 6) == (c_(m, 5) + 30) / 60 && c_(m, 7) == cell("Int", 35) &&
                        c_(m, 8) == cell("Unpd", 35);
             });
        when(R"(the constant payment paid off $M of principal(, $M a month| by payment \d+), (more than twice as much as the card|more than the card's $M|less than the card's $M|as much as the card))",
             [&](auto &m) {
                 const qint64 loan = c_(m, 1), card = cell("Prin", 35);
                 const QString how = m.captured(4);
                 return loan == cell("Prin", 45) && (m.captured(3).isEmpty() || c_(m, 3) == (loan + 30) / 60) &&
                        (how.startsWith(QLatin1String("more than twice")) ? loan >= 2 * card
                         : how.startsWith(QLatin1String("more")) ? loan > card && c_(m, 5) == card
                         : how.startsWith(QLatin1String("less")) ? loan < card && c_(m, 6) == card
                                                                  : loan == card);
             });
        when(R"(The loan paid $M in all, of which $M was interest, and (only )?($M is left|nothing))", [&](auto &m) {
            return c_(m, 1) == cell("Total", 45) && c_(m, 2) == cell("Int", 45) &&
                   (m.captured(5).isEmpty() ? cell("Unpd", 45) == 0 : c_(m, 5) == cell("Unpd", 45));
        });
        when(R"(every year about (\d+) % of the money paid goes to interest)", [&](auto &m) {
            bool ok = true;
            for (int y = 31; y <= 35; ++y)
                ok = ok && std::abs(share("IPct", y) - m.captured(1).toInt() * 100) <= 150;
            return ok;
        });
        when(R"(payment 60(, the smallest yet,)? is ([\d.]+) % interest: $M of $M)", [&](auto &m) {
            return m.captured(2) + QLatin1Char('%') == p60(false, 3) && m.captured(3) == p60(false, 2) && m.captured(4) == p60(false, 1);
        });
        when(R"(principal's share (rises every year, from|goes from) ([\d.]+) % in year 1 to ([\d.]+) %)", [&](auto &m) {
            bool rising = true;
            for (int y = 42; y <= 45; ++y)
                rising = rising && share("PPct", y) > share("PPct", y - 1);
            return m.captured(2) + QLatin1Char('%') == reader.text("PPct", 41) && m.captured(3) + QLatin1Char('%') == reader.text("PPct", 45) &&
                   rising == m.captured(1).startsWith(QLatin1String("rises"));
        });
        when(R"(Payment 60 is (only )?about (\d+) % interest: $M of the $M)", [&](auto &m) {
            return m.captured(3) == p60(true, 2) && m.captured(4) == p60(true, 1) &&
                   std::abs(qRound64(p60(true, 3).remove(QLatin1Char('%')).toDouble() * 100) -
                            m.captured(2).toInt() * 100) <= 50;
        });
        when(R"(the card has been paid $M and still owes $M(, more than half)?)", [&](auto &m) {
            return c_(m, 1) == cell("Total", 35) && c_(m, 2) == cell("Unpd", 35) && m.captured(3).isEmpty() != (2 * c_(m, 2) > balance);
        });
        when(R"(the loan has been paid $M and owes (only )?$M)", [&](auto &m) {
            return c_(m, 1) == cell("Total", 45) && c_(m, 3) == cell("Unpd", 45) &&
                   m.captured(2).isEmpty() == (c_(m, 3) >= cell("Unpd", 35));
        });
    }
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 20).join(QLatin1Char('\n'))));
}


// Chapter 5's prose read for figures against its tables.
void TestMyCards::chapterFiveRandomCardsProseAgreesWithTheTables()
{
    QRandomGenerator random(55);
    Reader reader({card("Card", 17.9L, 2100, 53)}, 5);
    reader.readWith(ReadWith::MyCards);
    const auto money = QStringLiteral(R"((\$[\d,]+\.\d\d))");
    QStringList faults;
    for (int n = 0; n < 200; ++n) {
        const BookCard c = randomCard(random, "Card", 1);
        const qint64 balance = ToCents(c.Balance);
        reader.keep({c});
        reader.store->Reload();
        const QString prose = reader.everyPagesProse();
        const QString what = QString::fromStdString(CardSummaryText(c));
        const auto cell = [&](const char *prefix, int row) { return cents(reader.text(prefix, row)); };
        const auto skipCell = [&](const char *prefix, int row) {
            return cents(child<QLabel>(*reader.frame, (QLatin1String(prefix) + QString::number(row)).toLatin1())->text());
        };
        const auto check = [&](bool ok, const QString &fault) {
            if (!ok)
                faults << QStringLiteral("%1: %2").arg(what, fault);
        };
        const auto when = [&](const QString &pattern, const std::function<bool(const QRegularExpressionMatch &)> &holds) {
            const QRegularExpressionMatch m = QRegularExpression(QString(pattern).replace(QLatin1String("$M"), money)).match(prose);
            if (m.hasMatch())
                check(holds(m), m.captured(0));
            return m.hasMatch();
        };
        const auto c_ = [](const QRegularExpressionMatch &m, int k) { return cents(m.captured(k)); };
        check(reader.showing() == QStringLiteral("Showing your card ") + what, "no line naming the card");
        when(R"(three minimum payments of $M, $M and $M take the balance from $M down to $M)", [&](auto &m) {
            return c_(m, 1) == cell("Pmt", 1) && c_(m, 2) == cell("Pmt", 2) && c_(m, 3) == cell("Pmt", 3) && c_(m, 4) == balance &&
                   c_(m, 5) == cell("NBal", 3);
        });
        check(when(R"(starts from the new balance of $M)", [&](auto &m) { return c_(m, 1) == cell("NewBal", 1); }), "page 2");
        when(R"(it stands at $M, (only )?(?:$M|nothing) (less|more) than where it started)", [&](auto &m) {
            const qint64 d = balance - c_(m, 1);
            return c_(m, 1) == cell("NewBal", 1) && (m.captured(4) == QLatin1String("less") ? d >= 0 && (d == 0 || c_(m, 3) == d) : c_(m, 3) == -d);
        });
        when(R"(Three payments totalling $M were made)", [&](auto &m) {
            return c_(m, 1) == cell("Pmt", 1) + cell("Pmt", 2) + cell("Pmt", 3);
        });
        when(R"(The new balance is $M: (just )?($M (below|above)|the same as) the $M of the start)", [&](auto &m) {
            const qint64 d = balance - c_(m, 1);
            return c_(m, 1) == cell("NewBal", 2) && c_(m, 6) == balance &&
                   (m.captured(5) == QLatin1String("below") ? c_(m, 4) == d : m.captured(5) == QLatin1String("above") ? c_(m, 4) == -d : d == 0);
        });
        when(R"(In six months $M has been paid on this card: $M of it went to interest and $M to principal, and $M of new purchases)", [&](auto &m) {
            qint64 paid = 0, interestPaid = 0;
            for (int r = 1; r <= 6; ++r) {
                paid += cell("Pmt", r);
                interestPaid += cell("Int", r);
            }
            return c_(m, 1) == paid && c_(m, 2) == interestPaid && c_(m, 3) == paid - interestPaid &&
                   c_(m, 4) == 2 * cents(reader.text("Purchase", 1).remove(QLatin1Char('+')).trimmed());
        });
        when(R"(and the debt (hardly moves|does not go down at all))", [&](auto &m) {
            const qint64 left = cell("NewBal", 2);
            return m.captured(1).startsWith(QLatin1String("hardly")) ? left < balance && 20 * (balance - left) < balance : left >= balance;
        });
        when(R"(payment 12 of $M is made, and the balance falls to $M. In the lower table payment 12 is skipped: nothing is paid, the $M of interest is still charged, and the balance grows to $M, $M more)",
             [&](auto &m) {
                 return c_(m, 1) == skipCell("NoSkipPmt", 3) && c_(m, 2) == skipCell("NoSkipNBal", 3) && c_(m, 3) == skipCell("SkipInt", 3) &&
                        c_(m, 4) == skipCell("SkipNBal", 3) && c_(m, 5) == c_(m, 4) - c_(m, 2);
             });
        when(R"(lies between the balances of months (10 and 11|11 and 12) \($M and $M\))", [&](auto &m) {
            const int first = m.captured(1).startsWith(QLatin1String("10")) ? 1 : 2;
            const qint64 grown = skipCell("SkipNBal", 3);
            return c_(m, 2) == skipCell("NoSkipBal", first) && c_(m, 3) == skipCell("NoSkipBal", first + 1) && grown <= c_(m, 2) &&
                   grown >= c_(m, 3);
        });
    }
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 20).join(QLatin1Char('\n'))));
}

#include "tst_mycards.moc"
