// The contents window's out-of-date reminder, and the fixed texts and
// layout of the book's own windows.

#include "ShellFakes.h"

#include "chapters/MyCardsStore.h"
#include "shell/ChapterBandButton.h"
#include "content/MakerSettings.h"
#include "platform/Screen.h"
#include "widgets/ChapterFrame.h"
#include "widgets/PictureButton.h"
#include "widgets/SpokenNotice.h"
#include "shell/TPleaseStandBy.h"
#include "shell/TSplashScreen.h"
#include "shell/TStaleDate.h"
#include "shell/Tgoodbye.h"

#include <QAccessible>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QTemporaryDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// What a label shows, with rich text reduced to its characters.
QString shownText(const QLabel *label)
{
    // Only labels explicitly set to rich text are converted; any other format returns its text as
    // stored.
    if (label->textFormat() != Qt::RichText)
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

QStringList shownTexts(const QWidget *window)
{
    QStringList texts;
    // Labels are searched at every depth, and empty ones are left out. Button texts are added even
    // when empty, which does no harm because the caller only looks for texts that must be present.
    for (const QLabel *label : window->findChildren<QLabel *>())
        if (!label->text().isEmpty())
            texts.append(shownText(label));
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
        texts.append(button->text());
    return texts;
}

} // namespace

class ContentsTest : public QObject {
    Q_OBJECT
private slots:
    void keysChooseMyCardsOnTheContents();
    void reminderAtActivation_data();
    void reminderAtActivation();
    void aClosedReminderLeavesNoWindowUntilShownAgain();
    void chapterButtons();
    void keysReachAndOpenEveryChapter();
    void chapterLeftShowsItsOutlineOnlyOnceKeysAreUsed();
    void zoomKeysKeepTheZoomAndReopenAtThePage_data();
    void zoomKeysKeepTheZoomAndReopenAtThePage();
    void zoomThatCannotReopenIsKeptForNextTime();
    void reopenedBookOpensAtThePage();
    void reopenedBookSaysTheZoom_data();
    void reopenedBookSaysTheZoom();
    void zoomMenuIsWorkedByKeys();
    void windowTexts_data();
    void windowTexts();
    void farewellEmphasis();
};

void ContentsTest::reminderAtActivation_data()
{
    // The two lists of a row run in parallel: entry i of reminders belongs to the activation on
    // entry i of dates, so both need the same length.
    QTest::addColumn<QList<QDate>>("dates");     // today at each activation
    QTest::addColumn<QList<bool>>("reminders"); // reminder shown at it

    const QDate june30(1999, 6, 30);
    const QDate july1(1999, 7, 1);
    // The rows fix both edges of the rule: nothing on 30 June 1999, a reminder from 1 July 1999
    // on, and no second one in the same run.
    QTest::newRow("30 June 1999") << QList<QDate>{june30, june30} << QList<bool>{false, false};
    QTest::newRow("1 July 1999") << QList<QDate>{july1, july1, july1} << QList<bool>{true, false, false};
    QTest::newRow("years later") << QList<QDate>{QDate(2031, 1, 2), QDate(2031, 1, 2)}
                                 << QList<bool>{true, false};
    // Here the first activation is still too early and the second is not, so the date has to be
    // read at each activation and not just at the first display.
    QTest::newRow("threshold passed during the run")
        << QList<QDate>{june30, july1, july1} << QList<bool>{false, true, false};
}

