#pragma once

#include "widgets/ChapterFrame.h"
#include "widgets/ChapterServices.h"

class TChapter_009 : public ChapterFrame {
    Q_OBJECT
public:
    TChapter_009(Platform &platform, const ChapterServices &services, QWidget *parent = nullptr);

    // Heading, buttons and page map of this chapter.
    static ChapterPlan Plan();

private:
    ChapterServices services_;
};
