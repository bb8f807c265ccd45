#pragma once

#include "shell/ChapterRunner.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>

class ChapterBandButton;
class MyCardsStore;
class Platform;
class QPushButton;
class ReadWithSwitch;
class PictureButton;
class QFrame;
class QLabel;
class QMenu;
class ShowingTracker;
class TOrderForm1;
class TStaleDate;
class Tgoodbye;

// The contents window and the book's main window: nine chapter buttons and
// Start open chapters through the chapter runner; closing it shows the
// farewell window and ends the run.
class TChapter_000 : public QWidget {
    Q_OBJECT
public:
    TChapter_000(Platform &platform, ChapterWindowFactory createChapter, QWidget *parent = nullptr);

    // The farewell and reminder windows live for the whole run; they are
    // created after this window, as its children.
    void setFarewellWindow(Tgoodbye *farewell) { farewell_ = farewell; }
    // Or the farewell is built by `create` once this window has been painted
    // (it is needed only at the end), or when it is asked for before.
    void setFarewellFactory(std::function<Tgoodbye *()> create) { createFarewell_ = std::move(create); }
    void setReminderWindow(TStaleDate *reminder) { reminder_ = reminder; }
    Tgoodbye *farewellWindow();
    TStaleDate *reminderWindow() const { return reminder_; }
    // The order form, one for the whole run, kept with what the reader typed
    // in it. Built once the contents are on the screen, or here when asked
    // for before.
    TOrderForm1 *orderForm();

    int CurrentChapter() const { return runner_.CurrentChapter(); }
    bool StaleNoticeShown() const { return staleNoticeShown_; }
    // The reader answered the out-of-date reminder earlier in this session
    // (before the book reopened itself): it is not shown again.
    void setReminderAnswered() { staleNoticeShown_ = true; }

    // The chapter button for chapter 1..9 (SBtn01 .. SBtn08, SBtn10).
    ChapterBandButton *chapterButton(int chapter) const { return chapterButtons_.value(chapter - 1); }

    // The reader's cards and the book-wide reading choice, for the whole run.
    MyCardsStore *myCards() const { return myCards_; }
    // "My Cards...": the planner, where the reader keeps them.
    void BtnMyCardsClick();

    // The book's zoom in effect, in per cent.
    int zoom() const { return zoom_; }
    void setZoom(int percent);
    // Keeps a new zoom and reopens the book with it at the reader's place.
    void ChangeZoom(int percent);
    // Opens chapter `chapter` at page `page`, as the reopened book does.
    void OpenAt(int chapter, int page);
    // The reopened book tells a screen reader its new zoom, with the page,
    // once the window at the reader's place (chapter 0: this one) is active.
    void sayZoomAt(int chapter);

    ChapterBandButton *SBtn01 = nullptr;
    ChapterBandButton *SBtn02 = nullptr;
    ChapterBandButton *SBtn03 = nullptr;
    ChapterBandButton *SBtn04 = nullptr;
    ChapterBandButton *SBtn05 = nullptr;
    ChapterBandButton *SBtn06 = nullptr;
    ChapterBandButton *SBtn07 = nullptr;
    ChapterBandButton *SBtn08 = nullptr;
    ChapterBandButton *SBtn10 = nullptr;
    PictureButton *BtnStart = nullptr;
    PictureButton *BtnQuit = nullptr;
    QLabel *Label1 = nullptr; // title
    QLabel *Label2 = nullptr; // notice, first line
    QLabel *Label5 = nullptr; // notice, second line
    QLabel *Label6 = nullptr; // hint
    QFrame *Panel2 = nullptr; // web address
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QFrame *Panel1 = nullptr; // picture and release date
    QLabel *Image1 = nullptr;
    QLabel *Label7 = nullptr;

    // Runs each time the window becomes active from another window of the
    // book: at its first display and when a chapter visit ends. Shows the
    // out-of-date reminder once per run, then puts the focus on Start (first
    // display) or on the button of the chapter just left.
    void FormActivate();
    void ChapterButtonClick(int chapter);
    void BtnStartClick() { RunChapters(); }
    void BtnQuitClick() { close(); }
    void RunChapters();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override; // FormClose
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void buildLayout();
    void stepChapterFocus(int fromChapter, int step);

    Platform &platform_;
    ChapterRunner runner_;
    ShowingTracker *showings_ = nullptr;
    QList<ChapterBandButton *> chapterButtons_;
    Tgoodbye *farewell_ = nullptr;
    std::function<Tgoodbye *()> createFarewell_;
    TStaleDate *reminder_ = nullptr;
    TOrderForm1 *orderForm_ = nullptr;
    bool staleNoticeShown_ = false;
    bool activating_ = false;
    bool displayPending_ = false; // shown anew, FormActivate waits for its paint
    bool runnerActive_ = false;
    bool chapterVisited_ = false;
    // Whether the reader's last press, in any of the book's windows, was a
    // key rather than a mouse button: a focus outline shows only for keys.
    bool keysInUse_ = false;
    int zoom_ = 100;
    bool reopening_ = false;
    int zoomToSayAt_ = -1; // the chapter whose window says the zoom; -1: none
    MyCardsStore *myCards_ = nullptr;
    QPushButton *BtnMyCards = nullptr;
    QPushButton *BtnZoom = nullptr; // opens the zoom steps
    QMenu *zoomSteps_ = nullptr;
    ReadWithSwitch *readWith_ = nullptr;
};
