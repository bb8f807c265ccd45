#include "WindowTour.h"

#include "support/TextFit.h"
#include "support/ThemePalettes.h"
#include "widgets/HoverGraph.h"
#include "widgets/Look.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QtTest>

#include <algorithm>

// The book under the desktop themes its readers choose: every text on every
// window stands out from what lies behind it under a dark and under a
// high-contrast palette, the book's own windows look exactly as designed
// under both, and the windows beyond the book fit the desktop fonts of the
// major desktops at every text scale.

namespace {

// A patch of the window where a text is drawn, with what the text says.
struct TextPatch {
    QString text;
    QRect rect; // in the window's pixels
    bool large; // at least 18.66 px bold or 24 px: 3 to 1 is enough
};

bool isLarge(const QFont &font)
{
    const qreal px = QFontInfo(font).pixelSize();
    return px >= 24 || (font.bold() && px >= 18.66);
}

QRect inWindow(const QWidget *w, const QRect &r) { return QRect(w->mapTo(w->window(), r.topLeft()), r.size()); }

// Every text the reader can read on `window`: labels, buttons, fields and
// lists, and each cell and heading of a table or list. Disabled controls and
// pictures are left out, as contrast guidelines leave them out.
QList<TextPatch> textPatches(const QWidget &window)
{
    QList<TextPatch> patches;
    for (const QWidget *w : window.findChildren<QWidget *>()) {
        if (!w->isVisible() || !w->isEnabled() || w->visibleRegion().isEmpty())
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(w)) {
            if (!label->text().isEmpty())
                patches.append({TextFit::ShownText(label), inWindow(w, label->contentsRect()), isLarge(label->font())});
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(w)) {
            if (!button->text().isEmpty())
                patches.append({button->text(), inWindow(w, w->rect().adjusted(4, 4, -4, -4)), isLarge(w->font())});
        } else if (const auto *edit = qobject_cast<const QLineEdit *>(w)) {
            if (!edit->text().isEmpty())
                patches.append({edit->text(), inWindow(w, w->rect().adjusted(3, 3, -3, -3)), isLarge(w->font())});
        } else if (const auto *combo = qobject_cast<const QComboBox *>(w)) {
            if (!combo->currentText().isEmpty())
                patches.append({combo->currentText(), inWindow(w, w->rect().adjusted(4, 4, -20, -4)), false});
        } else if (const auto *header = qobject_cast<const QHeaderView *>(w)) {
            for (int s = 0; s < header->count(); ++s) {
                const int at = header->sectionViewportPosition(s);
                const QRect r = header->orientation() == Qt::Horizontal
                                    ? QRect(at, 0, header->sectionSize(s), header->height())
                                    : QRect(0, at, header->width(), header->sectionSize(s));
                const QString text = header->model()->headerData(s, header->orientation()).toString();
                if (!text.isEmpty() && !header->isSectionHidden(s) && header->viewport()->rect().intersects(r))
                    patches.append({text, inWindow(header->viewport(), r.adjusted(3, 3, -3, -3)), false});
            }
        } else if (const auto *view = qobject_cast<const QAbstractItemView *>(w)) {
            const QAbstractItemModel *model = view->model();
            if (!model)
                continue;
            for (int r = 0; r < model->rowCount(view->rootIndex()); ++r) {
                for (int c = 0; c < model->columnCount(view->rootIndex()); ++c) {
                    const QModelIndex index = model->index(r, c, view->rootIndex());
                    const QString text = index.data().toString();
                    const QRect cell = view->visualRect(index).intersected(view->viewport()->rect());
                    if (!text.trimmed().isEmpty() && cell.height() > 6 && cell.width() > 6)
                        patches.append({text, inWindow(view->viewport(), cell.adjusted(2, 2, -2, -2)), false});
                }
            }
        }
    }
    return patches;
}

