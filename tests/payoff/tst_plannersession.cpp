#include "payoff/PlannerSession.h"

#include <QtTest>

namespace {

constexpr PlannerMonth kJune1999{1999, 6};

// A session with `rows` typed in, each text set as a reader leaves a cell.
PlannerSession Typed(const std::vector<std::array<const char *, PlannerColumnCount>> &rows)
{
    PlannerSession s(kJune1999);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (r > 0)
            s.AddCard();
        for (int c = 0; c < PlannerColumnCount; ++c)
            if (rows[r][std::size_t(c)]) // the promotional cells are left out unless given
                s.SetCell(int(r), PlannerColumn(c), rows[r][std::size_t(c)]);
    }
    return s;
}

// Prepares and runs a plan with no progress hook.
void Calculate(PlannerSession &s)
{
    const PlannerVerdict v = s.PrepareCalculate();
    QVERIFY(v.Run);
    s.RunPlan(nullptr);
    QVERIFY(s.HasPlan());
}

} // namespace

class TestPlannerSession : public QObject {
    Q_OBJECT
private slots:
    void aCellIsReadAsItIsLeft();
    void everyEditEmptiesThePlanShown_data();
    void everyEditEmptiesThePlanShown();
    void anEditDuringTheRunKeepsThePlanFromBeingShown();
    void calculateSaysWhatStopsIt();
    void theProgressNamesTheComparisonRunning();
    void aStoppedComparisonIsNamedAsTheReaderChoseIt_data();
    void aStoppedComparisonIsNamedAsTheReaderChoseIt();
    void aScreenReaderHearsCardColumnAndValue();
    void theScheduleIsThePlanShown();
};

void TestPlannerSession::aCellIsReadAsItIsLeft()
{
    PlannerSession s(kJune1999);
    PlannerVerdict v = s.SetCell(0, PlannerColumn::Balance, "$3,200");
    QCOMPARE(s.Cell(0, PlannerColumn::Balance), std::string("3200.00"));
    QVERIFY(v.Keep && !v.Message && !v.Reopen);
    // A refused text stays as typed, is named and opened again.
    s.SetCell(0, PlannerColumn::Name, "Visa");
    v = s.SetCell(0, PlannerColumn::Payment, "-5");
    QCOMPARE(s.Cell(0, PlannerColumn::Payment), std::string("-5"));
    QVERIFY(v.Message);
    QVERIFY(v.Message->text.starts_with("Card 1 (Visa), payment: "));
    QVERIFY(v.Reopen && v.Reopen->Row == 0 && v.Reopen->Column == PlannerColumn::Payment);
    // The same text left again changes nothing but is refused again.
    v = s.SetCell(0, PlannerColumn::Payment, "-5");
    QVERIFY(!v.Keep && v.Message);
}

void TestPlannerSession::everyEditEmptiesThePlanShown_data()
{
    QTest::addColumn<int>("edit");
    const char *names[] = {"cell", "add", "remove", "move", "sample cards", "pledge", "order", "start", "replace"};
    for (int i = 0; i < int(std::size(names)); ++i)
        QTest::newRow(names[i]) << i;
}

void TestPlannerSession::everyEditEmptiesThePlanShown()
{
    QFETCH(int, edit);
    PlannerSession s = Typed({{"Visa", "22.9", "3200", "96"}, {"Store", "26.99", "640", "25"}});
    Calculate(s);
    PlannerVerdict v;
    switch (edit) {
    case 0: v = s.SetCell(0, PlannerColumn::Balance, "3300"); break;
    case 1: v = s.AddCard(); break;
    case 2: v = s.RemoveCard(1); break;
    case 3: v = s.MoveCard(1, -1); break;
    case 4: v = s.UseChapterEightCards(); break;
    case 5: v = s.SetPledge(10); break;
    case 6: v = s.SetOrder(PlanOrder::SmallestBalance); break;
    case 7: v = s.SetStart({2030, 1}); break;
    default: v = s.Replace(PlannerEntries(s.Entries())); break;
    }
    QVERIFY(v.Keep && v.ResultsChanged);
    QVERIFY(!s.HasPlan());
    QVERIFY(s.ResultRows().empty() && s.OrderRows().empty() && s.TotalsText().empty());
    // A target month is no change to the plan.
    Calculate(s);
    v = s.SetTarget({2005, 1});
    QVERIFY(v.Keep && !v.ResultsChanged && s.HasPlan());
}

void TestPlannerSession::anEditDuringTheRunKeepsThePlanFromBeingShown()
{
    PlannerSession s = Typed({{"Slow", "30", "10000", "250.01"}});
    QVERIFY(s.PrepareCalculate().Run);
    std::optional<PlannerVerdict> edit;
    s.RunPlan([&](std::int32_t, PlanStage) {
        if (!edit)
            edit = s.SetCell(0, PlannerColumn::Name, "Renamed");
        return true;
    });
    QVERIFY(edit && edit->Keep && !edit->ResultsChanged); // nothing to empty while it runs
    QVERIFY(!s.HasPlan());
    QCOMPARE(s.ProgressText(), std::string(PlannerSession::ChangedText));
    QCOMPARE(s.Cell(0, PlannerColumn::Name), std::string("Renamed"));
    // Stopped, it says so.
    QVERIFY(s.PrepareCalculate().Run);
    s.RunPlan([](std::int32_t, PlanStage) { return false; });
    QVERIFY(!s.HasPlan());
    QCOMPARE(s.ProgressText(), std::string(PlannerSession::AbortedText));
}

