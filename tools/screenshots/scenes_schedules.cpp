// Chapter 3's schedule part-filled by Next Pmt, as a reader sees it halfway
// through the year, for both examples.

#include "Scenes.h"

#include "chapters/TChapter_003.h"

#include <QPushButton>

#include <memory>

namespace {

const SceneRegistration schedules("schedules-chapter3", [](ShotContext &shot) {
    auto w = std::make_unique<TChapter_003>(shot.platform, shot.contents);
    w->show();
    w->ShowPage(2);
    for (int k = 0; k < 4; ++k)
        w->NextPmtClick();
    bool ok = shot.save(w.get(), QStringLiteral("chapter3-card-five-rows"));
    for (int page = 3; page <= 7; ++page)
        w->ShowPage(page);
    for (int k = 0; k < 6; ++k)
        w->NextPmtClick();
    ok &= shot.save(w.get(), QStringLiteral("chapter3-loan-seven-rows"));
    return ok;
});

} // namespace
