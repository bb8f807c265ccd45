#pragma once

#include "widgets/ChapterFrame.h"

class TChapter_008 : public ChapterFrame {
    Q_OBJECT
public:
    explicit TChapter_008(Platform &platform, QWidget *parent = nullptr);

    // Heading, buttons and page map of this chapter.
    static ChapterPlan Plan();
};
