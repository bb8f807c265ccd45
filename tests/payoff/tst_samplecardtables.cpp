#include "payoff/SampleCardTables.h"

#include <QtTest>

class TestSampleCardTables : public QObject {
    Q_OBJECT
private slots:
    void summaries_data();
    void summaries();
    void extraColumns();
};

void TestSampleCardTables::summaries_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("totalWithout");
    QTest::addColumn<QString>("totalWith");
    QTest::addColumn<QString>("savings");
    QTest::addColumn<QString>("totalSavings");
    QTest::addColumn<QString>("percent");
    const int D = int(SampleMethod::Declining), C = int(SampleMethod::Constant);
    QTest::newRow("declining $5") << D << 0 << "9,897.00   " << "5,723.29   " << " $4,173.71 " << "" << "42.17%";
    QTest::newRow("declining $10") << D << 1 << "9,897.00   " << "4,151.99   " << " $5,745.01 " << "" << "58.05%";
    QTest::newRow("declining $20") << D << 2 << "9,897.00   " << "2,727.58   " << " $7,169.42 " << "" << "72.44%";
    QTest::newRow("constant $5") << C << 0 << "4,864.86   " << "3,496.72   " << " $1,368.14" << " $6,400.28 " << " 64.67% ";
    QTest::newRow("constant $10") << C << 1 << "4,864.86   " << "2,807.75   " << " $2,057.11" << " $7,089.25 " << " 71.63% ";
    QTest::newRow("constant $20") << C << 2 << "4,864.86   " << "2,058.74   " << " $2,806.12" << " $7,838.26 " << " 79.20% ";
}

void TestSampleCardTables::summaries()
{
    QFETCH(int, method);
    QFETCH(int, choice);
    QFETCH(QString, totalWithout);
    QFETCH(QString, totalWith);
    QFETCH(QString, savings);
    QFETCH(QString, totalSavings);
    QFETCH(QString, percent);
    const SampleTables t = LoadSampleTables(SampleMethod(method));
    // Index SampleCardCount is one past the last card and holds the column total.
    const std::string without = SampleCellText(t.withoutExtra[SampleCardCount]);
    const std::string with = SampleCellText(t.withExtra[std::size_t(choice)][SampleCardCount]);
    QCOMPARE(QString::fromStdString(without), totalWithout);
    QCOMPARE(QString::fromStdString(with), totalWith);
    const QString extra = QString("$%1").arg(ExtraChoiceDollars[std::size_t(choice)]);
    // The declining summary has no total savings, so that column is not compared here.
    if (SampleMethod(method) == SampleMethod::Declining) {
        const DecliningSummaryText s = DecliningSummary(without, with, choice);
        QCOMPARE(QString::fromStdString(s.extra), extra);
        QCOMPARE(QString::fromStdString(s.savings), savings);
        QCOMPARE(QString::fromStdString(s.percent), percent);
    } else {
        const ConstantSummaryText s = ConstantSummary(without, with, choice);
        QCOMPARE(QString::fromStdString(s.extra), extra);
        QCOMPARE(QString::fromStdString(s.savings), savings);
        QCOMPARE(QString::fromStdString(s.totalSavings), totalSavings);
        QCOMPARE(QString::fromStdString(s.percent), percent);
    }
}

// Each card gets the same extra payment, and the total is five times it: 5 x 5.00 = 25.00.
void TestSampleCardTables::extraColumns()
{
    const SampleTables t = LoadSampleTables(SampleMethod::Constant);
    const char *cells[] = {"5.00   ", "10.00   ", "20.00   "};
    const char *totals[] = {"25.00   ", "50.00   ", "100.00   "};
    for (int k = 0; k < ExtraChoiceCount; ++k) {
        for (int i = 0; i < SampleCardCount; ++i)
            QCOMPARE(QString::fromStdString(SampleCellText(t.extra[std::size_t(k)][std::size_t(i)])), QString(cells[k]));
        QCOMPARE(QString::fromStdString(SampleCellText(t.extra[std::size_t(k)][SampleCardCount])), QString(totals[k]));
    }
}

QTEST_APPLESS_MAIN(TestSampleCardTables)
#include "tst_samplecardtables.moc"