// The first activation is the contents window's first display; each later
// one is the return from a chapter by Table of Contents.
void ContentsTest::reminderAtActivation()
{
    QFETCH(QList<QDate>, dates);
    QFETCH(QList<bool>, reminders);
    BookFixture book;
    TChapter_000 &contents = *book.contents;
    PaintCount painted;
    contents.installEventFilter(&painted);
    bool contentsShownUnderReminder = true;
    // Over the contents as the reader sees them: shown and painted.
    book.watcher->onReminder = [&] { contentsShownUnderReminder &= contents.isVisible() && painted.paints > 0; };

    for (int i = 0; i < dates.size(); ++i) {
        book.platform.date = dates[i];
        const auto remindersBefore = book.watcher->log.size();
        if (i == 0) {
            book.showContents();
        } else {
            book.chapters.setResults({crContents});
            book.chapters.visits.clear();
            book.click(contents.BtnStart);
            QCOMPARE(book.chapters.visits.size(), 1);
        }
        const QStringList shown = book.watcher->log.mid(remindersBefore);
        QCOMPARE(shown, reminders[i] ? QStringList{"reminder, Quit and Start disabled"} : QStringList{});
        QVERIFY(contents.BtnQuit->isEnabled());
        QVERIFY(contents.BtnStart->isEnabled());
        // After the reminder's OK, and back from a chapter, the focus is on
        // Start or on the chapter just left.
        QWidget *expected = i == 0 ? static_cast<QWidget *>(contents.BtnStart)
                                   : contents.chapterButton(contents.CurrentChapter());
        QCOMPARE(contents.focusWidget(), expected);
    }
    QVERIFY(contentsShownUnderReminder);
    QCOMPARE(contents.StaleNoticeShown(), reminders.contains(true));
}

void ContentsTest::aClosedReminderLeavesNoWindowUntilShownAgain()
{
    // The reminder lives for the whole run; hidden, it should not keep the
    // buffer its window is drawn in.
    QWidget owner;
    auto *reminder = new TStaleDate(&owner);
    for (int showing = 1; showing <= 2; ++showing) {
        reminder->show();
        QVERIFY(QTest::qWaitForWindowExposed(reminder));
        reminder->Button1->click();
        QVERIFY(!reminder->isVisible());
        // Not before a screen reader has answered for the key that closed it:
        // a key whose window has gone by then is never freed.
        QElapsedTimer closed;
        closed.start();
        QTRY_VERIFY(!reminder->windowHandle());
        QVERIFY2(closed.elapsed() >= KeyAnswerMs - 10, qPrintable(QString::number(closed.elapsed())));
    }
}

void ContentsTest::chapterButtons()
{
    FakePlatform platform;
    // This test opens no chapter, so a factory that returns null is enough.
    TChapter_000 contents(platform, [](int, Platform &, QWidget *) -> QDialog * { return nullptr; });
    const QStringList titles = {
        "Quillamy Introduction",
        "Terms and Definitions",
        "Minimum Payments vs Constant Payments",
        "Year to Date Totals",
        "New Charges & Skipped Payments",
        "The Effect of Multiple Credit Cards",
        "The Effect of Adding $5 to Each Payment",
        "Maximizing the Use of Your Money",
        "A Computer Based Rapid Debt Program",
    };
    // The member names do not follow the chapter numbers to the end: chapter 9 is SBtn10. The list
    // is indexed by chapter minus 1.
    const QList<ChapterBandButton *> named = {contents.SBtn01, contents.SBtn02, contents.SBtn03,
                                              contents.SBtn04, contents.SBtn05, contents.SBtn06,
                                              contents.SBtn07, contents.SBtn08, contents.SBtn10};
    // Starts at -1 so that a first button at y 0 would pass. bottom() is the last row inside a
    // button: one at y 100 with height 33 ends at 132, so the next must begin at 133 or lower.
    int previousBottom = -1;
    for (int chapter = 1; chapter <= 9; ++chapter) {
        ChapterBandButton *button = named[chapter - 1];
        QCOMPARE(contents.chapterButton(chapter), button);
        QCOMPARE(button->chapter(), chapter);
        QCOMPARE(button->title(), titles[chapter - 1]);
        QCOMPARE(button->size(), QSize(307, 33));
        QCOMPARE(button->focusPolicy(), Qt::TabFocus); // a click does not take the focus
        QCOMPARE(button->accessibleName(), QStringLiteral("Chapter %1: %2").arg(chapter).arg(titles[chapter - 1]));
        QVERIFY(contents.rect().contains(button->geometry()));
        QVERIFY2(button->y() > previousBottom, "chapter buttons are stacked in chapter order");
        previousBottom = button->geometry().bottom();
        // All titles share one type size, large enough to read.
        QCOMPARE(button->font().pixelSize(), contents.SBtn01->font().pixelSize());
        QVERIFY(button->fittingTitleSize() == button->font().pixelSize());
        QVERIFY(button->font().pixelSize() >= 11);
    }
}

