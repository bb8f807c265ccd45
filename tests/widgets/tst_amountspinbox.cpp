#include "widgets/DollarSpinBox.h"
#include "widgets/MoneySpinBox.h"

#include <QtTest>

#include <memory>

class TestAmountSpinBox : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void amountsAreWrittenAndReadAsTheBookWritesThem_data();
    void amountsAreWrittenAndReadAsTheBookWritesThem();
};

void TestAmountSpinBox::initTestCase()
{
    // Regional settings whose separators are the other way round.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TestAmountSpinBox::cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

void TestAmountSpinBox::amountsAreWrittenAndReadAsTheBookWritesThem_data()
{
    QTest::addColumn<bool>("cents");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("dollars over a thousand") << false << "100000" << 100000.0 << "$100,000";
    QTest::newRow("dollars typed with a comma") << false << "2,500" << 2500.0 << "$2,500";
    QTest::newRow("no dollars") << false << "0" << 0.0 << "$0";
    QTest::newRow("dollars and cents") << true << "1250.55" << 1250.55 << "$1,250.55";
    QTest::newRow("cents typed with a comma") << true << "12,345.6" << 12345.6 << "$12,345.60";
    QTest::newRow("cents alone") << true << ".5" << 0.5 << "$0.50";
}

void TestAmountSpinBox::amountsAreWrittenAndReadAsTheBookWritesThem()
{
    QFETCH(bool, cents);
    QFETCH(QString, typed);
    QFETCH(double, value);
    QFETCH(QString, shown);
    std::unique_ptr<QAbstractSpinBox> box;
    if (cents) {
        auto *money = new MoneySpinBox;
        money->setRange(0, 1000000);
        box.reset(money);
    } else {
        auto *dollars = new DollarSpinBox;
        dollars->setRange(0, 1000000);
        box.reset(dollars);
    }
    box->show();
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box.get(), typed);
    QTest::keyClick(box.get(), Qt::Key_Return);
    const double read = cents ? static_cast<MoneySpinBox *>(box.get())->value()
                              : static_cast<DollarSpinBox *>(box.get())->value();
    QCOMPARE(read, value);
    QCOMPARE(box->text(), shown);
}

QTEST_MAIN(TestAmountSpinBox)
#include "tst_amountspinbox.moc"
