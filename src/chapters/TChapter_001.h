#pragma once

#include "widgets/ChapterFrame.h"
#include "widgets/NumberLabel.h"

class QLabel;
class QPushButton;
class QWidget;
class SpinButton;

// The opening chapter: title page, introduction, the payoff quiz on page 3,
// the loan comparison with its hidden answer on page 4 and the payoff chart
// on page 5.
class TChapter_001 : public ChapterFrame {
    Q_OBJECT
public:
    explicit TChapter_001(Platform &platform, QWidget *parent = nullptr);

    // Heading, buttons and page map of this chapter.
    static ChapterPlan Plan();

    static constexpr int CorrectYears = 15;
    static constexpr int CorrectMonths = 3;
    static constexpr int MinYears = 1, MaxYears = 20;
    static constexpr int MinMonths = 1, MaxMonths = 12;

    int QuizYears() const { return quizYears_; }
    int QuizMonths() const { return quizMonths_; }

    // Page 3: the quiz.
    QLabel *Label4 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label9 = nullptr;
    QLabel *Image1 = nullptr;
    NumberLabel *Page02_Years = nullptr;
    NumberLabel *Page02_Months = nullptr;
    SpinButton *SpinButton_Years = nullptr;
    SpinButton *SpinButton_Months = nullptr;
    QPushButton *BtnCheckAnswer = nullptr;
    QPushButton *BtnShowAnswer = nullptr;
    QLabel *Page02_Answer = nullptr;

    // Page 4: the loan comparison.
    QPushButton *Button3 = nullptr;
    QLabel *Page03_Answer = nullptr;
    QWidget *Page03_LegalPanel = nullptr;

    void SpinButton_YearsUpClick();
    void SpinButton_YearsDownClick();
    void SpinButton_MonthsUpClick();
    void SpinButton_MonthsDownClick();
    // Judges the guess; byCheckButton tells whether Check Answer itself
    // started it (Show Answer calls it with false).
    void BtnCheckAnswerClick(bool byCheckButton = true);
    void BtnShowAnswerClick();
    void Button3Click();

protected:
    void ChapterActivate() override;

private:
    void buildTitlePage(QWidget *page);
    void buildIntroductionPage(QWidget *page);
    void buildQuizPage(QWidget *page);
    void buildLoanPage(QWidget *page);
    void buildChartPage(QWidget *page);
    void setAnswerColour(const QColor &colour);
    void tellVerdict(bool newCaption);
    void stepGuess(int &value, int step, int low, int high, NumberLabel *panel, SpinButton *spin);
    void showGuess(int value, NumberLabel *panel, SpinButton *spin);

    int quizYears_ = 1;
    int quizMonths_ = 1;
};
