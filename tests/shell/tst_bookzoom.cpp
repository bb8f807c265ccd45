// The book's zoom as plain rules: its steps, the kept setting read back,
// and the place the reopened book opens at.

#include "shell/BookZoom.h"

#include <QtTest>

class TestBookZoom : public QObject {
    Q_OBJECT
private slots:
    void stepsRunFrom100To200();
    void keptSettingReadsBack_data();
    void keptSettingReadsBack();
    void placeArgumentReadsBack_data();
    void placeArgumentReadsBack();
};

void TestBookZoom::stepsRunFrom100To200()
{
    QList<int> up{100}, down{200};
    for (int k = 0; k < 5; ++k) {
        up << BookZoom::Larger(up.last());
        down << BookZoom::Smaller(down.last());
    }
    QCOMPARE(up, QList<int>({100, 125, 150, 175, 200, 200}));
    QCOMPARE(down, QList<int>({200, 175, 150, 125, 100, 100}));
    QCOMPARE(BookZoom::Larger(110), 125); // between steps: the next one
    QCOMPARE(BookZoom::Smaller(110), 100);
}

void TestBookZoom::keptSettingReadsBack_data()
{
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("percent");
    QTest::newRow("a step") << "150" << 150;
    QTest::newRow("as written, with its line end") << QString::fromStdString(BookZoom::Text(175) + "\n") << 175;
    QTest::newRow("nothing kept") << "" << 100;
    QTest::newRow("not a step") << "130" << 100;
    QTest::newRow("beyond the steps") << "400" << 100;
    QTest::newRow("damaged") << "15x" << 100;
    QTest::newRow("negative") << "-150" << 100;
    QTest::newRow("too long for a number") << "99999999999999999999" << 100;
}

void TestBookZoom::keptSettingReadsBack()
{
    QFETCH(QString, kept);
    QFETCH(int, percent);
    QCOMPARE(BookZoom::FromText(kept.toStdString()), percent);
    QCOMPARE(BookZoom::FromText(BookZoom::Text(percent)), percent);
}

void TestBookZoom::placeArgumentReadsBack_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<int>("chapter"); // -1: no place
    QTest::addColumn<int>("page");
    QTest::newRow("a chapter page") << "--open-at=3:2" << 3 << 2;
    QTest::newRow("the contents") << "--open-at=0:0" << 0 << 0;
    QTest::newRow("another argument") << "--platform" << -1 << 0;
    QTest::newRow("no page") << "--open-at=3" << -1 << 0;
    QTest::newRow("no chapter 10") << "--open-at=10:1" << -1 << 0;
    QTest::newRow("not numbers") << "--open-at=a:b" << -1 << 0;
    QTest::newRow("trailing text") << "--open-at=3:2x" << -1 << 0;
}

void TestBookZoom::placeArgumentReadsBack()
{
    QFETCH(QString, argument);
    QFETCH(int, chapter);
    QFETCH(int, page);
    const std::optional<BookZoom::Place> place = BookZoom::PlaceFromArgument(argument.toStdString());
    QCOMPARE(place.has_value(), chapter >= 0);
    if (place) {
        QCOMPARE(place->chapter, chapter);
        QCOMPARE(place->page, page);
        QCOMPARE(BookZoom::PlaceFromArgument(BookZoom::PlaceArgument(*place)), place);
    }
}

QTEST_APPLESS_MAIN(TestBookZoom)
#include "tst_bookzoom.moc"
