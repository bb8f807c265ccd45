// The graphs of chapters 6 and 8 with a bar under the pointer, and the
// snowball pies with a stage highlighted.

#include "Scenes.h"

#include "chapters/TChapter_006.h"
#include "chapters/TChapter_008.h"

#include <QApplication>
#include <QMouseEvent>

#include <memory>

namespace {

// A mouse move over `name`'s middle, delivered to whatever answers it there:
// the graph panel for a bar, the picture itself for a pie stage.
void pointAt(QWidget *window, const QString &name, bool throughParent)
{
    QWidget *target = window->findChild<QWidget *>(name);
    if (!target)
        return;
    QWidget *receiver = throughParent ? target->parentWidget() : target;
    const QPoint at = throughParent ? target->geometry().center() : target->rect().center();
    QMouseEvent move(QEvent::MouseMove, at, receiver->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(receiver, &move);
}

const SceneRegistration chapter6("graphs-chapter6", [](ShotContext &shot) {
    auto w = std::make_unique<TChapter_006>(shot.platform, shot.contents);
    w->show();
    bool ok = true;
    const struct {
        int page;
        const char *bar;
        const char *picture;
    } hovers[] = {{3, "Card1", "chapter6-hover-Card1"},
                  {5, "Loan2", "chapter6-hover-Loan2"},
                  {8, "Loan04", "chapter6-hover-Loan04"}};
    for (const auto &h : hovers) {
        while (w->CurrentPage() < h.page)
            w->ShowPage(w->CurrentPage() + 1);
        pointAt(w.get(), QLatin1String(h.bar), true);
        ok &= shot.save(w.get(), QLatin1String(h.picture));
    }
    return ok;
});

const SceneRegistration chapter8("graphs-chapter8", [](ShotContext &shot) {
    auto w = std::make_unique<TChapter_008>(shot.platform, shot.contents);
    w->show();
    // Page by page, as the buttons do, so the navigation bar is right.
    const auto stepTo = [&w](int page) {
        while (w->CurrentPage() < page)
            w->ShowPage(w->CurrentPage() + 1);
    };
    stepTo(3);
    pointAt(w.get(), QStringLiteral("PieImage1"), false);
    bool ok = shot.save(w.get(), QStringLiteral("chapter8-pie-stage1"));
    pointAt(w.get(), QStringLiteral("PieImage3"), false);
    ok &= shot.save(w.get(), QStringLiteral("chapter8-pie-stage3"));
    const struct {
        int page;
        const char *bar;
    } hovers[] = {{7, "Panel30"}, {8, "Panel58"}, {9, "Panel93"}};
    for (const auto &h : hovers) {
        stepTo(h.page);
        pointAt(w.get(), QLatin1String(h.bar), true);
        ok &= shot.save(w.get(), QStringLiteral("chapter8-hover-%1").arg(QLatin1String(h.bar)));
    }
    return ok;
});

} // namespace