// The trip a keyboard reader makes: Tab from Start through the chapters and
// My Cards to Quit, the arrows along the chapters, Enter or Space to open one, Enter on
// Start to open it again; back in the contents the focus is on the chapter
// just left.
// A reader who has turned to the mouse, back from a chapter, sees the band
// as it always was; the outline waits for the next key, as on Start and
// Quit.
void ContentsTest::chapterLeftShowsItsOutlineOnlyOnceKeysAreUsed()
{
    BookFixture book;
    book.chapters.realChapters = true;
    TChapter_000 &contents = *book.contents;
    book.showContents();
    contents.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&contents));
    ChapterBandButton *band = contents.chapterButton(3);
    const QImage plain = band->grab().toImage();
    QTest::keyClick(contents.focusWidget(), Qt::Key_Tab); // the reader tried the keys once
    book.chapters.setSteps({[](QDialog &chapter) {
        QCoreApplication::processEvents();
        QTest::mouseClick(chapter.findChild<QPushButton *>("BtnNext"), Qt::LeftButton);
        QTest::mouseClick(chapter.findChild<QPushButton *>("BtnContents"), Qt::LeftButton);
        return int(crContents);
    }});
    book.click(band);
    QTRY_VERIFY(contents.isActiveWindow());
    QCOMPARE(contents.focusWidget(), band);
    QCOMPARE(band->grab().toImage(), plain);

    QTest::keyClick(band, Qt::Key_Down);
    QTest::keyClick(contents.focusWidget(), Qt::Key_Up);
    QCOMPARE(contents.focusWidget(), band);
    QVERIFY(band->grab().toImage() != plain);
}

void ContentsTest::zoomKeysKeepTheZoomAndReopenAtThePage_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("kept"); // 0: nothing changes
    QTest::newRow("Ctrl+Plus") << 100 << int(Qt::Key_Plus) << 125;
    QTest::newRow("Ctrl+= (Plus unshifted)") << 150 << int(Qt::Key_Equal) << 175;
    QTest::newRow("Ctrl+Minus") << 150 << int(Qt::Key_Minus) << 125;
    QTest::newRow("Ctrl+0") << 175 << int(Qt::Key_0) << 100;
    QTest::newRow("Ctrl+Plus at the largest") << 200 << int(Qt::Key_Plus) << 0;
    QTest::newRow("Ctrl+0 at 100 %") << 100 << int(Qt::Key_0) << 0;
}

// Pressed on chapter 3's second page: the zoom is kept in the data folder
// and the book reopens there, without the farewell.
void ContentsTest::zoomKeysKeepTheZoomAndReopenAtThePage()
{
    QFETCH(int, zoom);
    QFETCH(int, key);
    QFETCH(int, kept);
    QTemporaryDir data;
    BookFixture book;
    book.platform.dataFolder = data.path();
    book.chapters.realChapters = true;
    TChapter_000 &contents = *book.contents;
    contents.setZoom(zoom);
    book.showContents();
    book.chapters.setSteps({[&](QDialog &chapter) {
        QCoreApplication::processEvents();
        QTest::mouseClick(chapter.findChild<QPushButton *>("BtnNext"), Qt::LeftButton);
        QTest::keyClick(&chapter, Qt::Key(key), Qt::ControlModifier);
        return int(crContents);
    }});
    book.click(contents.chapterButton(3));
    QFile file(QDir(data.path()).filePath(QStringLiteral("zoom")));
    if (kept == 0) {
        QVERIFY(book.platform.reopenings.isEmpty());
        QVERIFY(!file.exists());
        QCOMPARE(book.platform.beeps, 1);
        return;
    }
    QCOMPARE(book.platform.reopenings, QList<QStringList>{{"--open-at=3:2"}});
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray::number(kept) + '\n');
    QVERIFY(!book.watcher->log.join(' ').contains("farewell"));
    QVERIFY(book.platform.boxes.isEmpty());
}