// The contrast of a text with its ground, read off the picture: the ground
// is the colour most of the patch has, the ink the colour that stands out
// from it most (the core of a letter's stroke).
double measuredContrast(const QImage &image, const QRect &patch, QColor *ink, QColor *ground)
{
    QHash<QRgb, int> counts;
    const QRect r = patch.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[image.pixel(x, y)];
    if (counts.size() < 2)
        return 21; // nothing drawn on it: no text to read
    QRgb most = counts.begin().key();
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it.value() > counts[most])
            most = it.key();
    *ground = QColor(most);
    double best = 1;
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        const double ratio = ContrastRatio(QColor(it.key()), *ground);
        if (ratio > best) {
            best = ratio;
            *ink = QColor(it.key());
        }
    }
    return best;
}

struct Measured {
    QString what; // "where, "text""
    double ratio;
    double needed;
    QColor ink, ground;
};

QList<Measured> measure(QWidget &window, const QString &where)
{
    const QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QList<Measured> measured;
    for (const TextPatch &patch : textPatches(window)) {
        Measured m{QStringLiteral("%1, \"%2\"").arg(where, patch.text.simplified().left(50)), 0, patch.large ? 3.0 : 4.5,
                   {}, {}};
        m.ratio = measuredContrast(image, patch.rect, &m.ink, &m.ground);
        measured << m;
    }
    return measured;
}

QList<Measured> measureTour(const QString &stop, bool *toured)
{
    FakePlatform platform;
    QList<Measured> measured;
    *toured = WindowTour::Tour(stop, platform, [&](QWidget &window, const WalkOptions &where) {
        measured << measure(window, where.where);
    });
    return measured;
}

bool bookWindow(const QString &stop) { return !stop.startsWith(QLatin1String("planner")) && stop != QLatin1String("schedule window"); }

// Every picture a stop shows, in the order the tour shows them.
QList<QImage> tourPictures(const QString &stop)
{
    FakePlatform platform;
    QList<QImage> pictures;
    WindowTour::Tour(stop, platform, [&](QWidget &window, const WalkOptions &) { pictures << window.grab().toImage(); });
    return pictures;
}

// The fonts the major desktops give their readers.
struct DesktopFace {
    const char *name;
    const char *family;
    int points;
};
const DesktopFace DesktopFaces[] = {
    {"GNOME, Cantarell 11", "Cantarell", 11},
    {"Plasma, Noto Sans 10", "Noto Sans", 10},
    {"Xfce, DejaVu Sans 10", "DejaVu Sans", 10},
};

} // namespace

class TestThemes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true); // the planner keeps what is typed
        QApplication::setCursorFlashTime(0);        // a field's caret is drawn the same on every grab
    }
    void everyTextStandsOutFromItsGround_data();
    void everyTextStandsOutFromItsGround();
    void bookWindowsKeepTheirColours_data();
    void bookWindowsKeepTheirColours();
    void windowsBeyondTheBookFitTheDesktopFont_data();
    void windowsBeyondTheBookFitTheDesktopFont();
};

void TestThemes::everyTextStandsOutFromItsGround_data()
{
    QTest::addColumn<QString>("palette");
    QTest::addColumn<QString>("stop");
    for (const char *palette : {"dark", "high contrast"})
        for (const QString &stop : WindowTour::Stops())
            QTest::addRow("%s, %s", palette, qPrintable(stop)) << QString::fromLatin1(palette) << stop;
}

