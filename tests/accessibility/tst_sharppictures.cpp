#include "WindowTour.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStandardPaths>
#include <QtTest>

#include <algorithm>

// The pictures of every window at a desktop scale of 150 %: each is drawn
// at the screen's pixel ratio, so that it is as sharp as the text beside it
// rather than blown up from a picture of the window's pixels.
class TestSharpPictures : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void picturesAreDrawnAtTheScreensPixelRatio_data();
    void picturesAreDrawnAtTheScreensPixelRatio();
};

void TestSharpPictures::picturesAreDrawnAtTheScreensPixelRatio_data()
{
    QTest::addColumn<QString>("stop");
    for (const QString &stop : WindowTour::Stops())
        QTest::newRow(qPrintable(stop)) << stop;
}

void TestSharpPictures::picturesAreDrawnAtTheScreensPixelRatio()
{
    QFETCH(QString, stop);
    FakePlatform platform;
    QStringList faults;
    const bool toured = WindowTour::Tour(stop, platform, [&](QWidget &window, const WalkOptions &where) {
        const qreal ratio = window.devicePixelRatioF();
        QCOMPARE(ratio, 1.5); // the fixture's scale
        for (const QLabel *label : window.findChildren<QLabel *>()) {
            const QPixmap picture = label->pixmap();
            if (label->isVisible() && !picture.isNull() && picture.devicePixelRatio() < ratio)
                faults << QStringLiteral("%1, picture \"%2\" at %3 times")
                              .arg(where.where, label->accessibleName().isEmpty() ? label->objectName() : label->accessibleName())
                              .arg(picture.devicePixelRatio());
        }
        for (const QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
            if (!button->isVisible() || button->icon().isNull())
                continue;
            const QList<QSize> sizes = button->icon().availableSizes();
            const int widest = sizes.isEmpty() ? 0 : std::max_element(sizes.begin(), sizes.end(), [](QSize a, QSize b) {
                                                          return a.width() < b.width();
                                                      })->width();
            if (widest < button->iconSize().width() * ratio)
                faults << QStringLiteral("%1, icon of \"%2\" %3 pixels wide for %4")
                              .arg(where.where, button->text())
                              .arg(widest)
                              .arg(button->iconSize().width() * ratio);
        }
    });
    QVERIFY2(toured, qPrintable(stop + " could not be opened"));
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

int main(int argc, char *argv[])
{
    qputenv("QT_SCALE_FACTOR", "1.5");
    QApplication app(argc, argv);
    TestSharpPictures test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sharppictures.moc"
