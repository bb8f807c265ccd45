// The text of every chapter page as a reader sees it: set in the book's own
// typeface whatever font the desktop prefers, every text showing whole, and
// the prose writing its amounts and sentences as the rest of the book does.

#include "chapters/ChapterFactory.h"
#include "support/FakePlatform.h"
#include "support/TextFit.h"
#include "widgets/ChapterFrame.h"
#include "widgets/Look.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QTextDocumentFragment>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// The fonts the major desktops give their readers: the book's pages must
// look the same under each of them.
struct DesktopFace {
    const char *name;
    const char *family;
    int points;
};
const DesktopFace DesktopFaces[] = {
    {"GNOME, Cantarell 11", "Cantarell", 11},
    {"Plasma, Noto Sans 10", "Noto Sans", 10},
    {"Xfce and MATE, DejaVu Sans 10", "DejaVu Sans", 10},
    {"Droid Sans Fallback 10", "Droid Sans Fallback", 10},
};

// The text a reader sees on a page: each label's own, and each line that
// labels side by side make into one sentence.
QStringList shownProse(const QWidget *page)
{
    QList<const QLabel *> labels;
    for (const QLabel *label : page->findChildren<QLabel *>())
        if (label->isVisible() && !label->text().isEmpty())
            labels << label;
    QStringList texts;
    for (const QLabel *label : labels)
        texts << TextFit::ShownText(label);
    std::sort(labels.begin(), labels.end(), [](const QLabel *a, const QLabel *b) {
        return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
    });
    // Labels whose boxes share a middle row and touch make one line.
    QSet<const QLabel *> placed;
    for (const QLabel *first : labels) {
        if (placed.contains(first))
            continue;
        const QRect box(first->mapToGlobal(QPoint()), first->size());
        QString line = TextFit::ShownText(first);
        int right = box.right();
        for (const QLabel *next : labels) {
            const QRect nextBox(next->mapToGlobal(QPoint()), next->size());
            if (placed.contains(next) || next == first || nextBox.center().y() != box.center().y()
                || nextBox.left() < right - 1 || nextBox.left() > right + 8)
                continue;
            line += TextFit::ShownText(next);
            right = nextBox.right();
            placed.insert(next);
        }
        texts << line;
    }
    return texts;
}

// Runs `visit` on every page of every chapter and every inner page that the
// pointer turns (the pie explanations, the hot-spot descriptions).
void everyPage(Platform &platform, const std::function<void(const QWidget &, const QString &)> &visit)
{
    for (int number = 1; number <= 9; ++number) {
        std::unique_ptr<ChapterFrame> w(CreateChapterWindow(number, platform, nullptr));
        w->show();
        for (int page = 1; page <= w->PageCount(); ++page) {
            w->ShowPage(page);
            const QString where = QStringLiteral("chapter %1 page %2").arg(number).arg(page);
            visit(*w, where);
            for (QStackedWidget *stack : w->findChildren<QStackedWidget *>()) {
                if (!stack->isVisible() || stack->objectName() == QLatin1String("Notebook1"))
                    continue;
                const int shown = stack->currentIndex();
                for (int k = 0; k < stack->count(); ++k) {
                    stack->setCurrentIndex(k);
                    visit(*w, where + QStringLiteral(", %1 page %2").arg(stack->objectName()).arg(k));
                }
                stack->setCurrentIndex(shown);
            }
        }
    }
}

} // namespace

class TestPageProse : public QObject {
    Q_OBJECT
private slots:
    void everyTextFitsInTheBooksTypeface_data();
    void everyTextFitsInTheBooksTypeface();
    void proseWritesAmountsWithCommas();
    void noBlankBeforeAFullStop();
};

void TestPageProse::everyTextFitsInTheBooksTypeface_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("points");
    for (const DesktopFace &face : DesktopFaces)
        QTest::newRow(face.name) << QString::fromLatin1(face.family) << face.points;
}

void TestPageProse::everyTextFitsInTheBooksTypeface()
{
    QFETCH(QString, family);
    QFETCH(int, points);
    if (!QFontDatabase::families().contains(family))
        QSKIP(qPrintable(family + QLatin1String(" is not installed here")));
    const QFont desktop = QApplication::font();
    QApplication::setFont(QFont(family, points));
    FakePlatform platform;
    QStringList faults;
    everyPage(platform, [&](const QWidget &window, const QString &where) {
        for (const QWidget *w : window.findChildren<QWidget *>()) {
            if (!w->isVisible() || !(qobject_cast<const QLabel *>(w) || qobject_cast<const QAbstractButton *>(w)
                                     || qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w)))
                continue;
            const QString face = QFontInfo(w->font()).family();
            if (face != BookFamily() && !(qobject_cast<const QLabel *>(w) && static_cast<const QLabel *>(w)->text().isEmpty()))
                faults << QStringLiteral("%1, %2 \"%3\" is set in %4").arg(where, QLatin1String(w->metaObject()->className()), w->objectName(), face);
        }
        faults << TextFit::Faults(&window, where);
    });
    QApplication::setFont(desktop);
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestPageProse::proseWritesAmountsWithCommas()
{
    // "$2,100.00", never "$2100.00" or "2100.00": the book's money text.
    const QRegularExpression bare(QStringLiteral(R"(\$\d{4,}|\b\d{4,}\.\d\d\b)"));
    QStringList faults;
    int pages = 0;
    QDirIterator it(QStringLiteral(":/content"), {QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QTextDocumentFragment::fromHtml(QString::fromUtf8(file.readAll())).toPlainText();
        ++pages;
        for (auto m = bare.globalMatch(text); m.hasNext();)
            faults << file.fileName() + QLatin1String(": ") + m.next().captured();
    }
    QVERIFY(pages > 50);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestPageProse::noBlankBeforeAFullStop()
{
    // "$1,368.14.", never "$1,368.14 ." where a figure meets the sentence.
    const QRegularExpression blankStop(QStringLiteral(R"(\s\.(\s|$))"));
    FakePlatform platform;
    QStringList faults;
    everyPage(platform, [&](const QWidget &window, const QString &where) {
        for (const QString &text : shownProse(&window))
            if (blankStop.match(text).hasMatch())
                faults << where + QLatin1String(": ") + text.simplified();
    });
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestPageProse)
#include "tst_pageprose.moc"