// The book's own pages keep the colours they were designed with (a few of
// which stand less than 4.5 to 1 from their ground): there a theme must
// make no text harder to read than the design has it.
void TestThemes::everyTextStandsOutFromItsGround()
{
    QFETCH(QString, palette);
    QFETCH(QString, stop);
    bool toured = false;
    QHash<QString, double> designed;
    if (bookWindow(stop))
        for (const Measured &m : measureTour(stop, &toured))
            designed.insert(m.what, std::min(designed.value(m.what, 21.0), m.ratio));
    const QPalette desktop = QApplication::palette();
    QApplication::setPalette(ThemePalette(palette));
    const QList<Measured> themed = measureTour(stop, &toured);
    QApplication::setPalette(desktop);
    QVERIFY2(toured, qPrintable(stop + " could not be opened"));
    QStringList faults;
    for (const Measured &m : themed)
        if (m.ratio < m.needed && m.ratio < designed.value(m.what, m.needed) - 0.01)
            faults << QStringLiteral("%1: %2 on %3, %4 to 1 (needs %5)")
                          .arg(m.what, m.ink.name(), m.ground.name())
                          .arg(m.ratio, 0, 'f', 2)
                          .arg(m.needed);
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestThemes::bookWindowsKeepTheirColours_data()
{
    QTest::addColumn<QString>("stop");
    for (const QString &stop : WindowTour::Stops())
        if (bookWindow(stop))
            QTest::newRow(qPrintable(stop)) << stop;
}

// The pages are designed on their silver ground with white fields: a theme
// changes nothing on them, to the pixel.
void TestThemes::bookWindowsKeepTheirColours()
{
    QFETCH(QString, stop);
    const QList<QImage> designed = tourPictures(stop);
    QVERIFY(!designed.isEmpty());
    const QPalette desktop = QApplication::palette();
    for (const char *palette : {"dark", "high contrast"}) {
        QApplication::setPalette(ThemePalette(QString::fromLatin1(palette)));
        const QList<QImage> themed = tourPictures(stop);
        QApplication::setPalette(desktop);
        QCOMPARE(themed.size(), designed.size());
        for (int k = 0; k < themed.size(); ++k)
            QVERIFY2(themed[k] == designed[k], qPrintable(QStringLiteral("%1 under the %2 palette, picture %3 differs")
                                                              .arg(stop, QLatin1String(palette))
                                                              .arg(k + 1)));
    }
}

void TestThemes::windowsBeyondTheBookFitTheDesktopFont_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<QString>("stop");
    for (const DesktopFace &face : DesktopFaces)
        for (int percent : {100, 125, 150, 200})
            for (const QString &stop : WindowTour::Stops())
                if (!bookWindow(stop))
                    QTest::addRow("%s at %d %%, %s", face.name, percent, qPrintable(stop))
                        << QString::fromLatin1(face.family) << face.points * percent / 100.0 << stop;
}

// A desktop's text scale makes its font larger in points; the windows take
// the font and lay themselves out to fit it.
void TestThemes::windowsBeyondTheBookFitTheDesktopFont()
{
    QFETCH(QString, family);
    QFETCH(qreal, points);
    QFETCH(QString, stop);
    if (!QFontDatabase::families().contains(family))
        QSKIP(qPrintable(family + QLatin1String(" is not installed here")));
    const QFont desktop = QApplication::font();
    QFont font(family);
    font.setPointSizeF(points);
    QApplication::setFont(font);
    FakePlatform platform;
    QStringList faults;
    const bool toured = WindowTour::Tour(stop, platform, [&](QWidget &window, const WalkOptions &where) {
        // As large as its layout asks, as on a screen with the room: what
        // is measured is that the layout gives every text its room.
        window.resize(window.size().expandedTo(window.sizeHint()));
        QCoreApplication::processEvents();
        faults << TextFit::Faults(&window, where.where);
        // A graph is a picture, drawn to its own scale in the book's type.
        const auto inGraph = [](const QWidget *w) {
            for (; w; w = w->parentWidget())
                if (qobject_cast<const HoverGraph *>(w))
                    return true;
            return false;
        };
        for (const QLabel *label : window.findChildren<QLabel *>())
            if (label->isVisible() && !label->text().isEmpty() && !inGraph(label)
                && QFontInfo(label->font()).family() != family)
                faults << QStringLiteral("%1, \"%2\" is set in %3")
                              .arg(where.where, TextFit::ShownText(label).simplified().left(50),
                                   QFontInfo(label->font()).family());
    });
    QApplication::setFont(desktop);
    QVERIFY2(toured, qPrintable(stop + " could not be opened"));
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestThemes)
#include "tst_themes.moc"
