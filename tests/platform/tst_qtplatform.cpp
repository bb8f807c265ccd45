#include "platform/CupsLibrary.h"
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QFile>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>
#include <QScreen>
#include <QWidget>
#include <QtTest>

namespace {

// A window that counts its paintings and paints itself one colour.
class Painted : public QWidget {
public:
    int paints = 0;
    bool clickSeen = false;

protected:
    void paintEvent(QPaintEvent *) override
    {
        ++paints;
        QPainter(this).fillRect(rect(), QColor(0x12, 0x34, 0x56));
    }
    void mousePressEvent(QMouseEvent *) override { clickSeen = true; }
};

// Whether a library whose file name starts with `name` is mapped into this
// process.
bool Loaded(const char *name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(QByteArray("/") + name);
}

} // namespace

class TestQtPlatform : public QObject {
    Q_OBJECT
private slots:
    void showAtOnceDrawsTheWindowBeforeReturning();
    void waitingOnTheClockHandlesNoInput();
    void anErrorBoxWrapsALongTextInsideItself_data();
    void anErrorBoxWrapsALongTextInsideItself();
    void thePrintSystemsLibraryLoadsOnlyWhenAQueueIsAsked();
    void aBookHandingOverTakesNoKeyAndEndsOnceKeysAreAnswered();
};

void TestQtPlatform::showAtOnceDrawsTheWindowBeforeReturning()
{
    QtPlatform platform;
    Painted window;
    window.resize(120, 80);
    const std::int64_t before = platform.tickCount();
    platform.showAtOnce(&window);
    QVERIFY(window.isVisible());
    QVERIFY(window.paints >= 1);
    // On the screen, not merely scheduled.
    const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
    QVERIFY(!shown.isNull());
    QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(0x12, 0x34, 0x56));
    // A window the desktop never exposes would be given up on after a
    // quarter of a second; an exposed one takes far less.
    QVERIFY(platform.tickCount() - before < 250);
}

void TestQtPlatform::waitingOnTheClockHandlesNoInput()
{
    QtPlatform platform;
    Painted window;
    window.resize(120, 80);
    platform.showAtOnce(&window);
    // A click queued before the wait stays queued through it.
    QCoreApplication::postEvent(&window, new QMouseEvent(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10),
                                                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    const std::int64_t start = platform.tickCount();
    WaitUntilTick(platform, start + 30);
    QVERIFY(platform.tickCount() >= start + 30);
    QVERIFY(!window.clickSeen);
    platform.processPendingEvents();
    QVERIFY(window.clickSeen);
}

void TestQtPlatform::anErrorBoxWrapsALongTextInsideItself_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("a long cell pasted whole")
        << "Card 1, balance: \"" + QString(300, QLatin1Char('9')) + "\" is not an amount the planner can read.";
    QTest::newRow("long prose") << QString("The cards could not be saved to a folder far away. ").repeated(12);
}

void TestQtPlatform::anErrorBoxWrapsALongTextInsideItself()
{
    QFETCH(QString, text);
    QtPlatform platform;
    QString title;
    bool fits = false, seen = false;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = true;
        title = box->windowTitle();
        const auto *label = box->findChild<QLabel *>("qt_msgbox_label");
        // Laid out at its own width, every line of the text stays inside the
        // label, and the label inside the box.
        const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 100000),
                                                               Qt::TextWordWrap, label->text());
        fits = needed.width() <= label->width() && label->geometry().right() <= box->width();
        box->accept();
    });
    platform.errorBox(nullptr, text);
    QVERIFY(seen);
    QCOMPARE(title, QString("Error"));
    QVERIFY(fits);
}

void TestQtPlatform::thePrintSystemsLibraryLoadsOnlyWhenAQueueIsAsked()
{
    // With it come TLS, Kerberos and service discovery: megabytes the book
    // carries in every run otherwise.
    QtPlatform platform;
    for (const char *name : {"libcups.", "libgnutls.", "libkrb5."})
        QVERIFY2(!Loaded(name), name);
    const CupsLibrary *cups = CupsLibrary::Get();
    QVERIFY(cups);
    QVERIFY(Loaded("libcups."));
    QCOMPARE(CupsLibrary::Get(), cups);
}

// Last: from here on this run takes no key. The copy it starts is this test
// program, which only lists its tests.
void TestQtPlatform::aBookHandingOverTakesNoKeyAndEndsOnceKeysAreAnswered()
{
    QtPlatform platform;
    QLineEdit field;
    platform.showAtOnce(&field);
    field.setFocus();
    QTest::keyClicks(&field, "ab");
    QCOMPARE(field.text(), QString("ab"));

    QElapsedTimer since;
    since.start();
    QVERIFY(platform.reopenBook({QStringLiteral("-functions")}));
    // A screen reader would hold a copy of each of these keys until it
    // answered; the book takes none of them.
    QTest::keyClicks(&field, "cd");
    QCOMPARE(field.text(), QString("ab"));
    QEventLoop loop;
    QTimer::singleShot(5000, &loop, [&] { loop.exit(1); });
    QCOMPARE(loop.exec(), 0); // every loop of the run ends
    QVERIFY2(since.elapsed() >= KeyAnswerMs - 10, qPrintable(QString::number(since.elapsed())));
}

QTEST_MAIN(TestQtPlatform)
#include "tst_qtplatform.moc"