void ContentsTest::zoomThatCannotReopenIsKeptForNextTime()
{
    QTemporaryDir data;
    BookFixture book;
    book.platform.dataFolder = data.path();
    book.platform.reopenFails = true;
    TChapter_000 &contents = *book.contents;
    book.showContents();
    QTest::keyClick(&contents, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(book.platform.reopenings, QList<QStringList>{{"--open-at=0:0"}});
    QCOMPARE(book.platform.boxes.size(), 1);
    QCOMPARE(book.platform.boxes[0].text, "The zoom is kept; it takes effect when the book is next opened.");
    QCOMPARE(contents.zoom(), 125);
    QVERIFY(contents.isVisible());
}

void ContentsTest::reopenedBookOpensAtThePage()
{
    BookFixture book;
    book.chapters.realChapters = true;
    TChapter_000 &contents = *book.contents;
    book.showContents();
    int shownPage = 0;
    book.chapters.setSteps({[&](QDialog &chapter) {
        const auto &frame = static_cast<ChapterFrame &>(chapter);
        if (!QTest::qWaitFor([&] { return frame.CurrentPage() != 1; }))
            return int(crContents);
        shownPage = frame.CurrentPage();
        return int(crContents);
    }});
    contents.OpenAt(8, 3);
    QCOMPARE(book.chapters.openedChapters(), QList<int>{8});
    QCOMPARE(shownPage, 3);
}

void ContentsTest::reopenedBookSaysTheZoom_data()
{
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("said");
    QTest::newRow("a chapter's page") << 3 << 2 << "Zoom 150 %. Page 2 of 11"; // a page without a heading
    QTest::newRow("the contents") << 0 << 0 << "Zoom 150 %";
}

// Said by the window at the reader's place once it is active, with the page,
// since the reader pressed the key in a copy of the book that has gone.
void ContentsTest::reopenedBookSaysTheZoom()
{
    QFETCH(int, chapter);
    QFETCH(int, page);
    QFETCH(QString, said);
    BookFixture book;
    book.chapters.realChapters = true;
    TChapter_000 &contents = *book.contents;
    contents.setZoom(150);
    contents.sayZoomAt(chapter);
    book.showContents();
    const auto message = [](const QWidget &window) {
        const auto *notice = window.findChild<SpokenNotice *>(QString(), Qt::FindDirectChildrenOnly);
        return notice ? notice->message() : QString();
    };
    if (chapter == 0) {
        contents.activateWindow();
        QTRY_COMPARE(message(contents), said);
        return;
    }
    QString heard;
    book.chapters.setSteps({[&](QDialog &frame) {
        frame.activateWindow();
        if (QTest::qWaitFor([&] { return message(frame).startsWith("Zoom"); }, 2000))
            heard = message(frame);
        return int(crContents);
    }});
    contents.OpenAt(chapter, page);
    QCOMPARE(heard, said);
    QVERIFY(message(contents).isEmpty());
}

// Space opens the steps on the setting in effect; the arrows move, Escape
// closes them unchanged, Enter takes the step.
void ContentsTest::zoomMenuIsWorkedByKeys()
{
    QTemporaryDir data;
    BookFixture book;
    book.platform.dataFolder = data.path();
    TChapter_000 &contents = *book.contents;
    contents.setZoom(150);
    book.showContents();
    contents.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&contents));
    auto *button = contents.findChild<QPushButton *>("BtnZoom");
    auto *steps = contents.findChild<QMenu *>("ZoomSteps");
    QVERIFY(button && steps);
    QCOMPARE(button->text(), "Zoom 150 %");
    QCOMPARE(button->accessibleName(), "Zoom");
    QVERIFY(button->accessibleDescription().startsWith("150 %."));
    QCOMPARE(steps->accessibleName(), "Zoom");
    QStringList named;
    const QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(steps);
    for (int i = 0; i < menu->childCount(); ++i)
        named << menu->child(i)->text(QAccessible::Name);
    QCOMPARE(named, QStringList({"100 %", "125 %", "150 %", "175 %", "200 %"}));

    const auto open = [&] {
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        return QTest::qWaitForWindowExposed(steps);
    };
    QVERIFY(open());
    QVERIFY(steps->activeAction());
    QCOMPARE(steps->activeAction()->text(), "150 %");
    QVERIFY(steps->activeAction()->isChecked());
    QTest::keyClick(steps, Qt::Key_Down);
    QCOMPARE(steps->activeAction()->text(), "175 %");
    QTest::keyClick(steps, Qt::Key_Up);
    QTest::keyClick(steps, Qt::Key_Up);
    QCOMPARE(steps->activeAction()->text(), "125 %");
    QTest::keyClick(steps, Qt::Key_Escape);
    QTRY_VERIFY(!steps->isVisible());
    QCOMPARE(QApplication::focusWidget(), button);
    QVERIFY(book.platform.reopenings.isEmpty());

    QVERIFY(open());
    QTest::keyClick(steps, Qt::Key_Up);
    QTest::keyClick(steps, Qt::Key_Return);
    QTRY_COMPARE(book.platform.reopenings, QList<QStringList>{{"--open-at=0:0"}});
    QFile file(QDir(data.path()).filePath(QStringLiteral("zoom")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("125\n"));
}

