#pragma once

#include "widgets/ChapterFrame.h"
#include "widgets/ChapterServices.h"

#include <QDate>
#include <QList>

class QLabel;
class QStackedWidget;
class QWidget;

// The closing chapter: the maker's debt-planning program, Kestrune. Page 2
// pictures its main window with eight invisible hot spots; resting the
// pointer on one (or reaching it with Tab and the arrow keys) turns the
// description beside the picture to that part. Order, on every page, shows
// the run's order form, after the out-of-date notice once the copy is old.
class TChapter_009 : public ChapterFrame {
    Q_OBJECT
public:
    TChapter_009(Platform &platform, const ChapterServices &services, QWidget *parent = nullptr);

    // Heading, buttons and page map of this chapter.
    static ChapterPlan Plan();

    static constexpr int HotSpotCount = 8;
    // Hot spot n (1..8) on page 2, in page pixels.
    static QRect HotSpotRect(int n);
    static QString HotSpotHeading(int n);

    bool MovedNoticeDue() const { return movedNoticeDue_; }

    // Turns the description to page n (0: the general one) unless it is there.
    void PaintBoxMouseMove(int n);
    void Notebook1MouseMove() { PaintBoxMouseMove(0); }
    void Button1Click();

protected:
    void ChapterActivate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildOverview(QWidget *page);
    void buildMainScreen(QWidget *page);
    void buildQuotations(QWidget *page);
    void buildOrderStrip();
    void buildFixedLines();
    // What description page n shows, as one text to be read aloud.
    QString detailText(int n) const;

    ChapterServices services_;
    bool movedNoticeDue_ = false;
    bool ordering_ = false; // the reminder or the order form is up
    QWidget *Panel1 = nullptr;
    QStackedWidget *Notebook2 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QList<QWidget *> hotSpots_;
};
