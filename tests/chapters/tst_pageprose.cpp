// The text of every chapter page as a reader sees it: every label shows
// its whole text, whatever sans-serif family the desktop gives the book,
// and the prose writes its amounts as the rest of the book does.

#include "chapters/ChapterFactory.h"
#include "support/FakePlatform.h"
#include "widgets/ChapterFrame.h"

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QTextDocumentFragment>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// The desktop's own family and every proportional sans-serif family
// installed, each once whatever foundries provide it.
QStringList sansFamilies()
{
    QStringList families{QApplication::font().family()};
    for (const QString &f : QFontDatabase::families()) {
        const QString family = f.section(QLatin1String(" ["), 0, 0);
        if (family.contains(QLatin1String("Sans")) && !family.contains(QLatin1String("Mono"))
            && !families.contains(family))
            families << family;
    }
    return families;
}

QString shownText(const QLabel *label)
{
    return label->textFormat() == Qt::PlainText ? label->text()
                                                : QTextDocumentFragment::fromHtml(label->text()).toPlainText();
}

// What a label lacks to show its text: empty when it fits. Wrapped text
// needs the height of all its lines; a single line needs its width, and its
// letters (not the font's whole line box, which some families make tall)
// must lie inside the label's margins (a cell's border) where its alignment
// puts them.
QString shortfall(const QLabel *label)
{
    if (label->wordWrap()) {
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height())
            return QStringLiteral("needs %1 px of height, has %2").arg(needed).arg(label->height());
        return {};
    }
    const QFontMetrics fm = label->fontMetrics();
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    const QString text = shownText(label);
    int width = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines)
        width = std::max(width, fm.horizontalAdvance(line));
    if (width > room.width() - std::max(label->indent(), 0))
        return QStringLiteral("needs %1 px of width, has %2").arg(width).arg(room.width());
    const int box = fm.height() * int(lines.size());
    const Qt::Alignment v = label->alignment() & Qt::AlignVertical_Mask;
    const int top = v & Qt::AlignTop ? room.top() : v & Qt::AlignBottom ? room.bottom() + 1 - box : room.top() + (room.height() - box) / 2;
    const QRect ink = fm.tightBoundingRect(lines.first()).translated(0, top + fm.ascent());
    const int inkBottom = ink.bottom() + fm.height() * int(lines.size() - 1);
    if (ink.top() < room.top() || inkBottom > room.bottom())
        return QStringLiteral("letters on rows %1 to %2, room on rows %3 to %4")
            .arg(ink.top())
            .arg(inkBottom)
            .arg(room.top())
            .arg(room.bottom());
    return {};
}

// Measures every label on show; `where` names the page.
void measureShown(QWidget *window, const QString &where, QStringList &faults, QSet<QString> &seen)
{
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->text().isEmpty() || !label->isVisible())
            continue;
        const QString fault = shortfall(label);
        if (fault.isEmpty())
            continue;
        const QString what = QStringLiteral("\"%1\": %2").arg(shownText(label).simplified().left(60), fault);
        if (!seen.contains(what)) {
            seen.insert(what);
            faults << where + QLatin1String(", ") + what;
        }
    }
}

} // namespace

class TestPageProse : public QObject {
    Q_OBJECT
private slots:
    void everyTextFitsItsLabel_data();
    void everyTextFitsItsLabel();
    void proseWritesAmountsWithCommas();
};

void TestPageProse::everyTextFitsItsLabel_data()
{
    QTest::addColumn<QString>("family");
    for (const QString &family : sansFamilies())
        QTest::newRow(qPrintable(family)) << family;
}

void TestPageProse::everyTextFitsItsLabel()
{
    QFETCH(QString, family);
    const QFont desktop = QApplication::font();
    QApplication::setFont(QFont(family));
    FakePlatform platform;
    QStringList faults;
    QSet<QString> seen;
    for (int number = 1; number <= 9; ++number) {
        std::unique_ptr<ChapterFrame> w(CreateChapterWindow(number, platform, nullptr));
        w->show();
        for (int page = 1; page <= w->PageCount(); ++page) {
            w->ShowPage(page);
            const QString where = QStringLiteral("chapter %1 page %2").arg(number).arg(page);
            measureShown(w.get(), where, faults, seen);
            // The inner pages that the pointer turns (the pie explanations,
            // the hot-spot descriptions) as well.
            for (QStackedWidget *stack : w->findChildren<QStackedWidget *>()) {
                if (!stack->isVisible() || stack->objectName() == QLatin1String("Notebook1"))
                    continue;
                const int shown = stack->currentIndex();
                for (int k = 0; k < stack->count(); ++k) {
                    stack->setCurrentIndex(k);
                    measureShown(w.get(), where + QStringLiteral(", %1 page %2").arg(stack->objectName()).arg(k), faults, seen);
                }
                stack->setCurrentIndex(shown);
            }
        }
    }
    QApplication::setFont(desktop);
    QVERIFY2(faults.isEmpty(), qPrintable(family + QLatin1String(":\n") + faults.join(QLatin1Char('\n'))));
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

QTEST_MAIN(TestPageProse)
#include "tst_pageprose.moc"