void TestPlannerSession::theProgressNamesTheComparisonRunning()
{
    // Long enough, paid either way, for each part of the run to report.
    PlannerSession s = Typed({{"Visa", "17.9", "21000", "330"}});
    QVERIFY(s.PrepareCalculate().Run);
    std::vector<std::pair<PlanStage, std::string>> seen;
    s.RunPlan([&](std::int32_t, PlanStage stage) {
        const std::string text = s.ProgressText();
        if (seen.empty() || seen.back().first != stage)
            seen.emplace_back(stage, text.substr(0, text.find("...")));
        return true;
    });
    QVERIFY(s.HasPlan());
    const std::vector<std::pair<PlanStage, std::string>> expected{
        {PlanStage::Planning, "Planning"},
        {PlanStage::OwnPayments, "Comparing with each card at its own payment"},
        {PlanStage::IssuerMinimum, "Comparing with only the issuer's minimum"}};
    QCOMPARE(seen, expected);
}

void TestPlannerSession::aStoppedComparisonIsNamedAsTheReaderChoseIt_data()
{
    const QString alone = "The comparison with every card paid alone was stopped; the plan above is complete.";
    const QString minimum = "The comparison with paying only the issuer's minimum was stopped; the plan above is complete.";
    QTest::addColumn<int>("stopIn"); // PlanStage
    QTest::addColumn<bool>("minimumChosen");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("otherNote"); // once the reader picks the other comparison
    const int own = int(PlanStage::OwnPayments), issuer = int(PlanStage::IssuerMinimum);
    // A Stop while the cards are paid alone leaves neither comparison made.
    QTest::newRow("own payments stopped, minimum chosen") << own << true << minimum << alone;
    QTest::newRow("own payments stopped, own chosen") << own << false << alone << minimum;
    QTest::newRow("minimum stopped, minimum chosen") << issuer << true << minimum << QString();
    QTest::newRow("minimum stopped, own chosen") << issuer << false << QString() << minimum;
}

void TestPlannerSession::aStoppedComparisonIsNamedAsTheReaderChoseIt()
{
    QFETCH(int, stopIn);
    QFETCH(bool, minimumChosen);
    QFETCH(QString, note);
    QFETCH(QString, otherNote);
    PlannerSession s = Typed({{"Visa", "17.9", "21000", "330"}});
    s.SetBaseline(minimumChosen ? PlanBaseline::IssuerMinimum : PlanBaseline::OwnPayments);
    QVERIFY(s.PrepareCalculate().Run);
    s.RunPlan([&](std::int32_t, PlanStage stage) { return int(stage) != stopIn; });
    QVERIFY(s.HasPlan());
    QCOMPARE(QString::fromStdString(s.ProgressText()), note);
    s.SetBaseline(minimumChosen ? PlanBaseline::OwnPayments : PlanBaseline::IssuerMinimum);
    QCOMPARE(QString::fromStdString(s.ProgressText()), otherNote);
}

void TestPlannerSession::calculateSaysWhatStopsIt()
{
    PlannerSession s(kJune1999);
    PlannerVerdict v = s.PrepareCalculate();
    QVERIFY(!v.Run);
    QCOMPARE(s.MessageText(), std::string("Enter the balance of at least one card."));
    s = Typed({{"Stuck", "30", "10000", "250"}});
    QVERIFY(!s.PrepareCalculate().Run);
    QCOMPARE(s.MessageText(), std::string("Card 1 (Stuck): a payment of $250.00 does not cover the first month's "
                                          "interest; the smallest payment that pays this card off is $250.01."));
    s = Typed({{"Visa", "", "3200", "96"}});
    v = s.PrepareCalculate();
    QVERIFY(!v.Run && v.Message && v.Reopen);
    QCOMPARE(int(v.Reopen->Column), int(PlannerColumn::Apr));
    // The amounts are shown as read once Calculate reads them.
    s = Typed({{"Visa", "22.9", "3200", "96"}});
    QCOMPARE(s.Cell(0, PlannerColumn::Apr), std::string("22.90"));
    QVERIFY(s.PrepareCalculate().Run);
}

void TestPlannerSession::aScreenReaderHearsCardColumnAndValue()
{
    PlannerSession s = Typed({{"Visa", "22.9", "", "96"}});
    QCOMPARE(s.SpokenCell(0, PlannerColumn::Apr), std::string("Card 1 (Visa), rate, 22.90"));
    QCOMPARE(s.SpokenCell(0, PlannerColumn::Balance), std::string("Card 1 (Visa), balance, blank"));
    QCOMPARE(s.SpokenCell(0, PlannerColumn::Name), std::string("Card 1, name, Visa"));
    s.SetCell(0, PlannerColumn::Name, "  ");
    QCOMPARE(s.SpokenCell(0, PlannerColumn::Name), std::string("Card 1, name, blank"));
}

void TestPlannerSession::theScheduleIsThePlanShown()
{
    PlannerSession s = Typed({{"Card 5", "21", "766", "19"}, {"Card 1", "19.8", "1544", "32"}});
    s.SetPledge(25);
    QVERIFY(!s.Schedule());
    Calculate(s);
    const std::optional<PlanSheet> sheet = s.Schedule();
    QVERIFY(sheet);
    QCOMPARE(sheet->ColumnCount(), 6); // the month, each card's payment and balance, the interest
    QCOMPARE(sheet->Cell(sheet->LineOfMonth(1), 1), std::string("44.00"));
    // The sheet is of the plan made, not of what is typed after it.
    s.SetPledge(0);
    QVERIFY(!s.Schedule());
}

QTEST_APPLESS_MAIN(TestPlannerSession)
#include "tst_plannersession.moc"