void ContentsTest::keysReachAndOpenEveryChapter()
{
    BookFixture book;
    TChapter_000 &contents = *book.contents;
    book.showContents();
    contents.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&contents));
    QCOMPARE(contents.focusWidget(), contents.BtnStart);

    const auto focusName = [&] { return contents.focusWidget() ? contents.focusWidget()->accessibleName() : QString(); };
    QStringList tabOrder;
    for (int k = 0; k < 13; ++k) {
        QTest::keyClick(contents.focusWidget(), Qt::Key_Tab);
        tabOrder << focusName();
    }
    QStringList expected;
    for (int chapter = 1; chapter <= 9; ++chapter)
        expected << contents.chapterButton(chapter)->accessibleName();
    expected << "Zoom" << "My Cards" << "Quit" << "Start";
    QCOMPARE(tabOrder, expected);
    for (QWidget *w : contents.findChildren<QWidget *>())
        if (w->focusPolicy() & Qt::TabFocus && w->isVisible())
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->metaObject()->className()));

    contents.chapterButton(2)->setFocus(Qt::TabFocusReason);
    const struct {
        Qt::Key key;
        int focusedChapter;
    } arrows[] = {{Qt::Key_Down, 3}, {Qt::Key_Down, 4}, {Qt::Key_Up, 3}, {Qt::Key_Right, 4}, {Qt::Key_Left, 3}};
    for (const auto &a : arrows) {
        QTest::keyClick(contents.focusWidget(), a.key);
        QCOMPARE(contents.focusWidget(), contents.chapterButton(a.focusedChapter));
    }
    contents.chapterButton(1)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(contents.focusWidget(), Qt::Key_Up);
    QCOMPARE(contents.focusWidget(), contents.chapterButton(1));
    contents.chapterButton(9)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(contents.focusWidget(), Qt::Key_Down);
    QCOMPARE(contents.focusWidget(), contents.chapterButton(9));

    const struct {
        QWidget *focused;
        Qt::Key key;
        int opened;
    } opens[] = {{contents.chapterButton(7), Qt::Key_Return, 7},
                 {contents.chapterButton(5), Qt::Key_Space, 5},
                 {contents.chapterButton(8), Qt::Key_Enter, 8},
                 {contents.BtnStart, Qt::Key_Return, 8}};
    for (const auto &o : opens) {
        book.chapters.setResults({crContents});
        book.chapters.visits.clear();
        o.focused->setFocus(Qt::TabFocusReason);
        QTest::keyClick(o.focused, o.key);
        QCOMPARE(book.chapters.openedChapters(), QList<int>{o.opened});
        QCOMPARE(contents.focusWidget(), contents.chapterButton(o.opened));
    }
}

