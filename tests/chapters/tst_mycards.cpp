// The worked examples read with my cards. Holding exactly the book's own
// card, every page is the page the book prints; holding any card, every
// figure the prose quotes is one its table shows and every comparison it
// makes agrees with them. The choice is kept beside the cards and written
// only when the reader changes it.

#include "chapters/MyCardsStore.h"
#include "chapters/TChapter_003.h"
#include "numeric/NumberText.h"
#include "schedule/SnowballPlannerFile.h"
#include "support/FakePlatform.h"
#include "support/FrameControls.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QtTest>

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
    std::unique_ptr<TChapter_003> w;

    explicit Reader(const std::vector<BookCard> &cards = {})
    {
        platform.dataFolder = folder.path();
        keep(cards);
        store = std::make_unique<MyCardsStore>(platform);
        w = std::make_unique<TChapter_003>(platform, nullptr, store.get());
        w->show();
    }
    QString cardsFile() const { return QDir(folder.path()).filePath(QLatin1String(PlannerAutosaveName)); }
    QString choiceFile() const { return QDir(folder.path()).filePath(QStringLiteral("read-with.txt")); }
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
        child<QRadioButton>(*w, choice == ReadWith::MyCards ? "ReadWithMyCards" : "ReadWithBook")->click();
    }
    QString text(const char *prefix, int row) const
    {
        return child<QLabel>(*w, QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(row, 2, 10, QLatin1Char('0')).toLatin1())
            ->text();
    }
    // Every label on show, by name and place, with its text and ground.
    QStringList page() const
    {
        QStringList out;
        for (QLabel *l : w->findChildren<QLabel *>()) {
            if (!l->isVisible() || l->text().isEmpty() || l->parentWidget()->objectName() == QLatin1String("ReadWith"))
                continue;
            QString t = plain(l);
            t.remove(QRegularExpression(QStringLiteral("^Showing your card[^\\n]*\\n")));
            out << QStringLiteral("%1 %2,%3 %4 %5")
                       .arg(l->objectName())
                       .arg(l->mapTo(w.get(), QPoint()).x())
                       .arg(l->mapTo(w.get(), QPoint()).y())
                       .arg(l->palette().color(l->backgroundRole()).name(), t);
        }
        out.sort();
        return out;
    }
    QString prose() const
    {
        QString all;
        for (QLabel *l : w->findChildren<QLabel *>())
            if (l->isVisible() && l->textFormat() != Qt::PlainText && l->text().contains(QLatin1String("<p")))
                all += plain(l) + QLatin1Char('\n');
        return all;
    }
};

BookCard card(const char *name, Working apr, Working balance, Working payment)
{
    return {name, StoreReal(apr), StoreReal(balance), StoreReal(payment)};
}

// "$2,100.00" and "$2100.00" alike, in cents.
qint64 cents(QString money)
{
    money.remove(QLatin1Char('$')).remove(QLatin1Char(','));
    return qRound64(money.toDouble() * 100);
}

} // namespace

class TestMyCards : public QObject {
    Q_OBJECT
private slots:
    void withNoCardsKeptTheBookIsAsItWas();
    void theBookReproducesItself();
    void theChoiceIsKeptOnlyWhenChanged();
    void aPageSaysWhichCardItShows();
    void thePickerChoosesTheCardShown();
    void randomCardsProseAgreesWithTheTables();
};

void TestMyCards::withNoCardsKeptTheBookIsAsItWas()
{
    Reader reader;
    QVERIFY(child<QWidget>(*reader.w, "ReadWith")->isHidden());
    QVERIFY(!reader.w->ShowingMyCards());
    QVERIFY(!QFile::exists(reader.choiceFile()));
}

void TestMyCards::theBookReproducesItself()
{
    Reader book;
    Reader mine({card("Card", 17.9L, 2100, 53)});
    mine.readWith(ReadWith::MyCards);
    QVERIFY(mine.w->ShowingMyCards());
    QCOMPARE(book.w->PageCount(), mine.w->PageCount());
    for (int p = 1; p <= book.w->PageCount(); ++p) {
        book.w->ShowPage(p);
        mine.w->ShowPage(p);
        if (p == 2) { // half the table by keys, then the rest a row at a time
            for (Reader *r : {&book, &mine})
                for (int k = 0; k < 5; ++k)
                    r->w->NextPmtClick();
        }
        QCOMPARE(mine.page(), book.page());
        QVERIFY2(mine.prose().startsWith(QLatin1String("Showing your card Card: $2,100.00 at 17.90 %, $53.00 a month")),
                 qPrintable(QStringLiteral("page %1").arg(p)));
    }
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
        // 0 % to 29.99 %, $50 to $25,000, a payment from a cent above the
        // first month's interest to the whole balance.
        const qint64 aprHundredths = random.bounded(3000);
        const qint64 balance = 5000 + random.bounded(2500000 - 5000 + 1);
        const qint64 interest = qRound64(double(balance) * double(aprHundredths) / 120000.0);
        const qint64 low = std::min(balance, interest + 1), span = balance - low;
        const double u = random.generateDouble();
        const qint64 payment = low + qint64(double(span) * u * u * u);
        const BookCard c = card("Card", Working(aprHundredths) / 100, Working(balance) / 100, Working(payment) / 100);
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

QTEST_MAIN(TestMyCards)
#include "tst_mycards.moc"
