#include "chapters/ChapterFactory.h"

#include "chapters/TChapter_001.h"
#include "chapters/TChapter_002.h"
#include "chapters/TChapter_003.h"
#include "chapters/TChapter_004.h"
#include "chapters/TChapter_005.h"
#include "chapters/TChapter_006.h"
#include "chapters/TChapter_007.h"
#include "chapters/TChapter_008.h"
#include "chapters/TChapter_009.h"

ChapterFrame *CreateChapterWindow(int number, Platform &platform, QWidget *parent,
                                  const ChapterServices &services)
{
    switch (number) {
    case 1: return new TChapter_001(platform, parent);
    case 2: return new TChapter_002(platform, parent, services.myCards);
    case 3: return new TChapter_003(platform, parent, services.myCards);
    case 4: return new TChapter_004(platform, parent, services.myCards);
    case 5: return new TChapter_005(platform, parent, services.myCards);
    case 6: return new TChapter_006(platform, parent, services.myCards);
    case 7: return new TChapter_007(platform, parent, services.myCards);
    case 8: return new TChapter_008(platform, parent, services.myCards);
    case 9: return new TChapter_009(platform, services, parent);
    default: return nullptr;
    }
}