void ContentsTest::windowTexts_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("texts");

    // These texts are taken from the maker's settings, so the expected values follow a change
    // there without an edit here.
    const QString notice1 = QString::fromUtf8(NoticeLine1Setting);
    const QString notice2 = QString::fromUtf8(NoticeLine2Setting);
    const QString web = QString::fromUtf8(WebAddressSetting);
    const QString feedback = QString::fromUtf8(FeedbackAddressSetting);
    const QString signature = QString::fromUtf8(SignatureSetting);

    // The texts of a row must all be found in the window, but their order and any further texts
    // are not checked.
    QTest::newRow("contents") << "contents" << QSize(640, 480) << "Quillamy"
                              << QStringList{"Quillamy", notice1, notice2, "Click Start button or any Chapter button",
                                             "Visit our website at", web, "April 1998", "Start", "Quit"};
    QTest::newRow("splash") << "splash" << QSize(306, 113) << "Quillamy"
                            << QStringList{"Quillamy", notice1, notice2};
    QTest::newRow("loading notice") << "notice" << QSize(361, 119) << "Quillamy"
                                    << QStringList{"Loading Chapter", "7", "Please stand by..."};
    QTest::newRow("reminder")
        << "reminder" << QSize(426, 264) << "Quillamy"
        << QStringList{"Special Message From Fenwright",
                       "This software is over a year old and has probably been updated.  Please visit our website at",
                       web,
                       "and download the latest copy of this software.",
                       QString::fromUtf8(ReminderNoteSetting),
                       "Sincerely,", signature, "Fenwright", "OK"};
    // Texts are compared whole, so the space after "as you like." counts. Rich labels are reduced
    // to characters first, which leaves their emphasis to farewellEmphasis().
    QTest::newRow("farewell")
        << "farewell" << QSize(577, 357) << "Thank You!"
        << QStringList{"Thank you for trying Quillamy.  We hope you have enjoyed using our software.",
                       "Quillamy is and always will be a free program.  You are encouraged to share this program "
                       "with as many people as you like. ",
                       "We would like to hear what you think of this book.  Please send your comments by e-mail to "
                           + feedback + ".",
                       "Please visit our website at " + web + " and tell your friends about Quillamy.",
                       "Sincerely,", signature, "Romans 3:23", "Close"};
}

// Each window has its fixed size and texts, and every text fits its place:
// the windows cannot grow, so a label that needs more room is cut off.
void ContentsTest::windowTexts()
{
    QFETCH(QString, window);
    QFETCH(QSize, size);
    QFETCH(QString, caption);
    QFETCH(QStringList, texts);

    FakePlatform platform;
    TChapter_000 contents(platform, [](int, Platform &, QWidget *) -> QDialog * { return nullptr; });
    // Declared after contents so that it is destroyed first. The dialogs are children of contents,
    // which would otherwise delete them before the unique_ptr did so again. For the "contents" row
    // it stays empty and shown points to the local object.
    std::unique_ptr<QWidget> owned;
    QWidget *shown = nullptr;
    if (window == "contents") {
        shown = &contents;
    } else if (window == "splash") {
        owned = std::make_unique<TSplashScreen>();
    } else if (window == "notice") {
        auto notice = std::make_unique<TPleaseStandBy>(&contents);
        // The number is filled in here because no chapter is being opened; the row expects this
        // "7" among the texts.
        notice->ChapterNumber->setText("7");
        owned = std::move(notice);
    } else if (window == "reminder") {
        owned = std::make_unique<TStaleDate>(&contents);
    } else {
        owned = std::make_unique<Tgoodbye>(&contents);
    }
    if (owned)
        shown = owned.get();
    // Shown before measuring, so that sizes and label geometry are those of the window on screen.
    shown->show();

    QCOMPARE(shown->size(), size);
    QCOMPARE(shown->minimumSize(), size);
    QCOMPARE(shown->maximumSize(), size);
    QCOMPARE(shown->windowTitle(), caption);
    const QStringList found = shownTexts(shown);
    for (const QString &text : texts)
        QVERIFY2(found.contains(text), qPrintable("missing text: \"" + text + "\""));

    for (const QLabel *label : shown->findChildren<QLabel *>()) {
        if (label->text().isEmpty())
            continue;
        const QRect room = label->contentsRect();
        const QString what = "text does not fit: \"" + shownText(label) + "\"";
        // A wrapped label has a fixed width, so its height at that width decides. An unwrapped one
        // is judged by its width: sizeHint() includes the frame and contentsRect() does not, so
        // the frame is added back on both sides. A 200 pixel label with a 2 pixel frame has 196
        // inside and a limit of 200.
        if (label->wordWrap())
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(what));
        else
            QVERIFY2(label->sizeHint().width() <= room.width() + 2 * label->frameWidth(), qPrintable(what));
        // mapTo() converts the label's top left corner to window coordinates, which also works for
        // labels nested in other widgets.
        QVERIFY2(shown->rect().contains(label->mapTo(shown, QPoint(0, 0))), qPrintable(what));
    }
}

