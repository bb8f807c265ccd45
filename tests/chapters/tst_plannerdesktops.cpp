#include "schedule/SnowballPlanner.h"
#include "support/FakePlatform.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

// The planner opened on each of the desktops in support/desktops.json, as a
// reader's own screen would open it.
class TestPlannerDesktops : public QObject {
    Q_OBJECT
private slots:
    void opensAsWideAsItsPageWhereTheScreenAllows_data();
    void opensAsWideAsItsPageWhereTheScreenAllows();
};

void TestPlannerDesktops::opensAsWideAsItsPageWhereTheScreenAllows_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("roomy"); // wide enough for the whole page
    QTest::newRow("800 x 600") << "Small" << false;
    QTest::newRow("1024 x 768") << "Laptop" << false;
    QTest::newRow("1280 x 1024") << "Office" << true;
    QTest::newRow("1920 x 1080") << "Wide" << true;
}

void TestPlannerDesktops::opensAsWideAsItsPageWhereTheScreenAllows()
{
    QFETCH(QString, screen);
    QFETCH(bool, roomy);
    QScreen *desktop = nullptr;
    for (QScreen *s : QGuiApplication::screens())
        if (s->name() == screen)
            desktop = s;
    QVERIFY2(desktop, "the test runs with QT_QPA_PLATFORM=offscreen:configfile=support/desktops.json");
    // The book's window the planner opens from, on that screen.
    QWidget book;
    book.setScreen(desktop);
    book.setGeometry(QRect(desktop->geometry().topLeft() + QPoint(20, 20), QSize(400, 300)));
    book.show();
    QTemporaryDir folder;
    FakePlatform platform;
    platform.dataFolder = folder.path();
    SnowballPlanner w(platform, &book);
    w.BtnSampleCardsClick();
    w.show();
    QCoreApplication::processEvents();
    QCOMPARE(w.screen(), desktop);

    const QSize room = desktop->availableGeometry().size();
    QVERIFY2(w.width() <= room.width() && w.height() <= room.height(),
             qPrintable(QString("%1 x %2").arg(w.width()).arg(w.height())));
    auto *area = w.findChild<QScrollArea *>();
    QVERIFY(area);
    // Stop, Save As and the comparison at the page's right edge are in view
    // without scrolling wherever the screen is wide enough for the page.
    QCOMPARE(area->horizontalScrollBar()->maximum() == 0, roomy);
    if (!roomy)
        QCOMPARE(w.width(), room.width());
}

QTEST_MAIN(TestPlannerDesktops)
#include "tst_plannerdesktops.moc"