// The farewell window stresses "free" and the maker's addresses, the web
// address in maroon.
void ContentsTest::farewellEmphasis()
{
    Tgoodbye farewell;
    // Returns one entry, the text followed by its colour, for each run of characters that is both
    // bold and underlined. A fragment is a run with a single format, so a phrase formatted alike
    // throughout gives one entry. Text without a colour of its own reports the default brush's
    // black, #000000.
    const auto emphasised = [](const QLabel *label) {
        QTextDocument document;
        document.setHtml(label->text());
        QStringList words;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                const QTextCharFormat format = fragment.charFormat();
                if (format.fontWeight() >= QFont::Bold && format.fontUnderline())
                    words.append(fragment.text() + " " + format.foreground().color().name());
            }
        return words;
    };
    // Whole lists are compared, so an additional stressed phrase fails as surely as a missing one.
    // Label1 must have none.
    QCOMPARE(emphasised(farewell.Label2), QStringList{"free #000000"});
    QCOMPARE(emphasised(farewell.Label3), QStringList{QString::fromUtf8(FeedbackAddressSetting) + " #000000"});
    QCOMPARE(emphasised(farewell.Label4), QStringList{QString::fromUtf8(WebAddressSetting) + " #800000"});
    QCOMPARE(emphasised(farewell.Label1), QStringList{});
}

QTEST_MAIN(ContentsTest)
// With a card kept, the contents offer the reading choice under the
// picture: Shift+Tab from Start reaches it past My Cards and Zoom, an arrow
// switches it, and the chapter buttons are one Shift+Tab on.
void ContentsTest::keysChooseMyCardsOnTheContents()
{
    QTemporaryDir folder;
    BookFixture book;
    book.platform.dataFolder = folder.path();
    TChapter_000 &contents = *book.contents;
    QCOMPARE(contents.myCards()->KeepCard({"Visa", StoreReal(22.9L), StoreReal(3200.0L), StoreReal(96.0L)}), QString());
    book.showContents();
    contents.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&contents));
    QCOMPARE(contents.focusWidget(), contents.BtnStart);
    const auto back = [&] {
        QTest::keyClick(contents.focusWidget(), Qt::Key_Backtab);
        return contents.focusWidget()->accessibleName();
    };
    QCOMPARE(back(), QStringLiteral("Quit"));
    QCOMPARE(back(), QStringLiteral("My Cards"));
    QCOMPARE(back(), QStringLiteral("Zoom"));
    QCOMPARE(back(), QStringLiteral("the book's examples"));
    QTest::keyClick(contents.focusWidget(), Qt::Key_Right);
    QCOMPARE(contents.focusWidget()->accessibleName(), QStringLiteral("my cards"));
    QCOMPARE(contents.myCards()->Choice(), ReadWith::MyCards);
    QCOMPARE(back(), contents.chapterButton(9)->accessibleName());
    QTest::keyClick(contents.focusWidget(), Qt::Key_Up);
    QCOMPARE(contents.focusWidget(), contents.chapterButton(8));
}

#include "tst_shell_contents.moc"
